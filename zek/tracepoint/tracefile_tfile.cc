// The trace-file target ("target tfile FILE"): a saved run examined
// without the target.  Frames, registers, memory and state variables come
// from the file; every size and offset read from it is checked first.
#include "zek/tracepoint/tracefile_tfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/target_descriptions.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/target/exec.h"
#include "zek/target/inf_child.h"
#include "zek/target/target.h"
#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_merge.h"
#include "zek/tracepoint/trace_run.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

// Serves a saved trace run as a target. Opening a file checks its 8-byte magic, pushes the target,
// reads the definition lines up to an empty line and notes where the frames begin; the uploaded
// variables and tracepoints are then merged. trace_find steps over the frames and leaves the
// chosen one's position and size in the single tfile_state, which the register, memory and state
// variable reads then walk block by block. Those reads depend on an earlier successful trace_find,
// and the old file has to be shut down before the state is filled for a new one.
constexpr int max_line = 1000;
// Bounds the size given by the "R " definition line, which later sizes the buffer in
// fetch_registers.
constexpr long max_register_block = 65536;

const target_identity tfile_identity = {"tfile", "Local trace dump file",
                                        "Use a trace file as a target.\n"
                                        "Specify the filename of the trace file."};

// One instance serves the whole program, so one trace file can be open at a time. An fd of -1
// means none is.
struct tfile_state {
  int fd = -1;
  std::string name;
  // Offset of the first frame header, just after the empty line that ends the definitions.
  // trace_find starts from here on each search.
  off_t trace_frames_offset = 0;
  // Start of the selected frame's blocks, six bytes past its header: a frame at offset 1000 gives
  // 1006. Block positions in walk_blocks count from here, up to cur_data_size.
  off_t cur_offset = 0;
  int cur_data_size = 0;
  // Length of an 'R' body, which carries no length of its own. It stays 0 until a definition line
  // sets it, and tfile_open refuses a file that leaves it so.
  int regblock_size = 0;
  off_t file_size = 0;
  // The target description from the "tdesc" lines.
  std::string tdesc;
};

tfile_state &state() {
  static tfile_state s;
  return s;
}

// Without an architecture the order is taken to be big-endian.
bool big_endian() {
  zekarch *arch = target_zekarch();
  return arch == nullptr || zekarch_byte_order(arch) == ZEKARCH_BIG;
}

// Reads N bytes, at most 8, as an unsigned number in target order, most significant byte first.
// Bytes 01 02 give 0x0102 on a big-endian target and 0x0201 on a little-endian one. Signed fields
// need a cast to their own width at the caller.
uint64_t get_number(const zek_byte *p, int n) {
  uint64_t v = 0;
  bool big = big_endian();
  for (int i = 0; i < n; ++i) {
    int at = big ? i : n - 1 - i;
    v = (v << 8) | p[at];
  }
  return v;
}

// Fills the whole buffer or raises, so callers need not handle short reads. pread leaves the file
// position alone, which lets reads at scattered offsets come in any order.
void read_exact_at(off_t offset, void *buf, size_t size) {
  tfile_state &s = state();
  size_t done = 0;
  while (done < size) {
    ssize_t got = pread(s.fd, static_cast<char *>(buf) + done, size - done,
                        offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      raise_errno_error(s.name.c_str());
    }
    // A result of 0 is the end of the file; without this exit the loop would repeat forever.
    if (got == 0) raise_error("Premature end of file while reading trace file");
    done += static_cast<size_t>(got);
  }
}

class tfile_target final : public process_stratum_target {
 public:
  const target_identity &identity() const override { return tfile_identity; }
  void shutdown() override;
  void fetch_registers(regcache *regs, int regno) override;
  void files_info() override { stdout_printf_paged("\t`%s'\n", state().name.c_str()); }
  bool thread_alive(ptid_t) override { return true; }
  bool supplies_all_memory() override { return true; }
  bool supplies_memory() override { return true; }
  // Stack and registers come out of a trace frame, so there are none until a frame is selected.
  bool supplies_stack() override { return selected_traceframe_number() != -1; }
  bool supplies_registers() override { return selected_traceframe_number() != -1; }
  bool supplies_execution(ptid_t) override { return false; }
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
  // The saved status lines already filled trace_status_record() when the file was opened.
  int get_trace_status(trace_status *) override { return -1; }
  void get_tracepoint_status(breakpoint *, uploaded_tp *) override {}
  int trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) override;
  bool get_trace_state_variable_value(int tsv, LONGEST *val) override;
  std::unique_ptr<traceframe_contents> traceframe_info() override;
};

tfile_target &the_target() {
  static tfile_target t;
  return t;
}

// Walks the selected frame's blocks from POS; answers the position of the
// body of the first block of type WANTED (0: none), or -1.  A block whose
// body would run past its frame is refused, so that no read strays into
// the next frame.
int walk_blocks(char wanted, int pos, const std::function<void(char, off_t)> &each = {}) {
  // The position returned lies just after the type byte. A caller that wants further blocks adds
  // the body's size itself before calling again, as xfer_partial does.
  tfile_state &s = state();
  while (pos < s.cur_data_size) {
    zek_byte type = 0;
    read_exact_at(s.cur_offset + pos, &type, 1);
    ++pos;
    off_t body = s.cur_offset + pos;
    long long size = 0;
    switch (type) {
      case 'R':
        size = s.regblock_size;
        break;
      case 'V':
        // A 4-byte variable number followed by its 8-byte value.
        size = 12;
        break;
      case 'M': {
        // An 8-byte address and a 2-byte length come before the data, so 16 collected bytes make a
        // body of 26.
        zek_byte head[10];
        // With fewer than 10 bytes left the header is not read; the size of 10 then makes the
        // check below refuse the block.
        if (s.cur_data_size - pos >= 10) read_exact_at(body, head, 10);
        size =
            s.cur_data_size - pos >= 10 ? 10 + static_cast<long long>(get_number(head + 8, 2)) : 10;
        break;
      }
      default:
        raise_error("Unknown block type '%c' (0x%x) in trace frame", type, type);
    }
    // This comes before both the return and the callback, so neither hands out a body that crosses
    // the frame's end.
    if (size > s.cur_data_size - pos)
      raise_error("Block of type '%c' runs past the end of its trace frame", type);
    if (wanted != 0 && type == static_cast<zek_byte>(wanted)) return pos;
    if (each) each(static_cast<char>(type), body);
    pos += static_cast<int>(size);
  }
  return -1;
}

// Finds the tracepoint whose number_on_target is the one in the frame header and answers its first
// location's address, or 0 if no tracepoint matches or it has no location.
CORE_ADDR frame_tracepoint_address(off_t frame) {
  zek_byte head[2];
  read_exact_at(frame, head, 2);
  int number = static_cast<int16_t>(get_number(head, 2));
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_tracepoint_kind(b) &&
        static_cast<tracepoint *>(b)->number_on_target == number)
      return b->loc != nullptr ? b->loc->address : 0;
  return 0;
}

void tfile_target::shutdown() {
  tfile_state &s = state();
  // A second call finds fd already at -1 and leaves the inferior alone.
  if (s.fd < 0) return;
  inferior_ptid = null_ptid;
  exit_inferior_quietly(current_inferior());
  close(s.fd);
  s.fd = -1;
  s.name.clear();
  s.tdesc.clear();
  // trace_file was set to point into the name that has just been cleared, so it must not be kept.
  trace_status_record()->trace_file = nullptr;
  reset_trace_selection();
}

// Scans from the first frame, numbering frames from 0, and answers the number of the first match
// or -1. The selected frame's offset and size change only on a match.
int tfile_target::trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) {
  tfile_state &s = state();
  if (num == -1) {
    if (tpp != nullptr) *tpp = -1;
    return -1;
  }
  off_t offset = s.trace_frames_offset;
  for (int frame = 0;; ++frame) {
    zek_byte head[6];
    // A header is a 2-byte tracepoint number and a 4-byte size. The number is read alone because a
    // number of 0 ends the frames and need not have a size after it.
    read_exact_at(offset, head, 2);
    int number = static_cast<int16_t>(get_number(head, 2));
    if (number == 0) break;
    read_exact_at(offset + 2, head + 2, 4);
    uint64_t size = get_number(head + 2, 4);
    // A frame cannot be larger than its file. The size is refused here, before it is used to
    // select the frame or to step to the next one.
    if (size > static_cast<uint64_t>(s.file_size))
      raise_error("Premature end of file while reading trace file");
    // The address lookup is passed as a function, so that the walk over the breakpoints can be
    // left to searches that need an address.
    bool found = trace_file_frame_matches(type, num, addr1, addr2, frame, number,
                                          [offset] { return frame_tracepoint_address(offset); });
    if (found) {
      if (tpp != nullptr) *tpp = number;
      s.cur_offset = offset + 6;
      s.cur_data_size = static_cast<int>(size);
      return frame;
    }
    // A frame at 1000 with 50 bytes of blocks is followed by one at 1056.
    offset += 6 + static_cast<off_t>(size);
  }
  if (tpp != nullptr) *tpp = -1;
  return -1;
}

void tfile_target::fetch_registers(regcache *regs, int regno) {
  tfile_state &s = state();
  if (s.regblock_size == 0) return;
  int pos = walk_blocks('R', 0);
  if (pos >= 0) {
    std::vector<zek_byte> block(static_cast<size_t>(s.regblock_size));
    read_exact_at(s.cur_offset + pos, block.data(), block.size());
    supply_traceframe_registers(regs, regno, block.data(), s.regblock_size);
    return;
  }
  // The frame holds no 'R' block; a null block of length 0 tells the supplier that there are no
  // saved contents.
  supply_traceframe_registers(regs, regno, nullptr, 0);
}

// Answers the description text, or memory. With a frame selected, memory comes from a block
// holding the first byte asked for, then from the program's read-only sections, and is otherwise
// reported unavailable. A shorter answer than LEN is normal.
target_xfer_status tfile_target::xfer_partial(target_object object, const char *annex,
                                              zek_byte *readbuf, const zek_byte *, ULONGEST offset,
                                              ULONGEST len, ULONGEST *xfered_len) {
  if (object == TARGET_OBJECT_FEATURES && annex != nullptr &&
      std::strcmp(annex, "target.xml") == 0) {
    if (readbuf == nullptr) raise_error("tfile_xfer_partial: tdesc is read-only");
    const std::string &text = state().tdesc;
    if (text.empty()) return TARGET_XFER_E_IO;
    if (offset >= text.size()) return TARGET_XFER_EOF;
    // With 100 bytes of text, offset 96 and len 16 yield 4 bytes, and a next request at 100 gets
    // the end-of-file answer.
    ULONGEST n = std::min<ULONGEST>(len, text.size() - offset);
    std::memcpy(readbuf, text.data() + offset, n);
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
  if (object != TARGET_OBJECT_MEMORY) return TARGET_XFER_E_IO;
  if (readbuf == nullptr) raise_error("tfile_xfer_partial: trace file is read-only");
  if (selected_traceframe_number() != -1) {
    ULONGEST lowest_after = 0;
    bool have_after = false;
    int pos = 0;
    for (;;) {
      pos = walk_blocks('M', pos);
      if (pos < 0) break;
      zek_byte head[10];
      read_exact_at(state().cur_offset + pos, head, 10);
      ULONGEST addr = get_number(head, 8);
      ULONGEST mlen = get_number(head + 8, 2);
      if (addr <= offset && offset < addr + mlen) {
        // A block at 0x1000 of 16 bytes, asked for 8 bytes at 0x100c, yields the 4 it holds.
        ULONGEST n = std::min(addr + mlen - offset, len);
        read_exact_at(state().cur_offset + pos + 10 + static_cast<off_t>(offset - addr), readbuf,
                      n);
        *xfered_len = n;
        return TARGET_XFER_OK;
      }
      // Notes the nearest block that starts inside the request but after its first byte.
      if (offset < addr && addr < offset + len && (!have_after || addr < lowest_after)) {
        lowest_after = addr;
        have_after = true;
      }
      pos += 10 + static_cast<int>(mlen);
    }
    // Stops the answer short of collected bytes: a request for 0x20 bytes at 0x1000 with a block
    // at 0x1010 shrinks to 0x10. Otherwise the program file's contents, or an unavailable mark,
    // would cover what the frame did record.
    if (have_after) len = lowest_after - offset;
    // The program file answers what the frame did not collect.
    // Only what the program cannot change may come from its file.
    if (read_readonly_exec_memory(readbuf, offset, len, xfered_len) == TARGET_XFER_OK)
      return TARGET_XFER_OK;
    *xfered_len = len;
    return TARGET_XFER_UNAVAILABLE;
  }
  return process_stratum_target::xfer_partial(object, annex, readbuf, nullptr, offset, len,
                                              xfered_len);
}

// The walk does not stop at a match, so if a variable appears twice in the frame its last value
// wins. VAL is untouched when the answer is false.
bool tfile_target::get_trace_state_variable_value(int tsv, LONGEST *val) {
  bool found = false;
  walk_blocks(0, 0, [&](char type, off_t body) {
    if (type != 'V') return;
    zek_byte bytes[12];
    read_exact_at(body, bytes, 12);
    if (static_cast<int32_t>(get_number(bytes, 4)) == tsv) {
      *val = static_cast<LONGEST>(get_number(bytes + 4, 8));
      found = true;
    }
  });
  return found;
}

// Lists which memory ranges and variables the frame holds, reading the block headers but not the
// recorded data.
std::unique_ptr<traceframe_contents> tfile_target::traceframe_info() {
  auto info = std::make_unique<traceframe_contents>();
  walk_blocks(0, 0, [&](char type, off_t body) {
    if (type == 'M') {
      zek_byte head[10];
      read_exact_at(body, head, 10);
      info->memory.push_back({get_number(head, 8), static_cast<uint32_t>(get_number(head + 8, 2))});
    } else if (type == 'V') {
      zek_byte number[4];
      read_exact_at(body, number, 4);
      info->tvars.push_back(static_cast<int32_t>(get_number(number, 4)));
    }
  });
  return info;
}

// Reads the definition section; answers the offset after its empty line.
off_t read_definitions(uploaded_tp **tps, uploaded_tsv **tsvs) {
  tfile_state &s = state();
  // The definitions start right after the 8-byte magic.
  off_t offset = 8;
  std::string line;
  for (;;) {
    char c = 0;
    // The offset moves past the byte at once, so at the closing empty line it already names the
    // first frame.
    read_exact_at(offset++, &c, 1);
    if (c != '\n') {
      line += c;
      // The longest line accepted has 999 characters, not counting its newline.
      if (static_cast<int>(line.size()) >= max_line)
        raise_error("Excessively long lines in trace file");
      continue;
    }
    if (line.empty()) return offset;
    if (line.compare(0, 2, "R ") == 0) {
      char *end = nullptr;
      errno = 0;
      // The size is hexadecimal: "R 1a0" means 416 bytes.
      unsigned long size = std::strtoul(line.c_str() + 2, &end, 16);
      // A block is read only once its frame is known to hold it, so a run
      // without frames may declare a block longer than the file.
      if (errno == ERANGE || size > static_cast<unsigned long>(max_register_block))
        raise_error("Register block size %s in trace file is too large", line.c_str() + 2);
      s.regblock_size = static_cast<int>(size);
    } else if (line.compare(0, 7, "status ") == 0) {
      parse_status_reply(line.c_str() + 7, trace_status_record());
    } else if (line.compare(0, 3, "tp ") == 0) {
      parse_tracepoint_line(line.c_str() + 3, tps);
    } else if (line.compare(0, 4, "tsv ") == 0) {
      parse_state_variable_line(line.c_str() + 4, tsvs);
    } else if (line.compare(0, 6, "tdesc ") == 0) {
      // Lines are joined with the newline that splitting took off, so the text reads as it did
      // before.
      s.tdesc += line.substr(6);
      s.tdesc += '\n';
    } else {
      report_warning("Ignoring trace file definition \"%s\"", line.c_str());
    }
    line.clear();
  }
}

// Until the target is pushed, a failure has only the descriptor to close; after that, unpushing
// does the cleaning up.
void tfile_open(const char *arg, int from_tty) {
  prepare_to_open_target(from_tty);
  if (arg == nullptr || *arg == '\0') raise_error("No trace file specified.");
  std::string name = arg[0] == '~' ? zek_tilde_expand(arg) : std::string(arg);
  // A relative name is made absolute; if the working directory cannot be read, it is kept as
  // typed.
  if (name[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) != nullptr) name = std::string(cwd) + "/" + name;
  }
  int fd = open_close_on_exec(name.c_str(), O_RDONLY);
  if (fd < 0) raise_errno_error(arg);
  tfile_target &t = the_target();
  // This must come before the state is filled. Shutting the old target down closes s.fd, which
  // would be the new descriptor if it were already stored.
  if (target_is_pushed(&t)) unpush_target_or_fail(&t);
  tfile_state &s = state();
  s.fd = fd;
  s.name = name;
  s.tdesc.clear();
  struct stat st;
  s.file_size = fstat(fd, &st) == 0 ? st.st_size : 0;
  char header[8];
  try {
    read_exact_at(0, header, 8);
  } catch (...) {
    close(fd);
    s.fd = -1;
    raise_error("File is not a valid trace file.");
  }
  if (std::memcmp(header, "\x7fTRACE0\n", 8) != 0) {
    close(fd);
    s.fd = -1;
    raise_error("File is not a valid trace file.");
  }
  // The target has to be on the stack before target_find_description, which can then read the
  // "tdesc" text through xfer_partial.
  push_target_onto_stack(&t);
  s.regblock_size = 0;
  trace_status *ts = trace_status_record();
  *ts = trace_status();
  // Borrows the string's buffer, so s.name must not change while the file is open.
  ts->trace_file = s.name.c_str();
  ts->buffer_free = 0;
  uploaded_tp *tps = nullptr;
  uploaded_tsv *tsvs = nullptr;
  try {
    s.trace_frames_offset = read_definitions(&tps, &tsvs);
    if (s.regblock_size == 0) raise_error("No register block size recorded in trace file");
    // The architecture follows the description the file carries.
    target_find_description();
  } catch (...) {
    // The lists may be partly built when a line is refused, so both are freed before the error is
    // passed on.
    free_uploaded_tp_list(&tps);
    free_uploaded_state_variable_list(&tsvs);
    unpush_target_or_fail(&t);
    throw;
  }
  inferior *inf = current_inferior();
  // There is no live process, so an invented process 1 with one thread gives the recorded
  // registers and frames an owner.
  set_inferior_process(inf, 1);
  inf->pid_is_invented = true;
  inferior_ptid = ptid_t{1, 0, 0};
  add_thread_silent(inferior_ptid);
  if (ts->traceframe_count <= 0) report_warning("No traceframes present in this file.");
  // Merging waits until the whole definition section has been accepted, so a refused file adds no
  // variables or tracepoints.
  merge_uploaded_state_variable_list(&tsvs);
  merge_uploaded_tracepoint_list(&tps);
}

}  // namespace

void register_tfile_target() { register_target_type(tfile_identity, tfile_open); }
