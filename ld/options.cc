// The command line of ld: the option table (one row per spelling, in help
// order), the getopt tables and --help built from it, and the parser that
// applies each option.  The emulation sees every option first and may add
// its own.
#include "ld/options.h"

#include <getopt.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "ld/callbacks.h"
#include "ld/emul/emulation.h"
#include "ld/lang/layout.h"
#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/lang/versions.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/plugin.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/search.h"
#include "libmoru/demangle.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/exit_handlers.h"
#include "libmoru/owned_state_make.h"
#include "toolchain_config.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/target.h"

namespace {

// Private codes, one per option that has no short letter of its own.
enum option_code : int {
  // Private codes start above the ASCII range, so none can equal a letter that getopt returns for
  // a short option, nor the 1 it returns for a plain word. The values run on without gaps up to
  // code_last, which parse_link_options uses as its upper bound. A new code must go before
  // code_last's alias of the final entry, or that alias must move with it.
  code_first_private = 150,
  code_no_export_dynamic = code_first_private,
  code_eb,
  code_el,
  code_no_dynamic_linker,
  code_sysroot,
  code_no_omagic,
  code_plugin,
  code_plugin_opt,
  code_ignored,
  code_strip_discarded,
  code_no_strip_discarded,
  code_default_script,
  code_require_defined,
  code_unique,
  code_ur,
  code_discard_none,
  code_accept_unknown_arch,
  code_no_accept_unknown_arch,
  code_as_needed,
  code_no_as_needed,
  code_assert,
  code_bdynamic,
  code_bstatic,
  code_bsymbolic,
  code_bsymbolic_functions,
  code_check_sections,
  code_no_check_sections,
  code_copy_needed,
  code_no_copy_needed,
  code_cref,
  code_defsym,
  code_demangle,
  code_embedded_relocs,
  code_fatal_warnings,
  code_no_fatal_warnings,
  code_fini,
  code_force_exe_suffix,
  code_gc_sections,
  code_no_gc_sections,
  code_print_gc_sections,
  code_no_print_gc_sections,
  code_hash_size,
  code_help,
  code_init,
  code_map,
  code_no_define_common,
  code_no_demangle,
  code_no_keep_memory,
  code_no_undefined,
  code_allow_shlib_undefined,
  code_no_allow_shlib_undefined,
  code_allow_multiple_definition,
  code_no_undefined_version,
  code_default_symver,
  code_default_imported_symver,
  code_no_warn_mismatch,
  code_no_warn_search_mismatch,
  code_no_whole_archive,
  code_noinhibit_exec,
  code_nostdlib,
  code_oformat,
  code_print_output_format,
  code_print_sysroot,
  code_reduce_memory_overheads,
  code_relax,
  code_no_relax,
  code_retain_symbols_file,
  code_rpath,
  code_rpath_link,
  code_shared,
  code_pie,
  code_sort_common,
  code_sort_section,
  code_spare_dynamic_tags,
  code_split_by_file,
  code_split_by_reloc,
  code_stats,
  code_target_help,
  code_task_link,
  code_traditional_format,
  code_section_start,
  code_tbss,
  code_tdata,
  code_ttext,
  code_ttext_segment,
  code_trodata_segment,
  code_tldata_segment,
  code_unresolved_symbols,
  code_verbose,
  code_version_script,
  code_version_exports_section,
  code_dynamic_list_data,
  code_dynamic_list_cpp_new,
  code_dynamic_list_cpp_typeinfo,
  code_dynamic_list,
  code_warn_common,
  code_warn_constructors,
  code_warn_multiple_gp,
  code_warn_once,
  code_warn_section_align,
  code_warn_shared_textrel,
  code_warn_alternate_em,
  code_warn_unresolved_symbols,
  code_error_unresolved_symbols,
  code_whole_archive,
  code_wrap,
  code_ignore_unresolved_symbol,
  code_push_state,
  code_pop_state,
  code_print_memory_usage,
  code_orphan_handling,
  code_version,
  code_last = code_version,
};

// These short names keep a table row on one or two lines. N, R and O say whether the option takes
// no, a required or an optional argument.
constexpr option_argument N = arg_none;
constexpr option_argument R = arg_required;
constexpr option_argument O = arg_optional;
// D1, D2 and X2 give the dashes shown in help. D1 and D2 rows go into the same getopt table and
// are accepted with one dash or two, while X2 rows are matched only after two dashes. NH rows
// parse as D2 rows do but are left out of --help.
constexpr option_dashes D1 = one_dash;
constexpr option_dashes D2 = two_dashes;
constexpr option_dashes X2 = exactly_two_dashes;
constexpr option_dashes NH = no_help;

}  // namespace

// The columns are long name, argument kind, code, short letter, help argument, help text and
// dashes. The code is what getopt returns for the long name, while the short letter returns
// itself. So --version yields code_version but -v yields 'v', and -i yields 'i' although its row
// says 'r'. Row order matters: a row with null help text is printed as an alias of the nearest row
// above that has text. A long name holding "=<...>" still matches, because getopt accepts
// "--sysroot=DIR" as an unambiguous prefix of it.
const ld_option_row ld_options[] = {
    {nullptr, R, 'a', 'a', "KEYWORD", "Shared library control for HP/UX compatibility", D1},
    {"architecture", R, 'A', 'A', "ARCH", "Set architecture", D2},
    {"format", R, 'b', 'b', "TARGET", "Specify target for following input files", D2},
    {"mri-script", R, 'c', 'c', "FILE", "Read MRI format linker script", D2},
    {"dc", N, 'd', 'd', nullptr, "Force common symbols to be defined", D1},
    {"dp", N, 'd', '\0', nullptr, nullptr, D1},
    {"entry", R, 'e', 'e', "ADDRESS", "Set start address", D2},
    {"export-dynamic", N, 'E', 'E', nullptr, "Export all dynamic symbols", D2},
    {"no-export-dynamic", N, code_no_export_dynamic, '\0', nullptr,
     "Undo the effect of --export-dynamic", D2},
    {"EB", N, code_eb, '\0', nullptr, "Link big-endian objects", D1},
    {"EL", N, code_el, '\0', nullptr, "Link little-endian objects", D1},
    {"auxiliary", R, 'f', 'f', "SHLIB", "Auxiliary filter for shared object symbol table", D2},
    {"filter", R, 'F', 'F', "SHLIB", "Filter for shared object symbol table", D2},
    {nullptr, N, 'g', 'g', nullptr, "Ignored", D1},
    {"gpsize", R, 'G', 'G', "SIZE", "Small data size (if no size, same as --shared)", D2},
    {"soname", R, 'h', 'h', "FILENAME", "Set internal name of shared library", D1},
    {"dynamic-linker", R, 'I', 'I', "PROGRAM", "Set PROGRAM as the dynamic linker to use", D2},
    {"no-dynamic-linker", N, code_no_dynamic_linker, '\0', nullptr,
     "Produce an executable with no program interpreter header", D2},
    {"library", R, 'l', 'l', "LIBNAME", "Search for library LIBNAME", D2},
    {"library-path", R, 'L', 'L', "DIRECTORY", "Add DIRECTORY to library search path", D2},
    {"sysroot=<DIRECTORY>", R, code_sysroot, '\0', nullptr, "Override the default sysroot location",
     D2},
    {nullptr, R, 'm', 'm', "EMULATION", "Set emulation", D1},
    {"print-map", N, 'M', 'M', nullptr, "Print map file on standard output", D2},
    {"nmagic", N, 'n', 'n', nullptr, "Do not page align data", D2},
    {"omagic", N, 'N', 'N', nullptr, "Do not page align data, do not make text readonly", X2},
    {"no-omagic", N, code_no_omagic, '\0', nullptr, "Page align data, make text readonly", X2},
    {"output", R, 'o', 'o', "FILE", "Set output file name", X2},
    {nullptr, R, 'O', 'O', nullptr, "Optimize output file", D1},
    {"plugin", R, code_plugin, '\0', "PLUGIN", "Load named plugin", D1},
    {"plugin-opt", R, code_plugin_opt, '\0', "ARG", "Send arg to last-loaded plugin", D1},
    {"flto", O, code_ignored, '\0', nullptr, "Ignored for OCRA LTO option compatibility", D1},
    {"flto-partition=", R, code_ignored, '\0', nullptr, "Ignored for OCRA LTO option compatibility",
     D1},
    {"fuse-ld=", R, code_ignored, '\0', nullptr, "Ignored for OCRA linker option compatibility",
     D1},
    {"map-whole-files", O, code_ignored, '\0', nullptr, "Ignored for skarn option compatibility",
     D2},
    {"no-map-whole-files", O, code_ignored, '\0', nullptr, "Ignored for skarn option compatibility",
     D2},
    {"Qy", N, code_ignored, '\0', nullptr, "Ignored for SVR4 compatibility", D1},
    {"emit-relocs", N, 'q', 'q', nullptr, "Generate relocations in final output", D2},
    {"relocatable", N, 'r', 'r', nullptr, "Generate relocatable output", D2},
    {nullptr, N, 'r', 'i', nullptr, nullptr, D1},
    {"just-symbols", R, 'R', 'R', "FILE", "Just link symbols (if directory, same as --rpath)", D2},
    {"strip-all", N, 's', 's', nullptr, "Strip all symbols", D2},
    {"strip-debug", N, 'S', 'S', nullptr, "Strip debugging symbols", D2},
    {"strip-discarded", N, code_strip_discarded, '\0', nullptr,
     "Strip symbols in discarded sections", D2},
    {"no-strip-discarded", N, code_no_strip_discarded, '\0', nullptr,
     "Do not strip symbols in discarded sections", D2},
    {"trace", N, 't', 't', nullptr, "Trace file opens", D2},
    {"script", R, 'T', 'T', "FILE", "Read linker script", D2},
    {"default-script", R, code_default_script, '\0', "FILE", "Read default linker script", D2},
    {"dT", R, code_default_script, '\0', nullptr, nullptr, D1},
    {"undefined", R, 'u', 'u', "SYMBOL", "Start with undefined reference to SYMBOL", D2},
    {"require-defined", R, code_require_defined, '\0', "SYMBOL",
     "Require SYMBOL be defined in the final output", D2},
    {"unique", O, code_unique, '\0', "[=SECTION]", "Don't merge input [SECTION | orphan] sections",
     D2},
    {"Ur", N, code_ur, '\0', nullptr, "Build global constructor/destructor tables", D1},
    {"version", N, code_version, 'v', nullptr, "Print version information", D2},
    {nullptr, N, 'V', 'V', nullptr, "Print version and emulation information", D1},
    {"discard-all", N, 'x', 'x', nullptr, "Discard all local symbols", D2},
    {"discard-locals", N, 'X', 'X', nullptr, "Discard temporary local symbols (default)", D2},
    {"discard-none", N, code_discard_none, '\0', nullptr, "Don't discard any local symbols", D2},
    {"trace-symbol", R, 'y', 'y', "SYMBOL", "Trace mentions of SYMBOL", D2},
    {nullptr, R, 'Y', 'Y', "PATH", "Default search path for Solaris compatibility", D1},
    {"start-group", N, '(', '(', nullptr, "Start a group", D2},
    {"end-group", N, ')', ')', nullptr, "End a group", D2},
    {"accept-unknown-input-arch", N, code_accept_unknown_arch, '\0', nullptr,
     "Accept input files whose architecture cannot be determined", D2},
    {"no-accept-unknown-input-arch", N, code_no_accept_unknown_arch, '\0', nullptr,
     "Reject input files whose architecture is unknown", D2},
    {"add-needed", N, code_copy_needed, '\0', nullptr, nullptr, NH},
    {"no-add-needed", N, code_no_copy_needed, '\0', nullptr, nullptr, NH},
    {"as-needed", N, code_as_needed, '\0', nullptr,
     "Only set DT_NEEDED for following dynamic libs if used", D2},
    {"no-as-needed", N, code_no_as_needed, '\0', nullptr,
     "Always set DT_NEEDED for dynamic libraries mentioned on\n"
     "                                the command line",
     D2},
    {"assert", R, code_assert, '\0', "KEYWORD", "Ignored for SunOS compatibility", D1},
    {"Bdynamic", N, code_bdynamic, '\0', nullptr, "Link against shared libraries", D1},
    {"dy", N, code_bdynamic, '\0', nullptr, nullptr, D1},
    {"call_shared", N, code_bdynamic, '\0', nullptr, nullptr, D1},
    {"Bstatic", N, code_bstatic, '\0', nullptr, "Do not link against shared libraries", D1},
    {"dn", N, code_bstatic, '\0', nullptr, nullptr, D1},
    {"non_shared", N, code_bstatic, '\0', nullptr, nullptr, D1},
    {"static", N, code_bstatic, '\0', nullptr, nullptr, D1},
    {"Bsymbolic", N, code_bsymbolic, '\0', nullptr, "Bind global references locally", D1},
    {"Bsymbolic-functions", N, code_bsymbolic_functions, '\0', nullptr,
     "Bind global function references locally", D1},
    {"check-sections", N, code_check_sections, '\0', nullptr,
     "Check section addresses for overlaps (default)", D2},
    {"no-check-sections", N, code_no_check_sections, '\0', nullptr,
     "Do not check section addresses for overlaps", D2},
    {"copy-dt-needed-entries", N, code_copy_needed, '\0', nullptr,
     "Copy DT_NEEDED links mentioned inside DSOs that follow", D2},
    {"no-copy-dt-needed-entries", N, code_no_copy_needed, '\0', nullptr,
     "Do not copy DT_NEEDED links mentioned inside DSOs that follow", D2},
    {"cref", N, code_cref, '\0', nullptr, "Output cross reference table", D2},
    {"defsym", R, code_defsym, '\0', "SYMBOL=EXPRESSION", "Define a symbol", D2},
    {"demangle", O, code_demangle, '\0', "[=STYLE]", "Demangle symbol names [using STYLE]", D2},
    {"embedded-relocs", N, code_embedded_relocs, '\0', nullptr, "Generate embedded relocs", D2},
    {"fatal-warnings", N, code_fatal_warnings, '\0', nullptr, "Treat warnings as errors", D2},
    {"no-fatal-warnings", N, code_no_fatal_warnings, '\0', nullptr,
     "Do not treat warnings as errors (default)", D2},
    {"fini", R, code_fini, '\0', "SYMBOL", "Call SYMBOL at unload-time", D1},
    {"force-exe-suffix", N, code_force_exe_suffix, '\0', nullptr,
     "Force generation of file with .exe suffix", D2},
    {"gc-sections", N, code_gc_sections, '\0', nullptr, "Remove unused sections (on some targets)",
     D2},
    {"no-gc-sections", N, code_no_gc_sections, '\0', nullptr,
     "Don't remove unused sections (default)", D2},
    {"print-gc-sections", N, code_print_gc_sections, '\0', nullptr,
     "List removed unused sections on stderr", D2},
    {"no-print-gc-sections", N, code_no_print_gc_sections, '\0', nullptr,
     "Do not list removed unused sections", D2},
    {"hash-size=<NUMBER>", R, code_hash_size, '\0', nullptr,
     "Set default hash table size close to <NUMBER>", D2},
    {"help", N, code_help, '\0', nullptr, "Print option help", D2},
    {"init", R, code_init, '\0', "SYMBOL", "Call SYMBOL at load-time", D1},
    {"Map", R, code_map, '\0', "FILE", "Write a map file", D1},
    {"no-define-common", N, code_no_define_common, '\0', nullptr, "Do not define Common storage",
     D2},
    {"no-demangle", N, code_no_demangle, '\0', nullptr, "Do not demangle symbol names", D2},
    {"no-keep-memory", N, code_no_keep_memory, '\0', nullptr, "Use less memory and more disk I/O",
     D2},
    {"no-undefined", N, code_no_undefined, '\0', nullptr,
     "Do not allow unresolved references in object files", D2},
    {"allow-shlib-undefined", N, code_allow_shlib_undefined, '\0', nullptr,
     "Allow unresolved references in shared libraries", D2},
    {"no-allow-shlib-undefined", N, code_no_allow_shlib_undefined, '\0', nullptr,
     "Do not allow unresolved references in shared libs", D2},
    {"allow-multiple-definition", N, code_allow_multiple_definition, '\0', nullptr,
     "Allow multiple definitions", D2},
    {"no-undefined-version", N, code_no_undefined_version, '\0', nullptr,
     "Disallow undefined version", D2},
    {"default-symver", N, code_default_symver, '\0', nullptr, "Create default symbol version", D2},
    {"default-imported-symver", N, code_default_imported_symver, '\0', nullptr,
     "Create default symbol version for imported symbols", D2},
    {"no-warn-mismatch", N, code_no_warn_mismatch, '\0', nullptr,
     "Don't warn about mismatched input files", D2},
    {"no-warn-search-mismatch", N, code_no_warn_search_mismatch, '\0', nullptr,
     "Don't warn on finding an incompatible library", D2},
    {"no-whole-archive", N, code_no_whole_archive, '\0', nullptr, "Turn off --whole-archive", D2},
    {"noinhibit-exec", N, code_noinhibit_exec, '\0', nullptr,
     "Create an output file even if errors occur", D2},
    {"noinhibit_exec", N, code_noinhibit_exec, '\0', nullptr, nullptr, NH},
    {"nostdlib", N, code_nostdlib, '\0', nullptr,
     "Only use library directories specified on\n"
     "                                the command line",
     D1},
    {"oformat", R, code_oformat, '\0', "TARGET", "Specify target of output file", X2},
    {"print-output-format", N, code_print_output_format, '\0', nullptr,
     "Print default output format", D2},
    {"print-sysroot", N, code_print_sysroot, '\0', nullptr, "Print current sysroot", D2},
    {"qmagic", N, code_ignored, '\0', nullptr, "Ignored for Linux compatibility", D1},
    {"reduce-memory-overheads", N, code_reduce_memory_overheads, '\0', nullptr,
     "Reduce memory overheads, possibly taking much longer", D2},
    {"relax", N, code_relax, '\0', nullptr,
     "Reduce code size by using target specific optimizations", D2},
    {"no-relax", N, code_no_relax, '\0', nullptr,
     "Do not use relaxation techniques to reduce code size", D2},
    {"retain-symbols-file", R, code_retain_symbols_file, '\0', "FILE",
     "Keep only symbols listed in FILE", D2},
    {"rpath", R, code_rpath, '\0', "PATH", "Set runtime shared library search path", D1},
    {"rpath-link", R, code_rpath_link, '\0', "PATH", "Set link time shared library search path",
     D1},
    {"shared", N, code_shared, '\0', nullptr, "Create a shared library", D1},
    {"Bshareable", N, code_shared, '\0', nullptr, nullptr, D1},
    {"pie", N, code_pie, '\0', nullptr, "Create a position independent executable", D1},
    {"pic-executable", N, code_pie, '\0', nullptr, nullptr, D2},
    {"sort-common", O, code_sort_common, '\0', "[=ascending|descending]",
     "Sort common symbols by alignment [in specified order]", D2},
    {"sort_common", O, code_sort_common, '\0', nullptr, nullptr, NH},
    {"sort-section", R, code_sort_section, '\0', "name|alignment",
     "Sort sections by name or maximum alignment", D2},
    {"spare-dynamic-tags", R, code_spare_dynamic_tags, '\0', "COUNT",
     "How many tags to reserve in .dynamic section", D2},
    {"split-by-file", O, code_split_by_file, '\0', "[=SIZE]",
     "Split output sections every SIZE octets", D2},
    {"split-by-reloc", O, code_split_by_reloc, '\0', "[=COUNT]",
     "Split output sections every COUNT relocs", D2},
    {"stats", N, code_stats, '\0', nullptr, "Print memory usage statistics", D2},
    {"target-help", N, code_target_help, '\0', nullptr, "Display target specific options", D2},
    {"task-link", R, code_task_link, '\0', "SYMBOL", "Do task level linking", D2},
    {"traditional-format", N, code_traditional_format, '\0', nullptr,
     "Use same format as native linker", D2},
    {"section-start", R, code_section_start, '\0', "SECTION=ADDRESS",
     "Set address of named section", D2},
    {"Tbss", R, code_tbss, '\0', "ADDRESS", "Set address of .bss section", D1},
    {"Tdata", R, code_tdata, '\0', "ADDRESS", "Set address of .data section", D1},
    {"Ttext", R, code_ttext, '\0', "ADDRESS", "Set address of .text section", D1},
    {"Ttext-segment", R, code_ttext_segment, '\0', "ADDRESS", "Set address of text segment", D1},
    {"Trodata-segment", R, code_trodata_segment, '\0', "ADDRESS", "Set address of rodata segment",
     D1},
    {"Tldata-segment", R, code_tldata_segment, '\0', "ADDRESS", "Set address of ldata segment", D1},
    {"unresolved-symbols=<method>", R, code_unresolved_symbols, '\0', nullptr,
     "How to handle unresolved symbols.  <method> is:\n"
     "                                ignore-all, report-all, ignore-in-object-files,\n"
     "                                ignore-in-shared-libs",
     D2},
    {"verbose", O, code_verbose, '\0', "[=NUMBER]", "Output lots of information during link", D2},
    {"dll-verbose", O, code_verbose, '\0', nullptr, nullptr, NH},
    {"version-script", R, code_version_script, '\0', "FILE", "Read version information script", D2},
    {"version-exports-section", R, code_version_exports_section, '\0', "SYMBOL",
     "Take export symbols list from .exports, using\n"
     "                                SYMBOL as the version.",
     D2},
    {"dynamic-list-data", N, code_dynamic_list_data, '\0', nullptr,
     "Add data symbols to dynamic list", D2},
    {"dynamic-list-cpp-new", N, code_dynamic_list_cpp_new, '\0', nullptr,
     "Use C++ operator new/delete dynamic list", D2},
    {"dynamic-list-cpp-typeinfo", N, code_dynamic_list_cpp_typeinfo, '\0', nullptr,
     "Use C++ typeinfo dynamic list", D2},
    {"dynamic-list", R, code_dynamic_list, '\0', "FILE", "Read dynamic list", D2},
    {"warn-common", N, code_warn_common, '\0', nullptr, "Warn about duplicate common symbols", D2},
    {"warn-constructors", N, code_warn_constructors, '\0', nullptr,
     "Warn if global constructors/destructors are seen", D2},
    {"warn-multiple-gp", N, code_warn_multiple_gp, '\0', nullptr,
     "Warn if the multiple GP values are used", D2},
    {"warn-once", N, code_warn_once, '\0', nullptr, "Warn only once per undefined symbol", D2},
    {"warn-section-align", N, code_warn_section_align, '\0', nullptr,
     "Warn if start of section changes due to alignment", D2},
    {"warn-shared-textrel", N, code_warn_shared_textrel, '\0', nullptr,
     "Warn if shared object has DT_TEXTREL", D2},
    {"warn-alternate-em", N, code_warn_alternate_em, '\0', nullptr,
     "Warn if an object has alternate ELF machine code", D2},
    {"warn-unresolved-symbols", N, code_warn_unresolved_symbols, '\0', nullptr,
     "Report unresolved symbols as warnings", D2},
    {"error-unresolved-symbols", N, code_error_unresolved_symbols, '\0', nullptr,
     "Report unresolved symbols as errors", D2},
    {"whole-archive", N, code_whole_archive, '\0', nullptr,
     "Include all objects from following archives", D2},
    {"wrap", R, code_wrap, '\0', "SYMBOL", "Use wrapper functions for SYMBOL", D2},
    {"ignore-unresolved-symbol", R, code_ignore_unresolved_symbol, '\0', "SYMBOL",
     "Unresolved SYMBOL will not cause an error or warning", D2},
    {"push-state", N, code_push_state, '\0', nullptr,
     "Push state of flags governing input file handling", D2},
    {"pop-state", N, code_pop_state, '\0', nullptr,
     "Pop state of flags governing input file handling", D2},
    {"print-memory-usage", N, code_print_memory_usage, '\0', nullptr, "Report target memory usage",
     D2},
    {"orphan-handling", R, code_orphan_handling, '\0', "=MODE",
     "Control how orphan sections are handled.", D2},
};

// The table has no terminating row, so loops over it must stop at this count.
const unsigned ld_option_count = sizeof ld_options / sizeof ld_options[0];

namespace {

// Spare .dynamic entries one link may ask for (8 MiB of them).
constexpr unsigned long max_spare_dynamic_tags = 1048576;

// The %F in the message already ends the link. The explicit exit is there because ld_report is not
// declared as non-returning, and this function promises not to return.
[[noreturn]] void usage_failure() {
  ld_report("%P%F: use the --help option for usage information\n");
  exit_with_cleanup(1);
}

// An unsigned number in C notation that must fill the whole text.
uint64_t whole_number(const char *text) {
  // Base 0 lets the prefix choose the radix, so "0x10" gives 16 and "12" gives 12. "12k" is
  // refused because END stops at the k, and a text with no digits is refused because END has not
  // moved.
  const char *end = nullptr;
  uint64_t value = vof_vma_from_string(text, &end, 0);
  // The report carries %F and does not return, so a caller only ever receives a value read from
  // the entire text.
  if (end == nullptr || end == text || *end != '\0') ld_report("%P%F: invalid number `%s'\n", text);
  return value;
}

// A hexadecimal address, "0x" optional, that must fill the whole text.
vof_vma hex_address(const char *text) {
  // Base 16 means that digits without a prefix are hexadecimal: -Ttext 1000 puts the section at
  // 4096, not at 1000. Both --section-start and the -T segment options take their address through
  // here.
  const char *end = nullptr;
  vof_vma value = vof_vma_from_string(text, &end, 16);
  if (end == nullptr || end == text || *end != '\0')
    ld_report("%P%F: invalid hex number `%s'\n", text);
  return value;
}

// Tells a directory from another kind of file, following symbolic links as stat does. EXISTS is
// false whenever stat fails, whatever the reason, and STATUS is then not looked at. The -R option
// needs both answers: an existing file that is no directory becomes a just-symbols input, and
// anything else goes onto the rpath.
bool file_is_directory(const char *name, bool *exists) {
  struct stat status;
  *exists = stat(name, &status) == 0;
  return *exists && S_ISDIR(status.st_mode);
}

// Changes one bit of the current input flags and leaves the others alone. The change stays until
// another option touches that bit or --pop-state restores a saved copy, so where these options
// stand on the command line matters. The complement is computed as an int, and the cast brings it
// back to the 16 bits of the field.
void set_input_flag(uint16_t bit, bool on) {
  if (on)
    the_link().current_input_flags.bits |= bit;
  else
    the_link().current_input_flags.bits &= static_cast<uint16_t>(~bit);
}

// Appends PATH to the separator-joined run path unless one of its elements is already equal to it,
// so the first mention fixes the search order. Both -rpath and the directory form of -R come here.
void add_rpath(const char *path) {
  std::string &list = the_link().command_line.rpath;
  char separator = the_link().config.rpath_separator;
  size_t length = std::strlen(path);
  // Walks the list one element at a time and compares whole elements, not substrings. With
  // "/a:/bc" and PATH "/b", the lengths rule out "/bc" and the list becomes "/a:/bc:/b". After the
  // last element START is one past the size, which ends the loop. A PATH that itself contains the
  // separator equals no single element and is appended whole.
  for (size_t start = 0; !list.empty() && start <= list.size();) {
    size_t end = list.find(separator, start);
    if (end == std::string::npos) end = list.size();
    if (end - start == length && list.compare(start, length, path) == 0) return;
    start = end + 1;
  }
  if (!list.empty()) list += separator;
  list += path;
}

// The -r checks and settings; WORD_PENDING: letters after -r remain.
void set_relocatable(const char *word, bool word_pending, bool build_constructors) {
  // Letters left over after -r usually mean a mistyped long option that getopt has begun to read
  // as a cluster. For "-rfoo" getopt returns 'r' while still inside the word, and stopping here
  // avoids acting on f, o and o as separate options.
  if (word_pending) ld_report("%P%F: unrecognised option: %s\n", word);
  // The opposite order, -r before -shared or -pie, is caught where those options are applied, so
  // the conflict is found either way round.
  if (the_link().link_info.output_kind == output_shared)
    ld_report("%P%F: -r and %s may not be used together\n", "-shared");
  if (the_link().link_info.output_kind == output_pie)
    ld_report("%P%F: -r and %s may not be used together\n", "-pie");
  // From here on the output is relocatable: no demand paging, no read-only text and no shared
  // libraries for the inputs that follow. BUILD_CONSTRUCTORS is stored even when false, so a plain
  // -r after -Ur turns constructor building off again.
  the_link().link_info.output_kind = output_relocatable;
  the_link().config.build_constructors = build_constructors;
  the_link().config.magic_demand_paged = false;
  the_link().config.text_read_only = false;
  set_input_flag(input_flag_dynamic, false);
}

// The script parses of -T, -c, --version-script and --dynamic-list.
void read_script_file(const char *name, int kind) {
  // The handle is read before open_command_script runs, because the code below needs the value
  // from before the open. For -T it is published as previous_script_handle while the script is
  // being parsed and cleared afterwards. For version scripts and dynamic lists it is put back, so
  // those files leave saved_script_handle as they found it.
  FILE *previous = the_link().saved_script_handle;
  if (kind == script_input_script) the_link().previous_script_handle = previous;
  open_command_script(name);
  if (kind == script_input_version || kind == script_input_dynamic_list)
    the_link().saved_script_handle = previous;
  // The kind tells the lexer what sort of text to expect, so it has to be set before parse_script
  // starts reading.
  the_link().lexer->script_input_kind = kind;
  parse_script();
  if (kind == script_input_script) the_link().previous_script_handle = nullptr;
}

// Maps the method name to one setting for object files and one for shared libraries. "Report"
// means the mode in force now, warning or error. A later --warn-unresolved-symbols or
// --error-unresolved-symbols is still honoured, since set_report_mode converts what was stored
// here.
void set_unresolved_method(const char *method) {
  unsigned report = the_link().command_line.unresolved_report_mode;
  struct method_row {
    const char *name;
    unsigned objects;
    unsigned libraries;
  };
  // The columns are the settings for objects and for libraries. With the report mode at
  // unresolved_error, "ignore-in-object-files" stores ignore for objects and error for libraries.
  const method_row rows[] = {
      {"ignore-all", unresolved_ignore, unresolved_ignore},
      {"report-all", report, report},
      {"ignore-in-object-files", unresolved_ignore, report},
      {"ignore-in-shared-libs", report, unresolved_ignore},
  };
  for (const method_row &row : rows) {
    if (std::strcmp(method, row.name) == 0) {
      the_link().link_info.unresolved_in_objects = row.objects;
      the_link().link_info.unresolved_in_libraries = row.libraries;
      return;
    }
  }
  ld_report("%P%F: bad --unresolved-symbols option: %s\n", method);
}

// Chooses whether reported unresolved symbols are warnings or errors, independently of option
// order. Settings already holding the opposite mode are switched over: after
// --unresolved-symbols=report-all stored unresolved_error twice, --warn-unresolved-symbols turns
// both into unresolved_warn. Settings that ignore stay as they are, and unset ones take the mode
// in finish_options.
void set_report_mode(unsigned mode) {
  unsigned other = mode == unresolved_warn ? unresolved_error : unresolved_warn;
  the_link().command_line.unresolved_report_mode = mode;
  if (the_link().link_info.unresolved_in_objects == other)
    the_link().link_info.unresolved_in_objects = mode;
  if (the_link().link_info.unresolved_in_libraries == other)
    the_link().link_info.unresolved_in_libraries = mode;
}

// Handles SECTION=ADDRESS, split at the first equals sign. ".foo=1000" sets .foo at 0x1000, while
// "=1000" and ".foo=" are refused for lacking one side.
void set_section_start(const char *argument) {
  const char *equals = std::strchr(argument, '=');
  if (equals == nullptr) ld_report("%P%F: invalid argument to option \"--section-start\"\n");
  if (equals == argument || equals[1] == '\0')
    ld_report("%P%F: missing argument(s) to option \"--section-start\"\n");
  vof_vma address = hex_address(equals + 1);
  // The section name is a slice of the argument with no terminator of its own, so it is copied to
  // get one. The null third argument says that no segment-start entry belongs to this address,
  // unlike the addresses made by set_segment_start.
  const char *section = statement_strdup(std::string_view(argument, equals - argument));
  add_section_address(section, new_int_node(address), nullptr);
}

void set_orphan_handling(const char *mode) {
  // The position in this array is the value stored in orphan_handling: place is 0, discard 1, warn
  // 2 and error 3. Reordering the names would change what the rest of the linker reads. Case is
  // ignored in the comparison.
  const char *names[] = {"place", "discard", "warn", "error"};
  for (int i = 0; i < 4; ++i) {
    if (strcasecmp(mode, names[i]) == 0) {
      the_link().config.orphan_handling = i;
      return;
    }
  }
  ld_report("%P%F: invalid argument to option \"--orphan-handling\"\n");
}

// Used by -v and -V, which go on with the link. The flag records that a version has been shown.
// --version calls print_ld_version directly instead, since it exits at once.
void print_version(int level) {
  print_ld_version(level);
  the_link().version_printed = true;
}

// Inputs, search directories, scripts read at once and the input flags.
bool apply_input_option(int code) {
  // Like the other group functions, this returns true when it has dealt with the code and false to
  // let the next group try. The argument is read from getopt's global optarg, which is null only
  // for an optional argument that was left out.
  switch (code) {
    // Code 1 is a word that is no option, that is, an input file. getopt hands it over in its
    // place among the options, because the short option string starts with '-', so the current
    // input flags are those set by the options before it.
    case 1:
      lang_new_input(optarg, input_kind_file, nullptr);
      break;
    case 'l':
      lang_new_input(optarg, input_kind_library, nullptr);
      break;
    case 'L':
      add_library_search_dir(optarg, true);
      break;
    case code_rpath:
      add_rpath(optarg);
      break;
    // Unlike -rpath, this list is not searched for duplicates. Each argument is joined on with the
    // separator.
    case code_rpath_link:
      if (!the_link().command_line.rpath_link.empty())
        the_link().command_line.rpath_link += the_link().config.rpath_separator;
      the_link().command_line.rpath_link += optarg;
      break;
    // The counter follows the groups still open, so that a stray end-group can be refused and
    // finish_options can close the ones left open at the end of the command line.
    case '(':
      begin_group();
      ++the_link().options->open_groups;
      break;
    case ')':
      if (the_link().options->open_groups == 0)
        ld_report("%P%F: group ended before it began (--help for usage)\n");
      end_group();
      --the_link().options->open_groups;
      break;
    case 'T':
      read_script_file(optarg, script_input_script);
      break;
    // The name is only recorded here, whereas -T reads its script on the spot and its statements
    // take effect at that point of the command line.
    case code_default_script:
      the_link().command_line.default_script = optarg;
      break;
    case 'c':
      read_script_file(optarg, script_input_mri);
      break;
    case code_version_script:
      read_script_file(optarg, script_input_version);
      break;
    case code_dynamic_list:
      read_script_file(optarg, script_input_dynamic_list);
      // --dynamic-list-data is the wider setting and is kept if it was given. Otherwise the list
      // read from the file is what counts.
      if (the_link().command_line.dynamic_list != dynamic_list_data)
        the_link().command_line.dynamic_list = dynamic_list_file;
      // A dynamic list replaces an earlier -Bsymbolic. If -Bsymbolic comes afterwards it wins
      // instead for a shared library, because finish_options then drops the list.
      // -Bsymbolic-functions is not cancelled here.
      if (the_link().command_line.symbolic == symbolic_all)
        the_link().command_line.symbolic = symbolic_unset;
      break;
    case code_defsym:
      // The count is raised before the call, so the first --defsym is number 1 and each later one
      // has a number of its own.
      parse_defsym(optarg, ++the_link().options->defsym_count);
      break;
    case 'b':
      add_target_statement(optarg);
      break;
    case 'A':
      add_search_arch(optarg);
      break;
    // These codes are accepted so that they do not end in the usage error, but nothing is left to
    // do for them at this stage.
    case 'm':
    case 'g':
    case code_sysroot:
    case code_ignored:
      break;
    case code_assert:
      // The four known keywords are accepted without effect, and anything else stops the link.
      if (std::strcmp(optarg, "definitions") != 0 && std::strcmp(optarg, "nodefinitions") != 0 &&
          std::strcmp(optarg, "nosymbolic") != 0 && std::strcmp(optarg, "pure-text") != 0)
        ld_report("%P%F: unrecognized -assert option `%s'\n", optarg);
      break;
    case 'a':
      // "archive" acts like -Bstatic, and "shared" and "default" both act like -Bdynamic. They
      // change the same flag bit, so the last of these options wins.
      if (std::strcmp(optarg, "archive") == 0)
        set_input_flag(input_flag_dynamic, false);
      else if (std::strcmp(optarg, "shared") == 0 || std::strcmp(optarg, "default") == 0)
        set_input_flag(input_flag_dynamic, true);
      else
        ld_report("%P%F: unrecognized -a option `%s'\n", optarg);
      break;
    case code_bdynamic:
      set_input_flag(input_flag_dynamic, true);
      break;
    case code_bstatic:
      set_input_flag(input_flag_dynamic, false);
      break;
    case code_whole_archive:
      set_input_flag(input_flag_whole_archive, true);
      break;
    case code_no_whole_archive:
      set_input_flag(input_flag_whole_archive, false);
      break;
    case code_as_needed:
      set_input_flag(input_flag_as_needed, true);
      break;
    case code_no_as_needed:
      set_input_flag(input_flag_as_needed, false);
      break;
    case code_copy_needed:
      set_input_flag(input_flag_add_needed, true);
      break;
    case code_no_copy_needed:
      set_input_flag(input_flag_add_needed, false);
      break;
    case code_nostdlib:
      the_link().config.only_cmd_line_lib_dirs = true;
      break;
    case code_no_warn_mismatch:
      the_link().command_line.warn_mismatch = false;
      break;
    case code_no_warn_search_mismatch:
      the_link().command_line.warn_search_mismatch = false;
      break;
    case code_accept_unknown_arch:
      the_link().config.accept_unknown_input_arch = true;
      break;
    case code_no_accept_unknown_arch:
      the_link().config.accept_unknown_input_arch = false;
      break;
    case code_plugin:
      register_plugin(optarg);
      break;
    case code_plugin_opt:
      // Any non-zero result from the plugin code is fatal.
      if (add_plugin_option(optarg) != 0) ld_report("%P%F: bad -plugin-opt option\n");
      break;
    case 'Y':
      // Only the path is stored, with a leading "P," skipped: "P,/a:/b" is kept as "/a:/b". The
      // directories are added in finish_options, hence after those from -L, wherever -Y stood. A
      // second -Y replaces the first.
      the_link().options->y_path = std::strncmp(optarg, "P,", 2) == 0 ? optarg + 2 : optarg;
      the_link().options->y_path_given = true;
      break;
    default:
      return false;
  }
  return true;
}

// The kind, format, name and layout of the output.
bool apply_output_option(int code, const char *word, bool word_pending) {
  // WORD and WORD_PENDING are needed only by the options that lead to set_relocatable, for its
  // check on leftover letters.
  switch (code) {
    case 'o':
      set_output_filename(optarg, false);
      break;
    case code_oformat:
      set_output_format(optarg, nullptr, nullptr, false);
      break;
    case 'r':
    case 'i':
      set_relocatable(word, word_pending, false);
      break;
    case code_ur:
      set_relocatable(word, word_pending, true);
      break;
    case code_task_link:
      the_link().command_line.task_link = true;
      set_relocatable(word, word_pending, true);
      break;
    case code_shared:
      // The emulation may have no shared object support, in which case neither -shared nor -pie
      // can be honoured.
      if (!the_link().config.has_shared) ld_report("%P%F: -shared not supported\n");
      if (the_link().link_info.output_kind == output_relocatable)
        ld_report("%P%F: -r and -shared may not be used together\n");
      // Only -r conflicts with this option. If both -shared and -pie are given, the later one
      // decides the output kind.
      the_link().link_info.output_kind = output_shared;
      // A shared library may leave symbols for others to define, so unresolved references are
      // ignored by default. Only unset values are filled in: a --no-undefined given earlier is
      // kept, and one given later overwrites the value. This has to happen before finish_options
      // replaces unset values with the report mode.
      if (the_link().link_info.unresolved_in_objects == unresolved_unset)
        the_link().link_info.unresolved_in_objects = unresolved_ignore;
      if (the_link().link_info.unresolved_in_libraries == unresolved_unset)
        the_link().link_info.unresolved_in_libraries = unresolved_ignore;
      break;
    case code_pie:
      if (!the_link().config.has_shared) ld_report("%P%F: -pie not supported\n");
      if (the_link().link_info.output_kind == output_relocatable)
        ld_report("%P%F: -r and -pie may not be used together\n");
      the_link().link_info.output_kind = output_pie;
      break;
    case 'N':
      // -N gives up both read-only text and demand paging, while -n below gives up only the
      // paging. Both also stop the use of shared libraries for later inputs. --no-omagic restores
      // the two layout settings but does not touch that input flag.
      the_link().config.text_read_only = false;
      the_link().config.magic_demand_paged = false;
      set_input_flag(input_flag_dynamic, false);
      break;
    case 'n':
      the_link().config.magic_demand_paged = false;
      set_input_flag(input_flag_dynamic, false);
      break;
    case code_no_omagic:
      the_link().config.text_read_only = true;
      the_link().config.magic_demand_paged = true;
      break;
    case 'O':
      // The level is reduced to on or off: -O0 is off, and -O1 and -O2 are the same. Text that
      // does not start with a number reads as 0 and so means off.
      the_link().link_info.optimize = std::strtoul(optarg, nullptr, 0) != 0;
      break;
    case 's':
      the_link().link_info.strip = strip_all;
      break;
    case 'S':
      the_link().link_info.strip = strip_debugger;
      break;
    case code_strip_discarded:
      the_link().link_info.strip_discarded_symbols = 1;
      break;
    case code_no_strip_discarded:
      the_link().link_info.strip_discarded_symbols = 0;
      break;
    case 'x':
      the_link().link_info.discard = discard_all;
      break;
    case 'X':
      the_link().link_info.discard = discard_l;
      break;
    case code_discard_none:
      the_link().link_info.discard = discard_none;
      break;
    case code_force_exe_suffix:
      the_link().command_line.force_exe_suffix = true;
      break;
    case code_embedded_relocs:
      the_link().command_line.embedded_relocs = true;
      break;
    case 'q':
      the_link().link_info.keep_relocs = 1;
      break;
    case code_traditional_format:
      the_link().link_info.traditional = 1;
      break;
    case 'M':
      // -M and -Map share one field, so the last one given decides where the map goes.
      the_link().config.map_filename = "-";
      break;
    case code_map:
      the_link().config.map_filename = optarg;
      break;
    default:
      return false;
  }
  return true;
}

// Section placement, sizes of the link's tables and the passes that
// change sections.
bool apply_layout_option(int code) {
  switch (code) {
    case 'd':
      the_link().config.force_common_definition = true;
      break;
    case code_no_define_common:
      the_link().link_info.no_define_common = 1;
      break;
    case code_check_sections:
      // Before either option the mode can be -1, meaning undecided. finish_options turns only that
      // value into 0 for a relocatable link, so an explicit --check-sections survives -r.
      the_link().config.section_check_mode = 1;
      break;
    case code_no_check_sections:
      the_link().config.section_check_mode = 0;
      break;
    case code_gc_sections:
      the_link().link_info.collect_garbage = 1;
      break;
    case code_no_gc_sections:
      the_link().link_info.collect_garbage = 0;
      break;
    case code_print_gc_sections:
      the_link().link_info.report_removed_sections = 1;
      break;
    case code_no_print_gc_sections:
      the_link().link_info.report_removed_sections = 0;
      break;
    case code_no_keep_memory:
      the_link().link_info.cache_relocs = 0;
      break;
    case code_relax:
      the_link().link_extra.relax_state = 0;
      break;
    case code_no_relax:
      the_link().link_extra.relax_state = 2;
      break;
    case code_reduce_memory_overheads:
      the_link().link_info.low_memory = 1;
      // The smaller table is chosen only if no size has been set yet. An explicit --hash-size
      // therefore wins whether it comes before this option or after it.
      if (the_link().config.hash_table_size == 0) the_link().config.hash_table_size = 1021;
      break;
    case code_sort_common:
      // With no argument the order is descending.
      if (optarg == nullptr || std::strcmp(optarg, "descending") == 0)
        the_link().config.sort_common = sort_common_descending;
      else if (std::strcmp(optarg, "ascending") == 0)
        the_link().config.sort_common = sort_common_ascending;
      else
        ld_report("%P%F: invalid common section sorting option: %s\n", optarg);
      break;
    case code_sort_section:
      if (std::strcmp(optarg, "name") == 0)
        the_link().config.sort_section = section_sort_by_name;
      else if (std::strcmp(optarg, "alignment") == 0)
        the_link().config.sort_section = section_sort_by_alignment;
      else
        ld_report("%P%F: invalid section sorting option: %s\n", optarg);
      break;
    case code_spare_dynamic_tags: {
      // Each spare tag is a .dynamic entry in the output: a count in the
      // billions asked for gigabytes, so the count is bounded.
      unsigned long count = std::strtoul(optarg, nullptr, 0);
      // strtoul turns a negative text such as "-1" into a huge value, which this check also
      // refuses. Because the count is within the limit, the narrowing to unsigned below loses
      // nothing.
      if (count > max_spare_dynamic_tags)
        ld_report("%P%F: too many spare dynamic tags `%s' (limit %lu)\n", optarg,
                  max_spare_dynamic_tags);
      the_link().link_info.spare_dynamic_entries = static_cast<unsigned>(count);
      break;
    }
    case code_split_by_file:
      // Given without a size, the option uses 1.
      the_link().config.split_by_file =
          optarg != nullptr ? vof_vma_from_string(optarg, nullptr, 0) : 1;
      break;
    case code_split_by_reloc:
      // Given without a count, the option uses 32768 relocations.
      the_link().config.split_by_reloc =
          optarg != nullptr ? static_cast<unsigned>(std::strtoul(optarg, nullptr, 0)) : 32768;
      break;
    case code_unique:
      // With a name, only sections of that name are kept apart, and the option may be repeated to
      // add names. Without one, it applies to all orphan sections.
      if (optarg != nullptr)
        add_unique_section_name(optarg);
      else
        the_link().config.unique_orphan_sections = true;
      break;
    case code_orphan_handling:
      set_orphan_handling(optarg);
      break;
    case code_section_start:
      set_section_start(optarg);
      break;
    case code_tbss:
      // The section name is passed with its dot. set_segment_start keys its entry on the name
      // without it, so -Tbss is recorded as "bss", and -Ttext-segment as "text-segment" beside a
      // separate "text".
      set_segment_start(".bss", optarg);
      break;
    case code_tdata:
      set_segment_start(".data", optarg);
      break;
    case code_ttext:
      set_segment_start(".text", optarg);
      break;
    case code_ttext_segment:
      set_segment_start(".text-segment", optarg);
      break;
    case code_trodata_segment:
      set_segment_start(".rodata-segment", optarg);
      break;
    case code_tldata_segment:
      set_segment_start(".ldata-segment", optarg);
      break;
    default:
      return false;
  }
  return true;
}

// Symbols: entry, undefined, traced and wrapped names, unresolved-symbol
// handling and the dynamic symbols of shared objects.
bool apply_symbol_option(int code) {
  switch (code) {
    case 'R': {
      bool exists = false;
      // A path that does not exist is treated like a directory, as a run path may name a place
      // found only on the machine where the program runs. Only an existing file that is no
      // directory has its symbols linked.
      if (!file_is_directory(optarg, &exists) && exists)
        lang_new_input(optarg, input_kind_just_symbols, nullptr);
      else
        add_rpath(optarg);
      break;
    }
    case 'e':
      set_entry_symbol(optarg, true);
      break;
    case 'u':
      add_undefined_symbol(optarg, true);
      break;
    case code_require_defined:
      add_required_symbol(optarg);
      break;
    case code_push_state:
      // A full copy of the input flags goes on a stack, so push and pop may be nested. Other
      // settings, such as the library search directories, are not part of it.
      the_link().pushed_input_flags.push_back(the_link().current_input_flags);
      break;
    case code_pop_state: {
      std::vector<input_flags_record> &pushed = the_link().pushed_input_flags;
      // The break matters to the reader and the compiler alike: ld_report ends the link through %F
      // but is not declared non-returning, and calling back() on an empty vector would be
      // undefined.
      if (pushed.empty()) {
        ld_report("%P%F: no state pushed before popping\n");
        break;
      }
      the_link().current_input_flags = pushed.back();
      pushed.pop_back();
      break;
    }
    case 'G': {
      char *end = nullptr;
      // The argument must be a complete number in C notation, so "8" and "0x8" are both 8. A bare
      // -G with no number after it does not get this far, since rewrite_words has already turned
      // it into --shared.
      unsigned long value = std::strtoul(optarg, &end, 0);
      if (end == optarg || *end != '\0') ld_report("%P%F: invalid number `%s'\n", optarg);
      the_link().command_line.gpsize = static_cast<unsigned>(value);
      break;
    }
    case 'y':
      add_traced_symbol(optarg);
      break;
    case code_wrap:
      add_wrapped_symbol(optarg);
      break;
    case code_ignore_unresolved_symbol:
      add_ignored_undefined_symbol(&the_link().link_info, optarg);
      break;
    case code_retain_symbols_file:
      read_retain_symbols_file(optarg);
      break;
    case 'E':
      // The later of --export-dynamic and --no-export-dynamic decides.
      the_link().link_info.export_all_dynamic = 1;
      break;
    case code_no_export_dynamic:
      the_link().link_info.export_all_dynamic = 0;
      break;
    case code_allow_multiple_definition:
      the_link().link_extra.allow_multiple_definition = true;
      break;
    case code_no_undefined_version:
      the_link().link_info.allow_missing_versions = 0;
      break;
    case code_default_symver:
      the_link().link_info.default_version_definition = 1;
      break;
    case code_default_imported_symver:
      the_link().link_info.default_imported_version = 1;
      break;
    case code_no_dynamic_linker:
      the_link().link_info.no_interpreter = 1;
      break;
    case 'I':
      // Naming an interpreter also cancels an earlier --no-dynamic-linker. That option in turn
      // sets the flag again if it comes later, but leaves the name in place.
      the_link().command_line.interpreter = optarg;
      the_link().link_info.no_interpreter = 0;
      break;
    case 'h':
      // An empty name does not displace a usable one. If nothing usable has been recorded yet, the
      // empty name is stored, so a later -h can still replace it; finish_options drops it with a
      // message if none does.
      if (*optarg == '\0' && the_link().command_line.soname != nullptr &&
          *the_link().command_line.soname != '\0')
        ld_report("%P: SONAME must not be empty string; keeping previous one\n");
      else
        the_link().command_line.soname = optarg;
      break;
    case 'F':
      the_link().command_line.filter_shlib = optarg;
      break;
    case 'f':
      // Filters of this kind accumulate, while -F keeps only its last argument.
      the_link().command_line.auxiliary_filters.emplace_back(optarg);
      break;
    case code_init:
      the_link().link_info.init_name = optarg;
      break;
    case code_fini:
      the_link().link_info.fini_name = optarg;
      break;
    case code_demangle:
      the_link().demangling = true;
      // A style is optional: plain --demangle only turns demangling on and leaves the style as it
      // was. An unknown name stops the link before any style is selected.
      if (optarg != nullptr) {
        int style = demangling_style_from_name(optarg);
        if (style == unknown_demangling) ld_report("%F%P: unknown demangling style `%s'\n", optarg);
        select_demangling_style(style);
      }
      break;
    case code_no_demangle:
      the_link().demangling = false;
      break;
    case code_eb:
      the_link().command_line.endian = endian_big;
      break;
    case code_el:
      the_link().command_line.endian = endian_little;
      break;
    case code_bsymbolic:
      the_link().command_line.symbolic = symbolic_all;
      break;
    case code_bsymbolic_functions:
      the_link().command_line.symbolic = symbolic_functions;
      break;
    case code_dynamic_list_data:
      // This outranks a list read from a file, whichever comes first, because the options that
      // supply lists leave the setting alone once it is here. Like --dynamic-list, it cancels an
      // earlier -Bsymbolic.
      the_link().command_line.dynamic_list = dynamic_list_data;
      if (the_link().command_line.symbolic == symbolic_all)
        the_link().command_line.symbolic = symbolic_unset;
      break;
    case code_dynamic_list_cpp_new:
      // The built-in names are added first, and the mode is then set as if a list file had been
      // read. Options that add names can therefore be combined. The typeinfo option below works in
      // the same way.
      dynamic_list_add_new_delete();
      if (the_link().command_line.dynamic_list != dynamic_list_data)
        the_link().command_line.dynamic_list = dynamic_list_file;
      break;
    case code_dynamic_list_cpp_typeinfo:
      dynamic_list_add_typeinfo();
      if (the_link().command_line.dynamic_list != dynamic_list_data)
        the_link().command_line.dynamic_list = dynamic_list_file;
      break;
    case code_version_exports_section:
      the_link().command_line.version_exports_section = optarg;
      break;
    case code_no_undefined:
      // Object files are now reported in the current mode, even for a shared library. If that mode
      // changes later, set_report_mode carries the change over to this setting.
      the_link().link_info.unresolved_in_objects = the_link().command_line.unresolved_report_mode;
      break;
    case code_allow_shlib_undefined:
      the_link().link_info.unresolved_in_libraries = unresolved_ignore;
      break;
    case code_no_allow_shlib_undefined:
      the_link().link_info.unresolved_in_libraries = the_link().command_line.unresolved_report_mode;
      break;
    case code_unresolved_symbols:
      set_unresolved_method(optarg);
      break;
    case code_warn_unresolved_symbols:
      set_report_mode(unresolved_warn);
      break;
    case code_error_unresolved_symbols:
      set_report_mode(unresolved_error);
      break;
    case code_hash_size: {
      char *end = nullptr;
      unsigned long value = std::strtoul(optarg, &end, 0);
      // Zero is refused along with malformed numbers. The message has %X and no %F, so the link is
      // marked failed but the parsing goes on, with the previous table size kept.
      if (end == optarg || *end != '\0' || value == 0)
        ld_report("%P%X: --hash-size needs a numeric argument\n");
      else
        the_link().config.hash_table_size = value;
      break;
    }
    default:
      return false;
  }
  return true;
}

// Versions, help, traces, statistics and warnings.
bool apply_report_option(int code) {
  // Some of these options finish the program from inside the switch. They have no break after
  // their last call because that call does not return, and options to the right of them are not
  // processed.
  switch (code) {
    case 't':
      the_link().trace_files = true;
      break;
    case 'v':
      print_version(0);
      break;
    case 'V':
      print_version(1);
      break;
    case code_version:
      // Reached only through the long name. The letter -v has its own case above and lets the link
      // continue.
      print_ld_version(2);
      exit_with_cleanup(0);
    case code_verbose:
      print_ld_version(1);
      the_link().version_printed = true;
      the_link().verbose = true;
      the_link().callbacks->reloc_overflow_budget = -2;
      // The number is optional, but if present it must be well formed, or whole_number stops the
      // link. "--verbose=1" is the same as "--verbose", and "--verbose=2" also reports plugin
      // symbols.
      if (optarg != nullptr && whole_number(optarg) > 1)
        the_link().link_extra.report_plugin_symbols = true;
      break;
    case code_help:
      print_help(stdout);
      exit_with_cleanup(0);
    case code_target_help:
      list_emulation_options(stdout);
      // _Exit does not flush the standard streams or run exit handlers, so the output has to be
      // flushed by hand or it could be lost when standard output is a pipe or a file.
      std::fflush(stdout);
      std::_Exit(0);
    case code_print_sysroot:
      // With no sysroot nothing is printed, and the exit status is still 0.
      if (!the_link().sysroot.empty()) std::printf("%s\n", the_link().sysroot.c_str());
      exit_with_cleanup(0);
    case code_print_output_format:
      the_link().command_line.print_output_format = true;
      break;
    case code_print_memory_usage:
      the_link().command_line.print_memory_usage = true;
      break;
    case code_stats:
      the_link().config.stats = true;
      break;
    case code_cref:
      the_link().command_line.cref = true;
      // The table also needs the link to report the symbols it meets, so the option sets the
      // notice flag together with its own.
      the_link().link_info.notice_all = 1;
      break;
    case code_noinhibit_exec:
      the_link().command_line.noinhibit_exec = true;
      break;
    case code_warn_common:
      the_link().config.warn_common = true;
      break;
    case code_warn_constructors:
      the_link().config.warn_constructors = true;
      break;
    case code_warn_multiple_gp:
      the_link().config.warn_multiple_gp = true;
      break;
    case code_warn_once:
      the_link().config.warn_once = true;
      break;
    case code_warn_section_align:
      the_link().config.warn_section_align = true;
      break;
    case code_fatal_warnings:
      the_link().config.fatal_warnings = true;
      break;
    case code_no_fatal_warnings:
      the_link().config.fatal_warnings = false;
      break;
    case code_warn_shared_textrel:
      the_link().link_info.warn_text_relocs = 1;
      break;
    case code_warn_alternate_em:
      the_link().link_info.warn_alternate_machine = 1;
      break;
    default:
      return false;
  }
  return true;
}

// Applies one option; WORD is the command-line word it came from and
// WORD_PENDING says whether getopt is still inside that word.
void apply_option(int code, const char *word, bool word_pending) {
  // The groups are tried in this order and the first to recognise the code ends the search. Each
  // code should appear in one group only, as a second case further on would not be reached.
  if (apply_input_option(code) || apply_output_option(code, word, word_pending) ||
      apply_layout_option(code) || apply_symbol_option(code) || apply_report_option(code))
    return;
  // A code that no group knows ends in the usage message. An option added to the table therefore
  // also needs a case in one of the groups, even if it is to be ignored.
  usage_failure();
}

// The word after its dashes, as the row's style writes it.
bool names_row(const ld_option_row &row, const char *word) {
  // Tells whether WORD is exactly this option, lacking the argument it requires. Rows without a
  // long name or with no required argument cannot be the cause of a missing argument.
  if (row.long_name == nullptr || row.argument != arg_required) return false;
  size_t dashes = row.dashes == one_dash ? 1 : 2;
  if (row.dashes == no_help) dashes = 2;
  // Only the first one or two characters are compared, as DASHES says. For a one-dash row "-Map"
  // leaves "Map", which matches, while "--Map" leaves "-Map", which does not.
  if (std::strncmp(word, "--", dashes) != 0) return false;
  return std::strcmp(word + dashes, row.long_name) == 0;
}

// Explains a word that both getopt passes refused. getopt gives '?' for an unknown option and for
// a missing argument alike, so the table is searched to tell them apart: "-Map" as the last word
// is reported as lacking its argument, and "-Mapx" as unrecognized. Neither message has %F, which
// lets usage_failure add its hint before stopping.
[[noreturn]] void unrecognized(const char *word) {
  for (unsigned i = ld_option_count; i-- > 0;) {
    if (names_row(ld_options[i], word)) {
      ld_report("%P: %s: missing argument\n", word);
      usage_failure();
    }
  }
  ld_report("%P: unrecognized option '%s'\n", word);
  usage_failure();
}

// What getopt needs, built fresh for one parse. The long names point at the table's own text. The
// leading '-' in the short options makes getopt return plain words in order instead of moving them
// to the end, which input order and the word positions in parse_link_options depend on.
struct getopt_tables {
  std::string short_options = "-";
  std::vector<option> long_options;
  // Long names that would clash with a short option if one dash were enough. "-omagic" has to mean
  // -o with the file name "magic", so "omagic" is kept out of the first table and looked up only
  // after that one has failed on "--omagic".
  std::vector<option> two_dash_options;
};

int getopt_argument(option_argument argument) {
  return argument == arg_none       ? no_argument
         : argument == arg_required ? required_argument
                                    : optional_argument;
}

// Turns the option table into getopt's form, then lets the emulation add its own entries.
getopt_tables build_getopt_tables() {
  getopt_tables tables;
  for (unsigned i = 0; i < ld_option_count; ++i) {
    const ld_option_row &row = ld_options[i];
    // getopt marks a required argument with one colon and an optional one with two. For these
    // options it returns the letter itself, not the row's code, so a letter must have its own case
    // in a group function if the two differ.
    if (row.short_letter != '\0') {
      tables.short_options += row.short_letter;
      if (row.argument == arg_required) tables.short_options += ':';
      if (row.argument == arg_optional) tables.short_options += "::";
    }
    if (row.long_name == nullptr) continue;
    // The null third field makes getopt return the row's code instead of storing it through a
    // pointer.
    option entry = {row.long_name, getopt_argument(row.argument), nullptr, row.code};
    if (row.dashes == exactly_two_dashes)
      tables.two_dash_options.push_back(entry);
    else
      tables.long_options.push_back(entry);
  }
  // The emulation appends to the tables, so this has to come before the closing entries, since
  // getopt looks at nothing beyond them.
  emulation_extra_options(tables.short_options, tables.long_options, tables.two_dash_options);
  // An all-zero entry marks the end of a table for getopt.
  tables.long_options.push_back({nullptr, 0, nullptr, 0});
  tables.two_dash_options.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// -G without a number means --shared; -lNAME is never an abbreviated long
// option.
std::vector<char *> rewrite_words(int argc, char **argv, std::vector<std::string> &storage) {
  // WORDS will hold pointers into these strings, so the vector must not reallocate while it fills,
  // as short strings keep their text inside the string object. At most one string is made per
  // word, so room for argc of them is enough. The caller owns STORAGE and must keep it while the
  // words are in use.
  storage.reserve(static_cast<size_t>(argc));
  std::vector<char *> words(argv, argv + argc);
  for (int i = 1; i < argc; ++i) {
    const char *word = argv[i];
    // Only a bare -G is looked at, and the next word's first character decides. "-G 8" stays as it
    // is, "-G foo.o" becomes "--shared foo.o", and so does a -G at the end of the line. "-G8" is a
    // different word and is left for getopt.
    if (std::strcmp(word, "-G") == 0 &&
        (i + 1 == argc || !(argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9'))) {
      storage.emplace_back("--shared");
      words[static_cast<size_t>(i)] = storage.back().data();
    } else if (std::strncmp(word, "-l", 2) == 0 && word[2] != '\0') {
      storage.push_back(std::string("--library=") + (word + 2));
      words[static_cast<size_t>(i)] = storage.back().data();
    }
  }
  // A conventional argument vector ends with a null pointer after its argc words.
  words.push_back(nullptr);
  return words;
}

// Settles what depends on several options together, so it may run only once all of them have been
// applied. Defaults are filled in first, then the output kind decides which symbol settings apply,
// and last come the combinations that are not allowed.
void finish_options() {
  // An empty name can still be here if no usable one was given. From this point on the field is
  // either null or not empty.
  if (the_link().command_line.soname != nullptr && *the_link().command_line.soname == '\0') {
    ld_report("%P: SONAME must not be empty string; ignored\n");
    the_link().command_line.soname = nullptr;
  }
  for (; the_link().options->open_groups > 0; --the_link().options->open_groups) end_group();
  if (the_link().options->y_path_given) {
    // Splits the path at colons and adds the directories in order. Empty elements are skipped:
    // "/a::/b" adds "/a" and "/b". The last START is one past the size, which ends the loop.
    for (size_t start = 0; start <= the_link().options->y_path.size();) {
      size_t end = the_link().options->y_path.find(':', start);
      if (end == std::string::npos) end = the_link().options->y_path.size();
      if (end > start)
        add_library_search_dir(the_link().options->y_path.substr(start, end - start).c_str(), true);
      start = end + 1;
    }
  }
  // Whatever no option has decided is reported in the final mode. For a shared library -shared has
  // already replaced unset values with ignore, so this fills in the settings of the other output
  // kinds.
  unsigned report = the_link().command_line.unresolved_report_mode;
  if (the_link().link_info.unresolved_in_objects == unresolved_unset)
    the_link().link_info.unresolved_in_objects = report;
  if (the_link().link_info.unresolved_in_libraries == unresolved_unset)
    the_link().link_info.unresolved_in_libraries = report;
  bool relocatable = vof_link_relocatable(&the_link().link_info);
  bool shared = the_link().link_info.output_kind == output_shared;
  // A final link lays out the members of section groups itself: the group
  // sections that list them have no place in its output.
  if (!relocatable) the_link().link_info.resolve_groups = 1;
  // Only the undecided value is changed. Sections of a relocatable output commonly all start at
  // address 0, and checking them for overlap would be pointless.
  if (relocatable && the_link().config.section_check_mode == -1)
    the_link().config.section_check_mode = 0;
  // -Bsymbolic and -Bsymbolic-functions take effect only for a shared library. The full form binds
  // everything and throws away any dynamic list. The functions form is expressed as a list of the
  // data symbols, which leaves just the functions bound locally.
  if (shared && the_link().command_line.symbolic == symbolic_all) {
    the_link().link_info.bind_symbolic = 1;
    the_link().link_info.dynamic_list = nullptr;
    the_link().command_line.dynamic_list = dynamic_list_unset;
  } else if (shared && the_link().command_line.symbolic == symbolic_functions) {
    the_link().command_line.dynamic_list = dynamic_list_data;
  }
  // This follows the block above because that block may still change the list mode. Both modes
  // turn the dynamic list on, and the data mode exports data symbols as well.
  if (the_link().command_line.dynamic_list == dynamic_list_data) {
    the_link().link_info.export_data = 1;
    the_link().link_info.has_dynamic_list = 1;
  } else if (the_link().command_line.dynamic_list == dynamic_list_file) {
    the_link().link_info.has_dynamic_list = 1;
  }
  // The filters are entries of a shared object, so they are refused for other outputs. The test is
  // made here and not when -F or -f is read, so that -shared may come after them.
  if (!shared) {
    if (the_link().command_line.filter_shlib != nullptr)
      ld_report("%P%F: -F may not be used without -shared\n");
    if (!the_link().command_line.auxiliary_filters.empty())
      ld_report("%P%F: -f may not be used without -shared\n");
  }
  // The relocations of a relocatable output still refer to symbols, so stripping everything is
  // lowered to stripping debugging symbols. If the discard setting is still discard_sec_merge, all
  // local symbols are discarded, which stays as close as possible to what -s asked for.
  if (relocatable && the_link().link_info.strip == strip_all) {
    the_link().link_info.strip = strip_debugger;
    if (the_link().link_info.discard == discard_sec_merge)
      the_link().link_info.discard = discard_all;
  }
}

}  // namespace

// Drives the whole parse. Words are first rewritten, then getopt is called until it runs out. For
// each option the emulation has the first say and the groups behind apply_option come next, with
// finish_options closing the job. STORAGE is declared here because the rewritten words point into
// it throughout the loop.
void parse_link_options(int argc, char **argv) {
  std::vector<std::string> storage;
  std::vector<char *> words = rewrite_words(argc, argv, storage);
  char **vector = words.data();
  getopt_tables tables = build_getopt_tables();
  // getopt's own messages are switched off. A '?' from the first pass is often no error at all,
  // and unrecognized reports the real ones.
  opterr = 0;
  // Zero, not one, makes the GNU getopt start afresh and read the leading '-' of the short options
  // again, even if the process has used getopt before.
  optind = 0;
  int last_position = -1;
  for (;;) {
    // The emulation is asked once for each new position. Inside a cluster of letters optind does
    // not move, and asking again there would offer it the same word twice. When it takes the word,
    // the loop starts over without calling getopt.
    if (optind != last_position) {
      last_position = optind;
      if (emulation_extra_arguments(argc, vector)) continue;
    }
    // This is the index of the word getopt is about to read. Before the first call optind is 0,
    // while the first real word is at 1.
    int before = optind == 0 ? 1 : optind;
    int index = 0;
    int code = getopt_long_only(argc, vector, tables.short_options.c_str(),
                                tables.long_options.data(), &index);
    // The first table failed, so the same word is tried again against the options that need two
    // dashes. optind has moved past the word by now and is put back first. The short option string
    // is just "-", so no letter can match in this second pass.
    if (code == '?') {
      optind = before;
      code = getopt_long(argc, vector, "-", tables.two_dash_options.data(), &index);
      if (code == '?') unrecognized(vector[before]);
    }
    if (code == -1) break;
    // This must come before the range check, as the emulation's own codes may lie above code_last.
    if (emulation_handle_extra_option(code)) continue;
    if (code > code_last) usage_failure();
    // getopt advances optind only when it has finished a word. If it still equals BEFORE, letters
    // of a cluster remain: for "-rx" this is true at the r and false at the x.
    bool word_pending = optind == before;
    apply_option(code, vector[before], word_pending);
  }
  finish_options();
}

// Records where a segment or section starts, in two ways at once: an entry that SEGMENT_START can
// look up by name, and a section start statement. SECTION must have at least one character, since
// the name is taken from the second one on, as in ".text" to "text".
void set_segment_start(const char *section, const char *address_text) {
  vof_vma address = hex_address(address_text);
  std::string name = section + 1;
  for (segment_start_entry *entry = the_link().options->segment_starts; entry != nullptr;
       entry = entry->next) {
    if (entry->name == name) {
      // No second section start, but the one made first moves with the
      // value: the last -Tdata is where .data goes.
      entry->value = address;
      // The statement gets a new expression node, so the two records agree. With "-Tdata 1000
      // -Tdata 2000" there is one entry and one statement, both at 0x2000. The guard covers an
      // entry that has no statement.
      if (entry->statement != nullptr) entry->statement->address = new_int_node(address);
      return;
    }
  }
  auto *entry = statement_alloc<segment_start_entry>();
  // The entry is put at the head of the list, which keeps it newest first. It is complete and
  // linked before add_section_address receives it, and only the link back to the statement is
  // filled in afterwards.
  entry->next = the_link().options->segment_starts;
  entry->name = name;
  entry->value = address;
  entry->used = false;
  the_link().options->segment_starts = entry;
  entry->statement = add_section_address(section, new_int_node(address), entry);
}

void print_ld_version(int level) {
  std::string out = "TOLK ld ";
  out += TOOLCHAIN_RELEASE_TEXT;
  out += '\n';
  if ((level & 2) != 0) {
    out +=
        "Copyright (C) the TOLK authors.\n"
        "This program is free software; you may redistribute it under the terms of\n"
        "its licence.  This program has absolutely no warranty.\n";
  }
  if ((level & 1) != 0) {
    out += "  Supported emulations:\n";
    // The emulation list ends with a null pointer.
    for (const emulation_ops *const *e = emulation_list; *e != nullptr; ++e) {
      out += "   ";
      out += (*e)->name;
      out += '\n';
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// Builds the option list from the table, one entry for each row that has help text. The text is
// collected in a string and written before the emulation functions print straight to the same
// stream, which keeps the parts in order.
void print_help(FILE *stream) {
  std::string out = ld_sprint("Usage: %s [options] file...\n", program_name);
  out += "Options:\n";
  for (unsigned i = 0; i < ld_option_count; ++i) {
    const ld_option_row &main_row = ld_options[i];
    // Rows without text have already been printed as aliases of an earlier row, and no_help rows
    // are not shown. A no_help row without text still counts as part of the run of aliases, where
    // the two loops below skip it.
    if (main_row.help_text == nullptr || main_row.dashes == no_help) continue;
    // The rows listed on this help line: this one and its aliases.
    unsigned last = i + 1;
    while (last < ld_option_count && ld_options[last].help_text == nullptr) ++last;
    std::string line = "  ";
    bool first = true;
    // Puts a comma before every spelling except the first. It is called only for rows that are
    // really printed, so skipped rows leave no stray commas.
    auto separator = [&] {
      if (!first) line += ", ";
      first = false;
    };
    // All the letters of the group come first and all the long names after them, in table order.
    // The rows for -r and -i therefore give "-r, -i, --relocatable".
    for (unsigned j = i; j < last; ++j) {
      const ld_option_row &row = ld_options[j];
      if (row.dashes == no_help || row.short_letter == '\0') continue;
      separator();
      line += '-';
      line += row.short_letter;
      if (row.help_argument != nullptr) {
        // A required argument is set off by a space, as in "-A ARCH". An optional one carries its
        // own "[=" and is joined directly, as in "--demangle[=STYLE]".
        if (row.argument != arg_optional) line += ' ';
        line += row.help_argument;
      }
    }
    for (unsigned j = i; j < last; ++j) {
      const ld_option_row &row = ld_options[j];
      if (row.dashes == no_help || row.long_name == nullptr) continue;
      separator();
      // Only one_dash rows are shown with a single dash. The D2 and X2 rows look the same here,
      // although getopt treats them differently.
      line += row.dashes == one_dash ? "-" : "--";
      line += row.long_name;
      if (row.help_argument != nullptr) {
        if (row.argument != arg_optional) line += ' ';
        line += row.help_argument;
      }
    }
    // Descriptions start at column 30. "  -d, -dc, -dp" has 14 characters and gets 16 spaces. "
    // -A ARCH, --architecture ARCH" has exactly 30, which leaves no gap, so its text goes on the
    // next line. Help texts with line breaks carry their own indentation for the further lines.
    if (line.size() >= 30) {
      line += '\n';
      line.append(30, ' ');
    } else {
      line.append(30 - line.size(), ' ');
    }
    line += main_row.help_text;
    line += '\n';
    out += line;
  }
  out += "  @FILE";
  // "  @FILE" has 7 characters, so 23 spaces bring the text to the same column as the options
  // above.
  out.append(30 - 7, ' ');
  out += "Read options from FILE\n";
  out += program_name;
  out += ": supported targets:";
  vof_name_list targets(vof_target_name_list());
  // The list ends with a null pointer, and a null list prints no targets.
  for (const char **t = targets.get(); t != nullptr && *t != nullptr; ++t) {
    out += ' ';
    out += *t;
  }
  out += '\n';
  out += program_name;
  out += ": supported emulations: ";
  // Everything collected so far must go out now, because list_emulations continues this very line
  // by writing to STREAM itself.
  std::fputs(out.c_str(), stream);
  list_emulations(stream);
  std::fprintf(stream, "\n%s: emulation specific options:\n", program_name);
  std::fputs(sparc_options_help, stream);
  list_emulation_options(stream);
  std::fprintf(stream, "\nReport bugs to %s\n", TOOLCHAIN_BUG_URL);
}

// The deleter and the maker are instantiated here, where option_state is a complete type. The
// struct declares no destructor and holds its segment starts by plain pointer, so destroying it
// does not by itself release those entries, which come from statement_alloc.
template struct state_deleter<option_state>;
template owned_state<option_state> make_state<option_state>();
