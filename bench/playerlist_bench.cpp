// The bullpen and bench lists as the computer manager builds them, with
// the screen off, over a team index of 40 places: 20 pitchers and 20
// fielders, and a batting order of nine with two fielders who can pitch.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/files/optionload.h"
#include "common/files/playerlist.h"
#include "common/records/league.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "tests/support/sides.h"

namespace {

// Times build_bullpen_list and build_bench_list over one made-up club, which each benchmark
// constructs for itself before its loop. The builders work on the current list, so a list is
// allocated and made current first, and its count is set to zero before every build. Globals that
// a benchmark changes are saved and put back, since current_flags would otherwise point into a
// Club that is gone.
constexpr int kPlaces = 40;

struct Club {
    Club() : index(kPlaces) {
        // The builders get the index as a bare pointer, so the league's roster size has to agree
        // with its length.
        league.roster_size = kPlaces;
        flags.bytes[11] = 1;
        for (int i = 0; i < kPlaces; ++i) {
            char name[21];
            std::snprintf(name, sizeof name, "Roster Player %02d", i);
            const bool pitcher = i % 2 == 0;
            // Odd i leaves 1, 3, 5 or 7 after % 8, so the fielders get 3, 5, 7 or 9, five men
            // each.
            PLAYER* p = gxtest::make_player(name, pitcher ? 1 : 2 + i % 8);
            p->id = 1000 + i;
            if (pitcher) {
                p->mlpstats->g() = 30;
                // Ten pitchers (i = 0, 4, 8 and so on) started all their 30 games; the other ten
                // started 2 of 30.
                p->mlpstats->gs() = static_cast<std::uint8_t>(i % 4 == 0 ? 30 : 2);
                p->mlpstats->h() = 80;
                p->facts->relief() = 3;
            }
            players.push_back(p);
            IDXENTRY& e = index[static_cast<std::size_t>(i)];
            std::memcpy(e.name, name, std::strlen(name));
            e.id = p->id;
            // Marks the nine fielders at odd places 1 to 17 as in the game, which leaves eleven
            // fielders and all the pitchers out of it.
            e.status = static_cast<std::uint8_t>(IDX_ACTIVE | (i < 18 && !pitcher ? IDX_IN_GAME : 0));
            e.rest = static_cast<std::uint8_t>(i % 3);
            e.player = p;
        }
        static const char* const names[9] = {"Hollis", "Brant", "Averill", "Tobin", "Carew",
                                             "Lindell", "Morrow", "Quist", "Ebbing"};
        gxtest::build_team(team, names);
        for (int k : {4, 7}) {
            PLAYER* p = team.player(k);
            // Gives ids 1009 and 1015, the same as index places 9 and 15, both of them marked as
            // in the game.
            p->id = 1000 + 2 * k + 1;
            p->mlpstats->h() = 2;
            p->facts->relief() = 1;
        }
    }
    ~Club() {
        // The index entries hold the same pointers without owning them; the nine of the batting
        // order are released by free_team.
        for (PLAYER* p : players) free_player(p);
        gxtest::free_team(team);
    }

    LEAGUE league;
    FLAGS flags;
    std::vector<IDXENTRY> index;
    std::vector<PLAYER*> players;
    gxtest::Team team;
};

void BM_BuildBullpenList(benchmark::State& state) {
    Club club;
    FLAGS* flags_before = current_flags;
    current_flags = &club.flags;
    const std::int16_t screen_before = screen_output;
    screen_output = 0;
    PlayerListHandle list = alloc_player_list();
    // Declared after the list, so it is destroyed before it and the list outlives its time as the
    // current one.
    ScopedCurrentList current(list.get());
    for (auto _ : state) {
        list->count = 0;
        build_bullpen_list(club.league, club.index.data(), club.team.ring, 0, 0, 0);
        benchmark::DoNotOptimize(list->count);
    }
    screen_output = screen_before;
    current_flags = flags_before;
}
BENCHMARK(BM_BuildBullpenList);

void BM_BuildBenchList(benchmark::State& state) {
    Club club;
    const std::int16_t screen_before = screen_output;
    screen_output = 0;
    PlayerListHandle list = alloc_player_list();
    ScopedCurrentList current(list.get());
    for (auto _ : state) {
        list->count = 0;
        build_bench_list(club.league, club.index.data(), 0);
        benchmark::DoNotOptimize(list->count);
    }
    screen_output = screen_before;
}
BENCHMARK(BM_BuildBenchList);

}  // namespace
