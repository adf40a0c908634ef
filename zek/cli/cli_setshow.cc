// Settings: parsing and storing values of every kind, announcing changes,
// and the show side.
#include "zek/cli/cli_setshow.h"

#include <readline/tilde.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/cli/cli-setshow";

static bool is_white(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

static const char *skip_white(const char *p) {
  while (*p && is_white(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// ---------------------------------------------------------------------------
// Registration.

static cmd_list_element *add_pair(const char *name, int theclass, var_types kind, void *var,
                                  const char *set_doc, const char *show_doc, const char *help_doc,
                                  cmd_setting_func set_func, show_value_func show_func,
                                  cmd_list *set_list, cmd_list *show_list,
                                  cmd_list_element **show_result = nullptr) {
  cmd_list_element *set = nullptr;
  cmd_list_element *show =
      add_setshow_command_pair(name, theclass, kind, var, set_doc, show_doc, help_doc, set_func,
                               show_func, set_list, show_list, &set, nullptr);
  if (show_result) *show_result = show;
  return set;
}

cmd_list_element *add_setshow_boolean_setting(const char *name, int theclass, bool *var,
                                              const char *set_doc, const char *show_doc,
                                              const char *help_doc, cmd_setting_func set_func,
                                              show_value_func show_func, cmd_list *set_list,
                                              cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_boolean, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  c->enums = boolean_enums;
  return c;
}

cmd_list_element *add_setshow_auto_boolean_setting(const char *name, int theclass,
                                                   auto_boolean *var, const char *set_doc,
                                                   const char *show_doc, const char *help_doc,
                                                   cmd_setting_func set_func,
                                                   show_value_func show_func, cmd_list *set_list,
                                                   cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_auto_boolean, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  c->enums = auto_boolean_enums;
  return c;
}

cmd_list_element *add_setshow_uinteger_setting(const char *name, int theclass, unsigned int *var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_uinteger, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  set_command_completer(c, complete_unlimited_keyword);
  return c;
}

cmd_list_element *add_setshow_integer_setting(const char *name, int theclass, int *var,
                                              const char *set_doc, const char *show_doc,
                                              const char *help_doc, cmd_setting_func set_func,
                                              show_value_func show_func, cmd_list *set_list,
                                              cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_integer, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  set_command_completer(c, complete_unlimited_keyword);
  return c;
}

cmd_list_element *add_setshow_string_setting(const char *name, int theclass, char **var,
                                             const char *set_doc, const char *show_doc,
                                             const char *help_doc, cmd_setting_func set_func,
                                             show_value_func show_func, cmd_list *set_list,
                                             cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_string, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  set_command_completer(c, nullptr);
  return c;
}

cmd_list_element *add_setshow_string_noescape_setting(const char *name, int theclass, char **var,
                                                      const char *set_doc, const char *show_doc,
                                                      const char *help_doc,
                                                      cmd_setting_func set_func,
                                                      show_value_func show_func, cmd_list *set_list,
                                                      cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_string_noescape, var, set_doc, show_doc,
                                 help_doc, set_func, show_func, set_list, show_list);
  set_command_completer(c, nullptr);
  return c;
}

cmd_list_element *add_setshow_optional_filename_setting(const char *name, int theclass, char **var,
                                                        const char *set_doc, const char *show_doc,
                                                        const char *help_doc,
                                                        cmd_setting_func set_func,
                                                        show_value_func show_func,
                                                        cmd_list *set_list, cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_optional_filename, var, set_doc, show_doc,
                                 help_doc, set_func, show_func, set_list, show_list);
  set_command_completer(c, filename_completer);
  return c;
}

cmd_list_element *add_setshow_filename_setting(const char *name, int theclass, char **var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_filename, var, set_doc, show_doc, help_doc,
                                 set_func, show_func, set_list, show_list);
  set_command_completer(c, filename_completer);
  return c;
}

cmd_list_element *add_setshow_zinteger_setting(const char *name, int theclass, int *var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list) {
  return add_pair(name, theclass, var_zinteger, var, set_doc, show_doc, help_doc, set_func,
                  show_func, set_list, show_list);
}

cmd_list_element *add_setshow_zuinteger_setting(const char *name, int theclass, unsigned int *var,
                                                const char *set_doc, const char *show_doc,
                                                const char *help_doc, cmd_setting_func set_func,
                                                show_value_func show_func, cmd_list *set_list,
                                                cmd_list *show_list) {
  return add_pair(name, theclass, var_zuinteger, var, set_doc, show_doc, help_doc, set_func,
                  show_func, set_list, show_list);
}

cmd_list_element *add_setshow_zuinteger_unlimited_setting(const char *name, int theclass, int *var,
                                                          const char *set_doc, const char *show_doc,
                                                          const char *help_doc,
                                                          cmd_setting_func set_func,
                                                          show_value_func show_func,
                                                          cmd_list *set_list, cmd_list *show_list) {
  cmd_list_element *c = add_pair(name, theclass, var_zuinteger_unlimited, var, set_doc, show_doc,
                                 help_doc, set_func, show_func, set_list, show_list);
  set_command_completer(c, complete_unlimited_keyword);
  return c;
}

cmd_list_element *add_setshow_enum_setting(const char *name, int theclass,
                                           const char *const *enumlist, const char **var,
                                           const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list, void *context) {
  cmd_list_element *show = nullptr;
  cmd_list_element *set = add_pair(name, theclass, var_enum, var, set_doc, show_doc, help_doc,
                                   set_func, show_func, set_list, show_list, &show);
  set->enums = enumlist;
  set_command_context(set, context);
  set_command_context(show, context);
  return show;
}

cmd_list_element *add_setshow_enum_setting(const char *name, int theclass,
                                           const char *const *(*list)(), const char **var,
                                           const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list) {
  static const char *const not_yet_listed[] = {nullptr};
  cmd_list_element *show = nullptr;
  cmd_list_element *set = add_pair(name, theclass, var_enum, var, set_doc, show_doc, help_doc,
                                   set_func, show_func, set_list, show_list, &show);
  set->enums = not_yet_listed;
  set->rare_for_write().enums_source = list;
  return show;
}

// ---------------------------------------------------------------------------
// Parsers.

int parse_boolean_word(const char **arg) {
  const char *p = *arg;
  size_t length = 0;
  while (p[length] && !is_white(static_cast<unsigned char>(p[length]))) ++length;
  int result = -1;
  // Each keyword is compared with its terminating NUL: the word must be a
  // prefix of it.
  if ((length == 2 && std::strncmp(p, "on", 2) == 0) || std::strncmp(p, "1", length) == 0 ||
      std::strncmp(p, "yes", length) == 0 || std::strncmp(p, "enable", length) == 0)
    result = 1;
  else if ((length >= 2 && std::strncmp(p, "off", length) == 0) ||
           std::strncmp(p, "0", length) == 0 || std::strncmp(p, "no", length) == 0 ||
           std::strncmp(p, "disable", length) == 0)
    result = 0;
  if (result >= 0) *arg = skip_white(p + length);
  return result;
}

int parse_boolean_text(const char *arg) {
  if (!arg || !*arg) return 1;
  const char *p = arg;
  int r = parse_boolean_word(&p);
  if (r < 0 || *p) return -1;
  return r;
}

static int parse_auto_boolean_text(const char *arg) {
  if (!arg || !*arg) raise_error("\"on\", \"off\" or \"auto\" expected.");
  size_t length = std::strlen(arg);
  while (length > 0 && is_white(static_cast<unsigned char>(arg[length - 1]))) --length;
  if ((length == 2 && std::strncmp(arg, "on", 2) == 0) || std::strncmp(arg, "1", length) == 0 ||
      std::strncmp(arg, "yes", length) == 0 || std::strncmp(arg, "enable", length) == 0)
    return AUTO_BOOLEAN_TRUE;
  if ((length >= 2 && std::strncmp(arg, "off", length) == 0) ||
      std::strncmp(arg, "0", length) == 0 || std::strncmp(arg, "no", length) == 0 ||
      std::strncmp(arg, "disable", length) == 0)
    return AUTO_BOOLEAN_FALSE;
  if (std::strncmp(arg, "auto", length) == 0 ||
      (length > 1 && std::strncmp(arg, "-1", length) == 0))
    return AUTO_BOOLEAN_AUTO;
  raise_error("\"on\", \"off\" or \"auto\" expected.");
}

bool match_unlimited_keyword(const char **arg, bool expression) {
  const char *p = skip_white(*arg);
  *arg = p;
  size_t length = 0;
  while (p[length] && !is_white(static_cast<unsigned char>(p[length]))) ++length;
  if (length > 0 && std::strncmp(p, "unlimited", length) == 0 && length <= 9) {
    const char *after = p + length;
    if (expression) {
      const char *rest = skip_white(after);
      if (*rest) raise_error("Junk after \"%.*s\": %s", static_cast<int>(length), p, rest);
    }
    *arg = after;
    return true;
  }
  return false;
}

// The 64-bit value of the text: an expression, or a literal or $variable.
static int64_t read_integer(const char **arg, bool expression) {
  if (expression) {
    int64_t v = cli_expression_hooks().parse_eval_to_long(*arg);
    *arg += std::strlen(*arg);
    return v;
  }
  return static_cast<int64_t>(parse_ulongest_argument(arg, '\0'));
}

unsigned int parse_unsigned_setting_value(var_types kind, const char **arg, bool expression) {
  if (!*arg || !**arg)
    error_argument_required(kind == var_uinteger ? "integer to set it to, or \"unlimited\"."
                                                 : "integer to set it to.");
  if (kind == var_uinteger && match_unlimited_keyword(arg, expression)) return UINT32_MAX;
  int64_t v = read_integer(arg, expression);
  if (kind == var_uinteger && v == 0) return UINT32_MAX;
  if (v < 0 || (kind == var_uinteger && v >= INT64_C(4294967295)) ||
      (kind == var_zuinteger && v > INT64_C(4294967295)))
    raise_error("integer %s out of range", std::to_string(v).c_str());
  return static_cast<unsigned int>(v);
}

int parse_unlimited_int_setting_value(const char **arg, bool expression) {
  if (!*arg || !**arg) error_argument_required("integer to set it to, or \"unlimited\".");
  if (match_unlimited_keyword(arg, expression)) return -1;
  // The plain reader takes no sign: a leading '-' is read here, so that
  // "-1" means unlimited as in an expression.
  bool negative = !expression && **arg == '-';
  if (negative) ++*arg;
  int64_t v = read_integer(arg, expression);
  if (negative) v = -v;
  if (v > INT32_MAX) raise_error("integer %s out of range", std::to_string(v).c_str());
  if (v < -1) raise_error("only -1 is allowed to set as unlimited");
  return static_cast<int>(v);
}

const char *parse_enum_setting_value(const char **args, const char *const *enums) {
  if (!args || !*args || !**args) {
    std::string valid;
    for (int i = 0; enums[i]; ++i) {
      if (i) valid += ", ";
      valid += enums[i];
    }
    raise_error("Requires an argument. Valid arguments are %s.", valid.c_str());
  }
  const char *p = *args;
  size_t length = 0;
  while (p[length] && !is_white(static_cast<unsigned char>(p[length]))) ++length;
  const char *match = nullptr;
  int nmatches = 0;
  for (int i = 0; enums[i]; ++i) {
    if (std::strncmp(p, enums[i], length) != 0) continue;
    if (enums[i][length] == '\0') {
      match = enums[i];
      nmatches = 1;
      break;
    }
    match = enums[i];
    ++nmatches;
  }
  if (nmatches == 0) raise_error("Undefined item: \"%.*s\".", static_cast<int>(length), p);
  if (nmatches > 1) raise_error("Ambiguous item \"%.*s\".", static_cast<int>(length), p);
  *args = p + length;
  return match;
}

// ---------------------------------------------------------------------------
// Setting.

// The argument with its backslash escapes decoded.
static char *decode_string_escapes(const char *arg) {
  std::string out;
  const char *p = arg;
  while (*p) {
    if (*p != '\\') {
      out += *p++;
      continue;
    }
    ++p;
    if (!*p) break;
    int c = parse_c_escape(current_arch_hooks().current_architecture(), &p);
    if (c == 0) break;
    if (c > 0) out += static_cast<char>(c);
  }
  return checked_strdup(out.c_str());
}

static char *tilde_expanded(const char *arg) {
  const char *end = arg + std::strlen(arg);
  while (end > arg && (end[-1] == ' ' || end[-1] == '\t')) --end;
  std::string trimmed(arg, static_cast<size_t>(end - arg));
  char *expanded = tilde_expand(trimmed.c_str());
  char *result = checked_strdup(expanded);
  std::free(expanded);
  return result;
}

// Stores text into a text variable; true when it changed.  Takes ownership.
static bool store_text(char **var, char *text) {
  if (*var && std::strcmp(*var, text) == 0) {
    std::free(text);
    return false;
  }
  std::free(*var);
  *var = text;
  return true;
}

static int parse_signed_setting(var_types kind, const char *arg) {
  if (!*arg)
    error_argument_required(kind == var_integer ? "integer to set it to, or \"unlimited\"."
                                                : "integer to set it to.");
  const char *p = arg;
  int64_t v = (kind == var_integer && match_unlimited_keyword(&p, true))
                  ? 0
                  : cli_expression_hooks().parse_eval_to_long(arg);
  if (kind == var_integer && v == 0) return INT32_MAX;
  if (v < INT32_MIN || v > (kind == var_integer ? INT32_MAX - 1 : INT32_MAX))
    raise_error("integer %s out of range", std::to_string(v).c_str());
  return static_cast<int>(v);
}

// The setting's name below "set", words joined by blanks ("style
// enabled"); empty when the setting is not under "set".
static std::string announced_name(const cmd_list_element *c) {
  std::vector<const cmd_list_element *> chain;
  for (const cmd_list_element *e = c; e; e = e->prefix) chain.push_back(e);
  const cmd_list_element *top = chain.back();
  if (top == c || top->prefixlist != &cli_lists.setlist) return "";
  std::string name;
  for (size_t i = chain.size() - 1; i-- > 0;) {
    if (!name.empty()) name += ' ';
    name += chain[i]->name;
  }
  return name;
}

static std::string announced_value(const cmd_list_element *c) {
  switch (c->var_type) {
    case var_boolean:
      return *static_cast<bool *>(c->var) ? "on" : "off";
    case var_auto_boolean:
      return auto_boolean_enums[*static_cast<auto_boolean *>(c->var)];
    case var_uinteger:
    case var_zuinteger:
      return std::to_string(*static_cast<unsigned int *>(c->var));
    case var_integer:
    case var_zinteger:
    case var_zuinteger_unlimited:
      return std::to_string(*static_cast<int *>(c->var));
    case var_enum:
      return *static_cast<const char **>(c->var);
    default: {
      const char *text = *static_cast<char **>(c->var);
      return text ? text : "";
    }
  }
}

void do_set_command(const char *arg, int from_tty, cmd_list_element *c) {
  zek_assert(c->type == set_cmd);
  if (!arg) arg = "";
  bool changed = false;
  switch (c->var_type) {
    case var_boolean: {
      int v = parse_boolean_text(arg);
      if (v < 0) raise_error("\"on\" or \"off\" expected.");
      bool *var = static_cast<bool *>(c->var);
      changed = *var != (v != 0);
      *var = v != 0;
      break;
    }
    case var_auto_boolean: {
      auto v = static_cast<auto_boolean>(parse_auto_boolean_text(arg));
      auto *var = static_cast<auto_boolean *>(c->var);
      changed = *var != v;
      *var = v;
      break;
    }
    case var_uinteger:
    case var_zuinteger: {
      const char *p = arg;
      unsigned int v = parse_unsigned_setting_value(static_cast<var_types>(c->var_type), &p, true);
      auto *var = static_cast<unsigned int *>(c->var);
      changed = *var != v;
      *var = v;
      break;
    }
    case var_integer:
    case var_zinteger: {
      int v = parse_signed_setting(static_cast<var_types>(c->var_type), arg);
      int *var = static_cast<int *>(c->var);
      changed = *var != v;
      *var = v;
      break;
    }
    case var_zuinteger_unlimited: {
      const char *p = arg;
      int v = parse_unlimited_int_setting_value(&p, true);
      int *var = static_cast<int *>(c->var);
      changed = *var != v;
      *var = v;
      break;
    }
    case var_string:
      changed = store_text(static_cast<char **>(c->var), decode_string_escapes(arg));
      break;
    case var_string_noescape:
      changed = store_text(static_cast<char **>(c->var), checked_strdup(arg));
      break;
    case var_filename:
      if (!*arg) error_argument_required("filename to set it to.");
      [[fallthrough]];
    case var_optional_filename:
      changed =
          store_text(static_cast<char **>(c->var), *arg ? tilde_expanded(arg) : checked_strdup(""));
      break;
    case var_enum: {
      const char *p = arg;
      const char *match = parse_enum_setting_value(&p, setting_enums(c));
      const char *after = skip_white(p);
      if (*after)
        raise_error("Junk after item \"%.*s\": %s", static_cast<int>(p - arg), arg, after);
      auto *var = static_cast<const char **>(c->var);
      changed = *var != match;
      *var = match;
      break;
    }
    default:
      raise_error("zek internal error: bad var_type in do_setshow_command");
  }

  c->dispatcher(c, nullptr, from_tty);
  if (!changed) return;
  if (c->cmd_class == class_obscure || c->cmd_class == class_internals ||
      c->cmd_class == class_deprecated)
    return;
  std::string name = announced_name(c);
  if (name.empty()) return;
  std::string value = announced_value(c);
  zek::observers::events.command_param_changed.notify(name.c_str(), value.c_str());
}

// ---------------------------------------------------------------------------
// Showing.

std::string get_setshow_command_value_string(const cmd_list_element *c) {
  string_file stb;
  switch (c->var_type) {
    case var_string: {
      const char *text = *static_cast<char **>(c->var);
      if (text) stb.put_quoted_string(text, '"');
      break;
    }
    case var_string_noescape:
    case var_optional_filename:
    case var_filename: {
      const char *text = *static_cast<char **>(c->var);
      if (text) stb.write_string(text);
      break;
    }
    case var_enum: {
      const char *text = *static_cast<const char **>(c->var);
      if (text) stb.write_string(text);
      break;
    }
    case var_boolean:
      stb.write_string(*static_cast<bool *>(c->var) ? "on" : "off");
      break;
    case var_auto_boolean: {
      int v = *static_cast<auto_boolean *>(c->var);
      if (v < 0 || v > 2) zek_assert_not_reached("invalid var_auto_boolean");
      stb.write_string(auto_boolean_enums[v]);
      break;
    }
    case var_uinteger: {
      unsigned int v = *static_cast<unsigned int *>(c->var);
      stb.write_string(v == UINT32_MAX ? "unlimited" : std::to_string(v).c_str());
      break;
    }
    case var_zuinteger:
      stb.write_string(std::to_string(*static_cast<unsigned int *>(c->var)).c_str());
      break;
    case var_integer: {
      int v = *static_cast<int *>(c->var);
      stb.write_string(v == INT32_MAX ? "unlimited" : std::to_string(v).c_str());
      break;
    }
    case var_zinteger:
      stb.write_string(std::to_string(*static_cast<int *>(c->var)).c_str());
      break;
    case var_zuinteger_unlimited: {
      int v = *static_cast<int *>(c->var);
      stb.write_string(v == -1 ? "unlimited" : std::to_string(v).c_str());
      break;
    }
    default:
      zek_assert_not_reached("bad var_type");
  }
  return stb.release();
}

void show_setting_value(ui_file *file, int, cmd_list_element *c, const char *value) {
  if (!c || !value) return;
  const char *doc = command_doc(c);
  if (!doc) doc = "";
  if (std::strncmp(doc, "Show ", 5) == 0) doc += 5;
  print_doc_line(file, doc, true);
  switch (c->var_type) {
    case var_string:
    case var_string_noescape:
    case var_optional_filename:
    case var_filename:
    case var_enum:
      printf_paged(file, " is \"%s\".\n", value);
      break;
    default:
      printf_paged(file, " is %s.\n", value);
      break;
  }
}

void do_show_command(const char *, int from_tty, cmd_list_element *c) {
  zek_assert(c->type == show_cmd);
  if (c->rare().before_show) c->rare().before_show(c);
  std::string value = get_setshow_command_value_string(c);
  if (current_uiout && current_uiout->is_mi_like_p()) {
    current_uiout->string_field("value", value.c_str());
  } else if (c->show_value) {
    c->show_value(zek_stdout, from_tty, c, value.c_str());
  } else {
    show_setting_value(zek_stdout, from_tty, c, value.c_str());
  }
  c->dispatcher(c, nullptr, from_tty);
}

void show_settings_list(cmd_list *list, int from_tty, const char *prefix) {
  ui_out *uiout = current_uiout;
  ui_out_emit_tuple showlist_emitter(uiout, "showlist");
  for (cmd_list_element *c = list->first; c; c = c->next) {
    // An alias would show its setting's value a second time.
    if (c->aliased_command != nullptr) continue;
    if (c->prefixlist && !c->abbreviation) {
      ui_out_emit_tuple optionlist_emitter(uiout, "optionlist");
      const char *text = c->prefix_text ? std::strstr(c->prefix_text, "show ") : nullptr;
      std::string new_prefix = text ? text + 5 : (c->prefix_text ? c->prefix_text : "");
      if (uiout->is_mi_like_p()) uiout->string_field("prefix", new_prefix.c_str());
      show_settings_list(c->prefixlist, from_tty, new_prefix.c_str());
    } else if (c->cmd_class != class_show_only) {
      ui_out_emit_tuple option_emitter(uiout, "option");
      uiout->output_text(prefix);
      uiout->string_field("name", c->name);
      uiout->output_text(":  ");
      if (c->type == show_cmd)
        do_show_command(nullptr, from_tty, c);
      else
        run_command_element(c, nullptr, from_tty);
    }
  }
}
