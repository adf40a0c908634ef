// The remote target's tracepoint packets (QT and qT): what the tracepoint
// layer hands over for one tracepoint location, the noisy-reply reader the
// packets share, and the operations whose records the tracepoint layer owns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zek/remote/remote.h"

struct command_line;
struct bp_location;

// One tracepoint location, its actions already encoded for the stub and its
// condition already compiled to an agent expression.
struct remote_tracepoint {
  enum kind_type { ordinary, fast, static_marker };
  int number = 0;
  CORE_ADDR address = 0;
  bool enabled = true;
  ULONGEST step_count = 0;
  int pass_count = 0;
  kind_type kind = ordinary;
  std::string location_text;
  std::string condition_text;
  std::optional<std::vector<zek_byte>> condition_bytes;
  std::vector<std::string> actions;
  std::vector<std::string> stepping_actions;
  command_line *commands = nullptr;
};

// How trace_find looks for a frame (the tracepoint layer's numbering).
enum trace_find_type { tfind_number, tfind_pc, tfind_tp, tfind_range, tfind_outside };

// Reads replies until one is the answer, serving qRelocInsn requests and
// printing console output on the way; the answer is in the packet buffer.
const char *read_noisy_reply(remote_target &remote);

void download_remote_tracepoint(remote_target &remote, const remote_tracepoint &tp);
void download_remote_trace_state_variable(remote_target &remote, int number, int64_t initial,
                                          bool builtin, const std::string &name);
void enable_remote_tracepoint(remote_target &remote, int number, CORE_ADDR address, bool enable);
void send_command_source_lines(remote_target &remote, int number, CORE_ADDR address,
                               command_line *commands);
// "%x:%s:%s:%x:%x:" and the text as hex, into BUF of SIZE bytes.
void encode_tracepoint_source(int number, CORE_ADDR address, const char *kind, const char *text,
                              char *buf, size_t size);

// The qTStatus exchange; the reply after its "T" goes to PARSE, which gives
// the running flag.  -1 when the stub cannot tell.
int remote_trace_status(remote_target &remote, const std::function<int(const char *)> &parse);
// qTP for one location; a "V" reply's text goes to PARSE.
void remote_tracepoint_status(remote_target &remote, int number, CORE_ADDR address,
                              const std::function<void(const char *)> &parse);
// qTfP/qTsP (or qTfV/qTsV): every definition the stub holds, in turn.
void upload_remote_definitions(remote_target &remote, const char *first, const char *next,
                               const std::function<void(const char *)> &parse);
// qTSTMat: false when the stub knows no marker at ADDRESS; else the
// marker's definition text.
std::optional<std::string> remote_static_marker_at(remote_target &remote, CORE_ADDR address);
// qTfSTM/qTsSTM: each comma-separated marker definition, in turn.
void remote_static_markers(remote_target &remote,
                           const std::function<void(const char *)> &definition);

// At connection, when the stub can tell its trace status: its trace state
// variables (before the program's stop is read) and its tracepoints
// (after), merged with the debugger's own.
void merge_remote_variables_at_connection(remote_target &remote);
void merge_remote_tracepoints_at_connection(remote_target &remote);

// Selects on the stub the trace frame the debugger has selected, before
// registers or memory are read from it.
void set_remote_traceframe(remote_target &remote);

// How the tracing layer describes one tracepoint location for the
// download (its actions encoded, its condition compiled); installed by that
// layer, the default refuses the download.
class remote_tracepoint_describer {
 public:
  virtual ~remote_tracepoint_describer() = default;
  virtual void describe(bp_location *location, remote_tracepoint *out);
};
remote_tracepoint_describer &remote_tracepoint_describer_hooks();

// Module state back to start-up (tests).
void reset_remote_trace_state();
