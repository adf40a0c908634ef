// The stream kinds.  Write errors of the C library are not reported.
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "zek/support/pager.h"
#include "zek/support/ui_style.h"
#include "zek/support/utils.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {
constexpr char zek_source_file[] = "zek/ui-file";
}  // namespace

// A sink that keeps nothing: not session state.
null_file null_stream;

// Raises unless the stream kind overrides it: a string_file, whose append may allocate, has no
// version fit for signal context.
void ui_file::write_async_safe(const char *, long) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                       "virtual void ui_file::write_async_safe(const char*, long int)",
                       "write_async_safe");
}

// Measures up to the first null byte and hands over to write_bytes, so a kind that defines only
// write_bytes, such as string_file, takes text both ways.
void ui_file::write_string(const char *text) {
  write_bytes(text, static_cast<long>(std::strlen(text)));
}

long ui_file::read(char *, long) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                       "virtual long int ui_file::read(char*, long int)",
                       "can't read from this file type");
}

bool ui_file::is_terminal() { return false; }

void ui_file::print_formatted(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprint_formatted(fmt, args);
  va_end(args);
}

void ui_file::vprint_formatted(const char *fmt, va_list args) { vprintf_unpaged(this, fmt, args); }

// The cast keeps bytes above 0x7f positive: 0xe9 is passed on as 233, not as a negative number
// where char is signed.
void ui_file::put_quoted_string(const char *text, int quoter) {
  for (; *text; ++text)
    emit_quoted_char(static_cast<unsigned char>(*text), putc_unpaged, this, quoter);
}

// Goes by the count and not by a terminator, so null bytes within the n characters are emitted
// too.
void ui_file::put_quoted_chars(const char *text, int n, int quoter) {
  for (int i = 0; i < n; ++i)
    emit_quoted_char(static_cast<unsigned char>(text[i]), putc_unpaged, this, quoter);
}

int ui_file::put_char(int c) { return putc_unpaged(c, this); }

void string_file::write_bytes(const char *buf, long length) {
  m_string.append(buf, static_cast<size_t>(length));
}

long string_file::read(char *, long) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                       "virtual long int string_file::read(char*, long int)",
                       "a string_file is not readable");
}

bool string_file::supports_style_escapes() {
  return m_term_out && cli_styling && term_allows_styling();
}

// A null FILE is accepted and gives descriptor -1, which is_terminal() answers with false. With
// close_p false the caller keeps ownership of the FILE.
stdio_file::stdio_file(FILE *file, bool close_p)
    : m_file(file), m_fd(file ? fileno(file) : -1), m_close_p(close_p) {}

stdio_file::stdio_file() = default;

stdio_file::~stdio_file() {
  if (m_close_p && m_file) std::fclose(m_file);
}

void stdio_file::write_bytes(const char *buf, long length) {
  std::fwrite(buf, static_cast<size_t>(length), 1, m_file);
}

void stdio_file::write_async_safe(const char *buf, long length) {
  // Straight to the descriptor, since stdio calls may not be made from a signal handler. Text
  // still waiting in the FILE's buffer comes out after this.
  ssize_t ignored = ::write(m_fd, buf, static_cast<size_t>(length));
  (void)ignored;
}

void stdio_file::write_string(const char *text) {
  // The host's console-output hook never takes the text here.
  std::fputs(text, m_file);
}

long stdio_file::read(char *buf, long length) {
  // Also wakes when the user interrupts.
  pollfd p = {m_fd, POLLIN, 0};
  // Waits without a time limit; a failed or interrupted wait returns -1 before anything is read.
  // The read then takes bytes from the descriptor, not through the FILE's buffer.
  if (select_interruptible(&p, 1, -1) < 0) return -1;
  return ::read(m_fd, buf, static_cast<size_t>(length));
}

// Asked for every line the pager writes: the answer is kept until the
// stream is pointed elsewhere.
bool stdio_file::is_terminal() {
  if (m_fd < 0) return false;
  // m_terminal_fd names the descriptor the kept answer belongs to, so isatty runs once per
  // descriptor; -1 means there is no answer yet.
  if (m_terminal_fd != m_fd) {
    m_terminal = isatty(m_fd);
    m_terminal_fd = m_fd;
  }
  return m_terminal;
}

bool stdio_file::supports_style_escapes() {
  // current_ui is tested first because zek_stdout reads through it. Only the current UI's standard
  // output gets escapes: the same terminal reached through another stream object gets none.
  return current_ui && this == zek_stdout && cli_styling && is_terminal() && term_allows_styling();
}

void stdio_file::flush_output() {
  if (m_file) std::fflush(m_file);
}

bool stdio_file::open_path(const char *name, const char *mode) {
  // The old stream is closed and its fields cleared before the new open, so when that fails the
  // object holds no file and the destructor has nothing to close a second time.
  if (m_close_p && m_file) std::fclose(m_file);
  m_close_p = false;
  m_file = nullptr;
  m_fd = -1;
  // Needed even when the descriptor number stays the same: closing 5 and opening another file
  // often gives 5 again, and the old terminal answer would be taken for the new file.
  m_terminal_fd = -1;
  FILE *f = fopen_close_on_exec(name, mode);
  if (!f) return false;
  m_file = f;
  m_fd = fileno(f);
  m_close_p = true;
  return true;
}

void stdio_file::set_stream(FILE *file) {
  m_file = file;
  m_fd = file ? fileno(file) : -1;
  m_terminal_fd = -1;
}

void stderr_file::write_bytes(const char *buf, long length) {
  // Pushes out standard output first, so that where both reach the same terminal an error appears
  // after the output written before it.
  if (current_ui && zek_stdout) zek_stdout->flush_output();
  stdio_file::write_bytes(buf, length);
}

void stderr_file::write_string(const char *text) {
  if (current_ui && zek_stdout) zek_stdout->flush_output();
  stdio_file::write_string(text);
}

void no_terminal_escape_file::write_bytes(const char *buf, long length) {
  // The buffer need not end in a null byte, which the strchr search in write_string relies on; the
  // copy supplies one.
  std::string copy(buf, static_cast<size_t>(length));
  write_string(copy.c_str());
}

void no_terminal_escape_file::write_string(const char *text) {
  for (;;) {
    const char *esc = std::strchr(text, '\033');
    if (!esc) {
      // Named as stdio_file's own write_bytes on purpose: the virtual call would come back through
      // this class's write_bytes to write_string and recurse without end.
      stdio_file::write_bytes(text, static_cast<long>(std::strlen(text)));
      return;
    }
    int n_read;
    // For "ab", a recognised four-byte sequence and "cd", the first pass writes "ab" and moves
    // text four bytes past the escape, and the next pass writes "cd".
    if (ansi_escape_length(esc, &n_read)) {
      stdio_file::write_bytes(text, esc - text);
      text = esc + n_read;
    } else {
      // Not a recognised sequence: the escape byte itself is written along with the text before
      // it, and the search resumes just after it, so the loop always advances.
      stdio_file::write_bytes(text, esc - text + 1);
      text = esc + 1;
    }
  }
}

// The first stream is borrowed and has to outlive the tee; the second is owned and goes with it.
tee_file::tee_file(ui_file *one, ui_file_up two) : m_one(one), m_two(std::move(two)) {}

tee_file::~tee_file() = default;

void tee_file::write_bytes(const char *buf, long length) {
  m_one->write_bytes(buf, length);
  m_two->write_bytes(buf, length);
}

void tee_file::write_async_safe(const char *buf, long length) {
  m_one->write_async_safe(buf, length);
  m_two->write_async_safe(buf, length);
}

void tee_file::write_string(const char *text) {
  m_one->write_string(text);
  m_two->write_string(text);
}

bool tee_file::supports_style_escapes() {
  // Only the first stream is asked whether it acts as a terminal, yet both receive the same bytes,
  // so styled text reaches the second stream with its escapes.
  return current_ui && this == zek_stdout && m_one->acts_as_terminal() && cli_styling &&
         term_allows_styling();
}

void tee_file::flush_output() {
  m_one->flush_output();
  m_two->flush_output();
}

void ui_file_flush(ui_file *file) { file->flush_output(); }
bool ui_file_is_terminal(ui_file *file) { return file->is_terminal(); }
void ui_file_write(ui_file *file, const char *buf, long length) { file->write_bytes(buf, length); }
void ui_file_write_async_safe(ui_file *file, const char *buf, long length) {
  file->write_async_safe(buf, length);
}
long ui_file_read(ui_file *file, char *buf, long length) { return file->read(buf, length); }
void ui_file_puts(const char *text, ui_file *file) { file->write_string(text); }

// One switch for the whole process: with it off, no stream kind here reports support for style
// escapes.
bool cli_styling = true;

// An unset TERM counts as no styling, just like "dumb". The environment is read at each call, so a
// later change of TERM takes effect.
bool term_allows_styling() {
  const char *term = std::getenv("TERM");
  return term && std::strcmp(term, "dumb") != 0;
}

void _install_ui_file() { register_session_snapshot(cli_styling); }
