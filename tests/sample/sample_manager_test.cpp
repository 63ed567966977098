// The sample clubs' computer managers: each club's manager file read back
// as a game reads it, the starter and the lineup it gives, and what its
// bytes hold.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/input/names.h"
#include "common/records/player.h"
#include "game/manager/manager.h"
#include "game/manager/play/draws.h"
#include "support/harness.h"
#include "support/sample_dir.h"

namespace {

using namespace std::string_literals;
using gxtest::is_pitcher;

// Loads each club's manager file through GXManager and compares the starter, lineups, bullpen
// roles and tendencies it yields with the roster and with default-built components. SetUp loads
// the league; manager() then points the global lookup context at one club before building its
// manager, so the tests finish with one club before loading the next. Component mode,
// screen_output and the lookup context are globals, which TearDown resets or restores. The
// scripted die stays empty, so a manager decision that drew a number would fail the test.
class SampleManager : public gxtest::SampleDirTest {
protected:
    void SetUp() override {
        SampleDirTest::SetUp();
        ASSERT_TRUE(load_league());
        reset_component_mode();
        old_screen_ = screen_output;
    }
    // Undoes this class's globals before the base teardown, so the context no longer points into
    // the club indexes when the base cleans up.
    void TearDown() override {
        reset_component_mode();
        screen_output = old_screen_;
        set_lookup_context(old_context_);
        SampleDirTest::TearDown();
    }

    std::string mgrPath(const gxtest::LoadedClub& club) const {
        return "SAMPLE/teams/" + club.paths.abbr + "/" + club.team.manager_file + ".MGR";
    }
    // The club's manager as the game reads it; its players are looked up
    // in the club's index.
    std::unique_ptr<GXManager> manager(gxtest::LoadedClub& club) {
        set_lookup_context({&league_, club.index});
        // Clears the mode left by an earlier manager, so that kModeLoaded seen afterwards comes
        // from this load.
        reset_component_mode();
        return std::make_unique<GXManager>(club.paths, club.team.manager_file, &league_, club.index);
    }
    const IDXENTRY* entry(const gxtest::LoadedClub& club, std::int32_t id) const {
        return find_index_entry(league_, club.index, id);
    }
    // Serialises the body so that two components compare whole as strings, without naming their
    // fields.
    static std::string bodyBytes(const StrategyComponent& c) {
        ByteWriter out;
        c.writeBody(out);
        return out.bytes();
    }
    // The order is fixed, so the lists of two rotations can be compared index by index. The
    // pointers lead into r, which must outlive them.
    static std::vector<const GXRelieverArray*> roleLists(const GXRotation& r) {
        return {&r.closers, &r.setupMen, &r.middleMen, &r.longMen, &r.mopupMen, &r.extras, &r.leftSpecialists};
    }

    gxtest::ScriptedDie die;  // empty: any draw throws
    // Declared after die, so it is built on a live die and destroyed before it.
    gxtest::ScopedDie die_guard{&die};
    // Taken while the fixture is constructed, before SetUp or manager() can change the context.
    LookupContext old_context_ = lookup_context();
    int old_screen_ = 0;
};

TEST_F(SampleManager, EveryClubsManagerLoadsAndGivesItsGame) {
    for (gxtest::LoadedClub& club : clubs_) {
        SCOPED_TRACE(club.paths.abbr);
        const std::string name = club.team.manager_file;
        EXPECT_TRUE(valid_name(name)) << name;
        EXPECT_LE(name.size(), 8u);
        EXPECT_EQ(gxtest::file_bytes(mgrPath(club)).size(), kManagerFileSize);

        auto m = manager(club);
        EXPECT_EQ(StrategyBase::getMode(), kModeLoaded);

        // The next starter starts, with nobody resting.
        screen_output = 0;  // the alert of no starter would switch it on
        const int slot = m->rotation().nextStarterIndex();
        EXPECT_EQ(slot, 0);
        const std::int32_t starter = choose_rotation_starter(m->rotation(), league_, club.index, slot);
        EXPECT_NE(starter, 0);
        EXPECT_EQ(starter, m->rotation().starterAt(slot));
        EXPECT_EQ(screen_output, 0) << "no Null Starting Pitcher";

        // Both lineups are playable as they stand.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(m->lineupInfo(i).name());
            m->selectGameLineup(i);
            // Taken before the repair: a return of 0 and equal bytes together show that it changed
            // nothing.
            const std::string before = bodyBytes(*m->currentLineup());
            EXPECT_EQ(repair_game_lineup(*m), 0);
            EXPECT_EQ(bodyBytes(*m->currentLineup()), before);
        }

        // Starters in the rotation's first five slots, every reliever in a
        // role of the bullpen.
        std::set<std::int32_t> rotation, bullpen;
        for (int s = 0; s < kRotationSlots; ++s)
            if (m->rotation().starters().player(s) != 0) rotation.insert(m->rotation().starters().player(s));
        for (const GXRelieverArray* list : roleLists(m->rotation()))
            for (int i = 0; i < kListSize; ++i)
                if (list->player(i) != 0) bullpen.insert(list->player(i));
        int relievers = 0;
        for (int i = 0; i < league_.roster_size; ++i) {
            const IDXENTRY& e = club.index[i];
            if (!is_pitcher(*e.player)) continue;
            const MLPSTATS& line = *e.player->mlpstats;
            SCOPED_TRACE(entry_name(e));
            // Games started split the staff: five starters must be in the rotation and six
            // relievers in some role. The bullpen set absorbs a reliever listed in several roles.
            if (line.gs() > 0) {
                EXPECT_TRUE(rotation.count(e.id));
            } else {
                ++relievers;
                EXPECT_TRUE(bullpen.count(e.id));
            }
        }
        EXPECT_EQ(rotation.size(), 5u);
        EXPECT_EQ(relievers, 6);
        for (std::int32_t id : bullpen) EXPECT_EQ(rotation.count(id), 0u) << id;
    }
    EXPECT_TRUE(die.log().empty());
}

TEST_F(SampleManager, FileBytesHoldTheStandardSettings) {
    std::string entries;
    // An entry is 19 bytes: ten zeros, 1, seven zeros, 15. The s suffix is needed because the
    // literal begins with a zero byte and would otherwise append nothing.
    for (int i = 0; i < kManagerEntries; ++i) entries += "\0\0\0\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\x0f"s;
    // Five records of 15 bytes and two of 13 make 75 + 26 = 101, the offset at which the entries
    // start.
    const std::string infos = "rhp\0\0\0\0\0\0\0\0\0\0\0\x64"s + "lhp\0\0\0\0\0\0\0\0\0\0\x01\x64"s +
                              ("\0\0\0\0\0\0\0\0\0\0\0\0\0\x02\0"s + "\0\0\0\0\0\0\0\0\0\0\0\0\0\x02\0"s +
                               "\0\0\0\0\0\0\0\0\0\0\0\0\0\x02\0"s) +
                              "main\0\0\0\0\0\0\0\0\0"s + "normal\0\0\0\0\0\0\0"s;
    struct Region {
        std::size_t at;
        std::string bytes;
    };
    // The offsets follow from the sizes: the 760 bytes from 101 to 861 hold forty 19-byte entries,
    // and nine spaces then end at 870. The last region, at 5817, is five tables of nine: two of
    // 50, two of 55 and the stealing values 70 to 95, the same numbers the tendency check below
    // sets.
    const Region regions[] = {
        {0, infos},
        {101, entries},
        {861, "         "},
        {870, std::string(800 + 142, '\0')},
        {2852, std::string(3 * kLineupBodySize, '\0')},   // lineups 2-4
        {5618, "\0\0"s},                                  // the next starter's slot
        {5676, std::string(128, '\0')},                   // the tendencies' header
        {5676 + 141, std::string(18, '\x32') + std::string(18, '\x37') + "\x46\x46\x4b\x50\x4b\x55\x5f\x5f\x5f"},
    };
    for (const gxtest::LoadedClub& club : clubs_) {
        SCOPED_TRACE(club.paths.abbr);
        const std::string mgr = gxtest::file_bytes(mgrPath(club));
        // Checked first because substr throws for a start past the end.
        ASSERT_EQ(mgr.size(), kManagerFileSize);
        for (const Region& r : regions) EXPECT_EQ(mgr.substr(r.at, r.bytes.size()), r.bytes) << "at " << r.at;
    }
}

TEST_F(SampleManager, LineupsRotationAndTendencies) {
    int designated_hitters = 0, left_specialists = 0, replacements = 0, pinch_hitters = 0;
    const GXRotation fresh;
    const GXTendency standard;
    for (gxtest::LoadedClub& club : clubs_) {
        SCOPED_TRACE(club.paths.abbr);
        auto m = manager(club);
        GXLineup& right = m->lineup(0);
        EXPECT_EQ(bodyBytes(m->lineup(1)), bodyBytes(right));
        const bool dh = !right.pitcherBats();
        designated_hitters += dh;

        std::set<std::int32_t> starters;
        // Place 1, the pitcher's, names nobody (0); the batting order marks him with kPitcherPlace
        // instead.
        EXPECT_EQ(right.depthSlot(1).starter.playerId(), 0);
        for (int p = 2; p <= 10; ++p) {
            SCOPED_TRACE(p);
            const std::int32_t id = right.depthSlot(p).starter.playerId();
            // Place 10 is the designated hitter's, filled only when the pitcher does not bat.
            if (p == 10 && !dh) {
                EXPECT_EQ(id, 0);
                continue;
            }
            const IDXENTRY* e = entry(club, id);
            ASSERT_NE(e, nullptr);
            EXPECT_FALSE(is_pitcher(*e->player));
            // The designated hitter has no fielding position to be rated at.
            if (p < 10) {
                EXPECT_NE(e->player->defenses[p]->rated(), 0) << "rated where he starts";
            }
            EXPECT_TRUE(starters.insert(id).second) << "starts twice";
        }
        // Each batter bats once and is the starter of his position.
        std::set<std::int32_t> batters;
        for (int i = 0; i < kBattingPlaces; ++i) {
            const std::int32_t id = right.battingPlayer(i);
            if (id == PlayerBase::kPitcherPlace) continue;
            EXPECT_NE(right.battingPosition(i), 11) << "place " << i;
            EXPECT_TRUE(starters.count(id)) << "place " << i;
            batters.insert(id);
        }
        // With a designated hitter, places 2 to 10 give nine starters; without one there are
        // eight, and the pitcher's place was skipped above. Equal sets mean that no starter is
        // left out of the order.
        EXPECT_EQ(batters, starters);
        // An index of kBattingPlaces or more means not found, which must hold exactly when there
        // is a designated hitter.
        EXPECT_EQ(right.battingIndexOf(PlayerBase::kPitcherPlace) < kBattingPlaces, !dh);

        // Bench players come in for defence and to pinch hit.
        for (int p = 1; p <= 10; ++p) {
            const DepthSlot& s = right.depthSlot(p);
            // Needs the complete starters set from above; 0 means that no such player is named.
            for (std::int32_t id : {s.defensiveReplacement, s.pinchHitter}) {
                if (id == 0) continue;
                const IDXENTRY* e = entry(club, id);
                ASSERT_NE(e, nullptr) << p;
                EXPECT_FALSE(is_pitcher(*e->player)) << p;
                EXPECT_EQ(starters.count(id), 0u) << p << ": a starter on the bench";
            }
            if (s.defensiveReplacement != 0) {
                ++replacements;
                // The entry for this id was asserted non-null in the loop above.
                EXPECT_NE(entry(club, s.defensiveReplacement)->player->defenses[p]->rated(), 0) << p;
            }
            pinch_hitters += s.pinchHitter != 0;
            EXPECT_EQ(s.spotStarter, 0);
        }

        const GXRotation& r = m->rotation();
        for (int s = 0; s < kRotationSlots; ++s) {
            EXPECT_EQ(r.starters().player(s) != 0, s < 5) << s;
            EXPECT_EQ(r.starters().value(s), 4) << s;
        }
        for (int s = 0; s < kSpotStarters; ++s) EXPECT_EQ(r.starters().spotPlayer(s), 0);
        const auto lists = roleLists(r), defaults = roleLists(fresh);
        for (std::size_t l = 0; l < lists.size(); ++l) {
            SCOPED_TRACE(lists[l]->title());
            const ReliefRule& a = lists[l]->rule();
            const ReliefRule& b = defaults[l]->rule();
            // Compared as raw bytes, so the whole rule is covered at once.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&a), sizeof a),
                      std::string(reinterpret_cast<const char*>(&b), sizeof b));
            for (int i = 0; i < kListSize; ++i) EXPECT_EQ(lists[l]->value(i), 50);
        }
        for (int i = 0; i < kListSize; ++i) {
            if (r.leftSpecialists.player(i) == 0) continue;
            ++left_specialists;
            const IDXENTRY* e = entry(club, r.leftSpecialists.player(i));
            ASSERT_NE(e, nullptr);
            // throws() is 1 for a left-hander; having no games started marks him as a reliever.
            EXPECT_EQ(e->player->facts->throws(), 1);
            EXPECT_EQ(e->player->mlpstats->gs(), 0);
        }

        // The tendencies are the standard ones.
        GXTendency expected;
        // Only these five tables are set apart from a default-built GXTendency; a change in
        // another serialised field shows as a byte difference.
        expected.stealing.table = {70, 70, 75, 80, 75, 85, 95, 95, 95};
        for (GXSuccess* t : std::initializer_list<GXSuccess*>{&expected.advanceOnGrounder, &expected.advanceOnHit})
            t->table.fill(55);
        for (GXSuccess* t : std::initializer_list<GXSuccess*>{&expected.throwOnGrounder, &expected.throwOnHit})
            t->table.fill(50);
        EXPECT_EQ(bodyBytes(m->tendency()), bodyBytes(expected));
        EXPECT_EQ(m->tendency().closerRule, standard.closerRule);
    }
    // Totals over the six clubs: exactly one club uses a designated hitter, and one left
    // specialist is listed in the whole league.
    EXPECT_EQ(designated_hitters, 1);
    EXPECT_EQ(left_specialists, 1);
    EXPECT_GT(replacements, 0);
    EXPECT_GT(pinch_hitters, 0);
}

}  // namespace
