// The assembler's driver: the command line, start-up of the modules in
// their order, the per-input loop, and the end of assembly that decides
// whether the object survives and what the exit status is.
#include <fcntl.h>
#include <getopt.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <toolchain_config.h>

#include "assembler/assembly.h"
#include "assembler/cfi.h"
#include "assembler/conditional.h"
#include "assembler/config/sparc.h"
#include "assembler/depend.h"
#include "assembler/dwarf_lines.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/hash.h"
#include "assembler/input.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/output_files.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/stabs.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"
#include "assembler/write.h"
#include "libmoru/argv.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/exit_handlers.h"
#include "vof/vof.h"

namespace {

// Drives one assembler run from the command line to the exit status. parse_arguments records the
// options in the settings of as_run() and returns the input names; main then starts the modules,
// opens the object, assembles the inputs in order, and finishes the sections and debug data. The
// settings and the other state behind as_run() are shared by the helpers here, so new_assembly has
// to come first. Whether the object survives rests on settings.keep_output, which main sets near
// its end and close_output_at_exit reads once the exit handlers run.
constexpr int assembler_version_number = 10000;  // major*10000 + minor*100 + patch

// Stands in until main stores argv[0]; the usage text and the statistics print it.
const char *program_name = "as";
// Sampled at the top of main; print_statistics subtracts it to get the time used since then.
long start_cpu_usec = 0;
char *start_break = nullptr;  // the data segment's end at start

// Numbering starts at 300, above any character value, so that these codes and the short option
// letters can share one switch in parse_arguments. The values count up from there:
// code_compress_debug is 301.
enum long_code : int {
  code_alternate = 300,
  code_compress_debug,
  code_nocompress_debug,
  code_debug_prefix_map,
  code_defsym,
  code_dump_config,
  code_emulation,
  code_execstack,
  code_noexecstack,
  code_size_check,
  code_sectname_subst,
  code_gen_debug,
  code_gstabs,
  code_gstabs_plus,
  code_gdwarf2,
  code_gdwarf_sections,
  code_hash_size,
  code_help,
  code_target_help,
  code_keep_locals,
  code_listing_lhs_width,
  code_listing_lhs_width2,
  code_listing_rhs_width,
  code_listing_cont_lines,
  code_md,
  code_mri,
  code_nocpp,
  code_reduce_memory,
  code_statistics,
  code_strip_local_absolute,
  code_traditional,
  code_version,
  code_verbose,
  code_no_warn,
  code_warn,
  code_fatal_warnings,
  code_al,
};

// This array has no terminating null entry: parse_arguments copies it, appends the target's
// options and then adds the terminator. Two spellings may share a code, as gdwarf-2 and gdwarf2
// do, and "a" maps to the short letter so that both forms reach the same case.
const option driver_long_options[] = {
    {"a", optional_argument, nullptr, 'a'},
    {"al", optional_argument, nullptr, code_al},
    {"alternate", no_argument, nullptr, code_alternate},
    {"compress-debug-sections", optional_argument, nullptr, code_compress_debug},
    {"nocompress-debug-sections", no_argument, nullptr, code_nocompress_debug},
    {"debug-prefix-map", required_argument, nullptr, code_debug_prefix_map},
    {"defsym", required_argument, nullptr, code_defsym},
    {"dump-config", no_argument, nullptr, code_dump_config},
    {"emulation", required_argument, nullptr, code_emulation},
    {"execstack", no_argument, nullptr, code_execstack},
    {"noexecstack", no_argument, nullptr, code_noexecstack},
    {"size-check", required_argument, nullptr, code_size_check},
    {"sectname-subst", no_argument, nullptr, code_sectname_subst},
    {"gen-debug", no_argument, nullptr, code_gen_debug},
    {"gstabs", no_argument, nullptr, code_gstabs},
    {"gstabs+", no_argument, nullptr, code_gstabs_plus},
    {"gdwarf-2", no_argument, nullptr, code_gdwarf2},
    {"gdwarf2", no_argument, nullptr, code_gdwarf2},
    {"gdwarf-sections", no_argument, nullptr, code_gdwarf_sections},
    {"hash-size", required_argument, nullptr, code_hash_size},
    {"help", no_argument, nullptr, code_help},
    {"target-help", no_argument, nullptr, code_target_help},
    {"keep-locals", no_argument, nullptr, code_keep_locals},
    {"keep-locals", no_argument, nullptr, code_keep_locals},
    {"listing-lhs-width", required_argument, nullptr, code_listing_lhs_width},
    {"listing-lhs-width2", required_argument, nullptr, code_listing_lhs_width2},
    {"listing-rhs-width", required_argument, nullptr, code_listing_rhs_width},
    {"listing-cont-lines", required_argument, nullptr, code_listing_cont_lines},
    {"MD", required_argument, nullptr, code_md},
    {"mri", no_argument, nullptr, code_mri},
    {"nocpp", no_argument, nullptr, code_nocpp},
    {"reduce-memory-overheads", no_argument, nullptr, code_reduce_memory},
    {"statistics", no_argument, nullptr, code_statistics},
    {"strip-local-absolute", no_argument, nullptr, code_strip_local_absolute},
    {"traditional-format", no_argument, nullptr, code_traditional},
    {"version", no_argument, nullptr, code_version},
    {"verbose", no_argument, nullptr, code_verbose},
    {"no-warn", no_argument, nullptr, code_no_warn},
    {"warn", no_argument, nullptr, code_warn},
    {"fatal-warnings", no_argument, nullptr, code_fatal_warnings},
};

// A null description marks a row whose explanation show_usage writes itself.
struct help_row {
  const char *option;
  const char *description;
};
// Printed in this order. Descriptions of more than one line carry their own newline and 26 spaces,
// which matches the column that show_usage pads to; a change of that column has to be made in both
// places.
constexpr help_row help_rows[] = {
    {"--alternate", "initially turn on alternate macro syntax"},
    {"--compress-debug-sections[={none|zlib|zlib-gnu|zlib-gabi}]",
     "compress DWARF debug sections using zlib"},
    {"--nocompress-debug-sections", "don't compress DWARF debug sections [default]"},
    {"-D", "produce assembler debugging messages"},
    {"--debug-prefix-map OLD=NEW", "map OLD to NEW in debug information"},
    {"--defsym SYM=VAL", "define symbol SYM to given value"},
    {"--execstack", "require executable stack for this object"},
    {"--noexecstack", "don't require executable stack for this object"},
    {"--size-check=[error|warning]", nullptr},
    {"--sectname-subst", "enable section name substitution sequences"},
    {"-f", "skip whitespace and comment preprocessing"},
    {"-g --gen-debug", "generate debugging information"},
    {"--gstabs", "generate STABS debugging information"},
    {"--gstabs+", "generate STABS debug info with TOLK extensions"},
    {"--gdwarf-2", "generate DWARF2 debugging information"},
    {"--gdwarf-sections", "generate per-function section names for DWARF line information"},
    {"--hash-size=<value>", "set the hash table size close to <value>"},
    {"--help", "show this message and exit"},
    {"--target-help", "show target specific options"},
    {"-I DIR", "add DIR to search list for .include directives"},
    {"-J", "don't warn about signed overflow"},
    {"-K", "warn when differences altered for long displacements"},
    {"-L,--keep-locals", "keep local symbols (e.g. starting with `L')"},
    {"-M,--mri", "assemble in MRI compatibility mode"},
    {"--MD FILE", "write dependency information in FILE (default none)"},
    {"-nocpp", "ignored"},
    {"-o OBJFILE", "name the object-file output OBJFILE (default a.out)"},
    {"-R", "fold data section into text section"},
    {"--reduce-memory-overheads ",
     "prefer smaller memory use at the cost of longer\n                          assembly times"},
    {"--statistics", "print various measured statistics from execution"},
    {"--strip-local-absolute", "strip local absolute symbols"},
    {"--traditional-format", "Use same format as native assembler when possible"},
    {"--version", "print assembler version number and exit"},
    {"-W  --no-warn", "suppress warnings"},
    {"--warn", "don't suppress warnings"},
    {"--fatal-warnings", "treat warnings as errors"},
    {"-w", "ignored"},
    {"-X", "ignored"},
    {"-Z", "generate object file even after errors"},
    {"--listing-lhs-width",
     "set the width in words of the output data column of\n                          the listing"},
    {"--listing-lhs-width2",
     "set the width in words of the continuation lines\n                          of the output "
     "data column; ignored if smaller than\n                          the width of the first "
     "line"},
    {"--listing-rhs-width",
     "set the max width in characters of the lines from\n                          the source "
     "file"},
    {"--listing-cont-lines",
     "set the maximum number of continuation lines used\n                          for the "
     "output data column of the listing"},
    {"@FILE", "read options from FILE"},
};

// Gathers the driver's part in one string and writes it at once, then lets the target add its own
// options. Descriptions start at column 26: two leading spaces plus a field of 24. The sub-option
// lines get there by 22 spaces, a tab to column 24 and two more spaces.
void show_usage(FILE *stream) {
  std::string out = std::string("Usage: ") + program_name + " [option...] [asmfile...]\n";
  out += "Options:\n";
  out += "  -a[sub-option...]\t  turn on listings\n";
  const char *sub[] = {
      "Sub-options [default hls]:",       "c      omit false conditionals",
      "d      omit debugging directives", "g      include general info",
      "h      include high-level source", "l      include assembly",
      "m      include macro expansions",  "n      omit forms processing",
      "s      include symbols",           "=FILE  list to FILE (must be last sub-option)"};
  for (const char *line : sub) out += std::string(22, ' ') + "\t  " + line + "\n";
  for (const help_row &row : help_rows) {
    std::string option = row.option;
    out += "  " + option;
    // Has to come before the description is used below, since a std::string can't be built from a
    // null pointer.
    if (row.description == nullptr) {
      out += "\n\t\t\t  ELF .size directive check (default --size-check=error)\n";
      continue;
    }
    // An option of 24 or more characters gets a line to itself and its description starts on the
    // next one. The test also keeps the unsigned subtraction below from wrapping. "--help" has 6
    // characters, so it gets 18 spaces: 2 + 6 + 18 = 26.
    if (option.size() >= 24)
      out += "\n" + std::string(26, ' ');
    else
      out += std::string(24 - option.size(), ' ');
    out += std::string(row.description) + "\n";
  }
  std::fputs(out.c_str(), stream);
  md_print_target_usage(stream);
  std::fprintf(stream, "\nReport bugs to %s\n", TOOLCHAIN_BUG_URL);
}

// User and system time of the process together, in microseconds.
long cpu_usec() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The two microsecond parts may add up to more than a second, which needs no carry because
  // everything ends in one sum: 1.7 s user and 0.6 s system give 1000000 + 1300000 = 2300000.
  return long(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
         long(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Runs as an exit handler, registered by main when --statistics was given, so it still needs the
// run's state to be alive. The fraction is padded to six digits: 1050000 microseconds print as
// 1.050000.
void print_statistics() {
  long used = cpu_usec() - start_cpu_usec;
  std::fprintf(stderr, "%s: total time in assembly: %ld.%06ld\n", program_name, used / 1000000,
               used % 1000000);
  // Growth of the data segment since main began; memory the allocator maps separately doesn't move
  // the break and isn't counted.
  std::fprintf(stderr, "%s: data size %ld\n", program_name,
               long(static_cast<char *>(sbrk(0)) - start_break));
  subsegs_report_statistics(stderr);
  std::fprintf(stderr, "fixups: %d\n", writer_fixup_count());
  print_symbol_statistics(stderr);
  print_reader_statistics(stderr);
}

// The object is written last, after the listing and the dependency file,
// so that its target is checked against every file the run read.
void close_output_at_exit() {
  as_settings &settings = *as_run().settings;
  // The handler is registered before the object is opened, so a run that fails in between arrives
  // here with nothing to close.
  if (as_run().frags->output_file == nullptr) return;
  vof *file = as_run().frags->output_file;
  // Cleared before the close, because the failures below call as_fatal_error, which itself leaves
  // through the exit path; a second entry then finds null and returns.
  as_run().frags->output_file = nullptr;
  const char *name = settings.output_file_name.c_str();
  // Covers runs with errors as well as fatal ones, since as_fatal_error sets keep_output to false
  // before it exits.
  if (!settings.keep_output) {
    vof_close_without_writing(file);
    discard_output(name);
    return;
  }
  // An object that could not be written is a failure of the run.
  if (!vof_close_file(file))
    as_fatal_error("can't close %s: %s", name, vof_error_text(vof_last_error()));
  // Comes after the close has succeeded, so a partly written object doesn't take the target's
  // place. errno is read here for the system's reason, while a failed close is explained by the
  // library's own error text.
  if (!finish_output(name)) as_fatal_error("can't create %s: %s", name, std::strerror(errno));
}

// Answer to --version, on standard output. The one-line form for -v comes from
// print_version_line_once and goes to standard error.
void print_version_text() {
  std::printf("TOLK assembler %s\n", TOOLCHAIN_RELEASE_TEXT);
  std::printf("Copyright (C) the TOLK authors.\n");
  std::printf(
      "This program is free software; you may redistribute it under the terms of\n"
      "its licence.  This program has absolutely no warranty.\n"
      "See the licence that came with it for details.\n");
  std::printf("This assembler was configured for a target of `%s'.\n", TOOLCHAIN_TARGET_NAME);
}

// Splits at the first "=", so "a=b=c" defines a with the text "b=c". The pair is only stored,
// because the symbol tables don't exist yet while options are parsed; define_defsyms converts and
// applies it later. Each pair goes to the front, so the list ends up in reverse command-line
// order.
void add_defsym(const char *argument) {
  as_settings &settings = *as_run().settings;
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr) as_fatal_error("bad defsym; format is --defsym name=value");
  settings.defsym_list.insert(settings.defsym_list.begin(),
                              {std::string(argument, eq), std::string(eq + 1)});
}

// The listing widths: decimal, and kept to what a page can show (a huge
// or negative count would make the hex buffer absurd).
int listing_width_argument(const char *text) {
  // Text without a leading number gives 0, as strtol does. "-3" becomes 0, "80" stays 80 and
  // "5000" becomes 1000.
  long n = std::strtol(text, nullptr, 10);
  return int(n < 0 ? 0 : n > 1000 ? 1000 : n);
}

// Parses the command line; returns the input names ("" for standard input).
std::vector<std::string> parse_arguments(int argc, char **argv) {
  as_settings &settings = *as_run().settings;
  // The leading "-" makes getopt hand over each plain argument in place as code 1, so inputs and
  // options may be mixed. A double colon means an optional value attached to the letter. A, K, V,
  // Q, s and q have no case below and end up in md_handle_option.
  std::string short_options = "-JLMRWZa::Dfg::I:o:vwXA:K:VQ:sq";
  std::vector<option> long_options(std::begin(driver_long_options), std::end(driver_long_options));
  // The target's table ends with a null name. That entry isn't copied, so the terminator getopt
  // looks for is added after the loop and has to stay last.
  for (const option *o = sparc_long_options; o->name != nullptr; ++o) long_options.push_back(*o);
  long_options.push_back({nullptr, 0, nullptr, 0});
  std::vector<std::string> files;
  // Has getopt print its own message for a bad option, which is why the '?' case just exits.
  opterr = 1;
  for (;;) {
    int index = -1;
    // Long names are accepted after a single dash too. A word such as "-gstabs" is matched against
    // the long table first and is read as letters only if nothing there fits.
    int c = getopt_long_only(argc, argv, short_options.c_str(), long_options.data(), &index);
    if (c == -1) break;
    switch (c) {
      case 1:
        files.push_back(std::strcmp(optarg, "-") == 0 ? "" : optarg);
        break;
      case '?':
        std::exit(1);
      case 'o':
        settings.output_file_name = optarg;
        break;
      case 'I':
        // The first -I puts the current folder in front of the search.
        if (settings.include_path.empty()) settings.include_path.push_back(".");
        settings.include_path.push_back(optarg);
        break;
      case 'L':
      case code_keep_locals:
        settings.keep_locals = true;
        break;
      case 'W':
      case code_no_warn:
        settings.warnings_suppressed = true;
        break;
      // The warning options are applied in command-line order, so the last one decides. This one
      // cancels both -W and --fatal-warnings.
      case code_warn:
        settings.warnings_suppressed = false;
        settings.fatal_warnings = false;
        break;
      // Suppression has to go as well: a suppressed warning returns before it is counted, and the
      // check at the end of main works from that count.
      case code_fatal_warnings:
        settings.fatal_warnings = true;
        settings.warnings_suppressed = false;
        break;
      case 'Z':
        settings.keep_output_on_errors = true;
        break;
      case 'v':
      case code_verbose:
        print_version_line_once();
        break;
      // Exits in the middle of parsing, so later arguments aren't looked at. No output has been
      // opened and main has registered no exit handler at this point.
      case code_version:
        print_version_text();
        std::exit(0);
      case code_dump_config:
        std::fprintf(stderr, "alias = %s\n", TOOLCHAIN_TARGET_NAME);
        std::fprintf(stderr, "canonical = %s\n", TOOLCHAIN_TARGET_NAME);
        std::fprintf(stderr, "cpu-type = %s\n", "sparc");
        std::fprintf(stderr, "vof-target = %s\n", md_target_format());
        std::exit(0);
      case code_help:
        show_usage(stdout);
        std::exit(0);
      case code_target_help:
        md_print_target_usage(stdout);
        std::exit(0);
      case code_statistics:
        settings.print_statistics_at_exit = true;
        break;
      // A value attached to -g is accepted by the option string but not looked at. Among -g,
      // --gstabs and their relatives the last one given sets the format.
      case 'g':
      case code_gen_debug:
      case code_gdwarf2:
        settings.debug_format = as_settings::debug_kind::dwarf2;
        break;
      case code_gstabs_plus:
        settings.stabs_extensions = true;
        [[fallthrough]];
      case code_gstabs:
        settings.debug_format = as_settings::debug_kind::stabs;
        break;
      case code_gdwarf_sections:
        settings.dwarf_sections = true;
        break;
      case code_traditional:
        settings.traditional_format = true;
        break;
      case code_debug_prefix_map:
        add_prefix_mapping(optarg);
        break;
      case code_defsym:
        add_defsym(optarg);
        break;
      case code_emulation:
        as_fatal_error("emulations not handled in this configuration");
      case code_size_check:
        // Compared without regard to case. Both words are checked first, so below anything that
        // isn't "warning" is known to be "error".
        if (strcasecmp(optarg, "error") != 0 && strcasecmp(optarg, "warning") != 0)
          as_fatal_error("Invalid --size-check= option: `%s'", optarg);
        settings.size_check_warning = strcasecmp(optarg, "warning") == 0;
        break;
      case code_hash_size: {
        char *end = nullptr;
        // Base 0 accepts decimal, 0x and leading-zero octal: "0x100" is 256. A result of 0 is
        // refused, which also covers text with no digits. Parsing ends before main starts the
        // modules, so the size is in place by then.
        unsigned long n = std::strtoul(optarg, &end, 0);
        if (n == 0 || end == optarg) as_fatal_error("--hash-size needs a numeric argument");
        hash_set_default_size(n);
        break;
      }
      case code_compress_debug:
        if (optarg != nullptr && strcasecmp(optarg, "none") != 0 &&
            strcasecmp(optarg, "zlib") != 0 && strcasecmp(optarg, "zlib-gnu") != 0 &&
            strcasecmp(optarg, "zlib-gabi") != 0)
          as_fatal_error("Invalid --compress-debug-sections option: `%s'", optarg);
        // Without a value, or with "zlib" or "zlib-gabi", the mode is zlib_gabi; only "none" and
        // "zlib-gnu" choose something else.
        if (optarg != nullptr && strcasecmp(optarg, "none") == 0)
          settings.compress_debug_mode = as_settings::compress_kind::none;
        else if (optarg != nullptr && strcasecmp(optarg, "zlib-gnu") == 0)
          settings.compress_debug_mode = as_settings::compress_kind::zlib_gnu;
        else
          settings.compress_debug_mode = as_settings::compress_kind::zlib_gabi;
        break;
      case 'a': {
        // "-a=FILE", "--a=FILE": the "=" that getopt took belongs to the
        // sub-options.
        std::string sub;
        if (optarg != nullptr) {
          // The first test makes sure optarg starts inside its word, so that the character before
          // it may be read. "-a=out.lst" arrives as "out.lst" after a "=", and sub becomes
          // "=out.lst"; "-ahl" arrives as "hl" after the "a" and stays "hl".
          if (optarg != argv[optind - 1] && optarg[-1] == '=') sub = "=";
          sub += optarg;
        }
        char bad = 0;
        // A bare -a passes null instead of an empty string, which keeps the two cases apart for
        // the listing parser.
        if (!listing_parse_options(optarg != nullptr ? sub.c_str() : nullptr, &bad))
          as_fatal_error("invalid listing option `%c'", bad);
        break;
      }
      // "-al" matches the long table exactly and so doesn't reach the 'a' case. With "-al=FILE"
      // getopt has already removed the "=", and the name can be stored directly.
      case code_al:
        as_run().listing->flags |= listing_bit_lines;
        if (optarg != nullptr) as_run().listing->output_name = optarg;
        break;
      // Recorded only, or not yet consulted by anything.
      case 'R':
        settings.data_in_text = true;
        break;
      case code_reduce_memory:
        hash_set_default_size(4051);
        break;
      case 'M':
        settings.mri_mode = true;
        break;
      case 'J':
      case 'D':
      case 'f':
      case 'w':
      case 'X':
        break;
      case code_alternate: {
        // Only the whole word is --alternate; "-alh" and the like are -a.
        const char *word = argv[optind - 1];
        while (*word == '-') ++word;
        if (std::strcmp(word, "alternate") == 0) {
          settings.alternate_macros = true;
          break;
        }
        char bad = 0;
        // word has lost its dashes but still begins with the "a" of the option itself, which word
        // + 1 skips. getopt accepts a shortened long name, so "-alt" comes here and passes "lt" on
        // as sub-options.
        if (!listing_parse_options(word + 1, &bad))
          as_fatal_error("invalid listing option `%c'", bad);
        break;
      }
      case code_sectname_subst:
        settings.sectname_subst = true;
        break;
      case code_nocompress_debug:
        settings.compress_debug_mode = as_settings::compress_kind::none;
        break;
      // This and --noexecstack clear each other, so at most one flag is set when main decides
      // about the stack note.
      case code_execstack:
        settings.execstack = true;
        settings.noexecstack = false;
        break;
      case code_noexecstack:
        settings.noexecstack = true;
        settings.execstack = false;
        break;
      case code_listing_lhs_width:
        as_run().listing->hex_words_first = listing_width_argument(optarg);
        // Continuation lines are kept at least as wide as the first line: with a width of 1 for
        // them, a first width of 4 raises both to 4.
        if (as_run().listing->hex_words_next < as_run().listing->hex_words_first)
          as_run().listing->hex_words_next = as_run().listing->hex_words_first;
        break;
      case code_listing_lhs_width2: {
        int n = listing_width_argument(optarg);
        // Judged against the first-line width known at this moment; a value that isn't larger is
        // ignored. If the first width grows later, the case above raises this one with it.
        if (n > as_run().listing->hex_words_first) as_run().listing->hex_words_next = n;
        break;
      }
      case code_listing_rhs_width:
        as_run().listing->source_width = listing_width_argument(optarg);
        break;
      case code_listing_cont_lines:
        as_run().listing->continuation_lines = listing_width_argument(optarg);
        break;
      case code_md:
        set_dependency_file(optarg);
        break;
      case code_mri:
        settings.mri_mode = true;
        break;
      case code_strip_local_absolute:
        settings.strip_local_absolute = true;
        break;
      case code_nocpp:
        break;
      default:
        // Codes without a case here belong to the target. When it refuses one, the message is
        // printed only if no error was reported so far, so an explanation the target gave itself
        // isn't doubled.
        if (!md_handle_option(c, optarg)) {
          if (as_error_count() == 0)
            as_error("unrecognized option -%c%s", c, optarg != nullptr ? optarg : "");
          std::exit(1);
        }
        break;
    }
  }
  // Picks up what follows a "--", where getopt stops scanning.
  for (int i = optind; i < argc; ++i)
    files.push_back(std::strcmp(argv[i], "-") == 0 ? "" : argv[i]);
  return files;
}

// An output that is one of the inputs named on the command line is refused
// before anything is read; includes and the like are checked when each
// output takes its target's place.
void refuse_outputs_over_inputs(const std::vector<std::string> &files) {
  as_settings &settings = *as_run().settings;
  std::vector<std::string> outputs = {settings.output_file_name, dependency_file()};
  // The listing's name matters only when some listing option was given.
  if (as_run().listing->flags != 0) outputs.push_back(as_run().listing->output_name);
  for (const std::string &output : outputs) {
    // An empty name is no file to compare with, as when no dependency file was asked for.
    if (output.empty()) continue;
    for (const std::string &name : files) refuse_output_over_input(output, name);
  }
}

// Opens the object and stores it in frags->output_file, where close_output_at_exit finds it.
// begin_output chooses the path actually written, which may be the target itself or a temporary.
void open_output_object() {
  as_settings &settings = *as_run().settings;
  if (settings.output_file_name == "-")
    as_fatal_error("can't open a vof on stdout %s", settings.output_file_name.c_str());
  const std::string &name = settings.output_file_name;
  std::string path;
  if (!begin_output(name, &path))
    as_fatal_error("can't create %s: %s", name.c_str(), std::strerror(errno));
  if (path == name) {
    as_run().frags->output_file = vof_openw(name.c_str(), md_target_format());
  } else {
    // Written through the temporary's descriptor under the target's name,
    // which is what the library's messages then show.
    int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) as_fatal_error("can't create %s: %s", name.c_str(), std::strerror(errno));
    as_run().frags->output_file = vof_open_mode(name.c_str(), md_target_format(), "w", fd);
  }
  // One message serves a failed open and a refused format. The || keeps a null file away from
  // vof_assign_format.
  if (as_run().frags->output_file == nullptr ||
      !vof_assign_format(as_run().frags->output_file, vof_object))
    as_fatal_error("can't create %s: %s", settings.output_file_name.c_str(),
                   vof_error_text(vof_last_error()));
  if (!vof_set_arch_mach(as_run().frags->output_file, vof_arch_sparc, vof_mach_sparc))
    as_fatal_error("can't set the output machine");
  if (!vof_assign_file_flags(as_run().frags->output_file, HAS_RELOC | HAS_SYMS))
    as_fatal_error("can't set the output flags");
}

// The alternate macro syntax's «%expr»: an absolute expression read from
// the argument text.
bool evaluate_macro_expression(const std::string &text, size_t *index, int64_t *value) {
  // A reference to the reader's own cursor, since expr reads from there and not from an argument.
  // Assigning to it redirects the reader until the saved value is put back.
  char *&line_cursor = as_run().reader->line_cursor;
  std::string copy = text.substr(*index);
  char *saved = line_cursor;
  line_cursor = copy.data();
  expression_value e;
  // Leaves the cursor behind the last character it used, and the distance from the start of the
  // copy is added to *index. If text is "%1+2,x", *index is 1 and expr uses "1+2", then *index
  // becomes 4 and *value 3.
  expr(0, &e);
  *index += size_t(line_cursor - copy.data());
  // Must happen before the return, because the cursor still points into copy, which is destroyed
  // there.
  line_cursor = saved;
  *value = e.add_number;
  // *index and *value have been written even when this is false, so callers must test the result
  // before using them.
  return e.op == expr_op::constant;
}

// Needs the symbol tables and the absolute section, so main calls it after the modules are up. The
// list is in reverse order: with "X=1" and then "X=2" on the command line, 2 is stored first and 1
// replaces it.
void define_defsyms() {
  as_settings &settings = *as_run().settings;
  for (const auto &[name, value] : settings.defsym_list) {
    asm_symbol *s = symbol_find_or_make(name);
    s->section = as_run().frags->absolute_section;
    // Read as unsigned so that all 64 bits can be given, then stored as signed:
    // "0xffffffffffffffff" and "-1" both give -1. Text with no number gives 0.
    s->value = int64_t(std::strtoull(value.c_str(), nullptr, 0));
    s->volatile_ = true;
  }
  settings.defsym_list.clear();
}

}  // namespace

int main(int argc, char **argv) {
  // Both samples are taken before other work, so that the statistics include start-up and option
  // parsing.
  start_cpu_usec = cpu_usec();
  start_break = static_cast<char *>(sbrk(0));
  // The run lives until the exit handlers have closed its output.
  new_assembly();
  as_settings &settings = *as_run().settings;
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  program_name = argv[0];
  // Copied before response files are expanded, so the listing shows the command line as it was
  // given, with @FILE still in it.
  std::vector<std::string> arguments_as_received(argv, argv + argc);
  expand_response_files(&argc, &argv);
  vof_set_program_name_for_errors(program_name);
  std::vector<std::string> files = parse_arguments(argc, argv);
  refuse_outputs_over_inputs(files);

  // Start-up comes after parsing because the modules depend on its results, such as the macro
  // syntax passed below. Symbols can be made only from here on.
  init_symbol_tables();
  subsegs_init();
  init_statement_reader();
  start_macro_processor(settings.alternate_macros, settings.mri_mode, evaluate_macro_expression);
  // Registered before the object is opened, so that an exit at any later point closes it or
  // discards its temporary.
  if (add_exit_handler(close_output_at_exit) != 0) as_fatal_error("out of memory");
  if (settings.print_statistics_at_exit && add_exit_handler(print_statistics) != 0)
    as_fatal_error("out of memory");
  open_output_object();
  line_tables_init();

  // An absolute symbol holding 10000, which source code can compare with to test the version. It
  // is made before define_defsyms, so a --defsym of the same name replaces the value.
  asm_symbol *version = symbol_find_or_make(".fennaversion.");
  version->section = as_run().frags->absolute_section;
  version->value = assembler_version_number;
  version->compact = true;
  define_defsyms();

  start_standard_sections();

  bool assembled = false;
  for (const std::string &name : files) {
    assemble_source_file(name);
    assembled = true;
  }
  // Without input names the source is standard input, which the empty name stands for.
  if (!assembled) assemble_source_file("");
  // Messages after the last input name its file with no line.
  set_source_location(input_display_name(files.empty() ? "" : files.back()), 0);
  check_open_conditionals(-1);
  md_finish_target();
  // An ELF linker reads the stack requirement from this section's flags: with CODE the object asks
  // for an executable stack, without it the object says it needs none. With neither option no
  // section is made here.
  if (settings.execstack || settings.noexecstack)
    make_section(".note.GNU-stack", READONLY | (settings.execstack ? uint32_t(CODE) : 0u));
  // These three add the remaining debug and frame data, so they must run before finish_object_file
  // writes the sections.
  dwarf2_finish();
  cfi_write_frames();
  stabs_finish();

  // Off until the result is known, so that an exit from within finish_object_file drops the
  // object. It also stays off when no input was ever started.
  settings.keep_output = false;
  if (as_run().input->input_started) {
    finish_object_file(settings.keep_output_on_errors);
    // Counted after finish_object_file, so that problems reported while finishing the object are
    // included.
    int warnings = as_warning_count(), errors = as_error_count();
    char warning_text[50], error_text[50];
    std::snprintf(warning_text, sizeof warning_text, warnings == 1 ? "%d warning" : "%d warnings",
                  warnings);
    std::snprintf(error_text, sizeof error_text, errors == 1 ? "%d error" : "%d errors", errors);
    if (settings.fatal_warnings && warnings > 0) {
      // Reporting through as_error raises the global count too, and that count gives exit status 1
      // below. With 2 warnings and no errors, one error is reported and the local errors becomes
      // 2, which keeps the object from counting as good.
      if (errors == 0) as_error("%s, treating warnings as errors", warning_text);
      errors += warnings;
    }
    if (errors == 0) {
      settings.keep_output = true;
    } else if (settings.keep_output_on_errors) {
      settings.keep_output = true;
      std::fprintf(stderr, "%s, %s, generating bad object file\n", error_text, warning_text);
    }
  }
  std::fflush(stderr);
  listing_output(as_run().listing->output_name, arguments_as_received);
  // Asks for the count again, so an error reported while the listing was written also leads to
  // status 1. The dependency file is written only when there were no errors.
  if (as_error_count() > 0) exit_with_cleanup(1);
  write_dependency_file();
  // The object is still open here; the exit handler closes it and puts it in place.
  exit_with_cleanup(0);
}
