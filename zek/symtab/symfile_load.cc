// The load command: asks the target stack to load the file named, or the
// program's executable.
#include "zek/symtab/symfile_load.h"

#include <string>

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/target_access.h"
#include "zek/symtab/overlay.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/utils.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

namespace {

// Backslashes before the characters the argument splitter treats as
// special, so that a file name with a space stays one word.
std::string quote_for_splitter(const std::string &name) {
  std::string out;
  for (char c : name) {
    if (c == '\\' || c == '"' || c == '\'' || c == '\t' || c == ' ') out += '\\';
    out += c;
  }
  return out;
}

void load_command(const char *args, int from_tty) {
  dont_repeat_command();
  std::string quoted;
  if (!args || !*args) {
    const std::string &exec = current_program_space()->exec_filename;
    if (exec.empty())
      raise_error("No executable file specified.\nUse the \"file\" or \"exec-file\" command.");
    quoted = quote_for_splitter(exec);
    args = quoted.c_str();
  }
  top_target_load(args, from_tty);
  // Which overlays are mapped is unknown after a load.
  overlay_config.overlay_cache_invalid = 1;
}

}  // namespace

void _initialize_load() {
  cmd_list_element *c = add_top_command(
      "load", class_files, load_command,
      "Dynamically load FILE into the running program.\nFILE symbols are recorded for access "
      "from ZEK.\nUsage: load [FILE] [OFFSET]\nAn optional load OFFSET may also be given as a "
      "literal address.\nWhen OFFSET is provided, FILE must also be provided.  FILE can be "
      "provided\non its own.");
  set_command_completer(c, filename_completer);
}
