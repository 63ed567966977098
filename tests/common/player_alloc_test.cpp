// Player records: what the allocators hand out and what release frees.
// Leaks and double frees show under the sanitizer build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/records/player.h"

namespace {

// Works for any block whose bytes member is a true array: its length comes from the type, so a
// block that changes size is still checked to its end.
template <typename Block>
bool all_zero(const Block* block) {
    return std::all_of(std::begin(block->bytes), std::end(block->bytes), [](std::uint8_t b) { return b == 0; });
}

TEST(PlayerRecords, AllocPlayerGivesZeroedParts) {
    PLAYER* p = alloc_player();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 0);
    ASSERT_NE(p->facts, nullptr);
    ASSERT_NE(p->ptext, nullptr);
    ASSERT_NE(p->card, nullptr);
    ASSERT_NE(p->mlstats, nullptr);
    ASSERT_NE(p->mlpstats, nullptr);
    EXPECT_TRUE(all_zero(p->facts));
    EXPECT_TRUE(all_zero(p->card));
    EXPECT_TRUE(all_zero(p->mlstats));
    EXPECT_TRUE(all_zero(p->mlpstats));
    EXPECT_EQ(p->ptext->name, nullptr);
    EXPECT_EQ(p->ptext->last_name, nullptr);
    EXPECT_EQ(p->ptext->mlteam, nullptr);
    for (int pos = 0; pos < kDefensePositions; ++pos) {
        ASSERT_NE(p->defense(pos), nullptr) << pos;
        EXPECT_TRUE(all_zero(p->defense(pos))) << pos;
    }
    // A position outside the table gives null instead of a pointer past the array; -1 and 10 try
    // both ends.
    EXPECT_EQ(p->defense(-1), nullptr);
    EXPECT_EQ(p->defense(10), nullptr);
    EXPECT_EQ(p->stats_vs_left, nullptr) << "statistics come separately";
    EXPECT_EQ(p->fstats, nullptr);
    EXPECT_EQ(p->order, 0);
    EXPECT_EQ(p->slot, nullptr);

    // Statistics need this second call, because alloc_player leaves their pointers null. stats and
    // pstats stay null even afterwards.
    alloc_player_stats(p);
    ASSERT_NE(p->stats_vs_left, nullptr);
    ASSERT_NE(p->stats_vs_right, nullptr);
    ASSERT_NE(p->pstats_vs_left, nullptr);
    ASSERT_NE(p->pstats_vs_right, nullptr);
    ASSERT_NE(p->fstats, nullptr);
    // The two splits must be separate blocks, or booking against one side would change the other.
    EXPECT_NE(p->stats_vs_left, p->stats_vs_right);
    EXPECT_TRUE(all_zero(p->stats_vs_left) && all_zero(p->stats_vs_right));
    EXPECT_TRUE(all_zero(p->pstats_vs_left) && all_zero(p->pstats_vs_right));
    EXPECT_TRUE(all_zero(p->fstats));
    // The single fielding block is also the end of the list, which new blocks are linked in front
    // of.
    EXPECT_EQ(p->fstats->next, nullptr);
    EXPECT_EQ(p->stats, nullptr) << "the caller picks the split";
    EXPECT_EQ(p->pstats, nullptr);
    free_player(p);
}

// Returns an array that its taker must release with delete[]. It starts out zeroed and at most
// kNameSize - 1 characters are copied, so a longer text is cut and still ends in a zero.
char* new_text(const char* text) {
    char* buffer = new char[kNameSize]();
    std::strncpy(buffer, text, kNameSize - 1);
    return buffer;
}

// A full record with texts, three fielding blocks and a batting sum of its
// own: everything goes.
TEST(PlayerRecords, FreePlayerReleasesEverything) {
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    // Each block goes in at the head, so the list becomes 7, 3 and then the block from
    // alloc_player_stats. Freeing only the head would leak the other two.
    for (std::uint8_t pos : {3, 7}) {
        auto* block = new FSTATS{};
        block->pos() = pos;
        block->next = p->fstats;
        p->fstats = block;
    }
    p->ptext->name = new_text("Ab Cd");
    // The name must be set first, as the last name is worked out from it. The result is an array
    // of its own, released apart from the name.
    p->ptext->last_name = extract_last_name(p);
    p->ptext->mlteam = new char[kMlteamSize]();
    p->stats = new STATS{};           // a sum over several records
    p->pstats = p->pstats_vs_right;   // a split block: freed once
    free_player(p);
}

TEST(PlayerRecords, FreePlayerOfNothing) { free_player(nullptr); }

TEST(PlayerRecords, FreePlayerWithoutStatistics) { free_player(alloc_player()); }

// Only the rating parts are released, and their pointers become null. That matters at the end of
// the test, where free_player gets the same record and must not release those parts twice.
TEST(PlayerRecords, RatingsGoStatisticsStay) {
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    p->id = 1234;
    p->stats_vs_right->ab() = 4;
    p->pstats = new PSTATS{};
    free_player_ratings(p);
    EXPECT_EQ(p->card, nullptr);
    EXPECT_EQ(p->mlstats, nullptr);
    EXPECT_EQ(p->mlpstats, nullptr);
    for (int pos = 0; pos < kDefensePositions; ++pos) EXPECT_EQ(p->defense(pos), nullptr);
    EXPECT_EQ(p->id, 1234);
    ASSERT_NE(p->facts, nullptr);
    ASSERT_NE(p->ptext, nullptr);
    EXPECT_EQ(p->stats_vs_right->ab(), 4);
    free_player(p);
    free_player_ratings(nullptr);
}

}  // namespace
