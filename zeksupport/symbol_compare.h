// Comparing a stored symbol name with a typed one while ignoring blanks,
// optional parameter lists, left-out ABI tags, the spacing of "::" and of
// C++ operator names.  0 is a match, 1 none.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "zeksupport/language_code.h"

enum strncmp_iw_mode { match_normal = 0, match_params = 1 };

// Receives each range of the stored name skipped as an ABI tag; completion
// folds the matched text without those ranges into its common prefix.
struct completion_match_for_lcd {
  std::vector<std::pair<const char *, const char *>> ignored_ranges;
  void mark_ignored_range(const char *begin, const char *end) {
    ignored_ranges.emplace_back(begin, end);
  }
  void set_match(const char *text) { match = text; }
  // The matched text without its ignored ranges; null when none was set.
  const char *finish() {
    if (!match || ignored_ranges.empty()) return match;
    finished.clear();
    const char *p = match;
    for (const auto &range : ignored_ranges) {
      if (range.first > p) finished.append(p, static_cast<size_t>(range.first - p));
      if (range.second > p) p = range.second;
    }
    finished.append(p);
    return finished.c_str();
  }
  void clear() {
    match = nullptr;
    ignored_ranges.clear();
  }

  const char *match = nullptr;
  std::string finished;
};

int compare_names_with_mode(const char *string1, const char *string2, size_t string2_len,
                            strncmp_iw_mode mode, language lang,
                            completion_match_for_lcd *match_for_lcd = nullptr);
int compare_prefix_ignoring_whitespace(const char *string1, const char *string2, size_t length);
int compare_ignoring_whitespace(const char *string1, const char *string2);
int compare_ignoring_whitespace_ordered(const char *string1, const char *string2);

const char *skip_operator_token(const char *token, const char *end);
bool skip_abi_tag_text(const char **name);
