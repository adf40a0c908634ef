// A setting's value as a debugger value, and the convenience functions
// $_zek_setting, $_zek_setting_str and their maintenance forms.
#pragma once

struct cmd_list_element;
struct value;
class zekarch;

// The setting's number, or its text as a char array.
value *value_from_setting(const cmd_list_element *c, zekarch *arch);
// The text "show" prints for a number or boolean; texts as above.
value *str_value_from_setting(const cmd_list_element *c, zekarch *arch);

void _initialize_setting_functions();
