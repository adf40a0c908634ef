// vexil: displays information from object files, executables, core files
// and archives read through the object-file library.  This file holds the
// command line, the walk over operands and archive members, and the order
// of the reports for one object; the reports live in vexil_*.cc.
#include <getopt.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <toolchain_config.h>

#include "kitra/common/demangle_any.h"
#include "kitra/common/tool_report.h"
#include "kitra/vexil.h"
#include "libmoru/alloc.h"
#include "libmoru/argv.h"

vexil_settings vexil;
vexil_object_symbols vexil_syms;

namespace {

enum long_only_option : int {
  OPTION_ENDIAN = 150,
  OPTION_START_ADDRESS,
  OPTION_STOP_ADDRESS,
  OPTION_ADJUST_VMA,
  OPTION_FILE_START_CONTEXT,
  OPTION_PREFIX_ADDRESSES,
  OPTION_SHOW_RAW_INSN,
  OPTION_NO_SHOW_RAW_INSN,
  OPTION_INSN_WIDTH,
  OPTION_SPECIAL_SYMS,
  OPTION_PREFIX,
  OPTION_PREFIX_STRIP,
  OPTION_DWARF_DEPTH,
  OPTION_DWARF_START,
  OPTION_DWARF_CHECK,
};

constexpr option long_options[] = {
    {"adjust-vma", required_argument, nullptr, OPTION_ADJUST_VMA},
    {"all-headers", no_argument, nullptr, 'x'},
    {"private-headers", no_argument, nullptr, 'p'},
    {"private", required_argument, nullptr, 'P'},
    {"architecture", required_argument, nullptr, 'm'},
    {"archive-headers", no_argument, nullptr, 'a'},
    {"debugging", no_argument, nullptr, 'g'},
    {"debugging-tags", no_argument, nullptr, 'e'},
    {"demangle", optional_argument, nullptr, 'C'},
    {"disassemble", no_argument, nullptr, 'd'},
    {"disassemble-all", no_argument, nullptr, 'D'},
    {"disassembler-options", required_argument, nullptr, 'M'},
    {"disassemble-zeroes", no_argument, nullptr, 'z'},
    {"dynamic-reloc", no_argument, nullptr, 'R'},
    {"dynamic-syms", no_argument, nullptr, 'T'},
    {"endian", required_argument, nullptr, OPTION_ENDIAN},
    {"file-headers", no_argument, nullptr, 'f'},
    {"file-offsets", no_argument, nullptr, 'F'},
    {"file-start-context", no_argument, nullptr, OPTION_FILE_START_CONTEXT},
    {"full-contents", no_argument, nullptr, 's'},
    {"headers", no_argument, nullptr, 'h'},
    {"section-headers", no_argument, nullptr, 'h'},
    {"help", no_argument, nullptr, 'H'},
    {"info", no_argument, nullptr, 'i'},
    {"line-numbers", no_argument, nullptr, 'l'},
    {"no-show-raw-insn", no_argument, nullptr, OPTION_NO_SHOW_RAW_INSN},
    {"prefix-addresses", no_argument, nullptr, OPTION_PREFIX_ADDRESSES},
    {"reloc", no_argument, nullptr, 'r'},
    {"section", required_argument, nullptr, 'j'},
    {"show-raw-insn", no_argument, nullptr, OPTION_SHOW_RAW_INSN},
    {"source", no_argument, nullptr, 'S'},
    {"special-syms", no_argument, nullptr, OPTION_SPECIAL_SYMS},
    {"include", required_argument, nullptr, 'I'},
    {"dwarf", optional_argument, nullptr, 'W'},
    {"stabs", no_argument, nullptr, 'G'},
    {"start-address", required_argument, nullptr, OPTION_START_ADDRESS},
    {"stop-address", required_argument, nullptr, OPTION_STOP_ADDRESS},
    {"syms", no_argument, nullptr, 't'},
    {"target", required_argument, nullptr, 'b'},
    {"version", no_argument, nullptr, 'V'},
    {"wide", no_argument, nullptr, 'w'},
    {"prefix", required_argument, nullptr, OPTION_PREFIX},
    {"prefix-strip", required_argument, nullptr, OPTION_PREFIX_STRIP},
    {"insn-width", required_argument, nullptr, OPTION_INSN_WIDTH},
    {"dwarf-depth", required_argument, nullptr, OPTION_DWARF_DEPTH},
    {"dwarf-start", required_argument, nullptr, OPTION_DWARF_START},
    {"dwarf-check", no_argument, nullptr, OPTION_DWARF_CHECK},
    {nullptr, 0, nullptr, 0},
};

constexpr const char *usage_required[] = {
    "  -a, --archive-headers    Display archive header information",
    "  -f, --file-headers       Display the contents of the overall file header",
    "  -p, --private-headers    Display object format specific file header contents",
    "  -P, --private=OPT,OPT... Display object format specific contents",
    "  -h, --[section-]headers  Display the contents of the section headers",
    "  -x, --all-headers        Display the contents of all headers",
    "  -d, --disassemble        Display assembler contents of executable sections",
    "  -D, --disassemble-all    Display assembler contents of all sections",
    "  -S, --source             Intermix source code with disassembly",
    "  -s, --full-contents      Display the full contents of all sections requested",
    "  -g, --debugging          Display debug information in object file",
    "  -e, --debugging-tags     Display debug information using ctags style",
    "  -G, --stabs              Display (in raw form) any STABS info in the file",
    "  -W[lLiaprmfFsoRt] or",
    "  --dwarf[=rawline,=decodedline,=info,=abbrev,=pubnames,=aranges,=macro,=frames,",
    "          =frames-interp,=str,=loc,=Ranges,=pubtypes,",
    "          =zek_index,=trace_info,=trace_abbrev,=trace_aranges,",
    "          =addr,=cu_index]",
    "                           Display DWARF info in the file",
    "  -t, --syms               Display the contents of the symbol table(s)",
    "  -T, --dynamic-syms       Display the contents of the dynamic symbol table",
    "  -r, --reloc              Display the relocation entries in the file",
    "  -R, --dynamic-reloc      Display the dynamic relocation entries in the file",
    "  @<file>                  Read options from <file>",
    "  -v, --version            Display this program's version number",
    "  -i, --info               List object formats and architectures supported",
    "  -H, --help               Display this information",
};

constexpr const char *usage_optional[] = {
    "  -b, --target=VOFNAME           Specify the target object format as VOFNAME",
    "  -m, --architecture=MACHINE     Specify the target architecture as MACHINE",
    "  -j, --section=NAME             Only display information for section NAME",
    "  -M, --disassembler-options=OPT Pass text OPT on to the disassembler",
    "  -EB --endian=big               Assume big endian format when disassembling",
    "  -EL --endian=little            Assume little endian format when disassembling",
    "      --file-start-context       Include context from start of file (with -S)",
    "  -I, --include=DIR              Add DIR to search list for source files",
    "  -l, --line-numbers             Include line numbers and filenames in output",
    "  -F, --file-offsets             Include file offsets when displaying information",
    "  -C, --demangle[=STYLE]         Decode mangled/processed symbol names",
    "                                  The STYLE, if specified, can be `auto', `tolk',",
    "                                  `lucid', `arm', `hp', `edg', `tolk-v3', `java'",
    "                                  or `vaza'",
    "  -w, --wide                     Format output for more than 80 columns",
    "  -z, --disassemble-zeroes       Do not skip blocks of zeroes when disassembling",
    "      --start-address=ADDR       Only process data whose address is >= ADDR",
    "      --stop-address=ADDR        Only process data whose address is <= ADDR",
    "      --prefix-addresses         Print complete address alongside disassembly",
    "      --[no-]show-raw-insn       Display hex alongside symbolic disassembly",
    "      --insn-width=WIDTH         Display WIDTH bytes on a single line for -d",
    "      --adjust-vma=OFFSET        Add OFFSET to all displayed section addresses",
    "      --special-syms             Include special symbols in symbol dumps",
    "      --prefix=PREFIX            Add PREFIX to absolute paths for -S",
    "      --prefix-strip=LEVEL       Strip initial directory names for -S",
    "      --dwarf-depth=N        Do not display DIEs at depth N or greater",
    "      --dwarf-start=N        Display DIEs starting with N, at the same depth",
    "                             or deeper",
    "      --dwarf-check          Make additional dwarf internal consistency checks.      ",
};

// Limits of the DWARF displays, kept for when they are shown.
unsigned long dwarf_depth_limit = 0;
unsigned long dwarf_start_entry = 0;
bool dwarf_extra_checks = false;

[[noreturn]] void print_vexil_usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s <option(s)> <file(s)>\n", program_name);
  std::fprintf(stream, " Display information from object <file(s)>.\n");
  std::fprintf(stream, " At least one of the following switches must be given:\n");
  for (const char *line : usage_required)
    std::fprintf(stream, "%s\n", line);
  if (status != 2) {
    std::fprintf(stream, "\n The following switches are optional:\n");
    for (const char *line : usage_optional)
      std::fprintf(stream, "%s\n", line);
    std::fprintf(stream, "\n");
    print_supported_targets(program_name, stream);
    print_supported_architectures(program_name, stream);
    if (status == 0)
      std::fprintf(stream, "Report bugs to %s.\n", TOOLCHAIN_BUG_URL);
  }
  std::fflush(stream);
  std::exit(status);
}

// A number in the given base (0: C prefixes); the whole text must be used.
bool parse_c_number(const char *text, long *value, int base) {
  char *end;
  errno = 0;
  *value = std::strtol(text, &end, base);
  return *text != '\0' && *end == '\0' && errno == 0;
}

long number_or_die(const char *text, int base = 0) {
  long value;
  if (!parse_c_number(text, &value, base))
    tool_fatal("error: '%s' is not a valid number", text);
  return value;
}

void add_only_section(const char *name) {
  for (const vexil_section_name &entry : vexil.only_sections)
    if (std::strcmp(entry.name, name) == 0)
      return;
  vexil.only_sections.insert(vexil.only_sections.begin(), {name, false});
}

bool is_prefix_of(const char *text, const char *word) {
  return std::strncmp(text, word, std::strlen(text)) == 0;
}

// Adds the address adjustment to every non-debugging section.
void adjust_section_addresses(vof *file) {
  bool relocatable = (vof_file_flags(file) & HAS_RELOC) != 0;
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next) {
    if (s->flags & DEBUGGING)
      continue;
    s->vma += vexil.adjust_vma;
    if (relocatable)
      s->lma += vexil.adjust_vma;
  }
}

void read_symbol_table(vof *file) {
  vexil_syms.symbols = nullptr;
  vexil_syms.count = 0;
  if ((vof_file_flags(file) & HAS_SYMS) == 0)
    return;
  int64_t storage = file->vector->op_symtab_size(file);
  if (storage < 0) {
    tool_error("failed to read symbol table from: %s", vof_get_archive_filename(file));
    vof_error_fatal("error message was");
  }
  vexil_syms.symbols = static_cast<asymbol **>(checked_malloc(static_cast<size_t>(storage)));
  int64_t count = file->vector->op_read_symtab(file, vexil_syms.symbols);
  if (count < 0)
    vof_error_fatal(vof_get_archive_filename(file));
  vexil_syms.count = static_cast<long>(count);
}

void read_dynamic_symbol_table(vof *file) {
  vexil_syms.dynamic_symbols = nullptr;
  vexil_syms.dynamic_count = 0;
  int64_t storage = file->vector->op_dynamic_symtab_size(file);
  if (storage < 0) {
    if ((vof_file_flags(file) & DYNAMIC) == 0) {
      tool_error("%s: not a dynamic object", vof_get_archive_filename(file));
      vexil.exit_status = 1;
      return;
    }
    vof_error_fatal(vof_get_archive_filename(file));
  }
  vexil_syms.dynamic_symbols =
      static_cast<asymbol **>(checked_malloc(static_cast<size_t>(storage)));
  int64_t count = file->vector->op_read_dynamic_symtab(file, vexil_syms.dynamic_symbols);
  if (count < 0)
    vof_error_fatal(vof_get_archive_filename(file));
  vexil_syms.dynamic_count = static_cast<long>(count);
}

void dump_object_contents(vof *file) {
  const char *name = vof_get_archive_filename(file);
  if (vexil.adjust_vma != 0)
    adjust_section_addresses(file);
  bool heading = !vexil.debugging_tags && !vexil.suppress_heading;
  if (heading)
    std::printf("\n%s:     file format %s\n", name, file->vector->format_name);
  if (vexil.archive_headers)
    print_archive_member_line(stdout, file, true);
  if (vexil.file_headers)
    print_file_header(file);
  if (vexil.private_headers && file->vector->op_print_private_data != nullptr)
    file->vector->op_print_private_data(file, stdout);
  if (vexil.private_options != nullptr)
    tool_error("option -P/--private not supported by this file");
  if (heading)
    std::printf("\n");

  bool disassembling = vexil.disassemble || vexil.disassemble_all || vexil.with_source;
  if (vexil.syms || vexil.relocs || disassembling || vexil.debugging || vexil.debugging_tags ||
      vexil.dwarf)
    read_symbol_table(file);
  if (vexil.section_headers)
    print_section_table(file);
  if (vexil.dynamic_syms || vexil.dynamic_relocs ||
      (disassembling && file->vector->op_dynamic_symtab_size(file) > 0))
    read_dynamic_symbol_table(file);
  if (disassembling && file->vector->op_synthetic_symtab != nullptr) {
    asymbol *synthetic = nullptr;
    int64_t n = file->vector->op_synthetic_symtab(file, vexil_syms.count, vexil_syms.symbols,
                                                  vexil_syms.dynamic_count,
                                                  vexil_syms.dynamic_symbols, &synthetic);
    if (n > 0) {
      vexil_syms.synthetic_symbols = synthetic;
      vexil_syms.synthetic_count = static_cast<long>(n);
    } else {
      std::free(synthetic);
    }
  }
  if (vexil.syms)
    print_symbol_table(file, false);
  if (vexil.dynamic_syms)
    print_symbol_table(file, true);
  if (vexil.stabs)
    dump_all_stabs(file);
  if (vexil.relocs && !disassembling)
    print_all_section_relocations(file);
  if (vexil.dynamic_relocs && !disassembling)
    print_dynamic_relocations(file);
  if (vexil.contents)
    print_all_section_contents(file);
  if (disassembling)
    disassemble_object(file);
  if (vexil.debugging || vexil.debugging_tags)
    dump_debugging_info(file);

  std::free(vexil_syms.symbols);
  std::free(vexil_syms.dynamic_symbols);
  std::free(vexil_syms.synthetic_symbols);
  vexil_syms = vexil_object_symbols{};
}

void report_format_failure(vof *file, char **matching) {
  vof_error_report(vof_get_archive_filename(file));
  vexil.exit_status = 1;
  if (vof_last_error() == vof_error_file_ambiguously_recognized && matching != nullptr) {
    print_matching_formats(matching);
  }
  std::free(matching);
}

void dump_object_or_archive(vof *file, int depth) {
  if (!vexil.contents)
    file->flags |= DECOMPRESS;
  if (vof_test_format(file, vof_archive)) {
    if (depth == 0)
      std::printf("In archive %s:\n", vof_get_archive_filename(file));
    else if (depth <= 100)
      std::printf("In nested archive %s:\n", vof_get_archive_filename(file));
    else
      tool_fatal("Archive nesting is too deep");
    vof *previous = nullptr;
    for (;;) {
      vof_set_error(vof_error_none);
      vof *member = file->vector->op_next_member(file, previous);
      if (member == nullptr) {
        if (vof_last_error() != vof_error_no_more_archived_files) {
          vof_error_report(vof_get_archive_filename(file));
          vexil.exit_status = 1;
        }
        break;
      }
      dump_object_or_archive(member, depth + 1);
      if (previous != nullptr)
        vof_close_file(previous);
      if (member == previous) {
        previous = nullptr;
        break;
      }
      previous = member;
    }
    if (previous != nullptr)
      vof_close_file(previous);
    return;
  }

  char **matching = nullptr;
  if (vof_identify_format(file, vof_object, &matching)) {
    dump_object_contents(file);
    return;
  }
  if (vof_last_error() == vof_error_file_ambiguously_recognized) {
    report_format_failure(file, matching);
    return;
  }
  if (vof_last_error() != vof_error_file_not_recognized) {
    report_format_failure(file, matching);
    return;
  }
  std::free(matching);
  matching = nullptr;
  if (vof_identify_format(file, vof_core, &matching)) {
    dump_object_contents(file);
    return;
  }
  report_format_failure(file, matching);
}

void dump_file_operand(const char *name) {
  if (checked_file_size(name) < 1) {
    vexil.exit_status = 1;
    return;
  }
  vof *file = vof_open_for_reading(name, vexil.target);
  if (file == nullptr) {
    vof_error_report(name);
    vexil.exit_status = 1;
    return;
  }
  dump_object_or_archive(file, 0);
  vof_close_file(file);
}

}  // namespace

bool section_is_selected(const vof_section *section) {
  if (vexil.only_sections.empty())
    return true;
  for (vexil_section_name &entry : vexil.only_sections)
    if (std::strcmp(entry.name, section->name) == 0) {
      entry.seen = true;
      return true;
    }
  return false;
}

int main(int argc, char **argv) {
  start_tool(&argc, &argv);

  bool seen_display = false, show_version = false;
  int c;
  while ((c = getopt_long(argc, argv, "pP:ib:m:M:VvCdDlfFaHhrRtTxsSI:j:wE:zgeGW::", long_options,
                          nullptr)) != -1) {
    switch (c) {
      case 0:
        break;
      case 'm':
        vexil.machine = optarg;
        break;
      case 'M':
        if (vexil.has_disassembler_options)
          vexil.disassembler_options += ",";
        vexil.disassembler_options += optarg;
        vexil.has_disassembler_options = true;
        break;
      case 'j':
        add_only_section(optarg);
        break;
      case 'F':
        vexil.file_offsets = true;
        break;
      case 'l':
        vexil.line_numbers = true;
        break;
      case 'b':
        vexil.target = optarg;
        break;
      case 'C':
        vexil.demangle = true;
        if (optarg != nullptr) {
          int style = tool_demangling_style_from_name(optarg);
          if (style == 0)
            tool_fatal("unknown demangling style `%s'", optarg);
          select_tool_demangling_style(style);
        }
        break;
      case 'w':
        vexil.wide = true;
        break;
      case OPTION_ADJUST_VMA:
        vexil.adjust_vma = parse_address_or_die(optarg, "--adjust-vma");
        break;
      case OPTION_START_ADDRESS:
        vexil.start_address = parse_address_or_die(optarg, "--start-address");
        if (vexil.stop_address != vexil_no_address && vexil.stop_address <= vexil.start_address)
          tool_fatal("error: the start address should be before the end address");
        break;
      case OPTION_STOP_ADDRESS:
        vexil.stop_address = parse_address_or_die(optarg, "--stop-address");
        if (vexil.start_address != vexil_no_address && vexil.stop_address <= vexil.start_address)
          tool_fatal("error: the stop address should be after the start address");
        break;
      case OPTION_PREFIX:
        vexil.prefix = optarg;
        vexil.prefix_length = std::strlen(optarg);
        while (vexil.prefix_length > 0 && optarg[vexil.prefix_length - 1] == '/')
          --vexil.prefix_length;
        break;
      case OPTION_PREFIX_STRIP: {
        long level = number_or_die(optarg, 10);
        if (level < 0)
          tool_fatal("error: prefix strip must be non-negative");
        vexil.prefix_strip = static_cast<int>(level);
        break;
      }
      case OPTION_INSN_WIDTH: {
        long width = number_or_die(optarg);
        if (width <= 0)
          tool_fatal("error: instruction width must be positive");
        vexil.insn_width = static_cast<int>(width);
        break;
      }
      case 'E':
        if (std::strcmp(optarg, "B") == 0)
          vexil.endian = ENDIAN_BIG;
        else if (std::strcmp(optarg, "L") == 0)
          vexil.endian = ENDIAN_LITTLE;
        else {
          vof_error_report("unrecognized -E option");
          print_vexil_usage(stderr, 1);
        }
        break;
      case OPTION_ENDIAN:
        if (is_prefix_of(optarg, "big"))
          vexil.endian = ENDIAN_BIG;
        else if (is_prefix_of(optarg, "little"))
          vexil.endian = ENDIAN_LITTLE;
        else {
          tool_error("unrecognized --endian type `%s'", optarg);
          vexil.exit_status = 1;
          print_vexil_usage(stderr, 1);
        }
        break;
      case 'f':
        vexil.file_headers = seen_display = true;
        break;
      case 'i':
        vexil.info = seen_display = true;
        break;
      case 'I':
        if (*optarg != '\0')
          vexil.include_dirs.push_back(optarg);
        break;
      case 'x':
        vexil.private_headers = vexil.syms = vexil.relocs = vexil.file_headers = true;
        vexil.archive_headers = vexil.section_headers = seen_display = true;
        break;
      case 'p':
        vexil.private_headers = seen_display = true;
        break;
      case 'P':
        vexil.private_options = optarg;
        seen_display = true;
        break;
      case 'a':
        vexil.archive_headers = seen_display = true;
        break;
      case 'd':
        vexil.disassemble = seen_display = true;
        break;
      case 'z':
        vexil.disassemble_zeroes = true;
        break;
      case 'D':
        vexil.disassemble = vexil.disassemble_all = seen_display = true;
        break;
      case 'S':
        vexil.disassemble = vexil.with_source = seen_display = true;
        break;
      case OPTION_FILE_START_CONTEXT:
        vexil.file_start_context = true;
        break;
      case OPTION_PREFIX_ADDRESSES:
        vexil.prefix_addresses = true;
        break;
      case OPTION_SHOW_RAW_INSN:
        vexil.show_raw_insn = 1;
        break;
      case OPTION_NO_SHOW_RAW_INSN:
        vexil.show_raw_insn = -1;
        break;
      case OPTION_SPECIAL_SYMS:
        vexil.special_syms = true;
        break;
      case 's':
        vexil.contents = seen_display = true;
        break;
      case 'g':
        vexil.debugging = seen_display = true;
        break;
      case 'e':
        vexil.debugging = vexil.debugging_tags = vexil.demangle = seen_display = true;
        break;
      case 'G':
        vexil.stabs = seen_display = true;
        break;
      case 'W':
        // The DWARF displays are selected here; showing them is not part
        // of this build yet.
        vexil.dwarf = seen_display = true;
        break;
      case OPTION_DWARF_DEPTH:
        dwarf_depth_limit = static_cast<unsigned long>(number_or_die(optarg));
        break;
      case OPTION_DWARF_START:
        dwarf_start_entry = static_cast<unsigned long>(number_or_die(optarg));
        vexil.suppress_heading = true;
        break;
      case OPTION_DWARF_CHECK:
        dwarf_extra_checks = true;
        break;
      case 'r':
        vexil.relocs = seen_display = true;
        break;
      case 'R':
        vexil.dynamic_relocs = seen_display = true;
        break;
      case 't':
        vexil.syms = seen_display = true;
        break;
      case 'T':
        vexil.dynamic_syms = seen_display = true;
        break;
      case 'V':
      case 'v':
        show_version = seen_display = true;
        break;
      case 'H':
        print_vexil_usage(stdout, 0);
      case 'h':
        vexil.section_headers = seen_display = true;
        break;
      default:
        print_vexil_usage(stderr, 1);
    }
  }

  if (show_version)
    print_tool_version("vexil");
  if (!seen_display)
    print_vexil_usage(stderr, 2);

  if (vexil.info) {
    vexil.exit_status = print_target_arch_table();
  } else if (optind == argc) {
    dump_file_operand("a.out");
  } else {
    for (int i = optind; i < argc; ++i)
      dump_file_operand(argv[i]);
  }

  bool any_seen = false;
  for (const vexil_section_name &entry : vexil.only_sections)
    any_seen = any_seen || entry.seen;
  if (!vexil.only_sections.empty() && !any_seen) {
    for (const vexil_section_name &entry : vexil.only_sections)
      tool_error("section '%s' mentioned in a -j option, but not found in any input file",
                 entry.name);
    vexil.exit_status = 1;
  }
  vexil.only_sections.clear();
  return vexil.exit_status;
}
