// What the backtrace reader's parts share: the state, page-based memory and
// growable vectors, read-only file views, the sort, and the seam between the
// ELF reader and the DWARF lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/types.h>
#include <type_traits>

#include "libbacktrace/backtrace.h"

typedef int (*bt_fileline_fn)(bt_state *state, uintptr_t pc, bt_full_callback callback,
                              bt_error_callback error_callback, void *data);
typedef void (*bt_syminfo_fn)(bt_state *state, uintptr_t pc, bt_syminfo_callback callback,
                              bt_error_callback error_callback, void *data);

struct bt_free_block {
  bt_free_block *next;
  size_t size;
};

struct bt_mapping {
  uintptr_t addr;
  size_t len;
};

struct bt_state {
  const char *filename;
  int threaded;
  void *lock;
  bt_fileline_fn fileline_fn;
  void *fileline_data;  // the dwarf_module list
  bt_syminfo_fn syminfo_fn;
  void *syminfo_data;  // the elf_syminfo_list list
  int fileline_initialization_failed;
  int lock_alloc;
  bt_free_block *freelist;
  // Every page mapping made for the state's memory, so that a harness that
  // makes many states (a fuzz target) can give one back whole.
  bt_mapping *mappings;
  size_t mapping_count;
  size_t mapping_capacity;
};

// Unmaps all the memory of a state, the state included.  The library never
// calls it (a state lives as long as the program); harnesses do.
void bt_release_state(bt_state *state);

void *bt_alloc(bt_state *state, size_t size, bt_error_callback error_callback, void *data);
void bt_free(bt_state *state, void *mem, size_t size, bt_error_callback error_callback, void *data);

struct bt_vector {
  void *base;
  size_t size;  // bytes used
  size_t alc;   // bytes still allocated after the used part
};

void *bt_vector_grow(bt_state *state, size_t size, bt_error_callback error_callback, void *data,
                     bt_vector *vec);
void *bt_vector_finish(bt_state *state, bt_vector *vec, bt_error_callback error_callback,
                       void *data);
void bt_vector_release(bt_state *state, bt_vector *vec, bt_error_callback error_callback,
                       void *data);

// A typed face of a vector of plain records.
template <typename T>
struct bt_array {
  static_assert(std::is_trivially_copyable_v<T>);
  bt_vector vec{nullptr, 0, 0};
  T *push(bt_state *state, bt_error_callback error_callback, void *data) {
    void *p = bt_vector_grow(state, sizeof(T), error_callback, data, &vec);
    if (!p) return nullptr;
    std::memset(p, 0, sizeof(T));
    return static_cast<T *>(p);
  }
  size_t count() const { return vec.size / sizeof(T); }
  T *items() const { return static_cast<T *>(vec.base); }
  void release(bt_state *state, bt_error_callback error_callback, void *data) {
    if (vec.base) bt_free(state, vec.base, vec.size + vec.alc, error_callback, data);
    vec = {nullptr, 0, 0};
  }
};

struct bt_view {
  const void *data;
  void *base;
  size_t len;
};

int bt_open(const char *path, bt_error_callback error_callback, void *data, int *does_not_exist);
int bt_close(int descriptor, bt_error_callback error_callback, void *data);
int bt_get_view(bt_state *state, int descriptor, off_t offset, uint64_t size,
                bt_error_callback error_callback, void *data, bt_view *view);
void bt_release_view(bt_state *state, bt_view *view, bt_error_callback error_callback, void *data);

void bt_sort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));

// Reads the executable and its loaded modules: sets *fileline_fn on success.
int bt_initialize(bt_state *state, int descriptor, bt_error_callback error_callback, void *data,
                  bt_fileline_fn *fileline_fn);

// The debug sections the DWARF lookup reads.
enum dwarf_section_index {
  DEBUG_INFO,
  DEBUG_LINE,
  DEBUG_ABBREV,
  DEBUG_RANGES,
  DEBUG_STR,
  DEBUG_ADDR,
  DEBUG_STR_OFFSETS,
  DEBUG_LINE_STR,
  DEBUG_RNGLISTS,
  DEBUG_MAX
};

struct dwarf_sections {
  const unsigned char *data[DEBUG_MAX];
  size_t size[DEBUG_MAX];
};

extern const char *const dwarf_section_names[DEBUG_MAX];

int dwarf_add_module(bt_state *state, uintptr_t base_address, const dwarf_sections *sections,
                     int is_bigendian, bt_error_callback error_callback, void *data,
                     bt_fileline_fn *fileline_fn);
