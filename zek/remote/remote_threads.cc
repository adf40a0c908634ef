// Remote threads: thread ids on the wire, the stub's H selections, qC,
// the thread-list sources (qXfer threads, qfThreadInfo, the legacy list),
// per-thread descriptions, liveness, and turning newly seen ids into
// threads and inferiors.
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "zek/arch/arch_utils.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/support/xml_support.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/remote";

// A qfThreadInfo walk past this many threads is cut there: a stub that
// lists without end must not hold the debugger.
constexpr size_t max_listed_threads = 10000;

// One thread as a list source reports it. The qXfer document can fill every member; the two packet
// walks set ptid alone, so core -1 and empty members mean "not reported" when update_thread_list
// copies them.
struct listed_thread {
  ptid_t ptid;
  std::string extra;
  std::string name;
  int core = -1;
  std::vector<zek_byte> handle;
};

// Start-tag handler: turns the attributes of one thread element into a listed_thread. The id is
// used without a null test because thread_attributes marks it as required, so this relies on the
// parser to refuse an element that lacks it.
void threads_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
                   std::vector<zek_xml_value> &attributes) {
  auto *list = static_cast<std::vector<listed_thread> *>(user_data);
  listed_thread item;
  const char *id = static_cast<const char *>(find_xml_attribute(attributes, "id")->value.get());
  item.ptid = parse_remote_thread_id(id, nullptr);
  // The cast must match the attribute table: core goes through parse_xml_ulongest_attribute and
  // holds a ULONGEST, while attributes with no parse function are read as C strings.
  if (const zek_xml_value *core = find_xml_attribute(attributes, "core"))
    item.core = static_cast<int>(*static_cast<ULONGEST *>(core->value.get()));
  if (const zek_xml_value *name = find_xml_attribute(attributes, "name"))
    item.name = static_cast<const char *>(name->value.get());
  if (const zek_xml_value *handle = find_xml_attribute(attributes, "handle"))
    item.handle = decode_hex_to_vector(static_cast<const char *>(handle->value.get()));
  list->push_back(std::move(item));
}

// End-tag handler: the element's text is the thread's description. The table gives a thread
// element no children, so the last item pushed is the one now being closed.
void threads_end(zek_xml_parser *, const zek_xml_element *, void *user_data, const char *body) {
  auto *list = static_cast<std::vector<listed_thread> *>(user_data);
  if (body != nullptr && *body != '\0' && !list->empty()) list->back().extra = body;
}

const zek_xml_attribute thread_attributes[] = {
    {"id", 0, nullptr, nullptr},
    {"core", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {"name", xml_attribute_optional, nullptr, nullptr},
    {"handle", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr}};
const zek_xml_element thread_children[] = {
    {"thread", thread_attributes, nullptr, xml_element_optional | xml_element_repeatable,
     threads_start, threads_end},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute threads_attributes[] = {{nullptr, 0, nullptr, nullptr}};
const zek_xml_element threads_elements[] = {
    {"threads", threads_attributes, thread_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

}  // namespace

// Writes ptid in wire form and returns the position just past it. Numbers are hex, and a negative
// one is a minus sign before its magnitude. With multiprocess on, pid 42 and lwp 7 give "p2a.7",
// and -1 for both gives "p-1.-1"; with it off the first is just "7".
char *remote_target::write_remote_ptid(char *buf, char *endbuf, ptid_t ptid) {
  char *p = buf;
  auto room = [&]() { return static_cast<size_t>(endbuf - p); };
  if (multiprocess_on()) {
    int n = ptid.pid < 0 ? std::snprintf(p, room(), "p-%x.", static_cast<unsigned>(-ptid.pid))
                         : std::snprintf(p, room(), "p%x.", static_cast<unsigned>(ptid.pid));
    // snprintf returns the length it wanted, which can exceed what it wrote. Clamping to room() -
    // 1 keeps p on the NUL inside the buffer and leaves room() at 1 or more for the next piece.
    p += std::min<size_t>(static_cast<size_t>(n), room() - 1);
  }
  long lwp = ptid.lwp;
  int n;
  if (lwp < 0)
    n = std::snprintf(p, room(), "-%x", static_cast<unsigned>(-lwp));
  else
    n = std::snprintf(p, room(), "%x", static_cast<unsigned>(lwp));
  p += std::min<size_t>(static_cast<size_t>(n), room() - 1);
  return p;
}

// Points the stub at a thread for later packets: Hg when general, Hc otherwise. The two selections
// are cached separately in rs, and a request that matches its cache costs no packet. Code that
// moves the stub's selection another way must update the cache too, or a needed H packet is
// skipped.
void remote_target::select_remote_thread(ptid_t ptid, bool general) {
  ptid_t &cached = general ? rs.general_thread_sent : rs.continue_thread_sent;
  if (cached == ptid) return;
  char text[64];
  char *p = text;
  *p++ = 'H';
  *p++ = general ? 'g' : 'c';
  // On the wire "0" is any thread and "-1" is all threads. The made-up magic_null_ptid goes out as
  // "0" because the stub does not know that id.
  if (ptid == magic_null_ptid || ptid == any_thread_ptid)
    std::snprintf(p, sizeof text - 2, "0");
  else if (ptid == minus_one_ptid)
    std::snprintf(p, sizeof text - 2, "-1");
  else
    *write_remote_ptid(p, text + sizeof text, ptid) = '\0';
  send_and_receive(text);
  cached = ptid;
}

// Just the process is compared, so whichever thread of inferior_ptid's process is selected will
// do. Without multiprocess ids there is no process part to select and nothing is sent.
void remote_target::select_general_process() {
  if (multiprocess_on() && rs.general_thread_sent.pid != inferior_ptid.pid)
    select_general_thread(inferior_ptid);
}

ptid_t remote_target::query_current_thread(ptid_t fallback) {
  send_and_receive("qC");
  const char *reply = rs.buf.data();
  if (reply[0] == 'Q' && reply[1] == 'C') {
    const char *rest;
    ptid_t ptid = parse_remote_thread_id(reply + 2, &rest);
    if (*rest != '\0' && zek_session.remote_debug)
      puts_unpaged("warning: garbage in qC reply\n", zek_stdlog);
    return ptid;
  }
  return fallback;
}

// Takes the thread from a T stop reply, and falls back to qC when the reply is null, of another
// kind or names no thread. After 'T' and two signal digits come name:value pairs ended by ';'. For
// "T05core:0;thread:p1.2;" the loop passes over "core" and parses "p1.2".
ptid_t remote_target::current_thread_from_stop_reply(const char *reply) {
  ptid_t ptid = null_ptid;
  if (reply != nullptr && reply[0] == 'T' && std::strlen(reply) > 3) {
    const char *p = reply + 3;
    while (*p != '\0') {
      const char *colon = std::strchr(p, ':');
      if (colon == nullptr) break;
      // Comparing over the name's own length would also accept a prefix such as "th" or an empty
      // name; the length test of 6 rules those out.
      if (std::strncmp(p, "thread", static_cast<size_t>(colon - p)) == 0 && colon - p == 6) {
        ptid = parse_remote_thread_id(colon + 1, nullptr);
        break;
      }
      const char *semi = std::strchr(colon, ';');
      if (semi == nullptr) break;
      p = semi + 1;
    }
  }
  if (ptid == null_ptid) ptid = query_current_thread(inferior_ptid);
  return ptid;
}

// ---------------------------------------------------------------------------
// Thread lists.

static bool list_threads_by_qxfer(remote_target *remote, std::vector<listed_thread> *list) {
  // False sends the caller on to the next source. With the packet enabled the result is true even
  // for a missing or empty document, so the older sources are not consulted and the list stays
  // empty.
  if (remote->packet_support_for(PACKET_qXfer_threads) != PACKET_ENABLE) return false;
  std::optional<std::string> text =
      target_read_object_text(top_of_target_stack(), TARGET_OBJECT_THREADS, nullptr);
  if (text && !text->empty())
    parse_xml_document("threads", "threads.dtd", threads_elements, text->c_str(), list);
  return true;
}

static bool list_threads_by_qthreadinfo(remote_target *remote, std::vector<listed_thread> *list) {
  remote_connection_state &rs = remote->rs;
  if (!rs.try_threadinfo_query) return false;
  remote->send_and_receive("qfThreadInfo");
  if (rs.buf[0] == '\0') {
    // An empty reply means the stub does not know the packet. The flag lives in rs, so later
    // updates go straight on to the qL source.
    rs.try_threadinfo_query = false;
    return false;
  }
  // A stub that lists without end, naming a thread again or ever new
  // ones, is cut off rather than followed forever.
  std::unordered_set<ptid_t, inferior::ptid_hash> seen;
  while (rs.buf[0] == 'm') {
    const char *p = rs.buf.data() + 1;
    while (*p != '\0') {
      const char *rest;
      listed_thread item;
      item.ptid = parse_remote_thread_id(p, &rest);
      if (rest == p) raise_error("invalid remote ptid: %s", p);
      // A repeated id, or one past max_listed_threads, ends the walk. What was gathered is kept
      // and true is returned, so qL does not run on top of it.
      if (!seen.insert(item.ptid).second || list->size() == max_listed_threads) {
        report_warning("Remote fetch threadlist -infinite loop-.");
        return true;
      }
      list->push_back(std::move(item));
      p = rest;
      if (*p == ',')
        ++p;
      else if (*p != '\0')
        raise_error("invalid remote ptid: %s", p);
    }
    remote->send_and_receive("qsThreadInfo");
  }
  return true;
}

// The lwp of a legacy thread reference: its last four bytes, big-endian.
static long reference_lwp(const zek_byte ref[8]) {
  return static_cast<long>((ULONGEST{ref[4]} << 24) | (ULONGEST{ref[5]} << 16) |
                           (ULONGEST{ref[6]} << 8) | ref[7]);
}

// Sixteen digits into a reference; a non-digit makes its half (or, in a
// pair's second place, its whole byte) all ones.
static const char *parse_thread_reference(const char *p, zek_byte ref[8]) {
  for (int i = 0; i < 8; ++i) {
    auto value = [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')
                 ? hex_digit_value(static_cast<unsigned char>(c))
                 : -1;
    };
    int hi = p[0] != '\0' ? value(p[0]) : -1;
    int lo = p[0] != '\0' && p[1] != '\0' ? value(p[1]) : -1;
    // The digits "1g" lack a usable second place and give 0xff; "g1" loses just its upper half and
    // gives 15 * 16 + 1, which is 0xf1.
    if (lo < 0)
      ref[i] = 0xff;
    else
      ref[i] = static_cast<zek_byte>(((hi < 0 ? 15 : hi) << 4) | lo);
    // The step stops at the NUL, so on a short reply the remaining bytes become 0xff and p stays
    // on the terminator, which callers test for.
    for (int k = 0; k < 2 && *p != '\0'; ++k) ++p;
  }
  return p;
}

// The last source pages through threads with the legacy qL packet, each request carrying the last
// reference received so that the stub goes on from there. A reply is two letters, a two-digit
// count, a done digit, the echoed reference, then count references of 16 digits.
static bool list_threads_by_ql(remote_target *remote, std::vector<listed_thread> *list) {
  remote_connection_state &rs = remote->rs;
  long long size = remote->get_remote_packet_size();
  int limit = 32;
  // A full reply holds limit references, the echoed one and the head, and has to fit the packet
  // size. For size 400, 33 * 16 + 10 = 538 is too long, so limit becomes 400 / 16 - 2 = 23, which
  // needs 24 * 16 + 10 = 394. A tiny size can give zero or less, hence the floor of 1.
  if ((limit + 1) * 16 + 10 >= size) limit = static_cast<int>(size / 16 - 2);
  if (limit < 1) limit = 1;
  zek_byte cursor[8] = {};
  bool start = true;
  for (int batch = 0; batch <= 1000; ++batch) {
    char text[64];
    char *p = text + std::snprintf(text, sizeof text, "qL%x%02x", start ? 1 : 0, limit);
    for (zek_byte b : cursor) p += std::snprintf(p, 3, "%02x", b);
    start = false;
    remote->send_and_receive(text);
    const char *reply = rs.buf.data();
    if (reply[0] == '\0') return false;
    if (std::strlen(reply) < 5) {
      report_warning("RMT ERROR : failed to get remote thread list.");
      return true;
    }
    const char *q = reply + 2;
    int count = hex_digit_value(static_cast<unsigned char>(q[0])) * 16 +
                hex_digit_value(static_cast<unsigned char>(q[1]));
    int done = hex_digit_value(static_cast<unsigned char>(q[2]));
    q += 3;
    // The echoed reference is parsed just to move q past its 16 digits; it is not compared with
    // cursor.
    zek_byte echoed[8];
    q = parse_thread_reference(q, echoed);
    if (count <= 0) {
      if (done != 1) report_warning("RMT ERROR : failed to get remote thread list.");
      return true;
    }
    if (count > limit) {
      report_warning("RMT ERROR: threadlist response longer than requested.");
      return true;
    }
    for (int i = 0; i < count && *q != '\0'; ++i) {
      zek_byte ref[8];
      q = parse_thread_reference(q, ref);
      std::copy(std::begin(ref), std::end(ref), cursor);
      listed_thread item;
      // As for a bare thread id: the current process, or the made-up one.
      int pid = inferior_ptid == null_ptid ? 42000 : inferior_ptid.pid;
      item.ptid = ptid_t{pid, reference_lwp(ref), 0};
      list->push_back(std::move(item));
    }
    if (done) return true;
  }
  report_warning("Remote fetch threadlist -infinite loop-.");
  return true;
}

// Brings the thread records in line with the stub. The first source able to answer wins, and if
// none can, the records stay as they are. Unlisted threads are deleted first, then listed ones are
// added where new and have their details replaced.
void remote_target::update_thread_list() {
  std::vector<listed_thread> list;
  if (!list_threads_by_qxfer(this, &list) && !list_threads_by_qthreadinfo(this, &list) &&
      !list_threads_by_ql(this, &list))
    return;
  // While the current id is made up or has no lwp, an empty list says nothing about which threads
  // are gone, so the records are kept.
  if (list.empty() && (inferior_ptid == magic_null_ptid || inferior_ptid.lwp == 0)) return;

  // Threads of this target no longer listed go.
  std::unordered_set<ptid_t, inferior::ptid_hash> listed;
  listed.reserve(list.size());
  for (const listed_thread &item : list) listed.insert(item.ptid);
  // Gathered first and deleted afterwards, so that inf->threads does not change while it is being
  // walked.
  std::vector<thread_info *> gone;
  for (inferior *inf : all_inferiors())
    for (thread_info *tp : inf->threads) {
      if (tp->state == THREAD_EXITED) continue;
      // Made-up and process-only ids come from this side, so their absence from the stub's list
      // means nothing. notice_remote_thread can rename such a thread once a real id turns up.
      if (listed.count(tp->ptid) == 0 && tp->ptid != magic_null_ptid && !tp->ptid.is_pid())
        gone.push_back(tp);
    }
  // Last first: the thread layer finds each at the end of its list.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) delete_thread(*it);

  for (listed_thread &item : list) {
    if (item.ptid == null_ptid) continue;
    notice_remote_thread(item.ptid, target_is_non_stop_p());
    // Looked up after the call above, which may just have added or renamed the thread. The details
    // are overwritten even by empty ones: after a qfThreadInfo or qL listing, the text cached by
    // extra_thread_info is gone and gets asked for again.
    if (thread_info *tp = thread_by_ptid(item.ptid)) {
      remote_thread_info *info = get_remote_thread_info(tp);
      info->core = item.core;
      info->extra_text = std::move(item.extra);
      info->name = std::move(item.name);
      info->handle_bytes = std::move(item.handle);
    }
  }
}

// ---------------------------------------------------------------------------
// Per-thread questions.

bool remote_target::thread_alive(ptid_t ptid) {
  // The stub cannot be asked about a made-up id or a process with no lwp, so both count as alive
  // without a packet.
  if (ptid == magic_null_ptid || (ptid.pid != 0 && ptid.lwp == 0)) return true;
  char text[64] = "T";
  *write_remote_ptid(text + 1, text + sizeof text, ptid) = '\0';
  send_and_receive(text);
  return std::strcmp(rs.buf.data(), "OK") == 0;
}

std::string remote_target::pid_to_str(ptid_t ptid) {
  char text[64];
  if (ptid == null_ptid) return plain_pid_text(ptid);
  if (ptid.is_pid()) {
    if (multiprocess_on()) return plain_pid_text(ptid);
    return "Remote target";
  }
  if (ptid == magic_null_ptid) return "Thread <main>";
  // Shown in decimal, while write_remote_ptid sends hex: lwp 26 reads "Thread 26" here and travels
  // as "1a".
  if (ptid.lwp != 0) {
    if (multiprocess_on())
      std::snprintf(text, sizeof text, "Thread %d.%ld", ptid.pid, ptid.lwp);
    else
      std::snprintf(text, sizeof text, "Thread %ld", ptid.lwp);
    return text;
  }
  if (multiprocess_on()) return plain_pid_text(ptid);
  std::snprintf(text, sizeof text, "Thread %ld", ptid.lwp);
  return text;
}

// Tries the cached text, then qThreadExtraInfo, then the legacy qP request; null means there is
// nothing to show. A text returned belongs to the thread's extra_text and lasts until an
// update_thread_list or a newer answer replaces it.
const char *remote_target::extra_thread_info(thread_info *thread) {
  if (rs.remote_desc == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "remote_threads_extra_info");
  ptid_t ptid = thread->ptid;
  if (ptid == magic_null_ptid || (ptid.pid != 0 && ptid.lwp == 0)) return nullptr;
  remote_thread_info *info = get_remote_thread_info(thread);
  if (!info->extra_text.empty()) return info->extra_text.c_str();
  // With qXfer enabled the thread list has already delivered the descriptions, so an empty cache
  // means the stub gave none.
  if (packet_support_for(PACKET_qXfer_threads) == PACKET_ENABLE) return nullptr;
  if (rs.try_threadextra_query) {
    char text[80] = "qThreadExtraInfo,";
    *write_remote_ptid(text + 17, text + sizeof text, ptid) = '\0';
    send_and_receive(text);
    if (rs.buf[0] != '\0') {
      info->extra_text = decode_hex_to_text(rs.buf.data());
      return info->extra_text.c_str();
    }
  }
  rs.try_threadextra_query = false;
  return legacy_thread_info(thread);
}

// The legacy thread information request (q, P, the field mask and the
// thread's reference) and its tagged reply.
const char *remote_target::legacy_thread_info(thread_info *thread) {
  zek_byte ref[8] = {};
  long lwp = thread->ptid.lwp;
  for (int i = 0; i < 4; ++i) ref[4 + i] = static_cast<zek_byte>(lwp >> (24 - 8 * i));
  char text[40];
  // The mask 31 is 1 + 2 + 4 + 8 + 16, which asks for each field the switch below handles.
  char *p = text + std::snprintf(text, sizeof text, "qP%08x", 31u);
  for (zek_byte b : ref) p += std::snprintf(p, 3, "%02x", b);
  send_and_receive(text);
  const char *reply = rs.buf.data();
  if (reply[0] == '\0' || std::strlen(reply) < 2 + 8 + 16) return nullptr;
  auto hex_field = [](const char *&q, int digits) {
    ULONGEST v = 0;
    for (int i = 0; i < digits && *q != '\0'; ++i)
      v = (v << 4) | static_cast<ULONGEST>(hex_digit_value(static_cast<unsigned char>(*q++)));
    return v;
  };
  const char *q = reply + 2;
  // From here mask is the stub's own statement of which fields follow. Each field read clears its
  // bit, and the loop ends when no bit or no text is left.
  ULONGEST mask = hex_field(q, 8);
  if (mask == 0) report_warning("Incomplete response to threadinfo request.");
  zek_byte echoed[8];
  q = parse_thread_reference(q, echoed);
  bool active = false;
  std::string shortname, display, more;
  // Fields longer than the legacy record's buffers are cut to them.
  auto text_field = [&](std::string &out, size_t room, ULONGEST length) {
    // Characters beyond room are dropped from out, but q still passes over them because the next
    // tag starts after the full length.
    for (ULONGEST i = 0; i < length && *q != '\0'; ++i, ++q)
      if (out.size() < room - 1) out.push_back(*q);
  };
  while (mask != 0 && *q != '\0') {
    ULONGEST tag = hex_field(q, 8);
    ULONGEST length = hex_field(q, 2);
    // Catches a field the stub did not announce as well as one sent twice, whose bit is already
    // cleared.
    if ((tag & mask) == 0) {
      report_warning("ERROR RMT: threadinfo tag mismatch.");
      return nullptr;
    }
    switch (tag) {
      case 1:
        if (length != 16) {
          report_warning("ERROR RMT: length of threadid is not 16.");
          return nullptr;
        }
        q = parse_thread_reference(q, echoed);
        break;
      case 2:
        if (length > 8) {
          report_warning("ERROR RMT: 'exists' length too long.");
          return nullptr;
        }
        active = hex_field(q, static_cast<int>(length)) != 0;
        break;
      case 8:
        text_field(shortname, 32, length);
        break;
      case 4:
        text_field(display, 256, length);
        break;
      case 16:
        text_field(more, 256, length);
        break;
      default:
        report_warning("ERROR RMT: unknown thread info tag.");
        // The continue goes to the loop test, which a zero mask ends. Fields read before the
        // unknown tag are still used.
        mask = 0;
        continue;
    }
    mask &= ~tag;
  }
  if (!active) return nullptr;
  remote_thread_info *info = get_remote_thread_info(thread);
  info->extra_text.clear();
  // A short name "main" and a display text "Run" give " Name: main, State: Run". If all three
  // texts are empty the result is an empty string, not null.
  if (!shortname.empty()) info->extra_text += " Name: " + shortname;
  if (!display.empty()) {
    if (!info->extra_text.empty()) info->extra_text += ',';
    info->extra_text += " State: " + display;
  }
  if (!more.empty()) {
    if (!info->extra_text.empty()) info->extra_text += ',';
    info->extra_text += " Priority: " + more;
  }
  return info->extra_text.c_str();
}

const char *remote_target::thread_name(thread_info *thread) {
  if (thread->target_data == nullptr) return nullptr;
  remote_thread_info *info = get_remote_thread_info(thread);
  return info->name.empty() ? nullptr : info->name.c_str();
}

int remote_target::core_of_thread(ptid_t ptid) {
  thread_info *tp = thread_by_ptid(ptid);
  if (tp == nullptr || tp->target_data == nullptr) return -1;
  return get_remote_thread_info(tp)->core;
}

std::vector<zek_byte> remote_target::thread_info_to_thread_handle(thread_info *thread) {
  return get_remote_thread_info(thread)->handle_bytes;
}

thread_info *remote_target::thread_handle_to_thread_info(const zek_byte *handle, int handle_len,
                                                         inferior *inf) {
  // Compares the handle with those of inf's live threads in turn. A stored handle of another
  // length raises an error instead of being passed over, so handle_len has to be the length the
  // stub uses.
  for (thread_info *tp : inf->threads) {
    if (tp->state == THREAD_EXITED) continue;
    remote_thread_info *info = get_remote_thread_info(tp);
    if (info->handle_bytes.size() != static_cast<size_t>(handle_len))
      raise_error("Thread handle size mismatch: %d vs %zu (from remote)", handle_len,
                  info->handle_bytes.size());
    // An empty handle names no thread, even one the remote gave none.
    if (handle_len > 0 &&
        std::memcmp(info->handle_bytes.data(), handle, static_cast<size_t>(handle_len)) == 0)
      return tp;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Discovery.

int remote_target::ask_if_attached(int pid) {
  if (packet_support_for(PACKET_qAttached) == PACKET_DISABLE) return 0;
  char text[40];
  if (multiprocess_on())
    std::snprintf(text, sizeof text, "qAttached:%x", static_cast<unsigned>(pid));
  else
    std::snprintf(text, sizeof text, "qAttached");
  send_and_receive(text);
  switch (packet_ok(rs.buf.data(), PACKET_qAttached)) {
    case PACKET_OK:
      return std::strcmp(rs.buf.data(), "1") == 0 ? 1 : 0;
    case PACKET_ERROR:
      report_warning("Remote failure reply: %s", rs.buf.data());
      return 0;
    case PACKET_UNKNOWN:
      break;
  }
  return 0;
}

inferior *remote_target::bind_remote_inferior(bool fake_pid, int pid, int attached, bool try_open) {
  if (attached == -1) attached = ask_if_attached(pid);
  inferior *inf = current_inferior();
  set_inferior_process(inf, pid);
  inf->pid_is_invented = fake_pid;
  inf->was_attached = attached != 0;
  (void)try_open;
  return inf;
}

thread_info *remote_target::register_remote_thread(ptid_t ptid, bool running, bool executing) {
  thread_info *tp = rs.setting_up ? add_thread_silent(ptid) : add_thread_announced(ptid);
  get_remote_thread_info(tp)->resumed_by_vcont = executing;
  // The new thread is the only live one with its ptid: set on it directly,
  // since a walk of all threads per thread added makes a long list slow.
  if (executing)
    mark_threads_executing(ptid, true);
  else
    tp->executing = 0;
  tp->set_run_state(running);
  return tp;
}

// Makes sure a thread the stub named has a record. A live known one is left alone and an exited
// one gets a fresh entry. A new id takes over a made-up or process-only current id if there is
// one, and is otherwise added.
void remote_target::notice_remote_thread(ptid_t ptid, bool executing) {
  // No process has the id 0 or a negative one: a stub naming one is broken.
  if (ptid.pid <= 0)
    raise_error("invalid remote ptid: p%x.%lx", static_cast<unsigned>(ptid.pid),
                static_cast<unsigned long>(ptid.lwp));
  bool running = target_is_non_stop_p();
  if (thread_info *tp = thread_by_ptid(ptid)) {
    if (tp->state == THREAD_EXITED) register_remote_thread(ptid, running, executing);
    return;
  }
  // The current id names just this process, and the stub now supplies its thread. If 42 is current
  // and 42.7 is reported, an entry for 42 is renamed; with no entry, 42.7 is added and selected.
  if (inferior_ptid.is_pid() && inferior_ptid.pid == ptid.pid) {
    if (thread_by_ptid(inferior_ptid) != nullptr) {
      thread_change_ptid(inferior_ptid, ptid);
    } else {
      thread_info *tp = register_remote_thread(ptid, running, executing);
      switch_to_thread_without_registers(tp);
    }
    return;
  }
  if (inferior_ptid == magic_null_ptid) {
    thread_change_ptid(inferior_ptid, ptid);
    return;
  }
  if (find_inferior_pid(ptid.pid) == nullptr)
    bind_remote_inferior(!multiprocess_on(), ptid.pid, -1, true);
  register_remote_thread(ptid, running, executing);
}

void remote_target::set_up_first_inferior_and_thread(const char *reply) {
  // Cleared so that the qC fallback in current_thread_from_stop_reply yields null_ptid. A null
  // result then means that the stub named no thread, and the made-up id is used.
  inferior_ptid = null_ptid;
  ptid_t ptid = current_thread_from_stop_reply(reply);
  bool fake_pid;
  if (ptid != null_ptid) {
    fake_pid = !multiprocess_on();
  } else {
    ptid = magic_null_ptid;
    fake_pid = true;
  }
  // The pid is bound before the thread is added, so that the thread finds an inferior with its
  // pid. The -1 makes bind_remote_inferior ask the stub whether it attached.
  bind_remote_inferior(fake_pid, ptid.pid, -1, true);
  thread_info *tp = add_thread_silent(ptid);
  switch_to_thread_without_registers(tp);
}
