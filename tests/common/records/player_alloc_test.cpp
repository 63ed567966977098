// Player records: what the allocators hand out and what release frees,
// counted through the record allocators' hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "common/records/player.h"
#include "common/records/recalloc.h"
#include "support/scoped_common.h"

namespace {

// Works for any record block that keeps its data in a bytes array. The pointer is dereferenced
// unchecked, so the tests assert that it is not null first.
template <typename Block>
bool all_zero(const Block* block) {
    return std::all_of(std::begin(block->bytes), std::end(block->bytes), [](std::uint8_t b) { return b == 0; });
}

// Allocation has two steps: alloc_player makes the record with its facts, texts, card, season
// lines and defence blocks, and alloc_player_stats adds the split and fielding blocks later.
// Between the two, the statistics pointers must be null so that free_player can tell what is
// there.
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
    // The text record exists, but its three strings do not: whoever loads the player allocates
    // them, and free_player releases them.
    EXPECT_EQ(p->ptext->name, nullptr);
    EXPECT_EQ(p->ptext->last_name, nullptr);
    EXPECT_EQ(p->ptext->mlteam, nullptr);
    for (int pos = 0; pos < kDefensePositions; ++pos) {
        ASSERT_NE(p->defense(pos), nullptr) << pos;
        EXPECT_TRUE(all_zero(p->defense(pos))) << pos;
    }
    // Positions run from 0 to 9; an index outside that yields null rather than a neighbouring
    // block.
    EXPECT_EQ(p->defense(-1), nullptr);
    EXPECT_EQ(p->defense(10), nullptr);
    EXPECT_EQ(p->stats_vs_left, nullptr) << "statistics come separately";
    EXPECT_EQ(p->fstats, nullptr);
    EXPECT_EQ(p->order, 0);
    EXPECT_EQ(p->slot, nullptr);

    alloc_player_stats(p);
    ASSERT_NE(p->stats_vs_left, nullptr);
    ASSERT_NE(p->stats_vs_right, nullptr);
    ASSERT_NE(p->pstats_vs_left, nullptr);
    ASSERT_NE(p->pstats_vs_right, nullptr);
    ASSERT_NE(p->fstats, nullptr);
    // Left and right must be separate blocks, or booking against one side would count for both.
    EXPECT_NE(p->stats_vs_left, p->stats_vs_right);
    EXPECT_TRUE(all_zero(p->stats_vs_left) && all_zero(p->stats_vs_right));
    EXPECT_TRUE(all_zero(p->pstats_vs_left) && all_zero(p->pstats_vs_right));
    EXPECT_TRUE(all_zero(p->fstats));
    // fstats is the head of a linked list, so the first block has to end it.
    EXPECT_EQ(p->fstats->next, nullptr);
    EXPECT_EQ(p->stats, nullptr) << "the caller picks the split";
    EXPECT_EQ(p->pstats, nullptr);
    free_player(p);
}

// Makes a text the way a player record owns it: a kNameSize array that free_player later releases.
// The array starts zeroed and at most kNameSize - 1 characters are copied, so it is terminated
// even when the source is too long.
char* new_text(const char* text) {
    char* buffer = new char[kNameSize]();
    std::strncpy(buffer, text, kNameSize - 1);
    return buffer;
}

using Counts = std::map<RecordAlloc, int>;

// What the record allocators handed out and what release gave back, by
// kind, and the parts given back in their order.
struct Ledger {
    // The containers come before the hooks on purpose. Members are destroyed in reverse order, so
    // the hooks go first and cannot write to a container that is gone.
    Counts allocated;
    Counts freed;
    std::vector<const void*> released;
    // Returning false lets the allocation go ahead; the hook only counts. It captures this, so a
    // Ledger has to stay where it was built.
    gxtest::ScopedRecordAllocHook count_allocations{[this](RecordAlloc what) {
        ++allocated[what];
        return false;
    }};
    // Keeps the address of each released part. The tests compare these pointers and must not
    // follow them, since the memory is given back.
    gxtest::ScopedRecordFreeHook count_frees{[this](RecordAlloc what, const void* part) {
        ++freed[what];
        released.push_back(part);
    }};
};

// Takes a copy, so the caller's list keeps its release order, which one test still reads through
// back().
std::vector<const void*> sorted(std::vector<const void*> parts) {
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Every part a full record owns, each once: the split blocks, and stats
// and pstats only when they are blocks of their own.
std::vector<const void*> owned_parts(const PLAYER* p) {
    // Text pointers that are not set enter the list as nulls; a caller without texts has to remove
    // them before comparing with what was released.
    std::vector<const void*> parts = {p,          p->facts,          p->ptext,           p->card,
                                      p->mlstats, p->mlpstats,       p->stats_vs_left,   p->stats_vs_right,
                                      p->pstats_vs_left, p->pstats_vs_right, p->ptext->name, p->ptext->last_name,
                                      p->ptext->mlteam};
    // stats may just point at one of the split blocks, which is already listed above. It is added
    // only when it is a separate block, the same distinction free_player has to make to avoid a
    // double delete.
    if (p->stats && p->stats != p->stats_vs_left && p->stats != p->stats_vs_right) parts.push_back(p->stats);
    if (p->pstats && p->pstats != p->pstats_vs_left && p->pstats != p->pstats_vs_right) parts.push_back(p->pstats);
    for (const DEFENSE* block : p->defenses) parts.push_back(block);
    for (const FSTATS* block = p->fstats; block; block = block->next) parts.push_back(block);
    return parts;
}

// A full record with texts, three fielding blocks, and stats and pstats
// pointing at a split block, at a sum of their own or at nothing:
// everything goes, each part once.
TEST(PlayerRecords, FreePlayerReleasesEverything) {
    // Says where stats or pstats points: nowhere, at the left or right split block, or at a
    // separate sum the record owns.
    enum class Booked { none, left, right, own };
    struct Case {
        const char* name;
        Booked stats;
        Booked pstats;
    };
    const Case cases[] = {
        {"a batting sum, a split pitching block", Booked::own, Booked::right},
        {"split blocks on both", Booked::left, Booked::left},
        {"a pitching sum", Booked::right, Booked::own},
        {"sums on both", Booked::own, Booked::own},
        {"nothing booked", Booked::none, Booked::none},
    };
    for (const Case& c : cases) {
        // Must exist before the player is allocated, or the first parts would be missing from the
        // counts.
        Ledger ledger;
        PLAYER* p = alloc_player();
        alloc_player_stats(p);
        // A copy of the counts so far. Blocks the test makes with new are added by hand from here
        // on, so given ends up as the full number of parts to be freed.
        Counts given = ledger.allocated;
        // Each block is pushed in front of the one alloc_player_stats made, so the list runs 7, 3,
        // original: three blocks that free_player has to walk.
        for (std::uint8_t pos : {3, 7}) {
            auto* block = new FSTATS{};
            block->pos() = pos;
            block->next = p->fstats;
            p->fstats = block;
            ++given[RecordAlloc::fstats];
        }
        p->ptext->name = new_text("Ab Cd");
        // The last name is a text block of its own and not a pointer into name, so it counts as
        // one of the three texts.
        p->ptext->last_name = extract_last_name(p);
        p->ptext->mlteam = new char[kMlteamSize]();
        given[RecordAlloc::text] += 3;
        // Only a separate sum raises the expected count. With left, two batting blocks are
        // expected; freeing stats as well as stats_vs_left would make three and fail. With own,
        // three is right.
        switch (c.stats) {
            case Booked::none: break;
            case Booked::left: p->stats = p->stats_vs_left; break;
            case Booked::right: p->stats = p->stats_vs_right; break;
            case Booked::own: p->stats = new STATS{}, ++given[RecordAlloc::stats]; break;
        }
        switch (c.pstats) {
            case Booked::none: break;
            case Booked::left: p->pstats = p->pstats_vs_left; break;
            case Booked::right: p->pstats = p->pstats_vs_right; break;
            case Booked::own: p->pstats = new PSTATS{}, ++given[RecordAlloc::pstats]; break;
        }
        // Collected before the release, because the walk reads the record and its list.
        const std::vector<const void*> parts = owned_parts(p);
        const void* const record = p;

        free_player(p);
        // Equal counts show neither a leak nor a second release by kind; the address lists then
        // show that they were the right blocks.
        EXPECT_EQ(ledger.freed, given) << c.name;
        EXPECT_EQ(sorted(ledger.released), sorted(parts)) << c.name;
        // The other parts are reached through the record's pointers, so it has to go after them.
        EXPECT_EQ(ledger.released.back(), record) << c.name << ": the record itself last";
    }
}

// A null player is accepted and releases nothing, so the free hook is not called at all.
TEST(PlayerRecords, FreePlayerOfNothing) {
    Ledger ledger;
    free_player(nullptr);
    EXPECT_TRUE(ledger.freed.empty());
}

TEST(PlayerRecords, FreePlayerWithoutStatistics) {
    Ledger ledger;
    PLAYER* p = alloc_player();
    // The complete yield of alloc_player: one of each kind and ten defence blocks, with no texts
    // or statistics.
    const Counts expected = {{RecordAlloc::player, 1}, {RecordAlloc::facts, 1},   {RecordAlloc::ptext, 1},
                             {RecordAlloc::card, 1},   {RecordAlloc::mlstats, 1}, {RecordAlloc::mlpstats, 1},
                             {RecordAlloc::defense, kDefensePositions}};
    EXPECT_EQ(ledger.allocated, expected);
    free_player(p);
    EXPECT_EQ(ledger.freed, expected) << "no texts or statistics to free, nothing twice";
    std::vector<const void*> released = sorted(ledger.released);
    // In a sorted list a repeated address stands next to its twin, so finding no equal neighbours
    // means no part went twice.
    EXPECT_EQ(std::adjacent_find(released.begin(), released.end()), released.end()) << "each part once";
}

// Ratings can be dropped while the statistics live on, and the record can still be freed
// afterwards. The two calls together must release each part once.
TEST(PlayerRecords, RatingsGoStatisticsStay) {
    Ledger ledger;
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    p->id = 1234;
    p->stats_vs_right->ab() = 4;
    // A separate pitching sum is added so that a part allocated outside alloc_player_stats is also
    // seen to survive the first call.
    p->pstats = new PSTATS{};
    Counts given = ledger.allocated;
    ++given[RecordAlloc::pstats];
    const std::vector<const void*> parts = owned_parts(p);

    free_player_ratings(p);
    const Counts ratings = {{RecordAlloc::card, 1}, {RecordAlloc::mlstats, 1}, {RecordAlloc::mlpstats, 1},
                            {RecordAlloc::defense, kDefensePositions}};
    EXPECT_EQ(ledger.freed, ratings);
    // The pointers are cleared as well as the blocks freed; free_player relies on that to skip
    // them later.
    EXPECT_EQ(p->card, nullptr);
    EXPECT_EQ(p->mlstats, nullptr);
    EXPECT_EQ(p->mlpstats, nullptr);
    for (int pos = 0; pos < kDefensePositions; ++pos) EXPECT_EQ(p->defense(pos), nullptr);
    EXPECT_EQ(p->id, 1234);
    ASSERT_NE(p->facts, nullptr);
    ASSERT_NE(p->ptext, nullptr);
    EXPECT_EQ(p->stats_vs_right->ab(), 4);

    free_player(p);
    // The ledger adds up over both calls: the ratings from the first, the rest from the second.
    EXPECT_EQ(ledger.freed, given) << "the rest goes with the record, the ratings not twice";
    // parts holds null texts, which are never released.
    std::vector<const void*> expected = parts;
    std::erase(expected, nullptr);
    EXPECT_EQ(sorted(ledger.released), sorted(expected));

    const std::size_t before = ledger.released.size();
    // As with free_player, null is allowed and does nothing.
    free_player_ratings(nullptr);
    EXPECT_EQ(ledger.released.size(), before);
}

}  // namespace
