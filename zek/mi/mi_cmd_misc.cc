// Features, completion, the multi-location breakpoint switch, whether a
// command exists, OS data and the Ada tables (empty until Ada support).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/ada.h"
#include "zek/api/breakpoints.h"
#include "zek/api/commands.h"
#include "zek/api/handles.h"
#include "zek/api/scripts.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_interp.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_cmd_misc() {
  register_session_reset([] { set_uniform_breakpoint_places(false); });
}

namespace {

void write_features(const char *command, int argc, const std::vector<const char *> &names) {
  if (argc != 0) raise_error("-%s should be passed no arguments", command);
  ui_out_emit_list list(current_uiout, "features");
  for (const char *name : names) current_uiout->string_field(nullptr, name);
}

}  // namespace

void mi_list_features_handler(const char *command, char **, int argc) {
  std::vector<const char *> names = {
      "frozen-varobjs",         "pending-breakpoints",      "thread-info",
      "data-read-memory-bytes", "breakpoint-notifications", "ada-task-info",
      "language-option",        "info-zek-mi-command",      "undefined-command-error-code",
      "exec-run-start-option",  "data-disassemble-a-option"};
  if (python_available()) names.push_back("python");
  write_features(command, argc, names);
}

void mi_list_target_features_handler(const char *command, char **, int argc) {
  std::vector<const char *> names;
  if (mi_async_active()) names.push_back("async");
  if (target_runs_backward()) names.push_back("reverse");
  write_features(command, argc, names);
}

void mi_fix_multi_location_handler(const char *, char **, int) {
  set_uniform_breakpoint_places(true);
}

void mi_info_zek_mi_command_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("Usage: -info-zek-mi-command MI_COMMAND_NAME");
  const char *name = argv[0];
  if (*name == '-') ++name;
  ui_out_emit_tuple tuple(current_uiout, "command");
  current_uiout->string_field("exists", mi_lookup_command(name) ? "true" : "false");
}

void mi_complete_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("Usage: -complete COMMAND");
  line_completions result = complete_line_text(argv[0]);
  std::string prefix(argv[0], result.word_start);
  ui_out *out = current_uiout;
  // The prefix is the front end's own text and the candidates may be file
  // names: both are written as escaped strings like every other field.
  if (!result.matches.empty()) out->string_field("completion", (prefix + result.common).c_str());
  {
    ui_out_emit_list list(out, "matches");
    for (const std::string &match : result.matches)
      out->string_field(nullptr, (prefix + match).c_str());
  }
  out->string_field("max_completions_reached", result.limit_reached ? "1" : "0");
}

void mi_ada_task_info_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Invalid MI command");
  ada_hooks().print_task_info(current_uiout, argc == 1 ? argv[0] : nullptr,
                              inferior_handle::selected());
}

void mi_info_ada_exceptions_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Usage: -info-ada-exceptions [REGEXP]");
  std::vector<ada_exception_entry> list =
      ada_hooks().exceptions_matching(argc == 1 ? argv[0] : nullptr);
  ui_out *out = current_uiout;
  ui_out_emit_table table(out, 2, static_cast<int>(list.size()), "ada-exceptions");
  out->table_header(1, align_left, "name", "Name");
  out->table_header(1, align_left, "address", "Address");
  out->table_body();
  int bits = arch_handle::selected().address_bits();
  for (const ada_exception_entry &e : list) {
    ui_out_emit_tuple row(out, nullptr);
    out->string_field("name", e.name.c_str());
    out->address_field("address", bits, e.address);
  }
}

void mi_info_os_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Usage: -info-os [INFOTYPE]");
  print_os_data_table(argc == 1 ? argv[0] : nullptr);
}
