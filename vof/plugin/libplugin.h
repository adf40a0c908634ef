// Internals of the plug-in target: the records exchanged with a plug-in
// library (their layout is the plug-in's ABI, 64-bit), the private data of a
// claimed object, and the two fixed "plug" sections its symbols live in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vof/core/libvof.h"
#include "vof/plugin.h"

// Tags of the transfer vector handed to a plug-in's "onload".
enum : int {
  PLUGIN_TAG_NULL = 0,
  PLUGIN_TAG_REGISTER_CLAIM_FILE_HOOK = 5,
  PLUGIN_TAG_ADD_SYMBOLS = 8,
  PLUGIN_TAG_MESSAGE = 11,
};

struct vof_plugin_transfer {
  int tag;
  union {
    long value;
    void (*function)();
  } u;
};
static_assert(sizeof(vof_plugin_transfer) == 16);

// The file a claim hook is asked about: the plug-in reads `size` bytes at
// `offset` of `descriptor` with its own calls; `handle` comes back in
// add-symbols.
struct vof_plugin_input {
  const char *name;
  int descriptor;
  int64_t offset;
  int64_t size;
  void *handle;
};
static_assert(offsetof(vof_plugin_input, offset) == 16);
static_assert(offsetof(vof_plugin_input, handle) == 32);

// Symbol kinds a plug-in reports.
enum : int {
  PLUGIN_SYMBOL_DEFINED = 0,
  PLUGIN_SYMBOL_WEAK_DEFINED = 1,
  PLUGIN_SYMBOL_UNDEFINED = 2,
  PLUGIN_SYMBOL_WEAK_UNDEFINED = 3,
  PLUGIN_SYMBOL_COMMON = 4,
};

// One reported symbol.  The name, the kind and, for a common symbol, the
// size are ours to read; the other fields belong to the plug-in.
struct vof_plugin_symbol {
  const char *name;
  const void *plugin_field0;
  int kind;
  int plugin_field1;
  uint64_t size;
  const void *plugin_field3;
  int plugin_field4;
};
static_assert(sizeof(vof_plugin_symbol) == 48);
static_assert(offsetof(vof_plugin_symbol, kind) == 16);
static_assert(offsetof(vof_plugin_symbol, size) == 24);

using vof_plugin_claim_fn = int (*)(const vof_plugin_input *input, int *claimed);
using vof_plugin_onload_fn = int (*)(vof_plugin_transfer *transfer);

// Private data of a claimed object (in its arena).
struct vof_plugin_data {
  int symbol_count;
  const vof_plugin_symbol *symbols;
};

// More symbols than this from one object is taken as a plug-in fault.
constexpr int PLUGIN_MAX_SYMBOLS = 1 << 24;

// Fills `input` for `file`: the outermost real file's name, a fresh
// read-only descriptor on it (the caller closes it), and where the object
// lies in it.
[[nodiscard]] bool vof_plugin_open_input(vof *file, vof_plugin_input *input);

// Recognition of an object: the front end's probe when one is installed,
// else a plug-in's claim (loading plug-ins when the file is not yet known).
bool _vof_plugin_recognises(vof *file);

// The fixed sections of defined and of common plug-in symbols.
extern vof_section _vof_plugin_code_section;
extern vof_section _vof_plugin_common_section;

// Back to the state at start-up, for tests; loaded libraries stay loaded.
void _vof_plugin_reset_state();
