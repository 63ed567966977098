// Drawing the sample cards.

#include "sample/cards.h"

#include <vector>

#include "sample/draw.h"

namespace sample {

namespace {

// A kind of cell with the fielders it may name (0: none) and its weight.
struct Choice {
    int kind;
    std::vector<int> fielders;
    int weight;
};

// Outs of a batting chart.
const std::vector<Choice> kChartOuts = {
    {kGround, {3, 4, 5, 6, 6, 4, 5, 1}, 30}, {kGroundA, {4, 5, 6}, 8},   {kFly, {7, 8, 9}, 20},
    {kFlyQ, {7, 8, 9}, 5},                   {kLongFly, {7, 8, 9}, 5},   {kPopUp, {2, 3, 4, 5, 6}, 10},
    {kLineOut, {3, 4, 5, 6, 7, 8, 9}, 6},    {kDoublePlay, {4, 5, 6}, 6}, {kRightSide, {0}, 2},
    {kRangeCheck, {4, 5, 6, 7, 8, 9}, 4},
};
// A position player's chart also sends him to his columns 7 and 8.
const std::vector<Choice> kRerolls = {{kReroll7, {0}, 1}, {kReroll8, {0}, 1}};
constexpr int kRerollPercent = 4;
// The plain outs of a batter's columns 7 and 8.
const std::vector<Choice> kPlainOuts = {
    {kGround, {3, 4, 5, 6}, 40}, {kFly, {7, 8, 9}, 35}, {kPopUp, {2, 3, 4, 5, 6}, 15}, {kLineOut, {3, 4, 5, 6, 7, 8, 9}, 10},
};

std::int16_t draw_cell(const std::vector<Choice>& choices) {
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int pick = draw(total);
    for (const Choice& c : choices) {
        if (pick < c.weight) return card_cell(c.kind, draw_one(c.fielders));
        pick -= c.weight;
    }
    return card_cell(choices.back().kind, choices.back().fielders.front());
}

std::int16_t chart_out(bool rerolls) {
    if (rerolls && draw_percent(kRerollPercent)) return draw_cell(kRerolls);
    return draw_cell(kChartOuts);
}

// The field a batter pulls his long hits to.
int pull_field(int bats) {
    if (bats == 1) return 9;
    if (bats == 2) return draw_percent(50) ? 7 : 9;
    return 7;
}

int opposite_field(int pull) { return pull == 7 ? 9 : 7; }

enum class Hit { single, double_, triple, home_run };

std::int16_t hit_cell(Hit hit, const BatterTraits& t) {
    const int pull = pull_field(t.bats);
    switch (hit) {
    case Hit::home_run: {
        const int roll = draw(10);
        return card_cell(kHomeRun, roll < 6 ? pull : roll < 8 ? 8 : opposite_field(pull));
    }
    case Hit::triple: return card_cell(kTriple, draw_percent(60) ? 8 : opposite_field(pull));
    case Hit::double_:
        if (draw_percent(15)) return card_cell(kDoubleQ, draw_percent(50) ? 7 : 9);
        return card_cell(kDouble, draw_between(7, 9));
    case Hit::single:
        if (draw_percent(2 * t.speed)) return card_cell(kInfieldHit);
        if (draw_percent(15)) return card_cell(kSingleQ, draw_between(7, 9));
        return card_cell(kSingle, draw_percent(40) ? 8 : draw_percent(50) ? 7 : 9);
    }
    return card_cell(kSingle, 8);
}

bool plain_out(std::int16_t cell) {
    const int kind = card_result_kind(cell);
    return kind == kGround || kind == kFly || kind == kPopUp || kind == kLineOut;
}

// Replaces one plain out of the column with the cell; false when it has none.
bool replace_out(std::vector<std::int16_t>& column, std::int16_t cell) {
    for (std::int16_t& c : column) {
        if (plain_out(c)) {
            c = cell;
            return true;
        }
    }
    return false;
}

void put_column(CARD& card, int column, std::vector<std::int16_t>& cells) {
    draw_shuffle(cells);
    for (int row = 0; row < kCardRows; ++row) card.set_cell(column, row, cells[static_cast<std::size_t>(row)]);
}

// A chart column: its hits, walks and strikeouts, then outs to 20 cells.
std::vector<std::int16_t> chart_column(const std::vector<std::int16_t>& hits, int walks, int strikeouts, bool rerolls) {
    std::vector<std::int16_t> cells(hits);
    for (int i = 0; i < walks; ++i) cells.push_back(card_cell(kWalk));
    for (int i = 0; i < strikeouts; ++i) cells.push_back(card_cell(kStrikeout));
    while (cells.size() < static_cast<std::size_t>(kCardRows)) cells.push_back(chart_out(rerolls));
    return cells;
}

}  // namespace

void build_batter_card(CARD& card, const BatterTraits& t) {
    constexpr int kColumns = 6;
    int hit_count[kColumns], walks[kColumns], strikeouts[kColumns];
    std::vector<int> hit_columns;
    for (int c = 0; c < kColumns; ++c) {
        hit_count[c] = 5 + (draw_percent(8 + 10 * t.contact + (c < 3 ? 8 : -8)) ? 1 : 0);
        walks[c] = 1 + (draw_percent(2 + 4 * t.eye) ? 1 : 0);
        strikeouts[c] = 3 + (draw_percent(5 + 14 * t.whiff) ? 1 : 0);
        for (int i = 0; i < hit_count[c]; ++i) hit_columns.push_back(c);
    }

    // The long hits go to drawn hit places of the whole chart.
    draw_shuffle(hit_columns);
    const int home_runs = t.power + draw(3) + (t.power >= 2 ? 1 : 0);
    const int doubles = 4 + draw(3) + t.power / 2;
    const int triples = (t.speed >= 7 ? 1 : 0) + draw(2);
    std::vector<std::int16_t> hits[kColumns];
    for (std::size_t i = 0; i < hit_columns.size(); ++i) {
        const int n = static_cast<int>(i);
        const Hit hit = n < home_runs                       ? Hit::home_run
                        : n < home_runs + doubles           ? Hit::double_
                        : n < home_runs + doubles + triples ? Hit::triple
                                                            : Hit::single;
        hits[hit_columns[i]].push_back(hit_cell(hit, t));
    }

    std::vector<std::int16_t> columns[kColumns];
    for (int c = 0; c < kColumns; ++c) columns[c] = chart_column(hits[c], walks[c], strikeouts[c], true);

    if (draw_percent(40)) replace_out(columns[draw(kColumns)], card_cell(kHitByPitch));
    if (t.pinch_single) replace_out(columns[draw(kColumns)], card_cell(kPinchSingle));
    if (draw_percent(30)) {
        for (std::int16_t& cell : columns[draw(kColumns)]) {
            if (plain_out(cell)) {
                cell = static_cast<std::int16_t>(cell | kInjuryMark);
                break;
            }
        }
    }
    for (int c = 0; c < kColumns; ++c) put_column(card, c + 1, columns[c]);

    for (int column = 7; column <= 8; ++column) {
        std::vector<std::int16_t> outs;
        for (int row = 0; row < kCardRows; ++row) outs.push_back(draw_cell(kPlainOuts));
        put_column(card, column, outs);
    }
}

void build_pitcher_chart(CARD& card) {
    for (int column = 1; column <= 6; ++column) {
        std::vector<std::int16_t> hits;
        const int count = 2 + (draw_percent(40) ? 1 : 0);
        for (int i = 0; i < count; ++i)
            hits.push_back(draw_percent(15) ? card_cell(kDouble, draw_between(7, 9)) : card_cell(kSingle, draw_between(7, 9)));
        std::vector<std::int16_t> cells = chart_column(hits, draw_percent(50) ? 1 : 0, 6 + draw(3), false);
        put_column(card, column, cells);
    }
}

namespace {

// A chart column for the batter, more often 4..6 for a better pitcher.
std::int16_t column_value(int quality) {
    int v = draw_between(1, 6);
    if (v <= 3 && draw_percent(6 * quality)) v += 3;
    return static_cast<std::int16_t>(v);
}

int other_digit(int digit) {
    int d = draw_between(1, 5);
    return d >= digit ? d + 1 : d;
}

// The one special cell: its digits always name chart columns.
std::int16_t special_value(int special) {
    const int t = draw_between(1, 6);
    switch (special % 8) {
    case 0: return static_cast<std::int16_t>(10 * t + other_digit(t));     // pair: bases empty / runner on
    case 1: return static_cast<std::int16_t>(-(10 * t + other_digit(t)));  // split: left / other batters
    case 2: return static_cast<std::int16_t>(80 + t);                      // wild pitch with a runner on
    case 3: return static_cast<std::int16_t>(100 + t);                     // passed ball with a runner on
    case 4: return static_cast<std::int16_t>(160 + t);                     // pickoff with a runner on first
    case 5: return static_cast<std::int16_t>(110 + draw_between(7, 9));    // fly ball to an outfielder
    case 6: return static_cast<std::int16_t>(120 + draw_between(4, 6));    // double-play ball
    default: return static_cast<std::int16_t>(140 + draw_between(2, 6));   // pop-up
    }
}

}  // namespace

void build_pitching_columns(CARD& card, const PitcherTraits& t) {
    std::vector<std::int16_t> first = {8, 7, special_value(t.special)};
    const int empties = draw_between(1, 3);  // column 8 is read there
    for (int i = 0; i < empties; ++i) first.push_back(0);
    while (first.size() < static_cast<std::size_t>(kCardRows)) first.push_back(column_value(t.quality));

    std::vector<std::int16_t> second;
    if (t.second_strikeout) second.push_back(7);
    if (t.hit_batter) second.push_back(9);
    while (second.size() < static_cast<std::size_t>(kCardRows)) second.push_back(column_value(t.quality));

    put_column(card, 7, first);
    put_column(card, 8, second);
}

}  // namespace sample
