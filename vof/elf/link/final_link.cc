// The ELF final link driver: counts the relocations each output section will
// carry, lays the output out, stages section and input symbols, relocates
// and copies every input through the back end, writes the symbol table and
// gives the carried relocations their final symbol indices.  Dynamic outputs
// get .dynsym, the .hash chains and their .dynamic values here.
#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>

#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/final_link.h"

// _vof_elf_final_link_release nulls symbol_names after freeing it, so once that has run there is
// no table left here to free a second time.
vof_elf_final_link_state::~vof_elf_final_link_state() { vof_elf_strtab_free(symbol_names); }

// vof_elf_final_link calls this after success and failure alike. The output's sections outlive the
// state, so the hashes pointers that the link left in their rel and rela data are cleared along
// with the state's own buffers.
void _vof_elf_final_link_release(vof *output, vof_elf_final_link_state *state) {
  vof_elf_strtab_free(state->symbol_names);
  state->symbol_names = nullptr;
  state->staged.clear();
  state->internal_relocs_buffer.clear();
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    vof_elf_section_data *d = elf_data_of(o);
    if (d == nullptr) continue;
    d->rel.hashes = nullptr;
    d->rela.hashes = nullptr;
  }
}

namespace {

// During the final link map_head holds the head of the section's link order list; it is stored
// untyped, so every walk in this driver goes through this cast.
vof_link_order *orders_of(vof_section *o) { return static_cast<vof_link_order *>(o->map_head); }

// Orders of these two kinds stand for one relocation each and copy no input bytes.
// count_relocations adds one for each, and link_every_input hands them to elf_reloc_link_order.
bool reloc_order(const vof_link_order *p) {
  return p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc;
}

// An input handled by elf_link_input_vof: an ordinary ELF file of the
// output's class.
bool elf_input_of_output_class(const vof *input, const vof *output) {
  // Flavour and class must both match. A 32-bit ELF input in a 64-bit output gives false here and
  // falls through to _vof_default_link_order in link_every_input.
  return vof_is_elf(input) && vof_flavour_of(input) == vof_flavour_of(output) &&
         elf_backend(input)->size_info->elfclass == elf_backend(output)->size_info->elfclass;
}

// Unlinks o from the output's doubly linked list and keeps head, tail and section_count in step.
// The section itself is not freed, and its own next and prev are left as they were.
void remove_output_section(vof *output, vof_section *o) {
  o->flags |= EXCLUDE;
  if (o->prev != nullptr)
    o->prev->next = o->next;
  else
    output->first_section = o->next;
  if (o->next != nullptr)
    o->next->prev = o->prev;
  else
    output->last_section = o->prev;
  --output->section_count;
}

// The attributes section takes the merged attributes in place of its
// inputs; empty group sections go.
void settle_attributes_and_groups(vof *output, vof_section **attributes) {
  const vof_elf_backend *bed = elf_backend(output);
  const char *name =
      bed->attributes_section_name != nullptr ? bed->attributes_section_name : ".gnu.attributes";
  *attributes = nullptr;
  for (vof_section *o = output->first_section, *next; o != nullptr; o = next) {
    // Read before the body runs, because o may be unlinked from the list below.
    next = o->next;
    if (std::strcmp(o->name, name) == 0) {
      // The inputs give up their contents flag because their bytes are replaced: write_attributes
      // fills the section from the merged attributes at the very end of the link.
      for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next)
        if (p->kind == link_order_indirect && p->u.indirect.section != nullptr)
          p->u.indirect.section->flags &= ~HAS_CONTENTS;
      o->size = vof_elf_attributes_section_size(output);
      // With no orders left, the later walks over link orders find nothing to count, reorder or
      // copy for this section. The section keeps only the size just computed.
      o->map_head = o->map_tail = nullptr;
      if (o->size == 0)
        remove_output_section(output, o);
      else
        *attributes = o;
    } else if ((o->flags & GROUP) != 0 && o->size == 0) {
      remove_output_section(output, o);
    }
  }
}

struct link_sizes {
  // Set when some input section in the link has the MERGE flag. final_link skips the search for
  // global symbols in merged sections when it is false.
  bool merged = false;
};

// Step one of the driver: what each output section carries, and which input
// sections are part of the link.  The output keeps room for every carried
// relocation, so a relocation table the input file cannot hold is refused
// here, before that room is taken.
[[nodiscard]] bool count_relocations(vof *output, bool emit_relocs, link_sizes *sizes) {
  const vof_elf_backend *bed = elf_backend(output);
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    vof_elf_section_data *od = elf_data_of(o);
    uint64_t count = 0;
    o->reloc_count = 0;
    od->rel.count = od->rela.count = 0;
    // Relocations that come from link orders have no input table to copy the format from, so the
    // output section or the back end decides whether they count as rela or rel.
    bool rela_default = o->uses_rela || bed->default_use_rela;
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      if (reloc_order(p)) {
        ++count;
        ++(rela_default ? od->rela.count : od->rel.count);
        continue;
      }
      if (p->kind != link_order_indirect || p->u.indirect.section == nullptr) continue;
      vof_section *sec = p->u.indirect.section;
      // Marked before the early exits below, so an input without relocations is still recorded as
      // part of the link.
      sec->linker_mark = 1;
      if ((sec->flags & MERGE) != 0) sizes->merged = true;
      vof *input = sec->owner;
      // When relocations are not carried, inputs add nothing and the totals come from the
      // relocation orders alone. Shared library inputs are left out in either case.
      if (input == nullptr || !vof_is_elf(input) || (input->flags & DYNAMIC) != 0 || !emit_relocs ||
          (sec->flags & RELOC) == 0)
        continue;
      vof_elf_section_data *id = elf_data_of(sec);
      // A section can have a rel table, a rela table, both or neither, so each header is tested
      // for null and then checked on its own against the size of the input file.
      for (const elf_section_header *h : {id->rel.hdr, id->rela.hdr})
        if (h != nullptr && !_vof_elf_size_fits_file(input, uint64_t(h->sh_offset), h->sh_size)) {
          _vof_report_error("%pB: relocations of section `%pA' lie beyond the end of the file",
                            input, sec);
          vof_set_error(vof_error_file_truncated);
          return false;
        }
      // An entry size of zero counts as no relocations, which also avoids a division by zero. With
      // sh_size 240 and sh_entsize 24 the table adds 10.
      uint64_t rel = id->rel.hdr != nullptr && id->rel.hdr->sh_entsize != 0
                         ? id->rel.hdr->sh_size / id->rel.hdr->sh_entsize
                         : 0;
      uint64_t rela = id->rela.hdr != nullptr && id->rela.hdr->sh_entsize != 0
                          ? id->rela.hdr->sh_size / id->rela.hdr->sh_entsize
                          : 0;
      count += rel + rela;
      od->rel.count += uint32_t(rel);
      od->rela.count += uint32_t(rela);
    }
    o->reloc_count = uint32_t(count);
    // The flag is derived afresh from the count, replacing whatever was set before. Later loops in
    // final_link use it to pick the sections whose relocation data must be sized and adjusted.
    if (count != 0)
      o->flags |= RELOC;
    else
      o->flags &= ~RELOC;
    // Sections that take no memory at run time get address zero, unless an address was set
    // explicitly.
    if ((o->flags & ALLOC) == 0 && !o->vma_set_by_user) o->vma = 0;
  }
  return true;
}

// Symbols defined in merged sections move with the merged contents.
bool defined_in_merged(const vof_link_hash_entry *e) {
  // The type is tested first because u.def is the union member in use only for defined and weakly
  // defined entries.
  if (e->type != link_hash_defined && e->type != link_hash_defweak) return false;
  vof_section *sec = e->u.def.section;
  // The tests run from cheap to specific: the ELF data is read only once the section is known to
  // be a real one holding merge information.
  return sec != nullptr && !vof_is_const_section(sec) && (sec->flags & MERGE) != 0 &&
         sec->info_type == INFO_MERGE && elf_data_of(sec)->merge_info != nullptr;
}

// Walk callback that rewrites one global's offset to its place in the merged contents. The section
// pointer is passed by address, so the call can move the symbol to another section as well.
// Returning true keeps the walk going.
bool merge_symbol_value(vof_elf_link_hash_entry *h, void *data) {
  vof_link_hash_entry *e = link_entry_of(h);
  if (!defined_in_merged(e)) return true;
  e->u.def.value =
      _vof_merged_section_offset(static_cast<vof *>(data), &e->u.def.section,
                                 elf_data_of(e->u.def.section)->merge_info, e->u.def.value);
  return true;
}

// The first thread-local output section and the size of the TLS segment.
void size_tls_segment(vof *output, vof_elf_link_hash_table *table) {
  // A first section that is already recorded is kept; otherwise the first one flagged thread-local
  // in list order is taken.
  if (table->tls_section == nullptr)
    for (vof_section *o = output->first_section; o != nullptr; o = o->next)
      if ((o->flags & THREAD_LOCAL) != 0) {
        table->tls_section = o;
        break;
      }
  vof_section *first = table->tls_section;
  if (first == nullptr) return;
  vof_vma end = first->vma;
  // Covers one unbroken run of thread-local sections starting at first. The walk ends at the first
  // section without the flag, so the segment is measured as contiguous.
  for (vof_section *o = first; o != nullptr && (o->flags & THREAD_LOCAL) != 0; o = o->next) {
    vof_vma size = o->size;
    // A zero-fill section may still have size 0 while its orders describe the space it needs. The
    // end of the last order is used then: offset 16 with size 8 gives 24.
    if (size == 0 && (o->flags & HAS_CONTENTS) == 0) {
      vof_link_order *last = nullptr;
      for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) last = p;
      if (last != nullptr) size = last->offset + last->size;
    }
    end = o->vma + size;
  }
  // Rounds the end up to the first section's alignment. With alignment_power 4 the alignment is
  // 16, and an end of 0x1013 becomes 0x1020. The power-of-two mask relies on the alignment coming
  // from a shift.
  if (elf_backend(output)->static_tls_alignment == 1) {
    vof_vma align = vof_vma(1) << first->alignment_power;
    end = (end + align - 1) & ~(align - 1);
  }
  // Measured from the first section's address, so gaps between the thread-local sections are
  // included.
  table->tls_size = end - first->vma;
}

// An input section that must follow the order of the section it is linked
// to (SHF_LINK_ORDER).
vof_section *ordered_input(const vof_link_order *p) {
  // Returns the input section when the order is bound by a linked section, otherwise null. The ELF
  // check comes before elf_data_of, since other formats have no such data, and sections made by
  // the linker count as unordered.
  if (p->kind != link_order_indirect) return nullptr;
  vof_section *sec = p->u.indirect.section;
  if (sec == nullptr || sec->owner == nullptr || !vof_is_elf(sec->owner) ||
      (sec->flags & CREATED_BY_LINKER) != 0 || elf_data_of(sec)->linked_to == nullptr)
    return nullptr;
  return sec;
}

// Both orders must be indirect with a non-null linked_to, which order_linked_sections ensures
// before it sorts. Load address decides first, then size, then virtual address, and the section id
// settles full ties so the result does not depend on anything else.
bool linked_before(const vof_link_order *a, const vof_link_order *b) {
  const vof_section *x = elf_data_of(a->u.indirect.section)->linked_to;
  const vof_section *y = elf_data_of(b->u.indirect.section)->linked_to;
  auto load = [](const vof_section *s) {
    return (s->output_section != nullptr ? s->output_section->lma : 0) + s->output_offset;
  };
  auto address = [](const vof_section *s) {
    return (s->output_section != nullptr ? s->output_section->vma : 0) + s->output_offset;
  };
  if (load(x) != load(y)) return load(x) < load(y);
  // At equal load addresses the smaller section goes first. An empty section at 0x400 therefore
  // precedes one of 0x20 bytes at 0x400, matching their order in memory.
  if (x->size != y->size) return x->size < y->size;
  if (address(x) != address(y)) return address(x) < address(y);
  return x->id < y->id;
}

// Output sections of ordered inputs are laid out again in the order of the
// sections they describe.
[[nodiscard]] bool order_linked_sections(vof *output) {
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    std::vector<vof_link_order *> orders;
    vof_section *ordered = nullptr;
    vof_section *unordered = nullptr;
    bool any_unordered = false;
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      orders.push_back(p);
      vof_section *sec = ordered_input(p);
      if (sec != nullptr) {
        if (ordered == nullptr) ordered = sec;
      } else {
        any_unordered = true;
        // Remembers the first unordered input so the error can name it. Orders of other kinds,
        // such as plain data, also make the section mixed but have no input section to name.
        if (unordered == nullptr && p->kind == link_order_indirect)
          unordered = p->u.indirect.section;
      }
    }
    // Sections with no ordered input keep the layout they already have.
    if (ordered == nullptr) continue;
    // A mixture is refused because an unordered input has no linked section to compare by, so it
    // would have no defined place in the sorted list.
    if (any_unordered) {
      if (unordered != nullptr)
        _vof_report_error(
            "%pA has both ordered [`%pA' in %pB] and unordered [`%pA' in %pB] "
            "sections",
            o, ordered, ordered->owner, unordered, unordered->owner);
      else
        _vof_report_error("%pA has both ordered and unordered sections", o);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    // Every order left here passed ordered_input, so the comparison can follow linked_to without
    // checks.
    std::stable_sort(orders.begin(), orders.end(), linked_before);
    unsigned opb = vof_section_octets_per_byte(output, o);
    vof_vma offset = 0;
    for (size_t i = 0; i < orders.size(); ++i) {
      vof_link_order *p = orders[i];
      vof_section *sec = p->u.indirect.section;
      vof_vma align = vof_vma(1) << sec->alignment_power;
      // Rounds up to the input's own alignment: offset 10 with alignment_power 2 becomes 12.
      offset = (offset + align - 1) & ~(align - 1);
      // offset runs in octets while output_offset is in the target's address units. With two
      // octets per unit, offset 8 is stored as 4, but the order itself keeps 8.
      sec->output_offset = offset / opb;
      p->offset = offset;
      offset += p->size;
      // The list is relinked in sorted order, since link_every_input and the other walks follow
      // next and not this vector.
      p->next = i + 1 < orders.size() ? orders[i + 1] : nullptr;
    }
    o->map_head = orders.front();
    o->map_tail = orders.back();
  }
  return true;
}

// Stages the null symbol that ELF requires at index 0, then one section symbol for each output
// header backed by a section. It has to run before any input is linked, because those symbols take
// the slots that follow and relocations refer to sections through section_symbol_index.
[[nodiscard]] bool stage_section_symbols(vof_elf_final_link_state *state) {
  vof *output = state->output;
  vof_elf_file_data *t = elf_data_of(output);
  elf_symbol_record null_symbol{};
  if (_vof_elf_link_output_symbol(state, nullptr, &null_symbol, vof_und_section_ptr, nullptr) != 1)
    return false;
  // Zero marks a header without a section symbol. The value is free for that use because index 0
  // is already taken by the null symbol.
  state->section_symbol_index.assign(t->section_count, 0);
  for (uint32_t i = 1; i < t->section_count; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h == nullptr || h->section == nullptr) continue;
    // Taken before the symbol is staged, so the current size is the index it will get. With just
    // the null symbol staged, the first section symbol is number 1.
    state->section_symbol_index[i] = state->staged.size();
    elf_symbol_record sym{};
    sym.st_info = STT_SECTION;
    sym.st_shndx = i;
    // Symbol values in relocatable output are offsets within their section, so a section symbol is
    // 0 there; in a laid-out image it is the section's address.
    sym.st_value = vof_link_relocatable(state->info) ? 0 : h->section->vma;
    if (_vof_elf_link_output_symbol(state, nullptr, &sym, h->section, nullptr) != 1) return false;
  }
  return true;
}

// Room, taken once, for the global symbols still to be staged (at most every
// name of the link table): grown by doubling, the array of a link of many
// symbols held its old copies and half again in unused room.  Where there
// is no memory for it now, staging grows the array as before.
void reserve_global_symbols(vof_elf_final_link_state *state) {
  vof_link_hash_table *hash = state->info->hash;
  if (hash == nullptr) return;
  try {
    // An upper bound: what is staged already plus one for every name in the link table. For 100
    // symbols of 24 bytes the record buffer becomes 2400 bytes.
    size_t count = state->staged.size() + hash->table.entry_count;
    state->staged.names.reserve(count);
    size_t bytes = count * elf_backend(state->output)->size_info->sizeof_sym;
    // Records are resized and not merely reserved, so their byte length can run ahead of the
    // symbols staged. Buffers that are already large enough are left alone, never shrunk.
    if (state->staged.records.size() < bytes) state->staged.records.resize(bytes);
    if (state->extended_indices && state->staged.shndx.size() < count * 4)
      state->staged.shndx.resize(count * 4);
  } catch (const std::bad_alloc &) {
  }
}

// Walks the orders of every output section and sends each to one of three handlers: whole ELF
// inputs, relocation orders, or the default copy. The first failure ends the walk.
[[nodiscard]] bool link_every_input(vof_elf_final_link_state *state) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  // An input file usually has sections in several output sections, but elf_link_input_vof is
  // called for the file as a whole. The set limits that to the first order that mentions it.
  std::unordered_set<vof *> done;
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      if (p->kind == link_order_indirect && p->u.indirect.section != nullptr &&
          p->u.indirect.section->owner != nullptr &&
          elf_input_of_output_class(p->u.indirect.section->owner, output)) {
        vof *input = p->u.indirect.section->owner;
        if (done.insert(input).second && !elf_link_input_vof(state, input)) return false;
        continue;
      }
      if (reloc_order(p)) {
        if (!elf_reloc_link_order(output, info, state, o, p)) return false;
        continue;
      }
      if (!_vof_default_link_order(output, info, o, p)) {
        // An ELF input that reaches this point was turned away by elf_input_of_output_class, so
        // its failure is reported as a class mismatch naming both sides.
        if (p->kind == link_order_indirect && p->u.indirect.section != nullptr &&
            p->u.indirect.section->owner != nullptr && vof_is_elf(p->u.indirect.section->owner)) {
          vof *input = p->u.indirect.section->owner;
          static const char *const names[] = {"ELFCLASSNONE", "ELFCLASS32", "ELFCLASS64"};
          unsigned in_class = elf_backend(input)->size_info->elfclass;
          unsigned out_class = elf_backend(output)->size_info->elfclass;
          // The class numbers index the name table directly, so a value of 3 or more prints as a
          // question mark instead of reading past the end.
          _vof_report_error("%pB: file class %s incompatible with %s", input,
                            in_class < 3 ? names[in_class] : "?",
                            out_class < 3 ? names[out_class] : "?");
          vof_set_error(vof_error_wrong_format);
        }
        return false;
      }
    }
  }
  return true;
}

// A null section means that settle_attributes_and_groups found no attributes section or removed an
// empty one, and there is nothing to write.
[[nodiscard]] bool write_attributes(vof *output, vof_section *attributes) {
  if (attributes == nullptr) return true;
  vof_size_type size = vof_elf_attributes_section_size(output);
  std::vector<uint8_t> buffer(size);
  vof_elf_set_obj_attr_contents(output, buffer.data(), size);
  return vof_set_section_contents(output, attributes, buffer.data(), 0, size);
}

// Version tags the dynamic sections may carry.
constexpr uint64_t dt_verdef = 0x6ffffffc;
constexpr uint64_t dt_verneed = 0x6ffffffe;
// fix_dynamic_entries writes one of these two tags into a spare slot, choosing by whether the
// sorted table was rela or rel.
constexpr uint64_t dt_relacount = 0x6ffffff9;
constexpr uint64_t dt_relcount = 0x6ffffffa;

// Final address of a section inside its output section. Without an output section the base counts
// as zero.
vof_vma output_address(const vof_section *s) {
  return (s->output_section != nullptr ? s->output_section->vma : 0) + s->output_offset;
}

// .dynsym's info field, the section symbols of position-independent output
// and the locals the dynamic relocations refer to.
[[nodiscard]] bool write_local_dynamic_symbols(vof *output, vof_link_info *info,
                                               vof_elf_link_hash_table *table) {
  vof_section *dynsym = table->dynsym_section;
  // There is nothing to fill in when .dynsym was not made, was discarded into the absolute section
  // or was excluded.
  if (dynsym == nullptr || dynsym->output_section == nullptr ||
      dynsym->output_section == vof_abs_section_ptr || (dynsym->flags & EXCLUDE) != 0)
    return true;
  // ELF wants the index one past the last local symbol here, and the null symbol takes slot 0:
  // three local dynamic symbols give 4.
  elf_data_of(dynsym->output_section)->this_header.sh_info =
      uint32_t(table->local_dynamic_symbol_count + 1);
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  // Writes one symbol into its preassigned slot in the .dynsym contents. With 24-byte symbols,
  // index 2 covers bytes 48 to 71. Index 0 is refused because it belongs to the null symbol, and a
  // slot that would end past the section is refused too.
  auto put = [&](int64_t index, const elf_symbol_record &sym) {
    uint64_t at = uint64_t(index) * si->sizeof_sym;
    if (index <= 0 || dynsym->contents == nullptr || at + si->sizeof_sym > dynsym->size) {
      VOF_FAIL();
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    // swap_symbol_out gets no place for an extended section index here, so an index in this range
    // must first pass the check for .dynsym.
    if (sym.st_shndx >= SHN_LORESERVE_FILE && sym.st_shndx < SHN_LORESERVE &&
        !_vof_elf_check_dynsym_index(output))
      return false;
    si->swap_symbol_out(output, &sym, dynsym->contents + at, nullptr);
    return true;
  };
  bool pic = info->output_kind == output_shared || info->output_kind == output_pie;
  if (pic || table->relocatable_executable) {
    for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
      vof_elf_section_data *d = elf_data_of(o);
      // A dynamic_index of zero or less means that no dynamic section symbol was assigned to this
      // section.
      if (d == nullptr || d->dynamic_index <= 0) continue;
      elf_symbol_record sym{};
      sym.st_info = elf_st_info(STB_LOCAL, STT_SECTION);
      sym.st_shndx = d->this_index;
      sym.st_value = o->vma;
      // Section index 0 means undefined in ELF, so a section symbol with that index would name
      // nothing.
      if (sym.st_shndx == 0) {
        VOF_FAIL();
        vof_set_error(vof_error_invalid_operation);
        return false;
      }
      if (!put(d->dynamic_index, sym)) return false;
    }
  }
  for (elf_local_dynamic_entry *e = table->local_dynamic_symbols; e != nullptr; e = e->next) {
    elf_symbol_record sym = e->symbol;
    // The low two bits of st_other hold the visibility; clearing them leaves the default
    // visibility.
    sym.st_other &= ~3u;
    // The copied symbol still has the input's section number and an offset. Both are translated:
    // offset 0x10 in a section placed at 0x40 of an output section at 0x2000 becomes 0x2050. A
    // symbol without a placed section goes out with its number and value unchanged.
    vof_section *sec = vof_elf_section_of_index(e->input, unsigned(sym.st_shndx));
    if (sec != nullptr && sec->output_section != nullptr) {
      sym.st_shndx = elf_data_of(sec->output_section)->this_index;
      sym.st_value += sec->output_section->vma + sec->output_offset;
    }
    if (!put(e->dynamic_index, sym)) return false;
  }
  return true;
}

// The address or size a .dynamic entry names, from the sections now laid out.
[[nodiscard]] bool dynamic_section_address(vof *output, vof_elf_link_hash_table *table,
                                           const char *name, bool linker_made, uint64_t *value) {
  // Sections made by the linker are looked up in the dynamic file and then followed to their
  // output section; other names are looked up in the output directly. A discarded section counts
  // as missing.
  vof_section *s = linker_made ? vof_linker_created_section(table->dynamic_file, name)
                               : vof_section_by_name(output, name);
  vof_section *o = s == nullptr ? nullptr : linker_made ? s->output_section : s;
  if (o == nullptr || o == vof_abs_section_ptr) {
    _vof_report_error("could not find section %s", name);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (elf_data_of(o)->this_header.sh_type == SHT_NOTE) {
    _vof_report_error("warning: section '%s' is being made into a note", name);
    vof_set_error(vof_error_nonrepresentable_section);
    return false;
  }
  *value = linker_made ? output_address(s) : o->vma;
  return true;
}

// Sum and lowest address of the allocated relocation sections of a type.
void dynamic_reloc_extent(vof *output, vof_elf_link_hash_table *table, unsigned type,
                          uint64_t *size, uint64_t *address) {
  vof_elf_file_data *t = elf_data_of(output);
  *size = 0;
  *address = 0;
  // Header 0 is the reserved null entry. The sum covers every allocated table of the type, so
  // relocations spread over several output sections are described by one size.
  for (uint32_t i = 1; i < t->section_count; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h == nullptr || h->sh_type != type || (h->sh_flags & SHF_ALLOC) == 0) continue;
    *size += h->sh_size;
    // An address of zero doubles as not yet found, so headers with address 0 add to the size but
    // do not set the lowest address.
    if (h->sh_addr != 0 && (*address == 0 || h->sh_addr < *address)) *address = h->sh_addr;
  }
  vof_section *plt_rel = table->plt_reloc_section;
  // Takes the PLT relocations out of the range. If the range is 0x60 bytes at 0x400 and the PLT
  // part is 0x18 bytes at 0x400, the result is 0x48 bytes at 0x418. The subtraction is capped so
  // the size cannot wrap below zero.
  if (elf_backend(output)->dtrel_excludes_plt && plt_rel != nullptr &&
      plt_rel->output_section != nullptr) {
    *size -= std::min<uint64_t>(*size, plt_rel->size);
    if (*size == 0)
      *address = 0;
    else if (*address == output_address(plt_rel))
      *address += plt_rel->size;
  }
}

// One dynamic relocation while .rela.dyn or .rel.dyn is sorted.
struct dynrel_record {
  elf_reloc_record reloc;
  // Class given by the back end, or 0 when it has no classifier; relative_class marks the
  // relocations that lead the table.
  int type_class;
  // r_info with the type bits masked off. It is compared as it stands, without being shifted down
  // to a symbol number.
  uint64_t symbol;
  // Lowest r_offset among the non-relative relocations of the same symbol. It serves as the
  // group's key in the second sort.
  uint64_t first_offset;
};

constexpr int relative_class = 1;

// Relative relocations first, then grouped by symbol so that the loader
// looks each symbol up once; returns the relative count (0: no sort).
uint64_t sort_dynamic_relocs(vof *output, vof_link_info *info, uint64_t *sorted_type) {
  const vof_elf_backend *bed = elf_backend(output);
  const vof_elf_size_info *si = bed->size_info;
  vof_section *rela = vof_section_by_name(output, ".rela.dyn");
  vof_section *rel = vof_section_by_name(output, ".rel.dyn");
  bool has_rela = rela != nullptr && rela->size != 0;
  bool has_rel = rel != nullptr && rel->size != 0;
  // Mixed sizes are left alone.
  if (has_rela == has_rel) return 0;
  vof_section *o = has_rela ? rela : rel;
  unsigned entry = has_rela ? si->sizeof_rela : si->sizeof_rel;
  auto swap_in = has_rela ? si->swap_reloca_in : si->swap_reloc_in;
  auto swap_out = has_rela ? si->swap_reloca_out : si->swap_reloc_out;
  std::vector<vof_section *> inputs;
  vof_size_type total = 0;
  for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
    // The sort needs all the bytes in memory, and only indirect orders have section contents.
    // Returning here changes nothing, because records are written back at the very end.
    if (p->kind != link_order_indirect || p->u.indirect.section == nullptr) return 0;
    vof_section *s = p->u.indirect.section;
    // A size that is not a multiple of the entry would split a record across inputs.
    if (s->size != 0 && (s->contents == nullptr || s->size % entry != 0)) return 0;
    inputs.push_back(s);
    total += s->size;
  }
  // The inputs must add up to the output section exactly. If they do not, there is padding or
  // something else between them, and packing the records end to end would not match the layout.
  if (total != o->size || total < entry) return 0;
  // In 64-bit ELF the symbol is the upper half of r_info; in 32-bit ELF it is everything above the
  // low byte. For example, a 32-bit r_info of 0x507 gives 0x500.
  uint64_t mask = si->elfclass == 2 ? ~uint64_t(0xffffffff) : ~uint64_t(0xff);
  std::vector<dynrel_record> records;
  records.reserve(total / entry);
  for (vof_section *s : inputs)
    for (vof_size_type at = 0; at < s->size; at += entry) {
      dynrel_record r{};
      swap_in(output, s->contents + at, &r.reloc);
      r.type_class =
          bed->reloc_type_class != nullptr ? bed->reloc_type_class(info, o, &r.reloc) : 0;
      r.symbol = r.reloc.r_info & mask;
      records.push_back(r);
    }
  // The first sort puts relative relocations in front and brings those of one symbol together in
  // offset order, which the next two steps depend on.
  std::stable_sort(records.begin(), records.end(),
                   [](const dynrel_record &a, const dynrel_record &b) {
                     bool ra = a.type_class == relative_class;
                     bool rb = b.type_class == relative_class;
                     if (ra != rb) return ra;
                     if (a.symbol != b.symbol) return a.symbol < b.symbol;
                     return a.reloc.r_offset < b.reloc.r_offset;
                   });
  auto rest = std::find_if(records.begin(), records.end(),
                           [](const dynrel_record &r) { return r.type_class != relative_class; });
  uint64_t relative = uint64_t(rest - records.begin());
  // Neighbours with the same symbol inherit the first one's offset, which is the lowest because of
  // the sort above. Symbol A at 0x10 and 0x30 gets 0x10 for both, and symbol B at 0x20 gets 0x20.
  for (auto it = rest; it != records.end(); ++it)
    it->first_offset = (it != rest && (it - 1)->symbol == it->symbol) ? (it - 1)->first_offset
                                                                      : it->reloc.r_offset;
  // Orders the rest by class, then by group, then by offset. If A and B above share a class, the
  // result is 0x10, 0x30, 0x20: A stays together although B lies between its offsets. The relative
  // ones in front are not touched.
  std::stable_sort(rest, records.end(), [](const dynrel_record &a, const dynrel_record &b) {
    if (a.type_class != b.type_class) return a.type_class < b.type_class;
    if (a.first_offset != b.first_offset) return a.first_offset < b.first_offset;
    return a.reloc.r_offset < b.reloc.r_offset;
  });
  // The sorted records are poured back through the input buffers in order, so a record may end up
  // in a different input than it came from. Sizes do not change, and finish_dynamic_output later
  // writes the buffers out.
  size_t next = 0;
  vof_vma offset = 0;
  for (vof_section *s : inputs) {
    // Offsets are assigned again so the inputs lie end to end in the order they were filled,
    // otherwise the sorted sequence would be broken up in the output.
    s->output_offset = offset;
    for (vof_size_type at = 0; at < s->size; at += entry)
      swap_out(output, &records[next++].reloc, s->contents + at);
    offset += s->size;
  }
  *sorted_type = has_rela ? SHT_RELA : SHT_REL;
  return relative;
}

// The .dynamic values that depend on the final layout.
[[nodiscard]] bool fix_dynamic_entries(vof *output, vof_link_info *info,
                                       vof_elf_link_hash_table *table, uint64_t relative_count,
                                       uint64_t sorted_type) {
  vof_section *dynamic = vof_linker_created_section(table->dynamic_file, ".dynamic");
  if (dynamic == nullptr || dynamic->contents == nullptr) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  // Steps through whole entries only and does not stop at the first DT_NULL, since spare null
  // entries may follow one another.
  for (uint64_t at = 0; at + si->sizeof_dyn <= dynamic->size; at += si->sizeof_dyn) {
    elf_dynamic_entry d;
    si->swap_dyn_in(output, dynamic->contents + at, &d);
    // The first spare DT_NULL with another after it tells the loader how
    // many relative relocations lead.
    if (d.d_tag == DT_NULL) {
      // The slot is used only if another entry follows, so the table keeps a terminator. With
      // 16-byte entries in a table of 0x100 bytes, the one at 0xf0 is the last and stays null.
      if (relative_count == 0 || at + 2 * si->sizeof_dyn > dynamic->size) continue;
      d.d_tag = sorted_type == SHT_REL ? dt_relcount : dt_relacount;
      d.d_val = relative_count;
      // Cleared so that later null entries stay null and the count is written once.
      relative_count = 0;
      si->swap_dyn_out(output, &d, dynamic->contents + at);
      continue;
    }
    // Fills in the size or the address of an output section looked up by name. A missing section
    // fails the link, while an empty one only draws a warning when its size is asked for.
    auto array = [&](const char *name, bool size) {
      vof_section *o = vof_section_by_name(output, name);
      if (o == nullptr) {
        _vof_report_error("could not find section %s", name);
        vof_set_error(vof_error_bad_value);
        return false;
      }
      if (size && o->size == 0) _vof_report_error("warning: %s section has zero size", name);
      d.d_val = size ? o->size : o->vma;
      return true;
    };
    // Takes the address of the named init or fini function. If the name is absent or not defined
    // in this link, the value already in the entry is kept and this is not an error.
    auto symbol = [&](const char *name) {
      if (name == nullptr) return;
      vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, name, false, false, true);
      if (h == nullptr) return;
      vof_link_hash_entry *e = link_entry_of(h);
      if (e->type != link_hash_defined && e->type != link_hash_defweak) return;
      d.d_val = e->u.def.value + output_address(e->u.def.section);
    };
    bool ok = true;
    uint64_t size = 0;
    uint64_t address = 0;
    switch (d.d_tag) {
      case DT_INIT:
        symbol(info->init_name);
        break;
      case DT_FINI:
        symbol(info->fini_name);
        break;
      case DT_PREINIT_ARRAYSZ:
        ok = array(".preinit_array", true);
        break;
      case DT_INIT_ARRAYSZ:
        ok = array(".init_array", true);
        break;
      case DT_FINI_ARRAYSZ:
        ok = array(".fini_array", true);
        break;
      case DT_PREINIT_ARRAY:
        ok = array(".preinit_array", false);
        break;
      case DT_INIT_ARRAY:
        ok = array(".init_array", false);
        break;
      case DT_FINI_ARRAY:
        ok = array(".fini_array", false);
        break;
      case DT_HASH:
        ok = dynamic_section_address(output, table, ".hash", true, &d.d_val);
        break;
      case DT_GNU_HASH:
        ok = dynamic_section_address(output, table, ".gnu.hash", true, &d.d_val);
        break;
      case DT_STRTAB:
        ok = dynamic_section_address(output, table, ".dynstr", true, &d.d_val);
        break;
      case DT_SYMTAB:
        ok = dynamic_section_address(output, table, ".dynsym", true, &d.d_val);
        break;
      case DT_VERSYM:
        ok = dynamic_section_address(output, table, ".gnu.version", true, &d.d_val);
        break;
      case dt_verdef:
        ok = dynamic_section_address(output, table, ".gnu.version_d", true, &d.d_val);
        break;
      case dt_verneed:
        ok = dynamic_section_address(output, table, ".gnu.version_r", true, &d.d_val);
        break;
      // The address and the size come from the same sweep over the headers, so both entries
      // describe the same range.
      case DT_REL:
      case DT_RELSZ:
        dynamic_reloc_extent(output, table, SHT_REL, &size, &address);
        d.d_val = d.d_tag == DT_RELSZ ? size : address;
        break;
      case DT_RELA:
      case DT_RELASZ:
        dynamic_reloc_extent(output, table, SHT_RELA, &size, &address);
        d.d_val = d.d_tag == DT_RELASZ ? size : address;
        break;
      // Skips the write below, so entries with other tags keep their bytes exactly as they were.
      default:
        continue;
    }
    if (!ok) return false;
    si->swap_dyn_out(output, &d, dynamic->contents + at);
  }
  return true;
}

// Looks for the DT_TEXTREL tag in the contents of .dynamic. Without a .dynamic section, or without
// contents for it, the answer is no.
bool has_text_relocations(vof *output, vof_elf_link_hash_table *table) {
  vof_section *dynamic = vof_linker_created_section(table->dynamic_file, ".dynamic");
  if (dynamic == nullptr || dynamic->contents == nullptr) return false;
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  for (uint64_t at = 0; at + si->sizeof_dyn <= dynamic->size; at += si->sizeof_dyn) {
    elf_dynamic_entry d;
    si->swap_dyn_in(output, dynamic->contents + at, &d);
    if (d.d_tag == DT_TEXTREL) return true;
  }
  return false;
}

// The back end completes its sections; then every linker-made section goes
// out, .dynstr from its string builder.
[[nodiscard]] bool finish_dynamic_output(vof *output, vof_link_info *info,
                                         vof_elf_link_hash_table *table) {
  const vof_elf_backend *bed = elf_backend(output);
  // Runs before the loop below because the back end may still change section contents, and the
  // loop writes them to the file.
  if (bed->finish_dynamic_sections != nullptr && !bed->finish_dynamic_sections(output, info))
    return false;
  bool pic = info->output_kind == output_shared || info->output_kind == output_pie;
  // The scan for DT_TEXTREL happens only when a warning or an error was asked for. The plain
  // warning is limited to position-independent output; the fatal form applies to any kind.
  if (((info->warn_text_relocs && pic) || info->text_relocs_fatal) &&
      has_text_relocations(output, table) && info->callbacks != nullptr &&
      info->callbacks->report_error != nullptr)
    info->callbacks->report_error(
        info, info->text_relocs_fatal ? "%P%X: read-only segment has dynamic relocations\n"
                                      : "%P: warning: creating a DT_TEXTREL in a shared object\n");
  // These two are left out of the loop because they have writers of their own:
  // _vof_write_stab_strings and _vof_elf_write_section_eh_frame_hdr, both called from final_link.
  vof_section *stabstr = table->stab_info.stabstr_section;
  vof_section *header =
      table->eh_frame_info != nullptr ? table->eh_frame_info->header_section : nullptr;
  for (vof_section *s = table->dynamic_file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & HAS_CONTENTS) == 0 || (s->flags & CREATED_BY_LINKER) == 0 || s->size == 0 ||
        s->output_section == nullptr || s->output_section == vof_abs_section_ptr || s == stabstr ||
        s == header)
      continue;
    // The strings live in the string builder and not in the section's contents, so they are
    // emitted straight to the file at the offset the layout gave the output section.
    if (std::strcmp(s->name, ".dynstr") == 0) {
      elf_section_header &h = elf_data_of(s->output_section)->this_header;
      if (table->dynamic_strings == nullptr ||
          vof_set_file_position(output, h.sh_offset, SEEK_SET) != 0 ||
          !vof_elf_strtab_emit(output, table->dynamic_strings))
        return false;
      continue;
    }
    if (s->contents == nullptr) continue;
    // File writes count octets while output_offset counts address units: with two octets per unit,
    // 0x20 becomes 0x40.
    unsigned opb = vof_section_octets_per_byte(output, s->output_section);
    if (!vof_set_section_contents(output, s->output_section, s->contents, s->output_offset * opb,
                                  s->size))
      return false;
  }
  return true;
}

// Runs the whole link in a fixed order: counting, layout, inputs, symbols, relocation indices,
// then dynamic sections. Each step uses what the previous ones settled, and a false return leaves
// cleanup to vof_elf_final_link.
[[nodiscard]] bool final_link(vof *output, vof_link_info *info, vof_elf_final_link_state *state) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  vof_elf_file_data *t = elf_data_of(output);
  const vof_elf_backend *bed = elf_backend(output);
  bool relocatable = vof_link_relocatable(info);
  bool emit_relocs = relocatable || info->keep_relocs;

  if (info->output_kind == output_shared || info->output_kind == output_pie)
    output->flags |= DYNAMIC;
  bool dynamic = table->dynamic_sections_made != 0;
  if (info->import_library != nullptr) {
    _vof_report_error("%pB: failed to generate import library", info->import_library);
    vof_set_error(vof_error_sorry);
    return false;
  }
  // Every global may be written: the table is made that size at once.
  state->symbol_names = vof_elf_strtab_new_sized(info->hash ? info->hash->table.entry_count : 0);
  if (state->symbol_names == nullptr) return false;

  vof_section *attributes = nullptr;
  settle_attributes_and_groups(output, &attributes);
  link_sizes sizes;
  if (!count_relocations(output, emit_relocs, &sizes)) return false;

  // Most links define no global in a merged section (string literals are
  // local): looked for in any order first, the entries walked in order
  // only when one is.
  bool moves = false;
  if (!relocatable && sizes.merged)
    vof_link_hash_for_each_unordered(
        &table->link_table, sizeof(vof_link_hash_entry),
        [](vof_link_hash_entry *e, void *found) {
          if (!defined_in_merged(e)) return true;
          *static_cast<bool *>(found) = true;
          return false;
        },
        &moves);
  if (moves) vof_elf_link_hash_for_each(table, merge_symbol_value, output);

  // Carried relocations refer to symbols by index, so symbols are staged even under strip_all when
  // relocations are emitted.
  bool symbols = info->strip != strip_all || emit_relocs;
  // A nonzero count stands in during layout, when the real number is not known yet. It is reset
  // afterwards and set to the true total once the table is written.
  output->symbol_count = symbols ? 1 : 0;
  // Layout is about to assign file positions, so output that has already been started is refused.
  if (output->output_started) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!_vof_elf_lay_out_file(output, info)) return false;

  // Sizing uses the totals from count_relocations, so the counts must not be zeroed before it.
  // They start again from zero for the steps that follow.
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    if ((o->flags & RELOC) == 0) continue;
    vof_elf_section_data *od = elf_data_of(o);
    for (vof_elf_reloc_data *data : {&od->rel, &od->rela}) {
      if (data->hdr != nullptr && !_vof_elf_size_output_reloc_data(output, data)) return false;
      data->count = 0;
    }
  }
  output->symbol_count = 0;
  // Must be known before the first symbol is staged. It depends on whether layout made a list of
  // extended index sections.
  state->extended_indices = t->symtab_shndx_list != nullptr;
  if (symbols && !stage_section_symbols(state)) return false;

  size_tls_segment(output, table);
  // Needs the addresses from layout to compare linked sections, and must come before
  // link_every_input, which copies inputs to the offsets set here.
  if (!order_linked_sections(output)) return false;
  if (!_vof_elf_fixup_eh_frame_hdr(info)) return false;
  if (!link_every_input(state)) return false;
  _vof_elf_release_kept_store(info);
  // The unordered walks of the link are behind it: the order they read
  // goes before the symbol passes, which take the most memory, unless the
  // global pass reads it too.
  if (info->hash != nullptr && !_vof_elf_global_pass_reads_made_order(state))
    vof_hash_forget_made_order(&info->hash->table);
  reserve_global_symbols(state);
  if (!relocatable && !_vof_elf_write_section_eh_frame_hdr(output, info)) return false;

  // ELF requires local symbols to come before globals. The first global pass stages those that go
  // out as locals, so the staged total right after it is the index of the first true global, which
  // is what sh_info records.
  if (symbols || emit_relocs) {
    if (!_vof_elf_link_output_global_symbols(state, true)) return false;
    t->symtab_header.sh_info = uint32_t(state->staged.size());
  }
  if (dynamic && !write_local_dynamic_symbols(output, info, table)) return false;
  // Also runs for a dynamic output without a symbol table, since the dynamic symbols of globals
  // are still to be dealt with.
  if ((symbols || emit_relocs || dynamic) && !_vof_elf_link_output_global_symbols(state, false))
    return false;
  if (!_vof_elf_link_write_symbol_table(state)) return false;
  // The total is read before the staged symbols are dropped on the next line.
  output->symbol_count = uint32_t(state->staged.size());
  state->staged.clear();

  // Symbol indices are final only after both global passes, so the carried relocations are given
  // theirs here and not while the inputs are copied.
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    if ((o->flags & RELOC) == 0) continue;
    vof_elf_section_data *od = elf_data_of(o);
    // A back end without a test gets its relocations sorted.
    bool sort = bed->sort_relocs_test == nullptr || bed->sort_relocs_test(o);
    for (vof_elf_reloc_data *data : {&od->rel, &od->rela})
      if (data->hdr != nullptr && !elf_link_adjust_relocs(output, o, data, sort, info))
        return false;
    o->reloc_count = 0;
  }

  uint64_t relative_count = 0;
  uint64_t sorted_type = 0;
  if (dynamic && info->combine_relocs && table->dynamic_file != nullptr)
    relative_count = sort_dynamic_relocs(output, info, &sorted_type);
  // Comes after the sort, which supplies the relative count, and before finish_dynamic_output,
  // which writes the .dynamic contents to the file.
  if (dynamic && !fix_dynamic_entries(output, info, table, relative_count, sorted_type))
    return false;
  if (table->dynamic_file != nullptr && !finish_dynamic_output(output, info, table)) return false;

  // A group section names its signature by symbol index in sh_info. That index exists only after
  // the global passes, and a negative one means the symbol was never written, so the group could
  // not be identified.
  for (auto &[osec, entry] : state->group_signatures) {
    if (entry->output_index < 0) {
      _vof_report_error("%pB: signature `%s' of group section `%pA' is not in the symbol table",
                        output, elf_entry_name(entry), osec);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    elf_data_of(osec)->this_header.sh_info = uint32_t(entry->output_index);
  }
  // Groups that are kept need their member lists filled in. The loop stops at the first failure.
  if (!info->resolve_groups) {
    bool failed = false;
    for (vof_section *o = output->first_section; o != nullptr && !failed; o = o->next)
      if ((o->flags & GROUP) != 0) vof_elf_set_group_contents(output, o, &failed);
    if (failed) return false;
  }
  if (table->stab_info.stabstr_section != nullptr &&
      !_vof_write_stab_strings(output, &table->stab_info))
    return false;
  if (info->callbacks != nullptr && info->callbacks->write_type_section != nullptr)
    info->callbacks->write_type_section(info);
  // Written last; the section was kept aside at the start and has had no orders to copy since
  // then.
  return write_attributes(output, attributes);
}

}  // namespace

bool vof_elf_final_link(vof *output, vof_link_info *info) {
  // final_link uses elf_hash_table and the output's ELF data without checking them, so both kinds
  // are verified here first.
  if (!vof_is_elf(output) || !is_elf_hash_table(info)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  vof_elf_final_link_state state;
  state.info = info;
  state.output = output;
  bool ok = final_link(output, info, &state);
  // Runs whatever the outcome, so a failed link also leaves no hashes pointers behind in the
  // output's sections.
  _vof_elf_final_link_release(output, &state);
  return ok;
}
