// Types in Rust syntax, for ptype, whatis and every type name printed while
// the language is Rust: structs, tuple structs, enums with their variants,
// arrays with their lengths, pointers as "*mut", functions as "fn".
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zek/lang/c_typeprint.h"
#include "zek/lang/rust/rust_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zeksupport/print_utils.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {

// Prints a type as Rust source text, by mutual recursion between a dispatcher on the type code and
// a printer for aggregate bodies. One print_offset_data, created at the public entry point, is
// passed down by pointer so that nested bodies add to the same offset record. The show count falls
// as nesting deepens; at zero or below, a named type is printed by name alone, which ends the
// recursion. Shapes that have no Rust form here go to the C declaration printer.
void print_inner(type *t, const char *varstring, ui_file *stream, int show, int level,
                 const type_print_options *flags, bool for_rust_enum, print_offset_data *podata);

// Returns the field index of the discriminant, read from the dynamic property attached to the
// variant container. Without that property the result is -1, which equals no field index, so the
// caller then skips nothing.
int enum_discriminant_index(type *u) {
  dynamic_prop *prop = find_dynamic_property(DYN_PROP_DISCRIMINATED, u);
  const auto *info = prop ? static_cast<const discriminant_info *>(prop->data.baton) : nullptr;
  return info ? info->discriminant_index : -1;
}

// Prints a struct, tuple struct, union or enum body. With for_rust_enum set, the type is the
// payload of a variant whose name is already out, so the keyword and type name are left out and
// the body stays on one line unless offsets are shown.
void print_struct_def(type *t, const char *varstring, ui_file *stream, int show, int level,
                      const type_print_options *flags, bool for_rust_enum,
                      print_offset_data *podata) {
  // Rust types have no base classes, so a type with some came from another language and goes to
  // the C printer.
  if (type_n_baseclasses(t) > 0) {
    c_print_declaration(t, varstring, stream, show, level, flags);
    return;
  }
  // Offset mode works two columns deeper; the closing code below takes the same 2 off again.
  if (flags->print_offsets) level += 2;
  bool is_tuple_struct = rust_is_tuple_struct_type(t);
  bool is_tuple = rust_is_tuple_type(t);
  bool is_enum = rust_enum_p(t);
  type *members = t;
  int discriminant = -1;
  if (!for_rust_enum) {
    if (is_enum) {
      puts_paged("enum ", stream);
      if (rust_empty_enum_p(t)) {
        if (TYPE_NAME(t)) printf_paged(stream, "%s ", TYPE_NAME(t));
        puts_paged("{}", stream);
        return;
      }
      // An enum wraps its variants in field 0. From here on the loop walks that inner type's
      // fields, while t still supplies the name and the closing offset line.
      members = TYPE_FIELD_TYPE(t, 0);
      discriminant = enum_discriminant_index(members);
    } else if (TYPE_CODE(t) == TYPE_CODE_STRUCT) {
      puts_paged("struct ", stream);
    } else {
      puts_paged("union ", stream);
    }
    if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
  }
  std::vector<int> fields;
  for (int i = 0; i < TYPE_NFIELDS(members); ++i) {
    if (field_is_static(&TYPE_FIELD(members, i))) continue;
    if (is_enum && i == discriminant) continue;
    fields.push_back(i);
  }
  if (!for_rust_enum) {
    // A unit struct ends after its name, with no braces. An empty tuple goes on, so that its
    // brackets are printed.
    if (fields.empty() && !is_tuple) return;
    puts_paged(is_tuple_struct ? " (\n" : " {\n", stream);
  } else {
    if (fields.empty() && !is_tuple) return;
    if (flags->print_offsets)
      puts_paged(is_tuple_struct ? " (\n" : " {\n", stream);
    else
      puts_paged(is_tuple_struct ? "(" : "{", stream);
  }
  if (flags->print_offsets)
    std::stable_sort(fields.begin(), fields.end(), [members](int a, int b) {
      // Offsets must rise for the holes to be worked out. The sort is stable, so fields that start
      // at the same bit, as enum variants can, keep their declared order.
      return TYPE_FIELD_BITPOS(members, a) < TYPE_FIELD_BITPOS(members, b);
    });
  for (int i : fields) {
    check_quit();
    if (flags->print_offsets) {
      podata->update(members, static_cast<unsigned>(i), stream);
      spaces_paged(level + 2, stream);
    } else if (!for_rust_enum) {
      spaces_paged(level + 2, stream);
    }
    if (is_enum) {
      puts_paged(TYPE_FIELD_NAME(members, i) ? TYPE_FIELD_NAME(members, i) : "", stream);
      // The show count is passed on unchanged here: lowering it could reduce the payload to its
      // type name instead of its fields.
      print_inner(TYPE_FIELD_TYPE(members, i), nullptr, stream, show, level + 2, flags, true,
                  podata);
    } else {
      if (!is_tuple_struct)
        printf_paged(stream,
                     "%s: ", TYPE_FIELD_NAME(members, i) ? TYPE_FIELD_NAME(members, i) : "");
      print_inner(TYPE_FIELD_TYPE(members, i), nullptr, stream, show - 1, level + 2, flags, false,
                  podata);
    }
    // Multi-line bodies end every field with a comma. A one-line payload puts commas between
    // fields, with none after the last, as in "A{x: i32, y: i32}".
    if (!for_rust_enum || flags->print_offsets)
      puts_paged(",\n", stream);
    else if (i != TYPE_NFIELDS(members) - 1 && i != fields.back())
      puts_paged(", ", stream);
  }
  // The closing bracket has to line up past the offset column, so that column's width is filled
  // with blanks before the normal indentation.
  if (flags->print_offsets) {
    if (show > 0) podata->finish(t, level - 2, stream);
    spaces_paged(print_offset_data::indentation, stream);
    if (level == 2) spaces_paged(2, stream);
    spaces_paged(level - 2, stream);
  } else if (!for_rust_enum) {
    spaces_paged(level, stream);
  }
  puts_paged(is_tuple_struct ? ")" : "}", stream);
}

void print_inner(type *t, const char *varstring, ui_file *stream, int show, int level,
                 const type_print_options *flags, bool for_rust_enum, print_offset_data *podata) {
  check_quit();
  // This test comes before check_typedef, so an alias prints under its own name and not that of
  // its target.
  if (show <= 0 && TYPE_NAME(t) != nullptr) {
    if (TYPE_CODE(t) == TYPE_CODE_VOID)
      puts_paged("()", stream);
    else
      puts_paged(TYPE_NAME(t), stream);
    return;
  }
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_VOID:
      // A variant without data has a void payload; printing "()" after its name would make it look
      // like a tuple variant.
      if (!for_rust_enum) puts_paged("()", stream);
      return;
    case TYPE_CODE_FUNC: {
      // A variadic function leaves the switch and is printed by the C printer below.
      if (TYPE_VARARGS(t)) break;
      puts_paged("fn ", stream);
      if (varstring) puts_paged(varstring, stream);
      puts_paged("(", stream);
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        if (i) puts_paged(", ", stream);
        // Show is -1 for parameters and for the return type, so named types appear by name and are
        // never expanded inside a signature.
        print_inner(TYPE_FIELD_TYPE(t, i), "", stream, -1, 0, flags, false, podata);
      }
      puts_paged(")", stream);
      type *ret = TYPE_TARGET_TYPE(t);
      if (ret && TYPE_CODE(check_typedef(ret)) != TYPE_CODE_VOID) {
        puts_paged(" -> ", stream);
        print_inner(ret, "", stream, -1, 0, flags, false, podata);
      }
      return;
    }
    case TYPE_CODE_PTR:
      if (TYPE_NAME(t)) {
        puts_paged(TYPE_NAME(t), stream);
      } else {
        puts_paged("*mut ", stream);
        print_type_current_language(TYPE_TARGET_TYPE(t), "", stream, 0);
      }
      return;
    case TYPE_CODE_ARRAY: {
      puts_paged("[", stream);
      print_inner(TYPE_TARGET_TYPE(t), nullptr, stream, show - 1, level, flags, false, podata);
      type *range = TYPE_INDEX_TYPE(t);
      int high_kind = TYPE_RANGE_DATA(range)->high.kind;
      int64_t low, high;
      // A bound given by a location expression has no value without a running frame, so no length
      // is computed.
      if (high_kind == PROP_LOCEXPR || high_kind == PROP_LOCLIST)
        puts_paged("; variable length", stream);
      else if (array_type_bounds(t, &low, &high))
        printf_paged(stream, "; %s", signed_decimal_string(high - low + 1));
      puts_paged("]", stream);
      return;
    }
    case TYPE_CODE_ENUM: {
      puts_paged("enum ", stream);
      const char *name = TYPE_NAME(t);
      size_t len = name ? std::strlen(name) : 0;
      if (name) printf_paged(stream, "%s ", name);
      puts_paged("{\n", stream);
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        const char *field = TYPE_FIELD_NAME(t, i);
        // Enumerators may carry the enum's own name as a prefix. For "Color" the length is 5, so 5
        // + 2 characters are dropped and "Color::Red" prints as "Red".
        if (name && std::strncmp(field, name, len) == 0 && std::strncmp(field + len, "::", 2) == 0)
          field += len + 2;
        printf_indented_paged(level + 2, stream, "%s,\n", field);
      }
      puts_paged("}", stream);
      return;
    }
    case TYPE_CODE_STRUCT:
      // The name of a tuple type is already its full Rust spelling, such as "(i32, u8)", so it is
      // printed as it stands.
      if (TYPE_NAME(t) && TYPE_NAME(t)[0] == '(') {
        puts_paged(TYPE_NAME(t), stream);
        return;
      }
      [[fallthrough]];
    case TYPE_CODE_UNION:
      print_struct_def(t, varstring, stream, show, level, flags, for_rust_enum, podata);
      return;
    default:
      break;
  }
  c_print_declaration(t, varstring, stream, show, level, flags);
}

}  // namespace

void rust_print_type(type *t, const char *varstring, ui_file *stream, int show, int level,
                     const type_print_options *flags) {
  print_offset_data podata;
  // A declared name (info variables) comes first, as in "static NAME: T";
  // a function's goes after "fn".
  if (varstring && *varstring && TYPE_CODE(check_typedef(t)) != TYPE_CODE_FUNC) {
    // The name is cleared once printed, so that the C printer, if reached, does not print it
    // again.
    printf_paged(stream, "%s: ", varstring);
    varstring = "";
  }
  print_inner(t, varstring, stream, show, level, flags, false, &podata);
}

void rust_print_typedef(type *t, symbol *new_symbol, ui_file *stream) {
  t = check_typedef(t);
  printf_paged(stream, "type %s = ", symbol_source_name(new_symbol));
  print_type_current_language(t, "", stream, 0);
  puts_paged(";", stream);
}
