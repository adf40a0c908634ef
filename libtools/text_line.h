// Report text built in memory and written whole lines at a time, so that
// the loops over file contents (hex dumps, disassembly, symbol lists) make
// one stdio call per line instead of one per field or byte.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class text_line {
 public:
  text_line() { text_.reserve(256); }

  void add(std::string_view text) { text_.append(text); }
  void add(char c) { text_.push_back(c); }
  void add_spaces(size_t count) { text_.append(count, ' '); }
  // Exactly `digits` lower-case hexadecimal digits: the value's low ones,
  // with leading zeros.
  void add_hex(uint64_t value, int digits);
  // The value in base 8, 10 or 16 (lower case), zero-padded to at least
  // `min_digits` digits, as "%0*lo", "%0*lu" or "%0*lx" would print it.
  void add_unsigned(uint64_t value, unsigned base, int min_digits = 1);
  // The text padded with blanks to `width` columns: after it ("%-*s") or
  // before it ("%*s").
  void add_left(std::string_view text, size_t width);
  void add_right(std::string_view text, size_t width);
  // printf formatting; the conversions the reports use most (%s, %c, %d,
  // %u, %x, %#x and their l forms, without width or precision) are done
  // here, anything else through vsnprintf.
  void format(const char *format, ...) __attribute__((format(printf, 2, 3)));
  // As format; returns the number of characters added.
  int vformat(const char *format, va_list args);

  // Writes the text to the stream and empties the line.
  void write(FILE *stream);
  void clear() { text_.clear(); }
  bool empty() const { return text_.empty(); }
  size_t size() const { return text_.size(); }
  const std::string &str() const { return text_; }

 private:
  // vsnprintf of the whole format from the start of its arguments, in place
  // of what the fast path added after `before`.
  int vformat_slowly(const char *format, va_list args, size_t before);

  std::string text_;
};
