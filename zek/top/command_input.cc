// Command input over the current UI's input stream, and the history list.
#include "zek/top/command_input.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/support/pager.h"
#include "zek/top/top.h"
#include "zek/top/ui.h"

namespace {

struct input_state {
  // The line being assembled from backslash-continued pieces.
  std::string assembly;
  std::vector<std::string> history;
  int history_lines_added = 0;
};

input_state &state() {
  static input_state s;
  return s;
}

// Reads one raw line from the UI's input stream (standard input when it has
// none); null at end of file with nothing read.
char *plain_read_line(const char *prompt) {
  if (prompt && *prompt) {
    stdout_puts_unpaged(prompt);
    flush_stream(zek_stdout);
    zek_stdout->flush_output();
  }
  FILE *in = current_ui->instream ? current_ui->instream : stdin;
  std::string text;
  bool got_any = false;
  for (;;) {
    int c = std::fgetc(in);
    if (c == EOF) {
      if (!got_any) return nullptr;
      break;
    }
    got_any = true;
    if (c == '\n') {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      break;
    }
    text += static_cast<char>(c);
  }
  char *line = static_cast<char *>(std::malloc(text.size() + 1));
  if (!line) return nullptr;
  std::memcpy(line, text.c_str(), text.size() + 1);
  return line;
}

}  // namespace

const char *read_command_line(const char *prompt, const char *) {
  input_state &s = state();
  bool from_tty = current_ui->instream == current_ui->stdin_stream;
  s.assembly.clear();
  for (;;) {
    mark_wrap_point("");
    flush_stream(zek_stdout);
    zek_stderr->flush_output();
    if (!source_file_name.empty()) ++source_line_number;
    char *raw = plain_read_line(prompt);
    if (!raw) return nullptr;
    size_t length = std::strlen(raw);
    if (length > 0 && raw[length - 1] == '\\') {
      s.assembly.append(raw, length - 1);
      std::free(raw);
      prompt = nullptr;
      continue;
    }
    s.assembly.append(raw, length);
    std::free(raw);
    break;
  }
  if (s.assembly.compare(0, 7, "server ") == 0) {
    server_command = true;
    return s.assembly.c_str() + 7;
  }
  server_command = false;
  if (!s.assembly.empty() && from_tty && current_ui->input_interactive_p() && !batch_flag)
    add_line_to_history(s.assembly.c_str());
  return s.assembly.c_str();
}

void command_handler(const char *line) {
  const char *p = line;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '#') return;
  execute_command(line, current_ui->instream == current_ui->stdin_stream);
}

void run_command_file_lines(FILE *stream) {
  ui *u = current_ui;
  FILE *saved = u->instream;
  struct restore {
    ui *u;
    FILE *saved;
    ~restore() { u->instream = saved; }
  } guard{u, saved};
  u->instream = stream;
  while (u->instream && !std::feof(u->instream)) {
    const char *line = read_command_line(nullptr, nullptr);
    if (!line) break;
    // The text lives in the assembly buffer, which a nested read reuses.
    std::string copy(line);
    command_handler(copy.c_str());
  }
}

void add_line_to_history(const char *line) {
  input_state &s = state();
  ++s.history_lines_added;
  s.history.emplace_back(line);
}

void save_command_history_on_exit() {}
