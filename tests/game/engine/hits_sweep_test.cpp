// The extra-base hits, the double and the force-play grounder over every
// base situation and out count with the platform die: the invariants, one
// at-bat per plate appearance, the hit booked before a runner moves, the
// trouble count, and tags only in the play window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "support/harness.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// Each combination builds its own HitPlay, then plays once with a seeded generator in place of a
// scripted die. Exact scenes are therefore unknown here, and the checks cover only what must hold
// whichever scene comes up.
TEST(DispatchSweep, ExtraBaseHitsDoublesAndForcePlays) {
    // trouble is the fatigue_count expected after the play. hit is false only for 28, where the
    // batter is still charged an at-bat but gets no hit.
    struct Code {
        int code;
        std::vector<int> fielders;
        int trouble;
        bool hit;
    } codes[] = {
        {28, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, false},
        {111, {6, 7, 8, 9}, 1, true},
        {115, {6, 7, 8, 9}, 2, true},
        {117, {6, 7, 8, 9}, 2, true},
        {119, {5, 7, 8, 9}, 2, true},
        {120, {6, 7, 8, 9}, 3, true},
        {125, {6, 7, 8, 9}, 4, true},
    };
    for (const Code& c : codes) {
        for (int fielder : c.fielders) {
            for (int bases = 0; bases < 8; ++bases) {
                for (int outs = 0; outs <= 2; ++outs) {
                    for (std::uint32_t seed : {1u, 2u, 3u}) {
                        const std::string label = "code " + std::to_string(c.code) + " fielder " +
                                                  std::to_string(fielder) + " bases " + std::to_string(bases) +
                                                  " outs " + std::to_string(outs) + " seed " + std::to_string(seed);
                        SCOPED_TRACE(label);
                        // Seeds 1, 2 and 3 index the string as 1, 2 and 0, so the runners get N, C
                        // and A in turn.
                        HitPlay p(c.code, fielder, bases, "ANC"[seed % 3]);
                        p.prior_outs(outs);
                        HitOrderSink sink;
                        // With hit_expected false the sink's order check stays off, since for code
                        // 28 the batter's hits remain 0 while runners move.
                        sink.hit_expected = c.hit;
                        ScopedSink watched(&sink);
                        RecordingDie recording;
                        // The seed mixes in the bases: seed 2 with bases 5 gives 1959. Fielder and
                        // outs are left out, so those combinations start from the same generator
                        // state.
                        platform::gen_seed(seed * 977 + static_cast<std::uint32_t>(bases));
                        {
                            ScopedDie recorded(&recording);
                            narrate_play();
                        }
                        p.fx.check();
                        PLAYER* batter = p.fx.batter();
                        EXPECT_EQ(batter->stats->ab(), 1);
                        EXPECT_EQ(batter->stats->h(), c.hit ? 1 : 0);
                        EXPECT_EQ(batter->stats->walks() + batter->stats->hb() + batter->stats->sf(), 0);
                        EXPECT_FALSE(sink.moved_before_hit);
                        EXPECT_EQ(status->fatigue_count, c.trouble);
                        // An assert, not an expect, because back() on an empty vector is
                        // undefined.
                        ASSERT_FALSE(sink.tags.empty());
                        EXPECT_EQ(sink.tags.back().front(), '[');
                        for (const std::string& line : sink.texts()) {
                            // rfind with position 0 matches only at the start of the line, so this
                            // rejects a tag printed as ordinary text.
                            EXPECT_NE(line.rfind("[", 0), 0u) << line;
                            EXPECT_EQ(line.find("[Play: "), std::string::npos) << line;
                        }
                        EXPECT_FALSE(recording.log().empty());
                    }
                }
            }
        }
    }
}

}  // namespace
