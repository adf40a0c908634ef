// Cutting a printf format into pieces, each literal text or one conversion
// with the kind of argument it takes, so callers fetch each argument
// themselves.  With the debugger's extensions "*" widths and "%pF", "%p[",
// "%p]" and "%ps" are understood.
#pragma once

#include <memory>
#include <vector>

enum argclass {
  literal_text,
  int_arg,
  long_arg,
  long_long_arg,
  size_arg,
  pointer_arg,
  string_arg,
  wide_string_arg,
  wide_char_arg,
  double_arg,
  long_double_arg,
  dec32float_arg,
  dec64float_arg,
  dec128float_arg,
};

struct printf_piece {
  const char *string;
  enum argclass argclass;
  int n_int_args;
};

class printf_pieces {
 public:
  // Parses from *text; *text is left after what was consumed (the closing
  // double quote of a user format, or the end).  Raises errors.
  printf_pieces(const char **text, bool zek_extensions = false);
  printf_pieces(printf_pieces &&) = default;
  printf_pieces &operator=(printf_pieces &&) = default;
  printf_pieces(const printf_pieces &) = delete;
  printf_pieces &operator=(const printf_pieces &) = delete;

  using const_iterator = std::vector<printf_piece>::const_iterator;
  const_iterator begin() const { return m_pieces.begin(); }
  const_iterator end() const { return m_pieces.end(); }
  size_t size() const { return m_pieces.size(); }
  const printf_piece &operator[](size_t i) const { return m_pieces[i]; }

 private:
  std::vector<printf_piece> m_pieces;
  std::unique_ptr<char[]> m_storage;
};
