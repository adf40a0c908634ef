// Register descriptors, buffers, thread caches over the target stack,
// snapshots, register maps, the pc helpers and the flushregs command.
#include "zek/arch/regcache.h"

#include <cstring>
#include <unordered_map>
#include <vector>
#include <new>
#include <type_traits>

#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/reggroups.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui.h"
#include "zek/value_record/value_record.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/errors.h"

// Gives debugger code cached access to a thread's registers. A per-architecture descriptor fixes
// the type, size and offset of each register, and buffers built on it pair the bytes with a status
// per register. Reads go through the raw or cooked entry points, which ask the target only for
// registers of unknown status; writes update the buffer and then the target. Thread caches live in
// one process-wide table keyed by thread, and a pointer to one holds only until an invalidation
// matches that thread. Snapshots also record pseudo registers, so a restore can write the saved
// values back.
static const char zek_source_file[] = "zek/regcache";

namespace {

// Lays registers out back to back in number order, raw ones first, so a raw-only buffer is a
// prefix of a cooked one and both can share one offset table. With two raw registers of 8 bytes
// and one pseudo of 4, the offsets are 0, 8 and 16, the raw total is 16 and the cooked total 20.
void *init_regcache_descr(zekarch *arch) {
  obstack *storage = zekarch_own_obstack(arch);
  // Placement new puts the object on the architecture's obstack, so it must never be passed to
  // delete; only its destructor is run by hand.
  auto *descr = new (obstack_alloc(storage, sizeof(regcache_descr))) regcache_descr();
  // The vectors' heap storage is freed with the architecture's data.
  descr->arch = arch;
  descr->nr_cooked_registers = zekarch_num_cooked_regs(arch);
  int n = descr->nr_cooked_registers;
  descr->type_of.resize(static_cast<size_t>(n));
  descr->offset_of.resize(static_cast<size_t>(n));
  descr->size_of.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    type *t = zekarch_register_type(arch, i);
    zek_assert_as(t != nullptr, "descr->register_type[i] != NULL");
    descr->type_of[static_cast<size_t>(i)] = t;
  }
  long offset = 0;
  for (int i = 0; i < n; ++i) {
    // On reaching the first pseudo register, the running offset is exactly the size of the raw
    // part.
    if (i == zekarch_num_regs(arch)) descr->raw_bytes_total = offset;
    long size = static_cast<long>(TYPE_LENGTH(descr->type_of[static_cast<size_t>(i)]));
    descr->size_of[static_cast<size_t>(i)] = size;
    descr->offset_of[static_cast<size_t>(i)] = offset;
    offset += size;
  }
  // Without pseudo registers the loop ends before its index reaches the raw count, so the raw
  // total has to be set here.
  if (n == zekarch_num_regs(arch)) descr->raw_bytes_total = offset;
  descr->cooked_bytes_total = offset;
  return descr;
}

// Runs the destructor alone, because the object's own memory belongs to the obstack; the vectors
// would leak without it.
void free_regcache_descr(void *, void *value) {
  static_cast<regcache_descr *>(value)->~regcache_descr();
}

// The function-local static registers the key once, on first use, so callers need not care whether
// the initialiser below has already run.
registry_data *regcache_descr_handle() {
  static registry_data *key = [] {
    registry_data *k = register_zekarch_data_post_init(init_regcache_descr);
    k->free = free_regcache_descr;
    return k;
  }();
  return key;
}

// Mixes the three parts of the thread id; with pid 1, lwp 2 and tid 0 the result is (2 * 31 + 0) *
// 31 + 1 = 1923. Collisions only cost time, since the map still compares whole keys.
struct ptid_key_hash {
  size_t operator()(const ptid_t &ptid) const {
    return (static_cast<size_t>(ptid.lwp) * 31 + static_cast<size_t>(ptid.tid)) * 31 +
           static_cast<size_t>(ptid.pid);
  }
};

// By thread, so that a program of many threads finds each one's cache at
// once; one thread may have a cache per architecture.
struct regcache_state {
  // The map owns the caches. Holding them by unique_ptr keeps their addresses fixed when the table
  // rehashes, which matters because callers are given plain pointers.
  std::unordered_multimap<ptid_t, std::unique_ptr<regcache>, ptid_key_hash> caches;
  // The memo remembers the target's architecture for the last thread looked up; its other two
  // fields mean something only while this flag is true.
  bool have_memo = false;
  ptid_t memo_ptid;
  zekarch *memo_arch = nullptr;
};

regcache_state &cache_state() {
  static regcache_state s;
  return s;
}

}  // namespace

regcache_descr *regcache_descr_of(zekarch *arch) {
  auto *descr = static_cast<regcache_descr *>(zekarch_data(arch, regcache_descr_handle()));
  if (descr == nullptr) {
    // An architecture still being built (or outside the registry).
    descr = static_cast<regcache_descr *>(init_regcache_descr(arch));
    // Storing the result makes later lookups return the same descriptor, so buffers of one
    // architecture agree on the layout.
    set_zekarch_data(arch, regcache_descr_handle(), descr);
  }
  return descr;
}

type *register_type(zekarch *arch, int regnum) {
  regcache_descr *descr = regcache_descr_of(arch);
  zek_assert_as(regnum >= 0 && regnum < descr->nr_cooked_registers,
                "regnum >= 0 && regnum < descr->nr_cooked_registers");
  return descr->type_of[static_cast<size_t>(regnum)];
}

int register_size(zekarch *arch, int regnum) {
  regcache_descr *descr = regcache_descr_of(arch);
  zek_assert_as(regnum >= 0 && regnum < descr->nr_cooked_registers,
                "regnum >= 0 && regnum < zekarch_num_cooked_regs (zekarch)");
  return static_cast<int>(descr->size_of[static_cast<size_t>(regnum)]);
}

// ---------------------------------------------------------------------------
// Buffers.

reg_buffer::reg_buffer(zekarch *arch, bool has_pseudo) : m_has_pseudo(has_pseudo) {
  // The has_pseudo choice sets how far the arrays reach: a raw-only buffer has no room for pseudo
  // registers, so any index must pass assert_regnum before it is used on them.
  zek_assert_as(arch != nullptr, "arch != NULL");
  m_descr = regcache_descr_of(arch);
  size_t bytes =
      static_cast<size_t>(has_pseudo ? m_descr->cooked_bytes_total : m_descr->raw_bytes_total);
  size_t count =
      static_cast<size_t>(has_pseudo ? m_descr->nr_cooked_registers : zekarch_num_regs(arch));
  // The trailing parentheses value-initialise the array, so the bytes start as zeros instead of
  // indeterminate data.
  m_contents.reset(new zek_byte[bytes]());
  m_status.reset(new register_status[count]());
}

zekarch *reg_buffer::arch() const { return m_descr->arch; }

int reg_buffer::num_raw_registers() const { return zekarch_num_regs(arch()); }

// The limit follows the buffer's kind, so a pseudo register number that is valid for a snapshot
// fails here for a raw-only thread cache.
void reg_buffer::assert_regnum(int regnum) const {
  zek_assert_as(regnum >= 0, "regnum >= 0");
  if (m_has_pseudo)
    zek_assert_as(regnum < m_descr->nr_cooked_registers, "regnum < m_descr->nr_cooked_registers");
  else
    zek_assert_as(regnum < num_raw_registers(), "regnum < zekarch_num_regs (arch ())");
}

// Does no range check of its own; callers validate the number first. The pointer is writable
// although the method is const, because constness does not extend to the bytes behind m_contents.
zek_byte *reg_buffer::register_bytes_ptr(int regnum) const {
  return m_contents.get() + m_descr->offset_of[static_cast<size_t>(regnum)];
}

register_status reg_buffer::register_status_of(int regnum) const {
  assert_regnum(regnum);
  return m_status[static_cast<size_t>(regnum)];
}

// A null buf means the value cannot be had: the bytes become zero and the status unavailable,
// which is different from a register known to hold zero. Otherwise buf must hold at least the
// register's full size. Only the buffer changes, not the target.
void reg_buffer::supply_raw_register(int regnum, const void *buf) {
  assert_regnum(regnum);
  size_t size = static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]);
  if (buf != nullptr) {
    std::memcpy(register_bytes_ptr(regnum), buf, size);
    m_status[static_cast<size_t>(regnum)] = REG_VALID;
  } else {
    std::memset(register_bytes_ptr(regnum), 0, size);
    m_status[static_cast<size_t>(regnum)] = REG_UNAVAILABLE;
  }
}

// Used when the source integer's width may differ from the register's; the bytes are resized in
// the architecture's byte order, with is_signed choosing how a wider register is filled.
void reg_buffer::supply_raw_integer(int regnum, const zek_byte *bytes, int length, bool is_signed) {
  assert_regnum(regnum);
  size_t size = static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]);
  resize_integer_bytes(register_bytes_ptr(regnum), size, bytes, static_cast<size_t>(length),
                       is_signed, zekarch_byte_order(arch()));
  m_status[static_cast<size_t>(regnum)] = REG_VALID;
}

// Records a real zero: the status becomes valid, whereas supplying a null buffer stores the same
// bytes but marks them unavailable.
void reg_buffer::supply_raw_zeroed(int regnum) {
  assert_regnum(regnum);
  std::memset(register_bytes_ptr(regnum), 0,
              static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]));
  m_status[static_cast<size_t>(regnum)] = REG_VALID;
}

// Copies the bytes whatever their status, and does not fetch from the target. Callers that need to
// know whether the value is meaningful must check the status themselves.
void reg_buffer::raw_collect(int regnum, void *buf) const {
  zek_assert_as(buf != nullptr, "buf != NULL");
  assert_regnum(regnum);
  std::memcpy(buf, register_bytes_ptr(regnum),
              static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]));
}

void reg_buffer::collect_raw_integer(int regnum, zek_byte *out, int length, bool is_signed) const {
  assert_regnum(regnum);
  size_t size = static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]);
  resize_integer_bytes(out, static_cast<size_t>(length), register_bytes_ptr(regnum), size,
                       is_signed, zekarch_byte_order(arch()));
}

// Compares from offset to the end of the register, and buf points at the bytes for that tail, not
// at a whole register image. For an 8-byte register and offset 4, the first 4 bytes of buf are
// matched against register bytes 4 to 7. An offset equal to the size compares nothing and gives
// true.
bool reg_buffer::raw_compare(int regnum, const void *buf, int offset) const {
  zek_assert_as(buf != nullptr, "buf != NULL");
  assert_regnum(regnum);
  long size = m_descr->size_of[static_cast<size_t>(regnum)];
  zek_assert_as(offset >= 0 && offset <= size, "offset <= reg_size");
  return std::memcmp(buf, register_bytes_ptr(regnum) + offset,
                     static_cast<size_t>(size - offset)) == 0;
}

// Leaves the bytes in place and changes only the status, which is enough to make the next read of
// a thread cache ask the target again.
void reg_buffer::invalidate(int regnum) {
  assert_regnum(regnum);
  m_status[static_cast<size_t>(regnum)] = REG_UNKNOWN;
}

namespace {

// Accepts a range that ends exactly at the register's end: in an 8-byte register, offset 4 with
// length 4 passes and length 5 fails. The pointer must be non-null even when the length is zero.
void check_part(const void *p, int offset, int len, long reg_size) {
  zek_assert_as(p != nullptr, "buf != NULL");
  zek_assert_as(offset >= 0 && offset <= reg_size, "offset >= 0 && offset <= reg_size");
  zek_assert_as(len >= 0 && offset + len <= reg_size, "len >= 0 && offset + len <= reg_size");
}

}  // namespace

void reg_buffer::raw_collect_part(int regnum, int offset, int len, zek_byte *out) const {
  assert_regnum(regnum);
  long size = m_descr->size_of[static_cast<size_t>(regnum)];
  check_part(out, offset, len, size);
  if (len == 0) return;
  std::memcpy(out, register_bytes_ptr(regnum) + offset, static_cast<size_t>(len));
}

void reg_buffer::raw_supply_part(int regnum, int offset, int len, const zek_byte *in) {
  assert_regnum(regnum);
  long size = m_descr->size_of[static_cast<size_t>(regnum)];
  check_part(in, offset, len, size);
  if (offset == 0 && len == 0) return;
  if (offset == 0 && len == size) {
    supply_raw_register(regnum, in);
    return;
  }
  // A partial supply merges into a copy of the current bytes and supplies the whole register
  // again, which marks all of it valid. Bytes outside the range keep what the buffer held,
  // whatever the earlier status was.
  std::vector<zek_byte> whole(static_cast<size_t>(size));
  raw_collect(regnum, whole.data());
  std::memcpy(whole.data() + offset, in, static_cast<size_t>(len));
  supply_raw_register(regnum, whole.data());
}

// Fills a snapshot through the callback, which writes straight into the buffer. Registers outside
// the save group are not read and stay unknown. The buffer must have room for pseudo registers,
// since the walk covers the whole cooked range.
void reg_buffer::save(const register_read_ftype &read) {
  zek_assert_as(m_has_pseudo, "m_has_pseudo");
  zekarch *a = arch();
  std::memset(m_contents.get(), 0, static_cast<size_t>(m_descr->cooked_bytes_total));
  for (int i = 0; i < m_descr->nr_cooked_registers; ++i)
    m_status[static_cast<size_t>(i)] = REG_UNKNOWN;
  for (int regnum = 0; regnum < m_descr->nr_cooked_registers; ++regnum) {
    if (!zekarch_register_reggroup_p(a, regnum, save_reggroup)) continue;
    zek_byte *dst = register_bytes_ptr(regnum);
    register_status status = read(regnum, dst);
    // A reader has to settle on valid or unavailable; unknown is kept for registers that were
    // never saved.
    zek_assert_as(status != REG_UNKNOWN, "status != REG_UNKNOWN");
    // The callback may have left partial data behind, so the slot is cleared to keep unavailable
    // registers reading as zeros.
    if (status != REG_VALID)
      std::memset(dst, 0, static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]));
    m_status[static_cast<size_t>(regnum)] = status;
  }
}

int buffer_register_size(const reg_buffer *buf, int regnum) {
  return register_size(buf->arch(), regnum);
}

int buffer_raw_register_count(const reg_buffer *buf) { return zekarch_num_regs(buf->arch()); }

// ---------------------------------------------------------------------------
// Reading.

register_status readable_regcache::raw_read(int regnum, zek_byte *buf) {
  zek_assert_as(buf != nullptr, "buf != NULL");
  assert_regnum(regnum);
  // Must come before the status is looked at: in a thread cache this step may fetch the register
  // and change both its bytes and its status.
  refresh_raw_register(regnum);
  size_t size = static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]);
  register_status status = m_status[static_cast<size_t>(regnum)];
  if (status == REG_VALID)
    std::memcpy(buf, register_bytes_ptr(regnum), size);
  else
    std::memset(buf, 0, size);
  return status;
}

// Tries three sources in order: the raw path, a pseudo value already recorded in this buffer, and
// finally the architecture, which computes the pseudo register by reading others through this same
// object.
register_status readable_regcache::cooked_read(int regnum, zek_byte *buf) {
  zek_assert_as(regnum >= 0, "regnum >= 0");
  zek_assert_as(regnum < m_descr->nr_cooked_registers, "regnum < m_descr->nr_cooked_registers");
  if (regnum < num_raw_registers()) return raw_read(regnum, buf);
  size_t size = static_cast<size_t>(m_descr->size_of[static_cast<size_t>(regnum)]);
  // Testing m_has_pseudo first is essential, because a raw-only buffer's status array ends before
  // the pseudo registers.
  if (m_has_pseudo && m_status[static_cast<size_t>(regnum)] != REG_UNKNOWN) {
    if (m_status[static_cast<size_t>(regnum)] == REG_VALID)
      std::memcpy(buf, register_bytes_ptr(regnum), size);
    else
      std::memset(buf, 0, size);
    return m_status[static_cast<size_t>(regnum)];
  }
  zekarch *a = arch();
  if (zekarch_pseudo_register_read_value_p(a)) {
    // The value built below is temporary, so its bytes are copied into buf while the mark is still
    // in scope.
    scoped_value_mark mark;
    value *v = zekarch_pseudo_register_read_value(a, this, regnum);
    if (value_fully_available(v)) {
      std::memcpy(buf, value_get_all_raw_contents(v), size);
      return REG_VALID;
    }
    std::memset(buf, 0, size);
    return REG_UNAVAILABLE;
  }
  return zekarch_pseudo_register_read(a, this, regnum, buf);
}

// Builds a register value from cooked_read when the bytes are raw, already recorded, or obtainable
// only as bytes. Otherwise the architecture's own value is returned unchanged, so any finer detail
// it carries about location or availability is kept.
value *readable_regcache::cooked_read_value(int regnum) {
  zek_assert_as(regnum >= 0, "regnum >= 0");
  zek_assert_as(regnum < m_descr->nr_cooked_registers, "regnum < m_descr->nr_cooked_registers");
  zekarch *a = arch();
  if (regnum < num_raw_registers() ||
      (m_has_pseudo && m_status[static_cast<size_t>(regnum)] != REG_UNKNOWN) ||
      !zekarch_pseudo_register_read_value_p(a)) {
    value *result = new_value(register_type(a, regnum));
    result->lval = lval_register;
    result->location.reg.regnum = regnum;
    // An unavailable register still yields a value, with its full length marked unavailable, so
    // the zeros in it are not taken for real contents.
    if (cooked_read(regnum, value_get_raw_contents(result)) == REG_UNAVAILABLE)
      value_mark_bytes_unavailable(result, 0,
                                   static_cast<LONGEST>(TYPE_LENGTH(value_type(result))));
    return result;
  }
  return zekarch_pseudo_register_read_value(a, this, regnum);
}

// Reads the whole register and copies out the requested slice; offset 4 and length 2 of an 8-byte
// register gives bytes 4 and 5. If a partial read is not valid, out is left untouched, while a
// full-width read passes out on directly and may zero it. Callers should therefore rely on the
// status.
register_status readable_regcache::read_part(int regnum, int offset, int len, zek_byte *out,
                                             bool is_raw) {
  long size = m_descr->size_of[static_cast<size_t>(regnum)];
  check_part(out, offset, len, size);
  if (offset == 0 && len == 0) return REG_VALID;
  if (offset == 0 && len == size) return is_raw ? raw_read(regnum, out) : cooked_read(regnum, out);
  std::vector<zek_byte> whole(static_cast<size_t>(size));
  register_status status =
      is_raw ? raw_read(regnum, whole.data()) : cooked_read(regnum, whole.data());
  if (status != REG_VALID) return status;
  std::memcpy(out, whole.data() + offset, static_cast<size_t>(len));
  return REG_VALID;
}

register_status readable_regcache::raw_read_part(int regnum, int offset, int len, zek_byte *buf) {
  assert_regnum(regnum);
  return read_part(regnum, offset, len, buf, true);
}

register_status readable_regcache::cooked_read_part(int regnum, int offset, int len,
                                                    zek_byte *buf) {
  zek_assert_as(regnum >= 0 && regnum < m_descr->nr_cooked_registers,
                "regnum >= 0 && regnum < m_descr->nr_cooked_registers");
  return read_part(regnum, offset, len, buf, false);
}

// ---------------------------------------------------------------------------
// Snapshots and thread caches.

readonly_detached_regcache::readonly_detached_regcache(regcache &src)
    : readonly_detached_regcache(
          src.arch(), [&src](int regnum, zek_byte *buf) { return src.cooked_read(regnum, buf); }) {}

// Asks for pseudo register space because save asserts it. The architecture given here fixes the
// layout, and read is used only during construction.
readonly_detached_regcache::readonly_detached_regcache(zekarch *arch,
                                                       const register_read_ftype &read)
    : readable_regcache(arch, true) {
  save(read);
}

// Thread caches hold raw registers only, so pseudo registers are worked out from them on each read
// and cannot go stale on their own.
regcache::regcache(zekarch *arch, const address_space *aspace)
    : detached_regcache(arch, false), m_address_space(aspace) {}

// Asserts that a thread has been assigned; the lookup functions below do that before they hand out
// a new cache.
ptid_t regcache::ptid() const {
  zek_assert_as(!(m_ptid == minus_one_ptid), "m_ptid != minus_one_ptid");
  return m_ptid;
}

// Fetches only on unknown status, so repeated reads cost one target request until something
// invalidates the register.
void regcache::refresh_raw_register(int regnum) {
  if (m_status[static_cast<size_t>(regnum)] != REG_UNKNOWN) return;
  target_fetch_registers(this, regnum);
  // If the target supplied nothing, the register is marked unavailable; left unknown, it would be
  // requested again on every read.
  if (m_status[static_cast<size_t>(regnum)] == REG_UNKNOWN)
    m_status[static_cast<size_t>(regnum)] = REG_UNAVAILABLE;
}

// Writes through to the target. A register the architecture cannot store is skipped silently, and
// so is a write of bytes the cache already holds as valid. Callers get no sign of either case.
void regcache::raw_write(int regnum, const zek_byte *buf) {
  zek_assert_as(buf != nullptr, "buf != NULL");
  assert_regnum(regnum);
  if (zekarch_cannot_store_register(arch(), regnum)) return;
  if (m_status[static_cast<size_t>(regnum)] == REG_VALID && raw_compare(regnum, buf, 0)) return;
  // Has to precede the buffer update: a target that reads registers while preparing could
  // otherwise overwrite the new value with the old one.
  top_target_prepare_to_store(this);
  supply_raw_register(regnum, buf);
  // The target may hold other bytes after a failed store: read them again
  // next time.
  scope_exit invalidate_on_error([this, regnum] { invalidate(regnum); });
  // The guard also covers exceptions that this handler does not catch; it runs while the stack
  // unwinds unless it has been released.
  try {
    top_target_store_registers(this, regnum);
  } catch (const zek_exception_error &ex) {
    // A lost connection has already discarded this cache with its thread.
    if (ex.error == ERRCODE_TARGET_CLOSED) invalidate_on_error.release();
    throw;
  }
  invalidate_on_error.release();
}

void regcache::cooked_write(int regnum, const zek_byte *buf) {
  zek_assert_as(regnum >= 0, "regnum >= 0");
  zek_assert_as(regnum < m_descr->nr_cooked_registers, "regnum < m_descr->nr_cooked_registers");
  if (regnum < num_raw_registers())
    raw_write(regnum, buf);
  else
    zekarch_pseudo_register_write(arch(), this, regnum, buf);
}

// Read, modify, write: a partial write first needs the whole current value. If that value is not
// valid the write is dropped without an error, since the remaining bytes would have to be
// invented. A full-width write skips the read.
void regcache::write_part(int regnum, int offset, int len, const zek_byte *in, bool is_raw) {
  long size = m_descr->size_of[static_cast<size_t>(regnum)];
  check_part(in, offset, len, size);
  if (offset == 0 && len == 0) return;
  if (offset == 0 && len == size) {
    is_raw ? raw_write(regnum, in) : cooked_write(regnum, in);
    return;
  }
  std::vector<zek_byte> whole(static_cast<size_t>(size));
  register_status status =
      is_raw ? raw_read(regnum, whole.data()) : cooked_read(regnum, whole.data());
  if (status != REG_VALID) return;
  std::memcpy(whole.data() + offset, in, static_cast<size_t>(len));
  is_raw ? raw_write(regnum, whole.data()) : cooked_write(regnum, whole.data());
}

void regcache::raw_write_part(int regnum, int offset, int len, const zek_byte *buf) {
  assert_regnum(regnum);
  write_part(regnum, offset, len, buf, true);
}

void regcache::cooked_write_part(int regnum, int offset, int len, const zek_byte *buf) {
  zek_assert_as(regnum >= 0 && regnum < m_descr->nr_cooked_registers,
                "regnum >= 0 && regnum < m_descr->nr_cooked_registers");
  write_part(regnum, offset, len, buf, false);
}

// Writes back through cooked_write, so the target is updated too. Only registers in the restore
// group that the snapshot holds as valid are written; the others keep their present value.
void regcache::restore(readonly_detached_regcache *src) {
  zek_assert_as(src != nullptr, "src != NULL");
  zek_assert_as(src->m_has_pseudo, "src->m_has_pseudo");
  // Register numbers and byte offsets come from the architecture's descriptor, so a snapshot of
  // another architecture would be misread.
  zek_assert_as(arch() == src->arch(), "zekarch == src->arch ()");
  for (int regnum = 0; regnum < m_descr->nr_cooked_registers; ++regnum) {
    if (!zekarch_register_reggroup_p(arch(), regnum, restore_reggroup)) continue;
    if (src->m_status[static_cast<size_t>(regnum)] == REG_VALID)
      cooked_write(regnum, src->register_bytes_ptr(regnum));
  }
}

// A map walk either supplies (in set) or collects (out set).
void regcache::transfer_register_map(const regset *set, int regnum, const zek_byte *in,
                                     zek_byte *out, size_t size) const {
  size_t offset = 0;
  // The cast serves the supply directions, which are entered from a non-const method; the collect
  // direction does not modify the cache.
  auto *self = const_cast<regcache *>(this);
  auto transfer = [&](int reg, size_t slot) {
    // Slot and register may differ in size, so only the shorter length moves. Collecting a 4-byte
    // register into an 8-byte slot writes 4 bytes and zeroes the other 4; a register wider than
    // its slot transfers only its first bytes.
    size_t len = std::min(slot, static_cast<size_t>(register_size(arch(), reg)));
    if (out != nullptr) {
      raw_collect_part(reg, 0, static_cast<int>(len), out + offset);
      std::memset(out + offset + len, 0, slot - len);
    } else if (in != nullptr) {
      self->raw_supply_part(reg, 0, static_cast<int>(len), in + offset);
    } else {
      // With no buffer in either direction, the selected registers are marked unavailable.
      self->supply_raw_register(reg, nullptr);
    }
  };
  // The map ends at an entry whose count is zero. The running offset must advance over skipped
  // entries as well, because positions in the buffer are implied by the entries before them.
  for (const regcache_map_entry *e = set->regmap; e->count != 0; ++e) {
    size_t slot = static_cast<size_t>(e->size);
    // A size of zero means the natural size of the entry's first register. A gap entry, with regno
    // -1, names no register to take a size from, so it has to give its own.
    if (slot == 0 && e->regno != -1) slot = static_cast<size_t>(register_size(arch(), e->regno));
    size_t span = static_cast<size_t>(e->count) * slot;
    if (e->regno == -1 || (regnum != -1 && (regnum < e->regno || regnum >= e->regno + e->count))) {
      offset += span;
      continue;
    }
    if (regnum == -1) {
      for (int r = e->regno; r < e->regno + e->count; ++r) {
        // Stops before a slot that would run past the buffer, so a short buffer transfers only the
        // slots that fit whole.
        if (offset + slot > size) break;
        transfer(r, slot);
        offset += slot;
      }
      continue;
    }
    // Steps directly to the wanted register's slot: in an entry starting at register 0 with 8-byte
    // slots, register 2 lies 16 bytes in. The walk then ends, so only the first entry covering the
    // register is used.
    offset += static_cast<size_t>(regnum - e->regno) * slot;
    if (offset + slot <= size) transfer(regnum, slot);
    return;
  }
}

void regcache::supply_register_map(const regset *set, int regnum, const void *buf, size_t size) {
  transfer_register_map(set, regnum, static_cast<const zek_byte *>(buf), nullptr, size);
}

void regcache::collect_register_map(const regset *set, int regnum, void *buf, size_t size) const {
  transfer_register_map(set, regnum, nullptr, static_cast<zek_byte *>(buf), size);
}

void supply_register_map(regcache *regs, const regset *set, int regnum, const void *buf,
                         size_t size) {
  regs->supply_register_map(set, regnum, buf, size);
}

void collect_register_map(const regcache *regs, const regset *set, int regnum, void *buf,
                          size_t size) {
  regs->collect_register_map(set, regnum, buf, size);
}

// ---------------------------------------------------------------------------
// Integers and the pc.

namespace {

// A register read raw or cooked as an integer; 0 unless valid.
template <typename T>
register_status read_register_integer(readable_regcache *regs, int regnum, T *val, bool raw) {
  // The register's own size sets the buffer length and the architecture its byte order. On any
  // status but valid the result is set to 0, so a caller must check the status to tell that from a
  // real zero.
  zek_assert_as(regs != nullptr, "regcache != NULL");
  std::vector<zek_byte> buf(static_cast<size_t>(register_size(regs->arch(), regnum)));
  register_status status =
      raw ? regs->raw_read(regnum, buf.data()) : regs->cooked_read(regnum, buf.data());
  int order = zekarch_byte_order(regs->arch());
  if (status != REG_VALID)
    *val = 0;
  else if constexpr (std::is_signed_v<T>)
    *val = bytes_to_signed_integer(buf.data(), buf.size(), order);
  else
    *val = bytes_to_unsigned_integer(buf.data(), buf.size(), order);
  return status;
}

template <typename T>
T read_register_integer_or_error(readable_regcache *regs, int regnum) {
  // Reads raw, so pseudo register numbers are not accepted, and turns an unavailable register into
  // an error for callers that cannot go on without the value.
  T v = 0;
  if (read_register_integer(regs, regnum, &v, true) == REG_UNAVAILABLE)
    raise_error_with_code(ERRCODE_UNAVAILABLE, "Register %d is not available", regnum);
  return v;
}

}  // namespace

register_status regcache_raw_read_signed(readable_regcache *regs, int regnum, LONGEST *val) {
  return read_register_integer(regs, regnum, val, true);
}

register_status regcache_raw_read_unsigned(readable_regcache *regs, int regnum, ULONGEST *val) {
  return read_register_integer(regs, regnum, val, true);
}

LONGEST regcache_raw_signed_or_error(readable_regcache *regs, int regnum) {
  return read_register_integer_or_error<LONGEST>(regs, regnum);
}

ULONGEST regcache_raw_unsigned_or_error(readable_regcache *regs, int regnum) {
  return read_register_integer_or_error<ULONGEST>(regs, regnum);
}

register_status regcache_cooked_read_signed(readable_regcache *regs, int regnum, LONGEST *val) {
  return read_register_integer(regs, regnum, val, false);
}

register_status regcache_cooked_read_unsigned(readable_regcache *regs, int regnum, ULONGEST *val) {
  return read_register_integer(regs, regnum, val, false);
}

namespace {

// Produces bytes of exactly the register's size, as raw_write and cooked_write take no length and
// read that many from the pointer.
std::vector<zek_byte> integer_image(zekarch *arch, int regnum, ULONGEST val, bool is_signed) {
  std::vector<zek_byte> buf(static_cast<size_t>(register_size(arch, regnum)));
  if (is_signed)
    signed_integer_to_bytes(buf.data(), buf.size(), zekarch_byte_order(arch),
                            static_cast<LONGEST>(val));
  else
    unsigned_integer_to_bytes(buf.data(), buf.size(), zekarch_byte_order(arch), val);
  return buf;
}

}  // namespace

void regcache_raw_write_signed(regcache *regs, int regnum, LONGEST val) {
  // The temporary vector lives until the end of the full expression, so its data stays valid
  // throughout the write.
  regs->raw_write(regnum,
                  integer_image(regs->arch(), regnum, static_cast<ULONGEST>(val), true).data());
}

void regcache_raw_write_unsigned(regcache *regs, int regnum, ULONGEST val) {
  regs->raw_write(regnum, integer_image(regs->arch(), regnum, val, false).data());
}

void regcache_cooked_write_signed(regcache *regs, int regnum, LONGEST val) {
  regs->cooked_write(regnum,
                     integer_image(regs->arch(), regnum, static_cast<ULONGEST>(val), true).data());
}

void regcache_cooked_write_unsigned(regcache *regs, int regnum, ULONGEST val) {
  regs->cooked_write(regnum, integer_image(regs->arch(), regnum, val, false).data());
}

// An architecture's own hook takes precedence. The fallback uses a cooked read, so the pc may be a
// pseudo register, and strips the non-address bits; the hook's result is returned as it is.
CORE_ADDR regcache_read_pc(readable_regcache *regs) {
  zekarch *arch = regs->arch();
  if (zekarch_read_pc_p(arch)) return zekarch_read_pc(arch, regs);
  int pc = zekarch_pc_regnum(arch);
  if (pc < 0)
    raise_internal_error(zek_source_file, __LINE__, "regcache_read_pc: Unable to find PC");
  ULONGEST raw = 0;
  if (regcache_cooked_read_unsigned(regs, pc, &raw) == REG_UNAVAILABLE)
    raise_error_with_code(ERRCODE_UNAVAILABLE, "PC register is not available");
  return zekarch_addr_bits_remove(arch, raw);
}

// Prefers the architecture's hook, then the pc register, and treats having neither as an internal
// error.
void regcache_write_pc(regcache *regs, CORE_ADDR pc) {
  zekarch *arch = regs->arch();
  if (zekarch_write_pc_p(arch))
    zekarch_write_pc(arch, regs, pc);
  else if (zekarch_pc_regnum(arch) >= 0)
    regcache_cooked_write_unsigned(regs, zekarch_pc_regnum(arch), pc);
  else
    raise_internal_error(zek_source_file, __LINE__, "regcache_write_pc: Unable to update PC");
  // Cached frames were worked out from the old pc, so they are dropped whichever way it was
  // written.
  frame_cache_hooks().reinit_frame_cache();
}

// Returns the existing cache if thread and architecture both match; aspace is then ignored and
// matters only for a new cache. The table keeps ownership, so callers must not delete the result
// or hold it across an invalidation.
regcache *find_or_create_regcache_for_ptid(const ptid_t &ptid, zekarch *arch,
                                           const address_space *aspace) {
  regcache_state &s = cache_state();
  auto [first, last] = s.caches.equal_range(ptid);
  for (auto it = first; it != last; ++it)
    if (it->second->arch() == arch) return it->second.get();
  auto fresh = std::make_unique<regcache>(arch, aspace);
  fresh->set_ptid(ptid);
  return s.caches.emplace(ptid, std::move(fresh))->second.get();
}

regcache *find_or_create_regcache_for_target(const ptid_t &ptid, zekarch *arch) {
  // The thread's address space, so that breakpoints are matched in it.
  return find_or_create_regcache_for_ptid(ptid, arch, top_target_thread_address_space(ptid));
}

regcache *find_or_create_regcache(const ptid_t &ptid) {
  regcache_state &s = cache_state();
  // The target is asked for its architecture only when the thread differs from the last one, or
  // after the memo was cleared; repeated lookups for one thread reuse the answer.
  if (!s.have_memo || !(s.memo_ptid == ptid)) {
    s.have_memo = true;
    s.memo_ptid = ptid;
    s.memo_arch = target_zekarch();
  }
  return find_or_create_regcache_for_target(ptid, s.memo_arch);
}

regcache *regcache_for_ptid(const ptid_t &ptid) { return find_or_create_regcache(ptid); }

regcache *current_thread_regcache() { return find_or_create_regcache(inferior_ptid); }

// Destroys the matching caches, so pointers obtained earlier for those threads dangle afterwards.
// Unsaved state is not at stake, as raw_write sends its changes to the target at once.
void invalidate_regcaches_of_ptid(const ptid_t &filter) {
  regcache_state &s = cache_state();
  std::erase_if(s.caches, [&](const auto &entry) { return entry.first.matches(filter); });
  // The thread may come back with another architecture, so the memo is forgotten along with its
  // caches.
  if (s.have_memo && s.memo_ptid.matches(filter)) {
    s.have_memo = false;
    s.memo_arch = nullptr;
  }
  // Frames are built from the current thread's registers, so they need rebuilding only when that
  // thread is affected.
  if (inferior_ptid.matches(filter)) frame_cache_hooks().reinit_frame_cache();
}

void invalidate_all_regcaches() { invalidate_regcaches_of_ptid(minus_one_ptid); }

size_t live_regcache_count() { return cache_state().caches.size(); }

namespace {

void flushregs_command(const char *, int from_tty) {
  invalidate_all_regcaches();
  if (from_tty) printf_paged(zek_stdout, "Register cache flushed.\n");
}

// Re-keys a thread's caches when its id changes, keeping their contents and addresses. The key and
// the id inside the cache must change together, since target requests made for a cache rely on its
// own id.
void ptid_changed(const ptid_t &old_ptid, const ptid_t &new_ptid) {
  auto &caches = cache_state().caches;
  // The caches are moved out first because inserting while walking the range could rehash the
  // table and invalidate the iterators.
  std::vector<std::unique_ptr<regcache>> moved;
  auto [first, last] = caches.equal_range(old_ptid);
  for (auto it = first; it != last; ++it) moved.push_back(std::move(it->second));
  caches.erase(old_ptid);
  for (std::unique_ptr<regcache> &r : moved) {
    r->set_ptid(new_ptid);
    caches.emplace(new_ptid, std::move(r));
  }
}

}  // namespace

void _initialize_regcache() {
  regcache_descr_handle();
  // A change of target makes the cached values meaningless, so every thread's cache is dropped.
  zek::observers::events.target_changed.add_observer(
      [](target_ops *) { invalidate_all_regcaches(); });
  zek::observers::events.thread_ptid_changed.add_observer(ptid_changed);
  add_command("flushregs", class_internals, flushregs_command,
              "Force zek to flush its register cache (maintainer command).", &cli_lists.cmdlist);
}

regcache *thread_regcache(thread_info *thread) { return find_or_create_regcache(thread->ptid); }

// The architecture hooks' defaults that work on a register cache.

void skip_permanent_breakpoint_default(regcache *regs) {
  // Steps over a breakpoint instruction that is part of the program by moving the pc past it. The
  // hook takes the pc by pointer and may adjust it, so the sum uses the adjusted value; from
  // 0x1000 with length 1 the pc becomes 0x1001.
  zekarch *arch = regs->arch();
  CORE_ADDR pc = regcache_read_pc(regs);
  int len = 0;
  zekarch_breakpoint_from_pc(arch, &pc, &len);
  regcache_write_pc(regs, pc + static_cast<CORE_ADDR>(len));
}

void guess_tracepoint_registers_default(zekarch *arch, regcache *regs, CORE_ADDR addr) {
  int pc = zekarch_pc_regnum(arch);
  // Supplying works on raw registers alone, so an architecture with no pc register, or with a
  // pseudo one, gets no guess.
  if (pc < 0 || pc >= zekarch_num_regs(arch)) return;
  int size = register_size(arch, pc);
  std::vector<zek_byte> buf(static_cast<size_t>(size));
  unsigned_integer_to_bytes(buf.data(), buf.size(), zekarch_byte_order(arch), addr);
  // Only the cache is filled in; nothing is sent to the target.
  regs->supply_raw_register(pc, buf.data());
}

// The order of the tests matters: a register without a name belongs to no group, not even the one
// for all registers. The general group is whatever is neither float nor vector, and a group not
// listed here gives 0.
int default_register_group_membership(zekarch *arch, int regnum, const reggroup *group) {
  const char *name = zekarch_register_name(arch, regnum);
  if (name == nullptr || *name == '\0') return 0;
  if (group == all_reggroup) return 1;
  type *t = register_type(arch, regnum);
  bool is_float = TYPE_CODE(t) == TYPE_CODE_FLT || TYPE_CODE(t) == TYPE_CODE_DECFLOAT;
  bool is_vector = TYPE_VECTOR(t);
  if (group == float_reggroup) return is_float;
  if (group == vector_reggroup) return is_vector;
  if (group == general_reggroup) return !is_float && !is_vector;
  // Only raw registers are saved and restored by default, because pseudo registers are derived
  // from them and follow once the raw values are back.
  if (group == save_reggroup || group == restore_reggroup) return regnum < zekarch_num_regs(arch);
  return 0;
}
