// The managers' decisions during a play: where the fielders throw (the
// fielding side) and whether a runner tries for an extra base (the batting
// side).  The computer manager answers from its tables; a human manager
// gets a screen, with DECISION mode 1 after the computer's recommendation.
// Reads the nail chances and writes DECISION's throw_target and the
// runners' advance_decision flags.
#pragma once

// 1 the throw, 2 an advance (the runner on DECISION advance_base), 3 a
// steal question.
void consult_manager(int kind);
void choose_throw();
void decide_advance();
// The row chosen on the throw screen: 0 no throw / the default, 1..4 the
// bases (4 home plate).
int ask_throw_target();
void ask_advance(int base, int chance);
bool may_return_to_base(int base);
// The throw's line: "the relay to <base>" on a gap double, else
// "throwing to <base>".
void narrate_throw(int target);
// The human's turn: the line in black on light grey (normal colours
// afterwards), then a key.
void prompt_human(const char* text);
