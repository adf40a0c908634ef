// Command options: a table describes a command's dash options; the same
// table parses them in one of three modes, completes them, documents them
// in the command's help, and can make them into settings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/cli/cli_decode.h"

class completion_tracker;

namespace zek::option {

struct option_def {
  const char *name;
  var_types kind;
  // The address of the option's variable inside the context record.
  void *(*get_var_address)(void *ctx);
  const char *const *enums;
  bool takes_value;
  show_value_func show_printer;
  const char *set_doc;
  const char *show_doc;
  const char *help_doc;
};

struct option_def_group {
  const option_def *options;
  size_t count;
  void *ctx;
};

enum process_options_mode {
  PROCESS_OPTIONS_REQUIRE_DELIMITER,
  PROCESS_OPTIONS_UNKNOWN_IS_ERROR,
  PROCESS_OPTIONS_UNKNOWN_IS_OPERAND
};

bool process_command_options(const char **args, process_options_mode mode,
                             const std::vector<option_def_group> &groups);
bool complete_command_options(completion_tracker &tracker, const char **args,
                              process_options_mode mode,
                              const std::vector<option_def_group> &groups);
void complete_on_all_options(completion_tracker &tracker,
                             const std::vector<option_def_group> &groups);
std::string expand_options_help(const char *help_tmpl, const std::vector<option_def_group> &groups);
void add_setshow_cmds_for_options(int cmd_class, void *data, const option_def *options,
                                  size_t count, cmd_list *set_list, cmd_list *show_list);
const char *find_options_delimiter(const char *args);

}  // namespace zek::option
