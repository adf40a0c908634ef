// C++ name utilities: splitting qualified names into scope components,
// canonical spellings with and without typedef substitution, the symbol
// name matchers and search-name hash of the C++ language, the class lookup
// of run-time type identification, overload candidate lists, and the one
// guarded way the debugger demangles a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zek/lang/language.h"

struct type;
struct symbol;
struct block;
struct lookup_name_info;
struct completion_match_result;

// Name splitting.
unsigned cp_first_component_length(const char *name);
unsigned cp_entire_prefix_len(const char *name);
// The last component of NAME at the outer level, up to its template
// arguments, parameters or tags; false when the brackets do not pair.
bool cp_outer_last_component(std::string_view name, std::string_view *part);
// The function name without scope and parameters; empty when the name does
// not parse.
std::string cp_unqualified_function_name(const char *name);
// Heap texts (free them), or null when the name does not parse.
char *cp_strip_parameter_list(const char *demangled_name);
char *cp_strip_parameters_for_completion(const char *name, bool completion_mode);
char *cxx_class_of_physname(const char *physname);
char *method_name_of_physname(const char *physname);

// Canonical spellings: empty when the text is already canonical or does not
// parse.  The finder gives the replacement name of a type, or null.
using canonicalization_ftype = const char *(type *t, void *data);
std::string cp_canonical_name_string(const char *text);
std::string cp_canonicalize_string_full(const char *text, canonicalization_ftype *finder,
                                        void *data);
std::string cp_canonical_string_no_finder(const char *text);

// Matching and hashing for the C++ language entry.
symbol_name_matcher_ftype cp_get_symbol_name_matcher(const lookup_name_info &lookup_name);
unsigned cxx_search_name_hash(const char *search_name);

// The class type a run-time type name denotes, or null after a warning.
type *cp_rtti_class_type(const char *name, const block *scope);

// Overload candidates.
std::vector<symbol *> make_overload_list(const char *func_name, const char *the_namespace);
void make_adl_overload_list(const std::vector<type *> &arg_types, const char *func_name,
                            std::vector<symbol *> *overload_list);

// Demangling: a heap text or null.  Options are the demangler's bits.
char *safe_demangle_name(const char *name, int options);
int cp_sniff_mangled_name(const char *mangled, char **demangled);
// The guard around any demangling function (tests give their own).
using demangle_ftype = char *(const char *name, int options);
char *guarded_demangle(const char *name, int options, demangle_ftype *demangler);
// The "maintenance catch-demangler-crashes" setting.
bool &catch_demangler_crashes();

// The subcommands of "maintenance cplus".
struct cmd_list;
cmd_list &maint_cplus_cmd_list();
// Puts the crash guard's flags back as at start-up (tests).
void reset_demangler_crash_state();

// Registers "info vtbl", "maintenance cplus" and the setting, and notes
// whether a crash may still dump core.
void _initialize_cp_support();
