// The program's log: standard output sent into a file in the current
// directory while the screen stays on the terminal, and trace files that
// are written only when the user created them.
#pragma once

#include <cstdio>

namespace platform {

// Keeps a duplicate of the original standard output (for a program that
// replaces this one), then makes descriptor 1 the file `name`, created anew,
// and standard output line-buffered.  When the file cannot be created,
// descriptor 1 goes to /dev/null.  Returns whether the file was created.
bool log_redirect_stdout(const char* name);

// The original standard output kept by log_redirect_stdout; -1 before it
// ran, or when descriptor 1 was not open then.  Never inherited by a child.
int log_original_stdout();

// An existing file opened for appending; null when there is none or it
// cannot be opened.  The file is never created.
std::FILE* open_existing_for_append(const char* name);

}  // namespace platform
