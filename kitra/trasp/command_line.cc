// Start-up and the two command lines of the copier and the stripper: option
// tables, usage texts, the checks after parsing and the per-operand flow
// from the copy into a temporary file to its replacing the destination.
#include <getopt.h>
#include <sys/stat.h>
#include <toolchain_config.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kitra/common/file_replace.h"
#include "kitra/trasp/trasp.h"
#include "libmoru/exit_handlers.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"
#include "libmoru/written_file.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/target_list.h"

// Turns the command line of either tool into global settings and requests, then has each input
// copied into a temporary file that replaces the destination only if the copy succeeded.
// trasp_main picks the tool; strip_main takes a list of operands, copy_main one input and an
// optional output. Both parse everything first, fill in defaults, then create, remember, fill and
// finish a temporary, in that order. The outcome travels through exit_status, which finish_output
// reads to choose between replacing and removing, and an exit handler deletes the temporaries of a
// run that ends early.
trasp_settings settings;
// Collects what the options ask for by name, such as symbols to keep or section files to add.
// Parsing has to be complete before a copy starts, because an option may stand anywhere on the
// line.
trasp_requests requests;
// Serves both as the status the program returns and as the signal that the current copy failed.
// Code that clears it must save the old value first, as strip_main does, or an earlier failure is
// lost.
int exit_status = 0;

namespace {

// Values for long options that have no letter. They start at 256, above every character code,
// because getopt_long returns letters and these values through the same int and one switch handles
// both.
enum : int {
  o_add_gnu_debuglink = 256,
  o_add_section,
  o_add_symbol,
  o_alt_machine_code,
  o_change_addresses,
  o_change_lma,
  o_change_vma,
  o_change_address,
  o_change_start,
  o_change_warnings,
  o_compress_debug,
  o_debugging,
  o_decompress_debug,
  o_dump_section,
  o_extract_dwo,
  o_extract_symbol,
  o_file_alignment,
  o_gap_fill,
  o_globalize_symbol,
  o_globalize_symbols,
  o_heap,
  o_image_base,
  o_impure,
  o_interleave_width,
  o_keep_file_symbols,
  o_keep_global_symbols,
  o_keep_symbols,
  o_localize_hidden,
  o_localize_symbols,
  o_long_section_names,
  o_no_change_warnings,
  o_only_keep_debug,
  o_pad_to,
  o_prefix_alloc_sections,
  o_prefix_sections,
  o_prefix_symbols,
  o_pure,
  o_readonly_text,
  o_redefine_sym,
  o_redefine_syms,
  o_remove_leading_char,
  o_change_leading_char,
  o_rename_section,
  o_reverse_bytes,
  o_section_alignment,
  o_set_section_flags,
  o_set_start,
  o_srec_forceS3,
  o_srec_len,
  o_stack,
  o_strip_dwo,
  o_strip_symbols,
  o_strip_unneeded,
  o_strip_unneeded_symbol,
  o_strip_unneeded_symbols,
  o_subsystem,
  o_update_section,
  o_weaken,
  o_weaken_symbols,
  o_writable_text,
  o_info,
};

// Spellings that share a value are synonyms and end in the same case of strip_main. The letters
// differ from those of the copier: here 's' strips everything and 'S' only debugging data. The row
// of zeros ends the table for getopt_long and must stay last.
const struct option strip_options[] = {
    {"disable-deterministic-archives", no_argument, nullptr, 'U'},
    {"discard-all", no_argument, nullptr, 'x'},
    {"discard-locals", no_argument, nullptr, 'X'},
    {"enable-deterministic-archives", no_argument, nullptr, 'D'},
    {"format", required_argument, nullptr, 'F'},
    {"help", no_argument, nullptr, 'h'},
    {"info", no_argument, nullptr, o_info},
    {"input-format", required_argument, nullptr, 'I'},
    {"input-target", required_argument, nullptr, 'I'},
    {"keep-file-symbols", no_argument, nullptr, o_keep_file_symbols},
    {"keep-symbol", required_argument, nullptr, 'K'},
    {"only-keep-debug", no_argument, nullptr, o_only_keep_debug},
    {"output-file", required_argument, nullptr, 'o'},
    {"output-format", required_argument, nullptr, 'O'},
    {"output-target", required_argument, nullptr, 'O'},
    {"preserve-dates", no_argument, nullptr, 'p'},
    {"remove-section", required_argument, nullptr, 'R'},
    {"strip-all", no_argument, nullptr, 's'},
    {"strip-debug", no_argument, nullptr, 'S'},
    {"strip-dwo", no_argument, nullptr, o_strip_dwo},
    {"strip-symbol", required_argument, nullptr, 'N'},
    {"strip-unneeded", no_argument, nullptr, o_strip_unneeded},
    {"target", required_argument, nullptr, 'F'},
    {"verbose", no_argument, nullptr, 'v'},
    {"version", no_argument, nullptr, 'V'},
    {"wildcard", no_argument, nullptr, 'w'},
    {nullptr, 0, nullptr, 0},
};

// The adjust-* names return the same values as their change-* counterparts, so both spellings
// reach one case. A new entry needs a matching case in copy_main, otherwise the option falls into
// the default branch and prints the usage text. An optional_argument is recognised only when
// attached with '=', as in --interleave=8; a separate word would be taken as an operand.
const struct option copy_options[] = {
    {"add-gnu-debuglink", required_argument, nullptr, o_add_gnu_debuglink},
    {"add-section", required_argument, nullptr, o_add_section},
    {"add-symbol", required_argument, nullptr, o_add_symbol},
    {"adjust-section-vma", required_argument, nullptr, o_change_address},
    {"adjust-start", required_argument, nullptr, o_change_start},
    {"adjust-vma", required_argument, nullptr, o_change_addresses},
    {"adjust-warnings", no_argument, nullptr, o_change_warnings},
    {"alt-machine-code", required_argument, nullptr, o_alt_machine_code},
    {"binary-architecture", required_argument, nullptr, 'B'},
    {"byte", required_argument, nullptr, 'b'},
    {"change-addresses", required_argument, nullptr, o_change_addresses},
    {"change-leading-char", no_argument, nullptr, o_change_leading_char},
    {"change-section-address", required_argument, nullptr, o_change_address},
    {"change-section-lma", required_argument, nullptr, o_change_lma},
    {"change-section-vma", required_argument, nullptr, o_change_vma},
    {"change-start", required_argument, nullptr, o_change_start},
    {"change-warnings", no_argument, nullptr, o_change_warnings},
    {"compress-debug-sections", optional_argument, nullptr, o_compress_debug},
    {"debugging", no_argument, nullptr, o_debugging},
    {"decompress-debug-sections", no_argument, nullptr, o_decompress_debug},
    {"disable-deterministic-archives", no_argument, nullptr, 'U'},
    {"discard-all", no_argument, nullptr, 'x'},
    {"discard-locals", no_argument, nullptr, 'X'},
    {"dump-section", required_argument, nullptr, o_dump_section},
    {"enable-deterministic-archives", no_argument, nullptr, 'D'},
    {"extract-dwo", no_argument, nullptr, o_extract_dwo},
    {"extract-symbol", no_argument, nullptr, o_extract_symbol},
    {"file-alignment", required_argument, nullptr, o_file_alignment},
    {"format", required_argument, nullptr, 'F'},
    {"gap-fill", required_argument, nullptr, o_gap_fill},
    {"globalize-symbol", required_argument, nullptr, o_globalize_symbol},
    {"globalize-symbols", required_argument, nullptr, o_globalize_symbols},
    {"heap", required_argument, nullptr, o_heap},
    {"help", no_argument, nullptr, 'h'},
    {"image-base", required_argument, nullptr, o_image_base},
    {"impure", no_argument, nullptr, o_impure},
    {"info", no_argument, nullptr, o_info},
    {"input-format", required_argument, nullptr, 'I'},
    {"input-target", required_argument, nullptr, 'I'},
    {"interleave", optional_argument, nullptr, 'i'},
    {"interleave-width", required_argument, nullptr, o_interleave_width},
    {"keep-file-symbols", no_argument, nullptr, o_keep_file_symbols},
    {"keep-global-symbol", required_argument, nullptr, 'G'},
    {"keep-global-symbols", required_argument, nullptr, o_keep_global_symbols},
    {"keep-symbol", required_argument, nullptr, 'K'},
    {"keep-symbols", required_argument, nullptr, o_keep_symbols},
    {"localize-hidden", no_argument, nullptr, o_localize_hidden},
    {"localize-symbol", required_argument, nullptr, 'L'},
    {"localize-symbols", required_argument, nullptr, o_localize_symbols},
    {"long-section-names", required_argument, nullptr, o_long_section_names},
    {"no-adjust-warnings", no_argument, nullptr, o_no_change_warnings},
    {"no-change-warnings", no_argument, nullptr, o_no_change_warnings},
    {"only-keep-debug", no_argument, nullptr, o_only_keep_debug},
    {"only-section", required_argument, nullptr, 'j'},
    {"output-format", required_argument, nullptr, 'O'},
    {"output-target", required_argument, nullptr, 'O'},
    {"pad-to", required_argument, nullptr, o_pad_to},
    {"prefix-alloc-sections", required_argument, nullptr, o_prefix_alloc_sections},
    {"prefix-sections", required_argument, nullptr, o_prefix_sections},
    {"prefix-symbols", required_argument, nullptr, o_prefix_symbols},
    {"preserve-dates", no_argument, nullptr, 'p'},
    {"pure", no_argument, nullptr, o_pure},
    {"readonly-text", no_argument, nullptr, o_readonly_text},
    {"redefine-sym", required_argument, nullptr, o_redefine_sym},
    {"redefine-syms", required_argument, nullptr, o_redefine_syms},
    {"remove-leading-char", no_argument, nullptr, o_remove_leading_char},
    {"remove-section", required_argument, nullptr, 'R'},
    {"rename-section", required_argument, nullptr, o_rename_section},
    {"reverse-bytes", required_argument, nullptr, o_reverse_bytes},
    {"section-alignment", required_argument, nullptr, o_section_alignment},
    {"set-section-flags", required_argument, nullptr, o_set_section_flags},
    {"set-start", required_argument, nullptr, o_set_start},
    {"srec-forceS3", no_argument, nullptr, o_srec_forceS3},
    {"srec-len", required_argument, nullptr, o_srec_len},
    {"stack", required_argument, nullptr, o_stack},
    {"strip-all", no_argument, nullptr, 'S'},
    {"strip-debug", no_argument, nullptr, 'g'},
    {"strip-dwo", no_argument, nullptr, o_strip_dwo},
    {"strip-symbol", required_argument, nullptr, 'N'},
    {"strip-symbols", required_argument, nullptr, o_strip_symbols},
    {"strip-unneeded", no_argument, nullptr, o_strip_unneeded},
    {"strip-unneeded-symbol", required_argument, nullptr, o_strip_unneeded_symbol},
    {"strip-unneeded-symbols", required_argument, nullptr, o_strip_unneeded_symbols},
    {"subsystem", required_argument, nullptr, o_subsystem},
    {"target", required_argument, nullptr, 'F'},
    {"update-section", required_argument, nullptr, o_update_section},
    {"verbose", no_argument, nullptr, 'v'},
    {"version", no_argument, nullptr, 'V'},
    {"weaken", no_argument, nullptr, o_weaken},
    {"weaken-symbol", required_argument, nullptr, 'W'},
    {"weaken-symbols", required_argument, nullptr, o_weaken_symbols},
    {"wildcard", no_argument, nullptr, 'w'},
    {"writable-text", no_argument, nullptr, o_writable_text},
    {nullptr, 0, nullptr, 0},
};

// Each element is one printed line, and print_usage adds the newline. Adjacent literals without a
// comma between them join into one element, which the parentheses around the split line make
// visible; a comma dropped elsewhere would silently merge two lines.
const char *const strip_usage_lines[] = {
    "  -I --input-target=<vofname>      Assume input file is in format <vofname>",
    "  -O --output-target=<vofname>     Create an output file in format <vofname>",
    "  -F --target=<vofname>            Set both input and output format to <vofname>",
    "  -p --preserve-dates              Copy modified/access timestamps to the output",
    "  -D --enable-deterministic-archives",
    ("                                   Produce deterministic output when stripping archives "
     "(default)"),
    "  -U --disable-deterministic-archives",
    "                                   Disable -D behavior",
    "  -R --remove-section=<name>       Also remove section <name> from the output",
    "  -s --strip-all                   Remove all symbol and relocation information",
    "  -g -S -d --strip-debug           Remove all debugging symbols & sections",
    "     --strip-dwo                   Remove all DWO sections",
    "     --strip-unneeded              Remove all symbols not needed by relocations",
    "     --only-keep-debug             Strip everything but the debug information",
    "  -N --strip-symbol=<name>         Do not copy symbol <name>",
    "  -K --keep-symbol=<name>          Do not strip symbol <name>",
    "     --keep-file-symbols           Do not strip file symbol(s)",
    "  -w --wildcard                    Permit wildcard in symbol comparison",
    "  -x --discard-all                 Remove all non-global symbols",
    "  -X --discard-locals              Remove any compiler-generated symbols",
    "  -v --verbose                     List all object files modified",
    "  -V --version                     Display this program's version number",
    "  -h --help                        Display this output",
    "     --info                        List object formats & architectures supported",
    "  -o <file>                        Place stripped output into <file>",
};

// Some long lines are split into two literals that the compiler joins, for example the one ending
// in "(default)", so the missing comma there is intended.
const char *const copy_usage_lines[] = {
    "  -I --input-target <vofname>      Assume input file is in format <vofname>",
    "  -O --output-target <vofname>     Create an output file in format <vofname>",
    "  -B --binary-architecture <arch>  Set output arch, when input is arch-less",
    "  -F --target <vofname>            Set both input and output format to <vofname>",
    "     --debugging                   Convert debugging information, if possible",
    "  -p --preserve-dates              Copy modified/access timestamps to the output",
    "  -D --enable-deterministic-archives",
    "                                   Produce deterministic output when stripping archives "
    "(default)",
    "  -U --disable-deterministic-archives",
    "                                   Disable -D behavior",
    "  -j --only-section <name>         Only copy section <name> into the output",
    "     --add-gnu-debuglink=<file>    Add section .gnu_debuglink linking to <file>",
    "  -R --remove-section <name>       Remove section <name> from the output",
    "  -S --strip-all                   Remove all symbol and relocation information",
    "  -g --strip-debug                 Remove all debugging symbols & sections",
    "     --strip-dwo                   Remove all DWO sections",
    "     --strip-unneeded              Remove all symbols not needed by relocations",
    "  -N --strip-symbol <name>         Do not copy symbol <name>",
    "     --strip-unneeded-symbol <name>",
    "                                   Do not copy symbol <name> unless needed by",
    "                                     relocations",
    "     --only-keep-debug             Strip everything but the debug information",
    "     --extract-dwo                 Copy only DWO sections",
    "     --extract-symbol              Remove section contents but keep symbols",
    "  -K --keep-symbol <name>          Do not strip symbol <name>",
    "     --keep-file-symbols           Do not strip file symbol(s)",
    "     --localize-hidden             Turn all ELF hidden symbols into locals",
    "  -L --localize-symbol <name>      Force symbol <name> to be marked as a local",
    "     --globalize-symbol <name>     Force symbol <name> to be marked as a global",
    "  -G --keep-global-symbol <name>   Localize all symbols except <name>",
    "  -W --weaken-symbol <name>        Force symbol <name> to be marked as a weak",
    "     --weaken                      Force all global symbols to be marked as weak",
    "  -w --wildcard                    Permit wildcard in symbol comparison",
    "  -x --discard-all                 Remove all non-global symbols",
    "  -X --discard-locals              Remove any compiler-generated symbols",
    "  -i --interleave[=<number>]       Only copy N out of every <number> bytes",
    "     --interleave-width <number>   Set N for --interleave",
    "  -b --byte <num>                  Select byte <num> in every interleaved block",
    "     --gap-fill <val>              Fill gaps between sections with <val>",
    "     --pad-to <addr>               Pad the last section up to address <addr>",
    "     --set-start <addr>            Set the start address to <addr>",
    "    {--change-start|--adjust-start} <incr>",
    "                                   Add <incr> to the start address",
    "    {--change-addresses|--adjust-vma} <incr>",
    "                                   Add <incr> to LMA, VMA and start addresses",
    "    {--change-section-address|--adjust-section-vma} <name>{=|+|-}<val>",
    "                                   Change LMA and VMA of section <name> by <val>",
    "     --change-section-lma <name>{=|+|-}<val>",
    "                                   Change the LMA of section <name> by <val>",
    "     --change-section-vma <name>{=|+|-}<val>",
    "                                   Change the VMA of section <name> by <val>",
    "    {--[no-]change-warnings|--[no-]adjust-warnings}",
    "                                   Warn if a named section does not exist",
    "     --set-section-flags <name>=<flags>",
    "                                   Set section <name>'s properties to <flags>",
    "     --add-section <name>=<file>   Add section <name> found in <file> to output",
    "     --update-section <name>=<file>",
    "                                   Update contents of section <name> with",
    "                                   contents found in <file>",
    "     --dump-section <name>=<file>  Dump the contents of section <name> into <file>",
    "     --rename-section <old>=<new>[,<flags>] Rename section <old> to <new>",
    "     --long-section-names {enable|disable|keep}",
    "                                   Handle long section names in Coff objects.",
    "     --change-leading-char         Force output format's leading character style",
    "     --remove-leading-char         Remove leading character from global symbols",
    "     --reverse-bytes=<num>         Reverse <num> bytes at a time, in output sections with "
    "content",
    "     --redefine-sym <old>=<new>    Redefine symbol name <old> to <new>",
    "     --redefine-syms <file>        --redefine-sym for all symbol pairs ",
    "                                     listed in <file>",
    "     --srec-len <number>           Restrict the length of generated Srecords",
    "     --srec-forceS3                Restrict the type of generated Srecords to S3",
    "     --strip-symbols <file>        -N for all symbols listed in <file>",
    "     --strip-unneeded-symbols <file>",
    "                                   --strip-unneeded-symbol for all symbols listed",
    "                                     in <file>",
    "     --keep-symbols <file>         -K for all symbols listed in <file>",
    "     --localize-symbols <file>     -L for all symbols listed in <file>",
    "     --globalize-symbols <file>    --globalize-symbol for all in <file>",
    "     --keep-global-symbols <file>  -G for all symbols listed in <file>",
    "     --weaken-symbols <file>       -W for all symbols listed in <file>",
    "     --add-symbol <name>=[<section>:]<value>[,<flags>]  Add a symbol",
    "     --alt-machine-code <index>    Use the target's <index>'th alternative machine",
    "     --writable-text               Mark the output text as writable",
    "     --readonly-text               Make the output text write protected",
    "     --pure                        Mark the output file as demand paged",
    "     --impure                      Mark the output file as impure",
    "     --prefix-symbols <prefix>     Add <prefix> to start of every symbol name",
    "     --prefix-sections <prefix>    Add <prefix> to start of every section name",
    "     --prefix-alloc-sections <prefix>",
    "                                   Add <prefix> to start of every allocatable",
    "                                     section name",
    "     --file-alignment <num>        Set PE file alignment to <num>",
    "     --heap <reserve>[,<commit>]   Set PE reserve/commit heap to <reserve>/",
    "                                   <commit>",
    "     --image-base <address>        Set PE image base to <address>",
    "     --section-alignment <num>     Set PE section alignment to <num>",
    "     --stack <reserve>[,<commit>]  Set PE reserve/commit stack to <reserve>/",
    "                                   <commit>",
    "     --subsystem <name>[:<version>]",
    "                                   Set PE subsystem to <name> [& <version>]",
    "     --compress-debug-sections[={none|zlib|zlib-tolk|zlib-gabi}]",
    "                                   Compress DWARF debug sections using zlib",
    "     --decompress-debug-sections   Decompress DWARF debug sections using zlib",
    "  -v --verbose                     List all object files modified",
    "  @<file>                          Read options from <file>",
    "  -V --version                     Display this program's version number",
    "  -h --help                        Display this output",
    "     --info                        List object formats & architectures supported",
};

// Shared by both usage functions; N is deduced from the table, so lines can be added without
// keeping a count. It never returns, which is why the help cases in the option switches need no
// break.
template <size_t N>
[[noreturn]] void print_usage(FILE *stream, int status, const char *head, const char *what,
                              const char *const (&lines)[N]) {
  // head is itself the format string, so it must contain exactly one %s, for the program name.
  std::fprintf(stream, head, program_name);
  std::fprintf(stream, "\n%s\n The options are:\n", what);
  // The table is joined into one string and written with a single call.
  std::string text;
  for (const char *line : lines) {
    text += line;
    text += '\n';
  }
  std::fputs(text.c_str(), stream);
  print_supported_targets(program_name, stream);
  // The address for bug reports appears only with requested help, not when the text answers a
  // wrong command line.
  if (status == 0) std::fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

// Status 0 goes with stdout for requested help, status 1 with stderr for misuse. The copier's
// version below is called in the same way.
[[noreturn]] void print_strip_usage(FILE *stream, int status) {
  print_usage(stream, status, "Usage: %s <option(s)> in-file(s)",
              " Removes symbols and sections from files", strip_usage_lines);
}

[[noreturn]] void print_copy_usage(FILE *stream, int status) {
  print_usage(stream, status, "Usage: %s [option(s)] in-file [out-file]",
              " Copies a binary file, possibly transforming it in the process", copy_usage_lines);
}

// A decimal integer as the interleave and reverse options read it.
int decimal_argument(const char *text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

// The temporary outputs of this run, removed when it ends before they are
// put in place.
std::vector<std::string> unfinished_outputs;

// Runs as an exit handler, so it also covers a fatal error in the middle of a copy. After a normal
// run the list is empty and nothing is touched.
void remove_unfinished_outputs() {
  // The member copies of an archive go before their directory.
  if (!unfinished_outputs.empty()) remove_pending_paths();
  for (const auto &path : unfinished_outputs) remove_pending_path(path.c_str());
  // Clearing the list makes a second call harmless.
  unfinished_outputs.clear();
}

// Checks the syntax only; the parsed numbers are dropped. With base 0 the values may be decimal,
// octal or hexadecimal.
void parse_heap_or_stack(const char *text, const char *option) {
  char *end = nullptr;
  std::strtoull(text, &end, 0);
  // When end has not moved from text there were no digits at all. The commit part is not looked at
  // after a bad reserve value, so one mistake gives one message.
  if (end == text || (*end != '.' && *end != '\0')) {
    tool_error("%s: invalid reserve value for %s", text, option);
    return;
  }
  if (*end == '.') {
    const char *commit = end + 1;
    std::strtoull(commit, &end, 0);
    if (*end != '\0') tool_error("%s: invalid commit value for %s", text, option);
  }
}

// A row matches either by its name or by its number, so "console" and "3" select the same one.
struct subsystem_row {
  const char *name;
  int value;
  bool default_alignments;
};
constexpr subsystem_row subsystems[] = {
    {"native", 1, false},  {"windows", 2, false}, {"console", 3, false}, {"posix", 7, false},
    {"wince", 9, false},   {"efi-app", 10, true}, {"efi-bsd", 11, true}, {"efi-rtd", 12, true},
    {"sal-rtd", 13, true}, {"xbox", 14, false},
};

// The PE image settings are checked but change no output: the library has
// no PE image format.
void parse_subsystem(const char *text) {
  std::string name(text);
  size_t colon = name.find(':');
  if (colon != std::string::npos) {
    const char *version = text + colon + 1;
    char *end = nullptr;
    std::strtoul(version, &end, 0);
    if (*end == '.') std::strtoul(end + 1, &end, 0);
    if (*end != '\0') tool_error("%s: bad version in PE subsystem", text);
    name.resize(colon);
  }
  char *end = nullptr;
  long number = std::strtol(name.c_str(), &end, 0);
  // The whole name must be a number to count as one. "efi-app" stops strtol at its first letter
  // and is compared by name, while "10" is compared with the row values. An empty name is not
  // numeric and matches no row.
  bool numeric = !name.empty() && *end == '\0';
  for (const auto &row : subsystems)
    if (numeric ? row.value == number : name == row.name) return;
  tool_fatal("unknown PE subsystem: %s", text);
}

// Strip modes exclude each other, so each call replaces the previous one and the last such option
// on the command line wins.
void set_strip_mode(strip_kind mode) { settings.strip_mode = mode; }

// "app-ia32" and "drv-x86_64" (what is left of an EFI name) become the PE
// image names "pei-i386" and "pei-x86-64".
void map_efi_target_name(std::string &name) {
  // Both prefixes are three characters long once the caller has shortened them, so the machine
  // name starts at index 4. Machine names other than the two handled below keep their spelling
  // after "pei-".
  name.replace(0, 3, "pei");
  if (name.compare(4, std::string::npos, "ia32") == 0)
    name.replace(5, 3, "386");
  else if (name.compare(4, std::string::npos, "x86_64") == 0)
    name[7] = '-';
}

// The PE image name an "efi-" target stands for; other forms end the
// program.  The library has no PE image format, so opening it fails later
// with the library's own message.
const char *efi_target_name(const char *target, const char *message) {
  // The caller has already checked that the name starts with "efi-", so skipping four characters
  // stays inside the string. "efi-bsdrv-x86_64" leaves "bsdrv-x86_64", and dropping two more
  // characters gives "drv-x86_64". Both driver kinds thus end up with the same image name.
  std::string rest(target + 4);
  if (rest.compare(0, 6, "bsdrv-") == 0 || rest.compare(0, 6, "rtdrv-") == 0)
    rest.erase(0, 2);
  else if (rest.compare(0, 4, "app-") != 0)
    tool_fatal(message, target);
  map_efi_target_name(rest);
  // The settings keep plain pointers, so the name needs storage that outlives the local string.
  // The copy is kept for the rest of the run.
  return checked_strdup(rest.c_str());
}

// The per-operand tail shared by both tools: put a finished output in
// place, or remove what a failed copy left.
void finish_output(const char *temporary, const char *destination, const struct stat *times) {
  // From here on this function disposes of the temporary itself, so the exit handler must no
  // longer know about it.
  forget_unfinished_output(temporary);
  // Any nonzero status counts, including one set before the copy began. That is why strip_main
  // clears it for each operand.
  if (exit_status != 0) {
    unlink_regular_file(temporary);
    forget_pending_path(temporary);
    return;
  }
  // A new file gets the rights of a file the program creates, not the
  // private ones of the temporary.
  struct stat existing;
  // lstat does not follow links, so a symbolic link at the destination counts as existing even
  // when its target is gone.
  if (lstat(destination, &existing) != 0) {
    // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
    // mask of 022 an executable output gets 0755 and another one 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = output_is_executable ? 0777 : 0666;
    chmod(temporary, mode & ~mask);
  }
  // The times are applied to the temporary before it takes the destination's place. They were read
  // before the copy, because an input that is replaced in place no longer exists afterwards.
  if (times != nullptr) copy_file_times(temporary, times);
  // A failed replacement turns the run into a failure although the copy itself went well.
  if (replace_output_file(temporary, destination, settings.preserve_dates) != 0) exit_status = 1;
}

// Ends the run when a file it would write is one it reads: a section dump
// is written while the input is still being read, and a read would see
// the new contents or lose its own.  The output may be the input itself,
// which it replaces only once everything has been read.
void refuse_outputs_over_inputs(const char *input, const char *output) {
  // The files read are the input, those recorded while options were parsed and the debug link
  // file, if one was given. The pointers borrow from requests and settings, which do not change
  // during this function.
  std::vector<const char *> read{input};
  for (const std::string &name : requests.files_read) read.push_back(name.c_str());
  if (settings.debuglink_file != nullptr) read.push_back(settings.debuglink_file);
  std::vector<const char *> written;
  for (const section_file_request &dump : requests.dump_sections)
    written.push_back(dump.file_name.c_str());
  // The output joins the list only if it is not the input, which permits copying in place. With
  // "--dump-section .text=a.o a.o" the dump is still compared with the input, so that command is
  // refused.
  if (output_clashes_with(output, std::vector<const char *>{input}) == nullptr)
    written.push_back(output);
  for (const char *name : written)
    if (const char *same = output_clashes_with(name, read))
      tool_fatal("error: the output file '%s' and the input file '%s' are the same file", name,
                 same);
}

// Strips each operand in turn. A bad operand or failed copy does not keep the others from being
// tried, but the final status still reports it.
int strip_main(int argc, char **argv) {
  bool show_version = false, show_info = false;
  int c;
  while ((c = getopt_long(argc, argv, "I:O:F:K:N:R:o:sSpdgxXHhVvwDU", strip_options, nullptr)) !=
         -1) {
    switch (c) {
      case 'I':
        // optarg points into the argument strings, which live as long as the program, so the
        // settings can hold the pointer without a copy.
        settings.input_target = optarg;
        break;
      case 'O':
        settings.output_target = optarg;
        break;
      case 'F':
        // Sets both formats at once; a later -I or -O can still change one of them.
        settings.input_target = settings.output_target = optarg;
        break;
      case 'R':
        lookup_section_request(optarg, true, request_remove);
        settings.any_section_removed = true;
        break;
      case 's':
        set_strip_mode(strip_kind::all);
        break;
      // All three letters mean the same here. In the copier 'S' strips everything and 'd' names
      // the output format, so cases cannot be moved between the two switches unchanged.
      case 'S':
      case 'g':
      case 'd':
        set_strip_mode(strip_kind::debug);
        break;
      case o_strip_dwo:
        set_strip_mode(strip_kind::dwo);
        break;
      case o_strip_unneeded:
        set_strip_mode(strip_kind::unneeded);
        break;
      case o_only_keep_debug:
        // The mode names what is removed: keeping only debugging data means stripping whatever is
        // not debugging data.
        set_strip_mode(strip_kind::non_debug);
        break;
      case 'K':
        requests.keep_symbols.emplace(optarg);
        break;
      case 'N':
        requests.strip_symbols.emplace(optarg);
        break;
      case 'o':
        settings.output_file = optarg;
        break;
      case 'p':
        settings.preserve_dates = true;
        break;
      case 'D':
        settings.deterministic = 1;
        break;
      case 'U':
        settings.deterministic = 0;
        break;
      case 'x':
        settings.discard_locals = locals_kind::all;
        break;
      case 'X':
        settings.discard_locals = locals_kind::compiler_generated;
        break;
      case 'v':
        settings.verbose = true;
        break;
      case 'V':
        show_version = true;
        break;
      case 'w':
        settings.wildcard = true;
        break;
      case o_keep_file_symbols:
        settings.keep_file_symbols = true;
        break;
      case o_info:
        show_info = true;
        break;
      case 'H':
      case 'h':
        print_strip_usage(stdout, 0);
      // getopt_long returns '?' for an unknown option or a missing argument, and that ends up
      // here.
      default:
        print_strip_usage(stderr, 1);
    }
  }
  // Handled before the operands are counted, so --info works without a file. It also takes
  // precedence when --version is given too.
  if (show_info) return print_target_arch_table();
  if (show_version) print_tool_version("strip");
  // A negative value means that neither -D nor -U was given; the default is deterministic output.
  if (settings.deterministic < 0) settings.deterministic = 1;
  // Plain "strip a.o" removes everything. Options that choose symbols to drop, such as -x or -N
  // foo, leave the mode undecided. -R and -K are not part of the test, so "strip -K main a.o"
  // still strips everything apart from what -K protects.
  if (settings.strip_mode == strip_kind::undecided &&
      settings.discard_locals == locals_kind::undecided && requests.strip_symbols.empty())
    settings.strip_mode = strip_kind::all;
  int operands = argc - optind;
  // With -o a single operand is allowed, since several results would replace each other in the one
  // output file.
  if (operands == 0 || (settings.output_file != nullptr && operands > 1))
    print_strip_usage(stderr, 1);
  // When only an input format is given, the output uses it as well. If neither was given, both
  // stay null.
  if (settings.output_target == nullptr) settings.output_target = settings.input_target;

  for (int i = optind; i < argc; ++i) {
    const char *operand = argv[i];
    // Saves the result of the earlier operands, because the status is cleared below to judge this
    // one alone. If the first of three files fails and the others succeed, the 1 is carried along
    // and returned at the end.
    int held = exit_status;
    // The bound of 1 refuses an empty file as well as a negative result. The loop then moves on to
    // the next operand.
    if (checked_file_size(operand) < 1) {
      exit_status = 1;
      continue;
    }
    struct stat times;
    // Read before the copy, while the input is still in place. If stat fails, the times are just
    // not restored; the copier treats the same failure as fatal.
    bool have_times = settings.preserve_dates && stat(operand, &times) == 0;
    // Without -o the operand itself is replaced by its stripped copy.
    const char *destination = settings.output_file != nullptr ? settings.output_file : operand;
    // Always a temporary beside the destination: a failed copy leaves
    // neither a half-written output nor a damaged input.
    vof_heap_text temporary(make_temp_output_file(destination));
    if (temporary == nullptr) {
      vof_error_message(operand, nullptr, nullptr,
                        "could not create temporary file to hold stripped copy");
      exit_status = 1;
      continue;
    }
    // Must come before the copy, so that a fatal error inside it still gets the temporary removed
    // by the exit handler.
    remember_unfinished_output(temporary.get());
    // finish_output takes any nonzero value as a failure of this copy. Without the reset, one bad
    // operand would cause the results of all later ones to be thrown away.
    exit_status = 0;
    // The flag is shared by all operands. Left set by an executable, it would give a following
    // object file execute permission when its output is newly created.
    output_is_executable = false;
    // The last argument is the output architecture, which the stripper has no option for.
    copy_input_file(operand, temporary.get(), destination, settings.input_target,
                    settings.output_target, nullptr);
    finish_output(temporary.get(), destination, have_times ? &times : nullptr);
    // Restores an earlier failure after a success; a new failure is left as it is.
    if (exit_status == 0) exit_status = held;
  }
  return exit_status;
}

// Copies one input to one output. Many option errors end the program on the spot, which leaves no
// temporary behind because none is created until the command line has been accepted.
int copy_main(int argc, char **argv) {
  bool show_version = false, show_info = false;
  int c;
  while ((c = getopt_long(argc, argv, "b:B:i:I:j:K:N:s:O:d:F:L:G:R:SpgxXHhVvW:wDU", copy_options,
                          nullptr)) != -1) {
    switch (c) {
      case 'b':
        settings.interleave_byte = decimal_argument(optarg);
        // Refusing negative numbers keeps -1 free to mean that --byte was not given, which the
        // checks after the loop rely on.
        if (settings.interleave_byte < 0) tool_fatal("byte number must be non-negative");
        break;
      case 'B':
        settings.binary_architecture = vof_scan_arch(optarg);
        if (settings.binary_architecture == nullptr) tool_fatal("architecture %s unknown", optarg);
        break;
      case 'i':
        // Only the long form can arrive without a value, since the letter is declared as "i:". A
        // bare --interleave means blocks of four bytes.
        if (optarg == nullptr) {
          settings.interleave = 4;
        } else {
          settings.interleave = decimal_argument(optarg);
          if (settings.interleave < 1) tool_fatal("interleave must be positive");
        }
        break;
      case o_interleave_width:
        settings.interleave_width = decimal_argument(optarg);
        if (settings.interleave_width < 1) tool_fatal("interleave width must be positive");
        break;
      case 'I':
      // Here 's' is the source format and 'd' below the destination format; stripping everything
      // is 'S'.
      case 's':
        settings.input_target = optarg;
        break;
      case 'O':
      case 'd':
        settings.output_target = optarg;
        break;
      case 'F':
        settings.input_target = settings.output_target = optarg;
        break;
      case 'j':
        lookup_section_request(optarg, true, request_copy);
        settings.any_section_copied = true;
        break;
      case 'R':
        lookup_section_request(optarg, true, request_remove);
        settings.any_section_removed = true;
        break;
      case 'S':
        set_strip_mode(strip_kind::all);
        break;
      case 'g':
        set_strip_mode(strip_kind::debug);
        break;
      case o_strip_dwo:
        set_strip_mode(strip_kind::dwo);
        break;
      case o_strip_unneeded:
        set_strip_mode(strip_kind::unneeded);
        break;
      case o_only_keep_debug:
        set_strip_mode(strip_kind::non_debug);
        break;
      case o_extract_dwo:
        // As with --only-keep-debug, the mode names what is dropped: extracting the DWO sections
        // strips all the others.
        set_strip_mode(strip_kind::non_dwo);
        break;
      case o_extract_symbol:
        settings.extract_symbol = true;
        break;
      case o_debugging:
        settings.convert_debug_info = true;
        break;
      case 'N':
        requests.strip_symbols.emplace(optarg);
        break;
      case o_strip_unneeded_symbol:
        requests.strip_unneeded_symbols.emplace(optarg);
        break;
      case 'K':
        requests.keep_symbols.emplace(optarg);
        break;
      case 'L':
        requests.localize_symbols.emplace(optarg);
        break;
      case o_globalize_symbol:
        requests.globalize_symbols.emplace(optarg);
        break;
      case 'G':
        requests.keep_global_symbols.emplace(optarg);
        break;
      case 'W':
        requests.weaken_symbols.emplace(optarg);
        break;
      case o_strip_symbols:
        // The file variants add to the same sets as the single-name options, so both forms can be
        // mixed and repeated.
        add_symbols_from_file(optarg, requests.strip_symbols);
        break;
      case o_strip_unneeded_symbols:
        add_symbols_from_file(optarg, requests.strip_unneeded_symbols);
        break;
      case o_keep_symbols:
        add_symbols_from_file(optarg, requests.keep_symbols);
        break;
      case o_localize_symbols:
        add_symbols_from_file(optarg, requests.localize_symbols);
        break;
      case o_globalize_symbols:
        add_symbols_from_file(optarg, requests.globalize_symbols);
        break;
      case o_keep_global_symbols:
        add_symbols_from_file(optarg, requests.keep_global_symbols);
        break;
      case o_weaken_symbols:
        add_symbols_from_file(optarg, requests.weaken_symbols);
        break;
      case o_keep_file_symbols:
        settings.keep_file_symbols = true;
        break;
      case o_localize_hidden:
        settings.localize_hidden = true;
        break;
      case o_weaken:
        settings.weaken = true;
        break;
      case 'w':
        settings.wildcard = true;
        break;
      case 'x':
        settings.discard_locals = locals_kind::all;
        break;
      case 'X':
        settings.discard_locals = locals_kind::compiler_generated;
        break;
      case 'p':
        settings.preserve_dates = true;
        break;
      case 'D':
        settings.deterministic = 1;
        break;
      case 'U':
        settings.deterministic = 0;
        break;
      case 'v':
        settings.verbose = true;
        break;
      case 'V':
        show_version = true;
        break;
      case o_info:
        show_info = true;
        break;
      case o_add_gnu_debuglink:
        settings.debuglink_file = optarg;
        // The name .gnu_debuglink has 14 characters, more than the 8 a COFF section header holds
        // directly, so long names are switched on. A later --long-section-names overrides this, an
        // earlier one is overridden.
        settings.long_section_names = long_names_kind::enable;
        break;
      case o_gap_fill: {
        vof_vma value = parse_address_or_die(optarg, "--gap-fill");
        // Only the low byte is kept: 0x1234 fills gaps with 0x34, and the warning shows both
        // values. The separate flag lets a fill value of 0 be told apart from no option.
        settings.gap_fill = static_cast<uint8_t>(value);
        settings.gap_fill_given = true;
        if (value > 0xff)
          tool_error("Warning: truncating gap-fill from 0x%016" PRIx64 " to 0x%x",
                     static_cast<uint64_t>(value), settings.gap_fill);
        break;
      }
      case o_pad_to:
        settings.pad_to = parse_address_or_die(optarg, "--pad-to");
        // Any address, including 0, is a valid request, so a flag records that the option was
        // given. --set-start works the same way.
        settings.pad_to_given = true;
        break;
      case o_set_start:
        settings.set_start = parse_address_or_die(optarg, "--set-start");
        settings.set_start_given = true;
        break;
      case o_change_start:
        settings.change_start = parse_address_or_die(optarg, "--change-start");
        break;
      case o_change_addresses:
        settings.change_all_addresses = parse_address_or_die(optarg, "--change-addresses");
        // Moving all addresses moves the start address too. The last option wins for the start, so
        // a --change-start placed after this one replaces its amount and one placed before is
        // lost.
        settings.change_start = settings.change_all_addresses;
        break;
      case o_change_address:
        // One parser serves three options. It receives the bits for setting an address and those
        // for altering it, and this option passes the VMA and LMA bits together so that both
        // addresses change.
        parse_change_section_option(optarg, request_set_vma | request_set_lma,
                                    request_alter_vma | request_alter_lma,
                                    "--change-section-address");
        break;
      case o_change_lma:
        parse_change_section_option(optarg, request_set_lma, request_alter_lma,
                                    "--change-section-lma");
        break;
      case o_change_vma:
        parse_change_section_option(optarg, request_set_vma, request_alter_vma,
                                    "--change-section-vma");
        break;
      case o_change_warnings:
        // Read at the very end of the run, so only the last of the two warning options counts.
        settings.change_warnings = true;
        break;
      case o_no_change_warnings:
        settings.change_warnings = false;
        break;
      case o_set_section_flags:
        parse_set_section_flags_option(optarg);
        break;
      case o_add_section:
        parse_section_file_option(optarg, requests.add_sections, "--add-section");
        // Relies on the parser putting the newest request at the front of the list. If requests
        // were appended instead, a second --add-section would load the first file again and leave
        // its own unread. --update-section depends on the same order.
        load_section_file(requests.add_sections.front());
        break;
      case o_update_section:
        parse_section_file_option(optarg, requests.update_sections, "--update-section");
        load_section_file(requests.update_sections.front());
        break;
      case o_dump_section:
        // Nothing is loaded here, because this file is written during the copy.
        // refuse_outputs_over_inputs later compares it with the files that are read.
        parse_section_file_option(optarg, requests.dump_sections, "--dump-section");
        break;
      case o_rename_section:
        parse_rename_section_option(optarg);
        break;
      case o_long_section_names:
        if (std::strcmp(optarg, "enable") == 0)
          settings.long_section_names = long_names_kind::enable;
        else if (std::strcmp(optarg, "disable") == 0)
          settings.long_section_names = long_names_kind::disable;
        else if (std::strcmp(optarg, "keep") == 0)
          settings.long_section_names = long_names_kind::keep;
        else
          tool_fatal("unknown long section names option '%s'", optarg);
        break;
      case o_change_leading_char:
        settings.change_leading_char = true;
        break;
      case o_remove_leading_char:
        settings.remove_leading_char = true;
        break;
      case o_reverse_bytes: {
        // A previous value of 0 means the option has not been used yet. Repeating the same number
        // is silent, while 2 followed by 4 warns and uses 4.
        int previous = settings.reverse_bytes;
        int value = decimal_argument(optarg);
        // Bytes are swapped in pairs within each group, so 3 is refused. A word instead of a
        // number reads as 0 and is refused here too.
        if (value < 1 || value % 2 != 0)
          tool_fatal("number of bytes to reverse must be positive and even");
        if (previous != 0 && previous != value)
          tool_error("Warning: ignoring previous --reverse-bytes value of %d", previous);
        settings.reverse_bytes = value;
        break;
      }
      case o_redefine_sym:
        parse_redefine_sym_option(optarg);
        break;
      case o_redefine_syms:
        add_redefinitions_from_file(optarg);
        break;
      case o_srec_len:
        // This and the S3 switch below are variables outside settings, so they apply to the whole
        // process and not to one open file.
        _vof_srec_len = static_cast<unsigned>(parse_address_or_die(optarg, "--srec-len"));
        break;
      case o_srec_forceS3:
        _vof_srec_forceS3 = 1;
        break;
      case o_add_symbol:
        parse_add_symbol_option(optarg);
        break;
      case o_alt_machine_code: {
        char *end = nullptr;
        settings.alt_machine_code = std::strtoul(optarg, &end, 0);
        // strtoul gives 0 when it finds no number, so 0 is treated as an error and cannot be asked
        // for.
        if (settings.alt_machine_code == 0) tool_fatal("unable to parse alternative machine code");
        break;
      }
      case o_writable_text:
        // Each of these four cases adds its bit to one mask and takes it out of the other. No bit
        // is ever in both, and the last of two opposite options wins.
        settings.file_flags_to_clear |= WP_TEXT;
        settings.file_flags_to_set &= ~WP_TEXT;
        break;
      case o_readonly_text:
        settings.file_flags_to_set |= WP_TEXT;
        settings.file_flags_to_clear &= ~WP_TEXT;
        break;
      case o_pure:
        settings.file_flags_to_set |= D_PAGED;
        settings.file_flags_to_clear &= ~D_PAGED;
        break;
      case o_impure:
        settings.file_flags_to_clear |= D_PAGED;
        settings.file_flags_to_set &= ~D_PAGED;
        break;
      case o_prefix_symbols:
        settings.prefix_symbols = optarg;
        break;
      case o_prefix_sections:
        settings.prefix_sections = optarg;
        break;
      case o_prefix_alloc_sections:
        settings.prefix_alloc_sections = optarg;
        break;
      // The three PE numbers are parsed so that a malformed one is still noticed, and the result
      // is dropped.
      case o_file_alignment:
        (void)parse_address_or_die(optarg, "--file-alignment");
        break;
      case o_section_alignment:
        (void)parse_address_or_die(optarg, "--section-alignment");
        break;
      case o_image_base:
        (void)parse_address_or_die(optarg, "--image-base");
        break;
      case o_heap:
        parse_heap_or_stack(optarg, "--heap");
        break;
      case o_stack:
        parse_heap_or_stack(optarg, "--stack");
        break;
      case o_subsystem:
        parse_subsystem(optarg);
        break;
      case o_compress_debug:
        // No value selects plain compression, and the type names are compared without regard to
        // case. "none" selects the same mode as --decompress-debug-sections, so it expands
        // sections that are already compressed. The last of these options wins.
        if (optarg == nullptr)
          settings.debug_section_mode = debug_sections_kind::compress;
        else if (strcasecmp(optarg, "none") == 0)
          settings.debug_section_mode = debug_sections_kind::decompress;
        else if (strcasecmp(optarg, "zlib") == 0)
          settings.debug_section_mode = debug_sections_kind::compress_zlib;
        else if (strcasecmp(optarg, "zlib-tolk") == 0)
          settings.debug_section_mode = debug_sections_kind::compress_zlib_tolk;
        else if (strcasecmp(optarg, "zlib-gabi") == 0)
          settings.debug_section_mode = debug_sections_kind::compress_zlib_gabi;
        else
          tool_fatal("unrecognized --compress-debug-sections type `%s'", optarg);
        break;
      case o_decompress_debug:
        settings.debug_section_mode = debug_sections_kind::decompress;
        break;
      case 'H':
      case 'h':
        print_copy_usage(stdout, 0);
      default:
        print_copy_usage(stderr, 1);
    }
  }
  // Comes before the checks below, so --info needs neither operands nor consistent options.
  if (show_info) return print_target_arch_table();
  if (show_version) print_tool_version("trasp");
  // An interleave of 0 means that none was requested, and only a requested one needs a start byte.
  if (settings.interleave != 0 && settings.interleave_byte == -1)
    tool_fatal("interleave start byte must be set with --byte");
  // With neither option this compares -1 with 0 and passes. --byte without --interleave always
  // fails, as no byte number from 0 up is less than 0.
  if (settings.interleave_byte >= settings.interleave)
    tool_fatal("byte number must be less than interleave");
  // The selected bytes must fit in the rest of the block. With an interleave of 4 and byte 2, a
  // width of 2 takes bytes 2 and 3, and a width of 3 is refused. Without interleaving the limit is
  // 0 - (-1) = 1, so a width of 1 passes.
  if (settings.interleave_width > settings.interleave - settings.interleave_byte)
    tool_fatal("interleave width must be less than or equal to interleave - byte`");

  int operands = argc - optind;
  if (operands < 1 || operands > 2) print_copy_usage(stderr, 1);
  const char *input = argv[optind];
  // With a single operand the input is replaced by its copy.
  const char *output = operands == 2 ? argv[optind + 1] : input;
  if (settings.deterministic < 0) settings.deterministic = 1;
  // Unlike the stripper, the copier removes nothing by default. When -x or -X was given the mode
  // stays undecided, so the code that copies has to handle that value too.
  if (settings.strip_mode == strip_kind::undecided &&
      settings.discard_locals == locals_kind::undecided)
    settings.strip_mode = strip_kind::none;
  // Done before the EFI names are translated. With only "-I efi-app-ia32" both settings hold that
  // name, and the two blocks below turn each of them into "pei-i386".
  if (settings.output_target == nullptr) settings.output_target = settings.input_target;
  if (settings.input_target != nullptr && std::strncmp(settings.input_target, "efi-", 4) == 0)
    settings.input_target = efi_target_name(settings.input_target, "unknown input EFI target: %s");
  if (settings.output_target != nullptr && std::strncmp(settings.output_target, "efi-", 4) == 0)
    settings.output_target =
        efi_target_name(settings.output_target, "unknown output EFI target: %s");

  refuse_outputs_over_inputs(input, output);

  struct stat times;
  // times is filled in only under this option, and finish_output gets a null pointer otherwise.
  // The input must be examined now, because copying in place replaces it.
  if (settings.preserve_dates && stat(input, &times) != 0)
    tool_fatal("warning: could not locate '%s'.  System error message: %s", input,
               std::strerror(errno));
  // Always a temporary beside the destination, put in place only when the
  // copy succeeded.
  vof_heap_text temporary(make_temp_output_file(output));
  // There is only one file to handle, so this failure ends the run instead of moving on as the
  // stripper does.
  if (temporary == nullptr)
    tool_fatal("warning: could not create temporary file whilst copying '%s', (error: %s)", input,
               std::strerror(errno));
  // Any fatal error from this point on leaves the removal of the temporary to the exit handler.
  remember_unfinished_output(temporary.get());
  // The copy writes to the temporary and is also told the final name.
  copy_input_file(input, temporary.get(), output, settings.input_target, settings.output_target,
                  settings.binary_architecture);
  finish_output(temporary.get(), output, settings.preserve_dates ? &times : nullptr);
  // Placed after the copy, since only then is it known which address requests matched a section.
  // It runs after a failed copy as well.
  if (settings.change_warnings) warn_unused_address_requests();
  return exit_status;
}

}  // namespace

// Call it as soon as a temporary exists. Each path should later be passed to
// forget_unfinished_output, or the file is deleted when the program exits.
void remember_unfinished_output(const std::string &path) {
  static bool registered = false;
  // The handler is registered once, with the first path. The flag becomes true only if
  // registration returned 0, so after a failure the next call tries again.
  if (!registered) registered = add_exit_handler(remove_unfinished_outputs) == 0;
  unfinished_outputs.push_back(path);
}

// Removes one matching entry, and a path that is not listed is ignored. Returning straight after
// erase matters, because the erase invalidates the loop's iterator.
void forget_unfinished_output(const std::string &path) {
  for (auto it = unfinished_outputs.begin(); it != unfinished_outputs.end(); ++it) {
    if (*it == path) {
      unfinished_outputs.erase(it);
      return;
    }
  }
}

// Common entry point of both tools. The caller either fixes the personality or leaves the choice
// to the name the program was started with.
int trasp_main(int argc, char **argv, trasp_personality personality) {
  // Takes the addresses of both arguments and can therefore replace them, so argv must not be
  // examined or kept before this call.
  start_tool(&argc, &argv);
  // The undecided values must be in place before parsing. They are how strip_main and copy_main
  // later see that no option chose a mode, and each then applies its own default.
  settings.strip_mode = strip_kind::undecided;
  settings.discard_locals = locals_kind::undecided;
  bool stripper = personality == trasp_personality::stripper;
  if (personality == trasp_personality::by_name) {
    size_t length = std::strlen(argv[0]);
    // Only the last five characters count, so "arm-strip" is the stripper and "trasp" the copier.
    // The length test comes first because a shorter name would make the pointer start before the
    // string.
    stripper = length >= 5 && file_name_compare(argv[0] + length - 5, "strip") == 0;
  }
  return stripper ? strip_main(argc, argv) : copy_main(argc, argv);
}
