// The convenience functions that read a setting of "show" or of
// "maintenance show": its value as a number or text, or the text "show"
// prints for it.  They need no process: the values are made in the debugger.
#include "zek/value/setting_functions.h"

#include <climits>
#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/cli/cli-cmds";

namespace {

value *char_array_value(zekarch *arch, const char *text) {
  type *char_type = arch_builtin_types(arch)->bt_char;
  if (text == nullptr) return value_from_char_array("", 1, char_type);
  return value_from_char_array(text, static_cast<int>(std::char_traits<char>::length(text)),
                               char_type);
}

value *string_setting_value(zekarch *arch, const cmd_list_element *c) {
  const char *text = c->var_type == var_enum ? *static_cast<const char *const *>(c->var)
                                             : *static_cast<char *const *>(c->var);
  return char_array_value(arch, text);
}

bool string_like(var_types kind) {
  return kind == var_string || kind == var_string_noescape || kind == var_optional_filename ||
         kind == var_filename || kind == var_enum;
}

// The setting named by the single argument, in LIST.
cmd_list_element *setting_of_argument(const char *fnname, cmd_list *list, int argc, value **argv) {
  if (argc == 0) raise_error("You must provide an argument to %s", fnname);
  if (argc != 1) raise_error("You can only provide one argument to %s", fnname);
  type *t = check_typedef(value_type(argv[0]));
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_STRING)
    raise_error("First argument of %s must be a string.", fnname);
  const zek_byte *bytes = value_get_contents(argv[0]);
  std::string name(reinterpret_cast<const char *>(bytes), TYPE_LENGTH(t));
  const char *p = name.c_str();
  cmd_list_element *c = lookup_command(&p, list, "", 1, 0);
  if (c == nullptr || c->type != show_cmd)
    raise_error("First argument of %s must be a valid setting of the 'show' command.", fnname);
  return c;
}

struct setting_function {
  const char *name;  // with its "$"
  cmd_list *list;
  value *(*make)(const cmd_list_element *c, zekarch *arch);
};

value *setting_handler(zekarch *arch, const language_defn *, void *cookie, int argc, value **argv) {
  const auto *fn = static_cast<const setting_function *>(cookie);
  return fn->make(setting_of_argument(fn->name, fn->list, argc, argv), arch);
}

}  // namespace

value *value_from_setting(const cmd_list_element *c, zekarch *arch) {
  const builtin_types *bt = arch_builtin_types(arch);
  switch (c->var_type) {
    case var_integer: {
      int v = *static_cast<const int *>(c->var);
      return value_from_integer(bt->bt_int, v == INT_MAX ? 0 : v);
    }
    case var_zinteger:
    case var_zuinteger_unlimited:
      return value_from_integer(bt->bt_int, *static_cast<const int *>(c->var));
    case var_boolean:
      return value_from_integer(bt->bt_int, *static_cast<const bool *>(c->var) ? 1 : 0);
    case var_auto_boolean:
      switch (*static_cast<const auto_boolean *>(c->var)) {
        case AUTO_BOOLEAN_TRUE:
          return value_from_integer(bt->bt_int, 1);
        case AUTO_BOOLEAN_FALSE:
          return value_from_integer(bt->bt_int, 0);
        case AUTO_BOOLEAN_AUTO:
          return value_from_integer(bt->bt_int, -1);
      }
      zek_assert_not_reached("invalid var_auto_boolean");
    case var_uinteger: {
      unsigned int v = *static_cast<const unsigned int *>(c->var);
      return value_from_unsigned_integer(bt->bt_unsigned_int, v == UINT_MAX ? 0 : v);
    }
    case var_zuinteger:
      return value_from_unsigned_integer(bt->bt_unsigned_int,
                                         *static_cast<const unsigned int *>(c->var));
    default:
      if (string_like(static_cast<var_types>(c->var_type))) return string_setting_value(arch, c);
      zek_assert_not_reached("bad var_type");
  }
}

value *str_value_from_setting(const cmd_list_element *c, zekarch *arch) {
  switch (c->var_type) {
    case var_integer:
    case var_zinteger:
    case var_boolean:
    case var_auto_boolean:
    case var_uinteger:
    case var_zuinteger:
    case var_zuinteger_unlimited: {
      std::string text = get_setshow_command_value_string(c);
      return char_array_value(arch, text.c_str());
    }
    default:
      if (string_like(static_cast<var_types>(c->var_type))) return string_setting_value(arch, c);
      zek_assert_not_reached("bad var_type");
  }
}

void _initialize_setting_functions() {
  static const setting_function functions[] = {
      {"$_zek_setting_str", &cli_lists.showlist, str_value_from_setting},
      {"$_zek_setting", &cli_lists.showlist, value_from_setting},
      {"$_zek_maint_setting_str", &cli_lists.maintenance_show_cmdlist, str_value_from_setting},
      {"$_zek_maint_setting", &cli_lists.maintenance_show_cmdlist, value_from_setting},
  };
  static const char *const docs[] = {
      "$_zek_setting_str - returns the value of a ZEK setting as a string.\nUsage: "
      "$_zek_setting_str (SETTING)\nSETTING is a setting of \"show\"; the result is the text "
      "\"show\" prints for it\n(\"on\", \"auto\", \"unlimited\", ...).",
      "$_zek_setting - returns the value of a ZEK setting.\nUsage: $_zek_setting (SETTING)\n"
      "SETTING is a setting of \"show\".  Booleans give 1 or 0, auto-booleans 1, 0 or\n-1 "
      "(auto), and an unlimited number 0 or -1 depending on its kind.",
      "$_zek_maint_setting_str - returns the value of a ZEK maintenance setting as a "
      "string.\nUsage: $_zek_maint_setting_str (SETTING)\nAs \"$_zek_setting_str\", for the "
      "settings of \"maintenance show\".",
      "$_zek_maint_setting - returns the value of a ZEK maintenance setting.\nUsage: "
      "$_zek_maint_setting (SETTING)\nAs \"$_zek_setting\", for the settings of "
      "\"maintenance show\".",
  };
  for (size_t i = 0; i < sizeof functions / sizeof functions[0]; ++i)
    define_internal_function(functions[i].name + 1, docs[i], setting_handler,
                             const_cast<setting_function *>(&functions[i]));
}
