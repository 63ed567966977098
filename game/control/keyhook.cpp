// The game's key hook.

#include "game/control/keyhook.h"

#include <utility>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "game/control/gamemain.h"

namespace {

constexpr int kScanF3 = 61;
constexpr int kScanF4 = 62;

// Until the team displays exist the keys show nothing.
void no_team_display(int) {}

TeamDisplay shown_team = no_team_display;

std::int16_t team_key(int side) {
    if (!game_running) return kTeamKeyDone;
    std::int16_t saved = help_context;
    help_context = kHelpTeamDisplay;
    shown_team(side);
    help_context = saved;
    return kTeamKeyDone;
}

}  // namespace

TeamDisplay set_team_display(TeamDisplay display) {
    return std::exchange(shown_team, display != nullptr ? display : no_team_display);
}

// The key module's codes, except F3 and F4, which show the team displays;
// help and the hint are handled here as well, for callers of the hook
// itself.
std::int16_t game_key_hook(int echo) {
    std::int16_t k = read_raw_key(echo);
    if (k != 0) return plain_key_code(k);
    std::int16_t scan = read_raw_key(0);
    if (scan == kScanF3) return team_key(0);
    if (scan == kScanF4) return team_key(1);
    return resolve_key_requests(extended_key_code(scan), echo);
}
