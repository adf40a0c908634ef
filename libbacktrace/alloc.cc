// Memory of the backtrace reader: anonymous page mappings recycled through a
// free list of its own, so that an internal-error report works even when the
// C library's heap is what broke.  Vectors grow inside such blocks.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "libbacktrace/internal.h"

namespace {

constexpr size_t round8(size_t n) { return (n + 7) & ~size_t(7); }

size_t page_size() {
  long p = sysconf(_SC_PAGESIZE);
  return p > 0 ? size_t(p) : 4096;
}

bool take_lock(bt_state *state) {
  if (!state->threaded) return true;
  return !__atomic_exchange_n(&state->lock_alloc, 1, __ATOMIC_ACQUIRE);
}

void drop_lock(bt_state *state) {
  if (state->threaded) __atomic_store_n(&state->lock_alloc, 0, __ATOMIC_RELEASE);
}

// Puts a block on the free list; one too small to hold the link is leaked.
void free_block(bt_state *state, void *addr, size_t size) {
  if (size < sizeof(bt_free_block)) return;
  auto *b = static_cast<bt_free_block *>(addr);
  b->next = state->freelist;
  b->size = size;
  state->freelist = b;
}

// The state's record of its mappings lives in mappings of its own.
void note_mapping(bt_state *state, uintptr_t addr, size_t len) {
  if (!state || len == 0) return;
  if (state->mapping_count == state->mapping_capacity) {
    size_t capacity = state->mapping_capacity ? 2 * state->mapping_capacity : 256;
    void *m = mmap(nullptr, capacity * sizeof(bt_mapping), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return;  // untracked: only a whole release misses it
    auto *grown = static_cast<bt_mapping *>(m);
    if (state->mappings) {
      std::memcpy(grown, state->mappings, state->mapping_count * sizeof(bt_mapping));
      munmap(state->mappings, state->mapping_capacity * sizeof(bt_mapping));
    }
    state->mappings = grown;
    state->mapping_capacity = capacity;
  }
  state->mappings[state->mapping_count++] = {addr, len};
}

// Takes an unmapped range out of the record, splitting the mapping it was
// part of.
void forget_mapping(bt_state *state, uintptr_t addr, size_t len) {
  if (!state) return;
  for (size_t i = 0; i < state->mapping_count; i++) {
    bt_mapping r = state->mappings[i];
    if (addr < r.addr || addr + len > r.addr + r.len) continue;
    state->mappings[i] = state->mappings[--state->mapping_count];
    note_mapping(state, r.addr, addr - r.addr);
    note_mapping(state, addr + len, r.addr + r.len - (addr + len));
    return;
  }
}

}  // namespace

void bt_release_state(bt_state *state) {
  bt_mapping *mappings = state->mappings;
  size_t count = state->mapping_count, capacity = state->mapping_capacity;
  for (size_t i = 0; i < count; i++)
    munmap(reinterpret_cast<void *>(mappings[i].addr), mappings[i].len);
  if (mappings) munmap(mappings, capacity * sizeof(bt_mapping));
}

void *bt_alloc(bt_state *state, size_t size, bt_error_callback error_callback, void *data) {
  if (size == 0) size = 1;
  if (size > SIZE_MAX / 2) {
    error_callback(data, "mmap", ENOMEM);
    return nullptr;
  }
  size_t want = round8(size);
  if (state && take_lock(state)) {
    for (bt_free_block **pp = &state->freelist; *pp; pp = &(*pp)->next) {
      if ((*pp)->size < want) continue;
      bt_free_block *b = *pp;
      *pp = b->next;
      if (b->size > want) free_block(state, reinterpret_cast<char *>(b) + want, b->size - want);
      drop_lock(state);
      return b;
    }
    drop_lock(state);
  }
  size_t page = page_size();
  size_t asksize = (want + page - 1) & ~(page - 1);
  void *page_mem =
      mmap(nullptr, asksize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page_mem == MAP_FAILED) {
    error_callback(data, "mmap", errno);
    return nullptr;
  }
  note_mapping(state, uintptr_t(page_mem), asksize);
  if (state && asksize > want) {
    if (take_lock(state)) {
      free_block(state, static_cast<char *>(page_mem) + want, asksize - want);
      drop_lock(state);
    }
  }
  return page_mem;
}

void bt_free(bt_state *state, void *addr, size_t size, bt_error_callback error_callback,
             void *data) {
  if (!addr) return;
  size_t page = page_size();
  if (size >= 16 * 4096 && (uintptr_t(addr) & (page - 1)) == 0 && (size & (page - 1)) == 0) {
    if (munmap(addr, size) == 0) {
      forget_mapping(state, uintptr_t(addr), size);
      return;
    }
    error_callback(data, "munmap", errno);
  }
  if (state && take_lock(state)) {
    free_block(state, addr, size);
    drop_lock(state);
  }
}

void *bt_vector_grow(bt_state *state, size_t size, bt_error_callback error_callback, void *data,
                     bt_vector *vec) {
  if (size > vec->alc) {
    size_t page = page_size();
    size_t alc;
    if (vec->size == 0) {
      if (size > SIZE_MAX / 16) {
        error_callback(data, "mmap", ENOMEM);
        return nullptr;
      }
      alc = 16 * size;
    } else {
      if (vec->size > SIZE_MAX / 4 || size > SIZE_MAX / 4) {
        error_callback(data, "mmap", ENOMEM);
        return nullptr;
      }
      alc = 2 * (vec->size + size);
    }
    if (alc < page) {
      alc *= 2;
      if (alc > page) alc = page;
    } else {
      alc = (alc + page - 1) & ~(page - 1);
    }
    if (alc < vec->size + size) alc = vec->size + size;
    void *base = bt_alloc(state, alc, error_callback, data);
    if (!base) return nullptr;
    if (vec->size) std::memcpy(base, vec->base, vec->size);
    if (vec->base) bt_free(state, vec->base, vec->size + vec->alc, error_callback, data);
    vec->base = base;
    vec->alc = alc - vec->size;
  }
  void *ret = static_cast<char *>(vec->base) + vec->size;
  vec->size += size;
  vec->alc -= size;
  return ret;
}

void *bt_vector_finish(bt_state *, bt_vector *vec, bt_error_callback, void *) {
  void *ret = vec->base;
  vec->base = static_cast<char *>(vec->base) + vec->size;
  vec->size = 0;
  return ret;
}

void bt_vector_release(bt_state *state, bt_vector *vec, bt_error_callback error_callback,
                       void *data) {
  if (!vec->base) return;
  size_t aligned = round8(vec->size);
  size_t end = vec->size + vec->alc;
  if (aligned < end)
    bt_free(state, static_cast<char *>(vec->base) + aligned, end - aligned, error_callback, data);
  vec->alc = 0;
}
