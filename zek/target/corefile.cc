// Memory errors and the whole-or-error readers and writers of target
// memory, through the top of the stack; the "core-file" command and the
// object-file target setting "tolktarget".
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/support/observable.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/corefile";

std::string memory_error_text(target_xfer_status status, zekarch *arch, CORE_ADDR addr) {
  int bits = arch != nullptr ? zekarch_addr_bit(arch) : 64;
  const char *where = target_address_string(bits, addr);
  switch (status) {
    case TARGET_XFER_E_IO:
      return std::string("Cannot access memory at address ") + where;
    case TARGET_XFER_UNAVAILABLE:
      return std::string("Memory at address ") + where + " unavailable.";
    default:
      raise_internal_error(zek_source_file, __LINE__, "unhandled target_xfer_status: %s (%s)",
                           xfer_status_name(status), signed_decimal_string(status));
  }
}

void raise_memory_error(target_xfer_status status, CORE_ADDR addr) {
  std::string text = memory_error_text(status, target_zekarch(), addr);
  raise_error_with_code(status == TARGET_XFER_UNAVAILABLE ? ERRCODE_UNAVAILABLE : ERRCODE_MEMORY,
                        "%s", text.c_str());
}

void read_target_object_or_error(target_object object, CORE_ADDR addr, zek_byte *buf,
                                 size_t len) {
  size_t done = 0;
  while (done < len) {
    ULONGEST moved = 0;
    target_xfer_status status = target_xfer_partial(top_of_target_stack(), object, nullptr,
                                                    buf + done, nullptr, addr + done,
                                                    len - done, &moved);
    if (status != TARGET_XFER_MOVED)
      raise_memory_error(status == TARGET_XFER_END ? TARGET_XFER_E_IO : status, addr + done);
    done += moved;
    check_quit();
  }
}

void read_memory_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_MEMORY, addr, buf, len);
}
void read_stack_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_STACK_MEMORY, addr, buf, len);
}
void read_code_or_error(CORE_ADDR addr, zek_byte *buf, size_t len) {
  read_target_object_or_error(TARGET_OBJECT_CODE_MEMORY, addr, buf, len);
}

namespace {

// Integers are held in 8 bytes; longer ones are refused before any read.
void check_integer_length(int len) {
  if (len < 0 || len > static_cast<int>(sizeof(ULONGEST)))
    raise_error("That operation is not available on integers of more than %d bytes.",
                static_cast<int>(sizeof(ULONGEST)));
}

}  // namespace

LONGEST read_memory_signed(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  read_memory_or_error(addr, buf, len);
  return bytes_to_signed_integer(buf, len, order);
}

ULONGEST read_memory_unsigned(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  read_memory_or_error(addr, buf, len);
  return bytes_to_unsigned_integer(buf, len, order);
}

LONGEST read_code_signed(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  read_code_or_error(addr, buf, len);
  return bytes_to_signed_integer(buf, len, order);
}

ULONGEST read_code_unsigned(CORE_ADDR addr, int len, int order) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  read_code_or_error(addr, buf, len);
  return bytes_to_unsigned_integer(buf, len, order);
}

bool try_read_memory_signed(CORE_ADDR addr, int len, int order, LONGEST *out) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  if (target_read_memory_exact(addr, buf, len) != 0) return false;
  *out = bytes_to_signed_integer(buf, len, order);
  return true;
}

bool try_read_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST *out) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  if (target_read_memory_exact(addr, buf, len) != 0) return false;
  *out = bytes_to_unsigned_integer(buf, len, order);
  return true;
}

void read_memory_text(CORE_ADDR addr, char *buf, int max_len) {
  int copied = 0;
  for (;;) {
    if (copied >= max_len) {
      if (max_len > 0) buf[max_len - 1] = '\0';
      return;
    }
    int chunk = std::min(max_len - copied, 8);
    read_memory_or_error(addr + copied, reinterpret_cast<zek_byte *>(buf) + copied, chunk);
    for (int i = 0; i < chunk; ++i)
      if (buf[copied + i] == '\0') return;
    copied += chunk;
  }
}

void write_memory_or_error(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  if (target_write_memory_exact(addr, buf, len) != 0) raise_memory_error(TARGET_XFER_E_IO, addr);
}

void write_memory_and_notify(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  write_memory_or_error(addr, buf, len);
  zek::observers::memory_changed.notify(nullptr, addr, static_cast<ssize_t>(len), buf);
}

void write_memory_unsigned(CORE_ADDR addr, int len, int order, ULONGEST value) {
  check_integer_length(len);
  zek_byte buf[sizeof(ULONGEST)];
  unsigned_integer_to_bytes(buf, len, order, value);
  write_memory_or_error(addr, buf, len);
}

void write_memory_signed(CORE_ADDR addr, int len, int order, LONGEST value) {
  check_integer_length(len);
  zek_byte buf[sizeof(LONGEST)];
  signed_integer_to_bytes(buf, len, order, value);
  write_memory_or_error(addr, buf, len);
}
