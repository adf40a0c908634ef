// Checked string and memory duplicates, concatenation, error texts, file-name
// helpers, the working directory, CPU time and CRC-32: the small services
// every program and library of the system shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "libmoru/hashtab.h"

// Copies that never return null (allocation failure ends the process).
char *checked_strdup(const char *s);
char *checked_strndup(const char *s, size_t max);
void *checked_memdup(const void *source, size_t copy_length, size_t alloc_length);

// Destination of concat_into_shared_buffer; the caller sizes it.
extern char *libmoru_concat_ptr;

// Each takes strings ended by a null pointer.
size_t total_strings_length(const char *first, ...);
char *concat_into_buffer(char *dest, const char *first, ...);
char *concat_into_shared_buffer(const char *first, ...);
char *concat_strings(const char *first, ...);
char *concat_strings_replacing(char *old, const char *first, ...);

// strerror text, or "undocumented error #N" in a static buffer.
const char *errno_text(int errnum);

const char *path_basename(const char *path);
const char *path_basename_unix(const char *path);
const char *path_basename_dos(const char *path);

// realpath of the name, else a copy of the name; plain strdup, may be null.
char *realpath_copy(const char *name);

int file_name_compare(const char *a, const char *b);
int file_name_compare_prefix(const char *a, const char *b, size_t n);
// Hash-table callbacks for tables keyed by file name.
hashval_t file_name_hash(const void *name);
int file_name_equal(const void *a, const void *b);
int file_name_same_real_path(const char *a, const char *b);

int descriptor_is_open(int fd);

// Cached working directory; null with errno set on failure.
const char *current_working_directory();

int64_t process_cpu_time_usec();

// Removes a regular file or symbolic link; 1 when the path is neither (or
// cannot be examined), else unlink's result.
int unlink_regular_file(const char *path);

namespace strutil_detail {
constexpr std::array<uint32_t, 256> make_crc32_table() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i << 24;
    for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    t[i] = c;
  }
  return t;
}
}  // namespace strutil_detail

// CRC-32 polynomial 0x04C11DB7, most significant bit first.
inline constexpr std::array<uint32_t, 256> crc32_table = strutil_detail::make_crc32_table();

uint32_t crc32_checksum(const unsigned char *data, size_t length, uint32_t initial);
