// Pop-ups, strikeouts and line-drive outs: the three caught-ball plays
// that send nobody running.  Each narrates, books the at-bat and the out,
// marks the batter's score-sheet cell and shows its tag.
#pragma once

// Code 15: a pop-up caught by the fielder of the play; on the hit and run
// the runners go back.
void narrate_pop_up();
// Code 80: a strikeout, with the dropped third strike when the bases are
// empty; the batter's and the pitcher's strikeouts.
void narrate_strikeout();
// Code 18: a line drive caught by the fielder of the play; runners off
// their bases may be doubled off.
void narrate_line_drive_out();
