// The one record of the trace run's status, which the live targets and the
// trace-file target fill, and the parser of its text form (a stub's status
// reply after its "T", a trace file's status line).
#pragma once

#include <cstdint>
#include <string>

struct trace_status {
  const char *trace_file = nullptr;  // not owned
  int running_known = 0;
  int running = 0;
  int stop_reason = 0;
  int stopping_tracepoint = 0;
  std::string stop_description;
  bool has_stop_description = false;
  int traceframe_count = -1;
  int traceframes_created = -1;
  int buffer_size = -1;
  int buffer_free = -1;
  int disconnected_tracing = 0;
  int circular_buffer = 0;
  std::string user_name;
  bool has_user_name = false;
  std::string notes;
  bool has_notes = false;
  int64_t start_time = 0;
  int64_t stop_time = 0;
};

enum trace_stop_reason {
  trace_stop_unknown = 0,
  trace_never_run = 1,
  trace_stop_command = 2,
  trace_buffer_full = 3,
  trace_disconnected = 4,
  tracepoint_passcount = 5,
  trace_stop_error = 6,
};

extern const char *const stop_reason_names[7];

trace_status *trace_status_record();
// Fills TS from TEXT; raises on a field without ":".
void parse_status_reply(const char *text, trace_status *ts);
// The bytes hex pairs of TEXT stand for; stops at the first non-pair.
std::string decode_trace_hex(const char *text, const char **end = nullptr);
