// The sample league in memory: league "SAMPLE" of two divisions of three
// clubs, each with 25 players (14 position players, 5 starting and 6
// relief pitchers), all active, their cards and real-season lines, and
// each club's team file (naming its computer manager's file) and game
// options.
#pragma once

#include <string>
#include <vector>

#include "common/records/league.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/records/teamindex.h"

namespace sample {

inline constexpr const char* kSampleLeagueName = "SAMPLE";
inline constexpr int kSampleRoster = 25;
inline constexpr int kPositionPlayers = 14;
inline constexpr int kStartingPitchers = 5;
inline constexpr int kReliefPitchers = 6;
inline constexpr int kCardSeason = 116;  // the card year less 1875

enum class Role { regular, bench, starter, reliever, closer };

// The position of the player at a roster place, the same on every club:
// a regular's or a bench player's own position, 1 for a pitcher.
int place_position(int place);

struct SampleClub {
    TEAM team;
    std::string abbr;
    FLAGS flags;                   // the club's .OPT
    std::vector<IDXENTRY> index;   // roster order; each entry's player is set
    std::vector<Role> roles;       // by roster place
};

class SampleLeague {
public:
    SampleLeague();
    ~SampleLeague();
    SampleLeague(const SampleLeague&) = delete;
    SampleLeague& operator=(const SampleLeague&) = delete;

    LEAGUE league;
    std::vector<SampleClub> clubs;  // division by division
    std::vector<const PLAYER*> players() const;
};

// Draws the whole league from the fixed seed: the same league every time.
void build_sample_league(SampleLeague& league);

}  // namespace sample
