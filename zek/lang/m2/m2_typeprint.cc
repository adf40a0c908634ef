// Types in Modula-2 words: RECORD ... END, SET [lo..hi], ARRAY [lo..hi] OF
// T, open arrays as ARRAY OF T, POINTER TO, VAR, PROCEDURE, enumerations
// and subranges; a long set (a record of consecutive set parts) prints as
// one set.
#include <cinttypes>
#include <cstring>
#include <string>

#include "zek/cli/cli_style.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/m2/m2_lang.h"
#include "zek/lang/demangle.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {

// A set or array over something other than a range (damaged debug
// information) shows the bounds its index type has, or none.
void print_bound(type *range, ui_file *stream, int which) {
  type *resolved = range ? check_typedef(range) : nullptr;
  int64_t low = 0, high = 0;
  if (resolved && TYPE_CODE(resolved) == TYPE_CODE_RANGE) {
    // A range gives its bounds directly from its stored constants. Another discrete index type,
    // such as an enumeration, gets them from discrete_type_bounds, where a negative answer means
    // that it has none.
    const range_bounds_record *b = TYPE_RANGE_DATA(resolved);
    low = b->low.data.const_val;
    high = b->high.data.const_val;
  } else if (!resolved || discrete_type_bounds(resolved, &low, &high) < 0) {
    puts_styled_paged("<invalid type>", metadata_style().style(), stream);
    return;
  }
  type *target = TYPE_CODE(resolved) == TYPE_CODE_RANGE ? TYPE_TARGET_TYPE(resolved) : nullptr;
  // The bound is written in the words of the range's base type, so a range 0..2 over (red, green,
  // blue) shows red and blue. A which of 0 selects the low bound, and other values the high one.
  m2_print_bound_value(target ? target : resolved, which == 0 ? low : high, stream);
}

// The range a set part is over, or null when it is over no range.
const range_bounds_record *set_part_range(type *part) {
  // Both the index type and its resolved code are checked, so the long set functions can call this
  // on any set part and need only test for null.
  type *index = TYPE_INDEX_TYPE(check_typedef(part));
  if (!index) return nullptr;
  index = check_typedef(index);
  return TYPE_CODE(index) == TYPE_CODE_RANGE ? TYPE_RANGE_DATA(index) : nullptr;
}

// Declared ahead because the record, procedure and long set printers call back into print_type,
// which in turn calls them.
void print_type(type *t, ui_file *stream, int show, int level, const type_print_options *flags);

// The show count decides the detail: above zero the fields are listed, at zero only the name
// appears, and below zero the body is shortened to RECORD ... END. Nothing is written at zero for
// a record without a name.
void print_record(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  const char *name = TYPE_NAME(t);
  // Names beginning with $$ are treated as if the record had none.
  if (name && std::strncmp(name, "$$", 2) == 0) name = nullptr;
  if (show > 0) {
    if (name) printf_paged(stream, "%s = ", name);
    mark_wrap_point("    ");
    puts_paged("RECORD\n", stream);
    // Base classes occupy the first fields, so the listing starts after them.
    for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
      check_quit();
      printf_paged(stream, "%*s", level + 4, "");
      puts_paged(TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", stream);
      puts_paged(" : ", stream);
      // Fields are printed with show 0, so a named record inside this one appears by name and is
      // not expanded. The level grows by 4 to match the indentation written above.
      print_type(TYPE_FIELD_TYPE(t, i), stream, 0, level + 4, flags);
      // A non-zero bit size marks a packed field and is added after its type, as in " : 3".
      if (TYPE_FIELD_BITSIZE(t, i)) printf_paged(stream, " : %d", TYPE_FIELD_BITSIZE(t, i));
      puts_paged(";\n", stream);
    }
    printf_paged(stream, "%*sEND ", level, "");
  } else if (show == 0) {
    if (name) puts_paged(name, stream);
  } else {
    if (name) puts_paged(name, stream);
    puts_paged("RECORD ... END ", stream);
  }
}

void print_enum(type *t, ui_file *stream, int show) {
  if (show < 0) {
    if (TYPE_NAME(t) == nullptr) puts_paged("(...)", stream);
    return;
  }
  if (show == 0 && TYPE_NAME(t)) return;
  puts_paged("(", stream);
  // Tracks the value a member would have by simply counting on. Only a member that departs from it
  // gets its number: values 0, 5 and 6 print as (red, green = 5, blue), because after 5 the count
  // continues at 6.
  int64_t running = 0;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (i > 0) {
      check_quit();
      puts_paged(", ", stream);
    }
    mark_wrap_point("    ");
    puts_paged(TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", stream);
    int64_t value = TYPE_FIELD(t, i).loc.enumval;
    if (value != running) {
      printf_paged(stream, " = %" PRId64, value);
      running = value;
    }
    ++running;
  }
  puts_paged(")", stream);
}

void print_procedure(type *t, ui_file *stream, const type_print_options *flags) {
  puts_paged("PROCEDURE ", stream);
  if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
  type *result = TYPE_TARGET_TYPE(t);
  // The result may be null, so it is tested before its code is read. Null and void are different
  // cases: void ends the declaration here, while null goes on and is reported as an unknown return
  // type.
  if (result && TYPE_CODE(result) == TYPE_CODE_VOID) return;
  puts_paged(" (", stream);
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (i > 0) {
      puts_paged(", ", stream);
      mark_wrap_point("    ");
    }
    // A show of -1 keeps parameters short; a record among them prints as RECORD ... END.
    print_type(TYPE_FIELD_TYPE(t, i), stream, -1, 0, flags);
  }
  puts_paged(") : ", stream);
  if (result)
    print_type(result, stream, 0, 0, flags);
  else
    print_unknown_return_type(stream);
}

// Tells whether the set covers its whole element type, in which case the type's name says enough
// and no bounds are printed. Parts spanning 0..255 over an unsigned 8-bit CHAR give true; parts
// spanning 0..99 give false. When there are no parts, element is left unwritten.
bool long_set_of_type(type *t, type **element) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) raise_error("expecting long_set");
  int first = type_n_baseclasses(t);
  if (TYPE_NFIELDS(t) <= first) return false;
  type *range = TYPE_INDEX_TYPE(check_typedef(TYPE_FIELD_TYPE(t, first)));
  *element = TYPE_TARGET_TYPE(range);
  type *et = check_typedef(*element);
  int64_t lo, hi;
  // Bounds for a signed character type are worked out from its size: one byte gives -128..127. The
  // length test keeps the shift inside 64 bits.
  if (TYPE_CODE(et) == TYPE_CODE_CHAR && !TYPE_UNSIGNED(et) && TYPE_LENGTH(et) < 8) {
    int bits = 8 * static_cast<int>(TYPE_LENGTH(et));
    lo = -(int64_t{1} << (bits - 1));
    hi = (int64_t{1} << (bits - 1)) - 1;
  } else if (discrete_type_bounds(et, &lo, &hi) < 0) {
    raise_error("long_set failed to find discrete bounds for its subtype");
  }
  int64_t set_lo, set_hi;
  m2_long_set_bounds(t, &set_lo, &set_hi);
  return set_lo == lo && set_hi == hi;
}

void print_long_set(type *t, ui_file *stream, int show, int level,
                    const type_print_options *flags) {
  if (TYPE_NAME(t)) {
    puts_paged(TYPE_NAME(t), stream);
    // At show 0 a named set is finished after its name. Otherwise the name becomes the left side
    // of name = SET OF ...
    if (show == 0) return;
    puts_paged(" = ", stream);
  }
  puts_paged("SET OF ", stream);
  type *element = nullptr;
  if (long_set_of_type(t, &element)) {
    print_type(element, stream, show - 1, level, flags);
    return;
  }
  int first = type_n_baseclasses(t);
  puts_paged("[", stream);
  // The low bound comes from the first part and the high bound from the last. Parts 0..31, 32..63
  // and 64..99 therefore print as one range, [0..99].
  print_bound(TYPE_INDEX_TYPE(check_typedef(TYPE_FIELD_TYPE(t, first))), stream, 0);
  puts_paged("..", stream);
  print_bound(TYPE_INDEX_TYPE(check_typedef(TYPE_FIELD_TYPE(t, TYPE_NFIELDS(t) - 1))), stream, 1);
  puts_paged("]", stream);
}

void print_type(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  // Type printing is recursive, so the check for a user interrupt sits here, where each nested
  // type passes.
  check_quit();
  mark_wrap_point("    ");
  if (t == nullptr) {
    puts_styled_paged("<type unknown>", metadata_style().style(), stream);
    return;
  }
  // Typedefs are resolved before the switch, so the cases and the two record tests below see the
  // underlying type.
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_SET: {
      type *range = TYPE_INDEX_TYPE(t);
      puts_paged("SET [", stream);
      print_bound(range, stream, 0);
      puts_paged("..", stream);
      print_bound(range, stream, 1);
      puts_paged("]", stream);
      break;
    }
    case TYPE_CODE_STRUCT:
      // Long sets, open arrays and ordinary records all have structure code. The two special
      // shapes are tested first because print_record would accept any of them and list their
      // fields.
      if (m2_is_long_set(t)) {
        print_long_set(t, stream, show, level, flags);
      } else if (m2_is_open_array(t)) {
        // Without a name of its own the type is shown at any level.
        if (show > 0 || !TYPE_NAME(t)) {
          puts_paged("ARRAY OF ", stream);
          print_type(TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(t, 0)), stream, 0, level, flags);
        }
      } else {
        print_record(t, stream, show, level, flags);
      }
      break;
    case TYPE_CODE_UNION:
      puts_paged("union", stream);
      break;
    case TYPE_CODE_TYPEDEF:
      if (TYPE_NAME(t)) printf_paged(stream, "%s = ", TYPE_NAME(t));
      print_type(TYPE_TARGET_TYPE(t), stream, show, level, flags);
      break;
    case TYPE_CODE_ARRAY: {
      puts_paged("ARRAY [", stream);
      type *element = TYPE_TARGET_TYPE(t);
      type *range = TYPE_INDEX_TYPE(t);
      // Bounds are shown only if the element has a size and the high bound is defined; otherwise
      // the brackets stay empty, as in ARRAY [] OF.
      if (element && TYPE_LENGTH(check_typedef(element)) > 0 &&
          TYPE_RANGE_DATA(range)->high.kind != PROP_UNDEFINED) {
        print_bound(range, stream, 0);
        puts_paged("..", stream);
        print_bound(range, stream, 1);
      }
      puts_paged("] OF ", stream);
      // The element receives show unchanged, as do pointer and reference targets, so asking for
      // detail on an array of records expands the record.
      print_type(element, stream, show, level, flags);
      break;
    }
    case TYPE_CODE_PTR:
      // A constant pointer is written in the form the value printer uses for it, [address] :
      // value, with dots in place of the address.
      puts_paged(TYPE_CONST(t) ? "[...] : " : "POINTER TO ", stream);
      print_type(TYPE_TARGET_TYPE(t), stream, show, level, flags);
      break;
    case TYPE_CODE_REF:
      puts_paged("VAR ", stream);
      print_type(TYPE_TARGET_TYPE(t), stream, show, level, flags);
      break;
    case TYPE_CODE_FUNC:
      print_procedure(t, stream, flags);
      break;
    case TYPE_CODE_ENUM:
      print_enum(t, stream, show);
      break;
    case TYPE_CODE_RANGE: {
      const range_bounds_record *b = TYPE_RANGE_DATA(t);
      // A range whose two bounds are equal prints as its base type. One such as 0..9 prints as
      // [0..9].
      if (b->low.data.const_val == b->high.data.const_val) {
        print_type(TYPE_TARGET_TYPE(t), stream, show, level, flags);
        break;
      }
      type *target = TYPE_TARGET_TYPE(t);
      puts_paged("[", stream);
      // The target may be null here; the bound then prints as a plain number.
      m2_print_bound_value(target, b->low.data.const_val, stream);
      puts_paged("..", stream);
      m2_print_bound_value(target, b->high.data.const_val, stream);
      puts_paged("]", stream);
      break;
    }
    case TYPE_CODE_METHOD:
      printf_paged(stream, "%s %s", "method", "is unknown");
      break;
    case TYPE_CODE_ERROR:
      printf_paged(stream, "%s %s", "error", "is unknown");
      break;
    case TYPE_CODE_UNDEF:
      printf_paged(stream, "%s %s", "undef", "is unknown");
      break;
    case TYPE_CODE_VOID:
      break;
    default:
      if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
      break;
  }
}

}  // namespace

// True when the fields after any base classes are unnamed sets over ranges that follow one another
// without a gap. Parts 0..31 and 32..63 qualify; 0..31 and 40..63 do not, since the second would
// have to start at 32. The caller passes a resolved type.
bool m2_is_long_set(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) return false;
  int n = TYPE_NFIELDS(t);
  if (n == 0) return false;
  int64_t previous_high = 0;
  for (int i = type_n_baseclasses(t); i < n; ++i) {
    type *part = TYPE_FIELD_TYPE(t, i);
    if (part == nullptr || TYPE_CODE(part) != TYPE_CODE_SET) return false;
    const char *name = TYPE_FIELD_NAME(t, i);
    // A named field means a record that was declared with set members, and it must print as a
    // record.
    if (name && name[0] != '\0') return false;
    const range_bounds_record *b = set_part_range(part);
    if (!b) return false;
    // The first part has no predecessor, so its low bound may be anything.
    if (i > type_n_baseclasses(t) && b->low.data.const_val != previous_high + 1) return false;
    previous_high = b->high.data.const_val;
  }
  return true;
}

void m2_print_bound_value(type *base, int64_t value, ui_file *stream) {
  // Follows a range to its base, which may itself be a range. The limit of 64 steps ends the walk
  // even if damaged types refer to each other in a circle, and the plain number is printed then.
  for (int steps = 0; base != nullptr && steps < 64; ++steps) {
    type *resolved = check_typedef(base);
    switch (TYPE_CODE(resolved)) {
      case TYPE_CODE_INT:
      case TYPE_CODE_CHAR:
      case TYPE_CODE_BOOL:
      case TYPE_CODE_ENUM:
        print_type_scalar(resolved, value, stream);
        return;
      case TYPE_CODE_RANGE:
        base = TYPE_TARGET_TYPE(resolved);
        // This continues the for loop with the new base; a null base ends the loop and leads to
        // the plain number as well.
        continue;
      default:
        base = nullptr;
    }
  }
  puts_paged(std::to_string(value).c_str(), stream);
}

// Reads the first and last part only and does not look at the parts between, which m2_is_long_set
// checks. On a false result low and high are not written, so callers must not use them.
bool m2_long_set_bounds(type *t, int64_t *low, int64_t *high) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) raise_error("expecting long_set");
  int first = type_n_baseclasses(t), n = TYPE_NFIELDS(t);
  if (n <= first) return false;
  const range_bounds_record *first_range = set_part_range(TYPE_FIELD_TYPE(t, first));
  const range_bounds_record *last_range = set_part_range(TYPE_FIELD_TYPE(t, n - 1));
  if (!first_range || !last_range) return false;
  *low = first_range->low.data.const_val;
  *high = last_range->high.data.const_val;
  return true;
}

void m2_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                        const type_print_options *flags) {
  // A declared name (info variables, info functions) comes first, as in
  // a declaration.
  if (varstring && *varstring) printf_paged(stream, "%s : ", varstring);
  // The name has already been printed by now, so print_type is given only the type.
  print_type(t, stream, show, level, flags);
}

void m2_print_typedef_decl(type *t, symbol *new_symbol, ui_file *stream) {
  t = check_typedef(t);
  puts_paged("TYPE ", stream);
  type *own = symbol_type(new_symbol);
  // A symbol whose type carries the symbol's own linkage name is a basic type and has no other
  // definition to show. INTEGER then prints as TYPE <builtin> = INTEGER; instead of being equated
  // with itself.
  if (own && TYPE_NAME(own) && std::strcmp(TYPE_NAME(own), new_symbol->linkage_name) == 0)
    puts_paged("<builtin> = ", stream);
  else
    printf_paged(stream,
                 "%s = ", demangle() ? symbol_source_name(new_symbol) : new_symbol->linkage_name);
  print_type_current_language(t, "", stream, 0);
  puts_paged(";", stream);
}
