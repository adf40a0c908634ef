// The printf format parser: escapes of user formats, then one pass that
// validates each conversion and records its argument class.
#include "zeksupport/format.h"

#include <cstring>
#include <string>

#include "libmoru/c_escape.h"
#include "zeksupport/errors.h"

namespace {

// A format's escapes: the control letters and \" and \\; nothing numeric.
constexpr c_escape_rules format_escapes = {
    .control_letters = "abefnrtv",
    .octal_digits = 0,
    .octal_takes_8_9 = false,
    .hex = false,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 8,
};

// The format text itself: the whole string with extensions, else up to the
// closing double quote with C escapes decoded.
std::string source_text(const char **text, bool extensions) {
  const char *p = *text;
  if (extensions) {
    *text = p + std::strlen(p);
    return std::string(p);
  }
  std::string out;
  while (*p && *p != '"') {
    if (*p != '\\') {
      out += *p++;
      continue;
    }
    const c_escape e = decode_c_escape(p + 1, nullptr, format_escapes);
    if (e.kind == c_escape_kind::control)
      out += static_cast<char>(e.value);
    else if (e.kind == c_escape_kind::other && (e.letter == '"' || e.letter == '\\'))
      out += e.letter;
    else
      raise_error("Unrecognized escape character \\%c in format string.", e.letter);
    p = e.next;
  }
  *text = p;
  return out;
}

[[noreturn]] void incomplete() {
  raise_error("Incomplete format specifier at end of format string");
}

}  // namespace

printf_pieces::printf_pieces(const char **text, bool extensions) {
  std::string f = source_text(text, extensions);
  size_t room = f.size() * 2 + 1000;
  m_storage = std::make_unique<char[]>(room);
  char *store = m_storage.get();
  auto keep = [&](const char *from, size_t length) {
    char *at = store;
    std::memcpy(store, from, length);
    store[length] = '\0';
    store += length + 1;
    return at;
  };

  const char *s = f.c_str();
  const char *literal = s;
  const char *p = s;
  while (*p) {
    if (*p != '%') {
      ++p;
      continue;
    }
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    if (p > literal)
      m_pieces.push_back({keep(literal, static_cast<size_t>(p - literal)), literal_text, 0});
    const char *start = p++;
    bool seen_hash = false, seen_zero = false, seen_space = false, seen_plus = false;
    for (;; ++p) {
      if (*p == '#')
        seen_hash = true;
      else if (*p == '0')
        seen_zero = true;
      else if (*p == ' ')
        seen_space = true;
      else if (*p == '+')
        seen_plus = true;
      else if (*p != '-')
        break;
    }
    int n_int_args = 0;
    if (extensions && *p == '*') {
      ++n_int_args;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') ++p;
    }
    bool seen_prec = false;
    if (*p == '.') {
      seen_prec = true;
      ++p;
      if (extensions && *p == '*') {
        ++n_int_args;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') ++p;
      }
    }
    bool seen_h = false, seen_l = false, seen_ll = false, seen_big_l = false, seen_z = false;
    bool seen_big_h = false, seen_big_d = false, seen_double_big_d = false;
    if (*p == 'h') {
      seen_h = true;
      ++p;
    } else if (*p == 'l') {
      ++p;
      if (*p == 'l') {
        seen_ll = true;
        ++p;
      } else {
        seen_l = true;
      }
    } else if (*p == 'L') {
      seen_big_l = true;
      ++p;
    } else if (*p == 'z') {
      seen_z = true;
      ++p;
    } else if (*p == 'H') {
      seen_big_h = true;
      ++p;
    } else if (*p == 'D') {
      ++p;
      if (*p == 'D') {
        seen_double_big_d = true;
        ++p;
      } else {
        seen_big_d = true;
      }
    } else if (*p == 'I') {
      if (p[1] == '6' && p[2] == '4') {
        seen_ll = true;
        p += 3;
      } else {
        raise_error("Unrecognized format specifier '%c' in printf", *p);
      }
    }

    bool bad = false;
    argclass cls = literal_text;
    char conv = *p;
    switch (conv) {
      case 'u':
        if (seen_hash) bad = true;
        [[fallthrough]];
      case 'o':
      case 'x':
      case 'X':
        if (seen_space || seen_plus) bad = true;
        [[fallthrough]];
      case 'd':
      case 'i':
        if (seen_z)
          cls = size_arg;
        else if (seen_l)
          cls = long_arg;
        else if (seen_ll)
          cls = long_long_arg;
        else
          cls = int_arg;
        if (seen_big_l) bad = true;
        break;
      case 'c':
        cls = seen_l ? wide_char_arg : int_arg;
        if (seen_h || seen_ll || seen_big_l || seen_prec || seen_zero || seen_space || seen_plus)
          bad = true;
        break;
      case 's':
        cls = seen_l ? wide_string_arg : string_arg;
        if (seen_h || seen_ll || seen_big_l || seen_zero || seen_space || seen_plus) bad = true;
        break;
      case 'p':
        cls = pointer_arg;
        // No length modifier at all: the pointer is printed in a form of
        // the debugger's own that has no place for one.
        if (seen_h || seen_l || seen_ll || seen_big_l || seen_z || seen_big_h || seen_big_d ||
            seen_double_big_d || seen_prec || seen_hash || seen_zero || seen_space || seen_plus)
          bad = true;
        if (extensions && (p[1] == 'F' || p[1] == '[' || p[1] == ']' || p[1] == 's')) ++p;
        break;
      case 'e':
      case 'f':
      case 'g':
      case 'E':
      case 'G':
        if (seen_double_big_d)
          cls = dec128float_arg;
        else if (seen_big_d)
          cls = dec64float_arg;
        else if (seen_big_h)
          cls = dec32float_arg;
        else if (seen_big_l)
          cls = long_double_arg;
        else
          cls = double_arg;
        if (seen_h || seen_l || seen_ll) bad = true;
        break;
      case '*':
        raise_error("`*' not supported for precision or width in printf");
      case 'n':
        raise_error("Format specifier `n' not supported in printf");
      case '\0':
        incomplete();
      default:
        raise_error("Unrecognized format specifier '%c' in printf", conv);
    }
    if (bad) raise_error("Inappropriate modifiers to format specifier '%c' in printf", conv);
    ++p;

    const char *piece;
    if (cls == wide_string_arg || cls == wide_char_arg) {
      // The caller prints converted narrow text: "l" and the conversion
      // become one "s".
      std::string narrow(start, static_cast<size_t>(p - start));
      narrow.erase(narrow.size() - 2);
      narrow += 's';
      piece = keep(narrow.data(), narrow.size());
    } else {
      piece = keep(start, static_cast<size_t>(p - start));
    }
    m_pieces.push_back({piece, cls, n_int_args});
    literal = p;
  }
  if (p > literal)
    m_pieces.push_back({keep(literal, static_cast<size_t>(p - literal)), literal_text, 0});
}
