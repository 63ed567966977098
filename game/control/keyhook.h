// The game's key hook: the library's key codes, with F3 and F4 taken for
// the team displays of the road and the home team.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kHelpTeamDisplay = 17;
// What the team keys return to the screen that was reading keys: a code
// that no screen uses.
inline constexpr std::int16_t kTeamKeyDone = 1;

std::int16_t game_key_hook(int echo);

// The team display of one side (0 road, 1 home), shown while the game runs.
// Until the team displays exist it shows nothing.  Null restores that;
// returns the display it replaced.
using TeamDisplay = void (*)(int side);
TeamDisplay set_team_display(TeamDisplay display);
