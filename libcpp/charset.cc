// String and character literals: escapes interpreted into the execution
// character sets (UTF-8 for narrow text, UTF-16 or UTF-32 units in the
// target's byte order for the wide kinds) and character constant values.
#include <cstring>
#include <string>

#include "libcpp/internal.h"
#include "libmoru/c_escape.h"

namespace {

// Appends UTF-8 text converted to the converter's set; a failure is
// reported with the message and the text is dropped.
void emit(cpp_preprocessor *pfile, const cpp_conversion &conv, const unsigned char *text,
          size_t length, std::string *out, const char *message) {
  if (!conv.func(conv, text, length, out)) cpp_report_errno(pfile, LEVEL_ERROR, message);
}

// Octal and hex values are masked to the converter's width afterwards, with
// their warnings; universal names are read by ucn.cc.
constexpr c_escape_rules literal_escapes = {
    .control_letters = "abeEfnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = true,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 32,
};

// Converts the contents of one literal (after its prefix and quote).
void convert_literal(cpp_preprocessor *pfile, const cpp_counted_text &literal,
                     const cpp_conversion &conv, std::string *out) {
  // The literal arrives with its prefix and quotes. The first quote of either sort ends the
  // prefix; text without a quote adds nothing to the output.
  const unsigned char *p = literal.text;
  const unsigned char *limit = literal.text + literal.length;
  while (p < limit && *p != '"' && *p != '\'') p++;
  if (p >= limit) return;
  // An R directly before the quote marks a raw string, whatever encoding prefix precedes it, as in
  // LR"(x)".
  bool raw = p > literal.text && p[-1] == 'R';
  unsigned char quote = *p++;
  // The closing quote is searched from the back, so a user-defined suffix such as the _km in
  // "5"_km is left out, and escaped quotes inside the text don't end it early.
  const unsigned char *end = limit;
  while (end > p && end[-1] != quote) end--;
  if (end > p) end--;
  if (raw) {
    // Between "(" and the ")" before the closing delimiter; no escapes.
    const unsigned char *open = p;
    while (open < end && *open != '(') open++;
    // Searching backwards finds the last parenthesis, so the text may contain others. For
    // R"x(ab)x" the contents are x(ab)x: open is at 1, close ends at 5, and the two characters
    // from 2 are emitted.
    const unsigned char *close = end;
    while (close > open && close[-1] != ')') close--;
    if (open < end && close > open + 1)
      emit(pfile, conv, open + 1, size_t(close - 1 - (open + 1)), out,
           "converting to execution character set");
    return;
  }
  unsigned width = unsigned(conv.width);
  // A width of 8 gives 0xFF. Shifting a 32-bit value by 32 is undefined, hence the separate case
  // for full width.
  uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  cpp_normalize_state nst;
  while (p < end) {
    if (*p != '\\') {
      // The stretch up to the next backslash is converted in one call. No byte of a multibyte
      // UTF-8 character equals a backslash, so a character is never split between calls.
      const unsigned char *run = p;
      while (p < end && *p != '\\') p++;
      emit(pfile, conv, run, size_t(p - run), out, "converting to execution character set");
      continue;
    }
    p++;
    // A backslash with nothing after it is dropped without a message.
    if (p >= end) break;
    if (*p == 'u' || *p == 'U') {
      // Universal names follow the identifier rules of ucn.cc.
      p++;
      // The reader gets the address of p and moves it itself, so this branch goes back to the loop
      // without touching e.next.
      uint32_t ucn = _cpp_valid_ucn(pfile, &p, end, 0, &nst);
      std::string utf8;
      _cpp_put_utf8(&utf8, ucn);
      if (utf8.size() > 6) {
        cpp_report_errno(pfile, LEVEL_ERROR, "converting UCN to source character set");
        continue;
      }
      emit(pfile, conv, reinterpret_cast<const unsigned char *>(utf8.data()), utf8.size(), out,
           "converting UCN to execution character set");
      continue;
    }
    const c_escape e = decode_c_escape(reinterpret_cast<const char *>(p),
                                       reinterpret_cast<const char *>(end), literal_escapes);
    p = reinterpret_cast<const unsigned char *>(e.next);
    const unsigned char c = uint8_t(e.letter);
    uint32_t value = uint32_t(e.value);
    bool numeric = false;
    switch (e.kind) {
      case c_escape_kind::control:
        if ((c == 'e' || c == 'E') && pfile->settings.pedantic)
          cpp_report_pedantic(pfile, WARN_NONE, "non-ISO-standard escape sequence, '\\%c'", int(c));
        break;
      case c_escape_kind::hex:
        // The error leaves no character in the output; the loop resumes at e.next, which was
        // already stored in p.
        if (e.digits == 0) {
          cpp_report(pfile, LEVEL_ERROR, "\\x used with no following hex digits");
          continue;
        }
        // With 8-bit characters \x1ff is reported and cut to 0xFF, while a 16-bit or wider literal
        // keeps 0x1FF. The overflow flag covers values too big for the 32 bits decoded.
        if (e.overflow || (value & ~mask)) {
          cpp_report_pedantic(pfile, WARN_NONE, "hex escape sequence out of range");
          value &= mask;
        }
        numeric = true;
        break;
      case c_escape_kind::octal:
        // Three octal digits reach at most 0777, that is 511, so this matters for widths below 9
        // bits: \777 becomes 0xFF in an 8-bit set.
        if (value & ~mask) {
          cpp_report_pedantic(pfile, WARN_NONE, "octal escape sequence out of range");
          value &= mask;
        }
        numeric = true;
        break;
      case c_escape_kind::end:
      case c_escape_kind::universal:
      case c_escape_kind::other:
        // These four stand for themselves and need no message. Other unknown escapes are reported
        // but still go on to the output code below.
        if (c == '\\' || c == '\'' || c == '"' || c == '?') break;
        if (c == '(' || c == '{' || c == '[' || c == '%') {
          if (pfile->settings.pedantic)
            cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%c'", int(c));
        } else if (c >= 0x20 && c < 0x7F) {
          cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%c'", int(c));
        } else {
          // A character that can't be printed is named by its octal value, so byte 1 appears as
          // \001 in the message.
          char text[8];
          snprintf(text, sizeof text, "%03o", unsigned(c));
          cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%s'", text);
        }
        break;
    }
    if (numeric) {
      // Octal and hex escapes name a target unit directly and bypass conversion: \x80 in a narrow
      // UTF-8 string stays the single byte 80, which the converter would reject as malformed.
      // Other escapes are source characters and must be converted.
      put_numeric_escape(pfile, value, out, conv.width);
    } else {
      unsigned char one = uint8_t(value);
      emit(pfile, conv, &one, 1, out, "converting escape sequence to execution character set");
    }
  }
}

}  // namespace

// Every piece is converted with the set chosen by kind, not by its own prefix, and the results are
// joined. Problems are only reported through diagnostics; the result is true in all cases.
bool cpp_translate_strings(cpp_preprocessor *pfile, const cpp_counted_text *from, size_t count,
                           cpp_counted_text *to, cpp_lexeme_kind kind) {
  const cpp_conversion &conv = conversion_for_kind(pfile, kind);
  std::string out;
  for (size_t i = 0; i < count; i++) convert_literal(pfile, from[i], conv, &out);
  // The terminator has the width of one target character and counts in to->length: u"a" with 8-bit
  // bytes yields four bytes, two for the letter and two zeros. The extra zero byte stored further
  // down is outside that length.
  put_numeric_escape(pfile, 0, &out, conv.width);
  unsigned char *text = _cpp_unaligned_bytes(pfile, out.size() + 1);
  memcpy(text, out.data(), out.size());
  text[out.size()] = '\0';
  to->text = text;
  to->length = uint32_t(out.size());
  return true;
}

// Escapes are still interpreted here; what is left out is the conversion to the narrow execution
// set, so the text stays UTF-8.
bool cpp_join_strings_untranslated(cpp_preprocessor *pfile, const cpp_counted_text *from,
                                   size_t count, cpp_counted_text *to) {
  // The copy conversion in place of the narrow one.
  const cpp_conversion &copy = pfile->utf8_conversion;
  std::string out;
  for (size_t i = 0; i < count; i++) convert_literal(pfile, from[i], copy, &out);
  put_numeric_escape(pfile, 0, &out, copy.width);
  unsigned char *text = _cpp_unaligned_bytes(pfile, out.size() + 1);
  memcpy(text, out.data(), out.size());
  text[out.size()] = '\0';
  to->text = text;
  to->length = uint32_t(out.size());
  return true;
}

uint32_t cpp_char_constant_value(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                                 unsigned *chars_seen, int *unsignedp) {
  const cpp_counted_text &literal = lexeme->val.text;
  size_t prefix = 0;
  while (prefix < literal.length && literal.text[prefix] != '\'') prefix++;
  *chars_seen = 0;
  *unsignedp = 0;
  // Two quotes after the prefix leave no room for a character: '' has length 2 with prefix 0, and
  // L'' has length 3 with prefix 1.
  if (literal.length <= prefix + 2) {
    cpp_report(pfile, LEVEL_ERROR, "empty character constant");
    return 0;
  }
  cpp_lexeme_kind kind = cpp_userdef_char_strip(lexeme->kind);
  const cpp_conversion &conv = conversion_for_kind(pfile, kind);
  unsigned width = unsigned(conv.width);
  std::string out;
  convert_literal(pfile, literal, conv, &out);
  const cpp_settings &s = pfile->settings;
  uint32_t result = 0;
  if (kind == CPP_CHAR) {
    unsigned w = unsigned(s.char_precision);
    // The number of characters an int can hold, 4 for a 32-bit int and 8-bit characters. Only the
    // first max characters enter the value.
    size_t max = w ? s.int_precision / w : 1;
    size_t n = out.size();
    uint32_t mask = w >= 32 ? 0xFFFFFFFFu : (1u << w) - 1;
    // Earlier characters end up in higher bits: 'ab' gives 0x61 << 8 | 0x62, which is 0x6162.
    for (size_t i = 0; i < n && i < max; i++)
      result = w < 32 ? (result << w) | (uint8_t(out[i]) & mask) : uint8_t(out[i]);
    // A constant that is too long gets this warning alone, not the multi-character one as well.
    if (n > max) {
      cpp_report(pfile, LEVEL_WARNING, "character constant too long for its type");
      n = max;
    } else if (n > 1 && s.warn_multichar) {
      cpp_report_warning(pfile, WARN_MULTICHAR, "multi-character character constant");
    }
    bool unsigned_result;
    unsigned bits;
    // Several characters make a signed value of int width; a single one follows the signedness and
    // width of char.
    if (n > 1) {
      unsigned_result = false;
      bits = unsigned(s.int_precision);
    } else {
      unsigned_result = s.unsigned_char;
      bits = w;
    }
    // The value is extended to 32 bits from its top bit: '\xff' gives 0xFFFFFFFF where char is
    // signed and 0xFF where it is unsigned.
    if (bits < 32) {
      uint32_t m = (1u << bits) - 1;
      if (unsigned_result || !((result >> (bits - 1)) & 1))
        result &= m;
      else
        result |= ~m;
    }
    *chars_seen = unsigned(n);
    *unsignedp = unsigned_result;
    return result;
  }
  unsigned bytes = width / 8 ? width / 8 : 1;
  // Only the last unit counts, so L'ab' has the value of b. If conversion produced too little for
  // a unit, the value stays 0.
  if (out.size() >= bytes) {
    size_t start = out.size() - bytes;
    for (unsigned i = 0; i < bytes; i++) {
      // Bytes are taken from the most significant down, which for a little-endian target means
      // reading the unit backwards.
      unsigned char b = uint8_t(out[start + (s.bytes_big_endian ? i : bytes - 1 - i)]);
      result = (result << 8) | b;
    }
  }
  if (out.size() > bytes)
    cpp_report(pfile, LEVEL_WARNING, "character constant too long for its type");
  // Of the kinds handled here only wchar_t can be signed, depending on the settings.
  bool unsigned_result = kind != CPP_WCHAR || s.unsigned_wchar;
  if (width < 32) {
    uint32_t m = (1u << width) - 1;
    if (unsigned_result || !((result >> (width - 1)) & 1))
      result &= m;
    else
      result |= ~m;
  }
  *chars_seen = 1;
  *unsignedp = unsigned_result;
  return result;
}
