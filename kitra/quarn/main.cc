// quarn's command line: options become report switches and dump requests,
// then every named file goes through the per-file flow.
#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libtools/tool_base.h"
#include "kitra/dwarf/dwarf_display.h"
#include "quarn/quarn.h"
#include "toolchain_config.h"

namespace {

constexpr const char *k_usage_options =
    " Options are:\n"
    "  -a --all               Equivalent to: -h -l -S -s -r -d -V -A -I\n"
    "  -h --file-header       Display the ELF file header\n"
    "  -l --program-headers   Display the program headers\n"
    "     --segments          An alias for --program-headers\n"
    "  -S --section-headers   Display the sections' header\n"
    "     --sections          An alias for --section-headers\n"
    "  -g --section-groups    Display the section groups\n"
    "  -t --section-details   Display the section details\n"
    "  -e --headers           Equivalent to: -h -l -S\n"
    "  -s --syms              Display the symbol table\n"
    "     --symbols           An alias for --syms\n"
    "  --dyn-syms             Display the dynamic symbol table\n"
    "  -n --notes             Display the core notes (if present)\n"
    "  -r --relocs            Display the relocations (if present)\n"
    "  -u --unwind            Display the unwind info (if present)\n"
    "  -d --dynamic           Display the dynamic section (if present)\n"
    "  -V --version-info      Display the version sections (if present)\n"
    "  -A --arch-specific     Display architecture specific information (if any)\n"
    "  -c --archive-index     Display the symbol/file index in an archive\n"
    "  -D --use-dynamic       Use the dynamic section info when displaying symbols\n"
    "  -x --hex-dump=<number|name>\n"
    "                         Dump the contents of section <number|name> as bytes\n"
    "  -p --string-dump=<number|name>\n"
    "                         Dump the contents of section <number|name> as strings\n"
    "  -R --relocated-dump=<number|name>\n"
    "                         Dump the contents of section <number|name> as relocated bytes\n"
    "  -z --decompress        Decompress section before dumping it\n"
    "  -w[lLiaprmfFsoRt] or\n"
    "  --debug-dump[=rawline,=decodedline,=info,=abbrev,=pubnames,=aranges,=macro,=frames,\n"
    "               =frames-interp,=str,=loc,=Ranges,=pubtypes,\n"
    "               =zek_index,=trace_info,=trace_abbrev,=trace_aranges,\n"
    "               =addr,=cu_index]\n"
    "                         Display the contents of DWARF2 debug sections\n";

[[noreturn]] void show_usage(FILE *stream) {
  fprintf(stream, "Usage: quarn <option(s)> elf-file(s)\n");
  fprintf(stream, " Display information about the contents of ELF format files\n");
  fputs(k_usage_options, stream);
  fputs(
      "  --dwarf-depth=N        Do not display DIEs at depth N or greater\n"
      "  --dwarf-start=N        Display DIEs starting with N, at the same depth\n"
      "                         or deeper\n",
      stream);
  fputs(
      "  -I --histogram         Display histogram of bucket list lengths\n"
      "  -W --wide              Allow output width to exceed 80 characters\n"
      "  @<file>                Read options from <file>\n"
      "  -H --help              Display this information\n"
      "  -v --version           Display the version number of quarn\n",
      stream);
  if (stream == stdout) fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  exit(stream == stdout ? 0 : 1);
}

enum long_only {
  opt_dyn_syms = 256,
  opt_debug_dump,
  opt_dwarf_depth,
  opt_dwarf_start,
  opt_dwarf_check
};

const option k_long_options[] = {{"all", no_argument, nullptr, 'a'},
                                 {"file-header", no_argument, nullptr, 'h'},
                                 {"program-headers", no_argument, nullptr, 'l'},
                                 {"headers", no_argument, nullptr, 'e'},
                                 {"histogram", no_argument, nullptr, 'I'},
                                 {"segments", no_argument, nullptr, 'l'},
                                 {"sections", no_argument, nullptr, 'S'},
                                 {"section-headers", no_argument, nullptr, 'S'},
                                 {"section-groups", no_argument, nullptr, 'g'},
                                 {"section-details", no_argument, nullptr, 't'},
                                 {"full-section-name", no_argument, nullptr, 'N'},
                                 {"symbols", no_argument, nullptr, 's'},
                                 {"syms", no_argument, nullptr, 's'},
                                 {"dyn-syms", no_argument, nullptr, opt_dyn_syms},
                                 {"relocs", no_argument, nullptr, 'r'},
                                 {"notes", no_argument, nullptr, 'n'},
                                 {"dynamic", no_argument, nullptr, 'd'},
                                 {"arch-specific", no_argument, nullptr, 'A'},
                                 {"version-info", no_argument, nullptr, 'V'},
                                 {"use-dynamic", no_argument, nullptr, 'D'},
                                 {"unwind", no_argument, nullptr, 'u'},
                                 {"archive-index", no_argument, nullptr, 'c'},
                                 {"hex-dump", required_argument, nullptr, 'x'},
                                 {"relocated-dump", required_argument, nullptr, 'R'},
                                 {"string-dump", required_argument, nullptr, 'p'},
                                 {"decompress", no_argument, nullptr, 'z'},
                                 {"debug-dump", optional_argument, nullptr, opt_debug_dump},
                                 {"dwarf-depth", required_argument, nullptr, opt_dwarf_depth},
                                 {"dwarf-start", required_argument, nullptr, opt_dwarf_start},
                                 {"dwarf-check", no_argument, nullptr, opt_dwarf_check},
                                 {"version", no_argument, nullptr, 'v'},
                                 {"wide", no_argument, nullptr, 'W'},
                                 {"help", no_argument, nullptr, 'H'},
                                 {nullptr, 0, nullptr, 0}};

void request_dump(const char *arg, uint8_t bits) {
  ++opts.dump_request_count;
  char *end = nullptr;
  unsigned long value = strtoul(arg, &end, 0);
  int32_t section = static_cast<int32_t>(value);
  if (*end == '\0' && section >= 0)
    request_dump_by_number(static_cast<uint64_t>(section), bits);
  else
    request_dump_by_name(arg, bits);
}

bool anything_requested() {
  const quarn_options &o = opts;
  return o.show_dynamic || o.show_syms || o.show_relocs || o.show_unwind ||
         o.show_section_headers || o.show_program_headers || o.show_file_header ||
         o.dump_request_count || o.show_version_info || o.show_histogram || o.debug_dump_all ||
         o.show_arch_specific || o.show_notes || o.show_section_groups || o.show_archive_index ||
         o.show_dyn_syms;
}

}  // namespace

int main(int argc, char **argv) {
  start_program(&argc, &argv);
  if (argc < 2) show_usage(stderr);
  int c;
  while ((c = getopt_long(argc, argv, "ADHINR:SVWacdeghi:lnp:rstuvw::x:z", k_long_options,
                          nullptr)) != -1) {
    switch (c) {
      case 'a':
        ++opts.show_syms, ++opts.show_relocs, ++opts.show_unwind, ++opts.show_dynamic;
        ++opts.show_file_header, ++opts.show_section_headers, ++opts.show_section_groups;
        ++opts.show_program_headers, ++opts.show_version_info, ++opts.show_histogram;
        ++opts.show_arch_specific, ++opts.show_notes;
        break;
      case 'h':
        ++opts.show_file_header;
        break;
      case 'l':
        ++opts.show_program_headers;
        break;
      case 'e':
        ++opts.show_file_header, ++opts.show_section_headers, ++opts.show_program_headers;
        break;
      case 'I':
        ++opts.show_histogram;
        break;
      case 'S':
        ++opts.show_section_headers;
        break;
      case 'g':
        ++opts.show_section_groups;
        break;
      case 't':
      case 'N':
        ++opts.show_section_headers, ++opts.show_section_details;
        break;
      case 's':
        ++opts.show_syms;
        break;
      case opt_dyn_syms:
        ++opts.show_dyn_syms;
        break;
      case 'r':
        ++opts.show_relocs;
        break;
      case 'n':
        ++opts.show_notes;
        break;
      case 'd':
        ++opts.show_dynamic;
        break;
      case 'A':
        ++opts.show_arch_specific;
        break;
      case 'V':
        ++opts.show_version_info;
        break;
      case 'D':
        ++opts.use_dynamic;
        break;
      case 'u':
        ++opts.show_unwind;
        break;
      case 'c':
        ++opts.show_archive_index;
        break;
      case 'x':
        request_dump(optarg, dump_hex);
        break;
      case 'R':
        request_dump(optarg, dump_relocated);
        break;
      case 'p':
        request_dump(optarg, dump_strings);
        break;
      case 'z':
        ++opts.decompress;
        break;
      case 'w':
      case opt_debug_dump:
        ++opts.dump_request_count;
        if (optarg) {
          opts.debug_dump_all = 0, opts.debug_letters = optarg;
          if (c == 'w')
            enable_dwarf_displays_by_letter(optarg);
          else
            enable_dwarf_displays_by_name(optarg);
        } else {
          opts.debug_dump_all = 1;
          enable_all_dwarf_displays();
        }
        break;
      case opt_dwarf_depth:
        dwarf_options.depth_limit = static_cast<int>(strtoul(optarg, nullptr, 0));
        break;
      case opt_dwarf_start:
        dwarf_options.start_entry = strtoull(optarg, nullptr, 0);
        break;
      case opt_dwarf_check:
        dwarf_options.extra_checks = 1;
        break;
      case 'v':
        print_tool_version("quarn");
      case 'W':
        ++opts.wide, dwarf_options.wide_output = 1;
        break;
      case 'H':
        show_usage(stdout);
      case '?':
        show_usage(stderr);
      default:
        quarn_error("Invalid option '-%c'\n", c);
        show_usage(stderr);
    }
  }
  if (!anything_requested()) show_usage(stderr);
  cmdline_dump_sects = dump_sects;
  if (optind < argc - 1)
    opts.show_file_names = 1;
  else if (optind >= argc) {
    quarn_warn("Nothing to do.\n");
    show_usage(stderr);
  }
  int result = 0;
  for (int i = optind; i < argc; ++i) result |= process_file(argv[i]);
  flush_output();
  return result;
}
