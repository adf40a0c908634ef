// Verilog hex: memory images for hardware-description tools, an address
// line followed by lines of hex bytes for each block of contents.  The
// format is written only; no file is ever recognised as one.
#include <string>

#include "vof/formats/text_records.h"
#include "vof/formats/text_vector.h"

unsigned int VerilogDataWidth = 1;

struct vof_verilog_data {
  vof_chunk_list blocks;
};

namespace {

constexpr unsigned line_bytes = 16;

bool verilog_start(vof *file) {
  auto *data = static_cast<vof_verilog_data *>(vof_arena_zalloc(file, sizeof(vof_verilog_data)));
  if (!data) return false;
  file->format_data = data;
  return true;
}

bool verilog_set_section_contents(vof *file, vof_section *section, const void *data,
                                  file_ptr offset, vof_size_type count) {
  if (count == 0 || !_vof_section_is_loaded(section)) return true;
  auto *verilog = static_cast<vof_verilog_data *>(file->format_data);
  return _vof_record_chunk(file, &verilog->blocks, section->lma + static_cast<vof_vma>(offset),
                           data, count);
}

// One data line: with a width of 1 the bytes are separated by blanks; with
// a width W above 1 a blank follows every W bytes from the line's start.
void put_data_line(std::string &text, const uint8_t *bytes, size_t count, unsigned width) {
  for (size_t i = 0; i < count; ++i) {
    if (width == 1 && i > 0) text.push_back(' ');
    _vof_append_hex_byte(text, bytes[i]);
    if (width > 1 && (i + 1) % width == 0) text.push_back(' ');
  }
  text += "\r\n";
}

bool verilog_write_object(vof *file) {
  auto *verilog = static_cast<vof_verilog_data *>(file->format_data);
  // A width of 0 would divide by zero; it means the same as 1.
  const unsigned width = VerilogDataWidth ? VerilogDataWidth : 1;
  vof_text_writer out(file);
  std::string text;
  uint8_t scratch[vof_chunk_piece];
  for (const vof_data_chunk *b = verilog->blocks.head; b; b = b->next) {
    text.assign(1, '@');
    for (int shift = 28; shift >= 0; shift -= 4)
      text.push_back(vof_hex_digits[(b->address >> shift) & 0xf]);
    text += "\r\n";
    for (vof_size_type done = 0; done < b->size; done += line_bytes) {
      size_t n = b->size - done < line_bytes ? static_cast<size_t>(b->size - done) : line_bytes;
      put_data_line(text, _vof_chunk_bytes(b, done, n, scratch), n, width);
      // A block may be a gap of any size: hand its text on as it grows.
      if (text.size() >= 64 * 1024) {
        out.put(text);
        text.clear();
      }
    }
    out.put(text);
  }
  return out.flush();
}

constexpr vof_format_vector make_verilog_vec() {
  vof_format_vector v = _vof_text_vector_base("verilog", FLAVOUR_VERILOG);
  v.op_start_format[vof_object] = verilog_start;
  v.op_write_out[vof_object] = verilog_write_object;
  v.op_write_section = verilog_set_section_contents;
  v.op_symtab_size = _vof_invalid_operation_minus_one;
  v.op_read_symtab = _vof_no_symbols_read;
  v.op_build_long_names = _vof_invalid_operation;
  v.op_write_armap = _vof_invalid_operation;
  // No links: every link slot that would do something is refused.
  v.op_relocated_contents = _vof_invalid_operation;
  v.op_relax_section = _vof_invalid_operation;
  v.op_new_link_hash_table = _vof_invalid_operation;
  v.op_link_add_symbols = _vof_invalid_operation;
  v.op_link_just_symbols = _vof_nothing;
  v.op_final_link = _vof_invalid_operation;
  v.op_link_split_section = _vof_invalid_operation;
  v.op_gc_sections = _vof_invalid_operation;
  v.op_section_flags_lookup = _vof_invalid_operation;
  v.op_merge_sections = _vof_invalid_operation;
  v.op_is_group_section = _vof_invalid_operation;
  v.op_group_name = _vof_invalid_operation;
  v.op_discard_group = _vof_invalid_operation;
  v.op_section_already_linked = _vof_invalid_operation;
  v.op_define_common = _vof_invalid_operation;
  v.op_define_start_stop = _vof_invalid_operation;
  return v;
}

}  // namespace

constinit const vof_format_vector verilog_vec = make_verilog_vec();
