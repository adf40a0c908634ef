// Rust legacy names: the Itanium demangler's text of such a symbol ends in
// a "::h" hash; this recognises that text and rewrites it in place into the
// Rust path, dropping the hash and decoding the '$' escapes.
#include <cstring>

#include "libmoru/demangle.h"

namespace {

// "::h" and sixteen hexadecimal digits.
constexpr size_t hash_length = 19;

struct rust_escape {
  const char *text;
  char character;
};

constexpr rust_escape rust_escapes[] = {
    {"$C$", ','},   {"$SP$", '@'},  {"$BP$", '*'},  {"$RF$", '&'},  {"$LT$", '<'},   {"$GT$", '>'},
    {"$LP$", '('},  {"$RP$", ')'},  {"$u20$", ' '}, {"$u22$", '"'}, {"$u27$", '\''}, {"$u2b$", '+'},
    {"$u3b$", ';'}, {"$u5b$", '['}, {"$u5d$", ']'}, {"$u7b$", '{'}, {"$u7d$", '}'},  {"$u7e$", '~'},
};

bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int hex_digit_index(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool is_hash(const char *hash) {
  if (std::strncmp(hash, "::h", 3) != 0) return false;
  bool seen[16] = {};
  for (size_t i = 3; i < hash_length; i++) {
    int digit = hex_digit_index(hash[i]);
    if (digit < 0) return false;
    seen[digit] = true;
  }
  int distinct = 0;
  for (bool s : seen) distinct += s;
  // A real hash is random: neither nearly uniform nor using every digit.
  return distinct >= 5 && distinct <= 15;
}

size_t escape_length(const char *p, const char *end) {
  for (const rust_escape &e : rust_escapes) {
    size_t n = std::strlen(e.text);
    if (static_cast<size_t>(end - p) >= n && std::memcmp(p, e.text, n) == 0) return n;
  }
  return 0;
}

bool looks_like_rust_path(const char *p, const char *end) {
  while (p < end) {
    char c = *p;
    if (c == '$') {
      size_t n = escape_length(p, end);
      if (n == 0) return false;
      p += n;
    } else if (c == '.') {
      if (end - p >= 3 && p[1] == '.' && p[2] == '.') return false;
      p++;
    } else if (is_alnum(c) || c == '_' || c == ':') {
      p++;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int is_rust_legacy_symbol(const char *text) {
  if (text == nullptr) return 0;
  size_t length = std::strlen(text);
  if (length <= hash_length) return 0;
  const char *hash = text + length - hash_length;
  return is_hash(hash) && looks_like_rust_path(text, hash);
}

int rust_unescape_one(const char **in, char **out, const char *escape, char character) {
  size_t n = std::strlen(escape);
  if (std::strncmp(*in, escape, n) != 0) return 0;
  **out = character;
  ++*out;
  *in += n;
  return 1;
}

void unescape_rust_symbol(char *text) {
  if (text == nullptr) return;
  size_t length = std::strlen(text);
  const char *end = text + (length > hash_length ? length - hash_length : 0);
  const char *in = text;
  char *out = text;

  while (in < end) {
    char c = *in;
    if (c == '$') {
      bool matched = false;
      for (const rust_escape &e : rust_escapes)
        if (rust_unescape_one(&in, &out, e.text, e.character)) {
          matched = true;
          break;
        }
      if (!matched) {
        *out++ = '?';
        break;
      }
    } else if (c == '.') {
      if (in[1] == '.') {
        *out++ = ':';
        *out++ = ':';
        in += 2;
      } else {
        *out++ = '-';
        in++;
      }
    } else if (c == '_' && (out == text || out[-1] == ':') && in[1] == '$') {
      // The mangler put it there only so that a path component would not
      // start with an escape.
      in++;
    } else if (is_alnum(c) || c == '_' || c == ':') {
      *out++ = *in++;
    } else {
      *out++ = '?';
      break;
    }
  }
  *out = '\0';
}
