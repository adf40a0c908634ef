// Messages, version text and start-up shared by every tool; nothing here
// needs the object-file library, so the demangling filter links it alone.
#include "libtools/tool_base.h"

#include <toolchain_config.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libmoru/exit_cleanup.h"

const char *program_name = nullptr;

namespace {

// Notice printed under the version line.
constexpr const char *kCopyrightNotice = "Copyright (C) 2026 The TOLK project.\n";
constexpr const char *kLicenceNotice =
    "This program is free software; you may redistribute it under the terms of\n"
    "the licence that comes with the TOLK toolchain.\n"
    "This program has absolutely no warranty.\n";

// The argument vector that response-file expansion made in place of the
// program's own; the options and operands point into it until the end, so
// it is released when the program exits, on every path.
struct expanded_arguments {
  char **argv = nullptr;
  ~expanded_arguments() {
    if (argv != nullptr) free_argument_vector(argv);
  }
};

expanded_arguments expanded;

}  // namespace

void tool_vreport(const char *format, va_list args) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: ", program_name);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}

void tool_error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  tool_vreport(format, args);
  va_end(args);
}

void tool_fatal(const char *format, ...) {
  va_list args;
  va_start(args, format);
  tool_vreport(format, args);
  va_end(args);
  exit_with_cleanup(1);
}

void start_program(int *argc, char ***argv) {
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  program_name = (*argv)[0];
  set_allocation_program_name(program_name);
  char **given = *argv;
  expand_response_files(argc, argv);
  if (*argv != given) expanded.argv = *argv;
}

void print_tool_version(const char *tool_name) {
  std::printf("TOLK %s %s\n", tool_name, TOOLCHAIN_RELEASE_TEXT);
  std::fputs(kCopyrightNotice, stdout);
  std::fputs(kLicenceNotice, stdout);
  std::exit(0);
}
