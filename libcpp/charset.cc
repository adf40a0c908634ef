// String and character literals: escapes interpreted into the execution
// character sets (UTF-8 for narrow text, UTF-16 or UTF-32 units in the
// target's byte order for the wide kinds) and character constant values.
#include <cstring>
#include <string>

#include "libcpp/internal.h"

namespace {

unsigned unit_width(const cpp_preprocessor *pfile, cpp_lexeme_kind kind) {
  switch (kind) {
    case CPP_WCHAR:
    case CPP_WSTRING:
      return unsigned(pfile->settings.wchar_precision);
    case CPP_CHAR16:
    case CPP_STRING16:
      return 16;
    case CPP_CHAR32:
    case CPP_STRING32:
      return 32;
    default:
      return unsigned(pfile->settings.char_precision);
  }
}

void put_unit(const cpp_preprocessor *pfile, std::string *out, uint32_t value, unsigned width) {
  unsigned bytes = width / 8 ? width / 8 : 1;
  for (unsigned i = 0; i < bytes; i++) {
    unsigned shift = pfile->settings.bytes_big_endian ? (bytes - 1 - i) * 8 : i * 8;
    *out += char((value >> shift) & 0xFF);
  }
}

void put_utf8(std::string *out, uint32_t c) {
  if (c < 0x80) {
    *out += char(c);
  } else if (c < 0x800) {
    *out += char(0xC0 | (c >> 6));
    *out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += char(0xE0 | (c >> 12));
    *out += char(0x80 | ((c >> 6) & 0x3F));
    *out += char(0x80 | (c & 0x3F));
  } else {
    *out += char(0xF0 | ((c >> 18) & 0x07));
    *out += char(0x80 | ((c >> 12) & 0x3F));
    *out += char(0x80 | ((c >> 6) & 0x3F));
    *out += char(0x80 | (c & 0x3F));
  }
}

// One source character (UTF-8) into the execution set of the width.
void put_char(const cpp_preprocessor *pfile, std::string *out, uint32_t c, unsigned width) {
  if (width <= 8) {
    put_utf8(out, c);
  } else if (width == 16 && c > 0xFFFF) {
    put_unit(pfile, out, 0xD800 + ((c - 0x10000) >> 10), 16);
    put_unit(pfile, out, 0xDC00 + (c & 0x3FF), 16);
  } else {
    put_unit(pfile, out, c, width);
  }
}

uint32_t decode_source_char(const unsigned char **p, const unsigned char *limit) {
  unsigned char c = **p;
  if (c < 0x80) {
    (*p)++;
    return c;
  }
  int length = 0;
  while (length < 6 && (c & (0x80 >> length))) length++;
  if (length < 2 || *p + length > limit) {
    (*p)++;
    return c;
  }
  uint32_t value = c & ((1u << (7 - length)) - 1);
  for (int i = 1; i < length; i++) {
    if (((*p)[i] & 0xC0) != 0x80) {
      (*p)++;
      return c;
    }
    value = (value << 6) | ((*p)[i] & 0x3F);
  }
  *p += length;
  return value;
}

bool hex(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned hex_value(unsigned char c) {
  return c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
}

// Converts the contents of one literal (after its prefix and quote).
void convert_literal(cpp_preprocessor *pfile, const cpp_counted_text &literal, unsigned width,
                     bool translate, std::string *out) {
  const unsigned char *p = literal.text;
  const unsigned char *limit = literal.text + literal.length;
  while (p < limit && *p != '"' && *p != '\'') p++;
  if (p >= limit) return;
  unsigned char quote = *p++;
  const unsigned char *end = limit;
  while (end > p && end[-1] != quote) end--;
  if (end > p) end--;
  uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  while (p < end) {
    if (*p != '\\') {
      uint32_t c = decode_source_char(&p, end);
      if (translate)
        put_char(pfile, out, c, width);
      else
        put_utf8(out, c);
      continue;
    }
    p++;
    if (p >= end) break;
    unsigned char c = *p++;
    uint32_t value;
    bool numeric = false;
    switch (c) {
      case '\\':
      case '\'':
      case '"':
      case '?':
        value = c;
        break;
      case '(':
      case '{':
      case '[':
      case '%':
        if (pfile->settings.pedantic)
          cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%c'", int(c));
        value = c;
        break;
      case 'a':
        value = 7;
        break;
      case 'b':
        value = 8;
        break;
      case 'f':
        value = 12;
        break;
      case 'n':
        value = 10;
        break;
      case 'r':
        value = 13;
        break;
      case 't':
        value = 9;
        break;
      case 'v':
        value = 11;
        break;
      case 'e':
      case 'E':
        if (pfile->settings.pedantic)
          cpp_report_pedantic(pfile, WARN_NONE, "non-ISO-standard escape sequence, '\\%c'", int(c));
        value = 27;
        break;
      case 'x': {
        if (p >= end || !hex(*p)) {
          cpp_report(pfile, LEVEL_ERROR, "\\x used with no following hex digits");
          continue;
        }
        bool overflow = false;
        value = 0;
        while (p < end && hex(*p)) {
          if (value >> 28) overflow = true;
          value = (value << 4) | hex_value(*p++);
        }
        if (overflow || (value & ~mask)) {
          cpp_report_pedantic(pfile, WARN_NONE, "hex escape sequence out of range");
          value &= mask;
        }
        numeric = true;
        break;
      }
      case 'u':
      case 'U': {
        unsigned digits = c == 'u' ? 4 : 8;
        value = 0;
        unsigned n = 0;
        while (n < digits && p < end && hex(*p)) {
          value = (value << 4) | hex_value(*p++);
          n++;
        }
        if (n < digits) {
          cpp_report(pfile, LEVEL_ERROR, "incomplete universal character name");
          continue;
        }
        if (translate)
          put_char(pfile, out, value, width);
        else
          put_utf8(out, value);
        continue;
      }
      default:
        if (c >= '0' && c <= '7') {
          value = unsigned(c - '0');
          for (int k = 0; k < 2 && p < end && *p >= '0' && *p <= '7'; k++)
            value = value * 8 + unsigned(*p++ - '0');
          if (value & ~mask) {
            cpp_report_pedantic(pfile, WARN_NONE, "octal escape sequence out of range");
            value &= mask;
          }
          numeric = true;
          break;
        }
        if (c >= 0x20 && c < 0x7F)
          cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%c'", int(c));
        else {
          char text[8];
          snprintf(text, sizeof text, "%03o", unsigned(c));
          cpp_report_pedantic(pfile, WARN_NONE, "unknown escape sequence: '\\%s'", text);
        }
        value = c;
        break;
    }
    if (numeric && translate)
      put_unit(pfile, out, value, width);
    else if (translate)
      put_char(pfile, out, value, width);
    else
      *out += char(value);
  }
}

}  // namespace

bool cpp_translate_strings(cpp_preprocessor *pfile, const cpp_counted_text *from, size_t count,
                           cpp_counted_text *to, cpp_lexeme_kind kind) {
  unsigned width = unit_width(pfile, kind);
  std::string out;
  for (size_t i = 0; i < count; i++) convert_literal(pfile, from[i], width, true, &out);
  put_unit(pfile, &out, 0, width);
  unsigned char *text = _cpp_unaligned_bytes(pfile, out.size() + 1);
  memcpy(text, out.data(), out.size());
  text[out.size()] = '\0';
  to->text = text;
  to->length = uint32_t(out.size());
  return true;
}

bool _cpp_interpret_string_notranslate(cpp_preprocessor *pfile, const cpp_counted_text *from,
                                       size_t count, cpp_counted_text *to) {
  std::string out;
  for (size_t i = 0; i < count; i++) convert_literal(pfile, from[i], 8, false, &out);
  out += '\0';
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
  if (literal.length <= prefix + 2) {
    cpp_report(pfile, LEVEL_ERROR, "empty character constant");
    return 0;
  }
  cpp_lexeme_kind kind = lexeme->kind;
  if (kind >= CPP_CHAR_USERDEF && kind <= CPP_CHAR32_USERDEF)
    kind = cpp_lexeme_kind(kind - CPP_CHAR_USERDEF + CPP_CHAR);
  unsigned width = unit_width(pfile, kind);
  std::string out;
  convert_literal(pfile, literal, width, true, &out);
  const cpp_settings &s = pfile->settings;
  uint32_t result = 0;
  if (kind == CPP_CHAR) {
    unsigned w = unsigned(s.char_precision);
    size_t max = w ? s.int_precision / w : 1;
    size_t n = out.size();
    uint32_t mask = w >= 32 ? 0xFFFFFFFFu : (1u << w) - 1;
    for (size_t i = 0; i < n && i < max; i++)
      result = w < 32 ? (result << w) | (uint8_t(out[i]) & mask) : uint8_t(out[i]);
    if (n > max) {
      cpp_report(pfile, LEVEL_WARNING, "character constant too long for its type");
      n = max;
    } else if (n > 1 && s.warn_multichar) {
      cpp_report_warning(pfile, WARN_MULTICHAR, "multi-character character constant");
    }
    bool unsigned_result;
    unsigned bits;
    if (n > 1) {
      unsigned_result = false;
      bits = unsigned(s.int_precision);
    } else {
      unsigned_result = s.unsigned_char;
      bits = w;
    }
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
  if (out.size() >= bytes) {
    size_t start = out.size() - bytes;
    for (unsigned i = 0; i < bytes; i++) {
      unsigned char b = uint8_t(out[start + (s.bytes_big_endian ? i : bytes - 1 - i)]);
      result = (result << 8) | b;
    }
  }
  if (out.size() > bytes)
    cpp_report(pfile, LEVEL_WARNING, "character constant too long for its type");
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
