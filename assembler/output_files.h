// Files the assembler writes (the object, the listing, the dependency
// file): each is written to a temporary beside its target and takes the
// target's place only at the end of a successful run, and never when the
// target is one of the files the run read.
#pragma once

#include <string>

// Starts the output TARGET: *PATH is where to write it, a new temporary
// beside it, or TARGET itself when that is not a regular file (a device
// such as /dev/null, or a pipe, written in place).  False, with errno,
// when no temporary can be made.
bool begin_output(const std::string &target, std::string *path);
// Ends it: a fatal error when TARGET is the same file as an input of the
// run, naming both; otherwise the temporary is renamed onto TARGET.  False,
// with errno, when the rename fails (the temporary is then removed).
bool finish_output(const std::string &target);
// Removes the temporary of TARGET, leaving TARGET as it was.
void discard_output(const std::string &target);
// Removes every temporary not yet finished (a failed run).
void discard_outputs();
// A fatal error naming both when TARGET already exists as the same file as
// INPUT; for the outputs named on the command line, before anything is read.
void refuse_output_over_input(const std::string &target, const std::string &input);
