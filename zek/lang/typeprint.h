// "ptype" and "whatis", the typedef tables that let printers show
// class-local and extension-chosen names, the offset and size columns of
// "ptype/o", the "set print type" settings, and small printing helpers the
// value printers share.  The options every type printer follows sit
// beneath, with the type system (zek/types/type_print.h).
#pragma once

#include <cstdint>
#include <string>

#include "zek/support/installed_interface.h"
#include "zek/types/type_print.h"

struct type;
struct symbol;
class ui_file;
class typedef_hash;

// Extension-language type printers of one command: asked for the name of a
// type that no typedef table names.  Null when no extension language runs.
struct ext_lang_type_printers {
  const char *(*apply)(ext_lang_type_printers *printers, type *t) = nullptr;
};

// The extension languages' printers of one ptype or whatis, made at its
// start and ended at its end (the extension dispatch installs them); none.
class type_printer_interface {
 public:
  virtual ~type_printer_interface() = default;
  // The default: no extension language lends printers.
  virtual ext_lang_type_printers *begin();
  virtual void end(ext_lang_type_printers *printers);
};
type_printer_interface &type_printer_hooks();

struct print_offset_data {
  // Width of the offset column.
  static constexpr int indentation = 23;

  uint32_t offset_bitpos = 0;
  uint32_t end_bitpos = 0;

  void update(type *t, unsigned field_idx, ui_file *stream);
  void finish(type *t, int level, ui_file *stream);
  void maybe_print_hole(ui_file *stream, unsigned bitpos, const char *for_what);
};

void print_offset_hole(print_offset_data *data, ui_file *stream, unsigned bitpos,
                       const char *for_what);
void print_offset_update(print_offset_data *data, type *t, unsigned field_idx, ui_file *stream);
void print_offset_finish(print_offset_data *data, type *t, int level, ui_file *stream);

// Typedef tables.
typedef_hash *typedef_hash_new();
typedef_hash *typedef_hash_copy(const typedef_hash *table);
void typedef_hash_free(typedef_hash *table);
void typedef_hash_add_class(typedef_hash *table, type *t);
void typedef_hash_add_template_parameters(typedef_hash *table, type *t);
const char *typedef_hash_find(const type_print_options *flags, type *t);
const char *typedef_hash_find_global(const type_print_options *flags, type *t);

// Printing through the current language.
void print_typedef_current_language(type *t, symbol *new_symbol, ui_file *stream);
[[noreturn]] void default_typedef_print(type *t, symbol *new_symbol, ui_file *stream);
void print_type_scalar(type *t, int64_t val, ui_file *stream);
void print_unknown_return_type(ui_file *stream);
[[noreturn]] void error_unknown_type(const char *sym_print_name);

// The body of "ptype" (show 1) and "whatis" (show -1).
void whatis_exp(const char *exp, int show);

// The commands and the "set print type" settings.
void _initialize_typeprint();
