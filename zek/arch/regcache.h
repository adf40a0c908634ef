// The register cache: a per-architecture layout of raw and pseudo
// registers, buffers holding their bytes and one status byte each, read
// and write through the architecture's hooks, thread caches in front of
// the target stack, and read-only snapshots written back with restore.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zeksupport/ptid.h"

struct address_space;
struct thread_info;

// The layout of one architecture's registers, packed in number order.
struct regcache_descr {
  zekarch *arch = nullptr;
  long raw_bytes_total = 0;
  int nr_cooked_registers = 0;
  long cooked_bytes_total = 0;
  std::vector<long> offset_of;
  std::vector<long> size_of;
  std::vector<type *> type_of;
};

regcache_descr *regcache_descr_of(zekarch *arch);
type *register_type(zekarch *arch, int regnum);
int register_size(zekarch *arch, int regnum);

// One block of registers inside a foreign buffer: count (0 ends a map),
// first register (-1 skips padding), slot size (0: the register's size).
struct regcache_map_entry {
  int count;
  int regno;
  int size;
};

// A register set: its map.
struct regset {
  const regcache_map_entry *regmap;
};

using register_read_ftype = std::function<register_status(int regnum, zek_byte *buf)>;

class reg_buffer_common {
 public:
  virtual ~reg_buffer_common() = default;
  virtual register_status register_status_of(int regnum) const = 0;
  virtual void supply_raw_register(int regnum, const void *buf) = 0;
  virtual void raw_collect(int regnum, void *buf) const = 0;
  virtual bool raw_compare(int regnum, const void *buf, int offset) const = 0;
};

class reg_buffer : public reg_buffer_common {
 public:
  reg_buffer(zekarch *arch, bool has_pseudo);
  zekarch *arch() const;
  zek_byte *register_bytes_ptr(int regnum) const;

  register_status register_status_of(int regnum) const override;
  void supply_raw_register(int regnum, const void *buf) override;
  void raw_collect(int regnum, void *buf) const override;
  bool raw_compare(int regnum, const void *buf, int offset) const override;

  void supply_raw_integer(int regnum, const zek_byte *bytes, int length, bool is_signed);
  void supply_raw_zeroed(int regnum);
  void raw_supply_part(int regnum, int offset, int len, const zek_byte *in);
  void collect_raw_integer(int regnum, zek_byte *out, int length, bool is_signed) const;
  void raw_collect_part(int regnum, int offset, int len, zek_byte *out) const;
  void invalidate(int regnum);

  int num_raw_registers() const;

 protected:
  void assert_regnum(int regnum) const;
  // Fills the buffer from a read function, for snapshots.
  void save(const register_read_ftype &read);

  regcache_descr *m_descr;
  bool m_has_pseudo;
  std::unique_ptr<zek_byte[]> m_contents;
  std::unique_ptr<register_status[]> m_status;

  friend class regcache;
  friend class readonly_detached_regcache;
};

class readable_regcache : public reg_buffer {
 public:
  using reg_buffer::reg_buffer;

  register_status raw_read(int regnum, zek_byte *buf);
  register_status cooked_read(int regnum, zek_byte *buf);
  value *cooked_read_value(int regnum);
  register_status raw_read_part(int regnum, int offset, int len, zek_byte *buf);
  register_status cooked_read_part(int regnum, int offset, int len, zek_byte *buf);

 protected:
  // Brings a raw register up to date before it is read.
  virtual void refresh_raw_register(int regnum) = 0;
  register_status read_part(int regnum, int offset, int len, zek_byte *out, bool is_raw);
};

class detached_regcache : public readable_regcache {
 public:
  detached_regcache(zekarch *arch, bool has_pseudo) : readable_regcache(arch, has_pseudo) {}

 protected:
  void refresh_raw_register(int) override {}
};

class readonly_detached_regcache : public readable_regcache {
 public:
  explicit readonly_detached_regcache(regcache &src);
  readonly_detached_regcache(zekarch *arch, const register_read_ftype &read);

 protected:
  void refresh_raw_register(int) override {}
};

class regcache : public detached_regcache {
 public:
  regcache(zekarch *arch, const address_space *aspace);

  const address_space *aspace() const { return m_address_space; }
  ptid_t ptid() const;
  void set_ptid(const ptid_t &ptid) { m_ptid = ptid; }
  // The ptid as held, minus-one included.
  const ptid_t &raw_ptid() const { return m_ptid; }

  void raw_write(int regnum, const zek_byte *buf);
  void cooked_write(int regnum, const zek_byte *buf);
  void raw_write_part(int regnum, int offset, int len, const zek_byte *buf);
  void cooked_write_part(int regnum, int offset, int len, const zek_byte *buf);
  void restore(readonly_detached_regcache *src);

  void supply_register_map(const regset *set, int regnum, const void *buf, size_t size);
  void collect_register_map(const regset *set, int regnum, void *buf, size_t size) const;

 protected:
  void refresh_raw_register(int regnum) override;

 private:
  void write_part(int regnum, int offset, int len, const zek_byte *in, bool is_raw);
  void transfer_register_map(const regset *set, int regnum, const zek_byte *in, zek_byte *out,
                             size_t size) const;

  const address_space *m_address_space;
  ptid_t m_ptid = minus_one_ptid;
};

int buffer_register_size(const reg_buffer *buf, int regnum);
int buffer_raw_register_count(const reg_buffer *buf);

// Integers of registers in the architecture's byte order.
// The register cache of a thread.
regcache *thread_regcache(thread_info *thread);

register_status regcache_raw_read_signed(readable_regcache *regs, int regnum, LONGEST *val);
register_status regcache_raw_read_unsigned(readable_regcache *regs, int regnum, ULONGEST *val);
LONGEST regcache_raw_signed_or_error(readable_regcache *regs, int regnum);
ULONGEST regcache_raw_unsigned_or_error(readable_regcache *regs, int regnum);
register_status regcache_cooked_read_signed(readable_regcache *regs, int regnum, LONGEST *val);
register_status regcache_cooked_read_unsigned(readable_regcache *regs, int regnum, ULONGEST *val);
void regcache_raw_write_signed(regcache *regs, int regnum, LONGEST val);
void regcache_raw_write_unsigned(regcache *regs, int regnum, ULONGEST val);
void regcache_cooked_write_signed(regcache *regs, int regnum, LONGEST val);
void regcache_cooked_write_unsigned(regcache *regs, int regnum, ULONGEST val);

void supply_register_map(regcache *regs, const regset *set, int regnum, const void *buf,
                         size_t size);
void collect_register_map(const regcache *regs, const regset *set, int regnum, void *buf,
                          size_t size);

CORE_ADDR regcache_read_pc(readable_regcache *regs);
void regcache_write_pc(regcache *regs, CORE_ADDR pc);

// Thread caches.
regcache *find_or_create_regcache_for_ptid(const ptid_t &ptid, zekarch *arch,
                                           const address_space *aspace);
regcache *find_or_create_regcache_for_target(const ptid_t &ptid, zekarch *arch);
regcache *find_or_create_regcache(const ptid_t &ptid);
regcache *regcache_for_ptid(const ptid_t &ptid);
regcache *current_thread_regcache();
void invalidate_regcaches_of_ptid(const ptid_t &filter);
void invalidate_all_regcaches();
// How many thread caches exist (tests).
size_t live_regcache_count();

void _initialize_regcache();
void _initialize_regcache_dump();

// The remote protocol's layout of the raw registers, for "maintenance print
// remote-registers"; the remote client installs it.
class remote_register_map {
 public:
  virtual ~remote_register_map() = default;
  // The remote number and register-packet offset of REGNUM: false when the
  // register is not in the packet.
  virtual bool number_and_offset(zekarch *arch, int regnum, int *remote_number, long long *offset);
};
remote_register_map &remote_register_map_hooks();
