// Input files: reading a source file or standard input whole, the include
// depth bound, and the physical and logical line numbers messages show.
#pragma once

#include <string>

// Reads NAME ("" = standard input) into TEXT; false (with an error already
// reported when REPORT) when it cannot be read.
bool read_source_file(const std::string &name, std::string *text, bool report);

// The largest nesting of .include the assembler accepts.
inline constexpr int max_include_depth = 100;

// The displayed name of an input ("" is standard input).
std::string input_display_name(const std::string &name);

// Whether any input file was started (the object is written only then).
extern bool input_started;
