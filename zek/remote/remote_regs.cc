// Register transfer over the remote protocol: the g and G packets of the
// whole register layout, p and P for single registers, and the target's
// fetch, store and prepare operations on a thread's register cache.
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Moves register values between a thread's regcache and the stub. The g and G packets carry the
// registers marked sent_in_g as one hex string, while p and P carry one register each. The methods
// share the layout in remote_arch_state: a short g reply makes process_g_packet shrink
// g_packet_size and clear sent_in_g, and later fetches and stores follow what it learned. Fetch
// and store select the general thread first, because these packets name no thread. send_g_request
// must come right before process_g_packet, which takes the reply from rs.buf.
constexpr const char *zek_source_file = "zek/remote";

// Replies read after a g request before giving up on register data.
constexpr int max_skipped_g_replies = 3;

// An x is accepted beside the hex digits because the stub sends x's in place of a register value
// it cannot give.
bool is_reply_start(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == 'x';
}

// Gives nullptr for a number outside the architecture's raw registers. The map is indexed by
// register number, and the assertion guards that order.
packet_reg *packet_reg_from_regnum(zekarch *arch, remote_arch_state *state, int regnum) {
  if (regnum < 0 || regnum >= zekarch_num_regs(arch)) return nullptr;
  packet_reg *r = &state->register_map[static_cast<size_t>(regnum)];
  zek_assert_as(r->regnum == regnum, "r->regnum == regnum");
  return r;
}

}  // namespace

// Leaves the reply in rs.buf for process_g_packet and returns its size in bytes, half the number
// of digits: 8 digits make 4 bytes. An odd count raises, since the last byte would be cut in half.
int remote_target::send_g_request() {
  send_and_receive("g");
  if (rs.reply_timed_out) answer_timed_out();
  if (classify_reply(rs.buf.data()) == PACKET_ERROR)
    raise_error("Could not read registers; remote failure reply '%s'", rs.buf.data());
  // Replies that carry no registers are skipped, but not without end: a
  // stub asked again after a silence sends its last answer again, and the
  // probes that find where the answers are get answers of their own.  The
  // error names the answer to g itself.
  std::string first_reply;
  for (int skipped = 0; !is_reply_start(rs.buf[0]); ++skipped) {
    if (skipped == 0) first_reply = rs.buf.data();
    // The answer to g and up to three further packets are looked at; if the last of these still
    // carries no registers, skipped is 3 and the search ends.
    if (skipped == max_skipped_g_replies)
      raise_error("Could not read registers; remote failure reply '%s'", first_reply.c_str());
    if (zek_session.remote_debug)
      puts_unpaged("Bad register packet; fetching a new packet\n", zek_stdlog);
    // A stub that only sends junk ends in the read's own failure.
    if (receive_packet(false) < 0 && std::strcmp(rs.buf.data(), "timeout") == 0) {
      if (rs.reply_timed_out) answer_timed_out();
      raise_error("Could not read registers; remote failure reply '%s'", rs.buf.data());
    }
  }
  size_t len = std::strlen(rs.buf.data());
  if (len % 2 != 0) raise_error("Remote 'g' packet reply is of odd length: %s", rs.buf.data());
  return static_cast<int>(len / 2);
}

void remote_target::process_g_packet(regcache *regs) {
  zekarch *arch = regs->arch();
  remote_arch_state *state = get_remote_arch_state(arch);
  const char *reply = rs.buf.data();
  long long len = static_cast<long long>(std::strlen(reply));
  long long size = state->g_packet_size;
  // The length counts hex digits and the size counts bytes, so a layout of 100 bytes allows 200
  // digits.
  if (len > 2 * size)
    raise_error("Remote 'g' packet reply is too long (expected %ld bytes, got %d bytes): %s",
                static_cast<long>(size), static_cast<int>(len / 2), reply);
  // Only the length of the first reply is recorded, in digits rather than bytes.
  if (state->seen_g_reply_size == 0) state->seen_g_reply_size = len;
  // A short reply shows which registers the stub leaves out. With 12 bytes received, a 4-byte
  // register at offset 8 is present and one at offset 12 is left to the p packet. An 8-byte
  // register at offset 8 would be cut in two, and that raises.
  if (len < 2 * size) {
    long long have = len / 2;
    for (packet_reg &r : state->register_map) {
      if (r.remote_number == -1) continue;
      int rsize = register_size(arch, static_cast<int>(r.regnum));
      if (r.offset >= have)
        r.sent_in_g = 0;
      else if (r.offset + rsize > have)
        raise_error("Truncated register %d in remote 'g' packet", static_cast<int>(r.regnum));
      else
        r.sent_in_g = 1;
    }
    // The smaller size lasts: later G packets are built with it, and a later g reply that is
    // longer is refused as too long.
    state->g_packet_size = have;
  }

  std::vector<zek_byte> data(static_cast<size_t>(state->g_packet_size), 0);
  const char *p = reply;
  for (long long i = 0; i < state->g_packet_size; ++i) {
    if (p[0] == '\0' || p[1] == '\0')
      raise_internal_error(zek_source_file, __LINE__, "unexpected end of 'g' packet reply");
    // Unavailable bytes are held as 0 to keep the offsets right. The loop below looks at the reply
    // text again, as the data alone cannot tell them from a real zero.
    if (p[0] == 'x' && p[1] == 'x')
      data[static_cast<size_t>(i)] = 0;
    else
      data[static_cast<size_t>(i)] =
          static_cast<zek_byte>(hex_digit_value(static_cast<unsigned char>(p[0])) * 16 +
                                hex_digit_value(static_cast<unsigned char>(p[1])));
    p += 2;
  }
  for (packet_reg &r : state->register_map) {
    if (!r.sent_in_g) continue;
    int rsize = register_size(arch, static_cast<int>(r.regnum));
    if ((r.offset + rsize) * 2 > len)
      raise_internal_error(zek_source_file, __LINE__, "unexpected end of 'g' packet reply");
    // A null value marks the register as unavailable instead of giving it a made-up zero. Its
    // first digit decides for the whole register.
    if (reply[r.offset * 2] == 'x')
      regs->supply_raw_register(static_cast<int>(r.regnum), nullptr);
    else
      regs->supply_raw_register(static_cast<int>(r.regnum),
                                data.data() + static_cast<size_t>(r.offset));
  }
}

// Returns false when p cannot be used for this register, which leaves the choice of what to do to
// the caller. True means the cache was supplied, even if only as unavailable, and an error reply
// raises.
bool remote_target::fetch_register_using_p(regcache *regs, packet_reg *reg) {
  if (packet_support_for(PACKET_p) == PACKET_DISABLE || reg->remote_number == -1) return false;
  char text[32] = "p";
  write_hex_number(text + 1, static_cast<ULONGEST>(reg->remote_number));
  send_and_receive(text);
  const char *reply = rs.buf.data();
  switch (packet_ok(reply, PACKET_p)) {
    case PACKET_ERROR:
      raise_error("Could not fetch register \"%s\"; remote failure reply '%s'",
                  zekarch_register_name(regs->arch(), static_cast<int>(reg->regnum)), reply);
    case PACKET_UNKNOWN:
      return false;
    case PACKET_OK:
      break;
  }
  int regnum = static_cast<int>(reg->regnum);
  if (reply[0] == 'x') {
    regs->supply_raw_register(regnum, nullptr);
    return true;
  }
  int size = register_size(regs->arch(), regnum);
  std::vector<zek_byte> value(static_cast<size_t>(size), 0);
  int i = 0;
  for (const char *p = reply; *p != '\0'; p += 2) {
    if (p[1] == '\0') raise_error("fetch_register_using_p: early buf termination");
    zek_byte b = static_cast<zek_byte>(hex_digit_value(static_cast<unsigned char>(p[0])) * 16 +
                                       hex_digit_value(static_cast<unsigned char>(p[1])));
    // The buffer starts zeroed and is filled only up to the register's size: a shorter reply
    // leaves zeros at the end, and surplus bytes are dropped.
    if (i < size) value[static_cast<size_t>(i)] = b;
    ++i;
  }
  regs->supply_raw_register(regnum, value.data());
  return true;
}

// A negative regnum means all registers. For a single one the g packet is preferred if the layout
// says it holds that register, which also refreshes the others it carries.
void remote_target::fetch_registers(regcache *regs, int regnum) {
  zekarch *arch = regs->arch();
  remote_arch_state *state = get_remote_arch_state(arch);
  select_general_thread(regs->ptid());
  if (regnum >= 0) {
    packet_reg *reg = packet_reg_from_regnum(arch, state, regnum);
    zek_assert_as(reg != nullptr, "reg != NULL");
    if (reg->sent_in_g) {
      send_g_request();
      process_g_packet(regs);
      // Asked a second time because process_g_packet may just have found the reply too short for
      // this register; p is then tried.
      if (reg->sent_in_g) return;
    }
    // A register that p cannot fetch either is supplied as unavailable, so the cache gets an
    // answer for it in any case.
    if (!fetch_register_using_p(regs, reg)) regs->supply_raw_register(regnum, nullptr);
    return;
  }
  send_g_request();
  process_g_packet(regs);
  for (packet_reg &r : state->register_map) {
    if (r.sent_in_g) continue;
    if (!fetch_register_using_p(regs, &r))
      regs->supply_raw_register(static_cast<int>(r.regnum), nullptr);
  }
}

// Number and value both go out in hex: remote number 16 holding the bytes 01 00 00 00 gives
// "P10=01000000". False means that P is disabled or unknown, or that the register has no remote
// number.
bool remote_target::write_register_using_P(regcache *regs, packet_reg *reg) {
  if (packet_support_for(PACKET_P) == PACKET_DISABLE || reg->remote_number == -1) return false;
  int regnum = static_cast<int>(reg->regnum);
  int size = register_size(regs->arch(), regnum);
  std::vector<zek_byte> value(static_cast<size_t>(size));
  regs->raw_collect(regnum, value.data());
  std::string text = "P";
  char num[20];
  write_hex_number(num, static_cast<ULONGEST>(reg->remote_number));
  text += num;
  text += '=';
  text += encode_hex_to_text(value.data(), size);
  // Silence is dealt with apart from false, which store_registers takes as leave to try G instead.
  if (!send_and_receive(text.c_str())) write_not_answered();
  switch (packet_ok(rs.buf.data(), PACKET_P)) {
    case PACKET_ERROR:
      raise_error("Could not write register \"%s\"; remote failure reply '%s'",
                  zekarch_register_name(regs->arch(), regnum), rs.buf.data());
    case PACKET_OK:
      return true;
    case PACKET_UNKNOWN:
      return false;
  }
  raise_internal_error(zek_source_file, __LINE__, "Bad result from packet_ok");
}

// G replaces the whole block of registers at once, so the cache must hold the thread's values for
// all of them beforehand; prepare_to_store sees to that. Bytes of the layout that belong to no
// register go out as 0.
void remote_target::write_registers_using_G(regcache *regs) {
  zekarch *arch = regs->arch();
  remote_arch_state *state = get_remote_arch_state(arch);
  std::vector<zek_byte> data(static_cast<size_t>(state->g_packet_size), 0);
  for (packet_reg &r : state->register_map)
    if (r.sent_in_g) regs->raw_collect(static_cast<int>(r.regnum), data.data() + r.offset);
  std::string text = "G" + encode_hex_to_text(data.data(), static_cast<int>(data.size()));
  // A G nobody answered may or may not have written them.
  if (!send_and_receive(text.c_str())) write_not_answered();
  // A stub that answers G with nothing did not write them: an empty reply
  // is a failure like an error reply.
  packet_result result = classify_reply(rs.buf.data());
  if (result != PACKET_OK)
    raise_error("Could not write registers; remote failure reply '%s'", rs.buf.data());
}

// For a single register P comes first, as it touches nothing else. G is the fallback, and only if
// the layout includes the register.
void remote_target::store_registers(regcache *regs, int regnum) {
  zekarch *arch = regs->arch();
  remote_arch_state *state = get_remote_arch_state(arch);
  select_general_thread(regs->ptid());
  if (regnum >= 0) {
    packet_reg *reg = packet_reg_from_regnum(arch, state, regnum);
    zek_assert_as(reg != nullptr, "reg != NULL");
    if (write_register_using_P(regs, reg)) return;
    if (reg->sent_in_g) {
      write_registers_using_G(regs);
      return;
    }
    // Neither path carries it: a silent loss would leave the program
    // running with a value the user did not set.
    raise_error("Could not write register \"%s\"; the remote target does not carry it",
                zekarch_register_name(arch, regnum));
  }
  // The block goes first, and the registers it does not hold follow one by one.
  write_registers_using_G(regs);
  for (packet_reg &r : state->register_map)
    if (!r.sent_in_g) write_register_using_P(regs, &r);
}

// Needed when a store may fall back to G. If P is known to work, one register can be written alone
// and nothing is read. While support for P is still undecided the registers are read as well,
// since otherwise G could send values that were not fetched from the thread.
void remote_target::prepare_to_store(regcache *regs) {
  if (packet_support_for(PACKET_P) == PACKET_ENABLE) return;
  remote_arch_state *state = get_remote_arch_state(regs->arch());
  // Reading a register fetches it when its value is still unknown.
  std::vector<zek_byte> scratch;
  for (packet_reg &r : state->register_map) {
    if (!r.sent_in_g) continue;
    int regnum = static_cast<int>(r.regnum);
    scratch.resize(static_cast<size_t>(register_size(regs->arch(), regnum)));
    regs->raw_read(regnum, scratch.data());
  }
}

// Hands the question to the target below and gives nullptr when there is none.
const target_desc *remote_target::read_description() {
  // No architecture of this system registers a 'g' size guess.
  target_ops *below = target_below();
  return below != nullptr ? below->read_description() : nullptr;
}
