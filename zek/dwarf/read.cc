// The DWARF reader's per-objfile state: locating the DWARF sections of an
// objfile's file, reading them on first use, the shared bounded readers,
// and the reader's settings and commands.
#include "zek/dwarf/read.h"
#include "zek/support/session_reset.h"

#include <sys/stat.h>

#include <cinttypes>
#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "vof/file.h"
#include "vof/debug.h"
#include "vof/section.h"
#include "vof/errors.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/dwarf/unit_services.h"

#include "zek/types/type_hooks.h"
#include "zek/support/registry.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/ui.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/complaints.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {
// Keeps the DWARF sections of each objfile in a dwarf2_per_objfile attached through the registry,
// and gives bounded access to their bytes. dwarf_objfile_has_info creates that state,
// locate_section files sections into it by name, and dwarf2_read_section loads a section on first
// use and caches the outcome. A cursor or string lookup works only on a section already read,
// since before that its buffer is null. A supplementary file named by the objfile is opened on
// demand and cached in the same state. _install_dwarf2_read must run before objfiles exist, so
// that the registry key is there.
const char zek_source_file[] = "zek/dwarf2/read";
}

// The rows fill the struct by position, so they must keep the order of its fields. Each holds the
// plain and the compressed name; .eh_frame has no compressed one, which section_matches_name
// accepts.
const dwarf2_debug_sections dwarf2_elf_names = {
    {".debug_info", ".zdebug_info"},
    {".debug_abbrev", ".zdebug_abbrev"},
    {".debug_line", ".zdebug_line"},
    {".debug_loc", ".zdebug_loc"},
    {".debug_loclists", ".zdebug_loclists"},
    {".debug_macinfo", ".zdebug_macinfo"},
    {".debug_macro", ".zdebug_macro"},
    {".debug_str", ".zdebug_str"},
    {".debug_line_str", ".zdebug_line_str"},
    {".debug_ranges", ".zdebug_ranges"},
    {".debug_rnglists", ".zdebug_rnglists"},
    {".debug_types", ".zdebug_types"},
    {".debug_addr", ".zdebug_addr"},
    {".debug_frame", ".zdebug_frame"},
    {".eh_frame", nullptr},
    {".zek_index", ".zzek_index"},
    {".debug_names", ".zdebug_names"},
    {".debug_aranges", ".zdebug_aranges"},
    // The string offsets that the string index forms of a DWARF 5 unit
    // go through.
    {".debug_str_offsets", ".zdebug_str_offsets"},
};

dwarf_read_settings dwarf_read_config;

// A null section name matches nothing, and a null entry in the row is skipped instead of being
// passed to strcmp.
bool section_matches_name(const char *section_name, const dwarf_section_name &row) {
  if (!section_name) return false;
  return (row.normal && std::strcmp(section_name, row.normal) == 0) ||
         (row.compressed && std::strcmp(section_name, row.compressed) == 0);
}

// A virtual section is a slice of another and is reached through containing_section, so only its
// size is tested. A real one is also empty when no section was found for it.
bool section_is_empty(const dwarf2_section_info *section) {
  if (section->is_virtual) return section->size == 0;
  return section->s.section == nullptr || section->size == 0;
}

namespace {

// The key is registered on the first call and the same one is returned afterwards. The registered
// deleter frees an objfile's state, so that state belongs to the registry once it is set.
registry_data *dwarf_key() {
  static registry_data *key = registry_register_data(
      &objfile_data_registry(), nullptr,
      [](void *, void *value) { delete static_cast<dwarf2_per_objfile *>(value); });
  return key;
}

struct section_row {
  const dwarf_section_name *name;
  dwarf2_section_info *info;
};

// Stores the section in the row whose name it has, replacing a section
// found earlier for that kind; false when no row has its name.
bool store_in_matching_row(vof_section *sect, std::span<const section_row> rows) {
  for (const section_row &r : rows) {
    if (!section_matches_name(sect->name, *r.name)) continue;
    *r.info = dwarf2_section_info{};
    r.info->s.section = sect;
    // Provisional until the section is read: dwarf2_read_section replaces it with the mapped size,
    // or with 0 on failure.
    r.info->size = sect->size;
    return true;
  }
  return false;
}

}  // namespace

void locate_section(dwarf2_per_objfile *state, const dwarf2_debug_sections &names,
                    vof_section *sect, uint64_t file_size) {
  // Any allocated section at address 0 makes address 0 a real address.
  if ((sect->flags & (ALLOC | LOAD)) && sect->vma == 0) state->section_at_zero = true;
  // Comes after the address test above, so an allocated section without contents, such as .bss,
  // still marks address 0 as used.
  if (!(sect->flags & HAS_CONTENTS)) return;
  // A compressed section may rightly expand to more than the file's size, so the limit applies
  // only to uncompressed ones.
  if (sect->size > file_size && sect->compress_status == COMPRESS_NONE) {
    report_warning("Discarding section %s which has a section size (%" PRIx64
                   ") larger than the file size [in module %s]",
                   sect->name, uint64_t(sect->size), vof_file_name(sect->owner));
    return;
  }
  const section_row rows[] = {
      {&names.info, &state->info},
      {&names.abbrev, &state->abbrev},
      {&names.line, &state->line},
      {&names.loc, &state->loc},
      {&names.loclists, &state->loclists},
      {&names.macinfo, &state->macinfo},
      {&names.macro, &state->macro},
      {&names.str, &state->str},
      {&names.line_str, &state->line_str},
      {&names.ranges, &state->ranges},
      {&names.rnglists, &state->rnglists},
      {&names.addr, &state->addr},
      {&names.frame, &state->frame},
      {&names.eh_frame, &state->eh_frame},
      {&names.zek_index, &state->zek_index},
      {&names.debug_names, &state->debug_names},
      {&names.debug_aranges, &state->debug_aranges},
      {&names.str_offsets, &state->str_offsets},
  };
  // An object file can hold many type sections, so each is appended to a list. The kinds in the
  // table keep one section, the last one found.
  if (section_matches_name(sect->name, names.types)) {
    dwarf2_section_info info;
    info.s.section = sect;
    info.size = sect->size;
    state->types.push_back(info);
    return;
  }
  store_in_matching_row(sect, rows);
}

supplementary_file *get_supplementary_file(dwarf2_per_objfile *state) {
  // Success is cached, and so is the absence of a link. An error is not, so a later call tries
  // again and may raise again.
  if (state->supplementary) return state->supplementary.get();
  if (state->no_supplementary || !state->of->ovof) return nullptr;
  objfile *of = state->of;
  // Cleared so that, if no name comes back, the error code tells a missing link section from one
  // that couldn't be read.
  vof_set_error(vof_error_none);
  vof_size_type id_length = 0;
  uint8_t *id_bytes = nullptr;
  // The name and the build id are heap blocks passed to the caller; the two smart pointers free
  // them on every way out, raised errors included.
  std::unique_ptr<char, void (*)(void *)> name(
      vof_get_alt_debuglink_info(of->ovof, &id_length, &id_bytes), std::free);
  std::unique_ptr<uint8_t, void (*)(void *)> id(id_bytes, std::free);
  if (!name) {
    if (vof_last_error() == vof_error_none) {
      state->no_supplementary = true;
      return nullptr;
    }
    raise_error("could not read '.gnu_debugaltlink' section: %s", vof_error_text(vof_last_error()));
  }
  std::string path = name.get();
  // A relative name is taken from the directory of the objfile's real path: ../x.debug beside
  // /opt/lib/a.so gives /opt/lib/../x.debug. An empty name yields the directory itself, which
  // fails the regular-file test and leaves the search to the build id.
  if (path.empty() || path[0] != '/') {
    std::unique_ptr<char, void (*)(void *)> real(resolve_real_path(objfile_name(of)), std::free);
    std::string dir = real ? real.get() : objfile_name(of);
    dir.erase(dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/'));
    path = dir + "/" + path;
  }
  // Only a regular file is opened: a name the file gives may be a device
  // or a pipe, whose open would wait for ever.
  struct stat status;
  bool regular = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  zek_vof_ref_ptr handle(regular ? zek_vof_open(path.c_str(), nullptr, -1) : nullptr);
  // A file found by name counts only if it is an object file with the expected build id. Otherwise
  // its handle is dropped and the build id alone is used to search.
  if (handle && (!vof_test_format(handle.get(), vof_object) ||
                 !build_id_matches(handle.get(), size_t(id_length), id.get())))
    handle = zek_vof_ref_ptr();
  if (!handle) handle = debug_file_by_build_id(size_t(id_length), id.get());
  if (!handle) raise_error("could not find '.gnu_debugaltlink' file for %s", objfile_name(of));
  auto supp = std::make_unique<supplementary_file>();
  // A plain pointer that doesn't keep the file open. The local handle gives up its reference on
  // return, so the objfile's file has to take one below.
  supp->handle = handle.get();
  const dwarf2_debug_sections &names = dwarf2_elf_names;
  const section_row rows[] = {
      {&names.abbrev, &supp->abbrev},
      {&names.info, &supp->info},
      {&names.str, &supp->str},
      {&names.line, &supp->line},
      {&names.macro, &supp->macro},
      {&names.zek_index, &supp->zek_index},
      {&names.debug_names, &supp->debug_names},
  };
  uint64_t file_size = vof_effective_file_size(handle.get());
  for (vof_section *sect = vof_first_section(handle.get()); sect; sect = sect->next) {
    // The same two filters as in locate_section, but without a warning.
    if (!(sect->flags & HAS_CONTENTS) ||
        (sect->size > file_size && sect->compress_status == COMPRESS_NONE))
      continue;
    store_in_matching_row(sect, rows);
  }
  // The objfile's handle keeps the file as long as it lives itself.
  if (handle.get() != of->ovof) zek_vof_keep_included(of->ovof, handle.get());
  // Stored only when everything has succeeded, so an error raised earlier leaves no half-filled
  // file in the state.
  state->supplementary = std::move(supp);
  return state->supplementary.get();
}

// Separates two cases: true with a null *supp means that the objfile names no supplementary file,
// while false means that it names one that couldn't be found or read. On false, *supp is left as
// it was.
bool readable_supplementary_file(dwarf2_per_objfile *state, supplementary_file **supp) {
  try {
    *supp = get_supplementary_file(state);
    return true;
  } catch (const zek_exception &) {
    return false;
  }
}

const char *read_supplementary_string(dwarf2_per_objfile *state, supplementary_file *supp,
                                      uint64_t offset) {
  // Has to come first, since the buffer and the final size are set by the read.
  dwarf2_read_section(state->of, &supp->str);
  const char *file = vof_file_name(supp->handle);
  if (!supp->str.buffer)
    raise_error("DW_FORM_GNU_strp_alt used without .debug_str section [in module %s]", file);
  if (offset >= supp->str.size)
    raise_error("DW_FORM_GNU_strp_alt pointing outside of .debug_str section [in module %s]", file);
  const char *text = reinterpret_cast<const char *>(supp->str.buffer) + offset;
  // A string running off the end of the section is no string.
  if (std::memchr(text, 0, size_t(supp->str.size - offset)) == nullptr)
    raise_error("DW_FORM_GNU_strp_alt pointing outside of .debug_str section [in module %s]", file);
  // An empty string is returned as null, as in read_string_at_section_offset. Other results point
  // into the section's buffer and live as long as it does.
  return *text ? text : nullptr;
}

// The architecture decides if one is set, then the file's own byte order. With neither, the answer
// is big-endian.
bool dwarf_objfile_big_endian(objfile *of) {
  if (of->arch != nullptr) return zekarch_byte_order(of->arch) == ZEKARCH_BIG;
  return of->ovof == nullptr || vof_big_endian(of->ovof);
}

// Only looks the state up; the result is null until dwarf_objfile_has_info has created it.
dwarf2_per_objfile *dwarf_objfile_state(objfile *of) {
  return static_cast<dwarf2_per_objfile *>(registry_data_get(&of->data, dwarf_key()));
}

bool dwarf_objfile_has_info(objfile *of, const dwarf2_debug_sections *names,
                            bool can_copy_relocations) {
  // Tested before any state is made, so an objfile with this flag gets none from here.
  if (of->flags & OBJF_SKIP_DEBUG_INFO) return false;
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  // The names and the relocation setting matter only on the call that creates the state; later
  // calls ignore them. The state stays attached even when the answer is false, so the sections
  // need not be located again.
  if (!state) {
    state = new dwarf2_per_objfile(of, names, can_copy_relocations);
    registry_set_data(&of->data, dwarf_key(), state);
  }
  // Units can't be decoded without their abbreviations, so both sections must be present, and as
  // real ones.
  return state->info.s.section != nullptr && !state->info.is_virtual &&
         state->abbrev.s.section != nullptr && !state->abbrev.is_virtual;
}

// Goes down one level only: a virtual section must lie in a real one. The result is null when no
// section was found for this kind.
vof_section *get_section_vof_section(const dwarf2_section_info *section) {
  if (section->is_virtual) {
    section = section->s.containing_section;
    zek_assert_as(!section->is_virtual, "!section->is_virtual");
  }
  return section->s.section;
}

vof *get_section_vof_owner(const dwarf2_section_info *section) {
  vof_section *s = get_section_vof_section(section);
  return s ? s->owner : nullptr;
}

// Requires a section that was found; the assertion stops a null one. section_file_name and
// section_id accept that case and return an empty name and 0.
const char *get_section_name(const dwarf2_section_info *section) {
  vof_section *s = get_section_vof_section(section);
  zek_assert_as(s != nullptr, "sectp != NULL");
  return s->name;
}

const char *section_file_name(const dwarf2_section_info *section) {
  vof *owner = get_section_vof_owner(section);
  return owner ? vof_file_name(owner) : "";
}

unsigned get_section_flags(const dwarf2_section_info *section) {
  vof_section *s = get_section_vof_section(section);
  zek_assert_as(s != nullptr, "sectp != NULL");
  return s->flags;
}

int section_id(const dwarf2_section_info *section) {
  vof_section *s = get_section_vof_section(section);
  return s ? s->id : 0;
}

vof_cursor section_cursor(const dwarf2_section_info *section) {
  vof *owner = get_section_vof_owner(section);
  // Without an owner there is no section to read, so the default order has nothing to decode.
  bool big = owner ? vof_big_endian(owner) : true;
  // An unread or missing section gives a cursor of length 0, even if its size is already set, so
  // reads fail instead of following a null buffer.
  return vof_cursor(section->buffer, section->buffer ? size_t(section->size) : 0, big);
}

void dwarf2_read_section(objfile *of, dwarf2_section_info *info) {
  if (info->readin) return;
  info->buffer = nullptr;
  // Set before the work, so each section is tried once. After a failure, later calls return at
  // once and leave the buffer null.
  info->readin = true;
  if (section_is_empty(info)) return;
  if (info->is_virtual) {
    dwarf2_section_info *containing = info->s.containing_section;
    vof_section *sect = get_section_vof_section(info);
    if (sect->flags & RELOC)
      raise_error(
          "Dwarf Error: DWP format V2 with relocations is not supported in section %s "
          "[in module %s]",
          get_section_name(info), section_file_name(info));
    // The containing section is read whole and shared by its slices. It is a real one, as
    // get_section_vof_section asserted above, so the recursion ends there.
    dwarf2_read_section(of, containing);
    // Written with a subtraction so that a large offset plus size can't wrap; the first test keeps
    // the subtraction from going below 0. In a section of 0x100 bytes, offset 0xf0 with size 0x20
    // fails, as only 0x10 remain.
    zek_assert_as(info->virtual_offset <= containing->size &&
                      info->size <= containing->size - info->virtual_offset,
                  "info->virtual_offset + info->size <= containing_section->size");
    zek_assert_as(containing->buffer != nullptr, "containing_section->buffer != NULL");
    info->buffer = containing->buffer + info->virtual_offset;
    return;
  }
  vof_section *sect = info->s.section;
  // Without relocations the file's bytes can be used as they are, so they are mapped and not
  // copied into the obstack.
  if (!(sect->flags & RELOC)) {
    vof_size_type size = 0;
    info->buffer = zek_vof_map_section(sect, &size);
    // A failed mapping raises no error here; the section just becomes empty, and callers see that
    // in their offset checks.
    info->size = info->buffer ? size : 0;
    return;
  }
  // Relocatable objects: the contents relocated by the symbol reader, when
  // it relocates, else the raw bytes, in the objfile's obstack.
  auto *buf = static_cast<uint8_t *>(obstack_alloc(&of->objfile_obstack, size_t(info->size)));
  // A null result means that the symbol reader didn't relocate the section, and the raw contents
  // are read below.
  if (of->has_reader())
    if (uint8_t *relocated = symfile_relocate_debug_section(of, sect, buf)) {
      info->buffer = relocated;
      return;
    }
  if (!vof_get_section_contents(sect->owner, sect, buf, 0, info->size)) {
    // Zeroed before the raise: readin is already set, so later callers get no second error and
    // must find a section with no bytes.
    info->size = 0;
    raise_error("Dwarf Error: Can't read DWARF data in section %s [in module %s]",
                get_section_name(info), section_file_name(info));
  }
  info->buffer = buf;
}

vof_size_type section_size(objfile *of, dwarf2_section_info *section) {
  // Reading can change the size, so the value is taken afterwards.
  dwarf2_read_section(of, section);
  return section->size;
}

// For callers that can carry on with a default, as decode_simple_location does by returning 0;
// section_overflow_error raises instead and doesn't return.
void section_overflow_complaint(const dwarf2_section_info *section) {
  complaint("debug info runs off end of %s section [in module %s]", get_section_name(section),
            section_file_name(section));
}

void section_overflow_error(const dwarf2_section_info *section) {
  raise_error("Dwarf Error: debug info runs off end of %s section [in module %s]",
              get_section_name(section), section_file_name(section));
}

const char *read_string_at_section_offset(objfile *of, uint64_t offset,
                                          dwarf2_section_info *section, const char *form,
                                          const char *section_name) {
  dwarf2_read_section(of, section);
  if (!section->buffer)
    raise_error("%s used without %s section [in module %s]", form, section_name, objfile_name(of));
  if (offset >= section->size)
    raise_error("%s pointing outside of %s section [in module %s]", form, section_name,
                objfile_name(of));
  vof_cursor in = section_cursor(section);
  // Can't fail: the buffer is present and the offset was found to be below the size, which is the
  // cursor's length.
  static_cast<void>(in.seek(size_t(offset)));
  std::string_view s = in.cstr();
  // A string without its terminator inside the section runs off its end.
  if (in.failed())
    raise_error("%s pointing outside of %s section [in module %s]", form, section_name,
                objfile_name(of));
  // The text lies in the section's buffer with its terminator, as checked above, so data() serves
  // as a C string. An empty string becomes null, and callers must expect that.
  return s.empty() ? nullptr : s.data();
}

uint64_t read_offset_1(vof_cursor &in, unsigned offset_size) {
  // Offsets take 4 bytes in 32-bit DWARF and 8 in the 64-bit format. Another size is an error in
  // the caller, not in the input, hence the internal error.
  if (offset_size != 4 && offset_size != 8)
    raise_internal_error(zek_source_file, __LINE__, "read_offset_1: bad switch [in module %s]", "");
  return in.uval(offset_size);
}

// The bytes 0x80 0x01 give 128 and a length of 2. A failed read sets the length to 0, so callers
// should look at in.failed() before they use the value. The length pointer may be null.
uint64_t read_uleb128(vof_cursor &in, unsigned *length) {
  size_t before = in.pos();
  uint64_t v = in.uleb();
  if (length) *length = in.failed() ? 0 : unsigned(in.pos() - before);
  return v;
}

// Same rules as read_uleb128, with the sign taken from the last byte: 0x80 0x7f gives -128 and a
// length of 2.
int64_t read_sleb128(vof_cursor &in, unsigned *length) {
  size_t before = in.pos();
  int64_t v = in.sleb();
  if (length) *length = in.failed() ? 0 : unsigned(in.pos() - before);
  return v;
}

void dwarf2_get_section_info(objfile *of, int which, vof_section **section, const uint8_t **buffer,
                             vof_size_type *size) {
  // 0 asks for .debug_frame and 1 for .eh_frame; other values are a caller's mistake.
  if (which != 0 && which != 1) zek_assert_not_reached("unexpected section");
  *section = nullptr;
  *buffer = nullptr;
  *size = 0;
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  // The outputs are already cleared, so a caller sees an objfile without DWARF state as one with a
  // null section of size 0.
  if (!state) return;
  dwarf2_section_info *info = which == 0 ? &state->frame : &state->eh_frame;
  // Must precede the three assignments, because the buffer and the final size exist only after the
  // read.
  dwarf2_read_section(of, info);
  *section = get_section_vof_section(info);
  *buffer = info->buffer;
  *size = info->size;
}

cmd_list set_dwarf_cmdlist;
cmd_list show_dwarf_cmdlist;

// The reader is installed with the others, so its key must exist by then:
// registered before any objfile exists, every objfile has its slot.
void _install_dwarf2_read() {
  register_session_snapshot(dwarf_read_config);
  // Called for its effect: the first call registers the key, and the result isn't needed here.
  dwarf_key();
  register_debug_reader(debug_info_kind::dwarf, &elf_dwarf_psymbol_reader);
}
