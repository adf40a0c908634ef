// The interface of a JIT reader plug-in: the operations table its entry
// function "zek_init_reader" returns, and the callbacks the debugger hands
// it to describe an image and to unwind a frame.  Plain C layout, shared by
// the debugger and the readers.
#pragma once

#include <cstdint>

extern "C" {

typedef uint64_t jit_core_addr;

enum jit_status { JIT_FAILURE = 0, JIT_SUCCESS = 1 };

struct jit_object;
struct jit_symtab;
struct jit_block;

struct jit_line_mapping {
  int32_t line;
  jit_core_addr pc;
};

struct jit_symbol_callbacks;
struct jit_symbol_callbacks {
  jit_object *(*object_open)(jit_symbol_callbacks *cb);
  jit_symtab *(*symtab_open)(jit_symbol_callbacks *cb, jit_object *obj, const char *file_name);
  jit_block *(*block_open)(jit_symbol_callbacks *cb, jit_symtab *symtab, jit_block *parent,
                           jit_core_addr begin, jit_core_addr end, const char *name);
  void (*symtab_close)(jit_symbol_callbacks *cb, jit_symtab *symtab);
  void (*object_close)(jit_symbol_callbacks *cb, jit_object *obj);
  void (*line_mapping_add)(jit_symbol_callbacks *cb, jit_symtab *symtab, int nlines,
                           jit_line_mapping *lines);
  int (*target_read)(jit_core_addr target_mem, void *gdb_buf, int len);
  void *priv_data;
};

// A register's bytes; whoever holds the value releases it with its free.
struct jit_reg_value {
  int32_t size;
  int32_t defined;
  void (*free)(jit_reg_value *value);
  unsigned char value[1];
};

struct jit_unwind_callbacks;
struct jit_unwind_callbacks {
  jit_reg_value *(*reg_get)(jit_unwind_callbacks *cb, int dwarf_regnum);
  void (*reg_set)(jit_unwind_callbacks *cb, int dwarf_regnum, jit_reg_value *value);
  int (*target_read)(jit_core_addr target_mem, void *gdb_buf, int len);
  void *priv_data;
};

struct jit_frame_id {
  jit_core_addr code_address;
  jit_core_addr stack_address;
};

struct jit_reader_interface;
struct jit_reader_interface {
  int32_t reader_version;
  void *priv_data;
  int (*read)(jit_reader_interface *self, jit_symbol_callbacks *cb, void *memory, long memory_sz);
  int (*unwind)(jit_reader_interface *self, jit_unwind_callbacks *cb);
  jit_frame_id (*get_frame_id)(jit_reader_interface *self, jit_unwind_callbacks *cb);
  void (*destroy)(jit_reader_interface *self);
};

typedef jit_reader_interface *jit_reader_init_function(void);

#define JIT_READER_INIT "zek_init_reader"
#define JIT_READER_VERSION 1
}
