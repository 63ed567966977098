// The umpire-argument check: no arguments are started yet.

#include "game/engine/argument.h"

void check_argument() {}

void remark_on_strikeouts() {}
