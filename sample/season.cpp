// Real-season lines from the cards.

#include "sample/season.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sample/cards.h"

namespace sample {

// The sum is the denominator that the season lines divide by, so weights on any common scale give
// the same shares.
std::int64_t Tally::total() const {
    std::int64_t sum = 0;
    for (std::int64_t v : n) sum += v;
    return sum;
}

// The factor lets a whole chart column be mixed in by how often it is reached, without fractions.
void Tally::add(const Tally& other, std::int64_t times) {
    for (int i = 0; i < kOutcomeCount; ++i) n[i] += other.n[i] * times;
}

namespace {

// Weight of one plain chart row. A reroll row splits into 20 cells of weight 1, so both kinds of
// row add 20 and a column adds up to 400.
constexpr std::int64_t kRow = 20;

// A batting-chart cell with the bases empty and the fielders at normal
// depth; kinds the sample never prints count as outs.
Outcome chart_outcome(int kind) {
    // A reroll kind also lands in the default. That matters when a cell reached by a reroll is
    // itself a reroll: it counts as an out and the reroll is not followed again.
    switch (kind) {
    case kStrikeout: return kStruckOut;
    case kWalk: return kWalked;
    case kHitByPitch: return kHitBatter;
    case kInfieldHit:
    case kSingle:
    case kSingleQ: return kHitSingle;
    case kDouble:
    case kDoubleQ: return kHitDouble;
    case kTriple: return kHitTriple;
    case kHomeRun: return kHitHomeRun;
    default: return kMadeOut;
    }
}

// One chart column out of 400: each row 20, a reroll row spread over the
// 20 rows of the batter's column 7 or 8.
Tally column_tally(const CARD& batter, int column) {
    Tally t;
    for (int row = 0; row < kCardRows; ++row) {
        const int kind = card_result_kind(batter.cell(column, row));
        if (kind == kReroll7 || kind == kReroll8) {
            // Each of the 20 cells gets weight 1, in place of the single weight of 20. With 3
            // reroll rows the column still has 17 * 20 + 3 * 20 = 400.
            for (int r = 0; r < kCardRows; ++r)
                ++t.n[chart_outcome(card_result_kind(batter.cell(kind == kReroll7 ? 7 : 8, r)))];
        } else {
            t.n[chart_outcome(kind)] += kRow;
        }
    }
    return t;
}

// Where a pitching value sends a batter with the bases empty: a chart
// column 1..6, or 0 with the outcome it gives itself.
int route(int value, bool left_batter, Outcome& direct) {
    // The injury mark is taken off before the range tests, which would otherwise see a larger
    // number. Negative values are left alone, since clearing a bit in them would change their
    // digits.
    if (value > 0) value &= ~kInjuryMark;
    // A negative value is a hand split: -35 sends a left-handed batter to column 3 and a
    // right-handed one to column 5.
    if (value < 0) {
        value = -value;
        value = left_batter ? value / 10 : value % 10;
    } else if (value >= 11 && value <= 76) {
        // The tens digit decides, so 47 leads to column 4, while 70 to 76 become 7, a strikeout.
        value /= 10;
    } else if (value >= 78) {
        // In the families 80, 90, 100 and 160 the last digit is used like a one-digit value: 84
        // gives column 4 and 97 a strikeout. The 130s are a single at once, and the remaining
        // families an out.
        const int family = value - value % 10;
        const int units = value % 10;
        if (family == 80 || family == 90 || family == 100 || family == 160) {
            value = units;
        } else {
            direct = family == 130 ? kHitSingle : kMadeOut;
            return 0;
        }
    }
    // What remains is a digit, or 10 or 77, which no branch above changes. 1 to 6 name a column;
    // 0, 10 and 77 end as outs.
    if (value >= 1 && value <= 6) return value;
    direct = value == 7 ? kStruckOut : value == 8 ? kWalked : value == 9 ? kHitBatter : kMadeOut;
    return 0;
}

}  // namespace

// Combines the pitcher's 400 equal chances with the batter's 400. It first works out how often
// each pitching cell is reached, then adds either a batter's column or a direct outcome with that
// weight, which gives 160000 in all.
Tally plate_appearance(const CARD& pitcher, const CARD& batter, bool left_batter) {
    // Each pitching cell reached: weight 20 from column 7, 1 from column 8
    // behind each empty cell of column 7.
    std::int64_t reach[kCardRows * 2] = {};
    for (int row = 0; row < kCardRows; ++row) {
        // An empty cell passes its 20 on to column 8, one for each row there. With 2 empty cells,
        // 18 rows hold 20 and each column 8 row holds 2: 360 + 40 = 400.
        if (pitcher.cell(7, row) == 0) {
            for (int r = 0; r < kCardRows; ++r) reach[kCardRows + r] += 1;
        } else {
            reach[row] += kRow;
        }
    }
    // Worked out once, since many pitching cells lead to the same column. Index 0 stays empty
    // because route returns 0 for a direct outcome.
    Tally columns[7];
    for (int c = 1; c <= 6; ++c) columns[c] = column_tally(batter, c);

    Tally pa;
    for (int i = 0; i < kCardRows * 2; ++i) {
        if (reach[i] == 0) continue;
        const int value = pitcher.cell(i < kCardRows ? 7 : 8, i % kCardRows);
        Outcome direct = kMadeOut;
        const int column = route(value, left_batter, direct);
        // A direct outcome needs the factor 400 to weigh as much as a chart column, whose own
        // weights add up to 400.
        if (column == 0)
            pa.n[direct] += reach[i] * 400;
        else
            pa.add(columns[column], reach[i]);
    }
    return pa;
}

namespace {

// n * part / whole, rounded.
int share(int n, std::int64_t part, std::int64_t whole) {
    // Adding half the divisor rounds halves up: 5 * 1 / 2 gives (10 + 2) / 4 = 3. An empty tally
    // gives 0 rather than a division by zero.
    return whole <= 0 ? 0 : static_cast<int>((2 * n * part + whole) / (2 * whole));
}

// A rate in thousandths as the 4-character text of the line: ".275".
void rate_text(char* field, int hits, int of) {
    // 11 hits in 40 give (22000 + 40) / 80 = 275, shown as ".275". From 1000 up one decimal is
    // dropped to keep four characters: 1250 becomes "1.25".
    const int thousandths = of <= 0 ? 0 : (2000 * hits + of) / (2 * of);
    char text[16];
    if (thousandths >= 1000)
        std::snprintf(text, sizeof text, "%d.%02d", thousandths / 1000 % 10, thousandths % 1000 / 10);
    else
        std::snprintf(text, sizeof text, ".%03d", thousandths);
    // Five bytes are the four characters and the terminator, which is also the distance between
    // the rate fields of the batting line.
    std::memcpy(field, text, 5);
}

std::uint8_t low_byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

// Scales the tally to the role's plate appearances and derives the other figures from the rounded
// counts. Each count is rounded alone, so they need not add up to the plate appearances exactly.
// The player must already have its facts and mlstats records.
void fill_batting_line(PLAYER& player, const Tally& tally, BattingRole role) {
    const std::int64_t whole = tally.total();
    const int pa = role.plate_appearances;
    int count[kOutcomeCount];
    for (int i = 0; i < kOutcomeCount; ++i) count[i] = share(pa, tally.n[i], whole);
    const int hits = count[kHitSingle] + count[kHitDouble] + count[kHitTriple] + count[kHitHomeRun];
    const int bases = count[kHitSingle] + 2 * count[kHitDouble] + 3 * count[kHitTriple] + 4 * count[kHitHomeRun];
    const int at_bats = std::max(pa - count[kWalked] - count[kHitBatter], 0);
    const int on_base = hits + count[kWalked] + count[kHitBatter];
    const int speed = player.facts->speed();
    const int goes = player.facts->goes();

    MLSTATS& line = *player.mlstats;
    rate_text(reinterpret_cast<char*>(line.bytes), hits, at_bats);
    rate_text(reinterpret_cast<char*>(line.bytes + 5), bases, at_bats);
    rate_text(reinterpret_cast<char*>(line.bytes + 10), on_base, pa);
    line.g() = low_byte(std::min(role.games, 255));
    line.ab() = static_cast<std::int16_t>(at_bats);
    // Home runs score by themselves; the other men on base score at 22 percent plus speed. With
    // 200 on base, 20 home runs and speed 10 that is 180 * 32 / 100 + 20 = 77.
    line.r() = low_byte(std::min((on_base - count[kHitHomeRun]) * (22 + speed) / 100 + count[kHitHomeRun], 255));
    line.h() = static_cast<std::int16_t>(hits);
    line.rbi() = low_byte(std::min(bases * 26 / 100 + count[kHitHomeRun] / 2, 255));
    line.hr() = static_cast<std::int8_t>(std::min(count[kHitHomeRun], 127));
    // With 100 singles, 50 walks and hit batters, and goes of 20 this gives 150 * 20 / 200 = 15.
    line.sb() = low_byte(std::min((count[kHitSingle] + count[kWalked] + count[kHitBatter]) * goes / 200, 255));
}

void fill_pitching_line(PLAYER& player, const Tally& tally, PitchingRole role) {
    const std::int64_t whole = tally.total();
    const std::int64_t outs_weight = tally.n[kMadeOut] + tally.n[kStruckOut];
    // Batters faced for the outs of his innings.
    const int faced = static_cast<int>((3 * role.innings * whole + outs_weight / 2) / std::max<std::int64_t>(outs_weight, 1));
    int count[kOutcomeCount];
    for (int i = 0; i < kOutcomeCount; ++i) count[i] = share(faced, tally.n[i], whole);
    const int hits = std::max(count[kHitSingle] + count[kHitDouble] + count[kHitTriple] + count[kHitHomeRun], 1);
    const int walks = count[kWalked];
    const int strikeouts = count[kStruckOut];

    // Earned runs from the men on base and the home runs.
    const int earned = std::max((hits * 50 + (walks + count[kHitBatter]) * 33 + count[kHitHomeRun] * 100 - role.innings * 25) / 100,
                                role.innings / 10);
    // 79 earned runs in 200 innings give (142200 + 200) / 400 = 356, that is 3.56.
    const int era = (earned * 900 * 2 + role.innings) / (2 * std::max(role.innings, 1));  // hundredths

    int wins, losses;
    if (role.starts > 0) {
        const int decisions = role.starts * 70 / 100;
        // An average of 4.00 stands for an even record, and every 8 hundredths move it one
        // percent, within 30 to 70. At 3.56 a pitcher with 30 starts has 21 decisions at 55
        // percent: 12 wins and 9 losses.
        const int percent = std::clamp(50 + (400 - era) / 8, 30, 70);
        wins = (decisions * percent + 50) / 100;
        losses = decisions - wins;
    } else {
        const int decisions = role.games / 8;
        wins = (decisions * std::clamp(50 + (400 - era) / 8, 30, 70) + 50) / 100;
        losses = decisions - wins;
    }

    MLPSTATS& line = *player.mlpstats;
    line.w() = static_cast<std::int8_t>(wins);
    line.l() = static_cast<std::int8_t>(losses);
    line.s() = static_cast<std::int8_t>(role.saves);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", era / 100 % 100, era % 100);
    // The text goes in without its terminator; from 10.00 up it fills all five bytes.
    std::memcpy(line.bytes + 3, text, std::min<std::size_t>(std::strlen(text), 5));
    line.g() = low_byte(role.games);
    line.gs() = low_byte(role.starts);
    line.ip() = static_cast<std::int16_t>(role.innings);
    line.h() = static_cast<std::int16_t>(hits);
    line.hr() = low_byte(std::min(count[kHitHomeRun], 255));
    line.walks() = low_byte(walks);
    line.so() = low_byte(strikeouts);
    // The line has one byte for walks, so 300 are stored as 44 and the mark records that the count
    // passed 255. Or-ing keeps the marks already set. Strikeouts work the same way.
    if (walks > 255) player.facts->marks() = static_cast<std::uint8_t>(player.facts->marks() | kMarkExtraWalks);
    if (strikeouts > 255)
        player.facts->marks() = static_cast<std::uint8_t>(player.facts->marks() | kMarkExtraStrikeouts);
}

}  // namespace sample
