// The memory commands: a word dump in rows and columns, the readable byte
// regions of a range, one word written, bytes written with repetition.
// Every size from the line is checked against the address space before
// anything is allocated or read.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/target_io.h"
#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

namespace {

// Repeated data is written in pieces of about this size.
constexpr size_t write_chunk = 64 * 1024;

// The end of the address space: one past the highest address.
unsigned __int128 address_space_end(arch_handle arch) {
  int bits = arch.address_bits();
  if (bits <= 0 || bits > 64) bits = 32;
  return static_cast<unsigned __int128>(1) << bits;
}

// A decimal count from the line: digits only (a sign for OFFSET), in range.
bool read_decimal(const char *text, long long *out) {
  errno = 0;
  char *end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  if (errno == ERANGE) return false;
  *out = value;
  return true;
}

long long count_or_zero(const char *text) {
  long long value = 0;
  return read_decimal(text, &value) ? value : -1;
}

void check_range(arch_handle arch, CORE_ADDR start, unsigned __int128 length, const char *command) {
  if (static_cast<unsigned __int128>(start) + length > address_space_end(arch))
    raise_error("%s: the range passes the end of the address space.", command);
}

int option_offset(const char *prefix, int argc, char **argv, int *oind, long long *offset) {
  static const mi_option opts[] = {{"o", 0, 1}, {nullptr, 0, 0}};
  char *oarg = nullptr;
  *offset = 0;
  while (mi_getopt_strict(prefix, argc, argv, opts, oind, &oarg) == 0)
    if (!read_decimal(oarg, offset)) raise_error("%s: invalid offset.", prefix);
  return argc - *oind;
}

}  // namespace

void mi_data_read_memory_handler(const char *, char **argv, int argc) {
  const char *command = "-data-read-memory";
  int oind = 0;
  long long offset = 0;
  int left = option_offset(command, argc, argv, &oind, &offset);
  if (left != 5 && left != 6)
    raise_error("-data-read-memory: Usage: ADDR WORD-FORMAT WORD-SIZE NR-ROWS NR-COLS [ASCHAR].");
  char **args = argv + oind;
  arch_handle arch = arch_handle::selected();
  CORE_ADDR addr = value_ref::evaluate(args[0]).as_address() + static_cast<CORE_ADDR>(offset);
  int format = args[1][0];
  long long word_size = count_or_zero(args[2]);
  long long rows = count_or_zero(args[3]);
  long long cols = count_or_zero(args[4]);
  if (word_size < 1) raise_error("-data-read-memory: invalid word size.");
  if (rows < 1) raise_error("-data-read-memory: invalid number of rows.");
  if (cols < 1) raise_error("-data-read-memory: invalid number of columns.");
  int filler = left == 6 ? args[5][0] : 0;
  unsigned __int128 total128 = static_cast<unsigned __int128>(word_size) *
                               static_cast<unsigned __int128>(rows) *
                               static_cast<unsigned __int128>(cols);
  check_range(arch, addr, total128, command);
  LONGEST total = static_cast<LONGEST>(total128);

  // The bytes from the start up to the first that cannot be read; only
  // what the target gives is held.
  std::vector<zek_byte> bytes;
  LONGEST got = 0;
  std::vector<readable_region> regions = readable_regions(addr, total, true);
  if (!regions.empty() && regions.front().begin == addr) {
    bytes = std::move(regions.front().data);
    got = static_cast<LONGEST>(regions.front().end - regions.front().begin);
  }
  if (got <= 0) raise_error("Unable to read memory.");

  ui_out *out = current_uiout;
  int bits = arch.address_bits();
  LONGEST row_bytes = word_size * cols;
  out->address_field("addr", bits, addr);
  out->signed_field("nr-bytes", got);
  out->signed_field("total-bytes", total);
  out->address_field("next-row", bits, addr + static_cast<CORE_ADDR>(row_bytes));
  out->address_field("prev-row", bits, addr - static_cast<CORE_ADDR>(row_bytes));
  out->address_field("next-page", bits, addr + static_cast<CORE_ADDR>(total));
  out->address_field("prev-page", bits, addr - static_cast<CORE_ADDR>(total));
  ui_out_emit_list memory(out, "memory");
  for (LONGEST r = 0; r < rows; ++r) {
    LONGEST row_start = r * row_bytes;
    ui_out_emit_tuple row(out, nullptr);
    out->address_field("addr", bits, addr + static_cast<CORE_ADDR>(row_start));
    {
      ui_out_emit_list data(out, "data");
      for (LONGEST c = 0; c < cols; ++c) {
        LONGEST at = row_start + c * word_size;
        if (at + word_size > got) {
          out->string_field(nullptr, "N/A");
          continue;
        }
        out->string_field(
            nullptr,
            arch.word_text(bytes.data() + at, static_cast<size_t>(word_size), format).c_str());
      }
    }
    if (filler) {
      std::string ascii;
      for (LONGEST i = row_start; i < row_start + row_bytes; ++i) {
        if (i >= got)
          ascii += 'X';
        else if (bytes[static_cast<size_t>(i)] >= 32 && bytes[static_cast<size_t>(i)] <= 126)
          ascii += static_cast<char>(bytes[static_cast<size_t>(i)]);
        else
          ascii += static_cast<char>(filler);
      }
      out->string_field("ascii", ascii.c_str());
    }
  }
}

void mi_data_read_memory_bytes_handler(const char *, char **argv, int argc) {
  const char *command = "-data-read-memory-bytes";
  int oind = 0;
  long long offset = 0;
  if (option_offset(command, argc, argv, &oind, &offset) != 2)
    raise_error("Usage: [ -o OFFSET ] ADDR LENGTH.");
  arch_handle arch = arch_handle::selected();
  CORE_ADDR start = value_ref::evaluate(argv[oind]).as_address() + static_cast<CORE_ADDR>(offset);
  long long length = 0;
  if (!read_decimal(argv[oind + 1], &length) || length < 0)
    raise_error("%s: invalid length.", command);
  int unit = arch.memory_unit_size();
  check_range(arch, start, static_cast<unsigned __int128>(length), command);
  std::vector<readable_region> regions =
      readable_regions(start, static_cast<LONGEST>(length), false);
  if (regions.empty()) raise_error("Unable to read memory.");
  ui_out *out = current_uiout;
  int bits = arch.address_bits();
  ui_out_emit_list memory(out, "memory");
  static const char digits[] = "0123456789abcdef";
  for (const readable_region &r : regions) {
    ui_out_emit_tuple tuple(out, nullptr);
    out->address_field("begin", bits, r.begin);
    out->address_field("offset", bits, r.begin - start);
    out->address_field("end", bits, r.end);
    size_t count = static_cast<size_t>(r.end - r.begin) * static_cast<size_t>(unit);
    std::string hex;
    hex.reserve(count * 2);
    for (size_t i = 0; i < count && i < r.data.size(); ++i) {
      hex += digits[r.data[i] >> 4];
      hex += digits[r.data[i] & 15];
    }
    out->string_field("contents", hex.c_str());
  }
}

void mi_data_write_memory_handler(const char *, char **argv, int argc) {
  const char *command = "-data-write-memory";
  int oind = 0;
  long long column = 0;
  if (option_offset(command, argc, argv, &oind, &column) != 4)
    raise_error("-data-write-memory: Usage: [-o COLUMN_OFFSET] ADDR FORMAT WORD-SIZE VALUE.");
  char **args = argv + oind;
  arch_handle arch = arch_handle::selected();
  CORE_ADDR addr = value_ref::evaluate(args[0]).as_address();
  long long word_size = count_or_zero(args[2]);
  if (word_size < 1 || word_size > 8) raise_error("-data-write-memory: invalid word size.");
  LONGEST value = static_cast<LONGEST>(value_ref::evaluate(args[3]).as_address());
  __int128 skip = static_cast<__int128>(column) * word_size;
  __int128 target = static_cast<__int128>(addr) + skip;
  if (target < 0 || static_cast<unsigned __int128>(target) + static_cast<unsigned>(word_size) >
                        address_space_end(arch))
    raise_error("%s: the range passes the end of the address space.", command);
  zek_byte buf[8];
  arch.signed_bytes(value, buf, static_cast<size_t>(word_size));
  write_target_memory(static_cast<CORE_ADDR>(target), buf, static_cast<size_t>(word_size));
}

void mi_data_write_memory_bytes_handler(const char *, char **argv, int argc) {
  const char *command = "-data-write-memory-bytes";
  if (argc != 2 && argc != 3) raise_error("Usage: ADDR DATA [COUNT].");
  arch_handle arch = arch_handle::selected();
  CORE_ADDR addr = value_ref::evaluate(argv[0]).as_address();
  const char *text = argv[1];
  size_t unit = static_cast<size_t>(arch.memory_unit_size());
  size_t length = std::strlen(text);
  if (length % (2 * unit) != 0)
    raise_error("Hex-encoded '%s' must represent an integral number of addressable memory units.",
                text);
  std::vector<zek_byte> data(length / 2);
  for (size_t i = 0; i < data.size(); ++i) {
    unsigned int byte = 0;
    char pair[3] = {text[2 * i], text[2 * i + 1], 0};
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
        !std::isxdigit(static_cast<unsigned char>(pair[1])) ||
        std::sscanf(pair, "%02x", &byte) != 1)
      raise_error("Invalid argument");
    data[i] = static_cast<zek_byte>(byte);
  }
  size_t units = data.size() / unit;
  unsigned long long count = units;
  if (argc == 3) {
    errno = 0;
    char *end = nullptr;
    count = std::strtoull(argv[2], &end, 10);
    if (errno == ERANGE || argv[2][0] == '-') raise_error("%s: invalid count.", command);
  }
  unsigned __int128 total = static_cast<unsigned __int128>(count) * unit;
  check_range(arch, addr, total, command);
  if (count <= units) {
    write_target_memory(addr, data.data(), static_cast<size_t>(count) * unit);
    return;
  }
  // The data repeated: whole copies, then its first units, written in
  // pieces of whole copies so that no buffer holds the whole run.
  size_t copy = units * unit;
  size_t per_piece = std::max<size_t>(1, write_chunk / copy);
  std::vector<zek_byte> piece;
  piece.reserve(per_piece * copy);
  for (size_t i = 0; i < per_piece; ++i) piece.insert(piece.end(), data.begin(), data.end());
  unsigned long long left = static_cast<unsigned long long>(total);
  CORE_ADDR at = addr;
  while (left > 0) {
    size_t n = static_cast<size_t>(std::min<unsigned long long>(left, piece.size()));
    write_target_memory(at, piece.data(), n);
    at += n;
    left -= n;
  }
}
