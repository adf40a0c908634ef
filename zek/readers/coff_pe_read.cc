// Reads the export directory of a PE image straight from the file and
// records every exported name as a minimal symbol.  All offsets come from
// the file, so every table and string is read through a bounded cursor over
// the bytes actually read: entries outside them are complained about and
// skipped.
#include "zek/readers/coff_pe_read.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Finds a PE image's export directory and turns its entries into minimal symbols.
// read_pe_exported_symbols drives the work: it loads the headers, locates the directory through
// the section table, collects the address ranges of the sections, then walks the name, ordinal and
// address tables in step. An export_view maps RVAs onto the one block of directory bytes, so that
// block has to outlive the name pointers taken from it. Plain exports and forwarders go through
// separate recorders that meet in record_both. The small header reads give zero for bytes the file
// does not hold, while the table reads mark their cursor as failed.
constexpr const char *zek_source_file = "zek/coff-pe-read";
// Size of one section header. The code here uses the name at 0, the virtual size at 8, the RVA at
// 12, the raw size at 16, the raw file offset at 20 and the characteristics at 36.
constexpr size_t section_entry_size = 40;

// The six image formats and whether each uses the 64-bit optional header.
struct pe_format {
  const char *name;
  // Selects where the data directory is read: the 64-bit optional header holds the same fields 16
  // bytes further on, so 92, 96 and 100 become 108, 112 and 116.
  bool is_64;
};
constexpr pe_format pe_formats[] = {
    {"pe-x86-64", true}, {"pei-x86-64", true},           {"pe-i386", false},
    {"pei-i386", false}, {"pe-arm-wince-little", false}, {"pei-arm-wince-little", false},
};

// Compares the whole vector name, so a format that merely begins like a listed one is refused. A
// null file gives null, which lets callers pass on a missing handle unchecked.
const pe_format *recognised_format(vof *file) {
  if (!file || !file->vector || !vof_vector_name(file)) return nullptr;
  for (const pe_format &f : pe_formats)
    if (std::strcmp(vof_vector_name(file), f.name) == 0) return &f;
  return nullptr;
}

// Up to `count` bytes at `offset`, fewer when the file ends first: a count
// read from the file never allocates more than the file holds.
std::vector<uint8_t> read_block(vof *file, uint64_t offset, uint64_t count) {
  uint64_t size = vof_stat_size(file);
  // This test must come before the subtraction below, which would wrap for an offset past the end.
  // With a 100-byte file, offset 90 and count 40, the count becomes 10.
  if (offset >= size) return {};
  count = std::min(count, size - offset);
  std::vector<uint8_t> bytes(count);
  if (count == 0 || vof_set_file_position(file, static_cast<file_ptr>(offset), SEEK_SET) != 0)
    return {};
  // A short read keeps the bytes that arrived, and a failed one leaves the vector empty, so the
  // size of the result is what callers have to test.
  int64_t got = vof_read_bytes(bytes.data(), static_cast<int64_t>(count), file);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

// Bytes the file does not hold count as zero: a 4-byte read with only 34 12 left gives 0x1234. A
// caller therefore cannot tell a missing field from one that is really zero. A negative offset
// also gives zero.
uint64_t read_le_at(vof *file, file_ptr offset, unsigned width) {
  if (offset < 0) return 0;
  std::vector<uint8_t> bytes = read_block(file, static_cast<uint64_t>(offset), width);
  bytes.resize(width, 0);
  vof_cursor c(bytes, false);
  return c.uval(width);
}

// The header fields both readers need.
struct pe_headers {
  uint64_t pe_offset = 0;
  uint64_t optional_header = 0;
  unsigned section_count = 0;
  std::vector<uint8_t> section_table;  // whole entries only
};

// The word at 0x3c locates the PE signature; 4 signature bytes and a 20-byte file header precede
// the optional header, and the section table follows that. With the signature at 0x80, the section
// count is at 0x86, the optional header's size at 0x94 and the optional header at 0x98; a size of
// 0xf0 puts the section table at 0x188.
pe_headers read_headers(vof *file) {
  pe_headers h;
  h.pe_offset = pe_read_u32_at(file, 0x3c);
  h.optional_header = h.pe_offset + 24;
  h.section_count = pe_read_u16_at(file, static_cast<file_ptr>(h.pe_offset + 6));
  uint64_t table =
      h.optional_header + pe_read_u16_at(file, static_cast<file_ptr>(h.pe_offset + 20));
  h.section_table = read_block(file, table, uint64_t{h.section_count} * section_entry_size);
  // Drops a partial last entry: 130 bytes become 120, or three entries. The loops over the table
  // can then step by whole entries.
  h.section_table.resize(h.section_table.size() / section_entry_size * section_entry_size);
  return h;
}

// The 8-byte name field, which need not be terminated.
std::string section_name(vof_cursor entry) {
  std::span<const uint8_t> raw = entry.window(0, 8).rest();
  std::string name(reinterpret_cast<const char *>(raw.data()), raw.size());
  // Cuts the name at its first NUL. A name that fills all eight bytes has none and is kept whole.
  name.resize(std::strlen(name.c_str()));
  return name;
}

// When several sections share a name the first one is returned, and null when there is none.
vof_section *vof_section_named(vof *file, const std::string &name) {
  for (vof_section *s = vof_first_section(file); s; s = s->next)
    if (s->name && name == s->name) return s;
  return nullptr;
}

void debug_printf(unsigned level, const char *fmt, ...) ZEK_PRINTF(2, 3);
void debug_printf(unsigned level, const char *fmt, ...) {
  // Needs a current UI as well as a high enough setting, so a read done before a UI exists prints
  // nothing.
  if (coff_pe_read_debug < level || !current_ui) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

// The export data and the RVA it starts at: RVA X is at offset X - base.
struct export_view {
  vof_cursor data;
  uint64_t base;

  vof_cursor at(uint64_t rva, uint64_t length) const {
    // An RVA below the base would wrap to a huge offset in the subtraction, so it fails here
    // instead.
    if (rva < base) return vof_cursor::failed_cursor();
    return data.window(static_cast<size_t>(std::min<uint64_t>(rva - base, SIZE_MAX)),
                       static_cast<size_t>(std::min<uint64_t>(length, SIZE_MAX)));
  }
  // The NUL-terminated text at an RVA, or null when it leaves the data or
  // runs past the longest name taken: a table of names that all point into
  // one unterminated run would otherwise scan the whole data for each.
  const char *string_at(uint64_t rva) const {
    constexpr uint64_t longest_name = 4096;
    if (rva < base || rva - base >= data.size()) return nullptr;
    // The window is clipped to what is left of the data, so a name near the end is still found.
    // With 50 bytes left the window is 50 bytes, not 4096.
    vof_cursor c = at(rva, std::min(data.size() - (rva - base), longest_name));
    std::string_view s = c.cstr();
    // The pointer leads into the viewed bytes, not to a copy, and is valid only while their buffer
    // lives.
    return c.ok() ? s.data() : nullptr;
  }
};

// Stands in for a missing or empty name with the ordinal, so ordinal 7 gives "#7". The number is
// the one the caller passes; the directory's ordinal base is not added to it.
std::string bare_export_name(const char *sym_name, int ordinal) {
  if (sym_name && *sym_name) return sym_name;
  char buf[32];
  std::snprintf(buf, sizeof buf, "#%d", ordinal);
  return buf;
}

// The qualified form, such as "KERNEL32!Sleep", is also the spelling record_pe_forwarded_export
// looks up, so changing the separator here means changing it there.
void record_both(minimal_symbol_reader &reader, const char *dll_name, const std::string &bare,
                 uint64_t address, minimal_symbol_type type, int section) {
  std::string qualified = std::string(dll_name) + "!" + bare;
  reader.record_symbol(qualified.c_str(), qualified.size(), true, address, type, section);
  reader.record_symbol(bare.c_str(), bare.size(), true, address, type, section);
}

void show_coff_pe_read_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Coff PE read debugging is %s.\n", value);
}

}  // namespace

unsigned coff_pe_read_debug = 0;

unsigned pe_read_u16_at(vof *file, file_ptr offset) {
  return static_cast<unsigned>(read_le_at(file, offset, 2));
}

unsigned pe_read_u32_at(vof *file, file_ptr offset) {
  return static_cast<unsigned>(read_le_at(file, offset, 4));
}

// Falls back to 0x1000 when the format is not recognised or no section is called ".text". The
// first section of that name decides.
uint64_t pe_text_section_rva(vof *file) {
  constexpr uint64_t default_rva = 0x1000;
  if (!recognised_format(file)) return default_rva;
  pe_headers h = read_headers(file);
  vof_cursor table(h.section_table, false);
  while (table.has(section_entry_size)) {
    vof_cursor entry = table.sub(section_entry_size);
    if (section_name(entry) == ".text") return entry.window(12, 4).u32();
  }
  return default_rva;
}

void record_pe_export(minimal_symbol_reader &reader, const char *sym_name, uint64_t func_rva,
                      int ordinal, const pe_section_info &section, const char *dll_name,
                      objfile *) {
  // With rva_start 0x1000 and the section at 0x401000, vma_offset is 0x400000, and RVA 0x1500
  // gives address 0x401500. A negative offset works too, because the unsigned sum wraps back to
  // the right value.
  uint64_t address = func_rva + static_cast<uint64_t>(section.vma_offset);
  std::string bare = bare_export_name(sym_name, ordinal);
  // An unknown section type is only reported; the symbol is still recorded, with that type.
  if (section.ms_type == mst_unknown)
    debug_printf(1, "Unknown section type for \"%s\" for entry \"%s\" in dll \"%s\"\n",
                 section.name.c_str(), bare.c_str(), dll_name);
  record_both(reader, dll_name, bare, address, section.ms_type, section.section_index);
  debug_printf(2, "Adding exported symbol \"%s\" in dll \"%s\"\n", bare.c_str(), dll_name);
}

// Resolves the forwarder by looking its target up among the symbols already known. If neither
// spelling is found, nothing is recorded and 0 is returned, so the result can be added straight to
// the caller's count.
int record_pe_forwarded_export(minimal_symbol_reader &reader, const char *sym_name,
                               const char *forward_dll_name, const char *forward_func_name,
                               int ordinal, const char *dll_name, objfile *of) {
  std::string target = std::string(forward_dll_name) + "!" + forward_func_name;
  bound_minimal_symbol found = lookup_minimal_symbol_by_name(target.c_str());
  if (!found.minsym) {
    size_t dll_length = std::strlen(forward_dll_name);
    // Only the DLL part is lowered for the second try: "NTDLL!RtlFoo" becomes "ntdll!RtlFoo". The
    // function name keeps its case.
    for (size_t i = 0; i < dll_length; ++i)
      target[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(target[i])));
    found = lookup_minimal_symbol_by_name(target.c_str());
  }
  if (!found.minsym) {
    debug_printf(1,
                 "Unable to find function \"%s\" in dll \"%s\", forward of \"%s\" in dll \"%s\"\n",
                 forward_func_name, forward_dll_name, sym_name ? sym_name : "", dll_name);
    return 0;
  }
  debug_printf(2, "Adding forwarded exported symbol \"%s\" in dll \"%s\", pointing to \"%s\"\n",
               sym_name ? sym_name : "", dll_name, target.c_str());
  // The index is used to fetch an offset just below, so it must be known to be set first.
  if (of->sect_index_text < 0)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  // Subtracts this objfile's own text offset from the target's address, so that adding the offset
  // back yields the target, even though that may lie in another objfile.
  uint64_t address =
      get_msymbol_address(found.of, found.minsym) - objfile_section_offset(of, of->sect_index_text);
  record_both(reader, dll_name, bare_export_name(sym_name, ordinal), address, found.minsym->type,
              found.minsym->section_index);
  return 1;
}

void read_pe_exported_symbols(minimal_symbol_reader &reader, objfile *of) {
  // The three fixed entries must stay in front: the section pass searches just these for a name to
  // update, and the fallback for unnamed exports takes sections[0] as ".text".
  std::vector<pe_section_info> sections(3);
  const std::pair<const char *, minimal_symbol_type> fixed[] = {
      {".text", mst_text}, {".data", mst_data}, {".bss", mst_bss}};
  for (size_t i = 0; i < 3; ++i) {
    sections[i].name = fixed[i].first;
    sections[i].ms_type = fixed[i].second;
    sections[i].rva_start = 1;  // matches nothing until the section is seen
    sections[i].rva_end = 0;
  }
  vof *dll = of ? of->ovof : nullptr;
  const pe_format *format = recognised_format(dll);
  if (!format) return;
  const char *file_name = vof_file_name(dll) ? vof_file_name(dll) : "";

  pe_headers h = read_headers(dll);
  auto opt = [&](unsigned at32, unsigned at64) {
    return pe_read_u32_at(dll,
                          static_cast<file_ptr>(h.optional_header + (format->is_64 ? at64 : at32)));
  };
  // This field counts the data directory entries. The export table is entry zero, so a count of 0
  // means the image has none.
  if (opt(92, 108) < 1) return;
  uint64_t export_rva = opt(96, 112);
  uint64_t export_size = opt(100, 116);

  uint64_t export_offset = 0;
  bool found_exports = false;
  // Stops at the first section that is called ".edata" or whose file-backed range holds the export
  // RVA. Export RVA 0x5010 in a section at RVA 0x5000 with raw offset 0x3000 gives file offset
  // 0x3010.
  for (vof_cursor table(h.section_table, false); table.has(section_entry_size) && !found_exports;) {
    vof_cursor entry = table.sub(section_entry_size);
    std::string name = section_name(entry);
    uint64_t rva = entry.window(12, 4).u32();
    uint64_t raw_size = entry.window(16, 4).u32();
    uint64_t raw_offset = entry.window(20, 4).u32();
    if (name == ".edata") {
      if (rva != export_rva)
        debug_printf(1, "Wrong value of export RVA for dll \"%s\": 0x%lx instead of 0x%lx\n",
                     file_name, static_cast<unsigned long>(export_rva),
                     static_cast<unsigned long>(rva));
    } else if (export_rva >= rva && export_rva < rva + raw_size) {
      debug_printf(1, "Export RVA for dll \"%s\" is in section \"%s\"\n", file_name, name.c_str());
    } else {
      continue;
    }
    // A wrong .edata RVA puts the table before its section: read from the section start.
    export_offset = raw_offset + (export_rva >= rva ? export_rva - rva : 0);
    found_exports = true;
  }
  if (!found_exports || export_size == 0) return;

  // The ranges use the virtual size rather than the raw size, since an export may name data that
  // takes no room in the file.
  for (vof_cursor table(h.section_table, false); table.has(section_entry_size);) {
    vof_cursor entry = table.sub(section_entry_size);
    std::string name = section_name(entry);
    uint64_t vsize = entry.window(8, 4).u32();
    uint64_t rva = entry.window(12, 4).u32();
    uint32_t characteristics = entry.window(36, 4).u32();
    vof_section *sec = vof_section_named(dll, name);
    int index = sec ? sec->index : -1;
    // A fixed section is updated in place, so if its name occurs twice the last range stands.
    // Other sections are appended, one entry per header.
    auto fixed_entry = std::find_if(sections.begin(), sections.begin() + 3,
                                    [&](const pe_section_info &s) { return s.name == name; });
    if (fixed_entry != sections.begin() + 3) {
      fixed_entry->rva_start = rva;
      fixed_entry->rva_end = rva + vsize;
      fixed_entry->section_index = index;
      continue;
    }
    pe_section_info info;
    info.rva_start = rva;
    info.rva_end = rva + vsize;
    info.section_index = index;
    info.name = name;
    // The bits are tested as code, initialised data, then uninitialised data, and the first one
    // set decides: 0x60000020 gives mst_text, and a section marked both code and data is text.
    info.ms_type = (characteristics & 0x20)   ? mst_text
                   : (characteristics & 0x40) ? mst_data
                   : (characteristics & 0x80) ? mst_bss
                                              : mst_unknown;
    sections.push_back(std::move(info));
  }

  std::vector<uint8_t> bytes = read_block(dll, export_offset, export_size);
  if (bytes.size() < export_size)
    complaint("export table of \"%s\" is cut short: %lu of %lu bytes", file_name,
              static_cast<unsigned long>(bytes.size()), static_cast<unsigned long>(export_size));
  export_view exports{vof_cursor(bytes, false), export_rva};
  vof_cursor dir = exports.data.window(0, 40);
  if (dir.failed()) {
    complaint("export directory of \"%s\" is cut short", file_name);
    return;
  }
  uint64_t dll_name_rva = dir.window(12, 4).u32();
  long ordinal_base = dir.window(16, 4).u32();
  uint64_t nbnames = dir.window(24, 4).u32();
  uint64_t address_table = dir.window(28, 4).u32();
  uint64_t name_table = dir.window(32, 4).u32();
  uint64_t ordinal_table = dir.window(36, 4).u32();
  // Without a DLL name no qualified symbol can be formed, so the whole directory is given up here
  // rather than entry by entry.
  const char *dll_text = exports.string_at(dll_name_rva);
  if (!dll_text) {
    complaint("export directory of \"%s\" names its DLL outside the table", file_name);
    return;
  }

  // Has to follow the section pass, which supplies rva_start. A section at 0x10001000 with RVA
  // 0x1000 gets the offset 0x10000000.
  for (vof_section *s = vof_first_section(dll); s; s = s->next) {
    if (!s->name) continue;
    for (pe_section_info &info : sections)
      if (info.name == s->name) {
        info.vma_offset = static_cast<int64_t>(s->vma - info.rva_start);
        break;
      }
  }

  std::string dll_name = dll_text;
  // Cuts at the last dot only, so "foo.bar.dll" becomes "foo.bar".
  if (size_t dot = dll_name.rfind('.'); dot != std::string::npos) dll_name.resize(dot);
  debug_printf(1, "DLL \"%s\" has %ld export entries, base=%ld\n", dll_name.c_str(),
               static_cast<long>(nbnames), ordinal_base);

  // The name and ordinal tables hold 6 bytes an entry inside the data read:
  // a larger count is hostile and is cut to what fits.
  uint64_t fits = bytes.size() / 6;
  if (nbnames > fits) {
    complaint("export table of \"%s\" claims %lu names; reading %lu", file_name,
              static_cast<unsigned long>(nbnames), static_cast<unsigned long>(fits));
    nbnames = fits;
  }

  long exports_count = 0, forwards_count = 0;
  // The name and ordinal tables share the index i, and the ordinal found there indexes the address
  // table. For i = 3 the name RVA is at name_table + 12 and the ordinal at ordinal_table + 6; if
  // that ordinal is 9, the address is at address_table + 36.
  for (uint64_t i = 0; i < nbnames; ++i) {
    vof_cursor name_entry = exports.at(name_table + 4 * i, 4);
    vof_cursor ordinal_entry = exports.at(ordinal_table + 2 * i, 2);
    uint64_t name_rva = name_entry.u32();
    unsigned ordinal = ordinal_entry.u16();
    vof_cursor address_entry = exports.at(address_table + 4 * uint64_t{ordinal}, 4);
    uint64_t func_rva = address_entry.u32();
    const char *name = name_rva ? exports.string_at(name_rva) : nullptr;
    // Values read through a failed cursor are thrown away here, before they are used to record
    // anything. A zero name RVA is no failure: it marks an export without a name.
    if (name_entry.failed() || ordinal_entry.failed() || address_entry.failed() ||
        (name_rva && !name)) {
      complaint("export %lu of \"%s\" lies outside its export table", static_cast<unsigned long>(i),
                file_name);
      continue;
    }

    // An address inside the export directory itself is not code or data but the RVA of a
    // forwarder's text, such as "NTDLL.RtlFoo".
    if (func_rva >= export_rva && func_rva < export_rva + export_size) {
      const char *forward = exports.string_at(func_rva);
      if (!forward) {
        complaint("export %lu of \"%s\" lies outside its export table",
                  static_cast<unsigned long>(i), file_name);
        continue;
      }
      std::string text = forward;
      std::string forward_dll = text, forward_func = text;
      // Splits at the last dot, so a DLL name may contain dots itself. Text without a dot serves
      // as both the DLL and the function name.
      if (size_t dot = text.rfind('.'); dot != std::string::npos) {
        forward_dll = text.substr(0, dot);
        forward_func = text.substr(dot + 1);
      }
      forwards_count +=
          record_pe_forwarded_export(reader, name, forward_dll.c_str(), forward_func.c_str(),
                                     static_cast<int>(ordinal), dll_name.c_str(), of);
      continue;
    }
    // The first matching range wins, with .text, .data and .bss tried before the others.
    auto holder = std::find_if(sections.begin(), sections.end(), [&](const pe_section_info &s) {
      return func_rva >= s.rva_start && func_rva < s.rva_end;
    });
    if (holder != sections.end()) {
      record_pe_export(reader, name, func_rva, static_cast<int>(ordinal), *holder, dll_name.c_str(),
                       of);
      ++exports_count;
    } else if (name_rva == 0) {
      // An unnamed export outside the known ranges is treated as part of .text and recorded under
      // its ordinal.
      record_pe_export(reader, nullptr, func_rva, static_cast<int>(ordinal), sections[0],
                       dll_name.c_str(), of);
      ++exports_count;
    } else {
      // The name is not null here, because a non-zero name RVA without readable text was skipped
      // above.
      debug_printf(1, "Export name \"%s\" ord. %lu, RVA 0x%lx in dll \"%s\" not handled\n", name,
                   static_cast<unsigned long>(ordinal), static_cast<unsigned long>(func_rva),
                   dll_name.c_str());
    }
  }
  // The total can be below the number of names, as skipped entries and unresolved forwarders are
  // not counted.
  debug_printf(1, "Finished reading \"%s\", exports %ld, forwards %ld, total %ld/%ld.\n",
               dll_name.c_str(), exports_count, forwards_count, exports_count + forwards_count,
               static_cast<long>(nbnames));
}

void _initialize_coff_pe_read() {
  add_setshow_zuinteger_setting(
      "coff-pe-read", class_internals, &coff_pe_read_debug, "Set coff PE read debugging.",
      "Show coff PE read debugging.",
      "When set, debugging messages for coff reading of exported symbols are displayed.", nullptr,
      show_coff_pe_read_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_coff_pe_read() { register_session_snapshot(coff_pe_read_debug); }
