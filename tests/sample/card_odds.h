// Test support: what one plate appearance gives, read straight from the
// two cards with 20-sided dice, for the bases empty, a fresh pitcher,
// fielders at normal depth and no pinch hitter; a range check counts as
// an out.
#pragma once

#include "common/records/card.h"
#include "common/records/player.h"

namespace gxtest {

struct Odds {
    double single = 0, double_ = 0, triple = 0, home_run = 0;
    double walk = 0, hit_by_pitch = 0, strikeout = 0, out = 0;

    double hits() const { return single + double_ + triple + home_run; }
    double total() const { return hits() + walk + hit_by_pitch + strikeout + out; }
    double at_bats() const { return total() - walk - hit_by_pitch; }
    double bases() const { return single + 2 * double_ + 3 * triple + 4 * home_run; }

    void add(const Odds& o, double weight = 1) {
        single += o.single * weight;
        double_ += o.double_ * weight;
        triple += o.triple * weight;
        home_run += o.home_run * weight;
        walk += o.walk * weight;
        hit_by_pitch += o.hit_by_pitch * weight;
        strikeout += o.strikeout * weight;
        out += o.out * weight;
    }
};

// One batting-chart cell against a pitcher who throws left or not.
inline void add_chart_cell(Odds& odds, const PLAYER& batter, std::int16_t cell, bool pitcher_left, double p) {
    const int kind = card_result_kind(cell);
    const int fielder = card_result_fielder(cell);
    const bool in = fielder == 1 || fielder == 2;  // the pitcher and the catcher always count as in
    switch (kind) {
    case 1:
    case 2:
        for (int row = 0; row < kCardRows; ++row) {
            const std::int16_t again = batter.card->cell(kind == 1 ? 7 : 8, row);
            const int again_kind = card_result_kind(again);
            if (again_kind == 1 || again_kind == 2)
                odds.out += p / kCardRows;  // never rerolled twice
            else
                add_chart_cell(odds, batter, again, pitcher_left, p / kCardRows);
        }
        return;
    case 80: odds.strikeout += p; return;
    case 84: odds.hit_by_pitch += p; return;
    case 85: odds.walk += p; return;
    case 33: (in ? odds.single : odds.out) += p; return;
    case 98:
    case 105: (in ? odds.out : odds.single) += p; return;  // in: a range check
    case 104: (in ? odds.out : odds.single) += p; return;
    case 101: (pitcher_left ? odds.single : odds.out) += p; return;
    case 102: (pitcher_left ? odds.out : odds.single) += p; return;
    case 103:
    case 106:
    case 107: odds.single += p; return;
    case 115:
    case 119: odds.double_ += p; return;
    case 120: odds.triple += p; return;
    case 123: (pitcher_left ? odds.home_run : odds.out) += p; return;
    case 124: (pitcher_left ? odds.out : odds.home_run) += p; return;
    case 125: odds.home_run += p; return;
    default: odds.out += p; return;  // outs, range checks, 1b?, Sph, Dcl with the bases empty
    }
}

inline void add_chart_column(Odds& odds, const PLAYER& batter, int column, bool pitcher_left, double p) {
    for (int row = 0; row < kCardRows; ++row)
        add_chart_cell(odds, batter, batter.card->cell(column, row), pitcher_left, p / kCardRows);
}

// A pitching value already read (0..9, or 10 and up), with the bases empty.
inline void add_pitching_result(Odds& odds, const PLAYER& batter, int v, bool pitcher_left, double p) {
    if (v >= 1 && v <= 6) return add_chart_column(odds, batter, v, pitcher_left, p);
    if (v == 7) return void(odds.strikeout += p);
    if (v == 8) return void(odds.walk += p);
    if (v == 9) return void(odds.hit_by_pitch += p);
    if (v == 0) return void(odds.out += p);  // column 0: no chart; the card set should not hold it
    const int units = v % 10;
    const int family = v - units;
    switch (family) {
    case 80:
    case 90:
    case 100:
    case 160: return add_pitching_result(odds, batter, units, pitcher_left, p);
    case 130: odds.single += p; return;
    default: odds.out += p; return;  // fly ball, double play, pop-up and unknown families
    }
}

inline Odds plate_appearance_odds(const PLAYER& pitcher, const PLAYER& batter) {
    Odds odds;
    const bool pitcher_left = pitcher.facts->throws() == 1;
    const bool batter_left = batter.facts->bats() == 1;
    auto take = [&](int v, double p) {
        if (v > 0) v &= ~kInjuryMark;
        if (v < 0) {
            v = -v;
            v = batter_left ? v / 10 : v % 10;
        } else if (v >= 11 && v <= 76) {
            v = v / 10;  // bases empty
        }
        add_pitching_result(odds, batter, v, pitcher_left, p);
    };
    for (int row = 0; row < kCardRows; ++row) {
        const std::int16_t first = pitcher.card->cell(7, row);
        if (first == 0) {
            for (int r = 0; r < kCardRows; ++r) take(pitcher.card->cell(8, r), 1.0 / (kCardRows * kCardRows));
        } else {
            take(first, 1.0 / kCardRows);
        }
    }
    return odds;
}

}  // namespace gxtest
