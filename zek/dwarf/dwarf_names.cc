// Names of DIEs: source names (canonical C++ spellings, aggregates named
// by their linkage names), scope prefixes, qualified names with template
// arguments, physical names and the unit's delayed method names.  Names
// are saved in the objfile's name storage and live as long as it.
#include "zek/dwarf/dwarf_names.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/demangle.h"
#include "libmoru/dwarf_constants.h"
#include "libmoru/obstack.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/read_type.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Builds names for DIEs from their attributes and their place in the tree. A qualified name starts
// from the source name, gains the prefix found through the parent of the DIE or of its
// declaration, then template arguments and, for a physical C++ subprogram, a parameter list. A
// physical name prefers the demangled linkage name and falls back on that path. Prefixes are taken
// from type names, so naming and type reading can call each other; a mark on the DIE and a list of
// DIEs in progress stop the recursion. Canonical spellings are written back into the attribute
// with a flag, so the work is done once.
const char zek_source_file[] = "zek/dwarf2/read";

// Prefers the storage of shared_data when the objfile has one. The pointer refers into the
// objfile, so the caller must not free it.
obstack *name_storage(dwarf2_cu *cu) {
  objfile *of = cu->of();
  return of->shared_data ? &of->shared_data->storage : &of->objfile_obstack;
}

// The copy gains a terminating NUL, which the text itself may lack: callers pass slices such as
// the "A" of "A::B".
const char *save_name(dwarf2_cu *cu, std::string_view text) {
  return static_cast<const char *>(obstack_copy0(name_storage(cu), text.data(), text.size()));
}

bool is_aggregate_tag(unsigned tag) {
  return tag == DW_TAG_class_type || tag == DW_TAG_interface_type || tag == DW_TAG_structure_type ||
         tag == DW_TAG_union_type;
}

// The languages whose names carry their scope.
bool scoped_language(language lang) {
  // In other languages dwarf_scope_prefix answers "" and dwarf_qualified_name returns the name as
  // it stands.
  return lang == language_cplus || lang == language_d || lang == language_fortran ||
         lang == language_rust;
}

// Returns a pointer into the text, not a copy: "A::B" gives the address of "B", and a text without
// "::" comes back unchanged, which anonymous_struct_prefix recognises by comparing pointers.
const char *after_last_scope(const char *text) {
  std::string_view s(text);
  size_t at = s.rfind("::");
  return at == std::string_view::npos ? text : text + at + 2;
}

// Null means the DIE has no such link. In that case *cu is left alone, since the search works on a
// copy, so dwarf_declaration_die can try a second attribute from the same unit.
die_info *follow_link(die_info *die, unsigned name, dwarf2_cu **cu) {
  dwarf2_cu *at = *cu;
  attribute *attr = find_die_attr(die, name, &at);
  if (!attr) return nullptr;
  *cu = at;
  return follow_die_reference(die, attr, cu);
}

// The DIEs whose scope prefix is being computed: a declaration link that
// makes a DIE its own scope would never end.
std::vector<const die_info *> &prefixes_in_progress() {
  // Static, so nested calls of dwarf_scope_prefix share one list even when type reading lies
  // between them.
  static std::vector<const die_info *> in_progress;
  return in_progress;
}

}  // namespace

attribute *dwarf_mangled_name_attr(die_info *die, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_linkage_name, &at);
  if (!attr) {
    // The first search may have moved the unit it was handed, so the second one starts again from
    // the caller's.
    at = cu;
    attr = find_die_attr(die, DW_AT_MIPS_linkage_name, &at);
  }
  return attr;
}

const char *dwarf_mangled_name(die_info *die, dwarf2_cu *cu) {
  attribute *attr = dwarf_mangled_name_attr(die, cu);
  return attr ? attr->as_string() : nullptr;
}

// When the spelling doesn't change, the caller's own pointer comes back and nothing is copied, so
// the result then lives only as long as the argument. An empty canonical string counts as no
// change.
const char *dwarf_canonical_cxx_name(const char *name, dwarf2_cu *cu, obstack *storage) {
  if (!name || cu->lang != language_cplus) return name;
  std::string canonical = cp_canonical_name_string(name);
  if (canonical.empty() || canonical == name) return name;
  return static_cast<const char *>(obstack_copy0(storage, canonical.data(), canonical.size()));
}

// The canonical spelling replaces the string inside the attribute, and string_is_canonical keeps
// later calls from doing it again. Callers such as anonymous_struct_prefix rely on that side
// effect. Names of units, enumeration types and enumerators are returned as written.
const char *dwarf_die_name(die_info *die, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_name, &at);
  const char *text = attr ? attr->as_string() : nullptr;
  // Past this test a missing text is possible only for namespaces and aggregates, whose cases
  // below deal with it. The code after the switch can therefore use attr without a null check.
  if (!text && die->tag != DW_TAG_namespace && !is_aggregate_tag(die->tag)) return nullptr;
  switch (die->tag) {
    case DW_TAG_compile_unit:
    case DW_TAG_partial_unit:
    case DW_TAG_enumeration_type:
    case DW_TAG_enumerator:
      return text;
    case DW_TAG_namespace:
      return text ? text : "(anonymous namespace)";
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
      // Names some compilers give anonymous aggregates.
      if (text && (std::strncmp(text, "._", 2) == 0 || std::strncmp(text, "<anonymous", 10) == 0))
        return nullptr;
      if (!text) {
        attribute *linkage = dwarf_mangled_name_attr(die, cu);
        if (!linkage || !linkage->as_string()) return nullptr;
        // The attribute keeps the full scoped name, for example "N::S", while the caller gets just
        // "S"; anonymous_struct_prefix later takes the "N" from the same string.
        if (!linkage->string_is_canonical) {
          char *demangled = safe_demangle_name(linkage->u.str, DEMANGLE_TYPES);
          if (demangled) {
            // The demangler's result is a heap string, so it is copied to lasting storage before
            // it is freed; the attribute would otherwise point at released memory.
            linkage->u.str = save_name(cu, demangled);
            std::free(demangled);
          } else {
            // A linkage name that doesn't demangle is taken to be a source spelling already and is
            // merely canonicalised.
            linkage->u.str = dwarf_canonical_cxx_name(linkage->u.str, cu, name_storage(cu));
          }
          linkage->string_is_canonical = 1;
        }
        return after_last_scope(linkage->u.str);
      }
      break;
    default:
      break;
  }
  if (!attr->string_is_canonical) {
    attr->u.str = dwarf_canonical_cxx_name(attr->u.str, cu, name_storage(cu));
    attr->string_is_canonical = 1;
  }
  return attr->u.str;
}

// The specification wins when both links exist. On success *cu is the unit of the DIE returned,
// which must be used for further reads of that DIE.
die_info *dwarf_declaration_die(die_info *die, dwarf2_cu **cu) {
  if (die_info *decl_die = follow_link(die, DW_AT_specification, cu)) return decl_die;
  return follow_link(die, DW_AT_abstract_origin, cu);
}

die_info *dwarf_extension_die(die_info *die, dwarf2_cu **cu) {
  return follow_link(die, DW_AT_extension, cu);
}

// A definition that points at its declaration finds the flag through that link; the second test
// rejects this case, so only a DIE with no specification of its own counts as a declaration.
bool dwarf_die_is_declaration(die_info *die, dwarf2_cu *cu) {
  return attr_flag(die, DW_AT_declaration, cu) && !die_attr(die, DW_AT_specification, cu);
}

// Walks the chain of extended namespaces until one of them has a name. The DIEs visited are
// remembered, because a chain that returned to an earlier one would loop forever; such a cycle is
// reported and the namespace treated as anonymous.
const char *dwarf_namespace_name(die_info *die, bool *anonymous, dwarf2_cu *cu) {
  std::vector<const die_info *> seen;
  dwarf2_cu *at = cu;
  for (die_info *d = die; d; d = dwarf_extension_die(d, &at)) {
    for (const die_info *s : seen)
      if (s == d) {
        complaint("%s of DIE at %s leads into a cycle [in module %s]", attr_name(DW_AT_extension),
                  prefixed_hex_string(d->sect_off), objfile_name(cu->of()));
        // Clearing d carries the cycle out of the inner loop, whose break can't leave the outer
        // one.
        d = nullptr;
        break;
      }
    if (!d) break;
    seen.push_back(d);
    // The name is looked up with a copy of the unit, since the lookup may change it while the next
    // step along the chain needs the unit of d.
    dwarf2_cu *name_cu = at;
    if (const char *name = string_attr(d, DW_AT_name, &name_cu)) {
      *anonymous = false;
      return name;
    }
  }
  *anonymous = true;
  return "(anonymous namespace)";
}

// Most tags are settled by the switch. A variable or constant first follows its specification
// links to the declaration and is then judged by linkage and parent, so a static data member
// defined at file level is judged as the member it defines. A cycle of links answers false.
bool dwarf_die_needs_scope(die_info *die, dwarf2_cu *cu) {
  std::vector<const die_info *> seen;
  for (;;) {
    switch (die->tag) {
      case DW_TAG_namespace:
      case DW_TAG_typedef:
      case DW_TAG_class_type:
      case DW_TAG_interface_type:
      case DW_TAG_structure_type:
      case DW_TAG_union_type:
      case DW_TAG_enumeration_type:
      case DW_TAG_enumerator:
      case DW_TAG_subprogram:
      case DW_TAG_inlined_subroutine:
      case DW_TAG_member:
      case DW_TAG_imported_declaration:
        return true;
      case DW_TAG_variable:
      case DW_TAG_constant:
        break;
      default:
        return false;
    }
    // A variable takes the answer of the declaration it defines.
    dwarf2_cu *decl_cu = cu;
    if (die_info *decl_die = follow_link(die, DW_AT_specification, &decl_cu)) {
      bool looped = decl_die == die;
      for (const die_info *s : seen) looped = looped || s == decl_die;
      // Both a DIE that names itself and a longer ring end here: with A linking to B and B to A,
      // the second step finds A in the list.
      if (looped) return false;
      seen.push_back(die);
      die = decl_die;
      // The unit must move along with the DIE, as the declaration may belong to another one and
      // its attributes are read on the next turn.
      cu = decl_cu;
      continue;
    }
    unsigned parent = die->parent ? die->parent->tag : 0;
    // A non-external variable still takes a scope directly inside a namespace or module, so a
    // static variable x in namespace N becomes N::x.
    if (!die_attr(die, DW_AT_external, cu) && parent != DW_TAG_namespace && parent != DW_TAG_module)
      return false;
    // An external variable declared inside a function or block names an object of the outer scope,
    // so the function must not become part of its name.
    if (parent == DW_TAG_lexical_block || parent == DW_TAG_try_block ||
        parent == DW_TAG_catch_block || parent == DW_TAG_subprogram)
      return false;
    return true;
  }
}

namespace {

// The unnamed aggregate's scope from its canonical linkage name, or null
// when the DIE is not such an aggregate.
const char *anonymous_struct_prefix(die_info *die, dwarf2_cu *cu) {
  if (!is_aggregate_tag(die->tag)) return nullptr;
  dwarf2_cu *at = cu;
  if (string_attr(die, DW_AT_name, &at)) return nullptr;
  attribute *linkage = dwarf_mangled_name_attr(die, cu);
  if (!linkage || !linkage->as_string()) return nullptr;
  // Called for its effect alone: dwarf_die_name demangles the linkage name in place and sets the
  // flag asserted next.
  if (!linkage->string_is_canonical) dwarf_die_name(die, cu);
  zek_assert_as(linkage->string_is_canonical, "DW_STRING_IS_CANONICAL (attr)");
  const char *base = after_last_scope(linkage->u.str);
  // "" says that this is an unnamed aggregate at the outermost level. It differs from null, which
  // makes dwarf_scope_prefix go on to the parents.
  if (base == linkage->u.str) return "";
  // base points just after the "::", so stepping back two characters ends the prefix before it: in
  // "N::S" base is at 3 and the length is 3 - 2 = 1, giving "N".
  return save_name(cu, std::string_view(linkage->u.str, size_t(base - 2 - linkage->u.str)));
}

// Reads the type if need be, so the parent's own qualified name, with its scopes, becomes the
// prefix in one step.
const char *type_name_or_empty(die_info *die, dwarf2_cu *cu) {
  type *t = dwarf_read_type(die, cu);
  return t && TYPE_NAME(t) ? TYPE_NAME(t) : "";
}

// Units of a file with type units may hold a class without its enclosing
// scope: the scope is guessed from a method's linkage name.
const char *guess_structure_prefix(die_info *die, dwarf2_cu *cu) {
  if (cu->lang != language_cplus || cu->per_cu->per_objfile->types.empty() ||
      !is_aggregate_tag(die->tag) || !die->child)
    return "";
  // The first subprogram child with a linkage name decides; later methods are not consulted even
  // when it yields no prefix.
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    if (child->tag != DW_TAG_subprogram) continue;
    const char *linkage = dwarf_mangled_name(child, cu);
    if (!linkage) continue;
    std::unique_ptr<char, decltype(&std::free)> actual(
        language_class_name_of_physname(language_by_code(cu->lang), linkage), &std::free);
    const char *name = dwarf_die_name(die, cu);
    const char *result = "";
    if (actual && name && std::strcmp(actual.get(), name) != 0) {
      // The class name from the method must be longer than the DIE's own by the separator and at
      // least one more character. For "N::S" and "S", full is 4 and own is 1: 4 > 3, the character
      // at 2 is ':', and the prefix is the first 4 - 1 - 2 = 1 character, "N".
      size_t full = std::strlen(actual.get()), own = std::strlen(name);
      if (full > own + 2 && actual.get()[full - own - 1] == ':')
        result = save_name(cu, std::string_view(actual.get(), full - own - 2));
    }
    return result;
  }
  return "";
}

const char *scope_prefix_of_parent(die_info *die, die_info *parent, dwarf2_cu *cu) {
  switch (parent->tag) {
    case DW_TAG_namespace: {
      const char *name = type_name_or_empty(parent, cu);
      // A namespace whose type is named "::" stands for the global scope; used as a prefix it
      // would put stray colons before the name.
      if (cu->lang == language_cplus && std::strcmp(name, "::") == 0) return "";
      return name;
    }
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_module:
      return type_name_or_empty(parent, cu);
    case DW_TAG_enumeration_type: {
      type *t = dwarf_read_type(parent, cu);
      // Enumerators of a scoped enumeration are qualified by it, those of a plain one by the scope
      // around it. With enum class E in namespace N, A becomes N::E::A; with plain enum E it
      // becomes N::A.
      if (t && TYPE_DECLARED_CLASS(t)) return TYPE_NAME(t) ? TYPE_NAME(t) : "";
      return dwarf_scope_prefix(parent, cu);
    }
    case DW_TAG_compile_unit:
    case DW_TAG_partial_unit:
      return guess_structure_prefix(die, cu);
    case DW_TAG_subprogram:
      // A Fortran subprogram contained in another takes the outer one's name as its prefix. For
      // other DIEs and languages the subprogram is transparent and its own scope is used.
      if (cu->lang == language_fortran && die->tag == DW_TAG_subprogram)
        if (const char *name = dwarf_die_name(parent, cu)) return name;
      return dwarf_scope_prefix(parent, cu);
    default:
      return dwarf_scope_prefix(parent, cu);
  }
}

}  // namespace

// Parents are read in order of need: an unnamed aggregate's linkage name, then the parent of the
// declaration if there is one, since a definition may stand outside the class or namespace it
// belongs to. Scopes that add no name of their own are passed over by recursion.
const char *dwarf_scope_prefix(die_info *die, dwarf2_cu *cu) {
  if (!scoped_language(cu->lang)) return "";
  if (const char *prefix = anonymous_struct_prefix(die, cu)) return prefix;
  dwarf2_cu *decl_cu = cu;
  die_info *decl_die = dwarf_declaration_die(die, &decl_cu);
  die_info *parent = decl_die ? decl_die->parent : die->parent;
  if (decl_die) cu = decl_cu;
  if (!parent) return "";
  // The parent is having its template arguments printed by append_template_arguments. Asking for
  // its full name now would start that printing again without end, so the scope is left out.
  if (parent->full_name_in_progress) {
    const char *name = dwarf_die_name(die, cu);
    const char *parent_name = dwarf_die_name(parent, cu);
    complaint("template param type '%s' defined within parent '%s'", name ? name : "<unknown>",
              parent_name ? parent_name : "<unknown>");
    return "";
  }
  auto &in_progress = prefixes_in_progress();
  for (const die_info *d : in_progress)
    if (d == die) {
      complaint("DIE at %s is within its own scope [in module %s]",
                prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
      return "";
    }
  in_progress.push_back(die);
  // Runs on every way out, an exception included; an entry left behind would make a later request
  // for the same DIE look like a cycle.
  scope_exit pop([&in_progress] { in_progress.pop_back(); });
  return scope_prefix_of_parent(die, parent, cu);
}

// Null prefix or name counts as "". With prefix "m" and name "f", D gives "m.f", a physical
// Fortran name gives "__m_MOD_f", and the rest give "m::f". If either part is empty no separator
// is added.
char *dwarf_join_scope_name(obstack *storage, const char *prefix, const char *name, bool physical,
                            dwarf2_cu *cu) {
  const char *lead = "", *separator;
  if (!prefix) prefix = "";
  if (!name) name = "";
  if (!*prefix || !*name) {
    separator = "";
  } else if (cu->lang == language_d) {
    separator = ".";
    // The program's entry point keeps its name outside any module.
    if (std::strcmp(name, "D main") == 0) prefix = separator = "";
  } else if (cu->lang == language_fortran && physical) {
    lead = "__";
    separator = "_MOD_";
  } else {
    separator = "::";
  }
  std::string joined = std::string(lead) + prefix + separator + name;
  if (storage) return static_cast<char *>(obstack_copy0(storage, joined.data(), joined.size()));
  // The 8 extra bytes cover the longest decoration: "__" (2), "_MOD_" (5) and the terminating NUL
  // (1). A longer separator needs a larger number here.
  char *heap = static_cast<char *>(std::malloc(std::strlen(prefix) + std::strlen(name) + 8));
  std::memcpy(heap, joined.c_str(), joined.size() + 1);
  return heap;
}

namespace {

// A template value argument as the C printer shows the constant.
void print_template_value(die_info *param, type *t, attribute *constant, dwarf2_cu *cu,
                          string_file *out) {
  // The result holds the constant in one of three ways: a location expression (baton), a block of
  // bytes, or a plain integer in value. The tests below tell them apart in that order.
  dwarf_const_value c =
      dwarf2_const_value_attr(constant, t, dwarf_die_name(param, cu), &cu->unit_obstack, cu);
  if (c.unreadable) {
    ui_file_puts("UNKNOWN_VALUE", out);
    return;
  }
  // A plain char, neither signed nor unsigned by declaration, prints as a character literal, so
  // the argument reads 'a' rather than 97.
  if (!c.baton && !c.bytes && TYPE_NOSIGN(t)) {
    c_print_char_literal(int(c.value), t, out);
    return;
  }
  // The constant must hold the whole value: a type longer than its
  // bytes (after the length complaint) has no value to print.
  size_t available = c.bytes ? c.size : c.baton ? cu->header.address_size : sizeof(int64_t);
  if (TYPE_LENGTH(t) > available) {
    ui_file_puts("UNKNOWN_VALUE", out);
    return;
  }
  value_print_options opts;
  // Decimal, raw output keeps the text independent of the user's print settings; a name that
  // varied with them could not be matched later.
  copy_print_options_with_format(&opts, 'd');
  opts.raw = true;
  // Evaluating a location can fail, for instance when it needs memory or registers. An error costs
  // this argument its value, not the reading of the unit.
  try {
    value *v;
    if (c.baton)
      v = evaluate_location(t, nullptr, c.baton->data, c.baton->size, c.baton->per_cu);
    else if (c.bytes)
      v = value_from_bytes(t, c.bytes);
    else
      v = value_from_integer(t, c.value);
    value_print_common(v, out, 0, &opts, language_by_code(cu->lang));
  } catch (const zek_exception_error &) {
    ui_file_puts("UNKNOWN_VALUE", out);
  }
}

// "<arg, arg>" of the DIE's template parameters, when it has any.
void append_template_arguments(die_info *die, dwarf2_cu *cu, std::string *text) {
  // Marks the DIE while its arguments are printed, for a type defined inside it may be an
  // argument; dwarf_scope_prefix sees the mark and stops.
  die->full_name_in_progress = true;
  scope_exit clear([die] { die->full_name_in_progress = false; });
  bool first = true;
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    if (child->tag != DW_TAG_template_type_parameter &&
        child->tag != DW_TAG_template_value_parameter)
      continue;
    *text += first ? "<" : ", ";
    first = false;
    dwarf2_cu *at = cu;
    if (!find_die_attr(child, DW_AT_type, &at)) {
      // A placeholder is still written, so the number and positions of the arguments stay right.
      complaint("template parameter missing DW_AT_type");
      *text += "UNKNOWN_TYPE";
      continue;
    }
    type *t = dwarf_die_type(child, cu);
    string_file out;
    if (child->tag == DW_TAG_template_type_parameter) {
      c_print_type_plain(t, &out);
    } else {
      // The type lookup may have moved the unit. The constant's own unit is then passed on,
      // because its form must be decoded with that unit's header.
      at = cu;
      attribute *constant = find_die_attr(child, DW_AT_const_value, &at);
      if (!constant) {
        complaint("template parameter missing DW_AT_const_value");
        *text += "UNKNOWN_VALUE";
        continue;
      }
      print_template_value(child, t, constant, at, &out);
    }
    *text += out.string();
  }
  // A space separates two closing brackets, as in "A<B<int> >". If no parameter was met, nothing
  // was opened and nothing is closed.
  if (!first) *text += !text->empty() && text->back() == '>' ? " >" : ">";
}

}  // namespace

// The order of the parts matters: scope, name, template arguments, parameter list, qualifiers, and
// canonicalisation last over the whole text. Names needing no scope are returned before any of
// this, as the pointer passed in and not a saved copy.
const char *dwarf_qualified_name(const char *name, die_info *die, dwarf2_cu *cu, bool physical) {
  if (!name) name = dwarf_die_name(die, cu);
  if (cu->lang == language_ada || (cu->lang == language_fortran && physical))
    if (const char *linkage = dwarf_mangled_name(die, cu)) return linkage;
  if (!name || !scoped_language(cu->lang) || !dwarf_die_needs_scope(die, cu)) return name;
  // Objective-C++'s methods keep Objective-C's names ("-[Class selector:]").
  if (cu->objc_messages && objc_method_name_p(name)) return name;
  const char *prefix = dwarf_scope_prefix(die, cu);
  std::string text = name;
  if (*prefix) {
    char *joined = dwarf_join_scope_name(nullptr, prefix, name, physical, cu);
    text = joined;
    std::free(joined);
  }
  // A '<' in the name means the producer has already written the arguments. The test looks at name
  // and not text, because the prefix may hold one too, as in "A<int>::f".
  if (cu->lang == language_cplus && !std::strchr(name, '<'))
    append_template_arguments(die, cu, &text);
  if (physical && cu->lang == language_cplus && die->tag == DW_TAG_subprogram) {
    type *fn = dwarf_read_type(die, cu);
    if (fn && (TYPE_CODE(fn) == TYPE_CODE_FUNC || TYPE_CODE(fn) == TYPE_CODE_METHOD)) {
      string_file out;
      c_print_parameter_list(fn, &out, true, cu->lang, &type_print_raw_options);
      text += out.string();
      // The artificial first parameter is the object pointer. A const target means a const method,
      // and the " const" added here is what compute_delayed_physnames later reads back.
      if (TYPE_NFIELDS(fn) > 0 && TYPE_FIELD_ARTIFICIAL(fn, 0)) {
        type *self = TYPE_FIELD_TYPE(fn, 0);
        if (self && TYPE_CODE(self) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(self) &&
            TYPE_CONST(TYPE_TARGET_TYPE(self)))
          text += " const";
      }
    }
  }
  if (cu->lang == language_cplus) {
    std::string canonical = cp_canonical_name_string(text.c_str());
    if (!canonical.empty() && canonical != text) return save_name(cu, canonical);
  }
  return save_name(cu, text);
}

// Works from the linkage name when it is usable and computes the name from the DIE otherwise. The
// later tests set mangled to null to force the computed name.
const char *dwarf_physical_name(const char *name, die_info *die, dwarf2_cu *cu) {
  if (!dwarf_die_needs_scope(die, cu)) return dwarf_qualified_name(name, die, cu, true);
  const char *mangled = dwarf_mangled_name(die, cu);
  if (mangled && cu->lang == language_rust && std::strchr(mangled, '{')) mangled = nullptr;
  // The legacy Rust mangling demangles to the generic's name without the
  // hash that tells its instances apart: an instance, whose DWARF name
  // carries its arguments, is named as DWARF names it.
  if (mangled && cu->lang == language_rust) {
    const char *own = name ? name : dwarf_die_name(die, cu);
    if (own && std::strchr(own, '<')) mangled = nullptr;
  }
  // D's extern(C++, ns) names only the mangling: in D the function is its
  // module's, not the C++ namespace's.
  if (mangled && cu->lang == language_d && std::strncmp(mangled, "_Z", 2) == 0) mangled = nullptr;
  const char *canonical = nullptr;
  std::unique_ptr<char, decltype(&std::free)> demangled(nullptr, &std::free);
  if (mangled) {
    const language_defn *lang = language_by_code(cu->lang);
    if (lang->la_linkage_names_stored || cu->lang == language_go) {
      canonical = mangled;
    } else {
      // The return type is dropped because a template function's mangling carries one and the name
      // computed from the DIE does not: "f<int>(int)" rather than "int f<int>(int)".
      demangled.reset(
          safe_demangle_name(mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI | DEMANGLE_RET_DROP));
      canonical = demangled ? demangled.get() : mangled;
    }
  }
  const char *result = canonical;
  // With the cross-check on, the name is computed even when a demangled one exists, but just to
  // compare them; on a mismatch the demangled name wins.
  if (!canonical || dwarf_read_config.physname_cross_check) {
    const char *physname = dwarf_qualified_name(name, die, cu, true);
    result = physname;
    if (canonical && physname && std::strcmp(physname, canonical) != 0) {
      complaint(
          "Computed physname <%s> does not match demangled <%s> (from linkage <%s>) - DIE at %s "
          "[in module %s]",
          physname, canonical, mangled, prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
      result = canonical;
    }
  }
  // The demangled text is freed when this function returns, so it has to be saved first. Other
  // results are already in longer-lived storage.
  if (result && demangled && result == demangled.get()) result = save_name(cu, result);
  return result;
}

// Units of other languages get past the first line with an empty list, so the C++ assertion
// concerns only units that gathered methods.
void compute_delayed_physnames(dwarf2_cu *cu) {
  if (cu->delayed_methods.empty()) return;
  zek_assert_as(cu->lang == language_cplus, "cu->language == language_cplus");
  for (const delayed_method &m : cu->delayed_methods) {
    fn_field &f = TYPE_CPLUS_SPECIFIC(m.t)->fn_fieldlists[m.list_index].fn_fields[m.method_index];
    const char *physname = dwarf_physical_name(m.name, m.die, cu);
    f.physname = physname ? physname : "";
    // No attribute says a method is const or volatile: its name does.
    std::string_view rest(f.physname);
    while (rest.size() > 6) {
      if (rest.ends_with(" const")) {
        f.is_const = 1;
        rest.remove_suffix(6);
      } else if (rest.size() > 9 && rest.ends_with(" volatile")) {
        f.is_volatile = 1;
        rest.remove_suffix(9);
      } else {
        break;
      }
    }
  }
  cu->delayed_methods.clear();
}
