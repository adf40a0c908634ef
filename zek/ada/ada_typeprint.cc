// Printing types in Ada syntax for "ptype" and "whatis": ranges with their
// bounds (from "___XD" name encodings too), fixed-point types by delta,
// modular types by modulus, enumerations by literals, arrays with their
// index ranges, records as record ... end record.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/c_typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/types/dyntype.h"
#include "zek/types/type_print.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Where a long type text may break.
constexpr const char *wrap_indent = "    ";

// The result is an int because "%.*s" takes its precision as an int, and most callers pass it
// straight there.
int prefix_length(const char *name) { return static_cast<int>(ada_name_prefix_length(name)); }

// The source spelling of a type's name, or empty when it has none that can
// be shown (an internal name).
std::string ada_type_display_name(type *t) {
  // The name is cut at its prefix length, then judged by the character after its last "__". Unless
  // that is a lower-case letter the name counts as internal and the result is empty, as it is for
  // a null name or one ending in "__". Thus "pack__rec" is kept and "pack__T12b" is not.
  const char *raw = ada_type_name_of(t);
  if (!raw) return "";
  std::string name(raw, ada_name_prefix_length(raw));
  size_t last = name.rfind("__");
  if (last == std::string::npos) return name;
  char after = last + 2 < name.size() ? name[last + 2] : '\0';
  if (!(after >= 'a' && after <= 'z')) return "";
  std::string out;
  for (size_t i = 0; i < name.size(); i++) {
    // Both underscores become one dot: the branch skips the second one itself, so "pack__rec"
    // comes out as "pack.rec".
    if (name.compare(i, 2, "__") == 0) {
      out += '.';
      i++;
    } else {
      out += name[i];
    }
  }
  return out;
}

void print_discrete_range(type *t, ui_file *stream, bool prefer_bounds);

// A literal bound of a "___XD" encoding at text[*pos].
void print_encoded_bound(const char *text, size_t *pos, type *base, ui_file *stream) {
  int64_t v;
  // Work goes on in a copy; *pos is updated at the end to just past this bound and its separator,
  // so that a second call with the same pos reads the next bound.
  size_t p = *pos;
  if (ada_scan_encoded_number(text, &p, &v)) {
    // A negative value of an integer base is printed as plain decimal; other values go through
    // ada_print_scalar in the spelling of the base type.
    if (v < 0 && TYPE_CODE(check_typedef(base)) == TYPE_CODE_INT)
      printf_paged(stream, "%" PRId64, v);
    else
      ada_print_scalar(base, v, stream);
    // Steps over the "__" between bounds: in "1__10" the scan stops at 1 and p moves to 3, where
    // "10" begins. If a lone underscore ends the text this passes the terminator, and the std::min
    // below brings the position back to it.
    if (text[p] == '_') p += 2;
  } else {
    // Not a number, so the text up to the next "__", or to the end, is shown as it stands.
    const char *end = std::strstr(text + p, "__");
    size_t n = end ? static_cast<size_t>(end - (text + p)) : std::strlen(text + p);
    printf_paged(stream, "%.*s", static_cast<int>(n), text + p);
    p += n;
    if (end) p += 2;
  }
  *pos = std::min(p, std::strlen(text));
}

// The bounds are taken from the name if it holds "___XD", else from the type itself. For
// "t___XDLU_1__10" the letters start at "LU", the bounds text is "1__10" and the output is "1 ..
// 10". For "t___XDL_5" the lower bound is 5 and the upper one is the value of the variable
// "t___U".
void print_range_type(type *t, ui_file *stream, bool prefer_bounds) {
  const char *name = TYPE_NAME(t);
  type *base = TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(t) ? TYPE_TARGET_TYPE(t) : t;
  const char *xd = name ? std::strstr(name, "___XD") : nullptr;
  if (!xd) {
    print_discrete_range(t, stream, prefer_bounds);
    return;
  }
  const char *letters = xd + 5;
  const char *underscore = std::strchr(letters, '_');
  const char *bounds = underscore ? underscore + 1 : letters + std::strlen(letters);
  // Shared by both bounds, so the lower one must be printed first: the upper one starts where it
  // stopped. With the letter U alone nothing has been read yet, and the upper bound is at the
  // start of the text.
  size_t pos = 0;
  // A bound not written in the name is the value of a variable.
  std::string prefix(name, static_cast<size_t>(xd - name));
  auto print_variable_bound = [&](const char *suffix) {
    int64_t v;
    bool known = false;
    // Reading the variable can throw. The error is held here so that this bound alone turns into
    // "?" and the rest of the type is still printed.
    try {
      known = ada_integer_variable_value(prefix + suffix, &v);
    } catch (const zek_exception_error &) {
    }
    if (known)
      ada_print_scalar(base, v, stream);
    else
      puts_paged("?", stream);
  };
  if (letters[0] == 'L')
    print_encoded_bound(bounds, &pos, base, stream);
  else
    print_variable_bound("___L");
  puts_paged(" .. ", stream);
  bool upper = letters[0] == 'U' || (letters[0] == 'L' && letters[1] == 'U');
  if (upper)
    print_encoded_bound(bounds, &pos, base, stream);
  else
    print_variable_bound("___U");
}

// The bounds of a discrete type; false when they cannot be computed
// (a dynamic range without an object).
bool discrete_bounds(type *t, int64_t *low, int64_t *high) {
  // When this returns false, *low may already have been written because the high bound was the one
  // that failed, so callers must not use either value then.
  try {
    *low = ada_discrete_type_low_bound(t);
    *high = ada_discrete_type_high_bound(t);
    return true;
  } catch (const zek_exception_error &) {
    return false;
  }
}

// With prefer_bounds the range keeps its own bounds, as needed after the word "range". Without it,
// as for array indexes, a range as wide as its base is replaced by that base, so an index can be
// shown by a type name instead of numbers.
void print_discrete_range(type *t, ui_file *stream, bool prefer_bounds) {
  t = ada_resolved_type(t);
  if (!prefer_bounds) {
    // A range covering its whole base is its base.
    for (int steps = 0; TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(t) && steps < 100;
         steps++) {
      int64_t lo, hi, blo, bhi;
      type *base = ada_resolved_type(TYPE_TARGET_TYPE(t));
      // Stops at the first range that is dynamic, has bounds that cannot be computed, or is
      // narrower than its base. A range 1 .. 10 over a base of -128 .. 127 stays as it is. The
      // step limit above ends the loop even if the targets form a cycle.
      if (type_is_dynamic(t) || !discrete_bounds(t, &lo, &hi) ||
          !discrete_bounds(base, &blo, &bhi) || lo != blo || hi != bhi)
        break;
      t = base;
    }
  }
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_RANGE || code == TYPE_CODE_ENUM) {
    int64_t lo, hi;
    // Bounds that cannot be computed are shown as "<>", like the open index of an unconstrained
    // array.
    if (!discrete_bounds(t, &lo, &hi)) {
      puts_paged("<>", stream);
      return;
    }
    ada_print_scalar(t, lo, stream);
    puts_paged(" .. ", stream);
    ada_print_scalar(t, hi, stream);
    return;
  }
  // What is left is neither a range nor an enumeration, so its name stands for it; a type without
  // a name prints nothing.
  const char *name = TYPE_NAME(t);
  printf_paged(stream, "%.*s", name ? prefix_length(name) : 0, name ? name : "");
}

void print_fixed_point(type *t, ui_file *stream) {
  long double delta;
  if (!ada_fixed_point_delta(t, &delta)) {
    puts_paged("delta ??", stream);
    return;
  }
  long double scale = ada_fixed_point_scale(t);
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", delta);
  printf_paged(stream, "delta %s", text);
  // The small is shown if it differs from the delta: 0.1 and 0.0625 give "delta 0.1 <'small =
  // 0.0625>". The comparison is on the full values while "%Lg" keeps six significant digits, so
  // both numbers may appear and look alike.
  if (scale != delta) {
    std::snprintf(text, sizeof text, "%Lg", scale);
    printf_paged(stream, " <'small = %s>", text);
  }
}

void print_array(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  // The unpacked form can come back null; that is tested below, once the opening text is out.
  if (ada_is_constrained_packed_array(t)) t = ada_simple_array_type_of(t);
  puts_paged("array (", stream);
  if (!t) {
    printf_styled_paged(stream, metadata_style().style(), "<undecipherable array type>");
    return;
  }
  type *element = nullptr;
  int bitsize = 0;
  // A descriptor's type does not give the bounds, so each dimension is shown as "<>"; two
  // dimensions give "array (<>, <>) of".
  if (ada_is_array_descriptor(t)) {
    int dims = ada_array_dimensions(t);
    for (int i = 0; i < dims; i++) puts_paged(i ? ", <>" : "<>", stream);
    element = ada_array_element_type_of(t, dims);
  } else {
    type *level_type = check_typedef(t);
    if (TYPE_CODE(level_type) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(level_type))
      level_type = check_typedef(TYPE_TARGET_TYPE(level_type));
    element = level_type;
    // One dimension level: its element, and its element bit size kept.
    auto descend = [&] {
      // A zero size does not overwrite an earlier one, so after several dimensions the innermost
      // size that is not zero is the one reported.
      if (TYPE_NFIELDS(level_type) > 0 && TYPE_FIELD_BITSIZE(level_type, 0))
        bitsize = static_cast<int>(TYPE_FIELD_BITSIZE(level_type, 0));
      // The element is kept as declared, typedef included, so that its own name can be printed;
      // level_type is the stripped form, used to see whether another array level follows.
      element = TYPE_TARGET_TYPE(level_type);
      level_type = check_typedef(element);
    };
    // An index description gives the real index types.
    type *description = ada_find_parallel_type_suffixed(level_type, "___XA");
    if (description && TYPE_NFIELDS(check_typedef(description)) > 0) {
      description = check_typedef(description);
      ada_fixup_array_indexes_type(description);
      // One index is printed per field of the description while the array levels are walked
      // alongside, so that element ends at the type behind the last index. The array test before
      // descend() covers a description with more fields than the array has levels.
      for (int i = 0; i < TYPE_NFIELDS(description); i++) {
        if (i) puts_paged(", ", stream);
        type *index = TYPE_FIELD_TYPE(description, i);
        if (index && TYPE_NAME(index))
          print_range_type(index, stream, false);
        else
          puts_paged("?", stream);
        if (TYPE_CODE(level_type) == TYPE_CODE_ARRAY) descend();
      }
    } else {
      // Nested arrays are printed as further dimensions of one array: an array 0 .. 1 of arrays 0
      // .. 2 becomes "array (0 .. 1, 0 .. 2) of".
      for (bool first = true; TYPE_CODE(level_type) == TYPE_CODE_ARRAY; first = false) {
        if (!first) puts_paged(", ", stream);
        if (TYPE_NFIELDS(level_type) > 0)
          print_discrete_range(TYPE_INDEX_TYPE(level_type), stream, false);
        descend();
      }
    }
  }
  puts_paged(") of ", stream);
  mark_wrap_point(wrap_indent);
  // A show of 0 stays 0 instead of dropping to -1, so an element record without a name still has
  // its components listed and is not cut to "record ... end record".
  ada_print_type_description(element, "", stream, show == 0 ? 0 : show - 1, level + 1, flags);
  // A dynamic element has no fixed bit size to show.
  if (bitsize && element && !type_is_dynamic(element))
    printf_paged(stream, " <packed: %d-bit elements>", bitsize);
}

// Declared ahead because component lists and variant parts print each other. Fields first to last,
// both included, are printed. The result is positive if something was printed, 0 if nothing was,
// and -1 for an empty range of a stub type.
int print_component_list(type *t, type *outer, int first, int last, ui_file *stream, int show,
                         int level, const type_print_options *flags, int depth);

// The choices a variant's field name lists, as "when" clause text; false
// (after "? =>") when the name cannot be read.
bool print_choices(const char *name, type *discriminant_type, ui_file *stream) {
  size_t p = 0;
  // The comma expression steps over the "V" and then reads the number, which moves p to the first
  // real choice. A name without a "V" is read from its start.
  int64_t v;
  // A leading variant number is not a choice.
  if (name[p] == 'V' && (p++, !ada_scan_encoded_number(name, &p, &v))) {
    puts_paged("? =>", stream);
    return false;
  }
  // Choices are joined by " | " until the end marker: the value 1 and the range 3 to 5 give "1 | 3
  // .. 5 =>". A false result, possibly after some choices are out, tells the caller to print the
  // union's field itself.
  for (bool first = true;; first = false) {
    ada_variant_choice c = ada_next_variant_choice(name, &p);
    if (c.kind == ada_variant_choice::end) {
      puts_paged(" =>", stream);
      return true;
    }
    if (!first) puts_paged(" | ", stream);
    switch (c.kind) {
      case ada_variant_choice::value:
        ada_print_scalar(discriminant_type, c.low, stream);
        break;
      case ada_variant_choice::range:
        ada_print_scalar(discriminant_type, c.low, stream);
        puts_paged(" .. ", stream);
        ada_print_scalar(discriminant_type, c.high, stream);
        break;
      case ada_variant_choice::others:
        puts_paged("others", stream);
        break;
      default:
        puts_paged("? =>", stream);
        return false;
    }
  }
}

void print_variant_part(type *t, int n, type *outer, ui_file *stream, int show, int level,
                        const type_print_options *flags, int depth) {
  type *variant_type = TYPE_FIELD_TYPE(t, n);
  const char *discriminant = ada_discriminant_name_of_variant(variant_type);
  printf_paged(stream, "\n%*scase %s is", level + 4, "", *discriminant ? discriminant : "?");
  // The discriminant is looked up in the outer record, since t may be a parent part or a wrapper
  // that does not hold it.
  type *discriminant_type = ada_discriminant_type_of_variant(variant_type, outer);
  // The variants may lie behind a pointer, and a parallel "___XVU" type, if there is one, takes
  // the place of the union found. If no union results, the loop below prints no branches and the
  // case is closed at once.
  type *u = check_typedef(variant_type);
  if (TYPE_CODE(u) == TYPE_CODE_PTR)
    u = TYPE_TARGET_TYPE(u) ? check_typedef(TYPE_TARGET_TYPE(u)) : nullptr;
  if (u)
    if (type *parallel = ada_find_parallel_type_suffixed(u, "___XVU")) u = check_typedef(parallel);
  for (int i = 0; u && TYPE_CODE(u) == TYPE_CODE_UNION && i < TYPE_NFIELDS(u); i++) {
    check_quit();
    printf_paged(stream, "\n%*swhen ", level + 8, "");
    const char *name = TYPE_FIELD_NAME(u, i);
    if (name && print_choices(name, discriminant_type, stream)) {
      type *branch = check_typedef(TYPE_FIELD_TYPE(u, i));
      // Zero and -1 both mean the branch printed nothing, so an empty branch and an incomplete one
      // each read "null;".
      if (print_component_list(branch, outer, 0, TYPE_NFIELDS(branch) - 1, stream, show, level + 8,
                               flags, depth + 1) <= 0)
        puts_paged(" null;", stream);
    } else {
      print_component_list(u, outer, i, i, stream, show, level + 8, flags, depth + 1);
    }
  }
  printf_paged(stream, "\n%*send case;", level + 4, "");
}

int print_component_list(type *t, type *outer, int first, int last, ui_file *stream, int show,
                         int level, const type_print_options *flags, int depth) {
  if (first > last) return TYPE_STUB(t) ? -1 : 0;
  // The depth limit ends the recursion through wrappers and variants should a malformed type
  // contain itself.
  if (depth > 32 || (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)) return 0;
  int printed = 0;
  for (int i = first; i <= last && i < TYPE_NFIELDS(t); i++) {
    check_quit();
    const char *name = TYPE_FIELD_NAME(t, i);
    // Parent parts are skipped because print_record deals with them, by naming the parent or by
    // listing its components first.
    if (!name || ada_field_is_hidden(t, i) || ada_field_is_parent(t, i)) continue;
    if (ada_field_is_variant_part(t, i)) {
      print_variant_part(t, i, outer, stream, show, level, flags, depth);
      // Plain assignment is enough, as callers look at the sign of the count and not at its size.
      printed = 1;
    } else if (ada_field_is_wrapper(t, i)) {
      // A wrapper does not appear itself: its components are listed at the same indentation as
      // their neighbours, and t becomes the outer record in which their discriminants are looked
      // up.
      type *inner = check_typedef(TYPE_FIELD_TYPE(t, i));
      int n = print_component_list(inner, t, 0, TYPE_NFIELDS(inner) - 1, stream, show, level, flags,
                                   depth + 1);
      if (n > 0) printed += n;
    } else {
      type *field_type = TYPE_FIELD_TYPE(t, i);
      std::string shown(name, ada_name_prefix_length(name));
      printf_paged(stream, "\n%*s", level + 4, "");
      // With show 1 the components get 0, so named types appear by name and unnamed ones are
      // spelled out; one level deeper they get -1 and are abbreviated. Passing level + 4 lines up
      // a nested "end record" with its component.
      ada_print_type_description(field_type, shown.c_str(), stream, show - 1, level + 4, flags);
      puts_paged(";", stream);
      printed++;
    }
  }
  return printed;
}

void print_record(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  // A variable-size record is described by its template; one laid out
  // already (for an object, or without one) is described as it is.
  if (!TYPE_FIXED_INSTANCE(t))
    if (type *templ = ada_dynamic_template_type(t)) t = templ;
  // A type derived from a named parent names it.
  type *parent = ada_parent_type_of(t);
  // A parent whose name has no source spelling is shown by its raw name. A parent without a name
  // leads to plain "record", since "tagged record" is for a type with a "_tag" field and no parent
  // at all.
  if (parent && TYPE_NAME(parent)) {
    std::string shown = ada_type_display_name(parent);
    printf_paged(stream, "new %s with record", shown.empty() ? TYPE_NAME(parent) : shown.c_str());
  } else if (!parent && ada_field_index_by_name(t, "_tag", true) >= 0) {
    puts_paged("tagged record", stream);
  } else {
    puts_paged("record", stream);
  }
  if (show < 0) {
    puts_paged(" ... end record", stream);
    return;
  }
  int printed = 0;
  // The components of a parent part without a name are this record's own.
  if (parent && !TYPE_NAME(parent) && TYPE_CODE(parent) == TYPE_CODE_STRUCT) {
    int n =
        print_component_list(parent, t, 0, TYPE_NFIELDS(parent) - 1, stream, show, level, flags, 1);
    if (n > 0) printed += n;
  }
  int own = print_component_list(t, t, 0, TYPE_NFIELDS(t) - 1, stream, show, level, flags, 0);
  // The incomplete mark survives if the parent part printed nothing either: 2 from the parent and
  // -1 here give 2, while 0 and -1 give -1 and the "<incomplete type>" ending.
  printed = own < 0 && printed == 0 ? own : printed + (own > 0 ? own : 0);
  if (printed > 0)
    printf_paged(stream, "\n%*send record", level, "");
  else if (printed < 0)
    puts_paged(" <incomplete type> end record", stream);
  else
    puts_paged(" null; end record", stream);
}

// An unchecked union: each member a variant of an unknown discriminant.
void print_union(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  if (show < 0) {
    puts_paged("record (?) is ... end record", stream);
    return;
  }
  if (TYPE_NFIELDS(t) == 0) {
    puts_paged("record (?) is null; end record", stream);
    return;
  }
  printf_paged(stream, "record (?) is\n%*scase ? is", level + 4, "");
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    check_quit();
    // At level 0 each "when" starts in column 8 and its member in column 12.
    printf_paged(stream, "\n%*swhen ? =>\n%*s", level + 8, "", level + 12, "");
    const char *name = TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "";
    ada_print_type_description(TYPE_FIELD_TYPE(t, i), name, stream, show - 1, level + 12, flags);
    puts_paged(";", stream);
  }
  printf_paged(stream, "\n%*send case;\n%*send record", level + 4, "", level, "");
}

void print_function(type *t, const char *name, ui_file *stream) {
  type *result = TYPE_TARGET_TYPE(t);
  // The return type is resolved first, so a typedef of void also makes a procedure. A missing
  // return type counts as a function, and its result is reported as unknown at the end.
  bool procedure = result && TYPE_CODE(check_typedef(result)) == TYPE_CODE_VOID;
  puts_paged(procedure ? "procedure" : "function", stream);
  if (name && *name) {
    puts_paged(" ", stream);
    puts_styled_paged(name, function_name_style().style(), stream);
  }
  if (TYPE_NFIELDS(t) > 0) {
    puts_paged(" (", stream);
    for (int i = 0; i < TYPE_NFIELDS(t); i++) {
      if (i) {
        puts_paged("; ", stream);
        mark_wrap_point(wrap_indent);
      }
      // Parameters are labelled by position, a1, a2 and so on. Their types are printed with show
      // -1, which cuts unnamed records and enumerations short; the result type gets 0 and is
      // spelled out if it has no name.
      printf_paged(stream, "a%d: ", i + 1);
      ada_print_type_description(TYPE_FIELD_TYPE(t, i), "", stream, -1, 0, nullptr);
    }
    puts_paged(")", stream);
  }
  if (!result) {
    puts_paged(" return <unknown return type>", stream);
  } else if (!procedure) {
    puts_paged(" return ", stream);
    ada_print_type_description(result, "", stream, 0, 0, nullptr);
  }
}

}  // namespace

void ada_print_type_description(type *t, const char *varstring, ui_file *stream, int show,
                                int level, const type_print_options *flags) {
  // The descriptions of typedefs (info types) come with no options; the
  // C printer they may reach needs some.
  if (flags == nullptr) flags = &type_print_raw_options;
  const char *name = varstring ? varstring : "";
  if (!t) {
    if (*name) printf_paged(stream, "%.*s: ", prefix_length(name), name);
    printf_styled_paged(stream, metadata_style().style(), "<null type?>");
    return;
  }
  // Taken from t before anything is resolved, so a typedef is shown under its own name and not
  // that of its target.
  std::string shown = ada_type_display_name(t);
  // A wrapper is described as the real type its parallel record names.
  type *real = ada_resolved_type(ada_base_type_via_xvs(t));
  if (show > 0) real = ada_resolved_type(real);
  // A function puts its name after the keyword, in print_function, so the "name: " form is left
  // out for it.
  if (*name && TYPE_CODE(real) != TYPE_CODE_FUNC)
    printf_paged(stream, "%.*s: ", prefix_length(name), name);
  bool aligner = ada_is_aligner(real);
  // With show at 0 or below a displayable name ends the description, which also stops records that
  // refer to themselves through access components. An aligner's own name is passed over in favour
  // of the type inside it.
  if (!shown.empty() && show <= 0 && !aligner) {
    puts_paged(shown.c_str(), stream);
    return;
  }
  if (aligner) {
    ada_print_type_description(ada_aligned_type_of(real), "", stream, show, level, flags);
    return;
  }
  // Tested before the switch, which goes by type code and could describe a packed array as
  // something else. A pointer is let through so that it is printed with "access".
  if (ada_is_constrained_packed_array(real) && TYPE_CODE(real) != TYPE_CODE_PTR) {
    print_array(real, stream, show, level, flags);
    return;
  }
  switch (TYPE_CODE(real)) {
    case TYPE_CODE_PTR:
    // A typedef still present after resolving is treated like a pointer. The show value is passed
    // on unchanged, so at show 1 the designated type is expanded even if it has a name.
    case TYPE_CODE_TYPEDEF:
      puts_paged("access ", stream);
      ada_print_type_description(TYPE_TARGET_TYPE(real), "", stream, show, level, flags);
      return;
    case TYPE_CODE_REF:
      puts_paged("<ref> ", stream);
      ada_print_type_description(TYPE_TARGET_TYPE(real), "", stream, show, level, flags);
      return;
    case TYPE_CODE_ARRAY:
      print_array(real, stream, show, level, flags);
      return;
    case TYPE_CODE_BOOL:
      puts_paged("(false, true)", stream);
      return;
    case TYPE_CODE_INT:
      if (ada_is_encoded_fixed_point(real)) {
        print_fixed_point(real, stream);
      } else if (ada_name_has_range_encoding(TYPE_NAME(real))) {
        puts_paged("range ", stream);
        print_range_type(real, stream, true);
      } else {
        printf_styled_paged(stream, metadata_style().style(), "<%u-byte integer>",
                            static_cast<unsigned>(TYPE_LENGTH(real)));
      }
      return;
    case TYPE_CODE_RANGE:
      if (ada_is_encoded_fixed_point(real)) {
        print_fixed_point(real, stream);
      } else if (ada_is_modular(real)) {
        printf_paged(stream, "mod %" PRIu64, ada_modulus_of(real));
      } else {
        puts_paged("range ", stream);
        print_discrete_range(real, stream, true);
      }
      return;
    case TYPE_CODE_FLT:
      printf_styled_paged(stream, metadata_style().style(), "<%u-byte float>",
                          static_cast<unsigned>(TYPE_LENGTH(real)));
      return;
    case TYPE_CODE_ENUM: {
      if (show < 0) {
        puts_paged("(...)", stream);
        return;
      }
      puts_paged("(", stream);
      // A literal's value is printed where it breaks the count from zero: values 0, 1, 5, 6 give
      // "(a, b, c => 5, d)", because after 5 the expected value is 6 again.
      int64_t expected = 0;
      for (int i = 0; i < TYPE_NFIELDS(real); i++) {
        if (i) puts_paged(", ", stream);
        mark_wrap_point(wrap_indent);
        puts_paged(ada_enumeral_display_name(TYPE_FIELD_NAME(real, i)), stream);
        int64_t v = TYPE_FIELD(real, i).loc.enumval;
        if (v != expected) printf_paged(stream, " => %" PRId64, v);
        expected = v + 1;
      }
      puts_paged(")", stream);
      return;
    }
    case TYPE_CODE_STRUCT:
      // Array descriptors are structures too, so both descriptor tests come before print_record,
      // which would list their internal fields as components.
      if (ada_is_array_descriptor(real)) {
        print_array(real, stream, show, level, flags);
        return;
      }
      if (ada_is_malformed_descriptor(real)) {
        puts_paged("array (?) of ? (", stream);
        printf_styled_paged(stream, metadata_style().style(), "<mal-formed descriptor>");
        puts_paged(")", stream);
        return;
      }
      print_record(real, stream, show, level, flags);
      return;
    case TYPE_CODE_UNION:
      print_union(real, stream, show, level, flags);
      return;
    case TYPE_CODE_FUNC:
      print_function(real, name, stream);
      return;
    default:
      puts_paged("<", stream);
      c_print_declaration(real, "", stream, show, level, flags);
      puts_paged(">", stream);
  }
}

void ada_print_typedef_description(type *t, symbol *, ui_file *stream) {
  // With show 0 the resolved type appears by name if it has one that can be shown, and is spelled
  // out otherwise.
  ada_print_type_description(ada_resolved_type(t), "", stream, 0, 0, nullptr);
}
