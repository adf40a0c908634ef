// size: lists the section sizes of objects, archive members, executables
// and core files, as one Berkeley line per file (text, data, bss) or as a
// System V table of every section with its size and address.
#include <toolchain_config.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kitra/common/archive_walk.h"
#include "libtools/option_table.h"
#include "libtools/tool_report.h"
#include "kitra/common/tool_symbols.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target_list.h"

namespace {

enum class output_style { berkeley, sysv };
enum class number_radix { octal = 8, decimal = 10, hex = 16 };

enum long_only_option : int {
  OPTION_FORMAT = 200,
  OPTION_RADIX,
  OPTION_TARGET,
  OPTION_COMMON,
  OPTION_HELP,
};

// One help line stands for several rows; -h and -H are refused with the
// usage text, while --help shows it.
constexpr tool_option options[] = {
    {'A', nullptr, no_argument, no_argument,
     "  -A|-B     --format={sysv|berkeley}  Select output style (default is %s)"},
    {'B', nullptr, no_argument, no_argument, nullptr},
    {OPTION_FORMAT, "format", required_argument, no_short, nullptr},
    {'o', nullptr, no_argument, no_argument,
     "  -o|-d|-x  --radix={8|10|16}         Display numbers in octal, decimal or hex"},
    {'d', nullptr, no_argument, no_argument, nullptr},
    {'x', nullptr, no_argument, no_argument, nullptr},
    {OPTION_RADIX, "radix", required_argument, no_short, nullptr},
    {'t', "totals", no_argument, no_argument,
     "  -t        --totals                  Display the total sizes (Berkeley only)"},
    {OPTION_COMMON, "common", no_argument, no_short,
     "            --common                  Display total size for *COM* syms"},
    {OPTION_TARGET, "target", required_argument, no_short,
     "            --target=<vofname>        Set the binary file format"},
    {0, nullptr, no_argument, no_short,
     "            @<file>                   Read options from <file>"},
    {'h', nullptr, no_argument, no_argument,
     "  -h        --help                    Display this information"},
    {'H', nullptr, no_argument, no_argument, nullptr},
    {OPTION_HELP, "help", no_argument, no_short, nullptr},
    {'V', "version", no_argument, no_argument,
     "  -v        --version                 Display the program's version"},
    {'v', nullptr, no_argument, no_argument, nullptr},
    {'f', nullptr, no_argument, no_argument, nullptr},
};

struct size_lister {
  output_style style = output_style::berkeley;
  number_radix radix = number_radix::decimal;
  bool show_totals = false;
  bool show_common = false;
  const char *target = nullptr;

  vof_size_type total_text = 0, total_data = 0, total_bss = 0;
  int files_printed = 0;
  vof_size_type common_size = 0;
  int return_code = 0;

  void size_file_operand(const char *name);
  void size_one_object(vof *file);
  void print_sizes(vof *file);
  void print_berkeley(vof *file);
  void print_sysv(vof *file);
  void compute_common_size(vof *file);
  void print_totals();

  std::string number_text(vof_size_type value) const;
  void print_number(int width, vof_size_type value) const;
  int number_width(vof_size_type value) const;
  void print_sum(vof_size_type sum) const;
};

[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s [option(s)] [file(s)]\n", program_name);
  std::fprintf(stream, " Displays the sizes of sections inside binary files\n");
  std::fprintf(stream, " If no input file(s) are specified, a.out is assumed\n");
  std::fprintf(stream, " The options are:\n");
  print_option_help(stream, options, 0, "berkeley");
  std::fprintf(stream, "\n");
  print_supported_targets(program_name, stream);
  if (status == 0) std::fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

std::string size_lister::number_text(vof_size_type value) const {
  char text[32];
  unsigned long v = static_cast<unsigned long>(value);
  switch (radix) {
    case number_radix::octal:
      std::snprintf(text, sizeof text, "0%lo", v);
      break;
    case number_radix::hex:
      std::snprintf(text, sizeof text, "0x%lx", v);
      break;
    default:
      std::snprintf(text, sizeof text, "%lu", v);
      break;
  }
  return text;
}

void size_lister::print_number(int width, vof_size_type value) const {
  std::printf("%*s", width, number_text(value).c_str());
}

int size_lister::number_width(vof_size_type value) const {
  return static_cast<int>(number_text(value).size());
}

// The sum goes out twice, decimal (octal with that radix) and hexadecimal.
void size_lister::print_sum(vof_size_type sum) const {
  unsigned long v = static_cast<unsigned long>(sum);
  if (radix == number_radix::octal)
    std::printf("\t%7lo\t%7lx\t", v, v);
  else
    std::printf("\t%7lu\t%7lx\t", v, v);
}

void size_lister::compute_common_size(vof *file) {
  common_size = 0;
  if (!(file->flags & HAS_SYMS) || (file->flags & (EXEC_P | DYNAMIC))) return;
  symbol_table table;
  if (load_symbol_table(file, false, table) != symbol_read::ok)
    vof_error_fatal(vof_get_archive_filename(file));
  for (long i = 0; i < table.count; ++i) {
    const asymbol *sym = table.symbols[i];
    if (vof_is_com_section(sym->section) && !(sym->flags & SYM_SECTION)) common_size += sym->value;
  }
}

void size_lister::print_berkeley(vof *file) {
  vof_size_type text = 0, data = 0, bss = 0;
  for (vof_section *sec = file->first_section; sec != nullptr; sec = sec->next) {
    if (!(sec->flags & ALLOC)) continue;
    vof_size_type size = sec->size;
    if (sec->flags & (CODE | READONLY))
      text += size;
    else if (sec->flags & HAS_CONTENTS)
      data += size;
    else
      bss += size;
  }
  bss += common_size;

  if (files_printed++ == 0) {
    std::printf(radix == number_radix::octal
                    ? "   text\t   data\t    bss\t    oct\t    hex\tfilename\n"
                    : "   text\t   data\t    bss\t    dec\t    hex\tfilename\n");
  }
  if (show_totals) {
    total_text += text;
    total_data += data;
    total_bss += bss;
  }
  print_number(7, text);
  std::putchar('\t');
  print_number(7, data);
  std::putchar('\t');
  print_number(7, bss);
  print_sum(text + data + bss);
  std::fputs(file->file_name, stdout);
  if (file->containing_archive != nullptr)
    std::printf(" (ex %s)", file->containing_archive->file_name);
}

void size_lister::print_sysv(vof *file) {
  int name_width = 0;
  vof_size_type total = 0;
  vof_vma highest = 0;
  auto listed = [](const vof_section *sec) {
    return !vof_is_abs_section(sec) && !vof_is_com_section(sec) && !vof_is_und_section(sec);
  };
  for (vof_section *sec = file->first_section; sec != nullptr; sec = sec->next) {
    if (!listed(sec)) continue;
    int length = static_cast<int>(std::strlen(sec->name));
    if (length > name_width) name_width = length;
    total += sec->size;
    if (sec->vma > highest) highest = sec->vma;
  }
  if (show_common) {
    if (name_width < 5) name_width = 5;
    total += common_size;
  }
  int addr_width = std::max(number_width(highest), 4);
  int size_width = std::max(number_width(total), 4);

  std::printf("%s  ", file->file_name);
  if (file->containing_archive != nullptr)
    std::printf(" (ex %s)", file->containing_archive->file_name);
  std::printf(":\n%-*s   %*s   %*s\n", name_width, "section", size_width, "size", addr_width,
              "addr");

  vof_size_type sum = 0;
  for (vof_section *sec = file->first_section; sec != nullptr; sec = sec->next) {
    if (!listed(sec)) continue;
    vof_size_type size = sec->size;
    std::printf("%-*s   ", name_width, sec->name);
    print_number(size_width, size);
    std::printf("   ");
    print_number(addr_width, sec->vma);
    std::putchar('\n');
    sum += size;
  }
  if (show_common) {
    std::printf("%-*s   ", name_width, "*COM*");
    print_number(size_width, common_size);
    std::printf("   ");
    print_number(addr_width, 0);
    std::putchar('\n');
    sum += common_size;
  }
  std::printf("%-*s   ", name_width, "Total");
  print_number(size_width, sum);
  std::printf("\n\n");
}

void size_lister::print_sizes(vof *file) {
  if (show_common) compute_common_size(file);
  if (style == output_style::sysv)
    print_sysv(file);
  else
    print_berkeley(file);
}

void size_lister::size_one_object(vof *file) {
  vof_matching_list matching;
  if (vof_test_format(file, vof_archive)) return;

  if (vof_identify_format(file, vof_object, matching.out())) {
    print_sizes(file);
    std::putchar('\n');
    return;
  }
  if (vof_last_error() == vof_error_file_ambiguously_recognized) {
    vof_error_report(vof_get_archive_filename(file));
    print_matching_formats(matching.get());
    return_code = 3;
    return;
  }
  if (vof_identify_format(file, vof_core, matching.out())) {
    print_sizes(file);
    std::printf(" (core file");
    if (const char *command = vof_core_failing_command(file))
      std::printf(" invoked as %s", command);
    std::printf(")\n");
    std::putchar('\n');
    return;
  }
  vof_error_report(vof_get_archive_filename(file));
  if (vof_last_error() == vof_error_file_ambiguously_recognized)
    print_matching_formats(matching.get());
  return_code = 3;
}

void size_lister::size_file_operand(const char *name) {
  if (checked_file_size(name) < 1) {
    return_code = 1;
    return;
  }
  vof_file_ptr file(vof_open_for_reading(name, target));
  if (file == nullptr) {
    vof_error_report(name);
    return_code = 1;
    return;
  }

  if (vof_test_format(file.get(), vof_archive)) {
    archive_walk members(file.get(), true);
    while (vof *member = members.next()) size_one_object(member);
    if (members.failed()) {
      vof_error_report(name);
      return_code = 2;
    }
  } else {
    size_one_object(file.get());
  }

  if (!vof_close_checked(std::move(file))) {
    vof_error_report(name);
    return_code = 1;
  }
}

void size_lister::print_totals() {
  print_number(7, total_text);
  std::putchar('\t');
  print_number(7, total_data);
  std::putchar('\t');
  print_number(7, total_bss);
  print_sum(total_text + total_data + total_bss);
  std::printf("(TOTALS)\n");
}

}  // namespace

int main(int argc, char **argv) {
  start_tool(&argc, &argv);

  size_lister lister;
  bool show_version = false;
  bool show_help = false;
  option_parser parser(options);
  opterr = 0;
  int c;
  while ((c = parser.next(argc, argv)) != -1) {
    switch (c) {
      case 'A':
        lister.style = output_style::sysv;
        break;
      case 'B':
        lister.style = output_style::berkeley;
        break;
      case OPTION_FORMAT:
        if (optarg[0] == 'b' || optarg[0] == 'B') {
          lister.style = output_style::berkeley;
        } else if (optarg[0] == 's' || optarg[0] == 'S') {
          lister.style = output_style::sysv;
        } else {
          tool_error("invalid argument to --format: %s", optarg);
          usage(stderr, 1);
        }
        break;
      case OPTION_RADIX:
        switch (std::atoi(optarg)) {
          case 8:
            lister.radix = number_radix::octal;
            break;
          case 10:
            lister.radix = number_radix::decimal;
            break;
          case 16:
            lister.radix = number_radix::hex;
            break;
          default:
            tool_error("Invalid radix: %s\n", optarg);
            usage(stderr, 1);
        }
        break;
      case OPTION_TARGET:
        lister.target = optarg;
        break;
      case OPTION_COMMON:
        lister.show_common = true;
        break;
      case OPTION_HELP:
        show_help = true;
        break;
      case 'V':
      case 'v':
        show_version = true;
        break;
      case 'd':
        lister.radix = number_radix::decimal;
        break;
      case 'o':
        lister.radix = number_radix::octal;
        break;
      case 'x':
        lister.radix = number_radix::hex;
        break;
      case 't':
        lister.show_totals = true;
        break;
      case 'f':
        break;
      default:
        usage(stderr, 1);
    }
  }

  if (show_version) print_tool_version("size");
  if (show_help) usage(stdout, 0);

  if (optind == argc) {
    lister.size_file_operand("a.out");
  } else {
    for (int i = optind; i < argc; ++i) lister.size_file_operand(argv[i]);
  }
  if (lister.show_totals && lister.style == output_style::berkeley) lister.print_totals();
  return lister.return_code;
}
