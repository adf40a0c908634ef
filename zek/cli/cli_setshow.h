// Settings: the registration of each kind, parsing and storing a new value
// with its change notice, and showing one setting or a whole list.
#pragma once

#include <cstdint>
#include <string>

#include "zek/cli/cli_decode.h"

// Ties "set" and "show" commands to variables that the caller owns. One add_setshow call takes the
// variable's address, the help texts, two callbacks and the two command lists that the setting
// belongs to. After that, "set" goes through do_set_command, which has the parse functions below
// to turn text into a value, and "show" goes through do_show_command. The code that owns the
// variable reads it directly and needs no call here, so the variable has to live as long as its
// commands.
class ui_file;

// SET_FUNC is told of a change and gets the command element, but the style callbacks take no new
// value from it and read the variable instead. SHOW_FUNC gets the output file and the value as
// text, and prints the whole sentence itself. HELP_DOC may be null, as it is for the style
// components. One SET_FUNC can serve several settings: "set style enabled" and "set style sources"
// share theirs.
cmd_list_element *add_setshow_boolean_setting(const char *name, int theclass, bool *var,
                                              const char *set_doc, const char *show_doc,
                                              const char *help_doc, cmd_setting_func set_func,
                                              show_value_func show_func, cmd_list *set_list,
                                              cmd_list *show_list);
cmd_list_element *add_setshow_auto_boolean_setting(const char *name, int theclass,
                                                   auto_boolean *var, const char *set_doc,
                                                   const char *show_doc, const char *help_doc,
                                                   cmd_setting_func set_func,
                                                   show_value_func show_func, cmd_list *set_list,
                                                   cmd_list *show_list);
cmd_list_element *add_setshow_uinteger_setting(const char *name, int theclass, unsigned int *var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list);
cmd_list_element *add_setshow_integer_setting(const char *name, int theclass, int *var,
                                              const char *set_doc, const char *show_doc,
                                              const char *help_doc, cmd_setting_func set_func,
                                              show_value_func show_func, cmd_list *set_list,
                                              cmd_list *show_list);
// VAR is the address of a pointer, so a new value replaces the pointer and does not overwrite
// characters in a fixed buffer. Do not hold on to the old pointer across a "set". The noescape and
// the two filename kinds have this same signature, so the compiler cannot tell when the wrong one
// of the four is called.
cmd_list_element *add_setshow_string_setting(const char *name, int theclass, char **var,
                                             const char *set_doc, const char *show_doc,
                                             const char *help_doc, cmd_setting_func set_func,
                                             show_value_func show_func, cmd_list *set_list,
                                             cmd_list *show_list);
cmd_list_element *add_setshow_string_noescape_setting(const char *name, int theclass, char **var,
                                                      const char *set_doc, const char *show_doc,
                                                      const char *help_doc,
                                                      cmd_setting_func set_func,
                                                      show_value_func show_func, cmd_list *set_list,
                                                      cmd_list *show_list);
cmd_list_element *add_setshow_optional_filename_setting(const char *name, int theclass, char **var,
                                                        const char *set_doc, const char *show_doc,
                                                        const char *help_doc,
                                                        cmd_setting_func set_func,
                                                        show_value_func show_func,
                                                        cmd_list *set_list, cmd_list *show_list);
cmd_list_element *add_setshow_filename_setting(const char *name, int theclass, char **var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list);
// This kind, the integer kind and the zuinteger_unlimited kind all take an int pointer, so the
// compiler accepts any of the three for the same variable. Changing the kind means changing the
// function called.
cmd_list_element *add_setshow_zinteger_setting(const char *name, int theclass, int *var,
                                               const char *set_doc, const char *show_doc,
                                               const char *help_doc, cmd_setting_func set_func,
                                               show_value_func show_func, cmd_list *set_list,
                                               cmd_list *show_list);
cmd_list_element *add_setshow_zuinteger_setting(const char *name, int theclass, unsigned int *var,
                                                const char *set_doc, const char *show_doc,
                                                const char *help_doc, cmd_setting_func set_func,
                                                show_value_func show_func, cmd_list *set_list,
                                                cmd_list *show_list);
// VAR is a signed int here, unlike the plain zuinteger kind, so the two cannot share a variable.
cmd_list_element *add_setshow_zuinteger_unlimited_setting(const char *name, int theclass, int *var,
                                                          const char *set_doc, const char *show_doc,
                                                          const char *help_doc,
                                                          cmd_setting_func set_func,
                                                          show_value_func show_func,
                                                          cmd_list *set_list, cmd_list *show_list);
// The variable receives a pointer out of ENUMLIST, not a copy of the text. Owners rely on that:
// color_number finds a colour by comparing addresses. The list therefore ends with a null entry
// and has to outlive the setting. CONTEXT is what get_command_context returns in both callbacks,
// which lets one pair of functions serve many objects. The overload below has no such parameter,
// so its callbacks need another way to find their object.
cmd_list_element *add_setshow_enum_setting(const char *name, int theclass,
                                           const char *const *enumlist, const char **var,
                                           const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list, void *context = nullptr);
// The same with values that LIST makes when they are first needed.
cmd_list_element *add_setshow_enum_setting(const char *name, int theclass,
                                           const char *const *(*list)(), const char **var,
                                           const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list);

// The variable has to hold the new value before the set callback runs, because callbacks such as
// notify_style_changed only announce the change and their listeners then read the variable.
void do_set_command(const char *arg, int from_tty, cmd_list_element *c);
void do_show_command(const char *arg, int from_tty, cmd_list_element *c);
std::string get_setshow_command_value_string(const cmd_list_element *c);
void show_setting_value(ui_file *file, int from_tty, cmd_list_element *c, const char *value);
// Both the "show style" prefix and each single style's prefix call this with their own list and an
// empty PREFIX.
void show_settings_list(cmd_list *list, int from_tty, const char *prefix);

// Takes the address of the caller's pointer, so it can move that pointer past the word it has
// read. parse_boolean_text gets the pointer by value and cannot.
int parse_boolean_word(const char **arg);
int parse_boolean_text(const char *arg);
bool match_unlimited_keyword(const char **arg, bool expression);
// KIND is passed because several unsigned kinds share this one parser, while the signed unlimited
// kind has its own below.
unsigned int parse_unsigned_setting_value(var_types kind, const char **arg, bool expression);
int parse_unlimited_int_setting_value(const char **arg, bool expression);
const char *parse_enum_setting_value(const char **args, const char *const *enums);
