// Input files: reading a source file or standard input whole, the include
// depth bound, the physical and logical line numbers messages show, and
// the identities of every file the run reads.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The most bytes one source file may hold; a larger file, or a stream that
// goes on past it, is refused.
inline constexpr uint64_t max_source_size = uint64_t(1) << 30;
// A device or pipe says no size and may never end (/dev/zero): what is read
// from one stops at this many bytes, as the preprocessor's input does.
inline constexpr uint64_t max_unsized_source_size = uint64_t(1) << 26;

// Reads NAME ("" = standard input) into TEXT; false (with an error already
// reported when REPORT) when it cannot be read.
bool read_source_file(const std::string &name, std::string *text, bool report);

// Reads the rest of F into TEXT, at most LIMIT bytes: false with
// *TOO_LARGE set when more follow, false with errno on a read error.
bool read_stream_bounded(FILE *f, uint64_t limit, std::string *text, bool *too_large);

// The largest nesting of .include the assembler accepts.
inline constexpr int max_include_depth = 100;

// The displayed name of an input ("" is standard input).
std::string input_display_name(const std::string &name);

// The identity of a file the run read.
struct input_identity {
  dev_t device;
  ino_t inode;
  std::string name;
};

// The inputs of an assembly.
struct input_state {
  // Whether any input file was started (the object is written only then).
  bool input_started = false;
  std::vector<input_identity> inputs;
};

// Records the file open on DESCRIPTOR, read under NAME, as an input of the
// run (sources, includes, .incbin data, listed high-level source).
void note_input_file(int descriptor, const std::string &name);
// The name under which the file of STATUS's device and inode was read, or
// null when the run read no such file.
const std::string *input_with_identity(const struct stat &status);
