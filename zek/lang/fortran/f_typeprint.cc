// Types in Fortran words: derived types between "Type " and "End Type ",
// unions after "Type, C_Union :: ", pointers after "PTR TO -> ( ", arrays
// with their bounds after the name, strings as "character*N", and
// allocatable arrays with ", allocatable".
#include <cstring>

#include "zek/cli/cli_style.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Writes a type as a Fortran declaration in separate passes around the name: print_base gives the
// words before it, print_prefix an opening parenthesis for a pointer to a function, and
// print_suffix the bounds, parameters and closing parentheses. Each pass walks the same chain of
// targets again, so they must agree on where to stop, which is at a named type once SHOW is 0 or
// less. A ten-element real array x becomes "real", a space, "x" and "(10)". Text goes to the
// stream as it is made, so an error raised midway leaves the first part printed.
void print_base(type *t, ui_file *stream, int show, int level);
void print_suffix(type *t, ui_file *stream, int show, int passed_a_ptr,
                  int arrayprint_recurse_level, bool print_rank_only);

// A missing property is not the same as false: only one that is present and constantly 0, such as
// that of an array known to be unallocated, gives true.
bool prop_is_const_false(const dynamic_prop *p) {
  return p != nullptr && p->kind == PROP_CONST && p->data.const_val == 0;
}

void print_prefix(type *t, ui_file *stream, int show, int passed_a_ptr) {
  if (t == nullptr || (TYPE_NAME(t) && show <= 0)) return;
  check_quit();
  while (true) {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_PTR:
        // Remembers that a pointer was passed, so that a function found next gets its parenthesis.
        // An array in between clears it again.
        passed_a_ptr = 1;
        t = TYPE_TARGET_TYPE(t);
        break;
      case TYPE_CODE_ARRAY:
        passed_a_ptr = 0;
        t = TYPE_TARGET_TYPE(t);
        break;
      case TYPE_CODE_FUNC:
        print_prefix(TYPE_TARGET_TYPE(t), stream, 0, 0);
        if (passed_a_ptr) puts_paged("(", stream);
        return;
      default:
        return;
    }
    // print_base has already written a named type by its name, so nothing inside it may add to the
    // prefix.
    if (t == nullptr || TYPE_NAME(t)) return;
  }
}

void print_suffix(type *t, ui_file *stream, int show, int passed_a_ptr,
                  int arrayprint_recurse_level, bool print_rank_only) {
  if (t == nullptr || (TYPE_NAME(t) && show <= 0)) return;
  check_quit();
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      // Dimensions are nested arrays, and the level tells the outermost, which prints the
      // parentheses, from the inner ones, which end in a comma. For an outer array up to 4 whose
      // elements are arrays up to 3, level 1 prints "(", level 2 prints "3,", and level 1 ends
      // with "4)", giving (3,4).
      ++arrayprint_recurse_level;
      if (arrayprint_recurse_level == 1) puts_paged("(", stream);
      type *element = TYPE_TARGET_TYPE(t);
      bool element_is_array = element && TYPE_CODE(element) == TYPE_CODE_ARRAY;
      const dynamic_prop *allocated = find_dynamic_property(DYN_PROP_ALLOCATED, t);
      const dynamic_prop *associated = find_dynamic_property(DYN_PROP_ASSOCIATED, t);
      const dynamic_prop *location = find_dynamic_property(DYN_PROP_DATA_LOCATION, t);
      // The bounds mean nothing while the array is unallocated or unassociated, or while a
      // property still has to be worked out from the running program. Such a dimension is printed
      // as ":".
      bool rank_only = prop_is_const_false(allocated) || prop_is_const_false(associated) ||
                       (allocated && allocated->kind != PROP_CONST) ||
                       (associated && associated->kind != PROP_CONST) ||
                       (location && location->kind != PROP_CONST);
      if (rank_only) {
        // Passing true makes the inner dimensions print ":" as well, so a two-dimensional array of
        // this sort comes out as (:,:).
        if (element_is_array) print_suffix(element, stream, 0, 0, arrayprint_recurse_level, true);
        puts_paged(":", stream);
      } else {
        if (element_is_array)
          print_suffix(element, stream, 0, 0, arrayprint_recurse_level, print_rank_only);
        if (print_rank_only) {
          puts_paged(":", stream);
        } else {
          type *range = TYPE_INDEX_TYPE(t);
          int64_t low = f_array_lower_bound(t);
          // Fortran's default lower bound of 1 is left out: bounds 1 to 5 print as 5, and 0 to 5
          // as 0:5.
          if (low != 1) printf_paged(stream, "%s:", signed_decimal_string(low));
          // The open upper bound must be tested here, because f_array_upper_bound answers it with
          // the lower bound and the "*" would be lost.
          if (TYPE_RANGE_DATA(range)->high.kind == PROP_UNDEFINED)
            puts_paged("*", stream);
          else
            puts_paged(signed_decimal_string(f_array_upper_bound(t)), stream);
        }
      }
      if (!element_is_array)
        print_suffix(element, stream, 0, 0, arrayprint_recurse_level, print_rank_only);
      puts_paged(arrayprint_recurse_level == 1 ? ")" : ",", stream);
      return;
    }
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
      print_suffix(TYPE_TARGET_TYPE(t), stream, 0, 1, arrayprint_recurse_level, false);
      // Closes the parenthesis that print_base opened with "PTR TO -> ( " or "REF TO -> ( ".
      puts_paged(" )", stream);
      return;
    case TYPE_CODE_FUNC: {
      print_suffix(TYPE_TARGET_TYPE(t), stream, 0, passed_a_ptr, arrayprint_recurse_level, false);
      if (passed_a_ptr) puts_paged(") ", stream);
      puts_paged("(", stream);
      // A prototype without parameters prints as (void). Without a prototype the parameters are
      // unknown, and the loop below leaves empty parentheses.
      if (TYPE_NFIELDS(t) == 0 && TYPE_PROTOTYPED(t)) {
        f_print_type_decl(f_builtin_types(get_type_arch(t))->builtin_void, "", stream, -1, 0,
                          nullptr);
      } else {
        for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
          if (i) {
            puts_paged(", ", stream);
            mark_wrap_point("    ");
          }
          f_print_type_decl(TYPE_FIELD_TYPE(t, i), "", stream, -1, 0, nullptr);
        }
      }
      puts_paged(")", stream);
      return;
    }
    default:
      return;
  }
}

// SHOW above 0 spells out the fields of a derived type; at 0 or less a named type is just its
// name. LEVEL is the indentation in spaces.
void print_base(type *t, ui_file *stream, int show, int level) {
  check_quit();
  mark_wrap_point("    ");
  if (t == nullptr) {
    puts_styled_paged("<type unknown>", metadata_style().style(), stream);
    return;
  }
  if (show <= 0 && TYPE_NAME(t)) {
    spaces_paged(level, stream);
    if (TYPE_CODE(t) == TYPE_CODE_UNION)
      puts_paged("Type, C_Union :: ", stream);
    else if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
      puts_paged("Type ", stream);
    puts_paged(TYPE_NAME(t), stream);
    return;
  }
  // The type is kept as it was given, because check_typedef may return another one and the
  // allocated property may be on either.
  type *original = t;
  if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) {
    // SHOW drops to 0, so a typedef prints its target's name and does not open up the target's
    // fields.
    print_base(TYPE_TARGET_TYPE(t), stream, 0, level);
  } else {
    t = check_typedef(t);
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_ARRAY:
        // Only the element type is written here; print_suffix adds the bounds after the name.
        print_base(TYPE_TARGET_TYPE(t), stream, show, level);
        break;
      case TYPE_CODE_FUNC:
        if (TYPE_TARGET_TYPE(t) == nullptr)
          puts_styled_paged("<unknown return type>", metadata_style().style(), stream);
        else
          print_base(TYPE_TARGET_TYPE(t), stream, show, level);
        break;
      case TYPE_CODE_PTR:
        spaces_paged(level, stream);
        puts_paged("PTR TO -> ( ", stream);
        // The level is 0 because this line has already been indented.
        print_base(TYPE_TARGET_TYPE(t), stream, show, 0);
        break;
      case TYPE_CODE_REF:
        spaces_paged(level, stream);
        puts_paged("REF TO -> ( ", stream);
        print_base(TYPE_TARGET_TYPE(t), stream, show, 0);
        break;
      case TYPE_CODE_VOID:
        spaces_paged(level, stream);
        puts_paged(TYPE_NAME(f_builtin_types(get_type_arch(t))->builtin_void), stream);
        break;
      case TYPE_CODE_UNDEF:
        spaces_paged(level, stream);
        puts_paged("struct <unknown>", stream);
        break;
      case TYPE_CODE_ERROR:
        spaces_paged(level, stream);
        puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "<error type>", stream);
        break;
      case TYPE_CODE_RANGE:
        spaces_paged(level, stream);
        puts_paged("<range type>", stream);
        break;
      case TYPE_CODE_CHAR:
      case TYPE_CODE_INT:
        spaces_paged(level, stream);
        if (TYPE_NAME(t) && std::strcmp(TYPE_NAME(t), "char") == 0)
          puts_paged("character", stream);
        else if (TYPE_NAME(t))
          puts_paged(TYPE_NAME(t), stream);
        else
          raise_error("Invalid type code (%d) in symbol table.", TYPE_CODE(t));
        break;
      case TYPE_CODE_STRING: {
        // CHARACTER*N names the length: a substring or a literal need not
        // run from 1.
        int64_t low = 0, high = 0;
        // A length that is left open prints as (*). It must be caught before the upper bound is
        // read, which would give the lower bound instead.
        if (TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.kind == PROP_UNDEFINED) {
          puts_paged("character*(*)", stream);
          break;
        }
        uint64_t length = static_cast<uint64_t>(f_array_upper_bound(t));
        // The length counts from the real lower bound: 3 to 7 gives 5 and not 7, and an empty
        // range such as 1 to 0 gives 0. The subtraction is unsigned so that bounds far apart do
        // not overflow. If the bounds cannot be had, the upper bound stands as the length.
        if (array_type_bounds(t, &low, &high))
          length = high < low ? 0 : static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
        printf_paged(stream, "character*%s", unsigned_decimal_string(length));
        break;
      }
      case TYPE_CODE_STRUCT:
      case TYPE_CODE_UNION:
        spaces_paged(level, stream);
        puts_paged(TYPE_CODE(t) == TYPE_CODE_UNION ? "Type, C_Union :: " : "Type ", stream);
        if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
        if (show > 0) {
          puts_paged("\n", stream);
          for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
            // Each nesting level uses up one of SHOW: with SHOW at 1, a field that is itself a
            // named derived type prints its name alone, indented by 4 more.
            print_base(TYPE_FIELD_TYPE(t, i), stream, show - 1, level + 4);
            puts_paged(" :: ", stream);
            puts_paged(TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", stream);
            // The bounds follow the field's name, as in "real :: x(10)".
            print_suffix(TYPE_FIELD_TYPE(t, i), stream, show - 1, 0, 0, false);
            puts_paged("\n", stream);
          }
          spaces_paged(level, stream);
          puts_paged("End Type ", stream);
          if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
        }
        break;
      case TYPE_CODE_MODULE:
        spaces_paged(level, stream);
        printf_paged(stream, "module %s", TYPE_NAME(t) ? TYPE_NAME(t) : "");
        break;
      default:
        spaces_paged(level, stream);
        if (TYPE_NAME(t) == nullptr)
          raise_error("Invalid type code (%d) in symbol table.", TYPE_CODE(t));
        puts_paged(TYPE_NAME(t), stream);
        break;
    }
  }
  // The attribute ends the base text, so it lands before the name: "real, allocatable :: x(:)". A
  // named type that returned early above does not get it.
  if (find_dynamic_property(DYN_PROP_ALLOCATED, original) ||
      find_dynamic_property(DYN_PROP_ALLOCATED, t))
    puts_paged(", allocatable", stream);
}

// Looks through at most one pointer or reference, which is enough to tell whether a parenthesis
// follows the base text.
bool is_function_array_or_pointer_to(type *t) {
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD || code == TYPE_CODE_ARRAY) return true;
  if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF) && TYPE_TARGET_TYPE(t)) {
    int target = TYPE_CODE(TYPE_TARGET_TYPE(t));
    return target == TYPE_CODE_FUNC || target == TYPE_CODE_METHOD || target == TYPE_CODE_ARRAY;
  }
  return false;
}

}  // namespace

int64_t f_array_lower_bound(type *t) {
  type *range = TYPE_INDEX_TYPE(t);
  const dynamic_prop &low = TYPE_RANGE_DATA(range)->low;
  if (low.kind == PROP_UNDEFINED) raise_error("Lower bound may not be '*' in F77");
  return low.data.const_val;
}

int64_t f_array_upper_bound(type *t) {
  type *range = TYPE_INDEX_TYPE(t);
  const dynamic_prop &high = TYPE_RANGE_DATA(range)->high;
  // An open upper bound is answered with the lower one, so 1 to * reads as 1 to 1. A caller that
  // must tell the two apart has to look at the bound's kind first.
  if (high.kind == PROP_UNDEFINED) return TYPE_RANGE_DATA(range)->low.data.const_val;
  return high.data.const_val;
}

void f_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                       const type_print_options *) {
  print_base(t, stream, show, level);
  bool named = varstring != nullptr && *varstring != '\0';
  // Without a name the space still parts the base from what follows, as in "PTR TO -> ( integer
  // (10) )".
  if (named || (t && (show > 0 || TYPE_NAME(t) == nullptr) && is_function_array_or_pointer_to(t)))
    puts_paged(" ", stream);
  print_prefix(t, stream, show, 0);
  // An empty name still prints the suffix, while a null one leaves it out.
  if (varstring != nullptr) {
    puts_paged(varstring, stream);
    print_suffix(t, stream, show, 0, 0, false);
  }
}

void f_print_typedef_decl(type *t, symbol *, ui_file *stream) {
  t = check_typedef(t);
  // SHOW is 0, so a derived type behind the typedef prints its name without its fields.
  f_print_type_decl(t, "", stream, 0, 0, &type_print_raw_options);
}
