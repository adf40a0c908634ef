// The remote target's tracepoint packets: definitions (QTDP, QTDV,
// QTDPsrc), trace runs (QTinit, QTStart, QTStop, qTStatus), trace frame
// selection (QTFrame), uploads (qTfP/qTsP, qTfV/qTsV), buffers and notes,
// and the static-marker queries, all read through the noisy-reply reader.
#include "zek/remote/remote_trace.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm.h"
#include "zek/cli/cli_script.h"
#include "zek/inferior/progspace.h"
#include "zek/support/exceptions.h"
#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/target/exec.h"
#include "zek/support/ui.h"
#include "zek/arch/trace_hooks.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"
#include "zek/target/traceframe_info.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/remote";

// Room for the head of a trace state variable definition.
constexpr size_t tsv_header_room = 64;

[[noreturn]] void bogus_reply(const char *reply) {
  raise_error("Bogus reply from target: %s", reply);
}

// An OK check: send TEXT and read the answer with the noisy reader.
bool send_ok_check(remote_target &remote, const char *text) {
  // False covers an empty reply and any other text that is not OK. An error reply does not come
  // back as false: read_noisy_reply raises it.
  remote.putpkt(text);
  return std::strcmp(read_noisy_reply(remote), "OK") == 0;
}

// The packets whose only answers are OK, empty (not supported) or bogus.
void send_simple_trace_command(remote_target &remote, const char *text) {
  remote.putpkt(text);
  const char *reply = read_noisy_reply(remote);
  if (*reply == '\0') raise_error("Target does not support this command.");
  if (std::strcmp(reply, "OK") != 0) bogus_reply(reply);
}

// The address of a tracepoint packet: 16 padded hex digits.
std::string padded_address(CORE_ADDR address) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, static_cast<uint64_t>(address));
  return text;
}

// A packet built in the private buffer of the tracepoint download.
class packet_builder {
 public:
  // The size given is the stub's packet size. Building in a private string also lets other
  // exchanges run while a packet is half built, since they do not touch it.
  explicit packet_builder(size_t size) : size_(size) {}
  void add(const std::string &text) {
    // The packet and its NUL must fit the stub's buffer.
    if (text_.size() + text.size() + 1 > size_)
      raise_error("Tracepoint packet too large for target.");
    text_ += text;
  }
  void addf(const char *fmt, ...) ZEK_PRINTF(2, 3) {
    // A formatted piece is cut to 127 characters, so short heads go through here, while action
    // text and condition bytes, which can be longer, go to add.
    char chunk[128];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(chunk, sizeof chunk, fmt, args);
    va_end(args);
    add(chunk);
  }
  const char *c_str() const { return text_.c_str(); }

 private:
  size_t size_;
  std::string text_;
};

std::string hex_of(const std::string &text) { return encode_hex_to_text(text); }

// Serves a stub that asks, in the middle of another command, to have an instruction moved. The
// request reads "qRelocInsn:from;to" in hex. An error raised inside the try turns into an E01
// answer, so the stub is not left waiting for one.
void relocate_requested_instruction(remote_target &remote, const char *request) {
  const char *p = request + std::strlen("qRelocInsn:");
  ULONGEST from = 0, to = 0;
  const char *semi = std::strchr(p, ';');
  if (semi == nullptr) raise_error("invalid qRelocInsn packet: %s", request);
  parse_hex_number(p, &from);
  parse_hex_number(semi + 1, &to);
  // The relocation advances new_to past the code it writes, so the difference from org_to is the
  // length to report. Starting at 0x1000 and ending at 0x1005 answers "qRelocInsn:5".
  CORE_ADDR org_to = to, new_to = to;
  bool relocated = false;
  try {
    zekarch *arch = target_zekarch();
    if (!zekarch_relocate_instruction_p(arch))
      raise_error("the architecture cannot relocate instructions");
    zekarch_relocate_instruction(arch, &new_to, from);
    relocated = true;
  } catch (const zek_exception_error &ex) {
    // A memory error is left to the E01 answer alone; other errors are also shown to the user, who
    // would otherwise not learn the reason.
    if (ex.error != ERRCODE_MEMORY)
      report_exception_prefixed(zek_stderr, ex, "warning: relocating instruction: ");
  }
  if (relocated) {
    char reply[40];
    std::snprintf(reply, sizeof reply, "qRelocInsn:%" PRIx64,
                  static_cast<uint64_t>(new_to - org_to));
    remote.putpkt(reply);
  } else {
    remote.putpkt("E01");
  }
}

// Whether a command line opens a block whose body is sent first.
bool is_while_block(const command_line *cmd) {
  return cmd->control_type == while_control || cmd->control_type == while_stepping_control;
}

void send_source(remote_target &remote, int number, CORE_ADDR address, const char *kind,
                 const char *text) {
  // Sends one piece of source text as a QTDPsrc packet. The 8 below is the length of "QTDPsrc:",
  // taken off the room left for the encoder. A reply other than OK only warns, since the
  // tracepoint itself is already defined.
  size_t size = static_cast<size_t>(remote.get_remote_packet_size());
  std::string buf(size, '\0');
  std::strcpy(buf.data(), "QTDPsrc:");
  encode_tracepoint_source(number, address, kind, text, buf.data() + 8, size - 8);
  remote.putpkt(buf.c_str());
  if (std::strcmp(read_noisy_reply(remote), "OK") != 0)
    report_warning("Target does not support source download.");
}

}  // namespace

// ---------------------------------------------------------------------------
// The noisy-reply reader.

const char *read_noisy_reply(remote_target &remote) {
  // Reads until a reply is the real answer, dealing with relocation requests and console output on
  // the way. The result points into rs.buf and is overwritten by the next packet read, so a caller
  // that needs it longer must copy it. An error reply leaves by exception, and max_interim_replies
  // bounds a stub that keeps talking.
  for (int replies = 0;; ++replies) {
    check_quit();
    if (replies == max_interim_replies) raise_error("Remote target sent too much output.");
    remote.receive_packet(false);
    const char *buf = remote.rs.buf.data();
    if (buf[0] == 'E') {
      // "E10" faults the packet as a whole, while "E1" with other digits names a field: "E12" is
      // reported as field 2. Other codes are passed on as text.
      if (buf[1] == '1') {
        if (buf[2] == '0') raise_error("remote: error in outgoing packet.");
        ULONGEST field = 0;
        parse_hex_number(buf + 2, &field);
        raise_error("remote: error in outgoing packet at field #%ld.", static_cast<long>(field));
      }
      raise_error("Target returns error code '%s'.", buf + 1);
    }
    if (std::strncmp(buf, "qRelocInsn:", 11) == 0) {
      // Copied first because relocating can exchange packets with the stub, which would overwrite
      // the request in rs.buf.
      std::string request = buf;
      relocate_requested_instruction(remote, request.c_str());
      continue;
    }
    // Console output is 'O' followed by hex text. K is not a hex digit, so the test keeps "OK"
    // apart from it.
    if (buf[0] == 'O' && buf[1] != 'K') {
      print_console_output(buf + 1);
      continue;
    }
    return buf;
  }
}

// ---------------------------------------------------------------------------
// Definitions.

void encode_tracepoint_source(int number, CORE_ADDR address, const char *kind, const char *text,
                              char *buf, size_t size) {
  size_t text_length = std::strlen(text);
  if (size < 80 + std::strlen(kind)) raise_error("Buffer too small for source encoding");
  // The text goes out in one piece, so the start offset is 0 and the length is the whole text.
  // Number 2 at 0x4000 with kind "cond" and text "x>1" becomes "2:4000:cond:0:3:783e31".
  int head =
      std::snprintf(buf, size, "%x:%" PRIx64 ":%s:%x:%x:", static_cast<unsigned>(number),
                    static_cast<uint64_t>(address), kind, 0u, static_cast<unsigned>(text_length));
  // Each text byte takes two hex digits and the NUL one more. Checked before encoding, because
  // encode_hex_bytes is not given the buffer's size.
  if (head < 0 || static_cast<size_t>(head) + 2 * text_length + 1 > size)
    raise_error("Source string too long for buffer");
  encode_hex_bytes(reinterpret_cast<const zek_byte *>(text), buf + head,
                   static_cast<int>(text_length));
  buf[head + 2 * text_length] = '\0';
}

void send_command_source_lines(remote_target &remote, int number, CORE_ADDR address,
                               command_line *commands) {
  // Sends the commands in order, one packet a line. A while block is flattened by recursion: its
  // own line, its body, then an "end" line made here, so that the stub's copy shows where the
  // block closes.
  for (command_line *cmd = commands; cmd != nullptr; cmd = cmd->next) {
    check_quit();
    send_source(remote, number, address, "cmd", cmd->line.c_str());
    if (is_while_block(cmd)) {
      send_command_source_lines(remote, number, address, cmd->body_list_0.get());
      send_source(remote, number, address, "cmd", "end");
    }
  }
}

void download_remote_tracepoint(remote_target &remote, const remote_tracepoint &tp) {
  // Sends a tracepoint in a fixed order: the definition, its actions, its stepping actions, then
  // source text if the stub takes it. Each QTDP packet needs its own OK, and a failure raises at
  // once without withdrawing what the stub has already accepted.
  size_t size = static_cast<size_t>(remote.get_remote_packet_size());
  std::string address = padded_address(tp.address);
  packet_builder def(size);
  def.addf("QTDP:%x:%s:%c:%" PRIx64 ":%x", static_cast<unsigned>(tp.number), address.c_str(),
           tp.enabled ? 'E' : 'D', static_cast<uint64_t>(tp.step_count),
           static_cast<unsigned>(tp.pass_count));
  if (tp.kind == remote_tracepoint::fast) {
    // Without stub support a fast tracepoint goes out as a regular one, with a warning. A static
    // marker has no such fallback and raises instead. The number after F is the length of the
    // instruction at the address.
    if (remote.packet_support_for(PACKET_FastTracepoints) == PACKET_ENABLE) {
      zekarch *arch = target_zekarch();
      std::string message;
      if (!zekarch_fast_tracepoint_valid_at(arch, tp.address, &message))
        raise_internal_error(zek_source_file, __LINE__,
                             "Fast tracepoint not valid during download");
      def.addf(":F%x", static_cast<unsigned>(instruction_length(arch, tp.address)));
    } else {
      report_warning(
          "Target does not support fast tracepoints, downloading %d as regular tracepoint",
          tp.number);
    }
  } else if (tp.kind == remote_tracepoint::static_marker) {
    if (remote.packet_support_for(PACKET_StaticTracepoints) != PACKET_ENABLE)
      raise_error("Target does not support static tracepoints");
    if (!remote_static_marker_at(remote, tp.address))
      raise_error("Static tracepoint not valid during download");
    def.add(":S");
  }
  // A condition the stub cannot evaluate is left out with a warning, so the tracepoint then
  // collects on every hit.
  if (tp.condition_bytes) {
    if (remote.packet_support_for(PACKET_ConditionalTracepoints) == PACKET_ENABLE) {
      def.addf(":X%x,", static_cast<unsigned>(tp.condition_bytes->size()));
      def.add(encode_hex_to_text(tp.condition_bytes->data(),
                                 static_cast<int>(tp.condition_bytes->size())));
    } else {
      report_warning("Target does not support conditional tracepoints, ignoring tp %d cond",
                     tp.number);
    }
  }
  if (tp.commands != nullptr || !tp.actions.empty() || !tp.stepping_actions.empty()) def.add("-");
  if (!send_ok_check(remote, def.c_str())) raise_error("Target does not support tracepoints.");

  for (size_t i = 0; i < tp.actions.size(); ++i) {
    check_quit();
    packet_builder action(size);
    // A trailing '-' tells the stub that more actions for this tracepoint follow. With two plain
    // actions and one stepping action, the first two packets carry it and the last does not.
    bool more = i + 1 < tp.actions.size() || !tp.stepping_actions.empty();
    action.addf("QTDP:-%x:%s:", static_cast<unsigned>(tp.number), address.c_str());
    action.add(tp.actions[i]);
    if (more) action.add("-");
    if (!send_ok_check(remote, action.c_str()))
      raise_error("Error on target while setting tracepoints.");
  }
  for (size_t i = 0; i < tp.stepping_actions.size(); ++i) {
    check_quit();
    packet_builder action(size);
    // Just the first stepping action gets the S, which opens the stepping group; later ones
    // continue that group.
    action.addf("QTDP:-%x:%s:%s", static_cast<unsigned>(tp.number), address.c_str(),
                i == 0 ? "S" : "");
    action.add(tp.stepping_actions[i]);
    if (i + 1 < tp.stepping_actions.size()) action.add("-");
    if (!send_ok_check(remote, action.c_str()))
      raise_error("Error on target while setting tracepoints.");
  }

  // Source text does not affect what is collected, so a stub without support for it is passed over
  // quietly.
  if (remote.packet_support_for(PACKET_TracepointSource) == PACKET_ENABLE) {
    if (!tp.location_text.empty())
      send_source(remote, tp.number, tp.address, "at", tp.location_text.c_str());
    if (!tp.condition_text.empty())
      send_source(remote, tp.number, tp.address, "cond", tp.condition_text.c_str());
    send_command_source_lines(remote, tp.number, tp.address, tp.commands);
  }
}

void download_remote_trace_state_variable(remote_target &remote, int number, int64_t initial,
                                          bool builtin, const std::string &name) {
  size_t size = static_cast<size_t>(remote.get_remote_packet_size());
  char head[tsv_header_room];
  // Number 1, initial value 10 and name "ab" give "QTDV:1:000000000000000a:0:6162". A negative
  // initial value goes out in two's complement, so -1 is sixteen f digits.
  std::snprintf(head, sizeof head, "QTDV:%x:%016" PRIx64 ":%x:", static_cast<unsigned>(number),
                static_cast<uint64_t>(initial), builtin ? 1u : 0u);
  if (std::strlen(head) + 2 * name.size() >= size)
    raise_error("Trace state variable name too long for tsv definition packet");
  std::string packet = std::string(head) + hex_of(name);
  remote.putpkt(packet.c_str());
  const char *reply = read_noisy_reply(remote);
  if (*reply == '\0') raise_error("Target does not support this command.");
  if (std::strcmp(reply, "OK") != 0)
    raise_error("Error on target while downloading trace state variable.");
}

void enable_remote_tracepoint(remote_target &remote, int number, CORE_ADDR address, bool enable) {
  char text[64];
  std::snprintf(text, sizeof text, "%s:%x:%s", enable ? "QTEnable" : "QTDisable",
                static_cast<unsigned>(number), padded_address(address).c_str());
  remote.putpkt(text);
  const char *reply = read_noisy_reply(remote);
  // An empty reply means that the stub lacks the packet, which is reported apart from a refusal so
  // that the user can tell the two cases.
  if (*reply == '\0')
    raise_error(
        enable ? "Target does not support enabling tracepoints while a trace run is ongoing."
               : "Target does not support disabling tracepoints while a trace run is ongoing.");
  if (std::strcmp(reply, "OK") != 0)
    raise_error(enable ? "Error on target while enabling tracepoint."
                       : "Error on target while disabling tracepoint.");
}

// ---------------------------------------------------------------------------
// Status, uploads and markers.

int remote_trace_status(remote_target &remote, const std::function<int(const char *)> &parse) {
  // Just a packet marked disabled is skipped; one whose support is not yet known is still sent.
  // The result is -1 when no status could be had, otherwise whatever parse returns. A supported
  // reply that does not begin with T raises.
  if (remote.packet_support_for(PACKET_qTStatus) == PACKET_DISABLE) return -1;
  const char *reply = nullptr;
  try {
    remote.putpkt("qTStatus");
    reply = read_noisy_reply(remote);
  } catch (const zek_exception_error &ex) {
    // A closed connection must reach the callers that clean up after it; other errors are shown
    // and count as no status.
    if (ex.error == ERRCODE_TARGET_CLOSED) throw;
    report_exception_prefixed(zek_stderr, ex, "qTStatus: ");
    return -1;
  }
  if (remote.packet_ok(reply, PACKET_qTStatus) == PACKET_UNKNOWN) return -1;
  if (reply[0] != 'T') raise_error("Bogus trace status reply from target: %s", reply);
  // Copied out of rs.buf, so that parse keeps its text even if it talks to the stub.
  std::string text = reply + 1;
  return parse(text.c_str());
}

void remote_tracepoint_status(remote_target &remote, int number, CORE_ADDR address,
                              const std::function<void(const char *)> &parse) {
  // Nothing is asked for number 0, and a reply that does not begin with V is ignored. In both
  // cases parse is not called, so a caller sets its counts to zero beforehand.
  if (number == 0) return;
  char text[64];
  std::snprintf(text, sizeof text, "qTP:%x:%" PRIx64, static_cast<unsigned>(number),
                static_cast<uint64_t>(address));
  remote.putpkt(text);
  const char *reply = read_noisy_reply(remote);
  if (reply[0] == 'V') {
    std::string rest = reply + 1;
    parse(rest.c_str());
  }
}

void upload_remote_definitions(remote_target &remote, const char *first, const char *next,
                               const std::function<void(const char *)> &parse) {
  // Sends first once, then next after each definition, until the reply is empty (packet unknown)
  // or begins with 'l' (list finished). Each definition is copied before parse sees it, because
  // the next reply lands in the same buffer.
  remote.send_and_receive(first);
  while (remote.rs.buf[0] != '\0' && remote.rs.buf[0] != 'l') {
    std::string definition = remote.rs.buf.data();
    parse(definition.c_str());
    remote.send_and_receive(next);
  }
}

std::optional<std::string> remote_static_marker_at(remote_target &remote, CORE_ADDR address) {
  char text[48];
  std::snprintf(text, sizeof text, "qTSTMat:%" PRIx64, static_cast<uint64_t>(address));
  // An 'm' reply carries the marker's definition, which is returned without that letter; an error
  // reply raises. Anything else, an empty reply included, means no marker at the address.
  remote.send_and_receive(text);
  const char *reply = remote.rs.buf.data();
  if (reply[0] == 'E') raise_error("Remote failure reply: %s", reply);
  if (reply[0] == 'm') return std::string(reply + 1);
  return std::nullopt;
}

void remote_static_markers(remote_target &remote,
                           const std::function<void(const char *)> &definition) {
  remote.send_and_receive("qTfSTM");
  for (;;) {
    const char *reply = remote.rs.buf.data();
    if (reply[0] == 'E') raise_error("Remote failure reply: %s", reply);
    if (reply[0] != 'm') return;
    std::string list = reply + 1;
    size_t start = 0;
    // Splits one reply at its commas and hands over each non-empty piece: "mA,B" calls definition
    // with "A" and then "B". The last piece has no comma, so the end of the list serves as one,
    // and start then passes list.size() and ends the loop.
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      if (comma > start) definition(list.substr(start, comma - start).c_str());
      start = comma + 1;
    }
    remote.send_and_receive("qTsSTM");
  }
}

void set_remote_traceframe(remote_target &remote) {
  // Brings the stub's selected trace frame in line with the one the user has chosen. Code that
  // reads frame-dependent data calls this first; when the two numbers already agree it costs no
  // packet.
  int wanted = current_traceframe_number();
  if (remote.rs.remote_traceframe == wanted) return;
  // Stored first so that the selection below does not come back here.
  remote.rs.remote_traceframe = wanted;
  int tracepoint = -1;
  int found = top_of_target_stack()->trace_find(tfind_number, wanted, 0, 0, &tracepoint);
  if (found != wanted) report_warning("could not set remote traceframe");
}

// The base version raises, so download_tracepoint needs an installed override that fills the
// remote_tracepoint from the location.
void remote_tracepoint_describer::describe(bp_location *, remote_tracepoint *) {
  raise_error("Target does not support this command.");
}

remote_tracepoint_describer &remote_tracepoint_describer_hooks() {
  return *installed_interface<remote_tracepoint_describer>();
}

void reset_remote_trace_state() {}

// ---------------------------------------------------------------------------
// The target operations.

void remote_target::download_tracepoint(bp_location *location) {
  remote_tracepoint tp;
  remote_tracepoint_describer_hooks().describe(location, &tp);
  download_remote_tracepoint(*this, tp);
}

bool remote_target::can_download_tracepoint() {
  // Only while a run goes on that the stub says it can extend.
  trace_status *ts = trace_status_record();
  if (packet_support_for(PACKET_qTStatus) == PACKET_DISABLE) return false;
  // The call asks the stub and refreshes ts before its flags are read, so the test order matters:
  // the running flags would otherwise be those of an earlier status.
  if (get_trace_status(ts) == -1 || !ts->running_known || !ts->running) return false;
  return packet_support_for(PACKET_InstallInTrace) == PACKET_ENABLE;
}

void remote_target::download_trace_state_variable(const trace_state_variable &tsv) {
  download_remote_trace_state_variable(*this, tsv.number, tsv.initial_value, tsv.builtin, tsv.name);
}

int remote_target::get_trace_status(trace_status *ts) {
  // The result is -1 when the stub gave no status and otherwise the running flag, so callers must
  // test for -1 before reading it as a truth value.
  return remote_trace_status(*this, [ts](const char *text) {
    parse_status_reply(text, ts);
    return ts->running;
  });
}

void remote_target::get_tracepoint_status(breakpoint *b, uploaded_tp *utp) {
  // Has two uses. Given an uploaded record, its own counts are filled in. Otherwise each location
  // of the breakpoint is asked about and the answers are added up: locations with 3 and 4 hits
  // give 7.
  if (utp != nullptr) {
    utp->hit_count = 0;
    utp->traceframe_usage = 0;
    remote_tracepoint_status(*this, utp->number, utp->addr, [utp](const char *text) {
      parse_tracepoint_counts(text, &utp->hit_count, &utp->traceframe_usage);
    });
    return;
  }
  if (b == nullptr) return;
  tracepoint *t = static_cast<tracepoint *>(b);
  // Zeroed before the loop because the callback adds to both counts; without this a second query
  // would count old hits again.
  b->hit_count = 0;
  t->traceframe_usage = 0;
  for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
    remote_tracepoint_status(*this, t->number_on_target, loc->address, [b, t](const char *text) {
      // The reply after V is hits, a colon and the buffer usage, both in hex: "3:10" is 3 hits and
      // 16 units of usage. A missing second number counts as 0.
      ULONGEST hits = 0, usage = 0;
      const char *p = parse_hex_number(text, &hits);
      if (*p == ':') parse_hex_number(p + 1, &usage);
      b->hit_count += static_cast<int>(hits);
      t->traceframe_usage += usage;
    });
  }
}

void remote_target::enable_tracepoint(bp_location *location) {
  enable_remote_tracepoint(*this, static_cast<tracepoint *>(location->owner)->number_on_target,
                           location->address, true);
}

void remote_target::disable_tracepoint(bp_location *location) {
  enable_remote_tracepoint(*this, static_cast<tracepoint *>(location->owner)->number_on_target,
                           location->address, false);
}

bool remote_target::static_tracepoint_marker_at(CORE_ADDR addr, static_tracepoint_marker *marker) {
  std::optional<std::string> text = remote_static_marker_at(*this, addr);
  if (!text) return false;
  const char *end = nullptr;
  parse_marker_definition(text->c_str(), &end, marker, &marker->extra);
  return true;
}

std::vector<static_tracepoint_marker> remote_target::static_tracepoint_markers_by_strid(
    const char *id) {
  std::vector<static_tracepoint_marker> markers;
  remote_static_markers(*this, [&](const char *text) {
    static_tracepoint_marker marker;
    const char *end = nullptr;
    parse_marker_definition(text, &end, &marker, &marker.extra);
    // A null id selects every marker; otherwise the marker's string id has to match exactly.
    if (id == nullptr || marker.str_id == id) markers.push_back(marker);
  });
  return markers;
}

std::unique_ptr<traceframe_contents> remote_target::traceframe_info() {
  // A document past this size is no frame's description.
  std::optional<std::string> text =
      target_read_object_text(this, TARGET_OBJECT_TRACEFRAME_INFO, nullptr, ULONGEST{1} << 20);
  if (!text) return nullptr;
  return parse_traceframe_info_xml(text->c_str());
}

int remote_target::upload_tracepoints(uploaded_tp **utpp) {
  // Builds the list at utpp one definition at a time. The caller owns the list and frees it with
  // free_uploaded_tp_list, as merge_remote_tracepoints_at_connection does.
  upload_remote_definitions(*this, "qTfP", "qTsP",
                            [utpp](const char *text) { parse_tracepoint_line(text, utpp); });
  return 0;
}

int remote_target::upload_trace_state_variables(uploaded_tsv **utsvp) {
  upload_remote_definitions(*this, "qTfV", "qTsV",
                            [utsvp](const char *text) { parse_state_variable_line(text, utsvp); });
  return 0;
}

void merge_remote_variables_at_connection(remote_target &remote) {
  // A stub that gives no trace status is not asked for variables. The uploaded list is temporary:
  // merging takes what it needs, then the list is freed here.
  if (remote.get_trace_status(trace_status_record()) == -1) return;
  uploaded_tsv *uploaded = nullptr;
  remote.upload_trace_state_variables(&uploaded);
  merge_uploaded_state_variables(&uploaded);
  free_uploaded_state_variable_list(&uploaded);
}

void merge_remote_tracepoints_at_connection(remote_target &remote) {
  trace_status *ts = trace_status_record();
  if (remote.get_trace_status(ts) == -1) return;
  if (ts->running) stdout_printf_paged("Trace is already running on the target.\n");
  uploaded_tp *uploaded = nullptr;
  remote.upload_tracepoints(&uploaded);
  merge_uploaded_tracepoints(&uploaded);
  free_uploaded_tp_list(&uploaded);
}

void remote_target::trace_init() {
  putpkt("QTinit");
  if (std::strcmp(read_noisy_reply(*this), "OK") != 0)
    raise_error("Target does not support this command.");
}

void remote_target::trace_set_readonly_regions() {
  vof *exec = current_exec_vof();
  if (exec == nullptr) return;
  size_t size = static_cast<size_t>(get_remote_packet_size());
  std::string packet = "QTro";
  bool any = false;
  for (vof_section *sec = vof_first_section(exec); sec != nullptr; sec = sec->next) {
    // Just sections that are both loaded and read-only count, since their contents can be read
    // from the file as well.
    if ((sec->flags & LOAD) == 0 || (sec->flags & READONLY) == 0) continue;
    any = true;
    // One more ":start,end" and the NUL must fit the packet buffer.
    if (packet.size() + 1 + 16 + 1 + 16 + 1 > size) {
      // With traceframe info available the stub can itself say which memory a frame holds, so a
      // shortened list draws no warning. In either case the sections that fit are still sent.
      if (packet_support_for(PACKET_qXfer_traceframe_info) != PACKET_ENABLE)
        report_warning("Too many sections for read-only sections definition packet.");
      break;
    }
    // The second address is the first one past the section: start 0x1000 and size 0x200 give an
    // end of 0x1200.
    packet += ":" + padded_address(sec->vma) + "," + padded_address(sec->vma + sec->size);
  }
  if (any) send_and_receive(packet.c_str());
}

void remote_target::trace_start() { send_simple_trace_command(*this, "QTStart"); }

void remote_target::trace_stop() { send_simple_trace_command(*this, "QTStop"); }

int remote_target::trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) {
  // Searches other than by number start from the stub's selected frame, so that selection is
  // synchronised first. A search by number does not depend on it, and set_remote_traceframe itself
  // uses one to do the selecting.
  if (type != tfind_number) set_remote_traceframe(*this);
  char text[80];
  switch (type) {
    case tfind_number:
      // Frame number -1, meaning no frame, goes out as "QTFrame:ffffffff" through the unsigned
      // cast.
      std::snprintf(text, sizeof text, "QTFrame:%x", static_cast<unsigned>(num));
      break;
    case tfind_pc:
      std::snprintf(text, sizeof text, "QTFrame:pc:%" PRIx64, static_cast<uint64_t>(addr1));
      break;
    case tfind_tp:
      std::snprintf(text, sizeof text, "QTFrame:tdp:%x", static_cast<unsigned>(num));
      break;
    case tfind_range:
      std::snprintf(text, sizeof text, "QTFrame:range:%" PRIx64 ":%" PRIx64,
                    static_cast<uint64_t>(addr1), static_cast<uint64_t>(addr2));
      break;
    case tfind_outside:
      std::snprintf(text, sizeof text, "QTFrame:outside:%" PRIx64 ":%" PRIx64,
                    static_cast<uint64_t>(addr1), static_cast<uint64_t>(addr2));
      break;
    default:
      raise_error("Unknown trace find type %d", static_cast<int>(type));
  }
  putpkt(text);
  const char *reply = read_noisy_reply(*this);
  if (*reply == '\0') raise_error("Target does not support this command.");
  // Reads the reply as a run of F and T fields with hex numbers: "F1aT3" is frame 26 collected by
  // tracepoint 3. A number that was not sent stays -1, and an unknown letter makes the reply
  // bogus.
  int frame = -1, tracepoint = -1;
  const char *p = reply;
  while (*p != '\0') {
    if (*p == 'F') {
      ++p;
      // The stub found no such frame. Returning here leaves rs.remote_traceframe and *tpp
      // untouched, since a failed search does not move the stub's selection.
      if (*p == '-' && p[1] == '1') return -1;
      ULONGEST value = 0;
      const char *end = parse_hex_number(p, &value);
      if (end == p) raise_error("Unable to parse trace frame number");
      frame = static_cast<int>(value);
      p = end;
    } else if (*p == 'T') {
      ++p;
      ULONGEST value = 0;
      const char *end = parse_hex_number(p, &value);
      if (end == p) raise_error("Unable to parse tracepoint number");
      tracepoint = static_cast<int>(value);
      p = end;
    } else if (std::strcmp(p, "OK") == 0) {
      break;
    } else {
      bogus_reply(reply);
    }
  }
  if (tpp != nullptr) *tpp = tracepoint;
  rs.remote_traceframe = frame;
  return frame;
}

bool remote_target::get_trace_state_variable_value(int tsv, LONGEST *val) {
  // A variable's value depends on the selected trace frame, so the frame is synchronised first. A
  // reply without V means the value is unknown, and *val is then left as it was.
  set_remote_traceframe(*this);
  char text[32];
  std::snprintf(text, sizeof text, "qTV:%x", static_cast<unsigned>(tsv));
  putpkt(text);
  const char *reply = read_noisy_reply(*this);
  if (reply[0] != 'V') return false;
  // The value arrives as unsigned hex and is cast to signed at the end, so sixteen f digits read
  // as -1.
  ULONGEST value = 0;
  parse_hex_number(reply + 1, &value);
  *val = static_cast<LONGEST>(value);
  return true;
}

int remote_target::save_trace_data(const char *filename) {
  // The file is written on the stub's side. The name is sent in hex, so characters with a meaning
  // in the protocol cannot upset the packet.
  std::string packet = "QTSave:" + hex_of(filename);
  if (packet.size() >= static_cast<size_t>(get_remote_packet_size()))
    raise_error("Remote file name too long for trace save packet");
  send_simple_trace_command(*this, packet.c_str());
  return 0;
}

LONGEST remote_target::get_raw_trace_data(zek_byte *buf, ULONGEST offset, LONGEST len) {
  // Reads up to len bytes of the raw trace buffer from offset. The result is the number of bytes
  // stored, 0 at the end of the data, or -1 for an error reply, an unsupported packet or malformed
  // data.
  char text[64];
  std::snprintf(text, sizeof text, "qTBuffer:%" PRIx64 ",%" PRIx64, static_cast<uint64_t>(offset),
                static_cast<uint64_t>(len));
  putpkt(text);
  const char *reply = nullptr;
  try {
    reply = read_noisy_reply(*this);
  } catch (const zek_exception_error &ex) {
    // An error reply is a failed read, not data.
    if (ex.error == ERRCODE_TARGET_CLOSED) throw;
    return -1;
  }
  if (*reply == '\0') return -1;
  // The letter l is not a hex digit, so the end mark cannot be mistaken for data.
  if (reply[0] == 'l') return 0;
  size_t length = std::strlen(reply);
  // Data is whole hex pairs (of which no more than asked are kept);
  // anything else is a failed read.
  if (length % 2 != 0) return -1;
  for (size_t i = 0; i < length; ++i)
    if (hex_digit_value(static_cast<unsigned char>(reply[i])) < 0) return -1;
  // Keeps a long reply inside the caller's buffer: with len 4 and a reply of 12 digits, 6 bytes
  // arrived and 4 are stored.
  LONGEST count = std::min(len, static_cast<LONGEST>(length / 2));
  for (LONGEST i = 0; i < count; ++i)
    buf[i] = static_cast<zek_byte>(hex_digit_value(static_cast<unsigned char>(reply[2 * i])) * 16 +
                                   hex_digit_value(static_cast<unsigned char>(reply[2 * i + 1])));
  return count;
}

int remote_target::get_min_fast_tracepoint_insn_len() {
  // The result 0 means that nothing is executing yet, and -1 that the stub lacks the packet. The
  // process is selected before asking, because the minimum length belongs to the process being
  // debugged.
  if (!target_supplies_execution_current()) return 0;
  select_general_process();
  putpkt("qTMinFTPILen");
  const char *reply = read_noisy_reply(*this);
  if (*reply == '\0') return -1;
  ULONGEST value = 0;
  parse_hex_number(reply, &value);
  return static_cast<int>(value);
}

void remote_target::set_disconnected_tracing(int val) {
  if (packet_support_for(PACKET_DisconnectedTracing_feature) == PACKET_ENABLE) {
    char text[32];
    std::snprintf(text, sizeof text, "QTDisconnected:%x", static_cast<unsigned>(val));
    send_simple_trace_command(*this, text);
  } else if (val) {
    report_warning("Target does not support disconnected tracing.");
  }
}

void remote_target::set_circular_trace_buffer(int val) {
  char text[32];
  std::snprintf(text, sizeof text, "QTBuffer:circular:%x", static_cast<unsigned>(val));
  send_simple_trace_command(*this, text);
}

void remote_target::set_trace_buffer_size(LONGEST val) {
  if (packet_support_for(PACKET_QTBuffer_size) == PACKET_DISABLE) return;
  // The value -1 leaves the size to the stub and is sent literally as "-1", not as sixteen f
  // digits. Other negative values are refused here. A failed answer from the stub only warns, so
  // the session goes on with the old size.
  zek_assert_as(val >= 0 || val == -1, "val >= 0 || val == -1");
  char text[48];
  if (val < 0)
    std::snprintf(text, sizeof text, "QTBuffer:size:-1");
  else
    std::snprintf(text, sizeof text, "QTBuffer:size:%" PRIx64, static_cast<uint64_t>(val));
  putpkt(text);
  const char *reply = read_noisy_reply(*this);
  if (packet_ok(reply, PACKET_QTBuffer_size) != PACKET_OK)
    report_warning("Bogus reply from target: %s", reply);
}

bool remote_target::set_trace_notes(const char *user, const char *notes, const char *stopnotes) {
  // A null argument leaves its field out, while an empty string sends the field with no text. A
  // user of "ab" and no notes gives "QTNotes:user:6162;". Hex keeps a ';' inside a note from
  // ending its field early. False means that the stub lacks the packet.
  std::string packet = "QTNotes:";
  if (user != nullptr) packet += "user:" + hex_of(user) + ";";
  if (notes != nullptr) packet += "notes:" + hex_of(notes) + ";";
  if (stopnotes != nullptr) packet += "tstop:" + hex_of(stopnotes) + ";";
  // Notes that do not fit the stub's buffer are refused, not cut.
  if (packet.size() >= static_cast<size_t>(get_remote_packet_size()))
    raise_error("Trace notes too long for the remote packet.");
  putpkt(packet.c_str());
  const char *reply = read_noisy_reply(*this);
  if (*reply == '\0') return false;
  if (std::strcmp(reply, "OK") != 0) bogus_reply(reply);
  return true;
}
