// The CTF trace target ("target ctf DIR"): a run that "tsave -ctf" stored
// examined without the target.  Opening walks every packet of the data
// stream once, checking each size, and keeps an index of the frames'
// blocks; registers and memory are then read from the file where the index
// points.
#include "zek/tracepoint/tracefile_ctf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_merge.h"
#include "zek/tracepoint/trace_run.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr uint32_t ctf_magic = 0xC1FC1FC1;
constexpr size_t packet_header_size = 14;
// The metadata this system writes is a few kilobytes.
constexpr off_t max_metadata = 1 << 20;
constexpr long max_register_block = 65536;

const target_identity ctf_identity = {"ctf", "CTF file",
                                      "Use a CTF directory as a target.\n"
                                      "Specify the filename of the CTF directory."};

// One block of a frame: where its bytes are in the data stream.
struct ctf_block {
  char type = 0;
  uint64_t address = 0;  // M
  uint32_t length = 0;   // M
  off_t data = 0;        // R and M: the bytes in the file
  int32_t number = 0;    // V
  int64_t value = 0;     // V
};

struct ctf_frame {
  int tracepoint = 0;
  std::vector<ctf_block> blocks;
};

struct ctf_state {
  int fd = -1;
  std::string dir;
  bool little = true;
  int regblock_size = 0;
  std::vector<ctf_frame> frames;
  int current = -1;
};

ctf_state &state() {
  static ctf_state s;
  return s;
}

void read_exact_at(int fd, const std::string &name, off_t offset, void *buf, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t got =
        pread(fd, static_cast<char *>(buf) + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      raise_errno_error(name.c_str());
    }
    if (got == 0) raise_error("Premature end of file while reading trace file");
    done += static_cast<size_t>(got);
  }
}

// Reads one packet's events: a position, the end of its content, and the
// packet's offset in the stream for the messages; alignment counts from
// the packet's start.
class packet_cursor {
 public:
  packet_cursor(const std::vector<zek_byte> &bytes, off_t start, bool little)
      : m_bytes(bytes), m_start(start), m_little(little) {}

  bool at_end() const { return m_pos >= m_bytes.size(); }
  void seek(size_t pos) { m_pos = pos; }
  off_t file_offset() const { return m_start + static_cast<off_t>(m_pos); }

  void align(size_t to) { m_pos = (m_pos + to - 1) & ~(to - 1); }
  uint64_t number(size_t size, size_t alignment) {
    align(alignment);
    need(size);
    uint64_t v = 0;
    for (size_t i = 0; i < size; ++i) {
      size_t at = m_little ? size - 1 - i : i;
      v = (v << 8) | m_bytes[m_pos + at];
    }
    m_pos += size;
    return v;
  }
  int32_t i32(size_t alignment = 1) { return static_cast<int32_t>(number(4, alignment)); }
  void skip(size_t n) {
    need(n);
    m_pos += n;
  }
  std::string text() {
    if (m_pos >= m_bytes.size()) cut();
    const zek_byte *begin = m_bytes.data() + m_pos;
    const void *nul = std::memchr(begin, 0, m_bytes.size() - m_pos);
    if (nul == nullptr) cut();
    std::string s(reinterpret_cast<const char *>(begin),
                  static_cast<size_t>(static_cast<const zek_byte *>(nul) - begin));
    m_pos += s.size() + 1;
    return s;
  }
  [[noreturn]] void cut() const {
    raise_error("CTF packet at offset %lld ends inside an event", static_cast<long long>(m_start));
  }

 private:
  void need(size_t n) const {
    if (m_pos > m_bytes.size() || n > m_bytes.size() - m_pos) cut();
  }
  const std::vector<zek_byte> &m_bytes;
  off_t m_start;
  bool m_little;
  size_t m_pos = 0;
};

enum : uint32_t {
  ev_register = 0,
  ev_tsv = 1,
  ev_memory = 2,
  ev_frame = 3,
  ev_status = 4,
  ev_tsv_def = 5,
  ev_tp_def = 6
};

void read_status_event(packet_cursor &c) {
  trace_status *ts = trace_status_record();
  // The event keeps no run state: the copy is examined as a stopped run.
  ts->running_known = 1;
  ts->running = 0;
  int32_t v[8];
  for (int32_t &x : v) x = c.i32();
  ts->stop_reason = v[0];
  ts->stopping_tracepoint = v[1];
  ts->traceframe_count = v[2];
  ts->traceframes_created = v[3];
  ts->buffer_free = v[4];
  ts->buffer_size = v[5];
  ts->disconnected_tracing = v[6];
  ts->circular_buffer = v[7];
}

void read_tsv_def(packet_cursor &c, uploaded_tsv **tsvs) {
  int64_t initial = static_cast<int64_t>(c.number(8, 8));
  int32_t number = c.i32();
  int32_t builtin = c.i32();
  std::string name = c.text();
  uploaded_tsv *v = find_or_add_uploaded_tsv(number, tsvs);
  v->initial_value = initial;
  v->builtin = builtin;
  v->name = std::move(name);
}

void read_texts(packet_cursor &c, std::vector<std::string> *out) {
  uint32_t count = static_cast<uint32_t>(c.number(4, 4));
  // Each text takes at least its zero byte: a count the packet cannot hold
  // ends at the packet's end.
  for (uint32_t i = 0; i < count; ++i) out->push_back(c.text());
}

void read_tp_def(packet_cursor &c, uploaded_tp **tps) {
  uint64_t addr = c.number(8, 8);
  uint64_t usage = c.number(8, 8);
  int32_t v[6];
  for (int32_t &x : v) x = c.i32();
  uploaded_tp *tp = find_or_add_uploaded_tp(v[0], addr, tps);
  tp->traceframe_usage = usage;
  tp->enabled = v[1];
  tp->step = v[2];
  tp->pass = v[3];
  tp->hit_count = v[4];
  tp->type = v[5];
  std::string cond = c.text();
  if (!cond.empty()) tp->cond = std::make_unique<std::string>(cond);
  read_texts(c, &tp->actions);
  read_texts(c, &tp->step_actions);
  std::string at = c.text();
  if (!at.empty()) tp->at_string = std::make_unique<std::string>(at);
  std::string cond_string = c.text();
  if (!cond_string.empty()) tp->cond_string = std::make_unique<std::string>(cond_string);
  read_texts(c, &tp->cmd_strings);
}

// The events of one packet; the definitions packet (tracepoint 0) fills
// the status and the uploaded lists, any other becomes a frame.
void read_events(packet_cursor &c, int tracepoint, uploaded_tp **tps, uploaded_tsv **tsvs) {
  ctf_state &s = state();
  ctf_frame frame;
  frame.tracepoint = tracepoint;
  while (!c.at_end()) {
    uint32_t id = static_cast<uint32_t>(c.number(4, 4));
    ctf_block b;
    switch (id) {
      case ev_frame:
        continue;
      case ev_status:
        read_status_event(c);
        continue;
      case ev_tsv_def:
        read_tsv_def(c, tsvs);
        continue;
      case ev_tp_def:
        read_tp_def(c, tps);
        continue;
      case ev_register:
        if (s.regblock_size == 0) raise_error("No register block size recorded in trace file");
        b.type = 'R';
        b.data = c.file_offset();
        c.skip(static_cast<size_t>(s.regblock_size));
        break;
      case ev_memory:
        b.type = 'M';
        b.address = c.number(8, 8);
        b.length = static_cast<uint32_t>(c.number(2, 2));
        b.data = c.file_offset();
        c.skip(b.length);
        break;
      case ev_tsv:
        b.type = 'V';
        b.value = static_cast<int64_t>(c.number(8, 8));
        b.number = c.i32(4);
        break;
      default:
        raise_error("Unknown event id %u in CTF packet at offset %lld", id,
                    static_cast<long long>(c.file_offset() - 4));
    }
    if (tracepoint == 0)
      raise_error("Trace frame data in the definitions of CTF packet at offset %lld",
                  static_cast<long long>(c.file_offset()));
    frame.blocks.push_back(b);
  }
  if (tracepoint != 0) s.frames.push_back(std::move(frame));
}

// Walks the data stream's packets, checking each header against the file.
void read_datastream(const std::string &path, uploaded_tp **tps, uploaded_tsv **tsvs) {
  ctf_state &s = state();
  struct stat st;
  off_t size = fstat(s.fd, &st) == 0 ? st.st_size : 0;
  off_t offset = 0;
  std::vector<zek_byte> packet;
  bool first = true;
  while (offset < size) {
    if (size - offset < static_cast<off_t>(packet_header_size) + 4)
      raise_error("CTF packet at offset %lld is cut short", static_cast<long long>(offset));
    zek_byte head[packet_header_size];
    read_exact_at(s.fd, path, offset, head, sizeof head);
    std::vector<zek_byte> header(head, head + sizeof head);
    packet_cursor h(header, offset, s.little);
    uint32_t magic = static_cast<uint32_t>(h.number(4, 1));
    uint32_t content_bits = static_cast<uint32_t>(h.number(4, 1));
    uint32_t packet_bits = static_cast<uint32_t>(h.number(4, 1));
    int tracepoint = static_cast<int>(h.number(2, 1));
    if (magic != ctf_magic)
      raise_error("Bad magic 0x%x in CTF packet at offset %lld", magic,
                  static_cast<long long>(offset));
    uint64_t content = content_bits / 8;
    if (content_bits % 8 != 0 || content < packet_header_size ||
        static_cast<uint64_t>(packet_bits) != uint64_t{content_bits} + 32 ||
        content + 4 > static_cast<uint64_t>(size - offset))
      raise_error("Bad size in CTF packet at offset %lld", static_cast<long long>(offset));
    if (first && tracepoint != 0) raise_error("CTF trace does not start with its definitions");
    if (!first && tracepoint == 0)
      raise_error("Second definitions packet at offset %lld in CTF trace",
                  static_cast<long long>(offset));
    first = false;
    packet.resize(static_cast<size_t>(content));
    read_exact_at(s.fd, path, offset, packet.data(), packet.size());
    packet_cursor c(packet, offset, s.little);
    c.seek(packet_header_size);
    read_events(c, tracepoint, tps, tsvs);
    offset += static_cast<off_t>(content) + 4;
  }
  if (first) raise_error("CTF trace does not start with its definitions");
}

// The byte order and the register block size the metadata declares.
void read_metadata(const std::string &path) {
  ctf_state &s = state();
  int fd = open_close_on_exec(path.c_str(), O_RDONLY);
  if (fd < 0) raise_errno_error(path.c_str());
  struct stat st;
  off_t size = fstat(fd, &st) == 0 ? st.st_size : 0;
  std::string text;
  try {
    if (size > max_metadata) raise_error("CTF metadata '%s' is too large", path.c_str());
    text.resize(static_cast<size_t>(size));
    read_exact_at(fd, path, 0, text.data(), text.size());
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
  if (text.compare(0, 14, "/* CTF 1.8 */\n") != 0)
    raise_error("'%s' is not the metadata of a CTF trace.", path.c_str());
  if (text.find("byte_order = be;") != std::string::npos)
    s.little = false;
  else if (text.find("byte_order = le;") == std::string::npos)
    raise_error("No byte order declared in '%s'", path.c_str());
  size_t reg = text.find("name = \"register\";");
  if (reg == std::string::npos) return;
  size_t contents = text.find("ascii contents[", reg);
  if (contents == std::string::npos) return;
  const char *digits = text.c_str() + contents + 15;
  char *end = nullptr;
  errno = 0;
  unsigned long n = std::strtoul(digits, &end, 10);
  if (end == digits || *end != ']') return;
  if (errno == ERANGE || n > static_cast<unsigned long>(max_register_block))
    raise_error("Register block size %s in trace file is too large",
                std::string(digits, static_cast<size_t>(end - digits)).c_str());
  s.regblock_size = static_cast<int>(n);
}

class ctf_target final : public process_stratum_target {
 public:
  const target_identity &identity() const override { return ctf_identity; }
  void shutdown() override;
  void fetch_registers(regcache *regs, int regno) override;
  void files_info() override { stdout_printf_paged("\t`%s'\n", state().dir.c_str()); }
  bool thread_alive(ptid_t) override { return true; }
  bool supplies_all_memory() override { return true; }
  bool supplies_memory() override { return true; }
  bool supplies_stack() override { return selected_traceframe_number() != -1; }
  bool supplies_registers() override { return selected_traceframe_number() != -1; }
  bool supplies_execution(ptid_t) override { return false; }
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
  int get_trace_status(trace_status *) override { return -1; }
  void get_tracepoint_status(breakpoint *, uploaded_tp *) override {}
  int trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) override;
  bool get_trace_state_variable_value(int tsv, LONGEST *val) override;
  std::unique_ptr<traceframe_contents> traceframe_info() override;
};

ctf_target &the_target() {
  static ctf_target t;
  return t;
}

const ctf_frame *current_frame() {
  ctf_state &s = state();
  if (s.current < 0 || static_cast<size_t>(s.current) >= s.frames.size()) return nullptr;
  return &s.frames[static_cast<size_t>(s.current)];
}

CORE_ADDR tracepoint_address(int number) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_tracepoint_kind(b) &&
        static_cast<tracepoint *>(b)->number_on_target == number)
      return b->loc != nullptr ? b->loc->address : 0;
  return 0;
}

void ctf_target::shutdown() {
  ctf_state &s = state();
  if (s.fd < 0) return;
  inferior_ptid = null_ptid;
  exit_inferior_quietly(current_inferior());
  close(s.fd);
  s = ctf_state();
  trace_status_record()->trace_file = nullptr;
  reset_trace_selection();
}

int ctf_target::trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) {
  ctf_state &s = state();
  if (tpp != nullptr) *tpp = -1;
  if (num == -1) {
    s.current = -1;
    return -1;
  }
  for (size_t i = 0; i < s.frames.size(); ++i) {
    int frame = static_cast<int>(i);
    int number = s.frames[i].tracepoint;
    bool found = trace_file_frame_matches(type, num, addr1, addr2, frame, number,
                                          [number] { return tracepoint_address(number); });
    if (found) {
      if (tpp != nullptr) *tpp = number;
      s.current = frame;
      return frame;
    }
  }
  return -1;
}

void ctf_target::fetch_registers(regcache *regs, int regno) {
  ctf_state &s = state();
  const ctf_frame *f = current_frame();
  if (s.regblock_size == 0 || f == nullptr) return;
  for (const ctf_block &b : f->blocks) {
    if (b.type != 'R') continue;
    std::vector<zek_byte> block(static_cast<size_t>(s.regblock_size));
    read_exact_at(s.fd, s.dir, b.data, block.data(), block.size());
    supply_traceframe_registers(regs, regno, block.data(), s.regblock_size);
    return;
  }
  supply_traceframe_registers(regs, regno, nullptr, 0);
}

target_xfer_status ctf_target::xfer_partial(target_object object, const char *annex,
                                            zek_byte *readbuf, const zek_byte *, ULONGEST offset,
                                            ULONGEST len, ULONGEST *xfered_len) {
  if (object != TARGET_OBJECT_MEMORY) return TARGET_XFER_E_IO;
  if (readbuf == nullptr) raise_error("ctf_xfer_partial: trace file is read-only");
  const ctf_frame *f = current_frame();
  if (selected_traceframe_number() != -1 && f != nullptr) {
    ULONGEST lowest_after = 0;
    bool have_after = false;
    for (const ctf_block &b : f->blocks) {
      if (b.type != 'M') continue;
      if (b.address <= offset && offset - b.address < b.length) {
        ULONGEST n = std::min<ULONGEST>(b.length - (offset - b.address), len);
        read_exact_at(state().fd, state().dir, b.data + static_cast<off_t>(offset - b.address),
                      readbuf, n);
        *xfered_len = n;
        return TARGET_XFER_OK;
      }
      if (offset < b.address && b.address - offset < len &&
          (!have_after || b.address < lowest_after)) {
        lowest_after = b.address;
        have_after = true;
      }
    }
    if (have_after) len = lowest_after - offset;
    // Only what the program cannot change may come from its file.
    if (read_readonly_exec_memory(readbuf, offset, len, xfered_len) == TARGET_XFER_OK)
      return TARGET_XFER_OK;
    *xfered_len = len;
    return TARGET_XFER_UNAVAILABLE;
  }
  return process_stratum_target::xfer_partial(object, annex, readbuf, nullptr, offset, len,
                                              xfered_len);
}

bool ctf_target::get_trace_state_variable_value(int tsv, LONGEST *val) {
  const ctf_frame *f = current_frame();
  bool found = false;
  if (f == nullptr) return false;
  for (const ctf_block &b : f->blocks)
    if (b.type == 'V' && b.number == tsv) {
      *val = b.value;
      found = true;
    }
  return found;
}

std::unique_ptr<traceframe_contents> ctf_target::traceframe_info() {
  auto info = std::make_unique<traceframe_contents>();
  if (const ctf_frame *f = current_frame())
    for (const ctf_block &b : f->blocks) {
      if (b.type == 'M') info->memory.push_back({b.address, b.length});
      if (b.type == 'V') info->tvars.push_back(b.number);
    }
  return info;
}

void ctf_open(const char *arg, int from_tty) {
  prepare_to_open_target(from_tty);
  if (arg == nullptr || *arg == '\0') raise_error("No CTF directory specified.");
  std::string dir = arg[0] == '~' ? zek_tilde_expand(arg) : std::string(arg);
  if (dir[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) != nullptr) dir = std::string(cwd) + "/" + dir;
  }
  std::string stream_path = dir + "/datastream";
  int fd = open_close_on_exec(stream_path.c_str(), O_RDONLY);
  if (fd < 0) raise_errno_error(stream_path.c_str());
  ctf_target &t = the_target();
  if (target_is_pushed(&t)) unpush_target_or_fail(&t);
  ctf_state &s = state();
  s = ctf_state();
  s.fd = fd;
  s.dir = dir;
  trace_status *ts = trace_status_record();
  uploaded_tp *tps = nullptr;
  uploaded_tsv *tsvs = nullptr;
  try {
    read_metadata(dir + "/metadata");
    *ts = trace_status();
    ts->buffer_free = 0;
    read_datastream(stream_path, &tps, &tsvs);
  } catch (...) {
    free_uploaded_tp_list(&tps);
    free_uploaded_state_variable_list(&tsvs);
    close(fd);
    s = ctf_state();
    *ts = trace_status();
    throw;
  }
  push_target_onto_stack(&t);
  ts->trace_file = s.dir.c_str();
  inferior *inf = current_inferior();
  set_inferior_process(inf, 1);
  inf->pid_is_invented = true;
  inferior_ptid = ptid_t{1, 0, 0};
  add_thread_silent(inferior_ptid);
  if (s.frames.empty()) report_warning("No traceframes present in this file.");
  merge_uploaded_state_variable_list(&tsvs);
  merge_uploaded_tracepoint_list(&tps);
}

}  // namespace

void register_ctf_target() { register_target_type(ctf_identity, ctf_open); }
