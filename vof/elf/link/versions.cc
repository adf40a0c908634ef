// Symbol versions of an ELF link's output.  Sizing attaches a version-script
// node to every regular definition (versioned names f@V and f@@V find the
// node of V), builds the version definitions of .gnu.version_d and, from the
// shared libraries' versioned definitions the dynamic symbols use, the needs
// of .gnu.version_r; .dynstr offsets follow once .dynstr is final, and the
// final link writes each dynamic symbol's .gnu.version entry.
#include "vof/elf/link/versions.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/byteorder.h"
#include "vof/elf/link/link_internal.h"
#include "vof/link/liblink.h"

namespace {

// A null section counts as discarded. A section with no output section yet passes unless it is
// flagged EXCLUDE; one mapped to the absolute section is treated as dropped from the output.
bool section_discarded(const vof_section *s) {
  return s == nullptr || (s->flags & EXCLUDE) != 0 ||
         (s->output_section != nullptr && vof_is_abs_section(s->output_section));
}

// Null covers both the absence of a dynamic file and the absence of that section, so each caller
// has to test the result before it touches contents or flags.
vof_section *linker_section(vof_elf_link_hash_table *table, const char *name) {
  return table->dynamic_file ? vof_linker_created_section(table->dynamic_file, name) : nullptr;
}

const char *arena_copy(vof *file, const char *text, size_t length) {
  auto *copy = static_cast<char *>(vof_arena_alloc(file, length + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

// The node of the script named `version`; the entry takes it and, when the
// bare name matches only a local pattern of it, may be hidden.
vof_version_node *node_of_version(vof_link_info *info, vof_elf_link_hash_entry *h,
                                  const std::string &bare, const char *version, bool *hide) {
  for (vof_version_node *t = info->version_script; t; t = t->next) {
    if (!t->name || std::strcmp(t->name, version) != 0) continue;
    // The node is recorded before any pattern is tried, so the entry has its version even if no
    // pattern of the node matches its bare name.
    h->dyn().version_info.node = t;
    t->version_used = 1;
    vof_version_pattern *d = nullptr;
    if (t->global.list && t->match) d = t->match(&t->global, nullptr, bare.c_str());
    // Global patterns win: locals are tried only when no global one matched. A local match asks
    // for hiding only if the entry already has a dynamic index and the link does not export
    // everything. A node made by new_version_node has neither lists nor a match function, so it
    // passes through without hiding anything.
    if (!d && t->local.list && t->match) {
      d = t->match(&t->local, nullptr, bare.c_str());
      if (d && h->peek().dynamic_index != -1 && !info->export_all_dynamic) *hide = true;
    }
    return t;
  }
  return nullptr;
}

// An executable exports a symbol of a version no script names: the version
// is made, numbered after the script's named versions.
vof_version_node *new_version_node(vof_link_info *info, const char *version) {
  vof *output = info->output_file;
  auto *node = static_cast<vof_version_node *>(vof_arena_zalloc(output, sizeof(vof_version_node)));
  const char *name = node ? arena_copy(output, version, std::strlen(version)) : nullptr;
  if (!name) return nullptr;
  node->name = name;
  // The arena zeroes the node, and zero would read as a .dynstr slot already assigned. ~0u marks a
  // version whose name has not been written to a definition yet.
  node->version_name_index = ~0u;
  // Being marked as used keeps this node, which has no patterns, from getting the weak flag when
  // its definition is built.
  node->version_used = 1;
  // Numbers start at 1, and an anonymous first node, numbered 0, is not counted. With named nodes
  // 1 and 2 the new one gets 3; with just the anonymous node it gets 1. The loop also leaves slot
  // at the list's terminating null, where the node is appended, so a later symbol of the same
  // version finds it through node_of_version.
  unsigned number = 1;
  vof_version_node **slot = &info->version_script;
  for (; *slot; slot = &(*slot)->next)
    if (*slot != info->version_script || (*slot)->version_number != 0) ++number;
  node->version_number = number;
  *slot = node;
  return node;
}

// Tells _vof_elf_assign_symbol_version how to go on: done and hidden finish the symbol, kept lets
// it go on to the ordinary script lookup if it still has no node, and failed stops the walk.
enum class versioned_result { done, hidden, kept, failed };

// A name with "@" that has no node yet: the node of its version.
versioned_result assign_versioned_name(vof_link_info *info, vof_elf_link_hash_entry *h,
                                       const char *at) {
  // For f@@V the pointer first lands on the second "@" and is moved on to V; for f@V it is at V
  // already. A name that ends in its mark, such as f@, has an empty version and needs no node.
  const char *version = at + 1;
  if (*version == '@') ++version;
  if (*version == '\0') return versioned_result::done;
  const char *name = elf_entry_name(h);
  // Patterns are matched against the name without its version, so f@V is tested as f.
  std::string bare(name, size_t(at - name));
  bool hide = false;
  vof_version_node *node = node_of_version(info, h, bare, version, &hide);
  // Hiding waits until node_of_version has returned, because its pattern test reads the dynamic
  // index of the entry.
  if (hide) elf_hide_symbol(info, h, true);
  if (node) return hide ? versioned_result::hidden : versioned_result::kept;
  // An executable may introduce a version of its own, but only for a symbol that is in the dynamic
  // symbol table. For any other output an unknown version is an error.
  if (elf_output_executable(info)) {
    if (h->peek().dynamic_index == -1) return versioned_result::kept;
    node = new_version_node(info, version);
    if (!node) return versioned_result::failed;
    h->dyn().version_info.node = node;
    return versioned_result::kept;
  }
  _vof_report_error("%pB: version node not found for symbol %s", info->output_file, name);
  vof_set_error(vof_error_bad_value);
  return versioned_result::failed;
}

// Separates the two uses of version_info: for these symbols the index comes from the script node,
// for the others from a shared library's verdef record.
bool regular_or_common(const vof_elf_link_hash_entry *h) {
  return h->defined_regular || elf_common_definition(h);
}

void put16(const vof *output, unsigned value, uint8_t *place) {
  if (vof_big_endian(output))
    vof_put_be16(value, place);
  else
    vof_put_le16(value, place);
}

// Null means failure, and a size of zero gives null too. Both callers first rule out the empty
// case by excluding the section, so they can treat null as an error.
uint8_t *zeroed_contents(vof *output, vof_section *s, uint64_t size) {
  if (!vof_set_section_size(s, size) || size == 0) return nullptr;
  auto *contents = static_cast<uint8_t *>(vof_arena_zalloc(output, size));
  if (contents) {
    s->contents = contents;
    s->flags |= CONTENTS_IN_MEMORY;
  }
  return contents;
}

// The absolute symbol that names a version in .dynsym; null on failure.
vof_elf_link_hash_entry *version_symbol(vof_link_info *info, vof_elf_link_hash_table *table,
                                        const char *name, vof_version_node *node) {
  // The symbol is added on behalf of the dynamic file as an absolute global of value 0. The flags
  // set afterwards make it a regular ELF object definition, and recording it as dynamic gives it a
  // .dynsym entry.
  vof *dynobj = table->dynamic_file;
  vof_link_hash_entry *added = nullptr;
  if (!_vof_generic_link_add_one_symbol(info, dynobj, name, SYM_GLOBAL, vof_abs_section_ptr, 0,
                                        nullptr, false, elf_backend(dynobj)->collect, &added))
    return nullptr;
  vof_elf_link_hash_entry *h = elf_entry(added);
  h->from_non_elf = 0;
  h->defined_regular = 1;
  h->elf_type = STT_OBJECT;
  h->dyn().version_info.node = node;
  if (!vof_elf_record_dynamic_symbol(info, h)) return nullptr;
  return h;
}

// The .dynstr slot a version definition names `h` by, one reference more.
uint64_t symbol_name_slot(vof_elf_link_hash_table *table, vof_elf_link_hash_entry *h) {
  // A symbol already in the dynamic table has its name in .dynstr, so that slot is shared and
  // gains a reference. Otherwise the name is added; callers check for ~0, the failure value.
  if (h->peek().dynamic_index != -1 && h->peek().dynstr_offset != 0) {
    vof_elf_strtab_addref(table->dynamic_strings, h->peek().dynstr_offset);
    return h->peek().dynstr_offset;
  }
  return vof_elf_strtab_add(table->dynamic_strings, elf_entry_name(h), false);
}

unsigned dependency_count(const vof_version_node *t) {
  unsigned n = 0;
  for (const vof_version_dependency *d = t->version_deps; d; d = d->next) ++n;
  return n;
}

// The named versions in order: the anonymous first node is not one, and an
// anonymous node after named ones may only end the list.
std::vector<vof_version_node *> numbered_nodes(vof_version_node *script) {
  std::vector<vof_version_node *> nodes;
  for (vof_version_node *t = script; t; t = t->next) {
    if (t->version_number == 0) {
      VOF_ASSERT(t == script || t->next == nullptr);
      continue;
    }
    nodes.push_back(t);
  }
  return nodes;
}

// State of the walk over the hash table. number is the next export reference to hand out, and
// failed lets the caller tell an allocation failure from a walk that finished.
struct need_walk {
  vof *output;
  uint32_t number;
  bool failed;
};

// The library whose versioned definition a dynamic symbol uses gets a need
// record, and that version an auxiliary record numbered after the output's
// own definitions.
bool find_version_dependencies(vof_elf_link_hash_entry *h, void *data) {
  auto *walk = static_cast<need_walk *>(data);
  // Only a symbol that a shared library defines, no regular object overrides and the dynamic
  // symbol table contains can cause a need.
  if (!h->defined_dynamic || h->defined_regular || h->peek().dynamic_index == -1) return true;
  if (h->link_entry.type == link_hash_indirect) return true;
  elf_verdef_record *def = h->peek().version_info.verdef;
  if (!def || !def->vd_owner || !def->vd_name_text) return true;
  vof *library = def->vd_owner;
  // Libraries of these classes get no need record. _vof_elf_symbol_version_index tests the same
  // mask and gives their symbols index 0; the two tests must agree, or a symbol would carry an
  // index that no record defines.
  if (vof_elf_dynamic_library_class(library) &
      (LIB_CLASS_AS_NEEDED | LIB_CLASS_FROM_NEEDED | LIB_CLASS_NO_NEEDED))
    return true;
  vof_elf_file_data *out = elf_data_of(walk->output);
  elf_verneed_record *need = out->version_needs;
  while (need && need->vn_owner != library) need = need->vn_next_record;
  if (!need) {
    need = static_cast<elf_verneed_record *>(
        vof_arena_zalloc(walk->output, sizeof(elf_verneed_record)));
    if (!need) {
      walk->failed = true;
      return false;
    }
    need->vn_owner = library;
    need->vn_next_record = out->version_needs;
    out->version_needs = need;
  }
  // Texts are compared by address, which relies on the symbols of one version sharing the same
  // verdef text. The first symbol of a version creates the record and later ones stop here, so
  // each record takes one number.
  for (elf_vernaux_record *a = need->vn_aux_records; a; a = a->vna_next_record)
    if (a->vna_name_text == def->vd_name_text) return true;
  auto *aux =
      static_cast<elf_vernaux_record *>(vof_arena_zalloc(walk->output, sizeof(elf_vernaux_record)));
  if (!aux) {
    walk->failed = true;
    return false;
  }
  aux->vna_name_text = def->vd_name_text;
  aux->vna_flags = def->vd_flags;
  aux->vna_next_record = need->vn_aux_records;
  need->vn_aux_records = aux;
  // With three output definitions, at indices 1 to 3, number starts at 3: the first needed version
  // stores 3 and gets index 4. With none it starts at 1 and gets index 2, clear of the reserved 0
  // and 1. The reference is kept in the library's record so that the symbol's .gnu.version entry
  // can be computed from it later.
  def->vd_export_ref = walk->number++;
  aux->vna_other = uint16_t(def->vd_export_ref + 1);
  return true;
}

// The name a need record gives its library: its soname, else its file's.
const char *library_name(vof *library) {
  // An empty needed name counts as missing. The fallback drops the directories, so dir/libx.so is
  // recorded as libx.so.
  const char *name = elf_data_of(library)->needed_name;
  if (name && *name) return name;
  return path_basename(library->file_name ? library->file_name : "");
}

}  // namespace

// ---------------------------------------------------------------------------
// Attaching versions to symbols
// ---------------------------------------------------------------------------

namespace {

// The first "@" of an entry's name.  The name of an entry known to have
// none is not read: a walk over many entries would fetch every name, from
// anywhere in memory, only to learn that.
const char *name_version_mark(const vof_elf_link_hash_entry *h) {
  if (h->plain_name) return nullptr;
  return std::strchr(elf_entry_name(h), '@');
}

}  // namespace

// Callback of a hash table walk: false ends the walk and is paired with walk->failed, while true
// moves on to the next entry, also for symbols that get no version.
bool _vof_elf_assign_symbol_version(vof_elf_link_hash_entry *h, void *data) {
  auto *walk = static_cast<vof_elf_version_walk *>(data);
  vof_link_info *info = walk->info;
  vof_elf_settle_record settle{info, false};
  // Settling comes first because the tests below read the definition flags it may change.
  if (!_vof_elf_settle_symbol_flags(h, &settle)) {
    walk->failed = true;
    return false;
  }
  if (!regular_or_common(h)) {
    // A definition that does not come from a regular object gets no script node, but if its
    // section was dropped from the output the symbol must not stay visible.
    if (elf_defined(h) && section_discarded(h->link_entry.u.def.section))
      elf_hide_symbol(info, h, true);
    return true;
  }
  const char *at = name_version_mark(h);
  if (at && !h->peek().version_info.node) {
    // Without dynamic sections a versioned name has no version to take.
    if (!walk->versions) return true;
    switch (assign_versioned_name(info, h, at)) {
      case versioned_result::done:
      case versioned_result::hidden:
        return true;
      case versioned_result::failed:
        walk->failed = true;
        return false;
      case versioned_result::kept:
        break;
    }
  }
  // Reached by plain names and by versioned ones that are still without a node. A node found
  // earlier is left alone, so an explicit version in the name takes precedence over the script's
  // patterns.
  if (info->version_script && !h->peek().version_info.node) {
    bool hide = false;
    h->dyn().version_info.node =
        vof_find_version_node(info->version_script, elf_entry_name(h), &hide);
    if (hide) elf_hide_symbol(info, h, true);
  }
  return true;
}

// True means the caller has nothing left to export by version: the symbol was hidden here, or it
// is not a regular or common definition. False means it stays visible, possibly with a node newly
// attached. Unlike the assigning walk, this makes no node for an unknown version and reports no
// error.
bool _vof_elf_hide_symbol_by_version(vof_link_info *info, vof_elf_link_hash_entry *h) {
  if (!regular_or_common(h)) return true;
  const char *at = name_version_mark(h);
  if (at && !h->peek().version_info.node) {
    const char *version = at + 1;
    if (*version == '@') ++version;
    if (*version != '\0') {
      bool hide = false;
      const char *name = elf_entry_name(h);
      // A node found without a request to hide stays attached to the entry, so the script lookup
      // below is skipped.
      if (node_of_version(info, h, std::string(name, size_t(at - name)), version, &hide) && hide) {
        elf_hide_symbol(info, h, true);
        return true;
      }
    }
  }
  if (!h->peek().version_info.node && info->version_script) {
    bool hide = false;
    h->dyn().version_info.node =
        vof_find_version_node(info->version_script, elf_entry_name(h), &hide);
    if (hide) {
      elf_hide_symbol(info, h, true);
      return true;
    }
  }
  return false;
}

// Finds literal global patterns that are satisfied by a definition carrying the version in its
// name. It has to run before _vof_elf_check_undefined_versions, which would otherwise report them
// as undefined.
void _vof_elf_mark_versioned_patterns(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return;
  char leading = vof_leading_char(output);
  for (vof_version_node *t = info->version_script; t; t = t->next) {
    for (vof_version_pattern *d = t->global.list; d; d = d->next) {
      if (!d->literal || d->versioned || !d->pattern) continue;
      std::string name;
      if (leading) name += leading;
      name += d->pattern;
      name += '@';
      // Remembers the place just after the first "@". For pattern f of version V the name f@V is
      // looked up first; if that is not defined, a second "@" inserted here makes it f@@V.
      size_t at = name.size();
      name += t->name ? t->name : "";
      vof_elf_link_hash_entry *h =
          vof_elf_link_hash_lookup(table, name.c_str(), false, false, false);
      if (!h || !elf_defined(h)) {
        name.insert(at, "@");
        h = vof_elf_link_hash_lookup(table, name.c_str(), false, false, false);
      }
      // A definition supplied by a shared library does not count, as the script versions this
      // output's own symbols.
      if (h && elf_defined(h) && !h->defined_dynamic) d->versioned = 1;
    }
  }
}

// Only literal patterns are checked, since a wildcard may match nothing. Every missing name is
// reported before the function fails, so one link shows them all.
bool _vof_elf_check_undefined_versions(vof_link_info *info) {
  if (info->allow_missing_versions) return true;
  bool all_defined = true;
  for (vof_version_node *t = info->version_script; t; t = t->next)
    for (vof_version_pattern *d = t->global.list; d; d = d->next)
      if (d->literal && !d->versioned && !d->used_by_script) {
        _vof_report_error("%s: undefined version: %s", d->pattern, t->name ? t->name : "");
        all_defined = false;
      }
  if (!all_defined) vof_set_error(vof_error_bad_value);
  return all_defined;
}

// ---------------------------------------------------------------------------
// .gnu.version_d
// ---------------------------------------------------------------------------

bool _vof_elf_size_version_definitions(vof *output, vof_link_info *info, const char *soname,
                                       uint64_t soname_slot) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !_vof_elf_ensure_dynamic_strings(table)) return false;
  vof_section *verdef = linker_section(table, ".gnu.version_d");
  VOF_ASSERT(verdef != nullptr);
  if (!verdef) return true;
  vof_elf_file_data *out = elf_data_of(output);
  std::vector<vof_version_node *> nodes = numbered_nodes(info->version_script);
  bool with_default = info->default_version_definition;
  if (nodes.empty() && !with_default) {
    // With nothing to define, the section is dropped and version_definition_count is not set here;
    // numbering of the needs then falls back to 1.
    verdef->flags |= EXCLUDE;
    return true;
  }
  // Must match exactly what is written below. A definition takes 20 bytes and an auxiliary 8, so
  // one node without dependencies and no default definition gives 28 for the base plus 28 for the
  // node, 56 in all. The default definition adds 20 and no auxiliary.
  uint64_t size = VERDEF_SIZE + VERDAUX_SIZE + (with_default ? VERDEF_SIZE : 0);
  for (vof_version_node *t : nodes) size += VERDEF_SIZE + VERDAUX_SIZE * (dependency_count(t) + 1);
  uint8_t *p = zeroed_contents(output, verdef, size);
  if (!p) return false;
  const uint8_t *end = p + size;

  // The base version, named after the library (or the output file).
  vof_elf_strtab *strings = table->dynamic_strings;
  const char *base = soname;
  uint64_t base_slot = soname_slot;
  if (base) {
    vof_elf_strtab_addref(strings, base_slot);
  } else {
    base = path_basename(output->file_name ? output->file_name : "");
    base_slot = vof_elf_strtab_add(strings, base, true);
    if (base_slot == ~uint64_t{0}) return false;
  }
  elf_verdef_record def{};
  def.vd_version = 1;
  def.vd_flags = 1;  // VER_FLG_BASE
  def.vd_ndx = 1;
  def.vd_cnt = 1;
  def.vd_hash = vof_elf_hash(base);
  // Offsets are relative to the record that holds them. With a default definition the layout is
  // base at 0, default at 20 and their shared auxiliary at 40, so the base stores 40 and the
  // default stores 20.
  def.vd_aux = with_default ? 2 * VERDEF_SIZE : VERDEF_SIZE;
  def.vd_next = with_default ? VERDEF_SIZE : VERDEF_SIZE + VERDAUX_SIZE;
  vof_elf_swap_verdef_out(output, &def, p);
  p += VERDEF_SIZE;
  uint32_t count = 1;
  if (with_default) {
    // A second definition of the same name, sharing the base's auxiliary.
    if (!version_symbol(info, table, base, nullptr)) return false;
    def.vd_flags = 0;
    def.vd_ndx = 2;
    def.vd_aux = VERDEF_SIZE;
    def.vd_next = nodes.empty() ? 0 : VERDEF_SIZE + VERDAUX_SIZE;
    vof_elf_swap_verdef_out(output, &def, p);
    p += VERDEF_SIZE;
    ++count;
  }
  elf_verdaux_record aux{};
  aux.vda_name = base_slot;
  vof_elf_swap_verdaux_out(output, &aux, p);
  p += VERDAUX_SIZE;

  for (size_t i = 0; i < nodes.size(); ++i) {
    vof_version_node *t = nodes[i];
    vof_elf_link_hash_entry *h = version_symbol(info, table, t->name, t);
    if (!h) return false;
    unsigned deps = dependency_count(t);
    def = elf_verdef_record{};
    def.vd_version = 1;
    if (!t->global.list && !t->local.list && !t->version_used) def.vd_flags = 2;  // VER_FLG_WEAK
    // Index 1 is the base and, if present, 2 the default definition, so node 1 becomes 2 or 3.
    // _vof_elf_symbol_version_index does the same sum; change both together.
    def.vd_ndx = uint16_t(t->version_number + (with_default ? 2 : 1));
    def.vd_cnt = uint16_t(deps + 1);
    def.vd_hash = vof_elf_hash(t->name);
    def.vd_aux = VERDEF_SIZE;
    // Skips this record and all its auxiliaries, the version's own name plus one for each
    // dependency. Zero ends the chain.
    def.vd_next = i + 1 < nodes.size() ? VERDEF_SIZE + VERDAUX_SIZE * (deps + 1) : 0;
    VOF_ASSERT(p + VERDEF_SIZE + VERDAUX_SIZE * (deps + 1) <= end);
    vof_elf_swap_verdef_out(output, &def, p);
    p += VERDEF_SIZE;
    aux = elf_verdaux_record{};
    // This is a slot in the string table, not yet an offset; _vof_elf_finalize_version_strings
    // translates it in place.
    aux.vda_name = symbol_name_slot(table, h);
    if (aux.vda_name == ~uint64_t{0}) return false;
    aux.vda_next = deps ? VERDAUX_SIZE : 0;
    // Kept for later nodes that depend on this one, which is why a version has to come after those
    // it inherits from.
    t->version_name_index = unsigned(aux.vda_name);
    vof_elf_swap_verdaux_out(output, &aux, p);
    p += VERDAUX_SIZE;
    for (vof_version_dependency *d = t->version_deps; d; d = d->next) {
      aux = elf_verdaux_record{};
      // A dependency the script could not resolve names nothing.
      if (d->node && d->node->version_name_index != ~0u) {
        aux.vda_name = d->node->version_name_index;
        vof_elf_strtab_addref(strings, aux.vda_name);
      }
      aux.vda_next = d->next ? VERDAUX_SIZE : 0;
      vof_elf_swap_verdaux_out(output, &aux, p);
      p += VERDAUX_SIZE;
    }
    ++count;
  }
  out->version_definition_count = count;
  return true;
}

// ---------------------------------------------------------------------------
// .gnu.version_r
// ---------------------------------------------------------------------------

bool _vof_elf_size_version_needs(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !_vof_elf_ensure_dynamic_strings(table)) return false;
  vof_section *verneed = linker_section(table, ".gnu.version_r");
  VOF_ASSERT(verneed != nullptr);
  if (!verneed) return true;
  vof_elf_file_data *out = elf_data_of(output);
  // Needed versions are numbered after the definitions, so _vof_elf_size_version_definitions has
  // to run first. The minimum of 1 accounts for the reserved global index when there are no
  // definitions.
  need_walk walk{output, std::max<uint32_t>(out->version_definition_count, 1), false};
  vof_elf_link_hash_for_each(table, find_version_dependencies, &walk);
  if (walk.failed) return false;
  if (!out->version_needs) {
    verneed->flags |= EXCLUDE;
    return true;
  }
  uint64_t size = 0;
  uint32_t records = 0;
  for (elf_verneed_record *n = out->version_needs; n; n = n->vn_next_record) {
    ++records;
    size += VERNEED_SIZE;
    for (elf_vernaux_record *a = n->vn_aux_records; a; a = a->vna_next_record) size += VERNAUX_SIZE;
  }
  uint8_t *p = zeroed_contents(output, verneed, size);
  if (!p) return false;
  vof_elf_strtab *strings = table->dynamic_strings;
  for (elf_verneed_record *n = out->version_needs; n; n = n->vn_next_record) {
    unsigned auxes = 0;
    for (elf_vernaux_record *a = n->vn_aux_records; a; a = a->vna_next_record) ++auxes;
    n->vn_version = 1;
    n->vn_cnt = uint16_t(auxes);
    n->vn_file_text = library_name(n->vn_owner);
    n->vn_file = vof_elf_strtab_add(strings, n->vn_file_text, true);
    if (n->vn_file == ~uint64_t{0}) return false;
    n->vn_aux = VERNEED_SIZE;
    // A library with two versions occupies 16 + 2 * 16 = 48 bytes, which is the distance to the
    // next library's record.
    n->vn_next = n->vn_next_record ? VERNEED_SIZE + VERNAUX_SIZE * auxes : 0;
    vof_elf_swap_verneed_out(output, n, p);
    p += VERNEED_SIZE;
    for (elf_vernaux_record *a = n->vn_aux_records; a; a = a->vna_next_record) {
      a->vna_hash = vof_elf_hash(a->vna_name_text);
      a->vna_name = vof_elf_strtab_add(strings, a->vna_name_text, true);
      if (a->vna_name == ~uint64_t{0}) return false;
      a->vna_next = a->vna_next_record ? VERNAUX_SIZE : 0;
      vof_elf_swap_vernaux_out(output, a, p);
      p += VERNAUX_SIZE;
    }
  }
  // Counts libraries, not the versions needed from them.
  out->version_need_count = records;
  return true;
}

// ---------------------------------------------------------------------------
// Final .dynstr offsets
// ---------------------------------------------------------------------------

bool _vof_elf_finalize_version_strings(vof *output, vof_link_info *info) {
  // Call this once, after the string table is final: slots are replaced by offsets in the same
  // fields, so a second run would translate offsets as if they were slots.
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !table->dynamic_strings) return true;
  vof_elf_strtab *strings = table->dynamic_strings;
  vof_elf_file_data *out = elf_data_of(output);

  vof_section *verdef = linker_section(table, ".gnu.version_d");
  if (verdef && verdef->contents && !(verdef->flags & EXCLUDE)) {
    // The definitions are walked through their own links; an auxiliary
    // two definitions share is rewritten once.
    std::vector<uint64_t> done;
    uint64_t at = 0;
    for (uint32_t i = 0; i < out->version_definition_count; ++i) {
      // The subtraction form avoids an overflow that at + VERDEF_SIZE could have; the first test
      // keeps the subtraction from wrapping.
      if (at > verdef->size || verdef->size - at < VERDEF_SIZE) {
        VOF_FAIL();
        return false;
      }
      elf_verdef_record def;
      vof_elf_swap_verdef_in(output, verdef->contents + at, &def);
      uint64_t aux_at = at + def.vd_aux;
      for (unsigned j = 0; j < def.vd_cnt; ++j) {
        if (aux_at < at || aux_at > verdef->size || verdef->size - aux_at < VERDAUX_SIZE) {
          VOF_FAIL();
          return false;
        }
        elf_verdaux_record aux;
        vof_elf_swap_verdaux_in(output, verdef->contents + aux_at, &aux);
        // With a default definition, records 0 and 20 both lead to the auxiliary at 40. Without
        // this test its name would be translated twice.
        if (std::find(done.begin(), done.end(), aux_at) == done.end()) {
          done.push_back(aux_at);
          aux.vda_name = vof_elf_strtab_offset(strings, aux.vda_name);
          vof_elf_swap_verdaux_out(output, &aux, verdef->contents + aux_at);
        }
        aux_at += aux.vda_next;
      }
      at += def.vd_next;
    }
  }

  vof_section *verneed = linker_section(table, ".gnu.version_r");
  if (verneed && verneed->contents && !(verneed->flags & EXCLUDE)) {
    uint8_t *p = verneed->contents;
    const uint8_t *end = p + verneed->size;
    for (elf_verneed_record *n = out->version_needs; n; n = n->vn_next_record) {
      // The needs are written again from the records in the list order used for sizing, so each
      // lands on its earlier place. Nothing may be added to the list in between.
      if (end - p < ptrdiff_t(VERNEED_SIZE)) {
        VOF_FAIL();
        return false;
      }
      n->vn_file = vof_elf_strtab_offset(strings, n->vn_file);
      vof_elf_swap_verneed_out(output, n, p);
      p += VERNEED_SIZE;
      for (elf_vernaux_record *a = n->vn_aux_records; a; a = a->vna_next_record) {
        if (end - p < ptrdiff_t(VERNAUX_SIZE)) {
          VOF_FAIL();
          return false;
        }
        a->vna_name = vof_elf_strtab_offset(strings, a->vna_name);
        vof_elf_swap_vernaux_out(output, a, p);
        p += VERNAUX_SIZE;
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// .gnu.version entries
// ---------------------------------------------------------------------------

uint16_t _vof_elf_symbol_version_index(const vof_link_info *info,
                                       const vof_elf_link_hash_entry *h) {
  unsigned version;
  if (!regular_or_common(h)) {
    const elf_verdef_record *def = h->peek().version_info.verdef;
    bool unversioned = !def || !def->vd_owner ||
                       (vof_elf_dynamic_library_class(def->vd_owner) &
                        (LIB_CLASS_AS_NEEDED | LIB_CLASS_FROM_NEEDED | LIB_CLASS_NO_NEEDED));
    // Adds 1 just as vna_other does, so the symbol's entry and the need's auxiliary record hold
    // the same index.
    version = unversioned ? 0 : def->vd_export_ref + 1;
  } else {
    // A symbol without a node gets the global index 1, and node 3 gives 4. A default definition
    // shifts both by one, to 2 and 5.
    version = h->peek().version_info.node ? h->peek().version_info.node->version_number + 1 : 1;
    if (info->default_version_definition) ++version;
  }
  // The hidden bit marks a non-default version and is set only for definitions from regular
  // objects; a reference to a library's version keeps the plain index.
  if (h->version_state == VSTATE_HIDDEN && h->defined_regular) version |= VERSYM_HIDDEN_BIT;
  return uint16_t(version);
}

// A symbol outside the dynamic table, or an output without a usable .gnu.version section, has no
// entry to write and counts as success.
bool _vof_elf_write_symbol_version(vof *output, vof_link_info *info,
                                   const vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || h->peek().dynamic_index < 0) return true;
  vof_section *versym = linker_section(table, ".gnu.version");
  if (!versym || !versym->contents || (versym->flags & EXCLUDE)) return true;
  // The table runs parallel to .dynsym with two bytes for each symbol, so dynamic index 5 is
  // stored at offset 10 and the section must hold at least 12 bytes.
  uint64_t at = 2 * uint64_t(h->peek().dynamic_index);
  if (at + 2 > versym->size) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  put16(output, _vof_elf_symbol_version_index(info, h), versym->contents + at);
  return true;
}
