// Values the Fortran way: arrays in parentheses walked dimension by
// dimension under one element limit, character arrays and strings between
// apostrophes, derived types as "( name = value, ... )", logicals as
// ".TRUE." and ".FALSE.".
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/types/builtin_types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zek/value/value_ops.h"
#include "zek/value/eval.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

constexpr int max_fortran_dims = 7;

const generic_print_decorations f_decorations = {"(",       ",",    ")", ".TRUE.",
                                                 ".FALSE.", "void", "{", "}"};

void print_dimension(int nss, int ndimensions, type *t, int embedded_offset, uint64_t address,
                     ui_file *stream, int recurse, value *val, const value_print_options *options,
                     unsigned *elts) {
  type *range = TYPE_INDEX_TYPE(check_typedef(t));
  int64_t low, high;
  if (discrete_type_bounds(range, &low, &high) < 0)
    raise_error("Could not determine the array bounds");
  type *element = TYPE_TARGET_TYPE(check_typedef(t));
  if (nss != ndimensions) {
    uint64_t stride = TYPE_LENGTH(check_typedef(element));
    int64_t offset = 0;
    int64_t i = low;
    for (; i <= high && *elts < options->max_elements; ++i) {
      value *sub = value_from_bytes_at_address(
          element, value_contents_for_printing_const(val) + embedded_offset + offset,
          address + static_cast<uint64_t>(embedded_offset + offset));
      puts_paged("( ", stream);
      print_dimension(nss + 1, ndimensions, value_type(sub), 0, value_address(sub), stream, recurse,
                      sub, options, elts);
      puts_paged(") ", stream);
      offset += static_cast<int64_t>(stride);
    }
    if (*elts >= options->max_elements && i <= high) puts_paged("...", stream);
    return;
  }
  for (int64_t i = low; i <= high && *elts < options->max_elements; ++i, ++*elts) {
    value *element_value = value_element_at(val, i, low);
    value_print_common(element_value, stream, recurse, options, current_language());
    if (i != high) {
      puts_paged(", ", stream);
      if (*elts == options->max_elements - 1) puts_paged("...", stream);
    }
  }
}

}  // namespace

void f_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options) {
  type *resolved = check_typedef(t);
  const zek_byte *contents = value_contents_for_printing_const(val) + embedded_offset;
  switch (TYPE_CODE(resolved)) {
    case TYPE_CODE_STRING:
      current_language()->la_print_string_literal(
          stream, arch_builtin_types(get_type_arch(resolved))->bt_char, contents,
          static_cast<unsigned>(TYPE_LENGTH(resolved)), nullptr, 0, options);
      return;
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(resolved));
      if (TYPE_CODE(element) == TYPE_CODE_CHAR) {
        unsigned count = TYPE_LENGTH(element)
                             ? static_cast<unsigned>(TYPE_LENGTH(resolved) / TYPE_LENGTH(element))
                             : 0;
        current_language()->la_print_string_literal(stream, TYPE_TARGET_TYPE(resolved), contents,
                                                    count, nullptr, 0, options);
        return;
      }
      int ndimensions = array_dimension_count(resolved);
      if (ndimensions > max_fortran_dims)
        raise_error("Type node corrupt! F77 arrays cannot have %d subscripts (%d Max)", ndimensions,
                    max_fortran_dims);
      puts_paged("(", stream);
      unsigned elts = 0;
      value *whole = value_from_bytes_at_address(resolved, contents,
                                                 address + static_cast<uint64_t>(embedded_offset));
      print_dimension(1, ndimensions, resolved, 0, address + static_cast<uint64_t>(embedded_offset),
                      stream, recurse, whole, options, &elts);
      puts_paged(")", stream);
      return;
    }
    case TYPE_CODE_INT:
      if (options->format || options->output_format) {
        value_print_options opts = *options;
        opts.format = options->format ? options->format : options->output_format;
        val_print_scalar_formatted(resolved, embedded_offset, val, &opts, 0, stream);
      } else {
        val_print_scalar_formatted(resolved, embedded_offset, val, options, 0, stream);
      }
      return;
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION: {
      puts_paged("( ", stream);
      bool first = true;
      for (int i = 0; i < TYPE_NFIELDS(resolved); ++i) {
        type *field_type = check_typedef(TYPE_FIELD_TYPE(resolved, i));
        if (TYPE_CODE(field_type) == TYPE_CODE_FUNC) continue;
        if (!first) puts_paged(", ", stream);
        first = false;
        if (TYPE_FIELD_NAME(resolved, i))
          printf_paged(stream, "%s = ", TYPE_FIELD_NAME(resolved, i));
        print_value_of_type(TYPE_FIELD_TYPE(resolved, i),
                            embedded_offset + TYPE_FIELD_BITPOS(resolved, i) / 8, address, stream,
                            recurse + 1, val, options, current_language());
      }
      puts_paged(" )", stream);
      return;
    }
    default:
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &f_decorations);
      return;
  }
}

namespace {

constexpr char zek_source_file[] = "zek/f-valprint";

// The COMMON blocks of one block; true when one was printed.
bool info_common_for_block(const block *b, const char *name, bool printed_before,
                           const value_print_options *options) {
  bool printed = false;
  block_iterator it;
  for (symbol *sym = block_iterator_start(b, &it); sym; sym = block_iterator_advance(&it)) {
    if (sym->domain != COMMON_BLOCK_DOMAIN) continue;
    zek_assert_as(sym->aclass() == LOC_COMMON_BLOCK, "SYMBOL_CLASS (sym) == LOC_COMMON_BLOCK");
    if (name && (sym->linkage_name == nullptr || std::strcmp(name, sym->linkage_name) != 0))
      continue;
    if (printed || printed_before) puts_paged("\n", zek_stdout);
    printed = true;
    const char *print_name = symbol_source_name(sym);
    if (print_name)
      printf_paged(zek_stdout, "Contents of F77 COMMON block '%s':\n", print_name);
    else
      puts_paged("Contents of blank COMMON block:\n", zek_stdout);
    const common_block *members = sym->value.common;
    for (size_t i = 0; members && i < members->n_entries; ++i) {
      symbol *member = members->contents[i];
      printf_paged(zek_stdout, "%s = ", symbol_source_name(member));
      try {
        value *v = variable_value_in_block(member, b);
        print_value_top_level(v, zek_stdout, options);
      } catch (const zek_exception_error &e) {
        printf_styled_paged(zek_stdout, metadata_style().style(), "<error reading variable: %s>",
                            e.what());
      }
      puts_paged("\n", zek_stdout);
    }
  }
  return printed;
}

void f_info_common_command(const char *name, int) {
  frame_info *frame = get_selected_frame("No frame selected");
  const block *b = get_frame_block(frame, nullptr);
  if (b == nullptr) {
    puts_paged("No symbol table info available.\n", zek_stdout);
    return;
  }
  value_print_options options;
  copy_user_print_options(&options);
  bool printed = false;
  for (; b; b = block_superblock(b)) {
    if (info_common_for_block(b, name, printed, &options)) printed = true;
    if (block_function(b)) break;
  }
  if (printed) return;
  if (name)
    printf_paged(zek_stdout, "No common block '%s'.\n", name);
  else
    puts_paged("No common blocks.\n", zek_stdout);
}

}  // namespace

void _initialize_f_valprint() {
  add_info_command("common", f_info_common_command,
                   "Print out the values contained in a Fortran COMMON block.");
}
