// The game's key hook.

#include "game/control/keyhook.h"

#include <utility>

#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "game/control/gamemain.h"

namespace {

constexpr int kScanF1 = 59;
constexpr int kScanF3 = 61;
constexpr int kScanF4 = 62;

struct KeyCode {
    std::uint8_t key;
    std::int16_t code;
};

constexpr KeyCode kPlainKeys[] = {
    {8, KEY_BACKSPACE}, {9, KEY_TAB}, {13, KEY_ENTER}, {27, KEY_ESC},
};

// Scan codes of the extended keys that have a code.
constexpr KeyCode kScanKeys[] = {
    {60, KEY_F2},   {63, KEY_F5},    {64, KEY_F6},   {65, KEY_F7},    {66, KEY_F8},
    {67, KEY_F9},   {68, KEY_F10},   {72, KEY_UP},   {80, KEY_DOWN},  {75, KEY_LEFT},
    {77, KEY_RIGHT}, {73, KEY_PGUP}, {81, KEY_PGDN}, {82, KEY_INS},   {83, KEY_DEL},
    {79, KEY_END},  {71, KEY_HOME},  {15, KEY_SHIFT_TAB},
};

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

std::int16_t game_key_hook(int echo) {
    std::int16_t k = read_raw_key(echo);
    if (k != 0) {
        for (const KeyCode& p : kPlainKeys)
            if (p.key == k) return p.code;
        return k;
    }
    std::int16_t scan = read_raw_key(0);
    if (scan == kScanF1) {
        show_help();
        return game_key_hook(echo);
    }
    if (scan == kScanF3) return team_key(0);
    if (scan == kScanF4) return team_key(1);
    for (const KeyCode& s : kScanKeys)
        if (s.key == scan) return s.code;
    show_key_hint();
    return read_key(echo);
}
