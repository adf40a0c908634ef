// Values the Pascal way: character arrays, pointers to characters and the
// string records compilers emit as quoted literals, sets as bracketed lists
// with ranges, records member by member; the rest is the generic printer's
// with Pascal's decorations.  Also the "pascal_static-members" setting.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/demangle.h"

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/demangle.h"
#include "zek/lang/language.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/support/annotate.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/types/type_annotate.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/value.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr char zek_source_file[] = "zek/p-valprint";

const generic_print_decorations p_decorations = {"",      " + ",  " * I", "true",
                                                 "false", "void", "{",    "}"};

constexpr char vtbl_ptr_name[] = "__vtbl_ptr_type";

bool pretty(const value_print_options *options) {
  return options->pretty_format == pretty_format_on ||
         (options->pretty_format == pretty_format_default && options->pretty_structs);
}

void metadata_text(const char *text, ui_file *stream) {
  puts_styled_paged(text, metadata_style().style(), stream);
}

bool field_ignored(type *t, int i) {
  return HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i);
}

bool is_char_like(type *t) {
  return TYPE_CODE(t) == TYPE_CODE_CHAR &&
         (TYPE_LENGTH(t) == 1 || TYPE_LENGTH(t) == 2 || TYPE_LENGTH(t) == 4);
}

// The string of a Pascal string record at ADDRESS: its length read from the
// program, the characters printed through the string printer, which stops
// at the element limit and at the first memory error.
void print_string_record_at(type *t, CORE_ADDR address, ui_file *stream,
                            const value_print_options *options) {
  int length_pos, length_size, string_pos;
  type *char_type;
  pascal_string_type_layout(t, &length_pos, &length_size, &string_pos, &char_type, nullptr);
  zek_byte buffer[8] = {};
  if (length_size <= 0 || length_size > 8) length_size = 4;
  read_memory_or_error(address + static_cast<CORE_ADDR>(length_pos), buffer,
                       static_cast<size_t>(length_size));
  ULONGEST length =
      bytes_to_unsigned_integer(buffer, static_cast<size_t>(length_size), type_byte_order(t));
  // Reading past the element limit is never needed: the printer stops there.
  ULONGEST limit = options->max_elements;
  int shown = static_cast<int>(length > limit ? limit + 1 : length);
  print_inferior_string(char_type, nullptr, address + static_cast<CORE_ADDR>(string_pos), shown,
                        stream, options);
}

void print_pointer(type *pointer_type, CORE_ADDR address, ui_file *stream, int recurse,
                   const value_print_options *options) {
  type *element = check_typedef(TYPE_TARGET_TYPE(pointer_type));
  if (TYPE_CODE(element) == TYPE_CODE_FUNC) {
    print_function_pointer(options, get_type_arch(pointer_type), address, stream);
    return;
  }
  bool printed = false;
  if (options->addresses && options->format != 's') {
    puts_paged(address_string(address), stream);
    printed = true;
  }
  bool char_elements = (TYPE_LENGTH(element) == 1 && (TYPE_CODE(element) == TYPE_CODE_INT ||
                                                      TYPE_CODE(element) == TYPE_CODE_CHAR)) ||
                       ((TYPE_LENGTH(element) == 2 || TYPE_LENGTH(element) == 4) &&
                        TYPE_CODE(element) == TYPE_CODE_CHAR);
  if (char_elements && (options->format == 0 || options->format == 's') && address != 0) {
    if (printed) puts_paged(" ", stream);
    print_inferior_string(TYPE_TARGET_TYPE(pointer_type), nullptr, address, -1, stream, options);
    return;
  }
  if (pascal_string_type_layout(element, nullptr, nullptr, nullptr, nullptr, nullptr) &&
      address != 0) {
    if (printed) puts_paged(" ", stream);
    print_string_record_at(element, address, stream, options);
    return;
  }
  if (!pascal_is_vtbl_member(pointer_type)) return;
  // A virtual table: the symbol it starts at, then its entries.
  std::string name;
  type *table_type = nullptr;
  bool named = minimal_symbol_starting_at(address, &name, &table_type);
  if (!options->symbols && named) {
    if (printed) puts_paged(" ", stream);
    printf_paged(stream, "<%s>", name.c_str());
    printed = true;
  }
  if (address != 0 && options->vtbl) {
    if (printed) puts_paged(" ", stream);
    if (table_type == nullptr) table_type = TYPE_TARGET_TYPE(pointer_type);
    value *table = value_lazy_at(table_type, address);
    value_print_common(table, stream, recurse + 1, options, current_language());
    if (pretty(options)) {
      puts_paged("\n", stream);
      spaces_paged(2 + 2 * recurse, stream);
    }
  }
}

void print_set(type *t, int embedded_offset, ui_file *stream, value *val) {
  type *element = check_typedef(TYPE_INDEX_TYPE(t));
  if (TYPE_STUB(element)) {
    puts_styled_paged("<incomplete type>", metadata_style().style(), stream);
    return;
  }
  puts_paged("[", stream);
  int64_t low, high;
  int bounds = discrete_type_bounds(element, &low, &high);
  if (bounds >= 0 && low == 0 && high == -1 && TYPE_LENGTH(t) > 0)
    high = static_cast<int64_t>(TYPE_LENGTH(t) * 8) - 1;
  if (bounds < 0) {
    puts_styled_paged("<error value>", metadata_style().style(), stream);
    puts_paged("]", stream);
    return;
  }
  const zek_byte *bytes = value_contents_for_printing_const(val) + embedded_offset;
  bool need_comma = false;
  for (int64_t i = low; i <= high; ++i) {
    int member = set_member_bit(t, bytes, i);
    if (member < 0) {
      puts_styled_paged("<error value>", metadata_style().style(), stream);
      break;
    }
    if (!member) continue;
    if (need_comma) puts_paged(", ", stream);
    print_type_scalar(element, i, stream);
    need_comma = true;
    if (i + 1 <= high && set_member_bit(t, bytes, i + 1) == 1) {
      int64_t j = i + 1;
      while (j + 1 <= high && set_member_bit(t, bytes, j + 1) == 1) ++j;
      puts_paged("..", stream);
      print_type_scalar(element, j, stream);
      i = j;
    }
  }
  puts_paged("]", stream);
}

// What one print of an object has already shown: the virtual bases and the
// static members of record type, each printed once.
struct printed_parts {
  std::vector<type *> virtual_bases;
  std::vector<CORE_ADDR> static_members;
};

void print_object_fields(type *t, int embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         std::vector<type *> *virtual_bases, std::vector<CORE_ADDR> *statics);

void print_base_classes(type *t, int embedded_offset, CORE_ADDR address, ui_file *stream,
                        int recurse, value *val, const value_print_options *options,
                        std::vector<type *> *virtual_bases) {
  std::vector<type *> own;
  std::vector<type *> &seen = virtual_bases ? *virtual_bases : own;
  for (int i = 0; i < type_n_baseclasses(t); ++i) {
    type *base = check_typedef(TYPE_BASECLASS(t, i));
    if (BASETYPE_VIA_VIRTUAL(t, i)) {
      if (std::find(seen.begin(), seen.end(), base) != seen.end()) continue;
      seen.push_back(base);
    }
    int skip = 0;  // -1 unavailable, 1 invalid address
    LONGEST offset = 0;
    try {
      offset =
          baseclass_offset(t, i, value_get_printing_contents(val), embedded_offset, address, val);
    } catch (const zek_exception_error &ex) {
      skip = ex.error == ERRCODE_UNAVAILABLE ? -1 : 1;
    }
    value *base_val = val;
    LONGEST base_offset = embedded_offset + offset;
    CORE_ADDR base_address = address;
    if (skip == 0 && !value_contents_hold(val, base_offset, TYPE_LENGTH(base))) {
      // Not within the object's bytes: the base lives elsewhere.
      std::unique_ptr<zek_byte[]> buffer;
      try {
        check_value_size_limit(TYPE_LENGTH(base), base);
        buffer.reset(new zek_byte[TYPE_LENGTH(base) + 1]);
        base_address = address + static_cast<CORE_ADDR>(offset);
        if (target_read_memory_exact(base_address, buffer.get(), TYPE_LENGTH(base)) != 0)
          skip = 1;
        else
          base_val = value_from_bytes_at_address(base, buffer.get(), base_address);
      } catch (const zek_exception_error &) {
        skip = 1;
      }
      base_offset = 0;
    }
    if (pretty(options)) {
      puts_paged("\n", stream);
      spaces_paged(2 * (recurse + 1), stream);
    }
    printf_paged(stream, "<%s> = ", TYPE_NAME(base) ? TYPE_NAME(base) : "");
    if (skip < 0)
      print_unavailable_marker(stream);
    else if (skip > 0)
      print_invalid_address_marker(stream);
    else
      print_object_fields(base, static_cast<int>(base_offset), base_address, stream, recurse + 1,
                          base_val, options, &seen, nullptr);
    puts_paged(", ", stream);
  }
}

void print_static_member(type *t, int i, ui_file *stream, int recurse,
                         const value_print_options *options, std::vector<CORE_ADDR> *statics) {
  value *v = value_static_field(t, i);
  if (value_is_optimized_out(v)) {
    print_optimized_out_marker(v, stream);
    return;
  }
  type *member_type = check_typedef(value_type(v));
  if (TYPE_CODE(member_type) == TYPE_CODE_STRUCT) {
    CORE_ADDR at = value_address(v);
    if (std::find(statics->begin(), statics->end(), at) != statics->end()) {
      metadata_text("<same as static member of an already seen type>", stream);
      return;
    }
    statics->push_back(at);
    print_object_fields(member_type, static_cast<int>(value_get_embedded_offset(v)), at, stream,
                        recurse + 1, v, options, nullptr, statics);
    return;
  }
  value_print_options opts = *options;
  opts.deref_refs = false;
  value_print_common(v, stream, recurse + 1, &opts, current_language());
}

void print_object_fields(type *t, int embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         std::vector<type *> *virtual_bases, std::vector<CORE_ADDR> *statics) {
  puts_paged("{", stream);
  int nbases = type_n_baseclasses(t);
  if (nbases > 0)
    print_base_classes(t, embedded_offset, address, stream, recurse, val, options, virtual_bases);
  // A call that is not printing a static member's fields starts its own list.
  std::vector<CORE_ADDR> own_statics;
  if (statics == nullptr) statics = &own_statics;
  bool first = true;
  value_print_options opts = *options;
  opts.deref_refs = false;
  const zek_byte *contents = value_get_printing_contents(val);
  for (int i = nbases; i < TYPE_NFIELDS(t); ++i) {
    const type_field &f = TYPE_FIELD(t, i);
    bool is_static = field_is_static(&f);
    if (is_static && !options->pascal_static_members) continue;
    if (first && nbases > 0 && pretty(options)) {
      puts_paged("\n", stream);
      spaces_paged(2 + 2 * recurse, stream);
      printf_paged(stream, "members of %s: ", TYPE_NAME(t) ? TYPE_NAME(t) : "");
    } else if (!first) {
      puts_paged(", ", stream);
    }
    first = false;
    if (pretty(options)) {
      puts_paged("\n", stream);
      spaces_paged(2 + 2 * recurse, stream);
    } else {
      mark_wrap_point(spaces_string(2 + 2 * recurse));
    }
    annotation_field_begin(f.field_type);
    if (is_static) puts_paged("static ", stream);
    const char *name = f.name ? f.name : "";
    char *demangled = demangle() ? language_demangle_name(language_by_code(language_cplus), name,
                                                          DEMANGLE_PARAMS | DEMANGLE_ANSI)
                                 : nullptr;
    puts_paged(demangled ? demangled : name, stream);
    std::free(demangled);
    annotation_field_name_end();
    puts_paged(" = ", stream);
    annotation_field_value();
    if (!is_static && f.bitsize != 0) {
      if (field_ignored(t, i))
        metadata_text("<optimized out or zero length>", stream);
      else if (value_is_synthetic_pointer(
                   val, static_cast<LONGEST>(embedded_offset) * TARGET_CHAR_BIT + f.loc.bitpos,
                   static_cast<int>(f.bitsize)))
        metadata_text("<synthetic pointer>", stream);
      else
        value_print_common(value_bitfield_field(t, i, contents, embedded_offset, val), stream,
                           recurse + 1, &opts, current_language());
    } else if (field_ignored(t, i)) {
      metadata_text("<optimized out or zero length>", stream);
    } else if (is_static) {
      print_static_member(t, i, stream, recurse, options, statics);
    } else {
      print_value_of_type(f.field_type, embedded_offset + f.loc.bitpos / 8, address, stream,
                          recurse + 1, val, &opts, current_language());
    }
    annotation_field_end();
  }
  if (pretty(options)) {
    puts_paged("\n", stream);
    spaces_paged(2 * recurse, stream);
  }
  puts_paged("}", stream);
}

}  // namespace

void pascal_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                                 int recurse, value *val, const value_print_options *options) {
  type *resolved = check_typedef(t);
  const zek_byte *contents = value_contents_for_printing_const(val);
  switch (TYPE_CODE(resolved)) {
    case TYPE_CODE_ARRAY: {
      int64_t low, high;
      if (array_type_bounds(resolved, &low, &high)) {
        type *element = check_typedef(TYPE_TARGET_TYPE(resolved));
        if (options->pretty_arrays) spaces_paged(2 + 2 * recurse, stream);
        if (options->format == 's' || (options->format == 0 && is_char_like(element))) {
          unsigned n = static_cast<unsigned>(high - low + 1);
          unsigned width = static_cast<unsigned>(TYPE_LENGTH(element));
          if (options->null_stop) {
            unsigned len = 0;
            while (len < n && len < options->max_elements &&
                   bytes_to_unsigned_integer(contents + embedded_offset + len * width, width,
                                             type_byte_order(element)) != 0)
              ++len;
            n = len;
          }
          current_language()->la_print_string_literal(stream, TYPE_TARGET_TYPE(resolved),
                                                      contents + embedded_offset, n, nullptr, 0,
                                                      options);
          return;
        }
        puts_paged("{", stream);
        bool vtable = pascal_is_vtbl_ptr_type(element);
        if (vtable) printf_paged(stream, "%d vtable entries", int(high - low));
        print_array_elements_of_type(resolved, embedded_offset, address, stream, recurse, val,
                                     options, vtable ? 1 : 0);
        puts_paged("}", stream);
        return;
      }
      print_pointer(pointer_type_of(TYPE_TARGET_TYPE(resolved)),
                    address + static_cast<uint64_t>(embedded_offset), stream, recurse, options);
      return;
    }
    case TYPE_CODE_PTR: {
      if (options->format && options->format != 's') {
        val_print_scalar_formatted(resolved, embedded_offset, val, options, 0, stream);
        return;
      }
      CORE_ADDR target = unpack_as_pointer(resolved, contents + embedded_offset);
      if (options->vtbl && pascal_is_vtbl_ptr_type(resolved)) {
        print_address_maybe_demangled(options, get_type_arch(resolved), target, stream, demangle());
        return;
      }
      print_pointer(resolved, target, stream, recurse, options);
      return;
    }
    case TYPE_CODE_UNION:
      if (recurse > 0 && !options->unions) {
        puts_paged("{...}", stream);
        return;
      }
      [[fallthrough]];
    case TYPE_CODE_STRUCT: {
      if (options->vtbl && pascal_is_vtbl_ptr_type(resolved) && TYPE_NFIELDS(resolved) > 2) {
        // The entry's code address is its third member.
        const type_field &entry = TYPE_FIELD(resolved, 2);
        ULONGEST length = TYPE_LENGTH(check_typedef(entry.field_type));
        LONGEST at = embedded_offset + entry.loc.bitpos / 8;
        if (length > 8 || !value_contents_hold(val, at, length)) {
          print_invalid_address_marker(stream);
          return;
        }
        CORE_ADDR code = bytes_to_unsigned_integer(contents + at, static_cast<size_t>(length),
                                                   type_byte_order(resolved));
        print_function_pointer(options, get_type_arch(resolved), code, stream);
        return;
      }
      int length_pos, length_size, string_pos;
      type *char_type;
      if (TYPE_CODE(resolved) == TYPE_CODE_STRUCT &&
          pascal_string_type_layout(resolved, &length_pos, &length_size, &string_pos, &char_type,
                                    nullptr)) {
        ULONGEST length =
            bytes_to_unsigned_integer(contents + embedded_offset + length_pos,
                                      static_cast<size_t>(length_size), type_byte_order(resolved));
        // The length comes from the program: never past the record's bytes.
        ULONGEST width = TYPE_LENGTH(check_typedef(char_type));
        ULONGEST room =
            width ? (TYPE_LENGTH(resolved) - static_cast<ULONGEST>(string_pos)) / width : 0;
        if (length > room) length = room;
        current_language()->la_print_string_literal(
            stream, char_type, contents + embedded_offset + string_pos,
            static_cast<unsigned>(length), nullptr, 0, options);
        return;
      }
      print_object_fields(resolved, embedded_offset, address, stream, recurse, val, options,
                          nullptr, nullptr);
      return;
    }
    case TYPE_CODE_SET:
      print_set(resolved, embedded_offset, stream, val);
      return;
    case TYPE_CODE_STRING:
    case TYPE_CODE_METHOD:
    case TYPE_CODE_METHODPTR:
    case TYPE_CODE_MEMBERPTR:
    case TYPE_CODE_RVALUE_REF:
      raise_error("Invalid pascal type code %d in symbol table.", TYPE_CODE(resolved));
    default:
      if (TYPE_CODE(resolved) >= TYPE_CODE_COMPLEX)
        raise_error("Invalid pascal type code %d in symbol table.", TYPE_CODE(resolved));
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &p_decorations);
      return;
  }
}

bool pascal_is_vtbl_ptr_type(type *t) {
  return TYPE_NAME(t) != nullptr && std::strcmp(TYPE_NAME(t), vtbl_ptr_name) == 0;
}

bool pascal_is_vtbl_member(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_PTR || TYPE_TARGET_TYPE(t) == nullptr) return false;
  type *table = TYPE_TARGET_TYPE(t);
  if (TYPE_CODE(table) != TYPE_CODE_ARRAY || TYPE_TARGET_TYPE(table) == nullptr) return false;
  type *entry = TYPE_TARGET_TYPE(table);
  return (TYPE_CODE(entry) == TYPE_CODE_PTR || TYPE_CODE(entry) == TYPE_CODE_STRUCT) &&
         pascal_is_vtbl_ptr_type(entry);
}

void pascal_print_value_top(value *val, ui_file *stream, const value_print_options *options) {
  value_print_options opts = *options;
  opts.deref_refs = true;
  type *t = value_type(val);
  type *resolved = check_typedef(t);
  bool decorate = false;
  if (TYPE_CODE(resolved) == TYPE_CODE_PTR) {
    type *target = TYPE_TARGET_TYPE(resolved);
    decorate = !(TYPE_NAME(t) == nullptr && target && TYPE_NAME(target) &&
                 std::strcmp(TYPE_NAME(target), "char") == 0);
  } else if (TYPE_CODE(resolved) == TYPE_CODE_REF) {
    decorate = true;
  }
  if (decorate) {
    puts_paged("(", stream);
    print_type_current_language(t, "", stream, -1);
    puts_paged(") ", stream);
  }
  value_print_common(val, stream, 0, &opts, current_language());
}

namespace {
void show_pascal_static_members(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of pascal static members is %s.\n", value);
}
}  // namespace

void _initialize_pascal_valprint() {
  add_setshow_boolean_setting(
      "pascal_static-members", class_support, &user_print_options.pascal_static_members,
      "Set printing of pascal static members.", "Show printing of pascal static members.", nullptr,
      nullptr, show_pascal_static_members, &cli_lists.setprintlist, &cli_lists.showprintlist);
  zek_assert(language_by_code(language_pascal) == &pascal_language_defn);
}
