// Blocks of command lines as the script languages read and run them: the
// "python ... end" block a language's command reads, a block of command
// lines a script runs, and the hooks through which the command language
// hands a script block or a script file to the languages.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "zek/cli/extension_script.h"

struct command_line;

// The kinds of script blocks, numbered as the command reader marks them.
enum class script_block_kind : int { commands = 5, python = 6, compile = 7, guile = 8 };

// The kind of BLOCK as the number of its script_block_kind (other blocks
// have numbers of their own).
int script_block_kind_number(const command_line *block);
// BLOCK's lines, each ending in a newline; false when it has a second
// part ("else"), which no script block may.
bool script_block_text(const command_line *block, std::string *text);
// Reads a block of KIND from the current input up to its "end", then runs
// it (a malformed block is warned about and not run).
void read_and_run_script_block(script_block_kind kind);

// Command lines read from READER (null at the end) and run as a user
// command runs them.
using command_block = std::shared_ptr<command_line>;
command_block read_command_block(const std::function<const char *()> &reader);
void run_command_block(const command_block &block, int from_tty);
// The same, returning what it printed.
std::string run_command_block_capture(const command_block &block, int from_tty);

// Runs the command file open as STREAM (its name FILE, for messages).
void run_command_file(FILE *stream, const char *file);

// Whether "set script-extension strict" asks that a script in a language
// this build lacks fail.
bool script_extension_strict();
// Whether Python is there, starting it when it waits for its first use.
bool python_available();

// The script languages' answers to the command language (running a script
// block, and a file by its suffix): the language installs its answers to
// extension_script_interface (zek/cli/extension_script.h) at load.
