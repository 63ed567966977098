// The file picker (a scrolling list of the names matching a pattern in a
// directory), the team picker (a league's abbreviations, one column per
// division) and the small routines that go with them.
//
// The file picker's choice is an owned buffer (null when the user left
// it); the other texts are strings, except center_text's static buffer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct LEAGUE;

// The pickers and find_first_file list only 8.3 names of regular files
// whose base passes the name check (names.h).

// Lets the user choose among the listed names (sorted by bytes; without
// their extension unless the pattern is "*.*"); a directory without a
// match lists one empty name.  Enter returns the highlighted name, Ins
// lets the user type one over the first name; F10 or Esc return null and
// leave last_exit_key at Esc.  The caller checks a typed name before it
// builds a path from it, and treats "" as no choice.
std::unique_ptr<char[]> pick_file(std::string_view directory, std::string_view pattern);

// The grid of the league's abbreviations with the highlight first on
// (division, team), both 0-based (a cell outside the grid starts on the
// first); ends only with Enter and returns the chosen abbreviation (at most
// 3 characters).  Slots without a team (an empty abbreviation) show blank
// and the highlight passes them: it starts on the first team of the column
// or of the league, and Left/Right go to the team on the same row or the
// nearest one, above first.  A league without divisions or teams (or with
// more than the record holds, or without one abbreviation) returns "" at
// once.
std::string pick_team_at(const LEAGUE& league, int division, int team);
std::string pick_team(const LEAGUE& league);

// The full name of the first listed file, or "" when none matches.
std::string find_first_file(std::string_view directory, std::string_view pattern);

// 1 when the path names an existing regular file, else 0.
int file_exists(const char* path);
int file_exists(const std::string& path);

// A framed box (34, 21, 13, 1) with the line editor over an empty text
// of up to 12 characters; returns the text as typed.
std::string ask_abbreviation();

// A static 128-byte buffer (overwritten by each call): `width` zero bytes,
// then (width - length - 1) / 2 blanks (none when the text is as wide as
// the field or wider) and the text, cut to fit the buffer.
const char* center_text(const char* text, int width);
