// The fifteen language records, the current-language state with its three
// settings, and the default operations shared by several records.  A slot
// a record leaves out holds the common default (language_record.h).
#include "zek/lang/language.h"

#include <optional>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_language.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/typed_address.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/types/builtin_types.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_typeprint.h"
#include "zek/value/charset.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_namespace.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/lookup_name.h"
#include "zek/types/type_hooks.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/value/expprint.h"
#include "zek/value/varobj.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Keeps the table of languages, indexed by language code, and the one current selection that the
// rest of the program reads. Lookups by code pass through record_of, which prefers a record
// installed by a language's own module over the table's entry. Each change of the current language
// has to be followed by sync_range_and_case, so that range checking and case sensitivity follow it
// while they are automatic. Primitive types are built for an architecture on the first request and
// kept with it. _install_language connects the table to its users, and _initialize_language
// creates the commands and sets the starting state.
static const char zek_source_file[] = "zek/language";

const char lang_frame_mismatch_warn[] = "Warning: the current language does not match this frame.";

namespace {

// The printers of the "unknown" and "auto" records end here: a value or type printed while one of
// these is current raises an error that names the slot reached.
[[noreturn]] void unk_lang_fail(const char *name) {
  raise_error("internal error - unimplemented function %s called.", name);
}
void unk_lang_printchar(int, type *, ui_file *) { unk_lang_fail("unk_lang_printchar"); }
void unk_lang_printstr(ui_file *, type *, const uint8_t *, unsigned, const char *, int,
                       const value_print_options *) {
  unk_lang_fail("unk_lang_printstr");
}
void unk_lang_emit_char(int, type *, ui_file *, int) { unk_lang_fail("unk_lang_emit_char"); }
void unk_lang_print_type(type *, const char *, ui_file *, int, int, const type_print_options *) {
  unk_lang_fail("unk_lang_print_type");
}
void unk_lang_val_print(type *, int, uint64_t, ui_file *, int, value *,
                        const value_print_options *) {
  unk_lang_fail("unk_lang_val_print");
}
void unk_lang_value_print(value *, ui_file *, const value_print_options *) {
  unk_lang_fail("unk_lang_value_print");
}

// Each list ends with null, which stops the loop in register_language_file_extensions. Suffixes
// keep their case, so ".c" belongs to C and ".C" to C++.
const char *const c_suffixes[] = {".c", nullptr};
const char *const cplus_suffixes[] = {".C", ".cc", ".cp", ".cpp", ".cxx", ".c++", nullptr};
const char *const asm_suffixes[] = {".s", ".sx", ".S", nullptr};
const char *const objc_suffixes[] = {".m", nullptr};
const char *const d_suffixes[] = {".d", nullptr};
const char *const f_suffixes[] = {".f",   ".F",   ".for", ".FOR", ".ftn", ".FTN",
                                  ".fpp", ".FPP", ".f90", ".F90", ".f95", ".F95",
                                  ".f03", ".F03", ".f08", ".F08", nullptr};
const char *const pascal_suffixes[] = {".pas", ".p", ".pp", nullptr};
const char *const rust_suffixes[] = {".rs", nullptr};
const char *const ada_suffixes[] = {".adb", ".ads", ".a", ".ada", ".dg", nullptr};

}  // namespace

type *default_transparent_type_lookup(const char *name) {
  return current_type_lookup_hooks().find_transparent_type(name);
}

namespace {
// Shared end of the base answers of language_symbol_defaults: an operation that is not overridden
// raises "not supported" and does not return an empty result.
[[noreturn]] void no_symbol_tables() { raise_not_supported("The symbol tables"); }
// The object is fetched anew for each call, so the language_default_ functions below hold no
// pointer of their own.
language_symbol_defaults &symbol_default_hooks() {
  return *installed_interface<language_symbol_defaults>();
}
}  // namespace

// This and the next four methods are the base answers, in force for whatever the installed object
// does not override.
block_symbol language_symbol_defaults::nonlocal_symbol_lookup(const language_defn *, const char *,
                                                              const block *, int) {
  no_symbol_tables();
}
void language_symbol_defaults::collect_completions(completion_tracker &, int, int, const char *,
                                                   const char *, int) {
  no_symbol_tables();
}
symbol_name_matcher_ftype language_symbol_defaults::name_matcher(const lookup_name_info &) {
  no_symbol_tables();
}
void language_symbol_defaults::iterate_symbols(const block *, const lookup_name_info &, int,
                                               bool (*)(symbol *, void *), void *) {
  no_symbol_tables();
}
unsigned language_symbol_defaults::name_hash(const char *) { no_symbol_tables(); }

// A plain function over the installed object, as are the four that follow, so that the operation
// can be used where a function pointer is needed.
block_symbol language_default_nonlocal_lookup(const language_defn *lang, const char *name,
                                              const block *scope, int domain) {
  return symbol_default_hooks().nonlocal_symbol_lookup(lang, name, scope, domain);
}
void language_default_completions(completion_tracker &tracker, int mode, int match_type,
                                  const char *text, const char *word, int code) {
  symbol_default_hooks().collect_completions(tracker, mode, match_type, text, word, code);
}
symbol_name_matcher_ftype language_default_name_matcher(const lookup_name_info &name) {
  return symbol_default_hooks().name_matcher(name);
}
void language_default_iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                                      bool (*callback)(symbol *sym, void *data), void *data) {
  symbol_default_hooks().iterate_symbols(b, name, domain, callback, data);
}
unsigned language_default_name_hash(const char *search_name) {
  return symbol_default_hooks().name_hash(search_name);
}

// Holds just the closing row with null text, so a walk over the operators ends at once.
const operator_print_entry empty_op_print_tab[] = {{nullptr, OP_NULL, prec_none, 0}};

// Each record states what differs from the defaults of language_defn.

const language_defn unknown_language_defn = {
    .la_short_name = "unknown",
    .la_display_name = "Unknown",
    .la_language = language_unknown,
    .la_print_char_literal = unk_lang_printchar,
    .la_print_string_literal = unk_lang_printstr,
    .la_print_escaped_char = unk_lang_emit_char,
    .la_print_type_decl = unk_lang_print_type,
    .la_print_typedef_decl = default_typedef_print,
    .la_print_value_contents = unk_lang_val_print,
    .la_print_value_top = unk_lang_value_print,
    .la_skip_trampoline_code = unknown_language_skip_trampoline,
    .la_this_name = "this",
    .la_linkage_names_stored = true,
    .la_demangle_name = unknown_language_demangle,
    .la_class_name_of_physname = unknown_language_class_name,
    .la_setup_primitive_types = unknown_language_primitive_types,
    .la_string_type_test = default_string_type_test,
};

// The starting language. set_language_command recognises "auto" by the address of this record, not
// by its name, so the table has to point at this very object. Its printers are the failing ones of
// "unknown".
const language_defn auto_language_defn = {
    .la_short_name = "auto",
    .la_display_name = "Auto",
    .la_language = language_auto,
    .la_print_char_literal = unk_lang_printchar,
    .la_print_string_literal = unk_lang_printstr,
    .la_print_escaped_char = unk_lang_emit_char,
    .la_print_type_decl = unk_lang_print_type,
    .la_print_typedef_decl = default_typedef_print,
    .la_print_value_contents = unk_lang_val_print,
    .la_print_value_top = unk_lang_value_print,
    .la_skip_trampoline_code = unknown_language_skip_trampoline,
    .la_this_name = "this",
    .la_demangle_name = unknown_language_demangle,
    .la_class_name_of_physname = unknown_language_class_name,
    .la_setup_primitive_types = unknown_language_primitive_types,
    .la_string_type_test = default_string_type_test,
};

// The four base answers of this interface raise an error, so compiling code is refused until an
// object that overrides them is installed.
compile_instance *compile_language_interface::c_instance() {
  raise_not_supported("Compiling code");
}
char *compile_language_interface::c_program(compile_instance *, const char *, zekarch *,
                                            const block *, uint64_t) {
  raise_not_supported("Compiling code");
}
compile_instance *compile_language_interface::cplus_instance() {
  raise_not_supported("Compiling code");
}
char *compile_language_interface::cplus_program(compile_instance *, const char *, zekarch *,
                                                const block *, uint64_t) {
  raise_not_supported("Compiling code");
}

namespace {

// The wrappers below are what the C and C++ records store: a record slot takes a plain function,
// and each wrapper finds the installed object when it is called.
compile_language_interface &compile_language_hooks() {
  return *installed_interface<compile_language_interface>();
}

compile_instance *c_compile_instance() { return compile_language_hooks().c_instance(); }

char *c_compile_program(compile_instance *inst, const char *input, zekarch *arch,
                        const block *expr_block, uint64_t expr_pc) {
  return compile_language_hooks().c_program(inst, input, arch, expr_block, expr_pc);
}

compile_instance *cplus_compile_instance() { return compile_language_hooks().cplus_instance(); }

char *cplus_compile_program(compile_instance *inst, const char *input, zekarch *arch,
                            const block *expr_block, uint64_t expr_pc) {
  return compile_language_hooks().cplus_program(inst, input, arch, expr_block, expr_pc);
}

// The operations all six C-family records share, put over a record's own
// names and slots (which therefore leave these alone).
constexpr language_defn c_family(language_defn lang) {
  // The record arrives by value, so these assignments change a copy, which is returned. They come
  // after the caller's initialisers and therefore win over a value given there for the same slot.
  lang.la_macro_style = macro_expansion_c;
  lang.la_parse_expression = c_parse;
  lang.la_print_char_literal = c_print_char_literal;
  lang.la_print_string_literal = c_print_string_literal;
  lang.la_print_escaped_char = c_print_escaped_char;
  lang.la_print_typedef_decl = c_typedef_printer;
  lang.la_print_value_contents = c_print_value_contents;
  lang.la_print_value_top = c_print_value_top;
  lang.la_operator_table = c_op_print_tab;
  lang.la_watch_location_text = c_watch_location_text;
  lang.la_string_type_test = c_string_type_test;
  return lang;
}

}  // namespace

// constinit requires the record to be built during compilation, so it is complete before any
// start-up code runs and can be used from other initialisers.
constinit const language_defn c_language_defn = c_family({
    .la_short_name = "c",
    .la_display_name = "C",
    .la_language = language_c,
    .la_file_suffixes = c_suffixes,
    .la_expression_ops = &exp_descriptor_c,
    .la_print_type_decl = c_print_declaration,
    .la_linkage_names_stored = true,
    .la_setup_primitive_types = c_primitive_types_setup,
    .la_compile_instance = c_compile_instance,
    .la_compile_program = c_compile_program,
});

// Takes the shared C operations but brings its own symbol and type lookup, demangling, name
// matching and hashing, trampolines and pass-by-reference test, with "this" as the object's name.
// Its primitive types add bool and the wide characters.
constinit const language_defn cplus_language_defn = c_family({
    .la_short_name = "c++",
    .la_display_name = "C++",
    .la_language = language_cplus,
    .la_file_suffixes = cplus_suffixes,
    .la_expression_ops = &exp_descriptor_c,
    .la_print_type_decl = c_print_declaration,
    .la_skip_trampoline_code = cxx_abi_skip_trampoline,
    .la_this_name = "this",
    .la_nonlocal_symbol_lookup = cp_lookup_symbol_nonlocal,
    .la_transparent_type_lookup = cxx_find_transparent_type,
    .la_demangle_name = safe_demangle_name,
    .la_sniff_mangled_name = cp_sniff_mangled_name,
    .la_class_name_of_physname = cxx_class_of_physname,
    .la_setup_primitive_types = cxx_primitive_types_setup,
    .la_pass_by_reference_test = cxx_abi_pass_by_reference,
    .la_symbol_name_matcher = cp_get_symbol_name_matcher,
    .la_name_hash = cxx_search_name_hash,
    .la_varobj_language_ops = &cplus_varobj_ops,
    .la_compile_instance = cplus_compile_instance,
    .la_compile_program = cplus_compile_program,
});

// Assembly uses C's expressions, printers and primitive types. It differs from C by its names and
// suffixes and has no compile operations.
constinit const language_defn asm_language_defn = c_family({
    .la_short_name = "asm",
    .la_display_name = "assembly",
    .la_language = language_asm,
    .la_file_suffixes = asm_suffixes,
    .la_expression_ops = &exp_descriptor_c,
    .la_print_type_decl = c_print_declaration,
    .la_linkage_names_stored = true,
    .la_setup_primitive_types = c_primitive_types_setup,
});

// The same set-up as C under another name, without a suffix list or compile operations, so it is
// reached by name or code and not through a suffix given here.
constinit const language_defn minimal_language_defn = c_family({
    .la_short_name = "minimal",
    .la_display_name = "Minimal",
    .la_language = language_minimal,
    .la_expression_ops = &exp_descriptor_c,
    .la_print_type_decl = c_print_declaration,
    .la_linkage_names_stored = true,
    .la_setup_primitive_types = c_primitive_types_setup,
});

namespace {

// Serves while no Objective-C record is installed. It sets no expression operations, so that slot
// keeps the common default.
constinit const language_defn objc_standin_defn = c_family({
    .la_short_name = "objective-c",
    .la_display_name = "Objective-C",
    .la_language = language_objc,
    .la_file_suffixes = objc_suffixes,
    .la_print_type_decl = c_print_declaration,
    .la_this_name = "self",
    .la_setup_primitive_types = c_primitive_types_setup,
});

// Takes the C-family slots but names no type printer and no primitive types. Those keep the
// defaults, which must be callable, because arch_types runs the set-up slot of each table entry.
constinit const language_defn opencl_standin_defn = c_family({
    .la_short_name = "opencl",
    .la_display_name = "OpenCL C",
    .la_language = language_opencl,
    .la_expression_ops = &exp_descriptor_c,
});

}  // namespace

// The languages whose own parsers and printers arrive with their
// subsystems: the common defaults until then.
namespace {

const language_defn d_standin_defn = {
    .la_short_name = "d",
    .la_display_name = "D",
    .la_language = language_d,
    .la_file_suffixes = d_suffixes,
    .la_expression_ops = &exp_descriptor_c,
    .la_this_name = "this",
};

// Gives way to the installed Go record in record_of. The short name here still matters, because
// the "set language" values and language_code_of_name are read from the table entries.
const language_defn go_standin_defn = {
    .la_short_name = "go",
    .la_display_name = "Go",
    .la_language = language_go,
    .la_expression_ops = &exp_descriptor_c,
};

}  // namespace

namespace {

// Stand-ins for the records the roof installs at start-up (a program built
// without them still names the languages).
const language_defn f_standin_defn = {
    .la_short_name = "fortran",
    .la_display_name = "Fortran",
    .la_language = language_fortran,
    .la_range_checking = range_check_on,
    .la_case_mode = case_sensitive_off,
    .la_array_order = array_column_major,
    .la_file_suffixes = f_suffixes,
    .la_c_style_arrays = 0,
    .la_string_lower_bound = 1,
    .la_struct_too_deep_ellipsis = "(...)",
};

}  // namespace

namespace {

// Range checking is on and C-style arrays are off here, so even without Modula-2's own record a
// selection of it changes the automatic range setting.
const language_defn m2_standin_defn = {
    .la_short_name = "modula-2",
    .la_display_name = "Modula-2",
    .la_language = language_m2,
    .la_range_checking = range_check_on,
    .la_c_style_arrays = 0,
};

}  // namespace

namespace {

const language_defn pascal_standin_defn = {
    .la_short_name = "pascal",
    .la_display_name = "Pascal",
    .la_language = language_pascal,
    .la_range_checking = range_check_on,
    .la_file_suffixes = pascal_suffixes,
    .la_this_name = "this",
};

const language_defn rust_standin_defn = {
    .la_short_name = "rust",
    .la_display_name = "Rust",
    .la_language = language_rust,
    .la_range_checking = range_check_on,
    .la_file_suffixes = rust_suffixes,
};

}  // namespace

// Also replaced when an Ada record is installed, since roof_language covers Ada. Until then
// strings start at index 1 and overly deep structs print as "(...)".
const language_defn ada_language_defn = {
    .la_short_name = "ada",
    .la_display_name = "Ada",
    .la_language = language_ada,
    .la_file_suffixes = ada_suffixes,
    .la_linkage_names_stored = true,
    .la_c_style_arrays = 0,
    .la_string_lower_bound = 1,
    .la_struct_too_deep_ellipsis = "(...)",
};

// The order must match the language codes, because by_code indexes this table with the code
// itself. There must be no empty entry either, as the loops over the table use each pointer
// without a test. An installed record does not change the table, so code that wants the record in
// force goes through record_of.
const language_defn *const language_table[nr_languages] = {
    &unknown_language_defn, &auto_language_defn,    &c_language_defn,     &objc_standin_defn,
    &cplus_language_defn,   &d_standin_defn,        &go_standin_defn,     &f_standin_defn,
    &m2_standin_defn,       &asm_language_defn,     &pascal_standin_defn, &opencl_standin_defn,
    &rust_standin_defn,     &minimal_language_defn, &ada_language_defn,
};

namespace {

// The state's starting texts are picked by position, "auto" being index 3 here and index 2 in
// case_enums, so a new value must not shift them. The null ends each list.
const char *const range_enums[] = {"on", "off", "warn", "auto", nullptr};
const char *const case_enums[] = {"on", "off", "auto", nullptr};

// The selection state and the texts the three settings edit.
struct language_state {
  // Points at the record in force and is not null from the start. Assign it together with a call
  // of sync_range_and_case.
  const language_defn *current = &auto_language_defn;
  // The language the user has last been told about or has chosen; a quiet show_language_status
  // prints when current differs from it.
  const language_defn *expected = nullptr;
  // In automatic mode the current language may follow the selected frame; in manual mode
  // follow_frame_language leaves it alone.
  language_selection_mode lang_mode = language_mode_auto;
  language_selection_mode range = language_mode_auto;
  language_selection_mode casemode = language_mode_auto;
  // The range setting in effect, valid in both modes. In automatic mode it is a copy of the
  // current language's value.
  range_check_setting range_value = range_check_off;
  // Null until _initialize_language points it at an entry of language_enums; the "language"
  // setting edits it from then on.
  const char *language_text = nullptr;
  const char *range_text = range_enums[3];
  const char *case_text = case_enums[2];
  // "auto", "local", "unknown", the other twelve sorted, terminator.
  const char *language_enums[nr_languages + 3] = {};
  // Kept here because the setting is given a pointer to its characters, which must outlast the
  // initialiser.
  std::string language_doc;
  // Null until the first call of arch_types registers it.
  registry_data *arch_key = nullptr;
};

// Made on the first call, so it can be used from start-up code that runs before other objects of
// this program are constructed.
language_state &state() {
  static language_state s;
  return s;
}

// The record in force for a table entry: the installed one, if any.
const language_defn *record_of(const language_defn *lang) {
  // A language has no installed record in two cases: roof_language knows no interface for its
  // code, as for C, or the interface's record() answers null. Both fall back to the table entry,
  // so the result is null just when the argument was.
  roof_language_interface *roof = roof_language(lang->la_language);
  const language_defn *installed = roof ? roof->record() : nullptr;
  return installed ? installed : lang;
}

}  // namespace

// The base answer null means "no record of my own" and makes record_of keep the table's entry.
const language_defn *roof_language_interface::record() { return nullptr; }
const char *roof_language_interface::main_program_name() { return nullptr; }
// Without Ada's own rules the lookup name is used as it stands.
std::string ada_language_interface::lookup_text(const lookup_name_info &lookup) {
  return lookup.name();
}

ada_language_interface &ada_language_hooks() {
  return *installed_interface<ada_language_interface>();
}

// Lists the languages whose table entry can be replaced. C, C++, assembly, minimal, unknown and
// auto take the default branch and keep their table records. A new replaceable language needs a
// case here, or its installed record would go unnoticed.
roof_language_interface *roof_language(language code) {
  switch (code) {
    case language_ada:
      return &ada_language_hooks();
    case language_rust:
      return &rust_language_hooks();
    case language_fortran:
      return &fortran_language_hooks();
    case language_pascal:
      return &pascal_language_hooks();
    case language_d:
      return &d_language_hooks();
    case language_go:
      return &go_language_hooks();
    case language_m2:
      return &m2_language_hooks();
    case language_opencl:
      return &opencl_language_hooks();
    case language_objc:
      return &objc_language_hooks();
    default:
      return nullptr;
  }
}

const language_defn *expected_language() { return state().expected; }
void set_expected_language(const language_defn *lang) { state().expected = lang; }
// Changes the mode alone, not the current language, and returns the old mode so that a caller can
// put it back.
language_selection_mode set_language_mode(language_selection_mode mode) {
  language_selection_mode old = state().lang_mode;
  state().lang_mode = mode;
  return old;
}
language_selection_mode range_mode() { return state().range; }
language_selection_mode case_mode() { return state().casemode; }
// Returns the value in effect, already resolved when the mode is automatic, so callers need not
// look at range_mode first.
range_check_setting range_check() { return state().range_value; }

namespace {
// Every variable is read by its own language's reader.
class language_readers final : public variable_reader_interface {
 public:
  value *read_variable(symbol *var, const block *var_block, frame_info *frame) override {
    // The variable's own language picks the reader, whatever language is currently selected, so a
    // mixed program reads each variable by its own rules.
    const language_defn *lang = language_by_code(var->lang);
    zek_assert_as(lang != nullptr, "lang != NULL");
    return lang->la_read_var_value(var, var_block, frame);
  }
};

}  // namespace

namespace {

// The values read the selection and the per-architecture types through
// these answers.
class language_table_selection : public language_selection {
 public:
  const language_defn *current() override { return state().current; }
  language_selection_mode mode() override { return state().lang_mode; }
  const language_defn *by_code(language code) override {
    // The code is used directly as an index, so it has to be checked against the table's size
    // first.
    zek_assert(code >= 0 && code < nr_languages);
    return record_of(language_table[code]);
  }
  language select(language code) override {
    // The old code is returned for a caller that switches for a while and then switches back. The
    // selection mode is not touched, so selecting a language this way does not turn automatic mode
    // into manual.
    language previous = state().current->la_language;
    state().current = language_by_code(code);
    // Must come after the assignment, because it reads the new current record.
    sync_range_and_case();
    return previous;
  }
  const language_arch_types *arch_types(const language_defn *lang, zekarch *arch) override {
    language_state &s = state();
    // Registered without a builder: the block is filled below on demand, when the record of each
    // language can be asked for its types.
    if (s.arch_key == nullptr) s.arch_key = register_zekarch_data_post_init();
    auto *block = static_cast<language_arch_types *>(zekarch_data(arch, s.arch_key));
    // Built once per architecture, for the whole table at a time. A record installed after this
    // point does not rebuild it.
    if (block == nullptr) {
      block = static_cast<language_arch_types *>(
          obstack_alloc(zekarch_own_obstack(arch), sizeof(language_arch_types) * nr_languages));
      // Zeroing gives unset members a defined value. The set-up for "unknown" does not assign
      // bool_type_name, which therefore reads as null.
      std::memset(block, 0, sizeof(language_arch_types) * nr_languages);
      // Stored before the loop, so a set-up function that asks for this architecture's types gets
      // this block and does not start a second one.
      set_zekarch_data(arch, s.arch_key, block);
      for (const language_defn *entry : language_table) {
        const language_defn *l = record_of(entry);
        // Uses the record in force, so an installed Go record fills Go's entry with Go types.
        // Table entry and installed record share one slot, since the index is the language code.
        l->la_setup_primitive_types(arch, &block[l->la_language]);
      }
    }
    // Indexed by code and not by record address, so a caller holding either the table's entry or
    // the installed record gets the same types.
    return &block[lang->la_language];
  }
};

}  // namespace

const char *language_name_of(language code) { return language_by_code(code)->la_short_name; }

// Compares with the table's short names, case included. "local" is no record's name and means
// automatic selection. An unrecognised name gives language_unknown, the same answer as the name
// "unknown".
language language_code_of_name(const char *name) {
  for (const language_defn *lang : language_table)
    if (std::strcmp(lang->la_short_name, name) == 0) return lang->la_language;
  if (std::strcmp(name, "local") == 0) return language_auto;
  return language_unknown;
}

// Each setting follows the language just while its own mode is automatic, so a manual "set check
// range off" survives a change of language. With both automatic, the Fortran entry of the table
// gives range checking on and case sensitivity off.
void sync_range_and_case() {
  language_state &s = state();
  if (s.range == language_mode_auto) s.range_value = s.current->la_range_checking;
  // Case sensitivity lives in a variable of its own outside language_state, while the mode that
  // governs it is kept in the state.
  if (s.casemode == language_mode_auto) case_sensitivity = s.current->la_case_mode;
}

namespace {

// The language of the selected frame (selecting the innermost); unknown
// while there are no frames.
language frame_language() {
  // Callers take language_unknown as "nothing to follow or compare with", so a missing frame and a
  // frame of unknown language are treated alike.
  frame_info *frame = selected_frame_if_frames();
  return frame ? get_frame_language(frame) : language_unknown;
}
bool have_frames() { return frames_available(); }

void show_language_command(ui_file *file, int, cmd_list_element *, const char *) {
  language_state &s = state();
  if (s.lang_mode == language_mode_auto)
    printf_paged(file, "The current source language is \"auto; currently %s\".\n",
                 s.current->la_short_name);
  else
    printf_paged(file, "The current source language is \"%s\".\n", s.current->la_short_name);
  // The mismatch line is for manual mode, where the user's choice can differ from the frame's
  // language. It is not printed when the frame's language is unknown.
  if (have_frames()) {
    language flang = frame_language();
    if (flang != language_unknown && s.lang_mode == language_mode_manual &&
        flang != s.current->la_language)
      printf_paged(file, "%s\n", lang_frame_mismatch_warn);
  }
}

void set_language_command(const char *, int, cmd_list_element *) {
  language_state &s = state();
  // "local" has no table entry, so it is replaced by "auto" before the search. Later displays of
  // the setting then show "auto" as well.
  if (std::strcmp(s.language_text, "local") == 0) s.language_text = s.language_enums[0];
  for (const language_defn *lang : language_table) {
    if (std::strcmp(lang->la_short_name, s.language_text) != 0) continue;
    if (lang == &auto_language_defn) {
      // The mode is changed before a language is looked for, so automatic mode holds even if that
      // search falls back to the initial language.
      s.lang_mode = language_mode_auto;
      language flang = language_unknown;
      // Finding the frame can raise an error. That must not make the command fail, so it counts as
      // an unknown language.
      try {
        flang = frame_language();
      } catch (const zek_exception_error &) {
        flang = language_unknown;
      }
      // The frame's language comes first; with none known, the initial language supplied by the
      // symbol lookup is used.
      select_language(flang != language_unknown ? flang : symbol_lookup_hooks().initial_language());
    } else {
      s.lang_mode = language_mode_manual;
      s.current = record_of(lang);
      sync_range_and_case();
    }
    // The user asked for this change, so it is marked as known and a quiet status display does not
    // announce it again.
    s.expected = s.current;
    return;
  }
  // Reached when the text matches no short name in the table. The accepted values are built from
  // the same table, so this guards against the two drifting apart.
  raise_internal_error(zek_source_file, __LINE__,
                       "Couldn't find language `%s' in known languages list.", s.language_text);
}

void show_range_command(ui_file *file, int, cmd_list_element *, const char *) {
  language_state &s = state();
  if (s.range == language_mode_auto) {
    const char *tmp;
    // In automatic mode the setting's text is just "auto", so the value in effect has to be turned
    // into a word here.
    switch (s.range_value) {
      case range_check_on:
        tmp = "on";
        break;
      case range_check_off:
        tmp = "off";
        break;
      case range_check_warn:
        tmp = "warn";
        break;
      default:
        raise_internal_error(zek_source_file, __LINE__, "Unrecognized range check setting.");
    }
    printf_paged(file, "Range checking is \"auto; currently %s\".\n", tmp);
  } else {
    printf_paged(file, "Range checking is \"%s\".\n", s.range_text);
  }
  // In automatic mode the value is copied from the language and the two agree, so the warning
  // concerns manual settings.
  if (s.range_value != s.current->la_range_checking)
    report_warning("the current range check setting does not match the language.\n");
}

void set_range_command(const char *, int, cmd_list_element *) {
  language_state &s = state();
  // The command has already stored the chosen word in range_text; this turns it into a value and a
  // mode. A word other than "auto" makes the setting manual, which stops sync_range_and_case from
  // overwriting it.
  if (std::strcmp(s.range_text, "on") == 0) {
    s.range_value = range_check_on;
    s.range = language_mode_manual;
  } else if (std::strcmp(s.range_text, "warn") == 0) {
    s.range_value = range_check_warn;
    s.range = language_mode_manual;
  } else if (std::strcmp(s.range_text, "off") == 0) {
    s.range_value = range_check_off;
    s.range = language_mode_manual;
  } else if (std::strcmp(s.range_text, "auto") == 0) {
    // The mode has to be automatic before the sync, which otherwise would leave the value alone.
    // The early return skips the mismatch check, since the value now comes from the language
    // itself.
    s.range = language_mode_auto;
    sync_range_and_case();
    return;
  } else {
    raise_internal_error(zek_source_file, __LINE__, "Unrecognized range check setting: \"%s\"",
                         s.range_text);
  }
  if (s.range_value != s.current->la_range_checking)
    report_warning("the current range check setting does not match the language.\n");
}

void show_case_command(ui_file *file, int, cmd_list_element *, const char *) {
  language_state &s = state();
  // Works like the range display, except that the value shown comes from the separate
  // case_sensitivity variable.
  if (s.casemode == language_mode_auto) {
    const char *tmp;
    switch (case_sensitivity) {
      case case_sensitive_on:
        tmp = "on";
        break;
      case case_sensitive_off:
        tmp = "off";
        break;
      default:
        raise_internal_error(zek_source_file, __LINE__, "Unrecognized case-sensitive setting.");
    }
    printf_paged(file, "Case sensitivity in name search is \"auto; currently %s\".\n", tmp);
  } else {
    printf_paged(file, "Case sensitivity in name search is \"%s\".\n", s.case_text);
  }
  // Tells the user that a manual choice differs from what the language asks for, such as "on"
  // while the Fortran entry, with its case-insensitive names, is current.
  if (case_sensitivity != s.current->la_case_mode)
    report_warning("the current case sensitivity setting does not match the language.\n");
}

void set_case_command(const char *, int, cmd_list_element *) {
  language_state &s = state();
  // The same scheme as the range command: a fixed word sets the value and manual mode, "auto"
  // hands control back to the language and returns before the warning.
  if (std::strcmp(s.case_text, "on") == 0) {
    case_sensitivity = case_sensitive_on;
    s.casemode = language_mode_manual;
  } else if (std::strcmp(s.case_text, "off") == 0) {
    case_sensitivity = case_sensitive_off;
    s.casemode = language_mode_manual;
  } else if (std::strcmp(s.case_text, "auto") == 0) {
    s.casemode = language_mode_auto;
    sync_range_and_case();
    return;
  } else {
    raise_internal_error(zek_source_file, __LINE__, "Unrecognized case-sensitive setting: \"%s\"",
                         s.case_text);
  }
  if (case_sensitivity != s.current->la_case_mode)
    report_warning("the current case sensitivity setting does not match the language.\n");
}

void set_check_command(const char *, int) {
  // "set check" alone changes nothing; it prints a hint and the list of its subcommands.
  puts_unpaged("\"set check\" must be followed by the name of a check subcommand.\n", zek_stdout);
  print_help_list(&cli_lists.setchecklist, "set check ", class_none, zek_stdout);
}

void show_check_command(const char *, int from_tty) {
  show_settings_list(&cli_lists.showchecklist, from_tty, "show check ");
}

}  // namespace

void show_language_status(bool quiet) {
  language_state &s = state();
  // A quiet call speaks up just when the language has changed since the last report or choice, for
  // example after a frame switched it in automatic mode.
  if (quiet && s.expected == s.current) return;
  // Recorded before printing, so the same change is not announced twice.
  s.expected = s.current;
  printf_unpaged(zek_stdout, "Current language:  %s\n", s.language_text);
  // The show commands are called directly as ordinary functions; they ignore the command and value
  // arguments, so null will do.
  show_language_command(zek_stdout, 1, nullptr, nullptr);
  if (!quiet) {
    printf_unpaged(zek_stdout, "Range checking:    %s\n", s.range_text);
    show_range_command(zek_stdout, 1, nullptr, nullptr);
    printf_unpaged(zek_stdout, "Case sensitivity:  %s\n", s.case_text);
    show_case_command(zek_stdout, 1, nullptr, nullptr);
  }
}

// Asks the languages in table order and takes the first nonzero address, so an earlier language
// wins when two recognise the same pc. Zero means that no language saw a trampoline there.
uint64_t skip_language_trampolines(frame_info *frame, uint64_t pc) {
  for (const language_defn *entry : language_table) {
    const language_defn *lang = record_of(entry);
    if (uint64_t real = lang->la_skip_trampoline_code(frame, pc)) return real;
  }
  return 0;
}

char *language_demangle_name(const language_defn *lang, const char *mangled, int options) {
  // A missing language is accepted here and means no demangled name, whereas the sniffing function
  // below insists on one.
  if (lang == nullptr) return nullptr;
  return lang->la_demangle_name(mangled, options);
}

int language_sniff_from_mangled_name(const language_defn *lang, const char *mangled,
                                     char **demangled) {
  // The caller must supply a language; the result and *demangled come straight from that
  // language's own function.
  zek_assert_as(lang != nullptr, "lang != NULL");
  return lang->la_sniff_mangled_name(mangled, demangled);
}

char *language_class_name_of_physname(const language_defn *lang, const char *physname) {
  if (lang == nullptr) return nullptr;
  return lang->la_class_name_of_physname(physname);
}

// Decided by the language now current and not by the type's origin, so the answer for one type can
// change with the selection.
int language_pass_by_reference(type *t) { return current_language()->la_pass_by_reference_test(t); }

bool type_is_pointer_like(type *t) { return type_code_is_pointer_like(TYPE_CODE(t)); }

void report_range_error(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The message is formatted in full first so that va_end runs before raise_error can leave the
  // function by an exception.
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  // The effective range setting decides how serious the message is. With "off" it is still
  // printed, as a plain line on the error stream, and the caller goes on; with "warn" it becomes a
  // warning; with "on" it is an error and control does not come back.
  switch (range_check()) {
    case range_check_off:
      printf_paged(zek_stderr, "%s\n", text.c_str());
      return;
    case range_check_warn:
      // The finished text is passed as an argument to "%s" so that a percent sign in it is not
      // read as a format again.
      report_warning("%s", text.c_str());
      return;
    case range_check_on:
      raise_error("%s", text.c_str());
    default:
      raise_internal_error(zek_source_file, __LINE__, "bad switch");
  }
}

// Zero means that values of the type are not passed by hidden reference.
int default_pass_by_reference(type *) { return 0; }

// The underscore is missing from the list, so "my_var" completes as one word, while "obj.field" is
// broken at the dot.
const char *completion_word_breaks_default() { return " \t\n!@#$%^&*()+=|~`}{[]\"';:?/>.<,-"; }

bool default_string_type_test(type *t) {
  // Typedefs are resolved before the code is read and again after each reference is removed, so a
  // reference to a typedef of a string type still counts as a string.
  t = check_typedef(t);
  while (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return TYPE_CODE(t) == TYPE_CODE_STRING;
}

// Returns nonzero without reading any text or emitting an expression.
int unknown_language_parse(parser_state *) { return 1; }
// Zero is the "not a trampoline" answer, so skip_language_trampolines goes on to the next
// language.
uint64_t unknown_language_skip_trampoline(frame_info *, uint64_t) { return 0; }
char *unknown_language_class_name(const char *) { return nullptr; }
char *unknown_language_demangle(const char *mangled, int options) {
  return safe_demangle_name(mangled, options);
}

// Copies the list, in order, into memory of the architecture's obstack and closes it with null, so
// readers need no count. The one extra element in the size is for that null.
type **language_primitive_vector(zekarch *arch, std::initializer_list<type *> types) {
  auto *v = static_cast<type **>(
      obstack_alloc(zekarch_own_obstack(arch), sizeof(type *) * (types.size() + 1)));
  size_t i = 0;
  for (type *t : types) v[i++] = t;
  v[i] = nullptr;
  return v;
}

void unknown_language_primitive_types(zekarch *arch, language_arch_types *entry) {
  const builtin_types *bt = arch_builtin_types(arch);
  // With no language known, plain char and int stand in as the string element and the truth value.
  // The bool type name is left as the zeroed block has it.
  entry->string_char_type = bt->bt_char;
  entry->bool_type_default = bt->bt_int;
  // An empty list still gives a valid vector, one that holds just the closing null.
  entry->primitive_types = language_primitive_vector(arch, {});
}

void c_primitive_types_setup(zekarch *arch, language_arch_types *entry) {
  const builtin_types *bt = arch_builtin_types(arch);
  // Shared by C, assembly, minimal and the Objective-C entry. The vector holds twenty types and
  // has no bool among them.
  entry->primitive_types = language_primitive_vector(arch, {bt->bt_int,
                                                            bt->bt_long,
                                                            bt->bt_short,
                                                            bt->bt_char,
                                                            bt->bt_float,
                                                            bt->bt_double,
                                                            bt->bt_void,
                                                            bt->bt_long_long,
                                                            bt->bt_signed_char,
                                                            bt->bt_unsigned_char,
                                                            bt->bt_unsigned_short,
                                                            bt->bt_unsigned_int,
                                                            bt->bt_unsigned_long,
                                                            bt->bt_unsigned_long_long,
                                                            bt->bt_long_double,
                                                            bt->bt_complex,
                                                            bt->bt_double_complex,
                                                            bt->bt_decfloat,
                                                            bt->bt_decdouble,
                                                            bt->bt_declong});
  entry->string_char_type = bt->bt_char;
  // Without a name for a bool type, the default below, int, serves as the type of truth values.
  entry->bool_type_name = nullptr;
  entry->bool_type_default = bt->bt_int;
}

void cxx_primitive_types_setup(zekarch *arch, language_arch_types *entry) {
  const builtin_types *bt = arch_builtin_types(arch);
  // The twenty types of C plus bool, char16, char32 and wchar, twenty-four in all.
  entry->primitive_types = language_primitive_vector(arch, {bt->bt_int,
                                                            bt->bt_long,
                                                            bt->bt_short,
                                                            bt->bt_char,
                                                            bt->bt_float,
                                                            bt->bt_double,
                                                            bt->bt_void,
                                                            bt->bt_long_long,
                                                            bt->bt_signed_char,
                                                            bt->bt_unsigned_char,
                                                            bt->bt_unsigned_short,
                                                            bt->bt_unsigned_int,
                                                            bt->bt_unsigned_long,
                                                            bt->bt_unsigned_long_long,
                                                            bt->bt_long_double,
                                                            bt->bt_complex,
                                                            bt->bt_double_complex,
                                                            bt->bt_bool,
                                                            bt->bt_decfloat,
                                                            bt->bt_decdouble,
                                                            bt->bt_declong,
                                                            bt->bt_char16,
                                                            bt->bt_char32,
                                                            bt->bt_wchar});
  entry->string_char_type = bt->bt_char;
  // C++ names its bool type, in contrast to C, and has the built-in bool as the default behind
  // that name.
  entry->bool_type_name = "bool";
  entry->bool_type_default = bt->bt_bool;
}

void reset_language_state() {
  language_state &s = state();
  // Puts the selection back to its starting values. The per-architecture key, the list of names
  // and the help text stay, since the commands still point at them.
  s.current = &auto_language_defn;
  s.expected = nullptr;
  s.lang_mode = s.range = s.casemode = language_mode_auto;
  // Before _initialize_language has run the list is empty, so the literal is used. The commands
  // compare the text by content, so either pointer works.
  s.language_text = s.language_enums[0] ? s.language_enums[0] : "auto";
  s.range_text = range_enums[3];
  s.case_text = case_enums[2];
  // The modes are automatic again by now, so this also takes range and case from the "auto"
  // record.
  sync_range_and_case();
}

void register_language_file_extensions() {
  static bool registered = false;
  // The flag makes repeated calls harmless: each suffix is handed to the symbol lookup once.
  if (registered) return;
  registered = true;
  // Reads the table's own entries and not the installed records, so a suffix has to be listed in
  // the table's record to take effect. A language without a list is skipped.
  for (const language_defn *lang : language_table)
    for (const char *const *suffix = lang->la_file_suffixes; suffix && *suffix; ++suffix)
      symbol_lookup_hooks().add_extension_language(*suffix, lang->la_language);
}

void _initialize_language() {
  register_language_file_extensions();
  language_state &s = state();
  // The "check" prefixes come first because the range setting below is added to their subcommand
  // lists.
  cmd_list_element *set_check = add_prefix_command(
      "check", class_none, set_check_command, "Set the status of the type/range checker.",
      &cli_lists.setchecklist, "set check ", 0, &cli_lists.setlist);
  // The short forms "c" and "ch" are tied to "check" by name, although "case-sensitive" in the
  // same list also starts with "c".
  add_alias_cmd("c", set_check, class_none, 1, &cli_lists.setlist);
  add_alias_cmd("ch", set_check, class_none, 1, &cli_lists.setlist);
  cmd_list_element *show_check = add_prefix_command(
      "check", class_none, show_check_command, "Show the status of the type/range checker.",
      &cli_lists.showchecklist, "show check ", 0, &cli_lists.showlist);
  add_alias_cmd("c", show_check, class_none, 1, &cli_lists.showlist);
  add_alias_cmd("ch", show_check, class_none, 1, &cli_lists.showlist);

  // Goes into the lists of "set check" and "show check", unlike case-sensitive and language, which
  // sit directly under "set" and "show".
  add_setshow_enum_setting("range", class_support, range_enums, &s.range_text,
                           "Set range checking (on/warn/off/auto).",
                           "Show range checking (on/warn/off/auto).", nullptr, set_range_command,
                           show_range_command, &cli_lists.setchecklist, &cli_lists.showchecklist);
  add_setshow_enum_setting("case-sensitive", class_support, case_enums, &s.case_text,
                           "Set case sensitivity in name search (on/off/auto).",
                           "Show case sensitivity in name search (on/off/auto).",
                           "For Fortran the default is off; for other languages the default is on.",
                           set_case_command, show_case_command, &cli_lists.setlist,
                           &cli_lists.showlist);

  // "auto", "local", "unknown", then the other short names in byte order.
  std::vector<const char *> names;
  // Unknown and auto are left out here because their words are put at the front of the list by
  // hand.
  for (const language_defn *lang : language_table)
    if (lang->la_language != language_unknown && lang->la_language != language_auto)
      names.push_back(lang->la_short_name);
  // Compares the characters; without the comparison function the sort would order the pointers by
  // address. Byte order puts "c" before "c++".
  std::sort(names.begin(), names.end(),
            [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
  // Three fixed words, thirteen sorted names and the closing null fill 17 of the 18 places. "auto"
  // must stay first, as set_language_command and reset_language_state take it from index 0.
  size_t n = 0;
  s.language_enums[n++] = "auto";
  s.language_enums[n++] = "local";
  s.language_enums[n++] = "unknown";
  for (const char *name : names) s.language_enums[n++] = name;
  s.language_enums[n] = nullptr;

  s.language_doc =
      "Set the current source language.\nThe currently understood settings are:\n\n"
      "local or auto    Automatic setting based on source file";
  for (const language_defn *lang : language_table) {
    if (lang->la_language == language_unknown || lang->la_language == language_auto) continue;
    char line[128];
    // Capitalises the first letter of the short name and does not use the display name: "ada"
    // gives "Use the Ada language" and "asm" gives "Use the Asm language". A longer line would be
    // cut to the buffer and not overrun it.
    std::snprintf(line, sizeof line, "\n%-16s Use the %c%s language", lang->la_short_name,
                  std::toupper(static_cast<unsigned char>(lang->la_short_name[0])),
                  lang->la_short_name + 1);
    s.language_doc += line;
  }
  // The list, the chosen text and the help text are handed over as pointers into the state, which
  // lives until the program ends. List and help must be complete before this call.
  add_setshow_enum_setting("language", class_support, s.language_enums, &s.language_text,
                           s.language_doc.c_str(), "Show the current source language.", nullptr,
                           set_language_command, show_language_command, &cli_lists.setlist,
                           &cli_lists.showlist);

  // The setting's text becomes valid here, after the list it points into has been filled.
  s.language_text = s.language_enums[0];
  s.range_text = range_enums[3];
  s.case_text = case_enums[2];
  s.current = &auto_language_defn;
  // Brings range and case into line with the record just made current.
  sync_range_and_case();
}

void language_startup_select_c() {
  // Selecting does not touch the mode, so the program starts in C but is still free to follow the
  // first frame's language.
  select_language(language_c);
  // The start-up choice counts as known, so a quiet status display does not report it as a change.
  state().expected = state().current;
}

namespace {

// The frames and the architecture's defaults ask the table through these
// answers.
class language_table_frame_answers : public arch_language {
 public:
  int pass_by_reference(type *t) override { return language_pass_by_reference(t); }
  void follow_frame_language(language lang) override {
    // Switches when the frame's language is known, differs from the current one and the mode is
    // automatic. The expected language is left alone, so the next quiet show_language_status
    // reports the change.
    if (lang != current_language()->la_language && lang != language_unknown &&
        language_mode() == language_mode_auto)
      select_language(lang);
  }
  const char *auto_target_charset() override { return auto_target_charset_name(); }
};

}  // namespace

void _install_language() {
  // The language start-up selected, through the selection so range and case
  // checking follow it.
  register_session_reset([start = std::optional<language>()]() mutable {
    // The first run of this hook records the current language, and later runs select it again. The
    // lambda is mutable so that the captured value is kept from one run to the next.
    if (start)
      select_language(*start);
    else
      start = state().current->la_language;
  });
  // The three answer objects are static because their users call them long after this function has
  // returned.
  static language_readers answers;
  install_hooks<variable_reader_interface>(answers);
  static language_table_selection language_selection_answers;
  install_language_selection(language_selection_answers);
  static language_table_frame_answers arch_language_answers;
  install_arch_language(arch_language_answers);
}

// This and the accessors that follow give roof_language the object installed for each language.
// They dereference it at once, so an object has to be in place; one that keeps the base record()
// answer leaves the table's entry in force.
rust_language_interface &rust_language_hooks() {
  return *installed_interface<rust_language_interface>();
}

fortran_language_interface &fortran_language_hooks() {
  return *installed_interface<fortran_language_interface>();
}

pascal_language_interface &pascal_language_hooks() {
  return *installed_interface<pascal_language_interface>();
}

d_language_interface &d_language_hooks() { return *installed_interface<d_language_interface>(); }

go_language_interface &go_language_hooks() { return *installed_interface<go_language_interface>(); }

m2_language_interface &m2_language_hooks() { return *installed_interface<m2_language_interface>(); }

opencl_language_interface &opencl_language_hooks() {
  return *installed_interface<opencl_language_interface>();
}

objc_language_interface &objc_language_hooks() {
  return *installed_interface<objc_language_interface>();
}
