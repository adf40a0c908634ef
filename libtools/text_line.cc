// The report line buffer and its small formatter.  The formatter exists
// because the disassembler's printer hands over a handful of tiny formats
// per instruction, and a full vsnprintf for each was most of -d's time.
#include "libtools/text_line.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

void text_line::grow(size_t count) {
  // As a std::string would refuse it, rather than a size that wraps.
  if (count > std::numeric_limits<size_t>::max() / 2 - size_) throw std::length_error("text_line");
  size_t capacity = capacity_ * 2;
  if (capacity - size_ < count) capacity = size_ + count;
  std::unique_ptr<char[]> bigger(new char[capacity]);
  std::memcpy(bigger.get(), data_, size_);
  heap_ = std::move(bigger);
  data_ = heap_.get();
  capacity_ = capacity;
}

void text_line::add_hex(uint64_t value, int digits) {
  if (digits <= 0) return;
  char *at = room(static_cast<size_t>(digits));
  if (digits > 16) {
    std::memset(at, '0', static_cast<size_t>(digits - 16));
    at += digits - 16;
    digits = 16;
  }
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    *at++ = kHexDigits[(value >> shift) & 0xf];
}

void text_line::add_unsigned(uint64_t value, unsigned base, int min_digits) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = kHexDigits[value % base];
    value /= base;
  } while (value != 0);
  size_t zeros = n < min_digits ? static_cast<size_t>(min_digits - n) : 0;
  char *at = room(zeros + static_cast<size_t>(n));
  std::memset(at, '0', zeros);
  at += zeros;
  while (n > 0) *at++ = digits[--n];
}

void text_line::add_left(std::string_view text, size_t width) {
  add(text);
  if (text.size() < width) add_spaces(width - text.size());
}

void text_line::add_right(std::string_view text, size_t width) {
  if (text.size() < width) add_spaces(width - text.size());
  add(text);
}

void text_line::format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vformat(format, args);
  va_end(args);
}

int text_line::vformat(const char *format, va_list args) {
  // The printer's commonest calls: one character, one name.
  if (format[0] == '%' && format[1] != '\0' && format[2] == '\0') {
    if (format[1] == 'c') {
      add(static_cast<char>(va_arg(args, int)));
      return 1;
    }
    if (format[1] == 's') {
      const char *s = va_arg(args, const char *);
      std::string_view text = s != nullptr ? s : "(null)";
      add(text);
      return static_cast<int>(text.size());
    }
  }
  size_t before = size_;
  va_list original;
  va_copy(original, args);
  bool handled = true;
  for (const char *p = format; handled;) {
    const char *percent = p;
    while (*percent != '\0' && *percent != '%') ++percent;
    add(std::string_view(p, static_cast<size_t>(percent - p)));
    if (*percent == '\0') break;
    p = percent + 1;
    if (*p == '%') {
      add('%');
      ++p;
      continue;
    }
    // Handled here: an optional "#" (with x only), an optional "l" (not
    // with s or c) and one of d i u x s c.  Anything else, a width or a
    // precision among them, sends the whole format to vsnprintf.
    bool alternate = *p == '#';
    if (alternate) ++p;
    bool is_long = *p == 'l';
    if (is_long) ++p;
    char conversion = *p;
    if (conversion == '\0' || (alternate && conversion != 'x') ||
        (is_long && (conversion == 's' || conversion == 'c'))) {
      handled = false;
      break;
    }
    ++p;
    switch (conversion) {
      case 'c':
        add(static_cast<char>(va_arg(args, int)));
        break;
      case 's': {
        const char *s = va_arg(args, const char *);
        add(s != nullptr ? s : "(null)");
        break;
      }
      case 'd':
      case 'i': {
        long value = is_long ? va_arg(args, long) : va_arg(args, int);
        unsigned long magnitude = static_cast<unsigned long>(value);
        if (value < 0) {
          add('-');
          magnitude = 0 - magnitude;
        }
        add_unsigned(magnitude, 10);
        break;
      }
      case 'u':
      case 'x': {
        unsigned long value = is_long ? va_arg(args, unsigned long) : va_arg(args, unsigned);
        if (alternate && value != 0) add("0x");
        add_unsigned(value, conversion == 'x' ? 16 : 10);
        break;
      }
      default:
        handled = false;
        break;
    }
  }
  int n = handled ? static_cast<int>(size_ - before) : vformat_slowly(format, original, before);
  va_end(original);
  return n;
}

int text_line::vformat_slowly(const char *format, va_list args, size_t before) {
  size_ = before;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
    add(std::string_view(small, static_cast<size_t>(n)));
  } else if (n >= 0) {
    // Room for the 0 vsnprintf writes after the text, which is not kept.
    std::vsnprintf(room(static_cast<size_t>(n) + 1), static_cast<size_t>(n) + 1, format, copy);
    --size_;
  }
  va_end(copy);
  return n;
}

void text_line::write(FILE *stream) {
  if (size_ != 0) std::fwrite(data_, 1, size_, stream);
  size_ = 0;
}
