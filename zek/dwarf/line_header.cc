// Line-number program headers read through the bounded cursor: every
// field and table stays inside the line section, and headers the program
// decoder could not run (a line range or opcode base of 0) are refused
// with a complaint, leaving the unit without a line table.
#include "zek/dwarf/line_header.h"

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/line_machine.h"
#include "zek/dwarf/dwo.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {
const char zek_source_file[] = "zek/dwarf2/line-header";
}

const char *line_header::include_dir_at(uint64_t index) const {
  if (version < 5) {
    if (index == 0) return nullptr;
    --index;
  }
  return index < include_dirs.size() ? include_dirs[size_t(index)] : nullptr;
}

void line_header::add_include_dir(const char *dir) {
  if (dwarf_read_config.debug_dwarf_line >= 2)
    zek_stdlog->print_formatted("Adding dir %zu: %s\n", include_dirs.size() + (version < 5 ? 1 : 0),
                                dir ? dir : "");
  include_dirs.push_back(dir);
}

void line_header::add_file_name(const char *name, uint64_t dir_index, uint64_t mod_time,
                                uint64_t length) {
  if (dwarf_read_config.debug_dwarf_line >= 2)
    zek_stdlog->print_formatted("Adding file %zu: %s\n", file_names.size() + (version < 5 ? 1 : 0),
                                name ? name : "");
  line_file_entry fe;
  fe.name = name;
  fe.dir_index = uint32_t(dir_index);
  fe.mod_time = uint32_t(mod_time);
  fe.length = uint32_t(length);
  file_names.push_back(fe);
}

namespace {

// One version 5 entry table: its formats, then its entries, each handed
// to `add` with the name, directory index, time and size.
template <class Add>
void read_line_entry_table(vof_cursor &in, dwarf2_cu *cu, Add add) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  unsigned format_count = in.u8();
  std::vector<std::pair<uint64_t, uint64_t>> formats;
  for (unsigned i = 0; i < format_count && in.ok(); ++i) {
    uint64_t type = in.uleb();
    uint64_t form = in.uleb();
    formats.emplace_back(type, form);
  }
  uint64_t count = in.uleb();
  for (uint64_t n = 0; n < count && in.ok(); ++n) {
    const char *name = nullptr;
    uint64_t dir = 0, time = 0, size = 0;
    for (auto [type, form] : formats) {
      const char *str = nullptr;
      uint64_t number = 0;
      bool have_str = false, have_number = false;
      switch (form) {
        case DW_FORM_string: {
          std::string_view s = in.cstr();
          str = s.empty() ? nullptr : s.data();
          have_str = true;
          break;
        }
        case DW_FORM_line_strp: {
          uint64_t offset = read_offset_1(in, cu->header.offset_size);
          if (in.ok())
            str = read_string_at_section_offset(state->of, offset, &state->line_str,
                                                "DW_FORM_line_strp", ".debug_line_str");
          have_str = true;
          break;
        }
        case DW_FORM_data1:
        case DW_FORM_data2:
        case DW_FORM_data4:
        case DW_FORM_data8:
          number = in.uval(form == DW_FORM_data1   ? 1
                           : form == DW_FORM_data2 ? 2
                           : form == DW_FORM_data4 ? 4
                                                   : 8);
          have_number = true;
          break;
        case DW_FORM_udata:
          number = in.uleb();
          have_number = true;
          break;
        case DW_FORM_data16:
          in.skip(16);
          break;
        default:
          break;
      }
      if (!in.ok()) return;
      switch (type) {
        case DW_LNCT_path:
          if (have_str) name = str;
          break;
        case DW_LNCT_directory_index:
          if (have_number) dir = uint32_t(number);
          break;
        case DW_LNCT_timestamp:
          if (have_number) time = uint32_t(number);
          break;
        case DW_LNCT_size:
          if (have_number) size = uint32_t(number);
          break;
        case DW_LNCT_MD5:
          break;
        default:
          complaint("Unknown format content type %s", unsigned_decimal_string(type));
      }
    }
    add(name, dir, time, size);
  }
}

}  // namespace

line_header_up decode_line_header(uint64_t offset, dwarf2_cu *cu) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  // A type unit read from a split file names that file's line table.
  bool split = cu->per_cu->is_debug_types && cu->dwo_unit != nullptr;
  dwarf2_section_info *section = split ? &cu->dwo_unit->file->sections.line : &state->line;
  // A unit of the supplementary file names that file's line table.
  if (!split && cu->per_cu->in_supplementary)
    if (supplementary_file *supp = get_supplementary_file(state)) section = &supp->line;
  dwarf2_read_section(state->of, section);
  if (!section->buffer) {
    complaint(split ? "missing .debug_line.dwo section" : "missing .debug_line section");
    return nullptr;
  }
  if (offset + 4 >= section->size) {
    complaint("statement list doesn't fit in .debug_line section");
    return nullptr;
  }
  vof_cursor in = section_cursor(section);
  static_cast<void>(in.seek(size_t(offset)));
  auto lh = std::make_unique<line_header>();
  lh->sect_off = offset;
  lh->section = section;
  unsigned length_size;
  uint64_t length = read_unit_length(in, &length_size);
  unsigned unit_size = cu->header.initial_length_size;
  zek_assert_as(unit_size == 4 || unit_size == 8 || unit_size == 12,
                "cu->header.initial_length_size == 4 || cu->header.initial_length_size == 8 || "
                "cu->header.initial_length_size == 12");
  if (unit_size != length_size) complaint("intermixed 32-bit and 64-bit DWARF sections");
  lh->offset_size = length_size == 4 ? 4 : 8;
  // Checked at full width, before the length is narrowed to its field.
  if (in.failed() || length > in.remaining()) {
    complaint("statement list doesn't fit in .debug_line section");
    return nullptr;
  }
  lh->total_length = uint32_t(length);
  lh->program_end = in.pos() + size_t(length);
  lh->version = in.u16();
  if (in.failed() || lh->version > 5) {
    complaint("unsupported version in .debug_line section");
    return nullptr;
  }
  dwarf_line_header fields;
  fields.version = lh->version;
  fields.offset_size = lh->offset_size;
  size_t fields_start = in.pos();
  dwarf_read_line_header_fields(in, fields);
  // The shared reader is lenient: a header cut off by the section's end
  // leaves the position past it.
  if (in.pos() > in.size()) {
    complaint("line number info header doesn't fit in `.debug_line' section");
    return nullptr;
  }
  if (fields.segment_selector_size != 0) {
    complaint("unsupported segment selector size %u in .debug_line section",
              fields.segment_selector_size);
    return nullptr;
  }
  lh->header_length = uint32_t(fields.header_length);
  size_t after_length = fields_start + (lh->version >= 5 ? 2 : 0) + lh->offset_size;
  lh->program_start = fields.header_length <= in.size() - after_length
                          ? after_length + size_t(fields.header_length)
                          : lh->program_end;
  lh->minimum_instruction_length = uint8_t(fields.min_insn_length);
  lh->maximum_ops_per_instruction = uint8_t(fields.max_ops_per_insn);
  if (lh->maximum_ops_per_instruction == 0) {
    lh->maximum_ops_per_instruction = 1;
    complaint("invalid maximum_ops_per_instruction in `.debug_line' section");
  }
  lh->default_is_stmt = uint8_t(fields.default_is_stmt);
  lh->line_base = int8_t(fields.line_base);
  lh->line_range = uint8_t(fields.line_range);
  lh->opcode_base = uint8_t(fields.opcode_base);
  // The special opcodes divide by the line range and the opcode lengths
  // start at opcode 1: a header with either at 0 cannot be run.
  if (lh->line_range == 0) {
    complaint("line_range 0 in `.debug_line' section header at offset 0x%lx",
              static_cast<unsigned long>(offset));
    return nullptr;
  }
  if (lh->opcode_base == 0) {
    complaint("opcode_base 0 in `.debug_line' section header at offset 0x%lx",
              static_cast<unsigned long>(offset));
    return nullptr;
  }
  lh->standard_opcode_lengths.assign(lh->opcode_base, 0);
  lh->standard_opcode_lengths[0] = 1;
  for (unsigned i = 1; i < lh->opcode_base; ++i) lh->standard_opcode_lengths[i] = in.u8();
  line_header *h = lh.get();
  if (lh->version >= 5) {
    read_line_entry_table(
        in, cu, [h](const char *name, uint64_t, uint64_t, uint64_t) { h->add_include_dir(name); });
    read_line_entry_table(in, cu,
                          [h](const char *name, uint64_t dir, uint64_t time, uint64_t size) {
                            h->add_file_name(name, dir, time, size);
                          });
  } else {
    while (in.ok()) {
      std::string_view dir = in.cstr();
      if (in.failed() || dir.empty()) break;
      lh->add_include_dir(dir.data());
    }
    while (in.ok()) {
      std::string_view name = in.cstr();
      if (in.failed() || name.empty()) break;
      uint64_t dir = in.uleb(), time = in.uleb(), size = in.uleb();
      if (in.failed()) break;
      lh->add_file_name(name.data(), dir, time, size);
    }
  }
  if (in.failed()) complaint("line number info header doesn't fit in `.debug_line' section");
  return lh;
}
