// The C family's characters and strings as the language records print
// them: the kind and character set of a character type, character and
// string literals with their prefixes, and the tests for types whose
// elements or values print as text.
#pragma once

#include <cstdint>

struct type;
class ui_file;
class zekarch;
struct value_print_options;

// The kind a literal token carries; character literals add C_CHAR.
enum c_string_kind : int {
  C_STRING = 0,
  C_WIDE_STRING = 1,
  C_STRING_16 = 2,
  C_STRING_32 = 3,
  C_CHAR = 4,
  C_WIDE_CHAR = 5,
  C_CHAR_16 = 6,
  C_CHAR_32 = 7,
};

// The kind of a character type; the charset of that kind when asked.
c_string_kind c_char_kind_of(type *elttype, zekarch *arch, const char **charset);
const char *charset_for_c_string_kind(c_string_kind kind, zekarch *arch);

void c_print_escaped_char(int c, type *t, ui_file *stream, int quoter);
void c_print_char_literal(int c, type *t, ui_file *stream);
// LENGTH in elements; UINT32_MAX means "up to the first zero element".
void c_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options);

// Whether elements of the type print as characters under FORMAT (0 or 's').
bool c_textual_element_type(type *t, int format);
bool c_string_type_test(type *t);
