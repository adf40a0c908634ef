// DWARF line information: the .file/.loc directives a compiler writes, the
// rows the assembler makes itself under -g, and at the end the .debug_line
// program (plus a minimal compilation unit when nobody wrote one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "assembler/as.h"

constexpr unsigned line_flag_is_stmt = 0x1, line_flag_basic_block = 0x2,
                   line_flag_prologue_end = 0x4, line_flag_epilogue_begin = 0x8;

struct line_location {
  unsigned file = 0;  // 0: none
  unsigned line = 0;
  unsigned column = 0;
  unsigned isa = 0;
  unsigned flags = 0;
  unsigned discriminator = 0;
};

void line_tables_init();
void s_dwarf_file(int);
void s_dwarf_loc(int);
void s_loc_mark_labels(int);
// The generic `.file "name"`: a file symbol for the object.
void s_logical_file(int appfile);

// Hooks of the encoder (after each instruction) and of label definition
// (installed in the symbol table by .loc_mark_labels).
void line_note_instruction(unsigned size);
void line_note_label(asm_symbol *label);
void line_current_location(line_location *out);
void line_set_isa(unsigned isa);
void line_clear_pending();

// The file number of NAME; NUMBER 0 looks it up (or adds it), otherwise
// NAME is entered under NUMBER.
unsigned line_file_number(const std::string &name, unsigned number);

// Relaxation hooks for frags in the dwarf2dbg state.
int64_t line_size_estimate(frag *f);
int64_t line_relax_frag(frag *f);
void dwarf2dbg_convert_frag(frag *f);

void dwarf2_finish();

// One line/address advance: its size, and the bytes (exactly N of them).
// LINE_DELTA line_end_sequence ends the sequence.
constexpr int64_t line_end_sequence = 0x7fffffff;
size_t line_advance_size(int64_t line_delta, int64_t addr_delta);
void emit_inc_line_addr(int64_t line_delta, int64_t addr_delta, uint8_t *out, size_t n);

// --debug-prefix-map OLD=NEW and the rewriting of names it asks for.
void add_prefix_mapping(const char *text);
std::string map_debug_file_name(const std::string &name);

// Distance carried by the symbol of a cfa or dwarf2dbg frag (a difference
// of two labels), with the addresses the frags have now.
int64_t frag_distance_value(asm_symbol *s);
