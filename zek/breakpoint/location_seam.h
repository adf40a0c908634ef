// What location completion asks of the location parser: the linespec
// keywords, reading leading explicit options ("-source FILE -function NAME
// ...") for completion, and the linespec collectors.  The options are read
// here as the parser will read them; the collectors find nothing until
// symbols exist.  The breakpoint layer replaces this file.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "zek/symtab/symtab.h"

class completion_tracker;

inline const char *const linespec_keywords[] = {"if", "thread", "task", nullptr};

// What the explicit-option reader saw, for completion.
struct explicit_completion_info {
  const char *last_option = nullptr;
  const char *quoted_arg_start = nullptr;
  const char *quoted_arg_end = nullptr;
  bool saw_explicit_location_option = false;
};

struct explicit_location_spec {
  std::string source_filename;
  std::string function_name;
  std::string label_name;
  std::string line_offset;
  symbol_name_match_type func_name_match_type = symbol_name_match_wild;
};

// Reads explicit options from the head of the text, advancing it; null when
// the text does not start with one.
inline std::unique_ptr<explicit_location_spec> parse_explicit_location_for_completion(
    const char **text, explicit_completion_info *info) {
  static const char *const options[] = {"-source", "-function", "-qualified", "-line", "-label"};
  std::unique_ptr<explicit_location_spec> location;
  const char *p = *text;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != '-') break;
    const char *end = p;
    while (*end && *end != ' ' && *end != '\t') ++end;
    size_t length = static_cast<size_t>(end - p);
    int found = -1;
    int count = 0;
    for (int i = 0; i < 5; ++i)
      if (length > 1 && std::strncmp(options[i], p, length) == 0) {
        found = i;
        ++count;
      }
    if (count != 1) break;
    info->last_option = p;
    info->saw_explicit_location_option = true;
    if (!location) location = std::make_unique<explicit_location_spec>();
    // The option word is still being typed.
    if (*end == '\0') {
      p = end;
      break;
    }
    p = end;
    if (found == 2) {
      location->func_name_match_type = symbol_name_match_full;
      continue;
    }
    while (*p == ' ' || *p == '\t') ++p;
    std::string value;
    if (*p == '"' || *p == '\'') {
      char quote = *p;
      info->quoted_arg_start = p;
      const char *close = std::strchr(p + 1, quote);
      info->quoted_arg_end = close;
      value.assign(p + 1, close ? static_cast<size_t>(close - p - 1) : std::strlen(p + 1));
      p = close ? close + 1 : p + std::strlen(p);
    } else {
      info->quoted_arg_start = info->quoted_arg_end = nullptr;
      const char *start = p;
      while (*p && *p != ' ' && *p != '\t') ++p;
      value.assign(start, static_cast<size_t>(p - start));
    }
    switch (found) {
      case 0:
        location->source_filename = value;
        break;
      case 1:
        location->function_name = value;
        break;
      case 3:
        location->line_offset = value;
        break;
      case 4:
        location->label_name = value;
        break;
      default:
        break;
    }
    // A value still being typed ends the reading there.
    if (*p == '\0') break;
  }
  *text = p;
  return location;
}

inline void complete_linespec(completion_tracker &, const char *, symbol_name_match_type) {}
inline void complete_linespec_function(completion_tracker &, const char *, symbol_name_match_type,
                                       const char *) {}
inline void complete_linespec_label(completion_tracker &, const char *, const char *,
                                    symbol_name_match_type, const char *) {}
