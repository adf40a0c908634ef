// Names for the cases of parameterised GoogleTest suites: short, readable
// and the same on every build, so that CTest lists "Suite/Test/name" rather
// than a byte dump of the parameter.  Header-only: every unit test can use it.
#ifndef TESTS_SUPPORT_PARAM_NAME_H
#define TESTS_SUPPORT_PARAM_NAME_H

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

// Spells a case's text as a test name (letters, digits and '_' only).
// Punctuation becomes a short word so that texts differing only there stay
// apart ("a/../b" is "a_slash_dot_dot_slash_b"); spaces, '-', ',' and '%'
// separate words ("bne,a %xcc" is "bne_a_xcc") unless `exact` asks for them
// to be spelled too; '_' stays as it is; an apostrophe inside a word goes.
inline std::string param_name(std::string_view text, bool exact = false) {
  static constexpr struct {
    char c;
    const char *word;
  } words[] = {
      {'/', "slash"},  {'.', "dot"},  {'$', "dollar"}, {'\\', "backslash"}, {'\'', "quote"},
      {'"', "dquote"}, {'\t', "tab"}, {'\n', "nl"},    {'\r', "cr"},        {'\v', "vt"},
      {'\f', "ff"},    {'*', "star"}, {'+', "plus"},   {':', "colon"},      {',', "comma"},
      {'<', "lt"},     {'>', "gt"},   {'(', "lp"},     {')', "rp"},         {'[', "lb"},
      {']', "rb"},     {'{', "lc"},   {'}', "rc"},     {'#', "hash"},       {'%', "percent"},
      {'&', "amp"},    {'|', "bar"},  {'~', "tilde"},  {'!', "bang"},       {'?', "query"},
      {'=', "eq"},     {'@', "at"},   {';', "semi"},   {'^', "caret"},      {'`', "bquote"},
      {' ', "sp"},     {'-', "dash"},
  };
  auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string name;
  bool pending = false;  // a word boundary before the next piece
  auto append = [&](std::string_view piece) {
    if (pending && !name.empty() && name.back() != '_') name += '_';
    pending = false;
    name += piece;
  };
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (alnum(c)) {
      append(std::string_view(&c, 1));
    } else if (c == '_') {
      pending = false;
      name += c;  // kept as it stands: mangled names differ in their runs
    } else if (c == '\'' && i > 0 && i + 1 < text.size() && alnum(text[i - 1]) &&
               alnum(text[i + 1])) {
      continue;
    } else if (!exact && (c == ' ' || c == '-' || c == ',' || c == '%')) {
      pending = true;
    } else {
      const char *word = nullptr;
      for (const auto &w : words)
        if (w.c == c) word = w.word;
      char hex[8];
      if (word == nullptr) {
        std::snprintf(hex, sizeof hex, "x%02x", static_cast<unsigned char>(c));
        word = hex;
      }
      pending = true;
      append(word);
      pending = true;
    }
  }
  if (name.empty()) name = "empty";
  return name;
}

// Generator naming each case by one of its text members:
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, Values(...), param_names(&case_type::name));
template <class Case, class Member>
auto param_names(Member Case::*member) {
  return [member](const testing::TestParamInfo<Case> &p) { return param_name(p.param.*member); };
}

}  // namespace testsupport

#endif  // TESTS_SUPPORT_PARAM_NAME_H
