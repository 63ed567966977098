// Outs, at-bats and hits.

#include "game/engine/booking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/harness.h"

using namespace gxtest;

namespace {

// Every byte of both blocks of the batter and the pitcher.
struct Snapshot {
    // The four blocks are joined in a fixed order, batter before pitcher and left before right, so
    // two snapshots of one fixture are equal only when each counter kept its value.
    std::vector<std::uint8_t> bytes;
    explicit Snapshot(const Fixture& fx) {
        for (const STATS* s : {fx.batter()->stats_vs_left, fx.batter()->stats_vs_right})
            bytes.insert(bytes.end(), s->bytes, s->bytes + sizeof s->bytes);
        for (const PSTATS* s : {fx.pitcher()->pstats_vs_left, fx.pitcher()->pstats_vs_right})
            bytes.insert(bytes.end(), s->bytes, s->bytes + sizeof s->bytes);
    }
};

// Comparing raw bytes also catches a change in a counter that no expectation below names.
TEST(Booking, UnbookTakesBackAllButTheBatterFaced) {
    struct Row {
        int bases;
        int ro, sp, bl;  // situational at-bats booked
    };
    // Bases is a mask with bit 0 for first: 5 is first and third, so the man on third gives a
    // scoring-position at-bat, but without a man on second the bases-loaded count stays 0.
    const Row rows[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {7, 1, 1, 1}, {5, 1, 1, 0}};
    for (const Row& row : rows) {
        for (int flags = 0; flags < 4; ++flags) {
            Fixture fx;
            for (int b = 1; b <= 3; ++b)
                if (row.bases & (1 << (b - 1))) fx.put_runner(b, b + 1);
            // The two low bits of the counter give the four combinations; 3 sets both flags.
            status->pinch_hitter = flags & 1;
            status->hit_and_run = (flags >> 1) & 1;
            // Flags left over from an earlier plate appearance.
            status->scoring_position_flag = 1;
            status->bases_loaded_flag = 1;
            Snapshot before(fx);
            // The flags above say scoring position and loaded even in the row with empty bases,
            // which expects zeros, so booking must count from the runners now on base.
            book_at_bat();
            STATS* b = fx.batter()->stats;
            PSTATS* p = fx.pitcher()->pstats;
            EXPECT_EQ(b->ab(), 1);
            EXPECT_EQ(p->ab(), 1);
            EXPECT_EQ(p->bf(), 1);
            EXPECT_EQ(b->abro(), row.ro);
            EXPECT_EQ(p->abro(), row.ro);
            EXPECT_EQ(b->absp(), row.sp);
            EXPECT_EQ(p->absp(), row.sp);
            EXPECT_EQ(b->abbl(), row.bl);
            EXPECT_EQ(b->phab(), flags & 1);
            EXPECT_EQ(b->abhr(), (flags >> 1) & 1);
            unbook_at_bat();
            Snapshot after(fx);
            // Unbooking leaves the batter faced at 1. Taking that one off by hand must bring back
            // the exact starting bytes, while the snapshot taken before this line must still
            // differ.
            fx.pitcher()->pstats->bf() -= 1;
            Snapshot restored(fx);
            EXPECT_EQ(restored.bytes, before.bytes) << row.bases << " " << flags;
            EXPECT_NE(after.bytes, before.bytes);
        }
    }
}

TEST(Booking, HitsByTheBasesNow) {
    struct Row {
        int bases;
        int ro, sp, bl;
    };
    // Mask 4 is a lone runner on third: runners on and scoring position count, loaded does not.
    const Row rows[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {4, 1, 1, 0}, {7, 1, 1, 1}};
    for (const Row& row : rows) {
        Fixture fx;
        for (int b = 1; b <= 3; ++b)
            if (row.bases & (1 << (b - 1))) fx.put_runner(b, b + 1);
        status->hit_and_run = 1;
        status->pinch_hitter = 1;
        book_at_bat();
        book_hit();
        fx.check();
        STATS* b = fx.batter()->stats;
        PSTATS* p = fx.pitcher()->pstats;
        EXPECT_EQ(b->h(), 1);
        EXPECT_EQ(p->h(), 1);
        EXPECT_EQ(fx.road.batting_totals->h(), 1);
        EXPECT_EQ(status->half_hits, 1);
        EXPECT_EQ(b->hro(), row.ro);
        EXPECT_EQ(p->hro(), row.ro);
        EXPECT_EQ(b->hsp(), row.sp);
        EXPECT_EQ(p->hsp(), row.sp);
        EXPECT_EQ(b->hbl(), row.bl);
        EXPECT_EQ(b->hhr(), 1);
        EXPECT_EQ(b->ph(), 1);
    }
}

TEST(Booking, NoHitterLineFromTheFifth) {
    struct Row {
        int inning, earlier_hits;
        bool line;
    };
    // The line needs both the fifth inning or later and no earlier hit: inning 4 with none is too
    // soon, and inning 6 with one is too late.
    for (Row row : {Row{4, 0, false}, Row{5, 0, true}, Row{9, 0, true}, Row{6, 1, false}}) {
        Fixture fx;
        status->inning = static_cast<std::uint8_t>(row.inning);
        // The earlier hit goes straight into the team's total, without a batter's record behind
        // it.
        fx.road.batting_totals->h() = static_cast<std::int16_t>(row.earlier_hits);
        book_at_bat();
        book_hit();
        EXPECT_EQ(fx.sink.has("There goes the no-hitter"), row.line) << row.inning;
    }
}

TEST(Booking, RecordOut) {
    Fixture fx;
    record_out(6);
    fx.check();
    EXPECT_EQ(status->outs, 1);
    EXPECT_EQ(status->play_outs, 1);
    EXPECT_EQ(errinfo->shadow_outs, 1);
    EXPECT_EQ(fx.pitcher()->pstats->outs(), 1);
    EXPECT_EQ(fielders[6]->player->fstats->po(), 1);
    EXPECT_EQ(status->handled[6], 1);
    // The putout belongs to position 6 alone, but the out is added to the fielding record of all
    // nine men.
    for (int pos = 1; pos <= 9; ++pos) EXPECT_EQ(fielders[pos]->player->fstats->outs(), 1);
}

TEST(Booking, MissingBlocksStop) {
    struct Row {
        const char* condition;
        std::function<void(Fixture&)> breaks;
    };
    const std::vector<Row> rows = {
        {"lineup != NULL", [](Fixture&) { current_batter = nullptr; }},
        {"lineup->player != NULL", [](Fixture&) { current_batter->player = nullptr; }},
        {"lineup->player->stats != NULL", [](Fixture& fx) { fx.batter()->stats = nullptr; }},
        {"pitcher != NULL", [](Fixture&) { pitcher_now_pitching = nullptr; }},
        {"pitcher->player != NULL", [](Fixture&) { pitcher_now_pitching->player = nullptr; }},
        {"pitcher->player->pstats != NULL", [](Fixture& fx) { fx.pitcher()->pstats = nullptr; }},
    };
    for (const Row& row : rows) {
        for (auto op : {book_at_bat, unbook_at_bat, book_hit}) {
            Fixture fx;
            PLAYER* batter = fx.batter();
            PLAYER* pitcher = fx.pitcher();
            // Some rows null current_batter or the pitcher's pointer itself, so the records are
            // held in locals to stay reachable for the repair below.
            LINEUP* slot = current_batter;
            PITCHER* record = pitcher_now_pitching;
            row.breaks(fx);
            try {
                op();
                // This failure does not leave the test, so the pointers are still put back when no
                // stop came.
                ADD_FAILURE() << "no stop for " << row.condition;
            } catch (const FatalStop& stop) {
                EXPECT_EQ(stop.condition, row.condition);
                EXPECT_EQ(stop.module, "GXSTRCON");
            }
            // Put back what the fixture frees.
            slot->player = batter;
            // The current-stats pointer goes back to the right-handed block, one of the two the
            // batter owns.
            batter->stats = batter->stats_vs_right;
            record->player = pitcher;
            pitcher->pstats = pitcher->pstats_vs_right;
        }
    }
}

}  // namespace
