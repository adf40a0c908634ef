// The type object's allocation, ownership, type-specific records, dynamic
// properties and the small queries every other module asks of a type.
#include "zek/types/types.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "zek/types/type_arch.h"
#include "zek/types/type_objfile.h"
#include "zek/types/type_hooks.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/types";

// Both records, zero-filled, together.
struct type_block {
  type variant;
  type_main_record main;
};

type *init_block(obstack *ob) {
  auto *block = static_cast<type_block *>(obstack_alloc(ob, sizeof(type_block)));
  std::memset(static_cast<void *>(block), 0, sizeof(type_block));
  block->variant.main_type = &block->main;
  block->variant.type_chain = &block->variant;
  return &block->variant;
}
}  // namespace

const cplus_struct_info cplus_struct_default{};
const vaza_aux_record vaza_aux_default{};

type *alloc_type(objfile *of) {
  zek_assert_as(of != nullptr, "objfile != NULL");
  type_objfile &answers = type_objfile_hooks();
  type *t = init_block(answers.storage(of));
  t->main_type->flag_objfile_owned = 1;
  t->main_type->owner.of = of;
  answers.count_type(of);
  return t;
}

type *alloc_type_arch(zekarch *arch) {
  zek_assert_as(arch != nullptr, "zekarch != NULL");
  type *t = init_block(type_arch_hooks().storage(arch));
  t->main_type->owner.arch = arch;
  return t;
}

type *alloc_type_same_owner(const type *t) {
  if (TYPE_OBJFILE_OWNED(t)) return alloc_type(t->main_type->owner.of);
  return alloc_type_arch(t->main_type->owner.arch);
}

zekarch *get_type_arch(const type *t) {
  zekarch *arch = TYPE_OBJFILE_OWNED(t) ? type_objfile_hooks().arch(t->main_type->owner.of)
                                        : t->main_type->owner.arch;
  zek_assert_as(arch != nullptr, "arch != NULL");
  return arch;
}

obstack *type_owner_obstack(const type *t) {
  if (TYPE_OBJFILE_OWNED(t)) return type_objfile_hooks().storage(t->main_type->owner.of);
  return type_arch_hooks().storage(t->main_type->owner.arch);
}

// A shallow copy with the same owner; only a symbol file's types are
// copied.
type *copy_type(const type *t) {
  zek_assert_as(TYPE_OBJFILE_OWNED(t), "TYPE_OBJFILE_OWNED (type)");
  type *nt = alloc_type_same_owner(t);
  nt->instance_flags = t->instance_flags;
  nt->length = t->length;
  *nt->main_type = *t->main_type;
  nt->main_type->dyn_prop_list =
      copy_dynamic_prop_list(type_owner_obstack(t), t->main_type->dyn_prop_list);
  return nt;
}

void *type_obstack_zalloc(const type *t, size_t size) {
  void *p = obstack_alloc(type_owner_obstack(t), size);
  std::memset(p, 0, size);
  return p;
}

void type_set_code(type *t, int code) {
  t->main_type->code = code;
  switch (code) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_NAMESPACE:
      TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_CPLUS_STUFF;
      TYPE_CPLUS_SPECIFIC(t) = const_cast<cplus_struct_info *>(&cplus_struct_default);
      break;
    case TYPE_CODE_FLT:
      TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_FLOATFORMAT;
      break;
    case TYPE_CODE_FUNC:
      TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_FUNC;
      TYPE_FUNC_SPECIFIC(t) =
          static_cast<func_specific_record *>(type_obstack_zalloc(t, sizeof(func_specific_record)));
      break;
    default:
      break;
  }
}

void smash_type(type *t) {
  const bool objfile_owned = TYPE_OBJFILE_OWNED(t);
  auto owner = t->main_type->owner;
  std::memset(static_cast<void *>(t->main_type), 0, sizeof(type_main_record));
  t->main_type->flag_objfile_owned = objfile_owned;
  t->main_type->owner = owner;
  t->type_chain = t;
}

void attach_cplus_specific_data(type *t) {
  if (HAVE_CPLUS_STRUCT(t)) return;
  TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_CPLUS_STUFF;
  TYPE_CPLUS_SPECIFIC(t) =
      static_cast<cplus_struct_info *>(type_obstack_zalloc(t, sizeof(cplus_struct_info)));
  TYPE_CPLUS_SPECIFIC(t)->vptr_fieldno = -1;
}

void allocate_vaza_aux(type *t) {
  TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_VAZA_STUFF;
  t->main_type->type_specific.vaza_stuff =
      static_cast<vaza_aux_record *>(type_obstack_zalloc(t, sizeof(vaza_aux_record)));
}

int internal_type_vptr_fieldno(type *t) {
  t = check_typedef(t);
  zek_assert_as(class_or_union_p(t),
                "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
  if (!HAVE_CPLUS_STRUCT(t)) return -1;
  return TYPE_CPLUS_SPECIFIC(t)->vptr_fieldno;
}

type *internal_type_vptr_basetype(type *t) {
  t = check_typedef(t);
  zek_assert_as(class_or_union_p(t),
                "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
  zek_assert_as(TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF,
                "TYPE_SPECIFIC_FIELD (type) == TYPE_SPECIFIC_CPLUS_STUFF");
  return TYPE_CPLUS_SPECIFIC(t)->vptr_basetype;
}

void set_type_vptr_fieldno(type *t, int n) {
  t = check_typedef(t);
  zek_assert_as(class_or_union_p(t),
                "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
  attach_cplus_specific_data(t);
  TYPE_CPLUS_SPECIFIC(t)->vptr_fieldno = static_cast<short>(n);
}

void set_type_vptr_basetype(type *t, type *basetype) {
  t = check_typedef(t);
  zek_assert_as(class_or_union_p(t),
                "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
  attach_cplus_specific_data(t);
  TYPE_CPLUS_SPECIFIC(t)->vptr_basetype = basetype;
}

int find_vptr_fieldno(type *t, type **basetype) {
  t = check_typedef(t);
  if (internal_type_vptr_fieldno(t) >= 0) {
    if (basetype) *basetype = internal_type_vptr_basetype(t);
    return internal_type_vptr_fieldno(t);
  }
  if (!HAVE_CPLUS_STRUCT(t)) return -1;
  for (int i = 0; i < TYPE_N_BASECLASSES(t); ++i) {
    type *base = check_typedef(TYPE_FIELD_TYPE(t, i));
    type *found_base = nullptr;
    int n = find_vptr_fieldno(base, &found_base);
    if (n >= 0) {
      // Only same-file answers are cached: another file's types may go.
      if (found_base && TYPE_OBJFILE(found_base) == TYPE_OBJFILE(t)) {
        set_type_vptr_fieldno(t, n);
        set_type_vptr_basetype(t, found_base);
      }
      if (basetype) *basetype = found_base;
      return n;
    }
  }
  return -1;
}

type *internal_type_self_type(type *t) {
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_METHOD:
      if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE) return nullptr;
      zek_assert_as(TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_FUNC,
                    "TYPE_SPECIFIC_FIELD (type) == TYPE_SPECIFIC_FUNC");
      return TYPE_FUNC_SPECIFIC(t)->self_type;
    case TYPE_CODE_METHODPTR:
    case TYPE_CODE_MEMBERPTR:
      if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE) return nullptr;
      zek_assert_as(TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_SELF_TYPE,
                    "TYPE_SPECIFIC_FIELD (type) == TYPE_SPECIFIC_SELF_TYPE");
      return t->main_type->type_specific.self_type;
    default:
      zek_assert_not_reached("bad type");
  }
}

void set_type_self_type(type *t, type *self) {
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_METHOD:
      if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE) {
        TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_FUNC;
        TYPE_FUNC_SPECIFIC(t) = static_cast<func_specific_record *>(
            type_obstack_zalloc(t, sizeof(func_specific_record)));
      }
      zek_assert_as(TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_FUNC,
                    "TYPE_SPECIFIC_FIELD (type) == TYPE_SPECIFIC_FUNC");
      TYPE_FUNC_SPECIFIC(t)->self_type = self;
      break;
    case TYPE_CODE_METHODPTR:
    case TYPE_CODE_MEMBERPTR:
      if (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE)
        TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_SELF_TYPE;
      zek_assert_as(TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_SELF_TYPE,
                    "TYPE_SPECIFIC_FIELD (type) == TYPE_SPECIFIC_SELF_TYPE");
      t->main_type->type_specific.self_type = self;
      break;
    default:
      zek_assert_not_reached("bad type");
  }
}

const floatformat *floatformat_from_type(const type *t) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_FLT, "TYPE_CODE (type) == TYPE_CODE_FLT");
  zek_assert_as(TYPE_FLOATFORMAT(t) != nullptr, "TYPE_FLOATFORMAT (type)");
  return TYPE_FLOATFORMAT(t);
}

int verify_floatformat(int bit, const floatformat *format) {
  zek_assert_as(format != nullptr, "floatformat != NULL");
  if (bit == -1) bit = static_cast<int>(format->totalsize);
  zek_assert(bit >= 0);
  zek_assert_as(bit >= static_cast<int>(format->totalsize), "bit >= floatformat->totalsize");
  return bit;
}

bool dynamic_props_equal(const dynamic_prop &a, const dynamic_prop &b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case PROP_UNDEFINED:
      return true;
    case PROP_CONST:
    case PROP_ADDR_OFFSET:
    case PROP_LOCEXPR:
    case PROP_LOCLIST:
      return a.data.const_val == b.data.const_val;
    default:
      zek_assert_not_reached("unhandled dynamic_prop kind");
  }
}

bool range_bounds_equal(const range_bounds_record &a, const range_bounds_record &b) {
  return dynamic_props_equal(a.low, b.low) && dynamic_props_equal(a.high, b.high) &&
         a.flag_upper_bound_is_count == b.flag_upper_bound_is_count &&
         a.flag_bound_evaluated == b.flag_bound_evaluated && a.bias == b.bias;
}

dynamic_prop *find_dynamic_property(int kind, const type *t) {
  for (dynamic_prop_list *node = t->main_type->dyn_prop_list; node; node = node->next)
    if (node->prop_kind == kind) return &node->prop;
  return nullptr;
}

void add_dyn_prop(int kind, const dynamic_prop &prop, type *t) {
  zek_assert_as(TYPE_OBJFILE_OWNED(t), "TYPE_OBJFILE_OWNED (type)");
  auto *node = static_cast<dynamic_prop_list *>(type_obstack_zalloc(t, sizeof(dynamic_prop_list)));
  node->prop_kind = kind;
  node->prop = prop;
  node->next = t->main_type->dyn_prop_list;
  t->main_type->dyn_prop_list = node;
}

void remove_dynamic_property(int kind, type *t) {
  for (dynamic_prop_list **link = &t->main_type->dyn_prop_list; *link; link = &(*link)->next)
    if ((*link)->prop_kind == kind) {
      *link = (*link)->next;
      return;
    }
}

dynamic_prop_list *copy_dynamic_prop_list(obstack *ob, const dynamic_prop_list *list) {
  dynamic_prop_list *head = nullptr;
  dynamic_prop_list **tail = &head;
  for (; list; list = list->next) {
    auto *node = static_cast<dynamic_prop_list *>(obstack_copy(ob, list, sizeof(*list)));
    node->next = nullptr;
    *tail = node;
    tail = &node->next;
  }
  return head;
}

uint64_t type_length_in_units(type *t) {
  return TYPE_LENGTH(t) /
         static_cast<uint64_t>(type_arch_hooks().addressable_memory_unit_size(get_type_arch(t)));
}

unsigned type_raw_align(const type *t) {
  return t->align_log2 == 0 ? 0 : 1u << (t->align_log2 - 1);
}

bool set_type_align(type *t, unsigned long align) {
  zek_assert((align & (align - 1)) == 0);
  unsigned stored = 0;
  if (align != 0) {
    while ((1ul << stored) != align) ++stored;
    ++stored;
  }
  if (stored >= 256) return false;
  t->align_log2 = stored;
  return true;
}

unsigned long type_alignment(type *t) {
  if (unsigned raw = type_raw_align(t); raw != 0) return raw;
  if (unsigned long hook = type_arch_hooks().type_align(get_type_arch(t), t); hook != 0)
    return hook;
  unsigned long align = 0;
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_COMPLEX:
    case TYPE_CODE_TYPEDEF:
      align = type_alignment(TYPE_TARGET_TYPE(t));
      break;
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION: {
      int number_of_non_static_fields = 0;
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        if (field_is_static(&TYPE_FIELD(t, i))) continue;
        ++number_of_non_static_fields;
        unsigned long f_align = type_alignment(TYPE_FIELD_TYPE(t, i));
        if (f_align == 0) {
          align = 0;
          break;
        }
        if (f_align > align) align = f_align;
      }
      if (number_of_non_static_fields == 0) align = 1;
      break;
    }
    case TYPE_CODE_VOID:
      align = 1;
      break;
    case TYPE_CODE_UNDEF:
    case TYPE_CODE_SET:
    case TYPE_CODE_STRING:
    case TYPE_CODE_ERROR:
    case TYPE_CODE_METHOD:
    case TYPE_CODE_NAMESPACE:
      break;
    default:
      if (TYPE_CODE(t) > TYPE_CODE_DECFLOAT) break;
      align = type_length_in_units(t);
      break;
  }
  if ((align & (align - 1)) != 0) align = 0;
  return align;
}

int type_byte_order(const type *t) {
  int byteorder = type_arch_hooks().byte_order(get_type_arch(t));
  if (TYPE_ENDIANITY_NOT_DEFAULT(t)) {
    if (byteorder == ZEKARCH_BIG) return ZEKARCH_LITTLE;
    zek_assert_as(byteorder == ZEKARCH_LITTLE, "byteorder == VOF_ENDIAN_LITTLE");
    return ZEKARCH_BIG;
  }
  return byteorder;
}

bool field_is_static(const type_field *f) {
  return f->loc_kind == FIELD_LOC_KIND_PHYSADDR || f->loc_kind == FIELD_LOC_KIND_PHYSNAME;
}

bool is_integral_type(type *t) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_FLAGS:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_RANGE:
      return true;
    default:
      return false;
  }
}

bool is_floating_type(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_FLT || TYPE_CODE(t) == TYPE_CODE_DECFLOAT;
}

bool is_scalar_type(type *t) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_SET:
    case TYPE_CODE_STRING:
      return false;
    default:
      return true;
  }
}

bool is_scalar_type_recursive(type *t) {
  t = check_typedef(t);
  if (is_scalar_type(t)) return true;
  if ((TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_STRING) &&
      TYPE_NFIELDS(t) == 1 && TYPE_CODE(TYPE_INDEX_TYPE(t)) == TYPE_CODE_RANGE) {
    int64_t low = 0, high = 0;
    if (discrete_type_bounds(TYPE_INDEX_TYPE(t), &low, &high) < 0) return false;
    return low == high && is_scalar_type_recursive(TYPE_TARGET_TYPE(t));
  }
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NFIELDS(t) == 1)
    return is_scalar_type_recursive(TYPE_FIELD_TYPE(t, 0));
  if (TYPE_CODE(t) == TYPE_CODE_UNION) {
    for (int i = 0; i < TYPE_NFIELDS(t); ++i)
      if (!is_scalar_type_recursive(TYPE_FIELD_TYPE(t, i))) return false;
    return true;
  }
  return false;
}

bool class_or_union_p(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION;
}

namespace {

// Walks the graph below FROM with SUCCESSORS, each main type once; true
// when TARGET's main type is met.
template <typename Successors>
bool type_graph_reaches(type *from, const type *target, Successors successors) {
  std::vector<type *> pending{from};
  std::unordered_set<const type_main_record *> seen;
  while (!pending.empty()) {
    type *t = pending.back();
    pending.pop_back();
    if (t == nullptr || !seen.insert(t->main_type).second) continue;
    if (t->main_type == target->main_type) return true;
    successors(t, pending);
  }
  return false;
}

}  // namespace

bool type_holds_by_value(type *from, const type *target) {
  return type_graph_reaches(from, target, [](type *t, std::vector<type *> &next) {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_STRUCT:
      case TYPE_CODE_UNION:
        for (int i = 0; i < TYPE_NFIELDS(t); ++i)
          if (!field_is_static(&TYPE_FIELD(t, i))) next.push_back(TYPE_FIELD_TYPE(t, i));
        break;
      case TYPE_CODE_ARRAY:
      case TYPE_CODE_TYPEDEF:
        next.push_back(TYPE_TARGET_TYPE(t));
        break;
      default:
        break;
    }
  });
}

std::vector<int> fields_holding_self(type *t) {
  std::vector<int> found;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i)
    if (!field_is_static(&TYPE_FIELD(t, i)) && type_holds_by_value(TYPE_FIELD_TYPE(t, i), t))
      found.push_back(i);
  return found;
}

bool type_declarator_reaches(type *from, const type *target) {
  return type_graph_reaches(from, target, [](type *t, std::vector<type *> &next) {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_FUNC:
      case TYPE_CODE_METHOD:
        for (int i = 0; i < TYPE_NFIELDS(t); ++i) next.push_back(TYPE_FIELD_TYPE(t, i));
        next.push_back(TYPE_TARGET_TYPE(t));
        break;
      case TYPE_CODE_PTR:
      case TYPE_CODE_REF:
      case TYPE_CODE_RVALUE_REF:
      case TYPE_CODE_ARRAY:
      case TYPE_CODE_TYPEDEF:
        next.push_back(TYPE_TARGET_TYPE(t));
        break;
      default:
        break;
    }
  });
}

bool can_dereference(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_PTR &&
         TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) != TYPE_CODE_VOID;
}
