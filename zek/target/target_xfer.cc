// Object transfers: the one partial-transfer entry point with its memory
// path (write permission, regions, trusted read-only sections, the walk
// down the stack), the loops over ranges and whole objects, and the trace
// of every transfer.
#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/memory_writes.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/dcache.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/target/target_stack_access.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/target/target_hooks.h"
#include "zek/value/value_scalar.h"
#include "zek/support/utils.h"
#include "vof/section.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/target";

xfer_settings xfer_config;

scoped_show_memory_breakpoints::scoped_show_memory_breakpoints(bool show)
    : m_saved(xfer_config.reveal_inserted_breakpoints) {
  xfer_config.reveal_inserted_breakpoints = show;
}
scoped_show_memory_breakpoints::~scoped_show_memory_breakpoints() {
  xfer_config.reveal_inserted_breakpoints = m_saved;
}

const char *xfer_status_name(target_xfer_status status) {
  switch (status) {
    case TARGET_XFER_E_IO:
      return "TARGET_XFER_E_IO";
    case TARGET_XFER_UNAVAILABLE:
      return "TARGET_XFER_UNAVAILABLE";
    default:
      return "<unknown>";
  }
}

namespace {

bool is_memory_object(target_object object) {
  return object == TARGET_OBJECT_MEMORY || object == TARGET_OBJECT_STACK_MEMORY ||
         object == TARGET_OBJECT_CODE_MEMORY;
}

// The region check: refuses what the region's mode forbids and clips the
// transfer at the region's end.
bool check_memory_region_access(const zek_byte *readbuf, const zek_byte *writebuf, CORE_ADDR addr,
                                ULONGEST len, ULONGEST *clipped, memory_region **region_out) {
  memory_region *region = lookup_memory_region(addr);
  switch (region->attrib.mode) {
    case MEM_NONE:
      return false;
    case MEM_RO:
      if (writebuf != nullptr) return false;
      break;
    case MEM_WO:
      if (readbuf != nullptr) return false;
      break;
    case MEM_FLASH:
      if (writebuf != nullptr) raise_error("Writing to flash memory forbidden in this context");
      break;
    case MEM_RW:
      break;
  }
  if (region->hi == 0 || addr + len < region->hi)
    *clipped = len;
  else
    *clipped = region->hi - addr;
  if (region_out != nullptr) *region_out = region;
  return true;
}

const target_section *target_section_containing(target_ops *ops, CORE_ADDR addr) {
  const target_section_array *table = ops->get_section_table();
  return table != nullptr ? table->find(addr) : nullptr;
}

target_xfer_status memory_transfer_in_region(target_ops *ops, target_object object,
                                             zek_byte *readbuf, const zek_byte *writebuf,
                                             CORE_ADDR addr, ULONGEST len, ULONGEST *xfered_len) {
  if (readbuf != nullptr && xfer_config.trust_readonly_sections) {
    const target_section *secp = target_section_containing(ops, addr);
    if (secp != nullptr && (secp->the_section->flags & READONLY) != 0)
      return section_table_transfer(readbuf, writebuf, addr, len, xfered_len,
                                    *ops->get_section_table(), nullptr);
  }
  ULONGEST clipped = 0;
  memory_region *region = nullptr;
  if (!check_memory_region_access(readbuf, writebuf, addr, len, &clipped, &region))
    return TARGET_XFER_E_IO;
  // Trace frames are not examined in this debugger, so a live process is
  // all the cache needs.
  if (readbuf != nullptr && inferior_ptid != null_ptid &&
      (region->attrib.cache || (object == TARGET_OBJECT_STACK_MEMORY && stack_cache_in_effect()) ||
       (object == TARGET_OBJECT_CODE_MEMORY && code_cache_in_effect())))
    return cache_read_memory_partial(ops, current_memory_cache_or_new(), addr, readbuf, clipped,
                                     xfered_len);
  return raw_memory_transfer_partial(ops, readbuf, writebuf, addr, clipped, xfered_len);
}

target_xfer_status memory_transfer_partial(target_ops *ops, target_object object, zek_byte *readbuf,
                                           const zek_byte *writebuf, ULONGEST memaddr, ULONGEST len,
                                           ULONGEST *xfered_len) {
  zekarch *arch = target_zekarch();
  if (arch != nullptr)
    memaddr = address_significant_part(zekarch_significant_addr_bit(arch), memaddr);
  // Inserted breakpoint instructions stay out of sight: reads see the
  // shadows, writes under a breakpoint go to its shadow.
  breakpoint_shadow_interface &shadows = breakpoint_shadow_hooks();
  if (readbuf != nullptr) {
    target_xfer_status status =
        memory_transfer_in_region(ops, object, readbuf, nullptr, memaddr, len, xfered_len);
    if (status == TARGET_XFER_MOVED && !xfer_config.reveal_inserted_breakpoints)
      shadows.overlay_breakpoint_shadows(readbuf, nullptr, nullptr, memaddr, *xfered_len);
    return status;
  }
  // Writes are cut to the layer's limit before the copy is made.
  ULONGEST n = std::min(len, ops->get_memory_xfer_limit());
  std::vector<zek_byte> copy(writebuf, writebuf + n);
  if (!xfer_config.reveal_inserted_breakpoints)
    shadows.overlay_breakpoint_shadows(nullptr, copy.data(), writebuf, memaddr, n);
  return memory_transfer_in_region(ops, object, nullptr, copy.data(), memaddr, n, xfered_len);
}

void trace_transfer(target_ops *ops, target_object object, const char *annex,
                    const zek_byte *readbuf, const zek_byte *writebuf, ULONGEST offset,
                    ULONGEST len, target_xfer_status status, ULONGEST moved) {
  std::string line = printf_to_string(
      "%s:target_xfer_partial (%d, %s, %s, %s, %s, %s) = %d, %s", ops->identity().short_name,
      static_cast<int>(object), annex ? annex : "(null)", host_pointer_string(readbuf),
      host_pointer_string(writebuf), prefixed_hex_string(offset), unsigned_decimal_string(len),
      static_cast<int>(status), unsigned_decimal_string(moved));
  const zek_byte *bytes = writebuf != nullptr ? writebuf : readbuf;
  if (status == TARGET_XFER_MOVED && bytes != nullptr) {
    line += ", bytes =";
    for (ULONGEST i = 0; i < moved; ++i) {
      if (reinterpret_cast<uintptr_t>(bytes + i) % 16 == 0) {
        if (target_config.target_debug_level < 2 && i > 0) {
          line += " ...";
          break;
        }
        line += "\n";
      }
      line += printf_to_string(" %02x", bytes[i]);
    }
  }
  line += "\n";
  puts_unpaged(line.c_str(), target_debug_stream());
}

}  // namespace

target_xfer_status raw_memory_transfer_partial(target_ops *ops, zek_byte *readbuf,
                                               const zek_byte *writebuf, CORE_ADDR memaddr,
                                               ULONGEST len, ULONGEST *xfered_len) {
  target_xfer_status status = TARGET_XFER_E_IO;
  for (target_ops *t = ops; t != nullptr; t = t->target_below()) {
    status =
        t->xfer_partial(TARGET_OBJECT_MEMORY, nullptr, readbuf, writebuf, memaddr, len, xfered_len);
    if (status == TARGET_XFER_MOVED || status == TARGET_XFER_UNAVAILABLE) break;
    // A live process that holds all of memory is not second-guessed by
    // the file beneath it.
    if (t->supplies_all_memory()) break;
  }
  // The target is written first; the cache follows with the outcome.  A
  // failed write moved nothing, so every line it touched is dropped.
  if (writebuf != nullptr && inferior_ptid != null_ptid && current_memory_cache_exists() &&
      (stack_cache_in_effect() || code_cache_in_effect()))
    cache_update_after_write(current_memory_cache(), status, memaddr, writebuf,
                             status == TARGET_XFER_MOVED ? *xfered_len : len);
  return status;
}

target_xfer_status target_stack_access::xfer_partial(target_ops *ops, target_object object,
                                                     const char *annex, zek_byte *readbuf,
                                                     const zek_byte *writebuf, ULONGEST offset,
                                                     ULONGEST len, ULONGEST *xfered_len) {
  if (len == 0) return TARGET_XFER_END;
  if (writebuf != nullptr && !target_permission.may_write_memory)
    raise_error("Writing to memory is not allowed (addr %s, len %s)", prefixed_hex_string(offset),
                signed_decimal_string(static_cast<LONGEST>(len)));
  *xfered_len = 0;
  if (writebuf != nullptr && (is_memory_object(object) || object == TARGET_OBJECT_UNCACHED_MEMORY))
    ++program_memory_writes();
  target_xfer_status status;
  if (is_memory_object(object)) {
    status = memory_transfer_partial(ops, object, readbuf, writebuf, offset, len, xfered_len);
  } else if (object == TARGET_OBJECT_UNCACHED_MEMORY) {
    ULONGEST clipped = 0;
    if (!check_memory_region_access(readbuf, writebuf, offset, len, &clipped, nullptr))
      return TARGET_XFER_E_IO;
    status = raw_memory_transfer_partial(ops, readbuf, writebuf, offset, clipped, xfered_len);
  } else {
    status = ops->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  }
  if (target_config.target_debug_level)
    trace_transfer(ops, object, annex, readbuf, writebuf, offset, len, status, *xfered_len);
  if (status == TARGET_XFER_MOVED || status == TARGET_XFER_UNAVAILABLE)
    zek_assert_as(*xfered_len > 0, "*xfered_len > 0");
  // A layer must not claim more than it was asked for.
  if (*xfered_len > len) zek_assert_as(*xfered_len <= len, "*xfered_len <= len");
  return status;
}

// ---------------------------------------------------------------------------
// Ranges.

LONGEST target_read_object_range(target_ops *ops, target_object object, const char *annex,
                                 zek_byte *buf, ULONGEST offset, LONGEST len) {
  LONGEST done = 0;
  while (done < len) {
    ULONGEST moved = 0;
    target_xfer_status status = target_xfer_partial(ops, object, annex, buf + done, nullptr,
                                                    offset + done, len - done, &moved);
    if (status == TARGET_XFER_END) return done;
    if (status != TARGET_XFER_MOVED) return -1;
    done += moved;
    check_quit();
  }
  return done;
}

LONGEST target_write_object_range_with_progress(target_ops *ops, target_object object,
                                                const char *annex, const zek_byte *buf,
                                                ULONGEST offset, LONGEST len,
                                                write_progress_fn progress, void *context) {
  if (progress != nullptr) progress(0, context);
  LONGEST done = 0;
  while (done < len) {
    ULONGEST moved = 0;
    target_xfer_status status = target_xfer_partial(ops, object, annex, nullptr, buf + done,
                                                    offset + done, len - done, &moved);
    if (status == TARGET_XFER_END) return done;
    if (status != TARGET_XFER_MOVED) return -1;
    if (progress != nullptr) progress(moved, context);
    done += moved;
    check_quit();
  }
  return done;
}

LONGEST target_write_object_range(target_ops *ops, target_object object, const char *annex,
                                  const zek_byte *buf, ULONGEST offset, LONGEST len) {
  return target_write_object_range_with_progress(ops, object, annex, buf, offset, len, nullptr,
                                                 nullptr);
}

namespace {

int read_all(target_object object, CORE_ADDR addr, zek_byte *buf, size_t len) {
  LONGEST n = target_read_object_range(top_of_target_stack(), object, nullptr, buf, addr,
                                       static_cast<LONGEST>(len));
  return n == static_cast<LONGEST>(len) ? 0 : -1;
}

int write_all(target_object object, CORE_ADDR addr, const zek_byte *buf, size_t len) {
  LONGEST n = target_write_object_range(top_of_target_stack(), object, nullptr, buf, addr,
                                        static_cast<LONGEST>(len));
  return n == static_cast<LONGEST>(len) ? 0 : -1;
}

}  // namespace

int target_stack_access::read_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return read_all(TARGET_OBJECT_MEMORY, addr, buf, len);
}
int target_read_uncached_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return read_all(TARGET_OBJECT_UNCACHED_MEMORY, addr, buf, len);
}
int target_read_stack_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return read_all(TARGET_OBJECT_STACK_MEMORY, addr, buf, len);
}
int target_stack_access::read_code_memory(CORE_ADDR addr, zek_byte *buf, size_t len) {
  return read_all(TARGET_OBJECT_CODE_MEMORY, addr, buf, len);
}
int target_write_memory_exact(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  return write_all(TARGET_OBJECT_MEMORY, addr, buf, len);
}
int target_stack_access::write_uncached_memory(CORE_ADDR addr, const zek_byte *buf, size_t len) {
  return write_all(TARGET_OBJECT_UNCACHED_MEMORY, addr, buf, len);
}

int target_read_u32(CORE_ADDR addr, uint32_t *value) {
  zek_byte buf[4];
  if (target_read_memory_exact(addr, buf, 4) != 0) return -1;
  *value = static_cast<uint32_t>(
      bytes_to_unsigned_integer(buf, 4, zekarch_byte_order(target_zekarch())));
  return 0;
}

void read_memory_of_target(target_ops *ops, CORE_ADDR addr, zek_byte *buf, size_t len) {
  LONGEST n = target_read_object_range(ops, TARGET_OBJECT_UNCACHED_MEMORY, nullptr, buf, addr,
                                       static_cast<LONGEST>(len));
  if (n != static_cast<LONGEST>(len)) raise_memory_error(TARGET_XFER_E_IO, addr);
}

ULONGEST get_target_memory_unsigned(target_ops *ops, CORE_ADDR addr, int len, int order) {
  zek_byte buf[sizeof(ULONGEST)];
  zek_assert_as(len >= 0 && static_cast<size_t>(len) <= sizeof(buf), "len <= sizeof (buf)");
  read_memory_of_target(ops, addr, buf, len);
  return bytes_to_unsigned_integer(buf, len, order);
}

// ---------------------------------------------------------------------------
// Whole objects.

namespace {

std::optional<std::vector<zek_byte>> target_read_alloc_1(target_ops *ops, target_object object,
                                                         const char *annex,
                                                         ULONGEST limit = ~ULONGEST{0}) {
  zek_assert_as(object != TARGET_OBJECT_MEMORY, "object != TARGET_OBJECT_MEMORY");
  std::vector<zek_byte> buf;
  ULONGEST pos = 0;
  for (;;) {
    if (pos > limit)
      raise_error("Target object %d is larger than %llu bytes", static_cast<int>(object),
                  static_cast<unsigned long long>(limit));
    buf.resize(pos + 4096);
    ULONGEST n = 0;
    target_xfer_status status =
        target_xfer_partial(ops, object, annex, buf.data() + pos, nullptr, pos, 4096, &n);
    if (status == TARGET_XFER_END) {
      buf.resize(pos);
      return buf;
    }
    if (status != TARGET_XFER_MOVED) return std::nullopt;
    pos += n;
    check_quit();
  }
}

}  // namespace

std::optional<std::vector<zek_byte>> target_read_object_bytes(target_ops *ops, target_object object,
                                                              const char *annex) {
  return target_read_alloc_1(ops, object, annex);
}

std::optional<std::string> target_read_object_text(target_ops *ops, target_object object,
                                                   const char *annex, ULONGEST limit) {
  std::optional<std::vector<zek_byte>> buf = target_read_alloc_1(ops, object, annex, limit);
  if (!buf) return std::nullopt;
  if (buf->empty() || buf->back() != 0) buf->push_back(0);
  auto first_nul = std::find(buf->begin(), buf->end(), zek_byte(0));
  if (std::any_of(first_nul, buf->end(), [](zek_byte b) { return b != 0; }))
    report_warning("target object %d, annex %s, contained unexpected null characters",
                   static_cast<int>(object), annex ? annex : "(none)");
  return std::string(reinterpret_cast<const char *>(buf->data()),
                     static_cast<size_t>(first_nul - buf->begin()));
}

// ---------------------------------------------------------------------------

namespace {

void show_trust_readonly(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Mode for reading from readonly sections is %s.\n", value);
}

}  // namespace

void init_target_transfer_settings() {
  add_setshow_boolean_setting(
      "trust-readonly-sections", class_support, &xfer_config.trust_readonly_sections,
      "Set mode for reading from readonly sections.",
      "Show mode for reading from readonly sections.",
      "When this mode is on, memory reads from readonly sections (such as .text)\nwill be read "
      "from the object file instead of from the target.  This will\nresult in significant "
      "performance improvement for remote targets.",
      nullptr, show_trust_readonly, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_target_xfer() { register_session_snapshot(xfer_config); }
