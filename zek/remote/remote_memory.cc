// Memory and object transfer over the remote protocol: m, M and X for
// target memory, the qXfer objects read and written in chunks, flash
// programming, memory search on the stub and checksum verification.
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "libmoru/strutil.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/target/exec.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/remote";

int hex_digit_count(ULONGEST value) {
  int n = 1;
  while (value >>= 4) ++n;
  return n;
}

// Raises the reply timeout for a flash operation, which may take long.
class scoped_flash_timeout {
 public:
  scoped_flash_timeout() : m_saved(zek_session.remote_timeout) {
    zek_session.remote_timeout = 1000;
  }
  ~scoped_flash_timeout() { zek_session.remote_timeout = m_saved; }
  scoped_flash_timeout(const scoped_flash_timeout &) = delete;
  scoped_flash_timeout &operator=(const scoped_flash_timeout &) = delete;

 private:
  int m_saved;
};

}  // namespace

packet_result remote_target::send_formatted_packet(int packet, const char *fmt, ...) {
  long long max = get_remote_packet_size();
  std::vector<char> text(static_cast<size_t>(max) + 1);
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(text.data(), text.size(), fmt, ap);
  va_end(ap);
  if (n < 0 || n >= max) raise_internal_error(zek_source_file, __LINE__, "Too long remote packet.");
  if (putpkt(text.data()) < 0) raise_error("Communication problem with target.");
  // No answer, no result: a write nobody answered is not done.
  if (receive_packet(false) < 0) answer_timed_out();
  if (packet < 0) return classify_reply(rs.buf.data());
  return packet_ok(rs.buf.data(), packet);
}

void remote_target::check_binary_download(CORE_ADDR addr) {
  if (packet_support_for(PACKET_X) != PACKET_SUPPORT_UNKNOWN) return;
  char text[40] = "X";
  int n = 1 + write_hex_number(text + 1, addr);
  std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ",0:");
  putpkt(text);
  receive_packet(false);
  if (rs.buf[0] == '\0') {
    if (zek_session.remote_debug)
      puts_unpaged("binary downloading NOT supported by target\n", zek_stdlog);
    rs.detected_support[PACKET_X] = PACKET_DISABLE;
  } else {
    if (zek_session.remote_debug)
      puts_unpaged("binary downloading supported by target\n", zek_stdlog);
    rs.detected_support[PACKET_X] = PACKET_ENABLE;
  }
}

target_xfer_status remote_target::remote_write_bytes(CORE_ADDR memaddr, const zek_byte *buf,
                                                     ULONGEST len, ULONGEST *xfered_len) {
  check_binary_download(memaddr);
  char format;
  switch (packet_support_for(PACKET_X)) {
    case PACKET_ENABLE:
      format = 'X';
      break;
    case PACKET_DISABLE:
      format = 'M';
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "remote_write_bytes: bad internal state");
  }
  return remote_write_bytes_aux(format == 'X' ? "X" : "M", memaddr, buf, len, format, true,
                                xfered_len);
}

target_xfer_status remote_target::remote_write_bytes_aux(const char *header, CORE_ADDR memaddr,
                                                         const zek_byte *buf, ULONGEST len,
                                                         char format, bool use_length,
                                                         ULONGEST *xfered_len) {
  if (format != 'X' && format != 'M')
    raise_internal_error(zek_source_file, __LINE__, "remote_write_bytes_aux: bad packet format");
  if (len == 0) return TARGET_XFER_END;

  long long payload = memory_write_packet_size() - 6;
  if (!use_length) payload += 1;
  payload -= static_cast<long long>(std::strlen(header));
  payload -= hex_digit_count(memaddr);

  long long todo;
  if (format == 'X') {
    todo = std::min<long long>(static_cast<long long>(len), payload);
    if (use_length) {
      payload -= hex_digit_count(static_cast<ULONGEST>(todo));
      todo = std::min(todo, payload);
    }
  } else {
    todo = std::min<long long>(static_cast<long long>(len), payload / 2);
    if (use_length) {
      payload -= hex_digit_count(static_cast<ULONGEST>(todo));
      todo = std::min(todo, payload / 2);
    }
  }
  if (todo < 1)
    raise_internal_error(zek_source_file, __LINE__, "minimum packet size too small to write data");
  if (todo > 32 && todo < static_cast<long long>(len))
    todo =
        static_cast<long long>(((static_cast<ULONGEST>(todo) + memaddr) & ~ULONGEST{15}) - memaddr);

  CORE_ADDR masked = mask_remote_address(memaddr);
  std::string packet = header;
  char digits[24];
  write_hex_number(digits, masked);
  packet += digits;
  size_t length_pos = 0, length_digits = 0;
  if (use_length) {
    packet += ',';
    length_pos = packet.size();
    length_digits = static_cast<size_t>(write_hex_number(digits, static_cast<ULONGEST>(todo)));
    packet += digits;
  }
  packet += ':';

  long long written = todo;
  if (format == 'M') {
    packet += encode_hex_to_text(buf, static_cast<int>(todo));
  } else {
    std::vector<zek_byte> escaped(static_cast<size_t>(payload) + 1);
    int units = 0;
    int nbytes = escape_binary_data(buf, static_cast<int>(todo), 1, escaped.data(), &units,
                                    static_cast<int>(payload));
    if (units < todo && units > 32 && ((masked + static_cast<ULONGEST>(units)) & 15) != 0) {
      int fewer =
          static_cast<int>(((static_cast<ULONGEST>(units) + masked) & ~ULONGEST{15}) - masked);
      nbytes = escape_binary_data(buf, fewer, 1, escaped.data(), &units, static_cast<int>(payload));
    }
    if (units < todo && use_length) {
      // Same digit count, so the packet stays consistent.
      char fixed[24];
      std::snprintf(fixed, sizeof fixed, "%0*x", static_cast<int>(length_digits),
                    static_cast<unsigned>(units));
      packet.replace(length_pos, length_digits, fixed);
    }
    packet.append(reinterpret_cast<const char *>(escaped.data()), static_cast<size_t>(nbytes));
    written = units;
  }
  putpkt(packet.data(), static_cast<int>(packet.size()));
  // A write nobody answered whole may or may not be done.
  if (receive_packet(false) < 0) write_not_answered();
  if (rs.buf[0] == 'E') return TARGET_XFER_E_IO;
  // A write is answered OK or an error; data answered another request.
  if (rs.buf[0] != '\0' && std::strcmp(rs.buf.data(), "OK") != 0) answer_out_of_step();
  *xfered_len = static_cast<ULONGEST>(written);
  return written > 0 ? TARGET_XFER_MOVED : TARGET_XFER_END;
}

target_xfer_status remote_target::remote_read_bytes(CORE_ADDR memaddr, zek_byte *buf, ULONGEST len,
                                                    ULONGEST *xfered_len) {
  if (len == 0) return TARGET_XFER_END;
  long long max = memory_read_packet_size();
  ULONGEST todo = std::min<ULONGEST>(len, static_cast<ULONGEST>(max / 2));
  char text[64];
  std::snprintf(text, sizeof text, "m%llx,%llx",
                static_cast<unsigned long long>(mask_remote_address(memaddr)),
                static_cast<unsigned long long>(todo));
  putpkt(text);
  int length = receive_packet(false);
  if (length < 0) {
    if (rs.reply_timed_out) answer_timed_out();
    return TARGET_XFER_E_IO;
  }
  const char *reply = rs.buf.data();
  if (reply[0] == 'E' && std::isxdigit(static_cast<unsigned char>(reply[1])) &&
      std::isxdigit(static_cast<unsigned char>(reply[2])) && reply[3] == '\0')
    return TARGET_XFER_E_IO;
  // At most the bytes asked for, in pairs of hex digits: anything else
  // (OK, a longer block) answered another request.
  bool fits = static_cast<ULONGEST>(length) <= 2 * todo;
  for (int i = 0; fits && i < length; ++i)
    fits = std::isxdigit(static_cast<unsigned char>(reply[i])) != 0;
  if (!fits) answer_out_of_step();
  int got = decode_hex_bytes(reply, buf, static_cast<int>(todo));
  *xfered_len = static_cast<ULONGEST>(got);
  return got > 0 ? TARGET_XFER_MOVED : TARGET_XFER_END;
}

// ---------------------------------------------------------------------------
// qXfer objects.

target_xfer_status remote_target::xfer_object_read(const char *object, const char *annex,
                                                   zek_byte *buf, ULONGEST offset, ULONGEST len,
                                                   int packet, ULONGEST *xfered_len) {
  if (packet_support_for(packet) == PACKET_DISABLE) return TARGET_XFER_E_IO;
  const char *annex_text = annex != nullptr ? annex : "";
  if (rs.xfer_end_valid) {
    if (rs.xfer_end_object == object && rs.xfer_end_annex == annex_text &&
        rs.xfer_end_offset == offset)
      return TARGET_XFER_END;
    rs.xfer_end_valid = false;
  }
  const long long size = get_remote_packet_size();
  // A packet too small for the request's header cannot carry it.
  if (size < 32) return TARGET_XFER_E_IO;
  ULONGEST n = std::min<ULONGEST>(len, static_cast<ULONGEST>(size - 5));
  std::vector<char> text(static_cast<size_t>(size) + 1);
  int w = std::snprintf(text.data(), static_cast<size_t>(size - 4), "qXfer:%s:read:%s:%llx,%llx",
                        object, annex_text, static_cast<unsigned long long>(offset),
                        static_cast<unsigned long long>(n));
  if (w < 0 || w >= size - 4) return TARGET_XFER_E_IO;
  putpkt(text.data());
  int got_len = receive_packet(false);
  if (got_len < 0) return TARGET_XFER_E_IO;
  if (packet_ok(rs.buf.data(), packet) != PACKET_OK) return TARGET_XFER_E_IO;
  const char *reply = rs.buf.data();
  if (reply[0] != 'm' && reply[0] != 'l') raise_error("Unknown remote qXfer reply: %s", reply);
  if (reply[0] == 'm' && got_len == 1) raise_error("Remote qXfer reply contained no data.");
  int count = unescape_binary_data(reinterpret_cast<const zek_byte *>(reply + 1), got_len - 1, buf,
                                   static_cast<int>(n));
  if (reply[0] == 'l' && offset + static_cast<ULONGEST>(count) > 0) {
    rs.xfer_end_valid = true;
    rs.xfer_end_object = object;
    rs.xfer_end_annex = annex_text;
    rs.xfer_end_offset = offset + static_cast<ULONGEST>(count);
  }
  if (count == 0) return TARGET_XFER_END;
  *xfered_len = static_cast<ULONGEST>(count);
  return TARGET_XFER_MOVED;
}

target_xfer_status remote_target::xfer_object_write(const char *object, const char *annex,
                                                    const zek_byte *buf, ULONGEST offset,
                                                    ULONGEST len, int packet,
                                                    ULONGEST *xfered_len) {
  if (packet_support_for(packet) == PACKET_DISABLE) return TARGET_XFER_E_IO;
  long long max = memory_write_packet_size();
  char header[256];
  int h = std::snprintf(header, sizeof header, "qXfer:%s:write:%s:%llx:", object,
                        annex != nullptr ? annex : "", static_cast<unsigned long long>(offset));
  if (h < 0 || h >= static_cast<int>(sizeof header) || h >= max - 1) return TARGET_XFER_E_IO;
  std::vector<zek_byte> escaped(static_cast<size_t>(max));
  int units = 0;
  int room = static_cast<int>(max) - h - 1;
  int nbytes = escape_binary_data(buf, static_cast<int>(std::min<ULONGEST>(len, 0x7fffffff)), 1,
                                  escaped.data(), &units, room);
  std::string packet_text(header);
  packet_text.append(reinterpret_cast<const char *>(escaped.data()), static_cast<size_t>(nbytes));
  putpkt(packet_text.data(), static_cast<int>(packet_text.size()));
  if (receive_packet(false) < 0) return TARGET_XFER_E_IO;
  if (packet_ok(rs.buf.data(), packet) != PACKET_OK) return TARGET_XFER_E_IO;
  ULONGEST written;
  parse_hex_number(rs.buf.data(), &written);
  *xfered_len = written;
  return written != 0 ? TARGET_XFER_MOVED : TARGET_XFER_END;
}

target_xfer_status remote_target::xfer_partial(target_object object, const char *annex,
                                               zek_byte *readbuf, const zek_byte *writebuf,
                                               ULONGEST offset, ULONGEST len,
                                               ULONGEST *xfered_len) {
  if (object == TARGET_OBJECT_MEMORY) {
    if (!target_supplies_execution_current()) return TARGET_XFER_END;
    select_general_thread(inferior_ptid);
    if (writebuf != nullptr) return remote_write_bytes(offset, writebuf, len, xfered_len);
    return remote_read_bytes(offset, readbuf, len, xfered_len);
  }
  if (object == TARGET_OBJECT_SIGINFO) {
    if (readbuf != nullptr)
      return xfer_object_read("siginfo", annex, readbuf, offset, len, PACKET_qXfer_siginfo_read,
                              xfered_len);
    return xfer_object_write("siginfo", annex, writebuf, offset, len, PACKET_qXfer_siginfo_write,
                             xfered_len);
  }
  if (writebuf != nullptr) {
    if (object == TARGET_OBJECT_FLASH) {
      scoped_flash_timeout timeout;
      return remote_write_bytes_aux("vFlashWrite:", offset, writebuf, len, 'X', false, xfered_len);
    }
    return TARGET_XFER_E_IO;
  }
  struct object_row {
    target_object object;
    const char *name;
    int packet;
    bool no_annex;
  };
  static const object_row rows[] = {
      {TARGET_OBJECT_AUXV, "auxv", PACKET_qXfer_auxv, true},
      {TARGET_OBJECT_MEMORY_MAP, "memory-map", PACKET_qXfer_memory_map, true},
      {TARGET_OBJECT_FEATURES, "features", PACKET_qXfer_features, false},
      {TARGET_OBJECT_LIBRARIES, "libraries", PACKET_qXfer_libraries, false},
      {TARGET_OBJECT_LIBRARIES_SVR4, "libraries-svr4", PACKET_qXfer_libraries_svr4, false},
      {TARGET_OBJECT_OSDATA, "osdata", PACKET_qXfer_osdata, false},
      {TARGET_OBJECT_THREADS, "threads", PACKET_qXfer_threads, true},
      {TARGET_OBJECT_STATICTRACE, "statictrace", PACKET_qXfer_statictrace_read, false},
      {TARGET_OBJECT_TRACEFRAME_INFO, "traceframe-info", PACKET_qXfer_traceframe_info, true},
      {TARGET_OBJECT_FDPIC, "fdpic", PACKET_qXfer_fdpic, false},
      {TARGET_OBJECT_UIB, "uib", PACKET_qXfer_uib, false},
      {TARGET_OBJECT_BTRACE, "btrace", PACKET_qXfer_btrace, false},
      {TARGET_OBJECT_BTRACE_CONF, "btrace-conf", PACKET_qXfer_btrace_conf, false},
      {TARGET_OBJECT_EXEC_FILE, "exec-file", PACKET_qXfer_exec_file, false},
  };
  for (const object_row &row : rows) {
    if (row.object != object) continue;
    if (row.no_annex) zek_assert_as(annex == nullptr, "annex == NULL");
    return xfer_object_read(row.name, annex, readbuf, offset, len, row.packet, xfered_len);
  }
  return TARGET_XFER_E_IO;
}

std::vector<memory_region> remote_target::memory_map() {
  std::optional<std::string> text =
      target_read_object_text(top_of_target_stack(), TARGET_OBJECT_MEMORY_MAP, nullptr);
  if (!text) return {};
  return parse_memory_map(*text);
}

void remote_target::flash_erase(ULONGEST address, LONGEST length) {
  scoped_flash_timeout timeout;
  int addr_digits = zekarch_addr_bit(target_zekarch()) / 4;
  packet_result r = send_formatted_packet(-1, "vFlashErase:%0*llx,%08llx", addr_digits,
                                          static_cast<unsigned long long>(address),
                                          static_cast<unsigned long long>(length));
  if (r == PACKET_UNKNOWN) raise_error("Remote target does not support flash erase");
  if (r == PACKET_ERROR) raise_error("Error erasing flash with vFlashErase packet");
}

void remote_target::flash_done() {
  scoped_flash_timeout timeout;
  putpkt("vFlashDone");
  receive_packet(false);
  packet_result r = classify_reply(rs.buf.data());
  if (r == PACKET_UNKNOWN) raise_error("Remote target does not support vFlashDone");
  if (r == PACKET_ERROR) raise_error("Error finishing flash operation");
}

int remote_target::search_memory(CORE_ADDR start_addr, ULONGEST search_space_len,
                                 const zek_byte *pattern, ULONGEST pattern_len,
                                 CORE_ADDR *found_addrp) {
  if (pattern_len > search_space_len) return 0;
  if (pattern_len == 0) {
    *found_addrp = start_addr;
    return 1;
  }
  if (packet_support_for(PACKET_qSearch_memory) == PACKET_DISABLE)
    return simple_search_memory(this, start_addr, search_space_len, pattern, pattern_len,
                                found_addrp);
  select_general_process();
  long long max = memory_write_packet_size();
  char header[80];
  int h = std::snprintf(header, sizeof header, "qSearch:memory:%llx;%llx;",
                        static_cast<unsigned long long>(start_addr),
                        static_cast<unsigned long long>(search_space_len));
  std::vector<zek_byte> escaped(static_cast<size_t>(max));
  int units = 0;
  int nbytes =
      escape_binary_data(pattern, static_cast<int>(std::min<ULONGEST>(pattern_len, 1 << 30)), 1,
                         escaped.data(), &units, static_cast<int>(max) - h - 1);
  if (static_cast<ULONGEST>(units) != pattern_len)
    raise_error("Pattern is too large to transmit to remote target.");
  std::string text(header);
  text.append(reinterpret_cast<const char *>(escaped.data()), static_cast<size_t>(nbytes));
  putpkt(text.data(), static_cast<int>(text.size()));
  if (receive_packet(false) < 0 || packet_ok(rs.buf.data(), PACKET_qSearch_memory) != PACKET_OK) {
    if (packet_support_for(PACKET_qSearch_memory) == PACKET_DISABLE)
      return simple_search_memory(this, start_addr, search_space_len, pattern, pattern_len,
                                  found_addrp);
    return -1;
  }
  const char *reply = rs.buf.data();
  if (std::strcmp(reply, "0") == 0) return 0;
  if (reply[0] == '1' && reply[1] == ',') {
    ULONGEST found;
    const char *end = parse_hex_number(reply + 2, &found);
    if (*end == '\0' && end != reply + 2) {
      *found_addrp = static_cast<CORE_ADDR>(found);
      return 1;
    }
  }
  raise_error("Unknown qSearch:memory reply: %s", reply);
}

int remote_target::verify_memory(const zek_byte *data, CORE_ADDR memaddr, ULONGEST size) {
  if (!target_supplies_execution_current() || packet_support_for(PACKET_qCRC) == PACKET_DISABLE)
    return compare_memory_by_reading(this, data, memaddr, size);
  select_general_process();
  char text[64];
  std::snprintf(text, sizeof text, "qCRC:%lx,%lx", static_cast<unsigned long>(memaddr),
                static_cast<unsigned long>(size));
  putpkt(text);
  uint32_t local = crc32_checksum(data, static_cast<size_t>(size), 0xffffffffu);
  receive_packet(false);
  switch (packet_ok(rs.buf.data(), PACKET_qCRC)) {
    case PACKET_ERROR:
      return -1;
    case PACKET_OK: {
      ULONGEST remote_crc;
      parse_hex_number(rs.buf.data() + 1, &remote_crc);
      return remote_crc == local;
    }
    case PACKET_UNKNOWN:
      break;
  }
  return compare_memory_by_reading(this, data, memaddr, size);
}

const char *remote_target::pid_to_exec_file(int pid) {
  static std::string name;
  if (packet_support_for(PACKET_qXfer_exec_file) != PACKET_ENABLE) return nullptr;
  inferior *inf = find_inferior_pid(pid);
  if (inf == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "not currently attached to process %d", pid);
  char annex[16];
  if (!inf->pid_is_invented) std::snprintf(annex, sizeof annex, "%x", static_cast<unsigned>(pid));
  std::optional<std::string> text = target_read_object_text(
      top_of_target_stack(), TARGET_OBJECT_EXEC_FILE, inf->pid_is_invented ? nullptr : annex);
  if (!text) return nullptr;
  name = *text;
  return name.c_str();
}

// ---------------------------------------------------------------------------
// "compare-sections".

static void compare_sections_command(const char *args, int) {
  vof *exec = current_exec_vof();
  if (exec == nullptr) raise_error("command cannot be used without an exec file");
  bool read_only = args != nullptr && std::strcmp(args, "-r") == 0;
  const char *name = args != nullptr && *args != '\0' && !read_only ? args : nullptr;
  int addr_bit = zekarch_addr_bit(target_zekarch());
  bool mismatched = false, matched_name = false;
  for (vof_section *sec = vof_first_section(exec); sec != nullptr; sec = sec->next) {
    if ((sec->flags & LOAD) == 0) continue;
    if (read_only && (sec->flags & READONLY) == 0) continue;
    if (sec->size == 0) continue;
    if (name != nullptr && std::strcmp(name, sec->name) != 0) continue;
    matched_name = true;
    std::vector<zek_byte> contents(static_cast<size_t>(sec->size));
    if (!vof_get_section_contents(exec, sec, contents.data(), 0, sec->size))
      raise_error("could not read section %s", sec->name);
    CORE_ADDR lma = sec->lma;
    int res = top_of_target_stack()->verify_memory(contents.data(), lma, sec->size);
    std::string start = target_address_string(addr_bit, lma);
    std::string end = target_address_string(addr_bit, lma + sec->size);
    if (res == -1)
      raise_error("target memory fault, section %s, range %s -- %s", sec->name, start.c_str(),
                  end.c_str());
    printf_unpaged(zek_stdout, "Section %s, range %s -- %s: ", sec->name, start.c_str(),
                   end.c_str());
    if (res)
      puts_unpaged("matched.\n", zek_stdout);
    else {
      puts_unpaged("MIS-MATCHED!\n", zek_stdout);
      mismatched = true;
    }
  }
  if (mismatched)
    report_warning("One or more sections of the target image does not match\nthe loaded file\n");
  if (name != nullptr && !matched_name)
    printf_unpaged(zek_stdout, "No loaded section named '%s'.\n", name);
}

void init_compare_sections_command() {
  add_command("compare-sections", class_obscure, compare_sections_command,
              "Compare section data on target to the exec file.\nArgument is a single section name "
              "(default: all loaded sections).\nTo compare only read-only loaded sections, specify "
              "the -r option.",
              &cli_lists.cmdlist);
}
