// The runner's default instruction letter.

#include "game/control/runner_instruction.h"

#include "common/records/gamestate.h"
#include "common/records/options.h"

namespace {

// Grades a runner by speed into an instruction letter. The thresholds are read through a kept
// pointer, so the options passed to set_runner_thresholds must outlive its use.
const FLAGS* thresholds = nullptr;

}  // namespace

void set_runner_thresholds(const FLAGS* options) { thresholds = options; }

void set_runner_instruction(BASE* base) {
    if (!base || !base->player || base->coached) return;
    int first = 0;
    int second = 0;
    if (thresholds) {
        bool road = status->half == kHalfTop;
        first = road ? thresholds->road_speed_min() : thresholds->home_speed_min();
        second = road ? thresholds->road_speed_max() : thresholds->home_speed_max();
    }
    int speed = base->player->facts ? base->player->facts->speed() : 0;
    if (status->outs == 2) speed += 3;
    // With thresholds 10 and 15, speed 12 gives 'N'; with two outs 12 + 3 = 15 is no longer below
    // 15, so 'A'.
    base->instruction = speed < first ? 'C' : speed < second ? 'N' : 'A';
}
