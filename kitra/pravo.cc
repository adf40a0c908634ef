// pravo: changes the machine, type and OS ABI fields of ELF file headers in
// place.  It reads and writes the header itself, through the byte cursor.
#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kitra/common/tool_base.h"
#include "toolchain_config.h"
#include "vof/support/bytes.h"

namespace {

int input_mach = -1, output_mach = -1, input_type = -1, output_type = -1;
int input_osabi = -1, output_osabi = -1;
int input_class = -1, output_class = 3;

void error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void error(const char *format, ...) {
  fflush(stdout);
  fprintf(stderr, "pravo: Error: ");
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
}

int class_of_machine(int machine) {
  switch (machine) {
    case 3:
    case 6:
      return 1;
    case 180:
    case 181:
      return 2;
    default:
      return 3;
  }
}

int machine_from_name(const char *name) {
  static constexpr struct {
    const char *n;
    int v;
  } k[] = {{"i386", 3},    {"iamcu", 6},   {"l1om", 180}, {"k1om", 181},
           {"x86_64", 62}, {"x86-64", 62}, {"none", 0}};
  for (auto &e : k)
    if (strcasecmp(name, e.n) == 0) return e.v;
  error("Unknown machine type: %s\n", name);
  return -1;
}

int type_from_name(const char *name) {
  static constexpr struct {
    const char *n;
    int v;
  } k[] = {{"rel", 1}, {"exec", 2}, {"dyn", 3}, {"none", 0}};
  for (auto &e : k)
    if (strcasecmp(name, e.n) == 0) return e.v;
  error("Unknown type: %s\n", name);
  return -1;
}

int osabi_from_name(const char *name) {
  static constexpr struct {
    const char *n;
    int v;
  } k[] = {{"none", 0},     {"HPUX", 1},    {"NetBSD", 2},   {"GNU", 3},
           {"Linux", 3},    {"Solaris", 6}, {"AIX", 7},      {"Irix", 8},
           {"FreeBSD", 9},  {"TRU64", 10},  {"Modesto", 11}, {"OpenBSD", 12},
           {"OpenVMS", 13}, {"NSK", 14},    {"AROS", 15},    {"FenixOS", 16}};
  for (auto &e : k)
    if (strcasecmp(name, e.n) == 0) return e.v;
  error("Unknown OSABI: %s\n", name);
  return -1;
}

// Edits one object at the stream's position; 0 on success.
int edit_elf_header_object(const char *name, FILE *file) {
  long where = ftell(file);
  uint8_t header[64];
  if (where < 0 || fread(header, 1, 16, file) != 16) {
    error("%s: Failed to read ELF header\n", name);
    return 1;
  }
  unsigned cls = header[4];
  size_t size = cls == 1 ? 52 : cls == 2 ? 64 : 0;
  if (size == 0) {
    error("Unsupported EI_CLASS: %d\n", cls);
    error("%s: Failed to read ELF header\n", name);
    return 1;
  }
  if (fread(header + 16, 1, size - 16, file) != size - 16) {
    error("%s: Failed to read ELF header\n", name);
    return 1;
  }
  // Writing at a wrong offset would damage the file: a failed seek back fails it.
  if (fseek(file, where, SEEK_SET) != 0) {
    error("%s: Failed to seek to ELF header\n", name);
    return 1;
  }
  if (memcmp(header,
             "\x7f"
             "ELF",
             4) != 0) {
    error("%s: Not an ELF file - wrong magic bytes at the start\n", name);
    return 1;
  }
  if (header[6] != 1) {
    error("%s: Unsupported EI_VERSION: %d is not %d\n", name, header[6], 1);
    return 1;
  }
  bool big = header[5] == 2;
  vof_cursor c(header, size, big);
  c.seek(16);
  int e_type = c.u16(), e_machine = c.u16();
  bool other_changes = output_type != -1 || output_osabi != -1;
  // A machine already right leaves the object alone, unless other fields were
  // asked for: those are still applied rather than reported as done.
  if (output_mach != -1 && output_mach == e_machine && !other_changes) return 0;
  if (input_class == -1) input_class = class_of_machine(e_machine);
  if (input_class != 3 && input_class != static_cast<int>(cls)) {
    error("%s: Unmatched input EI_CLASS: %d is not %d\n", name, cls, input_class);
    return 1;
  }
  if (output_class != 3 && output_class != static_cast<int>(cls)) {
    error("%s: Unmatched output EI_CLASS: %d is not %d\n", name, cls, output_class);
    return 1;
  }
  if (input_mach != -1 && input_mach != e_machine) {
    error("%s: Unmatched e_machine: %d is not %d\n", name, e_machine, input_mach);
    return 1;
  }
  if (input_type != -1 && input_type != e_type) {
    error("%s: Unmatched e_type: %d is not %d\n", name, e_type, input_type);
    return 1;
  }
  if (input_osabi != -1 && input_osabi != header[7]) {
    error("%s: Unmatched EI_OSABI: %d is not %d\n", name, header[7], input_osabi);
    return 1;
  }
  auto put16 = [&](size_t at, int value) {
    header[at + (big ? 0 : 1)] = static_cast<uint8_t>(value >> 8);
    header[at + (big ? 1 : 0)] = static_cast<uint8_t>(value);
  };
  if (output_mach != -1) put16(18, output_mach);
  if (output_type != -1) put16(16, output_type);
  if (output_osabi != -1) header[7] = static_cast<uint8_t>(output_osabi);
  if (fwrite(header, 1, size, file) != size || fflush(file) != 0) {
    error("%s: Failed to update ELF header: %s\n", name, strerror(errno));
    return 1;
  }
  return 0;
}

int process_operand(const char *name) {
  struct stat st;
  if (stat(name, &st) < 0) {
    if (errno == ENOENT)
      error("'%s': No such file\n", name);
    else
      error("Could not locate '%s'.  System error message: %s\n", name, strerror(errno));
    return 1;
  }
  if (!S_ISREG(st.st_mode)) {
    error("'%s' is not an ordinary file\n", name);
    return 1;
  }
  FILE *file = fopen(name, "r+b");
  if (!file) {
    error("Input file '%s' is not readable\n", name);
    return 1;
  }
  char magic[8];
  int result;
  if (fread(magic, 1, 8, file) != 8) {
    error("%s: Failed to read file's magic number\n", name);
    result = 1;
  } else if (memcmp(magic, "!<arch>\n", 8) == 0 || memcmp(magic, "!<thin>\n", 8) == 0) {
    error("%s: archives are not supported yet\n", name);
    result = 1;
  } else {
    rewind(file);
    result = edit_elf_header_object(name, file);
  }
  if (fclose(file) != 0 && result == 0) {
    error("%s: Failed to update ELF header: %s\n", name, strerror(errno));
    result = 1;
  }
  return result;
}

[[noreturn]] void usage(FILE *stream, int status) {
  fprintf(stream, "Usage: %s <option(s)> elffile(s)\n", program_name);
  fprintf(stream, " Update the ELF header of ELF files\n");
  fprintf(stream, " The options are:\n");
  fprintf(stream,
          "  --input-mach <machine>      Set input machine type to <machine>\n"
          "  --output-mach <machine>     Set output machine type to <machine>\n"
          "  --input-type <type>         Set input file type to <type>\n"
          "  --output-type <type>        Set output file type to <type>\n"
          "  --input-osabi <osabi>       Set input OSABI to <osabi>\n"
          "  --output-osabi <osabi>      Set output OSABI to <osabi>\n"
          "  -h --help                   Display this information\n"
          "  -v --version                Display the version number of %s\n",
          program_name);
  if (status == 0) fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  exit(status);
}

enum {
  opt_input_mach = 256,
  opt_output_mach,
  opt_input_type,
  opt_output_type,
  opt_input_osabi,
  opt_output_osabi
};

}  // namespace

int main(int argc, char **argv) {
  start_program(&argc, &argv);
  program_name = "pravo";
  static const option k_options[] = {{"input-mach", required_argument, nullptr, opt_input_mach},
                                     {"output-mach", required_argument, nullptr, opt_output_mach},
                                     {"input-type", required_argument, nullptr, opt_input_type},
                                     {"output-type", required_argument, nullptr, opt_output_type},
                                     {"input-osabi", required_argument, nullptr, opt_input_osabi},
                                     {"output-osabi", required_argument, nullptr, opt_output_osabi},
                                     {"version", no_argument, nullptr, 'v'},
                                     {"help", no_argument, nullptr, 'h'},
                                     {nullptr, 0, nullptr, 0}};
  int c;
  while ((c = getopt_long(argc, argv, "hv", k_options, nullptr)) != -1) {
    switch (c) {
      case opt_input_mach:
        if ((input_mach = machine_from_name(optarg)) < 0) return 1;
        input_class = class_of_machine(input_mach);
        break;
      case opt_output_mach:
        if ((output_mach = machine_from_name(optarg)) < 0) return 1;
        output_class = class_of_machine(output_mach);
        break;
      case opt_input_type:
        if ((input_type = type_from_name(optarg)) < 0) return 1;
        break;
      case opt_output_type:
        if ((output_type = type_from_name(optarg)) < 0) return 1;
        break;
      case opt_input_osabi:
        if ((input_osabi = osabi_from_name(optarg)) < 0) return 1;
        break;
      case opt_output_osabi:
        if ((output_osabi = osabi_from_name(optarg)) < 0) return 1;
        break;
      case 'h':
        usage(stdout, 0);
      case 'v':
        print_tool_version(program_name);
      default:
        usage(stderr, 1);
    }
  }
  if (optind == argc || (output_mach == -1 && output_type == -1 && output_osabi == -1))
    usage(stderr, 1);
  int status = 0;
  for (int i = optind; i < argc; ++i) status |= process_operand(argv[i]);
  return status;
}
