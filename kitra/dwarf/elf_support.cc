// Messages and byte-order field access of the ELF support layer.  Fields are
// read through the bounds-checked cursor over exactly the field's bytes.
#include "kitra/dwarf/elf_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "libtools/tool_base.h"
#include "vof/support/bytes.h"

byte_reader_fn byte_reader = get_bytes_big_endian;
byte_writer_fn byte_writer = put_bytes_big_endian;

namespace {

void report(const char *kind, const char *format, va_list args) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s: ", program_name, kind);
  std::vfprintf(stderr, format, args);
}

[[noreturn]] void unhandled_length(size_t size) {
  error("Unhandled data length: %d\n", static_cast<int>(size));
  std::abort();
}

uint64_t read_field(std::span<const uint8_t> field, bool big) {
  if (field.empty() || field.size() > 8) unhandled_length(field.size());
  vof_cursor c(field, big);
  return c.uval(static_cast<unsigned>(field.size()));
}

void write_field(std::span<uint8_t> field, uint64_t value, bool big) {
  size_t n = field.size();
  if (n == 0 || (n > 4 && n != 8)) unhandled_length(n);
  for (size_t i = 0; i < n; ++i) {
    field[big ? n - 1 - i : i] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

}  // namespace

void error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  report("Error", format, args);
  va_end(args);
}

void warn(const char *format, ...) {
  va_list args;
  va_start(args, format);
  report("Warning", format, args);
  va_end(args);
}

uint64_t get_bytes_little_endian(std::span<const uint8_t> field) {
  return read_field(field, false);
}
uint64_t get_bytes_big_endian(std::span<const uint8_t> field) { return read_field(field, true); }
void put_bytes_little_endian(std::span<uint8_t> field, uint64_t value) {
  write_field(field, value, false);
}
void put_bytes_big_endian(std::span<uint8_t> field, uint64_t value) {
  write_field(field, value, true);
}

int64_t get_bytes_signed(std::span<const uint8_t> field) {
  size_t n = field.size();
  if (n == 0 || n > 8) std::abort();
  uint64_t v = byte_reader(field);
  if (n >= 5) return static_cast<int64_t>(v);
  uint64_t sign = uint64_t{1} << (n * 8 - 1);
  return static_cast<int64_t>((v ^ sign) - sign);
}

void get_bytes_64(std::span<const uint8_t> field, uint64_t *high, uint64_t *low) {
  uint64_t first = byte_reader(field.subspan(0, 4));
  uint64_t second = byte_reader(field.subspan(4, 4));
  if (byte_reader == get_bytes_big_endian) {
    *high = first;
    *low = second;
  } else {
    *high = second;
    *low = first;
  }
}
