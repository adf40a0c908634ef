// vexil's side of the DWARF display: the host hooks that find, read,
// decompress and relocate sections through the object-file library, and the
// per-object walk that hands each debugging section to its display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "kitra/dwarf/elf_support.h"
#include "kitra/vexil.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/compress.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/reloc.h"
#include "vof/section.h"

namespace {

// The display code asks for debugging sections by id; the host here finds each one in the object
// file, reads it whole, relocates it in place if the file is relocatable, and keeps the bytes in
// one buffer per id until they are dropped. The walk at the end installs the host, sets byte
// order, address size and register names, and only then goes through the sections in file order,
// loading and displaying them. The relocatable flag is shared state that the walk sets before it
// loads a section.
struct loaded_buffer {
  std::unique_ptr<uint8_t, free_deleter> contents;
  std::vector<uint64_t> reloc_offsets;  // where the kept relocations apply
};

bool file_is_relocatable = false;

class vexil_dwarf_host final : public dwarf_host {
 public:
  // The plain name is tried first, the compressed one only if no section has it. Returns 1 at once
  // for an id already loaded and 0 when neither name is found.
  int fetch_debug_section(dwarf_section_id id, void *handle) override {
    dwarf_loaded_section &s = dwarf_section(id);
    if (s.loaded()) return 1;
    vof *file = static_cast<vof *>(handle);
    vof_section *section = vof_section_by_name(file, s.plain_name);
    if (section != nullptr) {
      s.name = s.plain_name;
    } else if (*s.compressed_name != '\0' &&
               (section = vof_section_by_name(file, s.compressed_name)) != nullptr) {
      s.name = s.compressed_name;
    } else {
      return 0;
    }
    return load_named_debug_section(id, section, file);
  }

  void drop_debug_section(dwarf_section_id id) override {
    dwarf_loaded_section &s = dwarf_section(id);
    loaded_buffer &b = buffers_[id];
    if (b.contents) {
      auto *section = static_cast<vof_section *>(s.user_data);
      // The library must not go on using a buffer that is freed here.
      if (section != nullptr && section->contents == b.contents.get()) {
        section->contents = nullptr;
        section->flags &= ~CONTENTS_IN_MEMORY;
        section->compress_status = 0;
      }
    }
    // Frees the bytes, so the comparison with section->contents has to come before it.
    b = loaded_buffer{};
    s.start = nullptr;
    s.address = 0;
    s.size = 0;
    s.relocations = nullptr;
    s.relocation_count = 0;
  }

  // Matches only the exact offset a relocation applies to: with a single one at 0x10, asking for
  // 0x10 gives true and 0x14 gives false.
  bool has_reloc_at(const dwarf_loaded_section *s, uint64_t offset) override {
    if (s == nullptr || s->relocations == nullptr) return false;
    const auto *offsets = static_cast<const std::vector<uint64_t> *>(s->relocations);
    for (uint64_t o : *offsets)
      if (o == offset) return true;
    return false;
  }

  int load_named_debug_section(dwarf_section_id id, void *sec, void *handle) override {
    dwarf_loaded_section &s = dwarf_section(id);
    if (s.loaded()) return 1;
    vof *file = static_cast<vof *>(handle);
    auto *section = static_cast<vof_section *>(sec);
    loaded_buffer &b = buffers_[id];
    b = loaded_buffer{};
    s.relocations = nullptr;
    s.relocation_count = 0;
    // drop_debug_section uses this to find the library section that may share the buffer, so it is
    // set before the read can fail.
    s.user_data = section;
    uint8_t *contents = nullptr;
    bool ok = vof_get_full_section_contents(file, section, &contents);
    // Ownership is taken before the result is looked at, so a buffer left by a failed read is
    // freed too.
    b.contents.reset(contents);
    if (ok && contents != nullptr && file_is_relocatable && dwarf_display_table[id].relocate)
      ok = relocate(file, section, contents, b.reloc_offsets);
    if (!ok) {
      drop_debug_section(id);
      std::printf("\nCan't get contents for section '%s'.\n", s.name);
      return 0;
    }
    s.address = section->vma;
    // Without a buffer the size is zero whatever the section claims, so a display has no reason to
    // read past the one placeholder byte below.
    s.size = contents != nullptr ? section->size : 0;
    s.start = contents;
    if (s.start == nullptr) {
      // An empty section still counts as loaded; it has no bytes to show.
      static const uint8_t nothing = 0;
      s.start = &nothing;
    }
    if (!b.reloc_offsets.empty()) {
      s.relocations = &b.reloc_offsets;
      s.relocation_count = static_cast<unsigned>(b.reloc_offsets.size());
    }
    return 1;
  }

 private:
  // Applies the section's relocations in place against the object's symbols
  // and keeps where they apply.
  static bool relocate(vof *file, vof_section *section, uint8_t *contents,
                       std::vector<uint64_t> &offsets) {
    // A negative size fails the load; zero means there is nothing to apply and the load succeeds.
    int64_t storage = vof_reloc_vector_size(file, section);
    if (storage <= 0) return storage == 0;
    if (vexil_syms.symbols == nullptr) return true;
    // The size is in bytes; the extra slot covers a remainder in the division and keeps the vector
    // from being empty.
    std::vector<vof_reloc_entry *> records(size_t(storage) / sizeof(vof_reloc_entry *) + 1);
    int64_t count = vof_read_section_relocs(file, section, records.data(), vexil_syms.symbols);
    if (count < 0) return false;
    for (int64_t i = 0; i < count; ++i) {
      vof_reloc_entry *entry = records[size_t(i)];
      char *message = nullptr;
      static_cast<void>(vof_perform_relocation(file, entry, contents, section, nullptr, &message));
      offsets.push_back(entry->address);
    }
    return true;
  }

  loaded_buffer buffers_[dwarf_section_count];
};

vexil_dwarf_host host;

}  // namespace

void dump_dwarf_sections(vof *file) {
  set_dwarf_host(&host);
  // Both flags must be clear: with either one set, relocate is not called and no offsets are kept.
  file_is_relocatable = (vof_file_flags(file) & (EXEC_P | DYNAMIC)) == 0;
  dwarf_options.eh_address_size = vof_address_bits(file) / 8;
  if (vof_big_endian(file)) {
    dwarf_set_big_endian(true);
  } else if (vof_little_endian(file)) {
    dwarf_set_big_endian(false);
  } else {
    warn("File %s does not contain any dwarf debug information\n", vof_get_archive_filename(file));
    return;
  }
  if (file->architecture != nullptr) {
    unsigned arch = file->architecture->arch;
    unsigned long mach = file->architecture->mach;
    if (arch == 9) {
      if (mach == 8 || mach == 9 || mach == 16 || mach == 17 || mach == 136 || mach == 144)
        select_x86_64_register_names();
      else
        select_i386_register_names();
    } else if (arch == 12) {
      select_iamcu_register_names();
    } else if (arch == 89) {
      select_aarch64_register_names();
    }
  }
  for (vof_section *section = vof_first_section(file); section != nullptr;
       section = section->next) {
    // A name that starts with these 17 characters, whatever follows, goes to the .debug_info
    // display.
    const char *match =
        std::strncmp(section->name, ".gnu.linkonce.wi.", 17) == 0 ? ".debug_info" : section->name;
    for (unsigned i = 0; i < dwarf_section_count; ++i) {
      dwarf_display_entry &e = dwarf_display_table[i];
      bool plain = std::strcmp(e.section.plain_name, match) == 0;
      bool compressed =
          *e.section.compressed_name != '\0' && std::strcmp(e.section.compressed_name, match) == 0;
      // A disabled entry is passed over, not final: a later enabled entry with the same name can
      // still take the section.
      if (!(plain || compressed) || e.enabled == nullptr || *e.enabled == 0) continue;
      auto id = static_cast<dwarf_section_id>(i);
      e.section.name = plain ? e.section.plain_name : e.section.compressed_name;
      if (host.load_named_debug_section(id, section, file)) {
        e.display(&e.section, file);
        // These two stay loaded, so a later fetch of either by another display returns at once.
        if (id != dwarf_abbrev && id != dwarf_info) host.drop_debug_section(id);
      }
      break;
    }
  }
  free_dwarf_display_data();
}
