// SPARC dynamic linking, first half: the SPARC link hash table, the scan of
// each input section's relocations (GOT, PLT, TLS and dynamic-relocation
// needs), the per-symbol PLT/GOT/copy decisions and the sizing of the
// linker-made sections with their .dynamic entries.
#include "vof/sparc/elf32_sparc_dynamic.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vof/alloc.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/link_internal.h"
#include "vof/sparc/elf_sparc.h"

namespace {

// Decides how much room the dynamic-linking sections need before any of their contents are
// written. First _vof_sparc_elf_check_relocs scans each input section and only counts, in hash
// entries for globals, in per-file arrays for locals and in sparc_dyn_reloc_count lists. Next
// _vof_sparc_elf_adjust_dynamic_symbol settles whether a symbol keeps its PLT entry or needs a
// copy. Last, _vof_sparc_elf_size_dynamic_sections turns the counts into slot offsets and section
// sizes, so a slot must not be read as a count afterwards. The steps share the
// sparc_elf_link_hash_table, and ALL_ONES as an offset means "no slot".
constexpr uint64_t ALL_ONES = ~uint64_t{0};

// Recognises the table by its free function, which _vof_sparc_elf_link_hash_table_create sets.
// Casting another target's table to the larger SPARC type would read past its end.
bool is_sparc_table(const vof_elf_link_hash_table *t) {
  return t && t->link_table.free_function == _vof_sparc_elf_link_hash_table_free;
}

// Spreads the low bytes of the file id over the top of the hash and the symbol index over the
// bottom. File id 0x1234 with index 5 gives 0x34120005. Different pairs can give the same value,
// so a hit still has to be compared in full.
uint32_t local_ifunc_hash(uint32_t id, uint64_t index) {
  uint32_t h = ((id & 0xff) << 24) | ((id & 0xff00) << 8);
  h ^= id >> 16;
  return h ^ uint32_t(index);
}

// Allocates on first use one block of 9 bytes a symbol: an 8-byte count and a 1-byte kind. For 10
// symbols that is 90 bytes, with the kinds starting at byte 80. Callers must pass the same count
// each time, or the kinds would be looked for in the wrong place. Returns null when memory runs
// out.
int64_t *local_got_counts(vof *file, uint64_t count) {
  vof_elf_file_data *t = elf_data_of(file);
  if (!t->local_got_counts) {
    // Counts then one TLS kind byte per local symbol.
    t->local_got_counts = static_cast<int64_t *>(vof_arena_zalloc(file, count * 9));
  }
  return t->local_got_counts;
}

// Needs the block from local_got_counts to exist already; there is no null test here.
uint8_t *local_tls_types(vof *file, uint64_t count) {
  return reinterpret_cast<uint8_t *>(elf_data_of(file)->local_got_counts + count);
}

// Counts local and global symbols together. A symbol table of 160 bytes with 16-byte entries gives
// 10, and an entry size of 0 gives 0 instead of a division by zero.
uint64_t symbol_count(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned size = elf_backend(file)->size_info->sizeof_sym;
  return size ? t->symtab_header.sh_size / size : 0;
}

// A type without a howto counts as not PC-relative.
bool pc_relative(vof *file, unsigned type) {
  const vof_reloc_howto *howto = _vof_sparc_elf_howto_for_type(file, type);
  return howto && howto->pc_relative;
}

}  // namespace

// Replaces a TLS access model by a cheaper one where the output allows it. A shared output keeps
// the type as it is. In other outputs, general and initial-exec accesses become local-exec for a
// local symbol and initial-exec for a global one, while local-dynamic always becomes local-exec. A
// global that turns out to be defined in the executable is still initial-exec at this point;
// allocate_dynrelocs drops its GOT slot later.
unsigned sparc_tls_transition(vof_link_info *info, unsigned type, bool local) {
  if (elf_output_shared(info)) return type;
  switch (type) {
    case R_SPARC_TLS_GD_HI22:
    case R_SPARC_TLS_IE_HI22:
      return local ? R_SPARC_TLS_LE_HIX22 : R_SPARC_TLS_IE_HI22;
    case R_SPARC_TLS_GD_LO10:
    case R_SPARC_TLS_IE_LO10:
      return local ? R_SPARC_TLS_LE_LOX10 : R_SPARC_TLS_IE_LO10;
    case R_SPARC_TLS_LDM_HI22:
      return R_SPARC_TLS_LE_HIX22;
    case R_SPARC_TLS_LDM_LO10:
      return R_SPARC_TLS_LE_LOX10;
    default:
      return type;
  }
}

namespace {

// Lists the kinds that refer to a symbol's PLT entry. scan_one treats PLT32 and PLT64 apart from
// the rest, because they store an address in a data word.
bool is_plt_kind(unsigned type) {
  switch (type) {
    case R_SPARC_WPLT30:
    case R_SPARC_PLT32:
    case R_SPARC_HIPLT22:
    case R_SPARC_LOPLT10:
    case R_SPARC_PCPLT32:
    case R_SPARC_PCPLT22:
    case R_SPARC_PCPLT10:
    case R_SPARC_PLT64:
      return true;
    default:
      return false;
  }
}

// Lists the kinds that use the symbol's value directly and so may need a dynamic relocation. A
// kind missing from this list, from is_plt_kind and from the cases in scan_one is passed over
// without a count or an error.
bool is_data_kind(unsigned type) {
  switch (type) {
    case R_SPARC_8:
    case R_SPARC_16:
    case R_SPARC_32:
    case R_SPARC_DISP8:
    case R_SPARC_DISP16:
    case R_SPARC_DISP32:
    case R_SPARC_WDISP30:
    case R_SPARC_WDISP22:
    case R_SPARC_HI22:
    case R_SPARC_22:
    case R_SPARC_13:
    case R_SPARC_LO10:
    case R_SPARC_UA32:
    case R_SPARC_10:
    case R_SPARC_11:
    case R_SPARC_64:
    case R_SPARC_OLO10:
    case R_SPARC_HH22:
    case R_SPARC_HM10:
    case R_SPARC_LM22:
    case R_SPARC_WDISP16:
    case R_SPARC_WDISP19:
    case R_SPARC_7:
    case R_SPARC_5:
    case R_SPARC_6:
    case R_SPARC_DISP64:
    case R_SPARC_HIX22:
    case R_SPARC_LOX10:
    case R_SPARC_H44:
    case R_SPARC_M44:
    case R_SPARC_L44:
    case R_SPARC_UA64:
    case R_SPARC_UA16:
    case R_SPARC_H34:
    case R_SPARC_WDISP10:
      return true;
    default:
      return false;
  }
}

// What the scan of one section carries from relocation to relocation.
struct scan {
  vof *file;
  vof_link_info *info;
  vof_section *section;
  sparc_elf_link_hash_table *table;
  const elf_reloc_record *relocs;
  uint64_t count;
  uint64_t symbols;
  // Symbols below this index are local and are read from the file's symbol table; those from it
  // upwards are found in symbol_hashes at index minus this value.
  uint64_t first_external;
  // The general-dynamic question is answered once for a section, at its first such relocation, and
  // the answer is reused for the rest.
  bool tlsgd_checked = false;
  bool has_tlsgd = false;
};

[[nodiscard]] bool ensure_got(scan &s) {
  vof_elf_link_hash_table *t = &s.table->elf;
  if (t->got_section) return true;
  // The first file that needs a linker-made section becomes the owner of all of them.
  if (!t->dynamic_file) t->dynamic_file = s.file;
  return _vof_elf_create_got_section(t->dynamic_file, s.info);
}

// Records one use of a GOT slot and which kind of slot it is. Global symbols keep both in their
// hash entry and local symbols in the per-file block.
[[nodiscard]] bool count_got(scan &s, sparc_elf_link_hash_entry *h, uint64_t index, unsigned type) {
  uint8_t wanted;
  switch (type) {
    case R_SPARC_TLS_GD_HI22:
    case R_SPARC_TLS_GD_LO10:
      wanted = SPARC_GOT_TLS_GD;
      break;
    case R_SPARC_TLS_IE_HI22:
    case R_SPARC_TLS_IE_LO10:
      wanted = SPARC_GOT_TLS_IE;
      // Initial-exec code in a shared output relies on space in the static TLS block, and this
      // flag tells the dynamic linker so.
      if (elf_output_shared(s.info)) s.info->dynamic_flags |= DF_STATIC_TLS;
      break;
    default:
      wanted = SPARC_GOT_NORMAL;
      break;
  }
  uint8_t *kind;
  if (h) {
    h->elf.dyn().got_slot.refcount += 1;
    kind = &sparc_tls_type(h);
  } else {
    int64_t *counts = local_got_counts(s.file, s.symbols);
    if (!counts) return false;
    // The GOTDATA_OP pair does not add to a local symbol's count. A local reached only through
    // that pair keeps a count of 0 and gets no GOT slot when the sections are sized.
    if (type != R_SPARC_GOTDATA_OP_HIX22 && type != R_SPARC_GOTDATA_OP_LOX10) counts[index] += 1;
    kind = &local_tls_types(s.file, s.symbols)[index];
  }
  uint8_t old = *kind;
  if (old != wanted) {
    // A symbol has one kind for all its uses. General-dynamic mixed with initial-exec settles on
    // initial-exec whichever came first, which takes one GOT word where general-dynamic takes two.
    // A mix of normal and TLS uses cannot share a slot and is an error.
    if (old == SPARC_GOT_UNKNOWN) {
      *kind = wanted;
    } else if ((old == SPARC_GOT_TLS_GD && wanted == SPARC_GOT_TLS_IE) ||
               (old == SPARC_GOT_TLS_IE && wanted == SPARC_GOT_TLS_GD)) {
      *kind = SPARC_GOT_TLS_IE;
    } else {
      _vof_report_error("%pB: `%s' accessed both as normal and thread local symbol", s.file,
                        h ? elf_entry_name(&h->elf) : "<local>");
      vof_set_error(vof_error_bad_value);
      return false;
    }
  }
  if (!ensure_got(s)) return false;
  if (h) {
    // These marks are read later by sparc_resolved_to_zero, which is why they are kept apart from
    // the reference count.
    sparc_has_got_reloc(h) = true;
    if (type == R_SPARC_GOT10 || type == R_SPARC_GOT13 || type == R_SPARC_GOT22)
      sparc_has_old_style_got_reloc(h) = true;
  }
  return true;
}

// Marks a PLT call target: a global symbol that may need a PLT entry.
void count_plt_call(sparc_elf_link_hash_entry *h) {
  h->elf.wants_plt = 1;
  h->elf.plt_slot.refcount += 1;
  sparc_has_got_reloc(h) = true;
}

// Decides whether a relocation may have to be repeated at run time and, if so, adds it to a count
// kept per symbol and input section. The decision leans towards yes, because symbol definitions in
// later files are not known yet; allocate_dynrelocs drops what proves needless.
[[nodiscard]] bool count_dynamic_reloc(scan &s, const elf_reloc_record &rel, unsigned type,
                                       sparc_elf_link_hash_entry *h, uint64_t index) {
  vof_elf_link_hash_table *t = &s.table->elf;
  vof_link_info *info = s.info;
  bool alloc = (s.section->flags & ALLOC) != 0;
  bool pcrel = pc_relative(s.file, type);
  bool wanted;
  // Without PIC only a global can need one: in a loaded section when its definition is weak or not
  // in a regular object, or in any section when it is an IFUNC.
  if (!elf_output_pic(info)) {
    wanted =
        h && ((alloc && (h->elf.link_entry.type == link_hash_defweak || !h->elf.defined_regular)) ||
              h->elf.elf_type == STT_GNU_IFUNC);
  } else {
    // In PIC output each absolute reference in a loaded section counts, as the load address is
    // unknown. A PC-relative one counts only against a global that another module might define,
    // since distances inside the output are fixed at link time.
    wanted =
        alloc &&
        (!pcrel || (h && (!_vof_elf_symbolic_binding(&h->elf, info) ||
                          h->elf.link_entry.type == link_hash_defweak || !h->elf.defined_regular)));
  }
  if (!wanted) return true;
  if (!t->dynamic_file) t->dynamic_file = s.file;
  if (!_vof_elf_make_dynamic_reloc_section(s.section, t->dynamic_file, s.table->reloc_align_power,
                                           true))
    return false;
  sparc_dyn_reloc_count **head;
  // Counts for a global hang on its hash entry, those for a local on the section that defines it,
  // where the sizing loop over input sections finds them.
  if (h) {
    head = &h->dyn_relocs;
  } else {
    elf_symbol_record *symbol = vof_elf_sym_from_index(&s.table->symbol_cache, s.file, index);
    if (!symbol) return false;
    vof_section *defining = vof_elf_section_of_index(s.file, symbol->st_shndx);
    // A symbol without a usable section of its own, such as an absolute one, is booked on the
    // section being scanned.
    if (!defining || !defining->format_data) defining = s.section;
    head = reinterpret_cast<sparc_dyn_reloc_count **>(&elf_data_of(defining)->local_dynamic_relocs);
  }
  sparc_dyn_reloc_count *p = *head;
  // Only the head of the list is compared. Sections are scanned one at a time, so a record for the
  // current section is always the newest.
  if (!p || p->section != s.section) {
    p = static_cast<sparc_dyn_reloc_count *>(
        vof_arena_zalloc(t->dynamic_file, sizeof(sparc_dyn_reloc_count)));
    if (!p) return false;
    p->next = *head;
    p->section = s.section;
    *head = p;
  }
  // PC-relative relocations are counted in both fields. With three relocations of which one is
  // PC-relative, count is 3 and pc_count is 1, so dropping the PC-relative ones later leaves 2.
  p->count += 1;
  if (pcrel) p->pc_count += 1;
  (void)rel;
  return true;
}

[[nodiscard]] bool data_reloc(scan &s, const elf_reloc_record &rel, unsigned type,
                              sparc_elf_link_hash_entry *h, uint64_t index) {
  if (h) {
    // Marks the symbol as used by address, not through the GOT or PLT. In an executable this may
    // end in a copy relocation, which _vof_sparc_elf_adjust_dynamic_symbol decides.
    h->elf.direct_reference = 1;
    if (s.section->flags & CODE) sparc_has_non_got_reloc(h) = true;
    // Outside PIC the symbol may prove to be a function in a shared library, whose address is then
    // its PLT entry, so a PLT use is counted in advance. For data symbols this is cancelled later.
    if (!elf_output_pic(s.info)) h->elf.plt_slot.refcount += 1;
  }
  return count_dynamic_reloc(s, rel, type, h, index);
}

// Kept per section: a file-wide flag would let one section's lone GD_HI22
// turn another section's real GD sequence into something else.
void note_tlsgd(const scan &s) {
  // Read back through sparc_section_has_tlsgd. Sections without a real sequence are not entered,
  // so absence means no.
  if (s.has_tlsgd && s.table->local_ifuncs) s.table->local_ifuncs->tlsgd_sections.insert(s.section);
}

// Looks only forwards from the given relocation. That is enough, as any earlier partner would
// already have settled the question for this section.
bool later_gd_reloc(const scan &s, uint64_t from) {
  for (uint64_t j = from + 1; j < s.count; ++j) {
    unsigned t = vof_elf32_r_type(s.relocs[j].r_info);
    if (t == R_SPARC_TLS_GD_LO10 || t == R_SPARC_TLS_GD_ADD || t == R_SPARC_TLS_GD_CALL)
      return true;
  }
  return false;
}

// Each relocation against a global reads that symbol's entry in the link
// table, which is larger than the caches: the entries of the relocations a
// few places ahead are fetched while this one is scanned (a hint only).
constexpr uint64_t prefetch_distance = 8;
void prefetch_target(const scan &s, uint64_t i) {
  elf_prefetch_named_entry(elf_data_of(s.file)->symbol_hashes,
                           s.table->r_symndx(s.relocs[i].r_info), s.first_external, s.symbols,
                           sizeof(sparc_elf_link_hash_entry));
}

// Handles one relocation in four steps: check the symbol index, find or make the hash entry, apply
// the TLS transition, and count what the resulting type needs. A null entry stands for an ordinary
// local symbol from there on.
[[nodiscard]] bool scan_one(scan &s, uint64_t i) {
  const elf_reloc_record &rel = s.relocs[i];
  uint64_t index = s.table->r_symndx(rel.r_info);
  unsigned type = vof_elf32_r_type(rel.r_info);
  // Must come before the index is used, because the lookups and the per-file arrays below do no
  // bounds check of their own.
  if (index >= s.symbols) {
    _vof_report_error("%pB: bad symbol index: %d", s.file, int(index));
    vof_set_error(vof_error_bad_value);
    return false;
  }
  sparc_elf_link_hash_entry *h = nullptr;
  if (index < s.first_external) {
    elf_symbol_record *symbol = vof_elf_sym_from_index(&s.table->symbol_cache, s.file, index);
    if (!symbol) return false;
    if (elf_st_type(symbol->st_info) == STT_GNU_IFUNC) {
      // A local IFUNC needs a PLT slot just as a global does, but has no entry in the link table.
      // It is given a private one, marked as a local, defined and referenced symbol, which is
      // exactly what the sizing pass insists on.
      vof_elf_link_hash_entry *proxy =
          _vof_sparc_elf_local_ifunc_entry(s.table, s.file, index, true);
      if (!proxy) return false;
      proxy->elf_type = STT_GNU_IFUNC;
      proxy->referenced_regular = 1;
      proxy->defined_regular = 1;
      proxy->made_local = 1;
      proxy->link_entry.type = link_hash_defined;
      h = sparc_entry(proxy);
    }
  } else {
    vof_elf_link_hash_entry **hashes = elf_data_of(s.file)->symbol_hashes;
    vof_elf_link_hash_entry *g = hashes ? hashes[index - s.first_external] : nullptr;
    if (!g) {
      _vof_report_error("%pB: bad symbol index: %d", s.file, int(index));
      vof_set_error(vof_error_bad_value);
      return false;
    }
    // Counts have to land on the entry that a symbol finally resolves to, not on an indirect one,
    // which allocate_dynrelocs skips.
    h = sparc_entry(elf_follow_links(g));
  }
  // Any reference to an IFUNC counts as a PLT use, whatever the relocation type, because its
  // address is known only after its resolver has run.
  if (h && h->elf.elf_type == STT_GNU_IFUNC && h->elf.defined_regular) {
    h->elf.referenced_regular = 1;
    h->elf.plt_slot.refcount += 1;
  }
  bool local = h == nullptr;
  switch (type) {
    case R_SPARC_TLS_GD_HI22:
      if (!s.tlsgd_checked) {
        s.tlsgd_checked = true;
        s.has_tlsgd = later_gd_reloc(s, i);
        note_tlsgd(s);
      }
      // With no partner in the section, the relocation is plain data and must not claim a GOT
      // slot.
      if (!s.has_tlsgd) return true;  // taken as R_SPARC_REV32
      break;
    case R_SPARC_TLS_GD_LO10:
    case R_SPARC_TLS_GD_ADD:
    case R_SPARC_TLS_GD_CALL:
      if (!s.tlsgd_checked) {
        s.tlsgd_checked = true;
        s.has_tlsgd = true;
        note_tlsgd(s);
      }
      break;
    default:
      break;
  }
  // Has to follow the general-dynamic check above, which needs the type as the file gives it: the
  // transition may turn GD_HI22 into an initial-exec or local-exec type.
  type = sparc_tls_transition(s.info, type, local);
  bool shared = elf_output_shared(s.info);
  switch (type) {
    case R_SPARC_GOT10:
    case R_SPARC_GOT13:
    case R_SPARC_GOT22:
    case R_SPARC_GOTDATA_HIX22:
    case R_SPARC_GOTDATA_LOX10:
    case R_SPARC_GOTDATA_OP_HIX22:
    case R_SPARC_GOTDATA_OP_LOX10:
    case R_SPARC_TLS_GD_HI22:
    case R_SPARC_TLS_GD_LO10:
    case R_SPARC_TLS_IE_HI22:
    case R_SPARC_TLS_IE_LO10:
      return count_got(s, h, index, type);
    case R_SPARC_TLS_LDM_HI22:
    case R_SPARC_TLS_LDM_LO10:
      if (shared) {
        // One GOT pair serves all local-dynamic accesses in the output, so the count is kept on
        // the table and not on a symbol.
        s.table->tls_ldm_got.refcount += 1;
        if (h) sparc_has_got_reloc(h) = true;
      }
      return true;
    case R_SPARC_TLS_GD_CALL:
    case R_SPARC_TLS_LDM_CALL: {
      // Outside a shared output the access has been moved to a model that makes no call, so
      // __tls_get_addr gets no PLT use.
      if (!shared) return true;
      vof_elf_link_hash_entry *target =
          vof_elf_link_hash_lookup(&s.table->elf, "__tls_get_addr", false, false, true);
      // The call goes through __tls_get_addr's PLT entry: without the
      // symbol there is nothing to call.
      if (target == nullptr) {
        _vof_report_error("%pB: TLS call relocation without a `__tls_get_addr' symbol", s.file);
        vof_set_error(vof_error_bad_value);
        return false;
      }
      count_plt_call(sparc_entry(target));
      return true;
    }
    case R_SPARC_PC10:
    case R_SPARC_PC22:
    case R_SPARC_PC_HH22:
    case R_SPARC_PC_HM10:
    case R_SPARC_PC_LM22:
      if (h) {
        h->elf.direct_reference = 1;
        // The distance to the GOT is fixed at link time, so PC-relative code that loads its
        // address needs no dynamic relocation.
        if (std::strcmp(elf_entry_name(&h->elf), "_GLOBAL_OFFSET_TABLE_") == 0) return true;
      }
      return data_reloc(s, rel, type, h, index);
    // A local-exec offset is final in an executable. In a shared output it is not, so it is
    // counted like a data reference.
    case R_SPARC_TLS_LE_HIX22:
    case R_SPARC_TLS_LE_LOX10:
      return shared ? data_reloc(s, rel, type, h, index) : true;
    case R_SPARC_GNU_VTINHERIT:
      return vof_elf_gc_note_vtable_parent(s.file, s.section, h ? &h->elf : nullptr, rel.r_offset);
    case R_SPARC_GNU_VTENTRY:
      return !h || vof_elf_gc_note_vtable_slot(s.file, s.section, &h->elf, vof_vma(rel.r_addend));
    default:
      break;
  }
  if (is_plt_kind(type)) {
    // A call to a local symbol goes straight to it and needs no PLT entry. Only a PLT32 word in
    // PIC output still holds an address that must be adjusted at load time.
    if (!h) {
      return type == R_SPARC_PLT32 && elf_output_pic(s.info) ? data_reloc(s, rel, type, h, index)
                                                             : true;
    }
    h->elf.wants_plt = 1;
    if (type == R_SPARC_PLT32 || type == R_SPARC_PLT64) return data_reloc(s, rel, type, h, index);
    h->elf.plt_slot.refcount += 1;
    sparc_has_got_reloc(h) = true;
    return true;
  }
  if (is_data_kind(type)) return data_reloc(s, rel, type, h, index);
  return true;
}

// Makes sure that a symbol is in the dynamic symbol table. True is also returned for a symbol made
// local, which gets no index, so callers that need one must still test dynamic_index.
[[nodiscard]] bool make_dynamic(vof_link_info *info, sparc_elf_link_hash_entry *h) {
  return h->elf.peek().dynamic_index != -1 || h->elf.made_local ||
         vof_elf_record_dynamic_symbol(info, &h->elf);
}

bool undefweak(const vof_elf_link_hash_entry *h) {
  return h->link_entry.type == link_hash_undefweak;
}

// Used when a PIC symbol binds inside the output, where distances no longer change. A record with
// count 5 and pc_count 2 is left with 3, and one that reaches 0 is unlinked; its memory stays with
// the arena.
void drop_pc_relative(sparc_elf_link_hash_entry *h) {
  sparc_dyn_reloc_count **pp = &h->dyn_relocs;
  while (*pp) {
    sparc_dyn_reloc_count *p = *pp;
    p->count -= p->pc_count;
    p->pc_count = 0;
    if (p->count == 0)
      *pp = p->next;
    else
      pp = &p->next;
  }
}

// The reverse of drop_pc_relative, for an undefined weak symbol whose value is taken as zero.
// Absolute words can simply hold 0, but the distance to address 0 depends on where the output is
// loaded. A record with count 5 and pc_count 2 is left with 2.
void keep_only_pc_relative(sparc_elf_link_hash_entry *h) {
  sparc_dyn_reloc_count **pp = &h->dyn_relocs;
  while (*pp) {
    sparc_dyn_reloc_count *p = *pp;
    p->count = p->pc_count;
    if (p->count == 0)
      *pp = p->next;
    else
      pp = &p->next;
  }
}

struct allocate_state {
  vof_link_info *info;
  sparc_elf_link_hash_table *table;
  // Carries a failure out of the hash table walk, whose own result is not looked at.
  bool failed;
};

// A static link has no ordinary PLT section, so IFUNC slots go to the separate IFUNC section
// instead.
vof_section *section_or_iplt(vof_section *normal, vof_section *ifunc) {
  return normal ? normal : ifunc;
}

// Turns one symbol's counts into places: a PLT slot, a GOT slot and room for its dynamic
// relocations. Because it adds to section sizes and replaces counts by offsets, it must run
// exactly once for each entry and only after all scanning and symbol adjustment.
[[nodiscard]] bool allocate_dynrelocs(sparc_elf_link_hash_entry *h, allocate_state &a) {
  vof_link_info *info = a.info;
  sparc_elf_link_hash_table *t = a.table;
  if (h->elf.link_entry.type == link_hash_indirect) return true;
  bool zero = sparc_resolved_to_zero(info, &h->elf);
  bool dynamic = t->elf.dynamic_sections_made != 0;
  bool pic = elf_output_pic(info);
  bool ifunc = h->elf.elf_type == STT_GNU_IFUNC;

  if ((dynamic && h->elf.plt_slot.refcount > 0) ||
      (ifunc && h->elf.defined_regular && h->elf.referenced_regular)) {
    if (undefweak(&h->elf) && !zero && !make_dynamic(info, h)) return false;
    bool gets_slot =
        ((pic || !h->elf.made_local) && (h->elf.peek().dynamic_index != -1 || h->elf.made_local)) ||
        (ifunc && h->elf.defined_regular);
    vof_section *plt = section_or_iplt(t->elf.plt_section, t->elf.ifunc_plt_section);
    if (gets_slot && plt) {
      // The first slot also reserves the header. With a 48-byte header and 12-byte entries, slots
      // start at 48, 60, 72 and so on.
      if (plt->size == 0) plt->size = t->plt_header_size;
      // An offset above 0x3fffff does not fit in 22 bits, so the link fails here before a slot is
      // given out that could not be encoded.
      if (plt->size > 0x3fffff) {
        vof_set_error(vof_error_bad_value);
        return false;
      }
      h->elf.plt_slot.offset = plt->size;
      // In a non-PIC executable, a function from a shared library is defined to be at its PLT
      // entry. That gives the executable and its libraries the same address for it, so function
      // pointers compare equal.
      if (!pic && !h->elf.defined_regular) {
        h->elf.link_entry.u.def.section = plt;
        h->elf.link_entry.u.def.value = plt->size;
      }
      plt->size += t->plt_entry_size;
      vof_section *rel =
          t->elf.plt_section ? t->elf.plt_reloc_section : t->elf.ifunc_plt_reloc_section;
      if (!zero && rel) rel->size += t->bytes_per_rela;
    } else {
      h->elf.plt_slot.offset = ALL_ONES;
      h->elf.wants_plt = 0;
    }
  } else {
    h->elf.plt_slot.offset = ALL_ONES;
    h->elf.wants_plt = 0;
  }

  if (h->elf.peek().got_slot.refcount < 1) {
    h->elf.set_no_got_slot();
  } else if (elf_output_executable(info) && h->elf.peek().dynamic_index == -1 &&
             sparc_tls_type(h) == SPARC_GOT_TLS_IE) {
    // This access will be turned into local-exec when the section is relocated, so the slot would
    // stay unused.
    h->elf.set_no_got_slot();
  } else {
    if (undefweak(&h->elf) && !zero && !make_dynamic(info, h)) return false;
    vof_section *got = t->elf.got_section;
    vof_section *rel = t->elf.got_reloc_section;
    if (!got) {
      h->elf.set_no_got_slot();
    } else {
      h->elf.dyn().got_slot.offset = got->size;
      // General-dynamic takes two words, one for the module and one for the offset; other kinds
      // take one. From a GOT size of 4, such a symbol gets offset 4 and the size becomes 12.
      got->size += t->bytes_per_word * (sparc_tls_type(h) == SPARC_GOT_TLS_GD ? 2 : 1);
      unsigned relocs = 0;
      // With no dynamic index, the offset word is known at link time and only the module word
      // needs a relocation, hence 1 instead of 2.
      if (sparc_tls_type(h) == SPARC_GOT_TLS_GD)
        relocs = (h->elf.peek().dynamic_index == -1 || ifunc) ? 1 : 2;
      else if (sparc_tls_type(h) == SPARC_GOT_TLS_IE || ifunc)
        relocs = 1;
      else if (dynamic && (pic || !h->elf.made_local) &&
               (h->elf.peek().dynamic_index != -1 || h->elf.made_local) &&
               !(undefweak(&h->elf) && elf_visibility(h->elf.st_other) != STV_DEFAULT) && !zero)
        relocs = 1;
      else if (pic && h->elf.peek().dynamic_index == -1 && !h->elf.made_local &&
               !undefweak(&h->elf))
        relocs = 1;
      if (rel) rel->size += relocs * t->bytes_per_rela;
    }
  }

  if (!h->dyn_relocs) return true;
  // Here the cautious counts of the scan are cut back, now that it is known which symbols bind
  // locally, are hidden or resolve to zero.
  if (pic) {
    if (_vof_elf_symbol_binds_locally(&h->elf, info, true)) drop_pc_relative(h);
    if (undefweak(&h->elf) && (elf_visibility(h->elf.st_other) != STV_DEFAULT || zero)) {
      if (h->elf.direct_reference) {
        keep_only_pc_relative(h);
        if (h->dyn_relocs && !make_dynamic(info, h)) return false;
      } else {
        h->dyn_relocs = nullptr;
      }
    } else if (elf_visibility(h->elf.st_other) == STV_DEFAULT && !zero &&
               h->elf.peek().dynamic_index == -1 && !h->elf.made_local && !make_dynamic(info, h)) {
      return false;
    }
  } else {
    bool keep = false;
    // The records survive in an executable only for a symbol that a shared library supplies or
    // that is still undefined. direct_reference must be clear, which means that no copy relocation
    // was chosen, except for an undefined weak symbol. The symbol must also end up with a dynamic
    // index, as the dynamic linker looks it up by that.
    if ((!h->elf.direct_reference || (undefweak(&h->elf) && !zero)) &&
        ((h->elf.defined_dynamic && !h->elf.defined_regular) ||
         (dynamic && elf_undefined(&h->elf)))) {
      if (undefweak(&h->elf) && !zero && !h->elf.made_local && !make_dynamic(info, h)) return false;
      keep = h->elf.peek().dynamic_index != -1 && !zero;
    }
    if (!keep) h->dyn_relocs = nullptr;
  }
  // Whatever is left takes 12 bytes each: a record with count 3 adds 36 to the relocation section
  // of the input section it came from.
  for (sparc_dyn_reloc_count *p = h->dyn_relocs; p; p = p->next) {
    vof_section *rel = elf_data_of(p->section)->dynamic_reloc_section;
    if (rel) rel->size += p->count * t->bytes_per_rela;
  }
  return true;
}

// Adapts allocate_dynrelocs to the table walk. Returning false stops the walk, and the flag tells
// the caller why it stopped.
bool allocate_walk(vof_elf_link_hash_entry *h, void *data) {
  auto *a = static_cast<allocate_state *>(data);
  if (!allocate_dynrelocs(sparc_entry(h), *a)) {
    a->failed = true;
    return false;
  }
  return true;
}

// A weak alias takes its definition's place.
vof_elf_link_hash_entry *alias_definition(vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_entry *d = h;
  // The step limit keeps a chain of aliases that loops back on itself from hanging the link. The
  // result can be null if the chain ends without a definition.
  for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
    d = d->peek().alias_link.next;
  return d;
}

// Tests the flags of the output section, not the input section, as that decides whether the page
// can be written at run time.
bool readonly_dynrelocs(sparc_elf_link_hash_entry *h) {
  for (sparc_dyn_reloc_count *p = h->dyn_relocs; p; p = p->next) {
    vof_section *o = p->section->output_section;
    if (o && (o->flags & READONLY)) return true;
  }
  return false;
}

struct textrel_search {
  vof_link_info *info;
  bool found;
};

// Stops at the first dynamic relocation in a read-only output section, since one is enough to
// require DT_TEXTREL. Only that one is therefore named in the note.
bool find_textrel(vof_elf_link_hash_entry *e, void *data) {
  auto *s = static_cast<textrel_search *>(data);
  if (e->link_entry.type == link_hash_indirect) return true;
  for (sparc_dyn_reloc_count *p = sparc_entry(e)->dyn_relocs; p; p = p->next) {
    vof_section *o = p->section->output_section;
    if (o && (o->flags & READONLY)) {
      s->info->dynamic_flags |= DF_TEXTREL;
      if (s->info->callbacks && s->info->callbacks->report_note)
        s->info->callbacks->report_note(
            s->info, "%pB: dynamic relocation against `%pT' in read-only section `%pA'\n",
            p->section->owner, elf_entry_name(e), p->section);
      s->found = true;
      return false;
    }
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

sparc_elf_link_hash_table *sparc_hash_table(vof_link_info *info) {
  vof_elf_link_hash_table *t = elf_hash_table(info);
  return is_sparc_table(t) ? reinterpret_cast<sparc_elf_link_hash_table *>(t) : nullptr;
}

vof_hash_entry *_vof_sparc_elf_new_hash_entry(vof_hash_entry *entry, vof_hash_table *table,
                                              const char *name) {
  // A null entry asks for a new one, made from a template that is built once and reused. A
  // non-null entry is initialised in place, which lets a larger entry type build on this one.
  if (!entry) {
    static const elf_entry_template<sparc_elf_link_hash_entry> made(_vof_sparc_elf_new_hash_entry,
                                                                    table);
    return made.make(table, name);
  }
  entry = _vof_elf_link_hash_new_entry(entry, table, name);
  if (!entry) return nullptr;
  auto *h = reinterpret_cast<sparc_elf_link_hash_entry *>(entry);
  h->dyn_relocs = nullptr;
  sparc_tls_type(h) = SPARC_GOT_UNKNOWN;
  sparc_has_got_reloc(h) = sparc_has_old_style_got_reloc(h) = sparc_has_non_got_reloc(h) = false;
  return entry;
}

// Sets up the 32-bit SPARC parameters that the rest of the code reads from the table, so sizes
// such as 12 bytes for a relocation appear only here. The table belongs to a scoped pointer until
// release() at the end.
vof_link_hash_table *_vof_sparc_elf_link_hash_table_create(vof *output) {
  vof_heap_ptr<sparc_elf_link_hash_table> table(static_cast<sparc_elf_link_hash_table *>(
      vof_allocate_zeroed(sizeof(sparc_elf_link_hash_table))));
  if (!table) return nullptr;
  table->put_word = sparc_put_word32;
  table->make_r_info = sparc_make_r_info32;
  table->r_symndx = sparc_r_symndx32;
  table->build_plt_entry = sparc_build_plt_entry32;
  table->interpreter = "/usr/lib/ld.so.1";
  // The 16 characters of the path and the terminating NUL, which .interp must contain.
  table->interpreter_size = 17;
  table->reloc_align_power = 2;
  table->plt_header_size = 48;
  table->plt_entry_size = 12;
  table->bytes_per_word = 4;
  table->bytes_per_rela = 12;
  table->dtpoff_reloc = R_SPARC_TLS_DTPOFF32;
  table->dtpmod_reloc = R_SPARC_TLS_DTPMOD32;
  table->tpoff_reloc = R_SPARC_TLS_TPOFF32;
  if (!_vof_elf_link_hash_table_init(&table->elf, output, _vof_sparc_elf_new_hash_entry,
                                     sizeof(sparc_elf_link_hash_entry), SPARC_ELF_DATA))
    return nullptr;
  table->local_ifuncs = new (std::nothrow) sparc_local_ifuncs;
  if (!table->local_ifuncs) {
    _vof_elf_link_hash_table_free(output);
    return nullptr;
  }
  // This pointer is what marks the table as a SPARC one, so sparc_hash_table returns null until it
  // is set.
  table->elf.link_table.free_function = _vof_sparc_elf_link_hash_table_free;
  return &table.release()->elf.link_table;
}

void _vof_sparc_elf_link_hash_table_free(vof *output) {
  auto *link = static_cast<vof_link_hash_table *>(output->link_slot);
  if (link && link->kind == link_hash_table_elf) {
    auto *t = reinterpret_cast<sparc_elf_link_hash_table *>(link);
    // The IFUNC store is a C++ object with containers of its own, so it needs delete before the
    // generic code releases the memory of the table around it.
    delete t->local_ifuncs;
    t->local_ifuncs = nullptr;
  }
  _vof_elf_link_hash_table_free(output);
}

// Finds or makes the private entry for a local IFUNC symbol, named by file id and symbol index.
// With create false, null means that there is none; with create true, it means that memory ran out
// or there is no store.
vof_elf_link_hash_entry *_vof_sparc_elf_local_ifunc_entry(sparc_elf_link_hash_table *table,
                                                          vof *file, uint64_t symbol_index,
                                                          bool create) {
  if (!table || !table->local_ifuncs) return nullptr;
  uint32_t hash = local_ifunc_hash(file->id, symbol_index);
  auto &map = table->local_ifuncs->by_hash;
  // Hashes collide: the key proper is kept in the entry's own fields.
  auto [first, last] = map.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    sparc_elf_link_hash_entry *e = it->second;
    // Two fields that a local symbol does not otherwise need, output_index and dynstr_offset, hold
    // the key. Writing to them elsewhere would make the entry impossible to find. Being marked
    // local keeps it from make_dynamic's recording step.
    if (e->elf.output_index == int64_t(file->id) && e->elf.peek().dynstr_offset == symbol_index)
      return &e->elf;
  }
  if (!create) return nullptr;
  vof_heap_ptr<sparc_elf_link_hash_entry> made(static_cast<sparc_elf_link_hash_entry *>(
      vof_allocate_zeroed(sizeof(sparc_elf_link_hash_entry))));
  if (!made) return nullptr;
  sparc_elf_link_hash_entry *e = made.get();
  e->elf.output_index = int64_t(file->id);
  e->elf.dyn().dynstr_offset = symbol_index;
  e->elf.dyn().dynamic_index = -1;
  e->elf.plt_slot.offset = ALL_ONES;
  e->elf.dyn().got_slot.offset = ALL_ONES;
  // The storage list owns the entry and the map holds a plain pointer. The entry itself does not
  // move when the list grows, so pointers handed out earlier stay valid.
  table->local_ifuncs->storage.push_back(std::move(made));
  map.emplace(hash, e);
  return &e->elf;
}

// ---------------------------------------------------------------------------
// Hooks
// ---------------------------------------------------------------------------

uint8_t sparc_local_tls_type(vof *file, uint64_t symbol_index) {
  if (!vof_is_elf(file) || !elf_data_of(file)->local_got_counts) return SPARC_GOT_UNKNOWN;
  uint64_t count = symbol_count(file);
  // The kinds have one byte for each symbol, so an index past the end is answered as unknown
  // instead of being read.
  if (symbol_index >= count) return SPARC_GOT_UNKNOWN;
  return local_tls_types(file, count)[symbol_index];
}

bool sparc_section_has_tlsgd(const sparc_elf_link_hash_table *table, const vof_section *section) {
  return table && table->local_ifuncs && table->local_ifuncs->tlsgd_sections.count(section) != 0;
}

// Tells whether an undefined weak symbol is simply taken as 0, without asking the dynamic linker.
// That holds only in an executable, and then if it has no .interp section, if dynamic weak symbols
// are switched off, if code uses the address outside the GOT, or if no GOT use was seen. The marks
// are complete only once all relocations have been scanned.
bool sparc_resolved_to_zero(vof_link_info *info, vof_elf_link_hash_entry *h) {
  if (h->link_entry.type != link_hash_undefweak) return false;
  vof_elf_link_hash_table *t = elf_hash_table(info);
  // Only the SPARC table's entries carry the reference flags.
  if (!is_sparc_table(t)) return false;
  bool no_interp = t && t->dynamic_file && !vof_linker_created_section(t->dynamic_file, ".interp");
  sparc_elf_link_hash_entry *s = sparc_entry(h);
  return elf_output_executable(info) && (no_interp || info->weak_undefined_dynamic == 0 ||
                                         sparc_has_non_got_reloc(s) || !sparc_has_got_reloc(s));
}

bool _vof_sparc_elf_create_dynamic_sections(vof *dynobj, vof_link_info *info) {
  if (!_vof_elf_create_dynamic_sections(dynobj, info)) return false;
  vof_elf_link_hash_table *t = elf_hash_table(info);
  // Later steps count on these sections, so a missing one ends the link at once. The copy
  // relocation section is required only outside PIC, as copies are made only there.
  if (!t || !t->plt_section || !t->plt_reloc_section || !t->dynbss_section ||
      (!elf_output_pic(info) && !t->dynbss_reloc_section))
    VOF_ABORT("_vof_sparc_elf_create_dynamic_sections");
  return true;
}

// Scans the relocations of one input section. A relocatable link, or a table of another target,
// needs none of this and returns true straight away.
bool _vof_sparc_elf_check_relocs(vof *file, vof_link_info *info, vof_section *section,
                                 const elf_reloc_record *relocs, uint64_t count) {
  if (vof_link_relocatable(info)) return true;
  sparc_elf_link_hash_table *t = sparc_hash_table(info);
  if (!t) return true;
  if (!vof_is_elf(file) || elf_data_of(file)->object_id != SPARC_ELF_DATA) {
    if (count) _vof_report_assertion(__FILE__, __LINE__);
    return true;
  }
  if (!t->elf.dynamic_file) t->elf.dynamic_file = file;
  // Made before the scan and even for a static link, because any relocation may turn out to refer
  // to an IFUNC, which then needs a slot here.
  if (!t->elf.ifunc_plt_section && !t->elf.ifunc_reloc_section) {
    vof *dynobj = t->elf.dynamic_file;
    const vof_elf_backend *backend = elf_backend(dynobj);
    uint32_t flags = backend->dynamic_section_flags;
    vof_section *iplt =
        vof_new_section_always_with_flags(dynobj, ".iplt", flags | ALLOC | LOAD | CODE);
    vof_section *rel = vof_new_section_always_with_flags(dynobj, ".rela.iplt", flags | READONLY);
    if (!iplt || !rel) return false;
    iplt->alignment_power = backend->plt_alignment;
    rel->alignment_power = backend->size_info->log_file_align;
    t->elf.ifunc_plt_section = iplt;
    t->elf.ifunc_plt_reloc_section = rel;
  }
  scan s{file,
         info,
         section,
         t,
         relocs,
         count,
         symbol_count(file),
         elf_data_of(file)->symtab_header.sh_info};
  // The value comes from the file and may exceed the number of symbols. With 50 in the header and
  // 10 symbols it becomes 10, so all valid indexes count as local.
  if (s.first_external > s.symbols) s.first_external = s.symbols;
  for (uint64_t i = 0; i < count; ++i) {
    if (i + prefetch_distance < count) prefetch_target(s, i + prefetch_distance);
    if (!scan_one(s, i)) return false;
  }
  return true;
}

// Moves what was counted for a symbol to the one that replaces it, so that no use is lost or
// counted twice when the sections are sized.
void _vof_sparc_elf_copy_indirect_symbol(vof_link_info *info, vof_elf_link_hash_entry *direct,
                                         vof_elf_link_hash_entry *indirect) {
  sparc_elf_link_hash_entry *d = sparc_entry(direct), *i = sparc_entry(indirect);
  if (sparc_hash_table(info) && i->dyn_relocs) {
    if (d->dyn_relocs) {
      // Records for the same input section are added together and taken off the indirect list; the
      // others stay. The direct list is then hung on the end of what is left. With {A:2, B:1}
      // indirect and {A:3} direct, the result is {B:1, A:5}.
      sparc_dyn_reloc_count **pp = &i->dyn_relocs;
      while (*pp) {
        sparc_dyn_reloc_count *p = *pp;
        bool merged = false;
        for (sparc_dyn_reloc_count *q = d->dyn_relocs; q; q = q->next)
          if (q->section == p->section) {
            q->count += p->count;
            q->pc_count += p->pc_count;
            *pp = p->next;
            merged = true;
            break;
          }
        if (!merged) pp = &p->next;
      }
      *pp = d->dyn_relocs;
    }
    d->dyn_relocs = i->dyn_relocs;
    i->dyn_relocs = nullptr;
  }
  if (sparc_hash_table(info)) {
    // The kind of GOT slot is taken over only if the direct symbol has no GOT use of its own. The
    // test has to come before the generic copy below, which may change that count.
    if (indirect->link_entry.type == link_hash_indirect && direct->peek().got_slot.refcount <= 0) {
      sparc_tls_type(d) = sparc_tls_type(i);
      sparc_tls_type(i) = SPARC_GOT_UNKNOWN;
    }
    sparc_has_got_reloc(d) = sparc_has_got_reloc(d) || sparc_has_got_reloc(i);
    sparc_has_non_got_reloc(d) = sparc_has_non_got_reloc(d) || sparc_has_non_got_reloc(i);
  }
  _vof_elf_link_copy_indirect(info, direct, indirect);
}

vof_section *_vof_sparc_elf_gc_mark_hook(vof_section *section, vof_link_info *info,
                                         const elf_reloc_record *reloc, vof_elf_link_hash_entry *h,
                                         const elf_symbol_record *symbol) {
  unsigned type = vof_elf32_r_type(reloc->r_info);
  // These two kinds only describe vtables to the garbage collector. Following them would keep each
  // section that they mention.
  if (h && (type == R_SPARC_GNU_VTINHERIT || type == R_SPARC_GNU_VTENTRY)) return nullptr;
  // Such a call names the TLS variable, but what it reaches is __tls_get_addr. That symbol and the
  // definition behind it are marked here, since no relocation refers to it by name.
  if (!elf_output_executable(info) &&
      (type == R_SPARC_TLS_GD_CALL || type == R_SPARC_TLS_LDM_CALL)) {
    // No symbol: the relocation scan has refused the file already.
    vof_elf_link_hash_entry *target =
        vof_elf_link_hash_lookup(elf_hash_table(info), "__tls_get_addr", false, false, true);
    if (target) {
      target->gc_marked = 1;
      if (target->weak_alias)
        if (vof_elf_link_hash_entry *d = alias_definition(target)) d->gc_marked = 1;
    }
    h = nullptr;
  }
  return _vof_elf_gc_mark_hook_default(section, info, reloc, h, symbol);
}

bool _vof_sparc_elf_adjust_output_symbol(vof_link_info *info, vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_table *t = elf_hash_table(info);
  // An undefined weak symbol taken as 0 must not be looked up at run time, so it leaves the
  // dynamic symbol table and gives back its reference to the name string.
  if (h->link_entry.type == link_hash_undefweak && h->peek().dynamic_index != -1 &&
      elf_output_executable(info) && sparc_resolved_to_zero(info, h)) {
    h->dyn().dynamic_index = -1;
    if (t && t->dynamic_strings) vof_elf_strtab_delref(t->dynamic_strings, h->peek().dynstr_offset);
  }
  return true;
}

bool _vof_sparc_elf_omit_section_dynsym(vof *output, vof_link_info *info, vof_section *section) {
  // False means "do not omit": the .got section keeps its section symbol even where the generic
  // rule would drop it.
  if (std::strcmp(section->name, ".got") == 0) return false;
  return _vof_elf_no_dynsym_for_section(output, info, section);
}

// Decides for one symbol between a PLT entry, the place of its alias, plain dynamic relocations
// and a copy in the executable's own data. It runs after the scan and before the sizes are worked
// out.
bool _vof_sparc_elf_adjust_dynamic_symbol(vof_link_info *info, vof_elf_link_hash_entry *eh) {
  sparc_elf_link_hash_table *t = sparc_hash_table(info);
  sparc_elf_link_hash_entry *h = sparc_entry(eh);
  bool precondition = t && t->elf.dynamic_file &&
                      (eh->wants_plt || eh->elf_type == STT_GNU_IFUNC || eh->weak_alias ||
                       (eh->referenced_regular && eh->defined_dynamic && !eh->defined_regular));
  if (!precondition) {
    _vof_report_assertion(__FILE__, __LINE__);
    if (!t) return true;
  }
  // An untyped symbol defined in a code section is treated as a function, so that it is never
  // copied as if it were data.
  bool code_notype = eh->elf_type == STT_NOTYPE && elf_defined(eh) &&
                     eh->link_entry.u.def.section && (eh->link_entry.u.def.section->flags & CODE);
  if (eh->elf_type == STT_FUNC || eh->elf_type == STT_GNU_IFUNC || eh->wants_plt || code_notype) {
    bool keep = false;
    // An IFUNC keeps its entry even when it binds locally, since the target is unknown until run
    // time. Any other function that binds locally is called directly.
    if (eh->plt_slot.refcount > 0) {
      if (eh->elf_type == STT_GNU_IFUNC && !code_notype)
        keep = true;
      else
        keep = !_vof_elf_symbol_binds_locally(eh, info, true) &&
               !(undefweak(eh) && elf_visibility(eh->st_other) != STV_DEFAULT);
    }
    if (!keep) {
      eh->plt_slot.offset = ALL_ONES;
      eh->wants_plt = 0;
    }
    return true;
  }
  eh->plt_slot.offset = ALL_ONES;
  if (eh->weak_alias) {
    vof_elf_link_hash_entry *d = alias_definition(eh);
    VOF_ASSERT(d && elf_defined(d));
    if (d && elf_defined(d)) {
      // An alias and its definition must name the same storage. If the definition is moved by a
      // copy, the alias has to follow it.
      eh->link_entry.u.def.section = d->link_entry.u.def.section;
      eh->link_entry.u.def.value = d->link_entry.u.def.value;
    }
    return true;
  }
  // PIC output leaves the address to the dynamic linker, and a symbol used only through the GOT
  // needs no fixed place, so neither calls for a copy.
  if (elf_output_pic(info) || !eh->direct_reference) return true;
  // If all the places that use the symbol can be written at run time, relocating them there avoids
  // the copy. Clearing direct_reference is what tells allocate_dynrelocs to keep those records.
  if (!readonly_dynrelocs(h)) {
    eh->direct_reference = 0;
    return true;
  }
  vof_section *defined_in = eh->link_entry.u.def.section;
  bool readonly = defined_in && (defined_in->flags & READONLY);
  // A variable that was read-only in its library is copied, where possible, to the section that
  // becomes read-only again after relocation. The relocation section has to be chosen by the same
  // test.
  vof_section *target =
      readonly && t->elf.relro_copy_section ? t->elf.relro_copy_section : t->elf.dynbss_section;
  vof_section *rel = readonly && t->elf.relro_copy_section ? t->elf.relro_copy_reloc_section
                                                           : t->elf.dynbss_reloc_section;
  if (!target) return true;
  // A symbol of size 0 has no bytes to copy, so it gets a place but no copy relocation.
  if (defined_in && (defined_in->flags & ALLOC) && eh->size != 0) {
    if (rel) rel->size += t->bytes_per_rela;
    eh->wants_copy = 1;
  }
  return _vof_elf_place_copied_symbol(info, eh, target);
}

bool _vof_sparc_elf_size_dynamic_sections(vof *output, vof_link_info *info) {
  sparc_elf_link_hash_table *t = sparc_hash_table(info);
  if (!t) return true;
  vof *dynobj = t->elf.dynamic_file;
  if (!dynobj) return true;
  bool dynamic = t->elf.dynamic_sections_made != 0;
  bool pic = elf_output_pic(info);

  if (dynamic && elf_output_executable(info) && !info->no_interpreter) {
    vof_section *interp = vof_linker_created_section(dynobj, ".interp");
    VOF_ASSERT(interp != nullptr);
    if (interp) {
      interp->size = t->interpreter_size;
      // Points at the constant string itself instead of a copy, so these contents must be neither
      // changed nor freed.
      interp->contents = reinterpret_cast<uint8_t *>(const_cast<char *>(t->interpreter));
      interp->flags |= CONTENTS_IN_MEMORY;
    }
  }

  for (vof *f = info->input_files; f; f = elf_next_input(f)) {
    if (!vof_is_elf(f) || elf_data_of(f)->object_id != SPARC_ELF_DATA || elf_file_is_dynamic(f))
      continue;
    for (vof_section *s = f->first_section; s; s = s->next) {
      if (!s->format_data) continue;
      for (auto *p = static_cast<sparc_dyn_reloc_count *>(elf_data_of(s)->local_dynamic_relocs); p;
           p = p->next) {
        if (elf_section_discarded(p->section) || p->count == 0) continue;
        // A static link has no relocation section for each input section, so the relocations that
        // remain are counted in the IFUNC one.
        vof_section *rel = dynamic ? elf_data_of(p->section)->dynamic_reloc_section
                                   : t->elf.ifunc_plt_reloc_section;
        if (rel) rel->size += p->count * t->bytes_per_rela;
        vof_section *o = p->section->output_section;
        if (o && (o->flags & READONLY)) {
          info->dynamic_flags |= DF_TEXTREL;
          if (info->callbacks && info->callbacks->report_note)
            info->callbacks->report_note(info,
                                         "%pB: dynamic relocation in read-only section `%pA'\n",
                                         p->section->owner, p->section);
        }
      }
    }
    int64_t *counts = elf_data_of(f)->local_got_counts;
    if (!counts) continue;
    uint64_t locals = std::min<uint64_t>(elf_data_of(f)->symtab_header.sh_info, symbol_count(f));
    uint64_t all = symbol_count(f);
    uint8_t *kinds = local_tls_types(f, all);
    for (uint64_t i = 0; i < locals; ++i) {
      // From here on the array holds GOT offsets, not counts, and -1 stands for no slot. With a
      // GOT size of 8, counts {2, 0, 1} of normal kind become {8, -1, 12} and the size grows to
      // 16.
      if (counts[i] <= 0 || !t->elf.got_section) {
        counts[i] = -1;
        continue;
      }
      counts[i] = int64_t(t->elf.got_section->size);
      t->elf.got_section->size += t->bytes_per_word * (kinds[i] == SPARC_GOT_TLS_GD ? 2 : 1);
      // Local slots in PIC output hold addresses that depend on the load address, and TLS slots
      // are filled in at run time. A normal slot in a non-PIC output is final and needs no
      // relocation.
      if ((pic || kinds[i] == SPARC_GOT_TLS_GD || kinds[i] == SPARC_GOT_TLS_IE) &&
          t->elf.got_reloc_section)
        t->elf.got_reloc_section->size += t->bytes_per_rela;
    }
  }

  if (t->tls_ldm_got.refcount > 0 && t->elf.got_section) {
    t->tls_ldm_got.offset = t->elf.got_section->size;
    // Two words for the pair but only one relocation, for the module; the offset word needs none.
    t->elf.got_section->size += 2 * t->bytes_per_word;
    if (t->elf.got_reloc_section) t->elf.got_reloc_section->size += t->bytes_per_rela;
  } else {
    t->tls_ldm_got.offset = ALL_ONES;
  }

  allocate_state a{info, t, false};
  vof_elf_link_hash_for_each(&t->elf, allocate_walk, &a);
  if (a.failed) return false;
  // Local IFUNC entries are not in the link table, so the walk above did not reach them.
  for (auto &stored : t->local_ifuncs->storage) {
    sparc_elf_link_hash_entry *e = stored.get();
    if (e->elf.elf_type != STT_GNU_IFUNC || !e->elf.defined_regular || !e->elf.referenced_regular ||
        !e->elf.made_local || e->elf.link_entry.type != link_hash_defined)
      VOF_ABORT("allocate_local_dynrelocs");
    if (!allocate_dynrelocs(e, a)) return false;
  }

  if (dynamic) {
    // Adds one more instruction word after the last entry: with three entries the size is 48 + 36
    // + 4 = 88.
    if (t->elf.plt_section && t->elf.plt_section->size) t->elf.plt_section->size += 4;
    // SPARC load instructions reach from -4096 to 4095 bytes around a base register. Once the GOT
    // has 0x1000 bytes or more, the label moves to 0x1000, so that short offsets cover 8 KB
    // instead of 4. A label that already has another value is left alone.
    if (t->elf.got_section && t->elf.got_section->size >= 0x1000 && t->elf.got_label &&
        t->elf.got_label->link_entry.u.def.value == 0)
      t->elf.got_label->link_entry.u.def.value = 0x1000;
  }

  for (vof_section *s = dynobj->first_section; s; s = s->next) {
    if (!(s->flags & CREATED_BY_LINKER)) continue;
    bool sized = s == t->elf.plt_section || s == t->elf.got_section || s == t->elf.dynbss_section ||
                 s == t->elf.relro_copy_section || s == t->elf.ifunc_plt_section ||
                 s == t->elf.got_plt_section;
    if (!sized) {
      if (std::strncmp(s->name, ".rela", 5) != 0) continue;
      if (s->size != 0) s->reloc_count = 0;
    }
    if (s->size == 0) {
      // An empty section is left out of the output. This has to wait until all sizes are final.
      s->flags |= EXCLUDE;
      continue;
    }
    if (!(s->flags & HAS_CONTENTS)) continue;
    // Zeroed, so that any space which is never filled in is written as zeros and not as stray
    // memory.
    auto *contents = static_cast<uint8_t *>(vof_arena_zalloc(dynobj, s->size));
    if (!contents) return false;
    s->contents = contents;
    s->flags |= CONTENTS_IN_MEMORY;
  }

  if (!dynamic) return true;
  if (elf_output_executable(info) && !_vof_elf_add_dynamic_entry(info, DT_DEBUG, 0)) return false;
  vof_section *rel_plt = t->elf.plt_reloc_section;
  // These four entries describe the PLT relocations and are added together or not at all. The
  // zeros hold the place of values that depend on the final layout.
  if (rel_plt && rel_plt->size != 0 &&
      (!_vof_elf_add_dynamic_entry(info, DT_PLTGOT, 0) ||
       !_vof_elf_add_dynamic_entry(info, DT_PLTRELSZ, 0) ||
       !_vof_elf_add_dynamic_entry(info, DT_PLTREL, DT_RELA) ||
       !_vof_elf_add_dynamic_entry(info, DT_JMPREL, 0)))
    return false;
  if (!_vof_elf_add_dynamic_entry(info, DT_RELA, 0) ||
      !_vof_elf_add_dynamic_entry(info, DT_RELASZ, 0) ||
      !_vof_elf_add_dynamic_entry(info, DT_RELAENT, t->bytes_per_rela))
    return false;
  // The loop over local symbols may have set the flag already; only otherwise are the globals
  // searched. The search must follow allocation, so that records which have been dropped do not
  // cause a needless DT_TEXTREL.
  if (!(info->dynamic_flags & DF_TEXTREL)) {
    textrel_search search{info, false};
    vof_elf_link_hash_for_each(&t->elf, find_textrel, &search);
  }
  if ((info->dynamic_flags & DF_TEXTREL) && !_vof_elf_add_dynamic_entry(info, DT_TEXTREL, 0))
    return false;
  (void)output;
  return true;
}
