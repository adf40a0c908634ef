// Decoding of command-line words against the generated option table:
// lookup with back-chains and long-option abbreviations, the prefix
// mappings for negative and long spellings, aliases, argument checks,
// cancellation of overridden options, reporting and dispatch.
#include "ocra/driver/opts.h"

#include <cstring>
#include <deque>

#include "libmoru/safe_ctype.h"

#include "option_rows.inc"

namespace {

struct prefix_mapping {
  const char *first;
  const char *second;  // null: one-word mapping
  const char *replacement;
  bool needs_more;
  bool negative;
};

constexpr prefix_mapping prefix_mappings[] = {
    {"-Wno-", nullptr, "-W", false, true},        {"-fno-", nullptr, "-f", false, true},
    {"-mno-", nullptr, "-m", false, true},        {"--debug=", nullptr, "-g", false, false},
    {"--machine-", nullptr, "-m", true, false},   {"--machine-no-", nullptr, "-m", false, true},
    {"--machine=", nullptr, "-m", false, false},  {"--machine=no-", nullptr, "-m", false, true},
    {"--machine", "", "-m", false, false},        {"--machine", "no-", "-m", false, true},
    {"--optimize=", nullptr, "-O", false, false}, {"--std=", nullptr, "-std=", false, false},
    {"--std", "", "-std=", false, false},         {"--warn-", nullptr, "-W", true, false},
    {"--warn-no-", nullptr, "-W", false, true},   {"--", nullptr, "-f", true, false},
    {"--no-", nullptr, "-f", false, true},
};

bool starts_with(const char *text, const char *prefix) {
  return strncmp(text, prefix, strlen(prefix)) == 0;
}

// The store of decoding's texts; a deque never moves what it holds.
std::deque<std::string> &store() {
  static std::deque<std::string> texts;
  return texts;
}

bool takes_separate(const option_row &row, unsigned lang_mask) {
  return (row.flags & CL_SEPARATE) &&
         !((row.attributes & ATTR_DRIVER_TAKES_NO_ARG) && (lang_mask & CL_DRIVER));
}

}  // namespace

const char *options_store(std::string text) {
  return store().emplace_back(std::move(text)).c_str();
}

void options_store_clear() { std::deque<std::string>().swap(store()); }

size_t lookup_option(const char *text, unsigned lang_mask) {
  size_t low = 0, high = OPTION_COUNT;
  while (high - low > 1) {
    size_t mid = (low + high) / 2;
    const option_row &row = option_table[mid];
    if (strncmp(text, row.name + 1, row.name_length) < 0)
      high = mid;
    else
      low = mid;
  }
  size_t wrong_class = OPTION_COUNT;
  for (size_t i = low; i != OPTION_COUNT; i = option_table[i].back_chain) {
    const option_row &row = option_table[i];
    if (strncmp(text, row.name + 1, row.name_length) == 0 &&
        (text[row.name_length] == '\0' || (row.flags & CL_JOINED))) {
      if (row.flags & lang_mask) return i;
      if (wrong_class == OPTION_COUNT) wrong_class = i;
    }
  }
  if (wrong_class == OPTION_COUNT && text[0] == '-') {
    size_t length = strlen(text);
    size_t found = OPTION_COUNT;
    for (size_t i = low + 1; i < OPTION_COUNT; i++) {
      const option_row &row = option_table[i];
      if (strncmp(row.name + 1, text, length) != 0) break;
      if (found == OPTION_COUNT) {
        if (row.flags & CL_JOINED) return option_unknown;
        found = i;
        continue;
      }
      const option_row &first = option_table[found];
      if (i == found + 1 && (row.flags & CL_JOINED) && row.name_length == first.name_length + 1 &&
          strncmp(row.name, first.name, strlen(first.name)) == 0)
        continue;
      return option_unknown;
    }
    // Also the row found by the search itself may be the completion.
    if (found == OPTION_COUNT && strncmp(option_table[low].name + 1, text, length) == 0 &&
        !(option_table[low].flags & CL_JOINED))
      found = low;
    if (found != OPTION_COUNT) return found;
  }
  return wrong_class == OPTION_COUNT ? static_cast<size_t>(option_unknown) : wrong_class;
}

void generate_canonical_option(size_t opt_index, const char *arg, int value,
                               decoded_option *decoded) {
  const option_row &row = option_table[opt_index];
  const char *word = row.name;
  if (value == 0 && !(row.attributes & ATTR_NO_NEGATIVE_FORM) &&
      (row.name[1] == 'W' || row.name[1] == 'f' || row.name[1] == 'm')) {
    word = options_store(std::string("-") + row.name[1] + "no-" + (row.name + 2));
  }
  for (auto &slot : decoded->canonical_option) slot = nullptr;
  if (!arg) {
    decoded->canonical_option[0] = word;
    decoded->canonical_option_num_elements = 1;
  } else if ((row.flags & CL_SEPARATE) && !(row.attributes & ATTR_ALIAS_NEEDS_SEPARATE)) {
    decoded->canonical_option[0] = word;
    decoded->canonical_option[1] = arg;
    decoded->canonical_option_num_elements = 2;
  } else {
    if (!(row.flags & CL_JOINED)) internal_abort(__FILE__, __LINE__, "generate_canonical_option");
    decoded->canonical_option[0] = options_store(std::string(word) + arg);
    decoded->canonical_option_num_elements = 1;
  }
}

int parse_unsigned_argument(const char *text) {
  if ((text[0] == '0') && (text[1] == 'x' || text[1] == 'X')) {
    const char *p = text + 2;
    if (!*p) return -1;
    uint64_t v = 0;
    for (; *p; p++) {
      if (!sch_isxdigit(*p)) return -1;
      v = v * 16 + (hex_value(*p));
      v &= 0xFFFFFFFFu;
    }
    return static_cast<int>(static_cast<int32_t>(v));
  }
  uint64_t v = 0;
  for (const char *p = text; *p; p++) {
    if (!sch_isdigit(*p)) return -1;
    v = (v * 10 + (*p - '0')) & 0xFFFFFFFFu;
  }
  return static_cast<int>(static_cast<int32_t>(v));
}

bool enum_value_of_name(const option_enum_value *values, const char *text, int *value,
                        unsigned lang_mask) {
  for (const option_enum_value *v = values; v->name; v++) {
    if ((v->flags & 2) && !(lang_mask & CL_DRIVER)) continue;
    if (strcmp(v->name, text) == 0) {
      *value = v->value;
      return true;
    }
  }
  return false;
}

bool enum_name_of_value(const option_enum_value *values, int value, const char **name,
                        unsigned lang_mask) {
  auto usable = [&](const option_enum_value *v) {
    return v->value == value && (!(v->flags & 2) || (lang_mask & CL_DRIVER));
  };
  for (const option_enum_value *v = values; v->name; v++)
    if (usable(v) && (v->flags & 1)) {
      *name = v->name;
      return true;
    }
  for (const option_enum_value *v = values; v->name; v++)
    if (usable(v)) {
      *name = v->name;
      return false;
    }
  return false;
}

static const char *join_source(const char *const *argv, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; i++) {
    if (i) text += ' ';
    text += argv[i][0] ? argv[i] : "\"\"";
  }
  return options_store(std::move(text));
}

size_t decode_cmdline_option(const char *const *argv, unsigned lang_mask, decoded_option *decoded) {
  *decoded = decoded_option();
  int value = 1;
  int errors = 0;
  size_t consumed = 1;
  int adjust = 0;
  const char *matched_word = argv[0];  // the word the option's name is in
  size_t opt_index = lookup_option(argv[0] + 1, lang_mask);
  if (opt_index == option_unknown) {
    for (const prefix_mapping &m : prefix_mappings) {
      if (!starts_with(argv[0], m.first)) continue;
      const char *rest_word = argv[0];
      size_t prefix_len = strlen(m.first);
      size_t words = 1;
      if (m.second) {
        if (!argv[1] || !starts_with(argv[1], m.second)) continue;
        if (argv[0][prefix_len] != '\0') continue;
        rest_word = argv[1];
        prefix_len = strlen(m.second);
        words = 2;
      }
      if (m.needs_more && rest_word[prefix_len] == '\0') continue;
      std::string rewritten = std::string(m.replacement) + (rest_word + prefix_len);
      const char *rewritten_text = options_store(rewritten);
      size_t found = lookup_option(rewritten_text + 1, lang_mask);
      if (found == option_unknown) continue;
      opt_index = found;
      value = m.negative ? 0 : 1;
      consumed = words;
      adjust = static_cast<int>(prefix_len) - static_cast<int>(strlen(m.replacement));
      matched_word = rest_word;
      break;
    }
  }
  if (opt_index == option_unknown) {
    decoded->opt_index = option_unknown;
    decoded->arg = argv[0];
    decoded->value = 1;
    decoded->orig_option_with_args_text = join_source(argv, 1);
    decoded->canonical_option[0] = argv[0];
    decoded->canonical_option_num_elements = 1;
    return 1;
  }
  const option_row *row = &option_table[opt_index];
  if (value == 0 && (row->attributes & ATTR_NO_NEGATIVE_FORM)) {
    decoded->opt_index = option_unknown;
    decoded->arg = argv[0];
    decoded->errors = OPT_ERR_NEGATIVE;
    decoded->orig_option_with_args_text = join_source(argv, 1);
    decoded->canonical_option[0] = argv[0];
    decoded->canonical_option_num_elements = 1;
    return 1;
  }
  decoded->warning_message = row->warning_message;
  if (row->attributes & ATTR_DISABLED) errors |= OPT_ERR_DISABLED;
  bool separate = takes_separate(*row, lang_mask);
  const char *arg = nullptr;
  bool arg_from_separate = false;
  size_t option_words = consumed;
  if (row->flags & CL_JOINED) {
    arg = matched_word + row->name_length + 1 + adjust;
    if (*arg == '\0' && !(row->attributes & ATTR_ARGUMENT_OPTIONAL)) {
      if (separate) {
        arg = argv[consumed];
        if (arg) {
          consumed++;
          arg_from_separate = true;
        }
      } else {
        arg = nullptr;
      }
    }
  } else if (separate) {
    arg = argv[consumed];
    if (arg) {
      consumed++;
      arg_from_separate = true;
    } else {
      errors |= OPT_ERR_MISSING_ARG;
    }
  }
  // The driver does not take the separate word of some rows at all.
  if (((row->flags & CL_JOINED) || separate) && !arg) errors |= OPT_ERR_MISSING_ARG;

  if (row->alias_target != OPTION_COUNT &&
      (!(row->attributes & ATTR_ALIAS_NEEDS_SEPARATE) || arg_from_separate)) {
    if (row->alias_target == option_ignored) {
      decoded->opt_index = option_ignored;
      decoded->value = 1;
      decoded->errors = errors;
      decoded->warning_message = row->warning_message;
      decoded->orig_option_with_args_text = join_source(argv, consumed);
      return consumed;
    }
    size_t target = row->alias_target;
    const option_row &trow = option_table[target];
    // "--dump" stands for "-d", itself an alias only for a separate word:
    // the chain stops at "-d" rather than failing on the user's input.
    if (trow.alias_target != OPTION_COUNT && !(trow.attributes & ATTR_ALIAS_NEEDS_SEPARATE))
      internal_abort(__FILE__, __LINE__, "decode_cmdline_option");
    if (row->negative_alias_argument) {
      arg = value ? row->alias_argument : row->negative_alias_argument;
      value = 1;
    } else if (row->alias_argument) {
      arg = row->alias_argument;
    } else if (row->attributes & ATTR_ALIAS_NEGATES) {
      value = !value;
    }
    if (value == 0 && (trow.attributes & ATTR_NO_NEGATIVE_FORM))
      internal_abort(__FILE__, __LINE__, "decode_cmdline_option");
    opt_index = target;
    row = &trow;
    if (!(errors & OPT_ERR_MISSING_ARG) && (row->flags & (CL_JOINED | CL_SEPARATE)) && !arg &&
        (row->attributes & ATTR_ARGUMENT_OPTIONAL))
      arg = "";
    if (row->warning_message) decoded->warning_message = row->warning_message;
    if (row->attributes & ATTR_DISABLED) errors |= OPT_ERR_DISABLED;
  }
  (void)option_words;

  if (!(row->flags & lang_mask)) errors |= OPT_ERR_WRONG_LANG;
  if ((row->flags & CL_TARGET) && (row->flags & (CL_LANG_MASK | CL_DRIVER)) &&
      !(lang_mask & ~(CL_COMMON | CL_TARGET)))
    errors |= OPT_ERR_WRONG_LANG;
  if (arg && (row->attributes & ATTR_UNSIGNED_ARGUMENT)) {
    value = parse_unsigned_argument(arg);
    if (value == -1) errors |= OPT_ERR_UINT_ARG;
  }
  if (arg && row->variable_kind == VAR_ENUMERATED && !(errors & OPT_ERR_UINT_ARG)) {
    int v = 0;
    const option_enum_value *values = option_enums[row->enumeration].values;
    if (!enum_value_of_name(values, arg, &v, lang_mask)) {
      errors |= OPT_ERR_ENUM_ARG;
    } else {
      value = v;
      // The value's canonical name replaces the one written.
      const char *canonical = nullptr;
      if (enum_name_of_value(values, v, &canonical, lang_mask)) arg = canonical;
    }
  }
  decoded->opt_index = opt_index;
  decoded->arg = arg;
  decoded->value = value;
  decoded->errors = errors;
  generate_canonical_option(opt_index, arg, value, decoded);
  decoded->orig_option_with_args_text = join_source(argv, consumed);
  return consumed;
}

static bool cancelled_by(size_t earlier, size_t later) {
  size_t start = later;
  size_t i = later;
  for (size_t steps = 0; steps <= OPTION_COUNT; steps++) {
    if (i == earlier) return true;
    int32_t next = option_table[i].negative_index;
    if (next < 0 || static_cast<size_t>(next) >= OPTION_COUNT)
      internal_abort(__FILE__, __LINE__, "cancel_option");
    i = static_cast<size_t>(next);
    if (i == start) return false;
  }
  return false;
}

static bool cancellable(const decoded_option &d) {
  if (d.errors & ~OPT_ERR_WRONG_LANG) return false;
  if (d.opt_index >= OPTION_COUNT) return false;
  const option_row &row = option_table[d.opt_index];
  return row.negative_index >= 0 && !(row.flags & CL_JOINED);
}

std::vector<decoded_option> decode_command_line(int argc, const char *const *argv,
                                                unsigned lang_mask) {
  std::vector<decoded_option> result;
  decoded_option first;
  first.opt_index = option_program_name;
  first.arg = argv[0];
  first.orig_option_with_args_text = argv[0];
  first.canonical_option[0] = argv[0];
  first.canonical_option_num_elements = 1;
  result.push_back(first);
  for (int i = 1; i < argc;) {
    const char *word = argv[i];
    decoded_option d;
    if (word[0] == '-' && word[1] != '\0') {
      i += static_cast<int>(decode_cmdline_option(argv + i, lang_mask, &d));
    } else {
      d.opt_index = option_input_file;
      d.arg = word;
      d.orig_option_with_args_text = word;
      d.canonical_option[0] = word;
      d.canonical_option_num_elements = 1;
      i++;
    }
    result.push_back(d);
  }
  // A later option of the same cancellation ring drops an earlier one.
  std::vector<decoded_option> kept;
  kept.reserve(result.size());
  for (size_t a = 0; a < result.size(); a++) {
    bool dropped = false;
    if (cancellable(result[a])) {
      for (size_t b = a + 1; b < result.size() && !dropped; b++) {
        if (cancellable(result[b]) && cancelled_by(result[a].opt_index, result[b].opt_index))
          dropped = true;
      }
    }
    if (!dropped) kept.push_back(result[a]);
  }
  return kept;
}

void generate_option(size_t opt_index, const char *arg, int value, unsigned lang_mask,
                     decoded_option *decoded) {
  *decoded = decoded_option();
  const option_row &row = option_table[opt_index];
  decoded->opt_index = opt_index;
  decoded->arg = arg;
  decoded->value = value;
  if (!(row.flags & lang_mask)) decoded->errors = OPT_ERR_WRONG_LANG;
  generate_canonical_option(opt_index, arg, value, decoded);
  if (decoded->canonical_option_num_elements == 1)
    decoded->orig_option_with_args_text = decoded->canonical_option[0];
  else if (decoded->canonical_option_num_elements == 2)
    decoded->orig_option_with_args_text = options_store(std::string(decoded->canonical_option[0]) +
                                                        " " + decoded->canonical_option[1]);
  else
    internal_abort(__FILE__, __LINE__, "generate_option");
}

void store_option_value(options_record *opts, options_record *opts_set, size_t opt_index, int value,
                        const char *arg, int kind, source_loc loc, diag_context *dc) {
  const option_row &row = option_table[opt_index];
  if (row.variable_location == 0xFFFF) return;
  if (kind != DIAG_UNSPECIFIED && dc)
    diag_classify_option(dc, static_cast<int>(opt_index), static_cast<diag_kind>(kind), loc);
  size_t f = row.variable_location;
  switch (row.variable_kind) {
    case VAR_BOOLEAN:
      opts->ints[f] = value;
      break;
    case VAR_VALUE_IF_SET:
      opts->ints[f] = value ? row.variable_value : !row.variable_value;
      break;
    case VAR_CLEAR_MASK:
      if (value == 0)
        opts->ints[f] |= row.variable_value;
      else
        opts->ints[f] &= ~row.variable_value;
      break;
    case VAR_SET_MASK:
      if (value)
        opts->ints[f] |= row.variable_value;
      else
        opts->ints[f] &= ~row.variable_value;
      break;
    case VAR_STRING:
      opts->strings[f] = arg;
      break;
    case VAR_ENUMERATED:
      opts->ints[f] = value;
      break;
    case VAR_DEFERRED:
      opts->deferred[f].push_back({opt_index, arg, value});
      break;
  }
  if (opts_set) {
    switch (row.variable_kind) {
      case VAR_BOOLEAN:
      case VAR_VALUE_IF_SET:
      case VAR_ENUMERATED:
        opts_set->ints[f] = 1;
        break;
      case VAR_CLEAR_MASK:
      case VAR_SET_MASK:
        opts_set->ints[f] |= row.variable_value;
        break;
      case VAR_STRING:
        opts_set->strings[f] = "";
        break;
      case VAR_DEFERRED:
        opts_set->deferred[f] = opts->deferred[f];
        break;
    }
  }
}

bool dispatch_option(options_record *opts, options_record *opts_set, const decoded_option *decoded,
                     unsigned lang_mask, int kind, source_loc loc, const option_handlers *handlers,
                     bool generated, diag_context *dc) {
  const option_row &row = option_table[decoded->opt_index];
  if (row.variable_location != 0xFFFF)
    store_option_value(opts, generated ? nullptr : opts_set, decoded->opt_index, decoded->value,
                       decoded->arg, kind, loc, dc);
  for (size_t i = 0; i < handlers->num_handlers; i++) {
    if (!(handlers->handlers[i].mask & row.flags)) continue;
    if (!handlers->handlers[i].handler(opts, opts_set, decoded, lang_mask, kind, loc, handlers, dc))
      return false;
  }
  return true;
}

void read_cmdline_option(options_record *opts, options_record *opts_set,
                         const decoded_option *decoded, source_loc loc, unsigned lang_mask,
                         const option_handlers *handlers, diag_context *dc) {
  if (decoded->warning_message)
    diag_warning_at(loc, 0, decoded->warning_message, decoded->orig_option_with_args_text);
  if (decoded->opt_index == option_unknown) {
    if (handlers->unknown_option_callback(decoded))
      diag_error_at(loc, "unrecognized command line option %qs", decoded->arg);
    return;
  }
  if (decoded->opt_index == option_ignored) return;
  const option_row &row = option_table[decoded->opt_index];
  if (decoded->errors & OPT_ERR_DISABLED) {
    diag_error_at(loc, "command line option %qs is not supported by this configuration",
                  decoded->orig_option_with_args_text);
    return;
  }
  if (decoded->errors & OPT_ERR_MISSING_ARG) {
    if (row.missing_argument_message)
      diag_error_at(loc, row.missing_argument_message, decoded->orig_option_with_args_text);
    else
      diag_error_at(loc, "missing argument to %qs", decoded->orig_option_with_args_text);
    return;
  }
  if (decoded->errors & OPT_ERR_UINT_ARG) {
    diag_error_at(loc, "argument to %qs should be a non-negative integer", row.name);
    return;
  }
  if (decoded->errors & OPT_ERR_ENUM_ARG) {
    const option_enum &e = option_enums[row.enumeration];
    if (e.unknown_message)
      diag_error_at(loc, e.unknown_message, decoded->arg);
    else
      diag_error_at(loc, "unrecognized argument in option %qs",
                    decoded->orig_option_with_args_text);
    std::string names;
    for (const option_enum_value *v = e.values; v->name; v++) {
      if (!names.empty()) names += ' ';
      names += v->name;
    }
    diag_note(loc, "valid arguments to %qs are: %s", row.name, names.c_str());
    return;
  }
  if (decoded->errors & OPT_ERR_WRONG_LANG) {
    handlers->wrong_lang_callback(decoded, lang_mask);
    return;
  }
  if (decoded->errors) internal_abort(__FILE__, __LINE__, "read_cmdline_option");
  if (!dispatch_option(opts, opts_set, decoded, lang_mask, DIAG_UNSPECIFIED, loc, handlers, false,
                       dc))
    diag_error_at(loc, "unrecognized command line option %qs", decoded->orig_option_with_args_text);
}
