// Partial symbols from DIEs: a pruned tree of partial DIEs per unit, named
// and scoped, entered as partial symbols with their address ranges; type
// units grouped by line table; and the read-in of a psymtab, which expands
// its unit and the units it depends on.
#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/psymbols_internal.h"

#include <algorithm>
#include <future>
#include <cstdlib>
#include <cstring>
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
#include "zek/dwarf/index_quick.h"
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
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/thread_pool.h"
using namespace psym;

namespace {

// The code runs in two stages. First, load_unit_partial_dies builds a tree of the kept DIEs of one
// unit and scan_partial_die_list walks it, sending names to a partial_symbol_batch and address
// ranges and imported units to a build_context. That context outlives the single unit:
// build_unit_psymtab_in drains its queue of imports before it fills in dependencies, and
// build_unit_psymtab enters the ranges in the address map last. Second, read_dwarf_psymtab follows
// those dependencies and expands each unit still unread. The v pointer of a unit record links the
// stages: it is null until the unit has a psymtab.
const char zek_source_file[] = "zek/dwarf2/read";

// One unit's partial DIEs while its psymtab is built.
struct psym_unit {
  const die_reader_specs *reader;
  dwarf2_cu *cu;
  // Where the unit's child DIEs start, kept so that find_partial_die can load the whole unit a
  // second time from the same place.
  size_t first_pos;
  // The DIEs a reference may name, by offset: read in offset order, so
  // sorted as they are added.
  std::vector<std::pair<uint64_t, partial_die *>> table;
  partial_symtab *pst = nullptr;
  // Ranges and imports found in this unit are left here for the caller, since they are dealt with
  // after the unit has been read.
  build_context *ctx;
  partial_symbol_batch *batch;
  // Where the children that begin at a position end, as the names pass
  // found them (sorted; null when there was no pass).
  const std::vector<children_span> *children_ends = nullptr;
};

const char *module_name(dwarf2_cu *cu) { return objfile_name(cu->of()); }

bool is_cplus(const dwarf2_cu *cu) { return cu->lang == language_cplus; }

// With the scope "a" and the name "b", D and Go give "a.b"; the other languages give "a::b".
const char *scope_separator(const dwarf2_cu *cu) {
  return cu->lang == language_d || cu->lang == language_go ? "." : "::";
}

// The copy goes on the objfile's obstack because a DIE's own name is handed to the batch with
// built false, so it has to outlive the unit. Joined names go on the unit's obstack instead and
// are marked for copying.
const char *save_string(objfile *of, const std::string &s) {
  return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, s.data(), s.size()));
}

// Tags whose DW_AT_name skips C++ canonicalization: the units, whose names are not C++ names, and
// enumerations and their enumerators.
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
  // DW_AT_low_pc and DW_AT_high_pc may come in either order, so the loop just notes what it saw
  // and the two are combined after it.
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
          // An empty result means there is no other spelling to use, and the string from the DIE
          // stays as the name.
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
        // From DWARF 4 on, a high pc of constant form is a length: a low pc of 0x1000 and a
        // constant 0x40 give 0x1040 below. An address form, or a unit of an earlier version,
        // already holds the end address.
        high_is_relative = a.form_is_constant() && cu->header.version >= 4;
        break;
      case DW_AT_location:
        if (a.form_is_block()) {
          // The block is kept undecoded; add_partial_die_symbol decodes it when it comes to the
          // variable.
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
        // These three attributes share one link, so if a DIE has several of them the last one read
        // wins. A form that is not a reference leaves the link unset.
        if (!a.form_is_ref()) break;
        pdi.has_decl_link = true;
        pdi.decl_offset = ref_die_offset(&a);
        // An offset means little without its file. The alternate form points into the
        // supplementary file, and any reference made from a unit of that file stays in it.
        pdi.decl_in_supplementary = a.form == DW_FORM_GNU_ref_alt || cu->per_cu->in_supplementary;
        break;
      case DW_AT_sibling: {
        size_t target;
        // A sibling offset is taken up only if usable_sibling accepts it; without one, sibling_of
        // finds the end of the children another way.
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
  // For Ada the linkage name replaces DW_AT_name. This waits until the loop is over because the
  // two attributes may come in either order.
  if (cu->lang == language_ada && pdi.linkage_name) pdi.name = pdi.linkage_name;
  if (has_low && has_high) {
    if (high_is_relative) pdi.highpc += pdi.lowpc;
    // A low pc of 0 is accepted only if the objfile has a section at address zero. In the two
    // complaint cases has_pc_info stays false, so the DIE adds nothing to the unit's bounds or
    // ranges. An empty function, with low and high both 0x1000, falls in the second case.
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
  // The spans hold 32-bit offsets from the start of the unit, so a position before the unit or
  // more than UINT32_MAX past it cannot be looked up. With a unit at 0x500, position 0x520 is
  // searched for as 0x20, and an end of 0x80 comes back as 0x580.
  if (!u.children_ends || start < base || start - base > UINT32_MAX) return 0;
  const auto at = uint32_t(start - base);
  auto it = std::lower_bound(u.children_ends->begin(), u.children_ends->end(), at,
                             [](const children_span &e, uint32_t x) { return e.start < x; });
  return it != u.children_ends->end() && it->start == at ? size_t(base + it->end) : 0;
}

// Where reading goes on after a DIE not descended into.
size_t sibling_of(psym_unit &u, const partial_die &pdi, size_t after) {
  // The cheapest answer comes first: the sibling attribute, then the end found by the names pass,
  // then a walk over all the children. A DIE without children is followed directly by its sibling,
  // at the position after its attributes.
  if (pdi.has_sibling) return pdi.sibling;
  if (pdi.has_children) {
    if (size_t end = known_children_end(u, after)) return end;
    return skip_die_children(u.reader, after);
  }
  return after;
}

// Types, enumerations and enumerators are entered as global symbols in C++ and as static ones in
// the other languages.
psymbol_scope scope_by_language(const dwarf2_cu *cu) {
  return is_cplus(cu) ? SCOPE_GLOBAL : SCOPE_STATIC;
}

// The pruned tree of the unit's DIEs from pos; the first kept top-level DIE.
partial_die *load_unit_partial_dies(psym_unit &u, size_t pos, bool building) {
  dwarf2_cu *cu = u.cu;
  bool load_all = cu->per_cu->load_all_partial_dies;
  u.table.clear();
  // A guess at one table entry per 12 bytes of unit, made to save regrowth; a wrong guess costs
  // only memory or a reallocation.
  u.table.reserve(size_t(cu->header.unit_length / 12));
  // Starts at 1 for the list of top-level DIEs, so the null entry that closes that list brings it
  // to 0 and ends the loop.
  int nesting = 1;
  partial_die *parent = nullptr, *last = nullptr, *first = nullptr;
  for (;;) {
    unsigned length;
    const abbrev_entry *abbrev = peek_abbreviation(u.reader, pos, &length);
    size_t die_pos = pos;
    pos += length;
    if (!abbrev) {
      if (--nesting == 0) return first;
      // Closing a list makes the parent the last DIE seen, one level up. The next kept DIE then
      // becomes the parent's sibling, even if none of the parent's children were kept.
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
    // Skipping a DIE drops its whole subtree. Whatever is lost here that a declaration link later
    // asks for is recovered by the full load in find_partial_die.
    if (!load_all &&
        ((is_cplus(cu) && parent && parent->tag == DW_TAG_subprogram) || !tag_is_kept(tag))) {
      pos = skip_die(u.reader, pos, abbrev);
      continue;
    }
    partial_die pdi;
    pdi.sect_off = die_pos;
    // The tag must be in place before the attributes are read, because the handling of names and
    // of DW_AT_import depends on it.
    pdi.tag = uint16_t(tag);
    pdi.has_children = abbrev->has_children != 0;
    size_t after = read_partial_die_attributes(u, pdi, abbrev, pos);

    // A top-level type of these kinds has no scope to work out and no children to visit, so its
    // symbol is entered at once and no node is made. A DIE with a declaration link is kept
    // instead, since it may take its name from the DIE it links to.
    if (!parent && !pdi.has_decl_link && !pdi.is_declaration &&
        ((tag == DW_TAG_typedef && !pdi.has_children) || tag == DW_TAG_base_type ||
         tag == DW_TAG_subrange_type)) {
      // A second load, made just to resolve a reference, passes building as false; otherwise these
      // symbols would be entered twice.
      if (building && pdi.name)
        u.batch->add(pdi.name, false, VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, cu->lang);
      pos = sibling_of(u, pdi, after);
      continue;
    }
    if (tag == DW_TAG_typedef && pdi.has_children)
      complaint("DW_TAG_typedef has childen - OCRA PR debug/47510 bug - DIE at %s [in module %s]",
                prefixed_hex_string(pdi.sect_off), module_name(cu));
    // Enumerators of a top-level enumeration need no qualification either and are entered here, so
    // the scan later finds no children under such an enumeration. Those of an enumeration inside a
    // namespace or class are kept as nodes, because their names need a scope.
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

    // Nodes live on the unit's obstack and are not freed one by one, so pointers to them stay good
    // even when a second load replaces the table.
    auto *kept = static_cast<partial_die *>(obstack_alloc(&cu->unit_obstack, sizeof(partial_die)));
    new (kept) partial_die(pdi);
    kept->die_parent = parent;
    // Right after a descent, last and parent are the same node, and the new DIE becomes its first
    // child. Otherwise it follows last as a sibling. For the first top-level DIE both are null and
    // no link is made.
    if (last && last == parent)
      last->die_child = kept;
    else if (last)
      last->die_sibling = kept;
    if (!first) first = kept;
    // The table holds the usual targets of declaration links. An offset that is absent from it
    // makes find_partial_die load the unit in full, after which every node is listed.
    if (load_all || tag == DW_TAG_constant || tag == DW_TAG_subprogram || tag == DW_TAG_variable ||
        tag == DW_TAG_namespace || pdi.is_declaration)
      u.table.emplace_back(kept->sect_off, kept);
    last = kept;

    // Children are read only where they can matter: scopes, enumerations, classes outside C, and
    // nested functions in Ada and Fortran. A C++ function is entered unless its name already shows
    // template arguments, as "f<int>" does.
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
  // The same number can be an offset in either file, so the file is compared as well as the range.
  // A unit at 0x100 with a length of 0x50 answers for 0x100 up to 0x14f.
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
    // The flag is stored in the unit record, so the full load happens at most once. It builds a
    // second tree and a new table; a scan in progress keeps walking the first tree, whose nodes
    // remain valid, while declarations found from now on belong to the second.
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
      // The declaration is completed first, as its own name may come from yet another link.
      fixup_partial_die(decl, u);
      if (decl->name) {
        pdi->name = decl->name;
        // The external flag is only ever raised: a definition that is external stays so whatever
        // its declaration says.
        if (decl->is_external) pdi->is_external = true;
      }
    }
  }
  if (!pdi->name && pdi->tag == DW_TAG_namespace) pdi->name = "(anonymous namespace)";
  // With type units in use, a nameless top-level C++ class may be named from the linkage name of a
  // member function. The first member function that has a linkage name decides; if no class name
  // can be drawn from it, the others are not tried.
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
      // Only the last component is kept, as the scope is added separately: for "ns::Outer::Inner"
      // the last separator is at 9, and the text from 11 on is "Inner".
      size_t last = text.rfind("::");
      pdi->name = save_string(cu->of(), last == std::string::npos ? text : text.substr(last + 2));
    }
  }
}

// The DIE a chain of declaration links ends at; a cycle ends where it
// comes back.
partial_die *real_die(partial_die *pdi, psym_unit &u) {
  // A chain without a cycle has no more links than the unit has DIEs to link to, so the count
  // stops a cycle without marking nodes.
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
      // Fortran's contained procedures are qualified by the procedure around them. In the other
      // languages a function gives its children no scope of its own.
      return cu->lang == language_fortran;
    default:
      return false;
  }
}

const char *join_scope(psym_unit &u, const char *prefix, const char *name) {
  // With no prefix the name stands alone. With no name, as for a nameless enumeration in namespace
  // "N", the children get the outer scope "N" unchanged.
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
  // A definition outside its class is qualified by where its declaration stands, so the scope is
  // taken from the end of the declaration chain and not from the DIE's own parent.
  pdi = real_die(pdi, u);
  partial_die *parent = pdi->die_parent;
  if (!parent) return nullptr;
  std::vector<partial_die *> chain;
  // The climb stops at the first ancestor whose scope is known, so siblings share the work. For f
  // in class B in namespace A the chain is B, A; walked backwards it sets A's scope to "A" and
  // then B's to "A::B", which is what f gets.
  for (partial_die *p = parent; p && !p->scope_set; p = p->die_parent) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    partial_die *p = *it;
    fixup_partial_die(p, u);
    // The outer scope is ready by now: it was either set in an earlier call or in the previous
    // step of this loop.
    const char *outer = p->die_parent ? p->die_parent->scope : nullptr;
    p->scope_set = true;
    // An outermost namespace named "::" stands for the global scope. Its members get no prefix,
    // where joining would give names that begin with "::::".
    if (is_cplus(u.cu) && p->tag == DW_TAG_namespace && p->name &&
        std::strcmp(p->name, "::") == 0 && !outer) {
      p->scope = nullptr;
    } else if (parent_gives_scope(p, u.cu)) {
      p->scope = join_scope(u, outer, p->name);
    } else {
      complaint("unhandled containing DIE tag %s for DIE at %s", tag_name(p->tag),
                prefixed_hex_string(p->sect_off));
      // The container is passed over, and its children are qualified by whatever encloses it.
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
  // A null scope means the DIE's own name is complete and already lasts long enough, so built
  // stays false and no copy is asked for.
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
  // A linkage name that contains '{' is left out before the demangler is tried.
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
    // The linkage name comes from the DIE and not from join_scope, so the request to copy made for
    // the joined name no longer applies.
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
      // Psymbol addresses are stored without the unit's text offset, but the architecture's
      // adjustment is made on the address with it. With an offset of 0x400000 and a low pc of
      // 0x1000, adjust sees 0x401000, and the offset is taken off its result.
      uint64_t addr = adjust(cu, pdi->lowpc + base) - base;
      // An external function with no code of its own (only inlined) is
      // listed by each unit that inlines it, as a static: identical
      // globals are listed once, and a lookup must expand every such unit.
      bool inlined_only = !pdi->has_pc_info && pdi->may_be_inlined;
      // Every Ada function is global here, external or not, and so is a Fortran function directly
      // inside another.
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
      // Unless some section really is at address zero, a location that decodes to 0 gives no
      // usable address, and the variable is left out.
      if (pdi->location && addr == 0 && !cu->per_cu->per_objfile->section_at_zero) break;
      if (pdi->is_external) {
        // An external variable may have its storage in another unit, so a type alone is enough to
        // list it, at address 0. A static one needs a location or a constant value.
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
      // A type that is only declared is left out so that lookups go to the unit that defines it. A
      // declaration that states a byte size is still entered.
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

// Running low and high pc of the functions seen. Callers start lowest at the largest value and
// highest at 0, so the first function with code sets both. set_addrmap is true where the unit DIE
// gave no bounds, and then each function's range is recorded by itself.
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
        // Recorded ranges include their last address while DWARF's high pc is one past it: code
        // from 0x1000 to 0x1040 is recorded as 0x1000 to 0x103f.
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
      // Pushed in reverse so that the first child is on top, which makes the walk visit functions
      // in the order of the DIEs. Lexical blocks are walked for the functions inside them and
      // enter no symbol themselves.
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
  // A unit that imports itself would otherwise end up as its own dependency.
  if (imported == cu->per_cu) return;
  if (imported->is_debug_types) {
    complaint("DW_TAG_imported_unit at %s names a type unit [in module %s]",
              prefixed_hex_string(pdi->sect_off), module_name(cu));
    return;
  }
  // Imports are queued and not read here, which keeps chains of imports off the stack. The
  // importer's language goes along as the one to pretend for a unit that does not state its own.
  // The dependency below is recorded even if the imported unit already has its psymtab.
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
    // The sibling is pushed before any children, so the children come off first and the order
    // stays that of the DIEs. A null pointer marks the end of a list and is dropped when popped.
    stack.push_back(pdi->die_sibling);
    fixup_partial_die(pdi, u);
    unsigned tag = pdi->tag;
    // Checked after the fixup, which may have found a name through a link. The tags let through
    // without one either contain other DIEs, import a unit, or have the name tested later.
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
          // These two languages list member functions and nested types under the class; for other
          // languages the class name is enough, even if its children were loaded.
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
  // From here on the unit counts as built: the import queue skips it, and fill_import_dependencies
  // can find its psymtab.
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
    // The scan may leave by an exception while the task is running. Waiting here keeps the line
    // header and the unit alive until the worker is done with them.
    if (done_.valid()) done_.wait();
  }

  void start(die_info *top, dwarf2_cu *cu) {
    // If any of these tests fails, the walk is simply not started and started() stays false, which
    // sends the caller to the ordinary line program run.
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
    // Settled before the task is submitted, while a single thread is using the unit.
    if (!cu->producer_checked) check_unit_producer(cu);
    line_header *lh = lh_.get();
    // The low pc is read only by a complaint.
    done_ = pool->submit_task([lh, cu] { mark_line_program_files(lh, cu, 0); });
  }
  bool started() const { return done_.valid(); }
  // The header with its files marked; what the run raised is raised here.
  line_header *finish() {
    // The future is valid until get() and not after it, so this can be called once, and only when
    // started() is true.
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

void process_psymtab_comp_unit_reader(const die_reader_specs *reader, size_t pos, die_info *top,
                                      bool has_children, void *data) {
  auto *d = static_cast<comp_unit_data *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  objfile *of = cu->of();
  // A partial unit is passed over when met on its own; it gets its psymtab when some unit imports
  // it, with want_partial set.
  if (top->tag == DW_TAG_partial_unit && !d->want_partial) return;
  zek_assert_as(!per_cu->is_debug_types, "! per_cu->is_debug_types");
  prepare_unit_language(cu, top, d->pretend);
  dwarf2_cu *at = cu;
  const char *name = string_attr(top, DW_AT_name, &at);
  partial_symtab *pst = create_unit_psymtab(per_cu, of, name ? name : "");
  at = cu;
  pst->dirname = string_attr(top, DW_AT_comp_dir, &at);
  // Must come before the bounds are read, because the entries of a DWARF range list can be
  // relative to the unit's base address.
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
  // Started ahead of the DIE scan so that the two overlap; the result is collected after the
  // psymtab is finished.
  walk.start(top, cu);
  if (has_children) {
    // The batch's scope ends with this block, before finish_partial_symtab is called. The reader
    // for type units, whose batch lives longer, flushes it by hand at that point.
    partial_symbol_batch batch(of);
    psym_unit u{reader, cu, pos, {}, pst, d->ctx, &batch};
    u.children_ends = deferred_children_ends(per_cu);
    pc_bounds b{~uint64_t(0), 0, !bounds};
    partial_die *first = load_unit_partial_dies(u, pos, true);
    scan_partial_die_list(first, b, u);
    // No function had code, so both become 0 and the psymtab covers an empty span instead of one
    // that starts at the largest address.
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
  // Dependencies cannot be filled in yet, since the imported units may not have their psymtabs.
  if (per_cu->imported_units) d->ctx->importers.push_back(per_cu);
  if (walk.started()) {
    // An error raised in the worker surfaces here, on the main thread.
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
    // There is room for every import, but the count covers those that have a psymtab: of three
    // imports with one lacking it, two entries are filled and the count is 2.
    pst->dependencies = static_cast<partial_symtab **>(
        obstack_alloc(s.get_obstack(), imports.size() * sizeof(partial_symtab *)));
    pst->dependency_count = 0;
    for (dwarf2_per_cu_data *imported : imports)
      if (auto *dep = static_cast<partial_symtab *>(imported->v))
        pst->dependencies[pst->dependency_count++] = dep;
    // The list has served its purpose once the pointers are copied, and clearing it lets the unit
    // start afresh if it is ever built again.
    per_cu->imported_units.reset();
  }
  ctx->importers.clear();
}

void build_type_psymtabs_reader(const die_reader_specs *reader, size_t pos, die_info *top,
                                bool has_children, void *data) {
  auto *d = static_cast<type_unit_data *>(data);
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  zek_assert_as(per_cu->is_debug_types, "per_cu->is_debug_types");
  // A type unit without children describes no type, so it gets neither a psymtab nor a place in a
  // group.
  if (!has_children) return;
  dwarf2_cu *at = cu;
  attribute *stmt_list = find_die_attr(top, DW_AT_stmt_list, &at);
  // Units that share a line table share a group. The member is only listed here;
  // build_type_psymtab_dependencies later turns the list into the group's dependencies.
  type_unit_group *group = type_unit_group_for(cu, stmt_list);
  group->tus.push_back(as_signatured_type(per_cu));
  prepare_unit_language(cu, top, language_minimal);
  partial_symtab *pst = create_unit_psymtab(per_cu, cu->of(), "");
  pst->anonymous = true;
  partial_symbol_batch batch(cu->of());
  psym_unit u{reader, cu, pos, {}, pst, d->ctx, &batch};
  // Type units hold no code, so function ranges are not recorded and the bounds are not used
  // afterwards.
  pc_bounds b{~uint64_t(0), 0, false};
  partial_die *first = load_unit_partial_dies(u, pos, true);
  scan_partial_die_list(first, b, u);
  batch.flush();
  finish_partial_symtab(cu->of(), pst);
}

uint64_t type_unit_abbrev_offset(signatured_type *sig) {
  dwarf2_section_info *section = sig->per_cu.section;
  vof_cursor in = section_cursor(section);
  // An offset outside the section gives 0, which merely affects where the unit sorts.
  if (!in.seek(size_t(sig->per_cu.sect_off))) return 0;
  unsigned size;
  read_unit_length(in, &size);
  unsigned version = in.u16();
  // DWARF 5 puts the unit type and address size, one byte each, before the abbreviation offset. In
  // the 32-bit format the offset is therefore at byte 8 of the header, against byte 6 in version
  // 4.
  if (version >= 5) static_cast<void>(in.skip(2));
  // The length field takes 4 bytes in the 32-bit format, and the width of the offset follows from
  // that: 4 bytes there, 8 otherwise.
  return read_offset_1(in, size == 4 ? 4 : 8);
}

}  // namespace

namespace psym {

// Without an architecture the address is returned unchanged.
uint64_t adjust(dwarf2_cu *cu, uint64_t addr) {
  zekarch *arch = cu->of()->arch;
  return arch ? zekarch_adjust_dwarf2_addr(arch, addr) : addr;
}

// The DIEs a pruned load may keep. A tag missing here is skipped with its whole subtree, so a case
// added to the scan for a new tag needs that tag here too.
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

void build_unit_psymtab_in(dwarf2_per_cu_data *unit, bool want_partial, language pretend,
                           build_context *ctx) {
  read_unit_for_psymtab(unit, want_partial, pretend, ctx);
  // Units read in this loop can queue further imports, so it runs until the queue is empty, and
  // nested imports of any depth are covered.
  while (!ctx->imports.empty()) {
    auto [imported, lang] = ctx->imports.back();
    ctx->imports.pop_back();
    // Tested again because two importers can queue the same unit before it is read; the second
    // entry then finds v set.
    if (imported->v == nullptr) read_unit_for_psymtab(imported, true, lang, ctx);
  }
  fill_import_dependencies(ctx);
}

// ---- Type units

void build_type_psymtabs(dwarf2_per_objfile *state, type_unit_data &d) {
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Building type unit groups ...\n");
  std::vector<std::pair<signatured_type *, uint64_t>> sorted;
  sorted.reserve(state->all_type_units.size());
  for (signatured_type *sig : state->all_type_units)
    sorted.emplace_back(sig, type_unit_abbrev_offset(sig));
  // Sorted by abbreviation offset so that a table is read once for all its units: offsets 0x40, 0,
  // 0x40 take two reads instead of three. The stable sort keeps units with the same table in their
  // original order.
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
  // With a package present, or with no split files opened, there is nothing to enter.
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
    // A signature that is already known has its type unit record, and a second one for the same
    // type is not made.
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
  // A null section is what tells a group's record from that of a real unit; read_in_psymtab relies
  // on the same sign.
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
    // Lets the expansion of a single type unit find the group whose compunit it shares.
    tu->type_unit_group = group;
  }
  // The members now live in the dependency array. Because the list is emptied, a second call for
  // the same group would fail the first assertion.
  group->tus.clear();
  group->tus.shrink_to_fit();
}

// Notes the head of the psymtab list and the sizes of the symbol lists and pending ranges, so that
// discard_since can go back to this point.
psymtab_mark mark_of(psymtab_storage &s, const build_context &ctx) {
  return {s.psymtabs, s.global_psymbol_list.size(), s.static_psymbol_list.size(), s.n_psyms,
          ctx.ranges.size()};
}

void discard_since(psymtab_storage &s, build_context &ctx, const psymtab_mark &m) {
  // New psymtabs are at the head of the list, so removing from the head until the marked one is
  // reached takes away exactly those made since.
  while (s.psymtabs && s.psymtabs != m.head) {
    partial_symtab *pst = s.psymtabs;
    if (auto *p = psymtab_record<dwarf2_per_cu_data>(pst)) {
      // Must be cleared before the psymtab is recycled; otherwise the unit would count as built
      // and point to a record that may be reused.
      p->v = nullptr;
      p->imported_units.reset();
    }
    recycle_psymtab(&s, pst);
  }
  // The minimum makes sure that resize can only shrink a list, even one that is already shorter
  // than at the mark.
  s.global_psymbol_list.resize(std::min(s.global_psymbol_list.size(), m.globals));
  s.static_psymbol_list.resize(std::min(s.static_psymbol_list.size(), m.statics));
  s.n_psyms = m.n_psyms;
  ctx.ranges.resize(std::min(ctx.ranges.size(), m.ranges));
  // Queued work may name units whose psymtabs were just discarded, so it goes with them.
  ctx.imports.clear();
  ctx.importers.clear();
}

}  // namespace psym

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
    // Units without a line table are gathered ten to a group: numbers 0 to 9 get group 0 and
    // number 23 gets group 2. The flag keeps these keys apart from real line table offsets.
    line_offset = NO_STMT_LIST_TYPE_UNIT_PSYMTAB | uint64_t(state->line_less_type_units / 10);
    ++state->line_less_type_units;
    ++state->type_unit_stats[3];
  }
  // The split file is part of the key because equal line offsets in two such files refer to
  // different tables.
  std::pair<const dwo_file *, uint64_t> key{cu->dwo_unit ? cu->dwo_unit->file : nullptr,
                                            line_offset};
  auto found = state->type_unit_groups->find(key);
  if (found != state->type_unit_groups->end()) return found->second;
  auto *group = new type_unit_group();
  // Owned with the unit records from here on: it lives as its objfile.
  state->owned_units.push_back(&group->per_cu);
  // The section is left unset on purpose: a group is not a unit in any section, and other code
  // recognizes it by that.
  group->per_cu.per_objfile = state;
  group->line_offset = line_offset;
  // With an index in use there are no psymtabs, and the group gets a quick record instead.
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
  // If this raises an error, the pending ranges disappear with ctx and the address map has not
  // been touched.
  build_unit_psymtab_in(unit, want_partial_unit, pretend, &ctx);
  psymtab_storage &s = objfile_psymtabs(unit->per_objfile->of);
  if (s.psymtabs_addrmap)
    for (const pending_range &r : ctx.ranges)
      addrmap_set_empty(s.psymtabs_addrmap, r.low, r.high, r.pst);
}

namespace {

void read_in_psymtab(partial_symtab *pst, objfile *of) {
  if (pst->readin) return;
  // Marked first: dependencies that lead back here stop.
  pst->readin = true;
  // Dependencies come first, since a group takes its compunit from what its type units made. The
  // recursion goes as deep as the chain of dependencies.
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
    // The cast relies on per_cu being at the start of type_unit_group, as the record handed out
    // for a group is the address of that member.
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
  // Done once after the outermost read, when the dependencies have been expanded too, and not for
  // each psymtab on the way.
  if (state) compute_just_expanded_includes(state);
}
