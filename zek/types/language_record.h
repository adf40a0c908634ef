// The language record and the table's selection, beneath the values that
// read them: a language is a record of hooks over types, its printers and
// parsers above.  The language table (zek/lang) installs its selection once
// at load; until then each ask says what is missing.
#pragma once

#include <cstdint>

#include "zeksupport/language_code.h"

class zekarch;
class ui_file;
class completion_tracker;
struct type;
struct symbol;
struct block;
struct block_symbol;
struct value;
struct value_print_options;
struct type_print_options;
struct frame_info;
struct lookup_name_info;
struct completion_match_result;

// Whether a symbol's search name matches a lookup name; a match fills the
// completion result when one is given.
using symbol_name_matcher_ftype = bool (*)(const char *symbol_search_name,
                                           const lookup_name_info &lookup_name,
                                           completion_match_result *comp_match_res);
struct varobj_lang_ops;
class compile_instance;
struct exp_descriptor;
struct expression;
struct parser_state;
struct innermost_block_recorder;
struct language_defn;
struct operator_print_entry;

enum range_check_setting { range_check_off = 0, range_check_warn = 1, range_check_on = 2 };
enum array_order_setting { array_row_major = 0, array_column_major = 1 };
enum macro_style_setting { macro_expansion_no = 0, macro_expansion_c = 1 };
enum language_selection_mode { language_mode_auto = 0, language_mode_manual = 1 };

// Per language and architecture: the primitive types and what strings and
// booleans are made of.
struct language_arch_types {
  type **primitive_types;  // null-terminated
  symbol **primitive_type_symbols;
  type *string_char_type;
  const char *bool_type_name;
  type *bool_type_default;
};

// The operations a record gets unless it names its own.
int unknown_language_parse(parser_state *ps);
void no_post_parse(expression **exp, int void_context, int completing,
                   innermost_block_recorder *tracker);
// The symbol tables' transparent-type lookup, reached through the type
// lookup hooks.
type *default_transparent_type_lookup(const char *name);
// The values' reading of a variable by its address class.
value *default_read_var_value(symbol *var, const block *var_block, frame_info *frame);
const char *completion_word_breaks_default();
void print_array_index_default(value *index, ui_file *stream, const value_print_options *options);
int default_pass_by_reference(type *t);
// What a record that names none of these gets: the printers say
// "Language not supported.", the asks answer "none".
void language_no_char_printer(int c, type *t, ui_file *stream);
void language_no_string_printer(ui_file *stream, type *elttype, const uint8_t *bytes,
                                unsigned length, const char *encoding, int force_ellipses,
                                const value_print_options *options);
void language_no_escaped_char_printer(int c, type *t, ui_file *stream, int quoter);
void language_no_type_printer(type *t, const char *varstring, ui_file *stream, int show, int level,
                              const type_print_options *flags);
[[noreturn]] void default_typedef_print(type *t, symbol *new_symbol, ui_file *stream);
void language_no_contents_printer(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                                  int recurse, value *val, const value_print_options *options);
void language_no_value_printer(value *val, ui_file *stream, const value_print_options *options);
uint64_t language_no_trampoline(frame_info *frame, uint64_t pc);
// The symbol tables' answers (language_symbol_defaults, zek/lang/language.h).
block_symbol language_default_nonlocal_lookup(const language_defn *lang, const char *name,
                                              const block *scope, int domain);
char *language_no_demangling(const char *mangled, int options);
int language_no_mangled_name(const char *mangled, char **demangled);
char *language_no_class_name(const char *physname);
void language_default_completions(completion_tracker &tracker, int mode, int match_type,
                                  const char *text, const char *word, int code);
void language_no_primitive_types(zekarch *arch, language_arch_types *entry);
char *language_no_watch_location_text(type *t, uint64_t addr);
symbol_name_matcher_ftype language_default_name_matcher(const lookup_name_info &name);
void language_default_iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                                      bool (*callback)(symbol *sym, void *data), void *data);
unsigned language_default_name_hash(const char *search_name);
// Compiling: "No compiler support for language ..." for the current one.
[[noreturn]] compile_instance *language_no_compile_instance();
char *language_no_compile_program(compile_instance *inst, const char *input, zekarch *arch,
                                  const block *expr_block, uint64_t expr_pc);
bool language_no_string_type(type *t);
extern const exp_descriptor exp_descriptor_standard;
extern const operator_print_entry empty_op_print_tab[];
extern const varobj_lang_ops c_varobj_ops;

// A record states its names and what differs from these defaults; no
// operation is ever null, so no caller asks whether a record has one.
struct language_defn {
  const char *la_short_name = nullptr;
  const char *la_display_name = nullptr;
  language la_language = language_unknown;
  range_check_setting la_range_checking = range_check_off;
  case_sensitivity_setting la_case_mode = case_sensitive_on;
  array_order_setting la_array_order = array_row_major;
  macro_style_setting la_macro_style = macro_expansion_no;
  const char *const *la_file_suffixes = nullptr;
  const exp_descriptor *la_expression_ops = &exp_descriptor_standard;
  int (*la_parse_expression)(parser_state *ps) = unknown_language_parse;
  void (*la_after_parse)(expression **exp, int void_context, int completing,
                         innermost_block_recorder *tracker) = no_post_parse;
  void (*la_print_char_literal)(int c, type *t, ui_file *stream) = language_no_char_printer;
  void (*la_print_string_literal)(ui_file *stream, type *elttype, const uint8_t *bytes,
                                  unsigned length, const char *encoding, int force_ellipses,
                                  const value_print_options *options) = language_no_string_printer;
  void (*la_print_escaped_char)(int c, type *t, ui_file *stream,
                                int quoter) = language_no_escaped_char_printer;
  void (*la_print_type_decl)(type *t, const char *varstring, ui_file *stream, int show, int level,
                             const type_print_options *flags) = language_no_type_printer;
  void (*la_print_typedef_decl)(type *t, symbol *new_symbol,
                                ui_file *stream) = default_typedef_print;
  void (*la_print_value_contents)(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                                  int recurse, value *val, const value_print_options *options) =
      language_no_contents_printer;
  void (*la_print_value_top)(value *val, ui_file *stream,
                             const value_print_options *options) = language_no_value_printer;
  value *(*la_read_var_value)(symbol *var, const block *var_block,
                              frame_info *frame) = default_read_var_value;
  uint64_t (*la_skip_trampoline_code)(frame_info *frame, uint64_t pc) = language_no_trampoline;
  const char *la_this_name = nullptr;
  bool la_linkage_names_stored = false;
  block_symbol (*la_nonlocal_symbol_lookup)(const language_defn *lang, const char *name,
                                            const block *scope,
                                            int domain) = language_default_nonlocal_lookup;
  type *(*la_transparent_type_lookup)(const char *name) = default_transparent_type_lookup;
  char *(*la_demangle_name)(const char *mangled, int options) = language_no_demangling;
  int (*la_sniff_mangled_name)(const char *mangled, char **demangled) = language_no_mangled_name;
  char *(*la_class_name_of_physname)(const char *physname) = language_no_class_name;
  const operator_print_entry *la_operator_table = empty_op_print_tab;
  char la_c_style_arrays = 1;
  char la_string_lower_bound = 0;
  const char *(*la_word_break_chars)() = completion_word_breaks_default;
  void (*la_collect_completions)(completion_tracker &tracker, int mode, int match_type,
                                 const char *text, const char *word,
                                 int code) = language_default_completions;
  void (*la_setup_primitive_types)(zekarch *arch,
                                   language_arch_types *entry) = language_no_primitive_types;
  void (*la_print_array_index_prefix)(value *index, ui_file *stream,
                                      const value_print_options *options) =
      print_array_index_default;
  int (*la_pass_by_reference_test)(type *t) = default_pass_by_reference;
  char *(*la_watch_location_text)(type *t, uint64_t addr) = language_no_watch_location_text;
  symbol_name_matcher_ftype (*la_symbol_name_matcher)(const lookup_name_info &name) =
      language_default_name_matcher;
  void (*la_iterate_symbols)(const block *b, const lookup_name_info &name, int domain,
                             bool (*callback)(symbol *sym, void *data),
                             void *data) = language_default_iterate_symbols;
  unsigned (*la_name_hash)(const char *search_name) = language_default_name_hash;
  const varobj_lang_ops *la_varobj_language_ops = &c_varobj_ops;
  compile_instance *(*la_compile_instance)() = language_no_compile_instance;
  char *(*la_compile_program)(compile_instance *inst, const char *input, zekarch *arch,
                              const block *expr_block,
                              uint64_t expr_pc) = language_no_compile_program;
  bool (*la_string_type_test)(type *t) = language_no_string_type;
  const char *la_struct_too_deep_ellipsis = "{...}";
};

// The table's selection and per-architecture types, as the values ask them.
class language_selection {
 public:
  virtual ~language_selection() = default;
  virtual const language_defn *current();
  virtual language_selection_mode mode();
  virtual const language_defn *by_code(language code);
  // Makes the record of that code current; returns the previous code.
  virtual language select(language code);
  virtual const language_arch_types *arch_types(const language_defn *lang, zekarch *arch);
};

// The language table's selection, installed once at load; not session state.
void install_language_selection(language_selection &answers);

const language_defn *current_language();
language_selection_mode language_mode();
const language_defn *language_by_code(language code);
// Makes the record of that code current; returns the previous code.
language select_language(language code);

// Per-architecture types.
const language_arch_types *language_arch_info(const language_defn *lang, zekarch *arch);
type *language_string_char_type_for(const language_defn *lang, zekarch *arch);
type *language_boolean_type(const language_defn *lang, zekarch *arch);
type *language_primitive_type_by_name(const language_defn *lang, zekarch *arch, const char *name);
