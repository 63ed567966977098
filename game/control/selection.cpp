/*
 * Works out from the score, inning and runners whether the fielding side has a save to protect,
 * and records the answer on the current pitcher.
 */
#include "game/control/selection.h"

#include "common/records/gamestate.h"

std::int16_t check_save_situation() {
    PITCHER* p = pitcher_now_pitching;
    int season = p && p->player && p->player->facts ? p->player->facts->season() : 0;
    bool inning = !status->extra_innings &&
                  (status->inning == 9 || (status->inning == 8 && season < 119));
    bool home_fields = status->half == kHalfTop;
    int fielding = home_fields ? status->home_runs : status->road_runs;
    int batting = (home_fields ? status->road_runs : status->home_runs) + status->half_runs;
    int lead = fielding - batting;
    int runners = 0;
    for (int b = 1; b <= 3; ++b)
        if (Base[b] && Base[b]->player) ++runners;
    // Ahead by 5 with the bases loaded qualifies, as 5 <= 3 + 2; ahead by 4 with one on does not,
    // as 4 > 3.
    std::int16_t result = inning && lead >= 1 && (lead <= 3 || lead <= runners + 2) ? 1 : 0;
    if (p) p->save_situation = static_cast<std::uint8_t>(result);
    return result;
}
