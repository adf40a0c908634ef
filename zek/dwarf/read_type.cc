// Types from DIEs: each DIE's type is read once per objfile and kept in
// the objfile's table, recorded before its parts are read so recursive
// types end; pointers, references, qualifiers, typedefs and unspecified
// types are read here, the rest in base_types.cc.
#include "zek/dwarf/read_type.h"

#include <new>
#include <string>

#include "libmoru/dwarf_constants.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/base_types.h"
#include "zek/dwarf/die_services.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/ranges.h"
#include "zek/support/scope_exit.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {
const char zek_source_file[] = "zek/dwarf2/read";

const char *offset_text(uint64_t offset) { return prefixed_hex_string(offset); }

}  // namespace

// Callers get an ordinary type, with an error code and length 0, instead of null, so they can go
// on without a test. The name tells which unit and DIE failed. The marker is not entered in the
// type table here; a caller that wants it kept stores it itself.
type *dwarf_error_marker_type(dwarf2_cu *cu, die_info *die) {
  objfile *of = cu->of();
  std::string name = std::string("<unknown type in ") + objfile_name(of) + ", CU " +
                     offset_text(cu->per_cu->sect_off) + ", DIE " + offset_text(die->sect_off) +
                     ">";
  // The name is copied to the objfile's obstack because the type outlives the local string;
  // pointing the type at name.data() would leave it dangling on return.
  auto *saved = static_cast<char *>(obstack_copy0(&of->objfile_obstack, name.data(), name.size()));
  return init_type(of, TYPE_CODE_ERROR, 0, saved);
}

// The key is the unit together with the DIE's section offset. Uses find rather than operator[], so
// asking about an unread DIE leaves no empty entry behind; null means that no type is recorded
// yet.
type *dwarf_cached_type_at(uint64_t offset, dwarf2_cu *cu) {
  auto &table = cu->per_cu->per_objfile->types_by_die;
  auto found = table.find({cu->per_cu, offset});
  return found == table.end() ? nullptr : found->second;
}

namespace {

// Whether an object exists and where its data lie, computed from the
// object when printed: Fortran's allocatable and pointer arrays.
void attach_object_properties(die_info *die, type *t, dwarf2_cu *cu) {
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  const struct {
    unsigned attr;
    int kind;
    const char *message;
  } flags[] = {
      {DW_AT_allocated, DYN_PROP_ALLOCATED, "DW_AT_allocated has the wrong form (%s) at DIE %s"},
      {DW_AT_associated, DYN_PROP_ASSOCIATED,
       "DW_AT_associated has the wrong form (%s) at DIE %s"}};
  for (const auto &f : flags) {
    attribute *attr = die_attr(die, f.attr, cu);
    if (!attr) continue;
    // A fresh property on each turn, so nothing left by the first attribute reaches the second.
    // Only an expression block is accepted for these two flags, though attr_to_dynamic_prop itself
    // takes constants and references as well.
    dynamic_prop prop{};
    if (!attr->form_is_block())
      complaint(f.message, form_name(attr->form), offset_text(die->sect_off));
    else if (attr_to_dynamic_prop(attr, die, cu, &prop,
                                  dwarf_unit_addr_sized_int_type(per_cu, false)))
      add_dyn_prop(f.kind, prop, t);
  }
  // DW_AT_data_location may be absent: attr_to_dynamic_prop returns false for a null attribute, so
  // no separate test is needed here. Its default type is the unit's address type, not an integer,
  // since the result is where the data lie.
  dynamic_prop prop{};
  if (attr_to_dynamic_prop(die_attr(die, DW_AT_data_location, cu), die, cu, &prop,
                           dwarf_unit_addr_type(per_cu)))
    add_dyn_prop(DYN_PROP_DATA_LOCATION, prop, t);
}

}  // namespace

// Records the type that every later request for this DIE will get. The properties are attached
// first, and reading them can record types of other DIEs in the same table, so the slot is looked
// up only afterwards.
type *dwarf_set_die_type(die_info *die, type *t, dwarf2_cu *cu) {
  if (t) attach_object_properties(die, t, cu);
  auto &table = cu->per_cu->per_objfile->types_by_die;
  type *&slot = table[{cu->per_cu, die->sect_off}];
  // A second recording draws a complaint but still replaces the first. Readers therefore look in
  // the table again after reading anything that could lead back to their own DIE, and return what
  // they find there.
  if (slot)
    complaint("A problem internal to ZEK: DIE %s has type already set", offset_text(die->sect_off));
  slot = t;
  return t;
}

// Returns the alignment in bytes, or 0 both when the attribute is absent and when its value is
// rejected, so callers treat 0 as nothing to apply. A nonzero result is a power of two that fits
// 32 bits.
unsigned dwarf_read_alignment(dwarf2_cu *cu, die_info *die) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_alignment, &at);
  if (!attr) return 0;
  const char *module = objfile_name(cu->of());
  if (!attr->form_is_constant()) {
    complaint("DW_AT_alignment must have constant form - DIE at %s [in module %s]",
              offset_text(die->sect_off), module);
    return 0;
  }
  int64_t value = constant_attr_value(attr, 0);
  // Only DW_FORM_sdata is tested for its sign. A negative value in another form turns into an
  // unsigned number of at least 2^63 below, and the later tests turn that away.
  if (attr->form == DW_FORM_sdata && value < 0) {
    complaint("DW_AT_alignment value must not be negative - DIE at %s [in module %s]",
              offset_text(die->sect_off), module);
    return 0;
  }
  uint64_t align = uint64_t(value);
  // Zero has to be caught before the power-of-two test, which it would pass: 0 & anything is 0.
  if (align == 0) {
    complaint("DW_AT_alignment value must not be zero - DIE at %s [in module %s]",
              offset_text(die->sect_off), module);
    return 0;
  }
  // A power of two has a single bit set, so clearing the lowest bit leaves nothing: 8 & 7 is 0 and
  // passes, while 12 & 11 is 8 and is refused.
  if ((align & (align - 1)) != 0) {
    complaint("DW_AT_alignment value must be a power of 2 - DIE at %s [in module %s]",
              offset_text(die->sect_off), module);
    return 0;
  }
  // Keeps the cast to unsigned below from cutting off high bits: 2^32 would otherwise come out as
  // 0. The largest alignment that gets through is 2^31.
  if (align > UINT32_MAX) {
    complaint("DW_AT_alignment value too large - DIE at %s [in module %s]",
              offset_text(die->sect_off), module);
    return 0;
  }
  return unsigned(align);
}

// A value that passed dwarf_read_alignment can still be refused by set_type_align; the type is
// then kept and only a complaint is made.
void dwarf_apply_alignment(dwarf2_cu *cu, die_info *die, type *t) {
  unsigned align = dwarf_read_alignment(cu, die);
  if (align != 0 && !set_type_align(t, align))
    complaint("DW_AT_alignment value too large - DIE at %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
}

namespace {

int64_t size_attr(die_info *die, dwarf2_cu *cu, unsigned name, int64_t default_value) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, name, &at);
  return attr ? constant_attr_value(attr, default_value) : default_value;
}

type *read_pointer_type(die_info *die, dwarf2_cu *cu) {
  type *target = dwarf_die_type(die, cu);
  // Reading the target can run through much other debug information. If that recorded a type for
  // this DIE, it is the one to use: building another would give one DIE two types.
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  type *pointer = pointer_type_of(target);
  // A DIE without a byte size gets the unit's address size, which may differ from the length of
  // the pointer type that pointer_type_of returned.
  int64_t size = size_attr(die, cu, DW_AT_byte_size, cu->header.address_size);
  int64_t address_class = size_attr(die, cu, DW_AT_address_class, 0);
  unsigned align = dwarf_read_alignment(cu, die);
  if (size != int64_t(TYPE_LENGTH(pointer)) || address_class != 0 ||
      (align != 0 && type_raw_align(pointer) != 0 && align != type_raw_align(pointer))) {
    // SPARC has no address classes: a pointer of another size keeps it,
    // with the complaint.
    if (size != int64_t(TYPE_LENGTH(pointer)))
      complaint("invalid pointer size %d", int(size));
    else if (align != 0 && align != type_raw_align(pointer))
      complaint("Invalid DW_AT_alignment - DIE at %s [in module %s]", offset_text(die->sect_off),
                objfile_name(cu->of()));
  }
  // rustc names its references ("&T") and pointers ("*mut T"); the
  // shared pointer type stays unnamed, a copy carries the name.
  const char *own_name = cu->lang == language_rust ? dwarf_die_name(die, cu) : nullptr;
  // For example, a 4-byte pointer where the shared type has 8 gets a copy of length 4, and other
  // users of the shared type still see 8. A zero or negative size is ignored, so it neither forces
  // a copy nor changes the length.
  if ((size > 0 && uint64_t(size) != TYPE_LENGTH(pointer)) || own_name != nullptr) {
    // The shared pointer type keeps its own size: a copy carries this one.
    type *copy = alloc_type_same_owner(pointer);
    *copy->main_type = *pointer->main_type;
    // The flags belong to the type itself and not to its main type, so copying the main type does
    // not bring them along.
    copy->instance_flags = pointer->instance_flags;
    pointer = copy;
  }
  if (size > 0) TYPE_LENGTH(pointer) = uint64_t(size);
  if (own_name != nullptr) TYPE_NAME(pointer) = own_name;
  if (align) set_type_align(pointer, align);
  return dwarf_set_die_type(die, pointer, cu);
}

type *read_reference_type(die_info *die, dwarf2_cu *cu, int refcode) {
  type *target = dwarf_die_type(die, cu);
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  type *ref = reference_type_of(target, refcode);
  int64_t size = size_attr(die, cu, DW_AT_byte_size, cu->header.address_size);
  if (size > 0) TYPE_LENGTH(ref) = uint64_t(size);
  dwarf_apply_alignment(cu, die, ref);
  return dwarf_set_die_type(die, ref, cu);
}

// An array with its innermost elements qualified, rather than a qualified
// array; every array level along the chain is copied.
type *qualify_array_elements(type *array, bool is_const, bool is_volatile) {
  // Copying keeps the unqualified array intact for other DIEs that name it. For a const DIE over
  // int[2][3], the outer and the inner array are both copied and the int at the end becomes const
  // int; neither array is itself marked const.
  type *copy = alloc_type_same_owner(array);
  *copy->main_type = *array->main_type;
  copy->length = array->length;
  copy->instance_flags = array->instance_flags;
  type *element = TYPE_TARGET_TYPE(array);
  if (element && TYPE_CODE(element) == TYPE_CODE_ARRAY) {
    TYPE_TARGET_TYPE(copy) = qualify_array_elements(element, is_const, is_volatile);
  } else if (element) {
    // Qualifiers the element already has are kept: a volatile array of const int ends up with
    // elements that are both const and volatile.
    TYPE_TARGET_TYPE(copy) = make_cv_type(is_const || TYPE_CONST(element),
                                          is_volatile || TYPE_VOLATILE(element), element);
  }
  return copy;
}

type *read_cv_type(die_info *die, dwarf2_cu *cu) {
  type *target = dwarf_die_type(die, cu);
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  type *t;
  // The qualifier not named by the tag is carried over from the target, so nested const and
  // volatile DIEs give the same qualifiers in either order. The array test looks at the target's
  // own code: a typedef of an array is qualified as a typedef, without its elements being touched.
  switch (die->tag) {
    case DW_TAG_const_type:
      t = TYPE_CODE(target) == TYPE_CODE_ARRAY ? qualify_array_elements(target, true, false)
                                               : make_cv_type(1, TYPE_VOLATILE(target), target);
      break;
    case DW_TAG_volatile_type:
      t = TYPE_CODE(target) == TYPE_CODE_ARRAY ? qualify_array_elements(target, false, true)
                                               : make_cv_type(TYPE_CONST(target), 1, target);
      break;
    case DW_TAG_restrict_type:
      t = make_restrict_variant(target);
      break;
    // read_type_by_tag sends only four tags here, so what remains is DW_TAG_atomic_type.
    default:
      t = make_atomic_variant(target);
      break;
  }
  return dwarf_set_die_type(die, t, cu);
}

type *read_typedef(die_info *die, dwarf2_cu *cu) {
  type *t =
      init_type(cu->of(), TYPE_CODE_TYPEDEF, 0, dwarf_qualified_name(nullptr, die, cu, false));
  TYPE_TARGET_STUB(t) = 1;
  // Recorded before the target is read: a type that leads back to this typedef then finds it in
  // the table, even though its target is not filled in yet. This is also why, unlike the pointer
  // reader, no second look in the table follows.
  dwarf_set_die_type(die, t, cu);
  type *target = dwarf_die_type(die, cu);
  // A qualified variant of the typedef shares its main type: naming one
  // is naming the typedef itself.
  if (target == t || target->main_type == t->main_type) {
    complaint("Self-referential DW_TAG_typedef - DIE at %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
    // Without a target the chain ends here; a typedef pointing at itself would send code that
    // follows typedefs round forever.
    TYPE_TARGET_TYPE(t) = nullptr;
  } else {
    TYPE_TARGET_TYPE(t) = target;
  }
  return t;
}

// A set over its element type; the DIE's byte size, when given, is its
// length.
type *dwarf_read_set_type(die_info *die, dwarf2_cu *cu) {
  type *domain = dwarf_die_type(die, cu);
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  type *set = make_set_type(nullptr, domain);
  // The default of -1 sets an absent size apart from a stated 0: a stated 0 becomes the length,
  // while an absent one leaves the length make_set_type gave.
  int64_t size = size_attr(die, cu, DW_AT_byte_size, -1);
  if (size >= 0) TYPE_LENGTH(set) = uint64_t(size);
  dwarf_apply_alignment(cu, die, set);
  return dwarf_set_die_type(die, set, cu);
}

type *read_unspecified_type(die_info *die, dwarf2_cu *cu) {
  type *t = init_type(cu->of(), TYPE_CODE_VOID, 0, dwarf_die_name(die, cu));
  if (cu->lang == language_ada) TYPE_STUB(t) = 1;
  return dwarf_set_die_type(die, t, cu);
}

// A namespace extended by this DIE is the same type; otherwise its name
// carries the enclosing scope.
type *read_namespace_type(die_info *die, dwarf2_cu *cu) {
  // The extended namespace may lie in another unit, so it is read with the unit the lookup leaves
  // in this variable. The result is recorded under the present DIE and unit, so both DIEs lead to
  // one type. If nothing comes back, the DIE gets a namespace type of its own.
  dwarf2_cu *at = cu;
  if (own_attr(die, DW_AT_extension) != nullptr)
    if (die_info *extended = dwarf_extension_die(die, &at))
      if (type *t = dwarf_read_type(extended, at)) return dwarf_set_die_type(die, t, cu);
  bool anonymous = false;
  const char *name = dwarf_namespace_name(die, &anonymous, cu);
  const char *prefix = dwarf_scope_prefix(die, cu);
  if (*prefix) name = dwarf_join_scope_name(&cu->of()->objfile_obstack, prefix, name, false, cu);
  return dwarf_set_die_type(die, init_type(cu->of(), TYPE_CODE_NAMESPACE, 0, name), cu);
}

// A pointer to a member of a class: to a method; to a function, made a
// method of the class; else to a data member.
type *read_member_pointer_type(die_info *die, dwarf2_cu *cu) {
  type *member = dwarf_die_type(die, cu);
  // Raises an error if the DIE has no containing type, so past this point there is a class to
  // attach the member to.
  type *self = dwarf_containing_type(die, cu);
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  // Typedefs are stripped only to choose the case, so that a typedef of a function type is still
  // seen as a function. The data member case passes on the unstripped type and so keeps the
  // typedef's name.
  type *resolved = check_typedef(member);
  type *result;
  if (TYPE_CODE(resolved) == TYPE_CODE_METHOD) {
    result = methodptr_type_of(resolved);
  } else if (TYPE_CODE(resolved) == TYPE_CODE_FUNC) {
    // The function type itself may be in use elsewhere, so a new type is turned into the method.
    // It takes over the function's return type and is handed the same parameter array.
    type *method = alloc_type_same_owner(self);
    reset_to_method_type(method, self, TYPE_TARGET_TYPE(resolved), TYPE_FIELDS(resolved),
                         TYPE_NFIELDS(resolved), TYPE_VARARGS(resolved));
    result = methodptr_type_of(method);
  } else {
    result = memberptr_type_of(member, self);
  }
  return dwarf_set_die_type(die, result, cu);
}

// A Fortran module: a type of length 0 named after it.
type *read_module_type(die_info *die, dwarf2_cu *cu) {
  return dwarf_set_die_type(die, init_type(cu->of(), TYPE_CODE_MODULE, 0, dwarf_die_name(die, cu)),
                            cu);
}

}  // namespace

namespace {

type *read_type_by_tag(die_info *die, dwarf2_cu *cu) {
  switch (die->tag) {
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_variant_part:
      return dwarf_read_struct_type(die, cu);
    case DW_TAG_namespace:
      return read_namespace_type(die, cu);
    case DW_TAG_enumeration_type:
      return dwarf_read_enum_type(die, cu);
    case DW_TAG_subprogram:
    case DW_TAG_subroutine_type:
    case DW_TAG_inlined_subroutine:
      return dwarf_read_subroutine_type(die, cu);
    case DW_TAG_array_type:
      return dwarf_read_array_type(die, cu);
    case DW_TAG_string_type:
      return dwarf_read_string_type(die, cu);
    case DW_TAG_pointer_type:
      return read_pointer_type(die, cu);
    case DW_TAG_reference_type:
      return read_reference_type(die, cu, TYPE_CODE_REF);
    case DW_TAG_rvalue_reference_type:
      return read_reference_type(die, cu, TYPE_CODE_RVALUE_REF);
    case DW_TAG_const_type:
    case DW_TAG_volatile_type:
    case DW_TAG_restrict_type:
    case DW_TAG_atomic_type:
      return read_cv_type(die, cu);
    case DW_TAG_typedef:
      return read_typedef(die, cu);
    case DW_TAG_subrange_type:
      return dwarf_read_subrange_type(die, cu);
    case DW_TAG_base_type:
      return dwarf_read_base_type(die, cu);
    case DW_TAG_unspecified_type:
      return read_unspecified_type(die, cu);
    case DW_TAG_ptr_to_member_type:
      return read_member_pointer_type(die, cu);
    case DW_TAG_module:
      return read_module_type(die, cu);
    case DW_TAG_set_type:
      return dwarf_read_set_type(die, cu);
    // Nothing is recorded for an unknown tag. The null goes back through dwarf_read_type, and
    // lookup_die_type and the signature readers replace it with the error marker.
    default:
      complaint("unexpected tag in read_type_die: '%s'", tag_name(die->tag));
      return nullptr;
  }
}

// Bounds the nesting of targets read inside targets: hostile data can
// chain more DIEs than the native stack holds reads of.
constexpr size_t max_type_nesting = 4096;

}  // namespace

// The single entry to reading a DIE's type: the table first, then the guards against cycles and
// depth, then the reader for the tag. The list of DIEs being read belongs to the objfile, so a
// cycle running through several units is found too.
type *dwarf_read_type(die_info *die, dwarf2_cu *cu) {
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  auto &in_progress = cu->per_cu->per_objfile->types_in_progress;
  // Pointers and qualifiers read their targets before they are recorded:
  // a chain of them leading back to itself would never end.
  bool cycle = false;
  for (const die_info *d : in_progress) cycle = cycle || d == die;
  if (cycle) {
    complaint("type of DIE at %s refers back to itself [in module %s]", offset_text(die->sect_off),
              objfile_name(cu->of()));
    // For a pointer A to a const B whose target is A: A and B are on the list when A is asked for
    // again, so B becomes a const marker and A a pointer to that. The marker is not recorded for
    // A, which leaves the slot free for the outer read.
    return dwarf_error_marker_type(cu, die);
  }
  if (in_progress.size() >= max_type_nesting) {
    complaint("types nested too deeply at DIE at %s [in module %s]", offset_text(die->sect_off),
              objfile_name(cu->of()));
    return dwarf_error_marker_type(cu, die);
  }
  in_progress.push_back(die);
  // The DIE leaves the list on an exception as well. If it stayed, a later request for it would be
  // reported as a cycle, and the depth count would never go down again.
  scope_exit pop([&in_progress] { in_progress.pop_back(); });
  return read_type_by_tag(die, cu);
}

type *dwarf_die_type(die_info *die, dwarf2_cu *cu) {
  // The attribute may be found on another DIE that this one refers to, perhaps in another unit.
  // Its reference has to be resolved in that unit, so lookup_die_type gets this variable and not
  // cu.
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_type, &at);
  // In DWARF a missing type means void, as for void * or a function that returns nothing; it is
  // not an error.
  if (!attr) return objfile_builtin_types(cu->of())->ot_void;
  return lookup_die_type(die, attr, at);
}

type *lookup_die_type(die_info *die, const attribute *attr, dwarf2_cu *cu) {
  zek_assert_as(attr->name == DW_AT_type || attr->name == DW_AT_VAZA_descriptive_type ||
                    attr->name == DW_AT_containing_type,
                "attr->name == DW_AT_type || attr->name == DW_AT_VAZA_descriptive_type || "
                "attr->name == DW_AT_containing_type");
  type *t = nullptr;
  // An alternate-file reference is kept from the quick lookup because its offset counts in another
  // file, and the same number could match an unrelated DIE of this unit.
  if (attr->form_is_ref() && attr->form != DW_FORM_GNU_ref_alt) {
    t = dwarf_cached_type_at(attr->u.unsnd, cu);
  } else if (attr->form == DW_FORM_ref_sig8) {
    return dwarf_signatured_type(die, attr->u.signature, cu);
  } else if (!attr->form_is_ref()) {
    complaint("Dwarf Error: Bad type attribute %s in DIE at %s [in module %s]",
              attr_name(attr->name), offset_text(die->sect_off), objfile_name(cu->of()));
    return dwarf_error_marker_type(cu, die);
  }
  // A miss does not mean the type is unread: the target may belong to another unit and be recorded
  // under that one. dwarf_read_type looks again with the unit the reference led to.
  if (!t) {
    dwarf2_cu *target_cu = cu;
    die_info *target = follow_die_reference(die, attr, &target_cu);
    t = dwarf_read_type(target, target_cu);
  }
  // The result is never null, and callers such as read_cv_type rely on that when they inspect the
  // target without a test.
  return t ? t : dwarf_error_marker_type(cu, die);
}

type *dwarf_signatured_type(die_info *die, uint64_t signature, dwarf2_cu *cu) {
  signatured_type *sig = find_signatured_type(cu, signature);
  if (!sig) {
    complaint(
        "Dwarf Error: Cannot find signatured DIE %s referenced from DIE at %s [in module "
        "%s]",
        prefixed_hex_string(signature), offset_text(die->sect_off), objfile_name(cu->of()));
    return dwarf_error_marker_type(cu, die);
  }
  if (sig->built_type) return sig->built_type;
  dwarf2_cu *target_cu = cu;
  die_info *target = follow_die_sig_1(die, sig, &target_cu);
  type *read = target ? dwarf_read_type(target, target_cu) : nullptr;
  // Failures are kept too, so a signature that could not be read is not tried again. The marker
  // then names the DIE that asked first, whichever DIE asks later.
  sig->built_type = read ? read : dwarf_error_marker_type(cu, die);
  return sig->built_type;
}

type *dwarf_signature_attr_type(die_info *die, const attribute *attr, dwarf2_cu *cu) {
  if (attr->form_is_ref()) {
    dwarf2_cu *target_cu = cu;
    die_info *target = follow_die_reference(die, attr, &target_cu);
    type *t = target ? dwarf_read_type(target, target_cu) : nullptr;
    return t ? t : dwarf_error_marker_type(cu, die);
  }
  if (attr->form == DW_FORM_ref_sig8) return dwarf_signatured_type(die, attr->u.signature, cu);
  complaint("Dwarf Error: DW_AT_signature has bad form %s in DIE at %s [in module %s]",
            form_name(attr->form), offset_text(die->sect_off), objfile_name(cu->of()));
  return dwarf_error_marker_type(cu, die);
}

void dwarf_set_descriptive_type(type *t, die_info *die, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_VAZA_descriptive_type, &at);
  if (!attr) return;
  // Read before the auxiliary data are allocated and written, and only when the attribute exists,
  // so types without it keep their type-specific part as it was.
  type *descriptive = lookup_die_type(die, attr, at);
  allocate_vaza_aux(t);
  t->main_type->type_specific.vaza_stuff->descriptive_type = descriptive;
}

namespace {

dwarf2_property_baton *new_property_baton(objfile *of) {
  // Built in place on the objfile's obstack: the baton lives as long as the objfile's types do and
  // is not deleted singly.
  return new (obstack_alloc(&of->objfile_obstack, sizeof(dwarf2_property_baton)))
      dwarf2_property_baton();
}

// An expression property over the block of the attribute; with
// is_reference the expression gives the address the value is read from.
bool set_locexpr_prop(dynamic_prop *prop, const attribute *block_attr, type *t, dwarf2_cu *cu,
                      bool is_reference) {
  auto *baton = new_property_baton(cu->of());
  baton->property_type = t;
  // The property is evaluated long after reading, so the baton holds the lasting per-unit data and
  // not the unit being read. The expression's bytes are pointed at, not copied, so the block must
  // outlive the type.
  baton->locexpr.per_cu = cu->per_cu;
  baton->locexpr.data = block_attr->u.blk->data;
  baton->locexpr.size = block_attr->u.blk->size;
  baton->locexpr.is_reference = is_reference;
  prop->kind = PROP_LOCEXPR;
  prop->data.baton = baton;
  return true;
}

// The DIE a bound refers to, or null after a complaint: a bound the reader
// cannot follow leaves the property unknown, not the whole unit unread.
die_info *follow_property_reference(die_info *die, const attribute *attr, dwarf2_cu **cu) {
  try {
    return follow_die_reference(die, attr, cu);
  } catch (const zek_exception_error &ex) {
    complaint("%s", ex.what());
    return nullptr;
  }
}

// A bound held by a variable (its location) or by a member of the object
// (its offset from the object's start).
bool referenced_dynamic_prop(const attribute *attr, die_info *die, dwarf2_cu *cu,
                             dynamic_prop *prop) {
  dwarf2_cu *target_cu = cu;
  die_info *target = follow_property_reference(die, attr, &target_cu);
  if (target == nullptr) return false;
  // The baton goes with the unit the target was found in, which can differ from the unit of the
  // DIE that has the bound.
  objfile *of = target_cu->of();
  if (attribute *loc = die_attr(target, DW_AT_location, target_cu)) {
    if (attr_is_location_list(loc, target_cu)) {
      auto *baton = new_property_baton(of);
      baton->property_type = dwarf_die_type(target, target_cu);
      fill_in_loclist_baton(target_cu, &baton->loclist, loc);
      prop->kind = PROP_LOCLIST;
      prop->data.baton = baton;
      return true;
    }
    if (loc->form_is_block())
      return set_locexpr_prop(prop, loc, dwarf_die_type(target, target_cu), target_cu, true);
    complaint("invalid attribute class or form for '%s' in '%s'", "DW_AT_location",
              "dynamic property");
    return false;
  }
  if (die_attr(target, DW_AT_data_member_location, target_cu)) {
    int64_t offset = 0;
    // The offset counts from the start of the enclosing type, so a member without a parent DIE
    // cannot be used. For a length kept 8 bytes into a descriptor, the baton holds offset 8, the
    // length's own type, and the descriptor as property type.
    if (target->parent == nullptr || !dwarf_member_offset(target, target_cu, &offset)) return false;
    auto *baton = new_property_baton(of);
    baton->property_type = dwarf_read_type(target->parent, target_cu);
    baton->offset_info.offset = offset;
    baton->offset_info.offset_type = dwarf_die_type(target, target_cu);
    prop->kind = PROP_ADDR_OFFSET;
    prop->data.baton = baton;
    return true;
  }
  return false;
}

}  // namespace

bool attr_to_dynamic_prop(const attribute *attr, die_info *die, dwarf2_cu *cu, dynamic_prop *prop,
                          type *default_type) {
  // Checked before the null test below, so a default type is required even from callers that pass
  // an attribute that may be absent. A referenced bound does not use it: its type comes from the
  // DIE referred to.
  zek_assert_as(default_type != nullptr, "default_type != NULL");
  if (attr == nullptr || prop == nullptr) return false;
  // A string's length expression gives where the length is kept.
  if (attr->form_is_block())
    return set_locexpr_prop(prop, attr, default_type, cu, attr->name == DW_AT_string_length);
  if (attr->form_is_constant()) {
    prop->kind = PROP_CONST;
    prop->data.const_val = constant_attr_value(attr, 0);
    return true;
  }
  if (attr->form_is_ref()) return referenced_dynamic_prop(attr, die, cu, prop);
  const char *name = dwarf_die_name(die, cu);
  complaint("invalid attribute class or form for '%s' in '%s'", form_name(attr->form),
            name ? name : "<unknown>");
  return false;
}

type *dwarf_containing_type(die_info *die, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(die, DW_AT_containing_type, &at);
  // Unlike a missing DW_AT_type, this has no meaning such as void to fall back on, so the reading
  // is given up with an error instead of a marker type.
  if (!attr)
    raise_error("Dwarf Error: Problem turning containing type into zek type [in module %s]",
                objfile_name(cu->of()));
  return lookup_die_type(die, attr, at);
}

// False means only that the attribute is absent, and the offset is then left untouched. A location
// too complex to decode still returns true, with a complaint and offset 0.
bool dwarf_member_offset(die_info *die, dwarf2_cu *cu, int64_t *offset) {
  attribute *attr = die_attr(die, DW_AT_data_member_location, cu);
  if (!attr) return false;
  *offset = 0;
  if (form_is_list_offset(attr->form))
    complaint("location expression too complex");
  else if (attr->form_is_constant())
    *offset = constant_attr_value(attr, 0);
  else if (attr->form_is_block())
    *offset = int64_t(decode_simple_location(attr->u.blk->data, attr->u.blk->size, cu));
  else
    complaint("location expression too complex");
  return true;
}

type *dwarf_read_struct_type(die_info *die, dwarf2_cu *cu) {
  // Such a DIE only stands for a type described elsewhere under a signature. That type is recorded
  // for this DIE as well, so later lookups here need not follow the signature.
  if (attribute *sig = own_attr(die, DW_AT_signature))
    return dwarf_set_die_type(die, dwarf_signature_attr_type(die, sig, cu), cu);
  type *t = alloc_type(cu->of());
  if (const char *name = dwarf_die_name(die, cu)) {
    if (cu->lang == language_cplus || cu->lang == language_d || cu->lang == language_rust) {
      const char *full = dwarf_qualified_name(name, die, cu, false);
      // The template arguments may have read this very type meanwhile.
      if (type *done = dwarf_cached_type_at(die->sect_off, cu)) return done;
      TYPE_NAME(t) = full;
    } else {
      TYPE_NAME(t) = name;
    }
  }
  type_set_code(t, die->tag == DW_TAG_union_type || die->tag == DW_TAG_variant_part
                       ? TYPE_CODE_UNION
                       : TYPE_CODE_STRUCT);
  // A variant part shares the union code with plain unions; this flag is what tells them apart.
  if (die->tag == DW_TAG_variant_part) t->main_type->flag_discriminated_union = 1;
  if (cu->lang == language_cplus && die->tag == DW_TAG_class_type) TYPE_DECLARED_CLASS(t) = 1;
  attribute *size = die_attr(die, DW_AT_byte_size, cu);
  // A size that is absent or not a constant gives length 0, which the stub tests below then take
  // into account.
  TYPE_LENGTH(t) = size && size->form_is_constant() ? uint64_t(constant_attr_value(size, 0)) : 0;
  dwarf_apply_alignment(cu, die, t);
  // Must come before the test of producer_intel_before_14, which has no settled value until the
  // unit's producer has been checked.
  if (!cu->producer_checked) check_unit_producer(cu);
  if (cu->producer_intel_before_14 && TYPE_LENGTH(t) == 0)
    TYPE_STUB(t) = 1;
  else
    TYPE_STUB_SUPPORTED(t) = 1;
  if (dwarf_die_is_declaration(die, cu))
    TYPE_STUB(t) = 1;
  else if (!size && !die->child && unit_producer(cu).front_end == producer_front_end::arm_realview)
    TYPE_STUB(t) = 1;
  // Only the shell is complete at this point, and members are added later. Recording it before the
  // descriptive type is read lets a reference back to this structure find it instead of being
  // taken for a cycle.
  dwarf_set_die_type(die, t, cu);
  dwarf_set_descriptive_type(t, die, cu);
  return t;
}
