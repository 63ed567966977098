/*
 * Compares speed with option bytes 6 and 7 for the road team, 4 and 5 for the home team: with 10
 * and 14, speed 12 gives 'N', or 'A' with two outs.
 */
#include "game/engine/runner_instruction.h"

#include "common/gamestate.h"

const std::uint8_t* game_option_bytes = nullptr;

void set_runner_instruction(BASE* base) {
    if (!base || !base->player || base->coached) return;
    int first = 0;
    int second = 0;
    if (game_option_bytes) {
        bool road = status->half == kHalfTop;
        first = game_option_bytes[road ? 6 : 4];
        second = game_option_bytes[road ? 7 : 5];
    }
    int speed = base->player->facts ? base->player->facts->speed() : 0;
    if (status->outs == 2) speed += 3;
    base->instruction = speed < first ? 'C' : speed < second ? 'N' : 'A';
}
