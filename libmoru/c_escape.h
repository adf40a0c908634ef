// Decoding one C escape sequence (the text after a backslash), shared by the
// preprocessor, the assembler and the debugger.  Each of them speaks its own
// dialect, described by a c_escape_rules value; the messages stay with them.
#pragma once

#include <cstdint>

// What the escape turned out to be.
enum class c_escape_kind {
  end,        // nothing after the backslash; nothing consumed
  control,    // a letter of the dialect's control letters (\n, \t, ...)
  octal,      // octal digits
  hex,        // \x (or \X) and the hex digits after it, perhaps none
  universal,  // \u or \U and up to 4 or 8 hex digits, perhaps none
  other,      // any other character, standing for itself
};

struct c_escape_rules {
  // The letters, out of "abeEfnrtv", that stand for control characters:
  // a 7, b 8, e and E 27, f 12, n 10, r 13, t 9, v 11.
  const char *control_letters;
  // At most this many octal digits (0: a digit stands for itself);
  // with octal_takes_8_9 the digits 8 and 9 count too, still weighed in eights.
  int octal_digits;
  bool octal_takes_8_9;
  // \x starts a hex escape taking every hex digit after it; \X as well
  // with hex_upper_x.
  bool hex;
  bool hex_upper_x;
  // \u and \U take up to 4 and 8 hex digits.
  bool universal;
  // Octal and hex values are reduced modulo 2^value_bits (8 to 64).
  unsigned value_bits;
};

struct c_escape {
  c_escape_kind kind;
  char letter;       // the character after the backslash (0 for end)
  uint64_t value;    // control: its code; octal, hex, universal: the number;
                     // other: the character as an unsigned byte; end: 0
  int digits;        // digits taken by octal, hex and universal escapes
  bool overflow;     // a digit's bits were shifted out of value_bits
  const char *next;  // just past the escape
};

// Decodes the escape at TEXT, the character after a backslash.  END bounds
// the text; a null END means the text ends at its NUL character.
[[nodiscard]] c_escape decode_c_escape(const char *text, const char *end,
                                       const c_escape_rules &rules);
