// The broadcast's welcome.

#include "game/control/welcome.h"

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/records/league.h"
#include "common/screen/narration.h"
#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/engine/die.h"

namespace {

// Presents the opening of the broadcast in a window: the greeting, the park and teams, both
// current pitchers, perhaps a remark on the weather, and the sponsors, then waits for Enter.
// show_welcome drives it and reads the teams, pitchers and flags from the shared game state, so
// these must be loaded first; a missing team record gives empty names.
constexpr int kSeasonForTwo = 90;

// The closing nullptr ends the loop in show_welcome; a table without it would be read past its
// end.
const char* const kAfterRain[] = {"the rain has stopped", "the grounds crew has worked hard", "and we're ready to play",
                                  nullptr};
const char* const kThreatening[] = {"the skies are threatening", "the forecast calls for rain later",
                                    "but we should get this one in", nullptr};
const char* const kGreat[] = {"it's great baseball weather", "so let's play ball", nullptr};
const char* const kPerfect[] = {"the weather couldn't be better", "and in the words of old Hollis Branvik,",
                                "let's play two!", nullptr};

const char* const kSponsors[] = {
    "this broadcast comes to you from Pellmore's Lemonade",
    "and the good people at the Orrin Valley Bakery",
};

const char* full_name(const PITCHER* pitcher) {
    if (!pitcher || !pitcher->player || !pitcher->player->ptext || !pitcher->player->ptext->name) return "";
    return pitcher->player->ptext->name;
}

void say_pitcher(const PITCHER* pitcher, bool first) {
    print_window(0, "%s", "...");
    if (pitcher) print_window(0, "%s", pitcher_description(*pitcher));
    // The description printed before ends in a space, so the name follows on directly. The first
    // pitcher's line closes with "and" to lead into the second.
    print_narration(1, first ? "%s and" : "%s", full_name(pitcher));
}

}  // namespace

const char* pitcher_description(const PITCHER& pitcher) {
    if (pitcher.knuckleballer) return "knuckleballer ";
    const PLAYER* player = pitcher.player;
    if (!player || !player->mlpstats || !player->facts) return "";
    const MLPSTATS& line = *player->mlpstats;
    const int strikeouts = line.so();
    const int innings = line.ip();
    // More than 0.88 strikeouts an inning, in whole numbers: 180 in 200 innings gives 18000 >
    // 17600 and passes, 176 gives a tie and fails. The mark alone is also enough.
    if (strikeouts * 100 > innings * 88 || (player->facts->marks() & kMarkExtraStrikeouts)) return "hard throwing ";
    const char* era = line.era();
    // The earned run average is text, so the test needs a first character below '3' followed by a
    // point: "2.95" passes, "3.10" and "12.40" do not.
    if (2 * strikeouts < innings && era[0] < '3' && era[1] == '.') return "crafty ";
    return "";
}

const char* const* weather_lines(int roll, int home_season) {
    switch (roll) {
        case 20: return kAfterRain;
        case 19: return kThreatening;
        case 18: return kGreat;
        // A season of exactly 90 does not qualify. Like a roll of 16 or less, it gives null and
        // the weather goes unmentioned.
        case 17: return home_season > kSeasonForTwo ? kPerfect : nullptr;
        default: return nullptr;
    }
}

void show_welcome() {
    WINDOW* w = open_window(10, 7, 60, 16, 1);
    print_window(1, "%s", "Hello, sports fans!");
    print_narration(0, "%s", "");

    const TEAM* home = home_team_record;
    const TEAM* road = road_team_record;
    const char* home_city = home ? home->city : "";
    const char* home_name = home ? home->nickname : "";
    const char* road_city = road ? road->city : "";
    const char* road_name = road ? road->nickname : "";
    if (home && home->park[0] != '\0') {
        print_narration_cont(1, "Welcome to %s", home->park);
        print_narration_cont(1, "where today, the %s %s", home_city, home_name);
        print_narration_cont(1, "host the %s %s", road_city, road_name);
    } else {
        print_narration_cont(1, "%s", "welcome to today's game");
        print_narration_cont(1, "between the %s %s", home_city, home_name);
        print_narration_cont(1, "and the %s %s", road_city, road_name);
    }
    print_narration_cont(1, "%s", "today's game features a match-up between");
    say_pitcher(home_current_pitcher, true);
    say_pitcher(road_current_pitcher, false);

    if (current_flags && current_flags->grass()) {
        const int roll = static_cast<int>(d(20));
        const PLAYER* home_pitcher = home_current_pitcher ? home_current_pitcher->player : nullptr;
        // The season is taken from the home pitcher's facts; without them it is 0, which rules out
        // the remark for a roll of 17.
        const int season = home_pitcher && home_pitcher->facts ? home_pitcher->facts->season() : 0;
        if (const char* const* lines = weather_lines(roll, season))
            for (; *lines; ++lines) print_narration_cont(1, "%s", *lines);
    }
    for (const char* line : kSponsors) print_narration_cont(1, "%s", line);
    print_narration(0, "%s", "");
    wait_for_enter();
    close_window(w);
}
