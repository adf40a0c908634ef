// Command options: parsing in the three modes, completion, help text and
// settings made from option tables.
#include "zek/cli/cli_option.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zeksupport/errors.h"

// Parses dash options from a command line according to tables of option definitions, and derives
// completion, help text and set/show commands from the same tables. parse_option is the core: it
// reads one option at a time, advancing the caller's text pointer, and reports errors or, given a
// tracker, offers candidates. process_command_options loops over it and stores each value through
// the option's get_var_address, while complete_command_options loops over it to find the word
// being typed. A "--" found ahead of time makes parsing strict, since everything before it must
// then be an option. A new option kind has to be handled in every switch over the kind.
static const char zek_source_file[] = "zek/cli/cli-option";

namespace zek::option {

namespace {

bool is_white(int c) { return c == ' ' || c == '\t' || c == '\n'; }

const char *skip_white(const char *p) {
  while (*p && is_white(static_cast<unsigned char>(*p))) ++p;
  return p;
}

const char *skip_to_white(const char *p) {
  while (*p && !is_white(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// One field is meaningful at a time, chosen by the option's kind: zuinteger_unlimited uses the
// signed integer, uinteger the unsigned one. The enumeration text is not owned.
struct parsed_value {
  bool boolean = false;
  unsigned int uinteger = 0;
  int integer = 0;
  const char *enumeration = nullptr;
  std::string string;
};

// An empty value means the option was recognized but no value was settled, which happens for a
// boolean during completion. The option and ctx pointers are borrowed from the groups.
struct option_def_and_value {
  const option_def *option;
  void *ctx;
  std::optional<parsed_value> value;
};

// Reads one possibly quoted string at *pp; empty when nothing was read.
std::string extract_string_maybe_quoted(const char **pp) {
  const char *p = skip_white(*pp);
  std::string out;
  bool squote = false, dquote = false, bsquote = false;
  while (*p) {
    if (bsquote) {
      bsquote = false;
      out += *p;
    } else if (*p == '\\') {
      bsquote = true;
    } else if (squote) {
      if (*p == '\'')
        squote = false;
      else
        out += *p;
    } else if (dquote) {
      if (*p == '"')
        dquote = false;
      else
        out += *p;
    } else {
      if (is_white(static_cast<unsigned char>(*p))) break;
      if (*p == '\'')
        squote = true;
      else if (*p == '"')
        dquote = true;
      else
        out += *p;
    }
    ++p;
  }
  *pp = skip_white(p);
  return out;
}

// The texts array must end with a null pointer. An empty word matches every entry, and the
// comparison is case sensitive.
void complete_texts_with_prefix(completion_tracker &tracker, const char *const *texts,
                                const char *word) {
  size_t len = std::strlen(word);
  for (int i = 0; texts[i]; ++i)
    if (std::strncmp(texts[i], word, len) == 0) tracker.add_completion(texts[i]);
}

// The text is the name typed so far without its dash, while word may start earlier, at the dash,
// so that the candidate replaces the right stretch of input.
void complete_option_names(const std::vector<option_def_group> &groups, completion_tracker &tracker,
                           const char *text, const char *word) {
  size_t len = std::strlen(text);
  for (const option_def_group &g : groups)
    for (size_t i = 0; i < g.count; ++i)
      if (std::strncmp(g.options[i].name, text, len) == 0)
        tracker.add_completion(make_completion_match_str(g.options[i].name, text, word));
}

// Reads one option at *args, which must already be past any white space. An empty result means
// there is no option to store: the text ended, an operand or "--" was met, or completion took
// over. A null tracker means real parsing, in which case a returned option always carries a value.
std::optional<option_def_and_value> parse_option(const std::vector<option_def_group> &groups,
                                                 process_options_mode mode, bool have_delimiter,
                                                 const char **args, completion_tracker *tracker,
                                                 const char **word) {
  if (!*args) return std::nullopt;
  // A word without a dash starts the operands, unless a later "--" was found: in "-a foo -- bar",
  // where -a takes no value, "foo" is an error rather than an operand.
  if (**args != '-') {
    if (have_delimiter) raise_error("Unrecognized option at: %s", *args);
    return std::nullopt;
  }
  // The delimiter is consumed together with the space after it, leaving *args at the operands. A
  // word such as "--x" is not a delimiter and is looked up as an option named "-x".
  if ((*args)[1] == '-' &&
      ((*args)[2] == '\0' || is_white(static_cast<unsigned char>((*args)[2])))) {
    *args = skip_white(*args + 2);
    return std::nullopt;
  }
  const char *arg = *args + 1;
  const char *after = skip_to_white(arg);
  size_t len = static_cast<size_t>(after - arg);
  // True while the option name itself is still being typed, with no space after it yet.
  bool completing_word = tracker && *after == '\0';

  const option_def *match = nullptr;
  void *match_ctx = nullptr;
  for (const option_def_group &g : groups) {
    for (size_t i = 0; i < g.count; ++i) {
      const option_def &o = g.options[i];
      // Any unique prefix selects an option, so len covers the typed part alone. With "pretty" and
      // "past" in the tables, "-pr" selects the first and "-p" is ambiguous.
      if (std::strncmp(o.name, arg, len) != 0) continue;
      if (match) {
        if (completing_word) {
          // The word ends the input: text and word both point into it.
          complete_option_names(groups, *tracker, arg, arg - 1);
          return std::nullopt;
        }
        raise_error("Ambiguous option at: -%s", arg);
      }
      match = &o;
      match_ctx = g.ctx;
      // An exact name ends the search of its own group, so a name that is also the start of
      // another in that group must come before it in the table.
      if (std::strlen(o.name) == len) break;
    }
  }
  if (!match) {
    // In the unknown-is-operand mode, text such as "-5" may begin an expression. *args has not
    // moved, so the caller still sees the dash.
    if (have_delimiter || mode != PROCESS_OPTIONS_UNKNOWN_IS_OPERAND)
      raise_error("Unrecognized option at: %s", *args);
    return std::nullopt;
  }
  // Even a complete, unique name is offered as a candidate here and not consumed, because no space
  // has ended it.
  if (completing_word) {
    complete_option_names(groups, *tracker, arg, arg - 1);
    return std::nullopt;
  }
  *args = skip_white(after);
  // From here on the word being completed is the value, no longer the option name.
  if (word) *word = *args;

  option_def_and_value result{match, match_ctx, std::nullopt};
  switch (match->kind) {
    case var_boolean: {
      // A plain flag never looks at the text that follows, so "-flag off" leaves "off" for the
      // next round.
      if (!match->takes_value) {
        parsed_value v;
        v.boolean = true;
        result.value = v;
        return result;
      }
      const char *val_str = *args;
      if (**args == '\0' && tracker) {
        tracker->add_completion("on");
        tracker->add_completion("off");
        return result;
      }
      // A boolean with no word of its own, at the end of the text or before another option, counts
      // as on.
      if (**args == '-' || **args == '\0') {
        parsed_value v;
        v.boolean = true;
        result.value = v;
        return result;
      }
      int res = parse_boolean_word(args);
      if (res < 0) {
        const char *end = skip_to_white(val_str);
        if (tracker && *end == '\0') {
          static const char *const on_off[] = {"on", "off", nullptr};
          complete_texts_with_prefix(*tracker, on_off, val_str);
          return result;
        }
        // Before a "--" the word can only be a value, so a bad one is an error. Without a
        // delimiter it may be the first operand, and the option is then simply on.
        if (have_delimiter)
          raise_error("Value given for `-%s' is not a boolean: %.*s", match->name,
                      static_cast<int>(end - val_str), val_str);
        parsed_value v;
        v.boolean = true;
        result.value = v;
        return result;
      }
      // The value parsed, but no space follows it, so it may still be growing. For "-opt on" the
      // typed part is "on" and is offered back as a candidate; for "-opt on " the value is taken
      // as finished.
      if (tracker && **args == '\0' && !is_white(static_cast<unsigned char>((*args)[-1]))) {
        static const char *const all[] = {"on",      "off", "yes", "no",   "enable",
                                          "disable", "0",   "1",   nullptr};
        std::string w(val_str, static_cast<size_t>(*args - val_str));
        complete_texts_with_prefix(*tracker, all, w.c_str());
        return std::nullopt;
      }
      parsed_value v;
      v.boolean = res != 0;
      result.value = v;
      return result;
    }
    case var_uinteger:
    case var_zuinteger_unlimited: {
      if (tracker) {
        // "NUMBER" is a hint about what to type, shown beside the one literal word accepted here.
        if (**args == '\0') {
          tracker->add_completion("NUMBER");
          tracker->add_completion("unlimited");
          return std::nullopt;
        }
        if (std::strncmp(*args, "unlimited", std::strlen(*args)) == 0) {
          tracker->add_completion("unlimited");
          return std::nullopt;
        }
      }
      parsed_value v;
      if (match->kind == var_uinteger)
        v.uinteger = parse_unsigned_setting_value(var_uinteger, args, false);
      else
        v.integer = parse_unlimited_int_setting_value(args, false);
      *args = skip_white(*args);
      result.value = v;
      return result;
    }
    case var_enum: {
      if (tracker) {
        const char *end = skip_to_white(*args);
        if (*end == '\0') {
          size_t before = tracker->size();
          complete_texts_with_prefix(*tracker, match->enums, *args);
          // When no enumerator begins with the word, control falls through to the parser, which
          // judges the text as in normal parsing.
          if (tracker->size() != before) return std::nullopt;
        }
      }
      parsed_value v;
      // A "--" in the value's place is the delimiter, so the parser is given a null text instead
      // of being allowed to read the delimiter as an enumerator.
      if ((*args)[0] == '-' && (*args)[1] == '-' &&
          ((*args)[2] == '\0' || is_white(static_cast<unsigned char>((*args)[2])))) {
        const char *none = nullptr;
        v.enumeration = parse_enum_setting_value(&none, match->enums);
      } else {
        v.enumeration = parse_enum_setting_value(args, match->enums);
      }
      *args = skip_white(*args);
      result.value = v;
      return result;
    }
    case var_string: {
      if ((*args)[0] == '-' && (*args)[1] == '-' &&
          ((*args)[2] == '\0' || is_white(static_cast<unsigned char>((*args)[2]))))
        raise_error("-%s requires an argument", match->name);
      const char *start = *args;
      parsed_value v;
      v.string = extract_string_maybe_quoted(args);
      // Movement of *args is tested, not the emptiness of the string, so that an explicit '' is
      // accepted as an empty value while missing text is an error.
      if (*args == start) raise_error("-%s requires an argument", match->name);
      result.value = v;
      return result;
    }
    default:
      zek_assert_not_reached("option type not supported");
  }
}

// The casts rely on get_var_address returning storage of the type that matches the kind. A boolean
// without a value is stored as true; the other kinds dereference the value and must have one.
void save_option_value_in_ctx(const option_def_and_value &ov) {
  void *address = ov.option->get_var_address(ov.ctx);
  switch (ov.option->kind) {
    case var_boolean:
      *static_cast<bool *>(address) = ov.value ? ov.value->boolean : true;
      break;
    case var_uinteger:
      *static_cast<unsigned int *>(address) = ov.value->uinteger;
      break;
    case var_zuinteger_unlimited:
      *static_cast<int *>(address) = ov.value->integer;
      break;
    case var_enum:
      *static_cast<const char **>(address) = ov.value->enumeration;
      break;
    case var_string: {
      // The context owns its text: a new value releases the old one.
      auto *text = static_cast<char **>(address);
      // The context's pointer must start out null or hold malloc memory, since it is freed on the
      // first store as well.
      std::free(*text);
      *text = checked_strdup(ov.value->string.c_str());
      break;
    }
    default:
      zek_assert_not_reached("unhandled option type");
  }
}

// Newlines in the text are kept and none is added at the end: "a\nb" becomes "    a\n    b".
void append_indented_doc(const char *doc, std::string &out) {
  const char *p = doc;
  while (*p) {
    const char *nl = std::strchr(p, '\n');
    out += "    ";
    if (!nl) {
      out += p;
      break;
    }
    out.append(p, static_cast<size_t>(nl - p + 1));
    p = nl + 1;
  }
}

}  // namespace

// Returns the text after the first word that is exactly "--", or null if there is none or the text
// does not begin with a dash. For "-a -- x" it returns "x"; for "-a --" it returns an empty
// string, not null.
const char *find_options_delimiter(const char *args) {
  if (*args != '-') return nullptr;
  const char *p = args;
  for (;;) {
    p = skip_white(p);
    if (!*p) return nullptr;
    const char *end = skip_to_white(p);
    if (end - p == 2 && p[0] == '-' && p[1] == '-') return skip_white(end);
    p = end;
  }
}

// Values are stored as they are read, so if a later option raises, the earlier ones remain in the
// context. The result says whether an option was stored: for "-- x" it is false although *args has
// moved to "x".
bool process_command_options(const char **args, process_options_mode mode,
                             const std::vector<option_def_group> &groups) {
  if (!*args) return false;
  bool have_delimiter = **args == '-' && find_options_delimiter(*args) != nullptr;
  if (mode == PROCESS_OPTIONS_REQUIRE_DELIMITER && !have_delimiter) return false;
  bool processed = false;
  for (;;) {
    *args = skip_white(*args);
    std::optional<option_def_and_value> ov =
        parse_option(groups, mode, have_delimiter, args, nullptr, nullptr);
    if (!ov) return processed;
    processed = true;
    save_option_value_in_ctx(*ov);
  }
}

// True means the completion is settled here, with or without candidates; false leaves the caller
// to complete an operand at *args.
bool complete_command_options(completion_tracker &tracker, const char **args,
                              process_options_mode mode,
                              const std::vector<option_def_group> &groups) {
  const char *text = *args;
  tracker.set_use_custom_word_point(true);
  const char *delimiter = find_options_delimiter(text);
  bool have_delimiter = delimiter != nullptr;
  // The distance is measured from the start of the text and the tracker advances relatively, so
  // this may be called just once on any path to a return.
  auto advance_to = [&](const char *p) {
    tracker.advance_custom_word_point_by(static_cast<int>(p - text));
  };
  // Options are examined when no "--" exists or when it ends the text, as in "-a --", where the
  // cursor may still be on the delimiter itself. Once something follows the delimiter, the word
  // being typed is an operand.
  if (text[0] == '-' && (!have_delimiter || *delimiter == '\0')) {
    for (;;) {
      *args = skip_white(*args);
      const char *word = *args;
      if (std::strcmp(*args, "-") == 0) {
        complete_on_all_options(tracker, groups);
      } else if (std::strcmp(*args, "--") == 0) {
        tracker.add_completion_text("--");
      } else if (**args == '-') {
        size_t before = tracker.size();
        std::optional<option_def_and_value> ov =
            parse_option(groups, mode, have_delimiter, args, &tracker, &word);
        // Comparing sizes tells whether this parse added candidates, which an empty result alone
        // cannot show.
        bool offered = tracker.size() != before;
        // The options have ended without a candidate, so the word point goes to the first operand.
        // In the require-delimiter mode the operand is not handed to the caller.
        if (!ov && !offered) {
          advance_to(*args);
          return mode == PROCESS_OPTIONS_REQUIRE_DELIMITER;
        }
        // A boolean followed by a word that is no start of "on" or "off", as in "-opt fo": the
        // word may be an operand, so the caller gets to complete it.
        if (ov && ov->option->kind == var_boolean && !ov->value && !offered) {
          advance_to(*args);
          return mode == PROCESS_OPTIONS_REQUIRE_DELIMITER;
        }
        // The option's value is being typed: nothing else to complete.
        if (ov && !offered && **args == '\0' && *args > text &&
            !is_white(static_cast<unsigned char>((*args)[-1]))) {
          advance_to(*args);
          return true;
        }
        // Keeps the finished options in the context while completion goes on to the next word. A
        // group with a null ctx is completed without storing anything.
        if (ov && ov->ctx && ov->value) save_option_value_in_ctx(*ov);
      } else {
        advance_to(word);
        // Operands need a "--" in this mode, so none are completed; with nothing typed yet, the
        // options are offered instead.
        if (mode == PROCESS_OPTIONS_REQUIRE_DELIMITER && !have_delimiter) {
          if (!*word) complete_on_all_options(tracker, groups);
          return true;
        }
        return false;
      }
      // The word point sits at the option's dash while its name is being typed, and at the value
      // once parse_option has moved word there.
      if (tracker.have_completions()) {
        advance_to(word);
        return true;
      }
    }
  }
  if (have_delimiter) {
    advance_to(delimiter);
    *args = delimiter;
    return false;
  }
  return false;
}

void complete_on_all_options(completion_tracker &tracker,
                             const std::vector<option_def_group> &groups) {
  for (const option_def_group &g : groups)
    for (size_t i = 0; i < g.count; ++i)
      tracker.add_completion(std::string("-") + g.options[i].name);
}

std::string expand_options_help(const char *help_tmpl,
                                const std::vector<option_def_group> &groups) {
  const char *marker = std::strstr(help_tmpl, "%OPTIONS%");
  // The template must contain the marker; the text before and after its first occurrence is kept
  // as it is.
  zek_assert(marker != nullptr);
  std::string out(help_tmpl, static_cast<size_t>(marker - help_tmpl));
  bool first = true;
  for (const option_def_group &g : groups) {
    for (size_t i = 0; i < g.count; ++i) {
      const option_def &o = g.options[i];
      if (!first) out += "\n\n";
      first = false;
      if (!o.set_doc) continue;
      out += "  -";
      out += o.name;
      // A plain flag shows its name alone. An enum with the values a, b and c is shown as "-name
      // a|b|c".
      if (o.takes_value || o.kind != var_boolean) {
        switch (o.kind) {
          case var_boolean:
            out += " [on|off]";
            break;
          case var_uinteger:
          case var_zuinteger_unlimited:
            out += " NUMBER|unlimited";
            break;
          case var_string:
            out += " STRING";
            break;
          case var_enum: {
            out += ' ';
            for (int e = 0; o.enums[e]; ++e) {
              if (e) out += '|';
              out += o.enums[e];
            }
            break;
          }
          default:
            break;
        }
      }
      out += "\n";
      append_indented_doc(o.set_doc, out);
      if (o.help_doc) {
        out += "\n";
        append_indented_doc(o.help_doc, out);
      }
    }
  }
  // Nine is the length of "%OPTIONS%", so copying resumes right after the marker.
  out += marker + 9;
  return out;
}

// Makes permanent settings from the table that also drives parsing. The commands receive addresses
// inside data, so that object must last as long as the commands do, and no hook runs after a set.
void add_setshow_cmds_for_options(int cmd_class, void *data, const option_def *options,
                                  size_t count, cmd_list *set_list, cmd_list *show_list) {
  for (size_t i = 0; i < count; ++i) {
    const option_def &o = options[i];
    void *address = o.get_var_address(data);
    switch (o.kind) {
      case var_boolean:
        add_setshow_boolean_setting(o.name, cmd_class, static_cast<bool *>(address), o.set_doc,
                                    o.show_doc, o.help_doc, nullptr, o.show_printer, set_list,
                                    show_list);
        break;
      case var_uinteger:
        add_setshow_uinteger_setting(o.name, cmd_class, static_cast<unsigned int *>(address),
                                     o.set_doc, o.show_doc, o.help_doc, nullptr, o.show_printer,
                                     set_list, show_list);
        break;
      case var_zuinteger_unlimited:
        add_setshow_zuinteger_unlimited_setting(o.name, cmd_class, static_cast<int *>(address),
                                                o.set_doc, o.show_doc, o.help_doc, nullptr,
                                                o.show_printer, set_list, show_list);
        break;
      case var_enum:
        add_setshow_enum_setting(o.name, cmd_class, o.enums, static_cast<const char **>(address),
                                 o.set_doc, o.show_doc, o.help_doc, nullptr, o.show_printer,
                                 set_list, show_list);
        break;
      case var_string:
        add_setshow_string_setting(o.name, cmd_class, static_cast<char **>(address), o.set_doc,
                                   o.show_doc, o.help_doc, nullptr, o.show_printer, set_list,
                                   show_list);
        break;
      default:
        zek_assert_not_reached("option type not handled");
    }
  }
}

}  // namespace zek::option
