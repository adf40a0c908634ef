// Output streams: the abstract ui_file and its kinds (null, string, stdio,
// stderr, escape-stripping, tee).  Everything the debugger prints goes
// through one of these.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "zeksupport/attributes.h"

class ui_file {
 public:
  ui_file() = default;
  virtual ~ui_file() = default;
  ui_file(const ui_file &) = delete;
  ui_file &operator=(const ui_file &) = delete;

  virtual void write_bytes(const char *buf, long length) = 0;
  // Only for streams that override it (signal handlers use it).
  virtual void write_async_safe(const char *buf, long length);
  virtual void write_string(const char *text);
  virtual long read(char *buf, long length);
  virtual bool is_terminal();
  virtual bool acts_as_terminal() { return is_terminal(); }
  virtual bool supports_style_escapes() { return false; }
  virtual void flush_output() {}

  // printf-style output through the unpaged printer (extensions understood).
  void print_formatted(const char *fmt, ...) ZEK_PRINTF(2, 3);
  void vprint_formatted(const char *fmt, va_list args) ZEK_PRINTF(2, 0);
  void put_quoted_string(const char *text, int quoter);
  void put_quoted_chars(const char *text, int n, int quoter);
  int put_char(int c);
};

using ui_file_up = std::unique_ptr<ui_file>;

class null_file : public ui_file {
 public:
  void write_bytes(const char *, long) override {}
  void write_async_safe(const char *, long) override {}
  void write_string(const char *) override {}
};

// The sink for output that must go nowhere.
extern null_file null_stream;

class string_file : public ui_file {
 public:
  explicit string_file(bool term_out = false) : m_term_out(term_out) {}

  void write_bytes(const char *buf, long length) override;
  long read(char *buf, long length) override;
  bool acts_as_terminal() override { return m_term_out; }
  bool supports_style_escapes() override;

  const std::string &string() const { return m_string; }
  const char *c_str() const { return m_string.c_str(); }
  size_t size() const { return m_string.size(); }
  bool empty() const { return m_string.empty(); }
  void clear() { m_string.clear(); }
  std::string release() { return std::move(m_string); }

 private:
  std::string m_string;
  bool m_term_out;
};

class stdio_file : public ui_file {
 public:
  stdio_file(FILE *file, bool close_p = false);
  stdio_file();
  ~stdio_file() override;

  void write_bytes(const char *buf, long length) override;
  void write_async_safe(const char *buf, long length) override;
  void write_string(const char *text) override;
  long read(char *buf, long length) override;
  bool is_terminal() override;
  bool supports_style_escapes() override;
  void flush_output() override;

  // Closes the owned FILE, then opens name close-on-exec and owns it.
  bool open_path(const char *name, const char *mode);
  void set_stream(FILE *file);
  FILE *stream() const { return m_file; }
  int fd() const { return m_fd; }

 private:
  FILE *m_file = nullptr;
  int m_fd = -1;
  bool m_close_p = false;
  int m_terminal_fd = -1;  // the descriptor m_terminal was found for
  bool m_terminal = false;
};

// Flushes the standard output before each message, so it comes out first.
class stderr_file : public stdio_file {
 public:
  explicit stderr_file(FILE *file) : stdio_file(file, false) {}
  void write_bytes(const char *buf, long length) override;
  void write_string(const char *text) override;
};

// Drops style sequences; every other control sequence passes.
class no_terminal_escape_file : public stdio_file {
 public:
  using stdio_file::stdio_file;
  void write_bytes(const char *buf, long length) override;
  void write_string(const char *text) override;
};

// Writes to a borrowed stream, then to an owned one.
class tee_file : public ui_file {
 public:
  tee_file(ui_file *one, ui_file_up two);
  ~tee_file() override;

  void write_bytes(const char *buf, long length) override;
  void write_async_safe(const char *buf, long length) override;
  void write_string(const char *text) override;
  bool is_terminal() override { return m_one->is_terminal(); }
  bool acts_as_terminal() override { return m_one->acts_as_terminal(); }
  bool supports_style_escapes() override;
  void flush_output() override;

 private:
  ui_file *m_one;
  ui_file_up m_two;
};

void ui_file_flush(ui_file *file);
bool ui_file_is_terminal(ui_file *file);
void ui_file_write(ui_file *file, const char *buf, long length);
void ui_file_write_async_safe(ui_file *file, const char *buf, long length);
long ui_file_read(ui_file *file, char *buf, long length);
void ui_file_puts(const char *text, ui_file *file);

// TERM is set and is not exactly "dumb".
bool term_allows_styling();
