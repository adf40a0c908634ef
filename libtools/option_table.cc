// Turns an option table into getopt_long's two forms and into usage lines.
#include "libtools/option_table.h"

// Builds both getopt_long forms in the constructor, so that next only hands them over; the scan
// position lives in the global optind, not in the parser. Help lines are printed straight from the
// rows.
option_parser::option_parser(std::span<const tool_option> table) {
  for (const tool_option &row : table) {
    // Row 'f' with a required argument adds "f:"; code 300 adds nothing here.
    if (row.short_arg != no_short && row.code > 0 && row.code < 256) {
      shorts_ += static_cast<char>(row.code);
      if (row.short_arg == required_argument) shorts_ += ':';
      if (row.short_arg == optional_argument) shorts_ += "::";
    }
    if (row.long_name != nullptr)
      longs_.push_back({row.long_name, row.long_arg, nullptr, row.code});
  }
  // getopt_long finds the end of the array by this zero entry.
  longs_.push_back({nullptr, 0, nullptr, 0});
}

int option_parser::next(int argc, char **argv) {
  return getopt_long(argc, argv, shorts_.c_str(), longs_.data(), nullptr);
}

void print_option_help(FILE *stream, std::span<const tool_option> table, int group,
                       const char *fill) {
  for (const tool_option &row : table) {
    if (row.help == nullptr || row.group != group) continue;
    std::fprintf(stream, row.help, fill);
    std::fputc('\n', stream);
  }
}
