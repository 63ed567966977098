// The outs in play over every base situation and out count with the
// platform die: the invariants, one at-bat or one sacrifice fly per plate
// appearance, and the outs of the play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/random.h"
#include "support/harness.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

TEST(DispatchSweep, OutsInPlay) {
    const std::vector<int> anyone = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Code {
        int code;
        std::vector<int> fielders;
        int fewest_outs;  // of the play
        int most_outs;
    } codes[] = {
        {15, anyone, 1, 1},    // pop-up: catcher, right side, left side, infield fly
        {18, anyone, 1, 2},    // line drive, a runner doubled off
        {20, anyone, 1, 2},    // grounder; the first baseman's form
        {22, anyone, 1, 1},    // the runners move up
        {27, anyone, 1, 2},    // range grounder; the first baseman's form
        {30, anyone, 1, 2},  // the fly outs, a runner thrown out on the tag
        {31, anyone, 1, 2},
        {32, anyone, 1, 2},
        {33, anyone, 1, 2},
        {34, anyone, 1, 2},
        {55, anyone, 1, 2},  // double play; outfielders by the second baseman's rules
        {80, {2}, 1, 1},     // strikeout, the dropped third strike with the bases empty
    };
    for (const Code& c : codes) {
        for (int fielder : c.fielders) {
            for (int bases = 0; bases < 8; ++bases) {
                for (int outs = 0; outs <= 2; ++outs) {
                    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
                        const std::string label = "code " + std::to_string(c.code) + " fielder " +
                                                  std::to_string(fielder) + " bases " + std::to_string(bases) +
                                                  " outs " + std::to_string(outs) + " seed " + std::to_string(seed);
                        SCOPED_TRACE(label);
                        HitPlay p(c.code, fielder, bases, "ANC"[seed % 3]);
                        p.prior_outs(outs);
                        // The last seeds with the runners going on the pitch.
                        status->hit_and_run = seed >= 5 && bases != 0;
                        RecordingDie recording;
                        platform::gen_seed(seed * 7919 + static_cast<std::uint32_t>(bases * 3 + outs));
                        {
                            ScopedDie recorded(&recording);
                            narrate_play();
                        }
                        p.fx.check();
                        PLAYER* batter = p.fx.batter();
                        const int ab = batter->stats->ab();
                        const int sf = batter->stats->sf();
                        EXPECT_EQ(ab + sf, 1) << "at-bats " << ab << " sacrifice flies " << sf;
                        EXPECT_EQ(batter->stats->h() + batter->stats->walks() + batter->stats->hb(), 0);
                        const int rose = status->outs - outs;
                        EXPECT_EQ(rose, status->play_outs);
                        EXPECT_GE(rose, std::min(c.fewest_outs, 3 - outs));
                        EXPECT_LE(rose, std::min(c.most_outs, 3 - outs));
                        if (sf) {
                            EXPECT_GT(status->play_runs, 0);
                        }
                        if (::testing::Test::HasFailure()) return;
                    }
                }
            }
        }
    }
}

}  // namespace
