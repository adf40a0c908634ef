// The argument completers commands attach to their elements (file names,
// command names, symbols, expressions, locations, signals, registers), their
// word-break functions, and the small text functions other completers use.
// Symbols, source files and registers come from the layers that own them;
// until those exist their collectors find nothing.
#include <readline/readline.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "zek/arch/reggroups_seam.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/types/types.h"
#include "zek/lang/word_breaks.h"
#include "zek/symtab/symtab_completion.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/signals.h"

static const char zek_source_file[] = "zek/completer";

namespace {

const char *const probe_options[] = {"-probe", "-probe-stap", "-probe-dtrace", nullptr};
const char *const explicit_options[] = {"-source", "-function", "-qualified",
                                        "-line",   "-label",    nullptr};

void complete_on_texts_with_prefix(completion_tracker &tracker, const char *const *texts,
                                   const char *text) {
  size_t length = std::strlen(text);
  for (int i = 0; texts[i]; ++i)
    if (std::strncmp(texts[i], text, length) == 0) tracker.add_completion_text(texts[i]);
}

void complete_on_all(completion_tracker &tracker, const char *const *texts) {
  for (int i = 0; texts[i]; ++i) tracker.add_completion_text(texts[i]);
}

// An address ("*EXPR") is an expression; a line location goes to the location
// parser's completer.
void complete_address_or_linespec(completion_tracker &tracker, const char *text,
                                  symbol_name_match_type match_type) {
  if (*text == '*') {
    tracker.advance_custom_word_point_by(1);
    ++text;
    const char *word = advance_to_expression_word(tracker, text);
    complete_expression_or_symbols(tracker, text, word);
    return;
  }
  complete_linespec(tracker, text, match_type);
}

void offer_options_and_keywords(completion_tracker &tracker) {
  complete_on_all(tracker, explicit_options);
  complete_on_all(tracker, linespec_keywords);
}

// The value of the last explicit option, or the option itself.
void complete_explicit_option(completion_tracker &tracker, const explicit_location_spec &location,
                              const char *text, const explicit_completion_info &info) {
  if (*text != '-') return;
  const char *value = text;
  int option = skip_completion_keyword(tracker, explicit_options, &value);
  if (option == -1) {
    complete_on_texts_with_prefix(tracker, explicit_options, text);
    return;
  }
  if (info.quoted_arg_start && info.quoted_arg_end) {
    if (info.quoted_arg_end[1] == '\0') {
      // The cursor is on the closing quote: the value is taken as typed.
      tracker.add_completion_text(value);
    } else if (info.quoted_arg_end[1] == ' ') {
      tracker.advance_custom_word_point_by(static_cast<int>(std::strlen(value)));
      complete_on_all(tracker, linespec_keywords);
      complete_on_all(tracker, explicit_options);
    }
    return;
  }
  bool value_expected = true;
  const char *source =
      location.source_filename.empty() ? nullptr : location.source_filename.c_str();
  switch (option) {
    case 0:
      add_completion_list(tracker, complete_source_file_names(location.source_filename.c_str()));
      break;
    case 1:
      complete_linespec_function(tracker, location.function_name.c_str(),
                                 location.func_name_match_type, source);
      break;
    case 2:
      value_expected = false;
      break;
    case 3:
      break;
    case 4:
      complete_linespec_label(tracker, source, location.function_name.c_str(),
                              location.func_name_match_type, location.label_name.c_str());
      break;
    default:
      zek_assert_not_reached("unhandled explicit_location_match_type");
  }
  if (!value_expected || tracker.matches_saved_word(value)) {
    tracker.discard_completions();
    tracker.advance_custom_word_point_by(static_cast<int>(std::strlen(value)));
    offer_options_and_keywords(tracker);
    return;
  }
  if (tracker.have_completions()) return;
  size_t length = std::strlen(value);
  if (length == 0) return;
  if (value[length - 1] != ' ' && std::strchr(value, ' ')) {
    const char *last = std::strrchr(value, ' ') + 1;
    tracker.advance_custom_word_point_by(static_cast<int>(last - value));
    complete_on_texts_with_prefix(tracker, linespec_keywords, last);
  } else if (value[length - 1] == ' ') {
    tracker.advance_custom_word_point_by(static_cast<int>(length));
    complete_on_all(tracker, linespec_keywords);
    complete_on_all(tracker, explicit_options);
  }
}

bool has_file_name_break(const char *text) {
  return std::strpbrk(text, zek_completer_file_name_break_characters) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// File and command names.

void filename_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                        const char *word) {
  int subsequent = 0;
  for (;;) {
    char *p = rl_filename_completion_function(text, subsequent);
    if (!p) break;
    subsequent = 1;
    std::string name(p);
    std::free(p);
    // Editor backup files.
    if (!name.empty() && name.back() == '~') continue;
    tracker.add_completion_text(completion_match_text(name.c_str(), text, word));
  }
}

void filename_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                 const char *) {
  set_word_break_characters(zek_completer_file_name_break_characters);
}

void command_name_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                            const char *word) {
  complete_line_guarded(tracker, word, text, static_cast<int>(std::strlen(text)), handle_help);
}

void command_name_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                     const char *) {
  set_word_break_characters(zek_completer_command_word_break_characters);
}

// ---------------------------------------------------------------------------
// Symbols and expressions.

void default_symbol_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                              const char *word) {
  complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                        text, word);
}

void symbol_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                      const char *word) {
  default_symbol_completer(c, tracker, text, word);
}

void default_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                const char *) {
  set_word_break_characters(current_language_word_break_characters());
}

void null_completer(cmd_list_element *, completion_tracker &, const char *, const char *) {}

void expression_text_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                               const char *word) {
  complete_expression_or_symbols(tracker, text, word);
}

const char *advance_to_expression_word(completion_tracker &tracker, const char *text) {
  return advance_word_point_to_word(tracker, current_language_word_break_characters(), text);
}

const char *advance_to_filename_word(completion_tracker &tracker, const char *text) {
  return advance_word_point_to_word(tracker, zek_completer_file_name_break_characters, text);
}

std::vector<std::string> complete_source_file_names(const char *text) {
  if (has_file_name_break(text)) return {};
  return source_file_name_completions(text, text);
}

void add_struct_field_names(type *t, std::vector<std::string> &output, const char *fieldname,
                            size_t namelen) {
  t = check_typedef(t);
  int baseclasses = HAVE_CPLUS_STRUCT(t) ? TYPE_N_BASECLASSES(t) : 0;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (i < baseclasses) {
      add_struct_field_names(TYPE_FIELD_TYPE(t, i), output, fieldname, namelen);
      continue;
    }
    const char *name = TYPE_FIELD_NAME(t, i);
    if (name && *name) {
      if (std::strncmp(name, fieldname, namelen) == 0) output.emplace_back(name);
    } else if (TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(t, i))) == TYPE_CODE_UNION) {
      // An anonymous union's members are members of the enclosing type.
      add_struct_field_names(TYPE_FIELD_TYPE(t, i), output, fieldname, namelen);
    }
  }
  if (!HAVE_CPLUS_STRUCT(t)) return;
  const char *own_name = TYPE_NAME(t);
  for (int j = TYPE_NFN_FIELDS(t) - 1; j >= 0; --j) {
    const char *name = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[j].name;
    if (!name || std::strncmp(name, fieldname, namelen) != 0) continue;
    // Constructors are named after the type.
    if (own_name && std::strcmp(name, own_name) == 0) continue;
    output.emplace_back(name);
  }
}

namespace {

// The registers and convenience variables a "$" name that ends the text
// may become; the candidates keep their "$" and are fitted to the word.
void complete_dollar_names(completion_tracker &tracker, const char *text, const char *word,
                           const std::string &name) {
  const char *dollar = text + std::strlen(text) - name.size() - 1;
  auto offer = [&](const std::string &candidate) {
    tracker.add_completion_text(completion_match_text(("$" + candidate).c_str(), dollar, word));
  };
  zekarch *arch = get_current_arch_for_completion();
  for (int regnum = 0;; ++regnum) {
    const char *reg = user_reg_map_regnum_to_name(arch, regnum);
    if (!reg) break;
    if (*reg && std::strncmp(reg, name.c_str(), name.size()) == 0) offer(reg);
  }
  completion_tracker variables;
  internalvar_complete_names(variables, name.c_str());
  for (const std::string &var : variables.matches()) offer(var);
}

}  // namespace

void complete_expression_or_symbols(completion_tracker &tracker, const char *text,
                                    const char *word) {
  expression_completion info;
  try {
    info = parse_expression_completing(text);
  } catch (const zek_exception &) {
    return;
  }
  if (info.have_dollar_name) {
    complete_dollar_names(tracker, text, word, info.dollar_name);
    return;
  }
  if (info.have_field_name && info.expr_type) {
    type *t = check_typedef(info.expr_type);
    while (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
           TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
      t = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) {
      std::vector<std::string> names;
      add_struct_field_names(t, names, info.field_name.c_str(), info.field_name.size());
      add_completion_list(tracker, std::move(names));
      return;
    }
  } else if (info.tag_code != TYPE_CODE_UNDEF) {
    collect_symbol_completion_matches_type(tracker, info.field_name.c_str(),
                                           info.field_name.c_str(), info.tag_code);
    return;
  }

  // Files and symbols.
  const char *breaks = current_language_word_break_characters();
  const char *symbol_start = text;
  const char *colon = nullptr;
  char quote_found = 0;
  for (const char *p = text; *p; ++p) {
    if (*p == '\\' && p[1] == '\'') {
      ++p;
      continue;
    }
    if (*p == '\'' || *p == '"') {
      char quote = *p;
      quote_found = quote;
      ++p;
      while (*p && *p != quote) {
        if (*p == '\\' && p[1] == quote) ++p;
        ++p;
      }
      if (!*p) break;
      continue;
    }
    if (*p == ':' && !colon) {
      colon = p;
      symbol_start = p + 1;
    } else if (std::strchr(breaks, *p)) {
      symbol_start = p + 1;
    }
  }
  if (*text == '\'' || *text == '"') ++text;

  if (colon) {
    std::string file;
    for (const char *p = text; p < colon; ++p) {
      if (*p == ':' || (quote_found && *p == quote_found)) break;
      file += *p;
    }
    complete_symbols_in_file(tracker, complete_symbol_mode::expression,
                             symbol_name_match_expression, symbol_start, word, file.c_str());
    return;
  }

  size_t before = tracker.size();
  complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                        symbol_start, word);
  bool symbols_found = tracker.size() != before;
  std::vector<std::string> files;
  if (!has_file_name_break(text)) files = source_file_name_completions(text, text);
  if (!files.empty() && !symbols_found && word > text) {
    size_t skip = static_cast<size_t>(word - text);
    for (std::string &f : files) f.erase(0, std::min(skip, f.size()));
  }
  add_completion_list(tracker, std::move(files));
  if (!tracker.have_completions())
    complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                          text, word);
}

// ---------------------------------------------------------------------------
// Locations.

void location_spec_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                             const char *) {
  int found_probe = -1;
  if (text[0] == '-' && text[1] == 'p')
    found_probe = skip_completion_keyword(tracker, probe_options, &text);
  const char *option_text = text;
  int saved_point = tracker.custom_word_point();

  const char *copy = text;
  explicit_completion_info info;
  std::unique_ptr<explicit_location_spec> location =
      parse_explicit_location_for_completion(&copy, &info);

  if (info.quoted_arg_start && !info.quoted_arg_end) {
    tracker.set_quote_char(*info.quoted_arg_start);
    tracker.advance_custom_word_point_by(1);
  }

  if (info.saw_explicit_location_option) {
    if (*copy != '\0') {
      tracker.advance_custom_word_point_by(static_cast<int>(copy - text));
      text = copy;
      if (skip_completion_keyword(tracker, linespec_keywords, &text) == -1) {
        complete_on_texts_with_prefix(tracker, linespec_keywords, text);
      } else {
        const char *word = advance_to_expression_word(tracker, text);
        complete_expression_or_symbols(tracker, text, word);
      }
    } else {
      tracker.advance_custom_word_point_by(static_cast<int>(info.last_option - text));
      complete_explicit_option(tracker, *location, info.last_option, info);
    }
  } else {
    complete_address_or_linespec(tracker, text, symbol_name_match_wild);
  }

  if ((*option_text == '-' || *option_text == '\0') &&
      (!tracker.have_completions() || tracker.custom_word_point() == saved_point)) {
    tracker.set_custom_word_point(saved_point);
    if (found_probe < 0) complete_on_texts_with_prefix(tracker, probe_options, option_text);
    complete_on_texts_with_prefix(tracker, explicit_options, option_text);
  }
}

void location_spec_completer_brkchars(cmd_list_element *c, completion_tracker &tracker,
                                      const char *text, const char *) {
  tracker.set_use_custom_word_point(true);
  location_spec_completer(c, tracker, text, nullptr);
}

// ---------------------------------------------------------------------------
// Signals and registers.

void signal_name_completer(cmd_list_element *, completion_tracker &tracker, const char *,
                           const char *word) {
  size_t length = std::strlen(word);
  for (int sig = 1; sig <= 151; ++sig) {
    const char *name = zek_signal_name(static_cast<zek_signal>(sig));
    if (!name || std::strcmp(name, "?") == 0) continue;
    if (strncasecmp(name, word, length) == 0) tracker.add_completion_text(name);
  }
}

void reg_or_group_completer_1(completion_tracker &tracker, const char *, const char *word,
                              unsigned targets) {
  zek_assert_as((targets & (complete_register_names | complete_reggroup_names)) != 0,
                "(targets & (complete_register_names | complete_reggroup_names)) != 0");
  size_t length = std::strlen(word);
  zekarch *arch = get_current_arch_for_completion();
  if (targets & complete_register_names) {
    for (int regnum = 0;; ++regnum) {
      const char *name = user_reg_map_regnum_to_name(arch, regnum);
      if (!name) break;
      if (*name && std::strncmp(word, name, length) == 0) tracker.add_completion_text(name);
    }
  }
  if (targets & complete_reggroup_names) {
    for (const char *name : zekarch_reggroup_names(arch))
      if (std::strncmp(word, name, length) == 0) tracker.add_completion_text(name);
  }
}

void register_or_group_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                 const char *word) {
  reg_or_group_completer_1(tracker, text, word, complete_register_names | complete_reggroup_names);
}

void register_group_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                              const char *word) {
  reg_or_group_completer_1(tracker, text, word, complete_reggroup_names);
}

// ---------------------------------------------------------------------------
// Text functions.

const char *skip_quoted_text(const char *text, const char *quote_characters,
                             const char *break_characters) {
  if (!quote_characters) quote_characters = completer_quote_characters();
  if (!break_characters) break_characters = current_language_word_break_characters();
  char quote = 0;
  const char *p = text;
  for (; *p; ++p) {
    if (quote) {
      if (*p == quote) {
        ++p;
        break;
      }
    } else if (std::strchr(quote_characters, *p)) {
      quote = *p;
    } else if (std::strchr(break_characters, *p)) {
      break;
    }
  }
  return p;
}

const char *skip_quoted_word(const char *text) { return skip_quoted_text(text, nullptr, nullptr); }

int skip_completion_keyword(completion_tracker &tracker, const char *const *keywords,
                            const char **text) {
  const char *start = *text;
  const char *end = start;
  while (*end && *end != ' ' && *end != '\t') ++end;
  if (*end == '\0') return -1;
  size_t length = static_cast<size_t>(end - start);
  int found = -1;
  for (int i = 0; keywords[i]; ++i) {
    if (std::strncmp(keywords[i], start, length) != 0) continue;
    if (found != -1) return -1;
    found = i;
  }
  if (found == -1) return -1;
  const char *after = end + 1;
  tracker.advance_custom_word_point_by(static_cast<int>(after - start));
  *text = after;
  return found;
}
