// The preprocessed-output writer of the stand-in compiler proper, the test
// front end, the benchmark and the fuzz target: lexemes printed with the
// blanks that keep them apart, line markers (or none), and diagnostics
// routed to the driver's context or only counted.
#pragma once

#include <cstdio>
#include <string>

#include "libcpp/cpplib.h"

struct pp_output_options {
  bool line_markers = true;
  bool quiet_diagnostics = false;  // count them instead of printing
  unsigned long max_lexemes = 0;   // stop after this many (0: no limit)
};

struct pp_output {
  pp_output(cpp_preprocessor *p, FILE *s, const pp_output_options &o)
      : pfile(p), out(s), options(o) {}
  cpp_preprocessor *pfile;
  FILE *out;
  pp_output_options options;
  const cpp_lexeme *prev = nullptr;
  const cpp_lexeme *source = nullptr;
  bool avoid_paste = false;
  bool printed = false;
  int pending_indent = 0;  // blanks owed before the line's first lexeme
  bool discarding = false;
  unsigned src_line = 1;
  unsigned long lexemes = 0;
  unsigned long diagnostics = 0;
  void *client = nullptr;  // what a front end of its own keeps here
};

void pp_output_install(pp_output *output);
void pp_output_scan(pp_output *output);
void pp_output_discard(pp_output *output);
void pp_output_finish(pp_output *output);

// A named file for preprocessed output (or dependency rules): written to a
// temporary beside it and given the name once the run is over, when the
// name is none of the files the run read; a device or FIFO is written in
// place.  A temporary not committed is removed.
class pp_output_file {
 public:
  pp_output_file() = default;
  ~pp_output_file();
  pp_output_file(const pp_output_file &) = delete;
  pp_output_file &operator=(const pp_output_file &) = delete;
  // The stream to write, or null with errno set.
  FILE *open(const char *name);
  // Closes the stream and renames; false after a clash with an input (an
  // error through PFILE naming both) or a failed write or rename (errno).
  bool commit(cpp_preprocessor *pfile);

 private:
  std::string name_;
  std::string written_;
  FILE *stream_ = nullptr;
};
