// The generic final link: each output section is a list of link orders
// (input sections, fill bytes, relocations to emit); the output symbol table
// is made from every input's symbols and the global entries of the link.
#include <algorithm>
#include <cstring>

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/link/liblink.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// A true result keeps the name out of the output symbol table. Under strip_some a name survives
// only if keep_hash lists it, so a null keep_hash strips every name. Strip modes other than
// strip_all and strip_some give false.
bool is_stripped(const vof_link_info *info, const char *name) {
  if (info->strip == strip_all) return true;
  if (info->strip != strip_some) return false;
  return !info->keep_hash || !vof_hash_lookup(info->keep_hash, name, false, false);
}

// Indirect and warning entries stand for the entry they lead to.
vof_link_hash_entry *real_entry(vof_link_hash_table *table, vof_link_hash_entry *h) {
  // The step limit turns a looping chain into a null result instead of a hang: with 3 entries in
  // the table, at most 5 entries of the chain are looked at. Null also comes back for a null h, so
  // callers must test the result.
  uint64_t limit = uint64_t{table->table.entry_count} + 1;
  for (uint64_t steps = 0; h && steps <= limit; ++steps) {
    if (h->type != link_hash_indirect && h->type != link_hash_warning) return h;
    h = h->u.indirect.link;
  }
  return nullptr;
}

// Finds the hash entry behind an input symbol without creating one. The result is null for a
// symbol that is not of a global kind and may be null when the name is not in the table.
vof_link_hash_entry *entry_of_input_symbol(vof *input, vof_link_info *info, asymbol *sym) {
  if (!_vof_link_symbol_is_global_kind(sym)) return nullptr;
  // add_object_symbols stored this entry while the input was being added, so no search by name is
  // needed.
  if (sym->client_data.p) return static_cast<vof_link_hash_entry *>(sym->client_data.p);
  // add_object_symbols clears the pointer of a constructor symbol the link did not use; such a
  // symbol has to stay without an entry.
  if (sym->flags & SYM_CONSTRUCTOR) return nullptr;
  // References take the wrapped lookup and definitions the plain one, the same split
  // _vof_generic_link_add_one_symbol makes, so both phases agree on the entry.
  if (vof_is_und_section(sym->section))
    return vof_link_hash_lookup_wrapped(input, info, sym->name, false, false, true);
  return vof_link_hash_lookup(info->hash, sym->name, false, false, true);
}

// The link's final word on an input symbol.
void settle_input_symbol(vof_link_info *info, asymbol *sym, vof_link_hash_entry *h) {
  // The stored entry may be indirect or a warning. The union members read below are meaningful
  // only for the type of the entry at the end of the chain.
  h = real_entry(info->hash, h);
  if (!h) return;
  switch (h->type) {
    case link_hash_new:
      // A name only looked up (say, a warning for a symbol nobody uses).
      return;
    case link_hash_undefined:
      return;
    case link_hash_undefweak:
      sym->flags |= SYM_WEAK;
      return;
    case link_hash_defined:
      // An undefined reference, or a definition that lost to another, takes the winner's section
      // and value here, so every input's copy describes the same place.
      sym->flags |= SYM_GLOBAL;
      sym->flags &= ~(SYM_WEAK | SYM_CONSTRUCTOR);
      sym->value = h->u.def.value;
      sym->section = h->u.def.section;
      return;
    case link_hash_defweak:
      sym->flags |= SYM_WEAK;
      sym->flags &= ~SYM_CONSTRUCTOR;
      sym->value = h->u.def.value;
      sym->section = h->u.def.section;
      return;
    case link_hash_common:
      // The value of a common symbol is its size, so the size kept by the link replaces the one
      // this input asked for.
      sym->value = h->u.common.size;
      sym->flags |= SYM_GLOBAL;
      // A symbol that already sits in a common section keeps that section; an undefined reference
      // moves to the standard one.
      if (!vof_is_com_section(sym->section)) {
        VOF_ASSERT(vof_is_und_section(sym->section));
        sym->section = vof_com_section_ptr;
      }
      return;
    default:
      return;
  }
}

// Applies the discard mode to a local symbol. The symbol must have a section, because the last
// case reads its flags.
bool local_label_kept(vof *input, vof_link_info *info, asymbol *sym) {
  switch (info->discard) {
    case discard_all:
      return false;
    case discard_none:
      return true;
    case discard_l:
      return !vof_name_is_local_label(input, sym->name);
    default:  // discard_sec_merge
      // In this mode local labels are dropped only in a final link and only from MERGE sections; a
      // relocatable link keeps them.
      if (vof_link_relocatable(info) || !(sym->section->flags & MERGE)) return true;
      return !vof_name_is_local_label(input, sym->name);
  }
}

// The first matching test decides, so the order matters. A global with SYM_KEEP still takes the
// global branch, which accepts it here only if it has SYM_NOT_AT_END and belongs to this input.
// Other globals wait for _vof_generic_link_write_global_symbol. The owner test matters because the
// caller may have swapped in another input's symbol.
bool wanted_in_output(vof *output, vof *input, vof_link_info *info, asymbol *sym) {
  uint32_t f = sym->flags;
  bool output_it;
  // SYM_KEEP exempts a symbol from stripping, even under strip_all, but the later tests still
  // apply to a global one.
  if (!(f & SYM_KEEP) && is_stripped(info, sym->name))
    output_it = false;
  else if (f & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE))
    output_it = sym->owner == input && (f & SYM_NOT_AT_END);
  else if (f & SYM_KEEP)
    output_it = true;
  else if (vof_is_ind_section(sym->section))
    output_it = false;
  else if (f & SYM_DEBUGGING)
    output_it = info->strip == strip_none;
  else if (vof_is_und_section(sym->section) || vof_is_com_section(sym->section))
    output_it = false;
  else if (f & SYM_LOCAL)
    output_it = !(f & SYM_WARNING) && local_label_kept(input, info, sym);
  else if (f & SYM_CONSTRUCTOR)
    output_it = info->strip != strip_all;
  else
    // No flags at all: nothing says where it belongs (plug-in symbols are
    // of this kind), so it is left out rather than guessed at.
    output_it = false;
  // A symbol must not name an output section that has left the output's section list. Absolute
  // symbols and sections without an output section skip this test.
  if (output_it && !vof_is_abs_section(sym->section) && sym->section->output_section &&
      _vof_section_removed_from_list(output, sym->section->output_section))
    output_it = false;
  return output_it;
}

// Puts a local file-name symbol on the first section of the input that goes into
// object_symbols_section. The caller checks that object_symbols_section is set; if it were null, a
// section without an output section would match.
bool add_file_symbol(vof *output, vof *input, vof_link_info *info, vof_size_type *allocated) {
  vof_section *placed = nullptr;
  for (vof_section *s = input->first_section; s; s = s->next)
    if (s->output_section == info->object_symbols_section) {
      placed = s;
      break;
    }
  // An input that contributes nothing to that section needs no symbol, which counts as success.
  if (!placed) return true;
  asymbol *sym = input->vector->op_new_symbol(input);
  if (!sym) return false;
  sym->name = input->file_name;
  sym->value = 0;
  sym->flags = SYM_LOCAL | SYM_FILE;
  sym->section = placed;
  return _vof_add_output_symbol(output, allocated, sym);
}

// Carries the link's state through the void pointer of the hash table walk. The capacity is shared
// by address with the input pass, so the symbol array goes on growing from where that pass left
// it.
struct global_writer {
  vof_link_info *info;
  vof *output;
  vof_size_type *allocated;
};

// Works out how many relocation slots an output section needs: one for each relocation order, plus
// the relocations of each input section placed in it. Those are actually read, then only their
// number is used.
bool count_output_relocs(vof_section *o, unsigned *count) {
  *count = 0;
  for (auto *p = static_cast<vof_link_order *>(o->map_head); p; p = p->next) {
    if (p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc) {
      ++*count;
    } else if (p->kind == link_order_indirect) {
      vof_section *in = p->u.indirect.section;
      if (!in || !in->owner) continue;
      vof *input = in->owner;
      // The relocation reader below is handed the input's symbol table, so the table has to be
      // loaded first.
      if (!vof_generic_link_load_symbols(input)) return false;
      int64_t bytes = vof_reloc_vector_size(input, in);
      if (bytes < 0) return false;
      // The pointer table is temporary and freed after each section. The extra pointer keeps the
      // request above zero when the reader reports 0 bytes.
      vof_heap_ptr<vof_reloc_entry *> relocs(static_cast<vof_reloc_entry **>(
          vof_allocate(static_cast<vof_size_type>(bytes) + sizeof(vof_reloc_entry *))));
      if (!relocs) return false;
      int64_t n = vof_read_section_relocs(input, in, relocs.get(), input->output_symbols);
      if (n < 0) return false;
      VOF_ASSERT(static_cast<uint64_t>(n) == in->reloc_count);
      // The room left is compared before adding, so the sum cannot wrap: with a count of
      // UINT32_MAX - 2, two more relocations fit and three fail with vof_error_file_too_big.
      if (static_cast<uint64_t>(n) > UINT32_MAX - *count) {
        vof_set_error(vof_error_file_too_big);
        return false;
      }
      *count += static_cast<unsigned>(n);
    }
  }
  return true;
}

}  // namespace

// Appends a zeroed order to the section's list; it lives in the output's arena. The caller must
// set a real kind afterwards, since _vof_default_link_order aborts on link_order_undefined.
vof_link_order *vof_new_link_order(vof *output, vof_section *section) {
  auto *order = static_cast<vof_link_order *>(vof_arena_zalloc(output, sizeof(vof_link_order)));
  if (!order) return nullptr;
  order->kind = link_order_undefined;
  // An empty list has no tail, so the first order becomes the head; later ones are chained behind
  // the tail, which keeps them in creation order.
  if (section->map_tail)
    static_cast<vof_link_order *>(section->map_tail)->next = order;
  else
    section->map_head = order;
  section->map_tail = order;
  return order;
}

// Counts only relocations the link itself asks for. Unlike count_output_relocs, it does not look
// into the relocations that indirect orders bring along.
unsigned _vof_link_order_reloc_count(const vof_link_order *first) {
  unsigned count = 0;
  for (const vof_link_order *p = first; p; p = p->next)
    if (p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc) ++count;
  return count;
}

// Appends to the output's symbol array, whose capacity the caller keeps in *allocated and must
// pass to every call. A null symbol is stored as terminator but not counted, so a later symbol
// would overwrite it.
bool _vof_add_output_symbol(vof *output, vof_size_type *allocated, asymbol *symbol) {
  // The terminator needs a slot too: with 124 symbols in 124 slots, adding null grows the array to
  // 248. Capacities run 124, 248, 496 and so on.
  if (output->symbol_count >= *allocated) {
    // The array lives in the output's arena, so it goes with the output.
    vof_size_type grown = *allocated == 0 ? 124 : *allocated * 2;
    auto **array = static_cast<asymbol **>(vof_arena_alloc_array(output, grown, sizeof(asymbol *)));
    if (!array) return false;
    // With no symbols yet the old array may be null, and memcpy must not be given a null source.
    if (output->symbol_count)
      memcpy(array, output->output_symbols, output->symbol_count * sizeof(asymbol *));
    output->output_symbols = array;
    *allocated = grown;
  }
  output->output_symbols[output->symbol_count] = symbol;
  if (symbol) ++output->symbol_count;
  return true;
}

// Fills a symbol from its entry as it stands, without following links: indirect and warning
// entries leave the symbol untouched. Unlike settle_input_symbol, it also resets undefined symbols
// to the undefined section with value 0.
void set_symbol_from_hash(asymbol *sym, vof_link_hash_entry *h) {
  switch (h->type) {
    case link_hash_new:
      // A constructor symbol the link did not use.
      if (!sym->section) {
        // A symbol without a section gets the absolute one at value 0, so that it can be written
        // at all.
        sym->flags |= SYM_CONSTRUCTOR;
        sym->section = vof_abs_section_ptr;
        sym->value = 0;
      } else {
        VOF_ASSERT(sym->flags & SYM_CONSTRUCTOR);
      }
      return;
    case link_hash_undefined:
      sym->section = vof_und_section_ptr;
      sym->value = 0;
      return;
    case link_hash_undefweak:
      sym->section = vof_und_section_ptr;
      sym->value = 0;
      sym->flags |= SYM_WEAK;
      return;
    case link_hash_defined:
      sym->section = h->u.def.section;
      sym->value = h->u.def.value;
      return;
    case link_hash_defweak:
      sym->flags |= SYM_WEAK;
      sym->section = h->u.def.section;
      sym->value = h->u.def.value;
      return;
    case link_hash_common:
      sym->value = h->u.common.size;
      if (!vof_is_com_section(sym->section)) {
        VOF_ASSERT(!sym->section || vof_is_und_section(sym->section));
        sym->section = vof_com_section_ptr;
      }
      return;
    case link_hash_indirect:
    case link_hash_warning:
      return;
  }
  // Each listed type returns above, so only a type outside the list gets here.
  VOF_ABORT("set_symbol_from_hash");
}

// Settles each symbol of one input against the hash table and writes those that belong among the
// input's own symbols. It must run before the walk over the globals, which relies on the written
// marks set here.
bool _vof_generic_link_output_symbols(vof *output, vof *input, vof_link_info *info,
                                      vof_size_type *allocated) {
  if (!vof_generic_link_load_symbols(input)) return false;
  if (info->object_symbols_section && !add_file_symbol(output, input, info, allocated))
    return false;
  // Symbol objects are shared between inputs only when this input has the output's own vector.
  bool same_vector = input->vector == output->vector;
  asymbol **symbols = input->output_symbols;
  for (uint32_t i = 0; i < input->symbol_count; ++i) {
    asymbol *sym = symbols[i];
    if (!sym || !sym->section) continue;
    vof_link_hash_entry *h = entry_of_input_symbol(input, info, sym);
    vof_generic_link_hash_entry *g = _vof_generic_entry(info, h);
    if (h) {
      // Storing the shared symbol back in the input's table makes later readers of that table,
      // such as the relocation reader, refer to the same object as the other inputs.
      if (same_vector && g && g->symbol) {
        sym = g->symbol;
        symbols[i] = sym;
      }
      settle_input_symbol(info, sym, h);
    }
    if (!wanted_in_output(output, input, info, sym)) continue;
    if (!_vof_add_output_symbol(output, allocated, sym)) return false;
    if (g) {
      // The mark keeps _vof_generic_link_write_global_symbol from writing the same entry a second
      // time.
      g->written = 1;
      // A symbol relocation against the entry refers to what was written.
      if (!g->symbol) g->symbol = sym;
    }
  }
  return true;
}

// Called for each hash entry after the inputs are done; it writes the globals that no input pass
// wrote. The mark is set before the strip test, so a stripped entry counts as dealt with too.
bool _vof_generic_link_write_global_symbol(vof_link_hash_entry *h, void *data) {
  auto *w = static_cast<global_writer *>(data);
  vof_generic_link_hash_entry *g = _vof_generic_entry(w->info, h);
  if (!g || g->written) return true;
  g->written = 1;
  if (is_stripped(w->info, h->root.string)) return true;
  asymbol *sym = g->symbol;
  // No input symbol was recorded for this entry, so one is made with the output's vector and named
  // after the entry.
  if (!sym) {
    sym = w->output->vector->op_new_symbol(w->output);
    if (!sym) VOF_ABORT("_vof_generic_link_write_global_symbol");
    sym->name = h->root.string;
    sym->flags = 0;
  }
  set_symbol_from_hash(sym, h);
  // An indirect entry nobody described has nothing to write.
  if (!sym->section) return true;
  sym->flags |= SYM_GLOBAL;
  // Symbol relocation orders take the address of this field, so it must hold the symbol that was
  // written.
  g->symbol = sym;
  if (!_vof_add_output_symbol(w->output, w->allocated, sym))
    VOF_ABORT("_vof_generic_link_write_global_symbol");
  return true;
}

// The phases depend on each other: input symbols, then remaining globals, then the terminator,
// then the relocation arrays of a relocatable link, and the section contents last. Relocation
// orders need the written symbols as well as the arrays.
bool _vof_generic_final_link(vof *output, vof_link_info *info) {
  output->output_symbols = nullptr;
  output->symbol_count = 0;
  vof_size_type allocated = 0;

  // Marks each input section that an order places in the output, before symbols are handled.
  for (vof_section *o = output->first_section; o; o = o->next)
    for (auto *p = static_cast<vof_link_order *>(o->map_head); p; p = p->next)
      if (p->kind == link_order_indirect && p->u.indirect.section)
        p->u.indirect.section->linker_mark = 1;

  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot))
    if (!_vof_generic_link_output_symbols(output, input, info, &allocated)) return false;

  // The same capacity variable is passed on, because both passes append to one array.
  global_writer writer{info, output, &allocated};
  vof_link_hash_for_each(info->hash, _vof_generic_link_write_global_symbol, &writer);
  if (!_vof_add_output_symbol(output, &allocated, nullptr)) return false;

  if (vof_link_relocatable(info)) {
    for (vof_section *o = output->first_section; o; o = o->next) {
      unsigned count;
      if (!count_output_relocs(o, &count)) return false;
      if (count == 0) continue;
      auto **relocs = static_cast<vof_reloc_entry **>(
          vof_arena_zalloc_array(output, count, sizeof(vof_reloc_entry *)));
      if (!relocs) return false;
      o->output_relocs = relocs;
      o->flags |= RELOC;
      // The count restarts at zero because it serves as the index of the next free slot while
      // orders are carried out; the array was sized from the number just computed.
      o->reloc_count = 0;
    }
  }

  // Contents wait until every section has its relocation array, as the loop above has gone through
  // the whole output.
  for (vof_section *o = output->first_section; o; o = o->next) {
    for (auto *p = static_cast<vof_link_order *>(o->map_head); p; p = p->next) {
      bool ok;
      switch (p->kind) {
        case link_order_section_reloc:
        case link_order_symbol_reloc:
          ok = _vof_generic_reloc_link_order(output, info, o, p);
          break;
        case link_order_indirect:
          // Passing true skips the symbol update, since the input pass has already settled these
          // symbols.
          ok = _vof_default_indirect_link_order(output, info, o, p, true);
          break;
        default:
          ok = _vof_default_link_order(output, info, o, p);
          break;
      }
      if (!ok) return false;
    }
  }
  return true;
}

// Turns one relocation order into an output relocation. It needs a relocatable link and the array
// set up by _vof_generic_final_link, and aborts without them.
bool _vof_generic_reloc_link_order(vof *output, vof_link_info *info, vof_section *section,
                                   vof_link_order *order) {
  if (!vof_link_relocatable(info) || !section->output_relocs)
    VOF_ABORT("_vof_generic_reloc_link_order");
  vof_link_order_reloc *request = order->u.reloc.p;
  auto *r = static_cast<vof_reloc_entry *>(vof_arena_zalloc(output, sizeof(vof_reloc_entry)));
  if (!r) return false;
  r->address = order->offset;
  r->howto = output->vector->op_howto_by_code(output, request->code);
  if (!r->howto) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  const char *name;
  if (order->kind == link_order_section_reloc) {
    vof_section *target = request->target.section;
    // The relocation holds the address of a symbol pointer, not the symbol, so it sees a pointer
    // stored there later. The section's own field serves when no slot is set.
    r->symbol_ref = target->symbol_slot ? target->symbol_slot : &target->symbol;
    name = target->name;
  } else {
    name = request->target.name;
    vof_link_hash_entry *h = vof_link_hash_lookup_wrapped(output, info, name, false, false, true);
    vof_generic_link_hash_entry *g = _vof_generic_entry(info, h);
    // The relocation can only refer to a symbol in the output table, so an entry that was not
    // handled or has no symbol is reported and fails the link.
    if (!g || !g->written || !g->symbol) {
      info->callbacks->on_unattached_reloc(info, name, nullptr, nullptr, 0);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    r->symbol_ref = &g->symbol;
  }

  // With an in-place howto the addend is stored in the section's bytes and the entry's addend
  // becomes 0, so it is not applied twice.
  if (r->howto->in_place) {
    unsigned size = vof_get_reloc_size(r->howto);
    // The buffer starts as zeros, so the relocated field holds nothing but the addend. Fields
    // wider than 8 bytes abort.
    uint8_t buffer[8] = {};
    if (size > sizeof buffer) VOF_ABORT("_vof_generic_reloc_link_order");
    vof_reloc_status status = _vof_relocate_contents(r->howto, output, request->addend, buffer);
    // An overflow is reported through the callback and the link goes on; other failures abort.
    if (status == RELOC_OVERFLOW)
      info->callbacks->on_reloc_overflow(info, nullptr, name, r->howto->name, request->addend,
                                         nullptr, nullptr, 0);
    else if (status != RELOC_OK)
      VOF_ABORT("_vof_generic_reloc_link_order");
    // Offsets count target bytes while file positions count octets: at 2 octets per byte, offset
    // 0x10 is written at 0x20.
    file_ptr at =
        static_cast<file_ptr>(order->offset * vof_section_octets_per_byte(output, section));
    if (size && !vof_set_section_contents(output, section, buffer, at, size)) return false;
    r->addend = 0;
  } else {
    r->addend = request->addend;
  }
  section->output_relocs[section->reloc_count++] = r;
  return true;
}

// Writes a data order by repeating its pattern over the region. An indirect order is passed on
// with generic false, so its symbols are set from the hash table first.
bool _vof_default_link_order(vof *output, vof_link_info *info, vof_section *section,
                             vof_link_order *order) {
  if (order->kind == link_order_indirect)
    return _vof_default_indirect_link_order(output, info, section, order, false);
  if (order->kind != link_order_data) VOF_ABORT("_vof_default_link_order");

  VOF_ASSERT(section->flags & HAS_CONTENTS);
  vof_size_type size = order->size;
  if (size == 0) return true;
  const uint8_t *bytes = order->u.data.contents;
  unsigned fill_size = order->u.data.size;
  file_ptr at = static_cast<file_ptr>(order->offset * vof_section_octets_per_byte(output, section));
  // A pattern at least as long as the region is written once, cut to the region's size.
  if (fill_size >= size) return vof_set_section_contents(output, section, bytes, at, size);
  // A script may advance `.' by any amount: the fill is built once in a
  // piece of bounded size (whole repeats of the pattern) and written piece
  // by piece.
  constexpr vof_size_type fill_piece = 64 * 1024;
  // Whole repeats let each piece start at the beginning of the pattern: a 3-byte pattern gives
  // 21845 repeats, or 65535 bytes. A pattern longer than 64 KiB gives one repeat.
  vof_size_type piece =
      fill_size == 0 ? fill_piece : std::max<vof_size_type>(fill_piece / fill_size, 1) * fill_size;
  if (piece > size) piece = size;
  vof_heap_ptr<uint8_t> built;
  // Without a pattern the architecture supplies the filler and is told whether the section holds
  // code.
  if (fill_size == 0) {
    const vof_arch_info *arch = vof_arch_info_of(output);
    built.reset(
        static_cast<uint8_t *>(arch->fill(piece, info->big_endian, (section->flags & CODE) != 0)));
    if (!built) return false;
  } else {
    built.reset(static_cast<uint8_t *>(vof_allocate(piece)));
    if (!built) return false;
    uint8_t *p = built.get();
    if (fill_size == 1) {
      memset(p, bytes[0], piece);
    } else {
      // The last copy is cut when the piece was shortened to the region: for 10 bytes and a 3-byte
      // pattern, the copy at 9 takes one byte.
      for (vof_size_type done = 0; done < piece; done += fill_size)
        memcpy(p + done, bytes, piece - done < fill_size ? piece - done : fill_size);
    }
  }
  // For 100000 bytes of a 1-byte pattern, this writes 65536 bytes and then the remaining 34464.
  for (vof_size_type done = 0; done < size; done += piece) {
    vof_size_type count = size - done < piece ? size - done : piece;
    if (!vof_set_section_contents(output, section, built.get(), at + file_ptr(done), count))
      return false;
  }
  return true;
}

// Copies one input section, relocated, to its place in the output. The section must already be
// laid out where the order says, which the assertions below check.
bool _vof_default_indirect_link_order(vof *output, vof_link_info *info, vof_section *output_section,
                                      vof_link_order *order, bool generic) {
  VOF_ASSERT(output_section->flags & HAS_CONTENTS);
  vof_section *in = order->u.indirect.section;
  if (!in || !in->owner) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // An empty section has nothing to write, so it succeeds before the layout checks.
  if (in->size == 0) return true;
  VOF_ASSERT(in->output_section == output_section);
  VOF_ASSERT(in->output_offset == order->offset);
  VOF_ASSERT(in->size == order->size);
  vof *input = in->owner;

  // Relocations that must be carried into the output need an array to go to. Without one the link
  // fails here, naming both formats.
  if (vof_link_relocatable(info) && in->reloc_count > 0 && !output_section->output_relocs) {
    _vof_report_error("attempt to do relocatable link with %s input and %s output",
                      input->vector->format_name, output->vector->format_name);
    vof_set_error(vof_error_wrong_format);
    return false;
  }

  if (!vof_generic_link_load_symbols(input)) return false;
  if (!generic) {
    // Another linker's input: give its global symbols their final state.
    for (uint32_t i = 0; i < input->symbol_count; ++i) {
      asymbol *sym = input->output_symbols[i];
      if (!sym || !_vof_link_symbol_is_global_kind(sym)) continue;
      // The search goes from the stored entry to the wrapped name for a reference, then to the
      // plain name.
      vof_link_hash_entry *h = static_cast<vof_link_hash_entry *>(sym->client_data.p);
      if (!h && vof_is_und_section(sym->section))
        h = vof_link_hash_lookup_wrapped(input, info, sym->name, false, false, true);
      if (!h) h = vof_link_hash_lookup(info->hash, sym->name, false, false, true);
      if (h) set_symbol_from_hash(sym, h);
    }
  }

  file_ptr at =
      static_cast<file_ptr>(order->offset * vof_section_octets_per_byte(output, output_section));
  if ((output_section->flags & GROUP) && !(output_section->flags & CREATED_BY_LINKER)) {
    // The writer builds a group's contents; starting output makes it do so.
    if (!output->output_started && !vof_set_section_contents(output, output_section, "", 0, 1))
      return false;
    VOF_ASSERT(in->output_offset == 0);
    // Starting the output should have filled the group's contents; if they are still absent, the
    // link fails instead of copying from null.
    if (!output_section->contents) {
      VOF_FAIL();
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    return vof_set_section_contents(output, output_section, output_section->contents, at, in->size);
  }

  // The reader allocates the buffer once it has checked the section's size
  // against the file, so a size field cannot make us allocate first.  Only a
  // section grown past its original size needs the room given.
  vof_heap_ptr<uint8_t> buffer;
  if (in->raw_size != 0 && in->raw_size < in->size) {
    buffer.reset(static_cast<uint8_t *>(vof_allocate(in->size)));
    if (!buffer) return false;
  }
  // The result may be the buffer passed in or a new one, and null means failure.
  uint8_t *contents = vof_get_relocated_section_contents(
      output, info, order, buffer.get(), vof_link_relocatable(info), input->output_symbols);
  if (!contents) return false;
  // A new buffer is taken over here so that it is freed on return. Resetting to the pointer
  // already held would free the bytes about to be written.
  if (contents != buffer.get()) buffer.reset(contents);
  return vof_set_section_contents(output, output_section, contents, at, in->size);
}
