// Choosing a league among the league information files of the current
// directory.
#pragma once

// Shows "       Select League" over the file picker of the *.LG files (with
// the creation hint, "Use the <INS> to create a new league" below it) and
// returns a new 9-byte text (delete[]) with the chosen league's name: cut
// at its first '.', at most 8 characters, upper case; empty when the
// picker was left without a name.
char* pick_league(bool creation_hint);
char* pick_league();
