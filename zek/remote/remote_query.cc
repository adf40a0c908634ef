// The remaining queries of the remote target: the stub's symbol lookups,
// section offsets, thread-local and information-block addresses, monitor
// commands, system-call catching, the agent switch and "maintenance
// packet".
#include <cstdio>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/inferior/progspace.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symfile.h"

namespace {

// Sends the less common requests and reads each answer back from rs.buf, in most cases after
// checking that the packet is not disabled. Two loops take several replies, both with a limit:
// check_stub_symbols answers questions asked by the stub, and rcmd gathers console output until a
// final reply comes. Failures differ by method: the address queries raise, while the system-call
// and agent switches return a status. fetch_section_offsets is the one that changes symbol state,
// by relocating the main objfile, so it belongs before work that uses symbol addresses.
constexpr const char *zek_source_file = "zek/remote";

// Holds the last setting the stub confirmed, since use_agent changes it only after an OK.
bool use_agent_flag = false;

}  // namespace

// After the opening "qSymbol::" the roles are reversed: a reply "qSymbol:" plus a name in hex is a
// question, and the answer to it draws the next one. A stub asking for main sends
// "qSymbol:6d61696e". A reply without the prefix, such as OK, ends the exchange.
void remote_target::check_stub_symbols() {
  if (!target_supplies_execution_current()) return;
  if (packet_support_for(PACKET_qSymbol) == PACKET_DISABLE) return;
  select_general_process();
  send_and_receive("qSymbol::");
  packet_ok(rs.buf.data(), PACKET_qSymbol);
  // A stub that asks without end is cut off.
  for (int asked = 0; std::strncmp(rs.buf.data(), "qSymbol:", 8) == 0 && asked < 100000; ++asked) {
    std::string hex_name = rs.buf.data() + 8;
    std::string name = decode_hex_to_text(hex_name.c_str());
    bound_minimal_symbol sym = lookup_minimal_symbol(name.c_str(), nullptr, nullptr);
    std::string reply;
    if (sym.minsym == nullptr) {
      // An unknown symbol is answered with the address field left empty, so the stub gets a reply
      // for the name and can go on to its next question.
      reply = "qSymbol::" + hex_name;
    } else {
      CORE_ADDR addr = get_msymbol_address(sym.of, sym.minsym);
      // On architectures where a function pointer refers to a descriptor, this turns the symbol's
      // address into that of the code itself.
      addr = zekarch_convert_from_func_ptr_addr(target_zekarch(), addr, top_of_target_stack());
      char digits[24];
      write_hex_number(digits, addr);
      reply = std::string("qSymbol:") + digits + ":" + hex_name;
    }
    send_and_receive(reply.c_str());
  }
}

// Accepts "Text=..;Data=..;Bss=.." or "TextSeg=..", optionally with ";DataSeg=..", all numbers in
// hex. "Text=1000;Data=2000;Bss=2000" moves text by 0x1000 and both data and bss by 0x2000.
// Without an objfile, or on an empty reply, an E reply or the segment form, nothing moves. A
// malformed reply raises before the relocation, so the old offsets stay whole.
void remote_target::fetch_section_offsets() {
  objfile *of = current_program_space()->symfile_objfile;
  if (of == nullptr) return;
  send_and_receive("qOffsets");
  std::string reply = rs.buf.data();
  if (reply.empty()) return;
  if (reply[0] == 'E') {
    report_warning("Remote failure reply: %s", reply.c_str());
    return;
  }
  // Reads hex digits up to a semicolon or the end and leaves p there, so the caller can match the
  // next label from that point. For "1000;Data=" it returns 0x1000 with p on the semicolon. A
  // missing number raises rather than counting as 0.
  auto number = [&](const char *&p) {
    ULONGEST value = 0;
    if (*p == '\0' || *p == ';')
      raise_error("Malformed response to offset query, %s", reply.c_str());
    while (*p != '\0' && *p != ';')
      value =
          (value << 4) | static_cast<ULONGEST>(hex_digit_value(static_cast<unsigned char>(*p++)));
    return value;
  };
  const char *p = reply.c_str();
  ULONGEST text = 0, data = 0, bss = 0;
  bool segments = false;
  int num_segments = 0;
  if (std::strncmp(p, "Text=", 5) == 0) {
    p += 5;
    text = number(p);
    if (std::strncmp(p, ";Data=", 6) != 0)
      raise_error("Malformed response to offset query, %s", reply.c_str());
    p += 6;
    data = number(p);
    if (std::strncmp(p, ";Bss=", 5) != 0)
      raise_error("Malformed response to offset query, %s", reply.c_str());
    p += 5;
    bss = number(p);
    // A different Bss value only earns a warning: bss is moved by the Data value below in either
    // case.
    if (bss != data) report_warning("Target reported unsupported offsets: %s", reply.c_str());
  } else if (std::strncmp(p, "TextSeg=", 8) == 0) {
    p += 8;
    text = number(p);
    segments = true;
    num_segments = 1;
    if (std::strncmp(p, ";DataSeg=", 9) == 0) {
      p += 9;
      data = number(p);
      num_segments = 2;
    }
  } else {
    raise_error("Malformed response to offset query, %s", reply.c_str());
  }
  if (*p != '\0') report_warning("Target reported unsupported offsets: %s", reply.c_str());

  // Objects of this system carry no segment data: with the segment form
  // nothing is relocated.
  if (segments) {
    (void)num_segments;
    return;
  }
  // The new values go into a copy, which objfile_relocate can compare with the offsets still in
  // force.
  std::vector<uint64_t> offsets = of->section_offsets;
  if (of->sect_index_text < 0)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  if (of->sect_index_data < 0)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_data not initialized");
  // An index outside the table is skipped. That matters for bss, whose index, unlike those of text
  // and data, is not checked above and may be negative.
  auto set = [&](int index, ULONGEST value) {
    if (index >= 0 && static_cast<size_t>(index) < offsets.size())
      offsets[static_cast<size_t>(index)] = value;
  };
  set(of->sect_index_text, text);
  set(of->sect_index_data, data);
  set(of->sect_index_bss, data);
  objfile_relocate(of, offsets);
}

// The packet wants the thread, then the offset, then the module address, the reverse of the last
// two parameters: offset 0x10 in a module at 0x7f00 ends the text with ",10,7f00". All failures
// raised here carry ERRCODE_TLS_OTHER, so a caller can tell them from other errors.
CORE_ADDR remote_target::get_thread_local_address(ptid_t ptid, CORE_ADDR load_module_addr,
                                                  CORE_ADDR offset) {
  if (packet_support_for(PACKET_qGetTLSAddr) == PACKET_DISABLE)
    raise_error_with_code(ERRCODE_TLS_OTHER, "TLS not supported or disabled on this target");
  char text[128] = "qGetTLSAddr:";
  // The prefix is 12 characters long, so the thread id starts over its terminator; the returned
  // pointer marks where the rest goes.
  char *p = write_remote_ptid(text + 12, text + sizeof text, ptid);
  std::snprintf(p, static_cast<size_t>(text + sizeof text - p), ",%llx,%llx",
                static_cast<unsigned long long>(offset),
                static_cast<unsigned long long>(load_module_addr));
  send_and_receive(text);
  switch (packet_ok(rs.buf.data(), PACKET_qGetTLSAddr)) {
    case PACKET_OK: {
      ULONGEST addr;
      parse_hex_number(rs.buf.data(), &addr);
      return static_cast<CORE_ADDR>(addr);
    }
    case PACKET_UNKNOWN:
      raise_error_with_code(ERRCODE_TLS_OTHER, "Remote target doesn't support qGetTLSAddr packet");
    case PACKET_ERROR:
      break;
  }
  raise_error_with_code(ERRCODE_TLS_OTHER, "Remote target failed to process qGetTLSAddr request");
}

// Returns true or raises; there is no false result. A null addr is allowed and merely drops the
// value.
bool remote_target::get_tib_address(ptid_t ptid, CORE_ADDR *addr) {
  if (packet_support_for(PACKET_qGetTIBAddr) == PACKET_DISABLE)
    raise_error("qGetTIBAddr not supported or disabled on this target");
  char text[96] = "qGetTIBAddr:";
  *write_remote_ptid(text + 12, text + sizeof text, ptid) = '\0';
  send_and_receive(text);
  switch (packet_ok(rs.buf.data(), PACKET_qGetTIBAddr)) {
    case PACKET_OK: {
      ULONGEST value;
      parse_hex_number(rs.buf.data(), &value);
      if (addr != nullptr) *addr = static_cast<CORE_ADDR>(value);
      return true;
    }
    case PACKET_UNKNOWN:
      raise_error("Remote target doesn't support qGetTIBAddr packet");
    case PACKET_ERROR:
      break;
  }
  raise_error("Remote target failed to process qGetTIBAddr request");
}

// Sends the command in hex and then reads until a final reply. Console pieces that arrive in
// between are printed through print_console_output, while text in the final reply goes to output.
void remote_target::rcmd(const char *command, ui_file *output) {
  if (rs.remote_desc == nullptr) raise_error("remote rcmd is only available after target open");
  if (command == nullptr) command = "";
  // The prefix "qRcmd," is 6 characters and each command byte takes two more. With a packet size
  // of 400, 193 bytes give 6 + 386 + 8 = 400 and pass, while 194 give 402 and raise.
  if (6 + 2 * static_cast<long long>(std::strlen(command)) + 8 > get_remote_packet_size())
    raise_error("\"monitor\" command ``%s'' is too long.", command);
  std::string text = "qRcmd," + encode_hex_to_text(command);
  if (putpkt(text.c_str()) < 0) raise_error("Communication problem with target.");
  // Each pass takes one reply or one timeout, and both count towards max_interim_replies. A stub
  // that keeps sending output therefore cannot hold the user here without end.
  for (int replies = 0;; ++replies) {
    check_quit();
    if (replies == max_interim_replies) raise_error("Remote target sent too much output.");
    // A read that failed waited out its silences already.
    if (receive_packet(false) < 0 && std::strcmp(rs.buf.data(), "timeout") == 0) {
      if (rs.reply_timed_out) answer_timed_out();
      continue;
    }
    const char *reply = rs.buf.data();
    if (reply[0] == '\0') raise_error("Target does not support this command.");
    // Output is an O followed by hex digits. K is not a hex digit, so OK cannot be mistaken for
    // output.
    if (reply[0] == 'O' && reply[1] != 'K') {
      print_console_output(reply + 1);
      continue;
    }
    if (std::strcmp(reply, "OK") == 0) break;
    // Only an E with exactly two decimal digits is taken as an error, such as "E01". Other text is
    // decoded from hex and printed as the command's last output.
    if (reply[0] == 'E' && std::isdigit(static_cast<unsigned char>(reply[1])) &&
        std::isdigit(static_cast<unsigned char>(reply[2])) && reply[3] == '\0')
      raise_error("Protocol error with Rcmd");
    puts_unpaged(decode_hex_to_text(reply).c_str(), output);
    break;
  }
}

// Returns 1 when the packet is disabled, 0 when the stub accepts and -1 otherwise. The index into
// counts is the system call number, and a nonzero entry means that call is wanted.
int remote_target::set_syscall_catchpoint(int pid, bool needed, int any_count,
                                          std::span<const int> counts) {
  if (packet_support_for(PACKET_QCatchSyscalls) == PACKET_DISABLE) return 1;
  int n_sysno = 0;
  if (needed && !any_count)
    for (int c : counts)
      if (c != 0) ++n_sysno;
  if (zek_session.remote_debug)
    printf_unpaged(zek_stdlog,
                   "remote_set_syscall_catchpoint pid %d needed %d any_count %d n_sysno %d\n", pid,
                   needed, any_count, n_sysno);
  std::string text;
  if (!needed) {
    text = "QCatchSyscalls:0";
  } else {
    text = "QCatchSyscalls:1";
    if (!any_count) {
      for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        char item[24];
        // The numbers go out in hex: counts of {0, 2, 0, 1} give "QCatchSyscalls:1;1;3", and call
        // 59 would add ";3b".
        std::snprintf(item, sizeof item, ";%zx", i);
        text += item;
      }
      // A list too long for one packet is replaced by the form without numbers, which asks for all
      // calls. The stub then reports more than was wanted, but no wanted call is lost.
      if (static_cast<long long>(text.size()) > get_remote_packet_size()) text = "QCatchSyscalls:1";
    }
  }
  send_and_receive(text.c_str());
  return packet_ok(rs.buf.data(), PACKET_QCatchSyscalls) == PACKET_OK ? 0 : -1;
}

// Returns true only when the stub answers OK. On a disabled packet or another answer the recorded
// setting stays as it was.
bool remote_target::use_agent(bool use) {
  if (packet_support_for(PACKET_QAgent) == PACKET_DISABLE) return false;
  send_and_receive(use ? "QAgent:1" : "QAgent:0");
  if (std::strcmp(rs.buf.data(), "OK") != 0) return false;
  use_agent_flag = use;
  return true;
}

static void maintenance_packet_command(const char *args, int) {
  // When the top target is of another kind the cast gives null, and the current remote target is
  // looked up instead.
  remote_target *remote = dynamic_cast<remote_target *>(top_of_target_stack());
  if (remote == nullptr) remote = get_current_remote_target();
  if (remote == nullptr) raise_error("command can only be used with remote target");
  if (args == nullptr || *args == '\0')
    raise_error("remote-packet command requires packet text as argument");
  puts_unpaged("sending: ", zek_stdout);
  print_quoted_packet(args);
  puts_unpaged("\n", zek_stdout);
  // The text goes out as typed, without the packet_support_for check that other requests make
  // first.
  remote->send_and_receive(args);
  puts_unpaged("received: ", zek_stdout);
  print_quoted_packet(remote->rs.buf.data());
  puts_unpaged("\n", zek_stdout);
}

void init_remote_query_commands() {
  add_command("packet", class_internals, maintenance_packet_command,
              "Send an arbitrary packet to a remote target.\n   maintenance packet TEXT\nIf ZEK is "
              "talking to an inferior via the ZEK serial protocol, then\nthis command sends the "
              "string TEXT to the inferior, and displays the\nresponse packet.  ZEK supplies the "
              "initial `$' character, and the\nterminating `#' character and checksum.",
              &cli_lists.maintenancelist);
}

void _install_remote_query() { register_session_snapshot(use_agent_flag); }
