// Object files: creation and deletion with the order of notices the rest
// of the debugger relies on, the shared data of one file, separate debug
// links, relocation, and the program space's section map.
#include "zek/symtab/objfiles.h"

#include <algorithm>
#include <cstring>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/progspace.h"
#include "zek/support/observable.h"
#include "zek/support/utils.h"
#include "zek/symtab/zek_vof.h"
#include "zek/types/type_objfile.h"
#include "zek/value/internalvar.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symbol_reader.h"
#include "zek/symtab/symtab_storage.h"
#include "zek/types/complaints.h"
#include "zek/symtab/symtab_hooks.h"

namespace {

// Builds, links, moves and destroys objfile records, and answers address lookups over the sections
// of the files loaded in a program space. A constructor given a handle fills the section table,
// attaches the shared data and joins the program space's list; the destructor undoes this in a
// fixed order. Section addresses derive from section_offsets, so a change of offsets must be
// followed by objfile_refresh_section_addresses and a dirty section map. The map is rebuilt
// lazily: changes only set flags, and the next find_pc_section_in_map that sees them sorts the
// sections again.
constexpr char zek_source_file[] = "zek/objfiles";

// Adapter for registry_container_free_data: each key's own free function receives the container
// and the value held in its slot.
void call_free(void (*func)(void *, void *), void *container, void *value) {
  func(container, value);
}

// The shared data of a handle, freed when the handle closes; registered at
// start-up, before any handle has registry slots.
registry_data *shared_data_key() {
  static registry_data *const key = register_vof_data_key(
      nullptr, [](void *, void *value) { delete static_cast<objfile_shared_data *>(value); });
  return key;
}

// Slots are indexed by section index, with the last four reserved for the common, undefined,
// absolute and indirect pseudo-sections. With a count of 10, real sections use 0 to 5 and the
// pseudo-sections 6 to 9. The section map keeps pointers into this vector, so it must not be
// resized while a map built from it is in use.
void build_objfile_section_table(objfile *of) {
  int count = zek_vof_count_sections(of->ovof);
  of->sections.assign(static_cast<size_t>(count), obj_section{});
  auto fill = [&](int index, vof_section *s) {
    obj_section &os = of->sections[static_cast<size_t>(index)];
    os.of = of;
    os.the_vof_section = s;
    os.name = s->name;
    os.overlay_mapped = 0;
  };
  // Sections without ALLOC are passed over and their slots stay blank, which is why later walks
  // test the_vof_section before using an entry.
  for (vof_section *s = vof_first_section(of->ovof); s; s = s->next)
    if ((s->flags & ALLOC) && s->index >= 0 && s->index < count - 4) fill(s->index, s);
  int n = count - 4;
  fill(n, vof_com_section_ptr);
  fill(n + 1, vof_und_section_ptr);
  fill(n + 2, vof_abs_section_ptr);
  fill(n + 3, vof_ind_section_ptr);
}

// Needs a non-null pspace. A missing entry is an internal error, so an objfile can't be unlinked
// twice unnoticed.
void unlink_objfile(objfile *of) {
  auto &list = of->pspace->objfiles;
  auto it = std::find(list.begin(), list.end(), of);
  if (it == list.end())
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "unlink_objfile: objfile already unlinked");
  list.erase(it);
}

}  // namespace

void _initialize_objfiles() { (void)shared_data_key(); }

objfile_shared_data::objfile_shared_data() { obstack_init(&storage); }

// Freeing the obstack from null releases everything placed on it, including the main name copied
// by record_objfile_main_name.
objfile_shared_data::~objfile_shared_data() { obstack_free(&storage, nullptr); }

// Objfiles opened on one handle get the same record back, except when the handle needs relocation:
// then nothing is stored, and every call makes a new record that its objfile must own.
objfile_shared_data *objfile_shared_data_for(vof *handle) {
  if (handle)
    if (auto *found = static_cast<objfile_shared_data *>(fetch_vof_data(handle, shared_data_key())))
      return found;
  auto *data = new objfile_shared_data;
  if (handle) {
    // Relocatable objects get a record per objfile: their addresses
    // depend on where each copy is placed.
    if (!vof_handle_needs_relocation(handle)) store_vof_data(handle, shared_data_key(), data);
    data->arch = zekarch_for_object_file(handle);
  }
  return data;
}

// An objfile made this way has no handle and is not added to a program space's list. Its name is
// kept as given, and it owns its shared data.
objfile::objfile(zekarch *arch_, std::string name_) : arch(arch_), name(std::move(name_)) {
  obstack_init(&objfile_obstack);
  registry_alloc_data(&objfile_data_registry(), &data);
  flags = OBJF_NOT_FILENAME;
  shared_data = new objfile_shared_data;
  shared_data->arch = arch_;
  owns_shared_data = true;
}

// A null name is accepted only with a null handle and OBJF_NOT_FILENAME set. Section addresses are
// not computed here; they follow once offsets are known and objfile_refresh_section_addresses
// runs.
objfile::objfile(vof *handle, const char *name_, unsigned flags_) : arch(nullptr), flags(flags_) {
  if (!name_) {
    zek_assert_as(handle == nullptr, "avof == NULL");
    zek_assert_as((flags & OBJF_NOT_FILENAME) != 0, "(flags & OBJF_NOT_FILENAME) != 0");
  }
  pspace = current_program_space();
  obstack_init(&objfile_obstack);
  registry_alloc_data(&objfile_data_registry(), &data);
  if (!name_) {
    name = "<<anonymous objfile>>";
  } else if ((flags & OBJF_NOT_FILENAME) || is_target_filename(name_)) {
    name = name_;
  } else {
    // Plain file names are made absolute so that a later change of working directory does not
    // alter which file the name means.
    name = zek_abspath(name_);
  }
  ovof = handle;
  // This reference is given back by zek_vof_unref in the destructor.
  zek_vof_ref(handle);
  if (handle) {
    mtime = zek_vof_data(handle)->mtime;
    build_objfile_section_table(this);
  }
  shared_data = objfile_shared_data_for(handle);
  // If the handle's slot holds this very record, closing the handle frees it. Otherwise, with no
  // handle or with a relocatable one, the destructor has to delete it.
  owns_shared_data = handle == nullptr || fetch_vof_data(handle, shared_data_key()) != shared_data;
  arch = shared_data->arch;
  pspace->objfiles.push_back(this);
  // The next pc lookup rebuilds the section map because of this flag, unless the map is frozen.
  pspace->new_objfiles_available = true;
}

objfile::~objfile() {
  // Observers are told first, while the sections, the registry slots and the storage are all still
  // in place.
  if (pspace) zek::observers::events.free_objfile.notify(this);
  // Printed and kept values outlive the file: their types are copied out
  // before its storage goes.
  keep_values_past_objfile(this);
  while (separate_debug_objfile) delete separate_debug_objfile;
  if (objfile *parent = separate_debug_objfile_backlink) {
    // Walking the address of the link, not the node, lets the head and a middle entry be removed
    // by the same assignment.
    objfile **link = &parent->separate_debug_objfile;
    while (*link && *link != this) link = &(*link)->separate_debug_objfile_link;
    zek_assert_as(*link != nullptr, "child");
    *link = separate_debug_objfile_link;
  }
  if (pspace) {
    m_object_reader->finish(this);
  }
  // The registry's free functions receive the objfile itself, so they run while its shared data
  // and handle are still held.
  registry_container_free_data(&objfile_data_registry(), call_free, this, &data);
  if (owns_shared_data) delete shared_data;
  // Dropping the reference may close the handle, which frees shared data stored on it; shared_data
  // must not be used after this.
  zek_vof_unref(ovof);
  if (pspace) {
    unlink_objfile(this);
    if (pspace->symfile_objfile == this) pspace->symfile_objfile = nullptr;
    // The map holds pointers to this file's sections, which are about to go, so it has to be
    // rebuilt before the next lookup.
    pspace->section_map_dirty = true;
  }
  // Its dictionaries may live on the obstack.
  symtab_storage.reset();
  obstack_free(&objfile_obstack, nullptr);
}

// The part after the last slash: "/usr/lib/libm.so" gives "libm.so", and a name without a slash is
// returned whole. The pointer is into the objfile's name and lives only as long as that does.
const char *objfile_short_name(const objfile *of) {
  const char *slash = std::strrchr(of->name.c_str(), '/');
  return slash ? slash + 1 : of->name.c_str();
}

// A negative index means the section was never set and is an internal error. An index past the
// table yields 0, so a file with no offsets yet reads as unmoved.
uint64_t objfile_section_offset(const objfile *of, int index) {
  if (index < 0) raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
  return static_cast<size_t>(index) < of->section_offsets.size()
             ? of->section_offsets[static_cast<size_t>(index)]
             : 0;
}

// Recomputes the half-open range of each section from its vma, so repeated calls do not
// accumulate. A vma of 0x1000, size 0x200 and offset 0x5000 give [0x6000, 0x6200).
void objfile_refresh_section_addresses(objfile *of) {
  for (size_t i = 0; i < of->sections.size(); ++i) {
    obj_section &os = of->sections[i];
    if (!os.the_vof_section) continue;
    uint64_t offset = i < of->section_offsets.size() ? of->section_offsets[i] : 0;
    os.addr = os.the_vof_section->vma + offset;
    os.endaddr = os.addr + os.the_vof_section->size;
  }
}

bool objfile_has_quick_symbols(objfile *of) {
  const debug_info_reader *reader = of->debug_reader();
  // A reader whose partial symbols are still unread counts as having some, so asking does not
  // force the read.
  if (!(of->flags & OBJF_QUICK_SYMS_READ) && reader->reads_psymbols()) return true;
  return reader->has_symbols(of);
}

bool objfile_has_compunits(const objfile *of) { return of->compunits != nullptr; }

bool objfile_has_any_symbols(objfile *of) {
  for (objfile *o : objfile_and_separate_debug(of))
    if (objfile_has_quick_symbols(o) || objfile_has_compunits(o)) return true;
  return false;
}

// Ranges are half-open, so endaddr itself is outside. Pseudo-sections are skipped, and an overlay
// section counts only while it is mapped.
bool objfile_contains_address(objfile *of, uint64_t addr) {
  for (obj_section &os : of->sections) {
    if (!os.the_vof_section || vof_is_const_section(os.the_vof_section)) continue;
    if (is_overlay_section(&os) && !overlay_section_is_mapped(&os)) continue;
    if (os.addr <= addr && addr < os.endaddr) return true;
  }
  return false;
}

void record_objfile_main_name(objfile *of, const char *name, language lang) {
  objfile_shared_data *d = of->shared_data;
  // Recording the same name again updates just the language, which avoids another copy on an
  // obstack that is freed only as a whole.
  if (d->main_name && name && std::strcmp(d->main_name, name) == 0) {
    d->main_language = lang;
    return;
  }
  d->main_name =
      name ? static_cast<const char *>(obstack_copy0(&d->storage, name, std::strlen(name)))
           : nullptr;
  d->main_language = lang;
}

// The debug file must be unattached and the parent must not be a debug file itself. The chain
// grows at its head, while the list keeps the debug file directly before its parent: adding A then
// B gives the chain B, A and the list order A, B, parent.
void add_separate_debug_objfile(objfile *debug, objfile *parent) {
  zek_assert_as(debug && parent, "objfile && parent");
  zek_assert_as(debug->separate_debug_objfile_backlink == nullptr,
                "objfile->separate_debug_objfile_backlink == NULL");
  zek_assert_as(debug->separate_debug_objfile_link == nullptr,
                "objfile->separate_debug_objfile_link == NULL");
  zek_assert_as(debug->separate_debug_objfile == nullptr,
                "objfile->separate_debug_objfile == NULL");
  zek_assert_as(parent->separate_debug_objfile_backlink == nullptr,
                "parent->separate_debug_objfile_backlink == NULL");
  debug->separate_debug_objfile_backlink = parent;
  debug->separate_debug_objfile_link = parent->separate_debug_objfile;
  parent->separate_debug_objfile = debug;
  // Unlinking comes before the search because erasing and inserting invalidate iterators into the
  // list.
  unlink_objfile(debug);
  auto &list = parent->pspace->objfiles;
  auto it = std::find(list.begin(), list.end(), parent);
  if (it == list.end())
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "put_objfile_before: before objfile not in list");
  list.insert(it, debug);
}

// Returns the file itself first, then its debug files in chain order, each followed by its own
// children.
std::vector<objfile *> objfile_and_separate_debug(objfile *of) {
  std::vector<objfile *> out{of};
  // Depth first; the tree is one level deep in practice, a guard keeps a
  // broken chain from looping.
  std::vector<objfile *> stack;
  for (objfile *c = of->separate_debug_objfile; c; c = c->separate_debug_objfile_link)
    stack.push_back(c);
  // The stack pops from the back, so a chain c1, c2 is stored as c2, c1 for c1 to come out first.
  std::reverse(stack.begin(), stack.end());
  while (!stack.empty()) {
    objfile *c = stack.back();
    stack.pop_back();
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    out.push_back(c);
    std::vector<objfile *> kids;
    for (objfile *k = c->separate_debug_objfile; k; k = k->separate_debug_objfile_link)
      kids.push_back(k);
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
  return out;
}

// Files are gathered first because deleting one erases it from the list being walked. Separate
// debug files are left out: their parent's destructor deletes them, and listing them too would
// delete them twice.
void purge_shared_library_objfiles() {
  program_space *ps = current_program_space();
  std::vector<objfile *> doomed;
  for (objfile *of : ps->objfiles)
    if ((of->flags & OBJF_FROM_SHLIB) && !(of->flags & OBJF_BY_USER) &&
        !of->separate_debug_objfile_backlink)
      doomed.push_back(of);
  for (objfile *of : doomed) delete of;
}

// Only the entries present in both vectors are compared and copied. Returns false, leaving the
// section map alone, when none of them differ.
bool objfile_apply_offsets(objfile *of, const std::vector<uint64_t> &new_offsets) {
  bool changed = false;
  for (size_t i = 0; i < of->section_offsets.size() && i < new_offsets.size(); ++i)
    if (new_offsets[i] != of->section_offsets[i]) changed = true;
  if (!changed) return false;
  // Minimal symbols keep raw addresses; full symbol tables come later and
  // will move here with their compunits.
  for (size_t i = 0; i < of->section_offsets.size() && i < new_offsets.size(); ++i)
    of->section_offsets[i] = new_offsets[i];
  of->last_pc_unit = {};
  objfile_refresh_section_addresses(of);
  mark_section_map_dirty();
  return true;
}

// The slide replaces the offsets and is not added to them: sliding by 0x1000 twice leaves every
// offset at 0x1000, and the second call changes nothing.
void objfile_slide(objfile *of, uint64_t slide) {
  bool changed = false;
  for (objfile *o : objfile_and_separate_debug(of)) {
    std::vector<uint64_t> offsets(o->section_offsets.size(), slide);
    // The compound assignment evaluates the call every time, so debug files still move after the
    // main file has reported a change.
    changed |= objfile_apply_offsets(o, offsets);
  }
  if (changed) reset_all_breakpoint_locations();
}

bool any_objfile_has_full_symbols() {
  // Separate debug files sit in this list beside their parents, so a plain walk reaches them too.
  for (objfile *of : current_program_space()->objfiles)
    if (objfile_has_compunits(of)) return true;
  return false;
}
bool any_objfile_has_partial_symbols() {
  for (objfile *of : current_program_space()->objfiles)
    if (objfile_has_quick_symbols(of)) return true;
  return false;
}

void expand_symtabs_matching_all(const quick_file_matcher *file_matcher,
                                 const lookup_name_info *name,
                                 const quick_symbol_matcher *symbol_matcher,
                                 const quick_expansion_notifier *notify, int kind) {
  for (objfile *of : current_program_space()->objfiles)
    of->debug_reader()->expand_symtabs_matching(of, file_matcher, name, symbol_matcher, notify,
                                                kind);
}
void map_symbol_filenames_all(const quick_file_name_callback &callback, bool need_fullname) {
  for (objfile *of : current_program_space()->objfiles)
    of->debug_reader()->map_symbol_filenames(of, callback, need_fullname);
}

// Writes *addr only when it returns true. A negative entry section means the address is used
// unshifted; otherwise an entry at 0x1040 with a section offset of 0x5000 gives 0x6040.
bool entry_point_if_known(uint64_t *addr) {
  objfile *main = current_program_space()->symfile_objfile;
  if (!main || !main->shared_data->entry_known) return false;
  int index = main->shared_data->entry_section;
  *addr = main->shared_data->entry_address + (index >= 0 ? objfile_section_offset(main, index) : 0);
  return true;
}

uint64_t entry_point_or_error() {
  uint64_t addr;
  if (!entry_point_if_known(&addr)) raise_error("Entry point address is not known.");
  return addr;
}

// ---- Section map

void mark_section_map_dirty() { current_program_space()->section_map_dirty = true; }

namespace {

bool is_map_candidate(const obj_section &os) {
  if (!os.the_vof_section || vof_is_const_section(os.the_vof_section)) return false;
  // A thread-local section's vma is not where any thread's copy lives, so it must not claim that
  // address range.
  if (os.the_vof_section->flags & THREAD_LOCAL) return false;
  // With overlay debugging, a section loaded apart from where it runs is
  // found through the mapped-overlay check only.
  if (overlay_config.overlay_debugging && os.the_vof_section->lma != 0 &&
      os.the_vof_section->lma != os.the_vof_section->vma)
    return false;
  return true;
}

// Checks the link from both sides, so the order of the arguments does not matter.
bool debug_pair(const objfile *a, const objfile *b) {
  return a->separate_debug_objfile == b || b->separate_debug_objfile == a;
}

size_t list_position(const program_space *ps, const objfile *of) {
  auto it = std::find(ps->objfiles.begin(), ps->objfiles.end(), of);
  zek_assert_as(it != ps->objfiles.end(), "objfile not found");
  return static_cast<size_t>(it - ps->objfiles.begin());
}

// Leaves a map ordered by start address with overlapping sections removed, as the binary search in
// find_pc_section_in_map requires.
void update_section_map(program_space *ps) {
  std::vector<obj_section *> map;
  for (objfile *of : ps->objfiles)
    for (obj_section &os : of->sections)
      if (is_map_candidate(os)) map.push_back(&os);
  std::stable_sort(map.begin(), map.end(), [ps](const obj_section *a, const obj_section *b) {
    if (a->addr != b->addr) return a->addr < b->addr;
    // Both pointers are into the same file's section vector, so comparing them gives section table
    // order.
    if (a->of == b->of) return a < b;
    if (debug_pair(a->of, b->of)) return false;
    return list_position(ps, a->of) < list_position(ps, b->of);
  });
  // A separate debug file's copy of a section gives way to the executable's.
  std::vector<obj_section *> kept;
  for (size_t i = 0; i < map.size(); ++i) {
    if (i + 1 < map.size() && map[i]->addr == map[i + 1]->addr &&
        debug_pair(map[i]->of, map[i + 1]->of)) {
      // Only the executable of the pair has separate_debug_objfile set. If both files have a
      // section at 0x401000, the executable's is kept, and the extra increment consumes the other.
      kept.push_back(map[i]->of->separate_debug_objfile ? map[i] : map[i + 1]);
      ++i;
      continue;
    }
    kept.push_back(map[i]);
  }
  // Overlapping sections: the first wins, the others are left out.
  std::vector<obj_section *> result;
  for (size_t i = 0; i < kept.size();) {
    obj_section *a = kept[i];
    result.push_back(a);
    size_t j = i + 1;
    // Overlap is measured against A alone. With A at [0x1000, 0x3000), sections starting at 0x1800
    // and 0x2800 are reported and dropped, while one at 0x3000 begins the next round even if a
    // dropped section reached past it.
    for (; j < kept.size() && kept[j]->addr < a->endaddr; ++j) {
      obj_section *b = kept[j];
      int bits = a->of->arch ? zekarch_addr_bit(a->of->arch) : 64;
      report_symbol_reading_complaint(
          "unexpected overlap between:\n (A) section `%s' from `%s' [%s, %s)\n (B) section "
          "`%s' from `%s' [%s, %s).\nWill ignore section B",
          a->name, objfile_name(a->of), target_address_string(bits, a->addr),
          target_address_string(bits, a->endaddr), b->name, objfile_name(b->of),
          target_address_string(bits, b->addr), target_address_string(bits, b->endaddr));
    }
    i = j;
  }
  ps->section_map = std::move(result);
}

}  // namespace

obj_section *find_pc_section_in_map(uint64_t pc) {
  // Overlays are asked first because is_map_candidate can leave such sections out of the map.
  if (obj_section *s = mapped_overlay_section_at_pc(pc)) return s;
  program_space *ps = current_program_space();
  // A dirty map is rebuilt even when frozen. New objfiles alone wait while it is frozen, and their
  // flag stays set so that the rebuild happens afterwards.
  if (ps->section_map_dirty || (ps->new_objfiles_available && !ps->section_map_frozen)) {
    update_section_map(ps);
    ps->section_map_dirty = false;
    ps->new_objfiles_available = false;
  }
  auto &map = ps->section_map;
  // Finds the first section starting above pc, so the one before it is the sole candidate. With
  // [0x1000, 0x1200) and [0x2000, 0x2800), pc 0x1300 selects the first section and fails its end
  // check, giving null.
  auto it = std::upper_bound(map.begin(), map.end(), pc,
                             [](uint64_t p, const obj_section *s) { return p < s->addr; });
  if (it == map.begin()) return nullptr;
  obj_section *s = *(it - 1);
  return pc < s->endaddr ? s : nullptr;
}

namespace {

// The type system's view of the record: its storage, type count, names and
// the slot of its ready-made types.
class objfile_record_answers : public type_objfile {
 public:
  obstack *storage(objfile *of) override { return &of->objfile_obstack; }
  void count_type(objfile *of) override { ++of->n_types; }
  zekarch *arch(objfile *of) override { return objfile_architecture(of); }
  const char *name(const objfile *of) override { return objfile_name(of); }
  void *table(objfile *of) override {
    registry_data *k = key();
    // An objfile made before the key was registered may have too few slots; it reads as having no
    // table instead of being indexed out of range.
    return k->index < of->data.num_data ? registry_data_get(&of->data, k) : nullptr;
  }
  void set_table(objfile *of, void *table) override {
    // A key registered after the object file was made gets its slot now.
    registry_grow_data(&objfile_data_registry(), &of->data);
    registry_set_data(&of->data, key(), table);
  }

 private:
  static registry_data *key() {
    // Registered on first use with null callbacks, so the registry itself does not free the table.
    static registry_data *const types_key =
        registry_register_data(&objfile_data_registry(), nullptr, nullptr);
    return types_key;
  }
};

}  // namespace

void _install_objfiles() {
  // Static, so the installed object outlives this call.
  static objfile_record_answers type_objfile_answers;
  install_type_objfile(type_objfile_answers);
}
