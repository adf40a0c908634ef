// Type handles of the front ends: see types.h.
#include "zek/api/types.h"

#include <cstring>

#include "zek/api/symbol_handles.h"
#include "zek/api/value_ref.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_annotate.h"
#include "zek/types/types.h"
#include "zek/value/type_compare.h"
#include "zek/value/value_ref_record.h"
#include "zek/value_record/value_record.h"
#include "zek/arch/arch_handles.h"
#include "zek/types/type_handles.h"

// Turns opaque type handles into type records and back, so that front ends can ask about types
// without seeing how a record is laid out. A type_ref carries one pointer: record_of unwraps it, a
// macro or function of the type code answers the question, and handle_of wraps a type that comes
// back. Typedefs are resolved only where check_typedef is called, so kind() and length() describe
// a typedef itself while size() describes what it stands for. The methods do not test for an empty
// handle, so the caller must.
type_ref handle_of(type *t) { return handle_records::of<type_ref>(t); }

type *record_of(type_ref t) { return static_cast<type *>(handle_records::entry(t)); }

// kind() converts the code with a bare cast, so a number that differed between the two
// enumerations would give a wrong kind without any error. These checks stop the build instead; a
// renumbered or added code has to be matched in type_kind.
#define SAME_KIND(kind, code) static_assert(static_cast<int>(type_kind::kind) == code)
SAME_KIND(bitstring, TYPE_CODE_BITSTRING);
SAME_KIND(undefined, TYPE_CODE_UNDEF);
SAME_KIND(pointer, TYPE_CODE_PTR);
SAME_KIND(array, TYPE_CODE_ARRAY);
SAME_KIND(structure, TYPE_CODE_STRUCT);
SAME_KIND(union_, TYPE_CODE_UNION);
SAME_KIND(enumeration, TYPE_CODE_ENUM);
SAME_KIND(flags, TYPE_CODE_FLAGS);
SAME_KIND(function, TYPE_CODE_FUNC);
SAME_KIND(integer, TYPE_CODE_INT);
SAME_KIND(floating, TYPE_CODE_FLT);
SAME_KIND(void_, TYPE_CODE_VOID);
SAME_KIND(set, TYPE_CODE_SET);
SAME_KIND(range, TYPE_CODE_RANGE);
SAME_KIND(string, TYPE_CODE_STRING);
SAME_KIND(error, TYPE_CODE_ERROR);
SAME_KIND(method, TYPE_CODE_METHOD);
SAME_KIND(method_pointer, TYPE_CODE_METHODPTR);
SAME_KIND(member_pointer, TYPE_CODE_MEMBERPTR);
SAME_KIND(reference, TYPE_CODE_REF);
SAME_KIND(rvalue_reference, TYPE_CODE_RVALUE_REF);
SAME_KIND(character, TYPE_CODE_CHAR);
SAME_KIND(boolean, TYPE_CODE_BOOL);
SAME_KIND(complex, TYPE_CODE_COMPLEX);
SAME_KIND(typedef_, TYPE_CODE_TYPEDEF);
SAME_KIND(namespace_, TYPE_CODE_NAMESPACE);
SAME_KIND(decimal_float, TYPE_CODE_DECFLOAT);
SAME_KIND(module, TYPE_CODE_MODULE);
SAME_KIND(internal_function, TYPE_CODE_INTERNAL_FUNCTION);
SAME_KIND(xmethod, TYPE_CODE_XMETHOD);
#undef SAME_KIND

type_kind type_ref::kind() const { return static_cast<type_kind>(TYPE_CODE(record_of(*this))); }

bool type_ref::alike(type_ref other) const {
  return types_same(record_of(*this), record_of(other));
}

bool type_ref::equals_deeply(type_ref other) const {
  return types_deeply_equal(record_of(*this), record_of(other));
}

const char *type_ref::name() const { return TYPE_NAME(record_of(*this)); }

uint64_t type_ref::size() const { return TYPE_LENGTH(check_typedef(record_of(*this))); }

uint64_t type_ref::length() const { return TYPE_LENGTH(record_of(*this)); }

unsigned type_ref::alignment() const {
  return static_cast<unsigned>(type_alignment(record_of(*this)));
}

bool type_ref::is_unsigned() const { return TYPE_UNSIGNED(record_of(*this)); }

bool type_ref::is_const() const { return TYPE_CONST(record_of(*this)); }

bool type_ref::is_volatile() const { return TYPE_VOLATILE(record_of(*this)); }

bool type_ref::is_stub() const { return TYPE_STUB(record_of(*this)); }

arch_handle type_ref::arch() const { return handle_of(get_type_arch(record_of(*this))); }

bool type_ref::owned_by_object_file() const { return TYPE_OBJFILE_OWNED(record_of(*this)); }

object_file type_ref::owner() const { return handle_of(TYPE_OBJFILE(record_of(*this))); }

type_ref type_ref::copied_out_of(object_file of, htab *copied) const {
  return handle_of(copy_type_recursive(record_of(of), record_of(*this), copied));
}

type_ref type_ref::strip_typedefs() const { return handle_of(check_typedef(record_of(*this))); }

std::string type_ref::text() const {
  string_file text;
  print_type_current_language(record_of(*this), "", &text, -1);
  return text.string();
}

std::string type_ref::raw_text() const {
  string_file text;
  current_language()->la_print_type_decl(record_of(*this), "", &text, -1, 0,
                                         &type_print_raw_options);
  return text.release();
}

bool type_ref::simple_listed() const {
  int code = TYPE_CODE(check_typedef(record_of(*this)));
  return code != TYPE_CODE_ARRAY && code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION;
}

void type_ref::annotate_argument_value() const { annotation_arg_value(record_of(*this)); }

type_ref type_ref::target() const { return handle_of(TYPE_TARGET_TYPE(record_of(*this))); }

// Typedefs are not looked through: a typedef of an array gives false unless strip_typedefs() is
// applied first. On false, *low and *high are left untouched.
bool type_ref::range_bounds(int64_t *low, int64_t *high) const {
  int code = TYPE_CODE(record_of(*this));
  if (code != TYPE_CODE_ARRAY && code != TYPE_CODE_STRING && code != TYPE_CODE_RANGE) return false;
  // A range answers for itself, an array or string through its index type: for int[10] the index
  // range gives low 0 and high 9.
  type *range = code == TYPE_CODE_RANGE ? record_of(*this) : TYPE_INDEX_TYPE(record_of(*this));
  // The index type may be absent or something other than a range, and a range may have no bounds
  // record; these are ruled out before the bounds are read.
  if (!range || TYPE_CODE(range) != TYPE_CODE_RANGE || !TYPE_RANGE_DATA(range)) return false;
  *low = TYPE_RANGE_DATA(range)->low.data.const_val;
  *high = TYPE_RANGE_DATA(range)->high.data.const_val;
  return true;
}

type_ref type_ref::with_qualifiers(bool is_const, bool is_volatile) const {
  return handle_of(make_cv_type(is_const, is_volatile, record_of(*this)));
}

type_ref type_ref::pointer() const { return handle_of(pointer_type_of(record_of(*this))); }

type_ref type_ref::reference() const {
  return handle_of(lvalue_reference_type_of(record_of(*this)));
}

type_ref type_ref::rvalue_reference() const {
  return handle_of(rvalue_reference_type_of(record_of(*this)));
}

void type_ref::check_array_size(int64_t low, int64_t high) const {
  if (!array_size_fits(record_of(*this), low, high)) array_too_large_error();
}

bool type_ref::array_bounds(int64_t *low, int64_t *high) const {
  return array_type_bounds(record_of(*this), low, high);
}

// Both bounds are inclusive, so 0 and 3 give four elements. The size is not tested here;
// check_array_size() does that and belongs before this call.
type_ref type_ref::array(int64_t low, int64_t high, bool vector) const {
  type *made = array_type_for_range(record_of(*this), low, high);
  if (vector) mark_array_as_vector(made);
  return handle_of(made);
}

// The leading :: picks the function at global scope, as the bare name would find this method.
value_ref type_ref::new_value() const { return ref_of(::new_value(record_of(*this))); }

value_ref type_ref::optimized_out_value() const {
  return ref_of(new_optimized_out_value(record_of(*this)));
}

int type_ref::field_count() const { return TYPE_NFIELDS(record_of(*this)); }

// The index runs from 0 to field_count() - 1 and is not checked here. The name is borrowed from
// the type's record, so it must not be used once the type is gone.
type_member type_ref::field(int index) const {
  const type_field &f = TYPE_FIELD(record_of(*this), index);
  type_member member;
  member.name = f.name;
  member.is_static = field_is_static(&f);
  member.artificial = f.artificial;
  // Base classes come first among a structure's fields: with two bases, fields 0 and 1 are bases
  // and field 2 is the first ordinary member.
  member.is_base_class = TYPE_CODE(record_of(*this)) == TYPE_CODE_STRUCT &&
                         index < type_n_baseclasses(record_of(*this));
  // The location holds either an enumerator's value or a bit position, so the type code chooses
  // which to read: 5 for an enumerator equal to 5, 32 for a member four bytes in. A static member
  // has no place in the object and keeps position 0.
  if (!member.is_static)
    member.position = TYPE_CODE(record_of(*this)) == TYPE_CODE_ENUM ? f.loc.enumval : f.loc.bitpos;
  member.bit_size = f.bitsize;
  return member;
}

type_ref type_ref::field_type(int index) const {
  return handle_of(TYPE_FIELD(record_of(*this), index).field_type);
}

int type_ref::template_argument_count() const {
  return HAVE_CPLUS_STRUCT(record_of(*this))
             ? TYPE_CPLUS_SPECIFIC(record_of(*this))->n_template_arguments
             : 0;
}

// Call this only with an index below template_argument_count(), which also tells whether the C++
// part read here exists.
symbol_ref type_ref::template_argument(int index) const {
  return handle_of(TYPE_CPLUS_SPECIFIC(record_of(*this))->template_arguments[index]);
}

type_ref arch_builtin_type(arch_handle arch, builtin_kind kind) {
  const builtin_types *b = arch_builtin_types(record_of(arch));
  switch (kind) {
    case builtin_kind::character:
      return handle_of(b->bt_char);
    case builtin_kind::long_:
      return handle_of(b->bt_long);
    case builtin_kind::long_long:
      return handle_of(b->bt_long_long);
    case builtin_kind::unsigned_long_long:
      return handle_of(b->bt_unsigned_long_long);
    case builtin_kind::double_:
      return handle_of(b->bt_double);
  }
  return type_ref();
}

type_ref type_named(const char *name, block_ref b, const language_defn *language) {
  // A tag is looked up from the block too: two units may give one tag two
  // different types.
  const block *scope = record_of(b);
  // The prefix is compared with its trailing space, so a type called "structure" is not taken for
  // a tag. For "struct node" seven characters match and name + 7 leaves "node" to look up.
  if (std::strncmp(name, "struct ", 7) == 0) return handle_of(find_struct_type(name + 7, scope));
  if (std::strncmp(name, "union ", 6) == 0) return handle_of(find_union_type(name + 6, scope));
  if (std::strncmp(name, "enum ", 5) == 0) return handle_of(find_enum_type(name + 5, scope));
  return handle_of(find_type_by_name(language, name, scope, 0));
}
