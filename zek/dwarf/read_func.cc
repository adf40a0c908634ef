// Function and block scopes of a unit being expanded, the children a
// concrete instance takes from its abstract origin, and the call-site
// records the entry-value and tail-call code consults at run time.
#include "zek/dwarf/read_func.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/die_services.h"
#include "zek/dwarf/expansion_calls.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/unit_services.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// A scope is read by recursion: its children go back through process_die, which may open further
// scopes. Each scope with code pushes a context on the unit's builder, lets its children add to
// the builder's current lists, then pops the context, makes a block of what was gathered and puts
// the outer lists back. Children found only in an abstract origin are added while the concrete
// scope is still open. Call sites take another path: the objfile's state owns them, and the unit
// fills a table of them by pc until dwarf_move_call_sites hands it to the compunit.
const char zek_source_file[] = "zek/dwarf2/read";

const char *offset_text(uint64_t offset) { return prefixed_hex_string(offset); }

// Added to each address taken from a DIE before it is stored: a low pc of 0x100 with an offset of
// 0x10000 becomes 0x10100. The offset belongs to a unit, so an address from another unit needs
// that unit's own.
uint64_t text_base(dwarf2_cu *cu) {
  return dwarf_unit_text_offset(static_cast<const dwarf2_per_cu_data *>(cu->per_cu));
}

bool is_template_param(const die_info *die) {
  return die->tag == DW_TAG_template_type_parameter || die->tag == DW_TAG_template_value_parameter;
}

void process_children(die_info *die, dwarf2_cu *cu) {
  // A DIE with tag 0 is the null entry that closes a list of siblings in DWARF, so it ends the
  // walk just as a null pointer does.
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling)
    expansion_calls().process_die(c, cu);
}

// In C++ the using directives of the declarations a definition links to
// apply inside it; a chain that comes back on itself stops.
void process_declaration_imports(die_info *die, dwarf2_cu *cu) {
  // Starting with the definition itself makes even a DIE that refers straight back to itself stop
  // at the first step.
  std::unordered_set<const die_info *> seen{die};
  dwarf2_cu *decl_cu = cu;
  for (attribute *link = own_attr(die, DW_AT_specification); link;) {
    // decl_cu moves along with the link, so imports are processed in the unit that holds the
    // declaration, which may not be the definition's.
    die_info *decl = follow_die_reference(die, link, &decl_cu);
    if (!seen.insert(decl).second) break;
    for (die_info *c = decl->child; c && c->tag != 0; c = c->sibling)
      if (c->tag == DW_TAG_imported_module && !c->in_process)
        expansion_calls().process_die(c, decl_cu);
    die = decl;
    link = own_attr(die, DW_AT_specification);
  }
}

}  // namespace

// Makes the function's symbol and block. All early returns come before push_context, which keeps
// the builder's stack balanced; any new one placed after the push would have to pop first.
void read_func_scope(die_info *die, dwarf2_cu *cu) {
  // Without both call line and call file the inlined call is read as a plain block: its variables
  // are kept, but no function symbol is made.
  if (die->tag == DW_TAG_inlined_subroutine &&
      (!own_attr(die, DW_AT_call_line) || !own_attr(die, DW_AT_call_file))) {
    dwarf_read_block_scope(die, cu);
    return;
  }
  uint64_t base = text_base(cu);
  const char *name = dwarf_die_name(die, cu);
  if (!name) {
    complaint("missing name for subprogram DIE at %s", offset_text(die->sect_off));
    return;
  }
  uint64_t lowpc, highpc;
  // The statuses are ordered, and those below PC_BOUNDS_RANGES gave no usable bounds, so lowpc and
  // highpc are read only past this point. An external function is left out without a complaint.
  if (dwarf_pc_bounds(die, &lowpc, &highpc, cu, nullptr) < PC_BOUNDS_RANGES) {
    if (!attr_flag(die, DW_AT_external, cu))
      complaint("cannot get low and high bounds for subprogram DIE at %s",
                offset_text(die->sect_off));
    return;
  }
  lowpc += base;
  highpc += base;

  // The first template parameter found settles it and ends the loop, so at most one such symbol is
  // allocated. It has to exist before new_symbol, which takes it as the storage for the function's
  // symbol.
  templated_function_symbol *templ_func = nullptr;
  for (die_info *c = die->child; c && c->tag != 0 && !templ_func; c = c->sibling)
    if (is_template_param(c)) templ_func = new_template_symbol(cu->of());

  buildsym_compunit *builder = cu->get_builder();
  // The pointer leads into the builder's stack, so it is used only before the children are
  // processed, as they may push contexts of their own.
  context_stack *newobj = builder->push_context(0, lowpc);
  symbol *fn = expansion_calls().new_symbol(die, dwarf_read_type(die, cu), cu, templ_func);
  newobj->name = fn;
  if (attr_flag(die, DW_AT_main_subprogram, cu) && fn)
    record_objfile_main_name(cu->of(), fn->linkage_name, cu->lang);
  // DW_OP_fbreg locations of the function's variables are offsets from this frame base, so it is
  // attached to the function's symbol. new_symbol can return null, hence the check on fn.
  if (attribute *frame_base = die_attr(die, DW_AT_frame_base, cu); frame_base && fn)
    dwarf2_symbol_mark_computed(frame_base, fn, cu, true);
  // A nested function's static link: how to find its parent's frame.
  if (attribute *link = die_attr(die, DW_AT_static_link, cu)) {
    // Lives on the objfile's obstack because the finished block keeps pointing at it after this
    // read. When the attribute cannot be converted, static_link is simply not set.
    auto *prop =
        new (obstack_alloc(&cu->of()->objfile_obstack, sizeof(dynamic_prop))) dynamic_prop();
    if (attr_to_dynamic_prop(link, die, cu, prop, dwarf_unit_addr_type(cu->per_cu)))
      newobj->static_link = prop;
  }
  // Symbols go to the function's own locals from here on. The switch comes after fn was made, so
  // the function is not entered among its own locals.
  cu->scope_symbols = builder->local_symbols();

  // Template parameters become the function's template arguments, in no
  // block; every other child is processed.
  std::vector<symbol *> template_args;
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (!is_template_param(c)) {
      expansion_calls().process_die(c, cu);
    } else if (symbol *arg = expansion_calls().new_symbol(c, nullptr, cu, nullptr)) {
      template_args.push_back(arg);
    }
  }
  // Has to run before the context is popped, so that what the origin adds ends up in this
  // function's block.
  dwarf_inherit_abstract_children(die, cu);
  if (cu->lang == language_cplus) process_declaration_imports(die, cu);

  // The popped copy carries what finish_block needs, the start address and the block position at
  // entry, and also the outer lists, which are put back further down.
  context_stack cstk = builder->pop_context();
  block *blk = builder->finish_block(cstk.name, cstk.blocks_at_entry, cstk.static_link,
                                     cstk.start_addr, highpc);
  if (die->tag == DW_TAG_inlined_subroutine) blk->inlined = true;
  // A D function's names are looked up from its module outward; so are a
  // Rust or Fortran function's, once the unit has shown namespaces.
  if (cu->lang == language_d ||
      ((cu->lang == language_rust || cu->lang == language_fortran) && cu->namespace_info_seen))
    block_set_namespace_scope(blk, dwarf_scope_prefix(die, cu));
  // Takes the DIE and the bare offset, not the adjusted bounds, since the ranges in the DIE are
  // without the offset.
  record_block_ranges(die, blk, base, cu);
  if (!template_args.empty() && fn) {
    // Holds because the loop that filled template_args used the same is_template_param test as the
    // one that allocated templ_func.
    zek_assert_as(templ_func != nullptr, "templ_func != NULL");
    // Template parameters are put in no block, so they take their symtab from the function here.
    for (symbol *arg : template_args) arg->sym_symtab = fn->sym_symtab;
    templ_func->n_template_arguments = unsigned(template_args.size());
    // The vector ends with this call while the symbol lives as long as the objfile, so the
    // pointers are copied to the obstack.
    auto **args = static_cast<symbol **>(
        obstack_alloc(&cu->of()->objfile_obstack, template_args.size() * sizeof(symbol *)));
    std::copy(template_args.begin(), template_args.end(), args);
    templ_func->template_arguments = args;
  }

  *builder->local_symbols() = cstk.locals;
  *builder->local_using_directives() = cstk.local_using_directives;
  // Back at the top level, later symbols belong to the file. In a nested function scope_symbols
  // still points at the builder's local list, whose contents were just restored, so nothing has to
  // change.
  if (builder->outermost_context()) cu->scope_symbols = builder->file_symbols();
}

// Reads a lexical block, or an inlined call that lacks its call position. Unlike read_func_scope
// it leaves scope_symbols alone: inside a function that already points at the builder's local
// list, which push_context starts afresh.
void dwarf_read_block_scope(die_info *die, dwarf2_cu *cu) {
  uint64_t base = text_base(cu);
  uint64_t lowpc, highpc;
  pc_range_status bounds = dwarf_pc_bounds(die, &lowpc, &highpc, cu, nullptr);
  if (bounds == PC_BOUNDS_NOT_PRESENT) {
    // Its variables belong to the enclosing scope.
    process_children(die, cu);
    return;
  }
  // Unlike a block with no bounds at all, one with invalid bounds is dropped together with
  // everything nested in it.
  if (bounds == PC_BOUNDS_INVALID) return;
  lowpc += base;
  highpc += base;

  buildsym_compunit *builder = cu->get_builder();
  builder->push_context(0, lowpc);
  process_children(die, cu);
  dwarf_inherit_abstract_children(die, cu);
  context_stack cstk = builder->pop_context();
  // A scope with nothing of its own leaves no block.
  if (*builder->local_symbols() || *builder->local_using_directives()) {
    // The null name and null static link mark a block that is no function. When this step is
    // skipped, blocks made by nested scopes are not lost: they stay with the builder for the
    // enclosing scope.
    block *blk =
        builder->finish_block(nullptr, cstk.blocks_at_entry, nullptr, cstk.start_addr, highpc);
    record_block_ranges(die, blk, base, cu);
  }
  *builder->local_symbols() = cstk.locals;
  *builder->local_using_directives() = cstk.local_using_directives;
}

namespace {

// The last DIE of the chain of abstract origins from die, or null when it
// has none; a chain that comes back on itself ends with a complaint.
die_info *final_origin(die_info *die, dwarf2_cu **cu) {
  // Stays null until a link has been followed, which is how callers tell a DIE without an origin.
  // For a chain A to B to C the result is C; if C points back to A, the insert fails, a complaint
  // names C, and C is still returned.
  die_info *origin = nullptr;
  std::unordered_set<const die_info *> seen{die};
  for (attribute *a = own_attr(die, DW_AT_abstract_origin); a;) {
    die_info *next = follow_die_reference(die, a, cu);
    if (!seen.insert(next).second) {
      complaint("DW_AT_abstract_origin of DIE at %s leads into a cycle [in module %s]",
                offset_text(die->sect_off), objfile_name((*cu)->of()));
      break;
    }
    origin = die = next;
    a = own_attr(die, DW_AT_abstract_origin);
  }
  return origin;
}

// The match is one-way: an inlined call may have a subprogram as its origin, but a subprogram may
// not have an inlined call.
bool tags_match(const die_info *die, const die_info *origin) {
  return die->tag == origin->tag ||
         (die->tag == DW_TAG_inlined_subroutine && origin->tag == DW_TAG_subprogram);
}

}  // namespace

// Processes those children of the abstract origin that no child of die stands for. With origin
// children at 0x10, 0x20 and 0x30 and one concrete child referring to 0x20, the ones at 0x10 and
// 0x30 are read into the current scope.
void dwarf_inherit_abstract_children(die_info *die, dwarf2_cu *cu) {
  attribute *attr = own_attr(die, DW_AT_abstract_origin);
  if (!attr) return;
  dwarf2_cu *origin_cu = cu;
  // Only one link is followed for die itself, while its children are traced to the end of their
  // chains. origin_cu becomes the unit that owns the origin and is used for its children below.
  die_info *origin = follow_die_reference(die, attr, &origin_cu);

  // What the origin's children make lands in the current scope.
  scoped_restore_value restore_scope(origin_cu->scope_symbols, cu->scope_symbols);

  if (!tags_match(die, origin))
    complaint("DIE %s and its abstract origin %s have different tags", offset_text(die->sect_off),
              offset_text(origin->sect_off));

  std::vector<uint64_t> offsets;
  for (die_info *child = die->child; child && child->tag != 0; child = child->sibling) {
    // The abstract origin of a call site names the function called, not a child that it stands
    // for.
    if (child->tag == DW_TAG_call_site || child->tag == DW_TAG_GNU_call_site) continue;
    // A fresh copy for each child, because final_origin moves it along the chain.
    dwarf2_cu *child_cu = cu;
    die_info *child_origin = final_origin(child, &child_cu);
    if (!child_origin) continue;
    if (!tags_match(child, child_origin)) {
      // After this complaint or the next the offset is not recorded, so such a child does not keep
      // any of the origin's children from being read.
      complaint("Child DIE %s and its abstract origin %s have different tags",
                offset_text(child->sect_off), offset_text(child_origin->sect_off));
    } else if (child_origin->parent != origin) {
      complaint("Child DIE %s and its abstract origin %s have different parents",
                offset_text(child->sect_off), offset_text(child_origin->sect_off));
    } else {
      offsets.push_back(child_origin->sect_off);
    }
  }
  // Concrete children may come in any order, while the walk below moves through the origin's
  // children by rising offset and never steps back in this list.
  std::sort(offsets.begin(), offsets.end());
  for (size_t i = 1; i < offsets.size(); ++i)
    if (offsets[i] == offsets[i - 1])
      complaint("Multiple children of DIE %s refer to DIE %s as their abstract origin",
                offset_text(die->sect_off), offset_text(offsets[i]));

  auto next = offsets.begin();
  // Equal offsets do no harm here: with 0x20 listed twice, the child at 0x20 is skipped once and
  // the next child moves past both entries.
  for (die_info *child = origin->child; child && child->tag != 0; child = child->sibling) {
    while (next != offsets.end() && *next < child->sect_off) ++next;
    if (next != offsets.end() && *next == child->sect_off) continue;
    // in_process marks a DIE whose reading has begun further up the call chain; entering it again
    // could recurse without end.
    if (!child->in_process) expansion_calls().process_die(child, origin_cu);
  }
}

namespace {

// Call sites and their parameters name their callee and its parameters
// through DW_AT_abstract_origin: only their own attributes count.
attribute *first_attr(die_info *die, std::initializer_list<unsigned> names) {
  // The order of the names is the order of preference, so callers list the standard DWARF 5
  // attribute ahead of its GNU forerunner.
  for (unsigned name : names)
    if (attribute *a = own_attr(die, name)) return a;
  return nullptr;
}

bool any_flag(die_info *die, dwarf2_cu *cu, std::initializer_list<unsigned> names) {
  for (unsigned name : names)
    if (attr_flag(die, name, cu)) return true;
  return false;
}

bool is_parameter_tag(unsigned tag) {
  return tag == DW_TAG_call_site_parameter || tag == DW_TAG_GNU_call_site_parameter;
}

// Tail calls go on the list of the function's type when the function
// says it lists all its (tail) calls.
void link_tail_call(die_info *die, call_site *site, dwarf2_cu *cu) {
  // The climb passes through blocks and inlined calls, so a tail call in an inlined body is
  // counted for the real function around it.
  die_info *func = die->parent;
  while (func && func->tag != DW_TAG_subprogram && func->tag != DW_TAG_subroutine_type)
    func = func->parent;
  if (func && !any_flag(func, cu,
                        {DW_AT_call_all_calls, DW_AT_GNU_all_call_sites, DW_AT_call_all_tail_calls,
                         DW_AT_GNU_all_tail_call_sites}))
    return;
  // Only looked up, not read: read_func_scope asks for the function's type before it processes the
  // children, so it is expected to be there by now.
  type *func_type = func ? dwarf_cached_type_at(func->sect_off, cu) : nullptr;
  if (!func_type) {
    complaint("Cannot find function owning DW_TAG_call_site DIE %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
    return;
  }
  zek_assert_as(TYPE_CODE(func_type) == TYPE_CODE_FUNC, "TYPE_CODE (func_type) == TYPE_CODE_FUNC");
  func_specific_record *fs = TYPE_FUNC_SPECIFIC(func_type);
  if (!fs) return;
  // New sites go to the head, so the list runs in reverse order of reading: after A and then B it
  // is B, A.
  site->tail_call_next = static_cast<call_site *>(fs->tail_call_list);
  fs->tail_call_list = site;
}

void read_call_site_target(die_info *die, call_site *site, dwarf2_cu *cu) {
  // A DWARF block that is null means the target is not known. The early returns below rely on this
  // and leave the site in that state.
  site->target_kind = FIELD_LOC_KIND_DWARF_BLOCK;
  site->dwarf_block = nullptr;
  // An expression for the target comes before a reference to the callee's DIE, and an empty block
  // counts as no target.
  attribute *attr = first_attr(die, {DW_AT_call_target, DW_AT_GNU_call_site_target,
                                     DW_AT_call_origin, DW_AT_abstract_origin});
  objfile *of = cu->of();
  if (!attr || (attr->form_is_block() && attr->u.blk->size == 0)) return;
  if (attr->form_is_block()) {
    // The expression is evaluated later, so the baton is kept on the obstack with the unit it
    // belongs to. Its bytes are not copied; data keeps pointing at the attribute's block.
    auto *baton = new (obstack_alloc(&of->objfile_obstack, sizeof(dwarf2_locexpr_baton)))
        dwarf2_locexpr_baton();
    baton->data = attr->u.blk->data;
    baton->size = attr->u.blk->size;
    baton->per_cu = cu->per_cu;
    site->dwarf_block = baton;
    return;
  }
  if (!attr->form_is_ref()) {
    complaint(
        "DW_TAG_call_site DW_AT_call_target is neither block nor reference, for DIE %s [in "
        "module %s]",
        offset_text(die->sect_off), objfile_name(of));
    return;
  }
  dwarf2_cu *target_cu = cu;
  die_info *target = follow_die_reference(die, attr, &target_cu);
  // The site stores only a name or an address and no objfile of its own, so the target has to be
  // in the same one.
  zek_assert_as(target_cu->of() == of, "target_cu->per_cu->dwarf2_per_objfile->objfile == objfile");
  // A declaration has no code address, so the callee is recorded by name: the linkage name, then
  // its older MIPS form, then the DIE's own name.
  if (attr_flag(target, DW_AT_declaration, target_cu)) {
    dwarf2_cu *at = target_cu;
    const char *name = string_attr(target, DW_AT_linkage_name, &at);
    if (!name) {
      // string_attr may have moved the unit during the first lookup, so the second starts again
      // from the target's unit.
      at = target_cu;
      name = string_attr(target, DW_AT_MIPS_linkage_name, &at);
    }
    if (!name) name = dwarf_die_name(target, target_cu);
    if (!name) {
      complaint(
          "DW_AT_call_target target DIE has invalid physname, for referencing DIE %s [in module "
          "%s]",
          offset_text(die->sect_off), objfile_name(of));
      return;
    }
    site->target_kind = FIELD_LOC_KIND_PHYSNAME;
    site->physname = name;
    return;
  }
  uint64_t low;
  // Only the entry address is wanted, so no place for the high pc is passed.
  if (dwarf_pc_bounds(target, &low, nullptr, target_cu, nullptr) < PC_BOUNDS_RANGES) {
    complaint(
        "DW_AT_call_target target DIE has invalid low pc, for referencing DIE %s [in module %s]",
        offset_text(die->sect_off), objfile_name(of));
    return;
  }
  site->target_kind = FIELD_LOC_KIND_PHYSADDR;
  // Uses the text offset of the target's unit, not the caller's, as the two can differ.
  site->physaddr = low + text_base(target_cu);
}

// Fills the parameter from its DIE; false skips it (after a complaint).
bool read_call_site_parameter(die_info *child, call_site_parameter *p, dwarf2_cu *cu) {
  objfile *of = cu->of();
  attribute *loc = own_attr(child, DW_AT_location);
  attribute *origin = first_attr(child, {DW_AT_call_parameter, DW_AT_abstract_origin});
  // A parameter is named in one of two ways, by reference to its DIE or by a location, and a DIE
  // that has both is refused in the last branch.
  if (!loc && origin && origin->form_is_ref()) {
    p->kind = PARAM_KIND_PARAMETER_OFFSET;
    uint64_t offset = ref_die_offset(origin);
    uint64_t start = cu->per_cu->sect_off;
    // The offset is stored relative to the unit. For a unit at 0x1000 with length 0x200, a
    // parameter at 0x1040 is kept as 0x40, while one at 0x1200 is already outside.
    if (offset < start || offset >= start + cu->per_cu->length) {
      complaint(
          "DW_AT_call_parameter offset is not in CU for DW_TAG_call_site child DIE %s [in module "
          "%s]",
          offset_text(child->sect_off), objfile_name(of));
      return false;
    }
    p->u.parameter_offset = uint32_t(offset - start);
  } else if (loc && loc->form_is_block() && !origin) {
    const zek_byte *data = loc->u.blk->data, *end = data + loc->u.blk->size;
    // The location is first tried as a single register, and -1 says it is not one; only then is it
    // tried as an offset from the stack pointer.
    int regno = block_to_dwarf_register(data, end);
    LONGEST sp_offset;
    if (regno != -1) {
      p->kind = PARAM_KIND_DWARF_REGISTER;
      p->u.dwarf_register = regno;
    } else if (block_to_sp_offset(objfile_architecture(of), data, end, &sp_offset)) {
      p->kind = PARAM_KIND_FRAME_BASE_OFFSET;
      p->u.frame_base_offset = CORE_ADDR(sp_offset);
    } else {
      complaint(
          "Only single DW_OP_reg or DW_OP_fbreg is supported for DW_FORM_block* DW_AT_location "
          "is supported for DW_TAG_call_site child DIE %s [in module %s]",
          offset_text(child->sect_off), objfile_name(of));
      return false;
    }
  } else {
    complaint("No DW_FORM_block* DW_AT_location for DW_TAG_call_site child DIE %s [in module %s]",
              offset_text(child->sect_off), objfile_name(of));
    return false;
  }
  attribute *value = first_attr(child, {DW_AT_call_value, DW_AT_GNU_call_site_value});
  // The value is required: without it the parameter tells nothing about the call, so it is skipped
  // even though its place was understood.
  if (!value || !value->form_is_block()) {
    complaint("No DW_FORM_block* DW_AT_call_value for DW_TAG_call_site child DIE %s [in module %s]",
              offset_text(child->sect_off), objfile_name(of));
    return false;
  }
  p->value = value->u.blk->data;
  p->value_size = value->u.blk->size;
  // The data value is optional. It starts out as null, and an attribute of the wrong form only
  // draws a complaint while the parameter itself is kept.
  p->data_value = nullptr;
  p->data_value_size = 0;
  if (attribute *data =
          first_attr(child, {DW_AT_call_data_value, DW_AT_GNU_call_site_data_value})) {
    if (!data->form_is_block()) {
      complaint(
          "No DW_FORM_block* DW_AT_call_data_value for DW_TAG_call_site child DIE %s [in module "
          "%s]",
          offset_text(child->sect_off), objfile_name(of));
    } else {
      p->data_value = data->u.blk->data;
      p->data_value_size = data->u.blk->size;
    }
  }
  return true;
}

}  // namespace

// Records one call site under its return address. The checks for an address and for a duplicate
// come before anything is stored, so a refused DIE leaves no site behind.
void read_call_site_scope(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  attribute *attr = first_attr(die, {DW_AT_call_return_pc, DW_AT_low_pc});
  if (!attr) {
    complaint("missing DW_AT_call_return_pc for DW_TAG_call_site DIE %s [in module %s]",
              offset_text(die->sect_off), objfile_name(of));
    return;
  }
  uint64_t pc = attr->u.addr + text_base(cu);
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  // The table is made at the unit's first call site, so a unit without any keeps a null pointer.
  // The state owns it, and the unit only borrows it.
  if (!cu->call_sites) {
    state->call_site_tables.push_back(std::make_unique<call_site_table>(16));
    cu->call_sites = state->call_site_tables.back().get();
  }
  // The first site at an address wins; a later one is dropped with its parameters.
  if (cu->call_sites->count(pc)) {
    complaint("Duplicate PC %s for DW_TAG_call_site DIE %s [in module %s]", address_string(pc),
              offset_text(die->sect_off), objfile_name(of));
    return;
  }
  // A first pass counts the parameters and complains about other children, which the second pass
  // can then skip silently.
  size_t nparams = 0;
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (is_parameter_tag(c->tag))
      ++nparams;
    else
      complaint(
          "Tag %d is not DW_TAG_call_site_parameter in DW_TAG_call_site child DIE %s [in module "
          "%s]",
          int(c->tag), offset_text(c->sect_off), objfile_name(of));
  }
  // Held by unique_ptr so that its address stays the same when the store grows: the pc table and
  // the tail-call lists keep plain pointers to it.
  state->call_site_store.push_back(std::make_unique<call_site>());
  call_site *site = state->call_site_store.back().get();
  site->pc = pc;
  site->parameters.reserve(nparams);
  cu->call_sites->emplace(pc, site);

  attribute *tail = first_attr(die, {DW_AT_call_tail_call, DW_AT_GNU_tail_call});
  if (tail && tail->u.unsnd != 0) link_tail_call(die, site, cu);
  read_call_site_target(die, site, cu);
  site->per_cu = cu->per_cu;

  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (!is_parameter_tag(c->tag)) continue;
    // Both loops use the same tag test, so the count from the first bounds the second. Refused
    // parameters can only make the final number smaller.
    zek_assert_as(site->parameters.size() < nparams, "call_site->parameter_count < nparams");
    call_site_parameter p;
    if (read_call_site_parameter(c, &p, cu)) site->parameters.push_back(p);
  }
}

// Passes the unit's table to the finished compunit. The pointer is cleared even when there is no
// compunit, so that a later expansion starts a new table; the old one stays alive in the state's
// call_site_tables.
void dwarf_move_call_sites(dwarf2_cu *cu, compunit_symtab *cust) {
  if (cust) cust->call_sites = cu->call_sites;
  cu->call_sites = nullptr;
}
