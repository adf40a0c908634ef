// Report text built in memory and written whole lines at a time, so that
// the loops over file contents (hex dumps, disassembly, symbol lists) make
// one stdio call per line instead of one per field or byte.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

class text_line {
 public:
  text_line() = default;
  text_line(const text_line &) = delete;
  text_line &operator=(const text_line &) = delete;

  // The characters are kept in a buffer of our own, and the adds are inline:
  // the C++ library's string appends are out-of-line calls, one or more per
  // field of every line.  A text added must not lie in the line itself.
  void add(std::string_view text) {
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
  }
  void add(char c) {
    if (size_ == capacity_) grow(1);
    data_[size_++] = c;
  }
  void add_spaces(size_t count) { std::memset(room(count), ' ', count); }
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
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  std::string_view str() const { return {data_, size_}; }

 private:
  // COUNT characters more at the end, left for the caller to fill.
  char *room(size_t count) {
    if (capacity_ - size_ < count) grow(count);
    char *at = data_ + size_;
    size_ += count;
    return at;
  }
  // Makes room for COUNT characters more, keeping the text.
  void grow(size_t count);
  // vsnprintf of the whole format from the start of its arguments, in place
  // of what the fast path added after `before`.
  int vformat_slowly(const char *format, va_list args, size_t before);

  // Most lines fit here; a longer one moves to the heap and stays there.
  char inline_[256];
  std::unique_ptr<char[]> heap_;
  char *data_ = inline_;
  size_t size_ = 0;
  size_t capacity_ = sizeof inline_;
};
