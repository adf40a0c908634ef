// Raw branch-trace data and the tracing configuration as the target side
// reports them, their formats' names, and the readers of the "btrace" and
// "btrace-conf" documents.  The remote target fills them; the branch-trace
// record layer turns them into an execution history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zeksupport/common_types.h"

enum btrace_format { BTRACE_FORMAT_NONE = 0, BTRACE_FORMAT_BTS = 1, BTRACE_FORMAT_PT = 2 };

// The kinds of read asked of the target: all trace, new trace since the
// last read, or the delta since the last read.
enum btrace_read_type { BTRACE_READ_ALL = 0, BTRACE_READ_NEW = 1, BTRACE_READ_DELTA = 2 };

// One block of sequential execution, from its first to its last
// instruction; begin 0 is the partial oldest block of a delta read.
struct btrace_block {
  CORE_ADDR begin = 0;
  CORE_ADDR end = 0;
};

enum btrace_cpu_vendor { CV_UNKNOWN = 0, CV_INTEL = 1 };

struct btrace_cpu {
  btrace_cpu_vendor vendor = CV_UNKNOWN;
  uint16_t family = 0;
  uint8_t model = 0;
  uint8_t stepping = 0;
};

struct btrace_data_pt_config {
  btrace_cpu cpu;
};

struct btrace_data_pt {
  btrace_data_pt_config config;
  std::vector<uint8_t> data;
  size_t size = 0;
};

struct btrace_data {
  btrace_format format = BTRACE_FORMAT_NONE;
  // Branch Trace Store: newest block first as read, oldest first once
  // appended to a thread's data.
  std::vector<btrace_block> blocks;
  btrace_data_pt pt;
};

// The buffer sizes in bytes of each format, 0 when not reported.
struct btrace_config {
  btrace_format format = BTRACE_FORMAT_NONE;
  uint32_t bts_size = 0;
  uint32_t pt_size = 0;
};

const char *btrace_format_string(btrace_format format);
const char *btrace_format_short_string(btrace_format format);

void btrace_data_fini(btrace_data *data);
void btrace_data_clear(btrace_data *data);
bool btrace_data_empty(const btrace_data *data);
// 0, or -1 when the formats do not mix.
int btrace_data_append(btrace_data *dst, const btrace_data *src);

// Both raise an error on a malformed document and leave the output as it
// was.
void btrace_read_xml(btrace_data *data, const char *text);
void btrace_conf_read_xml(btrace_config *conf, const char *text);
