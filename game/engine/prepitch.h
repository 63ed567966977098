// The announcer's set-up before a pitch: a mound visit or the manager's
// nerves, the runners and their leads, the batter's introduction with his
// day so far, the windup and, under the hit and run, the runners breaking.
// Told only while the game's display is on (STATUS `trace_on`); it sets
// `mound_visit_made` and `full_batter_intro` and changes nothing else.
#pragma once

void narrate_before_pitch();
