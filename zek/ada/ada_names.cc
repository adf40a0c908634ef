// Ada name encoding and decoding: pure string work over the compiler's
// naming conventions, and the name tests the other Ada modules build on.
#include "zek/ada/ada_names.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "libmoru/strutil.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {

// These tests use fixed ASCII ranges, so unlike the cctype functions they ignore the locale and
// take negative char values.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_alpha(char c) { return is_lower(c) || (c >= 'A' && c <= 'Z'); }
bool is_alnum(char c) { return is_alpha(c) || is_digit(c); }
bool is_xdigit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The scratch buffers the encoder and the two name functions return.
struct name_buffers {
  std::string encoded;
  std::string enumeral;
  std::string discriminant;
};
// One static set serves the whole process. Each function has its own string, so a result lasts
// until the next call to the same function, whatever the others do.
name_buffers &buffers() {
  static name_buffers b;
  return b;
}

// A name already in brackets comes back unchanged, so brackets are never doubled.
std::string undecodable(const char *e) {
  if (e[0] == '<') return e;
  return std::string("<") + e + ">";
}

}  // namespace

// Turns "pck.proc" into "pck__proc". The buffer is cleared before the name is read, so name must
// not be an earlier result of this function.
const char *ada_encode_name(const char *name, bool report_errors) {
  if (!name) return nullptr;
  std::string &out = buffers().encoded;
  out.clear();
  out.reserve(2 * std::strlen(name) + 10);
  for (const char *p = name; *p; p++) {
    if (*p == '.') {
      out += "__";
      continue;
    }
    if (*p != '"') {
      out += *p;
      continue;
    }
    // The first row whose decoded text is a prefix of the rest wins. The operator ends the name:
    // the loop stops after it and drops whatever follows.
    const ada_opname_entry *row = ada_opname_table;
    for (; row->encoded; row++)
      if (std::strncmp(row->decoded, p, std::strlen(row->decoded)) == 0) break;
    if (!row->encoded) {
      if (report_errors) raise_error("invalid Ada operator name: %s", p);
      return nullptr;
    }
    out += row->encoded;
    break;
  }
  return out.c_str();
}

const char *ada_encode_strict(const char *name) { return ada_encode_name(name, true); }

// Shortens *length only, leaving the text alone. "foo.12", "foo$12", "foo__12" and "foo___12" all
// give 3, while "foo_12" keeps its length because a single underscore may belong to the name.
void ada_strip_numeric_suffix(const char *name, size_t *length) {
  size_t len = *length;
  if (len <= 1 || !is_digit(name[len - 1])) return;
  size_t i = len - 2;
  while (i > 0 && is_digit(name[i])) i--;
  if (name[i] == '.' || name[i] == '$')
    *length = i;
  else if (i >= 2 && std::strncmp(name + i - 2, "___", 3) == 0)
    *length = i - 2;
  else if (i >= 1 && std::strncmp(name + i - 1, "__", 2) == 0)
    *length = i - 1;
}

// Works in two stages: len is first cut back past the compiler's suffixes, then the remaining
// characters are translated from left to right. A failure at either stage returns the name in
// brackets, without its leading "." or "_ada_" but with its suffixes.
std::string ada_decode_name(const char *encoded) {
  const char *e = encoded;
  if (*e == '.') e++;
  if (std::strncmp(e, "_ada_", 5) == 0) e += 5;
  if (e[0] == '_' || e[0] == '<') return undecodable(e);

  size_t len = std::strlen(e);
  ada_strip_numeric_suffix(e, &len);
  // A protected object's body.
  if (len > 1 && e[len - 1] == 'N' && (is_digit(e[len - 2]) || is_lower(e[len - 2]))) len--;
  // Only an "___X" suffix can be dropped: "pck__t___XVE" is cut to "pck__t". Any other text after
  // the three underscores makes the name undecodable.
  if (const char *x = std::strstr(e, "___"); x && static_cast<size_t>(x - e) + 3 < len) {
    if (x[3] != 'X') return undecodable(e);
    len = static_cast<size_t>(x - e);
  }
  // The longest suffix is tried first; removing "B" from "TKB" first would leave "TK" behind.
  if (len > 3 && std::strncmp(e + len - 3, "TKB", 3) == 0) len -= 3;
  if (len > 2 && std::strncmp(e + len - 2, "TB", 2) == 0) len -= 2;
  if (len > 1 && e[len - 1] == 'B') len--;
  // An overload number: "__" digits (single "_" between digits) or "$" digits.
  if (len > 1 && is_digit(e[len - 1])) {
    // The earlier numeric strip handles only a single run of digits. Here "proc__2_1" is walked
    // back over "2_1" to the double underscore, leaving "proc".
    size_t i = len - 2;
    while (i > 0 && (is_digit(e[i]) || (e[i] == '_' && is_digit(e[i - 1])))) i--;
    if (i > 1 && e[i] == '_' && e[i - 1] == '_')
      len = i - 1;
    else if (e[i] == '$')
      len = i;
  }

  std::string out;
  out.reserve(2 * len + 1);
  size_t i = 0;
  while (i < len && !is_alpha(e[i])) out += e[i++];
  // An operator can only begin a component, so this is set again after each "__" and cleared once
  // anything else is consumed.
  bool at_start = true;
  while (i < len) {
    if (at_start && e[i] == 'O') {
      const ada_opname_entry *row = ada_opname_table;
      for (; row->encoded; row++) {
        // The leading 'O' has already been compared. The character after the match must not be
        // alphanumeric, or an identifier that merely starts like an operator would be taken for
        // one.
        size_t n = std::strlen(row->encoded) - 1;
        if (i + 1 + n <= len && std::strncmp(e + i + 1, row->encoded + 1, n) == 0 &&
            !is_alnum(e[i + 1 + n]))
          break;
      }
      if (row->encoded) {
        out += row->decoded;
        i += std::strlen(row->encoded);
        at_start = false;
        continue;
      }
    }
    at_start = false;
    // Skips just the "TK", leaving the "__" to become a dot below: "tTK__x" gives "t.x".
    if (i + 4 < len && std::strncmp(e + i, "TK__", 4) == 0) i += 2;
    // A block's number between two "__": "__B_12__".
    if (len - i > 5 && std::strncmp(e + i, "__B_", 4) == 0 && is_digit(e[i + 4])) {
      // Moves to the second "__", so "pck__B_12__x" becomes "pck.x".
      size_t k = i + 4;
      while (k < len && is_digit(e[k])) k++;
      if (len - k >= 3 && e[k] == '_' && e[k + 1] == '_') i = k;
    }
    // An entry's body or spec number.
    if (len - i > 3 && e[i] == '_' && e[i + 1] == 'E' && is_digit(e[i + 2])) {
      size_t k = i + 2;
      while (k < len && is_digit(e[k])) k++;
      if (k < len && (e[k] == 'b' || e[k] == 's')) k++;
      // The number is dropped only when it ends the component: "put_E12b" gives "put". When
      // nothing is left the loop must stop, since the steps below read e[i].
      if (k == len || e[k] == '_') i = k;
      if (i >= len) break;
    }
    // Drops an 'N' that closes a component. The walk back must reach the start of the name or a
    // "__", so "objN__op" gives "obj.op".
    if (std::strncmp(e + i, "N__", 3) == 0 && i + 3 <= len) {
      size_t k = i;
      while (k > 0 && (is_lower(e[k - 1]) || is_digit(e[k - 1]))) k--;
      if (k == 0 || (k >= 3 && e[k - 1] == '_' && e[k - 2] == '_')) i++;
    }
    // An 'X' after an alphanumeric may be followed only by 'b' and 'n' up to the end, as in
    // "procXb".
    if (e[i] == 'X' && i > 0 && is_alnum(e[i - 1])) {
      i++;
      while (i < len && (e[i] == 'b' || e[i] == 'n')) i++;
      if (i != len) return undecodable(e);
    } else if (i + 2 < len && e[i] == '_' && e[i + 1] == '_') {
      out += '.';
      at_start = true;
      i += 2;
    } else {
      out += e[i++];
    }
  }
  // Encoded identifiers are lower case, so a capital left over here is a convention that was not
  // recognised.
  for (char c : out)
    if ((c >= 'A' && c <= 'Z') || c == ' ') return undecodable(e);
  return out;
}

// The set never erases, and its elements stay in place when it rehashes, so the returned pointers
// remain valid.
const char *ada_decoded_name_interned(const char *encoded) {
  static std::unordered_set<std::string> table(256);
  return table.insert(ada_decode_name(encoded)).first->c_str();
}

char *ada_demangle_copy(const char *encoded, int) {
  return checked_strdup(ada_decode_name(encoded).c_str());
}

// Claims a name only if decoding changes it and succeeds: "pck__proc" gives 1, "main" gives 0.
// *demangled stays null even on success.
int ada_sniff_encoded_name(const char *linkage_name, char **demangled) {
  *demangled = nullptr;
  std::string decoded = ada_decode_name(linkage_name);
  return decoded != linkage_name && decoded[0] != '<';
}

// Tells whether the text left after a matched name is only compiler decoration. An empty tail
// qualifies.
bool ada_is_ignorable_suffix(const char *tail) {
  const char *t = tail;
  size_t n = std::strlen(t);
  auto only_digits = [](const char *p) {
    for (; *p; p++)
      if (!is_digit(*p)) return false;
    return true;
  };
  auto digit_then_digits_or_underscores = [](const char *p) {
    if (!is_digit(*p)) return false;
    for (; *p; p++)
      if (!is_digit(*p) && *p != '_') return false;
    return true;
  };
  // Steps over an overload number so that the text behind it is judged alone: "__12TKB" is
  // accepted through its "TKB".
  if (n > 3 && t[0] == '_' && t[1] == '_' && is_digit(t[2])) {
    t += 2;
    while (is_digit(*t)) t++;
  }
  if ((t[0] == '.' || t[0] == '$') && only_digits(t + 1)) return true;
  if (n > 3 && std::strncmp(t, "___", 3) == 0 && only_digits(t + 3)) return true;
  if (std::strcmp(t, "TKB") == 0) return true;
  if (n > 3 && t[0] == '_' && t[1] == 'E' && is_digit(t[2])) {
    const char *p = t + 2;
    while (is_digit(*p)) p++;
    if ((p[0] == 'b' || p[0] == 's') && p[1] == '\0') return true;
  }
  if (t[0] == 'X') {
    t++;
    while (*t == 'b' || *t == 'n') t++;
    if (*t != '\0' && *t != '_') return false;
  }
  if (*t == '\0') return true;
  // Accepts "__2_1". The test on t[2] leaves three underscores to the next case.
  if (t[0] == '_' && t[1] == '_' && t[2] != '_') return digit_then_digits_or_underscores(t + 2);
  if (std::strncmp(t, "___", 3) == 0) {
    const char *s = t + 3;
    if (std::strcmp(s, "JM") == 0 || std::strcmp(s, "LJM") == 0) return true;
    // The check that s[1] is not zero matters because strchr would also find the terminator.
    if (s[0] == 'X' && s[1] && std::strchr("FDBUP", s[1])) return true;
    if (s[0] == 'X' && s[1] == 'R' && s[2] != 'T') return true;
    return false;
  }
  if (t[0] == '$') return digit_then_digits_or_underscores(t + 1);
  return false;
}

bool ada_name_ends_with(const char *string, const char *suffix) {
  if (!string) return false;
  size_t n = std::strlen(string), m = std::strlen(suffix);
  return n >= m && std::strcmp(string + n - m, suffix) == 0;
}

// "rec___XVE" gives 3; a name without "___" gives its full length, and null gives 0.
size_t ada_name_prefix_length(const char *name) {
  if (!name) return 0;
  const char *p = std::strstr(name, "___");
  return p ? static_cast<size_t>(p - name) : std::strlen(name);
}

// For "x", both "x" and "x___XVL" match, but "x___XVN" does not. The strncmp success guarantees
// that field_name[n] is within the string.
bool ada_field_name_matches(const char *field_name, const char *wanted) {
  if (!field_name || !wanted) return false;
  size_t n = std::strlen(wanted);
  if (std::strncmp(field_name, wanted, n) != 0) return false;
  if (field_name[n] == '\0') return true;
  return std::strncmp(field_name + n, "___", 3) == 0 && !ada_name_ends_with(field_name, "___XVN");
}

// Strips the qualification first, then either turns a 'Q' character code into a literal or cuts a
// trailing "__" or "$" part.
const char *ada_enumeral_display_name(const char *literal_name) {
  const char *name = literal_name;
  if (const char *dot = std::strrchr(name, '.')) {
    name = dot + 1;
  } else {
    // Keeps moving past each "__" until a digit follows, which marks a number rather than a
    // component: "pck__red__2" stops at "red__2", later cut to "red".
    for (const char *p = std::strstr(name, "__"); p; p = std::strstr(name, "__")) {
      if (is_digit(p[2])) break;
      name = p + 2;
    }
  }
  std::string &out = buffers().enumeral;
  if (name[0] == 'Q') {
    if ((name[1] == 'U' || name[1] == 'W') && is_xdigit(name[2])) {
      char *end = nullptr;
      unsigned long v = std::strtoul(name + 2, &end, 16);
      char text[32];
      // "QU41" is 0x41 and prints as 'A'; "QU0a" is not printable and gives ["0a"]. The mask
      // limits the value to eight hex digits, which keeps it within the 32-byte buffer.
      if (v < 0x7f && std::isprint(static_cast<int>(v)))
        std::snprintf(text, sizeof text, "'%c'", static_cast<int>(v));
      else if (name[1] == 'U')
        std::snprintf(text, sizeof text, "[\"%02lx\"]", v & 0xffffffffUL);
      else
        std::snprintf(text, sizeof text, "[\"%04lx\"]", v & 0xffffffffUL);
      out = text;
      return out.c_str();
    }
    if ((is_digit(name[1]) || is_lower(name[1])) && name[2] == '\0') {
      out = std::string("'") + name[1] + "'";
      return out.c_str();
    }
    return name;
  }
  const char *cut = std::strstr(name, "__");
  if (!cut) cut = std::strchr(name, '$');
  if (!cut) return name;
  out.assign(name, static_cast<size_t>(cut - name));
  return out.c_str();
}

// Takes the text between the last "___XVN" and the "___" or '.' before it: "pck__rec___disc___XVN"
// gives "disc". Names shorter than the marker return early, as n - 6 would wrap around.
const char *ada_discriminant_name_of_variant_name(const char *type_name) {
  std::string &out = buffers().discriminant;
  out.clear();
  if (!type_name) return "";
  size_t n = std::strlen(type_name);
  if (n < 6) return "";
  // The last "___XVN", searched from six characters before the end.
  const char *p = type_name + n - 6;
  while (p > type_name && std::strncmp(p, "___XVN", 6) != 0) p--;
  if (p == type_name) return "";
  const char *start = p;
  for (; start != type_name + 3; start--) {
    if (start == type_name + 1) return "";
    if ((start > type_name + 3 && std::strncmp(start - 3, "___", 3) == 0) || start[-1] == '.')
      break;
  }
  out.assign(start, static_cast<size_t>(p - start));
  return out.c_str();
}

const char *ada_type_name_of(type *t) { return t ? TYPE_NAME(t) : nullptr; }

// Looks through one level of pointer; a null or unnamed type ends up as "".
const char *ada_discriminant_name_of_variant(type *variant_type) {
  type *t = variant_type;
  if (t && TYPE_CODE(t) == TYPE_CODE_PTR) t = TYPE_TARGET_TYPE(t);
  return ada_discriminant_name_of_variant_name(ada_type_name_of(t));
}

// For "r___XR_x___XE" the entity is "x" with length 1 and the expression is empty. The entity
// points into linkage_name and is not terminated, so callers need the length. The out pointers are
// left untouched when the result is ADA_NOT_RENAMING.
ada_renaming_kind ada_parse_renaming_name(const char *linkage_name, const char **entity,
                                          int *entity_length, const char **expression) {
  if (!linkage_name) return ADA_NOT_RENAMING;
  const char *info = std::strstr(linkage_name, "___XR");
  if (!info) return ADA_NOT_RENAMING;
  ada_renaming_kind kind;
  const char *start;
  switch (info[5]) {
    case '_':
      kind = ADA_OBJECT_RENAMING;
      start = info + 6;
      break;
    case 'E':
      kind = ADA_EXCEPTION_RENAMING;
      start = info + 7;
      break;
    case 'P':
      kind = ADA_PACKAGE_RENAMING;
      start = info + 7;
      break;
    case 'S':
      kind = ADA_SUBPROGRAM_RENAMING;
      start = info + 7;
      break;
    default:
      return ADA_NOT_RENAMING;
  }
  // Every kind but an object has one more character before the entity. If the name ends there,
  // start already lies beyond the terminator, so this check must come before the search.
  if (kind != ADA_OBJECT_RENAMING && info[6] == '\0') return ADA_NOT_RENAMING;
  const char *end = std::strstr(start, "___XE");
  if (!end || end == start) return ADA_NOT_RENAMING;
  if (entity) *entity = start;
  if (entity_length) *entity_length = static_cast<int>(end - start);
  if (expression) *expression = end + 5;
  return kind;
}
