// The current language's word-break characters for completion.  Only C is
// known so far; the language layer replaces this with the current
// language's own set.
#pragma once

inline const char *completion_word_breaks_default() {
  return " \t\n!@#$%^&*()+=|~`}{[]\"';:?/>.<,-";
}
inline const char *current_language_word_break_characters() {
  return completion_word_breaks_default();
}
