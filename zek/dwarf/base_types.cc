// Base, subrange, array, function and enumeration types from their DIEs;
// each reader records its type (read_type.cc) before reading anything that
// may refer back to the DIE.
#include "zek/dwarf/base_types.h"

#include <climits>
#include <cstring>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/die_services.h"
#include "zek/dwarf/dwarf_names.h"
#include "zek/dwarf/read_type.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Values of DW_AT_endianity, DW_AT_ordering and DW_AT_calling_convention.
constexpr int64_t endianity_big = 1, endianity_little = 2;
constexpr int64_t ordering_row_major = 0, ordering_col_major = 1;
constexpr int64_t calling_convention_normal = 1;

const char *offset_text(uint64_t offset) { return prefixed_hex_string(offset); }

// The unit pointer is passed on as a local copy, so anything find_die_attr writes there is dropped
// and the caller goes on with its own CU.
attribute *die_attr(die_info *die, dwarf2_cu *cu, unsigned name) {
  dwarf2_cu *at = cu;
  return find_die_attr(die, name, &at);
}

// The default covers two cases: the attribute is absent, or constant_attr_value falls back to it.
int64_t constant_of(die_info *die, dwarf2_cu *cu, unsigned name, int64_t default_value) {
  attribute *attr = die_attr(die, cu, name);
  return attr ? constant_attr_value(attr, default_value) : default_value;
}

// A flag attribute's value (DW_FORM_flag or DW_FORM_flag_present); absent
// is false.
bool flag_of(die_info *die, dwarf2_cu *cu, unsigned name) {
  attribute *attr = die_attr(die, cu, name);
  if (!attr) return false;
  // The two flag forms are read straight from the stored value; any other form is taken as a
  // constant, where nonzero means true and the fallback 0 means false.
  if (attr->form == DW_FORM_flag || attr->form == DW_FORM_flag_present) return attr->u.unsnd != 0;
  return constant_attr_value(attr, 0) != 0;
}

type *make_integer_type(dwarf2_cu *cu, int bits, bool is_unsigned, const char *name) {
  objfile *of = cu->of();
  if (bits == 0 && name && std::strcmp(name, "void") == 0 && cu->producer_intel)
    return objfile_builtin_types(of)->ot_void;
  return init_type_integer(of, bits, is_unsigned, name);
}

// The format is looked up by name as well as size. With no architecture, or no format for that
// pair, the result is a TYPE_CODE_ERROR type that still has the given size and name.
type *make_float_type(dwarf2_cu *cu, int bits, const char *name, int byte_order) {
  objfile *of = cu->of();
  zekarch *arch = of->arch;
  zekarch_float_formats formats = arch ? zekarch_floatformat_for_type(arch, name, bits) : nullptr;
  if (formats) return init_type_float(of, bits, name, formats, byte_order);
  return init_type(of, TYPE_CODE_ERROR, bits, name);
}

}  // namespace

// Collects encoding, size, name and byte order, turns away sizes that cannot work, and then lets
// the encoding choose the constructor. Most cases leave the switch for the common ending, which
// applies the flags and alignment and records the type; DW_ATE_UTF returns from inside the switch.
type *dwarf_read_base_type(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  zekarch *arch = of->arch;
  int64_t encoding = constant_of(die, cu, DW_AT_encoding, 0);
  int64_t byte_size = constant_of(die, cu, DW_AT_byte_size, 0);
  const char *name = dwarf_die_name(die, cu);
  if (!name) complaint("DW_AT_name missing from DW_TAG_base_type");
  // A type's length in bits is an int: a larger size is as unusable as none.
  if (byte_size > INT_MAX / 8) {
    // The largest size let through is 268435455 bytes, which gives 2147483640 bits; one byte more
    // would overflow the int multiplication below.
    complaint("base type '%s' at %s has a size of %s bytes, too large [in module %s]",
              name ? name : "", offset_text(die->sect_off), signed_decimal_string(byte_size),
              objfile_name(of));
    return dwarf_set_die_type(die, dwarf_error_marker_type(cu, die), cu);
  }
  // A negative size becomes 0 bits here, so the check for a missing size catches it too.
  int bits = byte_size > 0 ? int(byte_size) * 8 : 0;
  int arch_order = arch ? zekarch_byte_order(arch) : ZEKARCH_BIG;
  int byte_order = arch_order;
  // An unrecognized value is only complained about, and the architecture's order stays in force.
  if (attribute *endianity = die_attr(die, cu, DW_AT_endianity)) {
    int64_t e = constant_attr_value(endianity, 0);
    if (e == endianity_big)
      byte_order = ZEKARCH_BIG;
    else if (e == endianity_little)
      byte_order = ZEKARCH_LITTLE;
    else
      complaint("DW_AT_endianity has unrecognized value %d", int(e));
  }
  // In these languages a one-byte character encoding means a character type; elsewhere it is a
  // small integer.
  bool char_language = cu->lang == language_ada || cu->lang == language_m2 ||
                       cu->lang == language_pascal || cu->lang == language_fortran;
  type *t;
  // Values of a base type are read and printed by its size: without one
  // (missing, or not a constant) nothing of it can be shown.
  if (bits <= 0 && encoding != DW_ATE_UTF) {
    // DW_ATE_UTF is exempt from this test because its own case below sorts out the sizes it
    // accepts.
    complaint("base type '%s' at %s has no size [in module %s]", name ? name : "",
              offset_text(die->sect_off), objfile_name(of));
    return dwarf_set_die_type(die, dwarf_error_marker_type(cu, die), cu);
  }
  // Each half of a complex value is a float of whole bytes.
  if (encoding == DW_ATE_complex_float && bits % 16 != 0) {
    // For example, 8 bytes are 64 bits and split into two 32-bit halves, while 9 bytes are 72
    // bits, leave a remainder of 8 and are refused.
    complaint(
        "complex base type '%s' at %s has a size of %s bytes, not two whole halves "
        "[in module %s]",
        name ? name : "", offset_text(die->sect_off), signed_decimal_string(byte_size),
        objfile_name(of));
    return dwarf_set_die_type(die, dwarf_error_marker_type(cu, die), cu);
  }
  switch (encoding) {
    case DW_ATE_address:
      // The DIE says nothing of what the address points to, so the target is a new, unnamed void
      // type.
      t = init_type_pointer(of, bits, name, init_type(of, TYPE_CODE_VOID, 8, nullptr));
      break;
    case DW_ATE_boolean:
      t = init_type_boolean(of, bits, 1, name);
      break;
    case DW_ATE_complex_float: {
      // The whole type's name goes in here for the format lookup only; the component is renamed
      // just below.
      type *component = make_float_type(cu, bits / 2, name, byte_order);
      // The component is named after the C type of its size, when there is one.
      const objfile_builtin_type_table *bt = objfile_builtin_types(of);
      type *candidate = bits / 2 == 32                      ? bt->ot_float
                        : bits / 2 == 64                    ? bt->ot_double
                        : bits / 2 == 96 || bits / 2 == 128 ? bt->ot_long_double
                                                            : nullptr;
      // The length is compared because a C type's size depends on the target: halves of 96 and of
      // 128 bits both propose long double, which can match only one of them. On a mismatch the
      // component is left without a name.
      TYPE_NAME(component) =
          candidate && int(TYPE_LENGTH(candidate) * 8) == bits / 2 ? TYPE_NAME(candidate) : nullptr;
      t = init_type_complex(of, name, component);
      break;
    }
    case DW_ATE_float:
      t = make_float_type(cu, bits, name, byte_order);
      break;
    case DW_ATE_signed:
      t = make_integer_type(cu, bits, false, name);
      break;
    case DW_ATE_signed_char:
      t = char_language ? init_type_character(of, bits, 0, name)
                        : make_integer_type(cu, bits, false, name);
      break;
    case DW_ATE_unsigned:
      // Fortran character kinds can arrive with the plain unsigned encoding, so the type's name,
      // beginning with "character(", is what tells them from integers.
      t = cu->lang == language_fortran && name && std::strncmp(name, "character(", 10) == 0
              ? init_type_character(of, bits, 1, name)
              : make_integer_type(cu, bits, true, name);
      break;
    case DW_ATE_unsigned_char:
      // Rust joins the character languages for this encoding only; its signed counterpart above
      // stays an integer there.
      t = char_language || cu->lang == language_rust ? init_type_character(of, bits, 1, name)
                                                     : make_integer_type(cu, bits, true, name);
      break;
    case DW_ATE_decimal_float:
      t = init_type_decfloat(of, bits, name);
      break;
    case DW_ATE_UTF:
      // Only 2-byte and 4-byte code units become characters. Any other size, 0 included, draws a
      // complaint and becomes an unsigned integer of that size.
      if (bits == 16 || bits == 32) {
        t = init_type_character(of, bits, 1, name);
      } else {
        complaint("unsupported DW_ATE_UTF bit size: '%d'", bits);
        t = init_type_integer(of, bits, 1, name);
      }
      // This return bypasses the common ending, so the steps after the switch do not apply to
      // these types.
      return dwarf_set_die_type(die, t, cu);
    default: {
      const char *encoding_name = dwarf_ate_name(unsigned(encoding));
      if (encoding_name) {
        complaint("unsupported DW_AT_encoding: '%s'", encoding_name);
      } else {
        char *cell = next_print_cell();
        std::snprintf(cell, PRINT_CELL_SIZE, "DW_%s_<unknown: %u>", "ATE", unsigned(encoding));
        complaint("unsupported DW_AT_encoding: '%s'", cell);
      }
      // The size and name are kept, although values of the type cannot be interpreted.
      t = init_type(of, TYPE_CODE_ERROR, bits, name);
      break;
    }
  }
  // The encoding has already settled the signedness; this flag records that the source said plain
  // "char", which C keeps distinct from both "signed char" and "unsigned char".
  if (name && std::strcmp(name, "char") == 0) TYPE_NOSIGN(t) = 1;
  dwarf_apply_alignment(cu, die, t);
  // Only a difference from the architecture is flagged: a DW_AT_endianity that repeats the native
  // order leaves the flag clear.
  if (byte_order != arch_order) TYPE_ENDIANITY_NOT_DEFAULT(t) = 1;
  return dwarf_set_die_type(die, t, cu);
}

// Settles the index type first, then the lower bound, then the upper one, because a constant count
// can become an upper bound only once the lower bound is known. Sign extension comes after both,
// when the index type's final width is settled.
type *dwarf_read_subrange_type(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  type *base = dwarf_die_type(die, cu);
  if (TYPE_CODE(base) == TYPE_CODE_VOID)
    base = init_type_integer(of, cu->header.address_size * 8, 0, nullptr);
  // Reading the index type may have led back to this DIE and recorded a type for it; building
  // another would leave two types for one DIE.
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  // Signedness and width are taken from the type behind any typedefs, while the range itself keeps
  // the index type as declared.
  type *resolved = check_typedef(base);
  // A range takes its size from its index type: one without a size (a
  // damaged or self-referring one) is replaced as a missing one is.
  if (TYPE_LENGTH(base) == 0 || TYPE_CODE(base) == TYPE_CODE_VOID) {
    complaint("index type of subrange DIE at %s has no size [in module %s]",
              offset_text(die->sect_off), objfile_name(of));
    // Both pointers must change together, since the sign extension below takes its width from
    // RESOLVED.
    base = resolved = init_type_integer(of, cu->header.address_size * 8, 0, nullptr);
  }
  // The switch answers two questions: the bound to assume when none is given, and whether leaving
  // it out is legitimate or deserves a complaint. Some languages gained a default only with DWARF
  // 4, so the unit's version counts for them. A language not listed gets 0 and a complaint.
  int64_t default_low = 0;
  bool omission_valid = false;
  switch (cu->lang) {
    case language_c:
    case language_cplus:
      omission_valid = true;
      break;
    case language_fortran:
      default_low = 1;
      omission_valid = true;
      break;
    case language_d:
    case language_objc:
    case language_rust:
      omission_valid = cu->header.version >= 4;
      break;
    case language_ada:
    case language_m2:
    case language_pascal:
      default_low = 1;
      omission_valid = cu->header.version >= 4;
      break;
    default:
      break;
  }
  // Bounds may be computed: an expression, or a reference to the variable
  // or member that holds them.
  attribute *lower = die_attr(die, cu, DW_AT_lower_bound);
  dynamic_prop low{};
  // An absent attribute fails here just as an unusable one does, and both take the language's
  // default.
  if (!attr_to_dynamic_prop(lower, die, cu, &low, base)) {
    if (!lower && !omission_valid)
      complaint("Missing DW_AT_lower_bound - DIE at %s [in module %s]", offset_text(die->sect_off),
                objfile_name(of));
    low.kind = PROP_CONST;
    low.data.const_val = default_low;
  }
  attribute *upper = die_attr(die, cu, DW_AT_upper_bound);
  attribute *count = die_attr(die, cu, DW_AT_count);
  dynamic_prop high{};
  bool high_is_count = false;
  // DW_AT_upper_bound takes precedence; DW_AT_count is tried only when no upper bound could be
  // had.
  bool high_ok = attr_to_dynamic_prop(upper, die, cu, &high, base);
  if (!high_ok) {
    dynamic_prop n{};
    high_ok = attr_to_dynamic_prop(count, die, cu, &n, base);
    if (high_ok && low.kind == PROP_CONST && n.kind == PROP_CONST) {
      high.kind = PROP_CONST;
      // With a lower bound of 1, a count of 10 gives an upper bound of 10; with a lower bound of 0
      // it gives 9. A count of 0 gives one less than the lower bound, an empty range.
      high.data.const_val = low.data.const_val + n.data.const_val - 1;
    } else if (high_ok) {
      // The lower bound or the count is computed at run time, so the sum cannot be done now. The
      // count itself is stored in the upper bound's place and the range is marked accordingly
      // below.
      high = n;
      high_is_count = true;
    } else {
      // When neither attribute is present nothing is reported: an array declared without a size is
      // ordinary.
      if (upper)
        complaint("Unresolved DW_AT_upper_bound - DIE at %s [in module %s]",
                  offset_text(die->sect_off), objfile_name(of));
      if (count)
        complaint("Unresolved DW_AT_count - DIE at %s [in module %s]", offset_text(die->sect_off),
                  objfile_name(of));
    }
  }
  int64_t bias = constant_of(die, cu, DW_AT_GNU_bias, 0);
  // A signed base type's bounds are sign-extended from its width.
  if (!TYPE_UNSIGNED(resolved) && TYPE_LENGTH(resolved) > 0 && TYPE_LENGTH(resolved) < 8) {
    // For a 4-byte type the mask is 0xffffffff80000000. A bound of 0xffffffff has bit 31 set and
    // becomes -1, while 0x7fffffff has no bit in the mask and stays. Types of 8 bytes fill the
    // value already and are left out.
    uint64_t mask = ~uint64_t(0) << (8 * TYPE_LENGTH(resolved) - 1);
    for (dynamic_prop *p : {&low, &high})
      if (p->kind == PROP_CONST && (uint64_t(p->data.const_val) & mask))
        p->data.const_val = int64_t(uint64_t(p->data.const_val) | mask);
  }
  // With no upper bound and no count the range is left open, as for C's "int a[]".
  if (!high_ok && !count && cu->lang != language_ada) high.kind = PROP_UNDEFINED;
  type *range = create_range_type(nullptr, base, &low, &high, bias);
  // Without this mark a computed count of 10 on a range from 0 would be read as the upper bound
  // 10, one element too many.
  TYPE_RANGE_DATA(range)->flag_upper_bound_is_count = high_is_count;
  TYPE_NAME(range) = dwarf_die_name(die, cu);
  if (attribute *size = die_attr(die, cu, DW_AT_byte_size))
    TYPE_LENGTH(range) = uint64_t(constant_attr_value(size, 0));
  dwarf_apply_alignment(cu, die, range);
  return dwarf_set_die_type(die, range, cu);
}

namespace {

// DW_AT_ordering when given; without it our own Fortran 77 compiler lays
// arrays out row-major, every other unit in its language's order.
bool array_is_column_major(die_info *die, dwarf2_cu *cu) {
  if (die_attr(die, cu, DW_AT_ordering))
    return constant_of(die, cu, DW_AT_ordering, ordering_row_major) == ordering_col_major;
  if (cu->lang == language_fortran && unit_producer(cu).fortran_77) return false;
  // A language without a definition counts as row-major.
  const language_defn *lang = language_by_code(cu->lang);
  return lang && lang->la_array_order == array_column_major;
}

}  // namespace

// Nests one array type per subrange around the element type, innermost dimension first. The vector
// mark, explicit size, name and alignment then go on the outermost array, which is the type
// recorded for the DIE.
type *dwarf_read_array_type(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  type *element = dwarf_die_type(die, cu);
  // Reading the element type can come back to this array, for instance through a structure with a
  // pointer to it; the type recorded then is the one to use.
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  unsigned bit_stride = unsigned(constant_of(die, cu, DW_AT_bit_stride, 0));
  if (!die->child) {
    // Bounds of 0 to -1 hold no element, which is how unknown bounds are expressed here.
    type *range = make_constant_range_type(nullptr, objfile_builtin_types(of)->ot_int, 0, -1);
    return dwarf_set_die_type(die, make_array_type(nullptr, element, range), cu);
  }
  std::vector<type *> ranges;
  // A child with tag 0 ends the list just as a null pointer does.
  for (die_info *child = die->child; child && child->tag; child = child->sibling)
    if (child->tag == DW_TAG_subrange_type)
      if (type *r = dwarf_read_type(child, cu)) ranges.push_back(r);
  // Children but no subrange among them: an array of unknown bounds, as
  // one without children, not its element type marked as an array.
  if (ranges.empty()) {
    complaint("array type at %s has no subrange [in module %s]", offset_text(die->sect_off),
              objfile_name(of));
    ranges.push_back(make_constant_range_type(nullptr, objfile_builtin_types(of)->ot_int, 0, -1));
  }
  bool column_major = array_is_column_major(die, cu);
  type *t = element;
  // In column-major order the first subrange varies fastest and so is the innermost. For Fortran's
  // a(2,3) the loop makes an array of 2 elements, then 3 of those. For C's a[2][3] the other
  // branch goes backwards: an array of 3 elements, then 2 of those.
  if (column_major) {
    for (type *r : ranges) t = make_array_type_with_stride(nullptr, t, r, nullptr, bit_stride);
  } else {
    for (size_t i = ranges.size(); i-- > 0;)
      t = make_array_type_with_stride(nullptr, t, ranges[i], nullptr, bit_stride);
  }
  if (flag_of(die, cu, DW_AT_GNU_vector)) mark_array_as_vector(t);
  if (attribute *size = die_attr(die, cu, DW_AT_byte_size)) {
    uint64_t bytes = uint64_t(constant_attr_value(size, 0));
    // The stated size may add padding but not cut elements off: a vector of three 4-byte floats
    // comes to 12 bytes and may be declared as 16, whereas a declared 8 is reported and 12 kept.
    if (bytes >= TYPE_LENGTH(t))
      TYPE_LENGTH(t) = bytes;
    else
      complaint("DW_AT_byte_size for array type smaller than the total size of elements");
  }
  if (const char *name = dwarf_die_name(die, cu)) TYPE_NAME(t) = name;
  dwarf_apply_alignment(cu, die, t);
  return dwarf_set_die_type(die, t, cu);
}

// A string is an array of the language's characters indexed from 1, so its upper bound equals its
// length. That bound is found in the program at run time, given as a constant, or taken from the
// byte size, in this order; with none of these it is 1.
type *dwarf_read_string_type(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  if (die_attr(die, cu, DW_AT_bit_size) || die_attr(die, cu, DW_AT_string_length_bit_size)) {
    // The flag is static, so the warning appears once per run however many such types are read.
    static bool warned = false;
    if (!warned)
      report_warning(
          "DW_AT_bit_size and DW_AT_string_length_bit_size not currently supported on "
          "DW_TAG_string_type.");
    warned = true;
  }
  type *index = objfile_builtin_types(of)->ot_int;
  dynamic_prop low{};
  low.kind = PROP_CONST;
  low.data.const_val = 1;
  dynamic_prop high{};
  high.kind = PROP_CONST;
  high.data.const_val = 1;
  attribute *length = die_attr(die, cu, DW_AT_string_length);
  if (length && !length->form_is_constant()) {
    // A length held in the program: its size says how to read it.
    attribute *size = die_attr(die, cu, DW_AT_string_length_byte_size);
    // Here DW_AT_byte_size is the size of the stored length, not of the string; only in the last
    // branch below does it give the string's own extent.
    if (!size) size = die_attr(die, cu, DW_AT_byte_size);
    // A size that is absent or not a constant becomes 0, which selects the address-sized integer
    // below. So does a size such as 3, after a complaint.
    int64_t length_size = size && size->form_is_constant() ? constant_attr_value(size, 0) : 0;
    bool integer_size =
        length_size == 1 || length_size == 2 || length_size == 4 || length_size == 8;
    if (size && !integer_size)
      complaint(
          "string length of DW_TAG_string_type at %s is %s bytes, no integer's size "
          "[in module %s]",
          offset_text(die->sect_off), signed_decimal_string(length_size), objfile_name(of));
    type *length_type = integer_size ? dwarf2_per_cu_int_type(cu->per_cu, int(length_size), true)
                                     : dwarf_unit_addr_sized_int_type(cu->per_cu, true);
    // On failure the bound is set again in full instead of relying on what the attempt left in it.
    if (!attr_to_dynamic_prop(length, die, cu, &high, length_type)) {
      high.kind = PROP_CONST;
      high.data.const_val = 1;
    }
  } else if (length) {
    high.data.const_val = constant_attr_value(length, 1);
  } else if (attribute *size = die_attr(die, cu, DW_AT_byte_size)) {
    // A string of 20 bytes thus runs from 1 to 20.
    high.data.const_val = size->form_is_constant() ? constant_attr_value(size, 1) : 1;
  }
  type *range = create_range_type(nullptr, index, &low, &high, 0);
  type *char_type =
      language_string_char_type_for(language_by_code(cu->lang), objfile_architecture(of));
  return dwarf_set_die_type(die, make_string_type(nullptr, char_type, range), cu);
}

// Works in two passes over the children: the first counts parameters and notes varargs, the second
// fills a field array of exactly that size. The type is recorded between setting its own
// attributes and reading the parameters.
type *dwarf_read_subroutine_type(die_info *die, dwarf2_cu *cu) {
  type *return_type = dwarf_die_type(die, cu);
  if (type *t = dwarf_cached_type_at(die->sect_off, cu)) return t;
  type *ftype = function_type_returning(return_type);
  // Only C and Objective-C have functions without prototypes: OpenCL C's
  // compilers write no DW_AT_prototyped, yet take a float as a float.
  if (flag_of(die, cu, DW_AT_prototyped) || (cu->lang != language_c && cu->lang != language_objc))
    TYPE_PROTOTYPED(ftype) = 1;
  // Only the low byte of the attribute is kept; an absent attribute means the normal convention.
  TYPE_FUNC_SPECIFIC(ftype)->calling_convention =
      unsigned(constant_of(die, cu, DW_AT_calling_convention, calling_convention_normal)) & 0xff;
  if (flag_of(die, cu, DW_AT_noreturn)) TYPE_FUNC_SPECIFIC(ftype)->is_noreturn = 1;
  // This must come before the parameters are read: a parameter may be a structure with a pointer
  // to this same function type, and the lookup then finds this entry instead of reading the DIE
  // again without end.
  dwarf_set_die_type(die, ftype, cu);
  int nparams = 0;
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    if (child->tag == DW_TAG_formal_parameter) ++nparams;
    if (child->tag == DW_TAG_unspecified_parameters) TYPE_VARARGS(ftype) = 1;
  }
  // Varargs has been noted by now, so a function with only unspecified parameters keeps that mark.
  if (nparams == 0) return ftype;
  // The array comes from the type's own obstack, so it lives as long as the type and is not freed
  // separately.
  auto *fields =
      static_cast<type_field *>(type_obstack_zalloc(ftype, sizeof(type_field) * size_t(nparams)));
  TYPE_FIELDS(ftype) = fields;
  TYPE_NFIELDS(ftype) = nparams;
  type *void_type = objfile_builtin_types(cu->of())->ot_void;
  int i = 0;
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    if (child->tag != DW_TAG_formal_parameter) continue;
    // Reading the parameter's type below may come back to this function, already recorded, so this
    // slot holds void meanwhile and not null.
    fields[i].field_type = void_type;
    fields[i].artificial = flag_of(child, cu, DW_AT_artificial);
    type *param = dwarf_die_type(child, cu);
    if (cu->lang == language_cplus && fields[i].artificial && !TYPE_CONST(param)) {
      // The object pointer ("this") is made const.
      attribute *object = die_attr(die, cu, DW_AT_object_pointer);
      const char *name = dwarf_die_name(child, cu);
      // DW_AT_object_pointer decides when present, by comparing the DIE it refers to with this
      // one. Without it the name "this" decides, and an artificial parameter with no name counts
      // only in first position.
      bool is_this = object ? object->form_is_ref() && object->u.unsnd == child->sect_off
                     : name ? std::strcmp(name, "this") == 0
                            : i == 0;
      // The pointer becomes const, not what it points to: "S *" turns into "S *const", and a
      // volatile qualifier is carried over.
      if (is_this) param = make_cv_type(1, TYPE_VOLATILE(param), param);
    }
    fields[i].field_type = param;
    ++i;
  }
  // A parameter whose type leads back to this function (damaged data)
  // would make the type endless.
  for (int k = 0; k < nparams; ++k)
    if (type_declarator_reaches(fields[k].field_type, ftype)) {
      complaint(
          "type of parameter %d of the function at %s refers back to the function [in module %s]",
          k + 1, offset_text(die->sect_off), objfile_name(cu->of()));
      // The check waits until the fields are all filled, because a cycle may run through several
      // of them. Only the offending parameter is replaced.
      fields[k].field_type = dwarf_error_marker_type(cu, die);
    }
  return ftype;
}

type *dwarf_read_enum_type(die_info *die, dwarf2_cu *cu) {
  objfile *of = cu->of();
  // Named in its scope.
  type *t =
      init_type(of, TYPE_CODE_ENUM, 0,
                dwarf_die_name(die, cu) ? dwarf_qualified_name(nullptr, die, cu, false) : nullptr);
  // A missing size is 0 for now and may be filled in from the underlying type at the end.
  TYPE_LENGTH(t) = uint64_t(constant_of(die, cu, DW_AT_byte_size, 0));
  if (flag_of(die, cu, DW_AT_declaration)) TYPE_STUB(t) = 1;
  if (flag_of(die, cu, DW_AT_enum_class)) TYPE_DECLARED_CLASS(t) = 1;
  // D names a named enumeration's members through it (Color.green), never
  // bare, as C++ does an enum class's.
  if (cu->lang == language_d && TYPE_NAME(t) != nullptr) TYPE_DECLARED_CLASS(t) = 1;
  // Recorded while still without fields, so that whatever leads back to this DIE while the rest is
  // read finds this type. Later steps change the same object.
  dwarf_set_die_type(die, t, cu);
  // The enumerators become the type's fields.  Values that are disjoint
  // bit sets make a flag enumeration; a negative one makes neither that
  // nor an unsigned type.
  std::vector<type_field> fields;
  bool any_negative = false;
  bool disjoint = true;
  // The mask gathers the bits of the values seen so far. Values 1, 2 and 4 never meet it, so they
  // are disjoint; with 1, 2 and 3 the mask is 3 when the last arrives, and the overlap rules out a
  // flag enumeration. A value of 0 overlaps nothing.
  ULONGEST mask = 0;
  for (die_info *child = die->child; child && child->tag; child = child->sibling) {
    if (child->tag != DW_TAG_enumerator) continue;
    // In C++ the field is named as the enumerator's symbol is: a
    // declared-class enumeration's enumerators carry its name ("E::A").
    // Other languages find and print enumerators by their own names.
    const char *name = dwarf_die_name(child, cu) && cu->lang == language_cplus
                           ? dwarf_qualified_name(nullptr, child, cu, false)
                           : dwarf_die_name(child, cu);
    LONGEST value = constant_of(child, cu, DW_AT_const_value, 0);
    // An enumerator without a value still becomes a field with value 0 but has no say here. After
    // the first negative value tracking stops, since the outcome can no longer change.
    if (!any_negative && die_attr(child, cu, DW_AT_const_value)) {
      if (value < 0) {
        any_negative = true;
      } else {
        if ((mask & ULONGEST(value)) != 0) disjoint = false;
        mask |= ULONGEST(value);
      }
    }
    // An enumerator without a name gets no field, though its value has already counted towards the
    // sign and the bits.
    if (!name) continue;
    type_field f{};
    f.name = name;
    f.loc_kind = FIELD_LOC_KIND_ENUMVAL;
    f.loc.enumval = value;
    fields.push_back(f);
  }
  if (!fields.empty()) {
    // The fields were gathered in a local vector because their number was not known; they must
    // move to the type's obstack to outlive this call.
    auto *stored =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * fields.size()));
    std::copy(fields.begin(), fields.end(), stored);
    TYPE_FIELDS(t) = stored;
    TYPE_NFIELDS(t) = int(fields.size());
  }
  // An enumeration without enumerators passes both tests as well.
  if (!any_negative) {
    TYPE_UNSIGNED(t) = 1;
    if (disjoint) t->main_type->flag_flag_enum = 1;
  }
  if (die_attr(die, cu, DW_AT_type)) {
    type *underlying = dwarf_die_type(die, cu);
    TYPE_TARGET_TYPE(t) = underlying;
    // A declared underlying type overrules the sign guessed from the values: "enum E : int" with
    // members 0 and 1 ends up signed. A stub is not consulted, as it lacks a full definition. The
    // length is borrowed only when the enumeration gave none of its own.
    if (!TYPE_STUB(check_typedef(underlying))) {
      TYPE_UNSIGNED(t) = TYPE_UNSIGNED(check_typedef(underlying));
      if (TYPE_LENGTH(t) == 0) TYPE_LENGTH(t) = TYPE_LENGTH(check_typedef(underlying));
    }
  }
  // The type was recorded before its enumerators were read, so it is simply returned here.
  return t;
}
