// OpenCL C's language record: the scalar and vector types of each
// architecture (a three-element vector takes the room of four), vector
// component selection (v.xy, v.s31, v.lo) that reads and writes through
// to the vector, and the operators that work per element, with -1 for
// true.  Parsing is C's.
#include "zek/lang/opencl/opencl_lang.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/value/c_chars.h"
#include "zek/value/c_eval.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/c_valprint.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zek/symtab/block.h"

namespace {

constexpr char zek_source_file[] = "zek/opencl-lang";
// Eleven families of one scalar and five vectors make 66, and the ten types after them make 76.
// The table has one more slot for the closing null, so a type added below needs this number
// raised.
constexpr int opencl_type_count = 76;

// The function-local static registers the key at the first call and returns the same one later.
// The table built for an architecture lies on that architecture's own obstack and so lives as long
// as it does.
registry_data *opencl_types_key() {
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    auto *types = static_cast<type **>(
        obstack_alloc(zekarch_own_obstack(arch), sizeof(type *) * (opencl_type_count + 1)));
    int slot = 0;
    struct family {
      const char *name;
      int bits;
      int unsigned_p;  // -1: floating
      const floatformat *const *format;
    };
    const family families[] = {
        {"char", 8, 0, nullptr},
        {"uchar", 8, 1, nullptr},
        {"short", 16, 0, nullptr},
        {"ushort", 16, 1, nullptr},
        {"int", 32, 0, nullptr},
        {"uint", 32, 1, nullptr},
        {"long", 64, 0, nullptr},
        {"ulong", 64, 1, nullptr},
        {"half", 16, -1, zekarch_half_format(arch)},
        {"float", 32, -1, zekarch_float_format(arch)},
        {"double", 64, -1, zekarch_double_format(arch)},
    };
    static const int counts[] = {2, 3, 4, 8, 16};
    // Each family fills six slots in a row, the scalar and then its vectors in the order of
    // counts. opencl_setup_primitive_types picks types by slot number, so the order of families
    // and counts must not change without it.
    for (const family &f : families) {
      type *scalar = f.unsigned_p < 0 ? arch_type_float(arch, f.bits, f.name, f.format)
                                      : arch_type_integer(arch, f.bits, f.unsigned_p, f.name);
      types[slot++] = scalar;
      for (int n : counts) {
        type *vector = new_vector_type(scalar, n);
        char name[32];
        std::snprintf(name, sizeof name, "%s%d", f.name, n);
        size_t length = std::strlen(name) + 1;
        auto *copy = static_cast<char *>(obstack_alloc(zekarch_own_obstack(arch), length));
        std::memcpy(copy, name, length);
        // The name buffer is gone after this round of the loop, so the type gets a copy on the
        // obstack.
        vector->main_type->name = copy;
        // Just the length grows, while the bounds still give three elements: a float3 takes 16
        // bytes and not 12. opencl_lookup_vector_type relies on both facts.
        if (n == 3) vector->length = 4 * TYPE_LENGTH(scalar);
        types[slot++] = vector;
      }
    }
    types[slot++] = arch_type_boolean(arch, 8, 1, "bool");
    types[slot++] = arch_type_integer(arch, 8, 1, "unsigned char");
    types[slot++] = arch_type_integer(arch, 16, 1, "unsigned short");
    types[slot++] = arch_type_integer(arch, 32, 1, "unsigned int");
    types[slot++] = arch_type_integer(arch, 64, 1, "unsigned long");
    types[slot++] = arch_type_integer(arch, zekarch_ptr_bit(arch), 1, "size_t");
    types[slot++] = arch_type_integer(arch, zekarch_ptr_bit(arch), 0, "ptrdiff_t");
    types[slot++] = arch_type_integer(arch, zekarch_ptr_bit(arch), 0, "intptr_t");
    types[slot++] = arch_type_integer(arch, zekarch_ptr_bit(arch), 1, "uintptr_t");
    types[slot++] = arch_type(arch, TYPE_CODE_VOID, 8, "void");
    // The closing null lets a reader of the table do without the count.
    types[slot] = nullptr;
    return types;
  });
  return key;
}

type **opencl_types(zekarch *arch) {
  return static_cast<type **>(zekarch_data(arch, opencl_types_key()));
}

void opencl_setup_primitive_types(zekarch *arch, language_arch_types *entry) {
  type **types = opencl_types(arch);
  entry->primitive_types = types;
  // Slot 0 is "char", the first scalar.
  entry->string_char_type = types[0];
  entry->bool_type_name = "int";
  // Four families of six slots come first (char, uchar, short, ushort), so slot 24 is the scalar
  // "int", the type named just above.
  entry->bool_type_default = types[24];
}

// A negative answer from array_type_bounds means the bounds are unknown; LOW and HIGH are then not
// to be used.
bool vector_bounds(type *t, int64_t *low, int64_t *high) {
  return array_type_bounds(t, low, high) >= 0;
}

// Looks through typedefs first. A plain C array has the same type code, so the vector flag is
// needed to tell them apart.
bool is_vector(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_VECTOR(t);
}

value *skip_value(expression *exp) { return skipped_value(exp); }

// A selection of a vector's components that reads and writes the vector.
struct selection {
  // Counts the values that share this closure. selection_copy adds one, selection_free takes one
  // away, and the last one to go deletes the closure and with it the hold on the vector.
  int refc = 1;
  // Element numbers in the order written, counted from 0: v.wx gives {3, 0}. The position in this
  // list is the position in the selected value.
  std::vector<int> indices;
  value_counted_ref vector;
};

// V may be the whole selection or a piece taken out of it, so its byte offset is turned into a
// position in the index list. For an element at byte 4 of a selection of 4-byte elements, OFFSET
// is 1 and COUNT is 1. An offset inside an element fails the assertion.
void selection_geometry(value *v, selection *c, LONGEST *elsize, LONGEST *offset, LONGEST *count) {
  type *element = check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(c->vector.get()))));
  *elsize = TYPE_LENGTH(element);
  zek_assert_as(value_offset(v) % *elsize == 0, "offset % elsize == 0");
  *offset = value_offset(v) / *elsize;
  type *vt = check_typedef(value_type(v));
  if (TYPE_CODE(vt) == TYPE_CODE_ARRAY && TYPE_VECTOR(vt)) {
    int64_t low, high;
    if (!vector_bounds(vt, &low, &high)) raise_error("Could not determine the vector bounds");
    *count = high - low + 1;
  } else {
    *count = 1;
  }
}

// Gathers elements from the vector into V. For v.wx, position 0 copies element 3 and position 1
// copies element 0. The elements copied follow V's bounds, not its length, so the fourth place of
// a three-component result is not filled from the vector.
void selection_read(value *v) {
  auto *c = static_cast<selection *>(value_computed_closure(v));
  LONGEST elsize, offset, count;
  selection_geometry(v, c, &elsize, &offset, &count);
  zek_assert_as(offset + count <= static_cast<LONGEST>(c->indices.size()), "n <= c->n");
  const zek_byte *source = value_get_contents(c->vector.get());
  // V is being fetched: its raw bytes, not the fetching accessor.
  zek_byte *out = value_get_raw_contents(v);
  for (LONGEST j = 0; j < count; ++j)
    std::memcpy(out + j * elsize, source + c->indices[static_cast<size_t>(offset + j)] * elsize,
                static_cast<size_t>(elsize));
}

void selection_write(value *v, value *from) {
  auto *c = static_cast<selection *>(value_computed_closure(v));
  // The loop below makes two temporary values per component; they are released back to this mark
  // at the end. FROM was made earlier, so its bytes outlast them.
  const value *mark = value_chain_mark();
  LONGEST elsize, offset, count;
  selection_geometry(v, c, &elsize, &offset, &count);
  LONGEST end = std::min<LONGEST>(offset + count, static_cast<LONGEST>(c->indices.size()));
  type *element = TYPE_TARGET_TYPE(check_typedef(value_type(c->vector.get())));
  const zek_byte *bytes = value_get_contents(from);
  // Scatters the components one assignment at a time, leaving the vector's other elements alone.
  // Assigning {7, 8} to v.yx stores 7 in element 1 and 8 in element 0.
  for (LONGEST k = offset; k < end; ++k) {
    value *target = value_index_array(c->vector.get(), c->indices[static_cast<size_t>(k)]);
    value *piece = new_value(element);
    std::memcpy(value_get_writable_contents(piece), bytes + (k - offset) * elsize,
                static_cast<size_t>(elsize));
    value_assign(target, piece);
  }
  value_chain_release_to_mark(mark);
}

// OFFSET and LENGTH are in bits of the selection. The answer is yes when the vector says yes for
// each component the range touches; one no, or a range past the end of the list, makes it no.
int selection_synthetic(const value *v, LONGEST offset, int length) {
  auto *c = static_cast<selection *>(value_computed_closure(v));
  type *element = check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(c->vector.get()))));
  LONGEST bits = TYPE_LENGTH(element) * 8;
  // The end is rounded up to a whole element and made inclusive: with 32-bit elements, offset 32
  // and length 64 give first 1 and last (96 + 31) / 32 - 1 = 2.
  LONGEST first = offset / bits, last = (offset + length + bits - 1) / bits - 1;
  if (last >= static_cast<LONGEST>(c->indices.size())) return 0;
  for (LONGEST i = first; i <= last; ++i) {
    LONGEST start = c->indices[static_cast<size_t>(i)] * bits + (i == first ? offset % bits : 0);
    if (!value_is_synthetic_pointer(c->vector.get(), start, static_cast<int>(bits))) return 0;
  }
  return 1;
}

// A copied value shares the closure, so a copy of v.xy still writes through to the same vector.
void *selection_copy(const value *v) {
  auto *c = static_cast<selection *>(value_computed_closure(v));
  ++c->refc;
  return c;
}

void selection_free(value *v) {
  auto *c = static_cast<selection *>(value_computed_closure(v));
  if (--c->refc == 0) delete c;
}

// The slots go by position, and the two null ones are operations that selections do not supply.
const lval_funcs opencl_value_funcs = {
    selection_read,      selection_write, nullptr,        nullptr,
    selection_synthetic, selection_copy,  selection_free,
};

// Turns the accessor into a list of element numbers, then makes the result in one of three ways: a
// plain element for a single component, a computed value that writes through, or a detached copy.
// V must already be known to be a vector.
value *component_ref(value *v, const char *name, noside mode) {
  type *vt = check_typedef(value_type(v));
  int64_t low, high;
  if (!vector_bounds(vt, &low, &high)) raise_error("Could not determine the vector bounds");
  int n = static_cast<int>(high - low + 1);
  if (n != 2 && n != 3 && n != 4 && n != 8 && n != 16) raise_error("Invalid OpenCL vector size");
  std::vector<int> indices;
  // A three-element vector is halved as if it had four: lo is {0, 1}, hi is {2, 3}, even is {0, 2}
  // and odd is {1, 3}, where 3 is the padding place.
  int half = n == 3 ? 2 : n / 2;
  auto bad = [name]() { raise_error("Invalid OpenCL vector component accessor %s", name); };
  // The four words are compared whole before the letter forms are tried. On a two-element vector
  // they give one index and so a scalar.
  if (std::strcmp(name, "lo") == 0) {
    for (int i = 0; i < half; ++i) indices.push_back(i);
  } else if (std::strcmp(name, "hi") == 0) {
    for (int i = 0; i < half; ++i) indices.push_back(half + i);
  } else if (std::strcmp(name, "even") == 0) {
    for (int i = 0; i < half; ++i) indices.push_back(2 * i);
  } else if (std::strcmp(name, "odd") == 0) {
    for (int i = 0; i < half; ++i) indices.push_back(2 * i + 1);
  } else if (name[0] == 's' || name[0] == 'S') {
    // One hexadecimal digit per component: "s3a" gives {3, 10} on a sixteen-element vector and is
    // refused on one of eight, since 10 >= 8. A bare "s" leaves the list empty and fails the count
    // test below.
    for (const char *p = name + 1; *p; ++p) {
      int d = 0;
      if (*p >= '0' && *p <= '9')
        d = *p - '0';
      else if (*p >= 'a' && *p <= 'f')
        d = *p - 'a' + 10;
      else if (*p >= 'A' && *p <= 'F')
        d = *p - 'A' + 10;
      else
        bad();
      if (d >= n) bad();
      indices.push_back(d);
    }
  } else {
    // x and y need no size test, since the smallest vector has two elements. z needs three and w
    // needs four, so w is refused on a three-element vector.
    for (const char *p = name; *p; ++p) {
      switch (*p) {
        case 'x':
          indices.push_back(0);
          break;
        case 'y':
          indices.push_back(1);
          break;
        case 'z':
          if (n <= 2) bad();
          indices.push_back(2);
          break;
        case 'w':
          if (n <= 3) bad();
          indices.push_back(3);
          break;
        default:
          bad();
      }
    }
  }
  size_t count = indices.size();
  // The result must itself have a size that OpenCL knows, so v.s01234 with its five components is
  // refused, and so is an empty list.
  if (count != 1 && count != 2 && count != 3 && count != 4 && count != 8 && count != 16) bad();
  type *element = check_typedef(TYPE_TARGET_TYPE(vt));
  if (count == 1) {
    // In this mode the type alone is wanted, and a zeroed value carries it without reading the
    // vector.
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(element, not_lval);
    // A single component is an ordinary element of V and needs no selection closure.
    return value_index_array(v, indices[0]);
  }
  // The built-in type is preferred so that the result has a name such as "float2"; an unnamed
  // vector type stands in when the table has no match.
  type *result_type = opencl_lookup_vector_type(get_type_arch(vt), TYPE_CODE(element),
                                                static_cast<unsigned>(TYPE_LENGTH(element)),
                                                TYPE_UNSIGNED(element), static_cast<int>(count));
  if (result_type == nullptr) result_type = new_vector_type(element, static_cast<int>(count));
  // The qualifiers of V pass to the selection, so components of a const vector are const too.
  result_type =
      make_cv_type(TYPE_CONST(value_type(v)), TYPE_VOLATILE(value_type(v)), result_type, nullptr);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(result_type, not_lval);
  // Sorted in a copy, because the order of INDICES is the order of the result. Sorting puts equal
  // numbers side by side for adjacent_find.
  std::vector<int> sorted = indices;
  std::sort(sorted.begin(), sorted.end());
  bool repeats = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
  // A repeated component, as in v.xx, would have two values assigned to one element, so such a
  // selection is a copy. So is one of a vector that has no place to be written.
  if (value_lval_const(v) != not_lval && !repeats) {
    auto *c = new selection;
    c->indices = indices;
    // The counted reference keeps the vector's value alive for as long as a selection made from
    // it.
    c->vector = value_counted_ref::new_reference(v);
    return new_computed_value(result_type, &opencl_value_funcs, c);
  }
  value *result = new_value(result_type);
  zek_byte *out = value_get_writable_contents(result);
  LONGEST elsize = TYPE_LENGTH(element);
  for (size_t i = 0; i < count; ++i) {
    value *e = value_index_array(v, indices[i]);
    std::memcpy(out + static_cast<LONGEST>(i) * elsize, value_get_contents(e),
                static_cast<size_t>(elsize));
  }
  return result;
}

int scalar_relop(value *a, value *b, exp_opcode op) {
  switch (op) {
    case BINOP_LOGICAL_AND:
      return !value_is_false(a) && !value_is_false(b);
    case BINOP_LOGICAL_OR:
      return !value_is_false(a) || !value_is_false(b);
    case BINOP_EQUAL:
      return values_compare_equal(a, b);
    case BINOP_NOTEQUAL:
      return !values_compare_equal(a, b);
    case BINOP_LESS:
      return value_less_than(a, b);
    case BINOP_GTR:
      return value_less_than(b, a);
    case BINOP_LEQ:
      // Written as less or equal and not as the negation of greater, which under floating-point
      // rules would hold for a NaN.
      return value_less_than(a, b) || values_compare_equal(a, b);
    case BINOP_GEQ:
      return value_less_than(b, a) || values_compare_equal(a, b);
    default:
      raise_error("Attempt to perform an unsupported operation");
  }
}

bool same_elements(type *a, type *b) {
  // A vector built by a cast of a cast may carry no element type.
  if (a == nullptr || b == nullptr) return false;
  a = check_typedef(a);
  b = check_typedef(b);
  // Signedness counts: int4 and uint4 have different elements by this test, and the callers refuse
  // to combine them.
  return TYPE_CODE(a) == TYPE_CODE(b) && TYPE_LENGTH(a) == TYPE_LENGTH(b) &&
         TYPE_UNSIGNED(a) == TYPE_UNSIGNED(b);
}

// A signed integer vector like T's: -1 where TRUE_AT says, else 0.
value *truth_vector(type *t, int64_t count, const std::vector<bool> &true_at) {
  type *element = check_typedef(TYPE_TARGET_TYPE(check_typedef(t)));
  type *result_type = opencl_lookup_vector_type(get_type_arch(t), TYPE_CODE_INT,
                                                static_cast<unsigned>(TYPE_LENGTH(element)), false,
                                                static_cast<int>(count));
  // Elements of no built-in integer width have no result type to build.
  if (result_type == nullptr) raise_error("Attempt to perform an unsupported operation");
  // Zeroed first, so the padding place of a three-element result is 0, as the loop goes by COUNT
  // and does not reach it.
  value *result = value_zeroed(result_type, not_lval);
  zek_byte *out = value_get_writable_contents(result);
  LONGEST elsize = TYPE_LENGTH(element);
  // All bits set is -1 in a signed integer of any width, so filling bytes with 0xff needs no
  // knowledge of the element size. Comparing two float4 values gives an int4; two double2 values
  // give a long2.
  for (int64_t i = 0; i < count; ++i)
    std::memset(out + i * elsize, true_at[static_cast<size_t>(i)] ? 0xff : 0,
                static_cast<size_t>(elsize));
  return result;
}

// Both sides must be vectors with equal bounds and alike elements; relop has widened a scalar
// operand by now. Logical AND and OR come through here too, element by element: {1, 0} && {1, 1}
// is {-1, 0}.
value *vector_relop(value *a, value *b, exp_opcode op) {
  type *ta = check_typedef(value_type(a)), *tb = check_typedef(value_type(b));
  if (!is_vector(ta) || !is_vector(tb))
    raise_error("Vector operations are not supported on scalar types");
  int64_t la, ha, lb, hb;
  if (!vector_bounds(ta, &la, &ha) || !vector_bounds(tb, &lb, &hb))
    raise_error("Could not determine the vector bounds");
  if (!same_elements(TYPE_TARGET_TYPE(ta), TYPE_TARGET_TYPE(tb)) || la != lb || ha != hb)
    raise_error("Cannot perform operation on vectors with different types");
  int64_t count = ha - la + 1;
  std::vector<bool> true_at(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i)
    true_at[static_cast<size_t>(i)] =
        scalar_relop(value_index_array(a, la + i), value_index_array(b, lb + i), op) != 0;
  return truth_vector(ta, count, true_at);
}

// Adds to C's cast the scalar-to-vector case. The scalar is converted to the element type first
// and then copied to every element, so (int4)2.5 is {2, 2, 2, 2}. Other casts are left to
// value_cast.
value *opencl_cast(type *t, value *v) {
  if (value_type(v) == t) return v;
  type *target = check_typedef(t);
  type *source = check_typedef(value_type(v));
  if (TYPE_CODE(source) == TYPE_CODE_REF) source = check_typedef(TYPE_TARGET_TYPE(source));
  if (TYPE_CODE(target) == TYPE_CODE_ARRAY) {
    switch (TYPE_CODE(source)) {
      case TYPE_CODE_ENUM:
      case TYPE_CODE_INT:
      case TYPE_CODE_FLT:
      case TYPE_CODE_CHAR:
      case TYPE_CODE_BOOL:
      case TYPE_CODE_DECFLOAT:
      case TYPE_CODE_RANGE:
        if (TYPE_VECTOR(target))
          return value_vector_widen(value_cast(TYPE_TARGET_TYPE(target), v), t);
        break;
      default:
        break;
    }
  }
  return value_cast(t, v);
}

// Scalar truth is 1 or 0 in the language's boolean type, which is int; the -1 for true belongs to
// vectors.
value *boolean_value(expression *exp, int truth) {
  return value_from_integer(language_boolean_type(exp->language, exp->arch), truth);
}

value *relop(expression *exp, value *a, value *b, exp_opcode op) {
  bool va = is_vector(value_type(a)), vb = is_vector(value_type(b));
  if (!va && !vb) return boolean_value(exp, scalar_relop(a, b, op));
  if (va && vb) return vector_relop(a, b, op);
  // A reference to A or B itself, so that assigning the widened value below replaces that operand
  // while left and right keep their places for less-than and the like.
  value *&scalar = va ? b : a;
  type *st = check_typedef(value_type(scalar));
  if (!is_integral_type(st) && TYPE_CODE(st) != TYPE_CODE_FLT)
    raise_error("Argument to operation not a number or boolean.");
  // The scalar takes the vector's type, not the other way round: an int4 compared with 2.5 is
  // compared with 2.
  scalar = opencl_cast(value_type(va ? a : b), scalar);
  return vector_relop(a, b, op);
}

// (int4)(1, 2, 3, 4) is a vector literal, not a cast of a comma
// expression: the parts, scalars or vectors, fill the elements in order.
bool is_vector_literal(type *t, expression *exp, int pos) {
  return is_vector(check_typedef(t)) && exp->elts[pos].opcode == BINOP_COMMA;
}

value *vector_literal(type *t, expression *exp, int *pos, noside mode) {
  int parts = 1;
  // Expressions lie in prefix order and the comma groups to the left, so 1, 2, 3, 4 is stored as
  // three commas followed by the four parts. Counting the leading commas gives the number of
  // parts.
  while (exp->elts[*pos].opcode == BINOP_COMMA) {
    ++parts;
    ++*pos;
  }
  std::vector<value *> values;
  // The parts are evaluated even when skipping, since that is what moves *POS past them.
  for (int i = 0; i < parts; ++i) values.push_back(evaluate_subexpression(nullptr, exp, pos, mode));
  if (mode == NOSIDE_SKIP) return skip_value(exp);
  type *vt = check_typedef(t);
  int64_t low, high;
  if (!vector_bounds(vt, &low, &high)) raise_error("Could not determine the vector bounds");
  type *element = TYPE_TARGET_TYPE(vt);
  LONGEST elsize = TYPE_LENGTH(check_typedef(element));
  value *result = value_zeroed(t, not_lval);
  zek_byte *out = value_get_writable_contents(result);
  int64_t count = high - low + 1, filled = 0;
  // Converts one component and appends it. The check comes before the copy, so a surplus component
  // raises an error without being written past the last element.
  auto put = [&](value *v) {
    if (filled == count)
      raise_error("Too many components in a vector literal of %d elements",
                  static_cast<int>(count));
    value *e = value_cast(element, v);
    std::memcpy(out + filled * elsize, value_get_contents(e), static_cast<size_t>(elsize));
    ++filled;
  };
  for (value *v : values) {
    type *pt = check_typedef(value_type(v));
    if (!is_vector(pt)) {
      put(v);
      continue;
    }
    int64_t pl, ph;
    if (!vector_bounds(pt, &pl, &ph)) raise_error("Could not determine the vector bounds");
    // A vector part is spread out, so (int4)(v.xy, 7, 8) takes two elements from v and two from
    // the scalars.
    for (int64_t i = pl; i <= ph; ++i) put(value_index_array(v, i));
  }
  // Unlike a cast of one scalar, a literal is not widened: (int4)(1, 2) is an error.
  if (filled != count)
    raise_error("Too few components in a vector literal of %d elements", static_cast<int>(count));
  return result;
}

// Handles the operators that differ for vectors and hands the rest to C. Whatever the mode, a case
// must leave *POS just past its own operands, because the caller goes on reading from there.
value *opencl_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode) {
  exp_opcode op = exp->elts[*pos].opcode;
  switch (op) {
    case BINOP_LOGICAL_AND:
    case BINOP_LOGICAL_OR: {
      ++*pos;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) {
        evaluate_subexpression(nullptr, exp, pos, mode);
        return skip_value(exp);
      }
      int at_b = *pos;
      // Evaluated for its type alone, then *POS goes back. The type of B decides whether A may
      // settle the result by itself, so it must be known before B is evaluated for real.
      value *b_type = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
      *pos = at_b;
      if (is_vector(value_type(a)) || is_vector(value_type(b_type))) {
        // With a vector on either side there is no short circuit: both operands are evaluated and
        // combined by element.
        value *b = evaluate_subexpression(nullptr, exp, pos, mode);
        return relop(exp, a, b, op);
      }
      bool a_true = !value_is_false(a);
      if ((op == BINOP_LOGICAL_OR && a_true) || (op == BINOP_LOGICAL_AND && !a_true)) {
        // The right side is not computed once the left has decided, but it must still be stepped
        // over.
        evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return boolean_value(exp, a_true ? 1 : 0);
      }
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      return boolean_value(exp, !value_is_false(b));
    }
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ: {
      ++*pos;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(value_type(a), exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      return relop(exp, a, b, op);
    }
    case BINOP_ASSIGN: {
      ++*pos;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(value_type(a), exp, pos, mode);
      // Both sides have been walked by now, so *POS is right, and the target stands for the result
      // without being written.
      if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return a;
      // The conversion makes v = 1 set every element of a vector. An lval_internalvar target is
      // left out, so B reaches it with its own type.
      if (value_is_modifiable(a) && value_lval_const(a) != lval_internalvar)
        b = opencl_cast(value_type(a), b);
      return value_assign(a, b);
    }
    case TERNOP_COND: {
      int at = *pos;
      ++*pos;
      value *c = evaluate_subexpression(nullptr, exp, pos, mode);
      if (!is_vector(value_type(c))) {
        *pos = at;
        return c_evaluate_element(expect_type, exp, pos, mode);
      }
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      value *y = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      // The branch that is a vector sets the type: for c ? v : 0 the zero is widened to v's type,
      // and for c ? 0 : v likewise. Two scalar branches get past this step and fail the bounds
      // test below.
      if (is_vector(value_type(x)) || !is_vector(value_type(y)))
        y = opencl_cast(value_type(x), y);
      else
        x = opencl_cast(value_type(y), x);
      type *tc = check_typedef(value_type(c)), *tx = check_typedef(value_type(x)),
           *ty = check_typedef(value_type(y));
      int64_t lc, hc, lx, hx, ly, hy;
      if (!vector_bounds(tc, &lc, &hc) || !vector_bounds(tx, &lx, &hx) ||
          !vector_bounds(ty, &ly, &hy))
        raise_error("Could not determine the vector bounds");
      if (!same_elements(TYPE_TARGET_TYPE(tx), TYPE_TARGET_TYPE(ty)) || lx != ly || hx != hy)
        raise_error("Cannot perform operation on vectors with different types");
      // The condition may have another element type than the branches, but must have the same
      // bounds.
      if (lc != lx || hc != hx)
        raise_error("Cannot perform conditional operation on vectors with different sizes");
      value *result = new_value(value_type(x));
      zek_byte *out = value_get_writable_contents(result);
      LONGEST elsize = TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(tx)));
      for (int64_t i = 0; i <= hx - lx; ++i) {
        // Chosen element by element: with c = {-1, 0}, x = {1, 2} and y = {3, 4} the result is {1,
        // 4}. Both branches have been evaluated in full by now.
        value *pick = value_is_false(value_index_array(c, lc + i)) ? value_index_array(y, ly + i)
                                                                   : value_index_array(x, lx + i);
        std::memcpy(out + i * elsize, value_get_contents(pick), static_cast<size_t>(elsize));
      }
      return result;
    }
    case UNOP_CAST: {
      type *t = expression_group_type(exp, *pos + 1);
      *pos += 3;
      // Tested before the operand is evaluated. As a comma expression (int4)(1, 2, 3, 4) would
      // yield its last part, 4, and be widened to {4, 4, 4, 4}. The step of three above passes the
      // opcode, the type and the closing element.
      if (is_vector_literal(t, exp, *pos)) return vector_literal(t, exp, pos, mode);
      value *v = evaluate_subexpression(t, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      return opencl_cast(t, v);
    }
    case UNOP_CAST_TYPE: {
      ++*pos;
      // The type comes as an operand of its own here, evaluated for its type without side effects.
      // It stands first, so *POS is then at the value to be cast.
      type *t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      if (is_vector_literal(t, exp, *pos)) return vector_literal(t, exp, pos, mode);
      value *v = evaluate_subexpression(t, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      return opencl_cast(t, v);
    }
    case UNOP_LOGICAL_NOT: {
      ++*pos;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      type *t = check_typedef(value_type(v));
      if (!is_vector(t)) return boolean_value(exp, value_is_false(v));
      int64_t low, high;
      if (!vector_bounds(t, &low, &high)) raise_error("Could not determine the vector bounds");
      std::vector<bool> true_at(static_cast<size_t>(high - low + 1));
      for (int64_t i = 0; i <= high - low; ++i)
        true_at[static_cast<size_t>(i)] = value_is_false(value_index_array(v, low + i)) != 0;
      // Each zero element becomes -1 and any other becomes 0: !(int4)(0, 5, 0, 1) is {-1, 0, -1,
      // 0}. The result has signed integer elements even when the operand holds floats.
      return truth_vector(t, high - low + 1, true_at);
    }
    case STRUCTOP_STRUCT: {
      // Kept so that C's evaluator can start again from the operator when the operand turns out
      // not to be a vector.
      int at = *pos;
      const char *name = take_field_name_element(exp, pos);
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      if (is_vector(value_type(v))) return component_ref(v, name, mode);
      *pos = at;
      return c_evaluate_element(expect_type, exp, pos, mode);
    }
    case STRUCTOP_PTR: {
      // p->xyzw selects in the vector p points at, as (*p).xyzw does.
      int at = *pos;
      const char *name = take_field_name_element(exp, pos);
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skip_value(exp);
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) == TYPE_CODE_PTR && is_vector(TYPE_TARGET_TYPE(t)))
        return component_ref(value_dereference(v), name, mode);
      *pos = at;
      return c_evaluate_element(expect_type, exp, pos, mode);
    }
    default:
      return c_evaluate_element(expect_type, exp, pos, mode);
  }
}

// Printing and walking an expression need nothing of OpenCL's own, so these go to the standard
// descriptor. The cases in opencl_evaluate_element must therefore keep to the element layout that
// C's operators have.
void opencl_print_element(expression *exp, int *pos, ui_file *stream, int prec) {
  exp_descriptor_standard.print_element(exp, pos, stream, prec);
}
void opencl_element_length(const expression *exp, int end, int *oplen, int *args) {
  exp_descriptor_standard.element_length(exp, end, oplen, args);
}
int opencl_operator_check(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                          void *data) {
  return exp_descriptor_standard.operator_check(exp, pos, callback, data);
}
const char *opencl_opcode_name(int opcode) { return exp_descriptor_standard.opcode_name(opcode); }
int opencl_dump_element_body(expression *exp, ui_file *stream, int elt) {
  return exp_descriptor_standard.dump_element_body(exp, stream, elt);
}

// The names not found in the blocks: the file's statics, the language's
// own types as typedef symbols (the arithmetic looks "int" up by name),
// then the globals.
block_symbol opencl_nonlocal_symbol_lookup(const language_defn *lang, const char *name,
                                           const block *b, int domain) {
  block_symbol found = lookup_symbol_in_static_block(name, b, domain);
  if (found.sym) return found;
  if (domain == VAR_DOMAIN) {
    if (type *t = language_primitive_type_by_name(lang, block_architecture(b), name)) {
      // One symbol per type, kept for the life of the program, so the pointer handed out stays
      // good after the return. The fields are set anew at each lookup.
      static std::map<type *, std::unique_ptr<symbol>> symbols;
      std::unique_ptr<symbol> &sym = symbols[t];
      if (!sym) sym = std::make_unique<symbol>();
      sym->linkage_name = TYPE_NAME(t);
      sym->sym_type = t;
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = VAR_DOMAIN;
      sym->lang = language_opencl;
      return {sym.get(), nullptr};
    }
  }
  return lookup_global_linkage_symbol(name, b, domain);
}

const exp_descriptor exp_descriptor_opencl = {
    opencl_print_element, opencl_element_length,    opencl_operator_check,
    opencl_opcode_name,   opencl_dump_element_body, opencl_evaluate_element,
};

}  // namespace

// Finds the built-in vector type with this element kind, element size in bytes, signedness and
// count. A size OpenCL does not have is an error, while a valid size with no matching element
// gives nullptr, which callers must handle.
type *opencl_lookup_vector_type(zekarch *arch, int code, unsigned element_length, bool unsigned_p,
                                int n) {
  if (n != 2 && n != 3 && n != 4 && n != 8 && n != 16)
    raise_error("Invalid OpenCL vector size: %d", n);
  LONGEST expected = static_cast<LONGEST>(n == 3 ? 4 : n) * element_length;
  type **types = opencl_types(arch);
  for (int i = 0; i < opencl_type_count; ++i) {
    type *t = types[i];
    if (t == nullptr || TYPE_CODE(t) != TYPE_CODE_ARRAY || !TYPE_VECTOR(t)) continue;
    int64_t low, high;
    if (!vector_bounds(t, &low, &high)) continue;
    type *element = check_typedef(TYPE_TARGET_TYPE(t));
    // Length alone cannot decide, since an int3 and an int4 both take 16 bytes; the bounds tell
    // them apart.
    if (TYPE_CODE(element) == code && TYPE_UNSIGNED(element) == unsigned_p &&
        TYPE_LENGTH(element) == element_length &&
        static_cast<LONGEST>(TYPE_LENGTH(t)) == expected && high - low + 1 == n)
      return t;
  }
  return nullptr;
}

void opencl_print_type(type *t, const char *varstring, ui_file *stream, int show, int level,
                       const type_print_options *flags) {
  if (show > 0) {
    t = check_typedef(t);
    // With SHOW at 0 a named vector prints as its name, such as "float4", instead of being
    // expanded. The typedef is resolved first, so a typedef of a built-in vector prints as the
    // built-in's name.
    if (TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_VECTOR(t) && TYPE_NAME(t)) show = 0;
  }
  c_print_declaration(t, varstring, stream, show, level, flags);
}

void _initialize_opencl_language() { opencl_types_key(); }

const language_defn opencl_language_defn = {
    .la_short_name = "opencl",
    .la_display_name = "OpenCL C",
    .la_language = language_opencl,
    .la_macro_style = macro_expansion_c,
    .la_expression_ops = &exp_descriptor_opencl,
    .la_parse_expression = c_parse,
    .la_print_char_literal = c_print_char_literal,
    .la_print_string_literal = c_print_string_literal,
    .la_print_escaped_char = c_print_escaped_char,
    .la_print_type_decl = opencl_print_type,
    .la_print_typedef_decl = c_typedef_printer,
    .la_print_value_contents = c_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_nonlocal_symbol_lookup = opencl_nonlocal_symbol_lookup,
    .la_transparent_type_lookup = basic_transparent_type_lookup,
    .la_operator_table = c_op_print_tab,
    .la_setup_primitive_types = opencl_setup_primitive_types,
    .la_watch_location_text = c_watch_location_text,
    .la_string_type_test = c_string_type_test,
};

void _install_opencl_lang() {
  // Installed in the language table before any module initialises.
  // The types' key exists before any architecture is made.
  opencl_types_key();
  static roof_language_record<opencl_language_interface> answers(&opencl_language_defn);
  install_hooks<opencl_language_interface>(answers);
}
