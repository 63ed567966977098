// The team picker: a league's abbreviations in a grid, one column per
// division.

#include <cstdint>
#include <cstring>
#include <string>

#include "common/input/keys.h"
#include "common/records/league.h"
#include "common/dialog/picker.h"
#include "common/dialog/prompts.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace {

constexpr int kColumnWidth = 9;  // per division: 8 for its name and a blank
constexpr std::size_t kAbbreviationChars = 3;

int column_of(int division) { return kColumnWidth * division + 2; }

void draw_abbreviation(const LEAGUE& league, int division, int team, bool high) {
    move_cursor(column_of(division), team + 3);
    if (high && screen_output) platform::con_high_video();
    print_window(0, "%-3.3s", league.abbreviations[division][team]);
    if (high && screen_output) platform::con_low_video();
}

// The neighbour of `at` among `count` places, wrapping at both ends.
int step(int at, int count, int by) { return (at + by + count) % count; }

// An empty abbreviation is a slot without a team: the highlight passes it.
bool holds_team(const LEAGUE& league, int division, int team) {
    return league.abbreviations[division][team][0] != '\0';
}

// The next slot of the column from `team` in the direction `by` (wrapping)
// that holds a team; `team` itself when no other does.
int next_team(const LEAGUE& league, int division, int team, int by) {
    const int teams = league.teams_per_division;
    for (int t = step(team, teams, by), n = 1; n < teams; t = step(t, teams, by), ++n)
        if (holds_team(league, division, t)) return t;
    return team;
}

// The slot of the column nearest `team` that holds a team, the ones above
// it first; -1 for a column without teams.
int nearest_team(const LEAGUE& league, int division, int team) {
    for (int t = team; t >= 0; --t)
        if (holds_team(league, division, t)) return t;
    for (int t = team + 1; t < league.teams_per_division; ++t)
        if (holds_team(league, division, t)) return t;
    return -1;
}

}  // namespace

std::string pick_team_at(const LEAGUE& league, int division, int team) {
    const int divisions = league.division_count;
    const int teams = league.teams_per_division;
    if (divisions < 1 || divisions > MAX_DIVISIONS || teams < 1 || teams > MAX_TEAMS_PER_DIVISION)
        return {};
    int d = division >= 0 && division < divisions ? division : 0;
    int t = team >= 0 && team < teams ? team : 0;
    if (!holds_team(league, d, t)) {
        t = nearest_team(league, d, 0);
        for (int i = 0; t < 0 && i < divisions; ++i) t = nearest_team(league, d = i, 0);
        if (t < 0) return {};  // not one team
    }

    const int width = kColumnWidth * divisions + 2;
    WINDOW* window = open_window((80 - width) / 2, 5, width, teams + 3, 1);
    for (int i = 0; i < divisions; ++i) {
        move_cursor(column_of(i), 1);
        print_window(0, "%8.8s", league.division_names[i]);
        for (int j = 0; j < teams; ++j) draw_abbreviation(league, i, j, false);
    }
    for (;;) {
        draw_abbreviation(league, d, t, true);
        const int k = read_key(0);
        draw_abbreviation(league, d, t, false);
        if (k == KEY_ENTER) break;
        switch (k) {
            case KEY_UP: t = next_team(league, d, t, -1); break;
            case KEY_DOWN: t = next_team(league, d, t, 1); break;
            case KEY_PGUP: t = nearest_team(league, d, 0); break;
            case KEY_PGDN: t = nearest_team(league, d, teams - 1); break;
            case KEY_LEFT:
            case KEY_RIGHT: {
                // The neighbouring division that holds a team, near the same row.
                const int by = k == KEY_LEFT ? -1 : 1;
                int to = step(d, divisions, by);
                while (nearest_team(league, to, t) < 0) to = step(to, divisions, by);
                t = nearest_team(league, to, t);
                d = to;
                break;
            }
            default: break;  // F10 and Esc too: the grid ends only with Enter
        }
    }
    if (screen_output) platform::con_low_video();
    close_window(window);
    const char* chosen = league.abbreviations[d][t];
    return std::string(chosen, strnlen(chosen, kAbbreviationChars));
}

std::string pick_team(const LEAGUE& league) { return pick_team_at(league, 0, 0); }
