// The two-line alert box of the play loop: both lines, a wait for Enter
// (three message delays when the computer manages both sides), closed.
#pragma once

void show_alert(int x, int y, int width, int height, const char* first, const char* second);

// Sum of a pitching counter over both splits of a player.
struct PLAYER;
struct PSTATS;
int pitching_total(const PLAYER* player, int (*field)(const PSTATS& block));
