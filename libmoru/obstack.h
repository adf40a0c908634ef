// Region allocators: the obstack (a stack of growing objects in chained
// chunks, freed back to any earlier object) and the chunk arena (fixed
// 8-byte blocks, freed to a mark or all at once) that per-file data lives in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct obstack_chunk {
  char *end;             // one past the chunk's last byte
  obstack_chunk *older;  // previous chunk, null for the oldest
};

struct obstack {
  size_t chunk_bytes;
  obstack_chunk *current_chunk;
  char *object_start;
  char *object_end;
  char *chunk_end;
  union {
    size_t size;
    void *pointer;
  } scratch;
  size_t align_mask;
  union {
    void *(*plain)(size_t size);
    void *(*with_context)(void *context, size_t size);
  } chunk_alloc_fn;
  union {
    void (*plain)(void *block);
    void (*with_context)(void *context, void *block);
  } chunk_free_fn;
  void *alloc_context;
  unsigned uses_context : 1;
  unsigned may_hold_empty_object : 1;
};

// Called when a chunk cannot be had or a size overflows; must not return.
extern void (*obstack_alloc_failed_handler)(void);
// The initial handler: "memory exhausted" and exit status 1.
[[noreturn]] void obstack_report_exhausted(void);

int _obstack_begin(obstack *h, size_t size, size_t alignment, void *(*allocate)(size_t),
                   void (*release)(void *));
int _obstack_begin_1(obstack *h, size_t size, size_t alignment, void *(*allocate)(void *, size_t),
                     void (*release)(void *, void *), void *context);
void _obstack_newchunk(obstack *h, size_t length);
int _obstack_allocated_p(obstack *h, void *address);
void _obstack_free(obstack *h, void *address);
size_t _obstack_memory_used(obstack *h);

// The inline growing and finishing operations.

// An obstack on checked_malloc and free with the default sizes.
void obstack_init(obstack *h);

inline void *obstack_base(const obstack *h) { return h->object_start; }
inline void *obstack_next_free(const obstack *h) { return h->object_end; }
inline size_t obstack_object_size(const obstack *h) {
  return size_t(h->object_end - h->object_start);
}
inline size_t obstack_room(const obstack *h) { return size_t(h->chunk_end - h->object_end); }
inline size_t obstack_memory_used(obstack *h) { return _obstack_memory_used(h); }

inline void obstack_make_room(obstack *h, size_t length) {
  if (obstack_room(h) < length) _obstack_newchunk(h, length);
}

inline void obstack_blank(obstack *h, size_t length) {
  obstack_make_room(h, length);
  h->object_end += length;
}

inline void obstack_grow(obstack *h, const void *data, size_t length) {
  obstack_make_room(h, length);
  if (length > 0) std::memcpy(h->object_end, data, length);
  h->object_end += length;
}

inline void obstack_grow0(obstack *h, const void *data, size_t length) {
  obstack_make_room(h, length + 1);
  if (length > 0) std::memcpy(h->object_end, data, length);
  h->object_end += length;
  *h->object_end++ = '\0';
}

inline void obstack_1grow(obstack *h, char c) {
  obstack_make_room(h, 1);
  *h->object_end++ = c;
}

// Fixes the growing object's address and returns it.
inline void *obstack_finish(obstack *h) {
  char *object = h->object_start;
  if (h->object_end == object) h->may_hold_empty_object = 1;
  const uintptr_t aligned =
      (reinterpret_cast<uintptr_t>(h->object_end) + h->align_mask) & ~uintptr_t(h->align_mask);
  char *next = h->object_end + (aligned - reinterpret_cast<uintptr_t>(h->object_end));
  if (next > h->chunk_end) next = h->chunk_end;
  h->object_start = h->object_end = next;
  return object;
}

inline void *obstack_alloc(obstack *h, size_t length) {
  obstack_blank(h, length);
  return obstack_finish(h);
}

inline void *obstack_copy(obstack *h, const void *data, size_t length) {
  obstack_grow(h, data, length);
  return obstack_finish(h);
}

inline void *obstack_copy0(obstack *h, const void *data, size_t length) {
  obstack_grow0(h, data, length);
  return obstack_finish(h);
}

inline void obstack_free(obstack *h, void *address) { _obstack_free(h, address); }

struct chunk_arena_chunk {
  chunk_arena_chunk *next;  // next older chunk
  char *saved_cursor;       // null for small blocks; else the cursor when made
};

struct chunk_arena {
  char *cursor;
  uint32_t space_left;
  chunk_arena_chunk *chunk_list;
};

inline constexpr size_t chunk_arena_chunk_size = 4064;
inline constexpr size_t chunk_arena_header_size = sizeof(chunk_arena_chunk);
inline constexpr size_t chunk_arena_usable = chunk_arena_chunk_size - chunk_arena_header_size;
inline constexpr size_t chunk_arena_alignment = 8;
inline constexpr size_t chunk_arena_large_min = 512;

chunk_arena *chunk_arena_create();
// A block from a new chunk, when the current one has no room for it.
void *chunk_arena_alloc_more(chunk_arena *arena, size_t length);
// Most blocks fit the current chunk: that bump is kept inline.
inline void *chunk_arena_alloc(chunk_arena *arena, size_t length) {
  // 1 to space_left bytes: the rounding cannot wrap.
  if (length - 1 < arena->space_left) {
    size_t rounded = (length + chunk_arena_alignment - 1) & ~(chunk_arena_alignment - 1);
    if (rounded <= arena->space_left) {
      char *block = arena->cursor;
      arena->cursor += rounded;
      arena->space_left -= static_cast<uint32_t>(rounded);
      return block;
    }
  }
  return chunk_arena_alloc_more(arena, length);
}
void chunk_arena_free(chunk_arena *arena);
void chunk_arena_free_after(chunk_arena *arena, void *block);
// Gives back one block that has a chunk of its own (a large block), so that
// its memory is reused before the arena goes; a small block stays until
// then.  A block the arena does not hold aborts the process.
void chunk_arena_free_block(chunk_arena *arena, void *block);
