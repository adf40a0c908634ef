// The record-core target: a log restored from a core file's log section,
// replayed over private copies of the core's registers and sections, and
// saving a log as a core file with its log section.  The log section is
// read entry by entry with every number checked against what is left, so
// a hostile file gets the format error before anything is allocated.
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/record/record_full.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/infrun/infrun.h"
#include "zek/support/ui.h"
#include "zek/target/corefile.h"
#include "zek/arch/bp_target_info.h"
#include "zek/target/exec.h"
#include "zek/target/gcore.h"
#include "zeksupport/attributes.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr char zek_source_file[] = "zek/record-full";
// The first four bytes of a log section, stored big-endian. record_full_save writes it at offset
// 0, and record_full_read_log refuses a section that doesn't start with it.
constexpr uint32_t record_full_file_magic = 0x20091016;

// Section buffers come from the vof library as raw allocations and are released with free, so a
// plain unique_ptr, which uses delete, would be the wrong owner.
struct free_buffer {
  void operator()(uint8_t *p) const { std::free(p); }
};

// A private, writable image of one whole core section, made on the first write to it. It is found
// again by the section pointer, so it must not outlive the file that owns the section.
struct section_copy {
  vof_section *section;
  std::unique_ptr<uint8_t, free_buffer> buffer;
};

// What the replay works on in place of a process. Registers are filled in once at opening,
// sections map addresses to parts of the core file, and copies holds just the sections written so
// far. The pointer to the registers is null until record_full_core_open_1 has run and again after
// record_full_core_release.
struct core_state {
  std::unique_ptr<detached_regcache> registers;
  std::vector<target_section> sections;
  std::list<section_copy> copies;
};

core_state &core() {
  static core_state s;
  return s;
}

void trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void trace(const char *fmt, ...) {
  if (record_debug() == 0) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

class record_full_core_target final : public record_full_base_target {
 public:
  const target_identity &identity() const override {
    static const target_identity id{"record-core", "Process record and replay target",
                                    "Log program while executing and replay execution from log."};
    return id;
  }
  bool supplies_execution(ptid_t) override { return true; }
  // The core target beneath keeps no address space; breakpoints are
  // matched in the inferior's.
  address_space *thread_address_space(ptid_t) override { return current_inferior()->aspace; }
  void disconnect(const char *args, int from_tty) override {
    record_disconnect(this, args, from_tty);
  }
  // Nothing executes here. The step flag and direction are left in the shared run state, and the
  // direction is taken from run_control at the moment of the resume.
  void resume(ptid_t, int step, zek_signal) override {
    record_full_run_state &r = record_full_run();
    r.resume_step = step;
    r.resumed = 1;
    r.direction = static_cast<exec_direction_kind>(::run_control.execution_direction);
  }
  void kill() override {
    trace("Process record: record_full_core_kill\n");
    remove_target_from_stack(this);
  }
  // Registers are answered from the private copy, not from the core target beneath, so values
  // changed by replay stay visible. With no copy yet, regs is left untouched. A negative regno
  // means all registers.
  void fetch_registers(regcache *regs, int regno) override {
    detached_regcache *saved = core().registers.get();
    if (saved == nullptr) return;
    std::vector<zek_byte> buf(16);
    auto supply = [&](int r) {
      // Registers differ in size, so the one buffer is resized for each before the raw bytes pass
      // through it.
      buf.resize(static_cast<size_t>(register_size(regs->arch(), r)));
      saved->raw_collect(r, buf.data());
      regs->supply_raw_register(r, buf.data());
    };
    if (regno < 0) {
      for (int r = 0; r < zekarch_num_regs(regs->arch()); ++r) supply(r);
    } else {
      supply(regno);
    }
  }
  void prepare_to_store(regcache *) override {}
  void store_registers(regcache *regs, int regno) override {
    // Register writes are refused unless operation_disabled is set, so an ordinary store raises an
    // error while a store made under that flag reaches the private copy.
    if (!record_full_log().operation_disabled)
      raise_error("You can't do that without a process to debug.");
    detached_regcache *saved = core().registers.get();
    // A store of all registers at once (negative regno) is ignored; just single-register stores
    // change the copy.
    if (saved == nullptr || regno < 0) return;
    std::vector<zek_byte> buf(static_cast<size_t>(register_size(regs->arch(), regno)));
    regs->raw_collect(regno, buf.data());
    saved->supply_raw_register(regno, buf.data());
  }
  // Insertion and removal report success without touching memory, so the section images keep their
  // recorded bytes.
  int insert_breakpoint(zekarch *, bp_target_info *) override { return 0; }
  int remove_breakpoint(zekarch *, bp_target_info *, remove_bp_reason) override { return 0; }
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;

 protected:
  bool replays_only() const override { return true; }
};

// Memory is served section by section. A read comes from the private copy if there is one and
// otherwise from the target beneath; a write goes to the private copy, so the core file itself
// stays unchanged. Requests for other objects pass straight down.
target_xfer_status record_full_core_target::xfer_partial(target_object object, const char *annex,
                                                         zek_byte *readbuf,
                                                         const zek_byte *writebuf, ULONGEST offset,
                                                         ULONGEST len, ULONGEST *xfered_len) {
  if (object != TARGET_OBJECT_MEMORY)
    return target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  if (writebuf != nullptr && !record_full_log().operation_disabled)
    raise_error("You can't do that without a process to debug.");
  core_state &s = core();
  const target_section *hit = nullptr;
  // The ranges are half-open and the first match wins, so an address equal to endaddr belongs to
  // another section or to none.
  for (const target_section &t : s.sections)
    if (offset >= t.addr && offset < t.endaddr) {
      hit = &t;
      break;
    }
  if (hit == nullptr) return TARGET_XFER_E_IO;
  // A transfer stops at the section's end, and the caller learns the shorter length from
  // xfered_len. For a section from 0x1000 to 0x2000, a request for 0x40 bytes at 0x1ff0 moves
  // 0x10.
  ULONGEST n = std::min<ULONGEST>(len, hit->endaddr - offset);
  vof_section *sec = hit->the_section;
  // A section with no bytes in the file reads as zeros. A write to it is reported as done but its
  // data is dropped.
  if ((sec->flags & HAS_CONTENTS) == 0 || (sec->flags & CONSTRUCTOR) != 0) {
    if (readbuf != nullptr) std::memset(readbuf, 0, n);
    *xfered_len = n;
    return TARGET_XFER_MOVED;
  }
  const ULONGEST at = offset - hit->addr;
  auto copy = s.copies.begin();
  while (copy != s.copies.end() && copy->section != sec) ++copy;
  if (writebuf != nullptr) {
    // The first write loads the entire section, because later reads of any part of it will come
    // from this copy rather than from the file.
    if (copy == s.copies.end()) {
      uint8_t *buffer = nullptr;
      if (!vof_read_section_into_new_buffer(sec->owner, sec, &buffer)) {
        // The buffer is not yet owned by a section_copy on this path, so it is freed by hand; free
        // accepts null.
        std::free(buffer);
        return TARGET_XFER_END;
      }
      s.copies.push_front({sec, std::unique_ptr<uint8_t, free_buffer>(buffer)});
      copy = s.copies.begin();
    }
    std::memcpy(copy->buffer.get() + at, writebuf, n);
  } else {
    // An untouched section still matches the file, so the read goes below, with the length already
    // clipped to this section.
    if (copy == s.copies.end())
      return target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, n, xfered_len);
    std::memcpy(readbuf, copy->buffer.get() + at, n);
  }
  *xfered_len = n;
  return TARGET_XFER_MOVED;
}

// Reads the log section entry by entry.
class log_reader {
 public:
  log_reader(vof *file, vof_section *section) : m_file(file), m_section(section) {}
  bool at_end() const { return m_offset >= m_section->size; }
  uint64_t offset() const { return m_offset; }
  // The at_end test comes first because the subtraction is unsigned and would wrap if the offset
  // were past the size.
  uint64_t left() const { return at_end() ? 0 : m_section->size - m_offset; }
  void read(void *buf, size_t n) {
    // The offset moves on only after a successful read. A field cut short by the end of the
    // section therefore ends in an error, not in a partial value.
    if (!vof_get_section_contents(m_file, m_section, buf, static_cast<file_ptr>(m_offset), n))
      raise_error("Failed to read %d bytes from core file %s ('%s').", static_cast<int>(n),
                  vof_file_name(m_file), vof_error_text(vof_last_error()));
    m_offset += n;
  }
  // Numbers are big-endian whatever the host is: bytes 00 00 01 02 give 258.
  uint32_t u32() {
    uint8_t b[4];
    read(b, 4);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  }
  uint64_t u64() {
    // The high half is read in its own statement because C++ doesn't fix the order in which the
    // two operands of | are evaluated, and each u32 call advances the offset.
    uint64_t hi = u32();
    return hi << 32 | u32();
  }

 private:
  vof *m_file;
  vof_section *m_section;
  uint64_t m_offset = 0;
};

[[noreturn]] void format_error(vof *file) {
  raise_error("Version mis-match or file format error in core file %s.", vof_file_name(file));
}

// Reads the entries into the pending list; on error frees them.
void read_log_entries(log_reader &in, vof *file, zekarch *arch) {
  record_full_log_state &s = record_full_log();
  for (;;) {
    // The end of the section is accepted only here, between entries; inside an entry it makes a
    // read fail.
    if (in.at_end()) return;
    uint8_t tag;
    in.read(&tag, 1);
    switch (tag) {
      case record_full_reg: {
        uint32_t regno = in.u32();
        // The comparison is unsigned, so a stored number that would be negative as an int is
        // rejected too.
        if (regno >= static_cast<uint32_t>(zekarch_num_regs(arch))) format_error(file);
        // The register's length is not in the log; it comes from arch. With a different
        // architecture the reader would lose its place at the first register whose size differs.
        int len = register_size(arch, static_cast<int>(regno));
        if (len < 0 || static_cast<uint64_t>(len) > in.left()) format_error(file);
        record_full_entry *rec = record_full_reg_alloc(static_cast<int>(regno), len);
        // The entry joins the pending list before its value is read, so that if the read fails,
        // the handler in record_full_read_log frees it with the rest.
        record_full_arch_list_add(rec);
        in.read(record_full_get_loc(rec), static_cast<size_t>(len));
        trace("  Reading register %d (1 plus %lu plus %d bytes)\n", rec->num, 4ul, len);
        break;
      }
      case record_full_mem: {
        int32_t len = static_cast<int32_t>(in.u32());
        CORE_ADDR addr = in.u64();
        // Both fixed fields are already consumed, so left() counts just what can still hold the
        // value. A stored length of 0xffffffff becomes -1 and is refused, as is 100 with 60 bytes
        // left.
        if (len < 0 || static_cast<uint64_t>(len) > in.left()) format_error(file);
        record_full_entry *rec = record_full_mem_alloc(addr, len);
        record_full_arch_list_add(rec);
        in.read(record_full_get_loc(rec), static_cast<size_t>(len));
        trace("  Reading memory %s (1 plus %lu plus %lu plus %d bytes)\n",
              prefixed_hex_string(addr), 8ul, 4ul, len);
        break;
      }
      case record_full_end: {
        record_full_entry *rec = record_full_end_alloc();
        record_full_arch_list_add(rec);
        rec->sigval = static_cast<zek_signal>(in.u32());
        rec->insn_num = in.u32();
        // insn_num counts the end entries, one per instruction, while insn_count takes the number
        // stored in the latest one. The two differ when the saved log did not start at its first
        // instruction.
        ++s.insn_num;
        s.insn_count = rec->insn_num;
        trace("  Reading record_full_end (1 + %lu + %lu bytes), offset == %s\n", 4ul, 4ul,
              prefixed_hex_string(in.offset()));
        break;
      }
      default:
        raise_error("Bad entry type in core file %s.", vof_file_name(file));
    }
  }
}

void restore_log() {
  record_full_log_state &s = record_full_log();
  // The restored entries are hung directly on first.next, so a log already there would be lost.
  zek_assert_as(s.first.next == nullptr, "record_full_first.next == NULL");
  trace("Restoring recording from core file.\n");
  vof_section *section = vof_section_by_name(core_vof, "null0");
  trace("Find precord section %s.\n", section != nullptr ? "succeeded" : "failed");
  if (section == nullptr) return;
  trace("%s", section->name);
  record_full_read_log(core_vof, section, current_thread_regcache()->arch());
}

// The encoded size of an entry in the log section.
uint64_t encoded_size(const record_full_entry *rec) {
  // These sizes must match what encode produces, because the section is sized from them before any
  // entry is written. Each is one tag byte plus the fixed fields: 4+4 for an end, 4 for a
  // register, 4+8 for memory, then the value.
  switch (rec->type) {
    case record_full_end:
      return 9;
    case record_full_reg:
      return 5 + static_cast<uint64_t>(rec->len);
    case record_full_mem:
      return 13 + static_cast<uint64_t>(rec->len);
  }
  return 0;
}

// Most significant byte first, the order log_reader::u32 expects: 258 becomes 00 00 01 02.
void put32(std::vector<uint8_t> &out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Builds one entry as the tag, the fixed fields and the value bytes, in the order read_log_entries
// takes them. An end entry has no value and returns early. The value is whatever the entry holds
// at the moment of the call, so the caller must have the replay position just before it.
std::vector<uint8_t> encode(record_full_entry *rec) {
  std::vector<uint8_t> out;
  out.push_back(rec->type);
  switch (rec->type) {
    case record_full_reg:
      trace("  Writing register %d (1 plus %lu plus %d bytes)\n", rec->num, 4ul, rec->len);
      put32(out, rec->num);
      break;
    case record_full_mem:
      trace("  Writing memory %s (1 plus %lu plus %lu plus %d bytes)\n",
            prefixed_hex_string(rec->addr), 8ul, 4ul, rec->len);
      put32(out, static_cast<uint32_t>(rec->len));
      put32(out, static_cast<uint32_t>(rec->addr >> 32));
      put32(out, static_cast<uint32_t>(rec->addr));
      break;
    case record_full_end:
      trace("  Writing record_full_end (1 + %lu + %lu bytes)\n", 4ul, 4ul);
      put32(out, static_cast<uint32_t>(rec->sigval));
      put32(out, static_cast<uint32_t>(rec->insn_num));
      return out;
  }
  const zek_byte *value = record_full_get_loc(rec);
  out.insert(out.end(), value, value + rec->len);
  return out;
}

}  // namespace

// The order matters: the core file has to be open before record_full_open looks for a log to
// restore.
void record_full_restore_command(const char *args, int from_tty) {
  core_file_command(args, from_tty);
  record_full_open(args, from_tty);
}

void record_full_read_log(vof *file, vof_section *section, zekarch *arch) {
  record_full_log_state &s = record_full_log();
  log_reader in(file, section);
  // The length test runs first, so a section shorter than the magic gets the format error and not
  // a read error.
  if (in.left() < 4 || in.u32() != record_full_file_magic) format_error(file);
  trace("  Reading 4-byte magic cookie RECORD_FULL_FILE_MAGIC (0x%s)\n",
        hex_digits_string(record_full_file_magic, 8));
  // Entries are gathered on the pending list and joined to the log only after the whole section
  // has been read, so a bad entry can't leave half a log behind.
  s.arch_list_head = s.arch_list_tail = nullptr;
  s.insn_num = 0;
  try {
    read_log_entries(in, file, arch);
  } catch (...) {
    if (s.arch_list_tail != nullptr) record_full_free_list(s.arch_list_tail);
    s.arch_list_head = s.arch_list_tail = nullptr;
    s.insn_num = 0;
    s.insn_count = 0;
    throw;
  }
  if (s.arch_list_head != nullptr) {
    // The pending entries go behind the permanent head entry, linked both ways so that replay can
    // walk back to it.
    s.first.next = s.arch_list_head;
    s.arch_list_head->prev = &s.first;
  }
  s.arch_list_head = s.arch_list_tail = nullptr;
  // The position starts at the head, before the first entry, which matches the memory and
  // registers that record_full_save puts in the core file.
  s.list = &s.first;
  // The limit is raised to fit the restored log: with a limit of 1000 and 1500 instructions read,
  // it becomes 1500. A higher limit is kept.
  if (s.insn_num > s.insn_max_num) {
    s.insn_max_num = s.insn_num;
    report_warning("Auto increase record/replay buffer limit to %u.", s.insn_max_num);
  }
}

target_ops &the_record_full_core_target() {
  static record_full_core_target t;
  return t;
}

void record_full_core_open_1() {
  regcache *regs = current_thread_regcache();
  // The registers must be fetched before the push below. Afterwards the request would reach this
  // target, which answers from the very copy being filled here.
  target_fetch_registers(regs, -1);
  zekarch *arch = regs->arch();
  core_state &s = core();
  s.registers = std::make_unique<detached_regcache>(arch, false);
  std::vector<zek_byte> buf;
  for (int r = 0; r < zekarch_num_regs(arch); ++r) {
    buf.resize(static_cast<size_t>(register_size(arch, r)));
    // Registers the core can't supply are left out of the copy instead of being stored with
    // meaningless bytes.
    if (regs->raw_read(r, buf.data()) == REG_VALID) s.registers->supply_raw_register(r, buf.data());
  }
  s.sections.clear();
  section_table_from_file(core_vof, s.sections);
  push_target_onto_stack(&the_record_full_core_target());
  try {
    // Restoring comes after the push, so an error has to take the target off the stack again
    // before it goes on to the caller.
    restore_log();
  } catch (...) {
    remove_target_from_stack(&the_record_full_core_target());
    throw;
  }
  printf_unpaged(zek_stdout, "Restored records from core file %s.\n", vof_file_name(core_vof));
  print_stack_frame_safe(get_selected_frame(nullptr), true, SRC_AND_LOC, true);
}

// Drops the copies and the section table, which point into the core file, along with the
// registers. Calling it when nothing is loaded does no harm.
void record_full_core_release() {
  core_state &s = core();
  s.registers.reset();
  s.sections.clear();
  s.copies.clear();
}

// Rewinds to the start of the log, writes the core image as it was there, then walks forward,
// writing each entry just before replaying it. The session's replay position is put back at the
// end, on success or error.
void record_full_save(target_ops *, const char *filename) {
  trace("Saving execution log to core file '%s'\n", filename);
  core_output_file out(filename);
  vof *obfd = out.file();
  record_full_log_state &s = record_full_log();
  record_full_entry *const saved_position = s.list;
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  // Replaying entries changes registers and memory, which must not be logged as new entries. The
  // guard is declared before restorer, so it is destroyed later and also covers the walk back to
  // the saved position.
  record_full_suspend_logging_guard guard;

  // Back to the start: every entry then holds its forward value.
  while (s.list != &s.first) {
    // s.list is the newest entry in effect, so it is undone first and the position then moves to
    // the one before. The head entry stops the loop and is not executed.
    record_full_exec_entry(regs, arch, s.list);
    s.list = s.list->prev;
  }
  // Wherever an error leaves the replay, it goes back to where it was.
  struct restore_position {
    record_full_entry *target;
    regcache *regs;
    zekarch *arch;
    ~restore_position() {
      record_full_log_state &st = record_full_log();
      try {
        // Searching forward from the current position tells which way to go. With five entries and
        // a saved position at 3, a complete save ends at 5 and undoes 5 and 4; an error with the
        // position at 1 replays 2 and 3.
        record_full_entry *p = st.list;
        while (p != nullptr && p != target) p = p->next;
        if (p == target) {
          while (st.list != target && st.list->next != nullptr) {
            // Going forward, the position moves first and the entry is then executed; going back,
            // the order is reversed. Either way s.list ends on the last entry in effect.
            st.list = st.list->next;
            record_full_exec_entry(regs, arch, st.list);
          }
        } else {
          while (st.list != target && st.list->prev != nullptr) {
            record_full_exec_entry(regs, arch, st.list);
            st.list = st.list->prev;
          }
        }
      } catch (...) {
      }
    }
  } restorer{saved_position, regs, arch};

  // The count starts with the magic's four bytes. An 8-byte register, a 4-byte memory entry and an
  // end make 4 + 13 + 17 + 9 = 43.
  uint64_t size = 4;
  for (record_full_entry *p = s.first.next; p != nullptr; p = p->next) size += encoded_size(p);
  vof_section *section =
      vof_new_section_always_with_flags(obfd, "precord", HAS_CONTENTS | READONLY);
  if (section == nullptr)
    raise_error("Failed to create 'precord' section for corefile %s: %s", filename,
                vof_error_text(vof_last_error()));
  // The size has to be fixed before any contents are written to the file, which is why the log is
  // measured in a pass of its own.
  if (!vof_set_section_size(section, size))
    raise_error("Failed to create 'precord' section for corefile %s: %s", filename,
                vof_error_text(vof_last_error()));
  section->vma = 0;
  section->lma = 0;
  section->alignment_power = 0;

  // This runs while the replay stands at the start of the log, so the saved memory and registers
  // are those from which the entries can be replayed forward.
  write_core_file_contents(obfd);

  auto write_bytes = [&](const std::vector<uint8_t> &bytes, uint64_t at) {
    if (!vof_set_section_contents(obfd, section, bytes.data(), static_cast<file_ptr>(at),
                                  bytes.size()))
      raise_error("Failed to write %d bytes to core file %s ('%s').",
                  static_cast<int>(bytes.size()), vof_file_name(obfd),
                  vof_error_text(vof_last_error()));
  };
  std::vector<uint8_t> magic;
  put32(magic, record_full_file_magic);
  trace("  Writing 4-byte magic cookie RECORD_FULL_FILE_MAGIC (0x%s)\n",
        hex_digits_string(record_full_file_magic, 8));
  write_bytes(magic, 0);
  uint64_t offset = 4;
  for (record_full_entry *p = s.first.next; p != nullptr; p = p->next) {
    // Encoding must come before the execution below, which exchanges the entry's value with the
    // current one; afterwards it would hold the old value.
    std::vector<uint8_t> bytes = encode(p);
    write_bytes(bytes, offset);
    offset += bytes.size();
    record_full_exec_entry(regs, arch, p);
    // The position follows each executed entry, so restorer knows exactly how far the replay got
    // if a later write fails.
    s.list = p;
  }
  // Reached only when the core image and every entry have been written; an error before this
  // leaves the output uncommitted.
  out.commit();
  printf_unpaged(zek_stdout, "Saved core file %s with execution log.\n", filename);
}

void _install_record_full_core() {
  // A session reset drops the restored state too, since it lives in a function-level static that
  // would otherwise last until the program exits.
  register_session_reset([] { record_full_core_release(); });
}
