// Split DWARF files: finding the .dwo file a skeleton unit names (under
// its compilation directory, then the debug-file directories), locating
// its sections, tabling its split units by DWO identifier, reading a
// split unit's top DIE in place of the skeleton's, and the address and
// string index forms.
#include "zek/dwarf/dwo.h"

#include <algorithm>

#include <fcntl.h>

#include <cstring>

#include "libmoru/dwarf_constants.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/dwarf/abbrev.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/units.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/support/session_flags.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Finds the split unit behind a skeleton and reads it in the skeleton's place. A lookup takes the
// unit's signature and asks the package file if there is one; otherwise it opens the loose file,
// which is kept in a table by name and directory and indexes its units once when opened. The split
// top DIE is then read and given the attributes that stay in the skeleton. Address indices go
// through the objfile's shared address section and the base copied from the skeleton, while string
// indices go through the split file's own tables, so those must be attached before DIEs are read.
const dwop_section_names_t dwop_section_names = {
    {".debug_abbrev.dwo", ".zdebug_abbrev.dwo"},
    {".debug_info.dwo", ".zdebug_info.dwo"},
    {".debug_line.dwo", ".zdebug_line.dwo"},
    {".debug_loc.dwo", ".zdebug_loc.dwo"},
    {".debug_loclists.dwo", ".zdebug_loclists.dwo"},
    {".debug_macinfo.dwo", ".zdebug_macinfo.dwo"},
    {".debug_macro.dwo", ".zdebug_macro.dwo"},
    {".debug_str.dwo", ".zdebug_str.dwo"},
    {".debug_str_offsets.dwo", ".zdebug_str_offsets.dwo"},
    {".debug_types.dwo", ".zdebug_types.dwo"},
    {".debug_cu_index", ".zdebug_cu_index"},
    {".debug_tu_index", ".zdebug_tu_index"},
};

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

const char *kind_text(bool is_type_unit) { return is_type_unit ? "TU" : "CU"; }

// "/a/b.dwp" gives "b.dwp"; a path without a slash is returned whole.
std::string base_name(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Tries the name relative to the compilation directory, then on the
// debug-file directories (when there are any).
vof *open_split_file(dwarf2_per_objfile *state, const char *name, const char *comp_dir) {
  // An absolute name is passed on without adding the current directory to the search.
  if (name[0] == '/') return open_split_file_on_path(state, name, false, false);
  if (comp_dir) {
    // For directory "/src" and name "a.dwo" this tries "/src/a.dwo". A relative compilation
    // directory is in turn looked up under the current and the debug-file directories.
    std::string path = std::string(comp_dir) + "/" + name;
    if (vof *found = open_split_file_on_path(state, path.c_str(), false, true)) return found;
  }
  if (zek_session.debug_file_directory.empty()) return nullptr;
  return open_split_file_on_path(state, name, false, true);
}

// Records where a section is without reading it; the contents are loaded on first use. Type
// sections may occur several times and are gathered in a list, while a repeated section of another
// kind replaces the earlier record.
void locate_split_sections(dwo_file *file, vof_section *sect) {
  static const struct {
    const dwarf_section_name &name;
    dwarf2_section_info dwo_sections::*info;
  } rows[] = {
      {dwop_section_names.abbrev, &dwo_sections::abbrev},
      {dwop_section_names.info, &dwo_sections::info},
      {dwop_section_names.line, &dwo_sections::line},
      {dwop_section_names.loc, &dwo_sections::loc},
      {dwop_section_names.macinfo, &dwo_sections::macinfo},
      {dwop_section_names.macro, &dwo_sections::macro},
      {dwop_section_names.str, &dwo_sections::str},
      {dwop_section_names.str_offsets, &dwo_sections::string_offsets},
  };
  // A section without contents in the file leaves its record empty, so later readers find no
  // buffer and treat it as absent.
  if (!(sect->flags & HAS_CONTENTS)) return;
  dwarf2_section_info info;
  info.s.section = sect;
  info.size = sect->size;
  if (section_matches_name(sect->name, dwop_section_names.types)) {
    file->sections.types.push_back(info);
    return;
  }
  for (const auto &row : rows)
    if (section_matches_name(sect->name, row.name)) {
      file->sections.*row.info = info;
      return;
    }
}

// What the reader of one split unit records while the table is built.
struct recorded_unit {
  dwo_file *file;
  bool found = false;
  dwo_unit unit;
};

void record_split_unit_reader(const die_reader_specs *reader, size_t, die_info *top, bool,
                              void *data) {
  auto *rec = static_cast<recorded_unit *>(data);
  dwarf2_cu *cu = reader->unit;
  uint64_t signature;
  // Before version 5 the identifier is an attribute of the top DIE; from version 5 it is in the
  // unit header.
  if (cu->header.version < 5) {
    dwarf2_cu *at = cu;
    attribute *id = find_die_attr(top, DW_AT_GNU_dwo_id, &at);
    if (!id) {
      complaint("Dwarf Error: debug entry at offset %s is missing its dwo_id [in module %s]",
                prefixed_hex_string(cu->header.sect_off), rec->file->dwo_name.c_str());
      // Leaving found unset skips just this unit; the caller has its length and goes on to the
      // next.
      return;
    }
    signature = id->u.unsnd;
  } else {
    signature = cu->header.signature;
  }
  rec->found = true;
  rec->unit.file = rec->file;
  rec->unit.signature = signature;
  rec->unit.section = reader->section;
  rec->unit.sect_off = cu->header.sect_off;
  rec->unit.length = get_cu_length(cu->header);
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("  offset %s, dwo_id %s\n", prefixed_hex_string(rec->unit.sect_off),
                                hex_string_custom(signature, 16));
}

// Expects the file's abbreviation section to be located already, as reading each top DIE needs it.
// The table stays null when no unit qualifies, which find_split_unit checks for.
void create_cus_hash_table(dwarf2_per_objfile *state, dwo_file *file, dwarf2_section_info *section,
                           std::unique_ptr<dwo_unit_table> &table) {
  dwarf2_read_section(state->of, section);
  if (!section->buffer) return;
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s for %s:\n", get_section_name(section),
                                file->dwo_name.c_str());
  for (uint64_t offset = 0; offset < section->size;) {
    // A temporary record of the split unit, read without following.
    dwarf2_per_cu_data temp;
    temp.per_objfile = state;
    temp.sect_off = offset;
    temp.section = section;
    recorded_unit rec{file, false, {}};
    init_cutu_and_read_dies_no_follow(&temp, file, record_split_unit_reader, &rec);
    // The read fills in the length. Zero would leave the offset where it is and repeat the same
    // unit forever.
    if (temp.length == 0) break;
    offset += temp.length;
    if (!rec.found) continue;
    if (!table) table = std::make_unique<dwo_unit_table>();
    // The file owns the units and the table holds plain pointers to them. Each is allocated
    // separately, so growth of the vector doesn't move them.
    file->units.push_back(std::make_unique<dwo_unit>(rec.unit));
    dwo_unit *made = file->units.back().get();
    auto [it, fresh] = table->emplace(made->signature, made);
    if (!fresh) {
      complaint("debug cu entry at offset %s is duplicate to the entry at offset %s, signature %s",
                prefixed_hex_string(made->sect_off), prefixed_hex_string(it->second->sect_off),
                hex_string_custom(made->signature, 16));
      // On a duplicate signature the later unit answers lookups. The earlier one remains owned by
      // the file, so pointers to it stay valid.
      it->second = made;
    }
  }
}

// The split file's type units of one .debug_types.dwo section.
void create_dwo_tus_table(dwarf2_per_objfile *state, dwo_file *file, dwarf2_section_info *section,
                          std::unique_ptr<dwo_unit_table> &table) {
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s for %s:\n", get_section_name(section),
                                file->dwo_name.c_str());
  dwarf2_read_section(state->of, section);
  if (!section->buffer) return;
  vof_cursor in = section_cursor(section);
  while (!in.at_end()) {
    size_t start = in.pos();
    comp_unit_head h;
    read_checked_unit_header(state, &h, section, &file->sections.abbrev, in, rcuh_kind::TYPE);
    uint64_t end = start + get_cu_length(h);
    size_t first = in.pos();
    // The cursor moves to the next unit before the tests below, so a skipped unit can't stall the
    // loop. A second cursor looks at the first DIE.
    static_cast<void>(in.seek(size_t(end)));
    vof_cursor die = section_cursor(section);
    // Dummy units hold no DIE.
    if (first >= end || !die.seek(first) || die.uleb() == 0 || h.unit_type != DW_UT_type) continue;
    file->units.push_back(std::make_unique<dwo_unit>());
    dwo_unit *d = file->units.back().get();
    d->file = file;
    d->signature = h.signature;
    d->type_offset_in_tu = h.type_cu_offset_in_tu;
    d->section = section;
    d->sect_off = start;
    d->length = get_cu_length(h);
    if (!table) table = std::make_unique<dwo_unit_table>();
    auto [it, fresh] = table->emplace(d->signature, d);
    if (!fresh) {
      complaint(
          "debug type entry at offset %s is duplicate to the entry at offset %s, "
          "signature %s",
          prefixed_hex_string(d->sect_off), prefixed_hex_string(it->second->sect_off),
          hex_string_custom(d->signature, 16));
      it->second = d;
    }
    if (dwarf_read_config.debug_dwarf_read > 1)
      zek_stdlog->print_formatted("  offset %s, signature %s\n", prefixed_hex_string(start),
                                  hex_string_custom(h.signature, 16));
  }
}

// Null means that no file was found. The caller then stores null in its slot, so the next request
// for the same name searches again.
std::unique_ptr<dwo_file> open_split_dwarf_file(dwarf2_per_objfile *state, const char *name,
                                                const char *comp_dir) {
  zek_vof_ref_ptr handle(open_split_file(state, name, comp_dir));
  if (!handle) {
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("DWO file not found: %s\n", name);
    return nullptr;
  }
  auto file = std::make_unique<dwo_file>();
  // Set before the units are tabled, since the messages printed while reading them quote it.
  file->dwo_name = name;
  file->has_comp_dir = comp_dir != nullptr;
  if (comp_dir) file->comp_dir = comp_dir;
  // Sections are located before the tables are built, because the unit readers use the info, types
  // and abbreviation records, and before the handle is moved, because the loop walks it.
  for (vof_section *s = vof_first_section(handle.get()); s; s = s->next)
    locate_split_sections(file.get(), s);
  file->handle = std::move(handle);
  create_cus_hash_table(state, file.get(), &file->sections.info, file->cus);
  for (dwarf2_section_info &types : file->sections.types)
    create_dwo_tus_table(state, file.get(), &types, file->tus);
  if (dwarf_read_config.debug_dwarf_read) zek_stdlog->print_formatted("DWO file found: %s\n", name);
  return file;
}

// Appends a copy of the skeleton's attribute to the split top DIE.
void take_attr(die_info *top, die_info *stub, unsigned name, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  // Writes past the attributes read from the split file, so the DIE must have been allocated with
  // spare room: read_cutu_die_from_dwo asks read_die for as many extra places as it may append. An
  // attribute the skeleton lacks is simply not added.
  if (attribute *a = find_die_attr(stub, name, &at)) top->attrs[top->num_attrs++] = *a;
}

}  // namespace

size_t dwo_file_key_hash::operator()(const dwo_file_key &k) const {
  size_t h = std::hash<std::string>()(k.name);
  // The directory is mixed in only when there is one, matching the key's distinction between no
  // directory and an empty one.
  if (k.has_dir) h += std::hash<std::string>()(k.dir);
  return h;
}

// Returns a reference so that the caller can both test the slot and fill it. The first request for
// a name and directory creates an empty slot.
std::unique_ptr<dwo_file> &dwo_file_slot(dwarf2_per_objfile *state, const char *name,
                                         const char *comp_dir) {
  if (!state->dwo_files) state->dwo_files = std::make_unique<dwo_file_table>();
  dwo_file_key key{name, comp_dir != nullptr, comp_dir ? comp_dir : ""};
  return state->dwo_files->files[key];
}

vof *open_split_file_on_path(dwarf2_per_objfile *state, const char *name, bool is_package,
                             bool search_cwd) {
  std::string path = zek_session.debug_file_directory;
  // With the debug directory "/usr/lib/debug" the search path becomes ".:/usr/lib/debug"; with
  // none it is ".".
  if (search_cwd) path = path.empty() ? "." : ".:" + path;
  // A package name is searched for along the path even if it contains a slash.
  int flags = OPENP_REAL_PATH | (is_package ? OPENP_SEARCH_PATH_ALWAYS : 0);
  std::string opened;
  int fd = openp(path.c_str(), flags, name, O_RDONLY, &opened);
  if (fd < 0) return nullptr;
  vof *handle = zek_vof_open(opened.c_str(), nullptr, fd);
  if (!handle) return nullptr;
  if (!vof_test_format(handle, vof_object)) {
    // Something was opened but isn't an object file; the reference is dropped here because the
    // caller gets null and could not do it.
    zek_vof_unref(handle);
    return nullptr;
  }
  // A skeleton naming its own file must not make the file keep itself.
  if (state->of->ovof && handle != state->of->ovof) zek_vof_keep_included(state->of->ovof, handle);
  return handle;
}

// Returns null, after a warning, when the unit isn't found; callers must be ready for that. The
// result is owned elsewhere and must not be freed.
dwo_unit *find_split_unit(dwarf2_per_cu_data *p, const char *dwo_name, const char *comp_dir,
                          uint64_t signature, bool is_type_unit) {
  dwarf2_per_objfile *state = p->per_objfile;
  const char *kind = kind_text(is_type_unit);
  const char *sig = hex_string_custom(signature, 16);
  dwp_file *dwp = get_dwp_file(state);
  // Once a package exists, loose files are not tried: a unit it lacks goes straight to the
  // warning.
  if (dwp) {
    if (dwp_has_index(dwp, is_type_unit))
      if (dwo_unit *found = find_unit_in_package(state, dwp, comp_dir, signature, is_type_unit)) {
        if (dwarf_read_config.debug_dwarf_read)
          zek_stdlog->print_formatted("Virtual DWO %s %s found: @%p\n", kind, sig,
                                      static_cast<void *>(found));
        return found;
      }
  } else {
    std::unique_ptr<dwo_file> &slot = dwo_file_slot(state, dwo_name, comp_dir);
    // Opening happens on the first request; later units of the same file find the slot filled and
    // search just its table.
    if (!slot) slot = open_split_dwarf_file(state, dwo_name, comp_dir);
    if (slot) {
      const std::unique_ptr<dwo_unit_table> &table = is_type_unit ? slot->tus : slot->cus;
      if (table) {
        auto it = table->find(signature);
        if (it != table->end()) {
          if (dwarf_read_config.debug_dwarf_read)
            zek_stdlog->print_formatted("DWO %s %s(%s) found: @%p\n", kind, dwo_name, sig,
                                        static_cast<void *>(it->second));
          return it->second;
        }
      }
    }
  }
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("DWO %s %s(%s) not found\n", kind, dwo_name, sig);
  std::string in_dwp = dwp ? " [in DWP file " + base_name(dwp_file_name(dwp)) + "]" : "";
  report_warning("Could not find DWO %s %s(%s)%s referenced by %s at offset %s [in module %s]",
                 kind, dwo_name, sig, in_dwp.c_str(), kind_text(p->is_debug_types),
                 prefixed_hex_string(p->sect_off), objfile_name(state->of));
  return nullptr;
}

// The skeleton must carry a split-file name. The search unit is reset to cu before each lookup,
// because the previous one may have moved it.
dwo_unit *lookup_dwo_unit(dwarf2_per_cu_data *p, dwarf2_cu *cu, die_info *skeleton) {
  dwarf2_cu *at = cu;
  const char *name = dwo_name_attr(skeleton, &at);
  at = cu;
  const char *comp_dir = string_attr(skeleton, DW_AT_comp_dir, &at);
  if (p->is_debug_types)
    return find_split_unit(p, name, comp_dir, as_signatured_type(p)->signature, true);
  uint64_t signature;
  if (cu->header.version < 5) {
    at = cu;
    attribute *id = find_die_attr(skeleton, DW_AT_GNU_dwo_id, &at);
    // A compile unit of these versions can't be matched without its identifier, so reading stops
    // with an error instead of picking a unit by name.
    if (!id)
      raise_error("Dwarf Error: missing dwo_id for dwo_name %s [in module %s]", name,
                  objfile_name(p->per_objfile->of));
    signature = id->u.unsnd;
  } else {
    signature = cu->header.signature;
  }
  return find_split_unit(p, name, comp_dir, signature, false);
}

// Replaces the unit's header with the split one and leaves reader, *pos and *top ready for the
// children. False means that there is nothing further to read: a dummy unit, or a top DIE with no
// DIE after it. The caller gives a skeleton DIE, a bare compilation directory or neither, but not
// both.
bool read_cutu_die_from_dwo(dwarf2_cu *cu, dwo_unit *d, die_info *stub, const char *stub_comp_dir,
                            die_reader_specs *reader, size_t *pos, die_info **top,
                            bool *has_children, abbrev_table_up *abbrevs) {
  zek_assert_as((stub != nullptr) + (stub_comp_dir != nullptr) <= 1,
                "(stub_comp_unit_die != NULL) + (stub_comp_dir != NULL) <= 1");
  dwarf2_per_cu_data *p = cu->per_cu;
  dwarf2_per_objfile *state = p->per_objfile;
  const unsigned skeleton_attrs[] = {DW_AT_stmt_list, DW_AT_low_pc, DW_AT_high_pc, DW_AT_ranges,
                                     DW_AT_comp_dir};
  attribute made_comp_dir{};
  int extra = 0;
  if (stub) {
    // One place for each name in skeleton_attrs; the two must change together, or take_attr would
    // write beyond the DIE's attributes.
    extra = 5;
    dwarf2_cu *at = cu;
    attribute *a = find_die_attr(stub, DW_AT_GNU_addr_base, &at);
    // A version 5 skeleton names the base in the standard attribute.
    at = cu;
    if (!a) a = find_die_attr(stub, DW_AT_addr_base, &at);
    // Set before the top DIE is read, since read_unit_address_index takes the base from the unit.
    // A skeleton without one leaves 0.
    cu->addr_base = a ? a->u.unsnd : 0;
    at = cu;
    a = find_die_attr(stub, DW_AT_GNU_ranges_base, &at);
    cu->ranges_base = a ? a->u.unsnd : 0;
  } else if (stub_comp_dir) {
    made_comp_dir.name = DW_AT_comp_dir;
    made_comp_dir.form = DW_FORM_string;
    // The pointer is stored, not the text, so the caller's string must outlive the DIE.
    made_comp_dir.u.str = stub_comp_dir;
    extra = 1;
  }
  cu->dwo_unit = d;
  dwarf2_section_info *section = d->section;
  dwarf2_read_section(state->of, section);
  dwarf2_section_info *abbrev_section = &d->file->sections.abbrev;
  vof_cursor in = section_cursor(section);
  if (!in.seek(size_t(d->sect_off))) section_overflow_error(section);
  if (p->is_debug_types) {
    read_checked_unit_header(state, &cu->header, section, abbrev_section, in, rcuh_kind::TYPE);
    signatured_type *sig = as_signatured_type(p);
    // The table entry was chosen by signature; a different one in the header means that the wrong
    // unit would be read as this type.
    if (sig->signature != cu->header.signature)
      raise_error(
          "Dwarf Error: signature mismatch %s vs %s while reading TU at offset %s "
          "[in module %s]",
          hex_string_custom(sig->signature, 16), hex_string_custom(cu->header.signature, 16),
          prefixed_hex_string(d->sect_off), d->file->dwo_name.c_str());
    zek_assert_as(d->sect_off == cu->header.sect_off, "dwo_unit->sect_off == cu->header.sect_off");
    d->length = get_cu_length(cu->header);
    d->type_offset_in_tu = cu->header.type_cu_offset_in_tu;
    // The header gives the type's offset from the start of the unit, and adding the unit's offset
    // makes it relative to the section: a unit at 0x100 with the type at 0x1d gives 0x11d.
    sig->type_offset_in_section = d->sect_off + d->type_offset_in_tu;
  } else {
    read_checked_unit_header(state, &cu->header, section, abbrev_section, in, rcuh_kind::COMPILE);
    zek_assert_as(d->sect_off == cu->header.sect_off, "dwo_unit->sect_off == cu->header.sect_off");
    d->length = get_cu_length(cu->header);
  }
  *abbrevs = read_abbrev_table(state, abbrev_section, cu->header.abbrev_sect_off);
  *reader = die_reader_specs{};
  // The reader borrows the abbreviation table that *abbrevs owns, so the caller has to keep it as
  // long as the reader is used.
  init_cu_die_reader(reader, cu, section, abbrevs->get());
  // Must precede read_die: read_string_by_index takes the string tables from this pointer when an
  // attribute has an indexed string form.
  reader->dwo_file = d->file;
  size_t at = in.pos();
  at = read_die(reader, at, top, has_children, extra);
  if (!*top) return false;
  if (stub) {
    for (unsigned name : skeleton_attrs) {
      // A type unit doesn't take the skeleton's line table.
      if (name == DW_AT_stmt_list && p->is_debug_types) continue;
      take_attr(*top, stub, name, cu);
    }
  } else if (stub_comp_dir) {
    (*top)->attrs[(*top)->num_attrs++] = made_comp_dir;
  }
  if (dwarf_read_config.debug_dwarf_die) {
    zek_stdlog->print_formatted("Read die from %s@0x%x of %s:\n", get_section_name(section),
                                unsigned(d->sect_off), d->file->dwo_name.c_str());
    dump_die_1(zek_stdlog, 0, int(dwarf_read_config.debug_dwarf_die), *top);
  }
  dwarf2_cu *dir_cu = cu;
  // Comes after the attributes were appended, so a directory handed over from the skeleton is
  // found as well.
  if (const char *dir = string_attr(*top, DW_AT_comp_dir, &dir_cu)) reader->comp_dir = dir;
  *pos = at;
  // A unit whose top DIE ends at the unit's end has no more DIEs; reading on would take the next
  // unit's header for one.
  if (at >= d->sect_off + d->length) return false;
  vof_cursor next = section_cursor(section);
  // Peeks at the next abbreviation code with a separate cursor, leaving *pos alone. Code 0 ends a
  // list of siblings, so no DIE follows.
  return next.seek(at) && next.uleb() != 0;
}

uint64_t read_address_table_entry(dwarf2_per_objfile *state, uint64_t index, uint64_t base,
                                  unsigned address_size) {
  const char *module = objfile_name(state->of);
  dwarf2_read_section(state->of, &state->addr);
  if (!state->addr.buffer)
    raise_error("DW_FORM_addr_index used without .debug_addr section [in module %s]", module);
  // Entries are 4 bytes wide for 4-byte addresses and 8 for other sizes.
  unsigned width = address_size == 4 ? 4 : 8;
  // The products are bounded before they are formed.
  if (index >= state->addr.size / width || base >= state->addr.size ||
      base + index * width >= state->addr.size || state->addr.size - (base + index * width) < width)
    raise_error("DW_FORM_addr_index pointing outside of .debug_addr section [in module %s]",
                module);
  // Index 3 with base 8 and 8-byte entries reads at 8 + 3 * 8 = 32, so the section must hold at
  // least 40 bytes; with 39 the tests above raise the error.
  vof_cursor in = section_cursor(&state->addr);
  static_cast<void>(in.seek(size_t(base + index * width)));
  return in.uval(width);
}

namespace {

// The answer address_base_reader hands back; the defaults stand if the callback isn't run.
struct address_base {
  uint64_t base = 0;
  unsigned address_size = 4;
};

void address_base_reader(const die_reader_specs *reader, size_t, die_info *, bool, void *data) {
  auto *out = static_cast<address_base *>(data);
  out->base = reader->unit->addr_base;
  out->address_size = reader->unit->header.address_size;
}

// The string at an index of the split file's offsets table.  From
// version 5 the table opens with a header (its length, version and
// padding) that the entries follow.
const char *string_at_index(dwarf2_per_objfile *state, dwo_file *file, const comp_unit_head &h,
                            uint64_t index) {
  unsigned offset_size = h.offset_size;
  uint64_t unit_offset = h.sect_off;
  // Eight bytes are 4 of length, 2 of version and 2 of padding; the 64-bit format has 12 bytes of
  // length and so 16 in all. In a version 5 unit with 4-byte offsets, index 2 is read at 8 + 2 * 4
  // = 16; before version 5 it is read at 8.
  uint64_t base = h.version >= 5 ? (offset_size == 8 ? 16 : 8) : 0;
  const char *form = "DW_FORM_GNU_str_index or DW_FORM_strx";
  const char *module = objfile_name(state->of);
  const char *unit = prefixed_hex_string(unit_offset);
  dwarf2_section_info *str = &file->sections.str, *offsets = &file->sections.string_offsets;
  dwarf2_read_section(state->of, str);
  dwarf2_read_section(state->of, offsets);
  if (!str->buffer)
    raise_error("%s used without .debug_str.dwo section in CU at offset %s [in module %s]", form,
                unit, module);
  if (!offsets->buffer)
    raise_error("%s used without .debug_str_offsets.dwo section in CU at offset %s [in module %s]",
                form, unit, module);
  // The base is tested first, since the subtraction is unsigned and would wrap around. Dividing
  // the remaining size instead of multiplying the index keeps a huge index from overflowing.
  if (base > offsets->size || index >= (offsets->size - base) / offset_size)
    raise_error(
        "%s pointing outside of .debug_str_offsets.dwo section in CU at offset %s "
        "[in module %s]",
        form, unit, module);
  vof_cursor in = section_cursor(offsets);
  static_cast<void>(in.seek(size_t(base + index * offset_size)));
  uint64_t at = in.uval(offset_size);
  if (at >= str->size)
    raise_error(
        "Offset from %s pointing outside of .debug_str.dwo section in CU at offset %s "
        "[in module %s]",
        form, unit, module);
  vof_cursor s = section_cursor(str);
  static_cast<void>(s.seek(size_t(at)));
  std::string_view text = s.cstr();
  // The offset is in range but no terminating NUL comes before the section ends.
  if (s.failed())
    raise_error(
        "Offset from %s pointing outside of .debug_str.dwo section in CU at offset %s "
        "[in module %s]",
        form, unit, module);
  // Points into the section's contents and isn't copied, so the string lasts only as long as they
  // do. The successful cstr read shows that it is terminated.
  return text.data();
}

}  // namespace

// A loaded unit supplies its base and address size directly; for an evicted one the unit is read
// again just to collect them.
uint64_t read_unit_address_index(dwarf2_per_cu_data *p, uint64_t index) {
  address_base ab;
  if (p->cu) {
    ab.base = p->cu->addr_base;
    ab.address_size = p->cu->header.address_size;
  } else {
    init_cutu_and_read_dies(p, nullptr, false, false, false, address_base_reader, &ab);
  }
  return read_address_table_entry(p->per_objfile, index, ab.base, ab.address_size);
}

// For use while DIEs are being read, when the split file is known from the reader;
// read_unit_string_by_index serves callers that have just the unit.
const char *read_string_by_index(const die_reader_specs *reader, uint64_t index) {
  dwarf2_cu *cu = reader->unit;
  return string_at_index(cu->per_cu->per_objfile, reader->dwo_file, cu->header, index);
}

const char *read_unit_string_by_index(dwarf2_cu *cu, uint64_t index, const char *form) {
  // The index has meaning only in a split file's tables, so a unit without one is refused, with
  // the form named in the error.
  if (!cu->dwo_unit)
    raise_error("Dwarf Error: %s found in non-DWO CU [in module %s]", form, objfile_name(cu->of()));
  return string_at_index(cu->per_cu->per_objfile, cu->dwo_unit->file, cu->header, index);
}

// Makes an entry describe the split unit itself: section, offset and length are those in the split
// file. The assertions require an entry that hasn't been filled, queued or loaded, so it must run
// once per entry.
void fill_in_sig_entry_from_dwo_entry(dwarf2_per_objfile *state, signatured_type *sig,
                                      dwo_unit *d) {
  zek_assert_as(!sig->per_cu.queued, "! sig_entry->per_cu.queued");
  zek_assert_as(sig->per_cu.cu == nullptr, "sig_entry->per_cu.cu == NULL");
  zek_assert_as(sig->signature == d->signature, "sig_entry->signature == dwo_entry->signature");
  zek_assert_as(sig->type_offset_in_section == 0,
                "to_underlying (sig_entry->type_offset_in_section) == 0");
  zek_assert_as(sig->type_unit_group == nullptr, "sig_entry->type_unit_group == NULL");
  zek_assert_as(sig->dwo_unit == nullptr, "sig_entry->dwo_unit == NULL");
  sig->per_cu.section = d->section;
  sig->per_cu.sect_off = d->sect_off;
  sig->per_cu.length = d->length;
  sig->per_cu.reading_dwo_directly = true;
  sig->per_cu.per_objfile = state;
  sig->type_offset_in_tu = d->type_offset_in_tu;
  sig->dwo_unit = d;
}

// Looks first for an entry already filled, then in the split file of cu. Null means that the file
// has no type unit with this signature.
signatured_type *lookup_dwo_signatured_type(dwarf2_cu *cu, uint64_t signature) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  zek_assert_as(cu->dwo_unit && state->using_index,
                "cu->dwo_unit && dwarf2_per_objfile->using_index");
  if (state->type_units_by_signature) {
    // An entry may be known by signature and not yet filled; that one is passed over here and
    // picked up again below, so no second entry is made for it.
    auto it = state->type_units_by_signature->find(signature);
    if (it != state->type_units_by_signature->end() && it->second->per_cu.type_unit_read)
      return it->second;
  }
  dwo_file *file = cu->dwo_unit->file;
  if (!file->tus) return nullptr;
  auto found = file->tus->find(signature);
  if (found == file->tus->end()) return nullptr;
  signatured_type *sig = nullptr;
  if (state->type_units_by_signature) {
    auto it = state->type_units_by_signature->find(signature);
    if (it != state->type_units_by_signature->end()) sig = it->second;
  }
  if (!sig) sig = add_type_unit(state, signature);
  fill_in_sig_entry_from_dwo_entry(state, sig, found->second);
  // Makes the next request return at the first lookup; without it the entry would be filled again
  // and trip the assertions there.
  sig->per_cu.type_unit_read = true;
  return sig;
}

// Needs a loaded compile unit that came from a loose split file; the assertions exclude type units
// and packages. A file without type units leaves nothing to do.
void queue_and_load_all_dwo_tus(dwarf2_per_cu_data *p) {
  zek_assert_as(!p->is_debug_types, "!per_cu->is_debug_types");
  zek_assert_as(get_dwp_file(p->per_objfile) == nullptr,
                "get_dwp_file (per_cu->dwarf2_per_objfile) == NULL");
  dwarf2_cu *cu = p->cu;
  zek_assert_as(cu != nullptr, "per_cu->cu != NULL");
  zek_assert_as(cu->dwo_unit != nullptr, "dwo_unit != NULL");
  const dwo_unit_table *tus = cu->dwo_unit->file->tus.get();
  if (!tus) return;
  // In the split file's order, so that every run expands them alike.
  std::vector<const dwo_unit *> units;
  units.reserve(tus->size());
  for (const auto &[signature, unit] : *tus) units.push_back(unit);
  // The table's own order isn't used, so units are sorted by section contents address and then by
  // offset within the section.
  std::sort(units.begin(), units.end(), [](const dwo_unit *a, const dwo_unit *b) {
    if (a->section != b->section) return a->section->buffer < b->section->buffer;
    return a->sect_off < b->sect_off;
  });
  for (const dwo_unit *unit : units) {
    signatured_type *sig = lookup_dwo_signatured_type(cu, unit->signature);
    if (!sig) continue;
    // Loading is done here only when the unit was newly queued. The unit is recorded as imported
    // below in either case, so the dependency is kept even if it was read before.
    if (queue_unit_if_needed(nullptr, &sig->per_cu, cu->lang)) load_full_type_unit(&sig->per_cu);
    if (!p->imported_units)
      p->imported_units = std::make_unique<std::vector<dwarf2_per_cu_data *>>();
    p->imported_units->push_back(&sig->per_cu);
  }
}

// A split unit uses its own file's sections and others the objfile's. The flag chooses between
// .debug_macro and the older .debug_macinfo, and the result may describe an absent section.
dwarf2_section_info *unit_macro_section(dwarf2_cu *cu, bool is_macro_section) {
  if (cu->dwo_unit) {
    dwo_sections &s = cu->dwo_unit->file->sections;
    return is_macro_section ? &s.macro : &s.macinfo;
  }
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  // A supplementary file carries .debug_macro only.
  if (cu->per_cu->in_supplementary && is_macro_section)
    if (supplementary_file *supp = get_supplementary_file(state)) return &supp->macro;
  return is_macro_section ? &state->macro : &state->macinfo;
}
