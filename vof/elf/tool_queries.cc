// The public ELF queries of vof/elf_info.h, answered from the ELF layer's
// own records so that programs need not include its headers.
#include <cstring>

#include "vof/elf_info.h"

#include "vof/elf/elf_vof.h"

namespace {

// The cast reaches past the asymbol part into elf_record, so it is valid only for symbols
// allocated at the full size of vof_elf_symbol, as _vof_elf_new_symbol does.
const vof_elf_symbol *elf_record_of(const asymbol *symbol) {
  // Synthetic symbols are plain records copied from ELF ones, and symbols
  // without an owner belong to the library's standard sections.
  if (symbol == nullptr || symbol->owner == nullptr || (symbol->flags & SYM_SYNTHETIC) != 0 ||
      !vof_is_elf(symbol->owner))
    return nullptr;
  return reinterpret_cast<const vof_elf_symbol *>(symbol);
}

}  // namespace

bool vof_is_elf_symbol(const asymbol *symbol) { return elf_record_of(symbol) != nullptr; }

// Zero is both a real size and the answer for a symbol without an ELF record; vof_is_elf_symbol
// tells the two apart.
vof_size_type vof_elf_symbol_size(const asymbol *symbol) {
  const vof_elf_symbol *elf = elf_record_of(symbol);
  return elf != nullptr ? elf->elf_record.st_size : 0;
}

// Zero is also STT_NOTYPE, so it does not prove that the symbol lacks an ELF record.
unsigned vof_elf_symbol_type(const asymbol *symbol) {
  const vof_elf_symbol *elf = elf_record_of(symbol);
  return elf != nullptr ? elf_st_type(elf->elf_record.st_info) : 0;
}

unsigned vof_elf_machine(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return 0;
  return elf_data_of(file)->header.e_machine;
}

// Zero is the reserved null section in ELF, so it can stand for a section that has no number.
unsigned vof_elf_section_number(const vof_section *section) {
  if (section == nullptr || section->owner == nullptr || !vof_is_elf(section->owner) ||
      section->format_data == nullptr)
    return 0;
  return elf_data_of(section)->this_index;
}

unsigned vof_elf_section_count(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return 0;
  return elf_data_of(file)->header.e_shnum;
}

namespace {

// Applies the same conditions as elf_record_of but gives write access. On null the setters return
// false and change nothing.
vof_elf_symbol *elf_record_for_writing(asymbol *symbol) {
  if (symbol == nullptr || symbol->owner == nullptr || !vof_is_elf(symbol->owner) ||
      (symbol->flags & SYM_SYNTHETIC) != 0)
    return nullptr;
  return reinterpret_cast<vof_elf_symbol *>(symbol);
}

// The result can also be null for an ELF section that has no ELF data yet, so callers test it
// before use.
vof_elf_section_data *elf_section_for_writing(vof_section *section) {
  if (section == nullptr || section->owner == nullptr || !vof_is_elf(section->owner))
    return nullptr;
  return elf_data_of(section);
}

}  // namespace

// A backend that names no section of its own gets the GNU name, so null is returned only when file
// is null or not ELF.
const char *vof_elf_attributes_section_name(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return nullptr;
  const char *name = elf_backend(file)->attributes_section_name;
  return name != nullptr ? name : ".gnu.attributes";
}

unsigned vof_elf_attributes_section_type(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return 0;
  return elf_backend(file)->attributes_section_type;
}

bool vof_elf_set_section_type(vof_section *section, unsigned type) {
  vof_elf_section_data *data = elf_section_for_writing(section);
  if (data == nullptr) return false;
  // Changes only the header held in memory with the section; nothing is written to a file here.
  data->this_header.sh_type = type;
  return true;
}

bool vof_elf_set_section_entsize(vof_section *section, unsigned entsize) {
  if (elf_section_for_writing(section) == nullptr) return false;
  // The size is stored in the general section record, not in sh_entsize. The ELF data is looked up
  // only to confirm that this is an ELF section.
  section->entry_size = entsize;
  return true;
}

bool vof_elf_set_symbol_size(asymbol *symbol, vof_size_type size) {
  vof_elf_symbol *elf = elf_record_for_writing(symbol);
  if (elf == nullptr) return false;
  elf->elf_record.st_size = size;
  return true;
}

bool vof_elf_set_symbol_other(asymbol *symbol, unsigned other) {
  vof_elf_symbol *elf = elf_record_for_writing(symbol);
  if (elf == nullptr) return false;
  // st_other is one byte, so only the low eight bits are kept: 0x102 is stored as 2.
  elf->elf_record.st_other = uint8_t(other);
  return true;
}

bool vof_elf_add_header_flags(vof *file, uint32_t flags) {
  if (file == nullptr || !vof_is_elf(file)) return false;
  // Bits are only ever added. Flags 0x4 on a header holding 0x1 give 0x5, and passing zero changes
  // nothing.
  elf_data_of(file)->header.e_flags |= flags;
  return true;
}

bool vof_elf_set_common_alignment(asymbol *symbol, vof_vma alignment) {
  vof_elf_symbol *elf = elf_record_for_writing(symbol);
  if (elf == nullptr) return false;
  // In a relocatable ELF file the st_value of a common symbol holds its alignment, not an address.
  // The symbol is not tested for being common, so the caller must pass one that is.
  elf->elf_record.st_value = alignment;
  return true;
}

namespace {

// Only a file with an output record gets past this, so the build ID functions below return false
// for an ELF file opened without one.
vof_elf_output_data *output_data(const vof *file) {
  if (file == nullptr || !vof_is_elf(file) || elf_data_of(file)->output == nullptr) return nullptr;
  return elf_data_of(file)->output;
}

}  // namespace

// The style string and section are kept as pointers, not copied, so both must outlive their use by
// the output file.
bool vof_elf_set_build_id_writer(vof *output, bool (*writer)(vof *), const char *style,
                                 vof_section *section) {
  vof_elf_output_data *out = output_data(output);
  if (out == nullptr) return false;
  out->build_id_writer = writer;
  out->build_id_style = style;
  out->build_id_section = section;
  return true;
}

// On false, style and section are left unset. On true, either may still be null if no writer was
// ever registered.
bool vof_elf_build_id_note(const vof *output, const char **style, vof_section **section) {
  const vof_elf_output_data *out = output_data(output);
  if (out == nullptr) return false;
  *style = out->build_id_style;
  *section = out->build_id_section;
  return true;
}

bool vof_elf_checksum_contents(vof *output, void (*sink)(const void *, size_t, void *),
                               void *sink_state) {
  if (output == nullptr || !vof_is_elf(output)) return false;
  return elf_backend(output)->size_info->checksum_contents(output, sink, sink_state);
}

bool vof_elf_set_group_name(vof_section *section, const char *group_name) {
  vof_elf_section_data *data = elf_section_for_writing(section);
  // A section that is itself a group is refused; the name is meant for the group's members. The
  // string is not copied, so it must stay alive as long as the section uses it.
  if (data == nullptr || (section->flags & GROUP) != 0) return false;
  data->group.name = group_name;
  return true;
}

// Sets a single link in one direction. A caller building a ring of members must call this for each
// member, the last one pointing back to the first.
bool vof_elf_set_next_in_group(vof_section *section, vof_section *next) {
  vof_elf_section_data *data = elf_section_for_writing(section);
  if (data == nullptr) return false;
  data->next_in_group = next;
  return true;
}

unsigned vof_elf_os_abi(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return 0;
  return elf_data_of(file)->header.e_ident[elf::EI_OSABI];
}

// Copies the whole 16-byte e_ident array as held in memory, so a change made by vof_elf_set_os_abi
// shows up. On false, ident is not touched.
bool vof_elf_identification(const vof *file, unsigned char ident[16]) {
  if (file == nullptr || !vof_is_elf(file)) return false;
  std::memcpy(ident, elf_data_of(file)->header.e_ident, 16);
  return true;
}

bool vof_elf_set_os_abi(vof *file, unsigned abi) {
  if (file == nullptr || !vof_is_elf(file)) return false;
  elf_data_of(file)->header.e_ident[elf::EI_OSABI] = uint8_t(abi);
  return true;
}

// The spans refer to the note data held by the file, in list order, and copy none of it, so they
// must not be used after the file is closed.
std::vector<std::span<const uint8_t>> elf_sdt_notes(const vof *file) {
  std::vector<std::span<const uint8_t>> notes;
  if (file == nullptr || !vof_is_elf(file) || elf_data_of(file) == nullptr) return notes;
  for (const vof_elf_probe_note *n = elf_data_of(file)->probe_notes; n; n = n->next)
    notes.emplace_back(n->data, size_t(n->size));
  return notes;
}
