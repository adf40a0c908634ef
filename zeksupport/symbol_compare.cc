// The name comparison of symbol lookup and completion.
#include "zeksupport/symbol_compare.h"

#include <cctype>
#include <cstring>

case_sensitivity_setting case_sensitivity = case_sensitive_on;

namespace {

bool is_ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

constexpr const char *operator_tokens[] = {
    "[",  "]",   "~",  ",",  "-=", "--",  "->", "-",  "+=", "++", "+",  "*=", "*",
    "/=", "/",   "%=", "%",  "|=", "||",  "|",  "&=", "&&", "&",  "^=", "^",  "!=",
    "!",  "<<=", "<=", "<<", "<",  ">>=", ">=", ">>", ">",  "==", "=",
};
static_assert(sizeof operator_tokens / sizeof operator_tokens[0] == 37);

bool chars_equal(char a, char b) {
  if (case_sensitivity == case_sensitive_off)
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  return a == b;
}

bool has_scope_operator(language lang) {
  return lang == language_cplus || lang == language_rust || lang == language_fortran;
}

// Reports every "[abi:...]" from s on, with the well-formed tags right after it.
void report_trailing_abi_tags(const char *s, completion_match_for_lcd *record) {
  while ((s = std::strstr(s, "[abi:")) != nullptr) {
    const char *begin = s;
    if (skip_abi_tag_text(&s)) {
      while (skip_abi_tag_text(&s)) {
      }
      record->mark_ignored_range(begin, s);
    } else {
      s += 5;
    }
  }
}

}  // namespace

bool skip_abi_tag_text(const char **name) {
  const char *p = *name;
  if (std::strncmp(p, "[abi:", 5) != 0) return false;
  p += 5;
  while (is_ident(*p)) ++p;
  if (*p != ']') return false;
  *name = p + 1;
  return true;
}

const char *skip_operator_token(const char *token, const char *end) {
  const char *p = token;
  if (p == end || is_blank(*p) || *p == '(') return p;
  if (is_ident(*p)) {
    while (p != end && is_ident(*p)) ++p;
    return p;
  }
  size_t rest = static_cast<size_t>(end - p);
  for (const char *op : operator_tokens) {
    size_t len = std::strlen(op);
    size_t cmp = len < rest ? len : rest;
    if (std::strncmp(op, p, cmp) == 0) return p + cmp;
  }
  return p + 1;
}

int compare_names_with_mode(const char *string1, const char *string2, size_t string2_len,
                            strncmp_iw_mode mode, language lang,
                            completion_match_for_lcd *match_for_lcd) {
  const char *s1 = string1;
  const char *s2 = string2;
  const char *end2 = string2 + string2_len;
  const char *end1 = string1 + std::strlen(string1);
  bool skip_blanks = true;
  auto skip_both = [&] {
    while (is_blank(*s1)) ++s1;
    while (s2 < end2 && is_blank(*s2)) ++s2;
  };

  for (;;) {
    if (skip_blanks || (is_blank(*s1) && !(s2 < end2 && is_ident(*s2))) ||
        (s2 < end2 && is_blank(*s2) && !is_ident(*s1))) {
      skip_both();
      skip_blanks = false;
    }
    if (s2 == end2 || (*s2 != '[' && !is_ident(*s2))) {
      const char *abi_start = s1;
      while (skip_abi_tag_text(&s1)) {
      }
      if (match_for_lcd && abi_start != s1) match_for_lcd->mark_ignored_range(abi_start, s1);
      while (is_blank(*s1)) ++s1;
    }
    if (*s1 == '\0' || s2 == end2) break;

    if (has_scope_operator(lang) && s1[0] == ':' && s1[1] == ':') {
      if (*s2 != ':') return 1;
      ++s1, ++s2;
      if (s2 == end2) break;
      if (*s2 != ':') return 1;
      ++s1, ++s2;
      skip_both();
      continue;
    }

    if (lang == language_cplus && *s1 == 'o' && (s1 == string1 || !is_ident(s1[-1])) &&
        std::strncmp(s1, "operator", 8) == 0 && !is_ident(s1[8])) {
      size_t rest2 = static_cast<size_t>(end2 - s2);
      size_t n = rest2 < 8 ? rest2 : 8;
      if (std::strncmp(s1, s2, n) != 0) return 1;
      s1 += n;
      s2 += n;
      if (s2 < end2) {
        if (is_ident(*s2)) return 1;
        skip_both();
        if (*s1 == '(') {
          if (s2 == end2) return mode == match_normal ? 0 : 1;
          if (*s2 != '(') return 1;
          ++s1, ++s2;
        }
      } else if (*s1 == '(') {
        return mode == match_normal ? 0 : 1;
      }
      for (;;) {
        skip_both();
        const char *t1 = skip_operator_token(s1, end1);
        const char *t2 = skip_operator_token(s2, end2);
        size_t len1 = static_cast<size_t>(t1 - s1);
        size_t len2 = static_cast<size_t>(t2 - s2);
        size_t cmp;
        if (len2 < len1) {
          if (t2 != end2) return 1;
          cmp = len2;
        } else {
          if (t2 != end2 && len2 != len1) return 1;
          cmp = len1;
        }
        if (std::strncmp(s1, s2, cmp) != 0) return 1;
        s1 += cmp;
        s2 += cmp;
        if (*s1 == '\0' || s2 == end2 || *s1 == '(' || *s2 == '(') break;
        // Tokens of length 0 (a blank or the end) would not advance.
        if (cmp == 0) break;
      }
      continue;
    }

    if (!chars_equal(*s1, *s2)) return 1;
    if (!is_blank(*s1) && !is_ident(*s1)) skip_blanks = true;
    ++s1;
    ++s2;
  }

  if (s2 != end2) return 1;
  if (mode == match_params) return (*s1 == '\0' || *s1 == '(') ? 0 : 1;
  if (match_for_lcd) report_trailing_abi_tags(s1, match_for_lcd);
  return 0;
}

int compare_prefix_ignoring_whitespace(const char *string1, const char *string2, size_t length) {
  return compare_names_with_mode(string1, string2, length, match_normal, language_minimal);
}

int compare_ignoring_whitespace(const char *string1, const char *string2) {
  return compare_names_with_mode(string1, string2, std::strlen(string2), match_params,
                                 language_minimal);
}

int compare_ignoring_whitespace_ordered(const char *string1, const char *string2) {
  for (int pass = 0; pass < 2; ++pass) {
    const char *s1 = string1, *s2 = string2;
    auto fold = [pass](char c) {
      return pass == 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    };
    for (;;) {
      while (is_blank(*s1)) ++s1;
      while (is_blank(*s2)) ++s2;
      if (*s1 == '\0') break;
      if (*s2 == '\0') return 1;
      char c1 = fold(*s1), c2 = fold(*s2);
      if (c1 != c2) {
        if (*s1 == '(') return -1;  // its parameter list starts first
        if (*s2 == '(') return 1;
        return static_cast<unsigned char>(c1) < static_cast<unsigned char>(c2) ? -1 : 1;
      }
      ++s1;
      ++s2;
    }
    if (*s2 != '\0') return -1;
  }
  return 0;
}
