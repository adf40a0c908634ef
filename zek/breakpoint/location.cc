// Event locations: construction, deep copies, display texts, emptiness, and
// the parser of location arguments (explicit options, probe, address or
// line location), with the option lexers the completer also runs.
#include "zek/breakpoint/location.h"

#include <cctype>
#include <cinttypes>
#include <cstring>

#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/probe.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/value/eval.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Converts between typed location arguments and event_location objects. parse_event_location tries
// explicit options first, then a probe, then an address after a star, and takes whatever is left
// as a line location; the parsers move the caller's text pointer past what they used. The option
// lexers have two modes: given an explicit_completion_info they accept unfinished input and note
// where quotes stand, and without one they raise errors. Display text is built on first request
// and kept in text_form, which then takes precedence over the other fields.
static const char zek_source_file[] = "zek/location";

namespace {

std::string strip_trailing_blanks(const char *start, const char *end) {
  while (end > start && is_location_space(end[-1])) --end;
  return std::string(start, static_cast<size_t>(end - start));
}

event_location_up new_location(event_location_type kind) {
  auto location = std::make_unique<event_location>();
  location->kind = kind;
  return location;
}

// Writes one of two forms from the same fields. A source a.c with line offset 3 and a plus sign
// gives "-source a.c -line +3" as options and "a.c:+3" as a line location.
std::string explicit_location_text(const explicit_location *e, bool as_linespec) {
  const char *sep = as_linespec ? ":" : " ";
  std::string out;
  bool need_sep = false;
  auto component = [&](const char *option, const std::string &text, bool qualified) {
    if (need_sep) out += sep;
    if (qualified && as_linespec) out += "-qualified ";
    if (!as_linespec) {
      if (qualified) out += "-qualified ";
      out += option;
    }
    out += text;
    need_sep = true;
  };
  if (e->source_filename) component("-source ", *e->source_filename, false);
  // The qualified flag is printed only along with a function name, so a location with the flag
  // alone yields empty text.
  if (e->function_name)
    component("-function ", *e->function_name, e->func_name_match_type == symbol_name_match_full);
  if (e->label_name) component("-label ", *e->label_name, false);
  if (e->line.sign != line_offset::LINE_OFFSET_UNKNOWN) {
    const char *sign = e->line.sign == line_offset::LINE_OFFSET_PLUS    ? "+"
                       : e->line.sign == line_offset::LINE_OFFSET_MINUS ? "-"
                                                                        : "";
    component("-line ", sign + std::to_string(e->line.offset), false);
  }
  return out;
}

// The argument of an option or the option name itself; null when none.
std::optional<std::string> lex_explicit_argument(const char **text, const language_defn *language,
                                                 explicit_completion_info *info) {
  // On success the pointer is left just past the argument, including a closing quote; the blanks
  // after it are the caller's to skip.
  const char *start = *text;
  if (*start == '\0') return std::nullopt;
  if (is_location_quote(*start)) {
    char quote = *start;
    if (info) info->quoted_arg_start = start;
    // The other quote character opens a nested quotation.
    const char *p = start + 1;
    // Holds the inner quote character while inside a nested quotation, where the outer quote does
    // not end the argument. A backslash escapes the next character only in there.
    char nested = 0;
    for (; *p; ++p) {
      if (nested) {
        if (*p == '\\' && p[1])
          ++p;
        else if (*p == nested)
          nested = 0;
      } else if (*p == quote) {
        break;
      } else if (is_location_quote(*p)) {
        nested = *p;
      }
    }
    if (*p == quote) {
      if (info) info->quoted_arg_end = p;
      *text = p + 1;
      return std::string(start + 1, static_cast<size_t>(p - start - 1));
    }
    // During completion an unclosed quote is normal: the rest of the text becomes the argument,
    // and quoted_arg_end is not set.
    if (!info) raise_error("Unmatched quote, %s.", start);
    *text = start + std::strlen(start);
    return std::string(start + 1);
  }
  const char *p = start;
  // Option names and signed offsets such as -source or +3 run up to a blank or a comma.
  if (*p == '-' || *p == '+') {
    while (*p && !is_location_space(*p) && *p != ',') ++p;
  } else {
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    // A run of digits counts as a number only if the word ends there. For 12 the argument is
    // complete; for 12abc.c the scan starts again from the beginning and takes the whole word.
    if (!(*p == '\0' || is_location_space(*p) || *p == ',')) {
      const bool cplus = language && language->la_language == language_cplus;
      p = start;
      while (*p && *p != ',' && !is_location_space(*p)) {
        // Steps over the word and the character after it, so that the comma of "operator," does
        // not end the argument. The p[8] test keeps the step from passing the end of the text.
        if (cplus && std::strncmp(p, "operator", 8) == 0 && p[8]) {
          p += 9;
          continue;
        }
        // A keyword counts only after white space, which ends the
        // argument first; nothing to do for one glued to the word.
        ++p;
      }
    } else {
      *text = p;
      return std::string(start, static_cast<size_t>(p - start));
    }
  }
  *text = p;
  if (p == start) return std::nullopt;
  return std::string(start, static_cast<size_t>(p - start));
}

// Given a comma or hyphen found at top level, returns the first one that is not part of a C++
// operator name, or null when none is left.
const char *skip_operator_lookalikes(const char *start, const char *hit) {
  while (hit) {
    if (hit - start < 8) return hit;
    const char *p = hit;
    while (p > start && is_location_space(p[-1])) --p;
    if (p - start < 8 || std::strncmp(p - 8, "operator", 8) != 0) return hit;
    // The word must stand alone: in "myoperator," the comma is an ordinary separator.
    if (p - 8 != start && (std::isalnum(static_cast<unsigned char>(p[-9])) || p[-9] == '_'))
      return hit;
    const char *resume = hit + 1;
    // Both hyphens of "operator--" are passed at once; otherwise the second would be taken for the
    // start of an option.
    if (hit[0] == '-' && hit[1] == '-') resume = hit + 2;
    start = resume;
    hit = scan_to_top_level_char(resume, *hit);
  }
  return hit;
}

std::optional<std::string> lex_explicit_function_argument(const char **text,
                                                          const language_defn *language,
                                                          explicit_completion_info *info) {
  const char *start = *text;
  if (*start == '\0') return std::nullopt;
  // In Ada a quoted operator symbol is itself a function name, so its quotes must stay in the
  // result and not be stripped as delimiters.
  bool ada_operator = language && language->la_language == language_ada && *start == '"' &&
                      ada_operator_length(start) != 0;
  if (is_location_quote(*start) && !ada_operator) {
    char quote = *start;
    if (info) info->quoted_arg_start = start;
    const char *end = scan_to_top_level_char(start + 1, quote);
    if (end) {
      if (info) info->quoted_arg_end = end;
      *text = end + 1;
      return std::string(start + 1, static_cast<size_t>(end - start - 1));
    }
    if (!info) raise_error("Unmatched quote, %s.", start);
    *text = start + std::strlen(start);
    return std::string(start + 1);
  }
  const char *comma = skip_operator_lookalikes(start, scan_to_top_level_char(start, ','));
  // A hyphen in first place is stepped over, since it would otherwise end the argument before it
  // began.
  const char *hyphen = skip_operator_lookalikes(
      start, scan_to_top_level_char(*start == '-' ? start + 1 : start, '-'));
  const char *end = comma;
  if (hyphen && (!end || hyphen < end)) end = hyphen;
  // The first top-level blank followed by a keyword.
  // Each search resumes only once passed, so that long texts stay linear.
  const char *space = scan_to_top_level_char(start, ' ');
  const char *tab = scan_to_top_level_char(start, '\t');
  // Stops at the first blank that has a keyword after it. In "foo bar if x", the blank before bar
  // is passed and the argument ends before "if".
  for (const char *p = start; *p && (!end || p < end);) {
    if (space && space < p) space = scan_to_top_level_char(p, ' ');
    if (tab && tab < p) tab = scan_to_top_level_char(p, '\t');
    const char *blank = space;
    if (tab && (!blank || tab < blank)) blank = tab;
    if (!blank || (end && blank >= end)) break;
    if (linespec_lexer_match_keyword(blank + 1)) {
      // The text is left at the keyword itself, where the loop of parse_explicit_location checks
      // for one. The blank before it is stripped from the result.
      end = blank + 1;
      break;
    }
    p = blank + 1;
  }
  if (!end) end = start + std::strlen(start);
  *text = end;
  std::string result = strip_trailing_blanks(start, end);
  // Blanks alone count as no argument, which the caller reports as missing.
  if (result.empty()) return std::nullopt;
  return result;
}

}  // namespace

void init_explicit_location(explicit_location *e) { *e = explicit_location{}; }

// Null or blank text gives a location without a spec_string. The pointer moves past the trailing
// blanks, though they are not stored.
event_location_up make_linespec_location(const char **text, symbol_name_match_type match_type) {
  event_location_up location = new_location(LINESPEC_LOCATION);
  location->linespec.match_type = match_type;
  if (*text) {
    const char *orig = *text;
    linespec_skip_to_end(text);
    std::string typed = strip_trailing_blanks(orig, *text);
    if (!typed.empty()) location->linespec.spec_string = std::move(typed);
  }
  return location;
}

event_location_up make_address_location(CORE_ADDR address, const char *text, size_t length) {
  event_location_up location = new_location(ADDRESS_LOCATION);
  location->address = address;
  // The length is only an upper bound, so text that ends earlier is not read past its terminator.
  // Storing the text here makes event_location_to_string show what was typed and not the number.
  if (text) location->text_form = std::string(text, strnlen(text, length));
  return location;
}

event_location_up make_probe_location(const char *text) {
  event_location_up location = new_location(PROBE_LOCATION);
  if (text) location->probe_text = std::string(text);
  return location;
}

// Null makes an empty explicit location. The display text is not set, so it is built from the
// copied fields on demand.
event_location_up make_explicit_location(const explicit_location *e) {
  event_location_up location = new_location(EXPLICIT_LOCATION);
  if (e) {
    explicit_location &x = location->explicit_loc;
    x.source_filename = e->source_filename;
    x.function_name = e->function_name;
    x.func_name_match_type = e->func_name_match_type;
    x.label_name = e->label_name;
    if (e->line.sign != line_offset::LINE_OFFSET_UNKNOWN) x.line = e->line;
  }
  return location;
}

event_location_up copy_event_location(const event_location *location) {
  // The range test relies on the line location kind being the lowest value and the probe kind the
  // highest.
  if (location->kind < LINESPEC_LOCATION || location->kind > PROBE_LOCATION)
    zek_assert_not_reached("unknown event location type");
  return std::make_unique<event_location>(*location);
}

event_location_type event_location_kind(const event_location *location) { return location->kind; }

const linespec_location *get_linespec_location(const event_location *location) {
  zek_assert_as(location->kind == LINESPEC_LOCATION, "EL_TYPE (location) == LINESPEC_LOCATION");
  return &location->linespec;
}

CORE_ADDR get_address_location(const event_location *location) {
  zek_assert_as(location->kind == ADDRESS_LOCATION, "EL_TYPE (location) == ADDRESS_LOCATION");
  return location->address;
}

// Null for an address that was made without text. The pointer belongs to the location and is good
// only until its text changes.
const char *get_address_string_location(const event_location *location) {
  zek_assert_as(location->kind == ADDRESS_LOCATION, "EL_TYPE (location) == ADDRESS_LOCATION");
  return location->text_form ? location->text_form->c_str() : nullptr;
}

const char *get_probe_location(const event_location *location) {
  zek_assert_as(location->kind == PROBE_LOCATION, "EL_TYPE (location) == PROBE_LOCATION");
  return location->probe_text ? location->probe_text->c_str() : nullptr;
}

// Changing fields through this pointer does not refresh a display text that was already built;
// clear it with set_event_location_text and a null text.
explicit_location *get_explicit_location(event_location *location) {
  zek_assert_as(location->kind == EXPLICIT_LOCATION, "EL_TYPE (location) == EXPLICIT_LOCATION");
  return &location->explicit_loc;
}

const explicit_location *get_explicit_location_const(const event_location *location) {
  zek_assert_as(location->kind == EXPLICIT_LOCATION, "EL_TYPE (location) == EXPLICIT_LOCATION");
  return &location->explicit_loc;
}

std::string explicit_location_to_option_text(const explicit_location *e) {
  return explicit_location_text(e, false);
}

std::string explicit_location_to_linespec_text(const explicit_location *e) {
  return explicit_location_text(e, true);
}

// Null means a line location or probe that has no text. Otherwise the pointer refers to text_form
// and stays good until that is changed or the location is destroyed.
const char *event_location_to_string(event_location *location) {
  if (location->text_form) return location->text_form->c_str();
  switch (location->kind) {
    case LINESPEC_LOCATION:
      if (!location->linespec.spec_string) return nullptr;
      // The prefix keeps the match type in the text, so parsing the result again gives a full
      // match and not a wild one.
      location->text_form =
          (location->linespec.match_type == symbol_name_match_full ? std::string("-qualified ")
                                                                   : std::string()) +
          *location->linespec.spec_string;
      break;
    case ADDRESS_LOCATION: {
      char buf[32];
      // Sixteen digits with leading zeros: 0x401000 prints as *0x0000000000401000. With the star,
      // the prefix and the terminator that is 20 bytes, well within the buffer.
      std::snprintf(buf, sizeof buf, "*0x%016" PRIx64, location->address);
      location->text_form = buf;
      break;
    }
    case EXPLICIT_LOCATION:
      location->text_form = explicit_location_to_option_text(&location->explicit_loc);
      break;
    case PROBE_LOCATION:
      if (!location->probe_text) return nullptr;
      location->text_form = *location->probe_text;
      break;
    default:
      zek_assert_not_reached("unknown event location type");
  }
  return location->text_form->c_str();
}

// Null drops the stored text, and the next event_location_to_string builds it anew from the
// fields.
void set_event_location_text(event_location *location, const char *text) {
  if (text)
    location->text_form = std::string(text);
  else
    location->text_form.reset();
}

bool event_location_empty_p(const event_location *location) {
  switch (location->kind) {
    case LINESPEC_LOCATION:
    case ADDRESS_LOCATION:
      return false;
    case EXPLICIT_LOCATION: {
      const explicit_location &e = location->explicit_loc;
      // The match type is left out on purpose of the test: a lone -qualified counts as empty, and
      // parse_event_location depends on that to go on with the text after it.
      return !e.source_filename && !e.function_name && !e.label_name &&
             e.line.sign == line_offset::LINE_OFFSET_UNKNOWN;
    }
    case PROBE_LOCATION:
      return !location->probe_text;
    default:
      zek_assert_not_reached("unknown event location type");
  }
}

CORE_ADDR address_expression_value(const char **text) {
  // Checked before the pointer moves, so the caller's text is unchanged when this error is raised.
  if (current_program_space()->executing_startup)
    raise_error_with_code(ERRCODE_NOT_FOUND,
                          "cannot evaluate expressions while program space is in startup");
  // Skips the star, which the caller must have found at this place. The expression ends at a
  // top-level comma, where the text is left for whoever parses on.
  ++*text;
  value *v = parse_eval_up_to_comma(text);
  return value_to_address(v);
}

event_location_up parse_explicit_location(const char **text, const language_defn *language,
                                          explicit_completion_info *info) {
  static const char *const options[] = {"-source", "-function", "-qualified", "-line", "-label"};
  const char *p = *text;
  // Words that start with -p are turned away here so that parse_event_location_basic can try them
  // as probes. A null result leaves the caller's text where it was.
  if (p[0] != '-' || !std::isalpha(static_cast<unsigned char>(p[1])) || p[1] == 'p') return nullptr;
  event_location_up location = new_location(EXPLICIT_LOCATION);
  explicit_location &e = location->explicit_loc;
  while (*p != '\0' && *p != ',') {
    // Cleared for each option, so that after the loop the quote positions describe the last option
    // alone.
    if (info) info->quoted_arg_start = info->quoted_arg_end = nullptr;
    if (linespec_keyword_at(p)) break;
    const char *option_start = p;
    if (info) info->last_option = p;
    std::optional<std::string> name = lex_explicit_argument(&p, language, nullptr);
    p = skip_whitespace(p);
    // Any prefix of an option is accepted, and the first in table order wins: -l means -line,
    // while -la can only be -label.
    int which = -1;
    if (name)
      for (int i = 0; i < 5 && which < 0; ++i)
        if (std::strncmp(options[i], name->c_str(), name->size()) == 0) which = i;
    if (!name || name->empty()) which = -1;
    if (which < 0) {
      // An unknown word with a hyphen is an error, or is skipped during completion. One with a
      // digit after the hyphen, such as -5, is no option and ends the loop instead.
      if (name && (*name)[0] == '-' &&
          !(name->size() > 1 && std::isdigit(static_cast<unsigned char>((*name)[1])))) {
        if (!info) raise_error("invalid explicit location argument, \"%s\"", name->c_str());
        continue;
      }
      // Goes back to the start of the word, so that trailing text is handed to the caller whole.
      p = option_start;
      break;
    }
    std::optional<std::string> arg;
    bool has_argument = true;
    switch (which) {
      case 0:
        arg = lex_explicit_argument(&p, language, info);
        if (arg) e.source_filename = *arg;
        break;
      case 1:
        arg = lex_explicit_function_argument(&p, language, info);
        if (arg) e.function_name = *arg;
        break;
      case 2:
        // Takes no argument, so the missing-argument check below must be bypassed; the blanks
        // after it were skipped before the switch.
        e.func_name_match_type = symbol_name_match_full;
        has_argument = false;
        break;
      case 3:
        // The null passed here means that a quoted line offset leaves no quote positions, and an
        // unclosed quote raises an error even during completion.
        arg = lex_explicit_argument(&p, language, nullptr);
        if (arg) {
          if (info) {
            // Completion goes on past a line offset still being typed.
            try {
              e.line = parse_line_offset_text(arg->c_str());
            } catch (const zek_exception_error &) {
            }
          } else {
            e.line = parse_line_offset_text(arg->c_str());
          }
        }
        break;
      default:
        arg = lex_explicit_argument(&p, language, info);
        if (arg) e.label_name = *arg;
        break;
    }
    if (!has_argument) continue;
    if (info) info->saw_explicit_location_option = true;
    p = skip_whitespace(p);
    // In completion mode a missing argument is accepted, since it may be what the user is about to
    // type.
    if (!arg && !info) raise_error("missing argument for \"%s\"", name->c_str());
  }
  // A file name alone does not say where to stop. Completion lets it pass, because the other
  // options may still follow.
  if (!info && e.source_filename && !e.function_name && !e.label_name &&
      e.line.sign == line_offset::LINE_OFFSET_UNKNOWN)
    raise_error("Source filename requires function, label, or line offset.");
  *text = p;
  return location;
}

event_location_up parse_event_location_basic(const char **text, const language_defn *,
                                             symbol_name_match_type match_type) {
  // The probe check advances this copy and not the caller's pointer, so the stored text still
  // begins with the probe keyword. A probe then takes all the remaining text.
  const char *keyword_end = *text;
  if (static_probe_ops_for_location(&keyword_end)) {
    event_location_up location = make_probe_location(*text);
    *text += std::strlen(*text);
    return location;
  }
  if (**text == '*') {
    const char *start = *text;
    CORE_ADDR address = address_expression_value(text);
    // The difference of the pointers is the length of the typed expression, star included and
    // anything after the comma excluded.
    return make_address_location(address, start, static_cast<size_t>(*text - start));
  }
  return make_linespec_location(text, match_type);
}

event_location_up parse_event_location(const char **text, const language_defn *language,
                                       symbol_name_match_type match_type) {
  // Parsing works on a copy, so the original text is still there for parse_event_location_basic
  // when there are no explicit options.
  const char *copy = *text;
  event_location_up location = parse_explicit_location(&copy, language, nullptr);
  if (location) {
    *text = copy;
    // For "-qualified foo" the explicit part is empty: the text now stands at foo, the full match
    // type is carried over, and foo is parsed as a line location.
    if (!event_location_empty_p(location.get())) return location;
    match_type = location->explicit_loc.func_name_match_type;
  }
  return parse_event_location_basic(text, language, match_type);
}

std::unique_ptr<explicit_location_spec> parse_explicit_location_for_completion(
    const char **text, explicit_completion_info *info) {
  event_location_up location;
  // A parse error and text without options both come back as null, so the caller cannot tell them
  // apart from the result.
  try {
    location = parse_explicit_location(text, current_language(), info);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
  if (!location) return nullptr;
  const explicit_location &e = location->explicit_loc;
  // The completer completes after "-qualified" as after any option.
  if (e.func_name_match_type == symbol_name_match_full) info->saw_explicit_location_option = true;
  auto view = std::make_unique<explicit_location_spec>();
  // The view has plain strings, so an option that was not given and one given an empty argument
  // look the same in it.
  view->source_filename = e.source_filename.value_or("");
  view->function_name = e.function_name.value_or("");
  view->label_name = e.label_name.value_or("");
  if (e.line.sign != line_offset::LINE_OFFSET_UNKNOWN) {
    // A location holding nothing but the line lets the common formatter write the offset, for
    // example +3, with no separator or option name.
    explicit_location only_line;
    only_line.line = e.line;
    view->line_offset = explicit_location_to_linespec_text(&only_line);
  }
  view->func_name_match_type = e.func_name_match_type;
  return view;
}
