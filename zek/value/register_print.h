// The lines of the register displays: one register's name and value in
// the display's columns, and the architecture's default register and
// floating-point printers made of them.
#pragma once

class ui_file;
class zekarch;
struct value;

// NAME, then VAL in hex and natural form (floats: natural, then raw).
void print_one_register(ui_file *file, const char *name, value *val);
// Raw and pseudo registers together.
int cooked_register_count(zekarch *arch);
