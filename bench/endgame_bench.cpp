// The end of a 15-inning game's statistics file as the game writes it:
// the balance check, the records under a temporary name, the rename, then
// the file read back record by record.  Per side fourteen batters (five
// came off the bench) and seven pitchers, two of whom never batted.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "common/files/optionload.h"
#include "common/files/statstream.h"
#include "game/control/endgame.h"
#include "platform/dospath.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Builds two linked sides, hangs them on the game's global pointers, and times
// write_game_stat_file together with the reading back of what it wrote. The writer takes no
// arguments, so the game reaches it through globals such as status, the batting rings and the
// starters. make_side allocates before the timed loop and free_side releases after it. Every
// iteration writes the same GAME.STG in a temporary directory, which is the current directory
// meanwhile.
constexpr int kInnings = 15;
constexpr int kBatters = 14;
constexpr int kPitchers = 7;

// Holds the pointers that free_side releases; the links between the records run among these same
// objects and own nothing.
struct Side {
    std::vector<PLAYER*> players;
    std::vector<LINEUP*> slots;
    std::vector<PITCHER*> pitchers;
};

PLAYER* new_player(std::int32_t id) {
    PLAYER* p = alloc_player();
    alloc_player_stats(p);
    p->id = id;
    return p;
}

// A ring of fourteen slots, two hits each, and seven pitchers who gave up
// four hits each to the other side.
Side make_side(std::int32_t first_id) {
    Side side;
    for (int i = 0; i < kBatters; ++i) {
        PLAYER* p = new_player(first_id + i * 459);
        // The substitutes share places with the first five: slot 0 and slot 9 both get order 1,
        // slot 13 gets 5.
        p->order = static_cast<std::uint8_t>(1 + i % 9);
        p->stats_vs_right->ab() = 5;
        p->stats_vs_right->h() = 2;
        side.players.push_back(p);
        LINEUP* slot = alloc_lineup();
        slot->player = p;
        slot->substitute = i >= 9 ? 1 : 0;
        std::snprintf(slot->scoresheet, kScoresheetSize, "%s", "[ss]|1B  K  6-3 BB  F8  2B  K  HR  L7  6-4-3");
        p->slot = slot;
        side.slots.push_back(slot);
    }
    for (int i = 0; i < kBatters; ++i) {
        // The modulo closes the ring: slot 13 leads on to slot 0, and slot 0 back to (0 + 13) % 14
        // = 13.
        side.slots[i]->next = side.slots[(i + 1) % kBatters];
        side.slots[i]->prev = side.slots[(i + kBatters - 1) % kBatters];
    }
    for (int i = 0; i < kPitchers; ++i) {
        // Pitchers 0 to 4 are the players already in slots 0 to 4; 5 and 6 are new players without
        // a slot.
        PLAYER* p = i < kPitchers - 2 ? side.players[i] : new_player(first_id + 9000 * 459 + i * 459);
        // Just the new ones are added, so players ends with 16 different entries and free_side
        // frees each of them once.
        if (i >= kPitchers - 2) side.players.push_back(p);
        p->pstats_vs_right->outs() = 9;
        p->pstats_vs_right->h() = 4;
        PITCHER* pitcher = alloc_pitcher();
        pitcher->player = p;
        if (!side.pitchers.empty()) side.pitchers.back()->next = pitcher;
        side.pitchers.push_back(pitcher);
    }
    return side;
}

void free_side(Side& side) {
    for (LINEUP* slot : side.slots) {
        delete[] slot->scoresheet;
        delete slot;
    }
    for (PITCHER* pitcher : side.pitchers) delete pitcher;
    for (PLAYER* p : side.players) free_player(p);
}

void BM_GameStatisticsFileFifteenInnings(benchmark::State& state) {
    const gxtest::TempDir temp(fs::temp_directory_path(), "gxbench");
    if (temp.path().empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const fs::path dir = temp.path();
    const fs::path old_cwd = fs::current_path();
    fs::current_path(dir);
    // Taken from the current directory, so the change of directory has to come first.
    const std::string path = platform::dos_cwd().value_or("") + "\\GAME.STG";
    program_table.path[PROG_STG] = path;
    SERIES series;
    current_series = &series;
    home_team_paths.abbr = "HOM";
    road_team_paths.abbr = "RDS";
    STATUS game{};
    status = &game;
    game.inning = kInnings;
    game.half = kHalfBottom;
    game.home_runs = 3;
    game.road_runs = 2;
    // The ids stay apart: the home side uses 459 times 1 to 14, 9006 and 9007, the road side 459
    // times 20000 to 20013, 29005 and 29006.
    Side home = make_side(459), road = make_side(459 * 20000);
    home_batting_ring = home.slots[0];
    road_batting_ring = road.slots[0];
    home_starter = home_current_pitcher = home.pitchers[0];
    road_starter = road_current_pitcher = road.pitchers[0];
    game.home_pitcher_of_record = home.pitchers[0]->player;
    game.road_pitcher_of_record = road.pitchers[0]->player;

    LINESCORE l{};
    GAMENOTE g{};
    STATS b{};
    PSTATS p{};
    FSTATS f{};
    long records = 0;
    for (auto _ : state) {
        // Puts this byte back to zero for all 32 players, so that every write starts from the same
        // state.
        for (Side* side : {&home, &road})
            for (PLAYER* player : side->players) player->pstats_vs_right->bytes[1] = 0;
        write_game_stat_file();
        platform::BinaryFile in = platform::BinaryFile::open(path, platform::FileMode::read);
        set_stat_stream(&in);
        // Restarted in each pass, so the counter reports the records of one file and not a sum
        // over the iterations.
        records = 0;
        while (read_stat_record(&l, &g, &b, &p, &f) != kStatEnd) ++records;
        in.close();
        set_stat_stream(nullptr);
    }
    state.counters["records"] = static_cast<double>(records);
    // These globals point at locals of this function or at records about to be freed, so they are
    // cleared before free_side runs.
    status = nullptr;
    current_series = nullptr;
    home_batting_ring = road_batting_ring = nullptr;
    home_starter = home_current_pitcher = road_starter = road_current_pitcher = nullptr;
    free_side(home);
    free_side(road);
    fs::current_path(old_cwd);
}
BENCHMARK(BM_GameStatisticsFileFifteenInnings)->Unit(benchmark::kMicrosecond);

}  // namespace
