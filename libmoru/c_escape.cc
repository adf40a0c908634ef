// One C escape sequence decoded under a dialect's rules; see c_escape.h.
#include "libmoru/c_escape.h"

#include <cstring>

namespace {

struct control_letter {
  char letter;
  unsigned char code;
};

constexpr control_letter control_codes[] = {
    {'a', 7}, {'b', 8}, {'e', 27}, {'E', 27}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'v', 11},
};

// The character at P as an unsigned byte, or -1 at the end of the text.
int at(const char *p, const char *end) {
  if (end != nullptr ? p >= end : *p == '\0') return -1;
  return static_cast<unsigned char>(*p);
}

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Appends one digit, keeping the value within the rules' bits and noting
// when the whole number would not fit them.
void add_digit(c_escape *e, uint64_t mask, unsigned base, unsigned digit) {
  if (e->value > (mask - digit) / base) e->overflow = true;
  e->value = (e->value * base + digit) & mask;
  ++e->digits;
}

}  // namespace

c_escape decode_c_escape(const char *text, const char *end, const c_escape_rules &rules) {
  c_escape e{c_escape_kind::end, 0, 0, 0, false, text};
  int c = at(text, end);
  if (c < 0) return e;
  const char *p = text + 1;
  e.letter = static_cast<char>(c);
  const uint64_t mask =
      rules.value_bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << rules.value_bits) - 1;
  const int last_octal = rules.octal_takes_8_9 ? '9' : '7';
  if (rules.octal_digits > 0 && c >= '0' && c <= last_octal) {
    e.kind = c_escape_kind::octal;
    add_digit(&e, mask, 8, unsigned(c - '0'));
    for (int d; e.digits < rules.octal_digits && (d = at(p, end)) >= '0' && d <= last_octal; ++p)
      add_digit(&e, mask, 8, unsigned(d - '0'));
  } else if (rules.hex && (c == 'x' || (c == 'X' && rules.hex_upper_x))) {
    e.kind = c_escape_kind::hex;
    for (int d; (d = hex_value(at(p, end))) >= 0; ++p) add_digit(&e, mask, 16, unsigned(d));
  } else if (rules.universal && (c == 'u' || c == 'U')) {
    e.kind = c_escape_kind::universal;
    const int most = c == 'u' ? 4 : 8;
    for (int d; e.digits < most && (d = hex_value(at(p, end))) >= 0; ++p)
      add_digit(&e, mask, 16, unsigned(d));
  } else {
    e.kind = c_escape_kind::other;
    e.value = static_cast<unsigned char>(c);
    if (c != 0 && std::strchr(rules.control_letters, c) != nullptr) {
      for (const control_letter &l : control_codes)
        if (l.letter == c) {
          e.kind = c_escape_kind::control;
          e.value = l.code;
        }
    }
  }
  e.next = p;
  return e;
}
