// The invented people and places of the sample league: its clubs with
// their cities, managers and parks, and the names its players are drawn
// from.
#pragma once

#include <string>
#include <vector>

namespace sample {

struct ClubText {
    const char* abbr;
    const char* city;
    const char* nickname;
    const char* manager;
    const char* manager_file;  // the computer manager's file name, without extension
    const char* park;
    const char* lf_wall;
    const char* lf_bleachers;
    const char* cf_wall;
    const char* cf_bleachers;
    const char* rf_wall;
    const char* rf_bleachers;
    bool turf;
};

inline constexpr int kSampleDivisions = 2;
inline constexpr int kSampleTeamsPerDivision = 3;
inline constexpr int kSampleTeams = kSampleDivisions * kSampleTeamsPerDivision;

extern const char* const kDivisionNames[kSampleDivisions];
extern const ClubText kClubs[kSampleTeams];  // division by division

// Names that show how last names are taken (two-word surnames, particles,
// nicknames, suffixes, a name of the full 20 characters), given to fixed
// places of the rosters; every other name is drawn.
struct FixedName {
    int team;
    int place;
    const char* name;
};
extern const std::vector<FixedName> kFixedNames;

extern const std::vector<const char*> kFirstNames;
extern const std::vector<const char*> kLastNames;

}  // namespace sample
