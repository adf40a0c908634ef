// DWARF package files: finding the objfile's .dwp, decoding its CU and TU
// index tables with every count, offset and row checked against the index
// section, probing the hash table by signature, and making each unit a
// split unit of a virtual .dwo file shared by units with the same sections.
#include "zek/dwarf/dwp.h"

#include <cstring>

#include "libmoru/dwarf_constants.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/dwarf/units.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/session_flags.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

// A path with no slash is its own base name, and one that ends in a slash gives an empty string.
std::string base_name(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path with no slash gives ".", so the caller can add "/" and a file name in either case. For
// "/prog" the result is empty, and joining it with "/" still gives a path under the root.
std::string dir_name(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The name is tried as given first, with the current directory included in the search. Only when a
// debug file directory is set is the bare file name tried too, this time without the current
// directory: "/opt/app/prog.dwp" is then searched for as "prog.dwp". Null means neither search
// found a package.
vof *open_package_file(dwarf2_per_objfile *state, const std::string &name) {
  if (vof *found = open_split_file_on_path(state, name.c_str(), true, true)) return found;
  if (zek_session.debug_file_directory.empty()) return nullptr;
  return open_split_file_on_path(state, base_name(name).c_str(), true, false);
}

// Fills the table that turns an ELF section number into a section. Version 1 section lists name
// their sections by these numbers, so an entry left null marks a number with no section behind it.
// The table must already have its full size.
void store_section(dwp_file *dwp, vof_section *sect) {
  unsigned nr = vof_elf_section_number(sect);
  zek_assert_as(nr < dwp->sections_by_index.size(), "elf_section_nr < dwp_file->num_sections");
  dwp->sections_by_index[nr] = sect;
}

// The whole structure is reset first so that no virtual-slice state or earlier size survives; the
// result describes a real section of the package, not a slice.
void set_section(dwarf2_section_info *info, vof_section *sect) {
  *info = dwarf2_section_info{};
  info->s.section = sect;
  info->size = sect->size;
}

// The first pass over the package's sections, run before the version is known. It picks out only
// what both versions need: the two indexes, from which the version is read, and the string
// section, which every virtual file gets whole.
void locate_common_dwp_sections(dwp_file *dwp, vof_section *sect) {
  store_section(dwp, sect);
  if (section_matches_name(sect->name, dwop_section_names.str))
    set_section(&dwp->str, sect);
  else if (section_matches_name(sect->name, dwop_section_names.cu_index))
    set_section(&dwp->cu_index, sect);
  else if (section_matches_name(sect->name, dwop_section_names.tu_index))
    set_section(&dwp->tu_index, sect);
}

// The second pass, for version 2 only, where units are slices of one big section of each kind.
// Version 1 has no use for it, since its units name whole sections by number. Storing each section
// in the number table again just writes the same pointer.
void locate_v2_dwp_sections(dwp_file *dwp, vof_section *sect) {
  static const struct {
    const dwarf_section_name &name;
    dwarf2_section_info dwp_file::*info;
  } rows[] = {
      {dwop_section_names.abbrev, &dwp_file::abbrev},
      {dwop_section_names.info, &dwp_file::info},
      {dwop_section_names.line, &dwp_file::line},
      {dwop_section_names.loc, &dwp_file::loc},
      {dwop_section_names.macinfo, &dwp_file::macinfo},
      {dwop_section_names.macro, &dwp_file::macro},
      {dwop_section_names.str_offsets, &dwp_file::string_offsets},
      {dwop_section_names.types, &dwp_file::types},
  };
  store_section(dwp, sect);
  for (const auto &row : rows)
    if (section_matches_name(sect->name, row.name)) set_section(&(dwp->*row.info), sect);
}

[[noreturn]] void too_small(const dwp_file *dwp) {
  raise_error("Dwarf Error: DWP index section is corrupt (too small) [in module %s]",
              dwp->name.c_str());
}

// A 4- or 8-byte word of the index section at a position checked when the
// index was read; a position outside is the corrupt-index error.
uint64_t index_word(const dwp_file *dwp, const dwp_unit_index *index, uint64_t pos,
                    unsigned width) {
  vof_cursor in = section_cursor(index->section);
  // The position is compared as a 64-bit value before it is narrowed to size_t, so a huge position
  // cannot wrap round to a valid one.
  if (pos > in.size() || !in.seek(size_t(pos))) too_small(dwp);
  uint64_t v = in.uval(width);
  if (in.failed()) too_small(dwp);
  return v;
}

// A slice of a package section; an empty one when the size is 0.
dwarf2_section_info *create_dwp_v2_section(dwp_file *dwp, dwo_file *file,
                                           dwarf2_section_info *section, uint64_t offset,
                                           uint64_t size) {
  // Slices are cut from real sections only, never from another slice, so a virtual offset is
  // always relative to the containing package section.
  zek_assert_as(!section->is_virtual, "!section->is_virtual");
  auto slice = std::make_unique<dwarf2_section_info>();
  slice->is_virtual = true;
  slice->s.containing_section = section;
  if (size != 0) {
    // The size is compared with what remains after the offset, which cannot wrap because the
    // offset has already been checked. In a section of 100 bytes, offset 96 with size 8 is refused
    // because 8 is more than the 4 left. A nonzero size for a section the package lacks is refused
    // too.
    if (!section->s.section || offset > section->size || size > section->size - offset)
      raise_error(
          "Dwarf Error: Bad DWP V2 section info, doesn't fit in section %s "
          "[in module %s]",
          section->s.section ? section->s.section->name : "<unknown>", dwp->name.c_str());
    slice->virtual_offset = offset;
    slice->size = size;
  }
  // The split file owns the slice through a pointer of its own, so the returned address stays good
  // when the vector grows.
  file->slices.push_back(std::move(slice));
  return file->slices.back().get();
}

// The sections one version 1 list names, sorted by kind; null means the list has none of that
// kind. Info and types share a member because a unit lives in one or the other.
struct unit_sections {
  dwarf2_section_info *info_or_types = nullptr, *abbrev = nullptr, *line = nullptr, *loc = nullptr,
                      *str_offsets = nullptr, *macinfo = nullptr, *macro = nullptr;
};

// The virtual file of a set of sections when one exists (shared), else
// a new one for the caller to fill and then store.
dwo_file *existing_virtual_file(dwarf2_per_objfile *state, const char *name, const char *comp_dir,
                                std::unique_ptr<dwo_file> *made) {
  std::unique_ptr<dwo_file> &slot = dwo_file_slot(state, name, comp_dir);
  // An entry holding null counts as no file. The new file is handed to the caller and not put in
  // the slot, so that an error while it is being filled leaves no half-filled file for later units
  // to share.
  if (slot) {
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("Using existing virtual DWO: %s\n", name);
    return slot.get();
  }
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Creating virtual DWO: %s\n", name);
  *made = std::make_unique<dwo_file>();
  (*made)->dwo_name = name;
  (*made)->has_comp_dir = comp_dir != nullptr;
  if (comp_dir) (*made)->comp_dir = comp_dir;
  return made->get();
}

// Stores a file made and filled without fault.
dwo_file *store_virtual_file(dwarf2_per_objfile *state, const char *name, const char *comp_dir,
                             std::unique_ptr<dwo_file> made) {
  std::unique_ptr<dwo_file> &slot = dwo_file_slot(state, name, comp_dir);
  // When an existing file was found there is nothing to move, and the file already in the slot is
  // returned.
  if (made) slot = std::move(made);
  return slot.get();
}

// The unit gets its own copy of the section, owned by the file, because a version 1 caller passes
// a description held in a local array. Units and slices are allocated one by one, so pointers to
// them survive later additions to a shared file.
dwo_unit *make_unit(dwo_file *file, uint64_t signature, const dwarf2_section_info &section) {
  file->slices.push_back(std::make_unique<dwarf2_section_info>(section));
  file->units.push_back(std::make_unique<dwo_unit>());
  dwo_unit *unit = file->units.back().get();
  unit->file = file;
  unit->signature = signature;
  unit->section = file->slices.back().get();
  return unit;
}

// In version 1 the unit number is not a row but a word position in the pool of section lists. The
// list that starts there is a run of section numbers ended by 0. The function sorts those sections
// by kind, then finds or makes the virtual file for that set.
dwo_unit *create_dwo_unit_in_dwp_v1(dwarf2_per_objfile *state, dwp_file *dwp,
                                    const dwp_unit_index *index, uint32_t unit_number,
                                    const char *comp_dir, uint64_t signature, bool is_types) {
  const char *module = dwp->name.c_str();
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s %u/%s in DWP V1 file: %s\n", is_types ? "TU" : "CU",
                                unit_number, hex_string_custom(signature, 16), module);
  unit_sections u;
  dwarf2_section_info found[7];
  int count = 0;
  bool ended = false;
  for (int i = 0; i < 7; ++i) {
    // With lists starting at byte 64 and unit number 5, the words are read from byte 84, then 88,
    // and so on. The length of the pool is not recorded in the index, so the bounds check on each
    // read is what stops a list running off the section.
    uint64_t nr = index_word(dwp, index, index->section_lists + (uint64_t(unit_number) + i) * 4, 4);
    if (nr == 0) {
      ended = true;
      break;
    }
    if (nr >= dwp->sections_by_index.size() || !dwp->sections_by_index[nr])
      raise_error("Dwarf Error: bad DWP hash table, section number too large [in module %s]",
                  module);
    vof_section *sect = dwp->sections_by_index[nr];
    set_section(&found[count], sect);
    dwarf2_section_info *info = &found[count++];
    dwarf2_section_info **kind = nullptr;
    const char *n = sect->name;
    if (section_matches_name(n, dwop_section_names.abbrev))
      kind = &u.abbrev;
    else if (section_matches_name(n, dwop_section_names.info) ||
             section_matches_name(n, dwop_section_names.types))
      kind = &u.info_or_types;
    else if (section_matches_name(n, dwop_section_names.line))
      kind = &u.line;
    else if (section_matches_name(n, dwop_section_names.loc))
      kind = &u.loc;
    else if (section_matches_name(n, dwop_section_names.macinfo))
      kind = &u.macinfo;
    else if (section_matches_name(n, dwop_section_names.macro))
      kind = &u.macro;
    else if (section_matches_name(n, dwop_section_names.str_offsets))
      kind = &u.str_offsets;
    // A name of no known kind is refused, and so is a second section of the same kind. A list with
    // both an info and a types section fails here, as they use the same member.
    if (!kind || *kind)
      raise_error("Dwarf Error: bad DWP hash table, invalid section found [in module %s]", module);
    *kind = info;
  }
  // The end marker must come within the seven words read, which leaves room for at most six
  // sections.
  if (!ended)
    raise_error("Dwarf Error: bad DWP hash table, too many DWO sections [in module %s]", module);
  if (count < 2 || !u.info_or_types || !u.abbrev || section_is_empty(u.info_or_types) ||
      section_is_empty(u.abbrev))
    raise_error("Dwarf Error: bad DWP hash table, missing DWO sections [in module %s]", module);
  // The ids of the abbrev, line, loc and string offsets sections make the virtual file's name,
  // with 0 for an absent one, such as "virtual-dwo/12-13-0-15". Units naming the same four under
  // the same compilation directory get the same file. The info or types section is left out
  // because it belongs to the unit.
  auto id = [](const dwarf2_section_info *s) { return s ? section_id(s) : 0; };
  char name[64];
  std::snprintf(name, sizeof name, "virtual-dwo/%d-%d-%d-%d", id(u.abbrev), id(u.line), id(u.loc),
                id(u.str_offsets));
  std::unique_ptr<dwo_file> made;
  dwo_file *file = existing_virtual_file(state, name, comp_dir, &made);
  // A shared file was filled by the first unit that made it. The sections are copied by value,
  // since the originals live in this call's local array.
  if (made) {
    dwo_sections &s = file->sections;
    if (u.abbrev) s.abbrev = *u.abbrev;
    if (u.line) s.line = *u.line;
    if (u.loc) s.loc = *u.loc;
    if (u.macinfo) s.macinfo = *u.macinfo;
    if (u.macro) s.macro = *u.macro;
    if (u.str_offsets) s.string_offsets = *u.str_offsets;
    s.str = dwp->str;
  }
  file = store_virtual_file(state, name, comp_dir, std::move(made));
  return make_unit(file, signature, *u.info_or_types);
}

// In version 2 a unit is a row in two parallel tables, one of offsets and one of sizes, with a
// column for each section kind. The row gives the slices; the virtual file is named after their
// offsets.
dwo_unit *create_dwo_unit_in_dwp_v2(dwarf2_per_objfile *state, dwp_file *dwp,
                                    const dwp_unit_index *index, uint32_t unit_number,
                                    const char *comp_dir, uint64_t signature, bool is_types) {
  zek_assert_as(dwp->version == 2, "dwp_file->version == 2");
  const char *module = dwp->name.c_str();
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s %u/%s in DWP V2 file: %s\n", is_types ? "TU" : "CU",
                                unit_number, hex_string_custom(signature, 16), module);
  // Rows are numbered from 1; another number has no row in the table.
  if (unit_number == 0 || unit_number > index->nr_units) too_small(dwp);
  struct span {
    uint64_t offset = 0, size = 0;
  } info_or_types, abbrev, line, loc, str_offsets, macinfo, macro;
  for (uint32_t i = 0; i < index->nr_columns; ++i) {
    // Rows count from 1 and are stored one after another. With 5 columns, unit 3 and column 1 give
    // entry 2 * 5 + 1 = 11, which is byte 44 of both the offset and the size table.
    uint64_t entry = (uint64_t(unit_number) - 1) * index->nr_columns + i;
    span value{index_word(dwp, index, index->offsets + entry * 4, 4),
               index_word(dwp, index, index->sizes + entry * 4, 4)};
    switch (index->column_ids[i]) {
      case DW_SECT_INFO:
      case DW_SECT_TYPES:
        info_or_types = value;
        break;
      case DW_SECT_ABBREV:
        abbrev = value;
        break;
      case DW_SECT_LINE:
        line = value;
        break;
      case DW_SECT_LOC:
        loc = value;
        break;
      case DW_SECT_STR_OFFSETS:
        str_offsets = value;
        break;
      case DW_SECT_MACINFO:
        macinfo = value;
        break;
      case DW_SECT_MACRO:
        macro = value;
        break;
    }
  }
  // An empty contribution is named as 0 whatever its offset says, so a stray offset does not keep
  // units from sharing a file. Abbrev at 256, line at 1024 and the other two empty give
  // "virtual-dwo/256-1024-0-0".
  auto at = [](const span &s) { return long(s.size ? s.offset : 0); };
  char name[96];
  std::snprintf(name, sizeof name, "virtual-dwo/%ld-%ld-%ld-%ld", at(abbrev), at(line), at(loc),
                at(str_offsets));
  std::unique_ptr<dwo_file> made;
  dwo_file *file = existing_virtual_file(state, name, comp_dir, &made);
  if (made) {
    dwo_sections &s = file->sections;
    s.abbrev = *create_dwp_v2_section(dwp, file, &dwp->abbrev, abbrev.offset, abbrev.size);
    s.line = *create_dwp_v2_section(dwp, file, &dwp->line, line.offset, line.size);
    s.loc = *create_dwp_v2_section(dwp, file, &dwp->loc, loc.offset, loc.size);
    s.macinfo = *create_dwp_v2_section(dwp, file, &dwp->macinfo, macinfo.offset, macinfo.size);
    s.macro = *create_dwp_v2_section(dwp, file, &dwp->macro, macro.offset, macro.size);
    s.string_offsets = *create_dwp_v2_section(dwp, file, &dwp->string_offsets, str_offsets.offset,
                                              str_offsets.size);
    s.str = dwp->str;
  }
  // Every unit needs its own info or types slice, even when the file is shared. It is cut before
  // the file is stored, so a bad offset or size raises its error while a new file is still out of
  // the table.
  dwarf2_section_info *unit = create_dwp_v2_section(dwp, file, is_types ? &dwp->types : &dwp->info,
                                                    info_or_types.offset, info_or_types.size);
  file = store_virtual_file(state, name, comp_dir, std::move(made));
  return make_unit(file, signature, *unit);
}

}  // namespace

const std::string &dwp_file_name(const dwp_file *dwp) { return dwp->name; }

// True also for an index whose tables are empty, since such an index is still kept as an object;
// false means the package has no index section of that kind.
bool dwp_has_index(const dwp_file *dwp, bool is_type_unit) {
  return (is_type_unit ? dwp->tus : dwp->cus) != nullptr;
}

// Decodes and checks one index. After a header of four 32-bit words come the signatures at 8 bytes
// a slot, then the unit numbers at 4 bytes a slot. Version 1 follows these with its section lists;
// version 2 with the column ids, the offset table and the size table. Null means there is no such
// section.
std::unique_ptr<dwp_unit_index> read_package_index(dwarf2_per_objfile *state, dwp_file *dwp,
                                                   bool is_type_unit) {
  dwarf2_section_info *section = is_type_unit ? &dwp->tu_index : &dwp->cu_index;
  if (section_is_empty(section)) return nullptr;
  dwarf2_read_section(state->of, section);
  const char *module = dwp->name.c_str();
  vof_cursor in = section_cursor(section);
  auto index = std::make_unique<dwp_unit_index>();
  index->section = section;
  index->version = in.u32();
  index->nr_columns = in.u32();
  index->nr_units = in.u32();
  index->nr_slots = in.u32();
  if (in.failed()) too_small(dwp);
  if (index->version != 1 && index->version != 2)
    raise_error("Dwarf Error: unsupported DWP file version (%s) [in module %s]",
                unsigned_decimal_string(index->version), module);
  // The second header word counts columns only in version 2, so it is dropped here to keep later
  // code from relying on it.
  if (index->version == 1) index->nr_columns = 0;
  uint32_t slots = index->nr_slots;
  // The probe masks with slots - 1, which works only for a power of 2: 8 & 7 is 0 and passes, 6 &
  // 5 is 4 and is refused. Zero passes here and is dealt with as an empty index below.
  if (slots & (slots - 1))
    raise_error(
        "Dwarf Error: number of slots in DWP hash table (%s) is not power of 2 "
        "[in module %s]",
        unsigned_decimal_string(slots), module);
  index->signatures = 16;
  index->unit_numbers = 16 + size_t(slots) * 8;
  // An index with nothing to look up is returned with its table positions not worked out, so it
  // must not be probed. Counts that are not all zero only bring a complaint, not an error.
  if (slots == 0 || index->nr_units == 0 || (index->version == 2 && index->nr_columns == 0)) {
    if (slots != 0 || index->nr_units != 0 || (index->version == 2 && index->nr_columns != 0))
      complaint("Empty DWP but nr_slots,nr_units,nr_columns not all zero [in modules %s]", module);
    return index;
  }
  // The hash and unit tables must lie inside the section.
  uint64_t tables_end = 16 + uint64_t(slots) * 12;
  if (tables_end > section->size) too_small(dwp);
  if (index->version == 1) {
    index->section_lists = size_t(tables_end);
    return index;
  }
  if (index->nr_columns < 2)
    raise_error(
        "Dwarf Error: bad DWP hash table, too few columns in section table "
        "[in module %s]",
        module);
  // This limit also bounds the writes to the column id array in the loop below.
  if (index->nr_columns > 6)
    raise_error(
        "Dwarf Error: bad DWP hash table, too many columns in section table "
        "[in module %s]",
        module);
  if (!in.seek(size_t(tables_end))) too_small(dwp);
  bool seen[9] = {};
  for (uint32_t i = 0; i < index->nr_columns; ++i) {
    uint32_t id = in.u32();
    if (in.failed()) too_small(dwp);
    // The range is checked before the id is used as a subscript of the seen array.
    if (id < DW_SECT_INFO || id > DW_SECT_MACRO)
      raise_error(
          "Dwarf Error: bad DWP hash table, bad section id %d in section table "
          "[in module %s]",
          int(id), module);
    if (seen[id])
      raise_error(
          "Dwarf Error: bad DWP hash table, duplicate section id %d in section table "
          "[in module %s]",
          int(id), module);
    seen[id] = true;
    index->column_ids[i] = int(id);
  }
  // The two flags are equal when both kinds are present or both are missing; exactly one of them
  // must be there.
  if (seen[DW_SECT_INFO] == seen[DW_SECT_TYPES])
    raise_error(
        "Dwarf Error: bad DWP hash table, missing/duplicate DWO info/types section "
        "[in module %s]",
        module);
  if (!seen[DW_SECT_ABBREV])
    raise_error("Dwarf Error: bad DWP hash table, missing DWO abbrev section [in module %s]",
                module);
  // With 4 slots, 5 columns and 3 units the hash tables end at byte 64, the ids take 20 bytes, the
  // offsets start at 84, and each table is 3 * 5 * 4 = 60 bytes. The sizes then start at 144 and
  // end at 204, which must not pass the section's end. The arithmetic is 64-bit and columns are at
  // most 6, so it cannot overflow.
  uint64_t table = uint64_t(index->nr_units) * index->nr_columns * 4;
  uint64_t offsets = tables_end + uint64_t(index->nr_columns) * 4;
  if (offsets + 2 * table > section->size) too_small(dwp);
  index->offsets = size_t(offsets);
  index->sizes = size_t(offsets + table);
  return index;
}

// Finds and loads the package once for each objfile. The result is stored only after both indexes
// have been read and checked.
dwp_file *get_dwp_file(dwarf2_per_objfile *state) {
  if (state->dwp_searched) return state->dwp.get();
  // Set before any work, so a missing package is not searched for again, and one that raised an
  // error gives null on later calls instead of the same error.
  state->dwp_searched = true;
  objfile *of = state->of;
  std::string name = of->name;
  // For a separate debug file the package is named after the main program but looked for beside
  // the debug file: "/debug/prog.debug" for "/bin/prog" gives "/debug/prog.dwp".
  if (of->separate_debug_objfile_backlink)
    name = dir_name(of->name) + "/" + base_name(of->separate_debug_objfile_backlink->name);
  name += ".dwp";
  zek_vof_ref_ptr handle(open_package_file(state, name));
  if (!handle && of->name != objfile_name(of)) {
    name = std::string(objfile_name(of)) + ".dwp";
    handle = zek_vof_ref_ptr(open_package_file(state, name));
  }
  // Packages name their sections by ELF index: a file of another format
  // is none.
  if (handle && vof_elf_section_count(handle.get()) == 0) handle = zek_vof_ref_ptr();
  if (!handle) {
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("DWP file not found: %s\n", name.c_str());
    return nullptr;
  }
  auto dwp = std::make_unique<dwp_file>();
  dwp->name = vof_file_name(handle.get());
  dwp->sections_by_index.assign(vof_elf_section_count(handle.get()), nullptr);
  for (vof_section *s = vof_first_section(handle.get()); s; s = s->next)
    locate_common_dwp_sections(dwp.get(), s);
  // The package takes over the open file because its section table and section descriptions point
  // into it, so both must live equally long.
  dwp->handle = std::move(handle);
  dwp->cus = read_package_index(state, dwp.get(), false);
  dwp->tus = read_package_index(state, dwp.get(), true);
  // The package keeps a single version, which decides how units of both kinds are made, so the two
  // indexes have to agree.
  if (dwp->cus && dwp->tus && dwp->cus->version != dwp->tus->version)
    raise_error(
        "Dwarf Error: DWP file CU version %s doesn't match TU version %s "
        "[in DWP file %s]",
        unsigned_decimal_string(dwp->cus->version), unsigned_decimal_string(dwp->tus->version),
        name.c_str());
  // With neither index present the version falls back to 2, and the sections are still located.
  dwp->version = dwp->cus ? dwp->cus->version : dwp->tus ? dwp->tus->version : 2;
  if (dwp->version == 2)
    for (vof_section *s = vof_first_section(dwp->handle.get()); s; s = s->next)
      locate_v2_dwp_sections(dwp.get(), s);
  if (dwarf_read_config.debug_dwarf_read) {
    zek_stdlog->print_formatted("DWP file found: %s\n", dwp->name.c_str());
    zek_stdlog->print_formatted("    %s CUs, %s TUs\n",
                                unsigned_decimal_string(dwp->cus ? dwp->cus->nr_units : 0),
                                unsigned_decimal_string(dwp->tus ? dwp->tus->nr_units : 0));
  }
  state->dwp = std::move(dwp);
  return state->dwp.get();
}

// Looks a signature up in the index and turns the matching row into a split unit on first use;
// later calls get the same unit from the cache. Null means the signature is not in the package,
// and that answer is not cached.
dwo_unit *find_unit_in_package(dwarf2_per_objfile *state, dwp_file *dwp, const char *comp_dir,
                               uint64_t signature, bool is_type_unit) {
  const dwp_unit_index *index = (is_type_unit ? dwp->tus : dwp->cus).get();
  dwo_unit_table &made = is_type_unit ? dwp->made_tus : dwp->made_cus;
  auto cached = made.find(signature);
  if (cached != made.end()) return cached->second;
  const char *module = dwp->name.c_str();
  // Without this test a count of 0 would make the mask below all ones and the probe would read
  // outside the tables.
  if (!index || index->nr_slots == 0)
    raise_error("Dwarf Error: bad DWP hash table, lookup didn't terminate [in module %s]", module);
  uint32_t mask = index->nr_slots - 1;
  uint32_t h = uint32_t(signature) & mask;
  // The low half of the signature picks the first slot and the high half the step. The step is
  // made odd so that it reaches every slot of a power-of-2 table. With 8 slots, low half 5 and
  // high half 2, the step is 3 and the slots are 5, 0, 3, 6, 1, 4, 7, 2.
  uint32_t step = (uint32_t(signature >> 32) & mask) | 1;
  for (uint32_t i = 0; i < index->nr_slots; ++i) {
    uint64_t in_table = index_word(dwp, index, index->signatures + uint64_t(h) * 8, 8);
    if (in_table == signature) {
      auto unit_number = uint32_t(index_word(dwp, index, index->unit_numbers + uint64_t(h) * 4, 4));
      dwo_unit *unit = dwp->version == 1
                           ? create_dwo_unit_in_dwp_v1(state, dwp, index, unit_number, comp_dir,
                                                       signature, is_type_unit)
                           : create_dwo_unit_in_dwp_v2(state, dwp, index, unit_number, comp_dir,
                                                       signature, is_type_unit);
      // Recorded only once the unit has been made, so an error on the way leaves no entry in the
      // cache.
      made[signature] = unit;
      return unit;
    }
    // An unused slot ends the chain, which proves the signature absent. A full table has no such
    // slot, so the loop is limited to one visit for each slot and the error below follows.
    if (in_table == 0) return nullptr;
    h = (h + step) & mask;
  }
  raise_error("Dwarf Error: bad DWP hash table, lookup didn't terminate [in module %s]", module);
}

// The package must have been loaded already: this reads the stored pointer and does not start a
// search.
signatured_type *lookup_dwp_signatured_type(dwarf2_cu *cu, uint64_t signature) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  zek_assert_as(cu->dwo_unit && state->using_index,
                "cu->dwo_unit && dwarf2_per_objfile->using_index");
  dwp_file *dwp = state->dwp.get();
  zek_assert_as(dwp != nullptr, "dwp_file != NULL");
  // A signature already known, from whatever source, keeps its existing entry; adding another
  // would give one type two entries.
  if (state->type_units_by_signature) {
    auto it = state->type_units_by_signature->find(signature);
    if (it != state->type_units_by_signature->end()) return it->second;
  }
  if (!dwp->tus) return nullptr;
  // Type units are looked up with no compilation directory, so their virtual files are kept under
  // keys without one.
  dwo_unit *d = find_unit_in_package(state, dwp, nullptr, signature, true);
  if (!d) return nullptr;
  signatured_type *sig = add_type_unit(state, signature);
  fill_in_sig_entry_from_dwo_entry(state, sig, d);
  return sig;
}
