// Fuzz entry point for the machine interface's line parser: the input is
// one line (a NUL ends it); what parses has its arguments scanned as
// options with a table of both kinds, read as print values and as
// variable-object formats.  Errors of the user's kind are expected; an
// internal error, a crash, a hang or a sanitizer report is a finding.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/mi/mi_parse.h"
#include "zeksupport/common_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string line(reinterpret_cast<const char *>(data), size);
  line = line.c_str();
  std::string token;
  std::unique_ptr<mi_parsed_command> parse;
  try {
    parse = mi_parse_command(line.c_str(), &token);
  } catch (const zek_exception &) {
    return 0;
  }
  if (parse->argc == 0) return 0;
  static const mi_option opts[] = {{"a", 1, 0}, {"-long", 2, 1}, {"f", 3, 1}, {nullptr, 0, 0}};
  for (bool strict : {true, false}) {
    int oind = 0;
    char *oarg = nullptr;
    try {
      while (mi_getopt_long("-fuzz", parse->argc, parse->argv.data(), opts, &oind, &oarg, strict) >=
             0) {
      }
    } catch (const zek_exception &) {
    }
  }
  for (int i = 0; i < parse->argc; ++i) {
    try {
      mi_read_print_values(parse->argv[static_cast<size_t>(i)]);
    } catch (const zek_exception &) {
    }
    try {
      mi_parse_format_number(parse->argv[static_cast<size_t>(i)]);
    } catch (const zek_exception &) {
    }
    try {
      mi_read_max_results(parse->argv[static_cast<size_t>(i)]);
    } catch (const zek_exception &) {
    }
  }
  return 0;
}
