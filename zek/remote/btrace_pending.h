// What the remote target asks of the branch-trace record layer until it
// lands: the configuration and trace records, the format names, the
// record target's push and the readers of the stub's XML documents.
#pragma once

#include <cstdint>
#include <vector>

#include "zeksupport/common_types.h"

enum btrace_format { BTRACE_FORMAT_NONE = 0, BTRACE_FORMAT_BTS = 1, BTRACE_FORMAT_PT = 2 };

struct btrace_config {
  btrace_format format = BTRACE_FORMAT_NONE;
  uint32_t bts_size = 0;
  uint32_t pt_size = 0;
};

// One block of sequential execution, from its first to its last
// instruction.
struct btrace_block {
  CORE_ADDR begin = 0;
  CORE_ADDR end = 0;
};

struct btrace_data {
  btrace_format format = BTRACE_FORMAT_NONE;
  std::vector<btrace_block> blocks;
};

const char *btrace_format_name(btrace_format format);
// Fails while there is no branch-trace record target to push.
void push_branch_trace_recorder();
// Both fail with an error on malformed text.
void read_btrace_conf_xml(btrace_config *conf, const char *text);
void read_btrace_xml(btrace_data *data, const char *text);
