/*
 * Shows a two-line box until it is acknowledged, and adds up a pitching counter over a player's
 * two splits.
 */
#include "game/control/alerts.h"

#include "common/dialog/help.h"
#include "common/records/player.h"
#include "common/screen/window.h"

void show_alert(int x, int y, int width, int height, const char* first, const char* second) {
    WINDOW* box = open_alert_window(x, y, width, height, 1);
    print_window(1, "%s", first);
    // No line feed here: in a two-row box it would scroll the first line away.
    print_window(0, "%s", second);
    wait_for_enter();
    close_alert_window(box);
}

int pitching_total(const PLAYER* player, int (*field)(const PSTATS& block)) {
    int sum = 0;
    if (player->pstats_vs_left) sum += field(*player->pstats_vs_left);
    if (player->pstats_vs_right) sum += field(*player->pstats_vs_right);
    return sum;
}
