// The language table: one constant record per source language with its
// defaults and the operations that parse, print and look up names for it,
// the current language and the "language", "check range" and
// "case-sensitive" settings that choose it.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "zeksupport/attributes.h"
#include "zeksupport/language_code.h"
#include "zek/support/installed_interface.h"
#include "zek/types/language_record.h"

extern const language_defn unknown_language_defn, auto_language_defn, c_language_defn,
    cplus_language_defn, asm_language_defn, minimal_language_defn, ada_language_defn;

// The fixed table, indexed by language code.
extern const language_defn *const language_table[nr_languages];
// The symbol tables' lookups, completions, name matching and name hashes,
// for the records that name none of their own.
class language_symbol_defaults {
 public:
  virtual ~language_symbol_defaults() = default;
  virtual block_symbol nonlocal_symbol_lookup(const language_defn *lang, const char *name,
                                              const block *scope, int domain);
  virtual void collect_completions(completion_tracker &tracker, int mode, int match_type,
                                   const char *text, const char *word, int code);
  virtual symbol_name_matcher_ftype name_matcher(const lookup_name_info &name);
  virtual void iterate_symbols(const block *b, const lookup_name_info &name, int domain,
                               bool (*callback)(symbol *sym, void *data), void *data);
  virtual unsigned name_hash(const char *search_name);
};

// A language on the roof, whose own subsystem installs its interface at
// load: its record then stands for the table's placeholder of its code in
// lookups by code and the language setting, and it finds the main
// program's name where the language can (Ada, D, Go, Pascal).  Without it
// the placeholder names the language and nothing else answers for it.
class roof_language_interface {
 public:
  virtual ~roof_language_interface() = default;
  // The language's record; null leaves the placeholder.
  virtual const language_defn *record();
  // The main program's name as the language finds it; null for none.
  virtual const char *main_program_name();
};
class ada_language_interface : public roof_language_interface {
 public:
  // The encoded form of a lookup name, which Ada symbols are hashed and
  // ordered by; the default is the name as given.
  virtual std::string lookup_text(const lookup_name_info &lookup);
};
ada_language_interface &ada_language_hooks();
class rust_language_interface : public roof_language_interface {};
rust_language_interface &rust_language_hooks();
class fortran_language_interface : public roof_language_interface {};
fortran_language_interface &fortran_language_hooks();
class pascal_language_interface : public roof_language_interface {};
pascal_language_interface &pascal_language_hooks();
class d_language_interface : public roof_language_interface {};
d_language_interface &d_language_hooks();
class go_language_interface : public roof_language_interface {};
go_language_interface &go_language_hooks();
class m2_language_interface : public roof_language_interface {};
m2_language_interface &m2_language_hooks();
class opencl_language_interface : public roof_language_interface {};
opencl_language_interface &opencl_language_hooks();
class objc_language_interface : public roof_language_interface {};
objc_language_interface &objc_language_hooks();
// The interface of the language of CODE on the roof; null for the core's.
roof_language_interface *roof_language(language code);

// The answers of a language on the roof whose record is all it installs.
template <typename Interface>
class roof_language_record final : public Interface {
 public:
  explicit roof_language_record(const language_defn *record) : record_(record) {}
  const language_defn *record() override { return record_; }

 private:
  const language_defn *record_;
};

// The compile feature's instances and programs for C and C++ (compile,
// above this floor, installs them at initialisation); until then each
// raises "Compiling code is not supported by this build.".
class compile_language_interface {
 public:
  virtual ~compile_language_interface() = default;
  virtual compile_instance *c_instance();
  virtual char *c_program(compile_instance *inst, const char *input, zekarch *arch,
                          const block *expr_block, uint64_t expr_pc);
  virtual compile_instance *cplus_instance();
  virtual char *cplus_program(compile_instance *inst, const char *input, zekarch *arch,
                              const block *expr_block, uint64_t expr_pc);
};

extern const char lang_frame_mismatch_warn[];

// The selection state beyond what the values read (zek/types/language_record.h).
const language_defn *expected_language();
void set_expected_language(const language_defn *lang);
// Returns the previous mode.
language_selection_mode set_language_mode(language_selection_mode mode);
language_selection_mode range_mode();
language_selection_mode case_mode();
range_check_setting range_check();

// Table access.
const char *language_name_of(language code);
language language_code_of_name(const char *name);
void sync_range_and_case();
void show_language_status(bool quiet);

// Dispatch.
uint64_t skip_language_trampolines(frame_info *frame, uint64_t pc);
char *language_demangle_name(const language_defn *lang, const char *mangled, int options);
int language_sniff_from_mangled_name(const language_defn *lang, const char *mangled,
                                     char **demangled);
char *language_class_name_of_physname(const language_defn *lang, const char *physname);
int language_pass_by_reference(type *t);
bool type_is_pointer_like(type *t);
void report_range_error(const char *fmt, ...) ZEK_PRINTF(1, 2);

// Defaults behind the slots.
bool default_string_type_test(type *t);
uint64_t unknown_language_skip_trampoline(frame_info *frame, uint64_t pc);
char *unknown_language_class_name(const char *physname);
char *unknown_language_demangle(const char *mangled, int options);
// TYPES in the architecture's obstack, null-terminated, for primitive_types.
type **language_primitive_vector(zekarch *arch, std::initializer_list<type *> types);
void unknown_language_primitive_types(zekarch *arch, language_arch_types *entry);
void c_primitive_types_setup(zekarch *arch, language_arch_types *entry);
void cxx_primitive_types_setup(zekarch *arch, language_arch_types *entry);

// Registers the settings; makes the auto record current.
// Enters every language's file-name extensions into the extension table
// (once; later calls do nothing).
void register_language_file_extensions();
void _initialize_language();
// Start-up: C current, still in automatic mode.
void language_startup_select_c();
// Puts the selection state back as after initialisation (tests).
void reset_language_state();
