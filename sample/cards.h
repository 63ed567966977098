// Rating cards of the sample players.  A position player's batting chart
// (columns 1..6) holds 5-6 hits, 1-2 walks and 3-4 strikeouts in each
// column, and his columns 7 and 8, which his " X " and " Y " send him to,
// hold plain outs.  A pitcher's chart is a weak hitter's without rerolls;
// his columns 7 and 8 send the batter to a chart column, with one or two
// strikeouts, one walk and one cell of a special form (a pair, a hand
// split or a play family) on the whole card.
#pragma once

#include <cstdint>

#include "common/records/card.h"

namespace sample {

// Card result kinds the sample cards use.
enum CardKind : int {
    kReroll7 = 1,        // " X "
    kReroll8 = 2,        // " Y "
    kPopUp = 15,         // "PO%d"
    kLineOut = 18,       // "LD%d"
    kGround = 20,        // "G%d?"
    kGroundA = 22,       // "G%da"
    kFly = 30,           // "F%d "
    kFlyQ = 32,          // "F%d?"
    kLongFly = 34,       // "F%d+"
    kDoublePlay = 55,    // "DP%d"
    kStrikeout = 80,     // " K "
    kHitByPitch = 84,    // "HB "
    kWalk = 85,          // " W "
    kRightSide = 92,     // "1b?"
    kPinchSingle = 93,   // "Sph"
    kRangeCheck = 95,    // position word
    kInfieldHit = 103,   // "IH "
    kSingle = 104,       // "S%d "
    kSingleQ = 105,      // "S%d?"
    kDoubleQ = 115,      // "D%d?"
    kDouble = 119,       // "D%d "
    kTriple = 120,       // "T%d "
    kHomeRun = 125,      // "HR%d"
};

inline constexpr std::int16_t card_cell(int kind, int fielder = 0, bool injury = false) {
    return static_cast<std::int16_t>(kind | (fielder << 8) | (injury ? kInjuryMark : 0));
}

// What a position player's chart is drawn from; each figure 0..4.
struct BatterTraits {
    int contact = 2;  // chance of the sixth hit in a column
    int power = 2;    // home runs and doubles
    int eye = 2;      // chance of the second walk
    int whiff = 2;    // chance of the fourth strikeout
    int speed = 5;    // 1..10: infield hits and triples
    int bats = 0;     // 0 right, 1 left, 2 switch: the pull field of his long hits
    bool pinch_single = false;  // one out becomes "Sph"
};

void build_batter_card(CARD& card, const BatterTraits& traits);

// A pitcher's own batting chart, columns 1..6.
void build_pitcher_chart(CARD& card);

// What a pitcher's columns 7 and 8 are drawn from.
struct PitcherTraits {
    int quality = 2;              // 0..4: more batters sent to columns 4..6
    bool second_strikeout = false;  // a second 7, in column 8
    bool hit_batter = false;      // a 9 in column 8
    int special = 0;              // which special form, by number
};

void build_pitching_columns(CARD& card, const PitcherTraits& traits);

}  // namespace sample
