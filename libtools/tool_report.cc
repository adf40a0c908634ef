// Reporting and small support routines shared by the object-file tools.
// The only state is the archive display-name buffer.
#include "libtools/tool_report.h"

#include <sys/stat.h>
#include <toolchain_config.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/pex.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"
#include "libmoru/written_file.h"
#include "vof/alloc.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/handle.h"
#include "vof/plugin.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// Turns the object-file library's last error, its target and architecture names and its archive
// members into text for users, and makes temporary names beside an output. The error functions
// print program_name, which is null until start_tool has run. The largest path is
// print_target_arch_table, which probes each target through a scratch file and then prints a table
// cut into column groups by info_table_width and info_table_groups. Temporary outputs begin as a
// template from temp_name_template, which the make functions turn into a real file or directory.
// Composed archive names share one buffer, which vof_error_message can overwrite too.
constexpr const char *kTempTail = "stXXXXXX";

// First and last architecture codes tried by the --info report.
constexpr int kFirstArchCode = 2;
// Both ends are included: the loops below try every code from 2 through 91, so an architecture
// numbered above this appears in neither part of the report.
constexpr int kLastArchCode = 91;

// Storage for the names vof_get_archive_filename composes. A capacity of 0 means there is no
// buffer to free.
char *archive_name_buffer = nullptr;
size_t archive_name_capacity = 0;

const char *endian_text(int order) {
  switch (order) {
    case 0:
      return "big endian";
    case 1:
      return "little endian";
    default:
      return "endianness unknown";
  }
}

// A null list prints just its heading; otherwise a null pointer ends the list. With a name the
// line begins "name: what:", without one it begins with the capitalised heading.
void print_name_list(const char *name, const char *what, const char *capitalised,
                     const vof_name_list &list, FILE *stream) {
  if (name != nullptr)
    std::fprintf(stream, "%s: %s:", name, what);
  else
    std::fprintf(stream, "%s:", capitalised);
  for (const char **p = list.get(); p != nullptr && *p != nullptr; ++p)
    std::fprintf(stream, " %s", *p);
  std::fputc('\n', stream);
}

// Opens the scratch file with the target and gives it the object format;
// null after reporting when that cannot be done.
vof_file_ptr open_scratch_object(const char *scratch, const char *target, bool &failed) {
  vof_file_ptr file(vof_openw(scratch, target));
  if (file == nullptr) {
    vof_error_report(target);
    failed = true;
    return nullptr;
  }
  if (!vof_assign_format(file.get(), vof_object)) {
    // An invalid-operation error is taken as a target that cannot hold objects: the caller gets
    // null and shows dashes, but the report does not fail. Any other error is printed and sets the
    // failure flag.
    if (vof_last_error() != vof_error_invalid_operation) {
      vof_error_report(target);
      failed = true;
    }
    return nullptr;
  }
  return file;
}

}  // namespace

void vof_error_report(const char *text) {
  // The error text is fetched before any output call, so that what is printed is the error the
  // caller met.
  const char *message = vof_error_text(vof_last_error());
  std::fflush(stdout);
  if (text != nullptr)
    std::fprintf(stderr, "%s: %s: %s\n", program_name, text, message);
  else
    std::fprintf(stderr, "%s: %s\n", program_name, message);
}

void vof_error_fatal(const char *text) {
  vof_error_report(text);
  exit_with_cleanup(1);
}

void vof_error_message(const char *file_name, vof *file, vof_section *section, const char *format,
                       ...) {
  const char *message = vof_error_text(vof_last_error());
  // Composing this name may allocate through the library, which is why the error text is already
  // in hand. A file name passed by the caller wins over the composed one.
  if (file != nullptr && file_name == nullptr) file_name = vof_get_archive_filename(file);
  if (file_name == nullptr) file_name = "";
  std::fflush(stdout);
  std::fprintf(stderr, "%s", program_name);
  // With a section the line reads "tool:lib.a(x.o)[.text]: detail: error"; the bracketed part
  // needs both a file and a named section, and the detail needs a format.
  if (file != nullptr && section != nullptr && section->name != nullptr)
    std::fprintf(stderr, ":%s[%s]", file_name, section->name);
  else
    std::fprintf(stderr, ":%s", file_name);
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    std::fputs(": ", stderr);
    std::vfprintf(stderr, format, args);
    va_end(args);
  }
  std::fprintf(stderr, ": %s\n", message);
}

void select_default_target() {
  if (!vof_choose_default_target(kToolDefaultTarget))
    tool_fatal("can't set VOF default target to `%s': %s", kToolDefaultTarget,
               vof_error_text(vof_last_error()));
}

void start_tool(int *argc, char ***argv) {
  // This comes first because it sets program_name, which the next two calls hand to the library
  // and which a failure in select_default_target prints.
  start_program(argc, argv);
  vof_set_program_name_for_errors(program_name);
  vof_plugin_program_name(program_name);
  vof_library_init();
  select_default_target();
}

void print_matching_formats(char **names) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: Matching formats:", program_name);
  for (char **p = names; p != nullptr && *p != nullptr; ++p) std::fprintf(stderr, " %s", *p);
  std::fputc('\n', stderr);
}

void print_supported_targets(const char *name, FILE *stream) {
  print_name_list(name, "supported targets", "Supported targets",
                  vof_name_list(vof_target_name_list()), stream);
}

void print_supported_architectures(const char *name, FILE *stream) {
  print_name_list(name, "supported architectures", "Supported architectures",
                  vof_name_list(vof_arch_name_list()), stream);
}

int print_target_arch_table() {
  std::printf("VOF header file version %s\n", TOOLCHAIN_RELEASE_TEXT);
  bool failed = false;

  std::vector<const char *> targets;
  {
    // The braces end the list's life as soon as it is copied. The vector keeps only the string
    // pointers, so the strings themselves must outlive the list.
    vof_name_list names(vof_target_name_list());
    for (const char **p = names.get(); p != nullptr && *p != nullptr; ++p) targets.push_back(*p);
  }

  vof_heap_text scratch(create_temp_file(nullptr));
  for (const char *target : targets) {
    const vof_format_vector *vec = vof_find_target(target, nullptr);
    if (vec == nullptr) {
      vof_error_report(target);
      failed = true;
      continue;
    }
    std::printf("%s\n (header %s, data %s)\n", vec->format_name,
                endian_text(vec->header_byte_order), endian_text(vec->data_byte_order));
    vof_file_ptr file(vof_openw(scratch.get(), vec->format_name));
    if (file == nullptr) {
      vof_error_report(scratch.get());
      failed = true;
      continue;
    }
    if (!vof_assign_format(file.get(), vof_object)) {
      // The same rule as in open_scratch_object: a target that cannot hold objects is listed
      // without architectures and is no failure.
      if (vof_last_error() != vof_error_invalid_operation) {
        vof_error_report(vec->format_name);
        failed = true;
      }
      continue;
    }
    for (int arch = kFirstArchCode; arch <= kLastArchCode; ++arch)
      if (vof_set_arch_mach(file.get(), static_cast<vof_architecture>(arch), 0))
        std::printf("  %s\n", vof_arch_mach_printable_name(static_cast<vof_architecture>(arch), 0));
  }
  unlink(scratch.get());
  // The table is printed only when every target was probed without a real error.
  if (failed) return 1;

  size_t first = 0;
  for (size_t end : info_table_groups(targets, info_table_width())) {
    // The 15 blanks match the row labels below, which are 14 columns and a blank, so that the
    // target names stand over their cells.
    std::printf("\n%*s", 15, " ");
    for (size_t t = first; t < end; ++t) std::printf("%s ", targets[t]);
    std::putchar('\n');

    // The scratch file was unlinked after the listing, and is again after each group, so each
    // group makes its own.
    scratch.reset(create_temp_file(nullptr));
    for (int arch = kFirstArchCode; arch <= kLastArchCode; ++arch) {
      const char *arch_name = vof_arch_mach_printable_name(static_cast<vof_architecture>(arch), 0);
      if (std::strcmp(arch_name, "UNKNOWN!") == 0) continue;
      std::printf("%*s ", 14, arch_name);
      for (size_t t = first; t < end; ++t) {
        bool ok;
        {
          // Each cell opens a handle of its own, and the inner braces close it before the next
          // cell opens the same scratch file for writing.
          vof_file_ptr file = open_scratch_object(scratch.get(), targets[t], failed);
          ok = file != nullptr &&
               vof_set_arch_mach(file.get(), static_cast<vof_architecture>(arch), 0);
        }
        // A refused pair prints as many dashes as the target name has characters, which keeps the
        // columns aligned.
        if (ok)
          std::printf("%s ", targets[t]);
        else
          std::printf("%s ", std::string(std::strlen(targets[t]), '-').c_str());
      }
      std::putchar('\n');
    }
    unlink(scratch.get());
    first = end;
  }
  return failed ? 1 : 0;
}

size_t info_table_width() {
  const char *columns = std::getenv("COLUMNS");
  size_t width = 0;
  // Text that does not start with a number converts to 0 and so falls back to 80 as well.
  if (columns != nullptr) width = std::strtoul(columns, nullptr, 10);
  return width == 0 ? 80 : width;
}

std::vector<size_t> info_table_groups(const std::vector<const char *> &names, size_t width) {
  std::vector<size_t> ends;
  for (size_t first = 0; first < names.size();) {
    // The 16 is the 15-column label and the blank after the name. At width 80 with names of 20
    // characters the running width goes 36, 57, 78, and a fourth name would make 99, so the group
    // ends after three. The first name is taken whatever its length, so the loop always moves on.
    size_t running = std::strlen(names[first]) + 16;
    size_t end = first + 1;
    while (end < names.size() && running < width && running + std::strlen(names[end]) + 1 < width) {
      running += std::strlen(names[end]) + 1;
      ++end;
    }
    ends.push_back(end);
    first = end;
  }
  return ends;
}

// The first character comes from the file-type bits, the next nine from the permissions. Mode
// 0100644 gives "-rw-r--r--".
void format_file_mode(mode_t mode, char *out) {
  switch (mode & 0170000) {
    case 0040000:
      out[0] = 'd';
      break;
    case 0120000:
      out[0] = 'l';
      break;
    case 0060000:
      out[0] = 'b';
      break;
    case 0020000:
      out[0] = 'c';
      break;
    case 0140000:
      out[0] = 's';
      break;
    case 0010000:
      out[0] = 'p';
      break;
    default:
      out[0] = '-';
      break;
  }
  static constexpr char kLetters[] = "rwxrwxrwx";
  for (int i = 0; i < 9; ++i) out[1 + i] = (mode & (0400u >> i)) ? kLetters[i] : '-';
  // The three special bits replace an execute letter: lower case when that execute bit is also
  // set, upper case when it is not. Mode 04755 gives "rwsr-xr-x" after the type letter, 04644
  // gives "rwSr--r--".
  if (mode & 04000) out[3] = (mode & 0100) ? 's' : 'S';
  if (mode & 02000) out[6] = (mode & 010) ? 's' : 'S';
  if (mode & 01000) out[9] = (mode & 01) ? 't' : 'T';
}

void print_archive_member_line(FILE *stream, vof *member, bool verbose) {
  struct stat status;
  // When the member's status cannot be read, a verbose line falls back to the bare name.
  if (verbose && member->vector->op_stat_member(member, &status) == 0) {
    char time_text[64];
    time_t when = status.st_mtime;
    // The text has the fixed form "Thu Jan  1 00:00:00 1970": 12 characters from offset 4 give
    // month, day and time to the minute, and 4 from offset 20 give the year. A time that cannot be
    // expressed gives null.
    const char *ctime_text = std::ctime(&when);
    if (ctime_text != nullptr)
      std::snprintf(time_text, sizeof time_text, "%.12s %.4s", ctime_text + 4, ctime_text + 20);
    else
      std::snprintf(time_text, sizeof time_text, "<time data corrupt>");
    char mode_text[11];
    format_file_mode(status.st_mode, mode_text);
    mode_text[10] = '\0';
    // Printing starts one character in, which leaves out the file-type letter.
    std::fprintf(stream, "%s %ld/%ld %6lu %s ", mode_text + 1, static_cast<long>(status.st_uid),
                 static_cast<long>(status.st_gid), static_cast<unsigned long>(status.st_size),
                 time_text);
  }
  std::fprintf(stream, "%s\n", member->file_name);
}

// The directory part is kept, so "dir/out.o" gives "dir/stXXXXXX", "/out.o" gives "/stXXXXXX" and
// a plain name gives a template in the current directory. The caller owns the result.
char *temp_name_template(const char *path) {
  const char *slash = std::strrchr(path, '/');
  if (slash == nullptr) return checked_strdup(kTempTail);
  size_t dir_length = static_cast<size_t>(slash - path);
  std::string name(path, dir_length);
  name += '/';
  name += kTempTail;
  return checked_strdup(name.c_str());
}

char *make_temp_output_file(const char *path) {
  vof_heap_text name(temp_name_template(path));
  int fd = make_pending_temporary(name.get());
  if (fd < 0) return nullptr;
  // Only the name is handed on; the writer opens the file again by that name.
  close(fd);
  return name.release();
}

char *make_output_target(const char *path) {
  // The path is copied so that the caller owns the result in both cases.
  if (written_in_place(path)) return checked_strdup(path);
  return make_temp_output_file(path);
}

char *make_temp_output_dir(const char *path) {
  vof_heap_text name(temp_name_template(path));
  if (make_pending_directory(name.get()) == nullptr) return nullptr;
  return name.release();
}

vof_vma parse_address_or_die(const char *text, const char *option_name) {
  const char *end = nullptr;
  vof_vma value = vof_vma_from_string(text, &end, 0);
  // The whole text must be consumed: a conversion that stops at a leftover character ends the
  // program.
  if (end == nullptr || *end != '\0') tool_fatal("%s: bad number: %s", option_name, text);
  return value;
}

off_t checked_file_size(const char *path) {
  struct stat status;
  if (stat(path, &status) < 0) {
    if (errno == ENOENT)
      tool_error("'%s': No such file", path);
    else
      tool_error("Warning: could not locate '%s'.  reason: %s", path, std::strerror(errno));
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    tool_error("Warning: '%s' is not an ordinary file", path);
    return -1;
  }
  if (status.st_size < 0) {
    tool_error("Warning: '%s' has negative size, probably it is too large", path);
    return -1;
  }
  // An empty file gives 0, so callers must test for a negative result and not for zero.
  return status.st_size;
}

const char *vof_get_archive_filename(const vof *file) {
  if (file == nullptr) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: internal error: null file in vof_get_archive_filename\n",
                 program_name);
    std::abort();
  }
  if (file->containing_archive == nullptr) return file->file_name;
  const char *archive_name = file->containing_archive->file_name;
  // The 3 covers the two parentheses and the final 0. For "libm.a" and "sin.o" that is 6 + 5 + 3 =
  // 14, and the buffer is made 21 so that slightly longer names do not reallocate.
  size_t needed = std::strlen(archive_name) + std::strlen(file->file_name) + 3;
  if (needed > archive_name_capacity) {
    if (archive_name_capacity > 0) std::free(archive_name_buffer);
    archive_name_capacity = needed + needed / 2;
    archive_name_buffer = static_cast<char *>(vof_allocate(archive_name_capacity));
    if (archive_name_buffer == nullptr) {
      // The old buffer is already freed, so the capacity must go back to 0 or the next call would
      // free it again. The member's own name serves as the result.
      archive_name_capacity = 0;
      return file->file_name;
    }
  }
  std::snprintf(archive_name_buffer, archive_name_capacity, "%s(%s)", archive_name,
                file->file_name);
  return archive_name_buffer;
}

size_t archive_filename_capacity() { return archive_name_capacity; }

bool safe_archive_member_path(const char *path) {
  if (path[0] == '/') return false;
  const char *p = path;
  while (*p != '\0') {
    while (*p == '/') ++p;
    const char *start = p;
    while (*p != '\0' && *p != '/') ++p;
    // Only a component that is exactly ".." is refused: "a/../b" fails, while "a/..b" and "..."
    // pass. Repeated slashes do not hide a component.
    if (p - start == 2 && start[0] == '.' && start[1] == '.') return false;
  }
  return true;
}
