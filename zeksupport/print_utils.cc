// The print-cell ring and the number formats written into it.
#include "zeksupport/print_utils.h"

#include <cstdio>
#include <cstring>

#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zeksupport/print-utils";
constexpr int PRINT_CELL_COUNT = 16;

// The ring of cells and the index of the last one handed out.
struct print_cell_ring {
  char cells[PRINT_CELL_COUNT][PRINT_CELL_SIZE];
  unsigned last;
};
print_cell_ring print_cells;

const char *decimal_groups_string(const char *sign, uint64_t value, int width) {
  unsigned long groups[3];
  int count = 0;
  groups[count++] = value % 1000000000;
  while (value > 999999999 && count < 3) {
    value /= 1000000000;
    groups[count++] = value % 1000000000;
  }
  width -= 9 * (count - 1);
  if (width < 0) width = 0;
  char *cell = next_print_cell();
  switch (count) {
    case 1:
      xsnprintf(cell, PRINT_CELL_SIZE, "%s%0*lu", sign, width, groups[0]);
      break;
    case 2:
      xsnprintf(cell, PRINT_CELL_SIZE, "%s%0*lu%09lu", sign, width, groups[1], groups[0]);
      break;
    default:
      xsnprintf(cell, PRINT_CELL_SIZE, "%s%0*lu%09lu%09lu", sign, width, groups[2], groups[1],
                groups[0]);
  }
  return cell;
}

const char *octal_string(uint64_t value, int width) {
  char *cell = next_print_cell();
  if (value == 0) {
    xsnprintf(cell, PRINT_CELL_SIZE, "%*o", width, 0);
    return cell;
  }
  constexpr uint64_t mask = (uint64_t(1) << 30) - 1;
  unsigned long groups[3];
  int count = 0;
  groups[count++] = value & mask;
  while ((value >> 30) != 0 && count < 3) {
    value >>= 30;
    groups[count++] = value & mask;
  }
  width -= 10 * (count - 1);
  if (width < 0) width = 0;
  switch (count) {
    case 1:
      xsnprintf(cell, PRINT_CELL_SIZE, "0%0*lo", width, groups[0]);
      break;
    case 2:
      xsnprintf(cell, PRINT_CELL_SIZE, "0%0*lo%010lo", width, groups[1], groups[0]);
      break;
    default:
      xsnprintf(cell, PRINT_CELL_SIZE, "0%0*lo%010lo%010lo", width, groups[2], groups[1],
                groups[0]);
  }
  return cell;
}

}  // namespace

void reset_print_cells() { print_cells.last = 0; }

char *next_print_cell() {
  print_cells.last = (print_cells.last + 1) % unsigned{PRINT_CELL_COUNT};
  return print_cells.cells[print_cells.last];
}

const char *unsigned_decimal_string(uint64_t value) { return decimal_groups_string("", value, 0); }

const char *signed_decimal_string(int64_t value) {
  if (value < 0) return decimal_groups_string("-", -static_cast<uint64_t>(value), 0);
  return decimal_groups_string("", static_cast<uint64_t>(value), 0);
}

const char *padded_hex_string(uint64_t value, int size) {
  char *cell = next_print_cell();
  if (size == 2)
    xsnprintf(cell, PRINT_CELL_SIZE, "%04x", static_cast<unsigned>(value & 0xffff));
  else if (size == 4)
    xsnprintf(cell, PRINT_CELL_SIZE, "%08lx", static_cast<unsigned long>(value));
  else
    xsnprintf(cell, PRINT_CELL_SIZE, "%08lx%08lx", static_cast<unsigned long>(value >> 32),
              static_cast<unsigned long>(value & 0xffffffff));
  return cell;
}

const char *hex_digits_string(uint64_t value, int size) {
  char *cell = next_print_cell();
  if (size == 2)
    xsnprintf(cell, PRINT_CELL_SIZE, "%x", static_cast<unsigned>(value & 0xffff));
  else
    xsnprintf(cell, PRINT_CELL_SIZE, "%lx", static_cast<unsigned long>(value));
  return cell;
}

const char *prefixed_hex_string(uint64_t value) {
  const char *digits = hex_digits_string(value, 8);
  char *cell = next_print_cell();
  xsnprintf(cell, PRINT_CELL_SIZE, "0x%s", digits);
  return cell;
}

const char *hex_string_custom(uint64_t value, int width) {
  const char *digits = hex_digits_string(value, 8);
  int length = static_cast<int>(std::strlen(digits));
  int total = length > width ? length : width;
  if (total >= static_cast<int>(PRINT_CELL_SIZE) - 2)
    raise_internal_error(zek_source_file, __LINE__,
                         "hex_string_custom: insufficient space to store result");
  char *cell = next_print_cell();
  size_t pad = static_cast<size_t>(total - length);
  std::memcpy(cell, "0x", 2);
  std::memset(cell + 2, '0', pad);
  std::memcpy(cell + 2 + pad, digits, static_cast<size_t>(length) + 1);
  return cell;
}

const char *integer_string(uint64_t value, int radix, bool is_signed, int width, bool c_format) {
  switch (radix) {
    case 10:
      if (is_signed && static_cast<int64_t>(value) < 0)
        return decimal_groups_string("-", -value, width);
      return decimal_groups_string("", value, width);
    case 16: {
      const char *text = width != 0 ? hex_string_custom(value, width) : prefixed_hex_string(value);
      return c_format ? text : text + 2;
    }
    case 8: {
      const char *text = octal_string(value, width);
      return c_format || value == 0 ? text : text + 1;
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
  }
}

const char *padded_address_string(uint64_t addr) {
  const char *digits = padded_hex_string(addr, 8);
  char *cell = next_print_cell();
  xsnprintf(cell, PRINT_CELL_SIZE, "0x%s", digits);
  return cell;
}

const char *address_string(uint64_t addr) { return prefixed_hex_string(addr); }

const char *host_pointer_string(const void *ptr) {
  const char *digits = hex_digits_string(reinterpret_cast<uintptr_t>(ptr), 8);
  char *cell = next_print_cell();
  xsnprintf(cell, PRINT_CELL_SIZE, "0x%s", digits);
  return cell;
}
