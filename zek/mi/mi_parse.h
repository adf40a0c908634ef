// The machine interface's input lines: the token, the command, the general
// options and the arguments; the option scanner handlers use on their
// argument vectors, and the shared value readers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/api/frames.h"

struct language_defn;
struct mi_command;
struct mi_command_times;

struct mi_parsed_command {
  // 0: an MI command; 1: a console command line.
  int command_kind = 0;
  std::string command;
  std::string token;
  const mi_command *row = nullptr;
  std::shared_ptr<mi_command_times> start_times;
  // The text after the general options, for pass-through rows.
  std::string args;
  // The arguments, for handler rows; argv is null-terminated.
  std::vector<std::string> arg_texts;
  std::vector<char *> argv;
  int argc = 0;
  int all = 0;
  int thread_group = -1;
  int thread = -1;
  int frame = -1;
  const language_defn *lang = nullptr;  // null: the current language
};

// Parses LINE; TOKEN is set before anything can fail, so that an error
// record carries it.
std::unique_ptr<mi_parsed_command> mi_parse_command(const char *line, std::string *token);

struct mi_option {
  const char *name;
  int index;
  int takes_argument;
};

int mi_getopt_long(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                   char **oarg, bool error_on_unknown);
int mi_getopt_strict(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                     char **oarg);
int mi_getopt_lenient(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                      char **oarg);
bool mi_check_no_options(const char *prefix, int argc, char **argv);

enum print_values { PRINT_NO_VALUES = 0, PRINT_ALL_VALUES = 1, PRINT_SIMPLE_VALUES = 2 };
print_values mi_read_print_values(const char *text);
// VALUES in the terms of the frame listings.
frame_values_shown mi_values_shown(print_values values);
size_t mi_read_max_results(const char *text);
// A variable object's display format from a prefix of its name.
int mi_parse_format_number(const char *text);
