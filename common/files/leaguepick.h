// Choosing a league among the league information files of the current
// directory.
#pragma once

#include <string>

// Shows "       Select League" over the file picker of the *.LG files (with
// the creation hint, "Use the <INS> to create a new league" below it) and
// returns the chosen league's name: cut at its first '.', at most 8
// characters, upper case; empty when the picker was left without a name.
std::string pick_league(bool creation_hint);
std::string pick_league();
