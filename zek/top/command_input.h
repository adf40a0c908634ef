// Command input: reading complete command lines (joined at trailing
// backslashes, with the server prefix and repetition by an empty line),
// running command files line by line, and the command history list.
#pragma once

#include <cstdio>

#include "zek/support/command_line.h"  // read_command_line
// Runs every line of the stream through the command handler.
void run_command_file_lines(FILE *stream);
// Runs one complete line: comment lines are skipped.
void command_handler(const char *line);
#include <string>

// "set history expansion on": the line editor's history expansion of a
// line typed at the terminal.  A change or an error is echoed; on an error
// the line stays as typed.
void expand_history_in_line(std::string &line);
// Adds a line to the history list.
void add_line_to_history(const char *line);
// Saves the lines added since start-up when "set history save" is on and
// some UI is interactive.
void save_command_history_on_exit();
// Chooses the history size and file and reads the file (end of start-up).
void init_command_history();
void set_readline_history_size(int history_size);
// The history settings and "show commands"; the line editor's completion.
void _initialize_command_input();
// SIGTERM quits through the quit path at the next safe point.
void install_termination_handler();
// Async-signal-safe: asks for that quit (the SIGTERM handler).
void note_termination_request();
