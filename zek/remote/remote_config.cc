// What the stub supports: the packet table with a "set remote NAME-packet"
// setting per entry, the classification of first replies, the qSupported
// exchange and the packet size, and the memory packet size settings.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Two sources decide whether a packet may be used: the user's choice in the table shared by all
// connections, and the support detected for one connection in rs.detected_support.
// init_packet_table creates the settings, query_supported_features fills in detected support from
// the stub's feature list, and packet_ok learns the rest from the first reply to each packet.
// Callers ask packet_support_for before sending and pass the reply to packet_ok afterwards. The
// size functions combine the negotiated packet size with the user's limits and grow rs.buf to fit.
constexpr const char *zek_source_file = "zek/remote";

// The packet sizes taken from a stub: the smallest holds the longest
// request of a fixed form the client builds (a vCont action with a thread
// id, a flash erase); larger than the largest saves no time and would only
// make the buffers huge.
constexpr long long min_negotiated_packet_size = 64;
// Sizes outside the range are clamped, not refused: a stub reporting 10 (hexadecimal, so 16) gets
// 64, and one reporting 200000 gets 0x100000.
constexpr long long max_negotiated_packet_size = 0x100000;

// One row yields one setting, called title plus "-packet". With legacy set, the packet name makes
// an alias as well, so "binary-download-packet" can also be written "X-packet".
struct packet_row {
  int number;
  const char *name;
  const char *title;
  bool legacy;
};

// The named entries with their setting titles; the six unnamed entries
// are set by qSupported only.
constexpr packet_row packet_rows[] = {
    {PACKET_vCont, "vCont", "verbose-resume", false},
    {PACKET_X, "X", "binary-download", true},
    {PACKET_qSymbol, "qSymbol", "symbol-lookup", false},
    {PACKET_P, "P", "set-register", true},
    {PACKET_p, "p", "fetch-register", true},
    {PACKET_Z0, "Z0", "software-breakpoint", false},
    {PACKET_Z1, "Z1", "hardware-breakpoint", false},
    {PACKET_Z2, "Z2", "write-watchpoint", false},
    {PACKET_Z3, "Z3", "read-watchpoint", false},
    {PACKET_Z4, "Z4", "access-watchpoint", false},
    {PACKET_vFile_setfs, "vFile:setfs", "hostio-setfs", false},
    {PACKET_vFile_open, "vFile:open", "hostio-open", false},
    {PACKET_vFile_pread, "vFile:pread", "hostio-pread", false},
    {PACKET_vFile_pwrite, "vFile:pwrite", "hostio-pwrite", false},
    {PACKET_vFile_close, "vFile:close", "hostio-close", false},
    {PACKET_vFile_unlink, "vFile:unlink", "hostio-unlink", false},
    {PACKET_vFile_readlink, "vFile:readlink", "hostio-readlink", false},
    {PACKET_vFile_fstat, "vFile:fstat", "hostio-fstat", false},
    {PACKET_qXfer_auxv, "qXfer:auxv:read", "read-aux-vector", false},
    {PACKET_qXfer_features, "qXfer:features:read", "target-features", false},
    {PACKET_qXfer_exec_file, "qXfer:exec-file:read", "pid-to-exec-file", false},
    {PACKET_qXfer_libraries, "qXfer:libraries:read", "library-info", false},
    {PACKET_qXfer_libraries_svr4, "qXfer:libraries-svr4:read", "library-info-svr4", false},
    {PACKET_qXfer_memory_map, "qXfer:memory-map:read", "memory-map", false},
    {PACKET_qXfer_osdata, "qXfer:osdata:read", "osdata", false},
    {PACKET_qXfer_threads, "qXfer:threads:read", "threads", false},
    {PACKET_qXfer_statictrace_read, "qXfer:statictrace:read", "read-sdata-object", false},
    {PACKET_qXfer_traceframe_info, "qXfer:traceframe-info:read", "traceframe-info", false},
    {PACKET_qXfer_uib, "qXfer:uib:read", "unwind-info-block", false},
    {PACKET_qGetTIBAddr, "qGetTIBAddr", "get-thread-information-block-address", false},
    {PACKET_qGetTLSAddr, "qGetTLSAddr", "get-thread-local-storage-address", false},
    {PACKET_qSupported, "qSupported", "supported-packets", false},
    {PACKET_qTStatus, "qTStatus", "trace-status", false},
    {PACKET_QPassSignals, "QPassSignals", "pass-signals", false},
    {PACKET_QCatchSyscalls, "QCatchSyscalls", "catch-syscalls", false},
    {PACKET_QProgramSignals, "QProgramSignals", "program-signals", false},
    {PACKET_QSetWorkingDir, "QSetWorkingDir", "set-working-dir", false},
    {PACKET_QStartupWithShell, "QStartupWithShell", "startup-with-shell", false},
    {PACKET_QEnvironmentHexEncoded, "QEnvironmentHexEncoded", "environment-hex-encoded", false},
    {PACKET_QEnvironmentReset, "QEnvironmentReset", "environment-reset", false},
    {PACKET_QEnvironmentUnset, "QEnvironmentUnset", "environment-unset", false},
    {PACKET_qSearch_memory, "qSearch:memory", "search-memory", false},
    {PACKET_vAttach, "vAttach", "attach", false},
    {PACKET_vRun, "vRun", "run", false},
    {PACKET_QStartNoAckMode, "QStartNoAckMode", "noack", false},
    {PACKET_vKill, "vKill", "kill", false},
    {PACKET_qXfer_siginfo_read, "qXfer:siginfo:read", "read-siginfo-object", false},
    {PACKET_qXfer_siginfo_write, "qXfer:siginfo:write", "write-siginfo-object", false},
    {PACKET_qAttached, "qAttached", "query-attached", false},
    {PACKET_ConditionalTracepoints, "ConditionalTracepoints", "conditional-tracepoints", false},
    {PACKET_ConditionalBreakpoints, "ConditionalBreakpoints", "conditional-breakpoints", false},
    {PACKET_BreakpointCommands, "BreakpointCommands", "breakpoint-commands", false},
    {PACKET_FastTracepoints, "FastTracepoints", "fast-tracepoints", false},
    {PACKET_StaticTracepoints, "StaticTracepoints", "static-tracepoints", false},
    {PACKET_InstallInTrace, "InstallInTrace", "install-in-trace", false},
    {PACKET_bc, "bc", "reverse-continue", false},
    {PACKET_bs, "bs", "reverse-step", false},
    {PACKET_TracepointSource, "TracepointSource", "TracepointSource", false},
    {PACKET_QAllow, "QAllow", "allow", false},
    {PACKET_qXfer_fdpic, "qXfer:fdpic:read", "read-fdpic-loadmap", false},
    {PACKET_QDisableRandomization, "QDisableRandomization", "disable-randomization", false},
    {PACKET_QAgent, "QAgent", "agent", false},
    {PACKET_QTBuffer_size, "QTBuffer:size", "trace-buffer-size", false},
    {PACKET_Qbtrace_off, "Qbtrace:off", "disable-btrace", false},
    {PACKET_Qbtrace_bts, "Qbtrace:bts", "enable-btrace-bts", false},
    {PACKET_Qbtrace_pt, "Qbtrace:pt", "enable-btrace-pt", false},
    {PACKET_qXfer_btrace, "qXfer:btrace", "read-btrace", false},
    {PACKET_QThreadEvents, "QThreadEvents", "thread-events", false},
    {PACKET_multiprocess_feature, "multiprocess-feature", "multiprocess-feature", false},
    {PACKET_qXfer_btrace_conf, "qXfer:btrace-conf", "read-btrace-conf", false},
    {PACKET_Qbtrace_conf_bts_size, "Qbtrace-conf:bts:size", "btrace-conf-bts-size", false},
    {PACKET_swbreak_feature, "swbreak-feature", "swbreak-feature", false},
    {PACKET_hwbreak_feature, "hwbreak-feature", "hwbreak-feature", false},
    {PACKET_fork_event_feature, "fork-event-feature", "fork-event-feature", false},
    {PACKET_vfork_event_feature, "vfork-event-feature", "vfork-event-feature", false},
    {PACKET_Qbtrace_conf_pt_size, "Qbtrace-conf:pt:size", "btrace-conf-pt-size", false},
    {PACKET_exec_event_feature, "exec-event-feature", "exec-event-feature", false},
    {PACKET_vContSupported, "vContSupported", "verbose-resume-supported", false},
    {PACKET_vCtrlC, "vCtrlC", "ctrl-c", false},
    {PACKET_no_resumed, "N stop reply", "no-resumed-stop-reply", false},
};

// Maps an item name in the stub's qSupported answer to a table entry. The name must match the
// stub's spelling, which can differ from the packet's own name, as "qXfer:btrace:read" does from
// "qXfer:btrace".
struct feature_row {
  const char *name;
  int packet;  // -1: the packet size
};

// Being listed here has a cost: a feature the stub's answer omits is set to disabled. Packets such
// as Z0 or vCont are left out, so they stay unknown until a first reply settles them.
constexpr feature_row feature_rows[] = {
    {"PacketSize", -1},
    {"qXfer:auxv:read", PACKET_qXfer_auxv},
    {"qXfer:exec-file:read", PACKET_qXfer_exec_file},
    {"qXfer:features:read", PACKET_qXfer_features},
    {"qXfer:libraries:read", PACKET_qXfer_libraries},
    {"qXfer:libraries-svr4:read", PACKET_qXfer_libraries_svr4},
    {"augmented-libraries-svr4-read", PACKET_augmented_libraries_svr4_read_feature},
    {"qXfer:memory-map:read", PACKET_qXfer_memory_map},
    {"qXfer:osdata:read", PACKET_qXfer_osdata},
    {"qXfer:threads:read", PACKET_qXfer_threads},
    {"qXfer:traceframe-info:read", PACKET_qXfer_traceframe_info},
    {"QPassSignals", PACKET_QPassSignals},
    {"QCatchSyscalls", PACKET_QCatchSyscalls},
    {"QProgramSignals", PACKET_QProgramSignals},
    {"QSetWorkingDir", PACKET_QSetWorkingDir},
    {"QStartupWithShell", PACKET_QStartupWithShell},
    {"QEnvironmentHexEncoded", PACKET_QEnvironmentHexEncoded},
    {"QEnvironmentReset", PACKET_QEnvironmentReset},
    {"QEnvironmentUnset", PACKET_QEnvironmentUnset},
    {"QStartNoAckMode", PACKET_QStartNoAckMode},
    {"multiprocess", PACKET_multiprocess_feature},
    {"QNonStop", PACKET_QNonStop},
    {"qXfer:siginfo:read", PACKET_qXfer_siginfo_read},
    {"qXfer:siginfo:write", PACKET_qXfer_siginfo_write},
    {"ConditionalTracepoints", PACKET_ConditionalTracepoints},
    {"ConditionalBreakpoints", PACKET_ConditionalBreakpoints},
    {"BreakpointCommands", PACKET_BreakpointCommands},
    {"FastTracepoints", PACKET_FastTracepoints},
    {"StaticTracepoints", PACKET_StaticTracepoints},
    {"InstallInTrace", PACKET_InstallInTrace},
    {"DisconnectedTracing", PACKET_DisconnectedTracing_feature},
    {"ReverseContinue", PACKET_bc},
    {"ReverseStep", PACKET_bs},
    {"TracepointSource", PACKET_TracepointSource},
    {"QAllow", PACKET_QAllow},
    {"EnableDisableTracepoints", PACKET_EnableDisableTracepoints_feature},
    {"qXfer:fdpic:read", PACKET_qXfer_fdpic},
    {"qXfer:uib:read", PACKET_qXfer_uib},
    {"QDisableRandomization", PACKET_QDisableRandomization},
    {"QAgent", PACKET_QAgent},
    {"QTBuffer:size", PACKET_QTBuffer_size},
    {"tracenz", PACKET_tracenz_feature},
    {"Qbtrace:off", PACKET_Qbtrace_off},
    {"Qbtrace:bts", PACKET_Qbtrace_bts},
    {"Qbtrace:pt", PACKET_Qbtrace_pt},
    {"qXfer:btrace:read", PACKET_qXfer_btrace},
    {"qXfer:btrace-conf:read", PACKET_qXfer_btrace_conf},
    {"Qbtrace-conf:bts:size", PACKET_Qbtrace_conf_bts_size},
    {"swbreak", PACKET_swbreak_feature},
    {"hwbreak", PACKET_hwbreak_feature},
    {"fork-events", PACKET_fork_event_feature},
    {"vfork-events", PACKET_vfork_event_feature},
    {"exec-events", PACKET_exec_event_feature},
    {"Qbtrace-conf:pt:size", PACKET_Qbtrace_conf_pt_size},
    {"vContSupported", PACKET_vContSupported},
    {"QThreadEvents", PACKET_QThreadEvents},
    {"no-resumed", PACKET_no_resumed},
};

const char *support_text(packet_support s) {
  switch (s) {
    case PACKET_ENABLE:
      return "enabled";
    case PACKET_DISABLE:
      return "disabled";
    case PACKET_SUPPORT_UNKNOWN:
      return "unknown";
  }
  return "internal-error";
}

// What the current connection's stub was found to support; unknown
// without a connection.
packet_support current_detected_support(size_t packet) {
  // Detection belongs to a connection while the user's choice does not, so the same setting can
  // show different detected states on different connections.
  remote_target *remote = get_current_remote_target();
  return remote != nullptr ? remote->rs.detected_support[packet] : PACKET_SUPPORT_UNKNOWN;
}

void show_packet_config(ui_file *file, size_t packet) {
  const packet_config &config = remote_packet_settings()[packet];
  // A forced choice is shown alone, since it overrides detection; only the automatic choice needs
  // the detected state beside it.
  switch (config.user_choice) {
    case AUTO_BOOLEAN_TRUE:
    case AUTO_BOOLEAN_FALSE:
      printf_unpaged(file, "Support for the `%s' packet is currently %s.\n", config.name,
                     config.user_choice == AUTO_BOOLEAN_TRUE ? "enabled" : "disabled");
      break;
    case AUTO_BOOLEAN_AUTO:
      printf_unpaged(file, "Support for the `%s' packet is auto-detected, currently %s.\n",
                     config.name, support_text(current_detected_support(packet)));
      break;
  }
}

// One function serves every packet setting. It finds the entry by comparing the address of the
// setting's variable with each user_choice, so the table must never move once the settings are
// registered.
void show_packet_setting(ui_file *file, int, cmd_list_element *c, const char *) {
  std::array<packet_config, PACKET_MAX> &settings = remote_packet_settings();
  for (size_t i = 0; i < settings.size(); ++i) {
    if (c->var == &settings[i].user_choice) {
      show_packet_config(file, i);
      return;
    }
  }
  raise_internal_error(zek_source_file, __LINE__, "Could not find config for %s", c->name);
}

void set_z_packet(const char *, int, cmd_list_element *) {
  // Overwrites the five individual choices, including any the user set separately before; a later
  // individual setting wins again. The loop relies on Z0 to Z4 being consecutive.
  for (int i = PACKET_Z0; i <= PACKET_Z4; ++i)
    remote_packet_settings()[i].user_choice = packet_sizes.z_packet_choice;
}

void show_z_packet(ui_file *file, int, cmd_list_element *, const char *) {
  for (size_t i = PACKET_Z0; i <= PACKET_Z4; ++i) show_packet_config(file, i);
}

// Names and help texts live as long as the settings.
std::vector<std::unique_ptr<std::string>> setting_texts;

// Each string sits in its own allocation, so the returned pointer stays good when the vector
// grows. Storing the strings directly would move short ones and leave earlier pointers dangling.
const char *keep_text(std::string text) {
  setting_texts.push_back(std::make_unique<std::string>(std::move(text)));
  return setting_texts.back()->c_str();
}

// Creates the set and show commands for one entry. The command name and alias go through keep_text
// because the command lists hold on to them, whereas the two doc strings may die on return.
void register_packet_setting(packet_config &config, const char *name, const char *title,
                             bool legacy) {
  config.name = name;
  config.setting_stem = title;
  // The pair copies its docs: both are made in one buffer, in place.
  std::string set_doc, show_doc;
  set_doc.reserve(96);
  set_doc.append("Set use of remote protocol `").append(name).append("' (").append(title);
  set_doc.append(") packet.");
  show_doc.reserve(96);
  show_doc.append("Show current use of remote protocol `").append(name).append("' (");
  show_doc.append(title).append(") packet.");
  const char *cmd_name = keep_text(std::string(title) + "-packet");
  add_setshow_auto_boolean_setting(cmd_name, class_obscure, &config.user_choice, set_doc.c_str(),
                                   show_doc.c_str(), nullptr, nullptr, show_packet_setting,
                                   &remote_lists().remote_set_cmdlist,
                                   &remote_lists().remote_show_cmdlist);
  // The alias is needed in both the set and the show list, since each list is searched on its own.
  if (legacy) {
    const char *alias = keep_text(std::string(name) + "-packet");
    add_alias_of(alias, cmd_name, class_obscure, 0, &remote_lists().remote_set_cmdlist);
    add_alias_of(alias, cmd_name, class_obscure, 0, &remote_lists().remote_show_cmdlist);
  }
}

}  // namespace

// The table is built on the first call, so it can be used during static initialisation whatever
// the order of the source files.
std::array<packet_config, PACKET_MAX> &remote_packet_settings() {
  static std::array<packet_config, PACKET_MAX> settings;
  return settings;
}

// User settings shared by all connections: the common Z choice and the memory read and write
// limits.
packet_settings packet_sizes;

// The user's choice beats detection in both directions: with "on", a packet detected as disabled
// still counts as enabled. Only "auto" passes the detected value through, which may be unknown;
// callers that test for PACKET_ENABLE and those that test against PACKET_DISABLE treat that
// differently.
packet_support packet_config_support(const packet_config &config, packet_support detected) {
  switch (config.user_choice) {
    case AUTO_BOOLEAN_TRUE:
      return PACKET_ENABLE;
    case AUTO_BOOLEAN_FALSE:
      return PACKET_DISABLE;
    case AUTO_BOOLEAN_AUTO:
      return detected;
  }
  raise_internal_error(zek_source_file, __LINE__, "bad switch");
}

// The packet number indexes both arrays without a check, so it must be a valid entry below
// PACKET_MAX.
packet_support remote_target::packet_support_for(int packet) const {
  return packet_config_support(remote_packet_settings()[static_cast<size_t>(packet)],
                               rs.detected_support[static_cast<size_t>(packet)]);
}

packet_result remote_target::packet_ok(const char *reply, int packet) {
  // A request with no answer has no result, and teaches nothing of the
  // stub.
  if (rs.reply_missing && reply == rs.buf.data()) answer_timed_out();
  // The detected entry is passed by reference, so the verdict is already visible to the next
  // packet_support_for call on this connection.
  return ::packet_ok(reply, remote_packet_settings()[static_cast<size_t>(packet)],
                     rs.detected_support[static_cast<size_t>(packet)]);
}

// Classifies a reply and updates the detected support. A first OK or error reply turns unknown
// into enabled, because even an error shows that the stub understood the request. An unrecognised
// reply turns unknown into disabled and is returned as PACKET_UNKNOWN, the caller's cue to fall
// back.
packet_result packet_ok(const char *reply, const packet_config &config, packet_support &detected) {
  if (config.user_choice != AUTO_BOOLEAN_TRUE && detected == PACKET_DISABLE)
    raise_internal_error(zek_source_file, __LINE__, "packet_ok: attempt to use a disabled packet");
  packet_result result = classify_reply(reply);
  // Some entries have no name or title, and a null pointer must not reach the %s formats below.
  const char *name = config.name != nullptr ? config.name : "";
  const char *title = config.setting_stem != nullptr ? config.setting_stem : "";
  if (result != PACKET_UNKNOWN) {
    if (detected == PACKET_SUPPORT_UNKNOWN) {
      remote_trace("Packet %s (%s) is supported\n", name, title);
      detected = PACKET_ENABLE;
    }
    return result;
  }
  // Once enabled, a packet cannot become unknown again under "auto": a stub that accepted it
  // earlier and now does not recognise it is contradicting itself.
  if (config.user_choice == AUTO_BOOLEAN_AUTO && detected == PACKET_ENABLE)
    raise_error("Protocol error: %s (%s) conflicting enabled responses.", name, title);
  // A packet the user forced on gets no quiet fallback. The error is raised before detected is
  // changed, so returning to "auto" later does not inherit a verdict from this reply.
  if (config.user_choice == AUTO_BOOLEAN_TRUE)
    raise_error("Enabled packet %s (%s) not recognized by stub", name, title);
  remote_trace("Packet %s (%s) is NOT supported\n", name, title);
  detected = PACKET_DISABLE;
  return result;
}

// Fills in names and titles without creating any commands, leaving the user's choices as they are.
void name_packet_table() {
  for (const packet_row &row : packet_rows) {
    remote_packet_settings()[row.number].name = row.name;
    remote_packet_settings()[row.number].setting_stem = row.title;
  }
}

// Must run once, before the user can change a setting, since it puts every choice back to
// automatic and registers the commands.
void init_packet_table() {
  static const int unnamed[] = {PACKET_qCRC,
                                PACKET_QNonStop,
                                PACKET_EnableDisableTracepoints_feature,
                                PACKET_tracenz_feature,
                                PACKET_DisconnectedTracing_feature,
                                PACKET_augmented_libraries_svr4_read_feature};
  std::array<packet_config, PACKET_MAX> &settings = remote_packet_settings();
  for (packet_config &config : settings) config.user_choice = AUTO_BOOLEAN_AUTO;
  for (const packet_row &row : packet_rows)
    register_packet_setting(settings[row.number], row.name, row.title, row.legacy);
  // Cross-checks the table in both directions: an entry without a name must be in the unnamed
  // list, and a listed one must not have a name. A packet added to the enumeration but forgotten
  // in packet_rows is thus caught at startup.
  for (int i = 0; i < PACKET_MAX; ++i) {
    bool excepted = std::find(std::begin(unnamed), std::end(unnamed), i) != std::end(unnamed);
    if (excepted != (settings[i].name == nullptr))
      raise_internal_error(zek_source_file, __LINE__, "%s",
                           "excepted == (remote_protocol_packets[i].name == NULL)");
  }
  add_setshow_auto_boolean_setting(
      "Z-packet", class_obscure, &packet_sizes.z_packet_choice,
      "Set use of remote protocol `Z' packets.", "Show use of remote protocol `Z' packets.",
      "When set, ZEK will attempt to use the remote breakpoint and watchpoint\npackets.",
      set_z_packet, show_z_packet, &remote_lists().remote_set_cmdlist,
      &remote_lists().remote_show_cmdlist);
}

// ---------------------------------------------------------------------------
// qSupported.

namespace {
// "Sxx" or "Txx..." with a hexadecimal signal number: a stop reply, which
// no qSupported answer starts like.
bool looks_like_stop_reply(const char *text) {
  // "S05" and "T05thread:1;" match; "S05x" does not, because an S reply ends after its two digits.
  // The tests run left to right, so a short text stops at its terminator and nothing beyond it is
  // read.
  return (text[0] == 'S' || text[0] == 'T') && std::isxdigit(static_cast<unsigned char>(text[1])) &&
         std::isxdigit(static_cast<unsigned char>(text[2])) && (text[0] == 'T' || text[3] == '\0');
}
}  // namespace

// Sends the debugger's own feature list, then parses the stub's semicolon-separated answer item by
// item. For "PacketSize=1000;swbreak+;QAgent-" the packet size becomes 4096, swbreak is enabled,
// and QAgent is disabled along with every listed feature not mentioned. Malformed items cost a
// warning, not the connection.
void remote_target::query_supported_features() {
  bool seen[std::size(feature_rows)] = {};
  std::string reply;
  // When the user or an earlier verdict rules qSupported out, reply stays empty and the final loop
  // disables every feature in the table.
  if (packet_support_for(PACKET_qSupported) != PACKET_DISABLE) {
    std::string q = "qSupported:";
    bool first = true;
    auto add = [&](int packet, const char *feature) {
      // Features the user turned off are not offered to the stub. Those left on automatic are, as
      // is anything with packet -1, which has no setting. With swbreak off the text runs
      // "qSupported:multiprocess+;hwbreak+;qRelocInsn+" and so on.
      if (packet >= 0 && remote_packet_settings()[packet].user_choice == AUTO_BOOLEAN_FALSE) return;
      if (!first) q += ";";
      q += feature;
      first = false;
    };
    add(PACKET_multiprocess_feature, "multiprocess+");
    add(PACKET_swbreak_feature, "swbreak+");
    add(PACKET_hwbreak_feature, "hwbreak+");
    add(-1, "qRelocInsn+");
    add(PACKET_fork_event_feature, "fork-events+");
    add(PACKET_vfork_event_feature, "vfork-events+");
    add(PACKET_exec_event_feature, "exec-events+");
    add(PACKET_vContSupported, "vContSupported+");
    add(PACKET_QThreadEvents, "QThreadEvents+");
    add(PACKET_no_resumed, "no-resumed+");
    putpkt(q.c_str());
    receive_packet(false);
    // A stub that stops the running program when a debugger connects may
    // report that stop before it reads the request (qemu's does): it is
    // not the answer, and the stop is asked for again once connected.
    for (int skipped = 0; skipped < 4 && looks_like_stop_reply(rs.buf.data()); ++skipped)
      receive_packet(false);
    // Parsing works on a copy, so later use or growth of rs.buf cannot disturb it.
    reply = rs.buf.data();
    // After an error reply the text is dropped so that it is not parsed as features; everything in
    // the feature table then ends up disabled.
    if (packet_ok(reply.c_str(), PACKET_qSupported) == PACKET_ERROR) {
      report_warning("Remote failure reply: %s", reply.c_str());
      reply.clear();
    }
  }

  size_t start = 0;
  while (!reply.empty() && start <= reply.size()) {
    size_t end = reply.find(';', start);
    if (end == std::string::npos) end = reply.size();
    std::string item = reply.substr(start, end - start);
    // start moves past the separator before any continue, so each path through the loop advances.
    start = end + 1;
    // Two semicolons in a row, or one at the very end, give an empty item. It must be caught here
    // because item.back() below needs at least one character.
    if (item.empty()) {
      report_warning("empty item in \"qSupported\" response");
      if (end == reply.size()) break;
      continue;
    }
    packet_support support;
    std::string name, value;
    bool has_value = false;
    // An item with "=" is split at the first one and counts as enabled; any other must end in a
    // sign, which is cut off to leave the name.
    size_t eq = item.find('=');
    if (eq != std::string::npos) {
      name = item.substr(0, eq);
      value = item.substr(eq + 1);
      has_value = true;
      support = PACKET_ENABLE;
    } else {
      char last = item.back();
      if (last == '+')
        support = PACKET_ENABLE;
      else if (last == '-')
        support = PACKET_DISABLE;
      else if (last == '?')
        support = PACKET_SUPPORT_UNKNOWN;
      else {
        report_warning("unrecognized item \"%s\" in \"qSupported\" response", item.c_str());
        if (end == reply.size()) break;
        continue;
      }
      name = item.substr(0, item.size() - 1);
    }
    // A name not in the table matches no row and is ignored without a warning, so stubs may report
    // features unknown here.
    for (size_t i = 0; i < std::size(feature_rows); ++i) {
      if (name != feature_rows[i].name) continue;
      // Marked before the value is checked, so a feature reported in a wrong form is warned about
      // but not disabled by the final loop.
      seen[i] = true;
      const feature_row &row = feature_rows[i];
      if (row.packet < 0) {
        // "PacketSize-" and "PacketSize?" are passed over silently; "PacketSize+" reaches the
        // warning below because it has no value.
        if (support != PACKET_ENABLE) break;
        if (!has_value || value.empty()) {
          report_warning("Remote target reported \"%s\" without a size.", row.name);
          break;
        }
        // strtoll reports overflow only through errno and never clears it, so an older error would
        // otherwise make a good size look bad.
        errno = 0;
        char *endp = nullptr;
        long long size = std::strtoll(value.c_str(), &endp, 16);
        // The whole value must be hexadecimal: "1000zz" fails on its tail, and "-10" or " 10" on
        // the first character, which strtoll alone would accept. "80000000" is refused because it
        // is negative as a 32-bit number.
        if (errno != 0 || *endp != '\0' || static_cast<int32_t>(size) < 0 ||
            !std::isxdigit(static_cast<unsigned char>(value[0]))) {
          report_warning("Remote target reported \"%s\" with a bad size: \"%s\".", row.name,
                         value.c_str());
          break;
        }
        rs.negotiated_packet_size =
            std::clamp(size, min_negotiated_packet_size, max_negotiated_packet_size);
      } else if (has_value) {
        report_warning("Remote qSupported response supplied an unexpected value for \"%s\".",
                       row.name);
      } else {
        // A "?" item stores unknown, which leaves the question to the first real use of the
        // packet.
        rs.detected_support[row.packet] = support;
      }
      break;
    }
    if (end == reply.size()) break;
  }

  // Grown after parsing: the reply itself lay in the buffer.
  if (static_cast<long long>(rs.buf.size()) < rs.negotiated_packet_size)
    rs.buf.resize(static_cast<size_t>(rs.negotiated_packet_size));

  // Silence means no: a listed feature the stub did not mention is disabled, replacing whatever
  // was detected before. The packet size row is skipped, having no entry in detected_support.
  for (size_t i = 0; i < std::size(feature_rows); ++i)
    if (!seen[i] && feature_rows[i].packet >= 0)
      rs.detected_support[feature_rows[i].packet] = PACKET_DISABLE;
}

// ---------------------------------------------------------------------------
// Memory packet sizes.

long long remote_target::memory_packet_size(memory_packet_config &config) {
  // A fixed size is used as given, or 16384 when none was set. Otherwise the smallest of the
  // limits wins: with a packet size of 1000, a user limit of 600 and a g reply of 500 seen, the
  // result is 500 if the stub negotiated no size and 600 if it did.
  long long size;
  if (config.fixed) {
    size = config.size <= 0 ? 16384 : config.size;
  } else {
    size = get_remote_packet_size();
    if (config.size > 0 && config.size < size) size = config.size;
    remote_arch_state *arch = get_remote_arch_state(target_zekarch());
    // The length of a g reply already received hints at what the stub can handle, and is used only
    // while the stub has not stated a size itself.
    if (rs.negotiated_packet_size == 0 && arch->seen_g_reply_size > 0 &&
        arch->seen_g_reply_size < size)
      size = arch->seen_g_reply_size;
  }
  // A floor for both modes, so even a fixed size of 5 becomes 20.
  if (size < 20) size = 20;
  // The buffer must hold the packet and one more byte. Growth is to twice the size, so 16384 gives
  // 32768 bytes; it may move the buffer, so pointers into rs.buf must not be kept across this
  // call.
  if (static_cast<long long>(rs.buf.size()) < size + 1)
    rs.buf.resize(static_cast<size_t>(2 * size));
  return size;
}

long long remote_target::memory_write_packet_size() {
  return memory_packet_size(packet_sizes.memory_write_packet_config);
}

// Unlike writes, reads are capped at the remote packet size even when fixed: a fixed 16384 with a
// packet size of 1024 gives 1024.
long long remote_target::memory_read_packet_size() {
  long long size = memory_packet_size(packet_sizes.memory_read_packet_config);
  return std::min(size, get_remote_packet_size());
}

void apply_memory_packet_size(const char *args, memory_packet_config &config) {
  if (args == nullptr || *args == '\0')
    raise_error("Argument required (integer, `fixed' or `limited').");
  // Work is done on copies, so a bad argument or a refused question leaves the configuration
  // unchanged.
  int fixed = config.fixed;
  long long size = config.size;
  // The words change only the mode and keep the number, while a number changes only the size and
  // keeps the mode.
  if (std::strcmp(args, "hard") == 0 || std::strcmp(args, "fixed") == 0) {
    fixed = 1;
  } else if (std::strcmp(args, "soft") == 0 || std::strcmp(args, "limit") == 0) {
    fixed = 0;
  } else {
    char *end = nullptr;
    // Base 0 accepts C notation, so "0x100" is 256 and "010" is 8.
    unsigned long long value = std::strtoull(args, &end, 0);
    if (end == args) raise_error("Invalid %s (bad syntax).", config.name);
    size = static_cast<long long>(value);
  }
  // The question is put only on going from limited to fixed, because a fixed size ignores what the
  // target reported. A new number given while already fixed is taken without asking.
  if (fixed && !config.fixed) {
    if (!ask_yes_no("The target may not be able to correctly handle a %s\nof %ld bytes. Change "
                    "the packet size? ",
                    config.name, static_cast<long>(size <= 0 ? 16384 : size)))
      raise_error("Packet size not changed.");
  }
  config.fixed = fixed;
  config.size = size;
}

void describe_memory_packet_size(const memory_packet_config &config) {
  if (config.size == 0)
    printf_unpaged(zek_stdout, "The %s is 0 (default). ", config.name);
  else
    printf_unpaged(zek_stdout, "The %s is %ld. ", config.name, static_cast<long>(config.size));
  if (config.fixed) {
    // Shows the same default of 16384 that memory_packet_size uses when no size was set; the two
    // must be kept in step.
    printf_unpaged(zek_stdout, "Packets are fixed at %ld bytes.\n",
                   static_cast<long>(config.size > 0 ? config.size : 16384));
  } else if (remote_target *remote = get_current_remote_target()) {
    // The limit is computed by the function real transfers use, so it reflects this connection; as
    // a side effect, showing it may grow the connection's buffer.
    printf_unpaged(
        zek_stdout, "Packets are limited to %ld bytes.\n",
        static_cast<long>(remote->memory_packet_size(const_cast<memory_packet_config &>(config))));
  } else {
    printf_unpaged(zek_stdout,
                   "The actual limit will be further reduced dependent on the target.\n");
  }
}

// Only packet_sizes is registered here; the per-packet choices live in the separate table of
// remote_packet_settings.
void _install_remote_config() { register_session_snapshot(packet_sizes); }
