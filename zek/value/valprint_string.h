// Target characters and strings shown in the host character set: escapes
// for what cannot be shown, runs of one character compressed, the element
// limit, and strings of unknown length read from target memory.  The C
// family's literal slots are built on these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "zek/value/charset.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

struct type;
class ui_file;

// The text being built, in the wide intermediate encoding.
using wide_text = std::vector<zek_wchar_t>;

// Stands for "bytes that did not convert" where a character is expected.
inline constexpr zek_wchar_t wide_char_end_marker = 0xffffffffu;

bool wide_char_printable(zek_wchar_t w);

void print_wide_char_escaped(zek_wchar_t w, const zek_byte *orig, int orig_len, int width,
                             int byte_order, wide_text *output, int quoter, bool *need_escape);
void emit_char_generic(int c, type *t, ui_file *stream, int quoter, const char *encoding);
void print_string_generic(ui_file *stream, type *elttype, const zek_byte *bytes, int length,
                          const char *encoding, bool force_ellipses, int quote_char,
                          bool c_style_terminator, const value_print_options *options);

// Reads as much of [memaddr, memaddr + len) as the target gives; the count
// read, with the error of the first byte that failed (0 when none).
size_t read_memory_partially(CORE_ADDR memaddr, zek_byte *buf, size_t len, int *errptr);
// LEN elements of WIDTH bytes, or up to a zero element when LEN is -1;
// returns the last read error (0 when none).
int read_string_from_memory(CORE_ADDR addr, int len, int width, unsigned fetchlimit, int byte_order,
                            std::unique_ptr<zek_byte[]> *buffer, int *bytes_read);
// The string printer of x/s, "/s" formats and character pointers; the
// number of elements read.
int print_inferior_string(type *elttype, const char *encoding, CORE_ADDR addr, int len,
                          ui_file *stream, const value_print_options *options);
