// The statement being read: its cursor, its input's nesting and line
// numbers, and the helpers with which directives read their operands; the
// pseudo-op tables and the data and symbol directives they list.  The loop
// that reads the statements is in statements.h.
#pragma once

#include <cstdint>
#include <string>

#include "assembler/as.h"
#include "assembler/hash.h"
#include "assembler/messages.h"

using pseudo_op_handler = void (*)(int);
struct pseudo_op_entry {
  const char *name;
  pseudo_op_handler handler;
  int argument;
};

// One input being read: a source file, or text pushed in front of it.
struct reader_state {
  std::string text;
  std::string file;
  unsigned line = 1;
  // Where the text really comes from, whatever .linefile says (the
  // listing re-reads the file).
  std::string physical_file;
  unsigned physical_line = 1;
  int depth = 0;
  // Pushed text (macro expansions, repeat bodies) keeps the line of the
  // statement that pushed it, so that messages name that line.
  bool counts_lines = true;
  bool exit_requested = false;
};

// The statement reader's part of an assembly.
struct statement_reader_state {
  // The statement reader's cursor; expressions read from it.
  char *line_cursor = nullptr;
  hash_table_ptr pseudo_op_hash;
  reader_state *reader = nullptr;  // the innermost input being read
  bool end_seen = false;
  // Pushed texts currently open; bounded by macro_nesting_limit.
  int pushed_depth = 0;
  // A newline takes effect when the next statement starts, so that
  // messages of a directive that has already read its line end still name
  // its line.
  bool newline_pending = false;
  // The symbol a label on the current line defined, if any.
  asm_symbol *statement_label = nullptr;
  // MRI mode: "?" is a name character (decided at start-up), and an odd
  // number of data bytes asks for alignment to 2 before the next statement.
  bool question_names = false;
  bool mri_alignment_pending = false;
};

// How deeply the current input is nested in others (0: a command-line file).
int input_nesting_depth();
// The deepest nesting of pushed texts (macro expansions, repeat bodies).
inline constexpr int macro_nesting_limit = 100;
// Pushed texts open now (0 outside every macro and repetition).
int macro_nesting_level();
// Makes LINE the logical line number of the current statement (.line).
void set_logical_line(unsigned line);
// The statement's end: a newline, ";" or NUL outside a string.
char *find_end_of_statement(char *p);
// Steps over the statement's terminator; a newline starts the next line
// when the next statement starts.
void consume_terminator();
// The file being read and its line, not changed by .linefile.
source_location current_physical_location();
void demand_empty_rest_of_line();
void ignore_rest_of_line();
// Steps over the one blank the scrubber may leave between tokens.
void skip_space();
int64_t read_absolute_expression();
// Reads a double-quoted string with escapes; false (error reported) if none.
bool read_quoted_string(std::string *out);
void s_skip_statement(int);
// An MRI handler that cut its operands at STOP (a NUL written over SAVED)
// puts the terminator back and moves to it.
void mri_comment_end(char *stop, char saved);
void s_mri_switch(int);
// .section under -M: this target has no MRI sections.
void s_mri_sect_unsupported();
void s_ignore_unknown(int);

// Tables merged by the reader, first table wins.
extern const pseudo_op_entry sparc_pseudo_table[];
extern const pseudo_op_entry elf_pseudo_table[];
extern const pseudo_op_entry standard_pseudo_table[];
// Rows of the standard table kept beside their handlers.
extern const pseudo_op_entry macro_pseudo_table[];
extern const pseudo_op_entry stabs_pseudo_table[];
extern const pseudo_op_entry listing_pseudo_table[];

// Data and layout (data.cc).
void s_integer_data(int size);
void s_image_relative_data(int size);
void s_unaligned_data(int size);
void s_stringer(int bits);
// The next character of a double-quoted string with its escapes decoded;
// 256 at the closing quote.
int next_string_char();
void stringer_append_char(int c, unsigned bits);
void s_float_data(int letter);
// .dcb.s, .dcb.d, .dcb.x: a count, then one floating value repeated.
void s_float_space(int letter);
// The bytes of «:hex» for floating type TYPE into OUT (at least 16
// bytes); its length, or -1 after a message.
int hex_float_literal(int type, uint8_t *out);
void s_leb128_data(int is_signed);
// LEB128 encoding of VALUE into OUT (at least 10 bytes); returns its size.
size_t write_leb128(uint8_t *out, int64_t value, bool is_signed);
// LEB128 of a bignum (least significant 16-bit digit first) into OUT, or
// only its size when OUT is null.
size_t write_big_leb128(uint8_t *out, const uint16_t *digits, size_t count, bool is_signed);
void s_fill_pattern(int);
void s_reserve_space(int);
void s_align_byte_count(int fill_size);
void s_align_power_of_two(int fill_size);
void s_set_origin(int);
// The operands of .org (also `. = expr`), leaving the line end to the caller.
void set_origin_from_text();
void s_error_or_warning(int is_error);
void s_err_directive(int);
void s_fail_directive(int);
void s_print_text(int);
void s_include_binary(int);
void s_abort_assembly(int);
void emit_expr(const expression_value &e, unsigned size, int reloc_kind);
void align_current_section(unsigned power, const uint8_t *fill, unsigned fill_length,
                           int64_t max_skip);

// Symbol and section directives (symbol_directives.cc, config/elf_*.cc).
void s_assign(int mode);
void s_global_symbols(int);
void s_weakref(int);
void s_text_section(int);
void s_data_section(int);
void s_bss_section(int);
void s_linefile(int);
void s_file_name(int);
void assign_symbol(const std::string &name, int mode);
// Gives symbol S the value E read for it (a constant, another symbol plus
// a number, a register or an expression), with the messages for values
// no symbol can hold.
void set_symbol_value(asm_symbol *s, expression_value e);
// Common storage: the .comm core with an optional format-specific tail
// (argument, symbol, size) that finishes the job; null after an error.
using common_tail_parser = asm_symbol *(*)(int, asm_symbol *, int64_t);
asm_symbol *parse_common(int argument, common_tail_parser extra);
// The alignment after ",": a power of two in byte form, else the value as
// written; -1 after an error (the line is then skipped).
int64_t parse_common_alignment(bool byte_form);
// Allocates SIZE bytes for SYMBOL in .bss subsection 1, aligned to 2^POWER.
void allocate_in_bss(asm_symbol *symbol, int64_t size, int64_t power);
// Code 0: the alignment follows from the size; code > 0: read it (byte form
// unless code is 1).
asm_symbol *allocate_local_common(int code, asm_symbol *symbol, int64_t size);
void make_common(asm_symbol *symbol, int64_t size, int64_t alignment);
