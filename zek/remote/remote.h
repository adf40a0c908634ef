// The remote protocol client: the "remote" and "extended-remote" targets,
// the state of one connection, the packet table, stop replies and the
// encodings every packet uses.  The work is split by topic over the
// remote_*.cc files beside this header.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zek/cli/cli_decode.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/inf_child.h"
#include "zek/target/target.h"
#include "zeksupport/attributes.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class zekarch;
struct serial;
struct async_event_handler;

// ---------------------------------------------------------------------------
// Packet configuration.

enum packet_support { PACKET_SUPPORT_UNKNOWN = 0, PACKET_ENABLE = 1, PACKET_DISABLE = 2 };
enum packet_result { PACKET_ERROR = 0, PACKET_OK = 1, PACKET_UNKNOWN = 2 };

// The user's configuration of one packet or feature: a session setting.
// What a stub was found to support belongs to its connection
// (remote_connection_state::detected_support).
struct packet_config {
  const char *name = nullptr;
  const char *setting_stem = nullptr;
  auto_boolean user_choice = AUTO_BOOLEAN_AUTO;
};

enum remote_packet_number : int {
  PACKET_vCont = 0,
  PACKET_X,
  PACKET_qSymbol,
  PACKET_P,
  PACKET_p,
  PACKET_Z0,
  PACKET_Z1,
  PACKET_Z2,
  PACKET_Z3,
  PACKET_Z4,
  PACKET_vFile_setfs,
  PACKET_vFile_open,
  PACKET_vFile_pread,
  PACKET_vFile_pwrite,
  PACKET_vFile_close,
  PACKET_vFile_unlink,
  PACKET_vFile_readlink,
  PACKET_vFile_fstat,
  PACKET_qXfer_auxv,
  PACKET_qXfer_features,
  PACKET_qXfer_exec_file,
  PACKET_qXfer_libraries,
  PACKET_qXfer_libraries_svr4,
  PACKET_qXfer_memory_map,
  PACKET_qXfer_osdata,
  PACKET_qXfer_threads,
  PACKET_qXfer_statictrace_read,
  PACKET_qXfer_traceframe_info,
  PACKET_qXfer_uib,
  PACKET_qGetTIBAddr,
  PACKET_qGetTLSAddr,
  PACKET_qSupported,
  PACKET_qTStatus,
  PACKET_QPassSignals,
  PACKET_QCatchSyscalls,
  PACKET_QProgramSignals,
  PACKET_QSetWorkingDir,
  PACKET_QStartupWithShell,
  PACKET_QEnvironmentHexEncoded,
  PACKET_QEnvironmentReset,
  PACKET_QEnvironmentUnset,
  PACKET_qCRC,
  PACKET_qSearch_memory,
  PACKET_vAttach,
  PACKET_vRun,
  PACKET_QStartNoAckMode,
  PACKET_vKill,
  PACKET_qXfer_siginfo_read,
  PACKET_qXfer_siginfo_write,
  PACKET_qAttached,
  PACKET_ConditionalTracepoints,
  PACKET_ConditionalBreakpoints,
  PACKET_BreakpointCommands,
  PACKET_FastTracepoints,
  PACKET_StaticTracepoints,
  PACKET_InstallInTrace,
  PACKET_bc,
  PACKET_bs,
  PACKET_TracepointSource,
  PACKET_QAllow,
  PACKET_qXfer_fdpic,
  PACKET_QDisableRandomization,
  PACKET_QAgent,
  PACKET_QTBuffer_size,
  PACKET_Qbtrace_off,
  PACKET_Qbtrace_bts,
  PACKET_Qbtrace_pt,
  PACKET_qXfer_btrace,
  PACKET_QNonStop,
  PACKET_QThreadEvents,
  PACKET_multiprocess_feature,
  PACKET_EnableDisableTracepoints_feature,
  PACKET_tracenz_feature,
  PACKET_DisconnectedTracing_feature,
  PACKET_augmented_libraries_svr4_read_feature,
  PACKET_qXfer_btrace_conf,
  PACKET_Qbtrace_conf_bts_size,
  PACKET_swbreak_feature,
  PACKET_hwbreak_feature,
  PACKET_fork_event_feature,
  PACKET_vfork_event_feature,
  PACKET_Qbtrace_conf_pt_size,
  PACKET_exec_event_feature,
  PACKET_vContSupported,
  PACKET_vCtrlC,
  PACKET_no_resumed,
  PACKET_MAX
};

// The session's packet configuration, indexed by packet number.
std::array<packet_config, PACKET_MAX> &remote_packet_settings();

// What one connection's stub was found to support, indexed by packet
// number: unknown until qSupported or a first reply tells.
using packet_support_table = std::array<packet_support, PACKET_MAX>;

// The support of a packet under the user's choice and what was detected.
packet_support packet_config_support(const packet_config &config, packet_support detected);
// Classifies a reply to a packet; what it shows of the stub's support is
// learnt into DETECTED.
packet_result packet_ok(const char *reply, const packet_config &config, packet_support &detected);

// Memory packet sizes ("set remote memory-read-packet-size" ...).
struct memory_packet_config {
  const char *name;
  long long size;
  int fixed;
};
// The memory packets' sizes and whether Z packets are used.  A fresh
// session has those start-up left.
struct packet_settings {
  memory_packet_config memory_read_packet_config = {"memory-read-packet-size", 0, 0};
  memory_packet_config memory_write_packet_config = {"memory-write-packet-size", 0, 0};
  auto_boolean z_packet_choice = AUTO_BOOLEAN_TRUE;
};
extern packet_settings packet_sizes;
void apply_memory_packet_size(const char *args, memory_packet_config &config);
void describe_memory_packet_size(const memory_packet_config &config);

// The default interrupt sequence.
extern const char interrupt_sequence_control_c[];

// Settings the packet modules read, and whether the UDP warning was given.
// A fresh session has those start-up left.
struct remote_settings {
  const char *interrupt_sequence_mode = interrupt_sequence_control_c;
  bool interrupt_on_connect = false;
  int remote_hw_watchpoint_limit = -1;
  int remote_hw_watchpoint_length_limit = -1;
  int remote_hw_breakpoint_limit = -1;
  unsigned remote_address_size = 0;
  bool use_range_stepping = true;
  int watchdog = 0;
  int remote_packet_max_chars = 512;
  bool notif_debug = false;
  bool remote_break = false;
  bool udp_warning_given = false;
};
extern remote_settings remote_config;

// ---------------------------------------------------------------------------
// Stop replies.

struct remote_connection_state;
class remote_target;

struct notif_event {
  virtual ~notif_event() = default;
};

enum stop_cause_kind {
  STOP_CAUSE_NONE = 0,
  STOP_CAUSE_SW_BREAKPOINT,
  STOP_CAUSE_HW_BREAKPOINT,
  STOP_CAUSE_WATCHPOINT
};

struct cached_reg {
  int num;
  std::vector<zek_byte> data;
};

struct stop_reply : notif_event {
  ptid_t ptid = null_ptid;
  remote_connection_state *connection = nullptr;
  target_waitstatus ws;
  ptid_t related_ptid = null_ptid;  // child of a fork
  std::string exec_path;
  zekarch *register_arch = nullptr;
  std::vector<cached_reg> regs;
  int stop_cause = STOP_CAUSE_NONE;
  CORE_ADDR watch_address = 0;
  int core = -1;
};

struct remote_notif_state {
  remote_target *remote = nullptr;
  std::unique_ptr<stop_reply> pending_event;
  bool stop_client_queued = false;
  async_event_handler *get_pending_events_token = nullptr;
};

// ---------------------------------------------------------------------------
// The connection.

struct packet_reg {
  long long offset = 0;
  long long regnum = 0;
  long long remote_number = -1;
  int sent_in_g = 0;
};

struct remote_arch_state {
  long long g_packet_size = 0;
  std::vector<packet_reg> register_map;
  long long seen_g_reply_size = 0;
  long long default_packet_size = 0;
};

// The remote number and `g` offset of a raw register in a fresh layout for
// the architecture; false when the register is not in the packet.
bool remote_register_number_and_offset(zekarch *arch, int regnum, int *remote_number,
                                       long long *offset);

// The ptid of an H selection still to send.
inline constexpr ptid_t not_sent_ptid{42000, -2, 1};

// The most packets one request may bring before its answer (console
// output, relocation requests, queued stops): a stub that sends them
// without end must not hold the debugger for good.
inline constexpr int max_interim_replies = 4096;
inline constexpr ptid_t magic_null_ptid{42000, -1, 1};
inline constexpr ptid_t any_thread_ptid{42000, 0, 1};

// One block of one remote file, read ahead of vFile:pread requests.
struct hostio_readahead {
  int fd = -1;  // -1: empty
  ULONGEST offset = 0;
  std::vector<zek_byte> buf;
  size_t size = 0;
  unsigned long hit_count = 0;
  unsigned long miss_count = 0;
  // Copies what the block holds of LEN bytes at OFFSET of FD; 0 when none.
  int read(int fd, zek_byte *out, int len, ULONGEST offset) const;
  void drop_if(int descriptor) {
    if (fd == descriptor) fd = -1;
  }
};

struct remote_connection_state {
  remote_connection_state();
  ~remote_connection_state();

  std::vector<char> buf;
  bool setting_up = false;
  long long negotiated_packet_size = 0;
  int stop_reply_in_buf = 0;
  bool ack_disabled = false;
  bool is_extended = false;
  bool awaiting_stop_reply = false;
  // The last stop reply named a thread already in the list.
  bool stop_named_known_thread = false;
  struct {
    bool t = false, r = false, s = false, S = false;
  } vcont_actions;
  bool ctrlc_pending = false;
  bool ctrlc_during_io = false;
  serial *remote_desc = nullptr;
  ptid_t general_thread_sent = not_sent_ptid;
  ptid_t continue_thread_sent = not_sent_ptid;
  int remote_traceframe = -1;
  std::string sent_pass_signals;
  std::string sent_program_signals;
  zek_signal legacy_signal = ZEK_SIGNAL_0;
  bool legacy_step = false;
  exec_direction_kind last_resume_direction = EXEC_FORWARD;
  // The last resumption stepped (by the stub or by breakpoints at the next
  // instructions): only a step's end is taken for an interrupt the stub
  // dropped.
  bool last_resume_step = false;
  std::string xfer_end_object;
  std::string xfer_end_annex;
  ULONGEST xfer_end_offset = 0;
  bool xfer_end_valid = false;
  bool try_threadinfo_query = true;
  bool try_threadextra_query = true;
  std::unique_ptr<remote_notif_state> notifications;
  std::vector<std::unique_ptr<stop_reply>> queued_stop_replies;
  async_event_handler *async_event_token = nullptr;
  int wait_forever_enabled = 1;
  std::map<zekarch *, std::unique_ptr<remote_arch_state>> arch_states;
  // The process whose file system vFile requests see; -1 = never told.
  int setfs_pid = -1;
  hostio_readahead readahead;

  // The branch-trace buffer sizes last sent to the stub.
  uint32_t btrace_bts_size_sent = 0;
  uint32_t btrace_pt_size_sent = 0;

  // Why the line broke, empty while it works: from then on every exchange
  // fails with that error until the target leaves the stack.
  std::string lost_reason;

  // The count that keeps answers paired with requests: every copy of a
  // request the stub may have taken is owed one answer, a copy it refused
  // ("-") none.  Answers still owed for copies of earlier requests come
  // first and are dropped, one character each: the kind of answer that
  // request has (see answer_kind_of); the line is in step when both are 0.
  std::string stale_answers;
  int copies_out = 0;
  // Copies of the current request sent again after a silence and never
  // acknowledged: taken as lost, though each may still bring an answer,
  // the same as the one taken for the request.  That text then joins
  // answers_in_doubt, and an answer saying it is dropped wherever it comes
  // (the line may double it), until another answer tells no more will.
  int copies_in_doubt = 0;
  std::vector<std::string> answers_in_doubt;
  // This request's reads dropped an answer in doubt (that text): with no
  // other answer, it may have been this request's.
  bool dropped_in_doubt = false;
  std::string dropped_in_doubt_text;
  // The current request's frame, sent again when the stub refuses it, its
  // kind of answer, and whether it sets the program running (then never
  // sent again).
  std::string request_frame;
  char request_kind = '?';
  bool request_resumes = false;
  bool request_rereadable = false;
  // A copy of the current request went out whole; one was acknowledged.
  bool request_out = false;
  bool request_acked = false;
  // Copies of the current request written and not refused: each may have
  // been taken by the stub.
  int request_copies = 0;
  // An error may answer a copy in doubt as well as the answer taken (a
  // removal's second copy finds nothing left to remove).
  bool errors_in_doubt = false;
  // Software breakpoints ("ADDR,KIND") whose request went out more than
  // once: the copies beyond one the stub may have planted as well, each
  // removed with a copy of the removal (qemu's stub keeps every one).
  std::map<std::string, int> plants_in_doubt;
  // This request's reads dropped answers as owed to earlier copies.
  bool dropped_as_stale = false;
  // A stop reply read where the resumption's "+" was awaited (that "+"
  // lost): the answer the next read takes.
  std::string early_answer;
  bool has_early_answer = false;
  // The early answer's copy is already counted as answered.
  bool early_answer_counted = false;
  // A packet read where the "+" was awaited, taken as the answer where no
  // other comes; and the last answer taken.
  std::string held_answer;
  bool has_held_answer = false;
  std::string last_answer;
  // The last packet read still waits for its acknowledgement: the "+" goes out
  // with the next write, or before the next read that has to wait.
  bool ack_owed = false;
  // A packet dropped as owed to an earlier copy still waits for its "+".
  bool dropped_ack_owed = false;
  // The last packet body read was cut by another packet's "$".
  bool body_cut_by_start = false;
  // The last packet body read ran out of time before its end.
  bool body_timed_out = false;
  // Damaged copies of the stop reply read since the last good packet.
  int damaged_stop_copies = 0;
  // The last read found no answer because none came in time.
  bool reply_timed_out = false;
  // The last read found no answer at all (timed out or damaged past
  // repair): the buffer holds no reply.
  bool reply_missing = false;

  // What this connection's stub supports: a new connection starts with
  // every packet unknown.
  packet_support_table detected_support{};

  // The received packet's data ("timeout" before a read).
  const char *data() const { return buf.data(); }
};

// The event loop's handler of queued stop replies: the execution layer
// comes back for them (the context is the target).
void remote_async_event_ready(void *context);

// File transfer with the current remote target ("command can only be used
// with remote target" without one); a failed get leaves LOCAL as it was.
void remote_copy_file_from_target(const char *remote_name, const char *local_name, int from_tty);
void remote_copy_file_to_target(const char *local_name, const char *remote_name, int from_tty);
void remote_unlink_file(const char *remote_name, int from_tty);

class remote_target : public process_stratum_target {
 public:
  remote_target() = default;
  ~remote_target() override;

  const target_identity &identity() const override;
  void shutdown() override;

  void detach(inferior *inf, int from_tty) override;
  void disconnect(const char *args, int from_tty) override;
  void resume(ptid_t ptid, int step, zek_signal signal) override;
  ptid_t wait(ptid_t ptid, target_waitstatus *status, int options) override;
  void fetch_registers(regcache *regs, int regno) override;
  void store_registers(regcache *regs, int regno) override;
  void prepare_to_store(regcache *regs) override;
  void files_info() override;
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override;
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override;
  bool stopped_by_sw_breakpoint() override;
  bool supports_stopped_by_sw_breakpoint() override;
  bool stopped_by_hw_breakpoint() override;
  bool supports_stopped_by_hw_breakpoint() override;
  int can_use_hw_breakpoint(int type, int count, int other_type) override;
  int insert_hw_breakpoint(zekarch *arch, bp_target_info *bp) override;
  int remove_hw_breakpoint(zekarch *arch, bp_target_info *bp) override;
  int insert_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *cond) override;
  int remove_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *cond) override;
  bool stopped_by_watchpoint() override;
  bool stopped_data_address(CORE_ADDR *addr) override;
  bool watchpoint_addr_within_range(CORE_ADDR addr, CORE_ADDR start, int length) override;
  int region_ok_for_hw_watchpoint(CORE_ADDR addr, int len) override;
  int can_do_single_step() override;
  bool keeps_breakpoints_unseen() override;
  void terminal_inferior() override {}
  void terminal_ours() override {}
  void kill() override;
  void load(const char *args, int from_tty) override;
  int insert_fork_catchpoint(int pid) override;
  int remove_fork_catchpoint(int) override { return 0; }
  int insert_vfork_catchpoint(int pid) override;
  int remove_vfork_catchpoint(int) override { return 0; }
  int insert_exec_catchpoint(int pid) override;
  int remove_exec_catchpoint(int) override { return 0; }
  int follow_fork(int follow_child, int detach_fork) override;
  void follow_exec(inferior *inf, const char *path) override;
  void mourn_inferior() override;
  void pass_signals(std::span<const unsigned char> flags) override;
  void program_signals(std::span<const unsigned char> flags) override;
  bool thread_alive(ptid_t ptid) override;
  void update_thread_list() override;
  bool stop_named_known_thread() override;
  std::string pid_to_str(ptid_t ptid) override;
  const char *extra_thread_info(thread_info *thread) override;
  const char *thread_name(thread_info *thread) override;
  thread_info *thread_handle_to_thread_info(const zek_byte *handle, int handle_len,
                                            inferior *inf) override;
  std::vector<zek_byte> thread_info_to_thread_handle(thread_info *thread) override;
  void stop(ptid_t ptid) override;
  void interrupt() override;
  void pass_ctrlc() override;
  void rcmd(const char *command, ui_file *output) override;
  const char *pid_to_exec_file(int pid) override;
  void log_command(const char *command) override;
  unsigned get_thread_control_capabilities() override { return 1; }
  void thread_events(int enable) override;
  bool supports_non_stop() override { return true; }
  bool can_async_p() override;
  bool is_async_p() override;
  void async(int enable) override;
  CORE_ADDR get_thread_local_address(ptid_t ptid, CORE_ADDR load_module_addr,
                                     CORE_ADDR offset) override;
  bool get_tib_address(ptid_t ptid, CORE_ADDR *addr) override;
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override;
  ULONGEST get_memory_xfer_limit() override;
  std::vector<memory_region> memory_map() override;
  void flash_erase(ULONGEST address, LONGEST length) override;
  void flash_done() override;
  int search_memory(CORE_ADDR start_addr, ULONGEST search_space_len, const zek_byte *pattern,
                    ULONGEST pattern_len, CORE_ADDR *found_addrp) override;
  int verify_memory(const zek_byte *data, CORE_ADDR memaddr, ULONGEST size) override;
  bool filesystem_is_local() override;
  int open_file(inferior *inf, const char *filename, int flags, int mode, bool warn_if_slow,
                int *target_errno) override;
  int pwrite_file(int fd, const zek_byte *data, int len, ULONGEST offset,
                  int *target_errno) override;
  int pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno) override;
  int fstat_file(int fd, struct stat *sb, int *target_errno) override;
  int close_file(int fd, int *target_errno) override;
  int unlink_file(inferior *inf, const char *filename, int *target_errno) override;
  std::optional<std::string> readlink_file(inferior *inf, const char *filename,
                                           int *target_errno) override;
  const target_desc *read_description() override;
  ptid_t get_ada_task_ptid(long lwp, long thread) override;
  bool can_execute_reverse() override;
  exec_direction_kind execution_direction() override;
  bool supports_multi_process() override;
  bool supports_enable_disable_tracepoint() override;
  bool supports_string_tracing() override;
  bool supports_evaluation_of_breakpoint_conditions() override;
  bool can_run_breakpoint_commands() override;
  bool supports_disable_randomization() override { return false; }
  bool can_use_agent() override;
  bool use_agent(bool use) override;
  int set_syscall_catchpoint(int pid, bool needed, int any_count,
                             std::span<const int> counts) override;
  int core_of_thread(ptid_t ptid) override;
  void set_permissions() override;
  bool augmented_libraries_svr4_read() override;

  // -- Tracepoint packets (remote_trace.cc).
  void trace_init() override;
  void download_tracepoint(bp_location *location) override;
  bool can_download_tracepoint() override;
  void download_trace_state_variable(const trace_state_variable &tsv) override;
  int get_trace_status(trace_status *ts) override;
  void get_tracepoint_status(breakpoint *tp, uploaded_tp *utp) override;
  int upload_tracepoints(uploaded_tp **utpp) override;
  void enable_tracepoint(bp_location *location) override;
  void disable_tracepoint(bp_location *location) override;
  bool static_tracepoint_marker_at(CORE_ADDR addr, static_tracepoint_marker *marker) override;
  std::vector<static_tracepoint_marker> static_tracepoint_markers_by_strid(const char *id) override;
  std::unique_ptr<traceframe_contents> traceframe_info() override;
  int upload_trace_state_variables(uploaded_tsv **utsvp) override;
  void trace_set_readonly_regions() override;
  void trace_start() override;
  void trace_stop() override;
  int trace_find(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int *tpp) override;
  bool get_trace_state_variable_value(int tsv, LONGEST *val) override;
  int save_trace_data(const char *filename) override;
  LONGEST get_raw_trace_data(zek_byte *buf, ULONGEST offset, LONGEST len) override;
  int get_min_fast_tracepoint_insn_len() override;
  void set_disconnected_tracing(int val) override;
  void set_circular_trace_buffer(int val) override;
  void set_trace_buffer_size(LONGEST val) override;
  bool set_trace_notes(const char *user, const char *notes, const char *stopnotes) override;

  // -- Branch-trace packets (remote_btrace.cc).
  btrace_target_info *enable_btrace(ptid_t ptid, const btrace_config *conf) override;
  void disable_btrace(btrace_target_info *tinfo) override;
  void teardown_btrace(btrace_target_info *tinfo) override;
  unsigned read_btrace(btrace_data *data, btrace_target_info *tinfo, unsigned type) override;
  const btrace_config *btrace_conf(const btrace_target_info *tinfo) override;

  // -- The connection (remote.cc).
  remote_connection_state rs;
  static void open_connection(const char *name, int from_tty, bool extended);
  void start_remote_exchange(int from_tty);
  remote_arch_state *get_remote_arch_state(zekarch *arch);
  long long get_remote_packet_size();

  // -- Packet support of this connection (remote_config.cc).
  packet_support packet_support_for(int packet) const;
  packet_result packet_ok(const char *reply, int packet);
  // Whether the stub agreed to the multiprocess feature.
  bool multiprocess_on() const {
    return packet_support_for(PACKET_multiprocess_feature) == PACKET_ENABLE;
  }

  // -- Framing and transport (remote_packet.cc).
  int putpkt(const char *text);
  int putpkt(const char *bytes, int length);
  int putpkt_buf() { return putpkt(rs.buf.data()); }
  void write_to_remote(const char *bytes, size_t length);
  void transmit_interrupt_sequence();
  int receive_packet(bool forever);
  // FIRST_WAIT: seconds to wait for a reply to begin when not forever (0:
  // only what has already come).
  int receive_packet_or_notification(bool forever, int *is_notification, int first_wait = 0);
  int read_remote_byte(int timeout);
  // The line is gone: the error with the connection-closed code; the target
  // leaves the stack once the command has unwound.
  [[noreturn]] void lose_connection(const std::string &reason);
  // Refuses any exchange on a line that broke.
  void check_line();
  // The line closed as the request asked (a kill): the target still leaves
  // the stack when the command ends, with nothing to tell.
  void leave_with_the_line();
  int read_packet_body_into_buf();
  int read_packet(bool forever, bool expecting_notif, int *is_notification, int first_wait = 0);
  // Reads past a packet whose "$" was read, giving up silently on a timeout.
  void skip_stray_packet();
  // Drops what was read from the line before a request went out.
  void drop_buffered_input();
  // Without acknowledgements, before a resumption: the answers the copies
  // in doubt may still bring, dropped.
  void await_copies_in_doubt();
  // Writes the acknowledgement a read left owed.
  void flush_owed_ack();
  // The answer in the buffer cannot belong to the request just sent.
  [[noreturn]] void answer_out_of_step();
  // The request's answer did not come.
  [[noreturn]] void answer_timed_out();
  // A write's or a kill's answer did not come: what the program holds is
  // unknown.
  [[noreturn]] void write_not_answered();
  // A request failed: the line is given up when a function call runs.
  void give_up_if_in_call();
  // A packet read (REPLY its text, nullptr when damaged): true when it is
  // owed to an earlier request's copy and so dropped.
  bool drop_if_stale(const char *reply);
  // The packet held from where a "+" was awaited taken as the answer.
  void take_held_answer();
  // The current request sent again after a silence, as a copy in doubt.
  void send_again_in_doubt();
  // ANSWER taken for the current request: what its copies in doubt may
  // still bring.
  void note_answer_in_doubt(const std::string &answer);
  // A packet read (REPLY its text): true when it is a copy of the answer
  // in doubt, and so dropped.
  bool drop_if_in_doubt(const char *reply);
  // A packet dropped as owed to an earlier copy: its "+" is owed, and when
  // another packet's start cut it, that packet is read whole next.
  void drop_owed_packet();
  // The stop reply read in place of the resumption's "+", moved into the
  // buffer: its length, or -1 when there is none.
  int take_early_answer();
  // Sends TEXT and reads the reply into the buffer: false when no answer
  // came (the buffer then holds no reply, only "timeout").
  bool send_and_receive(const char *text);
  // The cap of one received packet.
  size_t received_packet_cap();

  // -- Negotiation (remote_config.cc).
  void query_supported_features();
  long long memory_packet_size(memory_packet_config &config);
  long long memory_write_packet_size();
  long long memory_read_packet_size();

  // -- Stop replies and waiting (remote_stop.cc).
  void parse_stop_reply(const char *text, stop_reply *event);
  void accept_notification(const char *text);
  void drain_pending_notifications();
  void remote_notif_process(bool except_stop);
  void queue_stop_reply(std::unique_ptr<stop_reply> reply);
  std::unique_ptr<stop_reply> take_queued_stop_reply(ptid_t ptid);
  bool has_queued_stop(ptid_t ptid);
  void drop_inferior_stop_replies(inferior *inf);
  ptid_t process_stop_reply(std::unique_ptr<stop_reply> reply, target_waitstatus *status);
  ptid_t wait_all_stop(ptid_t ptid, target_waitstatus *status, int options);
  ptid_t wait_non_stop(ptid_t ptid, target_waitstatus *status, int options);
  std::unique_ptr<stop_reply> parse_notification_text(const char *text);

  // -- Resumption (remote_resume.cc).
  void probe_vcont();
  int remote_resume_with_vcont(ptid_t ptid, int step, zek_signal signal);
  void resume_with_legacy_packets(ptid_t ptid, int step, zek_signal signal);
  char *append_resumption(char *p, char *endp, ptid_t ptid, int step, zek_signal signal);
  void interrupt_all_stop();
  void interrupt_question();

  // -- Threads (remote_threads.cc).
  char *write_remote_ptid(char *buf, char *endbuf, ptid_t ptid);
  void select_remote_thread(ptid_t ptid, bool general);
  void select_general_thread(ptid_t ptid) { select_remote_thread(ptid, true); }
  void select_continue_thread(ptid_t ptid) { select_remote_thread(ptid, false); }
  void select_general_process();
  ptid_t query_current_thread(ptid_t fallback);
  const char *legacy_thread_info(thread_info *thread);
  ptid_t current_thread_from_stop_reply(const char *reply);
  void notice_remote_thread(ptid_t ptid, bool executing);
  thread_info *register_remote_thread(ptid_t ptid, bool running, bool executing);
  inferior *bind_remote_inferior(bool fake_pid, int pid, int attached, bool try_open);
  int ask_if_attached(int pid);
  void set_up_first_inferior_and_thread(const char *reply);

  // -- Registers (remote_regs.cc).
  int send_g_request();
  void process_g_packet(regcache *regs);
  bool fetch_register_using_p(regcache *regs, packet_reg *reg);
  bool write_register_using_P(regcache *regs, packet_reg *reg);
  void write_registers_using_G(regcache *regs);

  // -- Memory (remote_memory.cc).
  target_xfer_status remote_read_bytes(CORE_ADDR memaddr, zek_byte *buf, ULONGEST len,
                                       ULONGEST *xfered_len);
  target_xfer_status remote_write_bytes(CORE_ADDR memaddr, const zek_byte *buf, ULONGEST len,
                                        ULONGEST *xfered_len);
  target_xfer_status remote_write_bytes_aux(const char *header, CORE_ADDR memaddr,
                                            const zek_byte *buf, ULONGEST len, char format,
                                            bool use_length, ULONGEST *xfered_len);
  target_xfer_status xfer_object_read(const char *object, const char *annex, zek_byte *buf,
                                      ULONGEST offset, ULONGEST len, int packet,
                                      ULONGEST *xfered_len);
  target_xfer_status xfer_object_write(const char *object, const char *annex, const zek_byte *buf,
                                       ULONGEST offset, ULONGEST len, int packet,
                                       ULONGEST *xfered_len);
  packet_result send_formatted_packet(int packet, const char *fmt, ...) ZEK_PRINTF(3, 4);
  void check_binary_download(CORE_ADDR addr);

  // -- Process control (remote_process.cc).
  void send_detach_packet(int pid);
  // 0 killed, 1 refused, -1 not supported, 2 the line closed once the
  // request went out.
  int send_vkill(int pid);

  // -- Host file access (remote_hostio.cc).
  // Sends REQUEST (binary-safe) under the entry PACKET and reads its F
  // reply: the stub's result, its error number in *remote_errno.
  int send_hostio_request(const std::string &request, int packet, int *remote_errno,
                          const char **attachment, int *attachment_len);
  int select_remote_filesystem(inferior *inf, int *remote_errno);
  int pread_uncached(int fd, zek_byte *buf, int len, ULONGEST offset, int *remote_errno);

  // -- Queries (remote_query.cc).
  void check_stub_symbols();
  void fetch_section_offsets();

 protected:
  // The start-up exchange's program-signals step and the like need the
  // current extended flag.
  virtual bool extended() const { return false; }
};

class extended_remote_target final : public remote_target {
 public:
  const target_identity &identity() const override;
  bool supports_attach() override { return true; }
  void attach(const char *args, int from_tty) override;
  void post_attach(int pid) override;
  bool supports_create_inferior() override { return true; }
  void create_inferior(const char *exec_file, const std::string &args, char **env,
                       int from_tty) override;
  bool supports_disable_randomization() override;

 protected:
  bool extended() const override { return true; }
};

// The remote target on the stack, or null.
remote_target *get_current_remote_target();

// Per-thread and per-inferior remote data.
struct remote_thread_info : private_thread_info {
  std::string extra_text;
  std::string name;
  int core = -1;
  std::vector<zek_byte> handle_bytes;
  int stop_cause = STOP_CAUSE_NONE;
  CORE_ADDR watch_address = 0;
  int requested_step = 0;
  zek_signal requested_signal = ZEK_SIGNAL_0;
  int resumed_by_vcont = 0;
};
remote_thread_info *get_remote_thread_info(thread_info *thread);

struct remote_inferior : private_inferior {
  int wildcard_resume_ok = 1;
};
remote_inferior *get_remote_inferior(inferior *inf);

// ---------------------------------------------------------------------------
// Encodings shared by every packet.

// A line of the remote protocol trace ("set debug remote"), when it is on.
void remote_trace(const char *fmt, ...) ZEK_PRINTF(1, 2);

// The end of a ";"-terminated field: its ";" or the text's end.
inline const char *field_end(const char *p) {
  while (*p != '\0' && *p != ';') ++p;
  return p;
}

int hex_digit_value(int c);
int hex_digit_char(int n);
const char *parse_hex_number(const char *text, ULONGEST *value);
int decode_hex_bytes(const char *hex, zek_byte *out, int count);
std::vector<zek_byte> decode_hex_to_vector(const char *hex);
std::string decode_hex_to_text(const char *hex, long count = -1);
int encode_hex_bytes(const zek_byte *bytes, char *out, int count);
std::string encode_hex_to_text(const zek_byte *bytes, int count);
std::string encode_hex_to_text(std::string_view text);
int escape_binary_data(const zek_byte *data, int units, int unit_size, zek_byte *out,
                       int *out_units, int out_max);
int unescape_binary_data(const zek_byte *data, int length, zek_byte *out, int out_max);
ptid_t parse_remote_thread_id(const char *text, const char **rest);
int write_hex_number(char *out, ULONGEST value);
void append_packet_text(char **pos, int *room, const char *text);
void append_packet_hex(char **pos, int *room, const zek_byte *bytes, int length);
void append_packet_number(char **pos, int *room, ULONGEST value);
void print_console_output(const char *hex);
packet_result classify_reply(const char *text);
[[noreturn]] void raise_host_io_error(int number);
CORE_ADDR mask_remote_address(CORE_ADDR address);
std::string escape_for_log(const char *bytes, size_t length);
void print_quoted_packet(const char *text);
// The trace text of a packet: cut at "remote-packet-max-chars".
std::string packet_trace_text(const char *bytes, size_t length);

struct program_space;
const char *remote_exec_file_of(program_space *pspace);
void set_remote_exec_file_of(program_space *pspace, const char *text);
// The prefix lists of "set remote" and "show remote", filled at start-up: a
// command table, not session state.
struct remote_command_lists {
  cmd_list remote_set_cmdlist;
  cmd_list remote_show_cmdlist;
};
remote_command_lists &remote_lists();

// Start-up steps of the module.
void init_packet_table();
// Names and titles of the packet entries without their settings (tests).
void name_packet_table();
void init_remote_query_commands();
void init_compare_sections_command();
// "remote put", "remote get" and "remote delete".
void init_remote_file_commands();

void _initialize_remote();
// Module state back to start-up (tests).
void reset_remote_module_state();
