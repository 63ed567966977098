// The pre-pitch scene: the manager, the runners, the batter with his day
// so far, the windup and the hit and run, each table read by the strict
// die (the draws' order and sizes) and the lines told.

#include "game/engine/prepitch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/league.h"
#include "game/engine/context.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "game/engine/score.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

using Draws = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The fixture with both teams' records: the home manager Ruddle fields in
// the top half.  The batter is the clean-up hitter Brodde (no die for his
// introduction); runners are slots 5, 6 and 7 (Halvey, Ferrin, Dunmore).
struct Scene {
    Fixture fx;
    // The globals home_team_facts and road_team_facts point into these two members, so a Scene has
    // to stay where it was built: a copy would leave the globals on the first object's records.
    TEAM home{};
    TEAM road{};

    Scene() {
        // The order of the rest hardly matters, but two flags decide what the cases see. With
        // trace_on at 0 the scene tells and draws nothing, and with full_batter_intro at 0 the
        // batter gets the brief "Now batting" line with no die. The names are copied without their
        // terminators, so the zeroed bytes behind them end the text.
        install_play_routines();
        std::memcpy(home.manager, "Ruddle", 6);
        std::memcpy(road.manager, "Abernathy", 9);
        home_team_facts = &home;
        road_team_facts = &road;
        status->trace_on = 1;
        status->full_batter_intro = 1;
        fx.set_batter(4);
    }
    // The argument is a bit mask: 1 for first, 2 for second, 4 for third. A value of 5 is binary
    // 101, so slot 5 goes to first and slot 7 to third while second stays empty. Slot 6 therefore
    // appears only when the bit for second is set.
    void runners(int bases) {
        for (int base = 1; base <= 3; ++base)
            if (bases & (1 << (base - 1))) fx.put_runner(base, base + 4);
    }
};

// What a case leaves to the runner: the clean-up hitter's introduction
// and the windup's roll(8) of 4, "The pitch"; only the windup; nothing.
enum class Tail { batter_and_pitch, pitch, none };

// One row of a table: the setup changes a fresh scene, the draws are the (size, result) pairs the
// die must be asked for in that order, and the lines are the expected texts in the order told. The
// tail says how much of the common ending the runner adds, so a row whose own lines come after the
// batter's introduction can't use the default tail.
struct Case {
    std::string name;
    std::function<void(Scene&)> setup;
    Draws draws;
    std::vector<std::string> lines;
    Tail tail = Tail::batter_and_pitch;
};

// Stands for a case that adds no draws of its own. The windup's roll may still be appended by the
// tail, so it doesn't mean that the die stays untouched.
const Draws kNoDraws;

// Each case gets its own Scene, so flags, runners and counters from one row can't leak into the
// next. The expected draws and lines are copied first because the tail is appended to them and the
// case itself is const.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Scene scene;
        if (c.setup) c.setup(scene);
        Draws draws = c.draws;
        std::vector<std::string> lines = c.lines;
        // The introduction is appended after setup has run, since a setup may turn the half and so
        // change the batter: Brodde bats in the top half, Norcott in the bottom. It goes before
        // the pitch line, because the batter is introduced ahead of the windup.
        if (c.tail == Tail::batter_and_pitch)
            lines.push_back(std::string("The clean-up hitter: ") + scene.fx.batter()->ptext->last_name);
        if (c.tail != Tail::none) {
            // The windup is the last draw of an ordinary scene, so it goes behind the case's own
            // draws. A 4 is handy because it gives the same single line with runners on and with
            // the bases empty, and asks for no second roll.
            draws.push_back({8, 4});
            lines.push_back("The pitch");
        }
        // The whole script is queued before the call. For a runner dancing off third this leaves
        // {30, 28} followed by {8, 4}, and the scene must ask for a 30 first and an 8 second.
        for (auto [n, k] : draws) scene.fx.die.push_roll(n, k);
        narrate_before_pitch();
        EXPECT_EQ(scene.fx.sink.texts(), lines) << c.name;
        // Leftover draws mean that the scene skipped a roll the case expected. Matching text
        // wouldn't reveal this, since a line can come out right while the sequence of random
        // numbers has shifted.
        EXPECT_TRUE(scene.fx.die.empty()) << c.name << ": " << scene.fx.die.left() << " draws left";
        EXPECT_TRUE(scene.fx.sink.tags.empty()) << c.name;
        // The fixture's invariants are checked after the narration too. A setup that writes
        // counters without their counterparts has to name the breach in expected_breaches
        // beforehand.
        scene.fx.check();
    }
}

// Runs given where the invariants look for them.
// The same tail for every case.
void run_cases(std::vector<Case> cases, Tail tail) {
    // This replaces whatever tail a row carried, so a table passed through this overload can't mix
    // tails. The vector is taken by value to allow the change.
    for (Case& c : cases) c.tail = tail;
    run_cases(cases);
}

// The lead is signed from the road team's side: 2 gives the road team two runs, -3 gives the home
// team three, and 0 leaves the score as it is. The side at bat plays no part here, so callers must
// turn the sign themselves.
void give_lead(Scene& s, int road_lead) {
    if (road_lead > 0) s.fx.give_runs(false, road_lead);
    else if (road_lead < 0) s.fx.give_runs(true, -road_lead);
}

TEST(PrePitch, ManagerNameVisitsAndNerves) {
    // The returned setup runs later, inside run_cases, so the values are captured by copy. The
    // manager's name is captured as a pointer, which holds because the callers pass string
    // literals.
    auto at = [](int reached, int visited, int road_lead, const char* manager) {
        return [=](Scene& s) {
            status->consecutive_reached = static_cast<std::uint8_t>(reached);
            status->mound_visit_made = static_cast<std::uint8_t>(visited);
            give_lead(s, road_lead);
            // The Scene has already written "Ruddle". Without clearing the field first, copying
            // the empty name would change nothing and the cases without a manager would still find
            // one.
            std::memset(s.home.manager, 0, sizeof s.home.manager);
            std::memcpy(s.home.manager, manager, std::strlen(manager));
        };
    };
    // These are the lines for a roll(3) of 0. The last three close a visit whichever opening was
    // rolled; only the opening depends on the die.
    const std::vector<std::string> visit = {"Manager Ruddle saunters out to the mound", "after a little chit-chat",
                                            "the umpire comes out to break it up", "and we're ready to go"};
    // The single line for a roll(9) of 7, picked because it needs no further roll and doesn't
    // depend on the inning.
    const std::vector<std::string> nerves = {"Manager Ruddle has seen happier times"};
    // Every name x reached x visit x margin.
    std::vector<Case> cases;
    for (const char* manager : {"", "Ruddle"})
        for (int reached : {2, 5})
            for (int visited : {0, 1})
                for (int lead : {2, 3}) {
                    // A case starts out expecting no manager line and no draw. Of the 16
                    // combinations, 12 stay that way: the 8 without a name, and with a name the 2
                    // after five reached with a visit already made and the 2 after two reached
                    // with a lead of 3.
                    Case c{std::string("manager '") + manager + "' reached " + std::to_string(reached) + " visited " +
                               std::to_string(visited) + " lead " + std::to_string(lead),
                           at(reached, visited, lead, manager), kNoDraws, {}};
                    // A visit needs a named manager, five batters reached in a row and no visit
                    // made yet. The margin doesn't count, so leads of 2 and 3 both give it.
                    if (*manager && reached == 5 && !visited) {
                        c.draws = {{3, 0}};
                        c.lines = visit;
                    } else if (*manager && reached == 2 && lead == 2) {
                        // The nerves need two reached and a margin of at most 2. An earlier visit
                        // doesn't silence them, so this branch is taken for both values of
                        // visited.
                        c.draws = {{9, 7}};
                        c.lines = nerves;
                    }
                    cases.push_back(c);
                }
    run_cases(cases);
    // Four and six reached stay silent even in a tied game, so the triggers are the exact counts 2
    // and 5 and not thresholds. The last two rows show that the margin counts in both directions:
    // 2 behind still brings the nerves, 3 behind doesn't.
    run_cases({
        {"four reached", at(4, 0, 0, "Ruddle"), kNoDraws, {}},
        {"six reached", at(6, 0, 0, "Ruddle"), kNoDraws, {}},
        {"two reached, within 2 the other way", at(2, 1, -2, "Ruddle"), {{9, 7}}, nerves},
        {"two reached, 3 apart the other way", at(2, 0, -3, "Ruddle"), kNoDraws, {}},
    });
}

TEST(PrePitch, VisitFlagAndTheBottomHalfsManager) {
    {
        // The inner block ends this scene before the next one is built, because both write the
        // same global status and team pointers.
        Scene s;
        status->consecutive_reached = 5;
        s.fx.die.push_roll(3, 1);
        s.fx.die.push_roll(8, 4);
        narrate_before_pitch();
        // The visit leaves its mark in the status. With the mark set, the same five reached bring
        // no second visit, as the table of managers shows for visited 1.
        EXPECT_EQ(status->mound_visit_made, 1);
        EXPECT_EQ(s.fx.sink.texts().front(), "Marrick has earned a visit from Ruddle");
    }
    Scene bottom;
    // Turning the half swaps the fielding side, so the road team's manager Abernathy and its
    // catcher Tamsin take the parts that Ruddle and Selden have in the top half. The draw of 2 is
    // used because that variant names both catcher and manager.
    bottom.fx.set_half(kHalfBottom, 4);
    status->consecutive_reached = 5;
    bottom.fx.die.push_roll(3, 2);
    bottom.fx.die.push_roll(8, 4);
    narrate_before_pitch();
    EXPECT_EQ(bottom.fx.sink.texts(),
              (std::vector<std::string>{"The catcher Tamsin goes out to the mound", "here comes the manager Abernathy",
                                        "after a little chit-chat", "the umpire comes out to break it up",
                                        "and we're ready to go", "The clean-up hitter: Norcott", "The pitch"}));
}

TEST(PrePitch, NervesVariants) {
    // Two reached in a tied game satisfy the condition for the nerves, so the inning is the one
    // thing that varies besides the dice.
    auto inning = [](int n) {
        return [n](Scene&) {
            status->consecutive_reached = 2;
            status->inning = static_cast<std::uint8_t>(n);
        };
    };
    // The roll(9) picks the variant, and some variants go on. A 3 takes a roll(10), where 8 still
    // gives the nails and 9 the antacid. A 4 up to the fifth inning takes a roll(10): 9 gives the
    // signs at once, while 8 or 0 needs another roll(10), where 4 is himself and 5 the coach. From
    // the sixth a 4 goes to the bullpen phone with no further draw, and a 5 changes its line at
    // the same inning.
    run_cases({
        {"0", inning(3), {{9, 0}}, {"The manager Ruddle is starting to squirm"}},
        {"1", inning(3), {{9, 1}}, {"The manager Ruddle heads for the water cooler"}},
        {"2", inning(3), {{9, 2}}, {"The manager Ruddle can't look"}},
        {"3 nails", inning(3), {{9, 3}, {10, 8}}, {"The manager Ruddle is chewing his nails"}},
        {"3 antacid", inning(3), {{9, 3}, {10, 9}}, {"It's Maalox time for the manager Ruddle"}},
        {"4 early, signs", inning(5), {{9, 4}, {10, 9}},
         {"Manager Ruddle's sending signs to the defense", "or maybe suffering a nervous breakdown"}},
        {"4 early, himself", inning(5), {{9, 4}, {10, 8}, {10, 4}}, {"Manager Ruddle is talking to himself"}},
        {"4 early, coach", inning(5), {{9, 4}, {10, 0}, {10, 5}}, {"Manager Ruddle is talking to the pitching coach"}},
        {"4 late", inning(6), {{9, 4}}, {"Manager Ruddle's on the phone to the bullpen"}},
        {"5 early", inning(5), {{9, 5}}, {"Manager Ruddle kicks the water cooler"}},
        {"5 late", inning(6), {{9, 5}}, {"The manager Ruddle has the prayer book out"}},
        {"6", inning(3), {{9, 6}}, {"Manager Ruddle has aged twenty years", "in the last five minutes"}},
        {"7", inning(3), {{9, 7}}, {"Manager Ruddle has seen happier times"}},
        {"8", inning(3), {{9, 8}}, {"There's activity in the dugout", "the manager Ruddle has begun to pace"}},
    });
}

TEST(PrePitch, MoundVisitVariants) {
    auto five = [](Scene&) { status->consecutive_reached = 5; };
    const std::vector<std::string> end = {"after a little chit-chat", "the umpire comes out to break it up",
                                          "and we're ready to go"};
    // Takes the opening by value and appends the shared ending, so a row lists just what its roll
    // decides. The third variant has two opening lines, the others one.
    auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), end.begin(), end.end());
        return first;
    };
    run_cases({
        {"0", five, {{3, 0}}, with({"Manager Ruddle saunters out to the mound"})},
        {"1", five, {{3, 1}}, with({"Marrick has earned a visit from Ruddle"})},
        {"2", five, {{3, 2}}, with({"The catcher Selden goes out to the mound", "here comes the manager Ruddle"})},
    });
}

TEST(PrePitch, RunnersOverTheBaseSituations) {
    auto on = [](int bases) { return [bases](Scene& s) { s.runners(bases); }; };
    // Runners are told from third back to first, joined into one line with dots. The roll(30) for
    // dancing is made only with third occupied and the other bases empty: 27 gives the plain line,
    // 28 and 29 replace it by three others. With third and another base occupied there is no draw,
    // so a roll added there would upset the strict die.
    run_cases({
        {"empty", on(0), kNoDraws, {}},
        {"first", on(1), kNoDraws, {"Halvey on first"}},
        {"second", on(2), kNoDraws, {"Ferrin on second"}},
        {"third, no dance", on(4), {{30, 27}}, {"Dunmore on third"}},
        {"first and second", on(3), kNoDraws, {"Ferrin on second...Halvey on first"}},
        {"first and third", on(5), kNoDraws, {"Dunmore on third...Halvey on first"}},
        {"second and third", on(6), kNoDraws, {"Dunmore on third...Ferrin on second"}},
        {"loaded", on(7), kNoDraws, {"Dunmore on third...Ferrin on second...Halvey on first"}},
        {"third, dancing 28", on(4), {{30, 28}},
         {"Dunmore is dancing off third", "Marrick looks at him", "Dunmore looks back"}},
        {"third, dancing 29", on(4), {{30, 29}},
         {"Dunmore is dancing off third", "Marrick looks at him", "Dunmore looks back"}},
        {"third on an unusual play", [](Scene& s) {
             s.runners(4);
             // With this play code the runner alone on third gets his plain line and the roll(30)
             // is left out, hence no draws in the row.
             status->play_code = 88;
         },
         kNoDraws, {"Dunmore on third"}},
    });
}

TEST(PrePitch, RunnerLineKinds) {
    Scene s;
    // Loaded bases give one runner line with no dancing roll, so the windup is the only draw to
    // queue.
    s.runners(7);
    s.fx.die.push_roll(8, 4);
    narrate_before_pitch();
    // The assertion stops the test here if nothing was told; the index below would otherwise read
    // past an empty vector.
    ASSERT_GE(s.fx.sink.lines.size(), 1u);
    EXPECT_EQ(s.fx.sink.lines[0].kind, TellKind::first);
}

TEST(PrePitch, QuickRunnersTiesAndTheWinningRun) {
    auto speeds = [](int bases, int speed, int road_lead, int inning, int half) {
        return [=](Scene& s) {
            // The half is turned before runners are placed, so that they come from the team then
            // at bat: Greaves and Vantrees in the bottom half, Dunmore and Halvey in the top.
            if (half == kHalfBottom) s.fx.set_half(kHalfBottom, 4);
            s.runners(bases);
            // A base without a runner has a null player and is skipped. The same speed goes to
            // each runner, so differences between the words for the bases come from the base and
            // the score, not from the man.
            for (int base = 1; base <= 3; ++base)
                if (Base[base]->player) Base[base]->player->facts->speed() = static_cast<std::uint8_t>(speed);
            give_lead(s, road_lead);
            status->inning = static_cast<std::uint8_t>(inning);
        };
    };
    // Bottom-half runners: the home team's slots 5..7.
    run_cases({
        {"third speed 7 tied", speeds(6, 7, 0, 3, kHalfTop), kNoDraws, {"The speedy Dunmore on third...The fast Ferrin on second"}},
        {"third speed 6 tied", speeds(6, 6, 0, 3, kHalfTop), kNoDraws, {"Dunmore on third...Ferrin on second"}},
        {"third speed 7 not tied", speeds(6, 7, 1, 3, kHalfTop), kNoDraws, {"Dunmore on third...The fast Ferrin on second"}},
        {"first speed 7", speeds(1, 7, 0, 3, kHalfTop), kNoDraws, {"Halvey on first"}},
        {"ninth, home bats, tied", speeds(4, 0, 0, 9, kHalfBottom), {{30, 0}},
         {"Greaves on third", "the winning run is 90 feet away"}},
        {"ninth, home bats, tied, more on", speeds(5, 7, 0, 10, kHalfBottom), kNoDraws,
         {"The speedy Greaves on third", "the winning run is 90 feet away...Vantrees on first"}},
        {"ninth, home bats, one behind", speeds(4, 0, 1, 9, kHalfBottom), {{30, 0}, {8, 4}},
         {"Greaves on third", "The clean-up hitter: Norcott", "Norcott is the potential winning run", "The pitch"},
         Tail::none},
        {"eighth, home bats, tied", speeds(4, 0, 0, 8, kHalfBottom), {{30, 0}}, {"Greaves on third"}},
        {"ninth, road bats, tied", speeds(4, 0, 0, 9, kHalfTop), {{30, 0}}, {"Dunmore on third"}},
    });
}

TEST(PrePitch, HeldRunnerAtFirst) {
    auto held = [](int positioning) {
        return [positioning](Scene& s) {
            s.runners(1);
            // The first baseman's positioning is changed on his rating for position 3, the one in
            // force where he stands now. He is taken from the current fielders, which in the top
            // half are the home team's.
            fielders[3]->player->defense(3)->positioning() = static_cast<std::uint8_t>(positioning);
        };
    };
    // Positioning 4 and 5 both count as holding the runner and cost a roll(3) for the wording.
    // With 0 or 8 the plain line is told with no draw, so the number of dice used depends on where
    // the first baseman plays.
    run_cases({
        {"holding 4, 0", held(4), {{3, 0}}, {"Halvey on first held by Ulbright"}},
        {"holding 4, 1", held(4), {{3, 1}}, {"Ulbright is keeping Halvey close at first"}},
        {"holding 4, 2", held(4), {{3, 2}}, {"Ulbright is holding Halvey on at first"}},
        {"holding and in, 5", held(5), {{3, 0}}, {"Halvey on first held by Ulbright"}},
        {"guarding the line, 8", held(8), kNoDraws, {"Halvey on first"}},
        {"normal, 0", held(0), kNoDraws, {"Halvey on first"}},
    });
}

TEST(PrePitch, BatterBySlot) {
    auto slot = [](int k, int inning, int half_runs) {
        return [=](Scene& s) {
            s.fx.set_batter(k);
            status->inning = static_cast<std::uint8_t>(inning);
            status->half_runs = static_cast<std::uint8_t>(half_runs);
            // The half's runs are raised without crediting the team's score, so the two no longer
            // agree and the fixture is told to expect that breach.
            if (half_runs) s.fx.expected_breaches = {"Runs"};
        };
    };
    // "Leading off" belongs to slot 1 in the first inning before a run has scored in the half, and
    // needs no die. Once either condition fails, slot 1 takes a roll(2) between two lines. The
    // clean-up hitter has a fixed line and no draw.
    std::vector<Case> cases = {
        {"lead-off, first inning", slot(1, 1, 0), kNoDraws, {"Leading off: Orvell"}},
        {"lead-off, first inning after a run", slot(1, 1, 1), {{2, 0}}, {"The lead-off hitter: Orvell"}},
        {"lead-off, third inning", slot(1, 3, 0), {{2, 0}}, {"The lead-off hitter: Orvell"}},
        {"top of the order", slot(1, 3, 0), {{2, 1}}, {"Back to the top of the order with Orvell"}},
        {"clean-up", slot(4, 1, 0), kNoDraws, {"The clean-up hitter: Brodde"}},
    };
    // The other slots take a roll(20) with uneven shares. The rows 0 and 11 mark the ends of the
    // widest share, 12 and 13 have a line each, and 14 to 19 go in pairs.
    const std::pair<std::uint32_t, const char*> others[] = {
        {0, "Now batting: Halvey"},   {11, "Now batting: Halvey"},  {12, "Halvey stands in"},
        {13, "Halvey to face Marrick"}, {14, "Here's Halvey"},      {15, "Here's Halvey"},
        {16, "Next up is Halvey"},    {17, "Next up is Halvey"},    {18, "That'll bring up Halvey"},
        {19, "That'll bring up Halvey"},
    };
    // The expected line doubles as the case's name, so a failure shows which wording was wanted.
    // The two rows after the loop use slots 9 and 2 to show that the same table serves other
    // places in the order.
    for (auto [k, line] : others) cases.push_back({line, slot(5, 3, 0), {{20, k}}, {line}});
    cases.push_back({"ninth slot", slot(9, 3, 0), {{20, 12}}, {"Pellow stands in"}});
    cases.push_back({"second slot", slot(2, 1, 0), {{20, 14}}, {"Here's Tamsin"}});
    // These rows already spell out the introduction, so only the windup is added. The default tail
    // would expect a clean-up line for batters who aren't one.
    run_cases(cases, Tail::pitch);
}

TEST(PrePitch, HisDaySoFar) {
    struct Line {
        // Hits include the extra-base hits: a double alone is written as ab 1, h 1, doubles 1. The
        // plain single is what remains when no other kind is set.
        int ab, h, doubles, triples, hr, so, walks;
        bool against_left = false;  // the line in the other split block
    };
    auto day = [](Line l) {
        return [l](Scene& s) {
            // The line goes into one split block and not both. The rows against a left-hander
            // expect the same words as their right-handed twins, so the day can't be read from one
            // split alone.
            STATS& b = l.against_left ? *s.fx.batter()->stats_vs_left : *s.fx.batter()->stats_vs_right;
            b.ab() = static_cast<std::uint16_t>(l.ab);
            b.h() = static_cast<std::int16_t>(l.h);
            b.doubles() = static_cast<std::uint8_t>(l.doubles);
            b.triples() = static_cast<std::uint8_t>(l.triples);
            b.hr() = static_cast<std::uint8_t>(l.hr);
            b.so() = static_cast<std::uint8_t>(l.so);
            b.walks() = static_cast<std::uint8_t>(l.walks);
            // The pitcher's side of the ledger; the box totals are not kept.
            PSTATS& faced = *s.fx.fielding().pitchers->player->pstats;
            // The pitcher's figures have to match the batter's for the invariants. Batters faced
            // are at-bats plus walks: one at-bat and one walk give bf 2 and ab 1.
            faced.bf() = static_cast<std::uint16_t>(l.ab + l.walks);
            faced.ab() = static_cast<std::uint16_t>(l.ab);
            faced.walks() = static_cast<std::uint8_t>(l.walks);
            faced.h() = static_cast<std::int16_t>(l.h);
            s.fx.expected_breaches = {"Box"};
        };
    };
    // A single time up names the hit or the strikeout; a walk beside it turns a hit into "1 for
    // 1", and a hitless line into silence. 4 for 4 takes a roll(10), where 4 or more tells of
    // trouble and 3 falls back to the plain count, while 4 for 7 draws nothing. Two homers take a
    // roll(10) with the same limit. When both apply and the first roll fails, the second is still
    // made, so that row needs two draws of 3.
    run_cases({
        {"nothing yet", day({0, 0, 0, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde"}},
        {"singled", day({1, 1, 0, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "he singled his first time up"}},
        {"doubled", day({1, 1, 1, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "he doubled his first time up"}},
        {"tripled", day({1, 1, 0, 1, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "he tripled his first time up"}},
        {"homered", day({1, 1, 0, 0, 1, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "he homered his first time up"}},
        {"struck out", day({1, 0, 0, 0, 0, 1, 0}), kNoDraws,
         {"The clean-up hitter: Brodde", "he struck out his first time up"}},
        {"0 for 1 without a strikeout", day({1, 0, 0, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde"}},
        {"1 for 1 and a walk", day({1, 1, 0, 0, 0, 0, 1}), kNoDraws, {"The clean-up hitter: Brodde", "Brodde is 1 for 1"}},
        {"0 for 1 with a strikeout and a walk", day({1, 0, 0, 0, 0, 1, 1}), kNoDraws, {"The clean-up hitter: Brodde"}},
        {"2 for 3", day({3, 2, 0, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "Brodde is 2 for 3"}},
        {"4 for 4, trouble", day({4, 4, 0, 0, 0, 0, 0}), {{10, 4}},
         {"The clean-up hitter: Brodde", "Selden calls time", "he's on his way to the mound",
          "they've been having trouble with Brodde all day"}},
        {"4 for 4, no trouble", day({4, 4, 0, 0, 0, 0, 0}), {{10, 3}}, {"The clean-up hitter: Brodde", "Brodde is 4 for 4"}},
        {"4 for 7", day({7, 4, 0, 0, 0, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "Brodde is 4 for 7"}},
        {"4 for 4 with two homers, both rolls low", day({4, 4, 0, 0, 2, 0, 0}), {{10, 3}, {10, 3}},
         {"The clean-up hitter: Brodde", "Brodde is 4 for 4"}},
        {"two homers", day({3, 2, 0, 0, 2, 0, 0}), {{10, 4}},
         {"The clean-up hitter: Brodde", "Selden wants Marrick to keep the ball down",
          "Brodde has 2 home runs in today's game"}},
        {"two homers, roll low", day({3, 2, 0, 0, 2, 0, 0}), {{10, 3}}, {"The clean-up hitter: Brodde", "Brodde is 2 for 3"}},
        {"one homer", day({3, 1, 0, 0, 1, 0, 0}), kNoDraws, {"The clean-up hitter: Brodde", "Brodde is 1 for 3"}},
        {"doubled, against a left-hander", day({1, 1, 1, 0, 0, 0, 0, true}), kNoDraws,
         {"The clean-up hitter: Brodde", "he doubled his first time up"}},
        {"2 for 3, against a left-hander", day({3, 2, 0, 0, 0, 0, 0, true}), kNoDraws,
         {"The clean-up hitter: Brodde", "Brodde is 2 for 3"}},
    }, Tail::pitch);
}

TEST(PrePitch, ShortIntroductionAfterAPitchEvent) {
    // The setup piles up what a full introduction would react to: slot 1 would cost a roll(2),
    // slot 2 a roll(20), and the ninth inning one run behind would add the tying-run line. The
    // brief form must skip these, so the windup is the sole draw.
    auto short_intro = [](int k) {
        return [k](Scene& s) {
            s.fx.set_batter(k);
            status->full_batter_intro = 0;
            status->inning = 9;
            s.fx.give_runs(true, 1);  // the batter would be the tying run
        };
    };
    run_cases({
        {"slot 2", short_intro(2), kNoDraws, {"Now batting: Tamsin"}},
        {"slot 1", short_intro(1), kNoDraws, {"Now batting: Orvell"}},
    }, Tail::pitch);
    Scene s;
    status->full_batter_intro = 0;
    s.fx.die.push_roll(8, 4);
    narrate_before_pitch();
    // The brief form lasts for one pitch. The narration sets the flag back to 1, so unless a play
    // clears it again the next batter is introduced in full.
    EXPECT_EQ(status->full_batter_intro, 1);
}

TEST(PrePitch, DisplayOffTellsAndDrawsNothing) {
    Scene s;
    // The display goes off after the Scene has turned it on, and the lines below then arm a visit,
    // a hit and run and a runner alone on third. Each of these would tell something or roll with
    // the display on, and no draw is queued for them.
    status->trace_on = 0;
    status->consecutive_reached = 5;
    status->full_batter_intro = 0;
    status->hit_and_run = 1;
    s.runners(4);
    narrate_before_pitch();
    EXPECT_TRUE(s.fx.sink.lines.empty());
    EXPECT_TRUE(s.fx.die.log().empty());
    // The flags must be untouched as well. If the silent call marked the visit or restored the
    // full introduction, the story told after switching the display back on would differ.
    EXPECT_EQ(status->mound_visit_made, 0);
    EXPECT_EQ(status->full_batter_intro, 0);
}

TEST(PrePitch, TyingAndGoAheadRun) {
    // Top half, bases empty: the road team one behind makes the batter the
    // tying run, level the go-ahead run.
    auto game = [](int inning, int half, int behind) {
        return [=](Scene& s) {
            if (half == kHalfBottom) s.fx.set_half(kHalfBottom, 4);
            status->inning = static_cast<std::uint8_t>(inning);
            // The argument counts how far the batting side trails, while give_lead wants the road
            // team's lead, so the sign depends on the half. One behind in the top half becomes a
            // road lead of -1, a run for the home team; in the bottom half it becomes a road lead
            // of 1.
            give_lead(s, half == kHalfTop ? -behind : behind);
        };
    };
    const char* top = "The clean-up hitter: Brodde";
    const char* bottom = "The clean-up hitter: Norcott";
    // The remarks start in the seventh inning. One behind makes the batter the tying run, level
    // makes him the go-ahead run, and two behind or ahead brings nothing. In the bottom half from
    // the ninth on, the go-ahead run would end the game, so the word changes to winning; the top
    // of the ninth keeps "go-ahead".
    run_cases({
        {"6th, tying", game(6, kHalfTop, 1), kNoDraws, {top}},
        {"6th, go-ahead", game(6, kHalfTop, 0), kNoDraws, {top}},
        {"7th, tying", game(7, kHalfTop, 1), kNoDraws, {top, "Brodde represents the tying run"}},
        {"7th, go-ahead", game(7, kHalfTop, 0), kNoDraws, {top, "Brodde is the potential go-ahead run"}},
        {"7th, two behind", game(7, kHalfTop, 2), kNoDraws, {top}},
        {"7th, ahead", game(7, kHalfTop, -1), kNoDraws, {top}},
        {"9th top, go-ahead", game(9, kHalfTop, 0), kNoDraws, {top, "Brodde is the potential go-ahead run"}},
        {"9th bottom, go-ahead", game(9, kHalfBottom, 0), kNoDraws, {bottom, "Norcott is the potential winning run"}},
        {"10th bottom, tying", game(10, kHalfBottom, 1), kNoDraws, {bottom, "Norcott represents the tying run"}},
        {"8th bottom, go-ahead", game(8, kHalfBottom, 0), kNoDraws, {bottom, "Norcott is the potential go-ahead run"}},
        {"7th, tying after his day", [](Scene& s) {
             status->inning = 7;
             s.fx.give_runs(true, 1);
             // Here the day goes into the batter's main stats block, with the pitcher's counters
             // to match. The count for the day comes first and the tying run second, which fixes
             // the order of the two remarks.
             s.fx.batter()->stats->ab() = 2;
             s.fx.batter()->stats->h() = 1;
             s.fx.fielding().pitchers->player->pstats->bf() = 2;
             s.fx.fielding().pitchers->player->pstats->ab() = 2;
             s.fx.fielding().pitchers->player->pstats->h() = 1;
             s.fx.expected_breaches = {"Box"};
         },
         kNoDraws, {top, "Brodde is 1 for 2", "Brodde represents the tying run"}},
    }, Tail::pitch);
}

TEST(PrePitch, WindupVariants) {
    // A man on second alone gives one runner line and no draw, so the windup's roll(8) stays the
    // first request to the die.
    auto runners = [](Scene& s) { s.runners(2); };
    // The position in this list is the value of the roll(8). With a runner on, none of the eight
    // variants asks for a second roll.
    const std::vector<std::vector<std::string>> with_runners = {
        {"Marrick rocks and deals"},
        {"Marrick sets", "and throws"},
        {"Marrick leans in to get his sign", "he sets...and delivers"},
        {"Marrick grabs some rosin", "leans back...and fires"},
        {"The pitch"},
        {"Marrick asks for a new ball", "now he's ready", "and here's the pitch"},
        {"Marrick roughs up the ball", "comes set", "and pitches"},
        {"Marrick comes set", "and here's the pitch"},
    };
    const char* batter = "The clean-up hitter: Brodde";
    std::vector<Case> cases;
    for (std::uint32_t k = 0; k < 8; ++k) {
        std::vector<std::string> lines = {"Ferrin on second", batter};
        lines.insert(lines.end(), with_runners[k].begin(), with_runners[k].end());
        cases.push_back({"runners on", runners, {{8, k}}, lines, Tail::none});
    }
    // With the bases empty the same roll(8) leads to another table. Rolls 0 and 3 take a further
    // roll(10) and the pairs sit on either side of the limit: 7 and 8 for roll 0, 8 and 9 for roll
    // 3. The other six values are settled by the first roll.
    const std::vector<std::pair<Draws, std::vector<std::string>>> empty = {
        {{{8, 0}, {10, 7}}, {"Marrick rocks and deals"}},
        {{{8, 0}, {10, 8}}, {"Marrick gets some rosin", "now he's ready", "and he throws"}},
        {{{8, 1}}, {"Here's the windup...", "and the pitch"}},
        {{{8, 2}}, {"Marrick leans in to get his sign", "he winds and delivers"}},
        {{{8, 3}, {10, 8}}, {"Marrick kicks", "and throws"}},
        {{{8, 3}, {10, 9}}, {"Marrick wipes his brow", "yanks down his cap", "leans back...and fires"}},
        {{{8, 4}}, {"The pitch"}},
        {{{8, 5}}, {"Marrick's next offering"}},
        {{{8, 6}}, {"Marrick is into his motion", "and the pitch is on the way"}},
        {{{8, 7}}, {"Marrick kicks the rubber", "now he's ready", "and here's the pitch"}},
    };
    for (const auto& [draws, lines] : empty) {
        std::vector<std::string> all = {batter};
        all.insert(all.end(), lines.begin(), lines.end());
        // There is nothing to set up, so the function is left empty. The runner tests it before
        // the call, since calling an empty std::function throws.
        cases.push_back({"bases empty", nullptr, draws, all, Tail::none});
    }
    run_cases(cases);
}

TEST(PrePitch, HitAndRun) {
    auto hit_and_run = [](int bases) {
        return [bases](Scene& s) {
            s.runners(bases);
            status->hit_and_run = 1;
        };
    };
    const char* batter = "The clean-up hitter: Brodde";
    // The runners' break is told after the windup, so its roll(3) follows the roll(8) and each row
    // writes out its whole ending. The roll is made with a man on first and second empty, whether
    // or not third is occupied. With a man on second the line is fixed and no die is thrown. The
    // last row leaves the flag off and ends with the pitch.
    std::vector<Case> cases = {
        {"first, 0", hit_and_run(1), {{8, 4}, {3, 0}}, {"Halvey on first", batter, "The pitch", "Halvey breaks for second"}, Tail::none},
        {"first, 1", hit_and_run(1), {{8, 4}, {3, 1}}, {"Halvey on first", batter, "The pitch", "Halvey is off with the pitch"}, Tail::none},
        {"first, 2", hit_and_run(1), {{8, 4}, {3, 2}},
         {"Halvey on first", batter, "The pitch", "they're attempting the hit and run"}, Tail::none},
        {"first and third", hit_and_run(5), {{8, 4}, {3, 0}},
         {"Dunmore on third...Halvey on first", batter, "The pitch", "Halvey breaks for second"}, Tail::none},
        {"first and second", hit_and_run(3), {{8, 4}},
         {"Ferrin on second...Halvey on first", batter, "The pitch", "the runners are moving"}, Tail::none},
        {"loaded", hit_and_run(7), {{8, 4}},
         {"Dunmore on third...Ferrin on second...Halvey on first", batter, "The pitch", "the runners are moving"}, Tail::none},
        {"second", hit_and_run(2), {{8, 4}}, {"Ferrin on second", batter, "The pitch", "the runners are moving"}, Tail::none},
        {"off", [](Scene& s) { s.runners(1); }, {{8, 4}}, {"Halvey on first", batter, "The pitch"}, Tail::none},
    };
    run_cases(cases);
}

// The whole scene in its order, then a wild pitch through the dispatch:
// the next pitch introduces the same batter briefly.
TEST(PrePitch, SceneThenWildPitchThenShortIntroduction) {
    Scene s;
    s.runners(1);
    status->consecutive_reached = 2;
    // The code makes the dispatch play the wild pitch once the scene is told. The three draws
    // below follow that order: the manager's nerves, the windup, then the play's own wording.
    status->play_code = 8;
    s.fx.die.push_roll(9, 2);   // nerves
    s.fx.die.push_roll(8, 0);   // windup
    s.fx.die.push_roll(4, 1);   // the wild pitch
    narrate_play();
    // The invariants are checked while the moved runner is fresh, before the sink is cleared for
    // the second pitch.
    s.fx.check();
    EXPECT_EQ(s.fx.sink.texts(),
              (std::vector<std::string>{"The manager Ruddle can't look", "Halvey on first", "The clean-up hitter: Brodde",
                                        "Marrick rocks and deals", "The pitch gets away from Selden",
                                        "Halvey goes from first to second"}));
    // The play clears the flag because the same batter is still up. The next narration reads it
    // and gives him the brief line instead of the clean-up introduction.
    EXPECT_EQ(status->full_batter_intro, 0);
    s.fx.sink.clear();
    // With the count left at 2 in a close game the nerves would ask for a roll(9) and meet the
    // queued 8 instead. At 0 the windup is the only draw.
    status->consecutive_reached = 0;
    s.fx.die.push_roll(8, 4);
    narrate_before_pitch();
    EXPECT_EQ(s.fx.sink.texts(), (std::vector<std::string>{"Halvey on second", "Now batting: Brodde", "The pitch"}));
}

TEST(ScoreWithin, MarginBySide) {
    struct Row {
        // The team's own runs and the runs of the current half are separate columns, because the
        // half's runs still have to be added to the side at bat before the margin is taken.
        int half, home, road, half_runs, margin;
        bool within;
    };
    // In the top half a 4-1 home lead with one run in the half counts as 4-2, so it is within 2;
    // without that run it isn't. At 1-3 with a run in the half the road side has 4, so the
    // difference of 3 is too wide. In the bottom half 1-4 plus one is 2-4 and within 2. The limit
    // itself counts as within, and the sign of the difference doesn't matter.
    const Row rows[] = {
        {kHalfTop, 0, 0, 0, 0, true},   {kHalfTop, 3, 1, 0, 2, true},   {kHalfTop, 4, 1, 0, 2, false},
        {kHalfTop, 4, 1, 1, 2, true},   {kHalfTop, 1, 4, 0, 2, false},  {kHalfTop, 1, 3, 1, 2, false},
        {kHalfBottom, 1, 4, 1, 2, true}, {kHalfBottom, 4, 1, 0, 2, false}, {kHalfBottom, 2, 5, 0, 5, true},
        {kHalfBottom, 0, 6, 0, 5, false},
    };
    for (const Row& row : rows) {
        Fixture fx;
        status->half = static_cast<std::uint8_t>(row.half);
        status->home_runs = static_cast<std::uint8_t>(row.home);
        status->road_runs = static_cast<std::uint8_t>(row.road);
        status->half_runs = static_cast<std::uint8_t>(row.half_runs);
        EXPECT_EQ(is_score_within(row.margin), row.within)
            << row.half << " " << row.home << "-" << row.road << " +" << row.half_runs << " within " << row.margin;
    }
}

}  // namespace
