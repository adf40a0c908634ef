// Checked strings and small utilities shared by every program: duplicates,
// concatenation, file names, the working directory, CPU time and CRC-32.
#include "libmoru/strutil.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/alloc.h"
#include "libmoru/safe_ctype.h"

// Joins, copies and measures C strings on top of checked_malloc, and answers small questions about
// file names, descriptors and process state. The variadic joiners walk their arguments through
// vlength and vcopy and stop at the first null pointer; those that allocate make one pass to size
// and one to write. Blocks returned by the copying and allocating functions belong to the caller,
// who releases them with free. State kept between calls is this shared destination pointer, the
// static text of errno_text and the remembered answer of current_working_directory. Nothing here
// allocates the shared buffer, so the pointer has to be set before concat_into_shared_buffer runs.
char *libmoru_concat_ptr = nullptr;

char *checked_strdup(const char *s) {
  const size_t length = std::strlen(s);
  char *copy = static_cast<char *>(checked_malloc(length + 1));
  std::memcpy(copy, s, length + 1);
  return copy;
}

// Reads at most max bytes, so s needs no terminator when it fills them: "hello" with max 3 gives
// "hel" in a block of 4.
char *checked_strndup(const char *s, size_t max) {
  const size_t length = strnlen(s, max);
  char *copy = static_cast<char *>(checked_malloc(length + 1));
  std::memcpy(copy, s, length);
  copy[length] = '\0';
  return copy;
}

// alloc_length must be at least copy_length. The difference is zeroed: 3 bytes copied into a block
// of 8 leave 5 zero bytes. With a copy_length of 0 memcpy is skipped and source may be null.
void *checked_memdup(const void *source, size_t copy_length, size_t alloc_length) {
  char *block = static_cast<char *>(checked_malloc(alloc_length));
  if (copy_length > 0) std::memcpy(block, source, copy_length);
  if (alloc_length > copy_length) std::memset(block + copy_length, 0, alloc_length - copy_length);
  return block;
}

namespace {

// Uses up the caller's va_list, which is why the allocating joiners call va_start again before
// vcopy. The terminator is not counted.
size_t vlength(const char *first, va_list args) {
  size_t total = 0;
  for (const char *s = first; s != nullptr; s = va_arg(args, const char *)) total += std::strlen(s);
  return total;
}

char *vcopy(char *dest, const char *first, va_list args) {
  char *end = dest;
  for (const char *s = first; s != nullptr; s = va_arg(args, const char *)) {
    const size_t length = std::strlen(s);
    std::memcpy(end, s, length);
    end += length;
  }
  *end = '\0';
  return dest;
}

}  // namespace

size_t total_strings_length(const char *first, ...) {
  va_list args;
  va_start(args, first);
  const size_t total = vlength(first, args);
  va_end(args);
  return total;
}

char *concat_into_buffer(char *dest, const char *first, ...) {
  va_list args;
  va_start(args, first);
  vcopy(dest, first, args);
  va_end(args);
  return dest;
}

// The buffer must hold total_strings_length of the same arguments plus one byte.
char *concat_into_shared_buffer(const char *first, ...) {
  va_list args;
  va_start(args, first);
  vcopy(libmoru_concat_ptr, first, args);
  va_end(args);
  return libmoru_concat_ptr;
}

char *concat_strings(const char *first, ...) {
  va_list args;
  va_start(args, first);
  const size_t total = vlength(first, args);
  va_end(args);
  char *result = static_cast<char *>(checked_malloc(total + 1));
  va_start(args, first);
  vcopy(result, first, args);
  va_end(args);
  return result;
}

char *concat_strings_replacing(char *old, const char *first, ...) {
  va_list args;
  va_start(args, first);
  const size_t total = vlength(first, args);
  va_end(args);
  char *result = static_cast<char *>(checked_malloc(total + 1));
  va_start(args, first);
  vcopy(result, first, args);
  va_end(args);
  std::free(old);  // only now: it may have been one of the inputs
  return result;
}

const char *errno_text(int errnum) {
  // The longest fallback takes 32 bytes: 20 for the words, 11 for -2147483648 and the terminator.
  static char buffer[43];
  const char *text = std::strerror(errnum);
  if (text != nullptr) return text;
  std::snprintf(buffer, sizeof buffer, "undocumented error #%d", errnum);
  return buffer;
}

// The result points into path; for "a/b/" it is the empty string at its end.
const char *path_basename(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

const char *path_basename_unix(const char *path) { return path_basename(path); }

const char *path_basename_dos(const char *path) {
  if (sch_isalpha(path[0]) && path[1] == ':') path += 2;
  const char *base = path;
  for (const char *p = path; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  return base;
}

char *realpath_copy(const char *name) {
  char buffer[4096];
  const char *resolved = realpath(name, buffer);
  return strdup(resolved != nullptr ? resolved : name);
}

int file_name_compare(const char *a, const char *b) { return std::strcmp(a, b); }

int file_name_compare_prefix(const char *a, const char *b, size_t n) {
  return std::strncmp(a, b, n);
}

// Folds case and backslashes, so "A\b" and "a/b" share a hash although file_name_equal tells them
// apart. Equal names still hash alike, which is what the table needs.
hashval_t file_name_hash(const void *name) {
  const unsigned char *s = static_cast<const unsigned char *>(name);
  hashval_t h = 0;
  for (; *s != 0; ++s) {
    const unsigned char c = *s == '\\' ? '/' : *s;
    h = h * 67 + _sch_tolower[c] - 113;
  }
  return h;
}

int file_name_equal(const void *a, const void *b) {
  return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b)) == 0;
}

int file_name_same_real_path(const char *a, const char *b) {
  char *ra = realpath_copy(a);
  char *rb = realpath_copy(b);
  const int same = ra != nullptr && rb != nullptr && std::strcmp(ra, rb) == 0;
  std::free(ra);
  std::free(rb);
  return same;
}

int descriptor_is_open(int fd) { return fcntl(fd, F_GETFD) >= 0; }

const char *current_working_directory() {
  static const char *cached = nullptr;
  static int remembered_error = 0;
  if (cached != nullptr) return cached;
  if (remembered_error != 0) {
    errno = remembered_error;
    return nullptr;
  }
  const char *pwd = std::getenv("PWD");
  struct stat pwd_stat, dot_stat;
  // PWD keeps the spelling with symbolic links, but may be stale, so it is taken if it is absolute
  // and names the same inode on the same device as ".".
  if (pwd != nullptr && pwd[0] == '/' && stat(pwd, &pwd_stat) == 0 && stat(".", &dot_stat) == 0 &&
      pwd_stat.st_ino == dot_stat.st_ino && pwd_stat.st_dev == dot_stat.st_dev) {
    cached = pwd;
    return cached;
  }
  size_t size = 4097;
  for (;;) {
    char *buffer = static_cast<char *>(checked_malloc(size));
    if (getcwd(buffer, size) != nullptr) {
      cached = buffer;
      return cached;
    }
    // Saved first, because free may change errno. ERANGE means the path did not fit, and the next
    // try has 8194 bytes.
    const int error = errno;
    std::free(buffer);
    if (error != ERANGE) {
      remembered_error = error;
      errno = error;
      return nullptr;
    }
    size *= 2;
  }
}

int64_t process_cpu_time_usec() {
  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  // Seconds are widened before the multiplication. 1.5 s of user and 0.25 s of system time give
  // 1000000 + 500000 + 250000 = 1750000.
  return (int64_t(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 +
         usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

int unlink_regular_file(const char *path) {
  struct stat st;
  // lstat looks at a link itself, as unlink does, so the target of a link plays no part.
  if (lstat(path, &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))) return 1;
  return unlink(path);
}

// No inversion at either end, so a block can be summed in pieces by passing one result as the next
// initial; length 0 returns initial.
uint32_t crc32_checksum(const unsigned char *data, size_t length, uint32_t initial) {
  uint32_t crc = initial;
  for (size_t i = 0; i < length; ++i) crc = (crc << 8) ^ crc32_table[(crc >> 24) ^ data[i]];
  return crc;
}
