// The DWARF numbers the line and function readers act on: tags, attributes,
// forms, languages, line-program opcodes and the one expression opcode they
// look at.  Names follow the DWARF standard's own spelling.
#pragma once

#include <cstdint>

namespace dwarf {

// Tags.
inline constexpr uint32_t DW_TAG_entry_point = 0x03;
inline constexpr uint32_t DW_TAG_compile_unit = 0x11;
inline constexpr uint32_t DW_TAG_inlined_subroutine = 0x1d;
inline constexpr uint32_t DW_TAG_subprogram = 0x2e;
inline constexpr uint32_t DW_TAG_variable = 0x34;

// Attributes.
inline constexpr uint32_t DW_AT_sibling = 0x01;
inline constexpr uint32_t DW_AT_location = 0x02;
inline constexpr uint32_t DW_AT_name = 0x03;
inline constexpr uint32_t DW_AT_stmt_list = 0x10;
inline constexpr uint32_t DW_AT_low_pc = 0x11;
// From DWARF 4 on, the form decides the meaning: an address-class value is the end address itself,
// a constant is an offset from DW_AT_low_pc. With low 0x1000, a constant 0x20 means the range ends
// at 0x1020, exclusive.
inline constexpr uint32_t DW_AT_high_pc = 0x12;
inline constexpr uint32_t DW_AT_language = 0x13;
inline constexpr uint32_t DW_AT_comp_dir = 0x1b;
inline constexpr uint32_t DW_AT_abstract_origin = 0x31;
inline constexpr uint32_t DW_AT_decl_file = 0x3a;
inline constexpr uint32_t DW_AT_decl_line = 0x3b;
inline constexpr uint32_t DW_AT_external = 0x3f;
inline constexpr uint32_t DW_AT_specification = 0x47;
inline constexpr uint32_t DW_AT_ranges = 0x55;
inline constexpr uint32_t DW_AT_call_file = 0x58;
inline constexpr uint32_t DW_AT_call_line = 0x59;
inline constexpr uint32_t DW_AT_linkage_name = 0x6e;
// The vendor code for a linkage name from before DWARF 4 gave it a standard number; a reader has
// to accept both to cover older producers.
inline constexpr uint32_t DW_AT_MIPS_linkage_name = 0x2007;

// Forms.
inline constexpr uint32_t DW_FORM_addr = 0x01;
inline constexpr uint32_t DW_FORM_block2 = 0x03;
inline constexpr uint32_t DW_FORM_block4 = 0x04;
inline constexpr uint32_t DW_FORM_data2 = 0x05;
inline constexpr uint32_t DW_FORM_data4 = 0x06;
inline constexpr uint32_t DW_FORM_data8 = 0x07;
inline constexpr uint32_t DW_FORM_string = 0x08;
inline constexpr uint32_t DW_FORM_block = 0x09;
inline constexpr uint32_t DW_FORM_block1 = 0x0a;
inline constexpr uint32_t DW_FORM_data1 = 0x0b;
inline constexpr uint32_t DW_FORM_flag = 0x0c;
// Sign-extended from its last LEB128 byte, so the byte 0x7f reads as -1 here but as 127 under
// DW_FORM_udata.
inline constexpr uint32_t DW_FORM_sdata = 0x0d;
inline constexpr uint32_t DW_FORM_strp = 0x0e;
inline constexpr uint32_t DW_FORM_udata = 0x0f;
// Its width depends on the version: address-sized in DWARF 2, offset-sized later. With 8-byte
// addresses and 32-bit DWARF that is 8 bytes against 4, so a wrong version misplaces every later
// value.
inline constexpr uint32_t DW_FORM_ref_addr = 0x10;
inline constexpr uint32_t DW_FORM_ref1 = 0x11;
inline constexpr uint32_t DW_FORM_ref2 = 0x12;
inline constexpr uint32_t DW_FORM_ref4 = 0x13;
inline constexpr uint32_t DW_FORM_ref8 = 0x14;
inline constexpr uint32_t DW_FORM_ref_udata = 0x15;
// The real form precedes the value as a ULEB128 and may itself be indirect, so the decoder limits
// how many it follows.
inline constexpr uint32_t DW_FORM_indirect = 0x16;
inline constexpr uint32_t DW_FORM_sec_offset = 0x17;
inline constexpr uint32_t DW_FORM_exprloc = 0x18;
// Takes no bytes in the entry; the decoder yields 1 for it without moving the cursor.
inline constexpr uint32_t DW_FORM_flag_present = 0x19;
inline constexpr uint32_t DW_FORM_line_strp = 0x1f;
inline constexpr uint32_t DW_FORM_ref_sig8 = 0x20;
// The constant normally stands in the abbreviation, not the entry, so the caller passes it in.
// Reached through DW_FORM_indirect, it follows the form as an SLEB128 instead.
inline constexpr uint32_t DW_FORM_implicit_const = 0x21;
// Wider than a 64-bit number, so it is handed back as a byte run.
inline constexpr uint32_t DW_FORM_data16 = 0x1e;
inline constexpr uint32_t DW_FORM_GNU_ref_alt = 0x1f20;
inline constexpr uint32_t DW_FORM_GNU_strp_alt = 0x1f21;

// Languages whose plain names are also their linkage names.
inline constexpr uint32_t DW_LANG_C89 = 0x01;
inline constexpr uint32_t DW_LANG_C = 0x02;
inline constexpr uint32_t DW_LANG_Ada83 = 0x03;
inline constexpr uint32_t DW_LANG_C_plus_plus = 0x04;
inline constexpr uint32_t DW_LANG_Cobol74 = 0x05;
inline constexpr uint32_t DW_LANG_Cobol85 = 0x06;
inline constexpr uint32_t DW_LANG_Fortran77 = 0x07;
inline constexpr uint32_t DW_LANG_Pascal83 = 0x09;
inline constexpr uint32_t DW_LANG_C99 = 0x0c;
inline constexpr uint32_t DW_LANG_Ada95 = 0x0d;
inline constexpr uint32_t DW_LANG_PLI = 0x0f;
inline constexpr uint32_t DW_LANG_UPC = 0x12;
inline constexpr uint32_t DW_LANG_C11 = 0x1d;

// Line-number program: standard opcodes.
inline constexpr uint8_t DW_LNS_extended_op = 0;
inline constexpr uint8_t DW_LNS_copy = 1;
inline constexpr uint8_t DW_LNS_advance_pc = 2;
inline constexpr uint8_t DW_LNS_advance_line = 3;
inline constexpr uint8_t DW_LNS_set_file = 4;
inline constexpr uint8_t DW_LNS_set_column = 5;
inline constexpr uint8_t DW_LNS_negate_stmt = 6;
inline constexpr uint8_t DW_LNS_set_basic_block = 7;
// Advances the address as special opcode 255 would, but adds no row. With opcode base 13 and line
// range 14, that is (255 - 13) / 14 = 17 instruction units.
inline constexpr uint8_t DW_LNS_const_add_pc = 8;
// The operand is a plain two-byte number, not a LEB128, and is not scaled by the minimum
// instruction length.
inline constexpr uint8_t DW_LNS_fixed_advance_pc = 9;

// Extended opcodes.
inline constexpr uint8_t DW_LNE_end_sequence = 1;
inline constexpr uint8_t DW_LNE_set_address = 2;
inline constexpr uint8_t DW_LNE_define_file = 3;
inline constexpr uint8_t DW_LNE_set_discriminator = 4;
inline constexpr uint8_t DW_LNE_HP_source_file_correlation = 0x80;

// Content types of DWARF 5 directory and file tables.
inline constexpr uint64_t DW_LNCT_path = 1;
inline constexpr uint64_t DW_LNCT_directory_index = 2;
inline constexpr uint64_t DW_LNCT_timestamp = 3;
inline constexpr uint64_t DW_LNCT_size = 4;
inline constexpr uint64_t DW_LNCT_MD5 = 5;

// Followed by an operand of the unit's address size.
inline constexpr uint8_t DW_OP_addr = 0x03;

}  // namespace dwarf
