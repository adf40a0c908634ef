// Pieces shared by the text formats (Intel hex, S-records, Tektronix hex,
// Verilog hex): a bounded streaming reader of a file's bytes, a buffered
// record writer, the address-sorted list of contents recorded for output,
// hex digits, and the vector slots these formats have in common.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/core/libvof.h"
#include "vof/link/liblink.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

// Reads a file from a position onwards in blocks and hands out one byte at a
// time through a cursor over the current block, so a record of any length
// (or a hostile file of one endless line) costs one block of memory.
class vof_text_reader {
 public:
  explicit vof_text_reader(vof *file) : file_(file) {}

  // Positions the reader; false (error set by the seek) when that fails.
  [[nodiscard]] bool start(file_ptr position);
  // The next byte, or -1 at the end of the data or after a read error.
  int get() {
    if (!cursor_.has(1) && !refill()) return -1;
    return cursor_.u8();
  }
  // File position of the byte get() returns next.
  file_ptr position() const { return block_start_ + static_cast<file_ptr>(cursor_.pos()); }
  // True when reading stopped on an error other than the end of the file.
  bool read_failed() const { return failed_; }

 private:
  bool refill();

  vof *file_;
  std::vector<uint8_t> block_;
  vof_cursor cursor_;
  file_ptr block_start_ = 0;
  uint64_t limit_ = 0;  // file size when known, else 0
  bool at_end_ = false;
  bool failed_ = false;
};

// Collects output text and writes it through the file in large pieces.
// Errors are sticky: after a failed write nothing more is written.
class vof_text_writer {
 public:
  explicit vof_text_writer(vof *file) : file_(file) { text_.reserve(flush_size + 600); }

  void put(std::string_view text) {
    text_.append(text);
    if (text_.size() >= flush_size) (void)flush();  // failures stay for the last flush
  }
  // Writes what is buffered; false once any write has failed.
  [[nodiscard]] bool flush();

 private:
  static constexpr size_t flush_size = 64 * 1024;
  vof *file_;
  std::string text_;
  bool failed_ = false;
};

// Contents recorded by op_write_section and written out at close: a list in
// the file's arena, sorted by address.  A run of one byte value (a filled
// gap, zeroed data) keeps that byte once, so a gap costs a chunk whatever
// its size; writers take a chunk's bytes through _vof_chunk_bytes.
struct vof_data_chunk {
  vof_data_chunk *next;
  uint8_t *data;  // `size` bytes, or the one byte of a uniform chunk
  vof_vma address;
  vof_size_type size;
  bool uniform;
};

struct vof_chunk_list {
  vof_data_chunk *head;
  vof_data_chunk *tail;
};

// Copies the bytes into the arena and inserts a chunk at `address`: after the
// tail when not below it, else before the first chunk not below it.
[[nodiscard]] bool _vof_record_chunk(vof *file, vof_chunk_list *list, vof_vma address,
                                     const void *data, vof_size_type count);

// The largest piece a writer takes from a chunk at a time.
inline constexpr size_t vof_chunk_piece = 256;

// The chunk's bytes [at, at + count), count at most vof_chunk_piece: in
// place, or for a uniform chunk spelt out in `scratch`.
inline const uint8_t *_vof_chunk_bytes(const vof_data_chunk *chunk, vof_size_type at, size_t count,
                                       uint8_t (&scratch)[vof_chunk_piece]) {
  if (!chunk->uniform) return chunk->data + at;
  for (size_t i = 0; i < count && i < vof_chunk_piece; ++i) scratch[i] = chunk->data[0];
  return scratch;
}

// Whether op_write_section of these formats records a section's contents.
inline bool _vof_section_is_loaded(const vof_section *section) {
  return (section->flags & ALLOC) && (section->flags & LOAD);
}

// Hex digits: written in upper case, read in either case.
inline constexpr char vof_hex_digits[] = "0123456789ABCDEF";

inline void _vof_append_hex_byte(std::string &out, unsigned byte) {
  out.push_back(vof_hex_digits[(byte >> 4) & 0xf]);
  out.push_back(vof_hex_digits[byte & 0xf]);
}

// The digit's value, or -1 when it is not a hex digit.
inline int _vof_hex_digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes pairs of hex digits into `out` (which holds text.size() / 2 bytes);
// false when a character is not a hex digit.
[[nodiscard]] bool _vof_decode_hex(std::string_view text, uint8_t *out);

// "`c'" text for unexpected-character messages: the character when
// printable, else a backslash and three octal digits.
std::string _vof_printable_char(int c);

// The architecture slot of the text formats: the unknown architecture is
// always accepted (with the default record), any other goes through the
// default setter.
bool _vof_text_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach);

// Archive slots of formats that write archives but never read them.
bool _vof_text_no_long_names(vof *archive, char **table, vof_size_type *length, const char **name);
bool _vof_text_no_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map, unsigned count,
                        int string_offset);

// A vector with the slots the text formats share: no byte order, the
// generic link slots, no relocations, no symbols, and archives that can be
// neither read nor written (a format that writes archives sets the two
// archive slots itself).  Each format then fills in what it does.
constexpr vof_format_vector _vof_text_vector_base(const char *name, vof_flavour flavour) {
  return vof_format_vector{
      .format_name = name,
      .format_family = flavour,
      .data_byte_order = ENDIAN_UNKNOWN,
      .header_byte_order = ENDIAN_UNKNOWN,
      .file_flag_mask =
          HAS_RELOC | EXEC_P | HAS_LINENO | HAS_DEBUG | HAS_SYMS | HAS_LOCALS | WP_TEXT | D_PAGED,
      .section_flag_mask = ALLOC | LOAD | RELOC | CODE | DATA | ROM | HAS_CONTENTS,
      .leading_char = 0,
      .member_name_pad = ' ',
      .member_name_max = 16,
      .match_rank = 0,
      .data_get64 = vof_get_be64,
      .data_get_signed64 = vof_get_signed_be64,
      .data_put64 = vof_put_be64,
      .data_get32 = vof_get_be32,
      .data_get_signed32 = vof_get_signed_be32,
      .data_put32 = vof_put_be32,
      .data_get16 = vof_get_be16,
      .data_get_signed16 = vof_get_signed_be16,
      .data_put16 = vof_put_be16,
      .header_get64 = vof_get_be64,
      .header_get_signed64 = vof_get_signed_be64,
      .header_put64 = vof_put_be64,
      .header_get32 = vof_get_be32,
      .header_get_signed32 = vof_get_signed_be32,
      .header_put32 = vof_put_be32,
      .header_get16 = vof_get_be16,
      .header_get_signed16 = vof_get_signed_be16,
      .header_put16 = vof_put_be16,
      .op_probe_format = {_vof_wrong_format, _vof_wrong_format, _vof_wrong_format,
                          _vof_wrong_format},
      .op_start_format = {_vof_invalid_operation, _vof_invalid_operation, _vof_invalid_operation,
                          _vof_invalid_operation},
      .op_write_out = {_vof_invalid_operation, _vof_invalid_operation, _vof_invalid_operation,
                       _vof_invalid_operation},
      // Frees the link hash table when the file was a link's output.
      .op_close_cleanup = _vof_archive_close_cleanup,
      .op_free_cached = _vof_true,
      .op_section_created = _vof_generic_section_created,
      .op_read_section = _vof_generic_get_section_contents,
      .op_read_section_window = _vof_generic_get_section_contents_in_window,
      .op_copy_private_file_data = _vof_true,
      .op_merge_private_file_data = _vof_true,
      .op_init_private_section_data = _vof_true,
      .op_copy_private_section_data = _vof_true,
      .op_copy_private_symbol_data = _vof_true,
      .op_copy_private_header_data = _vof_true,
      .op_set_private_flags = _vof_true,
      .op_print_private_data = _vof_true,
      .op_core_command = _vof_invalid_operation,
      .op_core_signal = _vof_invalid_operation,
      .op_core_matches_exec = _vof_invalid_operation,
      .op_core_pid = _vof_invalid_operation,
      .op_read_armap = _vof_invalid_operation,
      .op_read_long_names = _vof_invalid_operation,
      .op_build_long_names = _vof_text_no_long_names,
      .op_fit_member_name = _vof_nothing,
      .op_write_armap = _vof_text_no_armap,
      .op_read_member_header = _vof_invalid_operation,
      .op_write_member_header = _vof_invalid_operation,
      .op_next_member = _vof_invalid_operation,
      .op_member_at_index = _vof_invalid_operation,
      .op_stat_member = _vof_invalid_operation_minus_one,
      .op_update_armap_time = _vof_invalid_operation,
      .op_symtab_size = _vof_zero,
      .op_read_symtab = _vof_no_symbols_read,
      .op_new_symbol = _vof_generic_new_symbol,
      .op_print_symbol = _vof_no_symbols_print,
      .op_symbol_info = _vof_no_symbols_info,
      .op_symbol_version_string = _vof_no_symbols_version_string,
      .op_is_local_label_name = _vof_generic_is_local_label_name,
      .op_is_special_symbol = _vof_zero,
      .op_line_number = _vof_no_symbols_line_number,
      .op_nearest_line = _vof_no_symbols_nearest_line,
      .op_find_line = _vof_no_symbols_find_line,
      .op_inliner_info = _vof_no_symbols_inliner_info,
      .op_new_debug_symbol = _vof_no_symbols_debug_symbol,
      .op_read_compact_symbols = _vof_generic_read_compact_symbols,
      .op_compact_to_symbol = _vof_generic_compact_symbol_to_symbol,
      .op_reloc_vector_size = _vof_no_relocs_size,
      .op_read_relocs = _vof_no_relocs_read,
      .op_assign_relocs = _vof_nothing,
      .op_howto_by_code = _vof_no_howto_by_code,
      .op_howto_by_name = _vof_no_howto_by_name,
      .op_set_arch_mach = _vof_text_set_arch_mach,
      .op_write_section = _vof_invalid_operation,
      .op_headers_size = _vof_zero,
      .op_relocated_contents = vof_generic_relocated_contents,
      .op_relax_section = _vof_generic_relax_section,
      .op_new_link_hash_table = vof_generic_link_hash_table_create,
      .op_link_add_symbols = _vof_generic_link_add_symbols,
      .op_link_just_symbols = _vof_generic_link_just_symbols,
      .op_copy_link_symbol_type = _vof_nothing,
      .op_final_link = _vof_generic_final_link,
      .op_link_split_section = _vof_zero,
      .op_link_check_relocs = _vof_true,
      .op_gc_sections = _vof_generic_gc_sections,
      .op_section_flags_lookup = _vof_generic_lookup_section_flags,
      .op_merge_sections = _vof_generic_merge_sections,
      .op_is_group_section = _vof_generic_is_group_section,
      .op_group_name = _vof_generic_group_name,
      .op_discard_group = _vof_generic_discard_group,
      .op_section_already_linked = _vof_generic_section_already_linked,
      .op_define_common = vof_generic_define_common,
      .op_hide_link_symbol = _vof_nothing,
      .op_define_start_stop = vof_generic_define_start_stop,
      .op_dynamic_symtab_size = _vof_invalid_operation_minus_one,
      .op_read_dynamic_symtab = _vof_no_symbols_read,
      .op_synthetic_symtab = _vof_no_symbols_synthetic,
      .op_dynamic_reloc_size = _vof_invalid_operation_minus_one,
      .op_read_dynamic_relocs = _vof_no_dynamic_relocs,
      .alternate_vector = nullptr,
      .backend = nullptr,
  };
}

// Ihex, srec, symbolsrec and tekhex create and write archives of their
// files, though they never read one.
constexpr void _vof_text_writes_archives(vof_format_vector &v) {
  v.op_start_format[vof_archive] = _vof_start_archive;
  v.op_write_out[vof_archive] = _vof_write_archive;
}
