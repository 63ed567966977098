// Long flies the fielder reaches after the range check (play codes 37 and
// 38, with the sacrifice fly when the runner on third can score) and the
// drives over an outfielder's head or off the wall that go for doubles
// (116, 118).  Each narrates the play of STATUS play_fielder, books it and
// shows its tag.
#pragma once

void narrate_range_long_fly();  // 37 "[Range check: %s]"
void narrate_range_deep_fly();  // 38 "[Range check: %s]"
void narrate_drive_over_head(); // 116 "[Dcl]", "[D%d?]" on the hit and run
void narrate_drive_off_wall();  // 118 "[Range check: %s]"
