// quarn as host of the shared DWARF display: debug sections are loaded from
// quarn's own reading of the file (decompressed, and relocated in a
// relocatable object) into the display table, and the display's hooks are
// answered from there.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_display.h"
#include "quarn/quarn.h"

namespace {

// What quarn keeps for one loaded entry.
struct loaded_entry {
  // The display table's start pointer refers into this buffer, so replacing it means resetting
  // that pointer too.
  std::vector<uint8_t> contents;
  std::vector<uint64_t> reloc_offsets;
};

class quarn_dwarf_host final : public dwarf_host {
 public:
  // The plain name is tried before the compressed one. The name is set even when the contents are
  // already loaded, and it must be set before loading because the messages there use it. Returns 0
  // when neither section exists.
  int fetch_debug_section(dwarf_section_id id, void *file) override {
    dwarf_loaded_section &s = dwarf_section(id);
    const section_header *sec = find_section_by_name(s.plain_name);
    if (sec) {
      s.name = s.plain_name;
    } else if (*s.compressed_name && (sec = find_section_by_name(s.compressed_name)) != nullptr) {
      s.name = s.compressed_name;
    } else {
      return 0;
    }
    if (s.loaded()) return 1;
    return load_named_debug_section(id, const_cast<section_header *>(sec), file);
  }

  // The table's pointers refer to the entry's vectors, so they are cleared together with it; a
  // later fetch then loads afresh.
  void drop_debug_section(dwarf_section_id id) override {
    dwarf_loaded_section &s = dwarf_section(id);
    entries_[id] = loaded_entry{};
    s.start = nullptr;
    s.address = s.size = 0;
    s.relocations = nullptr;
    s.relocation_count = 0;
  }

  // The pointer is the offsets vector set by load_named_debug_section, which is what makes the
  // cast valid. It stays null when no relocations were read, and the search is linear.
  bool has_reloc_at(const dwarf_loaded_section *s, uint64_t offset) override {
    if (!s || !s->relocations) return false;
    for (uint64_t o : *static_cast<const std::vector<uint64_t> *>(s->relocations))
      if (o == offset) return true;
    return false;
  }

  // The section pointer must refer to an element of fs.section_headers, not a copy, because
  // apply_debug_relocations derives the index from its address. The header is only read, so
  // callers may cast away const.
  int load_named_debug_section(dwarf_section_id id, void *section, void *) override {
    dwarf_loaded_section &s = dwarf_section(id);
    const section_header &sec = *static_cast<const section_header *>(section);
    loaded_entry &e = entries_[id];
    e = loaded_entry{};
    s.user_data = nullptr;
    s.relocations = nullptr;
    s.relocation_count = 0;
    s.address = sec.sh_addr;
    char reason[80];
    snprintf(reason, sizeof reason, "%.64s section data", s.name ? s.name : "");
    std::span<const uint8_t> raw;
    if (!read_file_data(sec.sh_offset, 1, sec.sh_size, reason, raw)) {
      s.size = 0;
      return 0;
    }
    std::span<const uint8_t> stream = raw;
    uint64_t size = 0;
    if (sec.sh_flags & 0x800) {
      uint32_t type = 0;
      uint64_t align = 0;
      size_t header = read_compression_header(raw, type, size, align);
      // A power of two shares no bits with itself minus one: 8 & 7 is 0 and passes, 12 & 11 is 8
      // and is refused. Zero needs its own test.
      if (header == 0 || align == 0 || (align & (align - 1)) != 0) {
        quarn_warn("compressed section '%s' is corrupted\n", s.name);
        return 0;
      }
      if (type != 1) {
        quarn_warn("section '%s' has unsupported compress type: %d\n", s.name,
                   static_cast<int>(type));
        return 0;
      }
      stream = raw.subspan(header);
    } else if (raw.size() > 12 && memcmp(raw.data(), "ZLIB", 4) == 0) {
      vof_cursor c(raw, true);
      c.seek(4);
      size = c.uval(8);
      stream = raw.subspan(12);
    }
    // With size 0 the stream is still the whole section, so this is the plain copy. After a failed
    // inflate it is the compressed data without its header.
    if (size == 0 || !decompress_section_data(stream, size, e.contents))
      e.contents.assign(stream.begin(), stream.end());
    if (dwarf_display_table[id].relocate) {
      std::vector<reloc_entry> applied;
      // Works on the private copy after inflating, because the offsets refer to uncompressed
      // bytes. The list receives every entry read, so has_reloc_at also answers true for one that
      // was skipped.
      apply_debug_relocations(sec, e.contents, &applied);
      for (const reloc_entry &r : applied) e.reloc_offsets.push_back(r.r_offset);
      if (!applied.empty()) {
        s.relocations = &e.reloc_offsets;
        s.relocation_count = static_cast<unsigned>(applied.size());
      }
    }
    // Gives an empty section a non-null start; its size of 0 means the byte is not part of the
    // contents.
    static const uint8_t nothing = 0;
    s.start = e.contents.empty() ? &nothing : e.contents.data();
    s.size = e.contents.size();
    return 1;
  }

 private:
  // One slot per section id, indexed like dwarf_display_table, so loading a second section under
  // an id replaces the first.
  loaded_entry entries_[dwarf_section_count];
};

quarn_dwarf_host host;

// substr stops at the end of s, so a string shorter than the prefix compares unequal.
bool starts(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

// Copies byte order, address size and machine from fs, so the file header must be read before this
// is called, and it must be called again for another file.
void start_dwarf_display() {
  set_dwarf_host(&host);
  dwarf_set_big_endian(fs.big_endian);
  dwarf_options.eh_address_size = fs.is_32bit ? 4 : 8;
  choose_dwarf_register_names(fs.file_header.e_machine);
}

// Frees nothing when another host has been installed, since the display data is then not this
// one's to release.
void end_dwarf_display() {
  if (current_dwarf_host() == &host) free_dwarf_display_data();
}

bool debug_section_wanted(std::string_view name) {
  bool all = opts.debug_dump_all != 0;
  std::string_view rest;
  if (starts(name, ".debug_"))
    rest = name.substr(7);
  else if (starts(name, ".zdebug_"))
    rest = name.substr(8);
  // The prefix tests are repeated because a bare .debug_ leaves rest empty; it is then wanted only
  // with all.
  if (!rest.empty() || starts(name, ".debug_") || starts(name, ".zdebug_")) {
    if (all) return true;
    // Most names match by prefix, so the str option also takes str_offsets. The line test is
    // narrower: line and line.text match, line_str does not.
    return (dwarf_options.show_debug_info && (starts(rest, "info") || starts(rest, "types"))) ||
           (dwarf_options.show_debug_abbrevs && starts(rest, "abbrev")) ||
           (dwarf_options.show_debug_lines && (rest == "line" || starts(rest, "line."))) ||
           (dwarf_options.show_debug_pubnames &&
            (starts(rest, "pubnames") || starts(rest, "gnu_pubnames"))) ||
           (dwarf_options.show_debug_pubtypes &&
            (starts(rest, "pubtypes") || starts(rest, "gnu_pubtypes"))) ||
           (dwarf_options.show_debug_aranges && starts(rest, "aranges")) ||
           (dwarf_options.show_debug_ranges && starts(rest, "ranges")) ||
           (dwarf_options.show_debug_frames && starts(rest, "frame")) ||
           (dwarf_options.show_debug_macinfo &&
            (starts(rest, "macinfo") || starts(rest, "macro"))) ||
           (dwarf_options.show_debug_str && starts(rest, "str")) ||
           (dwarf_options.show_debug_loc && starts(rest, "loc")) ||
           (dwarf_options.show_debug_addr && starts(rest, "addr")) ||
           (dwarf_options.show_cu_tu_index &&
            (starts(rest, "cu_index") || starts(rest, "tu_index")));
  }
  if (starts(name, ".gnu.linkonce.wi.")) return all || dwarf_options.show_debug_info;
  if (name == ".eh_frame") return all || dwarf_options.show_debug_frames;
  if (name == ".zek_index") return all || dwarf_options.show_zek_index;
  if (starts(name, ".trace_")) {
    std::string_view t = name.substr(7);
    return all || (t == "info" && dwarf_options.show_trace_info) ||
           (t == "abbrev" && dwarf_options.show_trace_abbrevs) ||
           (t == "aranges" && dwarf_options.show_trace_aranges);
  }
  return false;
}

void display_debug_section(size_t index) {
  const section_header &s = fs.section_headers[index];
  std::string name(section_name(&s));
  if (s.sh_size == 0) {
    outf("\nSection '%s' has no debugging data.\n", section_display_name(&s));
    return;
  }
  if (s.sh_type == 8) {
    outf("section '%s' has the NOBITS type - its contents are unreliable.\n",
         section_display_name(&s));
    return;
  }
  // Sections with this prefix are shown through the .debug_info entry; the real name is kept for
  // the lookup below.
  std::string match = starts(name, ".gnu.linkonce.wi.") ? std::string(".debug_info") : name;
  for (unsigned i = 0; i < dwarf_section_count; ++i) {
    dwarf_display_entry &e = dwarf_display_table[i];
    bool plain = match == e.section.plain_name;
    bool line = i == dwarf_line && starts(match, ".debug_line.");
    bool compressed = *e.section.compressed_name && match == e.section.compressed_name;
    if (!plain && !line && !compressed) continue;
    auto id = static_cast<dwarf_section_id>(i);
    // Several sections may share a name, and a lookup by name finds just one. Any other must first
    // drop what is loaded under the id, or the display would show the wrong section's contents.
    bool first = find_section_by_name(name) == &s;
    if (!first) host.drop_debug_section(id);
    // A .debug_line.* name is in neither table field, so it is taken from the file's section name
    // table, with the plain name as fallback when the offset lies outside it.
    e.section.name = line
                         ? s.sh_name < fs.section_names_size
                               ? reinterpret_cast<const char *>(fs.section_names.data()) + s.sh_name
                               : e.section.plain_name
                     : plain ? e.section.plain_name
                             : e.section.compressed_name;
    if (!e.section.loaded() &&
        !host.load_named_debug_section(id, const_cast<section_header *>(&s), nullptr))
      return;
    // The display prints for itself: what quarn has buffered goes first.
    flush_output();
    e.display(&e.section, nullptr);
    // Info and abbrev contents from the section a lookup would find stay loaded, so later fetches
    // reuse them. Everything else is released, including duplicates, which a fetch by name would
    // otherwise mistake for the first.
    if (!(first && (id == dwarf_info || id == dwarf_abbrev))) host.drop_debug_section(id);
    return;
  }
  // Reached only when no table entry matched, as the loop returns after its first match.
  outf("Unrecognized debug section: %s\n", section_display_name(&s));
}
