// Narration printers: the play-by-play goes to the current window, waits
// the environment's message delay and is copied to the play-by-play script.
#pragma once

#include <cstdarg>
#include <cstdio>

// The play-by-play script stream; open whenever the script flag is set.
extern std::FILE* script_file;

void print_narration(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print_narration_nodelay(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print_narration_cont(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print_script_only(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print_stderr(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));

void vprint_screen(int newline, const char* format, std::va_list args) __attribute__((format(printf, 2, 0)));
void vprint_script(int newline, const char* format, std::va_list args) __attribute__((format(printf, 2, 0)));
