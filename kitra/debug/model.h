// The format-neutral model of debugging information that the dumper and the
// copier convert through: readers build it with the debug_* operations below,
// writers see it only through the write walk (write_walk.h).  Records live as
// long as their model, which owns them; names are the readers' (see
// debug_save_string for readers whose text does not outlive the read).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

using debug_vma = uint64_t;
// All bits set, so address 0 stays usable as a real address. A block's end starts out with this
// value, which tells a block that has not been closed from one that ends at 0.
inline constexpr debug_vma debug_no_address = ~debug_vma{0};
// Offset 0 is a valid place in a virtual table, so "no offset" needs a value outside the useful
// range. It has the same bits as debug_no_address but belongs only in
// debug_method_variant::voffset.
inline constexpr uint64_t debug_static_voffset = ~uint64_t{0};

// The kind decides which member of debug_type may be read. Zero is the illegal kind, so a freshly
// made node is not mistaken for a real type before its kind is set.
enum debug_type_kind : int {
  DEBUG_KIND_ILLEGAL = 0,
  DEBUG_KIND_INDIRECT = 1,
  DEBUG_KIND_VOID = 2,
  DEBUG_KIND_INT = 3,
  DEBUG_KIND_FLOAT = 4,
  DEBUG_KIND_COMPLEX = 5,
  DEBUG_KIND_BOOL = 6,
  DEBUG_KIND_STRUCT = 7,
  DEBUG_KIND_UNION = 8,
  DEBUG_KIND_CLASS = 9,
  DEBUG_KIND_UNION_CLASS = 10,
  DEBUG_KIND_ENUM = 11,
  DEBUG_KIND_POINTER = 12,
  DEBUG_KIND_FUNCTION = 13,
  DEBUG_KIND_REFERENCE = 14,
  DEBUG_KIND_RANGE = 15,
  DEBUG_KIND_ARRAY = 16,
  DEBUG_KIND_SET = 17,
  DEBUG_KIND_OFFSET = 18,
  DEBUG_KIND_METHOD = 19,
  DEBUG_KIND_CONST = 20,
  DEBUG_KIND_VOLATILE = 21,
  DEBUG_KIND_NAMED = 22,
  DEBUG_KIND_TAGGED = 23,
};

// The kind says which payload member of debug_name is meaningful. Zero is a valid kind here,
// unlike in debug_type_kind, so a new debug_name already reads as a type until its kind is set.
enum debug_object_kind : int {
  DEBUG_OBJECT_TYPE = 0,
  DEBUG_OBJECT_TAG = 1,
  DEBUG_OBJECT_VARIABLE = 2,
  DEBUG_OBJECT_FUNCTION = 3,
  DEBUG_OBJECT_INT_CONSTANT = 4,
  DEBUG_OBJECT_FLOAT_CONSTANT = 5,
  DEBUG_OBJECT_TYPED_CONSTANT = 6,
};

enum debug_linkage : int {
  DEBUG_LINKAGE_AUTOMATIC = 0,
  DEBUG_LINKAGE_STATIC = 1,
  DEBUG_LINKAGE_GLOBAL = 2,
  DEBUG_LINKAGE_NONE = 3,
};

enum debug_var_kind : int {
  DEBUG_VAR_ILLEGAL = 0,
  DEBUG_VAR_GLOBAL = 1,
  DEBUG_VAR_STATIC = 2,
  DEBUG_VAR_LOCAL_STATIC = 3,
  DEBUG_VAR_LOCAL = 4,
  DEBUG_VAR_REGISTER = 5,
};

enum debug_parm_kind : int {
  DEBUG_PARM_ILLEGAL = 0,
  DEBUG_PARM_STACK = 1,
  DEBUG_PARM_REG = 2,
  DEBUG_PARM_REFERENCE = 3,
  DEBUG_PARM_REF_REG = 4,
};

enum debug_visibility : int {
  DEBUG_VISIBILITY_PUBLIC = 0,
  DEBUG_VISIBILITY_PROTECTED = 1,
  DEBUG_VISIBILITY_PRIVATE = 2,
  DEBUG_VISIBILITY_IGNORE = 3,
};

struct debug_type;
struct debug_name;

struct debug_field {
  const char *name = nullptr;
  debug_type *type = nullptr;
  debug_visibility visibility = DEBUG_VISIBILITY_PUBLIC;
  bool static_member = false;
  // Both count bits: a four-byte member at byte offset 4 has bitpos 32 and bitsize 32. Check
  // static_member first, since for a static member these are only their default zeros.
  uint32_t bitpos = 0, bitsize = 0;  // non-static members
  const char *physname = nullptr;    // static members
};

struct debug_baseclass {
  debug_type *type = nullptr;
  uint32_t bitpos = 0;
  bool is_virtual = false;
  debug_visibility visibility = DEBUG_VISIBILITY_PUBLIC;
};

struct debug_method_variant {
  const char *physname = nullptr;
  debug_type *type = nullptr;
  debug_visibility visibility = DEBUG_VISIBILITY_PUBLIC;
  bool constp = false, volatilep = false;
  uint64_t voffset = 0;  // debug_static_voffset for a static method
  debug_type *context = nullptr;
};

struct debug_method {
  const char *name = nullptr;
  // Overloads share one debug_method and differ by variant, so listing a class's methods takes two
  // nested walks, each ending at a null pointer.
  debug_method_variant **variants = nullptr;  // null-terminated, or null
};

struct debug_class_type {
  // Test for null before walking: the array may be missing altogether, and only an existing array
  // has a terminator.
  debug_field **fields = nullptr;  // null-terminated, or null
  uint32_t mark = 0;
  uint32_t id = 0;
  debug_baseclass **baseclasses = nullptr;
  debug_method **methods = nullptr;
  debug_type *vptrbase = nullptr;
};

struct debug_enum_type {
  const char **names = nullptr;  // null-terminated
  // Runs parallel to names: values[i] belongs to names[i]. It has no terminator of its own, since
  // any int64_t may be a real enumerator value, so the length must come from the null at the end
  // of names.
  int64_t *values = nullptr;
};

struct debug_function_type {
  debug_type *return_type = nullptr;
  // Null and empty mean different things. A function known to take no arguments has an array
  // holding just the terminator, while null says nothing is known about them.
  debug_type **arg_types = nullptr;  // null-terminated, or null when unknown
  bool varargs = false;
};

struct debug_range_type {
  debug_type *type = nullptr;
  int64_t lower = 0, upper = 0;
};

struct debug_array_type {
  debug_type *element_type = nullptr;
  debug_type *range_type = nullptr;
  int64_t lower = 0, upper = 0;
  bool stringp = false;
};

struct debug_set_type {
  debug_type *type = nullptr;
  bool bitstringp = false;
};

struct debug_offset_type {
  debug_type *base_type = nullptr;
  debug_type *target_type = nullptr;
};

struct debug_method_type {
  debug_type *return_type = nullptr;
  debug_type *domain_type = nullptr;
  debug_type **arg_types = nullptr;
  bool varargs = false;
};

struct debug_indirect_type {
  // The address of a type pointer, not the pointer itself. A type stored in the slot later is seen
  // through this node without touching anything that already refers to it, which is what makes
  // forward references possible. The slot must stay valid for as long as the node may be followed.
  debug_type **slot = nullptr;
  const char *tag = nullptr;
};

struct debug_named_type {
  debug_name *name = nullptr;
  debug_type *type = nullptr;
};

// One type node.  Only the part that belongs to `kind` is set.
struct debug_type {
  debug_type_kind kind = DEBUG_KIND_ILLEGAL;
  uint32_t size = 0;
  debug_type *pointer = nullptr;  // cached pointer to this type
  bool is_unsigned = false;       // DEBUG_KIND_INT
  debug_indirect_type *kindirect = nullptr;
  // Four kinds share this one part, so code that handles one of them usually has to test for all
  // four before deciding that kclass is not set.
  debug_class_type *kclass = nullptr;  // struct, union, class, union class
  debug_enum_type *kenum = nullptr;
  debug_type *target = nullptr;  // pointer, reference, const, volatile
  debug_function_type *kfunction = nullptr;
  debug_range_type *krange = nullptr;
  debug_array_type *karray = nullptr;
  debug_set_type *kset = nullptr;
  debug_offset_type *koffset = nullptr;
  debug_method_type *kmethod = nullptr;
  debug_named_type *knamed = nullptr;  // named and tagged
};

struct debug_variable {
  debug_var_kind kind = DEBUG_VAR_ILLEGAL;
  debug_type *type = nullptr;
  uint64_t value = 0;
};

struct debug_typed_constant {
  debug_type *type = nullptr;
  // Unsigned storage, though debug_record_typed_const takes a signed value. A constant of -1 has
  // the bits 0xffffffffffffffff here, and only the type tells whether to show it as negative.
  uint64_t value = 0;
};

struct debug_parameter {
  debug_parameter *next = nullptr;
  const char *name = nullptr;
  debug_type *type = nullptr;
  debug_parm_kind kind = DEBUG_PARM_ILLEGAL;
  uint64_t value = 0;
};

struct debug_namespace;

// Blocks form a tree: children leads to the first nested block, next links blocks with the same
// parent, and parent leads back out.
struct debug_block {
  debug_block *next = nullptr;
  debug_block *parent = nullptr;
  debug_block *children = nullptr;
  debug_vma start = 0;
  debug_vma end = debug_no_address;
  debug_namespace *locals = nullptr;
};

struct debug_function {
  debug_type *return_type = nullptr;
  debug_parameter *parameters = nullptr;
  debug_block *blocks = nullptr;  // the outermost block
};

struct debug_name {
  debug_name *next = nullptr;
  const char *name = nullptr;
  uint32_t mark = 0;
  debug_object_kind kind = DEBUG_OBJECT_TYPE;
  debug_linkage linkage = DEBUG_LINKAGE_NONE;
  // Payload by kind.
  debug_type *type = nullptr;  // type (the named type) and tag (the tagged type)
  debug_variable *variable = nullptr;
  debug_function *function = nullptr;
  int64_t int_constant = 0;
  double float_constant = 0;
  debug_typed_constant *typed_constant = nullptr;
};

struct debug_namespace {
  debug_name *list = nullptr;
  // Points at the link where the next name goes, so appending needs no walk and keeps insertion
  // order. After adding a and then b, list is a, a->next is b and tail is &b->next. While the list
  // is empty tail points into this very object, so a namespace must stay at one address: a copy's
  // tail would still refer to the source.
  debug_name **tail = &list;
};

struct debug_file {
  debug_file *next = nullptr;
  const char *filename = "";
  debug_namespace *globals = nullptr;
};

inline constexpr int debug_lineno_count = 10;
inline constexpr uint64_t debug_no_line = ~uint64_t{0};

struct debug_lineno_record {
  debug_lineno_record *next = nullptr;
  debug_file *file = nullptr;
  // linenos[i] pairs with addrs[i], ten pairs to a record, so 23 pairs need three records. The
  // arrays have no default initializer and come out of make() as zeros, which is not
  // debug_no_line, so unused entries have to be marked explicitly.
  uint64_t linenos[debug_lineno_count];
  debug_vma addrs[debug_lineno_count];
};

struct debug_unit {
  debug_unit *next = nullptr;
  debug_file *files = nullptr;
  // Line records hang off the unit rather than a file; each record names its own file, so one list
  // can cover several files.
  debug_lineno_record *linenos = nullptr;
};

struct debug_class_id_entry {
  debug_class_id_entry *next = nullptr;
  debug_type *type = nullptr;
  const char *tag = nullptr;
};

// Type graphs can be cyclic, as with a struct that holds a pointer to itself. Remembering the
// pairs under comparison lets a comparison notice that it has come back to the same two types
// instead of recursing without end.
struct debug_compare_pair {
  debug_compare_pair *next = nullptr;
  debug_type *t1 = nullptr;
  debug_type *t2 = nullptr;
};

struct debug_model {
  debug_unit *units = nullptr;
  debug_unit *current_unit = nullptr;
  debug_file *current_file = nullptr;
  // The debug_record_* and block calls take no function or block argument. They depend on these
  // cursors, so their order matters: a parameter or block belongs to the function begun before it.
  debug_function *current_function = nullptr;
  debug_block *current_block = nullptr;
  debug_lineno_record *current_lineno = nullptr;
  int32_t mark = 0;
  int32_t class_id = 0;
  uint32_t base_id = 0;
  // The writing position is kept apart from current_lineno, the building position. The index
  // counts within one record, so it stays in step with this pointer only if both are changed
  // together.
  debug_lineno_record *current_write_lineno = nullptr;
  uint32_t current_write_lineno_index = 0;
  debug_class_id_entry *id_list = nullptr;
  debug_compare_pair *compare_list = nullptr;
  // Guards against hostile type graphs: the depth of the comparison and of
  // the write walk, and the indirect types the walk is inside of.
  int compare_depth = 0;
  int write_depth = 0;
  // A depth limit alone does not bound the work. If each type refers to the next one twice, 30
  // levels give about a billion visits at a depth of only 30, so the total number of type writes
  // is limited as well.
  uint64_t write_budget = 0;  // type writes left in this walk
  std::vector<debug_type *> write_path;

  // Everything the model hands out; released with the model.
  std::vector<std::shared_ptr<void>> storage;
  // Creates a record and returns a plain pointer that stays valid until the model goes away.
  // Records may point at each other freely, even in cycles, because only storage owns them.
  // Nothing is released singly, so discarded records still take up memory until then.
  template <class T>
  T *make() {
    auto p = std::make_shared<T>();
    // shared_ptr<void> forgets the type but keeps the right destructor, so records holding vectors
    // or strings are released properly. When storage grows it moves only these handles, never the
    // records, so pointers handed out earlier still hold.
    storage.push_back(p);
    return p.get();
  }
};

// Set-up and structure.
std::unique_ptr<debug_model> debug_model_new();
bool debug_set_filename(debug_model *m, const char *name);
bool debug_start_source(debug_model *m, const char *name);
bool debug_record_function(debug_model *m, const char *name, debug_type *return_type, bool global,
                           debug_vma address);
bool debug_record_parameter(debug_model *m, const char *name, debug_type *type,
                            debug_parm_kind kind, uint64_t value);
bool debug_end_function(debug_model *m, debug_vma address);
bool debug_start_block(debug_model *m, debug_vma address);
bool debug_end_block(debug_model *m, debug_vma address);
bool debug_record_line(debug_model *m, uint64_t line, debug_vma address);
bool debug_start_common_block(debug_model *m, const char *name);
bool debug_end_common_block(debug_model *m, const char *name);
bool debug_record_label(debug_model *m, const char *name, debug_type *type, debug_vma address);
bool debug_record_variable(debug_model *m, const char *name, debug_type *type, debug_var_kind kind,
                           uint64_t value);
// The signature takes neither linkage nor payload, so the returned record is where the caller sets
// them, choosing the payload member that matches kind.
debug_name *debug_add_to_current_namespace(debug_model *m, const char *name,
                                           debug_object_kind kind);
bool debug_record_int_const(debug_model *m, const char *name, int64_t value);
bool debug_record_float_const(debug_model *m, const char *name, double value);
bool debug_record_typed_const(debug_model *m, const char *name, debug_type *type, int64_t value);

// Type building.
debug_type *debug_make_indirect_type(debug_model *m, debug_type **slot, const char *tag);
debug_type *debug_make_void_type(debug_model *m);
debug_type *debug_make_int_type(debug_model *m, uint32_t size, bool is_unsigned);
debug_type *debug_make_float_type(debug_model *m, uint32_t size);
debug_type *debug_make_complex_type(debug_model *m, uint32_t size);
debug_type *debug_make_bool_type(debug_model *m, uint32_t size);
debug_type *debug_make_struct_type(debug_model *m, bool structp, uint32_t size,
                                   debug_field **fields);
debug_type *debug_make_object_type(debug_model *m, bool structp, uint32_t size,
                                   debug_field **fields, debug_baseclass **baseclasses,
                                   debug_method **methods, debug_type *vptrbase, bool ownvptr);
// Both arrays are passed without a length, so names must end in null and values must have an entry
// for each name before it.
debug_type *debug_make_enum_type(debug_model *m, const char **names, int64_t *values);
debug_type *debug_make_pointer_type(debug_model *m, debug_type *target);
debug_type *debug_make_function_type(debug_model *m, debug_type *return_type,
                                     debug_type **arg_types, bool varargs);
debug_type *debug_make_method_type(debug_model *m, debug_type *return_type, debug_type *domain,
                                   debug_type **arg_types, bool varargs);
debug_type *debug_make_reference_type(debug_model *m, debug_type *target);
debug_type *debug_make_const_type(debug_model *m, debug_type *target);
debug_type *debug_make_volatile_type(debug_model *m, debug_type *target);
debug_type *debug_make_range_type(debug_model *m, debug_type *base, int64_t lower, int64_t upper);
debug_type *debug_make_set_type(debug_model *m, debug_type *element, bool bitstringp);
debug_type *debug_make_array_type(debug_model *m, debug_type *element, debug_type *range,
                                  int64_t lower, int64_t upper, bool stringp);
debug_type *debug_make_offset_type(debug_model *m, debug_type *base, debug_type *target);
debug_field *debug_make_field(debug_model *m, const char *name, debug_type *type, uint32_t bitpos,
                              uint32_t bitsize, debug_visibility visibility);
debug_field *debug_make_static_member(debug_model *m, const char *name, debug_type *type,
                                      const char *physname, debug_visibility visibility);
debug_baseclass *debug_make_baseclass(debug_model *m, debug_type *type, uint32_t bitpos,
                                      bool is_virtual, debug_visibility visibility);
debug_method *debug_make_method(debug_model *m, const char *name, debug_method_variant **variants);
debug_method_variant *debug_make_method_variant(debug_model *m, const char *physname,
                                                debug_type *type, debug_visibility visibility,
                                                bool constp, bool volatilep, uint64_t voffset,
                                                debug_type *context);
// Takes no voffset or context, since a static method has no virtual table slot;
// debug_static_voffset marks such a variant.
debug_method_variant *debug_make_static_method_variant(debug_model *m, const char *physname,
                                                       debug_type *type,
                                                       debug_visibility visibility, bool constp,
                                                       bool volatilep);
debug_type *debug_name_type(debug_model *m, const char *name, debug_type *type);
debug_type *debug_tag_type(debug_model *m, const char *name, debug_type *type);
debug_type *debug_make_undefined_type(debug_model *m, const char *name, debug_type_kind kind);
bool debug_record_type_size(debug_model *m, debug_type *type, uint32_t size);

// Lookup and inspection.
debug_type *debug_find_named_type(debug_model *m, const char *name);
// Needs a kind as well as a name, because a tag alone does not say whether a struct, union, class
// or enum is wanted.
debug_type *debug_find_tagged_type(debug_model *m, const char *name, debug_type_kind kind);
// Links for a list of types already passed through on the way to the real one, so that a chain of
// names or indirections leading back to itself can be noticed. The members have no defaults, so
// both must be set before a link is used.
struct debug_type_real_list {
  debug_type_real_list *next;
  debug_type *t;
};
debug_type *debug_get_real_type(debug_model *m, debug_type *type, debug_type_real_list *list);
debug_type_kind debug_get_type_kind(debug_model *m, debug_type *type);
const char *debug_get_type_name(debug_model *m, debug_type *type);
uint32_t debug_get_type_size(debug_model *m, debug_type *type);
debug_type *debug_get_return_type(debug_model *m, debug_type *type);
debug_type **debug_get_parameter_types(debug_model *m, debug_type *type, bool *varargs);
debug_type *debug_get_target_type(debug_model *m, debug_type *type);
debug_field **debug_get_fields(debug_model *m, debug_type *type);
debug_type *debug_get_field_type(debug_model *m, debug_field *field);
const char *debug_get_field_name(debug_model *m, debug_field *field);
// The signed 64-bit result holds the full range of the unsigned 32-bit member without wrapping.
int64_t debug_get_field_bitpos(debug_model *m, debug_field *field);
int64_t debug_get_field_bitsize(debug_model *m, debug_field *field);
debug_visibility debug_get_field_visibility(debug_model *m, debug_field *field);
const char *debug_get_field_physname(debug_model *m, debug_field *field);
bool debug_types_alike(debug_model *m, debug_type *t1, debug_type *t2);

// Helpers for readers: a copy of TEXT (NUL-terminated) that lives as long
// as the model, and a null-terminated array of ITEMS owned by the model.
const char *debug_save_string(debug_model *m, std::string_view text);
// Copies only the pointers, so whatever they point at needs an owner of its own. A null among the
// items would end a later walk early. Empty input gives an array with just the terminator, not
// null, so a caller that means "unknown" must pass null itself.
template <class T>
T **debug_save_array(debug_model *m, const std::vector<T *> &items) {
  auto *array = m->make<std::vector<T *>>();
  *array = items;
  // The terminator has to go in before data() is taken, since growing the vector may move its
  // buffer. Afterwards the vector is left alone, which keeps the returned pointer valid.
  array->push_back(nullptr);
  return array->data();
}
// Returns no length, so the caller must keep the count or pair the values with a null-terminated
// array, as debug_enum_type does.
int64_t *debug_save_values(debug_model *m, const std::vector<int64_t> &values);
