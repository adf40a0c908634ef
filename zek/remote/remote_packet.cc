// Framing and transport of the remote protocol: sending a packet until the
// stub acknowledges it, reading and checking replies (run-length decoding,
// notifications in between, the size cap), the protocol trace, and the
// hexadecimal, binary and thread-id encodings every packet uses.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/target/target_terminal.h"
#include "zek/support/signal_flags.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/infrun/infrun.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr const char *zek_source_file = "zek/remote";

// The remote target whose I/O is running, for the quit handler: set only
// around a serial call, not session state.
remote_target *&io_target() {
  static remote_target *target = nullptr;
  return target;
}

void remote_quit_handler() {
  remote_target *remote = io_target();
  if (!check_quit_flag()) return;
  if (remote == nullptr) {
    quit_now();
  }
  remote_connection_state &rs = remote->rs;
  if (rs.setting_up) quit_now();
  if (rs.ctrlc_during_io) {
    if (ask_yes_no("The target is not responding to ZEK commands.\nStop debugging it? "))
      remote->lose_connection("Disconnected from target.");
    return;
  }
  if (target_terminal::state() != ours && rs.ctrlc_pending) {
    remote->interrupt_question();
    return;
  }
  if (target_terminal::state() != ours && rs.awaiting_stop_reply) {
    remote->interrupt_all_stop();
    return;
  }
  rs.ctrlc_during_io = true;
}

// Installs the remote quit handler around one serial call.
class scoped_remote_io {
 public:
  explicit scoped_remote_io(remote_target *t)
      : m_saved_handler(zek_warnings.quit_handler), m_saved_target(io_target()), m_target(t) {
    t->rs.ctrlc_during_io = false;
    zek_warnings.quit_handler = remote_quit_handler;
    io_target() = t;
  }
  ~scoped_remote_io() {
    zek_warnings.quit_handler = m_saved_handler;
    io_target() = m_saved_target;
    // A Ctrl-C held back during the I/O is handled at the next check.
    if (m_target->rs.ctrlc_during_io) set_quit_flag();
  }
  scoped_remote_io(const scoped_remote_io &) = delete;
  scoped_remote_io &operator=(const scoped_remote_io &) = delete;

 private:
  quit_handler_fn m_saved_handler;
  remote_target *m_saved_target;
  remote_target *m_target;
};

constexpr const char *out_of_step_text =
    "Remote answers are out of step with requests and cannot be matched.  Target disconnected.";

constexpr const char *call_state_lost_text =
    "Remote target did not answer in time: the program's state is unknown.  Target disconnected.";

std::string line_error_text() {
  return std::string("Remote communication error.  Target disconnected.: ") +
         safe_errno_text(errno) + ".";
}

}  // namespace

void remote_trace(const char *fmt, ...) {
  if (!zek_session.remote_debug) return;
  va_list ap;
  va_start(ap, fmt);
  vprintf_unpaged(zek_stdlog, fmt, ap);
  va_end(ap);
}

// ---------------------------------------------------------------------------
// Encodings.

int hex_digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  raise_error("Reply contains invalid hex digit %d", c);
}

int hex_digit_char(int n) { return n < 10 ? '0' + n : 'a' + n - 10; }

static bool is_hex_char(int c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

const char *parse_hex_number(const char *text, ULONGEST *value) {
  ULONGEST v = 0;
  while (is_hex_char(static_cast<unsigned char>(*text))) {
    v = (v << 4) | static_cast<ULONGEST>(hex_digit_value(static_cast<unsigned char>(*text)));
    ++text;
  }
  *value = v;
  return text;
}

int decode_hex_bytes(const char *hex, zek_byte *out, int count) {
  int i = 0;
  for (; i < count; ++i) {
    if (hex[0] == '\0' || hex[1] == '\0') break;
    out[i] = static_cast<zek_byte>(hex_digit_value(static_cast<unsigned char>(hex[0])) * 16 +
                                   hex_digit_value(static_cast<unsigned char>(hex[1])));
    hex += 2;
  }
  return i;
}

std::vector<zek_byte> decode_hex_to_vector(const char *hex) {
  std::vector<zek_byte> out(std::strlen(hex) / 2);
  decode_hex_bytes(hex, out.data(), static_cast<int>(out.size()));
  return out;
}

std::string decode_hex_to_text(const char *hex, long count) {
  std::string out;
  while ((count < 0 || static_cast<long>(out.size()) < count) && hex[0] != '\0' && hex[1] != '\0') {
    out.push_back(static_cast<char>(hex_digit_value(static_cast<unsigned char>(hex[0])) * 16 +
                                    hex_digit_value(static_cast<unsigned char>(hex[1]))));
    hex += 2;
  }
  return out;
}

int encode_hex_bytes(const zek_byte *bytes, char *out, int count) {
  for (int i = 0; i < count; ++i) {
    *out++ = static_cast<char>(hex_digit_char(bytes[i] >> 4));
    *out++ = static_cast<char>(hex_digit_char(bytes[i] & 15));
  }
  *out = '\0';
  return count;
}

std::string encode_hex_to_text(const zek_byte *bytes, int count) {
  std::string out(static_cast<size_t>(count) * 2, '\0');
  for (int i = 0; i < count; ++i) {
    out[2 * i] = static_cast<char>(hex_digit_char(bytes[i] >> 4));
    out[2 * i + 1] = static_cast<char>(hex_digit_char(bytes[i] & 15));
  }
  return out;
}

std::string encode_hex_to_text(std::string_view text) {
  return encode_hex_to_text(reinterpret_cast<const zek_byte *>(text.data()),
                            static_cast<int>(text.size()));
}

static bool needs_escape(zek_byte b) { return b == '}' || b == '*' || b == '#' || b == '$'; }

int escape_binary_data(const zek_byte *data, int units, int unit_size, zek_byte *out,
                       int *out_units, int out_max) {
  int out_len = 0;
  int done = 0;
  for (; done < units; ++done) {
    const zek_byte *unit = data + static_cast<ptrdiff_t>(done) * unit_size;
    int need = unit_size;
    for (int i = 0; i < unit_size; ++i)
      if (needs_escape(unit[i])) ++need;
    if (out_len + need > out_max) break;
    for (int i = 0; i < unit_size; ++i) {
      if (needs_escape(unit[i])) {
        out[out_len++] = '}';
        out[out_len++] = static_cast<zek_byte>(unit[i] ^ 0x20);
      } else {
        out[out_len++] = unit[i];
      }
    }
  }
  *out_units = done;
  return out_len;
}

int unescape_binary_data(const zek_byte *data, int length, zek_byte *out, int out_max) {
  int n = 0;
  for (int i = 0; i < length; ++i) {
    zek_byte b = data[i];
    if (b == '}') {
      if (i + 1 >= length) raise_error("Unmatched escape character in target response.");
      b = static_cast<zek_byte>(data[++i] ^ 0x20);
    }
    if (n >= out_max) raise_error("Received too much data from the target.");
    out[n++] = b;
  }
  return n;
}

ptid_t parse_remote_thread_id(const char *text, const char **rest) {
  const char *p = text;
  ULONGEST value;
  auto read_number = [&](long *out) {
    bool neg = false;
    if (*p == '-') {
      neg = true;
      ++p;
    }
    const char *start = p;
    p = parse_hex_number(p, &value);
    *out = neg ? -static_cast<long>(value) : static_cast<long>(value);
    return p != start;
  };
  ptid_t result = null_ptid;
  if (*p == 'p') {
    ++p;
    long pid;
    read_number(&pid);
    if (*p != '.') raise_error("invalid remote ptid: %s", text);
    ++p;
    long tid;
    read_number(&tid);
    result = ptid_t{static_cast<int>(pid), tid, 0};
  } else {
    long tid;
    if (read_number(&tid)) {
      int pid = inferior_ptid.pid;
      if (inferior_ptid == null_ptid) pid = 42000;
      result = ptid_t{pid, tid, 0};
    }
  }
  if (rest != nullptr) *rest = p;
  return result;
}

int write_hex_number(char *out, ULONGEST value) {
  char tmp[17];
  int n = 0;
  do {
    tmp[n++] = static_cast<char>(hex_digit_char(static_cast<int>(value & 15)));
    value >>= 4;
  } while (value != 0);
  for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  out[n] = '\0';
  return n;
}

void append_packet_text(char **pos, int *room, const char *text) {
  int len = static_cast<int>(std::strlen(text));
  if (len > *room) raise_error("Packet too long for target.");
  std::memcpy(*pos, text, static_cast<size_t>(len));
  *pos += len;
  *room -= len;
  if (*room > 0) **pos = '\0';
}

void append_packet_hex(char **pos, int *room, const zek_byte *bytes, int length) {
  if (2 * length > *room) raise_error("Packet too long for target.");
  for (int i = 0; i < length; ++i) {
    *(*pos)++ = static_cast<char>(hex_digit_char(bytes[i] >> 4));
    *(*pos)++ = static_cast<char>(hex_digit_char(bytes[i] & 15));
  }
  *room -= 2 * length;
  if (*room > 0) **pos = '\0';
}

void append_packet_number(char **pos, int *room, ULONGEST value) {
  char digits[20];
  write_hex_number(digits, value);
  append_packet_text(pos, room, digits);
}

void print_console_output(const char *hex) {
  std::string text;
  while (hex[0] != '\0' && hex[1] != '\0') {
    text.push_back(static_cast<char>(hex_digit_value(static_cast<unsigned char>(hex[0])) * 16 +
                                     hex_digit_value(static_cast<unsigned char>(hex[1]))));
    hex += 2;
  }
  puts_unpaged(text.c_str(), zek_stdtarg);
  flush_stream(zek_stdtarg);
}

packet_result classify_reply(const char *text) {
  if (text[0] == '\0') return PACKET_UNKNOWN;
  if (text[0] == 'E') {
    if (is_hex_char(static_cast<unsigned char>(text[1])) &&
        is_hex_char(static_cast<unsigned char>(text[2])) && text[3] == '\0')
      return PACKET_ERROR;
    if (text[1] == '.') return PACKET_ERROR;
  }
  return PACKET_OK;
}

void raise_host_io_error(int number) {
  int host;
  switch (number) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 9:
    case 13:
    case 14:
    case 16:
    case 17:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 28:
    case 29:
    case 30:
      host = number;
      break;
    case 88:
      host = ENOSYS;
      break;
    case 91:
      host = ENAMETOOLONG;
      break;
    default:
      raise_error("Unknown remote I/O error %d", number);
  }
  raise_error("Remote I/O error: %s", safe_errno_text(host));
}

CORE_ADDR mask_remote_address(CORE_ADDR address) {
  unsigned bits = remote_config.remote_address_size;
  if (bits == 0) {
    zekarch *arch = target_zekarch();
    bits = arch != nullptr ? static_cast<unsigned>(zekarch_addr_bit(arch)) : 0;
  }
  if (bits == 0 || bits >= 64) return address;
  return address & ((CORE_ADDR{1} << bits) - 1);
}

std::string escape_for_log(const char *bytes, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          char tmp[8];
          std::snprintf(tmp, sizeof tmp, "\\%03o", c);
          out += tmp;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out;
}

std::string packet_trace_text(const char *bytes, size_t length) {
  size_t max = remote_config.remote_packet_max_chars < 0
                   ? length
                   : static_cast<size_t>(remote_config.remote_packet_max_chars);
  std::string text = escape_for_log(bytes, std::min(length, max));
  if (length > max) {
    char tail[48];
    std::snprintf(tail, sizeof tail, "[%zu bytes omitted]", length - max);
    text += tail;
  }
  return text;
}

void print_quoted_packet(const char *text) {
  std::string out = "\"";
  for (const char *p = text; *p != '\0'; ++p) {
    if (*p == '"')
      out += "\\\"";
    else
      out += escape_for_log(p, 1);
  }
  out += "\"";
  puts_unpaged(out.c_str(), zek_stdout);
}

// ---------------------------------------------------------------------------
// The line.

void remote_target::lose_connection(const std::string &reason) {
  rs.lost_reason = reason;
  rs.awaiting_stop_reply = false;
  pop_target_when_safe(this, reason);
  raise_error_with_code(ERRCODE_TARGET_CLOSED, "%s", reason.c_str());
}

void remote_target::leave_with_the_line() { pop_target_when_safe(this, {}); }

void remote_target::check_line() {
  if (!rs.lost_reason.empty())
    raise_error_with_code(ERRCODE_TARGET_CLOSED, "%s", rs.lost_reason.c_str());
}

namespace {
// "$TEXT#SS", SS the checksum of TEXT.
std::string packet_frame(std::string_view text) {
  std::string frame;
  frame.reserve(text.size() + 4);
  frame.push_back('$');
  unsigned sum = 0;
  for (char c : text) sum += static_cast<unsigned char>(c);
  frame.append(text);
  char tail[4];
  std::snprintf(tail, sizeof tail, "#%02x", sum & 0xff);
  frame += tail;
  return frame;
}
}  // namespace

int remote_target::read_remote_byte(int timeout) {
  check_line();
  // A byte already read from the line needs no wait and no I/O guard.
  const unsigned char *ready;
  if (serial_buffered_input(rs.remote_desc, &ready) > 0) {
    serial_take_buffered_input(rs.remote_desc, 1);
    return *ready;
  }
  // The stub may wait for the acknowledgement before it sends more.
  flush_owed_ack();
  int ch;
  {
    scoped_remote_io io(this);
    ch = serial_read_char(rs.remote_desc, timeout);
  }
  if (ch >= 0) return ch;
  switch (ch) {
    case SERIAL_RESULT_EOF:
      lose_connection("Remote connection closed");
    case SERIAL_RESULT_ERROR:
      lose_connection(line_error_text());
    default:
      return SERIAL_RESULT_TIMEOUT;
  }
}

void remote_target::write_to_remote(const char *bytes, size_t length) {
  check_line();
  // An acknowledgement owed goes out in the same write.
  std::string joined;
  if (rs.ack_owed || rs.dropped_ack_owed) {
    // A refusal goes first: a stub that keeps only its latest packet for a
    // "-" (qemu's) would take a "+" before it for that packet's.
    std::string acks(static_cast<size_t>(rs.ack_owed) + rs.dropped_ack_owed, '+');
    rs.ack_owed = rs.dropped_ack_owed = false;
    if (length == 1 && bytes[0] == '-')
      joined = "-" + acks;
    else
      joined = acks + std::string(bytes, length);
    bytes = joined.data();
    length = joined.size();
  }
  int failed;
  {
    scoped_remote_io io(this);
    failed = serial_write_bytes(rs.remote_desc, bytes, length);
  }
  if (failed) lose_connection(line_error_text());
}

void remote_target::transmit_interrupt_sequence() {
  check_line();
  if (std::strcmp(remote_config.interrupt_sequence_mode, "Ctrl-C") == 0) {
    write_to_remote("\003", 1);
  } else if (std::strcmp(remote_config.interrupt_sequence_mode, "BREAK") == 0) {
    serial_send_break_signal(rs.remote_desc);
  } else if (std::strcmp(remote_config.interrupt_sequence_mode, "BREAK-g") == 0) {
    serial_send_break_signal(rs.remote_desc);
    write_to_remote("g", 1);
  } else {
    raise_internal_error(zek_source_file, __LINE__,
                         "Invalid value for interrupt_sequence_mode: %s.",
                         remote_config.interrupt_sequence_mode);
  }
}

size_t remote_target::received_packet_cap() {
  // A peer that never sends "#" must not make the buffer grow without end.
  long long size = std::max<long long>(rs.negotiated_packet_size, 0);
  return static_cast<size_t>(std::max<long long>(65536, 4 * size));
}

// ---------------------------------------------------------------------------
// Sending.
//
// The line is read by the protocol's acknowledgement rules and a count of
// the copies sent.  The stub acknowledges or refuses each copy it takes
// and answers each one it acknowledges, in order; a "+" may be lost, late
// or doubled, an answer late.  A copy refused ("-") is owed nothing; every
// other copy is owed one answer, whether it comes where its "+" is awaited
// (then dropped, as the rules say) or after it.  Answers still owed for an
// earlier request's copies come before the next request's and are
// dropped.  Their "+" waits until the line goes quiet (a stub may wait for
// it) or the next write: a stub that keeps only its latest packet for a
// "-" (qemu's) would take it for the latest's, and a damaged answer behind
// it could not be asked for again.  A "-" after the "+" taken for a copy
// (that "+" an earlier copy's) refuses the copy, which goes out again; one
// read before the next request refuses a copy of the last.  Only where the
// count cannot be trusted (an owed answer that never came) is the line
// given up.

namespace {

// Requests that set the program running: a second copy would run it again.
bool is_resume_request(const char *bytes, int length) {
  std::string_view p(bytes, static_cast<size_t>(length));
  if (p.empty()) return false;
  if (p.starts_with("vCont;") || p == "bc" || p == "bs") return true;
  // c and s with an address, C and S with a signal and an address.
  if (std::strchr("cCsS", p[0]) == nullptr) return false;
  return std::all_of(p.begin() + 1, p.end(), [](char ch) { return is_hex_char(ch) || ch == ';'; });
}

// Requests a second copy cannot harm (reads, queries, and writes of
// memory or registers, which a copy only writes again), and software
// breakpoints, whose copies are counted (plants_in_doubt): only these go
// out again after a silence, when the stub may have taken the first.
bool is_read_request(const char *bytes, int length) {
  std::string_view p(bytes, static_cast<size_t>(length));
  if (p.empty()) return false;
  if (p.starts_with("Z0,") || p.starts_with("z0,")) return true;
  if (p[0] == 'q') return !p.starts_with("qRcmd");
  return std::strchr("gmpGMPX", p[0]) != nullptr || p == "?" || p == "vCont?";
}

// What a resumption may be answered with: a stop, console output or a
// File-I/O request.
bool could_be_stop_reply(const char *reply) {
  if (std::strcmp(reply, "OK") == 0) return false;
  return reply[0] != '\0' && std::strchr("STWXNwOF", reply[0]) != nullptr;
}

// The kind of answer a request has, so that an answer is never taken for
// one of a request it cannot belong to: 'r' a resumption's (a stop), 'x'
// data in hex (g, m, p), 'o' a status (OK, an error or empty), '?' any.
char answer_kind_of(const char *bytes, int length) {
  if (is_resume_request(bytes, length)) return 'r';
  std::string_view p(bytes, static_cast<size_t>(length));
  if (p.empty()) return '?';
  if (p.starts_with("vKill")) return 'o';
  switch (p[0]) {
    case 'g':
    case 'm':
    case 'p':
      return 'x';
    case 'z':
    case 'Z':
    case 'M':
    case 'X':
    case 'G':
    case 'P':
    case 'H':
    case 'T':
    case 'D':
      return 'o';
    default:
      return '?';
  }
}

bool reply_can_answer(char kind, const char *reply) {
  if (reply[0] == '\0' || classify_reply(reply) == PACKET_ERROR) return true;
  switch (kind) {
    case 'r':
      return could_be_stop_reply(reply);
    case 'x':
      for (const char *p = reply; *p != '\0'; ++p)
        if (!is_hex_char(static_cast<unsigned char>(*p)) && *p != 'x') return false;
      return true;
    case 'o':
      return std::strcmp(reply, "OK") == 0;
    default:
      return true;
  }
}

// Damaged copies of one stop reply after which the line is taken as broken.
constexpr int max_damaged_stop_copies = 10;

std::string stop_reply_lost_text(bool timed_out) {
  std::string text =
      "Remote stop reply could not be read: " + std::to_string(max_damaged_stop_copies) +
      " copies came damaged.  Target disconnected.";
  // Copies cut off by the timeout may only be slow.
  if (timed_out) text += "  (A slow remote target may need a longer \"set remotetimeout\".)";
  return text;
}

constexpr const char *count_lost_text =
    "Remote answers are out of step with requests: an answer owed did not come in time.  "
    "Target disconnected.  (A slow remote target may need a longer \"set remotetimeout\".)";

}  // namespace

int remote_target::putpkt(const char *text) {
  return putpkt(text, static_cast<int>(std::strlen(text)));
}

int remote_target::take_early_answer() {
  if (!rs.has_early_answer) return -1;
  // Read where its "+" was awaited, and acknowledged there.
  rs.has_early_answer = false;
  if (rs.early_answer.size() + 1 > rs.buf.size()) rs.buf.resize(rs.early_answer.size() + 1);
  std::memcpy(rs.buf.data(), rs.early_answer.c_str(), rs.early_answer.size() + 1);
  if (!rs.early_answer_counted && rs.copies_out > 0) --rs.copies_out;
  rs.last_answer = rs.early_answer;
  return static_cast<int>(rs.early_answer.size());
}

bool remote_target::drop_if_stale(const char *reply) {
  // Answers come in order: one that cannot belong to the earliest copy
  // still owed tells that copy's answer never came (the copy never reached
  // the stub, or the line lost its answer).
  while (!rs.stale_answers.empty()) {
    char kind = rs.stale_answers.front();
    rs.stale_answers.erase(0, 1);
    if (reply == nullptr || reply_can_answer(kind, reply)) {
      rs.dropped_as_stale = true;
      remote_trace("Answer owed to an earlier copy, dropped\n");
      return true;
    }
    remote_trace("No answer came for an earlier copy\n");
  }
  return false;
}

void remote_target::take_held_answer() {
  // One answer where no copy was acknowledged: one copy arrived, and the
  // others may still bring the same text.
  rs.has_held_answer = false;
  rs.early_answer = rs.held_answer;
  rs.has_early_answer = rs.early_answer_counted = true;
  rs.copies_in_doubt += std::max(rs.copies_out, 0);
  rs.copies_out = 0;
  note_answer_in_doubt(rs.held_answer);
}

void remote_target::note_answer_in_doubt(const std::string &answer) {
  if (rs.copies_in_doubt == 0) return;
  rs.copies_in_doubt = 0;
  if (rs.request_frame.starts_with("$z")) rs.errors_in_doubt = true;
  // A few are kept: each earlier one is moot once a later answer came.
  if (rs.answers_in_doubt.size() == 4) rs.answers_in_doubt.erase(rs.answers_in_doubt.begin());
  rs.answers_in_doubt.push_back(answer);
}

void remote_target::send_again_in_doubt() {
  // Sent after a silence, this copy is not known to reach the stub.
  write_to_remote(rs.request_frame.data(), rs.request_frame.size());
  ++rs.copies_in_doubt;
  ++rs.request_copies;
}

bool remote_target::drop_if_in_doubt(const char *reply) {
  if (rs.answers_in_doubt.empty()) return false;
  // A copy's answer comes before any later one, and says what the answer
  // taken said; the line may have doubled it, so every one that says so
  // is dropped until another answer comes.
  if (std::find(rs.answers_in_doubt.begin(), rs.answers_in_doubt.end(), reply) ==
          rs.answers_in_doubt.end() &&
      !(rs.errors_in_doubt && classify_reply(reply) == PACKET_ERROR)) {
    rs.answers_in_doubt.clear();
    rs.errors_in_doubt = false;
    return false;
  }
  rs.dropped_in_doubt = true;
  rs.dropped_in_doubt_text = reply;
  remote_trace("Answer of a copy sent again, dropped\n");
  return true;
}

int remote_target::putpkt(const char *bytes, int length) {
  // A program running in the background leaves the event loop to other
  // commands; the stub answers nothing but the stop reply meanwhile (qemu
  // would halt and lose it), so nothing else may go out.  Running in the
  // background: on a target that runs asynchronously (its line handler
  // is set only while a pending status is reported), with no synchronous
  // command of this UI waiting for that stop (a quit on SIGTERM there may
  // still kill the program).
  target_ops *top = top_of_target_stack();
  if (!target_is_non_stop_p() && rs.awaiting_stop_reply &&
      (top->is_async_p() || top->can_async_p()) && !console_prompt_blocked())
    raise_error(
        "Cannot execute this command while the target is running.\nUse the \"interrupt\" "
        "command to stop the target\nand then try again.");
  check_line();
  // Without acknowledgements a copy sent again may still bring its answer,
  // which a stub kept in acknowledgement mode behind the link gets
  // acknowledged when it comes: a byte that stops a running program
  // (qemu's).  The program is resumed once the line is quiet.
  if (rs.ack_disabled && !rs.answers_in_doubt.empty() && !rs.awaiting_stop_reply &&
      is_resume_request(bytes, length))
    await_copies_in_doubt();
  rs.stop_reply_in_buf = 0;
  rs.has_early_answer = false;
  rs.has_held_answer = false;
  rs.dropped_as_stale = false;
  // What the last request's copies still owe comes before this answer.
  rs.stale_answers.append(static_cast<size_t>(std::max(rs.copies_out, 0)), rs.request_kind);
  rs.copies_out = 0;
  rs.dropped_in_doubt = false;
  // Copies in doubt of a request that got no answer bring nothing known.
  rs.copies_in_doubt = 0;
  // Framed first: the request may lie in the packet buffer.
  rs.request_frame = packet_frame(std::string_view(bytes, static_cast<size_t>(length)));
  const std::string &frame = rs.request_frame;
  const bool resume = is_resume_request(bytes, length);
  const bool rereadable = is_read_request(bytes, length);
  rs.request_resumes = resume;
  rs.request_rereadable = rereadable;
  rs.request_kind = answer_kind_of(bytes, length);
  rs.request_out = false;
  rs.request_acked = false;
  rs.request_copies = 0;
  // What was read before the request goes out cannot answer it.
  if (!rs.awaiting_stop_reply) drop_buffered_input();

  for (int tries = 0; tries < 4; ++tries) {
    if (zek_session.remote_debug) {
      printf_unpaged(zek_stdlog, "Sending packet: %s...",
                     packet_trace_text(frame.data(), frame.size()).c_str());
      flush_stream(zek_stdlog);
    }
    write_to_remote(frame.data(), frame.size());
    rs.request_out = true;
    ++rs.request_copies;
    if (rs.ack_disabled) {
      rs.copies_out = 1;
      return 0;
    }
    ++rs.copies_out;

    bool junk = false;
    bool resend = false;
    while (!resend) {
      int ch = read_remote_byte(zek_session.remote_timeout);
      if (junk &&
          (ch == '+' || ch == '-' || ch == SERIAL_RESULT_TIMEOUT || ch == '$' || ch == '%')) {
        if (zek_session.remote_debug) puts_unpaged("\n", zek_stdlog);
        junk = false;
      }
      switch (ch) {
        case '+':
          remote_trace("Ack\n");
          rs.request_acked = true;
          // One "+" proves one copy arrived: the others, sent after a
          // silence, are taken as lost.
          if (rs.copies_out > 1) {
            rs.copies_in_doubt += rs.copies_out - 1;
            rs.copies_out = 1;
          }
          return 1;
        case '-':
          remote_trace("Nak\n");
          if (rs.copies_out > 0) --rs.copies_out;
          if (rs.request_copies > 0) --rs.request_copies;
          resend = true;
          break;
        case SERIAL_RESULT_TIMEOUT:
          // A second resumption cannot be taken back: the copy sent is
          // taken as acknowledged (its "+" lost or late) and its stop
          // reply comes in its own time.
          if (resume) return 1;
          // A stub that waits for a dropped packet's "+" sends nothing
          // more until it comes.
          if (rs.dropped_ack_owed) {
            rs.dropped_ack_owed = false;
            write_to_remote("+", 1);
            break;
          }
          if (rs.has_held_answer) {
            rs.has_held_answer = false;
            // A copy of the last answer may be the line's, not this
            // request's: a read is asked again.
            if (!(rereadable && rs.held_answer == rs.last_answer)) {
              take_held_answer();
              return 1;
            }
            ++rs.copies_out;
          }
          // A request that changes the target may have been done already
          // (its "+" and answer held): not done twice, its answer is waited
          // for.
          if (!rereadable) return 0;
          resend = true;
          break;
        case '$': {
          remote_trace("Packet instead of Ack, ignoring it\n");
          int val = read_packet_body_into_buf();
          if ((val >= 0 && drop_if_in_doubt(rs.buf.data())) ||
              drop_if_stale(val >= 0 ? rs.buf.data() : nullptr)) {
            drop_owed_packet();
            break;
          }
          if (val < 0) {
            // This request's answer, damaged: the stub sends its last
            // packet again when refused.
            write_to_remote("-", 1);
            break;
          }
          if (resume) {
            // The program may be running, and qemu's stub stops it at any
            // byte: a packet that is no stop goes without its "+" (a stub
            // sends again only what it is refused).
            if (!could_be_stop_reply(rs.buf.data())) break;
            // The last answer again may be the line's copy of it, with this
            // stop still to come: no way to tell.
            if (rs.last_answer == rs.buf.data()) lose_connection(out_of_step_text);
            // The stop reply with its "+" lost or behind it: dropped, the
            // wait for the stop would never end.  The program stopped: the
            // "+" goes with the next write.
            rs.early_answer.assign(rs.buf.data(), static_cast<size_t>(val));
            rs.has_early_answer = true;
            rs.early_answer_counted = false;
            if (!rs.ack_disabled) rs.ack_owed = true;
            return 1;
          }
          // Its "+" waits for the next write or a silence: qemu's stub
          // would take it for its latest packet's, and could not send a
          // damaged answer behind it again.
          if (!rs.ack_disabled) rs.dropped_ack_owed = true;
          // This request's answer with its "+" lost or behind it, or a copy
          // of an earlier answer made by the line: kept, and taken where no
          // other answer comes (sending the request again would do it
          // twice).  Not owed to an earlier request, it answers one of
          // this request's copies, whichever answer is taken.
          rs.held_answer.assign(rs.buf.data(), static_cast<size_t>(val));
          rs.has_held_answer = true;
          if (rs.copies_out > 0) --rs.copies_out;
          break;
        }
        case '%': {
          int val = read_packet_body_into_buf();
          if (val >= 0) {
            if (zek_session.remote_debug)
              remote_trace("  Notification received: %s\n",
                           escape_for_log(rs.buf.data(), static_cast<size_t>(val)).c_str());
            accept_notification(rs.buf.data());
            // The line is in step again: the count starts afresh and the
            // wait for our acknowledgement goes on.
            tries = 0;
            continue;
          }
          if (!junk) {
            remote_trace("putpkt: Junk: ");
            junk = true;
          }
          remote_trace("%%%s", rs.buf.data());
          break;
        }
        default:
          if (!junk) {
            remote_trace("putpkt: Junk: ");
            junk = true;
          }
          remote_trace("%c", ch & 0x7f);
          break;
      }
    }
  }
  // Not acknowledged four times: the reply read next may still come.
  return 0;
}

void remote_target::skip_stray_packet() {
  // To "#", then its two checksum digits; one that never ends is cut off
  // at the size cap.
  for (size_t skipped = 0; skipped <= received_packet_cap(); ++skipped) {
    int c = read_remote_byte(zek_session.remote_timeout);
    if (c == SERIAL_RESULT_TIMEOUT) return;
    if (c == '*') {
      if (read_remote_byte(zek_session.remote_timeout) == SERIAL_RESULT_TIMEOUT) return;
      continue;
    }
    if (c == '#') {
      if (read_remote_byte(zek_session.remote_timeout) != SERIAL_RESULT_TIMEOUT)
        read_remote_byte(zek_session.remote_timeout);
      return;
    }
  }
}

void remote_target::drop_buffered_input() {
  // What the line holds already, read or not.
  for (;;) {
    int c = read_remote_byte(0);
    if (c == SERIAL_RESULT_TIMEOUT) break;
    if (c == '%') {
      if (read_packet_body_into_buf() >= 0) accept_notification(rs.buf.data());
    } else if (c == '$') {
      remote_trace("Packet before the request, ignoring it\n");
      skip_stray_packet();
      (void)drop_if_stale(nullptr);
      if (!rs.ack_disabled) write_to_remote("+", 1);
    } else if (c == '-' && !rs.stale_answers.empty()) {
      // The stub refused a copy of the last request: no answer is owed
      // for it.
      rs.stale_answers.pop_back();
    }
    // Acknowledgements of no request still waiting, and noise.
  }
}

void remote_target::await_copies_in_doubt() {
  // Until a timeout's silence: a packet saying an answer in doubt is that
  // copy's, anything else came before the request and answers nothing.
  for (;;) {
    int c = read_remote_byte(zek_session.remote_timeout);
    if (c == SERIAL_RESULT_TIMEOUT) break;
    if (c != '$' && c != '%') continue;
    int val = read_packet_body_into_buf();
    if (val < 0) {
      if (rs.body_cut_by_start) (void)serial_unread_char(rs.remote_desc);
      continue;
    }
    if (c == '%')
      accept_notification(rs.buf.data());
    else if (!drop_if_in_doubt(rs.buf.data()))
      remote_trace("Packet before the request, ignoring it\n");
  }
  rs.answers_in_doubt.clear();
  rs.errors_in_doubt = false;
  rs.dropped_in_doubt = false;
}

void remote_target::drop_owed_packet() {
  // Its "+" waits: the stub's next packet, already on its way, may come
  // damaged and need a "-" that the stub still heeds.
  if (!rs.ack_disabled) rs.dropped_ack_owed = true;
  if (rs.body_cut_by_start) (void)serial_unread_char(rs.remote_desc);
}

void remote_target::flush_owed_ack() {
  if (!rs.ack_owed) return;
  rs.ack_owed = false;
  write_to_remote("+", 1);
}

void remote_target::answer_out_of_step() { lose_connection(out_of_step_text); }

void remote_target::answer_timed_out() { raise_error("Remote target did not answer in time."); }

void remote_target::give_up_if_in_call() {
  // A function call's run changes the program's state: a request of it
  // lost leaves that state unknown, and the program must not run on from
  // it.
  for (thread_info *tp : all_threads_list())
    if (tp->state != THREAD_EXITED && tp->control.in_inferior_call)
      lose_connection(call_state_lost_text);
}

void remote_target::write_not_answered() { lose_connection(call_state_lost_text); }

// ---------------------------------------------------------------------------
// Receiving.

int remote_target::read_packet_body_into_buf() {
  rs.body_cut_by_start = rs.body_timed_out = false;
  size_t count = 0;
  unsigned csum = 0;
  size_t cap = received_packet_cap();
  bool overlong = false;
  // Room for COPIES more bytes and the NUL; false past the cap.
  auto make_room = [&](size_t copies) {
    if (overlong) return false;
    if (count + copies + 1 > cap) {
      overlong = true;
      return false;
    }
    if (count + copies + 1 > rs.buf.size()) {
      size_t want = std::max(rs.buf.size() * 2, count + copies + 1);
      rs.buf.resize(std::min(want, cap + 1));
    }
    return true;
  };
  for (;;) {
    // The plain bytes already read from the line are taken as a block, up
    // to the first that means something to the framing.
    const unsigned char *ready;
    size_t avail = serial_buffered_input(rs.remote_desc, &ready);
    if (avail > 0) {
      size_t n = 0;
      unsigned block_sum = 0;
      while (n < avail && ready[n] != '#' && ready[n] != '$' && ready[n] != '*')
        block_sum += ready[n++];
      if (n > 0) {
        csum += block_sum;
        if (make_room(n)) {
          std::memcpy(rs.buf.data() + count, ready, n);
          count += n;
        }
        serial_take_buffered_input(rs.remote_desc, n);
        continue;
      }
    }
    int c = read_remote_byte(zek_session.remote_timeout);
    switch (c) {
      case SERIAL_RESULT_TIMEOUT:
        remote_trace("Timeout in mid-packet, retrying\n");
        rs.body_timed_out = true;
        return -1;
      case '$':
        remote_trace("Saw new packet start in middle of old one\n");
        rs.body_cut_by_start = true;
        return -1;
      case '#': {
        rs.buf[count] = '\0';
        int c1 = read_remote_byte(zek_session.remote_timeout);
        int c2 = c1 >= 0 && c1 != '$' ? read_remote_byte(zek_session.remote_timeout) : c1;
        // A packet cut within its checksum by the next one's start.
        if (c1 == '$' || c2 == '$') {
          remote_trace("Saw new packet start in middle of old one\n");
          rs.body_cut_by_start = true;
          return -1;
        }
        if (c1 == SERIAL_RESULT_TIMEOUT || c2 == SERIAL_RESULT_TIMEOUT) {
          remote_trace("Timeout in checksum, retrying\n");
          rs.body_timed_out = true;
          return -1;
        }
        if (c1 < 0 || c2 < 0) {
          remote_trace("Communication error in checksum\n");
          return -1;
        }
        if (overlong) {
          remote_trace("Packet longer than %zu bytes, dropped\n", cap);
          return -1;
        }
        if (rs.ack_disabled) return static_cast<int>(count);
        unsigned sent = 0xffu;
        if (is_hex_char(c1) && is_hex_char(c2)) {
          sent = static_cast<unsigned>(hex_digit_value(c1) * 16 + hex_digit_value(c2));
          if (sent == (csum & 0xff)) return static_cast<int>(count);
        }
        if (zek_session.remote_debug)
          remote_trace("Bad checksum, sentsum=0x%x, csum=0x%x, buf=%s\n", sent, csum & 0xff,
                       escape_for_log(rs.buf.data(), count).c_str());
        return -1;
      }
      case '*': {
        csum += static_cast<unsigned>(c);
        int n = read_remote_byte(zek_session.remote_timeout);
        if (n == SERIAL_RESULT_TIMEOUT) {
          remote_trace("Timeout in mid-packet, retrying\n");
          rs.body_timed_out = true;
          return -1;
        }
        csum += static_cast<unsigned>(n);
        int repeat = n - 29;
        if (repeat >= 1 && repeat <= 255 && count > 0) {
          char last = rs.buf[count - 1];
          if (make_room(static_cast<size_t>(repeat))) {
            std::memset(rs.buf.data() + count, last, static_cast<size_t>(repeat));
            count += static_cast<size_t>(repeat);
          }
          continue;
        }
        rs.buf[count] = '\0';
        printf_unpaged(zek_stdout, "Invalid run length encoding: %s\n",
                       escape_for_log(rs.buf.data(), count).c_str());
        return -1;
      }
      default:
        csum += static_cast<unsigned>(c);
        if (make_room(1)) rs.buf[count++] = static_cast<char>(c);
        continue;
    }
  }
}

int remote_target::read_packet(bool forever, bool expecting_notif, int *is_notification,
                               int first_wait) {
  rs.stop_reply_in_buf = 0;
  if (!expecting_notif) {
    if (int early = take_early_answer(); early >= 0) {
      if (is_notification != nullptr) *is_notification = 0;
      return early;
    }
  }
  std::snprintf(rs.buf.data(), rs.buf.size(), "timeout");

  int timeout;
  if (forever)
    timeout = remote_config.watchdog > 0 ? remote_config.watchdog : -1;
  else if (expecting_notif)
    timeout = first_wait;
  else
    timeout = zek_session.remote_timeout;

  rs.reply_timed_out = false;
  rs.reply_missing = false;
  // A stop reply refused: its copy is awaited no longer than an answer.
  bool stop_refused = false;
  // A read asked again after an answer in doubt was dropped.
  bool asked_in_doubt = false;
  for (;;) {
    int bad = 0;
    int silences = 0;
    int c = 0;
    int val = -1;
    while (bad + silences < 3) {
      for (;;) {
        c = read_remote_byte(timeout);
        if (c == SERIAL_RESULT_TIMEOUT || c == '$' || c == '%') break;
        // A refusal after the "+" taken for this request's: that "+" was
        // an earlier copy's, and this copy goes out again.
        if (c == '-' && !rs.ack_disabled && !rs.request_frame.empty()) {
          remote_trace("Nak after the Ack taken, sending again\n");
          if (rs.copies_out > 0) --rs.copies_out;
          if (rs.request_resumes) lose_connection(out_of_step_text);
          write_to_remote(rs.request_frame.data(), rs.request_frame.size());
          ++rs.copies_out;
        }
      }
      if (c == SERIAL_RESULT_TIMEOUT && stop_refused) {
        // The refusal, or the copy it asked for, lost on the line: the
        // program stopped, so the stub may be written to.
        if (++rs.damaged_stop_copies >= max_damaged_stop_copies)
          lose_connection(stop_reply_lost_text(true));
        remote_trace("No copy of the refused stop reply, refusing again\n");
        write_to_remote("-", 1);
        continue;
      }
      if (c == SERIAL_RESULT_TIMEOUT) {
        // A stub that waits for a dropped packet's "+" sends nothing more
        // until it comes.  A running program's stub is not written to
        // (qemu's would stop it): the "+" waits for the next request.
        if (rs.dropped_ack_owed && !rs.awaiting_stop_reply) {
          rs.dropped_ack_owed = false;
          write_to_remote("+", 1);
          continue;
        }
        if (expecting_notif) return -1;
        // A copy of the answer in doubt dropped, and nothing after it: the
        // answer may only be slow, and the copy is no proof.  A read is
        // asked again; otherwise that text is this request's answer,
        // whichever copy it came for.
        if (rs.dropped_in_doubt && rs.request_rereadable && !rs.ack_disabled) {
          rs.dropped_in_doubt = false;
          remote_trace("Only a copy in doubt came, asking again\n");
          // The silence ends the doubt: a copy this slow would have come.
          rs.answers_in_doubt.clear();
          rs.errors_in_doubt = false;
          send_again_in_doubt();
          asked_in_doubt = true;
          ++silences;
          continue;
        }
        // That copy lost as well: asked once more while time is left for
        // its answer.
        if (asked_in_doubt && !rs.ack_disabled && bad + silences < 2) {
          remote_trace("The copy asked again is lost too, asking again\n");
          send_again_in_doubt();
          ++silences;
          continue;
        }
        if (rs.dropped_in_doubt && !rs.request_resumes) {
          rs.dropped_in_doubt = false;
          rs.early_answer = rs.dropped_in_doubt_text;
          rs.has_early_answer = true;
          rs.early_answer_counted = false;
          if (is_notification != nullptr) *is_notification = 0;
          return take_early_answer();
        }
        if (forever) lose_connection("Watchdog timeout has expired.  Target detached.");
        remote_trace("Timed out.\n");
        // The packet read where the "+" was awaited was this request's,
        // unless it is a copy of the last answer: a read is asked again.
        if (rs.has_held_answer && !rs.ack_disabled) {
          rs.has_held_answer = false;
          if (!(rs.request_rereadable && rs.held_answer == rs.last_answer)) {
            take_held_answer();
            if (is_notification != nullptr) *is_notification = 0;
            return take_early_answer();
          }
          remote_trace("The answer held may be a copy of the last, asking again\n");
          send_again_in_doubt();
          ++silences;
          continue;
        }
        // Not refused: the stub would send its last packet again, which
        // may be the previous request's answer.  When every copy sent is
        // answered (the answer came where its "+" was awaited), nothing
        // is left to come: the request goes out again.
        bool sent_again = rs.copies_in_doubt > 0;
        if (!rs.ack_disabled && rs.copies_out == 0 && rs.stale_answers.empty() && !sent_again &&
            !rs.request_frame.empty() && rs.request_rereadable) {
          remote_trace("Every copy answered, sending again\n");
          send_again_in_doubt();
        }
        // Without acknowledgements a read is asked again after each
        // silence but the last (no time is left for that copy's answer):
        // every copy sent is in doubt, and what any brings is the same
        // answer.
        if (rs.ack_disabled && bad + silences < 2 && rs.request_rereadable &&
            !rs.request_frame.empty()) {
          remote_trace("No answer, sending again\n");
          rs.copies_in_doubt += std::max(rs.copies_out, 0);
          rs.copies_out = 0;
          send_again_in_doubt();
        }
        ++silences;
        continue;
      }
      val = read_packet_body_into_buf();
      if (val >= 0) {
        if (c == '$') rs.damaged_stop_copies = 0;
        stop_refused = false;
        // The line's copy of an earlier answer (data, or the last answer
        // again) while the program may run: no stop, so dropped without a
        // "+" (qemu's stub would stop the program).
        // An OK is the resumption's own (a stub that does not run the
        // program) only once the resumption's "+" came: before it, the
        // last answer OK again may be the line's copy.
        if (c == '$' && rs.awaiting_stop_reply && !reply_can_answer('r', rs.buf.data()) &&
            (rs.last_answer == rs.buf.data() || reply_can_answer('x', rs.buf.data())) &&
            (std::strcmp(rs.buf.data(), "OK") != 0 || !rs.request_acked)) {
          remote_trace("Copy of an earlier answer while the program runs, dropped\n");
          val = -1;
          continue;
        }
        if (c == '%' || (!drop_if_in_doubt(rs.buf.data()) && !drop_if_stale(rs.buf.data()))) break;
        drop_owed_packet();
        val = -1;
        continue;
      }
      // Another answer where the one held used up the count: the held one
      // is no proof, and this one is asked for again below.
      if (c == '$' && rs.has_held_answer && rs.copies_out == 0) rs.has_held_answer = false;
      // Without acknowledgements nothing is sent again: what comes next
      // cannot be told from this packet's rest.
      if (rs.ack_disabled) lose_connection(out_of_step_text);
      // A damaged answer owed to another copy is not asked again: the
      // stub would send its latest packet, not that one.
      if (c == '$' && (!rs.stale_answers.empty() || rs.copies_out > 1)) {
        if (!drop_if_stale(nullptr)) --rs.copies_out;
        drop_owed_packet();
        continue;
      }
      // The stop reply has no other copy to come: each damaged one is
      // refused, up to a bound of its own.
      if (c == '$' && rs.awaiting_stop_reply) {
        if (++rs.damaged_stop_copies >= max_damaged_stop_copies)
          lose_connection(stop_reply_lost_text(rs.body_timed_out));
        write_to_remote("-", 1);
        stop_refused = true;
        if (timeout < 0 || timeout > zek_session.remote_timeout)
          timeout = zek_session.remote_timeout;
        continue;
      }
      ++bad;
      // Refused only when another try follows: the stub answers a "-" by
      // sending the packet again, and that copy would come unasked.
      if (bad + silences < 3) write_to_remote("-", 1);
    }
    if (val < 0) {
      // The data of a refused packet must not pass for a reply.
      std::snprintf(rs.buf.data(), rs.buf.size(), "timeout");
      printf_unpaged(zek_stdout, "Ignoring packet error, continuing...\n");
      rs.reply_timed_out = silences == 3;
      rs.reply_missing = true;
      // Never acknowledged nor answered: no copy is proved to have reached
      // the stub, and none is owed an answer.
      if (rs.reply_timed_out && !rs.request_acked && bad == 0) rs.copies_out = 0;
      // Without acknowledgements a late answer would pass for the next.
      if (rs.ack_disabled)
        lose_connection("Remote target did not answer in time.  Target disconnected.");
      // Answers dropped as owed to earlier copies may have been this
      // request's: no later answer can be paired.
      if (rs.dropped_as_stale) lose_connection(count_lost_text);
      give_up_if_in_call();
      if (bad > 0) {
        // The answer came, damaged past repair: that copy is answered.
        write_to_remote("+", 1);
        if (rs.copies_out > 0) --rs.copies_out;
      }
      return -1;
    }
    if (c == '$') {
      if (zek_session.remote_debug)
        remote_trace("Packet received: %s\n",
                     packet_trace_text(rs.buf.data(), static_cast<size_t>(val)).c_str());
      if (!rs.ack_disabled) rs.ack_owed = true;
      if (rs.copies_out > 0) --rs.copies_out;
      rs.has_held_answer = false;
      rs.last_answer.assign(rs.buf.data(), static_cast<size_t>(val));
      // The copies in doubt are this request's: what they may bring is
      // this answer again.
      note_answer_in_doubt(rs.last_answer);
      if (is_notification != nullptr) *is_notification = 0;
      return val;
    }
    if (zek_session.remote_debug)
      remote_trace("  Notification received: %s\n",
                   escape_for_log(rs.buf.data(), static_cast<size_t>(val)).c_str());
    if (is_notification != nullptr) *is_notification = 1;
    accept_notification(rs.buf.data());
    if (expecting_notif) return val;
  }
}

int remote_target::receive_packet(bool forever) { return read_packet(forever, false, nullptr); }

int remote_target::receive_packet_or_notification(bool forever, int *is_notification,
                                                  int first_wait) {
  return read_packet(forever, true, is_notification, first_wait);
}

bool remote_target::send_and_receive(const char *text) {
  putpkt(text);
  return receive_packet(false) >= 0;
}
