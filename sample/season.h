// The real-season lines of the sample players, worked out from their
// cards: what a card gives per plate appearance against the league's
// other side (with the bases empty and a fresh pitcher), times a drawn
// number of plate appearances.  Whole-number arithmetic only.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records/card.h"
#include "common/records/player.h"

namespace sample {

enum Outcome { kMadeOut, kHitSingle, kHitDouble, kHitTriple, kHitHomeRun, kWalked, kHitBatter, kStruckOut, kOutcomeCount };

// Outcome weights of some plate appearances; only their ratios count.
struct Tally {
    std::int64_t n[kOutcomeCount] = {};
    std::int64_t total() const;
    void add(const Tally& other, std::int64_t times = 1);
};

// One pitcher against one batter: weights out of 160000 (a die of 20 on
// each of the pitcher's and the batter's columns, 20 more for a reroll).
// A left-handed batter takes the first figure of a hand split.
Tally plate_appearance(const CARD& pitcher, const CARD& batter, bool left_batter);

// The season lines: batting from the batter's tally against every
// pitcher, pitching from the pitcher's against every batter.
struct BattingRole {
    int plate_appearances;
    int games;
};
void fill_batting_line(PLAYER& player, const Tally& tally, BattingRole role);

struct PitchingRole {
    int games;
    int starts;
    int innings;
    int saves;
};
void fill_pitching_line(PLAYER& player, const Tally& tally, PitchingRole role);

}  // namespace sample
