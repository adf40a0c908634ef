// Script blocks and command blocks over the command reader.
#include "zek/api/scripts.h"

#include <cstring>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_script.h"
#include "zek/value/extension.h"

// Reads, inspects and runs blocks of command lines for scripts by handing them to the command
// reader. These assertions tie script_block_kind to the reader's own numbers, because
// read_and_run_script_block casts one to the other and script_block_kind_number returns the
// reader's number as it is.
static_assert(static_cast<int>(script_block_kind::commands) == commands_control);
static_assert(static_cast<int>(script_block_kind::python) == python_control);
static_assert(static_cast<int>(script_block_kind::compile) == compile_control);
static_assert(static_cast<int>(script_block_kind::guile) == guile_control);

int script_block_kind_number(const command_line *block) { return block->control_type; }

bool script_block_text(const command_line *block, std::string *text) {
  // Tested before anything is appended, so *text is unchanged when the answer is false.
  if (block->body_list_1) return false;
  // Lines are added after what *text already holds: "a" and "b" append "a\nb\n", and an empty body
  // appends nothing yet still succeeds.
  for (const command_line *l = block->body_list_0.get(); l; l = l->next) {
    *text += l->line;
    *text += '\n';
  }
  return true;
}

void read_and_run_script_block(script_block_kind kind) {
  counted_command_line block =
      build_control_command_line(static_cast<command_control_type>(kind), "");
  // The block is null when it could not be built, and then nothing runs.
  if (block) run_control_command_untraced(block.get());
}

command_block read_command_block(const std::function<const char *()> &reader) {
  return read_command_lines_with(reader, 1);
}

void run_command_block(const command_block &block, int from_tty) {
  execute_user_command(block.get(), from_tty);
}

std::string run_command_block_capture(const command_block &block, int from_tty) {
  return execute_user_command_capture(block.get(), from_tty);
}

void run_command_file(FILE *stream, const char *file) { run_script_file(stream, file); }

bool script_extension_strict() { return std::strcmp(script_ext_mode, "strict") == 0; }

bool python_available() { return zek_python_start(); }
