// Name keys: the identifiers most names are hashed as they are scanned;
// anything else goes through the C++ name parser's last component.
#include "zek/dwarf/name_key.h"

#include <cstring>

#include "zek/lang/cp_support.h"

namespace {

constexpr uint64_t key_many_words = 0x9e3779b97f4a7c15ull;

bool is_builtin_type_word(std::string_view w) {
  // The words' lengths and first letters turn most names away at once.
  if (w.size() < 3 || w.size() > 8) return false;
  switch (w[0]) {
    case '_':
      return w == "_Bool" || w == "_Complex" || w == "__int128";
    case 'b':
      return w == "bool";
    case 'c':
      return w == "char" || w == "const" || w == "char8_t" || w == "char16_t" || w == "char32_t";
    case 'd':
      return w == "double";
    case 'f':
      return w == "float";
    case 'i':
      return w == "int";
    case 'l':
      return w == "long";
    case 's':
      return w == "short" || w == "signed";
    case 'u':
      return w == "unsigned";
    case 'v':
      return w == "void" || w == "volatile";
    case 'w':
      return w == "wchar_t";
    default:
      return false;
  }
}

// Characters of a plain identifier.
constexpr auto identifier_chars = [] {
  struct table {
    bool is[256] = {};
  } t;
  for (int c = 'a'; c <= 'z'; ++c) t.is[c] = t.is[c - 'a' + 'A'] = true;
  for (int c = '0'; c <= '9'; ++c) t.is[c] = true;
  t.is[unsigned('_')] = t.is[unsigned('$')] = true;
  return t;
}();

constexpr uint64_t fnv_basis = 0xcbf29ce484222325ull;
constexpr uint64_t fnv_prime = 0x100000001b3ull;

// Whether an identifier holds "operator", by eight bytes at a time: the
// names pass asks it of most names.
bool holds_operator(std::string_view n) {
  uint64_t word;
  std::memcpy(&word, "operator", 8);
  for (size_t i = 0; i + 8 <= n.size(); ++i) {
    uint64_t at;
    std::memcpy(&at, n.data() + i, 8);
    if (at == word) return true;
  }
  return false;
}

// The key of a whole identifier of hash H.
uint64_t identifier_key(std::string_view n, uint64_t h) {
  if (n.size() >= 8 && holds_operator(n)) return 0;
  if (n.size() <= 8 && is_builtin_type_word(n)) return key_many_words;
  return h ? h : 1;
}

// The key a name is filed and looked up under; 0 where it cannot be told
// (the name could match names under any key).  Blanks do not count, and a
// name of several words (or a word of the built-in types, which C++
// spells in several ways) is under a key of its own.
uint64_t name_key(std::string_view n) {
  // Most names are one identifier: hashed in one pass.
  {
    uint64_t h = fnv_basis;
    size_t i = 0;
    for (; i < n.size(); ++i) {
      auto c = static_cast<unsigned char>(n[i]);
      if (!identifier_chars.is[c]) break;
      h = (h ^ c) * fnv_prime;
    }
    if (i == n.size() && i > 0) return identifier_key(n, h);
  }
  if (n.empty() || n.find("operator") != std::string_view::npos) return 0;
  std::string_view part;
  if (!cp_outer_last_component(n, &part)) return 0;
  uint64_t h = fnv_basis;
  size_t first = std::string_view::npos, last = 0;
  bool gap = false, words = false;
  for (size_t i = 0; i < part.size(); ++i) {
    auto c = static_cast<unsigned char>(part[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      if (first != std::string_view::npos) gap = true;
      continue;
    }
    if (gap) words = true;
    if (first == std::string_view::npos) first = i;
    last = i;
    h = (h ^ c) * fnv_prime;
  }
  if (words) return key_many_words;
  if (first != std::string_view::npos && is_builtin_type_word(part.substr(first, last + 1 - first)))
    return key_many_words;
  return h ? h : 1;
}

}  // namespace

uint64_t dwarf_psymbol_name_key(std::string_view n) { return name_key(n); }

bool names_string_key(std::span<const uint8_t> bytes, std::string_view *name, uint64_t *key) {
  const auto *s = reinterpret_cast<const char *>(bytes.data());
  const size_t size = bytes.size();
  uint64_t h = fnv_basis;
  size_t i = 0;
  for (; i < size; ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (!identifier_chars.is[c]) break;
    h = (h ^ c) * fnv_prime;
  }
  if (i < size && s[i] == 0) {
    *name = std::string_view(s, i);
    *key = i > 0 ? identifier_key(*name, h) : 0;
    return true;
  }
  const void *nul = i < size ? std::memchr(s + i, 0, size - i) : nullptr;
  if (!nul) return false;
  *name = std::string_view(s, size_t(static_cast<const char *>(nul) - s));
  *key = name_key(*name);
  return true;
}
