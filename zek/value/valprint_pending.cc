// Forwarding stand-ins for the value printers this folder's commands call,
// until the value-printing module brings them: each is "not supported".
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zeksupport/errors.h"

void print_bytes_as_binary(ui_file *, const zek_byte *, size_t, int, bool) {
  raise_error("not supported");
}
void print_bytes_as_decimal(ui_file *, const zek_byte *, size_t, int, bool) {
  raise_error("not supported");
}
void print_bytes_as_hex(ui_file *, const zek_byte *, size_t, int, bool) {
  raise_error("not supported");
}
void print_bytes_as_octal(ui_file *, const zek_byte *, size_t, int) {
  raise_error("not supported");
}
void print_floating(const zek_byte *, type *, ui_file *) { raise_error("not supported"); }
int print_inferior_string(type *, const char *, CORE_ADDR, int, ui_file *,
                          const value_print_options *) {
  raise_error("not supported");
}
void print_value_top_level(value *, ui_file *, const value_print_options *) {
  raise_error("not supported");
}
void val_print_scalar_formatted(type *, LONGEST, value *, const value_print_options *, int,
                                ui_file *) {
  raise_error("not supported");
}
void value_print_common(value *, ui_file *, int, const value_print_options *,
                        const language_defn *) {
  raise_error("not supported");
}
