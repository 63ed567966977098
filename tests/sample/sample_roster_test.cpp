// The sample rosters as loaded: who plays where, names, ids, ratings,
// cards and real-season lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "card_odds.h"
#include "common/files/playerfile.h"
#include "support/sample_dir.h"

namespace {

using gxtest::is_pitcher;

// Checks the loaded sample league against the rules its rosters and cards keep: staffing by club,
// names and ids, chart contents, pitching values, and season lines that agree with the odds the
// cards give. The fixture calls load_league before each test; the tests then walk the result by
// club through clubs_ or man by man through entries(). Much of the work splits on is_pitcher,
// because columns 7 and 8 hold plain outs for a position player but pitching values for a pitcher.
class SampleRoster : public gxtest::SampleDirTest {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on a league
    // having been loaded.
    void SetUp() override {
        SampleDirTest::SetUp();
        ASSERT_TRUE(load_league());
    }
    // Both ends of the range count, and a man rated at several positions adds one for each.
    static int rated_positions(const PLAYER& p, int from, int to) {
        int n = 0;
        for (int pos = from; pos <= to; ++pos) n += p.defenses[pos]->rated() != 0;
        return n;
    }
};

TEST_F(SampleRoster, EveryClubHasItsPositionsAndStaff) {
    for (const gxtest::LoadedClub& club : clubs_) {
        SCOPED_TRACE(club.paths.abbr);
        int position_players = 0, catchers = 0, outfielders = 0, infield_backups = 0;
        int starters = 0, relievers = 0, second_figures = 0;
        // Indexed by position number, so only 3 to 6 are used.
        int infielders_at[7] = {};
        for (int i = 0; i < league_.roster_size; ++i) {
            const PLAYER& p = *club.index[i].player;
            const FACTS& f = *p.facts;
            SCOPED_TRACE(entry_name(club.index[i]));
            // Rated at each position with the position number, unmarked.
            for (int pos = 1; pos <= 9; ++pos) {
                const int rated = p.defenses[pos]->rated();
                EXPECT_TRUE(rated == 0 || rated == pos) << "position " << pos;
            }
            EXPECT_EQ(p.defenses[0]->rated(), 0);
            if (is_pitcher(p)) {
                EXPECT_EQ(rated_positions(p, 2, 9), 0);
                const MLPSTATS& line = *p.mlpstats;
                EXPECT_GT(line.h(), 0);
                // A single start makes a starter, whose relief figure then goes unchecked. Without
                // a start, the other branch asks for at least one game.
                if (line.gs() > 0) {
                    ++starters;
                    EXPECT_GE(f.endurance(), 6);
                    EXPECT_LE(f.endurance(), 9);
                } else {
                    ++relievers;
                    EXPECT_GT(line.g(), line.gs());
                    EXPECT_GE(f.relief(), 2);
                    EXPECT_LE(f.relief(), 5);
                }
                // Counted over starters and relievers together; the club's total must come to one.
                second_figures += f.save_relief() != 0;
                continue;
            }
            ++position_players;
            EXPECT_EQ(p.mlpstats->g(), 0) << "no pitching line";
            if (p.defenses[2]->rated()) ++catchers;
            const int infield = rated_positions(p, 3, 6);
            // Only men rated nowhere from 2 to 6 count, so one who plays third and left does not
            // help the total of five.
            if (rated_positions(p, 7, 9) > 0 && infield == 0 && !p.defenses[2]->rated()) ++outfielders;
            // Catchers are left out of infield depth: one who is also rated at 3 adds nothing
            // there.
            if (!p.defenses[2]->rated())
                for (int pos = 3; pos <= 6; ++pos) infielders_at[pos] += p.defenses[pos]->rated() != 0;
            if (!p.defenses[2]->rated() && infield >= 2) ++infield_backups;
        }
        // With the 11 pitchers below this makes 25 men a club, so 150 players fill six clubs, the
        // same 84 and 66 the play test expects.
        EXPECT_EQ(position_players, 14);
        EXPECT_EQ(catchers, 2);
        EXPECT_EQ(outfielders, 5);
        EXPECT_GE(infield_backups, 3);
        for (int pos = 3; pos <= 6; ++pos) EXPECT_GE(infielders_at[pos], 2) << "depth at " << pos;
        EXPECT_EQ(starters, 5);
        EXPECT_EQ(relievers, 6);
        EXPECT_EQ(second_figures, 1);
    }
}

TEST_F(SampleRoster, NamesIdsAndFacts) {
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const IDXENTRY* e : entries()) {
        const std::string name = entry_name(*e);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "a second player of that name";
        EXPECT_LE(name.size(), 20u);
        EXPECT_EQ(name.find("  "), std::string::npos);
        EXPECT_NE(name.back(), ' ');
        EXPECT_STREQ(e->player->ptext->name, name.c_str());
        EXPECT_EQ(e->kind, e->player->facts->season());
        EXPECT_EQ(e->status, IDX_ACTIVE);
        // The OR is zero only when each of the four fields is zero.
        EXPECT_EQ(e->rest | e->work_outs | e->work_games | e->injury, 0);
        EXPECT_LE(e->player->facts->real_team(), 42);
        EXPECT_EQ(e->id % 459, 0);
        ids.insert(e->id);
    }
    // As each id is a multiple of 459, 150 distinct ids running from 459 to 68850 leave no gap:
    // they are exactly 459 times 1 to 150.
    EXPECT_EQ(ids.size(), 150u);
    EXPECT_EQ(*ids.begin(), 459);
    EXPECT_EQ(*ids.rbegin(), 150 * 459);

    const std::string dat = gxtest::file_bytes("players/SAMPLE.DAT");
    // One record more than there are players, the extra one standing first and zeroed.
    EXPECT_EQ(dat.size(), 151u * kPlayerRecordSize);
    EXPECT_EQ(dat.substr(0, kPlayerRecordSize), std::string(kPlayerRecordSize, '\0')) << "the record of no player";
}

TEST_F(SampleRoster, LastNames) {
    // Particles such as De, van and ter stay in the last name, while Jr., III and quoted nicknames
    // drop out. Billy Joe shows that a second given name is not taken for a particle.
    const std::map<std::string, std::string> cases = {
        {"Osric De Leon", "De Leon"},      {"Henk van Dorsten", "van Dorsten"}, {"Joost ter Haar", "ter Haar"},
        {"Piet Vander Kolk", "Vander Kolk"}, {"Corbin Hale Jr.", "Hale"},       {"Wendell Pike III", "Pike"},
        {"Amos 'Spud' Kettle", "Kettle"},  {"Lyle 'Big Ox' Brandt", "Brandt"}, {"Billy Joe Tallowmere", "Tallowmere"},
        {"Bartholomew Quintana", "Quintana"},
    };
    std::set<std::string> seen;
    for (const IDXENTRY* e : entries()) {
        const auto found = cases.find(entry_name(*e));
        if (found == cases.end()) continue;
        seen.insert(found->first);
        EXPECT_STREQ(e->player->ptext->last_name, found->second.c_str()) << found->first;
    }
    // Without this count, a listed name gone from the league would be skipped in silence and its
    // case would pass untested.
    EXPECT_EQ(seen.size(), cases.size());
}

// Kinds a position player's columns 7 and 8 may hold: plain outs.
bool plain_out(int kind) { return kind == 15 || kind == 18 || kind == 20 || kind == 30; }

// BattingCharts counts hits through this list, so a hit kind absent from it lowers a column's
// count and can push it under 5.
bool hit_kind(int kind) { return kind == 103 || kind == 104 || kind == 105 || kind == 115 || kind == 119 || kind == 120 || kind == 125; }

TEST_F(SampleRoster, BattingCharts) {
    for (const IDXENTRY* e : entries()) {
        const PLAYER& p = *e->player;
        SCOPED_TRACE(entry_name(*e));
        bool pinch_single = false;
        for (int column = 1; column <= 6; ++column) {
            int hits = 0, walks = 0, strikeouts = 0;
            for (int row = 0; row < kCardRows; ++row) {
                const int kind = card_result_kind(p.card->cell(column, row));
                EXPECT_NE(kind, 88);
                EXPECT_NE(kind, 90);
                if (is_pitcher(p)) {
                    EXPECT_TRUE(kind != 1 && kind != 2) << "reroll on a pitcher's chart";
                }
                hits += hit_kind(kind);
                walks += kind == 85;
                strikeouts += kind == 80;
                // Gathered over columns 1 to 6 for pitchers too, since the flag is compared for
                // every player further down.
                pinch_single = pinch_single || p.card->cell(column, row) == kPinchSingleCell;
            }
            if (is_pitcher(p)) continue;
            EXPECT_GE(hits, 5) << "column " << column;
            EXPECT_LE(hits, 6) << "column " << column;
            EXPECT_GE(walks, 1) << "column " << column;
            EXPECT_LE(walks, 2) << "column " << column;
            EXPECT_GE(strikeouts, 3) << "column " << column;
            EXPECT_LE(strikeouts, 4) << "column " << column;
        }
        // Holds both ways: the flag without the cell fails, and so does the cell without the flag.
        EXPECT_EQ(p.facts->pinch_single(), pinch_single ? 1 : 0);
        if (is_pitcher(p)) continue;
        for (int column = 7; column <= 8; ++column)
            for (int row = 0; row < kCardRows; ++row)
                EXPECT_TRUE(plain_out(card_result_kind(p.card->cell(column, row)))) << column << "/" << row;
    }
}

// The digits of a pitching value that name what happens with the bases
// empty and with runners on: each must be 1..9.
void expect_digits(int value) {
    // The mark is taken off positive values only, because clearing a bit in a negative number
    // could change its magnitude. After the next line, 34 and -34 meet the same digit tests.
    int v = value > 0 ? value & ~kInjuryMark : value;
    if (v < 0) v = -v;
    // 34 splits into 3 and 4 and passes, while 40 fails on its units. Positive 1 to 10 and 77,
    // like 0, reach no check at all.
    if (v >= 11 && v <= 76) {
        EXPECT_NE(v / 10, 0) << value;
        EXPECT_NE(v % 10, 0) << value;
    } else if (v >= 78) {
        // Rounds down to the ten: 87 gives family 80 with units 7. The last check of this branch
        // admits only 80, 100, 110 to 140 and 160, so 95 and 152 fail whatever their units. 120
        // passes, since families 110 to 140 may end in 0.
        const int family = v - v % 10;
        EXPECT_TRUE(family != 90 || v % 10 != 0) << value;
        if (family == 80 || family == 90 || family == 100 || family == 160) {
            EXPECT_NE(v % 10, 0) << value;
        }
        EXPECT_TRUE(family == 80 || family == 100 || family == 160 || (family >= 110 && family <= 140)) << value;
    } else if (-value > 0) {
        // Only -1 to -10 and -77 get here. The first ten each have a zero digit and fail; -77
        // passes.
        EXPECT_NE(v / 10, 0) << value;
        EXPECT_NE(v % 10, 0) << value;
    }
}

TEST_F(SampleRoster, PitchingColumns) {
    for (const IDXENTRY* e : entries()) {
        const PLAYER& p = *e->player;
        if (!is_pitcher(p)) continue;
        SCOPED_TRACE(entry_name(*e));
        int sevens = 0, eights = 0, columns = 0;
        for (int column = 7; column <= 8; ++column) {
            for (int row = 0; row < kCardRows; ++row) {
                const int v = p.card->cell(column, row);
                sevens += v == 7;
                eights += v == 8;
                columns += v >= 1 && v <= 6;
                // A 0 is allowed in column 7 but not in column 8, so each row has a value in at
                // least one of them.
                if (column == 8) {
                    EXPECT_NE(v, 0) << "empty in both columns, row " << row;
                }
                EXPECT_NE(v, 88);
                EXPECT_NE(v, 90);
                expect_digits(v);
            }
        }
        EXPECT_GE(sevens, 1);
        EXPECT_LE(sevens, 2);
        EXPECT_EQ(eights, 1);
        EXPECT_GE(columns, 30) << "mostly chart columns";
    }
}

// The text of a rate as the line holds it.
std::string rate(double value) {
    // lround takes halves away from zero, so .0625 becomes ".063". The format prints no digit
    // before the point and suits rates below 1.
    char text[16];
    std::snprintf(text, sizeof text, ".%03d", static_cast<int>(std::lround(value * 1000)));
    return text;
}

TEST_F(SampleRoster, SeasonLinesFollowTheCards) {
    std::vector<const PLAYER*> pitchers, batters;
    for (const IDXENTRY* e : entries()) (is_pitcher(*e->player) ? pitchers : batters).push_back(e->player);
    for (const IDXENTRY* e : entries()) {
        const PLAYER& p = *e->player;
        SCOPED_TRACE(entry_name(*e));
        gxtest::Odds card;
        // Pitchers' own batting cards go through the same sum, each facing every pitcher once.
        for (const PLAYER* pitcher : pitchers) card.add(gxtest::plate_appearance_odds(*pitcher, p));
        const MLSTATS& line = *p.mlstats;
        // Ends the whole test on failure, because the rates below divide by this count.
        ASSERT_GT(line.ab(), 0);
        EXPECT_GT(line.g(), 0);
        EXPECT_LE(line.hr(), line.h());
        EXPECT_EQ(std::string(line.average()), rate(static_cast<double>(line.h()) / line.ab()));
        if (line.ab() >= 100) {
            // Apart from the rounding of each count to a whole number.
            const double slack = 3.0 / line.ab();
            // The slack shrinks as at-bats grow: 300 of them allow .010. Slugging gets twice that,
            // as one hit can count for several bases.
            EXPECT_NEAR(std::atof(line.average()), card.hits() / card.at_bats(), slack);
            EXPECT_NEAR(std::atof(line.slugging()), card.bases() / card.at_bats(), 2 * slack);
            EXPECT_NEAR(std::atof(line.on_base()), (card.hits() + card.walk + card.hit_by_pitch) / card.total(), slack);
            EXPECT_NEAR(static_cast<double>(line.hr()) / line.ab(), card.home_run / card.at_bats(), slack);
        }
        if (!is_pitcher(p)) continue;

        gxtest::Odds against;
        for (const PLAYER* batter : batters) against.add(gxtest::plate_appearance_odds(p, *batter));
        const MLPSTATS& pl = *p.mlpstats;
        // The mark adds 256 to the count in the line, so 12 with the mark set means 268 walks.
        // Strikeouts work the same way with their own mark.
        const int walks = pl.walks() + ((p.facts->marks() & kMarkExtraWalks) ? 256 : 0);
        const int strikeouts = pl.so() + ((p.facts->marks() & kMarkExtraStrikeouts) ? 256 : 0);
        const double outs = 3.0 * pl.ip();
        const double outs_share = (against.out + against.strikeout) / against.total();
        // Works back from outs to batters faced: 200 innings are 600 outs, and if .700 of
        // appearances end in an out, about 857 were faced. The counts can then be compared as
        // shares of that number.
        const double faced = outs / outs_share;
        EXPECT_NEAR(pl.h() / faced, against.hits() / against.total(), .01);
        EXPECT_NEAR(walks / faced, against.walk / against.total(), .01);
        EXPECT_NEAR(strikeouts / faced, against.strikeout / against.total(), .01);
        EXPECT_NEAR(pl.hr() / faced, against.home_run / against.total(), .005);
        EXPECT_GT(std::atof(pl.era()), 0.0);
        EXPECT_LT(std::atof(pl.era()), 10.0);
    }
}

}  // namespace
