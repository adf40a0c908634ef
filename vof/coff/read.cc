// COFF recognition: the file header, the optional header and the section
// headers become the file's flags, start address and sections.  Every table
// the headers place in the file is checked to lie inside it, so that a cut
// or damaged file fails here, once, instead of at each later reader.
#include <cstring>
#include <vector>

#include "vof/coff/coff.h"
#include "vof/compress.h"

namespace {

// What a failed acceptance puts back.
struct saved_file_state {
  uint32_t flags;
  vof_vma entry;
  void *format_data;
};

bool range_in_file(uint64_t file_size, uint64_t offset, uint64_t size) {
  if (file_size == 0) return true;
  return offset <= file_size && size <= file_size - offset;
}

bool truncated() {
  vof_set_error(vof_error_file_truncated);
  return false;
}

bool starts_with(const char *name, const char *prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Compressed DWARF sections, as the file asks.
bool prepare_debug_compression(vof *file, vof_section *section) {
  const char *name = section->name;
  if (!vof_is_section_compressed(file, section)) {
    if ((file->flags & COMPRESS) && section->size != 0) {
      if (!vof_prepare_section_compression(file, section)) {
        _vof_report_error("%pB: unable to initialize compress status for section %s", file, name);
        return false;
      }
      if (section->compress_status == COMPRESS_DONE && name[1] != 'z') {
        size_t length = std::strlen(name);
        char *renamed = static_cast<char *>(vof_arena_alloc(file, length + 2));
        if (!renamed) return false;
        renamed[0] = '.';
        renamed[1] = 'z';
        std::memcpy(renamed + 2, name + 1, length);
        vof_section_rename(section, renamed);
      }
    }
    return true;
  }
  if (file->flags & DECOMPRESS) {
    if (!vof_init_section_decompress_status(file, section)) {
      _vof_report_error("%pB: unable to initialize decompress status for section %s", file, name);
      return false;
    }
    if (name[1] == 'z') {
      size_t length = std::strlen(name);
      char *renamed = static_cast<char *>(vof_arena_alloc(file, length));
      if (!renamed) return false;
      renamed[0] = '.';
      std::memcpy(renamed + 1, name + 2, length - 1);
      vof_section_rename(section, renamed);
    }
  }
  return true;
}

bool make_section(vof *file, const coff_section_header &header, int index) {
  const coff_backend *backend = coff_backend_of(file);
  char *name = coff_copy_name(file, header.name, COFF_SECTION_NAME_LENGTH);
  if (!name) return false;
  vof_section *section = vof_new_section_always(file, name);
  if (!section) return false;
  section->vma = header.virtual_address;
  section->lma = header.physical_address;
  section->size = header.size;
  section->file_offset = header.contents_offset;
  section->reloc_file_offset = header.reloc_offset;
  section->reloc_count = header.reloc_count;
  section->line_file_offset = header.line_offset;
  section->line_count = header.line_count;
  section->target_index = index;
  uint32_t flags = 0;
  if (!backend->section_flags_from_header(file, &header, name, section, &flags)) return false;
  if (flags & COFF_SHARED_LIBRARY) section->line_count = 0;
  if (header.reloc_count > 0) flags |= RELOC;
  if (header.contents_offset > 0) flags |= HAS_CONTENTS;
  section->flags = flags;
  if ((flags & DEBUGGING) && std::strlen(name) > 7 &&
      (starts_with(name, ".debug_") || starts_with(name, ".zdebug_")))
    return prepare_debug_compression(file, section);
  return true;
}

// The tables the section headers place in the file.
bool section_tables_in_file(uint64_t file_size, const coff_section_header &header) {
  if (header.contents_offset > 0 && !(header.flags & COFF_STYP_BSS) &&
      !range_in_file(file_size, uint64_t(header.contents_offset), header.size))
    return false;
  if (header.reloc_count > 0 && !range_in_file(file_size, uint64_t(header.reloc_offset),
                                               uint64_t(header.reloc_count) * COFF_RELOC_SIZE))
    return false;
  if (header.line_count > 0 && !range_in_file(file_size, uint64_t(header.line_offset),
                                              uint64_t(header.line_count) * COFF_LINE_SIZE))
    return false;
  return true;
}

// Whether a symbol table with no string table behind it names a string.
bool symbols_need_strings(vof *file, const coff_file_header &header) {
  std::vector<uint8_t> raw;
  if (!_vof_read_range(file, header.symtab_offset, uint64_t(header.symbol_count) * COFF_SYMBOL_SIZE,
                       raw))
    return true;
  vof_cursor in(raw, true);
  for (int64_t i = 0; i < header.symbol_count; ++i) {
    vof_cursor entry = in.sub(COFF_SYMBOL_SIZE);
    uint8_t first = entry.u8();
    if (entry.failed()) return true;
    if (first == 0) {
      vof_cursor offset = entry.window(4, 4);
      if (offset.u32() != 0) return true;
    }
  }
  return false;
}

// The symbol table and the string table's length must lie in the file.
bool symbol_tables_in_file(vof *file, const coff_file_header &header, uint64_t file_size) {
  if (file_size == 0 || header.symtab_offset == 0) return true;
  uint64_t start = uint64_t(header.symtab_offset);
  uint64_t bytes = uint64_t(header.symbol_count) * COFF_SYMBOL_SIZE;
  if (!range_in_file(file_size, start, bytes)) return false;
  uint64_t strings = start + bytes;
  if (strings == file_size) return header.symbol_count == 0 || !symbols_need_strings(file, header);
  std::vector<uint8_t> length_field;
  if (!_vof_read_range(file, file_ptr(strings), 4, length_field)) return false;
  vof_cursor in(length_field, true);
  uint32_t length = in.u32();
  // A length below 4 is reported when the table is read.
  return length < 4 || range_in_file(file_size, strings, length);
}

}  // namespace

char *coff_copy_name(vof *file, const char *text, size_t maximum) {
  size_t length = strnlen(text, maximum);
  char *copy = static_cast<char *>(vof_arena_alloc(file, length + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

void *coff_read_block(vof *file, file_ptr position, vof_size_type size) {
  std::vector<uint8_t> bytes;
  if (!_vof_read_range(file, position, size, bytes)) return nullptr;
  void *block = vof_arena_alloc(file, size ? size : 1);
  if (!block) return nullptr;
  if (size) std::memcpy(block, bytes.data(), size);
  return block;
}

const vof_format_vector *coff_recognize_object(vof *file) {
  const coff_backend *backend = coff_backend_of(file);
  uint8_t raw[COFF_FILE_HEADER_SIZE];
  if (vof_read_bytes(raw, sizeof raw, file) != int64_t(sizeof raw)) {
    if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  vof_cursor in(raw, sizeof raw, true);
  coff_file_header header{};
  backend->file_header_in(in, &header);
  if (!backend->magic_ok(&header) || header.optional_header_size > backend->optional_header_size) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  coff_optional_header optional{};
  if (header.optional_header_size != 0) {
    uint8_t block[COFF_OPTIONAL_HEADER_SIZE] = {};
    if (vof_read_bytes(block, header.optional_header_size, file) != header.optional_header_size)
      return nullptr;
    vof_cursor opt(block, sizeof block, true);
    backend->optional_header_in(opt, &optional);
  }
  return coff_accept_object(file, header.section_count, &header,
                            header.optional_header_size != 0 ? &optional : nullptr);
}

const vof_format_vector *coff_accept_object(vof *file, unsigned section_count,
                                            const coff_file_header *header,
                                            const coff_optional_header *optional) {
  const coff_backend *backend = coff_backend_of(file);
  saved_file_state saved{file->flags, file->entry_address, file->format_data};
  auto fail = [&]() -> const vof_format_vector * {
    file->flags = saved.flags;
    file->entry_address = saved.entry;
    file->format_data = saved.format_data;
    return nullptr;
  };

  uint32_t flags = 0;
  if (!(header->flags & COFF_F_NO_RELOCS)) flags |= HAS_RELOC;
  if (header->flags & COFF_F_EXEC) flags |= EXEC_P | D_PAGED;
  if (!(header->flags & COFF_F_NO_LINES)) flags |= HAS_LINENO;
  if (!(header->flags & COFF_F_NO_LOCALS)) flags |= HAS_LOCALS;
  if (header->symbol_count != 0) flags |= HAS_SYMS;
  file->flags |= flags;
  file->entry_address = optional ? optional->entry : 0;

  if (!backend->setup_object_data(file, header, optional)) return fail();

  uint64_t file_size = vof_effective_file_size(file);
  std::vector<uint8_t> raw;
  file_ptr headers_at = backend->file_header_size + header->optional_header_size;
  if (!_vof_read_range(file, headers_at, uint64_t(section_count) * backend->section_header_size,
                       raw))
    return fail();
  if (!backend->arch_from_header(file, header)) return fail();
  if (!symbol_tables_in_file(file, *header, file_size)) {
    truncated();
    return fail();
  }
  vof_cursor in(raw, true);
  for (unsigned i = 0; i < section_count; ++i) {
    coff_section_header section_header{};
    vof_cursor record = in.sub(backend->section_header_size);
    backend->section_header_in(record, &section_header);
    if (record.failed()) {
      truncated();
      return fail();
    }
    if (!section_tables_in_file(file_size, section_header)) {
      truncated();
      return fail();
    }
    if (!make_section(file, section_header, int(i + 1))) return fail();
  }
  return file->vector;
}
