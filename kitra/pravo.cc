// pravo: changes the machine, type and OS ABI fields of ELF file headers in
// place, in single objects and in every member of archives (thin ones too).
// It reads and writes the header itself.
#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "libtools/tool_base.h"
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

// Edits one object at the stream's position; 0 on success.  An archive
// member passes its size as the limit, so that a header cut short by the
// member's end is refused rather than written over the next member.
int edit_elf_header_object(const char *name, FILE *file, uint64_t limit = UINT64_MAX) {
  long where = ftell(file);
  uint8_t header[64];
  if (where < 0 || limit < 16 || fread(header, 1, 16, file) != 16) {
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
  if (limit < size || fread(header + 16, 1, size - 16, file) != size - 16) {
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

constexpr size_t k_member_header = 60;

// A decimal field of a member header; -1 when it holds no number.
int64_t decimal_field(const char *field, size_t width) {
  int64_t value = 0;
  bool digits = false;
  for (size_t i = 0; i < width; ++i) {
    char ch = field[i];
    if (ch == ' ' && !digits) continue;
    if (ch < '0' || ch > '9') break;
    if (value > (INT64_MAX - (ch - '0')) / 10) return -1;
    value = value * 10 + (ch - '0'), digits = true;
  }
  return digits ? value : -1;
}

// What the walk over an archive keeps: where the next header is and the
// long-name table.
struct archive_state {
  const char *name;
  FILE *file;
  bool thin;
  uint64_t next_header = 8;
  std::string long_names;
};

// Reads the header at the walk's position: 1 read, 0 at the end, -1 failed.
int read_member_header(archive_state &ar, char (&header)[k_member_header]) {
  if (fseeko(ar.file, static_cast<off_t>(ar.next_header), SEEK_SET) != 0) {
    error("%s: failed to seek to next archive header\n", ar.name);
    return -1;
  }
  size_t got = fread(header, 1, k_member_header, ar.file);
  if (got == 0) return 0;
  if (got != k_member_header) {
    error("%s: failed to read archive header\n", ar.name);
    return -1;
  }
  if (header[58] != '`' || header[59] != '\n') {
    error("%s: did not find a valid archive header\n", ar.name);
    return -1;
  }
  return 1;
}

// Steps over the symbol index and keeps the long-name table.
bool open_archive_info(archive_state &ar) {
  char header[k_member_header];
  for (int round = 0; round < 2; ++round) {
    int got = read_member_header(ar, header);
    if (got <= 0) return got == 0;
    bool index =
        memcmp(header, "/               ", 16) == 0 || memcmp(header, "/SYM64/         ", 16) == 0;
    bool names = memcmp(header, "//              ", 16) == 0;
    if (!index && !names) return true;
    int64_t size = decimal_field(header + 48, 10);
    if (size < 0) {
      error("%s: invalid archive header size: %ld\n", ar.name, static_cast<long>(size));
      return false;
    }
    uint64_t body = ar.next_header + k_member_header;
    ar.next_header = body + static_cast<uint64_t>(size) + (size & 1);
    if (names) {
      // Bounded by the file before anything is allocated.
      struct stat st;
      if (fstat(fileno(ar.file), &st) != 0 ||
          body + static_cast<uint64_t>(size) > static_cast<uint64_t>(st.st_size)) {
        error("%s: failed to read long symbol name string table\n", ar.name);
        return false;
      }
      ar.long_names.resize(static_cast<size_t>(size));
      if (fseeko(ar.file, static_cast<off_t>(body), SEEK_SET) != 0 ||
          fread(ar.long_names.data(), 1, ar.long_names.size(), ar.file) != ar.long_names.size()) {
        error("%s: failed to read long symbol name string table\n", ar.name);
        return false;
      }
      return true;
    }
  }
  return true;
}

// The member's name from its header or the long-name table; false when it
// cannot be had.  A thin archive's member inside a nested archive is
// refused: its header would have to be found in that archive.
bool read_member_name(archive_state &ar, const char (&header)[k_member_header], std::string &out) {
  if (header[0] != '/') {
    size_t n = 16;
    for (size_t i = 1; i < 16; ++i)
      if (header[i] == '/') {
        n = i;
        break;
      }
    out.assign(header, n);
    return true;
  }
  if (ar.long_names.empty()) {
    error("Archive member uses long names, but no longname table found\n");
    return false;
  }
  int64_t at = decimal_field(header + 1, 15);
  if (at < 0 || static_cast<uint64_t>(at) > ar.long_names.size()) {
    error("Found long name index (%ld) beyond end of long name table\n", static_cast<long>(at));
    return false;
  }
  if (ar.thin) {
    for (size_t i = 1; i < 16; ++i) {
      if (header[i] != ':') continue;
      if (decimal_field(header + i + 1, 15 - i) > 0) {
        error("%s: contains corrupt thin archive: %.16s\n", ar.name, header);
        return false;
      }
      break;
    }
  }
  size_t end = static_cast<size_t>(at);
  while (end < ar.long_names.size() && ar.long_names[end] != '\n' && ar.long_names[end] != '\0')
    ++end;
  if (end > static_cast<size_t>(at) && ar.long_names[end - 1] == '/') --end;
  out = ar.long_names.substr(static_cast<size_t>(at), end - static_cast<size_t>(at));
  return true;
}

// Edits every member of an archive; 0 when all were edited.
int edit_archive_members(const char *name, FILE *file, bool thin) {
  archive_state ar{name, file, thin, 8, {}};
  if (!open_archive_info(ar)) return 1;
  int result = 0;
  for (;;) {
    char header[k_member_header];
    int got = read_member_header(ar, header);
    if (got == 0) break;
    if (got < 0) return 1;
    ar.next_header += k_member_header;
    int64_t size = decimal_field(header + 48, 10);
    std::string member;
    if (size < 0 || !read_member_name(ar, header, member)) {
      error("%s: bad archive file name\n", name);
      return 1;
    }
    std::string qualified = std::string(name) + (thin ? "[" : "(") + member + (thin ? "]" : ")");
    if (!thin) {
      uint64_t at = ar.next_header;
      ar.next_header += static_cast<uint64_t>(size) + (size & 1);
      if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0) {
        error("%s: failed to seek to archive member\n", name);
        return 1;
      }
      result |= edit_elf_header_object(qualified.c_str(), file, static_cast<uint64_t>(size));
      continue;
    }
    // A thin archive's member is a file of its own, named relative to the
    // archive's folder.
    const char *slash = strrchr(name, '/');
    std::string path = member[0] == '/' || !slash ? member : std::string(name, slash + 1) + member;
    // Only a regular file is opened: a named pipe would block the run.
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      error("'%s' is not an ordinary file\n", path.c_str());
      return 1;
    }
    FILE *own = fopen(path.c_str(), "r+b");
    if (!own) {
      error("Input file '%s' is not readable\n", path.c_str());
      return 1;
    }
    result |= edit_elf_header_object(qualified.c_str(), own);
    if (fclose(own) != 0 && result == 0) {
      error("%s: Failed to update ELF header: %s\n", qualified.c_str(), strerror(errno));
      result = 1;
    }
  }
  return result;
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
    result = edit_archive_members(name, file, magic[2] == 't');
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
