// Expanding a loaded DWARF unit into a full symbol table: the tag
// dispatcher with the function, block and call-site scopes it recurses
// through, the unit scope with its line table and ranges, and the symbols,
// constants and locations made from DIEs.
#include "zek/dwarf/expand.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/llvm_sparc_abi_locations.h"
#include "zek/dwarf/llvm_sparc_word_notes.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/unit_services.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/die_services.h"
#include "zek/dwarf/unit_quick.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/line_program.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/macro.h"
#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/read_struct.h"
#include "zek/dwarf/read_type.h"
#include "zek/support/scope_exit.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_lookup.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/symbol_address.h"

namespace {

// Turns a loaded unit's DIE tree into a compunit symtab. dwarf_expand_unit loads and queues the
// requested unit, then works through a queue that can grow as it goes; the two finish functions
// run dwarf_process_die on a unit DIE, which recurses through the scopes and makes symbols with
// new_symbol. The shared state sits in dwarf2_cu: m_builder collects blocks and pending symbols,
// scope_symbols points at the list the current scope fills, and lh resolves file numbers. The
// builder must therefore exist before children are processed, and a scope reader must put the
// local lists back when it leaves. Include lists are computed afterwards by
// compute_just_expanded_includes.
const char zek_source_file[] = "zek/dwarf2/read";

// Marks a DIE as being processed; the owner of the unit's private line
// header drops it when its processing ends.
class process_die_scope {
 public:
  // A DIE must not be entered again while it is still being processed. Callers that reach DIEs
  // through references rather than by walking down the tree, such as
  // dwarf_inherit_abstract_children, test in_process first, because this assertion would fail
  // otherwise. The depth counted here is what dwarf_process_die compares with its nesting limit.
  process_die_scope(die_info *die, dwarf2_cu *cu) : die_(die), cu_(cu) {
    zek_assert_as(!die->in_process, "!m_die->in_process");
    die->in_process = true;
    ++cu->process_depth;
  }
  // Runs on an exception too, so the flag and the depth stay balanced when a nested read raises an
  // error. The line header can go at this point because symbols keep the symtab pointer of a file
  // entry, not a pointer into the header.
  ~process_die_scope() {
    --cu_->process_depth;
    die_->in_process = false;
    if (cu_->line_header_die == die_) {
      delete cu_->lh;
      cu_->lh = nullptr;
      cu_->line_header_die = nullptr;
    }
  }
  process_die_scope(const process_die_scope &) = delete;
  process_die_scope &operator=(const process_die_scope &) = delete;

 private:
  die_info *die_;
  dwarf2_cu *cu_;
};

// A child list ends at a null pointer or at a DIE with tag 0, so both are tested; the loops over
// children elsewhere in the code use the same condition.
void process_children(die_info *die, dwarf2_cu *cu) {
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) dwarf_process_die(c, cu);
}

// The reader's own answer, not the location code's service.
uint64_t text_base(dwarf2_cu *cu) {
  return dwarf_unit_text_offset(static_cast<const dwarf2_per_cu_data *>(cu->per_cu));
}

// The order matters. The language is settled before the symtab starts because the builder is given
// it, the symtab starts before the line table because decoding works on the builder, and the line
// table comes before the children because set_symbol_file takes each symbol's symtab from a line
// header entry.
void read_unit_scope(die_info *die, dwarf2_cu *cu) {
  uint64_t base = text_base(cu);
  prepare_unit_language(cu, die, cu->lang);
  uint64_t lowpc, highpc;
  dwarf_scope_pc_bounds(die, &lowpc, &highpc, cu);
  // An all-ones low pc is replaced before the text offset is added, since the sum would wrap: all
  // ones plus 0x1000 gives 0xfff, which would look like a real low address.
  if (lowpc == ~uint64_t(0)) lowpc = highpc;
  lowpc += base;
  dwarf2_cu *at = cu;
  const char *name = string_attr(die, DW_AT_name, &at);
  // string_attr receives this pointer by address and can change it, so it is set back to the
  // starting unit before the second lookup.
  at = cu;
  const char *comp_dir = string_attr(die, DW_AT_comp_dir, &at);
  // This must come before start_symtab, which hands cu->lang to the builder.
  if (unit_producer(cu).front_end == producer_front_end::ibm_xl_opencl) cu->lang = language_opencl;
  cu->start_symtab(name ? name : "", comp_dir, lowpc);
  handle_DW_AT_stmt_list(die, cu, comp_dir, lowpc);
  process_children(die, cu);
  process_unit_macros(die, cu);
}

// A type unit's types go to the compunit of its group.
void read_type_unit_scope(die_info *die, dwarf2_cu *cu) {
  // No line program is run for a type unit. setup_type_unit_groups starts the builder and at most
  // decodes the header's file table, so that declaration files can still be resolved while the
  // children are processed.
  prepare_unit_language(cu, die, language_minimal);
  cu->setup_type_unit_groups(die);
  process_children(die, cu);
}

// An import (a using directive or declaration, a D import, a Fortran
// use): the namespace or module (or, for one imported name, the scope
// holding it) becomes a using directive of the scope the import stands
// in, known by the import's own name when it has one.  A Fortran use's
// rename list names what it leaves out.
void read_import_statement(die_info *die, dwarf2_cu *cu) {
  attribute *import = own_attr(die, DW_AT_import);
  if (import == nullptr) {
    complaint("Tag '%s' has no DW_AT_import", tag_name(die->tag));
    return;
  }
  // An import in a form that is not a reference is dropped without a complaint, and so is one
  // whose target has no name.
  if (!import->form_is_ref()) return;
  dwarf2_cu *imported_cu = cu;
  die_info *imported = follow_die_reference(die, import, &imported_cu);
  const char *imported_name = dwarf_die_name(imported, imported_cu);
  if (imported_name == nullptr) return;
  const char *source;
  const char *declaration = nullptr;
  // For "using namespace A::B" the source becomes "A::B" and declaration stays null; for "using
  // A::x" the source is the scope "A" and declaration is "x".
  if (imported->tag == DW_TAG_namespace || imported->tag == DW_TAG_module) {
    source = dwarf_qualified_name(imported_name, imported, imported_cu, false);
  } else {
    source = dwarf_scope_prefix(imported, imported_cu);
    declaration = imported_name;
  }
  std::vector<const char *> excludes;
  // For a Fortran "use m, local => orig", the name orig goes into excludes so that the import of
  // the whole module does not also bring it in unrenamed. The child is then processed as an import
  // of its own, which records the directive carrying the alias. A child that fails one of the
  // checks is skipped, and the rest of the list is still read.
  if (die->tag == DW_TAG_imported_module && cu->lang == language_fortran)
    for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
      if (c->tag != DW_TAG_imported_declaration) {
        complaint("child DW_TAG_imported_declaration expected - DIE at %s [in module %s]",
                  prefixed_hex_string(c->sect_off), objfile_name(cu->of()));
        continue;
      }
      attribute *renamed = own_attr(c, DW_AT_import);
      if (renamed == nullptr || !renamed->form_is_ref()) {
        complaint("Tag '%s' has no DW_AT_import", tag_name(c->tag));
        continue;
      }
      dwarf2_cu *renamed_cu = cu;
      die_info *entity = follow_die_reference(c, renamed, &renamed_cu);
      const char *entity_name = dwarf_die_name(entity, renamed_cu);
      if (entity_name == nullptr) {
        complaint(
            "child DW_TAG_imported_declaration has unknown imported name - DIE at %s "
            "[in module %s]",
            prefixed_hex_string(c->sect_off), objfile_name(cu->of()));
        continue;
      }
      excludes.push_back(entity_name);
      dwarf_process_die(c, cu);
    }
  const char *alias = dwarf_die_name(die, cu);
  // With no function or block context open, the directive belongs to the whole unit and goes on
  // the global list; otherwise it goes on the local list, which becomes part of the enclosing
  // block when its context is finished.
  buildsym_compunit *builder = cu->get_builder();
  using_direct **list = builder->outermost_context() ? builder->global_using_directives()
                                                     : builder->local_using_directives();
  record_using_directive(list, dwarf_scope_prefix(die, cu), source, alias, declaration, excludes,
                         false, cu->of());
}

// The unit an imported-unit DIE names is expanded with this one (queued
// behind it) and becomes one of this unit's includes.
void read_imported_unit(die_info *die, dwarf2_cu *cu) {
  // Unlike the complaints below, this ends the whole expansion; the queue is then emptied by the
  // scope_exit in dwarf_expand_unit.
  if (cu->per_cu->is_debug_types)
    raise_error("Dwarf Error: DW_TAG_imported_unit is not supported in type units [in module %s]",
                objfile_name(cu->of()));
  attribute *import = own_attr(die, DW_AT_import);
  if (import == nullptr || !import->form_is_ref()) return;
  // A reference offset counts within the supplementary file if the form says so or if the
  // importing unit itself lies there. The lookup needs to know which, since the same offset can
  // exist in both files.
  bool supplementary = import->form == DW_FORM_GNU_ref_alt || cu->per_cu->in_supplementary;
  dwarf2_per_cu_data *target = nullptr;
  try {
    target = dwarf2_find_containing_comp_unit(ref_die_offset(import), supplementary,
                                              cu->per_cu->per_objfile);
  } catch (const zek_exception_error &ex) {
    // An import naming no unit loses that import, not the importer.
    complaint("%s", ex.what());
    return;
  }
  // Neither the unit itself nor a type unit can be included.
  if (target == cu->per_cu) return;
  if (target->is_debug_types) {
    complaint("DW_TAG_imported_unit at %s names a type unit [in module %s]",
              prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
    return;
  }
  // Only the DIEs are loaded at this point. The target's symbols are made later, when the loop in
  // dwarf_expand_unit reaches its queue entry, so two units may import each other without
  // recursion.
  if (queue_unit_if_needed(cu, target, cu->lang)) load_full_comp_unit(target, false, cu->lang);
  if (!cu->per_cu->imported_units)
    cu->per_cu->imported_units = std::make_unique<std::vector<dwarf2_per_cu_data *>>();
  // The same target may be added more than once; collect_includes visits a unit once however often
  // it is listed.
  cu->per_cu->imported_units->push_back(target);
}

// A namespace's symbol (not for an extension of one), a using directive
// for an anonymous or an inline (exported) one, whose members are members
// of the enclosing namespace too, then its members.
void read_namespace_scope(die_info *die, dwarf2_cu *cu) {
  if (own_attr(die, DW_AT_extension) == nullptr) {
    type *t = dwarf_read_type(die, cu);
    new_symbol(die, t, cu);
    bool anonymous = false;
    dwarf_namespace_name(die, &anonymous, cu);
    // For "namespace A { inline namespace B { ... } }" this records a directive in "A" whose
    // source is "A::B", so a lookup in A also finds B's members. The type is tested because its
    // name supplies the source.
    if ((anonymous || attr_flag(die, DW_AT_export_symbols, cu)) && t) {
      buildsym_compunit *builder = cu->get_builder();
      using_direct **list = builder->outermost_context() ? builder->global_using_directives()
                                                         : builder->local_using_directives();
      record_using_directive(list, dwarf_scope_prefix(die, cu), TYPE_NAME(t), nullptr, nullptr, {},
                             false, cu->of());
    }
  }
  process_children(die, cu);
}

void read_typed_symbol(die_info *die, dwarf2_cu *cu) {
  new_symbol(die, dwarf_read_type(die, cu), cu);
}

// The enumerators' symbols (the type holds their fields), then the
// enumeration's own.
void process_enumeration_scope(die_info *die, dwarf2_cu *cu) {
  // The enumeration's type is read first because it is passed on as the type of each enumerator,
  // whose own DIE does not name one.
  type *t = dwarf_read_type(die, cu);
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (c->tag != DW_TAG_enumerator)
      dwarf_process_die(c, cu);
    else
      new_symbol(c, t, cu);
  }
  new_symbol(die, t, cu);
}

}  // namespace

// Recognises a location that is exactly one address operation, so that the symbol can be given a
// fixed address instead of an expression to evaluate. The result in addr counts only when true is
// returned.
bool dwarf_block_single_address(const attribute_block *blk, dwarf2_cu *cu, uint64_t *addr) {
  if (blk->size == 0) return false;
  // The section cursor is made only for its byte order; the cursor actually read from starts after
  // the opcode byte and is bounded by the block.
  vof_cursor in = section_cursor(cu->per_cu->section);
  in = vof_cursor(blk->data + 1, blk->size - 1, in.big_endian());
  unsigned length = 0;
  if (blk->data[0] == DW_OP_addr) {
    // The size must match exactly. With 8-byte addresses a block of 9 bytes passes, while one of
    // 10 has a further operation after the address and must be evaluated as an expression.
    if (blk->size != 1u + cu->header.address_size) return false;
    *addr = read_address(in, cu->header, &length);
    return !in.failed();
  }
  // A split unit's address comes from the address table by its index.
  if (blk->data[0] != DW_OP_addrx && blk->data[0] != DW_OP_GNU_addr_index) return false;
  // The index is a ULEB128 of varying length, so the size test can come only after reading it.
  // Index 200 takes two bytes, which makes a valid block three bytes long.
  uint64_t index = read_uleb128(in, &length);
  if (in.failed() || blk->size != 1u + length) return false;
  *addr = read_address_table_entry(cu->per_cu->per_objfile, index, cu->addr_base,
                                   cu->header.address_size);
  return true;
}

// One unit has one builder, which lives until a finish function resets it. scope_symbols starts at
// the file-level list, and new_symbol compares it with that list to tell file scope from an inner
// one.
compunit_symtab *dwarf2_cu::start_symtab(const char *name, const char *comp_dir, uint64_t low_pc) {
  zek_assert_as(m_builder == nullptr, "m_builder == nullptr");
  m_builder = std::make_unique<buildsym_compunit>(of(), name, comp_dir, lang, low_pc);
  scope_symbols = m_builder->file_symbols();
  // The unit's own version; the header read allows only 2 to 5.
  static const char *const formats[] = {"DWARF 2", "DWARF 3", "DWARF 4", "DWARF 5"};
  // Version 2 selects formats[0] and version 5 selects formats[3]; the range test keeps the index
  // inside the array and falls back to a name without a version.
  unsigned version = header.version;
  m_builder->set_debug_format_text(version >= 2 && version <= 5 ? formats[version - 2] : "DWARF");
  m_builder->set_producer_text(producer);
  // Cleared for each new symtab and set by the namespace, module and import tags. read_func_scope
  // consults it when it decides whether a Rust or Fortran block gets a namespace scope.
  namespace_info_seen = false;
  m_builder->get_compunit_symtab()->objc_messages = objc_messages;
  return m_builder->get_compunit_symtab();
}

// Type units with the same line table share one compunit. The first unit starts a fresh symtab and
// stores the symtab of each file entry in the group; a later one opens a builder on the existing
// compunit and copies those symtabs into its own header.
void dwarf2_cu::setup_type_unit_groups(die_info *die) {
  zek_assert_as(per_cu->is_debug_types, "per_cu->is_debug_types");
  signatured_type *sig = as_signatured_type(per_cu);
  attribute *stmt_list = die_attr(die, DW_AT_stmt_list, this);
  // Under a name index no psymtab build has grouped the unit.
  if (!sig->type_unit_group) sig->type_unit_group = type_unit_group_for(this, stmt_list);
  auto *group = static_cast<type_unit_group *>(sig->type_unit_group);
  // finish_type_unit sets group->compunit once the first unit has been completed, so a null here
  // means that no unit of the group has produced one yet.
  bool first = group->compunit == nullptr;
  line_header_up decoded;
  if (stmt_list) decoded = decode_line_header(stmt_list->u.unsnd, this);
  if (first) {
    start_symtab("", nullptr, 0);
  } else {
    zek_assert_as(m_builder == nullptr, "m_builder == nullptr");
    compunit_symtab *cust = group->compunit;
    // The builder is opened on the group's compunit instead of a new one, with the language of its
    // first file, or this unit's own language when it has no files.
    m_builder = std::make_unique<buildsym_compunit>(
        of(), "", cust->dirname, cust->filetabs ? cust->filetabs->lang : lang, 0, cust);
    scope_symbols = m_builder->file_symbols();
  }
  if (!decoded) return;
  // The header now belongs to the unit, and line_header_die names the DIE whose process_die_scope
  // deletes it. The two must be set together.
  delete lh;
  lh = decoded.release();
  line_header_die = die;
  if (first) {
    // The array is on the objfile's obstack because later units of the group read it after this
    // unit's header has been deleted.
    group->num_symtabs = lh->file_names.size();
    group->symtabs = static_cast<symtab **>(
        obstack_alloc(&of()->objfile_obstack, group->num_symtabs * sizeof(symtab *)));
    for (size_t i = 0; i < lh->file_names.size(); ++i) {
      line_file_entry &fe = lh->file_names[i];
      start_subfile_in_dir(this, fe.name, lh->file_dir(fe));
      subfile *sf = m_builder->get_current_subfile();
      // A subfile may already have a symtab, as when two file entries lead to the same subfile;
      // that one is then shared rather than a second being added to the compunit.
      if (!sf->st)
        sf->st = add_symtab_to_compunit(m_builder->get_compunit_symtab(), sf->name.c_str());
      fe.st = sf->st;
      group->symtabs[i] = sf->st;
    }
  } else {
    // Units of one group name one line table; a hostile one naming more
    // files than the first leaves the rest without a symtab.
    for (size_t i = 0; i < lh->file_names.size() && i < group->num_symtabs; ++i)
      lh->file_names[i].st = group->symtabs[i];
  }
}

void handle_DW_AT_stmt_list(die_info *die, dwarf2_cu *cu, const char *comp_dir, uint64_t lowpc) {
  zek_assert_as(!cu->per_cu->is_debug_types, "! cu->per_cu->is_debug_types");
  attribute *attr = die_attr(die, DW_AT_stmt_list, cu);
  if (!attr) return;
  line_header_up lh = decode_line_header(attr->u.unsnd, cu);
  if (!lh) return;
  // Ownership moves from the unique pointer to the unit before the program is decoded. If decoding
  // raises an error, process_die_scope for this DIE still finds the header through line_header_die
  // and deletes it.
  delete cu->lh;
  cu->lh = lh.release();
  cu->line_header_die = die;
  decode_line_program(cu->lh, comp_dir, cu, true, lowpc, die->tag == DW_TAG_compile_unit);
}

void dwarf_process_die(die_info *die, dwarf2_cu *cu) {
  // Nesting depth comes from the input and each level uses native stack, so recursion is bounded
  // here. The DIE at the limit is dropped together with everything below it, and its siblings are
  // handled the same way. The test precedes process_die_scope, which raises the depth.
  if (cu->process_depth >= max_die_nesting) {
    complaint("DIEs nested too deeply at DIE at %s [in module %s]",
              prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
    return;
  }
  process_die_scope scope(die, cu);
  switch (die->tag) {
    // These tags make no symbol here. The types among them are built when a symbol's type refers
    // to them.
    case 0:
    case DW_TAG_array_type:
    case DW_TAG_pointer_type:
    case DW_TAG_reference_type:
    case DW_TAG_rvalue_reference_type:
    case DW_TAG_string_type:
    case DW_TAG_subroutine_type:
    case DW_TAG_set_type:
    case DW_TAG_ptr_to_member_type:
    case DW_TAG_common_inclusion:
      break;
    case DW_TAG_compile_unit:
    case DW_TAG_partial_unit:
    case DW_TAG_type_unit:
      // Only the unit's own top DIE opens a unit scope: one met anywhere
      // else would start a second builder over the first.
      if (die != cu->unit_die) {
        complaint("%s at %s inside the unit at %s is ignored [in module %s]", tag_name(die->tag),
                  prefixed_hex_string(die->sect_off), prefixed_hex_string(cu->per_cu->sect_off),
                  objfile_name(cu->of()));
        break;
      }
      if (die->tag == DW_TAG_type_unit)
        read_type_unit_scope(die, cu);
      else
        read_unit_scope(die, cu);
      break;
    case DW_TAG_subprogram:
      // The flag has to be set before read_func_scope runs, because that function reads it when it
      // finishes the block. An enclosing Fortran subprogram finishes after its nested ones, so it
      // sees the flag as well.
      if (cu->lang == language_fortran && die->parent && die->parent->tag == DW_TAG_subprogram)
        cu->namespace_info_seen = true;
      read_func_scope(die, cu);
      break;
    case DW_TAG_inlined_subroutine:
      read_func_scope(die, cu);
      break;
    case DW_TAG_lexical_block:
    case DW_TAG_try_block:
    case DW_TAG_catch_block:
      dwarf_read_block_scope(die, cu);
      break;
    case DW_TAG_call_site:
    case DW_TAG_GNU_call_site:
      read_call_site_scope(die, cu);
      break;
    case DW_TAG_base_type:
    case DW_TAG_subrange_type:
    case DW_TAG_typedef:
      read_typed_symbol(die, cu);
      break;
    case DW_TAG_enumeration_type:
      process_enumeration_scope(die, cu);
      break;
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
      dwarf_process_struct_scope(die, cu);
      break;
    case DW_TAG_namespace:
      cu->namespace_info_seen = true;
      read_namespace_scope(die, cu);
      break;
    case DW_TAG_module:
      // A module's symbol, then its members.
      cu->namespace_info_seen = true;
      new_symbol(die, dwarf_read_type(die, cu), cu);
      process_children(die, cu);
      break;
    case DW_TAG_imported_unit:
      read_imported_unit(die, cu);
      break;
    case DW_TAG_imported_declaration:
    case DW_TAG_imported_module:
      cu->namespace_info_seen = true;
      // Only a Fortran use may have children, namely its rename list. The complaint does not stop
      // the import from being read.
      if (die->child && die->child->tag != 0 &&
          (die->tag == DW_TAG_imported_declaration || cu->lang != language_fortran))
        complaint("Tag '%s' has unexpected children", tag_name(die->tag));
      read_import_statement(die, cu);
      break;
    case DW_TAG_variable:
      dwarf_read_variable(die, cu);
      break;
    case DW_TAG_common_block:
      dwarf_read_common_block(die, cu);
      break;
    default:
      // A null type makes new_symbol take the type from the DIE. Tags it does not know end in its
      // own complaint.
      new_symbol(die, nullptr, cu);
      break;
  }
}

void dwarf_read_variable(die_info *die, dwarf2_cu *cu) {
  // A Rust vtable's type names the concrete type whose methods it holds.
  symbol *space = nullptr;
  // A type given by signature is left out here, since this path follows the reference to a DIE.
  // When the type DIE names a containing type, the larger vtable symbol is allocated up front and
  // passed to new_symbol to be filled in, because a plain symbol could not hold concrete_type.
  attribute *type_attr = die_attr(die, DW_AT_type, cu);
  if (cu->lang == language_rust && type_attr && type_attr->form_is_ref() &&
      type_attr->form != DW_FORM_ref_sig8) {
    dwarf2_cu *type_cu = cu;
    die_info *type_die = follow_die_reference(die, type_attr, &type_cu);
    if (die_attr(type_die, DW_AT_containing_type, type_cu)) {
      rust_vtable_symbol *vtable = new_rust_vtable_symbol(cu->of());
      vtable->concrete_type = dwarf_containing_type(type_die, type_cu);
      space = vtable;
    }
  }
  // new_symbol returns null just when the DIE has no name, so what follows concerns nameless DIEs.
  // An instance is recorded only if it has both an origin and a location; one origin can collect
  // several instances, keyed by the origin's section offset.
  if (new_symbol(die, nullptr, cu, space)) return;
  // A nameless concrete instance is found again through its origin.
  dwarf2_cu *origin_cu = cu;
  attribute *origin = die_attr(die, DW_AT_abstract_origin, cu);
  if (!origin || !die_attr(die, DW_AT_location, cu)) return;
  die_info *abstract = follow_die_reference(die, origin, &origin_cu);
  cu->per_cu->per_objfile->concrete_instances[abstract->sect_off].push_back(die->sect_off);
}

namespace {

bool form_is_section_offset(unsigned form) {
  return form == DW_FORM_data4 || form == DW_FORM_data8 || form == DW_FORM_sec_offset;
}

}  // namespace

// Gives a common block member a location expression that adds the member's offset to the block's
// address. The expression calls the common block DIE's own location instead of copying it. The
// bytes and the baton are put on the objfile's obstack because the symbol keeps pointing to them.
void mark_common_block_symbol_computed(symbol *sym, die_info *common_die,
                                       const attribute *common_loc, const attribute *member_loc,
                                       dwarf2_cu *cu) {
  zek_assert_as(common_loc && common_loc->form_is_block(), "attr_form_is_block (common_loc)");
  zek_assert_as(member_loc && (member_loc->form_is_block() || member_loc->form_is_constant()),
                "attr_form_is_block (member_loc) || attr_form_is_constant (member_loc)");
  objfile *of = cu->of();
  auto *baton = new (obstack_alloc(&of->objfile_obstack, sizeof(dwarf2_locexpr_baton)))
      dwarf2_locexpr_baton();
  baton->per_cu = cu->per_cu;
  zek_assert_as(baton->per_cu, "baton->per_cu");
  unsigned address_size = cu->header.address_size;
  // The fixed part is 6 bytes: the call opcode, its 4-byte operand and the final plus. A constant
  // offset adds an opcode and an address, so with 8-byte addresses the total is 6 + 1 + 8 = 15; a
  // 3-byte offset block gives 9.
  size_t size = 6 + (member_loc->form_is_block() ? member_loc->u.blk->size : 1 + address_size);
  auto *bytes = static_cast<zek_byte *>(obstack_alloc(&of->objfile_obstack, size));
  zek_byte *ptr = bytes;
  bool big = section_cursor(cu->per_cu->section).big_endian();
  // Writes the low n bytes of v in the section's byte order. For 0x01020304 and n = 4, big endian
  // shifts by 24 first and emits 01, while little endian starts with 04.
  auto put = [&](uint64_t v, unsigned n) {
    for (unsigned i = 0; i < n; ++i) *ptr++ = zek_byte(v >> (8 * (big ? n - 1 - i : i)));
  };
  // The member's address: the block's own location, then the member's offset.
  *ptr++ = DW_OP_call4;
  // The operand of DW_OP_call4 counts from the start of the unit, not of the section: a common
  // block at 0x250 in a unit at 0x200 is written as 0x50.
  put(common_die->sect_off - cu->per_cu->sect_off, 4);
  if (member_loc->form_is_constant()) {
    *ptr++ = DW_OP_addr;
    put(uint64_t(constant_attr_value(member_loc, 0)), address_size);
  } else {
    std::memcpy(ptr, member_loc->u.blk->data, member_loc->u.blk->size);
    ptr += member_loc->u.blk->size;
  }
  *ptr++ = DW_OP_plus;
  // Ties the size computed above to the bytes written, so a change to one without the other is
  // noticed here.
  zek_assert_as(size_t(ptr - bytes) == size, "ptr - baton->data == baton->size");
  baton->data = bytes;
  baton->size = size;
  sym->location_baton = baton;
  sym->set_aclass_index(dwarf_symbol_impls().locexpr);
}

void dwarf_read_common_block(die_info *die, dwarf2_cu *cu) {
  attribute *loc = die_attr(die, DW_AT_location, cu);
  // An unusable block location is treated as absent. The members are still made, but the address
  // computation from a member offset is then skipped.
  if (loc && !loc->form_is_block()) {
    if (form_is_section_offset(loc->form))
      complaint("location expression too complex");
    else
      complaint("invalid attribute class or form for '%s' in '%s'", "DW_AT_location",
                "common block member");
    loc = nullptr;
  }
  if (!die->child) return;
  objfile *of = cu->of();
  size_t children = 0;
  for (die_info *child = die->child; child && child->tag; child = child->sibling) ++children;
  // common_block already has room for one entry, so only the others are added: three children need
  // two extra pointers. The count can be 0 when the child list holds nothing but its terminator,
  // and children - 1 would wrap without the test.
  size_t bytes = sizeof(common_block) + (children ? children - 1 : 0) * sizeof(symbol *);
  auto *record = static_cast<common_block *>(obstack_alloc(&of->objfile_obstack, bytes));
  std::memset(static_cast<void *>(record), 0, bytes);
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    symbol *sym = new_symbol(child, nullptr, cu);
    // Nameless children make no symbol, so n_entries can end up smaller than the number of
    // children the record has room for.
    if (sym) record->contents[record->n_entries++] = sym;
    attribute *member_loc = die_attr(child, DW_AT_data_member_location, cu);
    if (!member_loc) continue;
    // The attribute is complained about but still used: if the block has a location and the member
    // a symbol, the computed location replaces the one new_symbol chose.
    complaint("Variable in common block has DW_AT_data_member_location - DIE at %s [in module %s]",
              prefixed_hex_string(child->sect_off), objfile_name(of));
    if (form_is_section_offset(member_loc->form) ||
        !(member_loc->form_is_constant() || member_loc->form_is_block()))
      complaint("location expression too complex");
    else if (loc && sym)
      mark_common_block_symbol_computed(sym, die, loc, member_loc, cu);
  }
  // A common block without a name gets no symbol, and its record is then attached to nothing.
  if (symbol *sym = new_symbol(die, objfile_builtin_types(of)->ot_void, cu))
    sym->value.common = record;
}

// The decoded value takes one of four forms, tested in this order: unreadable, a location baton, a
// run of bytes, or an integer. The storage class set here tells readers of the symbol which member
// of its value is in use, so class and value must be changed together.
void dwarf_symbol_const_value(const attribute *attr, symbol *sym, dwarf2_cu *cu) {
  dwarf_const_value v = dwarf2_const_value_attr(attr, sym->sym_type, symbol_source_name(sym),
                                                &cu->of()->objfile_obstack, cu);
  if (v.unreadable) {
    sym->set_aclass_index(LOC_OPTIMIZED_OUT);
  } else if (v.baton) {
    sym->location_baton = v.baton;
    sym->set_aclass_index(dwarf_symbol_impls().locexpr);
  } else if (v.bytes) {
    // The value is read as many bytes as its type has: fewer bytes than
    // that (damaged debug information, complained about above) are no value.
    type *t = sym->sym_type;
    while (t && TYPE_CODE(t) == TYPE_CODE_TYPEDEF && TYPE_TARGET_TYPE(t)) t = TYPE_TARGET_TYPE(t);
    // The length is taken from the type behind the typedefs. An 8-byte type with only 4 bytes of
    // value becomes optimized out, since reading it would run past the data; a longer run is
    // accepted.
    if (t && TYPE_LENGTH(t) > v.size) {
      sym->set_aclass_index(LOC_OPTIMIZED_OUT);
      return;
    }
    sym->value.bytes = v.bytes;
    sym->set_aclass_index(LOC_CONST_BYTES);
  } else {
    sym->value.ivalue = v.value;
    sym->set_aclass_index(LOC_CONST);
  }
}

void dwarf_decode_symbol_location(const attribute *attr, symbol *sym, dwarf2_cu *cu) {
  // An empty location block means the variable exists in the source but has no place in the
  // program.
  if (attr->form_is_block() && attr->u.blk->size == 0) {
    sym->set_aclass_index(LOC_OPTIMIZED_OUT);
    return;
  }
  uint64_t addr;
  if (attr->form_is_block() && dwarf_block_single_address(attr->u.blk, cu, &addr)) {
    objfile *of = cu->of();
    // An address in no section (0, or hostile) stays as written: the
    // debug info is the input's, so it is no internal error.
    sym->section_index = short(objfile_section_holding(of, addr));
    // The section decides the relocation offset: an address of 0x1000 found in a section with
    // offset 0x400 is stored as 0x1400.
    sym->value.address =
        sym->section_index < 0 ? addr : addr + objfile_section_offset(of, sym->section_index);
    sym->set_aclass_index(LOC_STATIC);
    return;
  }
  // Whatever is not one fixed address, such as a register, a frame offset or a location list, is
  // kept in encoded form and worked out when the value is wanted.
  dwarf2_symbol_mark_computed(attr, sym, cu, false);
}

namespace {

// The symbol's declaration file: the symtab of its line-table entry.
void set_symbol_file(die_info *die, symbol *sym, dwarf2_cu *cu) {
  // An inlined subroutine gets the file of the call, not of the function's declaration; new_symbol
  // makes the same choice for the line, so the pair describes one place.
  attribute *file =
      die_attr(die, die->tag == DW_TAG_inlined_subroutine ? DW_AT_call_file : DW_AT_decl_file, cu);
  if (!file) return;
  line_file_entry *fe = cu->lh ? cu->lh->file_name_at(file->u.unsnd) : nullptr;
  if (!fe) {
    complaint("file index out of range");
    return;
  }
  sym->sym_symtab = fe->st;
}

// The list of a variable, constant or member, by its location.
pending **variable_list(die_info *die, symbol *sym, dwarf2_cu *cu) {
  buildsym_compunit *builder = cu->get_builder();
  pending **scope = cu->scope_symbols;
  // An external variable goes on the global list only when met at file level. One declared inside
  // a function stays in that function's scope, where lookups from within it find it.
  pending **global_or_scope = scope == builder->file_symbols() ? builder->global_symbols() : scope;
  bool external = attr_flag(die, DW_AT_external, cu);
  // A variable of type void would have no size to read, so it is given the type int.
  if (sym->sym_type && TYPE_CODE(sym->sym_type) == TYPE_CODE_VOID)
    sym->sym_type = objfile_builtin_types(cu->of())->ot_int;
  // A constant value takes precedence over a location. An external constant goes on the global
  // list even inside a function, unlike a variable with a location.
  if (attribute *value = die_attr(die, DW_AT_const_value, cu)) {
    if (die->tag == DW_TAG_member)
      zek_assert_as(dwarf_die_is_declaration(die, cu), "die_is_declaration (die, cu)");
    dwarf_symbol_const_value(value, sym, cu);
    return external ? builder->global_symbols() : scope;
  }
  if (attribute *loc = die_attr(die, DW_AT_location, cu)) {
    dwarf_decode_symbol_location(loc, sym, cu);
    dwarf_fix_llvm_sparc_struct_return_local(die, sym, cu);
    if (die->tag == DW_TAG_variable) dwarf_fix_llvm_sparc_word_order(die, sym, cu);
    // Members of a Fortran common block stay in the current scope even when marked external,
    // because each program unit can give the same storage its own names.
    if (cu->lang == language_fortran && die->parent && die->parent->tag == DW_TAG_common_block)
      external = false;
    // An address of 0 in an objfile with no section there means the linker discarded the variable.
    // Null keeps the symbol out of the lists, though new_symbol still returns it.
    if (sym->aclass() == LOC_STATIC && sym->value.address == 0 &&
        !cu->per_cu->per_objfile->section_at_zero)
      return nullptr;
    return external ? global_or_scope : scope;
  }
  if (cu->lang == language_fortran && die->parent && die->parent->tag == DW_TAG_common_block)
    return scope;
  // An external variable with a type but no location is defined elsewhere. It is listed so that
  // its type can be found, with a class saying that the address is not known here.
  if (external && die_attr(die, DW_AT_type, cu)) {
    sym->set_aclass_index(LOC_UNRESOLVED);
    return global_or_scope;
  }
  if (dwarf_die_is_declaration(die, cu)) return nullptr;
  // What remains is a definition without value or location. It keeps the class new_symbol set at
  // the start and is listed, so that a lookup can report it as optimized out rather than unknown.
  zek_assert_as(sym->aclass() == LOC_OPTIMIZED_OUT, "SYMBOL_CLASS (sym) == LOC_OPTIMIZED_OUT");
  return scope;
}

}  // namespace

// Makes the symbol for a DIE and appends it to the pending list its tag calls for. A caller that
// needs a larger symbol object, as for templated functions and Rust vtables, passes it in space. A
// null result means the DIE has no name; a symbol that belongs on no list is still returned, and
// template arguments depend on that.
symbol *new_symbol(die_info *die, type *t, dwarf2_cu *cu, symbol *space) {
  objfile *of = cu->of();
  uint64_t base = text_base(cu);
  const char *name = dwarf_die_name(die, cu);
  if (!name) return nullptr;
  buildsym_compunit *builder = cu->get_builder();
  symbol *sym = space ? space : new_symbol(of);
  sym->lang = cu->lang;
  symbol_set_names(sym, dwarf_physical_name(name, die, cu), false, of->shared_data);
  // A Fortran linkage name that does not demangle is searched by the
  // name its module qualifies.
  if (cu->lang == language_fortran && !sym->source_name) {
    sym->source_name = dwarf_qualified_name(name, die, cu, false);
    if (sym->linkage_name && sym->source_name && of->shared_data)
      record_linkage_search_name(of->shared_data, sym->linkage_name, sym->source_name);
  }
  sym->domain = VAR_DOMAIN;
  // The default for a symbol that gets no value or location below; variable_list asserts it in its
  // last case.
  sym->set_aclass_index(LOC_OPTIMIZED_OUT);
  sym->sym_type = t ? t : dwarf_die_type(die, cu);
  if (attribute *line = die_attr(
          die, die->tag == DW_TAG_inlined_subroutine ? DW_AT_call_line : DW_AT_decl_line, cu))
    sym->line = unsigned(line->u.unsnd & 0xffff);
  set_symbol_file(die, sym, cu);

  pending **scope = cu->scope_symbols;
  pending **list = nullptr;
  // C++ types and enumerators at file level go on the global list instead of the file's own.
  // Inside a function scope_symbols is a different list, so a local class stays local.
  bool cplus_file_level = scope == builder->file_symbols() && cu->lang == language_cplus;
  switch (die->tag) {
    case DW_TAG_label:
      sym->set_aclass_index(LOC_LABEL);
      sym->domain = LABEL_DOMAIN;
      sym->sym_type = objfile_builtin_types(of)->ot_core_addr;
      if (attribute *low = die_attr(die, DW_AT_low_pc, cu)) sym->value.address = low->u.addr + base;
      list = scope;
      break;
    case DW_TAG_subprogram:
      sym->set_aclass_index(LOC_BLOCK);
      // Fortran and Ada subprograms are listed as global whether or not they are marked external.
      list = attr_flag(die, DW_AT_external, cu) || cu->lang == language_fortran ||
                     cu->lang == language_ada
                 ? builder->global_symbols()
                 : scope;
      break;
    case DW_TAG_inlined_subroutine:
      sym->set_aclass_index(LOC_BLOCK);
      list = scope;
      break;
    case DW_TAG_variable:
    case DW_TAG_constant:
    case DW_TAG_member:
      list = variable_list(die, sym, cu);
      break;
    case DW_TAG_formal_parameter: {
      context_stack *ctx = builder->current_context();
      // A context has a name only if read_func_scope opened it. A formal parameter met directly in
      // a block, such as the variable of a catch block, is therefore an ordinary local and not an
      // argument.
      sym->is_argument = ctx && ctx->name;
      // The adjustments work on the location just decoded, so they must follow it. A constant
      // value is read after them and replaces the location if the DIE has both.
      if (attribute *loc = die_attr(die, DW_AT_location, cu)) {
        dwarf_decode_symbol_location(loc, sym, cu);
        dwarf_fix_llvm_sparc_word_order(die, sym, cu);
        dwarf_fix_llvm_sparc_split_argument(die, sym, cu);
        dwarf_fix_llvm_sparc_stack_aggregate_argument(die, sym, cu);
      }
      if (attribute *value = die_attr(die, DW_AT_const_value, cu))
        dwarf_symbol_const_value(value, sym, cu);
      list = scope;
      break;
    }
    case DW_TAG_unspecified_parameters:
      break;
    case DW_TAG_template_type_parameter:
      // Template arguments belong to their template, not to a block.
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = STRUCT_DOMAIN;
      break;
    case DW_TAG_template_value_parameter:
      // Called to set the value or location only; the list it returns is ignored because a
      // template argument belongs to no block.
      variable_list(die, sym, cu);
      break;
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_set_type:
    case DW_TAG_enumeration_type:
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = STRUCT_DOMAIN;
      // In these languages a type still without a name takes it from its symbol, so that the type
      // prints under the name it is looked up by.
      if (sym->sym_type && !TYPE_NAME(sym->sym_type) &&
          (cu->lang == language_cplus || cu->lang == language_d || cu->lang == language_rust ||
           cu->lang == language_ada))
        TYPE_NAME(sym->sym_type) = symbol_search_name(sym);
      list = cplus_file_level ? builder->global_symbols() : scope;
      break;
    case DW_TAG_namespace:
      sym->set_aclass_index(LOC_TYPEDEF);
      list = builder->global_symbols();
      break;
    case DW_TAG_module:
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = MODULE_DOMAIN;
      list = builder->global_symbols();
      break;
    case DW_TAG_typedef:
    case DW_TAG_base_type:
    case DW_TAG_subrange_type:
      sym->set_aclass_index(LOC_TYPEDEF);
      list = scope;
      break;
    case DW_TAG_enumerator:
      if (attribute *value = die_attr(die, DW_AT_const_value, cu))
        dwarf_symbol_const_value(value, sym, cu);
      list = cplus_file_level ? builder->global_symbols() : scope;
      break;
    case DW_TAG_common_block:
      sym->set_aclass_index(LOC_COMMON_BLOCK);
      sym->domain = COMMON_BLOCK_DOMAIN;
      list = scope;
      break;
    default:
      complaint("unsupported tag: '%s'", tag_name(die->tag));
      break;
  }
  if (list) append_pending_symbol(sym, list);
  return sym;
}

namespace {

// Ends a processed unit into its compunit and frees its builder.
compunit_symtab *finish_compile_unit(dwarf2_cu *cu, language pretend) {
  // The language the unit was queued under is in force from the start; read_unit_scope may replace
  // it from the unit DIE, so later tests read cu->lang again.
  cu->lang = pretend;
  // Only a unit DIE starts the builder its children need.
  unsigned tag = cu->unit_die->tag;
  if (tag != DW_TAG_compile_unit && tag != DW_TAG_partial_unit) {
    complaint("unit at %s does not begin with a unit DIE but with %s [in module %s]",
              prefixed_hex_string(cu->per_cu->sect_off), tag_name(tag), objfile_name(cu->of()));
    return nullptr;
  }
  dwarf_process_die(cu->unit_die, cu);
  // These steps wait until the whole tree has been processed, since they concern types the walk
  // has collected or built.
  compute_delayed_physnames(cu);
  if (cu->lang == language_rust) rust_union_quirks(cu);
  buildsym_compunit *builder = cu->m_builder.get();
  if (!builder) return nullptr;
  uint64_t lowpc, highpc;
  dwarf_scope_pc_bounds(cu->unit_die, &lowpc, &highpc, cu);
  // The symtab is ended in two steps so that the unit's ranges can be recorded on the static block
  // in between. A null static block skips the ranges but still goes through the second step.
  block *static_block = builder->end_symtab_static_block(highpc + text_base(cu), false, true);
  if (static_block) record_block_ranges(cu->unit_die, static_block, text_base(cu), cu);
  compunit_symtab *cust =
      builder->end_symtab_after_static_block(static_block, cu->of()->sect_index_text, false);
  dwarf_move_call_sites(cu, cust);
  // The first file takes the unit's language, except that in a C unit a language already known for
  // that file is kept.
  if (cust && cust->filetabs &&
      !(cu->lang == language_c && cust->filetabs->lang != language_unknown))
    cust->filetabs->lang = cu->lang;
  // scope_symbols points into the builder, so it is cleared together with it.
  cu->m_builder.reset();
  cu->scope_symbols = nullptr;
  return cust;
}

// Ends a processed type unit: the first of its group makes the group's
// compunit, the others add their symbols to it.
compunit_symtab *finish_type_unit(dwarf2_cu *cu, language pretend) {
  cu->lang = pretend;
  if (cu->unit_die->tag != DW_TAG_type_unit) {
    complaint("unit at %s does not begin with a unit DIE but with %s [in module %s]",
              prefixed_hex_string(cu->per_cu->sect_off), tag_name(cu->unit_die->tag),
              objfile_name(cu->of()));
    return nullptr;
  }
  dwarf_process_die(cu->unit_die, cu);
  compute_delayed_physnames(cu);
  if (cu->lang == language_rust) rust_union_quirks(cu);
  buildsym_compunit *builder = cu->m_builder.get();
  auto *group = static_cast<type_unit_group *>(as_signatured_type(cu->per_cu)->type_unit_group);
  if (!builder || !group) return nullptr;
  compunit_symtab *cust;
  // The first unit ends its symtab in expandable form, and storing the compunit in the group is
  // what sends later units of the group down the other branch. Those add to the same compunit and
  // return it again, so several type units can yield the same pointer.
  if (group->compunit == nullptr) {
    cust = builder->end_symtab_expandable(0, cu->of()->sect_index_text);
    group->compunit = cust;
    if (cust && cust->filetabs && !(cu->lang == language_c && cust->filetabs->lang != language_c))
      cust->filetabs->lang = cu->lang;
  } else {
    builder->augment_type_symtab();
    cust = group->compunit;
  }
  cu->m_builder.reset();
  cu->scope_symbols = nullptr;
  return cust;
}

// Where a unit expanded for another one keeps its compunit: its quick
// data under a name index, else its partial symtab (then read in).
void record_unit_compunit(dwarf2_per_cu_data *unit, compunit_symtab *cust) {
  // The unit the caller asked for is not recorded here: dwarf_expand_unit returns its compunit and
  // leaves storing it to the caller. A unit with neither an index nor a partial symtab keeps no
  // record.
  if (unit->per_objfile->using_index) {
    unit_quick_data *quick = unit_quick(unit);
    quick->expanded = true;
    quick->compunit = cust;
  } else if (auto *pst = static_cast<partial_symtab *>(unit->v)) {
    pst->readin = true;
    pst->cust = cust;
  }
}

// The counterpart of record_unit_compunit; null means that no compunit has been stored for the
// unit.
compunit_symtab *unit_compunit(dwarf2_per_cu_data *unit) {
  if (unit->per_objfile->using_index) return unit_quick(unit)->compunit;
  auto *pst = static_cast<partial_symtab *>(unit->v);
  return pst ? pst->cust : nullptr;
}

// Depth first in import order, each unit once; a type unit's compunit
// (shared by its group) only the first time it is met.  An explicit stack:
// import chains can be longer than the native stack is deep.
std::vector<compunit_symtab *> collect_includes(dwarf2_per_cu_data *top,
                                                compunit_symtab *top_cust) {
  std::vector<compunit_symtab *> result;
  std::unordered_set<dwarf2_per_cu_data *> units_seen{top};
  std::unordered_set<compunit_symtab *> compunits_seen;
  std::vector<std::pair<dwarf2_per_cu_data *, compunit_symtab *>> work;
  // Imports are pushed in reverse so that the first one is popped first. If a unit imports A and
  // then B, A and what A imports are handled before B.
  auto push_imports = [&](dwarf2_per_cu_data *unit, compunit_symtab *cust) {
    if (unit->imported_units)
      for (auto it = unit->imported_units->rbegin(); it != unit->imported_units->rend(); ++it)
        work.emplace_back(*it, cust);
  };
  push_imports(top, top_cust);
  while (!work.empty()) {
    auto [unit, importer] = work.back();
    work.pop_back();
    // The set starts with the top unit itself, so an import cycle that leads back to it neither
    // loops nor lists it among its own includes.
    if (!units_seen.insert(unit).second) continue;
    compunit_symtab *cust = unit_compunit(unit);
    if (cust != nullptr) {
      if (!unit->is_debug_types || compunits_seen.insert(cust).second) result.push_back(cust);
      // The first importer to reach a compunit stays its user; later ones leave it unchanged.
      if (cust->user == nullptr) cust->user = importer;
    }
    // A unit without a compunit adds nothing to the result, but its imports are still followed.
    push_imports(unit, cust);
  }
  return result;
}

}  // namespace

// Run this after the compunits have been stored. The one returned by dwarf_expand_unit counts as
// stored only when the caller has done so; until then unit_compunit gives null for it, and the
// unit is passed over before the list is cleared.
void compute_just_expanded_includes(dwarf2_per_objfile *state) {
  for (dwarf2_per_cu_data *unit : state->just_expanded_units) {
    compunit_symtab *cust = unit_compunit(unit);
    if (unit->is_debug_types || !unit->imported_units || unit->imported_units->empty() ||
        cust == nullptr)
      continue;
    std::vector<compunit_symtab *> result = collect_includes(unit, cust);
    // The list ends with a null pointer, so three includes take four slots.
    auto **includes = static_cast<compunit_symtab **>(obstack_alloc(
        &state->of->objfile_obstack, (result.size() + 1) * sizeof(compunit_symtab *)));
    std::copy(result.begin(), result.end(), includes);
    includes[result.size()] = nullptr;
    cust->includes = includes;
  }
  state->just_expanded_units.clear();
}

// Expands a unit and whatever gets queued on the way, and returns the requested unit's compunit,
// or null when it was already expanded or produced none. Compunits of the other units are recorded
// as they are finished.
compunit_symtab *dwarf_expand_unit(dwarf2_per_cu_data *per_cu, bool skip_partial) {
  compunit_symtab *wanted = nullptr;
  std::vector<dwarf2_queue_item> &queue = dwarf2_queue();
  // The queue is shared by expansions, so entries left behind by an error would be met by the next
  // request. This is released only after the loop has completed and the queue is empty.
  scope_exit clean_queue_on_error([] { dwarf2_queue_cleanup(); });
  {
    // Loading may already queue the units the unit DIE refers to.
    if (!per_cu->cu) {
      if (per_cu->is_debug_types)
        load_full_type_unit(per_cu);
      else
        load_full_comp_unit(per_cu, skip_partial, language_minimal);
    }
    // Loading may already have queued this unit, and a second entry would add nothing.
    if (!per_cu->queued) queue_unit(per_cu, language_minimal);
    const mapped_index *index = per_cu->per_objfile->loaded_zek_index.get();
    // With an index older than version 8 and no package file, a unit that came from a .dwo file
    // brings that file's type units along. Version 7 meets the test and version 8 does not.
    if (!per_cu->is_debug_types && per_cu->cu && per_cu->cu->dwo_unit && index &&
        index->version < 8 && get_dwp_file(per_cu->per_objfile) == nullptr)
      queue_and_load_all_dwo_tus(per_cu);
    // Units reached while expanding are queued behind the current one.
    for (size_t i = 0; i < queue.size(); ++i) {
      dwarf2_queue_item item = queue[i];
      dwarf2_per_cu_data *unit = item.per_cu;
      // An included unit expanded by an earlier request is queued again
      // when it was aged out; it keeps its first compunit.
      if (!unit->symtab_read && unit->cu && unit->cu->unit_die) {
        // Set before the unit is processed, so that reaching it again through another unit does
        // not expand it a second time.
        unit->symtab_read = true;
        compunit_symtab *cust = unit->is_debug_types ? finish_type_unit(unit->cu, item.pretend)
                                                     : finish_compile_unit(unit->cu, item.pretend);
        if (cust) cust->unit_order = dwarf_unit_order(unit);
        if (unit == per_cu)
          wanted = cust;
        else
          record_unit_compunit(unit, cust);
        if (!unit->is_debug_types) unit->per_objfile->just_expanded_units.push_back(unit);
      }
      // Cleared even for a unit that was skipped, so that a later request can queue it again.
      unit->queued = false;
    }
    queue.clear();
  }
  clean_queue_on_error.release();
  // Ageing waits until the loop has ended, because the loop still needs the loaded DIEs of the
  // queued units.
  age_cached_units(per_cu->per_objfile);
  return wanted;
}

// ---------------------------------------------------------------------------
// Function, block and call-site scopes.

namespace {

const char *offset_text(uint64_t offset) { return prefixed_hex_string(offset); }

bool is_template_param(const die_info *die) {
  return die->tag == DW_TAG_template_type_parameter || die->tag == DW_TAG_template_value_parameter;
}

// In C++ the using directives of the declarations a definition links to
// apply inside it; a chain that comes back on itself stops.
void process_declaration_imports(die_info *die, dwarf2_cu *cu) {
  // Follows DW_AT_specification from DIE to DIE. decl_cu moves along with the links, since a
  // declaration can lie in another unit and its children must be processed with that unit. An
  // import already in progress is skipped, as process_die_scope would assert on it.
  std::unordered_set<const die_info *> seen{die};
  dwarf2_cu *decl_cu = cu;
  for (attribute *link = own_attr(die, DW_AT_specification); link;) {
    die_info *decl = follow_die_reference(die, link, &decl_cu);
    if (!seen.insert(decl).second) break;
    for (die_info *c = decl->child; c && c->tag != 0; c = c->sibling)
      if (c->tag == DW_TAG_imported_module && !c->in_process) dwarf_process_die(c, decl_cu);
    die = decl;
    link = own_attr(die, DW_AT_specification);
  }
}

}  // namespace

void read_func_scope(die_info *die, dwarf2_cu *cu) {
  // An inlined call is shown as a function only when its call line and file are known, because its
  // symbol takes its position from them. Otherwise it is read as a plain block, which still keeps
  // its variables.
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
  // Without usable bounds there is no block to build, so the children are left out too. For an
  // external function this is ordinary, as with a declaration, and passes without a complaint.
  if (dwarf_pc_bounds(die, &lowpc, &highpc, cu, nullptr) < PC_BOUNDS_RANGES) {
    if (!attr_flag(die, DW_AT_external, cu))
      complaint("cannot get low and high bounds for subprogram DIE at %s",
                offset_text(die->sect_off));
    return;
  }
  lowpc += base;
  highpc += base;

  templated_function_symbol *templ_func = nullptr;
  // The kind of symbol must be known before it is allocated, so the children are searched first;
  // one template parameter is enough to decide.
  for (die_info *c = die->child; c && c->tag != 0 && !templ_func; c = c->sibling)
    if (is_template_param(c)) templ_func = new_template_symbol(cu->of());

  buildsym_compunit *builder = cu->get_builder();
  // The context is opened before the function's symbol is made, yet the symbol still lands in the
  // enclosing scope, because scope_symbols moves to the local list only further down. The
  // context's name is set before the children are read, so that formal parameters are recognised
  // as arguments.
  context_stack *newobj = builder->push_context(0, lowpc);
  symbol *fn = new_symbol(die, dwarf_read_type(die, cu), cu, templ_func);
  newobj->name = fn;
  if (attr_flag(die, DW_AT_main_subprogram, cu) && fn)
    record_objfile_main_name(cu->of(), fn->linkage_name, cu->lang);
  if (attribute *frame_base = die_attr(die, DW_AT_frame_base, cu); frame_base && fn)
    dwarf2_symbol_mark_computed(frame_base, fn, cu, true);
  // A nested function's static link: how to find its parent's frame.
  if (attribute *link = die_attr(die, DW_AT_static_link, cu)) {
    auto *prop =
        new (obstack_alloc(&cu->of()->objfile_obstack, sizeof(dynamic_prop))) dynamic_prop();
    // The property is attached only if the attribute could be converted; otherwise the block gets
    // no static link.
    if (attr_to_dynamic_prop(link, die, cu, prop, dwarf_unit_addr_type(cu->per_cu)))
      newobj->static_link = prop;
  }
  cu->scope_symbols = builder->local_symbols();

  // Template parameters become the function's template arguments, in no
  // block; every other child is processed.
  std::vector<symbol *> template_args;
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (!is_template_param(c)) {
      dwarf_process_die(c, cu);
    } else if (symbol *arg = new_symbol(c, nullptr, cu, nullptr)) {
      template_args.push_back(arg);
    }
  }
  // Inherited children are added while this function's context is still open, so that their
  // symbols join its local list.
  dwarf_inherit_abstract_children(die, cu);
  if (cu->lang == language_cplus) process_declaration_imports(die, cu);

  // Popping returns the enclosing scope's saved lists in cstk, but the builder's local lists still
  // hold this function's symbols. finish_block must use those before the saved lists are put back
  // at the end.
  context_stack cstk = builder->pop_context();
  block *blk = builder->finish_block(cstk.name, cstk.blocks_at_entry, cstk.static_link,
                                     cstk.start_addr, highpc);
  if (die->tag == DW_TAG_inlined_subroutine) blk->inlined = true;
  // A D function's names are looked up from its module outward; so are a
  // Rust or Fortran function's, once the unit has shown namespaces.
  if (cu->lang == language_d ||
      ((cu->lang == language_rust || cu->lang == language_fortran) && cu->namespace_info_seen))
    block_set_namespace_scope(blk, dwarf_scope_prefix(die, cu));
  // start_addr and highpc give just the outer extent; this adds the separate ranges of a function
  // whose code is not contiguous.
  record_block_ranges(die, blk, base, cu);
  // The arguments take the function's symtab and are copied to the obstack, since the vector is
  // gone when this function returns while the symbol keeps the array.
  if (!template_args.empty() && fn) {
    zek_assert_as(templ_func != nullptr, "templ_func != NULL");
    for (symbol *arg : template_args) arg->sym_symtab = fn->sym_symtab;
    templ_func->n_template_arguments = unsigned(template_args.size());
    auto **args = static_cast<symbol **>(
        obstack_alloc(&cu->of()->objfile_obstack, template_args.size() * sizeof(symbol *)));
    std::copy(template_args.begin(), template_args.end(), args);
    templ_func->template_arguments = args;
  }

  *builder->local_symbols() = cstk.locals;
  *builder->local_using_directives() = cstk.local_using_directives;
  // Only the return to file level needs a new pointer. After a nested function scope_symbols still
  // points at the builder's local list, whose contents have just been restored to the parent's.
  if (builder->outermost_context()) cu->scope_symbols = builder->file_symbols();
}

void dwarf_read_block_scope(die_info *die, dwarf2_cu *cu) {
  uint64_t base = text_base(cu);
  uint64_t lowpc, highpc;
  pc_range_status bounds = dwarf_pc_bounds(die, &lowpc, &highpc, cu, nullptr);
  if (bounds == PC_BOUNDS_NOT_PRESENT) {
    // Its variables belong to the enclosing scope.
    process_children(die, cu);
    return;
  }
  // Bounds that are present but unusable drop the block with its children, unlike missing bounds,
  // where the children move to the enclosing scope.
  if (bounds == PC_BOUNDS_INVALID) return;
  lowpc += base;
  highpc += base;

  buildsym_compunit *builder = cu->get_builder();
  builder->push_context(0, lowpc);
  process_children(die, cu);
  dwarf_inherit_abstract_children(die, cu);
  // As in read_func_scope, the block is built from the current local lists before the saved ones
  // return. Without symbols or directives of its own, the scope makes no block, and blocks nested
  // in it fall to whatever encloses it.
  context_stack cstk = builder->pop_context();
  // A scope with nothing of its own leaves no block.
  if (*builder->local_symbols() || *builder->local_using_directives()) {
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
  // For a chain A to B to C and back to B, the walk stops at the repeated B and returns C. The
  // caller's unit pointer is moved along with each step, so it must pass a copy if it still needs
  // its own.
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

// An inlined subroutine is an instance of a subprogram, so that one pair of different tags counts
// as a match.
bool tags_match(const die_info *die, const die_info *origin) {
  return die->tag == origin->tag ||
         (die->tag == DW_TAG_inlined_subroutine && origin->tag == DW_TAG_subprogram);
}

}  // namespace

void dwarf_inherit_abstract_children(die_info *die, dwarf2_cu *cu) {
  // A concrete instance need not repeat everything in its abstract origin. Children of the origin
  // that no child here refers to are processed as if they stood in this DIE, which keeps variables
  // visible that the instance leaves out.
  attribute *attr = own_attr(die, DW_AT_abstract_origin);
  if (!attr) return;
  dwarf2_cu *origin_cu = cu;
  die_info *origin = follow_die_reference(die, attr, &origin_cu);

  // What the origin's children make lands in the current scope.
  scoped_restore_value restore_scope(origin_cu->scope_symbols, cu->scope_symbols);

  if (!tags_match(die, origin))
    complaint("DIE %s and its abstract origin %s have different tags", offset_text(die->sect_off),
              offset_text(origin->sect_off));

  std::vector<uint64_t> offsets;
  for (die_info *child = die->child; child && child->tag != 0; child = child->sibling) {
    // A call site's abstract origin names the function it calls, not a counterpart in this DIE's
    // origin, so it must not take part in the matching.
    if (child->tag == DW_TAG_call_site || child->tag == DW_TAG_GNU_call_site) continue;
    dwarf2_cu *child_cu = cu;
    die_info *child_origin = final_origin(child, &child_cu);
    if (!child_origin) continue;
    if (!tags_match(child, child_origin)) {
      complaint("Child DIE %s and its abstract origin %s have different tags",
                offset_text(child->sect_off), offset_text(child_origin->sect_off));
    } else if (child_origin->parent != origin) {
      complaint("Child DIE %s and its abstract origin %s have different parents",
                offset_text(child->sect_off), offset_text(child_origin->sect_off));
    } else {
      // Only a child whose final origin lies directly under this DIE's origin counts as covering
      // it; with a mismatch the origin's child is still inherited.
      offsets.push_back(child_origin->sect_off);
    }
  }
  std::sort(offsets.begin(), offsets.end());
  for (size_t i = 1; i < offsets.size(); ++i)
    if (offsets[i] == offsets[i - 1])
      complaint("Multiple children of DIE %s refer to DIE %s as their abstract origin",
                offset_text(die->sect_off), offset_text(offsets[i]));

  // Both sequences run in ascending offset order and are merged in one pass. With offsets 0x40 and
  // 0x60 and origin children at 0x30, 0x40, 0x50 and 0x60, those at 0x30 and 0x50 are processed.
  // Repeated offsets are stepped over by the inner loop.
  auto next = offsets.begin();
  for (die_info *child = origin->child; child && child->tag != 0; child = child->sibling) {
    while (next != offsets.end() && *next < child->sect_off) ++next;
    if (next != offsets.end() && *next == child->sect_off) continue;
    // A child already in progress further up the call chain is left alone, since entering it again
    // would fail the assertion in process_die_scope.
    if (!child->in_process) dwarf_process_die(child, origin_cu);
  }
}

namespace {

// Call sites and their parameters name their callee and its parameters
// through DW_AT_abstract_origin: only their own attributes count.
attribute *first_attr(die_info *die, std::initializer_list<unsigned> names) {
  // The order of the names is their precedence; callers put the DWARF 5 name before its GNU
  // predecessor.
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
  // Blocks and inlined calls may lie between the call site and its function, so the walk continues
  // up to a subprogram or a subroutine type. A function that does not claim to list its tail calls
  // is left without a complaint, because an incomplete list would mislead.
  die_info *func = die->parent;
  while (func && func->tag != DW_TAG_subprogram && func->tag != DW_TAG_subroutine_type)
    func = func->parent;
  if (func && !any_flag(func, cu,
                        {DW_AT_call_all_calls, DW_AT_GNU_all_call_sites, DW_AT_call_all_tail_calls,
                         DW_AT_GNU_all_tail_call_sites}))
    return;
  // The type is taken from the cache rather than read. read_func_scope has read it before it
  // processes the function's children, so it is present by the time a call site is met.
  type *func_type = func ? dwarf_cached_type_at(func->sect_off, cu) : nullptr;
  if (!func_type) {
    complaint("Cannot find function owning DW_TAG_call_site DIE %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
    return;
  }
  zek_assert_as(TYPE_CODE(func_type) == TYPE_CODE_FUNC, "TYPE_CODE (func_type) == TYPE_CODE_FUNC");
  func_specific_record *fs = TYPE_FUNC_SPECIFIC(func_type);
  if (!fs) return;
  // The site is put at the front, so the list runs from the last tail call read to the first.
  site->tail_call_next = static_cast<call_site *>(fs->tail_call_list);
  fs->tail_call_list = site;
}

void read_call_site_target(die_info *die, call_site *site, dwarf2_cu *cu) {
  // A block kind with a null block stands for an unknown target, and the early returns below leave
  // the site in that state. The other outcomes are an expression, a linkage name or an entry
  // address; kind and value are set together.
  site->target_kind = FIELD_LOC_KIND_DWARF_BLOCK;
  site->dwarf_block = nullptr;
  attribute *attr = first_attr(die, {DW_AT_call_target, DW_AT_GNU_call_site_target,
                                     DW_AT_call_origin, DW_AT_abstract_origin});
  objfile *of = cu->of();
  if (!attr || (attr->form_is_block() && attr->u.blk->size == 0)) return;
  if (attr->form_is_block()) {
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
  zek_assert_as(target_cu->of() == of, "target_cu->per_cu->dwarf2_per_objfile->objfile == objfile");
  // A declaration has no code address, so the callee is kept by name: the linkage name first, then
  // its older MIPS form, then the DIE's plain name.
  if (attr_flag(target, DW_AT_declaration, target_cu)) {
    dwarf2_cu *at = target_cu;
    const char *name = string_attr(target, DW_AT_linkage_name, &at);
    if (!name) {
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
  // For a definition the low pc serves as its entry. The text offset added is that of the target's
  // unit, which may differ from the caller's.
  if (dwarf_pc_bounds(target, &low, nullptr, target_cu, nullptr) < PC_BOUNDS_RANGES) {
    complaint(
        "DW_AT_call_target target DIE has invalid low pc, for referencing DIE %s [in module %s]",
        offset_text(die->sect_off), objfile_name(of));
    return;
  }
  site->target_kind = FIELD_LOC_KIND_PHYSADDR;
  site->physaddr = low + text_base(target_cu);
}

// Fills the parameter from its DIE; false skips it (after a complaint).
bool read_call_site_parameter(die_info *child, call_site_parameter *p, dwarf2_cu *cu) {
  objfile *of = cu->of();
  attribute *loc = own_attr(child, DW_AT_location);
  attribute *origin = first_attr(child, {DW_AT_call_parameter, DW_AT_abstract_origin});
  // A parameter is identified either by a reference to its DIE or by a location block, not by
  // both; a DIE with both attributes ends in the last complaint.
  if (!loc && origin && origin->form_is_ref()) {
    p->kind = PARAM_KIND_PARAMETER_OFFSET;
    uint64_t offset = ref_die_offset(origin);
    uint64_t start = cu->per_cu->sect_off;
    // The parameter must lie in the caller's unit, because it is stored relative to it. In a unit
    // at 0x200 with length 0x100, offset 0x250 is stored as 0x50, while 0x300 is rejected.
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
    // A result of -1 means the block is not a single register, and the stack pointer offset form
    // is tried next.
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
  if (!value || !value->form_is_block()) {
    complaint("No DW_FORM_block* DW_AT_call_value for DW_TAG_call_site child DIE %s [in module %s]",
              offset_text(child->sect_off), objfile_name(of));
    return false;
  }
  // These point into the DIE's own block and no copy is made, so those bytes must stay in place as
  // long as the call site is used.
  p->value = value->u.blk->data;
  p->value_size = value->u.blk->size;
  p->data_value = nullptr;
  p->data_value_size = 0;
  // The data value is optional: a bad form draws a complaint, but the parameter is still kept
  // without it.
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

void read_call_site_scope(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  attribute *attr = first_attr(die, {DW_AT_call_return_pc, DW_AT_low_pc});
  if (!attr) {
    complaint("missing DW_AT_call_return_pc for DW_TAG_call_site DIE %s [in module %s]",
              offset_text(die->sect_off), objfile_name(of));
    return;
  }
  // The site is keyed by the address the call returns to, with the text offset included, so a
  // lookup must use the relocated pc.
  uint64_t pc = attr->u.addr + text_base(cu);
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  // The table is made on the unit's first call site. The per-objfile state owns it and the sites,
  // while the unit only borrows the pointer.
  if (!cu->call_sites) {
    state->call_site_tables.push_back(std::make_unique<call_site_table>(16));
    cu->call_sites = state->call_site_tables.back().get();
  }
  // The first site for a pc stays; a later one is dropped before anything is allocated for it.
  if (cu->call_sites->count(pc)) {
    complaint("Duplicate PC %s for DW_TAG_call_site DIE %s [in module %s]", address_string(pc),
              offset_text(die->sect_off), objfile_name(of));
    return;
  }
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
  state->call_site_store.push_back(std::make_unique<call_site>());
  call_site *site = state->call_site_store.back().get();
  site->pc = pc;
  site->parameters.reserve(nparams);
  // The site is entered before its target and parameters are read, so it stays available even if
  // those turn out to be unusable.
  cu->call_sites->emplace(pc, site);

  attribute *tail = first_attr(die, {DW_AT_call_tail_call, DW_AT_GNU_tail_call});
  if (tail && tail->u.unsnd != 0) link_tail_call(die, site, cu);
  read_call_site_target(die, site, cu);
  site->per_cu = cu->per_cu;

  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (!is_parameter_tag(c->tag)) continue;
    // Rejected parameters are not stored, so the final count can be lower than nparams but not
    // higher.
    zek_assert_as(site->parameters.size() < nparams, "call_site->parameter_count < nparams");
    call_site_parameter p;
    if (read_call_site_parameter(c, &p, cu)) site->parameters.push_back(p);
  }
}

// Only the pointer is handed over. The unit's own is cleared even without a compunit, so that
// later call sites start a new table instead of adding to this one.
void dwarf_move_call_sites(dwarf2_cu *cu, compunit_symtab *cust) {
  if (cust) cust->call_sites = cu->call_sites;
  cu->call_sites = nullptr;
}
