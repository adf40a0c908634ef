// The top level's settings, and line input over the current UI's stream
// until the line editor takes it over.
#include "zek/top/top.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zek/support/pager.h"
#include "zek/top/ui.h"
#include "zeksupport/common_utils.h"

bool batch_flag = false;
bool confirm = true;
bool server_command = false;
ui_out *current_uiout = nullptr;

char *zek_readline_wrapper(const char *prompt) {
  // The prompt is the line editor's: it does not go through the pager.
  if (prompt && *prompt) {
    flush_stream(zek_stdout);
    zek_stdout->write_string(prompt);
    zek_stdout->flush_output();
  }
  char *line = nullptr;
  size_t capacity = 0;
  ssize_t length = getline(&line, &capacity, current_ui->instream);
  if (length < 0) {
    std::free(line);
    return nullptr;
  }
  if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
  return line;
}

void dont_repeat_command() {}

void quit_debugger(const char *exp, int) {
  int status = exp ? std::atoi(exp) : 0;
  run_final_cleanups();
  if (current_ui) {
    flush_stream(zek_stdout);
    zek_stderr->flush_output();
  }
  std::exit(status);
}
