// The UI record over C streams, and the process-wide current and main UI.
#include "zek/top/ui.h"

#include <unistd.h>

// Wraps three C streams as stream objects owned by the UI record; callers reach them through raw
// pointers that can be redirected, while set_current_ui switches the process-wide record.
ui *current_ui = nullptr;
ui *main_ui = nullptr;

ui::ui(FILE *in, FILE *out, FILE *err)
    : instream(in),
      stdin_stream(in),
      outstream(out),
      errstream(err),
      m_out(std::make_unique<stdio_file>(out)),
      m_err(std::make_unique<stderr_file>(err)),
      m_log(std::make_unique<stderr_file>(err)),
      m_in(std::make_unique<stdio_file>(in)) {
  m_zek_stdout = m_out.get();
  m_zek_stderr = m_err.get();
  m_zek_stdlog = m_log.get();
  m_zek_stdin = m_in.get();
}

bool ui::input_interactive_p() const {
  // A non-negative setting decides outright: 1 is interactive, other values are not.
  if (interactive_mode >= 0) return interactive_mode == 1;
  return instream && isatty(fileno(instream));
}

ui *set_current_ui(ui *u) {
  ui *old = current_ui;
  current_ui = u;
  if (!main_ui) main_ui = u;
  return old;
}
