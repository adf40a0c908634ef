// Saving a trace run: the writer interface "tsave" drives and the save
// routine over it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zeksupport/common_types.h"

struct trace_status;
struct uploaded_tsv;
struct uploaded_tp;

class trace_file_writer {
 public:
  virtual ~trace_file_writer() = default;
  virtual void destroy() = 0;
  // Asks the target to save on its own; true when it did.
  virtual bool save_on_target(const char *name) = 0;
  virtual void open_output(const char *name) = 0;
  virtual void write_header() = 0;
  virtual void write_register_block_size(int size) = 0;
  virtual void write_status(const trace_status &ts) = 0;
  virtual void write_state_variable(const uploaded_tsv &v) = 0;
  virtual void write_tracepoint(const uploaded_tp &tp) = 0;
  virtual void write_target_description() = 0;
  virtual void end_definitions() = 0;
  // Writers that store the raw buffer as it comes.
  virtual bool has_raw_buffer() const { return false; }
  virtual void copy_raw_buffer(const zek_byte *, size_t) {}
  // The others are handed every frame's blocks, parsed.
  virtual void begin_frame(uint16_t) {}
  virtual void write_registers(const zek_byte *, size_t) {}
  virtual void write_memory_header(uint64_t, uint16_t) {}
  virtual void write_memory_bytes(const zek_byte *, size_t) {}
  virtual void write_variable(int32_t, int64_t) {}
  virtual void end_frame() {}
  virtual void finish() = 0;
};

void write_trace_file(const char *name, trace_file_writer *writer, bool target_saves);
void save_tfile(const char *name, bool target_saves);
void save_ctf(const char *dirname, bool target_saves);
void register_tsave_command();
