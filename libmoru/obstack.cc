// Out-of-line obstack operations (begin, new chunk, free back, queries) and
// the chunk arena.  Growing and finishing are inline in obstack.h.
#include "libmoru/obstack.h"

#include <cstdio>
#include <cstdlib>

#include "libmoru/alloc.h"

void obstack_report_exhausted(void) {
  std::fputs("memory exhausted\n", stderr);
  std::exit(1);
}

// One handler for the whole process: replacing it changes what happens on failure for all
// obstacks.
void (*obstack_alloc_failed_handler)(void) = obstack_report_exhausted;

namespace {

constexpr size_t default_chunk_bytes = 4064;
constexpr size_t default_alignment = 16;

char *chunk_contents(obstack_chunk *chunk) { return reinterpret_cast<char *>(chunk + 1); }

// Adds the distance to the next boundary instead of casting the rounded integer back, so the
// result stays derived from p. With mask 15, an address ending in 0x08 moves up 8 bytes, and an
// aligned one stays put.
char *align_up(char *p, size_t mask) {
  const uintptr_t v = reinterpret_cast<uintptr_t>(p);
  return p + (((v + mask) & ~uintptr_t(mask)) - v);
}

// uses_context tells which union member was stored, so the flag and both function pointers must be
// set together.
obstack_chunk *call_alloc(obstack *h, size_t size) {
  void *block = h->uses_context ? h->chunk_alloc_fn.with_context(h->alloc_context, size)
                                : h->chunk_alloc_fn.plain(size);
  return static_cast<obstack_chunk *>(block);
}

void call_free(obstack *h, obstack_chunk *chunk) {
  if (h->uses_context)
    h->chunk_free_fn.with_context(h->alloc_context, chunk);
  else
    h->chunk_free_fn.plain(chunk);
}

[[noreturn]] void allocation_failed() {
  obstack_alloc_failed_handler();
  std::abort();  // a handler that returns leaves no sane state
}

// Sets up the first chunk and an empty growing object in it. Failure ends the process, so a return
// value other than 1 does not occur.
int begin_common(obstack *h, size_t size, size_t alignment) {
  if (size == 0) size = default_chunk_bytes;
  if (alignment == 0) alignment = default_alignment;
  // A chunk must at least hold its header and the alignment padding, or the
  // first object would start past the chunk's end.
  if (size < sizeof(obstack_chunk) + alignment) size = sizeof(obstack_chunk) + alignment;
  h->chunk_bytes = size;
  // The mask works only for a power of two: 16 gives 15, all low bits set.
  h->align_mask = alignment - 1;
  obstack_chunk *chunk = call_alloc(h, size);
  if (chunk == nullptr) allocation_failed();
  h->current_chunk = chunk;
  h->object_start = h->object_end = align_up(chunk_contents(chunk), h->align_mask);
  chunk->end = h->chunk_end = reinterpret_cast<char *>(chunk) + size;
  chunk->older = nullptr;
  h->may_hold_empty_object = 0;
  return 1;
}

}  // namespace

int _obstack_begin(obstack *h, size_t size, size_t alignment, void *(*allocate)(size_t),
                   void (*release)(void *)) {
  // The functions and the flag go in first, because begin_common already allocates through them.
  h->chunk_alloc_fn.plain = allocate;
  h->chunk_free_fn.plain = release;
  h->uses_context = 0;
  return begin_common(h, size, alignment);
}

int _obstack_begin_1(obstack *h, size_t size, size_t alignment, void *(*allocate)(void *, size_t),
                     void (*release)(void *, void *), void *context) {
  h->chunk_alloc_fn.with_context = allocate;
  h->chunk_free_fn.with_context = release;
  h->alloc_context = context;
  h->uses_context = 1;
  return begin_common(h, size, alignment);
}

void obstack_init(obstack *h) { _obstack_begin(h, 0, 0, checked_malloc, std::free); }

// Moves the growing object to a new chunk with room for length more bytes. Its address changes, so
// pointers into an unfinished object do not survive growth; finished objects stay where they are.
void _obstack_newchunk(obstack *h, size_t length) {
  obstack_chunk *old_chunk = h->current_chunk;
  const size_t object_size = size_t(h->object_end - h->object_start);
  const size_t sum1 = object_size + length;
  const size_t sum2 = sum1 + h->align_mask;
  // Unsigned sums wrap silently, so a wrapped sum shows up as smaller than one of its parts.
  if (sum1 < object_size || sum2 < sum1) allocation_failed();
  // The header and the alignment padding need room too: the slack below
  // covers them except when it wraps, so make sure explicitly.
  const size_t needed = sum2 + sizeof(obstack_chunk);
  if (needed < sum2) allocation_failed();
  // Spare room proportional to the object keeps repeated small growth from copying it each time.
  // An object of 8000 bytes growing by 1 with mask 15 gives 8016 + 1000 + 100 = 9116 bytes.
  size_t new_size = sum2 + (object_size >> 3) + 100;
  if (new_size < sum2) new_size = sum2;
  if (new_size < needed) new_size = needed;
  if (new_size < h->chunk_bytes) new_size = h->chunk_bytes;

  obstack_chunk *chunk = call_alloc(h, new_size);
  if (chunk == nullptr) allocation_failed();
  h->current_chunk = chunk;
  chunk->older = old_chunk;
  chunk->end = h->chunk_end = reinterpret_cast<char *>(chunk) + new_size;

  char *base = align_up(chunk_contents(chunk), h->align_mask);
  // The copy has to come before the old chunk may be released below, since the object still lies
  // there.
  if (object_size > 0) std::memcpy(base, h->object_start, object_size);

  // If the object began at the old chunk's first usable byte, nothing else lives there and the
  // chunk can go. A finished empty object could share that very address, though, and its pointer
  // would then dangle; the flag keeps the chunk in that case.
  if (!h->may_hold_empty_object &&
      h->object_start == align_up(chunk_contents(old_chunk), h->align_mask)) {
    chunk->older = old_chunk->older;
    call_free(h, old_chunk);
  }
  h->object_start = base;
  h->object_end = base + object_size;
  h->may_hold_empty_object = 0;
}

// The chunk's end counts as inside, because obstack_finish clamps the next object's start to it
// and an empty object can sit there.
int _obstack_allocated_p(obstack *h, void *address) {
  char *p = static_cast<char *>(address);
  for (obstack_chunk *c = h->current_chunk; c != nullptr; c = c->older)
    if (reinterpret_cast<char *>(c) < p && p <= c->end) return 1;
  return 0;
}

// Drops the object at address and everything made after it, including the growing object, by
// releasing chunks newest first until one contains the address. Null matches no chunk, so it
// releases them all, and the obstack must be begun again before use. An unknown address aborts
// only after all chunks are gone.
void _obstack_free(obstack *h, void *address) {
  char *p = static_cast<char *>(address);
  obstack_chunk *c = h->current_chunk;
  while (c != nullptr) {
    if (reinterpret_cast<char *>(c) < p && p <= c->end) {
      h->object_start = h->object_end = p;
      h->chunk_end = c->end;
      h->current_chunk = c;
      return;
    }
    obstack_chunk *older = c->older;
    call_free(h, c);
    // The flag describes only the chunk that was current. Whether the older one starts with an
    // empty object is no longer known, so assume that it does.
    h->may_hold_empty_object = 1;
    c = older;
  }
  h->current_chunk = nullptr;
  if (address != nullptr) std::abort();
}

// Counts whole chunks, with headers, padding and unused tails, not just the objects.
size_t _obstack_memory_used(obstack *h) {
  size_t total = 0;
  for (obstack_chunk *c = h->current_chunk; c != nullptr; c = c->older)
    total += size_t(c->end - reinterpret_cast<char *>(c));
  return total;
}

// Chunk arena.

namespace {

char *arena_chunk_start(chunk_arena_chunk *c) { return reinterpret_cast<char *>(c); }
char *arena_chunk_data(chunk_arena_chunk *c) { return reinterpret_cast<char *>(c + 1); }
// A large chunk records the cursor at its creation, so null is free to mark a small one.
bool is_small(const chunk_arena_chunk *c) { return c->saved_cursor == nullptr; }

// A small chunk matches an address anywhere in its span, but a large chunk only the exact start of
// its one block.
bool chunk_holds(chunk_arena_chunk *c, const char *block) {
  if (is_small(c))
    return arena_chunk_start(c) < block && block < arena_chunk_start(c) + chunk_arena_chunk_size;
  return block == arena_chunk_data(c);
}

}  // namespace

// The first chunk is a small one and no partial free removes the oldest small chunk, so the cursor
// always has a small chunk to point into.
chunk_arena *chunk_arena_create() {
  chunk_arena *arena = static_cast<chunk_arena *>(std::malloc(sizeof(chunk_arena)));
  if (arena == nullptr) return nullptr;
  chunk_arena_chunk *chunk = static_cast<chunk_arena_chunk *>(std::malloc(chunk_arena_chunk_size));
  if (chunk == nullptr) {
    std::free(arena);
    return nullptr;
  }
  chunk->next = nullptr;
  chunk->saved_cursor = nullptr;
  arena->chunk_list = chunk;
  arena->cursor = arena_chunk_data(chunk);
  arena->space_left = chunk_arena_usable;
  return arena;
}

void *chunk_arena_alloc_more(chunk_arena *arena, size_t length) {
  size_t rounded;
  // A zero length still takes 8 bytes, so its address is distinct. The inline path sends it here
  // because 0 - 1 wraps to the largest size.
  if (length == 0) {
    rounded = chunk_arena_alignment;
  } else {
    rounded = (length + chunk_arena_alignment - 1) & ~(chunk_arena_alignment - 1);
    // Lengths near the top of size_t round to 0 or wrap once the header is added; either way the
    // sum drops below length.
    if (rounded + chunk_arena_header_size < length) return nullptr;
  }
  if (rounded <= arena->space_left) {
    char *block = arena->cursor;
    arena->cursor += rounded;
    arena->space_left -= static_cast<uint32_t>(rounded);
    return block;
  }
  // A large block leaves the cursor alone, so the current chunk goes on serving small ones. With
  // 200 bytes left, a request for 600 gets its own chunk, and a following one for 100 still fits.
  if (rounded >= chunk_arena_large_min) {
    auto *chunk = static_cast<chunk_arena_chunk *>(std::malloc(chunk_arena_header_size + rounded));
    if (chunk == nullptr) return nullptr;
    populate_block(chunk, chunk_arena_header_size + rounded);
    chunk->next = arena->chunk_list;
    // Dates the large block against the small ones: blocks below this cursor are older, those from
    // it on are newer. chunk_arena_free_after depends on it.
    chunk->saved_cursor = arena->cursor;
    arena->chunk_list = chunk;
    return arena_chunk_data(chunk);
  }
  auto *chunk = static_cast<chunk_arena_chunk *>(std::malloc(chunk_arena_chunk_size));
  if (chunk == nullptr) return nullptr;
  chunk->next = arena->chunk_list;
  chunk->saved_cursor = nullptr;
  arena->chunk_list = chunk;
  char *block = arena_chunk_data(chunk);
  // The tail of the previous small chunk is given up; it is under 512 bytes, since the request was
  // and did not fit.
  arena->cursor = block + rounded;
  arena->space_left = static_cast<uint32_t>(chunk_arena_usable - rounded);
  return block;
}

void chunk_arena_free(chunk_arena *arena) {
  if (arena == nullptr) return;
  chunk_arena_chunk *c = arena->chunk_list;
  while (c != nullptr) {
    chunk_arena_chunk *next = c->next;
    std::free(c);
    c = next;
  }
  std::free(arena);
}

void chunk_arena_free_block(chunk_arena *arena, void *address) {
  char *block = static_cast<char *>(address);
  // Newest first: a block given back soon after it was made is found early.
  for (chunk_arena_chunk **link = &arena->chunk_list; *link != nullptr; link = &(*link)->next) {
    chunk_arena_chunk *c = *link;
    if (!chunk_holds(c, block)) continue;
    if (is_small(c)) return;
    *link = c->next;
    std::free(c);
    return;
  }
  std::abort();
}

// Frees the block and everything made after it. The holder is found before anything is released,
// so an unknown address aborts with the arena untouched.
void chunk_arena_free_after(chunk_arena *arena, void *address) {
  char *block = static_cast<char *>(address);
  chunk_arena_chunk *holder = nullptr;
  chunk_arena_chunk *last_small = nullptr;
  for (chunk_arena_chunk *c = arena->chunk_list; c != nullptr; c = c->next) {
    if (chunk_holds(c, block)) {
      holder = c;
      break;
    }
    // Ends up as the oldest small chunk newer than the holder, or null when the holder is the
    // current small chunk.
    if (is_small(c)) last_small = c;
  }
  if (holder == nullptr) std::abort();

  if (is_small(holder)) {
    // Chunks newer than the last small chunk passed all came after the
    // block; between it and the holder only large chunks made after the
    // block (cursor beyond it) go.
    chunk_arena_chunk *head = nullptr;
    chunk_arena_chunk **link = &head;
    bool past_small = last_small == nullptr;
    chunk_arena_chunk *c = arena->chunk_list;
    while (c != holder) {
      chunk_arena_chunk *next = c->next;
      // A large chunk made just before the block has a saved cursor equal to block and is kept;
      // one made just after an 8-byte block has block + 8 and goes. Kept chunks are relinked in
      // their old order.
      if (!past_small) {
        past_small = c == last_small;
        std::free(c);
      } else if (c->saved_cursor > block) {
        std::free(c);
      } else {
        *link = c;
        link = &c->next;
      }
      c = next;
    }
    *link = holder;
    arena->chunk_list = head;
    arena->cursor = block;
    // A block 1000 bytes from the chunk's start leaves 4064 - 1000 = 3064 bytes.
    arena->space_left =
        static_cast<uint32_t>(arena_chunk_start(holder) + chunk_arena_chunk_size - block);
    return;
  }

  // The holder is a large chunk, so all chunks down to and including it go. Its successor and
  // saved cursor are read first, as the loop frees it too.
  chunk_arena_chunk *c = arena->chunk_list;
  chunk_arena_chunk *after = holder->next;
  char *cursor = holder->saved_cursor;
  while (c != after) {
    chunk_arena_chunk *next = c->next;
    std::free(c);
    c = next;
  }
  arena->chunk_list = after;
  arena->cursor = cursor;
  arena->space_left = 0;
  // The newest small chunk left is the one the restored cursor points into, so its end gives the
  // space. Small blocks made after the large one are handed back by this rewind.
  for (c = after; c != nullptr; c = c->next)
    if (is_small(c)) {
      arena->space_left =
          static_cast<uint32_t>(arena_chunk_start(c) + chunk_arena_chunk_size - cursor);
      break;
    }
}
