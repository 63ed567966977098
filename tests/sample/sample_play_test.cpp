// How the sample cards play: every position player against every pitcher
// of the league, read from the cards' dice.

#include <gtest/gtest.h>

#include <cstdio>

#include "card_odds.h"
#include "support/sample_dir.h"

namespace {

using gxtest::is_pitcher;
using gxtest::Odds;

// Checks that the sample cards give believable league batting figures. The one test loads the
// league, splits its entries into pitchers and batters, and sums the odds of each pairing into a
// single Odds, from which the rates are then derived. The load and both head counts must hold
// before the summing starts, because a failed ASSERT ends the test.
class SamplePlay : public gxtest::SampleDirTest {};

TEST_F(SamplePlay, LeagueFiguresArePlausible) {
    ASSERT_TRUE(load_league());
    std::vector<const PLAYER*> pitchers, batters;
    for (const IDXENTRY* e : entries()) (is_pitcher(*e->player) ? pitchers : batters).push_back(e->player);
    ASSERT_EQ(pitchers.size(), 66u);
    ASSERT_EQ(batters.size(), 84u);

    // 84 batters against 66 pitchers make 5544 pairings, each added once, with no weight for how
    // much a man plays.
    Odds all;
    for (const PLAYER* p : pitchers)
        for (const PLAYER* b : batters) all.add(gxtest::plate_appearance_odds(*p, *b));

    const double pa = all.total();
    const double avg = all.hits() / all.at_bats();
    const double obp = (all.hits() + all.walk + all.hit_by_pitch) / pa;
    const double hr = all.home_run / pa;
    const double so = all.strikeout / pa;
    const double bb = (all.walk + all.hit_by_pitch) / pa;
    std::printf("sample league, %zu batters x %zu pitchers, bases empty, fresh pitchers:\n", batters.size(),
                pitchers.size());
    std::printf("  AVG %.3f  OBP %.3f  SLG %.3f  HR %.2f%%  SO %.2f%%  BB+HB %.2f%% per plate appearance\n", avg,
                obp, all.bases() / all.at_bats(), 100 * hr, 100 * so, 100 * bb);

    EXPECT_GE(avg, .240);
    EXPECT_LE(avg, .280);
    EXPECT_GE(obp, .310);
    EXPECT_LE(obp, .350);
    EXPECT_GE(hr, .015);
    EXPECT_LE(hr, .040);
    EXPECT_GE(so, .13);
    EXPECT_LE(so, .22);
    EXPECT_GE(bb, .07);
    EXPECT_LE(bb, .11);
}

}  // namespace
