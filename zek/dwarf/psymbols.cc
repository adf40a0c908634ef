// Partial symbols from DIEs: a pruned tree of partial DIEs per unit, named
// and scoped, entered as partial symbols with their address ranges; type
// units grouped by line table; and the driver over all units of an
// objfile, which drops a unit whose DIEs cannot be read and goes on.
#include "zek/dwarf/psymbols.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <future>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "libmoru/demangle.h"
#include "libmoru/dwarf_constants.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/abbrev.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/index_cache.h"
#include "zek/dwarf/unit_quick.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/line_program.h"
#include "zek/dwarf/ranges.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/thread_pool.h"

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

// Address ranges found while building, entered into the objfile's map only
// once the unit that found them is complete: a dropped unit leaves none.
struct pending_range {
  uint64_t low, high;
  partial_symtab *pst;
};

struct build_context {
  std::vector<pending_range> ranges;
  // Imported units still to build, with the language of their importer:
  // built one after the other, not nested, so that a long chain of
  // imports costs no stack.
  std::vector<std::pair<dwarf2_per_cu_data *, language>> imports;
  // Units built whose dependencies wait for their imports' psymtabs.
  std::vector<dwarf2_per_cu_data *> importers;
};

// One unit's partial DIEs while its psymtab is built.
// Children the names pass stepped over, by their offsets from the unit's
// start: a unit past 4 GiB keeps none.
struct children_span {
  uint32_t start, end;
};

struct psym_unit {
  const die_reader_specs *reader;
  dwarf2_cu *cu;
  size_t first_pos;
  // The DIEs a reference may name, by offset: read in offset order, so
  // sorted as they are added.
  std::vector<std::pair<uint64_t, partial_die *>> table;
  partial_symtab *pst = nullptr;
  build_context *ctx;
  partial_symbol_batch *batch;
  // Where the children that begin at a position end, as the names pass
  // found them (sorted; null when there was no pass).
  const std::vector<children_span> *children_ends = nullptr;
};

const char *module_name(dwarf2_cu *cu) { return objfile_name(cu->of()); }

uint64_t adjust(dwarf2_cu *cu, uint64_t addr) {
  zekarch *arch = cu->of()->arch;
  return arch ? zekarch_adjust_dwarf2_addr(arch, addr) : addr;
}

bool is_cplus(const dwarf2_cu *cu) { return cu->lang == language_cplus; }

const char *scope_separator(const dwarf2_cu *cu) {
  return cu->lang == language_d || cu->lang == language_go ? "." : "::";
}

const char *save_string(objfile *of, const std::string &s) {
  return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, s.data(), s.size()));
}

bool tag_is_kept(unsigned tag) {
  switch (tag) {
    case DW_TAG_base_type:
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_enumeration_type:
    case DW_TAG_structure_type:
    case DW_TAG_subrange_type:
    case DW_TAG_typedef:
    case DW_TAG_union_type:
    case DW_TAG_constant:
    case DW_TAG_enumerator:
    case DW_TAG_subprogram:
    case DW_TAG_inlined_subroutine:
    case DW_TAG_lexical_block:
    case DW_TAG_variable:
    case DW_TAG_namespace:
    case DW_TAG_module:
    case DW_TAG_member:
    case DW_TAG_imported_unit:
    case DW_TAG_imported_declaration:
      return true;
    default:
      return false;
  }
}

bool is_class_like(unsigned tag) {
  return tag == DW_TAG_class_type || tag == DW_TAG_interface_type || tag == DW_TAG_structure_type ||
         tag == DW_TAG_union_type;
}

bool name_is_kept_as_is(unsigned tag) {
  return tag == DW_TAG_compile_unit || tag == DW_TAG_partial_unit || tag == DW_TAG_type_unit ||
         tag == DW_TAG_enumeration_type || tag == DW_TAG_enumerator;
}

// Reads the DIE's attributes (the abbreviation's) into pdi; the position
// after them.
size_t read_partial_die_attributes(psym_unit &u, partial_die &pdi, const abbrev_entry *abbrev,
                                   size_t pos) {
  const die_reader_specs *reader = u.reader;
  dwarf2_cu *cu = u.cu;
  bool high_is_relative = false;
  bool has_low = false, has_high = false;
  for (unsigned i = 0; i < abbrev->num_attrs; ++i) {
    attribute a{};
    a.name = abbrev->attrs[i].name;
    pos = decode_attribute(reader, &a, abbrev->attrs[i].form, abbrev->attrs[i].implicit_const, pos);
    switch (a.name) {
      case DW_AT_name: {
        const char *s = a.as_string();
        if (s && is_cplus(cu) && !name_is_kept_as_is(pdi.tag)) {
          std::string canonical = cp_canonical_name_string(s);
          if (!canonical.empty()) s = save_string(cu->of(), canonical);
        }
        pdi.name = s;
        break;
      }
      case DW_AT_linkage_name:
      case DW_AT_MIPS_linkage_name:
        pdi.linkage_name = a.as_string();
        break;
      case DW_AT_low_pc:
        has_low = true;
        pdi.lowpc = a.u.addr;
        break;
      case DW_AT_high_pc:
        has_high = true;
        pdi.highpc = a.u.addr;
        high_is_relative = a.form_is_constant() && cu->header.version >= 4;
        break;
      case DW_AT_location:
        if (a.form_is_block()) {
          pdi.location = a.u.blk;
        } else if (form_is_list_offset(a.form)) {
          complaint("location expression too complex");
        } else {
          complaint("invalid attribute class or form for '%s' in '%s'", "DW_AT_location",
                    "partial symbol information");
        }
        break;
      case DW_AT_external:
        pdi.is_external = a.u.unsnd != 0;
        break;
      case DW_AT_declaration:
        pdi.is_declaration = a.u.unsnd != 0;
        break;
      case DW_AT_type:
        pdi.has_type = true;
        break;
      case DW_AT_byte_size:
        pdi.has_byte_size = true;
        break;
      case DW_AT_const_value:
        pdi.has_const_value = true;
        break;
      case DW_AT_abstract_origin:
      case DW_AT_specification:
      case DW_AT_extension:
        if (!a.form_is_ref()) break;
        pdi.has_decl_link = true;
        pdi.decl_offset = ref_die_offset(&a);
        pdi.decl_in_supplementary = a.form == DW_FORM_GNU_ref_alt || cu->per_cu->in_supplementary;
        break;
      case DW_AT_sibling: {
        size_t target;
        if (usable_sibling(reader, a, pos, &target)) {
          pdi.has_sibling = true;
          pdi.sibling = target;
        }
        break;
      }
      case DW_AT_import:
        if (pdi.tag == DW_TAG_imported_unit && a.form_is_ref()) {
          pdi.import_offset = ref_die_offset(&a);
          pdi.is_supplementary = a.form == DW_FORM_GNU_ref_alt || cu->per_cu->in_supplementary;
        }
        break;
      case DW_AT_inline:
        // Inlined (1) or declared inlined (3).
        pdi.may_be_inlined = a.u.unsnd == 1 || a.u.unsnd == 3;
        break;
      case DW_AT_main_subprogram:
        pdi.main_subprogram = a.u.unsnd != 0;
        break;
      case DW_AT_calling_convention:
        // The calling convention of a Fortran main program is 2.
        if (cu->lang == language_fortran && a.u.unsnd == 2) pdi.main_subprogram = true;
        break;
      default:
        break;
    }
  }
  if (cu->lang == language_ada && pdi.linkage_name) pdi.name = pdi.linkage_name;
  if (has_low && has_high) {
    if (high_is_relative) pdi.highpc += pdi.lowpc;
    if (pdi.lowpc == 0 && !cu->per_cu->per_objfile->section_at_zero) {
      complaint("DW_AT_low_pc %s is zero for DIE at %s [in module %s]",
                prefixed_hex_string(pdi.lowpc), prefixed_hex_string(pdi.sect_off), module_name(cu));
    } else if (pdi.lowpc >= pdi.highpc) {
      complaint("DW_AT_low_pc %s is not < DW_AT_high_pc %s for DIE at %s [in module %s]",
                prefixed_hex_string(pdi.lowpc), prefixed_hex_string(pdi.highpc),
                prefixed_hex_string(pdi.sect_off), module_name(cu));
    } else {
      pdi.has_pc_info = true;
    }
  }
  return pos;
}

// The end of the children beginning at the position, when the names pass
// stepped over them; 0 otherwise.
size_t known_children_end(const psym_unit &u, size_t start) {
  const uint64_t base = u.cu->per_cu->sect_off;
  if (!u.children_ends || start < base || start - base > UINT32_MAX) return 0;
  const auto at = uint32_t(start - base);
  auto it = std::lower_bound(u.children_ends->begin(), u.children_ends->end(), at,
                             [](const children_span &e, uint32_t x) { return e.start < x; });
  return it != u.children_ends->end() && it->start == at ? size_t(base + it->end) : 0;
}

// Where reading goes on after a DIE not descended into.
size_t sibling_of(psym_unit &u, const partial_die &pdi, size_t after) {
  if (pdi.has_sibling) return pdi.sibling;
  if (pdi.has_children) {
    if (size_t end = known_children_end(u, after)) return end;
    return skip_die_children(u.reader, after);
  }
  return after;
}

psymbol_scope scope_by_language(const dwarf2_cu *cu) {
  return is_cplus(cu) ? SCOPE_GLOBAL : SCOPE_STATIC;
}

// The pruned tree of the unit's DIEs from pos; the first kept top-level DIE.
partial_die *load_unit_partial_dies(psym_unit &u, size_t pos, bool building) {
  dwarf2_cu *cu = u.cu;
  bool load_all = cu->per_cu->load_all_partial_dies;
  u.table.clear();
  u.table.reserve(size_t(cu->header.unit_length / 12));
  int nesting = 1;
  partial_die *parent = nullptr, *last = nullptr, *first = nullptr;
  for (;;) {
    unsigned length;
    const abbrev_entry *abbrev = peek_abbreviation(u.reader, pos, &length);
    size_t die_pos = pos;
    pos += length;
    if (!abbrev) {
      if (--nesting == 0) return first;
      last = parent;
      parent = parent ? parent->die_parent : nullptr;
      continue;
    }
    unsigned tag = abbrev->tag;
    if (is_cplus(cu) &&
        (tag == DW_TAG_template_type_parameter || tag == DW_TAG_template_value_parameter)) {
      if (parent) parent->has_template_arguments = true;
      if (!load_all) {
        pos = skip_die(u.reader, pos, abbrev);
        continue;
      }
    }
    if (!load_all &&
        ((is_cplus(cu) && parent && parent->tag == DW_TAG_subprogram) || !tag_is_kept(tag))) {
      pos = skip_die(u.reader, pos, abbrev);
      continue;
    }
    partial_die pdi;
    pdi.sect_off = die_pos;
    pdi.tag = uint16_t(tag);
    pdi.has_children = abbrev->has_children != 0;
    size_t after = read_partial_die_attributes(u, pdi, abbrev, pos);

    if (!parent && !pdi.has_decl_link && !pdi.is_declaration &&
        ((tag == DW_TAG_typedef && !pdi.has_children) || tag == DW_TAG_base_type ||
         tag == DW_TAG_subrange_type)) {
      if (building && pdi.name)
        u.batch->add(pdi.name, false, VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, cu->lang);
      pos = sibling_of(u, pdi, after);
      continue;
    }
    if (tag == DW_TAG_typedef && pdi.has_children)
      complaint("DW_TAG_typedef has childen - OCRA PR debug/47510 bug - DIE at %s [in module %s]",
                prefixed_hex_string(pdi.sect_off), module_name(cu));
    if (tag == DW_TAG_enumerator && parent && parent->tag == DW_TAG_enumeration_type &&
        !parent->die_parent && !parent->has_decl_link) {
      if (!pdi.name)
        complaint("malformed enumerator DIE ignored");
      else if (building)
        u.batch->add(pdi.name, false, VAR_DOMAIN, LOC_CONST, -1, scope_by_language(cu), 0,
                     cu->lang);
      pos = sibling_of(u, pdi, after);
      continue;
    }

    auto *kept = static_cast<partial_die *>(obstack_alloc(&cu->unit_obstack, sizeof(partial_die)));
    new (kept) partial_die(pdi);
    kept->die_parent = parent;
    if (last && last == parent)
      last->die_child = kept;
    else if (last)
      last->die_sibling = kept;
    if (!first) first = kept;
    if (load_all || tag == DW_TAG_constant || tag == DW_TAG_subprogram || tag == DW_TAG_variable ||
        tag == DW_TAG_namespace || pdi.is_declaration)
      u.table.emplace_back(kept->sect_off, kept);
    last = kept;

    bool descend =
        pdi.has_children &&
        (load_all || tag == DW_TAG_namespace || tag == DW_TAG_module ||
         tag == DW_TAG_enumeration_type ||
         (is_cplus(cu) && tag == DW_TAG_subprogram && (!pdi.name || !std::strchr(pdi.name, '<'))) ||
         (cu->lang != language_c && is_class_like(tag)) ||
         ((cu->lang == language_ada || cu->lang == language_fortran) &&
          (tag == DW_TAG_subprogram || tag == DW_TAG_lexical_block)));
    if (descend) {
      ++nesting;
      parent = kept;
      pos = after;
      // A C++ function's children are all skipped: straight to the 0 that
      // ends them when the names pass found where it is.
      if (is_cplus(cu) && tag == DW_TAG_subprogram && !load_all)
        if (size_t end = known_children_end(u, after);
            end > after && u.reader->bytes.view()[end - 1] == 0)
          pos = end - 1;
    } else {
      pos = sibling_of(u, pdi, after);
    }
  }
}

void fixup_partial_die(partial_die *pdi, psym_unit &u);

// The kept DIE at the offset, in this unit.  A unit loaded without every
// DIE is loaded again with all of them when the offset is missing; an
// offset in another unit is not followed and gives null.
partial_die *find_partial_die(uint64_t offset, bool supplementary, psym_unit &u) {
  dwarf2_per_cu_data *p = u.cu->per_cu;
  if (supplementary != p->in_supplementary || offset < p->sect_off ||
      offset >= p->sect_off + p->length)
    return nullptr;
  auto find = [&]() -> partial_die * {
    auto found = std::lower_bound(u.table.begin(), u.table.end(), offset,
                                  [](const auto &entry, uint64_t at) { return entry.first < at; });
    return found != u.table.end() && found->first == offset ? found->second : nullptr;
  };
  if (partial_die *found = find()) return found;
  if (!p->load_all_partial_dies) {
    p->load_all_partial_dies = true;
    load_unit_partial_dies(u, u.first_pos, false);
    return find();
  }
  return nullptr;
}

void fixup_partial_die(partial_die *pdi, psym_unit &u) {
  if (pdi->fixed_up) return;
  // Set first: a chain of declaration links that comes back here ends.
  pdi->fixed_up = true;
  dwarf2_cu *cu = u.cu;
  if (!pdi->name && pdi->has_decl_link) {
    if (partial_die *decl = find_partial_die(pdi->decl_offset, pdi->decl_in_supplementary, u)) {
      fixup_partial_die(decl, u);
      if (decl->name) {
        pdi->name = decl->name;
        if (decl->is_external) pdi->is_external = true;
      }
    }
  }
  if (!pdi->name && pdi->tag == DW_TAG_namespace) pdi->name = "(anonymous namespace)";
  if (!pdi->name && is_cplus(cu) && !cu->per_cu->per_objfile->types.empty() &&
      is_class_like(pdi->tag) && pdi->has_children && !pdi->die_parent) {
    for (partial_die *c = pdi->die_child; c; c = c->die_sibling) {
      if (c->tag != DW_TAG_subprogram || !c->linkage_name) continue;
      if (char *base = language_class_name_of_physname(cu->language_def, c->linkage_name)) {
        pdi->name = save_string(cu->of(), base);
        std::free(base);
      }
      break;
    }
  }
  if (!pdi->name && is_class_like(pdi->tag) && pdi->linkage_name) {
    // Named after the base of the linkage name demangled as a type.
    if (char *demangled = demangle_itanium_name(pdi->linkage_name, DEMANGLE_TYPES)) {
      std::string text = demangled;
      std::free(demangled);
      size_t last = text.rfind("::");
      pdi->name = save_string(cu->of(), last == std::string::npos ? text : text.substr(last + 2));
    }
  }
}

// The DIE a chain of declaration links ends at; a cycle ends where it
// comes back.
partial_die *real_die(partial_die *pdi, psym_unit &u) {
  size_t steps = u.table.size() + 1;
  while (pdi->has_decl_link && steps-- > 0) {
    partial_die *decl = find_partial_die(pdi->decl_offset, pdi->decl_in_supplementary, u);
    if (!decl || decl == pdi) break;
    pdi = decl;
  }
  return pdi;
}

bool parent_gives_scope(const partial_die *parent, const dwarf2_cu *cu) {
  switch (parent->tag) {
    case DW_TAG_namespace:
    case DW_TAG_module:
    case DW_TAG_structure_type:
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type:
      return true;
    case DW_TAG_subprogram:
      return cu->lang == language_fortran;
    default:
      return false;
  }
}

const char *join_scope(psym_unit &u, const char *prefix, const char *name) {
  if (!prefix || !*prefix) return name;
  if (!name) return prefix;
  std::string joined = std::string(prefix) + scope_separator(u.cu) + name;
  return static_cast<const char *>(
      obstack_copy0(&u.cu->unit_obstack, joined.data(), joined.size()));
}

// The scope a DIE's own name is qualified by.  Each parent's scope (what
// it passes to its children) is computed once, outermost first, without
// recursion so that deep nesting costs no stack.
const char *partial_die_scope(partial_die *pdi, psym_unit &u) {
  pdi = real_die(pdi, u);
  partial_die *parent = pdi->die_parent;
  if (!parent) return nullptr;
  std::vector<partial_die *> chain;
  for (partial_die *p = parent; p && !p->scope_set; p = p->die_parent) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    partial_die *p = *it;
    fixup_partial_die(p, u);
    const char *outer = p->die_parent ? p->die_parent->scope : nullptr;
    p->scope_set = true;
    if (is_cplus(u.cu) && p->tag == DW_TAG_namespace && p->name &&
        std::strcmp(p->name, "::") == 0 && !outer) {
      p->scope = nullptr;
    } else if (parent_gives_scope(p, u.cu)) {
      p->scope = join_scope(u, outer, p->name);
    } else {
      complaint("unhandled containing DIE tag %s for DIE at %s", tag_name(p->tag),
                prefixed_hex_string(p->sect_off));
      p->scope = outer;
    }
  }
  // Enumerators are not qualified by their enumeration.
  if (pdi->tag == DW_TAG_enumerator)
    return parent->die_parent ? parent->die_parent->scope : nullptr;
  return parent->scope;
}

// The DIE's full name; *built says it was made here and must be copied.
const char *partial_die_full_name(partial_die *pdi, psym_unit &u, bool *built) {
  *built = false;
  // An Objective-C method's name ("-[Crate load]") already names its
  // class; the class it is declared in adds nothing.
  if ((u.cu->lang == language_objc || u.cu->objc_messages) && objc_method_name_p(pdi->name))
    return pdi->name;
  const char *scope = partial_die_scope(pdi, u);
  if (!scope) return pdi->name;
  *built = true;
  return join_scope(u, scope, pdi->name);
}

// A D or Rust function or variable whose linkage name does not demangle
// (a C name: extern(C), #[no_mangle]) is the symbol of that name, so the
// index files it under that name.
const char *undemangled_linkage_name(const partial_die *pdi, const dwarf2_cu *cu) {
  if (cu->lang != language_d && cu->lang != language_rust) return nullptr;
  if (pdi->tag != DW_TAG_subprogram && pdi->tag != DW_TAG_variable) return nullptr;
  const char *linkage = pdi->linkage_name;
  if (linkage == nullptr || *linkage == 0 || std::strchr(linkage, '{')) return nullptr;
  char *demangled =
      safe_demangle_name(linkage, DEMANGLE_PARAMS | DEMANGLE_ANSI | DEMANGLE_RET_DROP);
  if (demangled != nullptr) {
    std::free(demangled);
    return nullptr;
  }
  return linkage;
}

void add_partial_die_symbol(partial_die *pdi, psym_unit &u) {
  dwarf2_cu *cu = u.cu;
  objfile *of = cu->of();
  bool built;
  const char *name = partial_die_full_name(pdi, u, &built);
  if (!name) return;
  if (const char *linkage = undemangled_linkage_name(pdi, cu)) {
    name = linkage;
    built = false;
  }
  // A Fortran linkage name does not demangle to the name searched for.
  if (cu->lang == language_fortran && pdi->linkage_name && of->shared_data)
    record_linkage_search_name(of->shared_data, pdi->linkage_name, name);
  zek_assert_as(of->sect_index_text >= 0, "sect_index_text not initialized");
  short text = short(of->sect_index_text);
  uint64_t base = dwarf_unit_text_offset(cu->per_cu);
  language lang = cu->lang;
  auto enter = [&](int domain, int aclass, int section, psymbol_scope where, uint64_t address) {
    u.batch->add(name, built, domain, aclass, section, where, address, lang);
  };
  switch (pdi->tag) {
    case DW_TAG_inlined_subroutine:
    case DW_TAG_subprogram: {
      uint64_t addr = adjust(cu, pdi->lowpc + base) - base;
      // An external function with no code of its own (only inlined) is
      // listed by each unit that inlines it, as a static: identical
      // globals are listed once, and a lookup must expand every such unit.
      bool inlined_only = !pdi->has_pc_info && pdi->may_be_inlined;
      bool global = (pdi->is_external && !inlined_only) || lang == language_ada ||
                    (lang == language_fortran && pdi->die_parent &&
                     pdi->die_parent->tag == DW_TAG_subprogram);
      enter(VAR_DOMAIN, LOC_BLOCK, text, global ? SCOPE_GLOBAL : SCOPE_STATIC, addr);
      if (pdi->main_subprogram) {
        // Its copy shares the names' storage: the names before it go in first.
        u.batch->flush();
        record_objfile_main_name(of, name, lang);
      }
      break;
    }
    case DW_TAG_constant:
      enter(VAR_DOMAIN, LOC_STATIC, -1, pdi->is_external ? SCOPE_GLOBAL : SCOPE_STATIC, 0);
      break;
    case DW_TAG_variable: {
      uint64_t addr =
          pdi->location ? decode_simple_location(pdi->location->data, pdi->location->size, cu) : 0;
      if (pdi->location && addr == 0 && !cu->per_cu->per_objfile->section_at_zero) break;
      if (pdi->is_external) {
        if (pdi->location || pdi->has_type) enter(VAR_DOMAIN, LOC_STATIC, text, SCOPE_GLOBAL, addr);
      } else if (pdi->location || pdi->has_const_value) {
        enter(VAR_DOMAIN, LOC_STATIC, text, SCOPE_STATIC, addr);
      }
      break;
    }
    case DW_TAG_typedef:
    case DW_TAG_base_type:
    case DW_TAG_subrange_type:
      enter(VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0);
      break;
    case DW_TAG_imported_declaration:
    case DW_TAG_namespace:
      enter(VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_GLOBAL, 0);
      break;
    case DW_TAG_module:
      if (pdi->name) enter(MODULE_DOMAIN, LOC_TYPEDEF, -1, SCOPE_GLOBAL, 0);
      break;
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type:
      if (pdi->is_declaration && !pdi->has_byte_size) break;
      enter(STRUCT_DOMAIN, LOC_TYPEDEF, -1, scope_by_language(cu), 0);
      break;
    case DW_TAG_enumerator:
      enter(VAR_DOMAIN, LOC_CONST, -1, scope_by_language(cu), 0);
      break;
    default:
      break;
  }
}

struct pc_bounds {
  uint64_t lowest, highest;
  bool set_addrmap;
};

void add_partial_function(partial_die *pdi, pc_bounds &b, psym_unit &u) {
  // Ada and Fortran nest functions; their children are walked here with
  // an explicit stack.
  std::vector<partial_die *> work{pdi};
  while (!work.empty()) {
    partial_die *f = work.back();
    work.pop_back();
    fixup_partial_die(f, u);
    if (f->has_pc_info) {
      b.lowest = std::min(b.lowest, f->lowpc);
      b.highest = std::max(b.highest, f->highpc);
      if (b.set_addrmap) {
        uint64_t base = dwarf_unit_text_offset(u.cu->per_cu);
        u.ctx->ranges.push_back({adjust(u.cu, f->lowpc + base) - base,
                                 adjust(u.cu, f->highpc + base) - base - 1, u.pst});
      }
    }
    // Inlined instances count whether external or not: the units that
    // inline a function are where its breakpoints go.
    if ((f->has_pc_info || f->may_be_inlined) && !f->is_declaration && f->name)
      add_partial_die_symbol(f, u);
    if ((u.cu->lang == language_ada || u.cu->lang == language_fortran) && f->has_children) {
      std::vector<partial_die *> kids;
      for (partial_die *c = f->die_child; c; c = c->die_sibling)
        if (c->tag == DW_TAG_subprogram || c->tag == DW_TAG_inlined_subroutine ||
            c->tag == DW_TAG_lexical_block)
          kids.push_back(c);
      work.insert(work.end(), kids.rbegin(), kids.rend());
    }
  }
}

void scan_imported_unit(partial_die *pdi, psym_unit &u) {
  dwarf2_cu *cu = u.cu;
  if (cu->per_cu->is_debug_types)
    raise_error("Dwarf Error: DW_TAG_imported_unit is not supported in type units [in module %s]",
                module_name(cu));
  dwarf2_per_cu_data *imported = dwarf2_find_containing_comp_unit(
      pdi->import_offset, pdi->is_supplementary, cu->per_cu->per_objfile);
  if (imported == cu->per_cu) return;
  if (imported->is_debug_types) {
    complaint("DW_TAG_imported_unit at %s names a type unit [in module %s]",
              prefixed_hex_string(pdi->sect_off), module_name(cu));
    return;
  }
  if (imported->v == nullptr) u.ctx->imports.emplace_back(imported, cu->lang);
  if (!cu->per_cu->imported_units)
    cu->per_cu->imported_units = std::make_unique<std::vector<dwarf2_per_cu_data *>>();
  cu->per_cu->imported_units->push_back(imported);
}

// Walks a sibling list and, through an explicit stack, the children of
// namespaces, modules and (C++, Rust) classes, in reader order.
void scan_partial_die_list(partial_die *first, pc_bounds &b, psym_unit &u) {
  std::vector<partial_die *> stack{first};
  while (!stack.empty()) {
    partial_die *pdi = stack.back();
    stack.pop_back();
    if (!pdi) continue;
    stack.push_back(pdi->die_sibling);
    fixup_partial_die(pdi, u);
    unsigned tag = pdi->tag;
    if (!pdi->name && tag != DW_TAG_namespace && tag != DW_TAG_module &&
        tag != DW_TAG_enumeration_type && tag != DW_TAG_imported_unit &&
        tag != DW_TAG_inlined_subroutine)
      continue;
    switch (tag) {
      case DW_TAG_subprogram:
      case DW_TAG_inlined_subroutine:
        add_partial_function(pdi, b, u);
        break;
      case DW_TAG_constant:
      case DW_TAG_variable:
      case DW_TAG_typedef:
      case DW_TAG_union_type:
        if (!pdi->is_declaration) add_partial_die_symbol(pdi, u);
        break;
      case DW_TAG_class_type:
      case DW_TAG_interface_type:
      case DW_TAG_structure_type:
        if (!pdi->is_declaration) {
          add_partial_die_symbol(pdi, u);
          if (u.cu->lang == language_cplus || u.cu->lang == language_rust)
            stack.push_back(pdi->die_child);
        }
        break;
      case DW_TAG_enumeration_type:
        if (pdi->is_declaration) break;
        if (pdi->name) add_partial_die_symbol(pdi, u);
        for (partial_die *c = pdi->die_child; c; c = c->die_sibling) {
          if (c->tag != DW_TAG_enumerator || !c->name) {
            complaint("malformed enumerator DIE ignored");
            continue;
          }
          add_partial_die_symbol(c, u);
        }
        break;
      case DW_TAG_base_type:
      case DW_TAG_subrange_type:
      case DW_TAG_imported_declaration:
        add_partial_die_symbol(pdi, u);
        break;
      case DW_TAG_namespace:
        add_partial_die_symbol(pdi, u);
        stack.push_back(pdi->die_child);
        break;
      case DW_TAG_module:
        if (pdi->is_declaration) break;
        add_partial_die_symbol(pdi, u);
        stack.push_back(pdi->die_child);
        break;
      case DW_TAG_imported_unit:
        scan_imported_unit(pdi, u);
        break;
      default:
        break;
    }
  }
}

partial_symtab *create_unit_psymtab(dwarf2_per_cu_data *per_cu, objfile *of, const char *name) {
  partial_symtab *pst = begin_partial_symtab(of, name, 0);
  pst->psymtabs_addrmap_supported = true;
  pst->reader = &elf_dwarf_psymbol_reader;
  pst->read_in_data = per_cu;
  pst->unit_order = dwarf_unit_order(per_cu);
  per_cu->v = pst;
  return pst;
}

void print_psymtab_trace(const char *kind, partial_symtab *pst, dwarf2_per_cu_data *per_cu) {
  if (!dwarf_read_config.debug_dwarf_read) return;
  uint64_t base = dwarf_unit_text_offset(per_cu);
  zek_stdlog->print_formatted(
      "Psymtab for %s unit @%s: %s - %s, %d global, %d static syms\n", kind,
      prefixed_hex_string(per_cu->sect_off), prefixed_hex_string(pst->raw_text_low + base),
      prefixed_hex_string(pst->raw_text_high + base), pst->global_count, pst->static_count);
}

// The psymtab run of a unit's line program, on a worker while the main
// thread reads the unit's DIEs.  Only where nothing it could say is seen
// (complaints off, no line tracing) and its section is already read, so
// that every message and table comes out as from the run after the DIEs;
// a header that cannot be read is left to that run.
class early_line_walk {
 public:
  early_line_walk() = default;
  early_line_walk(const early_line_walk &) = delete;
  early_line_walk &operator=(const early_line_walk &) = delete;
  // The worker reads the header and the unit until then.
  ~early_line_walk() {
    if (done_.valid()) done_.wait();
  }

  void start(die_info *top, dwarf2_cu *cu) {
    zek::thread_pool *pool = zek::thread_pool::g_thread_pool;
    if (!pool || pool->thread_count() == 0 || stop_whining() > 0 ||
        dwarf_read_config.debug_dwarf_line)
      return;
    dwarf2_per_cu_data *per_cu = cu->per_cu;
    if (per_cu->in_supplementary || per_cu->is_debug_types || !per_cu->per_objfile->line.readin)
      return;
    dwarf2_cu *at = cu;
    attribute *stmt_list = find_die_attr(top, DW_AT_stmt_list, &at);
    if (!stmt_list) return;
    try {
      lh_ = decode_line_header(stmt_list->u.unsnd, cu);
    } catch (const zek_exception &) {
      return;
    }
    if (!lh_) return;
    if (!cu->producer_checked) check_unit_producer(cu);
    line_header *lh = lh_.get();
    // The low pc is read only by a complaint.
    done_ = pool->submit_task([lh, cu] { mark_line_program_files(lh, cu, 0); });
  }
  bool started() const { return done_.valid(); }
  // The header with its files marked; what the run raised is raised here.
  line_header *finish() {
    done_.get();
    return lh_.get();
  }

 private:
  line_header_up lh_;
  std::future<void> done_;
};

struct comp_unit_data {
  bool want_partial;
  language pretend;
  build_context *ctx;
};

const std::vector<children_span> *deferred_children_ends(dwarf2_per_cu_data *per_cu);

void process_psymtab_comp_unit_reader(const die_reader_specs *reader, size_t pos, die_info *top,
                                      bool has_children, void *data) {
  auto *d = static_cast<comp_unit_data *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  objfile *of = cu->of();
  if (top->tag == DW_TAG_partial_unit && !d->want_partial) return;
  zek_assert_as(!per_cu->is_debug_types, "! per_cu->is_debug_types");
  prepare_unit_language(cu, top, d->pretend);
  dwarf2_cu *at = cu;
  const char *name = string_attr(top, DW_AT_name, &at);
  partial_symtab *pst = create_unit_psymtab(per_cu, of, name ? name : "");
  at = cu;
  pst->dirname = string_attr(top, DW_AT_comp_dir, &at);
  find_unit_base_address(top, cu);

  uint64_t base = dwarf_unit_text_offset(per_cu);
  uint64_t best_low = 0, best_high = 0;
  // Each range of a unit's range list goes into the address map on its
  // own: what lies between them may be another unit's.  The ranges wait
  // with the others, so that a unit dropped on an error leaves none.
  pc_range_status status = dwarf_pc_bounds(top, &best_low, &best_high, cu, nullptr);
  bool bounds = status >= PC_BOUNDS_RANGES;
  auto add_range = [&](uint64_t low, uint64_t high) {
    d->ctx->ranges.push_back(
        {adjust(cu, low + base) - base, adjust(cu, high + base) - base - 1, pst});
  };
  if (status == PC_BOUNDS_RANGES)
    dwarf_ranges_process(ranges_offset(top, die_attr(top, DW_AT_ranges, cu), cu), cu, add_range);
  else if (bounds)
    add_range(best_low, best_high);
  early_line_walk walk;
  walk.start(top, cu);
  if (has_children) {
    partial_symbol_batch batch(of);
    psym_unit u{reader, cu, pos, {}, pst, d->ctx, &batch};
    u.children_ends = deferred_children_ends(per_cu);
    pc_bounds b{~uint64_t(0), 0, !bounds};
    partial_die *first = load_unit_partial_dies(u, pos, true);
    scan_partial_die_list(first, b, u);
    if (b.lowest == ~uint64_t(0)) b.lowest = b.highest;
    if (!bounds) {
      best_low = b.lowest;
      best_high = b.highest;
    }
  }
  pst->raw_text_low = adjust(cu, best_low + base) - base;
  psymtab_set_text_high(pst, adjust(cu, best_high + base) - base);
  pst->text_low_valid = 1;
  finish_partial_symtab(of, pst);
  if (per_cu->imported_units) d->ctx->importers.push_back(per_cu);
  if (walk.started()) {
    if (line_header *lh = walk.finish()) add_include_psymtabs(lh, pst->dirname, pst, of);
  } else {
    at = cu;
    if (attribute *stmt_list = find_die_attr(top, DW_AT_stmt_list, &at))
      if (line_header_up lh = decode_line_header(stmt_list->u.unsnd, cu))
        decode_line_program(lh.get(), pst->dirname, cu, false, pst->raw_text_low + base, true, pst);
  }
  print_psymtab_trace("comp", pst, per_cu);
}

void read_unit_for_psymtab(dwarf2_per_cu_data *unit, bool want_partial, language pretend,
                           build_context *ctx) {
  comp_unit_data d{want_partial, pretend, ctx};
  // A unit loaded by a lookup in progress (psymbols read on demand) is
  // read where it is rather than freed under its user.
  bool in_use = unit->cu != nullptr;
  init_cutu_and_read_dies(unit, nullptr, in_use, in_use, false, process_psymtab_comp_unit_reader,
                          &d);
  age_cached_units(unit->per_objfile);
}

// Each importer depends on its imported units' psymtabs, in import order.
void fill_import_dependencies(build_context *ctx) {
  for (dwarf2_per_cu_data *per_cu : ctx->importers) {
    auto *pst = static_cast<partial_symtab *>(per_cu->v);
    std::vector<dwarf2_per_cu_data *> &imports = *per_cu->imported_units;
    psymtab_storage &s = objfile_psymtabs(per_cu->per_objfile->of);
    pst->dependencies = static_cast<partial_symtab **>(
        obstack_alloc(s.get_obstack(), imports.size() * sizeof(partial_symtab *)));
    pst->dependency_count = 0;
    for (dwarf2_per_cu_data *imported : imports)
      if (auto *dep = static_cast<partial_symtab *>(imported->v))
        pst->dependencies[pst->dependency_count++] = dep;
    per_cu->imported_units.reset();
  }
  ctx->importers.clear();
}

void build_unit_psymtab_in(dwarf2_per_cu_data *unit, bool want_partial, language pretend,
                           build_context *ctx) {
  read_unit_for_psymtab(unit, want_partial, pretend, ctx);
  while (!ctx->imports.empty()) {
    auto [imported, lang] = ctx->imports.back();
    ctx->imports.pop_back();
    if (imported->v == nullptr) read_unit_for_psymtab(imported, true, lang, ctx);
  }
  fill_import_dependencies(ctx);
}

// ---- Type units

struct type_unit_data {
  build_context *ctx;
};

void build_type_psymtabs_reader(const die_reader_specs *reader, size_t pos, die_info *top,
                                bool has_children, void *data) {
  auto *d = static_cast<type_unit_data *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  zek_assert_as(per_cu->is_debug_types, "per_cu->is_debug_types");
  if (!has_children) return;
  dwarf2_cu *at = cu;
  attribute *stmt_list = find_die_attr(top, DW_AT_stmt_list, &at);
  type_unit_group *group = type_unit_group_for(cu, stmt_list);
  group->tus.push_back(as_signatured_type(per_cu));
  prepare_unit_language(cu, top, language_minimal);
  partial_symtab *pst = create_unit_psymtab(per_cu, cu->of(), "");
  pst->anonymous = true;
  partial_symbol_batch batch(cu->of());
  psym_unit u{reader, cu, pos, {}, pst, d->ctx, &batch};
  pc_bounds b{~uint64_t(0), 0, false};
  partial_die *first = load_unit_partial_dies(u, pos, true);
  scan_partial_die_list(first, b, u);
  batch.flush();
  finish_partial_symtab(cu->of(), pst);
}

uint64_t type_unit_abbrev_offset(signatured_type *sig) {
  dwarf2_section_info *section = sig->per_cu.section;
  vof_cursor in = section_cursor(section);
  if (!in.seek(size_t(sig->per_cu.sect_off))) return 0;
  unsigned size;
  read_unit_length(in, &size);
  unsigned version = in.u16();
  if (version >= 5) static_cast<void>(in.skip(2));
  return read_offset_1(in, size == 4 ? 4 : 8);
}

void build_type_psymtabs(dwarf2_per_objfile *state, type_unit_data &d) {
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Building type unit groups ...\n");
  std::vector<std::pair<signatured_type *, uint64_t>> sorted;
  sorted.reserve(state->all_type_units.size());
  for (signatured_type *sig : state->all_type_units)
    sorted.emplace_back(sig, type_unit_abbrev_offset(sig));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto &a, const auto &b) { return a.second < b.second; });
  abbrev_table_up table;
  for (auto &[sig, offset] : sorted) {
    if (!table || table->sect_off != offset) {
      table = read_abbrev_table(state, &state->abbrev, offset);
      ++state->type_unit_stats[0];
    }
    init_cutu_and_read_dies(&sig->per_cu, table.get(), false, false, false,
                            build_type_psymtabs_reader, &d);
  }
}

// The type units of the split files the skeletons opened: no skeleton
// names them, so they are entered here.  A package's type units are not.
void add_skeletonless_type_units(dwarf2_per_objfile *state, type_unit_data &d) {
  if (!state->dwo_files || get_dwp_file(state) != nullptr) return;
  // In file and section order, so that the psymtabs come out the same
  // every time.
  std::vector<dwo_unit *> units;
  for (const auto &[key, file] : state->dwo_files->files)
    if (file && file->tus)
      for (const auto &[signature, unit] : *file->tus) units.push_back(unit);
  std::sort(units.begin(), units.end(), [](const dwo_unit *a, const dwo_unit *b) {
    int by_name = a->file->dwo_name.compare(b->file->dwo_name);
    if (by_name != 0) return by_name < 0;
    if (a->section != b->section) return a->section->buffer < b->section->buffer;
    return a->sect_off < b->sect_off;
  });
  for (dwo_unit *unit : units) {
    if (state->type_units_by_signature && state->type_units_by_signature->count(unit->signature))
      continue;
    signatured_type *sig = add_type_unit(state, unit->signature);
    fill_in_sig_entry_from_dwo_entry(state, sig, unit);
    init_cutu_and_read_dies(&sig->per_cu, nullptr, false, false, false, build_type_psymtabs_reader,
                            &d);
  }
}

void build_type_psymtab_dependencies(objfile *of, type_unit_group *group) {
  zek_assert_as(!group->tus.empty(), "len > 0");
  zek_assert_as(group->per_cu.section == nullptr, "IS_TYPE_UNIT_GROUP (per_cu)");
  auto *pst = static_cast<partial_symtab *>(group->per_cu.v);
  psymtab_storage &s = objfile_psymtabs(of);
  pst->dependencies = static_cast<partial_symtab **>(
      obstack_alloc(s.get_obstack(), group->tus.size() * sizeof(partial_symtab *)));
  pst->dependency_count = int(group->tus.size());
  for (size_t i = 0; i < group->tus.size(); ++i) {
    signatured_type *tu = group->tus[i];
    zek_assert_as(tu->per_cu.is_debug_types, "iter->per_cu.is_debug_types");
    pst->dependencies[i] = static_cast<partial_symtab *>(tu->per_cu.v);
    tu->type_unit_group = group;
  }
  group->tus.clear();
  group->tus.shrink_to_fit();
}

// Everything the driver created since a mark, for putting back on failure.
struct psymtab_mark {
  partial_symtab *head;
  size_t globals, statics;
  unsigned n_psyms;
  size_t ranges;
};

psymtab_mark mark_of(psymtab_storage &s, const build_context &ctx) {
  return {s.psymtabs, s.global_psymbol_list.size(), s.static_psymbol_list.size(), s.n_psyms,
          ctx.ranges.size()};
}

void discard_since(psymtab_storage &s, build_context &ctx, const psymtab_mark &m) {
  while (s.psymtabs && s.psymtabs != m.head) {
    partial_symtab *pst = s.psymtabs;
    if (auto *p = psymtab_record<dwarf2_per_cu_data>(pst)) {
      p->v = nullptr;
      p->imported_units.reset();
    }
    recycle_psymtab(&s, pst);
  }
  s.global_psymbol_list.resize(std::min(s.global_psymbol_list.size(), m.globals));
  s.static_psymbol_list.resize(std::min(s.static_psymbol_list.size(), m.statics));
  s.n_psyms = m.n_psyms;
  ctx.ranges.resize(std::min(ctx.ranges.size(), m.ranges));
  ctx.imports.clear();
  ctx.importers.clear();
}

}  // namespace

type_unit_group *type_unit_group_for(dwarf2_cu *cu, attribute *stmt_list) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  if (!state->type_unit_groups)
    state->type_unit_groups =
        std::make_unique<std::map<std::pair<const dwo_file *, uint64_t>, type_unit_group *>>();
  uint64_t line_offset;
  if (stmt_list) {
    line_offset = stmt_list->u.unsnd;
    ++state->type_unit_stats[2];
  } else {
    line_offset = NO_STMT_LIST_TYPE_UNIT_PSYMTAB | uint64_t(state->line_less_type_units / 10);
    ++state->line_less_type_units;
    ++state->type_unit_stats[3];
  }
  std::pair<const dwo_file *, uint64_t> key{cu->dwo_unit ? cu->dwo_unit->file : nullptr,
                                            line_offset};
  auto found = state->type_unit_groups->find(key);
  if (found != state->type_unit_groups->end()) return found->second;
  auto *group = new type_unit_group();
  // Owned with the unit records from here on: it lives as its objfile.
  state->owned_units.push_back(&group->per_cu);
  group->per_cu.per_objfile = state;
  group->line_offset = line_offset;
  if (state->using_index) {
    unit_quick(&group->per_cu);
  } else {
    char name[64];
    if (line_offset & NO_STMT_LIST_TYPE_UNIT_PSYMTAB)
      std::snprintf(name, sizeof name, "<type_units_%d>", int(line_offset & 0x7fffffff));
    else
      std::snprintf(name, sizeof name, "<type_units_at_0x%x>", unsigned(line_offset));
    partial_symtab *pst = create_unit_psymtab(&group->per_cu, cu->of(), name);
    pst->anonymous = true;
  }
  ++state->type_unit_stats[1];
  (*state->type_unit_groups)[key] = group;
  return group;
}

dwarf2_per_cu_data *psymtab_unit(const partial_symtab *pst) {
  return psymtab_record<dwarf2_per_cu_data>(pst);
}

void build_unit_psymtab(dwarf2_per_cu_data *unit, bool want_partial_unit, language pretend) {
  build_context ctx;
  build_unit_psymtab_in(unit, want_partial_unit, pretend, &ctx);
  psymtab_storage &s = objfile_psymtabs(unit->per_objfile->of);
  if (s.psymtabs_addrmap)
    for (const pending_range &r : ctx.ranges)
      addrmap_set_empty(s.psymtabs_addrmap, r.low, r.high, r.pst);
}

// ---- Tables built on demand
//
// A lookup by name needs the tables of the units whose symbols could
// match it.  A first pass over every unit's DIEs files each name under a
// key (the last component of the name, up to its template arguments or
// parameters) with the last unit that has it; a lookup then builds the
// tables of every unit up to the last that may hold the name, in unit
// order, so that every table, cache and list comes out as a build of all
// units would make it.  The rest are built when something needs them all.
// The pass runs at the first lookup by name or address: a query that needs
// every unit first builds them without it.

struct deferred_psymtabs {
  struct unit_state {
    bool built = false;
    // The unit's own range when its top DIE gives one (the only range it
    // enters into the address map then).
    bool range_known = false;
    // Names the pass cannot tell: every lookup builds the unit.
    bool wildcard = false;
    uint64_t low = 0, high = 0;
    // What its build added at the head of the psymtab chain.
    partial_symtab *first = nullptr, *last = nullptr;
    // The ranges it enters into the address map, in order.
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    partial_symtab *pst = nullptr;
    // The children the names pass stepped over.
    std::vector<children_span> children_ends;
    // The (folded) keys of its names, a small open-addressed set of its
    // own (0: empty): the lookup of a key stays local and the pass free
    // of shared state.
    std::vector<uint32_t> keys;
  };
  std::vector<unit_state> units;
  // The names pass has not run: a lookup by name or address runs it
  // first, a build of every unit goes without it.
  bool pass_pending = true;
  size_t built = 0;
  // The units before this one are all built.
  uint32_t prefix = 0;
  // The unit being built.
  const dwarf2_per_cu_data *building = nullptr;
  const unit_state *building_state = nullptr;
};

namespace {

const std::vector<children_span> *deferred_children_ends(dwarf2_per_cu_data *per_cu) {
  dwarf2_per_objfile *state = per_cu->per_objfile;
  const deferred_psymtabs *d = state ? state->deferred_psymtabs.get() : nullptr;
  if (!d || d->building != per_cu || !d->building_state) return nullptr;
  return &d->building_state->children_ends;
}

// The set of KEYS (folded, some repeated) at a load of at most 0.8.
void fill_key_set(std::vector<uint32_t> *set, const std::vector<uint32_t> &keys) {
  set->clear();
  if (keys.empty()) return;
  size_t size = 4;
  while (size < keys.size() + keys.size() / 4 + 1) size *= 2;
  set->assign(size, 0);
  const size_t mask = size - 1;
  uint32_t *slots = set->data();
  for (uint32_t key : keys) {
    size_t i = key & mask;
    while (slots[i] != 0 && slots[i] != key) i = (i + 1) & mask;
    slots[i] = key;
  }
}

bool key_set_has(const std::vector<uint32_t> &set, uint32_t key) {
  if (set.empty()) return false;
  const size_t mask = set.size() - 1;
  for (size_t i = key & mask;; i = (i + 1) & mask) {
    if (set[i] == key) return true;
    if (set[i] == 0) return false;
  }
}

// The units still to be built that may have a name under the key, or as
// a tag filed apart when TAGS wants those.
void units_of_key(deferred_psymtabs &d, uint64_t full_key, separate_tags tags,
                  std::vector<uint32_t> *out) {
  const uint32_t key = names_slot_key(full_key);
  const bool tag_too = tags == separate_tags::wanted;
  const uint32_t tag_key = names_slot_key(dwarf_psymbol_tag_key(full_key));
  for (uint32_t u = 0; u < d.units.size(); ++u) {
    const deferred_psymtabs::unit_state &us = d.units[u];
    if (us.built) continue;
    if (us.wildcard || key_set_has(us.keys, key) || (tag_too && key_set_has(us.keys, tag_key)))
      out->push_back(u);
  }
}

// Whether the partial-DIE reader takes partial symbols from the children
// of a DIE with the tag (C and C++ units).
bool names_descend(unsigned tag, bool cplus) {
  return tag == DW_TAG_enumeration_type || tag == DW_TAG_namespace || tag == DW_TAG_module ||
         (cplus && is_class_like(tag));
}

// What a pass over units reuses from one unit to the next.
struct names_scratch {
  std::vector<uint32_t> keys;
  std::vector<uint64_t> links;
  std::vector<std::pair<size_t, size_t>> skipped;
};

struct names_pass {
  deferred_psymtabs *d;
  uint32_t unit;
  names_scratch *scratch;
  // Cleared by what the on-demand build cannot serve: the objfile's
  // tables are then built at once.
  bool usable = true;
};

// Steps over the attributes of a DIE of the one-byte number by the
// table's quick plan; false where that plan does not serve.  *BLOCK_END
// gets where its one variable value ends (the DIE's start when none).
inline bool quick_attributes(const abbrev_table *table, uint8_t number,
                             std::span<const uint8_t> bytes, size_t pos, size_t *after,
                             size_t *block_end = nullptr) {
  if (number >= table->quick.size()) return false;
  const abbrev_table::quick_skip q = table->quick[number];
  size_t p = pos + q.before;
  if (q.kind == abbrev_table::quick_fixed) {
    if (p > bytes.size()) return false;
    if (block_end) *block_end = pos;
    *after = p;
    return true;
  }
  if (q.kind != abbrev_table::quick_block || p >= bytes.size() || bytes[p] >= 0x80) return false;
  p += 1 + size_t(bytes[p]);
  if (block_end) *block_end = p;
  p += q.tail;
  if (p > bytes.size()) return false;
  *after = p;
  return true;
}

// Where the DIE's DW_AT_name offset lies and where its attributes end,
// by the quick plan where it serves, else by the entry's own plan.
inline bool find_name(const die_reader_specs *reader, const abbrev_table *table, uint8_t number,
                      std::span<const uint8_t> bytes, size_t pos, const abbrev_entry *abbrev,
                      size_t *name_pos, size_t *after) {
  size_t block_end;
  if (abbrev->name_offset >= 0 && abbrev->name_step <= 1 &&
      quick_attributes(table, number, bytes, pos, after, &block_end)) {
    *name_pos = (abbrev->name_step == 0 ? pos : block_end) + size_t(abbrev->name_offset);
    return true;
  }
  return locate_die_name(reader, pos, abbrev, name_pos, after);
}

// The 4- or 8-byte section offset at P, whose bytes the caller checked.
inline uint64_t read_offset(const uint8_t *p, unsigned size, bool big_endian) {
  if (size == 4) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return big_endian == (std::endian::native == std::endian::big) ? v : __builtin_bswap32(v);
  }
  uint64_t v;
  std::memcpy(&v, p, 8);
  return big_endian == (std::endian::native == std::endian::big) ? v : __builtin_bswap64(v);
}

// The key of the name of the tag DIE at TARGET, a position in the
// reader's unit; false for any other DIE.
bool tag_key_at(const die_reader_specs *reader, uint64_t target, uint64_t *key) {
  const dwarf2_per_cu_data *unit = reader->unit->per_cu;
  if (target < unit->sect_off || target >= unit->sect_off + unit->length) return false;
  unsigned length;
  const abbrev_entry *abbrev = peek_abbreviation(reader, size_t(target), &length);
  if (!abbrev || !(abbrev->name_flags & abbrev_name_tag)) return false;
  die_name_scan scan;
  scan_die_name(reader, size_t(target) + length, abbrev, &scan);
  if (scan.name.empty()) return false;
  *key = dwarf_psymbol_name_key(scan.name);
  return *key != 0;
}

// Files the names of one unit's DIEs.
void names_pass_reader(const die_reader_specs *reader, size_t pos, die_info *top, bool has_children,
                       void *data) {
  auto *np = static_cast<names_pass *>(data);
  dwarf2_cu *cu = reader->unit;
  // A unit DIE that leads to another DIE is left to the full build, which
  // may read other units for it: the pass reads its own unit only, so that
  // units can be passed over on several threads.
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary ||
      own_attr(top, DW_AT_specification) || own_attr(top, DW_AT_abstract_origin) ||
      own_attr(top, DW_AT_extension)) {
    np->usable = false;
    return;
  }
  dwarf2_cu *at = cu;
  attribute *lang = die_attr(top, DW_AT_language, cu);
  if (!lang || !lang->form_is_constant() || dwo_name_attr(top, &at)) {
    np->usable = false;
    return;
  }
  language l = dwarf_language_of(uint64_t(constant_attr_value(lang, 0)));
  if (l != language_c && l != language_cplus && l != language_asm) {
    np->usable = false;
    return;
  }
  deferred_psymtabs::unit_state &us = np->d->units[np->unit];
  // A unit whose top DIE gives its range enters that range alone.
  {
    uint64_t low = 0, high = 0;
    if (dwarf_pc_bounds(top, &low, &high, cu, nullptr) == PC_BOUNDS_HIGH_LOW) {
      uint64_t base = dwarf_unit_text_offset(cu->per_cu);
      us.range_known = true;
      us.low = adjust(cu, low + base) - base;
      us.high = adjust(cu, high + base) - base - 1;
    }
  }
  us.keys.clear();
  us.children_ends.clear();
  us.wildcard = false;
  if (!has_children) return;
  const bool cplus = l == language_cplus;
  // Where a tag never answers a lookup of other names, it is filed apart.
  const bool tags_apart = !symbol_domain_satisfies(l, STRUCT_DOMAIN, VAR_DOMAIN);
  const uint32_t apart = tags_apart ? abbrev_name_tag : 0;
  size_die_abbrevs(reader);
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  dwarf2_read_section(state->of, &state->str);
  const bool strings = state->str.buffer != nullptr;
  const std::span<const uint8_t> text =
      strings ? section_cursor(&state->str).view() : std::span<const uint8_t>();
  const std::span<const uint8_t> bytes = reader->bytes.view();
  const bool big_endian = reader->bytes.big_endian();
  const abbrev_table *table = reader->abbrevs;
  const unsigned offset_size = cu->header.offset_size;
  bool wildcard = false;
  std::vector<uint32_t> &keys = np->scratch->keys;
  std::vector<uint64_t> &links = np->scratch->links;
  keys.clear();
  links.clear();
  // Children the partial DIEs are not read from give no partial symbols:
  // they are skipped whole, unless a declaration link outside leads into
  // them.
  std::vector<std::pair<size_t, size_t>> &skipped = np->scratch->skipped;
  skipped.clear();
  auto add_key = [&](uint64_t key) { keys.push_back(names_slot_key(key)); };
  size_t depth = 1;
  while (depth > 0 && np->usable) {
    const abbrev_entry *abbrev = nullptr;
    uint8_t number = 0x80;
    if (pos < bytes.size() && bytes[pos] < 0x80) {
      number = bytes[pos];
      if (number == 0) {
        ++pos;
        --depth;
        continue;
      }
      abbrev = table->lookup_entry(number);
      if (abbrev) ++pos;
    }
    if (!abbrev) {
      unsigned length;
      abbrev = peek_abbreviation(reader, pos, &length);
      pos += length;
      if (!abbrev) {
        --depth;
        continue;
      }
      number = 0x80;
    }
    if (abbrev->has_children) ++depth;
    unsigned tag = abbrev->tag;
    if (tag == DW_TAG_imported_unit || tag == DW_TAG_partial_unit) {
      np->usable = false;
      break;
    }
    const uint32_t flags = abbrev->name_flags;
    if (flags & (abbrev_name_leaves_unit | abbrev_name_other_form)) wildcard = true;
    if (flags & abbrev_name_main) {
      np->usable = false;
      break;
    }
    const bool kept = tag_is_kept(tag);
    std::string_view name;
    uint64_t key = 0;
    bool linked = kept && (flags & abbrev_name_decl_link);
    uint64_t link = 0;
    size_t name_pos, after;
    if (!(flags & abbrev_name_sibling) && (!kept || !(flags & abbrev_name_any)) && !linked) {
      if (!quick_attributes(table, number, bytes, pos, &after)) {
        bool jumped;
        after = skip_die_attributes(reader, pos, abbrev, &jumped);
      }
      pos = after;
    } else if (!(flags & abbrev_name_sibling) && strings && !linked &&
               find_name(reader, table, number, bytes, pos, abbrev, &name_pos, &after)) {
      // The name's offset read in place; the string found in .debug_str.
      if (name_pos > bytes.size() || offset_size > bytes.size() - name_pos) {
        // Left to the full reader, which says what is wrong.
        np->usable = false;
        break;
      }
      uint64_t offset = read_offset(bytes.data() + name_pos, offset_size, big_endian);
      if (offset > text.size() || !names_string_key(text.subspan(size_t(offset)), &name, &key)) {
        np->usable = false;
        break;
      }
      pos = after;
    } else {
      die_name_scan scan;
      pos = scan_die_name(reader, pos, abbrev, &scan);
      name = scan.name;
      if (!name.empty()) key = dwarf_psymbol_name_key(name);
      if (linked && !scan.decl_offset_known) wildcard = true;
      link = scan.decl_offset;
    }
    if (abbrev->has_children && !names_descend(tag, cplus)) {
      --depth;
      size_t start = pos;
      pos = skip_die_children(reader, pos);
      skipped.emplace_back(start, pos);
    }
    if (!kept) continue;
    if (linked && name.empty()) links.push_back(link);
    if (!name.empty()) {
      // An operator's lookup builds every unit; other names that cannot
      // be told stand for any.
      if (key != 0) {
        if (flags & apart) key = dwarf_psymbol_tag_key(key);
        add_key(key);
      } else if (name.find("operator") == std::string_view::npos) {
        wildcard = true;
      }
    } else if (tag == DW_TAG_namespace) {
      add_key(dwarf_psymbol_name_key("(anonymous namespace)"));
    } else if ((flags & abbrev_name_linkage) && !(flags & abbrev_name_decl_link)) {
      wildcard = true;
    }
  }
  for (uint64_t target : links) {
    auto after = std::upper_bound(skipped.begin(), skipped.end(), target,
                                  [](uint64_t x, const auto &r) { return x < r.first; });
    if (after != skipped.begin() && target < std::prev(after)->second) wildcard = true;
    // A DIE named by a tag it leads to takes the name whatever it is:
    // the name is filed as any other too.
    uint64_t key;
    if (tags_apart && tag_key_at(reader, target, &key)) add_key(key);
  }
  fill_key_set(&us.keys, keys);
  // A span the offsets cannot hold is left out: its children are then
  // stepped over again when the unit is built.
  const uint64_t base = cu->per_cu->sect_off;
  us.children_ends.clear();
  us.children_ends.reserve(skipped.size());
  for (const auto &[start, end] : skipped)
    if (start >= base && end >= start && end - base <= UINT32_MAX)
      us.children_ends.push_back({uint32_t(start - base), uint32_t(end - base)});
  us.wildcard = wildcard;
}

bool deferring_allowed(objfile *of, dwarf2_per_objfile *state) {
  return !(of->flags & OBJF_EXPAND_AT_LOAD) && !dwarf_read_config.debug_dwarf_read &&
         !dwarf_read_config.debug_dwarf_die && stop_whining() == 0 &&
         !global_index_cache.enabled() && state->types.empty() && state->all_type_units.empty() &&
         !state->dwo_files && !state->supplementary && !symtab_create_debug();
}

// Leaves the objfile's tables to be built on demand; true when it may.
// The names pass waits for the first lookup that needs it.
bool defer_partial_symtabs(objfile *of, dwarf2_per_objfile *state) {
  if (!deferring_allowed(of, state)) return false;
  if (state->all_comp_units.size() >= UINT32_MAX) return false;
  for (dwarf2_per_cu_data *p : state->all_comp_units)
    if (p->is_debug_types || p->v || p->cu) return false;
  auto d = std::make_shared<deferred_psymtabs>();
  d->units.resize(state->all_comp_units.size());
  reserve_psymbol_lists(of, 1024);
  psymtab_storage &s = objfile_psymtabs(of);
  s.psymtabs_addrmap = nullptr;
  s.deferred_reader = &elf_dwarf_psymbol_reader;
  state->deferred_psymtabs = std::move(d);
  return true;
}

// Units the pass takes at a time, at most: a worker's share, and the
// stretch of the section whose pages are given back after it.
constexpr size_t names_block = 32;

// The pass over the units of one block; false when one cannot be served.
bool names_pass_block(dwarf2_per_objfile *state, deferred_psymtabs &d, size_t from, size_t to,
                      names_scratch *scratch, abbrev_table_up *abbrevs) {
  for (size_t i = from; i < to; ++i) {
    // Passed over and built before the rest (the main function's unit).
    if (d.units[i].built) continue;
    names_pass np{&d, uint32_t(i), scratch};
    try {
      init_cutu_and_read_dies_no_follow(state->all_comp_units[i], nullptr, names_pass_reader, &np,
                                        false, abbrevs);
    } catch (const zek_exception &) {
      return false;
    }
    if (!np.usable) return false;
  }
  // The block's bytes are not read again before a unit is built.
  const dwarf2_per_cu_data *first = state->all_comp_units[from];
  const dwarf2_per_cu_data *last = state->all_comp_units[to - 1];
  dwarf2_section_info *section = first->section;
  if (section == last->section && !section->is_virtual && section->buffer &&
      first->sect_off <= last->sect_off && last->sect_off + last->length <= section->size)
    zek_vof_release_section_pages(section->s.section, section->buffer + first->sect_off,
                                  size_t(last->sect_off + last->length - first->sect_off));
  return true;
}

// Runs the names pass over every unit, none of them built yet; false when
// the tables are better built at once (what the pass cannot serve, or an
// error, which that build reports).  Blocks of units go to the worker
// threads when there are some: each unit's findings are its own, so the
// result is the same in any order.
bool run_names_pass(dwarf2_per_objfile *state, deferred_psymtabs &d) {
  d.pass_pending = false;
  const size_t count = state->all_comp_units.size();
  for (size_t i = 0; i < count; ++i) {
    dwarf2_per_cu_data *p = state->all_comp_units[i];
    if (!d.units[i].built && (p->is_debug_types || p->v || p->cu)) return false;
  }
  if (count == 0) return true;
  // Read here, so that no worker maps a section.
  for (dwarf2_section_info *section :
       {&state->info, &state->abbrev, &state->str, &state->line_str, &state->str_offsets,
        &state->addr, &state->ranges, &state->rnglists})
    dwarf2_read_section(state->of, section);
  for (dwarf2_per_cu_data *p : state->all_comp_units) dwarf2_read_section(state->of, p->section);
  zek::thread_pool *pool = zek::thread_pool::g_thread_pool;
  const size_t helpers = pool ? std::min(pool->thread_count(), count - 1) : 0;
  // Shares small enough for every thread to have several.
  const size_t block = std::clamp<size_t>(count / (4 * (helpers + 1)), 1, names_block);
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    names_scratch scratch;
    // Units of one compiler mostly repeat each other's abbreviations: a
    // table read and sized once serves each unit whose bytes are the same.
    abbrev_table_up abbrevs;
    while (!failed.load(std::memory_order_relaxed)) {
      size_t from = next.fetch_add(block);
      if (from >= count) break;
      if (!names_pass_block(state, d, from, std::min(count, from + block), &scratch, &abbrevs))
        failed = true;
    }
  };
  std::vector<std::future<void>> done;
  std::exception_ptr own;
  try {
    for (size_t t = 0; t < helpers; ++t) done.push_back(pool->submit_task(work));
    work();
  } catch (...) {
    failed = true;
    own = std::current_exception();
  }
  // The tasks use this frame: none may outlive it.
  for (std::future<void> &f : done) f.wait();
  if (own) std::rethrow_exception(own);
  for (std::future<void> &f : done) f.get();
  if (failed) return false;
  // The names are read again only by the units built.
  if (state->str.buffer && !state->str.is_virtual)
    zek_vof_release_section_pages(state->str.s.section, state->str.buffer, size_t(state->str.size));
  return true;
}

// Builds the tables of the units from *NEXT to position END that have
// none, in unit order; a unit that cannot be read is dropped.
void build_units_until(dwarf2_per_objfile *state, psymtab_storage &s, build_context &ctx,
                       addrmap *map, size_t *next, size_t end, bool others_cached) {
  auto free_own_units = [&] {
    if (!others_cached) free_cached_units(state);
  };
  for (; *next < end; ++*next) {
    dwarf2_per_cu_data *p = state->all_comp_units[*next];
    if (p->is_debug_types || p->v) continue;
    psymtab_mark before = mark_of(s, ctx);
    try {
      build_unit_psymtab_in(p, false, language_minimal, &ctx);
    } catch (const zek_exception &ex) {
      // The unit is dropped; the others still give their symbols.
      report_exception(zek_stderr, ex);
      free_own_units();
      discard_since(s, ctx, before);
      continue;
    }
    if (map)
      for (size_t i = before.ranges; i < ctx.ranges.size(); ++i)
        addrmap_set_empty(map, ctx.ranges[i].low, ctx.ranges[i].high, ctx.ranges[i].pst);
  }
}

// Each unit's dependencies name it as their user.
void mark_dependency_users(dwarf2_per_objfile *state) {
  for (dwarf2_per_cu_data *p : state->all_comp_units) {
    auto *pst = static_cast<partial_symtab *>(p->v);
    if (!pst) continue;
    for (int i = 0; i < pst->dependency_count; ++i)
      if (pst->dependencies[i] && !pst->dependencies[i]->user && pst->dependencies[i] != pst)
        pst->dependencies[i]->user = pst;
  }
}

// The psymtabs a unit's build made, in the order it made them.
std::vector<partial_symtab *> unit_tables(const deferred_psymtabs::unit_state &us) {
  std::vector<partial_symtab *> out;
  if (!us.first) return out;
  for (partial_symtab *p = us.first;; p = p->next) {
    out.push_back(p);
    if (p == us.last) break;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// Builds the units in unit order; one with an unbuilt unit before it
// starts the ordering of global symbols (see psymtab_begin_ordering).  The
// psymtab chain is then linked as a build of all units links it.
void build_deferred_units(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d,
                          const std::vector<uint32_t> &wanted) {
  std::vector<uint32_t> order;
  for (uint32_t u : wanted)
    if (!d.units[u].built) order.push_back(u);
  if (order.empty()) return;
  std::sort(order.begin(), order.end());
  order.erase(std::unique(order.begin(), order.end()), order.end());
  psymtab_storage &s = objfile_psymtabs(of);
  const bool others_cached = state->cached_units != nullptr;
  state->reading_partial_symbols = true;
  for (uint32_t u : order) {
    deferred_psymtabs::unit_state &us = d.units[u];
    if (us.built) continue;
    if (u > d.prefix && !s.ordering) {
      std::vector<std::pair<uint32_t, partial_symtab *>> built;
      for (uint32_t v = 0; v < d.prefix; ++v)
        if (d.units[v].pst) built.emplace_back(v, d.units[v].pst);
      psymtab_begin_ordering(of, built);
    }
    s.building_order = u;
    d.building = state->all_comp_units[u];
    d.building_state = &us;
    us.built = true;
    ++d.built;
    build_context ctx;
    partial_symtab *head = s.psymtabs;
    size_t next = u;
    build_units_until(state, s, ctx, nullptr, &next, u + 1, others_cached);
    for (const pending_range &r : ctx.ranges) us.ranges.emplace_back(r.low, r.high);
    us.pst = static_cast<partial_symtab *>(state->all_comp_units[u]->v);
    if (us.pst) psymtab_ordered_table_built(of, u, us.pst);
    if (s.psymtabs != head) {
      us.first = s.psymtabs;
      us.last = s.psymtabs;
      while (us.last->next != head) us.last = us.last->next;
    }
    while (d.prefix < d.units.size() && d.units[d.prefix].built) ++d.prefix;
    d.building = nullptr;
    us.children_ends = {};
    us.children_ends.shrink_to_fit();
    us.keys = {};
  }
  state->reading_partial_symbols = false;
  if (!others_cached) free_cached_units(state);
  partial_symtab *chain = nullptr;
  for (const auto &us : d.units)
    if (us.first) {
      us.last->next = chain;
      chain = us.first;
    }
  s.psymtabs = chain;
  mark_dependency_users(state);
}

// Once every unit is built: the address map, and the lists laid out.
void finish_deferred_psymtabs(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  if (d.built != d.units.size() || state->deferred_psymtabs.get() != &d) return;
  psymtab_storage &s = objfile_psymtabs(of);
  if (s.ordering) {
    std::vector<partial_symtab *> in_order;
    for (const auto &us : d.units)
      for (partial_symtab *p : unit_tables(us)) in_order.push_back(p);
    psymtab_end_ordering(of, in_order);
  }
  obstack temp;
  obstack_init(&temp);
  addrmap *map = addrmap_create_mutable(&temp);
  for (const auto &us : d.units)
    for (const auto &[low, high] : us.ranges) addrmap_set_empty(map, low, high, us.pst);
  s.psymtabs_addrmap = addrmap_create_fixed(map, s.get_obstack());
  obstack_free(&temp, nullptr);
  s.global_psymbol_list.shrink_to_fit();
  s.static_psymbol_list.shrink_to_fit();
  s.deferred_reader = nullptr;
  state->deferred_psymtabs.reset();
}

// Every unit's table, in unit order: what a query that needs them all asks
// for, with or without the names pass.
void build_every_unit(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  std::vector<uint32_t> all(d.units.size());
  for (uint32_t u = 0; u < all.size(); ++u) all[u] = u;
  build_deferred_units(of, state, d, all);
  finish_deferred_psymtabs(of, state, d);
}

// Runs the names pass if it has not run; false when it cannot serve the
// lookups, every table then built.
bool names_pass_ready(objfile *of, dwarf2_per_objfile *state, deferred_psymtabs &d) {
  if (!d.pass_pending) return true;
  state->reading_partial_symbols = true;
  bool usable = run_names_pass(state, d);
  state->reading_partial_symbols = false;
  if (usable) return true;
  // Built as at once, without what a pass cut short found.
  for (deferred_psymtabs::unit_state &us : d.units) us.children_ends.clear();
  build_every_unit(of, state, d);
  return false;
}

}  // namespace

void dwarf_build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  psymtab_storage &s = objfile_psymtabs(of);
  if (!state || !state->deferred_psymtabs) {
    s.deferred_reader = nullptr;
    return;
  }
  // Held: the build may look symbols up and come back here.
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (state->reading_partial_symbols) return;
  uint64_t key = 0;
  if (name && case_sensitivity != case_sensitive_off && !(name[0] == '_' && name[1] == 'Z'))
    key = dwarf_psymbol_name_key(name);
  if (key == 0) {
    build_every_unit(of, state, *d);
    return;
  }
  if (!names_pass_ready(of, state, *d)) return;
  std::vector<uint32_t> wanted;
  units_of_key(*d, key, tags, &wanted);
  build_deferred_units(of, state, *d, wanted);
  finish_deferred_psymtabs(of, state, *d);
}

namespace {

// Whether a unit's tables could hold a file the predicate accepts: its
// own name and every file its line header lists (the names of the
// include tables its build could make); unknown for what is read
// otherwise.
struct unit_files {
  const std::function<bool(const char *)> *may_match;
  bool known = false;
  bool match = false;
};

void unit_files_reader(const die_reader_specs *reader, size_t, die_info *top, bool, void *data) {
  auto *out = static_cast<unit_files *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_cu *at = cu;
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary || dwo_name_attr(top, &at))
    return;
  const auto &may_match = *out->may_match;
  at = cu;
  const char *name = string_attr(top, DW_AT_name, &at);
  if (name && may_match(name)) {
    out->known = out->match = true;
    return;
  }
  attribute *stmt_list = own_attr(top, DW_AT_stmt_list);
  if (stmt_list) {
    line_header_up lh = decode_line_header(stmt_list->u.unsnd, cu);
    if (!lh) return;
    for (line_file_entry &fe : lh->file_names) {
      if (!fe.name) return;
      if (may_match(fe.name)) {
        out->known = out->match = true;
        return;
      }
    }
  }
  out->known = true;
}

}  // namespace

void dwarf_build_deferred_psymtabs_for_files(objfile *of,
                                             const std::function<bool(const char *)> &may_match) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) {
    dwarf_build_deferred_psymtabs(of, nullptr, separate_tags::wanted);
    return;
  }
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (!names_pass_ready(of, state, *d)) return;
  // Only the top DIEs and line headers are read: a file-name lookup (the
  // expression parser asks for one for most names it does not know) builds
  // just the units that could hold that file.
  std::vector<uint32_t> wanted;
  state->reading_partial_symbols = true;
  try {
    for (uint32_t u = 0; u < d->units.size(); ++u) {
      if (d->units[u].built) continue;
      dwarf2_per_cu_data *p = state->all_comp_units[u];
      unit_files r{&may_match};
      if (!p->is_debug_types && !p->v && !p->cu)
        init_cutu_and_read_dies_no_follow(p, nullptr, unit_files_reader, &r, true);
      if (!r.known || r.match) wanted.push_back(u);
    }
  } catch (const zek_exception &) {
    // Left to the build, which says what is wrong.
    state->reading_partial_symbols = false;
    build_every_unit(of, state, *d);
    return;
  }
  state->reading_partial_symbols = false;
  build_deferred_units(of, state, *d, wanted);
  finish_deferred_psymtabs(of, state, *d);
}

// The first unit in unit order whose ranges hold the pc, as the address
// map of all units would answer; units are built as far as that needs.
partial_symtab *dwarf_deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) return nullptr;
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  // The pass gives the units' own ranges, passed over unbuilt.
  names_pass_ready(of, state, *d);
  for (uint32_t u = 0; u < d->units.size(); ++u) {
    deferred_psymtabs::unit_state &us = d->units[u];
    if (!us.built) {
      if (us.range_known && (raw_pc < us.low || raw_pc > us.high)) continue;
      build_deferred_units(of, state, *d, {u});
    }
    for (const auto &[low, high] : d->units[u].ranges)
      if (low <= raw_pc && raw_pc <= high) {
        partial_symtab *pst = d->units[u].pst;
        finish_deferred_psymtabs(of, state, *d);
        return pst;
      }
  }
  finish_deferred_psymtabs(of, state, *d);
  return nullptr;
}

namespace {

// The range a unit's top DIE gives, if it gives one.
struct top_range {
  bool known = false;
  uint64_t low = 0, high = 0;
};

void top_range_reader(const die_reader_specs *reader, size_t, die_info *top, bool, void *data) {
  auto *out = static_cast<top_range *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_cu *at = cu;
  if (top->tag != DW_TAG_compile_unit || cu->per_cu->in_supplementary || dwo_name_attr(top, &at))
    return;
  uint64_t low = 0, high = 0;
  if (dwarf_pc_bounds(top, &low, &high, cu, nullptr) != PC_BOUNDS_HIGH_LOW) return;
  uint64_t base = dwarf_unit_text_offset(cu->per_cu);
  out->known = true;
  out->low = adjust(cu, low + base) - base;
  out->high = adjust(cu, high + base) - base - 1;
}

}  // namespace

// Reads top DIEs only, so that finding the main function's unit at load
// costs no pass over every unit's names.
partial_symtab *dwarf_deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state || !state->deferred_psymtabs || state->reading_partial_symbols) return nullptr;
  std::shared_ptr<deferred_psymtabs> d = state->deferred_psymtabs;
  if (!d->pass_pending || d->built != 0) return nullptr;
  for (uint32_t u = 0; u < d->units.size(); ++u) {
    dwarf2_per_cu_data *p = state->all_comp_units[u];
    if (p->is_debug_types || p->v || p->cu) return nullptr;
    top_range r;
    try {
      init_cutu_and_read_dies_no_follow(p, nullptr, top_range_reader, &r, true);
    } catch (const zek_exception &) {
      // Left to the build, which says what is wrong.
      return nullptr;
    }
    if (!r.known || raw_pc < r.low || raw_pc > r.high) continue;
    // The pass over this unit alone, as the whole pass would see it: what
    // it cannot serve is left to that pass.
    names_scratch scratch;
    names_pass np{d.get(), u, &scratch};
    state->reading_partial_symbols = true;
    try {
      init_cutu_and_read_dies_no_follow(p, nullptr, names_pass_reader, &np);
    } catch (const zek_exception &) {
      np.usable = false;
    }
    state->reading_partial_symbols = false;
    if (!np.usable) return nullptr;
    build_deferred_units(of, state, *d, {u});
    partial_symtab *pst = d->units[u].pst;
    finish_deferred_psymtabs(of, state, *d);
    return pst;
  }
  return nullptr;
}

bool dwarf_names_pass_pending(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  return state && state->deferred_psymtabs && state->deferred_psymtabs->pass_pending;
}

void dwarf_build_partial_symtabs(objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (!state) return;
  reserve_psymbol_lists(of, 1024);
  psymtab_storage &s = objfile_psymtabs(of);
  build_context ctx;
  psymtab_mark start = mark_of(s, ctx);
  addrmap *old_map = s.psymtabs_addrmap;
  obstack temp;
  obstack_init(&temp);
  // Units someone else loaded (psymbols read on demand in the middle of a
  // lookup) stay: only what this build cached is freed.
  const bool others_cached = state->cached_units != nullptr;
  auto free_own_units = [&] {
    if (!others_cached) free_cached_units(state);
  };
  try {
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("Building psymtabs of objfile %s ...\n", objfile_name(of));
    state->reading_partial_symbols = true;
    dwarf2_read_section(of, &state->info);
    type_unit_data tud{&ctx};
    if (state->all_type_units.empty()) create_all_type_units(state);
    if (!state->all_type_units.empty()) {
      zek_assert_as(state->type_unit_groups == nullptr,
                    "dwarf2_per_objfile->type_unit_groups == NULL");
      build_type_psymtabs(state, tud);
    }
    if (state->all_comp_units.empty()) create_all_comp_units(state);
    if (state->all_type_units.empty() && defer_partial_symtabs(of, state)) {
      state->reading_partial_symbols = false;
      obstack_free(&temp, nullptr);
      return;
    }
    addrmap *map = addrmap_create_mutable(&temp);
    s.psymtabs_addrmap = map;
    size_t next = 0;
    build_units_until(state, s, ctx, map, &next, state->all_comp_units.size(), others_cached);
    add_skeletonless_type_units(state, tud);
    if (state->type_unit_groups)
      for (auto &[key, group] : *state->type_unit_groups)
        if (!group->tus.empty()) build_type_psymtab_dependencies(of, group);
    if (dwarf_read_config.debug_dwarf_read) {
      const int *st = state->type_unit_stats;
      zek_stdlog->print_formatted("Type unit statistics:\n");
      zek_stdlog->print_formatted("  %zu TUs\n", state->all_type_units.size());
      zek_stdlog->print_formatted("  %d uniq abbrev tables\n", st[0]);
      zek_stdlog->print_formatted("  %d symtabs from stmt_list entries\n", st[1]);
      zek_stdlog->print_formatted("  %d symtab sharers\n", st[2]);
      zek_stdlog->print_formatted("  %d type units without a stmt_list\n", st[3]);
      zek_stdlog->print_formatted("  %d all_type_units reallocs\n", st[4]);
    }
    mark_dependency_users(state);
    s.psymtabs_addrmap = addrmap_create_fixed(map, s.get_obstack());
    if (dwarf_read_config.debug_dwarf_read)
      zek_stdlog->print_formatted("Done building psymtabs of %s\n", objfile_name(of));
    free_own_units();
    global_index_cache.store(state);
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    free_own_units();
    s.psymtabs_addrmap = old_map;
    discard_since(s, ctx, start);
    // The groups' psymtabs went with the rest; the records stay owned.
    state->type_unit_groups.reset();
  }
  state->reading_partial_symbols = false;
  obstack_free(&temp, nullptr);
}

namespace {

void read_in_psymtab(partial_symtab *pst, objfile *of) {
  if (pst->readin) return;
  // Marked first: dependencies that lead back here stop.
  pst->readin = true;
  for (int i = 0; i < pst->dependency_count; ++i) {
    partial_symtab *dep = pst->dependencies[i];
    if (!dep || dep->readin || dep->user) continue;
    if (zek_session.info_verbose) {
      stdout_printf_unpaged("%s", i == 0 ? " " : "and ");
      stdout_printf_unpaged("%s...", dep->filename);
      flush_stream(zek_stdout);
    }
    read_in_psymtab(dep, of);
  }
  dwarf2_per_cu_data *per_cu = psymtab_unit(pst);
  if (!per_cu) return;
  // A group has nothing of its own: its type units, read in above, made
  // the compunit they share.
  if (!per_cu->section) {
    pst->cust = reinterpret_cast<type_unit_group *>(per_cu)->compunit;
    return;
  }
  pst->cust = dwarf_expand_unit(per_cu, false);
}

}  // namespace

void read_dwarf_psymtab(partial_symtab *pst, objfile *of) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  if (pst->readin) {
    report_warning("bug: psymtab for %s is already read in.", pst->filename);
  } else {
    if (zek_session.info_verbose) {
      stdout_printf_unpaged("Reading in symbols for %s...", pst->filename);
      flush_stream(zek_stdout);
    }
    if (state) state->reading_partial_symbols = false;
    read_in_psymtab(pst, of);
    if (zek_session.info_verbose) stdout_printf_unpaged("done.\n");
  }
  if (state) compute_just_expanded_includes(state);
}
