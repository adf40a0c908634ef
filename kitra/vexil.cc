// vexil: displays information from object files, executables, core files
// and archives read through the object-file library.  This file holds the
// command line, the walk over operands and archive members, and the order
// of the reports for one object; the reports live in vexil_*.cc.
#include <toolchain_config.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kitra/common/archive_walk.h"
#include "kitra/dwarf/dwarf_display.h"
#include "kitra/vexil.h"
#include "libtools/demangle_any.h"
#include "libtools/option_table.h"
#include "libtools/tool_report.h"
#include "vof/errors.h"
#include "vof/target.h"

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

// In the order of the usage text: group 0 is the display switches, of
// which one must be given, group 1 the optional switches.  Rows without
// help are aliases documented by a neighbouring row.
constexpr tool_option options[] = {
    {'a', "archive-headers", no_argument, no_argument,
     "  -a, --archive-headers    Display archive header information"},
    {'f', "file-headers", no_argument, no_argument,
     "  -f, --file-headers       Display the contents of the overall file header"},
    {'p', "private-headers", no_argument, no_argument,
     "  -p, --private-headers    Display object format specific file header contents"},
    {'P', "private", required_argument, required_argument,
     "  -P, --private=OPT,OPT... Display object format specific contents"},
    {'h', "headers", no_argument, no_argument,
     "  -h, --[section-]headers  Display the contents of the section headers"},
    {'h', "section-headers", no_argument, no_short, nullptr},
    {'x', "all-headers", no_argument, no_argument,
     "  -x, --all-headers        Display the contents of all headers"},
    {'d', "disassemble", no_argument, no_argument,
     "  -d, --disassemble        Display assembler contents of executable sections"},
    {'D', "disassemble-all", no_argument, no_argument,
     "  -D, --disassemble-all    Display assembler contents of all sections"},
    {'S', "source", no_argument, no_argument,
     "  -S, --source             Intermix source code with disassembly"},
    {'s', "full-contents", no_argument, no_argument,
     "  -s, --full-contents      Display the full contents of all sections requested"},
    {'g', "debugging", no_argument, no_argument,
     "  -g, --debugging          Display debug information in object file"},
    {'e', "debugging-tags", no_argument, no_argument,
     "  -e, --debugging-tags     Display debug information using ctags style"},
    {'G', "stabs", no_argument, no_argument,
     "  -G, --stabs              Display (in raw form) any STABS info in the file"},
    {'W', "dwarf", optional_argument, optional_argument,
     "  -W[lLiaprmfFsoRt] or\n"
     "  --dwarf[=rawline,=decodedline,=info,=abbrev,=pubnames,=aranges,=macro,=frames,\n"
     "          =frames-interp,=str,=loc,=Ranges,=pubtypes,\n"
     "          =zek_index,=trace_info,=trace_abbrev,=trace_aranges,\n"
     "          =addr,=cu_index]\n"
     "                           Display DWARF info in the file"},
    {'t', "syms", no_argument, no_argument,
     "  -t, --syms               Display the contents of the symbol table(s)"},
    {'T', "dynamic-syms", no_argument, no_argument,
     "  -T, --dynamic-syms       Display the contents of the dynamic symbol table"},
    {'r', "reloc", no_argument, no_argument,
     "  -r, --reloc              Display the relocation entries in the file"},
    {'R', "dynamic-reloc", no_argument, no_argument,
     "  -R, --dynamic-reloc      Display the dynamic relocation entries in the file"},
    {0, nullptr, no_argument, no_short, "  @<file>                  Read options from <file>"},
    {'V', "version", no_argument, no_argument,
     "  -v, --version            Display this program's version number"},
    {'v', nullptr, no_argument, no_argument, nullptr},
    {'i', "info", no_argument, no_argument,
     "  -i, --info               List object formats and architectures supported"},
    {'H', "help", no_argument, no_argument, "  -H, --help               Display this information"},

    {'b', "target", required_argument, required_argument,
     "  -b, --target=VOFNAME           Specify the target object format as VOFNAME", 1},
    {'m', "architecture", required_argument, required_argument,
     "  -m, --architecture=MACHINE     Specify the target architecture as MACHINE", 1},
    {'j', "section", required_argument, required_argument,
     "  -j, --section=NAME             Only display information for section NAME", 1},
    {'M', "disassembler-options", required_argument, required_argument,
     "  -M, --disassembler-options=OPT Pass text OPT on to the disassembler", 1},
    {'E', nullptr, no_argument, required_argument,
     "  -EB --endian=big               Assume big endian format when disassembling\n"
     "  -EL --endian=little            Assume little endian format when disassembling",
     1},
    {OPTION_ENDIAN, "endian", required_argument, no_short, nullptr, 1},
    {OPTION_FILE_START_CONTEXT, "file-start-context", no_argument, no_short,
     "      --file-start-context       Include context from start of file (with -S)", 1},
    {'I', "include", required_argument, required_argument,
     "  -I, --include=DIR              Add DIR to search list for source files", 1},
    {'l', "line-numbers", no_argument, no_argument,
     "  -l, --line-numbers             Include line numbers and filenames in output", 1},
    {'F', "file-offsets", no_argument, no_argument,
     "  -F, --file-offsets             Include file offsets when displaying information", 1},
    {'C', "demangle", optional_argument, no_argument,
     "  -C, --demangle[=STYLE]         Decode mangled/processed symbol names\n"
     "                                  The STYLE, if specified, can be `auto', `tolk',\n"
     "                                  `lucid', `arm', `hp', `edg', `tolk-v3', `java'\n"
     "                                  or `vaza'",
     1},
    {'w', "wide", no_argument, no_argument,
     "  -w, --wide                     Format output for more than 80 columns", 1},
    {'z', "disassemble-zeroes", no_argument, no_argument,
     "  -z, --disassemble-zeroes       Do not skip blocks of zeroes when disassembling", 1},
    {OPTION_START_ADDRESS, "start-address", required_argument, no_short,
     "      --start-address=ADDR       Only process data whose address is >= ADDR", 1},
    {OPTION_STOP_ADDRESS, "stop-address", required_argument, no_short,
     "      --stop-address=ADDR        Only process data whose address is <= ADDR", 1},
    {OPTION_PREFIX_ADDRESSES, "prefix-addresses", no_argument, no_short,
     "      --prefix-addresses         Print complete address alongside disassembly", 1},
    {OPTION_SHOW_RAW_INSN, "show-raw-insn", no_argument, no_short,
     "      --[no-]show-raw-insn       Display hex alongside symbolic disassembly", 1},
    {OPTION_NO_SHOW_RAW_INSN, "no-show-raw-insn", no_argument, no_short, nullptr, 1},
    {OPTION_INSN_WIDTH, "insn-width", required_argument, no_short,
     "      --insn-width=WIDTH         Display WIDTH bytes on a single line for -d", 1},
    {OPTION_ADJUST_VMA, "adjust-vma", required_argument, no_short,
     "      --adjust-vma=OFFSET        Add OFFSET to all displayed section addresses", 1},
    {OPTION_SPECIAL_SYMS, "special-syms", no_argument, no_short,
     "      --special-syms             Include special symbols in symbol dumps", 1},
    {OPTION_PREFIX, "prefix", required_argument, no_short,
     "      --prefix=PREFIX            Add PREFIX to absolute paths for -S", 1},
    {OPTION_PREFIX_STRIP, "prefix-strip", required_argument, no_short,
     "      --prefix-strip=LEVEL       Strip initial directory names for -S", 1},
    {OPTION_DWARF_DEPTH, "dwarf-depth", required_argument, no_short,
     "      --dwarf-depth=N        Do not display DIEs at depth N or greater", 1},
    {OPTION_DWARF_START, "dwarf-start", required_argument, no_short,
     "      --dwarf-start=N        Display DIEs starting with N, at the same depth\n"
     "                             or deeper",
     1},
    {OPTION_DWARF_CHECK, "dwarf-check", no_argument, no_short,
     "      --dwarf-check          Make additional dwarf internal consistency checks.      ", 1},
};

[[noreturn]] void print_vexil_usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s <option(s)> <file(s)>\n", program_name);
  std::fprintf(stream, " Display information from object <file(s)>.\n");
  std::fprintf(stream, " At least one of the following switches must be given:\n");
  print_option_help(stream, options, 0);
  if (status != 2) {
    std::fprintf(stream, "\n The following switches are optional:\n");
    print_option_help(stream, options, 1);
    std::fprintf(stream, "\n");
    print_supported_targets(program_name, stream);
    print_supported_architectures(program_name, stream);
    if (status == 0) std::fprintf(stream, "Report bugs to %s.\n", TOOLCHAIN_BUG_URL);
  }
  std::fflush(stream);
  std::exit(status);
}

// Number options read as C's strtoul reads them: the leading number counts
// and the rest is ignored ("4x" is 4, "abc" is 0).
long c_number(const char *text, int base = 0) {
  return static_cast<long>(std::strtoul(text, nullptr, base));
}

void add_only_section(const char *name) {
  for (const vexil_section_name &entry : vexil.only_sections)
    if (std::strcmp(entry.name, name) == 0) return;
  vexil.only_sections.insert(vexil.only_sections.begin(), {name, false});
}

bool is_prefix_of(const char *text, const char *word) {
  return std::strncmp(text, word, std::strlen(text)) == 0;
}

// Adds the address adjustment to every non-debugging section.
void adjust_section_addresses(vof *file) {
  bool relocatable = (vof_file_flags(file) & HAS_RELOC) != 0;
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next) {
    if (s->flags & DEBUGGING) continue;
    s->vma += vexil.adjust_vma;
    if (relocatable) s->lma += vexil.adjust_vma;
  }
}

void read_symbol_table(vof *file) {
  vexil_syms.symbols = nullptr;
  vexil_syms.count = 0;
  if ((vof_file_flags(file) & HAS_SYMS) == 0) return;
  switch (load_symbol_table(file, false, vexil_syms.table)) {
    case symbol_read::size_failed:
      tool_error("failed to read symbol table from: %s", vof_get_archive_filename(file));
      vof_error_fatal("error message was");
    case symbol_read::read_failed:
      vof_error_fatal(vof_get_archive_filename(file));
    case symbol_read::ok:
      break;
  }
  vexil_syms.symbols = vexil_syms.table.data();
  vexil_syms.count = vexil_syms.table.count;
}

void read_dynamic_symbol_table(vof *file) {
  vexil_syms.dynamic_symbols = nullptr;
  vexil_syms.dynamic_count = 0;
  switch (load_symbol_table(file, true, vexil_syms.dynamic_table)) {
    case symbol_read::size_failed:
      if ((vof_file_flags(file) & DYNAMIC) == 0) {
        tool_error("%s: not a dynamic object", vof_get_archive_filename(file));
        vexil.exit_status = 1;
        return;
      }
      vof_error_fatal(vof_get_archive_filename(file));
    case symbol_read::read_failed:
      vof_error_fatal(vof_get_archive_filename(file));
    case symbol_read::ok:
      break;
  }
  vexil_syms.dynamic_symbols = vexil_syms.dynamic_table.data();
  vexil_syms.dynamic_count = vexil_syms.dynamic_table.count;
}

void dump_object_contents(vof *file) {
  const char *name = vof_get_archive_filename(file);
  if (vexil.adjust_vma != 0) adjust_section_addresses(file);
  bool heading = !vexil.debugging_tags && !vexil.suppress_heading;
  if (heading) std::printf("\n%s:     file format %s\n", name, file->vector->format_name);
  if (vexil.archive_headers) print_archive_member_line(stdout, file, true);
  if (vexil.file_headers) print_file_header(file);
  if (vexil.private_headers && file->vector->op_print_private_data != nullptr)
    file->vector->op_print_private_data(file, stdout);
  if (vexil.private_options != nullptr)
    tool_error("option -P/--private not supported by this file");
  if (heading) std::printf("\n");

  bool disassembling = vexil.disassemble || vexil.disassemble_all || vexil.with_source;
  if (vexil.syms || vexil.relocs || disassembling || vexil.debugging || vexil.debugging_tags ||
      vexil.dwarf)
    read_symbol_table(file);
  if (vexil.section_headers) print_section_table(file);
  if (vexil.dynamic_syms || vexil.dynamic_relocs ||
      (disassembling && file->vector->op_dynamic_symtab_size(file) > 0))
    read_dynamic_symbol_table(file);
  if (disassembling && file->vector->op_synthetic_symtab != nullptr) {
    asymbol *synthetic = nullptr;
    int64_t n = file->vector->op_synthetic_symtab(file, vexil_syms.count, vexil_syms.symbols,
                                                  vexil_syms.dynamic_count,
                                                  vexil_syms.dynamic_symbols, &synthetic);
    vexil_syms.synthetic_store.reset(synthetic);
    if (n > 0) {
      vexil_syms.synthetic_symbols = synthetic;
      vexil_syms.synthetic_count = static_cast<long>(n);
    }
  }
  if (vexil.syms) print_symbol_table(file, false);
  if (vexil.dynamic_syms) print_symbol_table(file, true);
  if (vexil.stabs) dump_all_stabs(file);
  if (vexil.relocs && !disassembling) print_all_section_relocations(file);
  if (vexil.dynamic_relocs && !disassembling) print_dynamic_relocations(file);
  if (vexil.contents) print_all_section_contents(file);
  if (disassembling) disassemble_object(file);
  if (vexil.dwarf) dump_dwarf_sections(file);
  if ((vexil.debugging || vexil.debugging_tags) && !dump_debugging_info(file) && !vexil.dwarf) {
    enable_all_dwarf_displays();
    dump_dwarf_sections(file);
  }

  vexil_syms = vexil_object_symbols{};
}

void report_format_failure(vof *file, const vof_matching_list &matching) {
  vof_error_report(vof_get_archive_filename(file));
  vexil.exit_status = 1;
  if (vof_last_error() == vof_error_file_ambiguously_recognized && matching.get() != nullptr) {
    print_matching_formats(matching.get());
  }
}

void dump_object_or_archive(vof *file, int depth) {
  if (!vexil.contents) file->flags |= DECOMPRESS;
  if (vof_test_format(file, vof_archive)) {
    if (depth == 0)
      std::printf("In archive %s:\n", vof_get_archive_filename(file));
    else if (depth <= 100)
      std::printf("In nested archive %s:\n", vof_get_archive_filename(file));
    else
      tool_fatal("Archive nesting is too deep");
    // A member handed out twice is shown again before the walk ends.
    archive_walk members(file, true);
    while (vof *member = members.next(true)) dump_object_or_archive(member, depth + 1);
    if (members.failed()) {
      vof_error_report(vof_get_archive_filename(file));
      vexil.exit_status = 1;
    }
    return;
  }

  vof_matching_list matching;
  if (vof_identify_format(file, vof_object, matching.out())) {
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
  if (vof_identify_format(file, vof_core, matching.out())) {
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
  vof_file_ptr file(vof_open_for_reading(name, vexil.target));
  if (file == nullptr) {
    vof_error_report(name);
    vexil.exit_status = 1;
    return;
  }
  dump_object_or_archive(file.get(), 0);
}

}  // namespace

bool section_is_selected(const vof_section *section) {
  if (vexil.only_sections.empty()) return true;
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
  option_parser parser(options);
  while ((c = parser.next(argc, argv)) != -1) {
    switch (c) {
      case 0:
        break;
      case 'm':
        vexil.machine = optarg;
        break;
      case 'M':
        if (vexil.has_disassembler_options) vexil.disassembler_options += ",";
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
          if (style == 0) tool_fatal("unknown demangling style `%s'", optarg);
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
        long level = c_number(optarg, 10);
        if (level < 0) tool_fatal("error: prefix strip must be non-negative");
        vexil.prefix_strip = static_cast<int>(level);
        break;
      }
      case OPTION_INSN_WIDTH: {
        long width = c_number(optarg);
        if (width <= 0) tool_fatal("error: instruction width must be positive");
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
        if (*optarg != '\0') vexil.include_dirs.push_back(optarg);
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
        vexil.dwarf = seen_display = true;
        if (optarg == nullptr)
          enable_all_dwarf_displays();
        else if (std::strncmp(argv[optind - 1], "--", 2) == 0)
          enable_dwarf_displays_by_name(optarg);
        else
          enable_dwarf_displays_by_letter(optarg);
        break;
      case OPTION_DWARF_DEPTH:
        dwarf_options.depth_limit = static_cast<int>(c_number(optarg));
        break;
      case OPTION_DWARF_START:
        dwarf_options.start_entry = static_cast<uint64_t>(c_number(optarg));
        vexil.suppress_heading = true;
        break;
      case OPTION_DWARF_CHECK:
        dwarf_options.extra_checks = 1;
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

  if (show_version) print_tool_version("vexil");
  if (!seen_display) print_vexil_usage(stderr, 2);

  if (vexil.info) {
    vexil.exit_status = print_target_arch_table();
  } else if (optind == argc) {
    dump_file_operand("a.out");
  } else {
    for (int i = optind; i < argc; ++i) dump_file_operand(argv[i]);
  }

  bool any_seen = false;
  for (const vexil_section_name &entry : vexil.only_sections) any_seen = any_seen || entry.seen;
  if (!vexil.only_sections.empty() && !any_seen) {
    for (const vexil_section_name &entry : vexil.only_sections)
      tool_error("section '%s' mentioned in a -j option, but not found in any input file",
                 entry.name);
    vexil.exit_status = 1;
  }
  vexil.only_sections.clear();
  return vexil.exit_status;
}
