// Writing a game's statistics file of a 15-inning game and reading it back
// record by record: per side fourteen batters (five came off the bench),
// one to three fielding blocks each, and seven pitchers, two of whom never
// batted.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files/statstream.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Times the stat stream's write and read routines called one by one, on records built by hand.
// make_side builds a team, and write_side sends its batters and then its pitchers to the current
// stream. Each iteration writes the line score and both sides, closes the file, opens it again and
// counts the records until kStatEnd. The stream is a global pointer to a local file object, so it
// is set after each open and cleared before that object goes away.
constexpr int kInnings = 15;
constexpr int kBatters = 14;
constexpr int kPitchers = 7;

// Slots, pitchers and scoresheets live in the vectors by value and point at one another, so the
// vectors must not grow once the links are made.
struct Side {
    std::vector<PLAYER*> players;
    std::vector<LINEUP> slots;
    std::vector<PITCHER> pitchers;
    std::vector<std::vector<char>> sheets;
};

PLAYER* new_player(std::int32_t id, int fielding_blocks) {
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    p->id = id;
    p->stats_vs_right->ab() = 5;
    p->stats_vs_right->h() = 2;
    p->pstats_vs_right->outs() = 9;
    // Adds fielding_blocks - 1 blocks at the head of the list: for 3 they get positions 3 and 4,
    // and 4 ends up first.
    for (int i = 1; i < fielding_blocks; ++i) {
        auto* block = new FSTATS{};
        block->pos() = static_cast<std::uint8_t>(i + 2);
        block->next = p->fstats;
        p->fstats = block;
    }
    return p;
}

// One team's records, built by hand.
Side make_side(std::int32_t first_id) {
    Side side;
    // Sized in full before any address is taken, as a later reallocation would leave pointers to
    // the old place.
    side.slots.resize(kBatters);
    side.sheets.resize(kBatters);
    for (int i = 0; i < kBatters; ++i) {
        // The number of blocks runs 1, 2, 3, 1 and so on, which makes 27 asked for over the
        // fourteen batters.
        PLAYER* p = new_player(first_id + i * 400, 1 + i % 3);
        p->order = static_cast<std::uint8_t>(1 + i % 9);
        side.players.push_back(p);
        side.sheets[i].assign(kScoresheetSize, '\0');
        std::snprintf(side.sheets[i].data(), kScoresheetSize, "%s", "1B  K  6-3 BB  F8  2B  K  HR  L7  6-4-3");
        LINEUP& slot = side.slots[i];
        slot.player = p;
        slot.substitute = i >= 9 ? 1 : 0;
        slot.scoresheet = side.sheets[i].data();
    }
    side.pitchers.resize(kPitchers);
    for (int i = 0; i < kPitchers; ++i) {
        // The starter batted; the last two relievers never did.
        PLAYER* p = i < kPitchers - 2 ? side.players[i] : new_player(first_id + 9000 + i * 400, 1);
        // Only these two are new; the other five are in players already and must not be freed
        // twice.
        if (i >= kPitchers - 2) side.players.push_back(p);
        side.pitchers[i].player = p;
        side.pitchers[i].next = i + 1 < kPitchers ? &side.pitchers[i + 1] : nullptr;
    }
    return side;
}

// Frees just the players with their statistics; the vectors release the rest.
void free_side(Side& side) {
    for (PLAYER* p : side.players) free_player(p);
}

void write_side(int home, Side& side, const TEAMPATHS& own, const TEAMPATHS& opponent) {
    for (LINEUP& slot : side.slots) {
        // The head names the player and both clubs, and the same one serves all the records
        // written for this slot.
        const STATHEAD head = make_stat_head(home, slot.player->id, own, opponent);
        write_gamenote(&slot, nullptr, head);
        write_batting_stats(head, &slot);
        write_fielding_stats(head, slot.player);
    }
    for (int i = 0; i < kPitchers; ++i) {
        PITCHER& pitcher = side.pitchers[i];
        const STATHEAD head = make_stat_head(home, pitcher.player->id, own, opponent);
        write_gamenote(nullptr, &pitcher, head);
        write_pitching_stats(head, &pitcher);
        // The first five pitchers had their fielding written in the batters' loop, so a call here
        // for them would write it twice.
        if (i >= kPitchers - 2) write_fielding_stats(head, pitcher.player);
    }
    for (PLAYER* p : side.players) p->pstats_vs_right->bytes[1] = 0;  // ready for the next round
}

void BM_WriteAndReadFifteenInningGame(benchmark::State& state) {
    const gxtest::TempDir temp(fs::temp_directory_path(), "gxbench");
    if (temp.path().empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const fs::path dir = temp.path();
    const std::string path = (dir / "GAME.STG").string();
    TEAMPATHS home_paths, road_paths;
    home_paths.abbr = "HOM";
    road_paths.abbr = "RDS";
    Side home = make_side(1000), road = make_side(500000);
    LINESCORE line{};
    line.innings() = kInnings;
    // Odd innings get a run and even ones none, 8 runs in all for the home side; the road line
    // stays at zero.
    for (int i = 1; i <= kInnings; ++i) line.home_line()[i] = static_cast<std::uint8_t>(i % 2);

    LINESCORE l{};
    GAMENOTE g{};
    STATS b{};
    PSTATS p{};
    FSTATS f{};
    long records = 0, bytes = 0;
    for (auto _ : state) {
        platform::BinaryFile out = platform::BinaryFile::open(path, platform::FileMode::write);
        set_stat_stream(&out);
        // A line score belongs to no single player, so the head has 0 where write_side passes an
        // id.
        write_linescore(make_stat_head(1, 0, home_paths, road_paths), line);
        write_side(1, home, home_paths, road_paths);
        write_side(0, road, road_paths, home_paths);
        // The position after the last write is the size of the file, and it has to be read before
        // the close.
        bytes = out.tell();
        out.close();

        platform::BinaryFile in = platform::BinaryFile::open(path, platform::FileMode::read);
        set_stat_stream(&in);
        records = 0;
        while (read_stat_record(&l, &g, &b, &p, &f) != kStatEnd) ++records;
        in.close();
        set_stat_stream(nullptr);
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["bytes"] = static_cast<double>(bytes);
    free_side(home);
    free_side(road);
}
BENCHMARK(BM_WriteAndReadFifteenInningGame)->Unit(benchmark::kMicrosecond);

}  // namespace
