// The type object: a small per-variant record over a main record shared by
// every qualified variant, both allocated on the owner's obstack (an object
// file or an architecture) and never freed one by one.  Construction of
// derived types, name lookups and typedef resolution are declared here too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "libmoru/floatformat.h"

class zekarch;
struct objfile;
struct block;
struct obstack;
struct language_defn;

enum type_code : int {
  TYPE_CODE_BITSTRING = -1,
  TYPE_CODE_UNDEF = 0,
  TYPE_CODE_PTR,
  TYPE_CODE_ARRAY,
  TYPE_CODE_STRUCT,
  TYPE_CODE_UNION,
  TYPE_CODE_ENUM,
  TYPE_CODE_FLAGS,
  TYPE_CODE_FUNC,
  TYPE_CODE_INT,
  TYPE_CODE_FLT,
  TYPE_CODE_VOID,
  TYPE_CODE_SET,
  TYPE_CODE_RANGE,
  TYPE_CODE_STRING,
  TYPE_CODE_ERROR,
  TYPE_CODE_METHOD,
  TYPE_CODE_METHODPTR,
  TYPE_CODE_MEMBERPTR,
  TYPE_CODE_REF,
  TYPE_CODE_RVALUE_REF,
  TYPE_CODE_CHAR,
  TYPE_CODE_BOOL,
  TYPE_CODE_COMPLEX,
  TYPE_CODE_TYPEDEF,
  TYPE_CODE_NAMESPACE,
  TYPE_CODE_DECFLOAT,
  TYPE_CODE_MODULE,
  TYPE_CODE_INTERNAL_FUNCTION,
  TYPE_CODE_XMETHOD,
};

using type_instance_flags = unsigned;
enum : unsigned {
  TYPE_INSTANCE_FLAG_CONST = 0x01,
  TYPE_INSTANCE_FLAG_VOLATILE = 0x02,
  TYPE_INSTANCE_FLAG_CODE_SPACE = 0x04,
  TYPE_INSTANCE_FLAG_DATA_SPACE = 0x08,
  TYPE_INSTANCE_FLAG_ADDRESS_CLASS_1 = 0x10,
  TYPE_INSTANCE_FLAG_ADDRESS_CLASS_2 = 0x20,
  TYPE_INSTANCE_FLAG_NOTTEXT = 0x40,
  TYPE_INSTANCE_FLAG_RESTRICT = 0x80,
  TYPE_INSTANCE_FLAG_ATOMIC = 0x100,
  TYPE_INSTANCE_FLAG_ADDRESS_CLASS_ALL = 0x30,
  TYPE_INSTANCE_FLAG_SPACE_ALL = 0x3c,
};

enum type_specific_kind {
  TYPE_SPECIFIC_NONE,
  TYPE_SPECIFIC_CPLUS_STUFF,
  TYPE_SPECIFIC_VAZA_STUFF,
  TYPE_SPECIFIC_FLOATFORMAT,
  TYPE_SPECIFIC_FUNC,
  TYPE_SPECIFIC_SELF_TYPE,
};

enum dynamic_prop_kind { PROP_UNDEFINED, PROP_CONST, PROP_ADDR_OFFSET, PROP_LOCEXPR, PROP_LOCLIST };

struct dynamic_prop {
  int kind;
  union {
    int64_t const_val;
    void *baton;
  } data;
};
bool dynamic_props_equal(const dynamic_prop &a, const dynamic_prop &b);

enum dynamic_prop_node_kind {
  DYN_PROP_DATA_LOCATION,
  DYN_PROP_ALLOCATED,
  DYN_PROP_ASSOCIATED,
  DYN_PROP_BYTE_STRIDE,
  DYN_PROP_DISCRIMINATED,
};

struct dynamic_prop_list {
  int prop_kind;
  dynamic_prop prop;
  dynamic_prop_list *next;
};

enum field_loc_kind {
  FIELD_LOC_KIND_BITPOS,
  FIELD_LOC_KIND_ENUMVAL,
  FIELD_LOC_KIND_PHYSADDR,
  FIELD_LOC_KIND_PHYSNAME,
  FIELD_LOC_KIND_DWARF_BLOCK,
};

struct type;

struct type_field {
  union {
    int64_t bitpos;
    int64_t enumval;
    uint64_t physaddr;
    const char *physname;
    void *dwarf_block;
  } loc;
  unsigned artificial : 1;
  unsigned loc_kind : 3;
  unsigned bitsize : 28;
  type *field_type;
  const char *name;
};

struct range_bounds_record {
  dynamic_prop low, high, stride;
  int64_t bias;
  unsigned flag_upper_bound_is_count : 1;
  unsigned flag_bound_evaluated : 1;
  unsigned flag_is_byte_stride : 1;
};
bool range_bounds_equal(const range_bounds_record &a, const range_bounds_record &b);

struct fn_field {
  const char *physname;
  type *fn_type;
  type *fcontext;
  unsigned is_const : 1;
  unsigned is_volatile : 1;
  unsigned is_private : 1;
  unsigned is_protected : 1;
  unsigned is_artificial : 1;
  unsigned is_stub : 1;
  unsigned is_constructor : 1;
  unsigned voffset : 16;
};

struct fn_fieldlist {
  const char *name;
  int length;
  fn_field *fn_fields;
};

struct class_decl_field {
  const char *name;
  type *decl_type;
  unsigned is_protected : 1;
  unsigned is_private : 1;
};

struct symbol;

struct cplus_struct_info {
  short n_baseclasses;
  short vptr_fieldno;
  short nfn_fields;
  unsigned short n_template_arguments;
  int is_dynamic : 2;
  type *vptr_basetype;
  unsigned char *virtual_field_bits;
  unsigned char *private_field_bits;
  unsigned char *protected_field_bits;
  unsigned char *ignore_field_bits;
  fn_fieldlist *fn_fieldlists;
  class_decl_field *typedef_field;
  unsigned typedef_field_count;
  class_decl_field *nested_types;
  unsigned nested_types_count;
  symbol **template_arguments;
};

// Which field of a discriminated union holds the discriminant, which is
// the default branch (-1: none), and the discriminant value selecting each
// field; on the union's obstack, attached as its discriminated property.
struct discriminant_info {
  int discriminant_index;
  int default_index;
  uint64_t discriminants[1];  // one per field
};

struct vaza_aux_record {
  type *descriptive_type;
};

struct func_specific_record {
  unsigned calling_convention : 8;
  unsigned is_noreturn : 1;
  void *tail_call_list;
  type *self_type;
};

struct type_main_record {
  int code;
  unsigned flag_unsigned : 1;
  unsigned flag_nosign : 1;
  unsigned flag_stub : 1;
  unsigned flag_target_stub : 1;
  unsigned flag_prototyped : 1;
  unsigned flag_incomplete : 1;
  unsigned flag_varargs : 1;
  unsigned flag_vector : 1;
  unsigned flag_stub_supported : 1;
  unsigned flag_ifunc : 1;
  unsigned flag_fixed_instance : 1;
  unsigned flag_objfile_owned : 1;
  unsigned flag_endianity_not_default : 1;
  unsigned flag_declared_class : 1;
  unsigned flag_flag_enum : 1;
  unsigned flag_discriminated_union : 1;
  unsigned type_specific_field : 3;
  short nfields;
  const char *name;
  union {
    objfile *of;
    zekarch *arch;
  } owner;
  type *target_type;
  union {
    type_field *fields;
    range_bounds_record *bounds;
  } flds_bnds;
  union {
    cplus_struct_info *cplus_stuff;
    vaza_aux_record *vaza_stuff;
    const floatformat *format;
    func_specific_record *func_stuff;
    type *self_type;
  } type_specific;
  dynamic_prop_list *dyn_prop_list;
};

struct type {
  type *pointer_type;
  type *reference_type;
  type *rvalue_reference_type;
  type *type_chain;
  unsigned align_log2 : 8;
  unsigned instance_flags : 9;
  uint64_t length;
  type_main_record *main_type;
};

// One bit of a C++ record's per-field bit vector; an absent vector is all
// clear.
inline bool type_field_bit_set(const unsigned char *bits, int n) {
  return bits != nullptr && ((bits[n >> 3] >> (n & 7)) & 1) != 0;
}

// The shared, never-written default C++ record.
extern const cplus_struct_info cplus_struct_default;
extern const vaza_aux_record vaza_aux_default;

// Accessors named as the rest of the debugger and its assertion texts spell
// them.
#define TYPE_CODE(t) ((t)->main_type->code)
#define TYPE_NAME(t) ((t)->main_type->name)
#define TYPE_LENGTH(t) ((t)->length)
#define TYPE_TARGET_TYPE(t) ((t)->main_type->target_type)
#define TYPE_NFIELDS(t) ((t)->main_type->nfields)
#define TYPE_FIELDS(t) ((t)->main_type->flds_bnds.fields)
#define TYPE_FIELD(t, n) ((t)->main_type->flds_bnds.fields[n])
#define TYPE_FIELD_TYPE(t, n) (TYPE_FIELD(t, n).field_type)
#define TYPE_FIELD_NAME(t, n) (TYPE_FIELD(t, n).name)
#define TYPE_FIELD_BITPOS(t, n) (TYPE_FIELD(t, n).loc.bitpos)
#define TYPE_FIELD_BITSIZE(t, n) (TYPE_FIELD(t, n).bitsize)
#define TYPE_RANGE_DATA(t) ((t)->main_type->flds_bnds.bounds)
#define TYPE_INDEX_TYPE(t) TYPE_FIELD_TYPE(t, 0)
#define TYPE_INSTANCE_FLAGS(t) ((t)->instance_flags)
#define TYPE_CONST(t) (((t)->instance_flags & TYPE_INSTANCE_FLAG_CONST) != 0)
#define TYPE_VOLATILE(t) (((t)->instance_flags & TYPE_INSTANCE_FLAG_VOLATILE) != 0)
#define TYPE_RESTRICT(t) (((t)->instance_flags & TYPE_INSTANCE_FLAG_RESTRICT) != 0)
#define TYPE_ATOMIC(t) (((t)->instance_flags & TYPE_INSTANCE_FLAG_ATOMIC) != 0)
#define TYPE_NOTTEXT(t) (((t)->instance_flags & TYPE_INSTANCE_FLAG_NOTTEXT) != 0)
#define TYPE_ADDRESS_CLASS_ALL(t) ((t)->instance_flags & TYPE_INSTANCE_FLAG_ADDRESS_CLASS_ALL)
#define TYPE_UNSIGNED(t) ((t)->main_type->flag_unsigned)
#define TYPE_NOSIGN(t) ((t)->main_type->flag_nosign)
#define TYPE_STUB(t) ((t)->main_type->flag_stub)
#define TYPE_TARGET_STUB(t) ((t)->main_type->flag_target_stub)
#define TYPE_PROTOTYPED(t) ((t)->main_type->flag_prototyped)
#define TYPE_INCOMPLETE(t) ((t)->main_type->flag_incomplete)
#define TYPE_VARARGS(t) ((t)->main_type->flag_varargs)
#define TYPE_VECTOR(t) ((t)->main_type->flag_vector)
#define TYPE_STUB_SUPPORTED(t) ((t)->main_type->flag_stub_supported)
#define TYPE_IFUNC(t) ((t)->main_type->flag_ifunc)
#define TYPE_FIXED_INSTANCE(t) ((t)->main_type->flag_fixed_instance)
#define TYPE_OBJFILE_OWNED(t) ((t)->main_type->flag_objfile_owned)
#define TYPE_ENDIANITY_NOT_DEFAULT(t) ((t)->main_type->flag_endianity_not_default)
#define TYPE_DECLARED_CLASS(t) ((t)->main_type->flag_declared_class)
#define TYPE_SPECIFIC_FIELD(t) ((t)->main_type->type_specific_field)
#define TYPE_CPLUS_SPECIFIC(t) ((t)->main_type->type_specific.cplus_stuff)
#define TYPE_FLOATFORMAT(t) ((t)->main_type->type_specific.format)
#define TYPE_FUNC_SPECIFIC(t) ((t)->main_type->type_specific.func_stuff)
#define TYPE_OBJFILE(t) (TYPE_OBJFILE_OWNED(t) ? (t)->main_type->owner.of : nullptr)
#define TYPE_N_BASECLASSES(t) (TYPE_CPLUS_SPECIFIC(t)->n_baseclasses)
#define TYPE_NFN_FIELDS(t) (TYPE_CPLUS_SPECIFIC(t)->nfn_fields)
#define HAVE_CPLUS_STRUCT(t)                              \
  (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF && \
   TYPE_CPLUS_SPECIFIC(t) != &cplus_struct_default)

#define TYPE_FIELD_ARTIFICIAL(t, n) (TYPE_FIELD(t, n).artificial)
#define TYPE_FIELD_LOC_KIND(t, n) (TYPE_FIELD(t, n).loc_kind)
#define TYPE_BASECLASS(t, n) TYPE_FIELD_TYPE(t, n)
#define TYPE_FIELD_PRIVATE(t, n) \
  (HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->private_field_bits, n))
#define TYPE_FIELD_PROTECTED(t, n) \
  (HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->protected_field_bits, n))
#define TYPE_FIELD_VIRTUAL(t, n) \
  (HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits, n))
#define BASETYPE_VIA_VIRTUAL(t, n) TYPE_FIELD_VIRTUAL(t, n)
#define BASETYPE_VIA_PUBLIC(t, n) (!TYPE_FIELD_PRIVATE(t, n) && !TYPE_FIELD_PROTECTED(t, n))
// The number of base classes, 0 for a type without a C++ record.
inline int type_n_baseclasses(const type *t) {
  return TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF ? TYPE_N_BASECLASSES(t) : 0;
}

// Allocation and ownership.
type *alloc_type(objfile *of);
type *alloc_type_arch(zekarch *arch);
type *alloc_type_same_owner(const type *t);
zekarch *get_type_arch(const type *t);
obstack *type_owner_obstack(const type *t);
// A shallow copy with the same owner (a symbol file's type only).
type *copy_type(const type *t);
void *type_obstack_zalloc(const type *t, size_t size);
void type_set_code(type *t, int code);
void smash_type(type *t);

// Type-specific records.
void attach_cplus_specific_data(type *t);
void allocate_vaza_aux(type *t);
int internal_type_vptr_fieldno(type *t);
type *internal_type_vptr_basetype(type *t);
void set_type_vptr_fieldno(type *t, int n);
void set_type_vptr_basetype(type *t, type *basetype);
int find_vptr_fieldno(type *t, type **basetype);
type *internal_type_self_type(type *t);
void set_type_self_type(type *t, type *self);
const floatformat *floatformat_from_type(const type *t);
int verify_floatformat(int bit, const floatformat *format);

// Dynamic properties.
dynamic_prop *find_dynamic_property(int kind, const type *t);
void add_dyn_prop(int kind, const dynamic_prop &prop, type *t);
void remove_dynamic_property(int kind, type *t);
dynamic_prop_list *copy_dynamic_prop_list(obstack *ob, const dynamic_prop_list *list);

// Queries.
uint64_t type_length_in_units(type *t);
unsigned type_raw_align(const type *t);
bool set_type_align(type *t, unsigned long align);
unsigned long type_alignment(type *t);
int type_byte_order(const type *t);
bool field_is_static(const type_field *f);
bool is_integral_type(type *t);
bool is_floating_type(type *t);
bool is_scalar_type(type *t);
bool is_scalar_type_recursive(type *t);
bool class_or_union_p(const type *t);
// Whether TARGET (by its main type) is reached from FROM without passing a
// pointer: through typedefs, arrays and the non-static fields of structs
// and unions.  A struct reaching itself so holds itself by value.
bool type_holds_by_value(type *from, const type *target);
// The non-static fields of T that hold T by value, directly or through
// other fields: only damaged data makes one, and it would make T endless.
std::vector<int> fields_holding_self(type *t);
// Whether TARGET is reached from FROM through the parts of a declarator
// (pointer, reference, array, typedef and function targets and function
// parameters), stopping at structs, unions and enums: only damaged data
// makes such a chain come back to where it began.
bool type_declarator_reaches(type *from, const type *target);
bool can_dereference(type *t);

// Variants.
type *make_qualified_type(type *t, type_instance_flags flags, type *storage);
type *make_cv_type(int cnst, int voltl, type *t, type **typeptr = nullptr);
type *make_restrict_variant(type *t);
type *make_atomic_variant(type *t);
type *make_unqualified_variant(type *t);
type *make_address_space_variant(type *t, type_instance_flags space_flags);
type_instance_flags address_space_name_to_flags(zekarch *arch, const char *name);
const char *address_space_flags_to_name(zekarch *arch, type_instance_flags flags);

// Pointers, references, functions, methods.
type *pointer_type_build(type *t, type **typeptr);
type *pointer_type_of(type *t);
type *make_reference_type(type *t, type **typeptr, int refcode);
type *reference_type_of(type *t, int refcode);
type *lvalue_reference_type_of(type *t);
type *rvalue_reference_type_of(type *t);
type *function_type_build(type *return_type, type **typeptr);
type *function_type_returning(type *return_type);
type *lookup_function_type_with_arguments(type *return_type, int nparams, type **params);
void reset_to_method_type(type *t, type *self, type *return_type, type_field *fields, int nfields,
                          int varargs);
type *make_stub_method_type(type *self);
void make_memberptr_in_place(type *t, type *self, type *member);
type *memberptr_type_of(type *member, type *self);
// A pointer to the method type: its class is the method's, its length the
// C++ ABI's method-pointer size.
void make_methodptr_in_place(type *t, type *method);
type *methodptr_type_of(type *method);

// Ranges, arrays, sets, strings, vectors.
type *create_range_type(type *storage, type *index_type, const dynamic_prop *low,
                        const dynamic_prop *high, int64_t bias);
type *create_range_type_with_stride(type *storage, type *index_type, const dynamic_prop *low,
                                    const dynamic_prop *high, int64_t bias,
                                    const dynamic_prop *stride, bool byte_stride);
type *make_constant_range_type(type *storage, type *index_type, int64_t low, int64_t high);
type *make_array_type_with_stride(type *storage, type *element, type *range,
                                  const dynamic_prop *byte_stride, unsigned bit_stride);
type *make_array_type(type *storage, type *element, type *range);
type *make_string_type(type *storage, type *char_type, type *range);
type *make_set_type(type *storage, type *domain);
type *array_type_for_range(type *element, int64_t low, int64_t high);
// Whether an array of ELEMENT indexed LOW..HIGH has a size in bytes that a
// type can hold; the error for one that has not.
bool array_size_fits(type *element, int64_t low, int64_t high);
[[noreturn]] void array_too_large_error();
type *string_type_for_range(type *element, int64_t low, int64_t high);
void mark_array_as_vector(type *array);
type *new_vector_type(type *element, int n);

// Bounds and values.
int discrete_type_bounds(type *t, int64_t *low, int64_t *high);
int array_type_bounds(type *t, int64_t *low, int64_t *high);
bool discrete_value_index(type *t, int64_t value, int64_t *pos);
void get_unsigned_type_max(type *t, uint64_t *max);
void get_signed_type_minmax(type *t, int64_t *min, int64_t *max);

// Names and members.
type *find_type_by_name(const language_defn *lang, const char *name, const block *scope, int noerr);
type *find_unsigned_type_by_name(const language_defn *lang, const char *name);
type *find_signed_type_by_name(const language_defn *lang, const char *name);
type *find_struct_type(const char *name, const block *scope);
type *find_union_type(const char *name, const block *scope);
type *find_enum_type(const char *name, const block *scope);
type *find_template_type(const char *name, type *arg, const block *scope);
struct struct_member_result {
  type_field *field = nullptr;
  int64_t offset = 0;
};
struct_member_result struct_member_by_name(type *t, const char *name, bool noerr);
type *struct_member_type_by_name(type *t, const char *name, bool noerr);
const char *type_name_or_error(type *t);
type *resolved_target_type(type *t);

// Completion.
type *check_typedef(type *t);
void replace_type(type *ntype, type *t);

// The "opaque-type-resolution" setting.
bool &opaque_type_resolution();
