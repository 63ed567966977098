// The engine's test harness.

#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "common/records/league.h"
#include "common/records/teamindex.h"
#include "game/engine/atbat.h"
#include "game/engine/dispatch.h"
#include "game/engine/fatal.h"
#include "platform/random.h"
#include "support/test_plays.h"

namespace gxtest {

// --- die -------------------------------------------------------------

void ScriptedDie::push_roll(std::uint32_t n, std::uint32_t k) {
    // Queues the smallest raw number whose product with n reaches k * 32768, by rounding the
    // division up. For n 6 and k 2 that is 10923: 10923 * 6 = 65538 is just past 65536, while
    // 10922 * 6 falls short. Rounding down would land on the face below. k must be less than n for
    // the raw number to stay under 32768.
    queue_.push_back({n, static_cast<int>((k * 32768u + n - 1) / n)});
}

int ScriptedDie::next(std::uint32_t n) {
    // The log holds one entry for each draw served, so its size plus one is the number of the draw
    // that failed.
    if (queue_.empty())
        throw HarnessError("the die queue ran dry at draw " + std::to_string(log_.size() + 1) + " (n " +
                           std::to_string(n) + ")");
    // A draw with another n means the engine took a different path from the script. The throw
    // comes before the pop, so the unmatched entry stays at the front and is not logged.
    auto [want, raw] = queue_.front();
    if (want != n)
        throw HarnessError("draw " + std::to_string(log_.size() + 1) + " asked for n " + std::to_string(n) +
                           ", the script has n " + std::to_string(want));
    queue_.pop_front();
    log_.push_back({n, platform::gen_scale(raw, n)});
    return raw;
}

int RecordingDie::next(std::uint32_t n) {
    // Passes on the generator's own number and logs only its scaled value, so recording leaves the
    // sequence of draws as it was.
    int raw = platform::gen_next();
    log_.push_back({n, platform::gen_scale(raw, n)});
    return raw;
}

std::string case_name(const char* text) {
    std::string name;
    // "Pop-up, 3rd" becomes "Pop_up__3rd": each character is replaced singly, so runs of
    // underscores can occur. The cast matters because isalnum is undefined for negative char
    // values.
    for (const char* p = text; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// --- narration -------------------------------------------------------

void NarrationSink::piece(TellKind kind, bool newline, bool highlight, const std::string& text) {
    // A piece joins the open line if there is one, and that line keeps the kind of its first
    // piece. A pause gets a line of its own and leaves none open, so text after it starts afresh
    // even if the line before it was never ended.
    if (!open_ || kind == TellKind::pause) {
        lines.push_back({kind, "", {}});
        open_ = kind != TellKind::pause;
    }
    Line& line = lines.back();
    line.text += text;
    if (highlight) line.highlights.push_back(text);
    if (newline) open_ = false;
}

std::vector<std::string> NarrationSink::texts() const {
    std::vector<std::string> out;
    for (const Line& line : lines)
        if (line.kind != TellKind::pause) out.push_back(line.text);
    return out;
}

bool NarrationSink::has(const std::string& text) const {
    // Compares whole lines, not parts of them, and unlike texts() it looks at pause entries too.
    for (const Line& line : lines)
        if (line.text == text) return true;
    return false;
}

// --- invariants ------------------------------------------------------

int bat(const PLAYER* player, std::function<int(const STATS&)> field) {
    // A player's batting is split over two blocks by the pitcher's hand, so a total needs both; a
    // block that is absent adds nothing.
    int sum = 0;
    if (player->stats_vs_left) sum += field(*player->stats_vs_left);
    if (player->stats_vs_right) sum += field(*player->stats_vs_right);
    return sum;
}

int pit(const PLAYER* player, std::function<int(const PSTATS&)> field) {
    int sum = 0;
    if (player->pstats_vs_left) sum += field(*player->pstats_vs_left);
    if (player->pstats_vs_right) sum += field(*player->pstats_vs_right);
    return sum;
}

namespace {

std::vector<LINEUP*> ring_slots(const Team& team) {
    std::vector<LINEUP*> out;
    // Starts at team.ring, which must not be null, and includes slots whose men have left the
    // game. The walk ends on coming back to the start or on a null link.
    LINEUP* at = team.ring;
    do {
        out.push_back(at);
        at = at->next;
    } while (at && at != team.ring);
    return out;
}

std::vector<PLAYER*> pitchers_used(const Team& team) {
    std::vector<PLAYER*> out;
    for (PITCHER* p = team.pitchers; p; p = p->next) out.push_back(p->player);
    return out;
}

std::vector<PLAYER*> all_players(const Team& team) {
    std::vector<PLAYER*> out;
    // A pitcher who also bats is found both in the ring and in the pitcher list. The set lets him
    // in once, otherwise his fielding would be summed twice.
    std::set<PLAYER*> seen;
    for (LINEUP* s : ring_slots(team))
        if (s->player && seen.insert(s->player).second) out.push_back(s->player);
    for (PLAYER* p : pitchers_used(team))
        if (p && seen.insert(p).second) out.push_back(p);
    return out;
}

int bat_team(const Team& team, std::function<int(const STATS&)> field) {
    int sum = 0;
    for (LINEUP* s : ring_slots(team))
        if (s->player) sum += bat(s->player, field);
    return sum;
}

int pit_team(const Team& team, std::function<int(const PSTATS&)> field) {
    int sum = 0;
    for (PLAYER* p : pitchers_used(team)) sum += pit(p, field);
    return sum;
}

int fld_team(const Team& team, std::function<int(const FSTATS&)> field) {
    int sum = 0;
    // Fielding is kept as a chain of blocks for each player, and all of them are added up.
    for (PLAYER* p : all_players(team))
        for (FSTATS* b = p->fstats; b; b = b->next) sum += field(*b);
    return sum;
}

// Collects breaches instead of stopping at the first one. Each is filed under the group named
// last, so group() must be called before the checks it covers; Fixture::check matches its
// exceptions by that name.
class Report {
public:
    explicit Report(std::vector<Breach>& out) : out_(out) {}
    void group(const char* name) { group_ = name; }
    void expect(bool ok, const std::string& text) {
        if (!ok) out_.push_back({group_, text});
    }
    void equal(int a, int b, const std::string& what) {
        if (a != b) out_.push_back({group_, what + ": " + std::to_string(a) + " != " + std::to_string(b)});
    }
    void le(int a, int b, const std::string& what) {
        if (a > b) out_.push_back({group_, what + ": " + std::to_string(a) + " > " + std::to_string(b)});
    }

private:
    std::vector<Breach>& out_;
    std::string group_;
};

bool plays_for(const Team& team, const PLAYER* player) {
    // Requires state 0, which is stricter than check_ring, where any state but 1 counts as in the
    // game.
    for (LINEUP* s : ring_slots(team))
        if (s->player == player && s->state == 0) return true;
    return false;
}

bool pitched_for(const Team& team, const PLAYER* player) {
    for (PLAYER* p : pitchers_used(team))
        if (p == player) return true;
    return false;
}

// u8 fields of the blocks, by offset; a value this high has wrapped.
constexpr int kNearWrap = 250;

void check_wrap(Report& r, const std::uint8_t* bytes, int from, int to, const std::vector<int>& wide,
                const char* what) {
    for (int at = from; at < to; ++at) {
        if (std::find(wide.begin(), wide.end(), at) != wide.end()) {
            // Low byte first. The signed cast turns FF FF into -1, so a counter taken below zero
            // is caught as well as one above 1000.
            int v = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
            r.expect(v >= 0 && v <= 1000, std::string(what) + " 16-bit counter at " + std::to_string(at));
            // Steps over the high byte, which would otherwise be judged as a counter of its own.
            // The list must therefore name the offset of the low byte.
            ++at;
            continue;
        }
        r.expect(bytes[at] < kNearWrap, std::string(what) + " counter at " + std::to_string(at));
    }
}

void check_state(Report& r, const Team& batting, const Team& fielding) {
    r.group("State");
    r.expect(status->outs <= 3, "outs above 3");
    r.expect(status->half == kHalfTop || status->half == kHalfBottom, "half neither 1 nor 4");
    std::set<PLAYER*> seen;
    // May be null: the comparison below is made only for bases that hold a runner, so an empty
    // plate breaches nothing.
    PLAYER* at_plate = Base[0]->player;
    for (int b = 1; b <= 3; ++b) {
        BASE* base = Base[b];
        if (!base->player) {
            // An empty base must be put back completely. Note that earned rests at 1, not 0, so
            // zeroing the whole record would breach this.
            r.expect(base->instruction == 0 && base->coached == 0 && base->pinch_runner == 0 &&
                         base->shadow_base == 0 && base->earned == 1,
                     "empty base " + std::to_string(b) + " not in the empty form");
            continue;
        }
        r.expect(base->instruction == 'A' || base->instruction == 'N' || base->instruction == 'C',
                 "base " + std::to_string(b) + " without a letter");
        // Any pitcher the fielding side has used will do, not just the present one, since a runner
        // stays charged to the man who let him on.
        r.expect(pitched_for(fielding, base->responsible_pitcher),
                 "base " + std::to_string(b) + " charged to no pitcher of the fielding side");
        r.expect(plays_for(batting, base->player), "base " + std::to_string(b) + " runner not in the batting order");
        r.expect(seen.insert(base->player).second, "a runner on two bases");
        r.expect(base->player != at_plate, "the batter also on base " + std::to_string(b));
    }
    // The limits apply only while the at-bat is open.
    if (status->at_bat_continues) {
        r.le(status->balls, 3, "balls while the at-bat goes on");
        r.le(status->strikes, 2, "strikes while the at-bat goes on");
    }
    r.equal(errinfo->shadow_count, static_cast<int>(errinfo->shadow_runners.size()), "shadow count");
    r.expect(errinfo->shadow_runners.size() == errinfo->shadow_pitchers.size(), "shadow lists differ");
    for (std::uint8_t s : errinfo->shadow_runners) r.le(s, 3, "shadow base");
    for (const Team* team : {&batting, &fielding}) {
        for (LINEUP* s : ring_slots(*team))
            r.expect(s->scoresheet && strnlen(s->scoresheet, kScoresheetSize) < kScoresheetSize,
                     "score sheet unterminated");
        for (PLAYER* p : all_players(*team)) {
            // The braces list the low-byte offsets of the 16-bit counters; the other offsets in
            // the range are single bytes. A change to the block layout must be carried over to
            // these numbers here and in the pitching check.
            for (STATS* b : {p->stats_vs_left, p->stats_vs_right})
                if (b) check_wrap(r, b->bytes, 21, 68, {22, 25, 45, 47, 49, 51}, "batting");
            for (PSTATS* b : {p->pstats_vs_left, p->pstats_vs_right})
                if (b) check_wrap(r, b->bytes, 21, 70, {27, 29, 40, 50, 52, 61, 63, 65, 67}, "pitching");
        }
    }
}

// A ring longer than this has lost its way round.
constexpr int kRingLimit = 200;

// Checks the ring's links first and returns at a bad one, because the later checks need a complete
// list of slots. The fields argument is set for the fielding side only, as fielders and
// pitcher_now_pitching describe just that side.
void check_ring(Report& r, const Team& team, const char* name, bool fields) {
    r.group("Ring");
    const std::string side(name);
    std::vector<LINEUP*> slots;
    LINEUP* at = team.ring;
    bool closed = false;
    for (int i = 0; at && i < kRingLimit; ++i) {
        slots.push_back(at);
        if (!at->next || at->next->prev != at) {
            r.expect(false, side + " ring link without its back link at slot " + std::to_string(at->slot_number));
            return;
        }
        at = at->next;
        if (at == team.ring) {
            closed = true;
            break;
        }
    }
    if (!closed) {
        r.expect(false, side + " ring does not close in one round");
        return;
    }
    std::vector<LINEUP*> active;
    for (LINEUP* s : slots)
        if (s->state != 1) active.push_back(s);
    // Men who have left stay linked in the ring with state 1, so the ring may hold more than nine
    // slots while exactly nine are in the game.
    r.equal(static_cast<int>(active.size()), 9, side + " slots in the game");
    std::set<int> numbers;
    std::set<PLAYER*> players;
    for (LINEUP* s : active) {
        // The range test comes first, so a number outside 1..9 never enters the set. Nine slots
        // passing this means each number from 1 to 9 occurs once.
        r.expect(s->slot_number >= 1 && s->slot_number <= 9 && numbers.insert(s->slot_number).second,
                 side + " slot number " + std::to_string(s->slot_number) + " outside 1..9 or twice");
        if (!s->player) continue;
        r.expect(players.insert(s->player).second, side + " player twice in the order");
        r.expect(s->player->slot == s, side + " player's slot reference at slot " + std::to_string(s->slot_number));
        r.equal(s->player->order, s->slot_number, side + " player's order");
    }

    if (fields) {
        // Positions are compared with fielders only when every active slot has one from 1 to 10.
        // With a position still open, these checks are skipped.
        bool complete = true;
        bool dh = false;
        for (LINEUP* s : active) {
            if (s->position == 0 || s->position > 10) complete = false;
            if (s->position == 10) dh = true;
        }
        if (complete) {
            // With a man at 10, the nine slots cover positions 2 to 10 and nobody in the order is
            // at 1. Without one they cover 1 to 9.
            for (int p = 1; p <= (dh ? 10 : 9); ++p) {
                int held = 0;
                for (LINEUP* s : active)
                    if (s->position == p) {
                        ++held;
                        r.expect(fielders[p] == s, side + " fielders entry " + std::to_string(p) + " not its slot");
                    }
                // The pitcher may be missing from the order only when someone is at 10.
                // fielders[1] must then point to a slot outside the nine that is at position 1 and
                // still in the game.
                if (p == 1 && held == 0)
                    r.expect(dh && fielders[1] && fielders[1]->position == 1 && fielders[1]->state != 1,
                             side + " fielders entry 1 without a pitcher");
                else r.equal(held, 1, side + " slots at position " + std::to_string(p));
            }
            r.expect(fielders[1] && pitcher_now_pitching && fielders[1]->player == pitcher_now_pitching->player,
                     side + " fielders entry 1 not the pitcher now pitching");
        }
    }

    if (team.index && team.league) {
        // Built from all slots, including men who have left, and all pitchers used. The mark must
        // stand for exactly these ids: a player taken out keeps it, and one who has not played
        // must not have it.
        std::set<std::int32_t> in_game;
        for (LINEUP* s : slots)
            if (s->player) in_game.insert(s->player->id);
        for (PLAYER* p : pitchers_used(team))
            if (p) in_game.insert(p->id);
        for (int i = 0; i < team.league->roster_size; ++i) {
            const IDXENTRY& e = team.index[i];
            if (e.id == 0) continue;
            const bool marked = (e.status & IDX_IN_GAME) != 0;
            r.expect(marked == (in_game.count(e.id) != 0),
                     side + " mark of " + entry_name(e) + (marked ? " without his playing" : " missing"));
        }
    }
}

}  // namespace

// Compares the same events as counted in different places, so a step that updates one count and
// forgets another shows up. Sides are told apart by address, so home and road must be two separate
// objects. Pass after_play_step as true only once the play's own counts have been folded away.
std::vector<Breach> InvariantChecker::check(const Team& home, const Team& road, bool after_play_step) {
    std::vector<Breach> out;
    Report r(out);
    bool road_bats = status->half == kHalfTop;
    const Team& batting = road_bats ? road : home;
    const Team& fielding = road_bats ? home : road;
    check_state(r, batting, fielding);
    // Once the game is won these counts may keep their last values, so they are not asked to be
    // zero.
    if (after_play_step && !status->game_won) {
        r.equal(status->play_runs, 0, "play runs after the after-play step");
        r.equal(status->play_outs, 0, "play outs after the after-play step");
        for (int i = 1; i <= 9; ++i) r.equal(status->handled[i], 0, "handled after the after-play step");
    }

    check_ring(r, home, "home", &home == &fielding);
    check_ring(r, road, "road", &road == &fielding);

    // Gives the runs a side should have at this moment. The team total leaves out the half in
    // progress: with 3 runs in the total, 1 in half_runs and 2 in play_runs, the batting side is
    // expected to have 6. After the after-play step play_runs is left out, so the same 2 runs are
    // not counted twice.
    auto runs_of = [&](const Team& team) {
        bool home_team = &team == &home;
        int runs = home_team ? status->home_runs : status->road_runs;
        if (&team == &batting) runs += status->half_runs + (after_play_step ? 0 : status->play_runs);
        return runs;
    };
    r.group("Runs");
    for (const Team* t : {&home, &road}) {
        const Team& team = *t;
        const Team& opp = t == &home ? road : home;
        const char* name = t == &home ? "home" : "road";
        int bat_r = bat_team(team, [](const STATS& s) { return s.r(); });
        r.equal(bat_r, runs_of(team), std::string(name) + " batters' runs against the team's");
        r.equal(bat_r, pit_team(opp, [](const PSTATS& s) { return s.r(); }),
                std::string(name) + " batters' runs against the runs allowed");
        const std::uint8_t* line = t == &home ? status->home_line : status->road_line;
        int sum = 0;
        for (int i = 0; i < kLineInnings; ++i) sum += line[i];
        // The line score is compared with the bare total, without the running half, so both must
        // be brought up to date together.
        r.equal(t == &home ? status->home_runs : status->road_runs, sum, std::string(name) + " line score");
        r.le(bat_team(team, [](const STATS& s) { return s.rbi(); }), bat_r, std::string(name) + " RBI above runs");
        for (PLAYER* p : pitchers_used(team))
            r.le(pit(p, [](const PSTATS& s) { return s.er(); }), pit(p, [](const PSTATS& s) { return s.r(); }),
                 std::string(name) + " pitcher's earned runs above his runs");
        int er = pit_team(team, [](const PSTATS& s) { return s.er(); });
        // The half's earned runs belong to the side in the field; for the side at bat,
        // earned_before alone must match.
        int halves = team.earned_before + (&team == &fielding ? status->half_earned_runs : 0);
        r.equal(er, halves, std::string(name) + " earned runs against the halves'");
        r.equal(er, fld_team(team, [](const FSTATS& f) { return f.cer(); }), std::string(name) + " earned runs against CER");
    }
    r.le(status->play_rbi, status->play_runs, "play RBI above play runs");
    std::vector<int> totals = {runs_of(home), runs_of(road), bat_team(home, [](const STATS& s) { return s.r(); }),
                               bat_team(road, [](const STATS& s) { return s.r(); })};
    // The first check that sees the game won stores the four run totals, and later ones must find
    // them unchanged. The checker therefore carries state from call to call and belongs to a
    // single game.
    if (won_) r.expect(totals == won_totals_, "runs changed after the game was won");
    else if (status->game_won) {
        won_ = true;
        won_totals_ = totals;
    }

    r.group("Box");
    using BatField = int (*)(const STATS&);
    using PitField = int (*)(const PSTATS&);
    // Pairs a batting count with the pitching count that must mirror it. A new statistic kept on
    // both sides needs only one more row.
    struct Pair {
        const char* name;
        BatField b;
        PitField p;
    };
    // The int() casts are needed: a lambda converts to these function pointer types only if it
    // returns exactly int.
    static const Pair kPairs[] = {
        {"AB", [](const STATS& s) { return int(s.ab()); }, [](const PSTATS& s) { return int(s.ab()); }},
        {"H", [](const STATS& s) { return int(s.h()); }, [](const PSTATS& s) { return int(s.h()); }},
        {"HR", [](const STATS& s) { return int(s.hr()); }, [](const PSTATS& s) { return int(s.hr()); }},
        {"walks", [](const STATS& s) { return int(s.walks()); }, [](const PSTATS& s) { return int(s.walks()); }},
        {"SO", [](const STATS& s) { return int(s.so()); }, [](const PSTATS& s) { return int(s.so()); }},
        {"2B", [](const STATS& s) { return int(s.doubles()); }, [](const PSTATS& s) { return int(s.doubles()); }},
        {"3B", [](const STATS& s) { return int(s.triples()); }, [](const PSTATS& s) { return int(s.triples()); }},
        {"HB", [](const STATS& s) { return int(s.hb()); }, [](const PSTATS& s) { return int(s.hb()); }},
        {"IW", [](const STATS& s) { return int(s.iw()); }, [](const PSTATS& s) { return int(s.iw()); }},
        {"SH", [](const STATS& s) { return int(s.sh()); }, [](const PSTATS& s) { return int(s.sh()); }},
        {"SF", [](const STATS& s) { return int(s.sf()); }, [](const PSTATS& s) { return int(s.sf()); }},
        {"SHR", [](const STATS& s) { return int(s.shr()); }, [](const PSTATS& s) { return int(s.shr()); }},
        {"SLAM", [](const STATS& s) { return int(s.slam()); }, [](const PSTATS& s) { return int(s.slam()); }},
    };
    for (const Team* t : {&home, &road}) {
        const Team& team = *t;
        const Team& opp = t == &home ? road : home;
        std::string name = t == &home ? "home " : "road ";
        // One side's batting is set against the other side's pitching, summed over whole teams,
        // since neither knows which batter met which pitcher.
        for (const Pair& pair : kPairs) r.equal(bat_team(team, pair.b), pit_team(opp, pair.p), name + pair.name);
        int h = bat_team(team, [](const STATS& s) { return int(s.h()); });
        if (team.batting_totals) r.equal(h, team.batting_totals->h(), name + "hits against the batting totals");
        // hits_before covers the finished halves, and only the side at bat has a half in progress
        // to add.
        r.equal(h, team.hits_before + (&team == &batting ? status->half_hits : 0), name + "hits against the halves'");
    }

    r.group("Plate appearances");
    // The five ways an appearance is counted: 4 AB, 1 walk and 1 SF make 6. The pitcher's BF is
    // kept separately and must come to the same sum.
    auto appearances = [](const STATS& s) { return int(s.ab()) + s.walks() + s.hb() + s.sh() + s.sf(); };
    for (const Team* t : {&home, &road}) {
        const Team& team = *t;
        const Team& opp = t == &home ? road : home;
        std::string name = t == &home ? "home " : "road ";
        // Checked for each pitcher as well as for the team, so an error that moves a batter from
        // one pitcher to another is still found.
        for (PLAYER* p : pitchers_used(team))
            r.equal(pit(p, [](const PSTATS& s) { return int(s.bf()); }),
                    pit(p, [](const PSTATS& s) { return int(s.ab()) + s.walks() + s.hb() + s.sh() + s.sf(); }),
                    name + "pitcher's batters faced");
        r.equal(bat_team(team, appearances), pit_team(opp, [](const PSTATS& s) { return int(s.bf()); }),
                name + "plate appearances against batters faced");
    }

    r.group("Situations");
    for (const Team* t : {&home, &road}) {
        for (PLAYER* p : all_players(*t)) {
            // Each block is checked by itself, so an excess in one cannot be hidden by slack in
            // the other. A count that is a part of another may equal it but not pass it.
            for (STATS* b : {p->stats_vs_left, p->stats_vs_right}) {
                if (!b) continue;
                const STATS& s = *b;
                r.le(s.hbl(), s.abbl(), "HBL <= ABBL");
                r.le(s.abbl(), s.absp(), "ABBL <= ABSP");
                r.le(s.absp(), s.abro(), "ABSP <= ABRO");
                r.le(s.abro(), s.ab(), "ABRO <= AB");
                r.le(s.hbl(), s.hsp(), "HBL <= HSP");
                r.le(s.hsp(), s.hro(), "HSP <= HRO");
                r.le(s.hro(), s.abro(), "HRO <= ABRO");
                r.le(s.hsp(), s.absp(), "HSP <= ABSP");
                r.le(s.doubles() + s.triples() + s.hr(), s.h(), "2B + 3B + HR <= H");
                r.le(s.h(), s.ab(), "H <= AB");
                r.le(s.shr() + s.slam(), s.hr(), "SHR + SLAM <= HR");
                r.le(s.phhr(), s.ph(), "PHHR <= PH");
                r.le(s.ph(), s.phab(), "PH <= PHAB");
                r.le(s.phab(), s.ab(), "PHAB <= AB");
                r.le(s.hhr(), s.abhr(), "HHR <= ABHR");
                r.le(s.b1b(), s.saca(), "B1B <= SACA");
                r.le(s.sq(), s.sqa(), "SQ <= SQA");
                r.le(s.sqa(), s.saca(), "SQA <= SACA");
                r.le(s.iw(), s.walks(), "IW <= walks");
                r.equal(s.sb(), s.sb2() + s.sb3() + s.sbh(), "SB = SB2 + SB3 + SBH");
                // Each try is counted once at its base and once by its outcome: 5 SB and 2 CS need
                // SBA2, SBA3 and SBAH to add up to 7.
                r.equal(s.sb() + s.cs(), s.sba2() + s.sba3() + s.sbah(), "SB + CS = SBA2 + SBA3 + SBAH");
            }
            for (PSTATS* b : {p->pstats_vs_left, p->pstats_vs_right}) {
                if (!b) continue;
                const PSTATS& s = *b;
                r.le(s.absp(), s.abro(), "pitcher ABSP <= ABRO");
                r.le(s.abro(), s.ab(), "pitcher ABRO <= AB");
                r.le(s.hsp(), s.hro(), "pitcher HSP <= HRO");
                r.le(s.hro(), s.abro(), "pitcher HRO <= ABRO");
                r.le(s.hsp(), s.absp(), "pitcher HSP <= ABSP");
                r.le(s.doubles() + s.triples() + s.hr(), s.h(), "pitcher 2B + 3B + HR <= H");
                r.le(s.h(), s.ab(), "pitcher H <= AB");
                r.le(s.shr() + s.slam(), s.hr(), "pitcher SHR + SLAM <= HR");
                r.le(s.iw(), s.walks(), "pitcher IW <= walks");
                r.le(s.cs(), s.sba(), "pitcher CS <= SBA");
            }
        }
    }

    r.group("Outs");
    for (const Team* t : {&home, &road}) {
        const Team& team = *t;
        std::string name = t == &home ? "home " : "road ";
        int outs = pit_team(team, [](const PSTATS& s) { return int(s.outs()); });
        // After 4 finished halves and with 2 outs in the present one, the fielding side has 3 * 4
        // + 2 = 14. The putouts must also be 14, and the outs in the field 9 * 14 = 126, one for
        // each fielder on every out.
        int expected = 3 * team.completed_fielding_halves + (&team == &fielding ? status->outs : 0);
        r.equal(outs, expected, name + "outs pitched against the halves'");
        r.equal(outs, fld_team(team, [](const FSTATS& f) { return int(f.po()); }), name + "outs against putouts");
        r.equal(fld_team(team, [](const FSTATS& f) { return int(f.outs()); }), 9 * outs, name + "outs in the field");
    }

    r.group("Errors");
    for (const Team* t : {&home, &road}) {
        const Team& team = *t;
        std::string name = t == &home ? "home " : "road ";
        int e = fld_team(team, [](const FSTATS& f) { return int(f.e()); });
        if (team.fielding_totals) r.equal(e, team.fielding_totals->e(), name + "errors against the fielding totals");
        // Errors belong to the fielding side, so half_errors is added for it alone.
        r.equal(e, team.errors_before + (&team == &fielding ? status->half_errors : 0), name + "errors against the halves'");
        for (PLAYER* p : all_players(team))
            for (FSTATS* b = p->fstats; b; b = b->next) r.le(b->str(), b->rck(), name + "STR <= RCK");
    }
    return out;
}

// --- fixture ---------------------------------------------------------

FatalHook throwing_fatal_hook() {
    // Throwing leaves the engine at the failed condition, so a test can catch FatalStop and look
    // at what it carries.
    return [](const char* condition, const char* module, int line) { throw FatalStop(condition, module, line); };
}

Fixture::Fixture() {
    // The records must exist before anything is written through status, and both teams must be
    // built before their rings are published and linked. set_half comes last because it draws on
    // all of these.
    install_runner_instruction();
    alloc_game_records();
    build_team(home, kHomeNames);
    build_team(road, kRoadNames);
    home_batting_ring = home.ring;
    road_batting_ring = road.ring;
    link_sides(home, road);
    status->inning = 3;
    status->outs = 0;
    status->rbi_allowed = 1;
    set_half(kHalfTop, 1);
}

Fixture::~Fixture() {
    // Undoes the constructor in reverse: the teams go first, then the game records.
    free_team(home);
    free_team(road);
    free_game_records();
}

void Fixture::set_half(int half, int batter) {
    // Switches the sides and everything that depends on them: fielders, the pitcher, both sets of
    // totals and the batter. Runners, outs and runs stay as they are, so a test that changes
    // halves midway has to clear them itself.
    status->half = static_cast<std::uint8_t>(half);
    Team& fielding_side = fielding();
    // Fills fielders by slot number. This fits check_ring only while slot k plays position k, so a
    // test that moves men must set the entries again.
    for (int k = 1; k <= 9; ++k) fielders[k] = fielding_side.slot(k);
    pitcher_now_pitching = half == kHalfTop ? home_current_pitcher : road_current_pitcher;
    batting_team_totals = batting().batting_totals;
    fielding_team_totals = fielding_side.fielding_totals;
    // Must follow the choice of pitcher above, since the batter is charged to
    // pitcher_now_pitching.
    set_batter(batter);
}

void Fixture::set_batter(int k) {
    // Brings up slot k of the batting side with a fresh count. The plate is filled in before it is
    // copied to batter_record, so the two agree when the at-bat starts.
    current_batter = batting().slot(k);
    BASE* plate = Base[0];
    plate->player = current_batter->player;
    plate->earned = 1;
    plate->shadow_base = 0;
    plate->responsible_pitcher = pitcher_now_pitching->player;
    *batter_record = *plate;
    status->new_batter = 1;
    status->at_bat_continues = 0;
    status->balls = 0;
    status->strikes = 0;
}

// Places the man in slot k of the batting side, charged to the present pitcher. For check to pass,
// the instruction must be 'A', 'N' or 'C', and k must be neither the batter nor already on a base.
void Fixture::put_runner(int base, int k, char instruction, int earned, int shadow_base) {
    BASE* b = Base[base];
    b->player = batting().player(k);
    b->instruction = static_cast<std::uint8_t>(instruction);
    b->earned = static_cast<std::uint8_t>(earned);
    // A negative shadow_base asks for the default: an earned runner on second gets 2, an unearned
    // one gets 0. Any other value is taken as given.
    b->shadow_base = static_cast<std::uint8_t>(shadow_base < 0 ? (earned ? base : 0) : shadow_base);
    b->responsible_pitcher = pitcher_now_pitching->player;
    b->player->on_base_flag = 1;
}

void Fixture::give_runs(bool home_team, int runs) {
    Team& scorer = home_team ? home : road;
    Team& allowed = home_team ? road : home;
    // Books the runs in every place the checker compares: a batter, the other side's first listed
    // pitcher, the line score and the total. Leaving one out would breach the Runs group. No RBI
    // or earned runs are added, which the checker accepts.
    scorer.player(9)->stats->r() += runs;
    allowed.pitchers->player->pstats->r() += runs;
    std::uint8_t* line = home_team ? status->home_line : status->road_line;
    line[1] = static_cast<std::uint8_t>(line[1] + runs);
    std::uint8_t& total = home_team ? status->home_runs : status->road_runs;
    total = static_cast<std::uint8_t>(total + runs);
}

void Fixture::record_entries() {
    for (int i = 0; i < kRoutineCount; ++i) {
        Routine which = static_cast<Routine>(i);
        // Keeps the routine the constructor installed. The others are replaced by recorders that
        // only note the call, so their usual work does not happen.
        if (which == Routine::set_runner_instruction) continue;
        set_routine(which, [this, which](int argument) {
            std::string name = routine_name(which);
            // An argument of 0 is left off, so a call with 0 is logged by its bare name and one
            // with 2 as the name followed by "(2)".
            if (argument) name += "(" + std::to_string(argument) + ")";
            calls.push_back(name);
        });
    }
}

void Fixture::pitch() {
    // Resolves the at-bat, then narrates it, and only then checks, so a test gets the invariants
    // tested after every pitch.
    resolve_at_bat(pitcher_now_pitching, Base[0]);
    narrate_play();
    check();
}

void Fixture::check(bool after_play_step) {
    for (const Breach& b : checker.check(home, road, after_play_step)) {
        // An expected breach excuses its whole group, so other faults of that group go unreported
        // too. ADD_FAILURE does not stop the test, and all remaining breaches are listed.
        bool expected = std::find(expected_breaches.begin(), expected_breaches.end(), b.group) != expected_breaches.end();
        if (!expected) ADD_FAILURE() << "invariant " << b.group << ": " << b.text;
    }
}

}  // namespace gxtest
