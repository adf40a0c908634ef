// Tests of obstacks (growth across chunks, freeing back, the empty-object
// flag, failure handling) and chunk arenas (size classes, overflow, freeing
// to a mark or one large block).
#include "libmoru/obstack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Allocation context of the tests: the number of blocks not yet freed, and a switch that makes
// further requests fail.
struct Counter {
  int live = 0;
  bool fail = false;
};

void *counted_alloc(void *context, size_t size) {
  auto *c = static_cast<Counter *>(context);
  // Leaves live alone on failure, as there is no block to free later.
  if (c->fail) return nullptr;
  ++c->live;
  return std::malloc(size);
}

void counted_free(void *context, void *block) {
  --static_cast<Counter *>(context)->live;
  std::free(block);
}

// Obstacks whose chunks are counted, so every test also checks that nothing leaks. A test calls
// begin itself, with the chunk size it needs.
class Obstack : public ::testing::Test {
 protected:
  void begin(size_t size, size_t alignment = 0) {
    _obstack_begin_1(&h_, size, alignment, counted_alloc, counted_free, &counter_);
  }
  void TearDown() override {
    // current_chunk is null when begin was not called or the test has already freed everything;
    // then there is nothing to release.
    if (h_.current_chunk != nullptr) _obstack_free(&h_, nullptr);
    EXPECT_EQ(counter_.live, 0);
  }
  obstack h_{};
  Counter counter_;
};

TEST_F(Obstack, DefaultsAndAlignment) {
  begin(0);
  // Size 0 and alignment 0 select the defaults, 4064 bytes and 16-byte alignment (mask 15).
  EXPECT_EQ(h_.chunk_bytes, 4064u);
  EXPECT_EQ(h_.align_mask, 15u);
  EXPECT_EQ(_obstack_memory_used(&h_), 4064u);
  for (size_t n : {1u, 3u, 16u, 17u}) {
    void *p = obstack_alloc(&h_, n);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n;
  }
}

TEST_F(Obstack, GrowingAnObjectAloneInItsChunkReleasesThatChunk) {
  begin(256);
  std::string expected;
  // One growing object from the first aligned byte of the chunk on. When it moves, nothing else is
  // left behind and the old chunk can go.
  for (int i = 0; i < 200; ++i) {
    obstack_1grow(&h_, char('a' + i % 26));
    expected += char('a' + i % 26);
  }
  obstack_grow(&h_, std::string(200, 'z').data(), 200);
  expected += std::string(200, 'z');
  // 200 + 200 + 15, plus 200/8 and 100 of slack; the old chunk is gone.
  EXPECT_EQ(_obstack_memory_used(&h_), 540u);
  EXPECT_EQ(counter_.live, 1);
  EXPECT_EQ(std::string(static_cast<char *>(obstack_base(&h_)), obstack_object_size(&h_)),
            expected);
}

TEST_F(Obstack, GrowingAnObjectAfterOthersKeepsTheOldChunk) {
  begin(256);
  // The finished string occupies the start of the chunk, so that chunk must outlive the move of
  // the next object.
  char *first = static_cast<char *>(obstack_copy0(&h_, "keep", 4));
  obstack_blank(&h_, 300);
  // The new object is still empty when it needs 300 bytes: 0 + 300 + 15, no eighth, and 100 of
  // slack make 415, on top of the 256 kept.
  EXPECT_EQ(_obstack_memory_used(&h_), 256u + 415u);
  EXPECT_EQ(counter_.live, 2);
  EXPECT_STREQ(first, "keep");
  EXPECT_TRUE(_obstack_allocated_p(&h_, first));
}

TEST_F(Obstack, FreeingBackIntoAnOlderChunkProtectsItFromTheNextGrowth) {
  begin(256);
  char *first = static_cast<char *>(obstack_alloc(&h_, 8));
  char *older_start = reinterpret_cast<char *>(h_.current_chunk);
  obstack_alloc(&h_, 1000);  // lands in a second chunk
  ASSERT_EQ(counter_.live, 2);
  // Releases the second chunk and makes first the base of a new, empty object in the older chunk.
  _obstack_free(&h_, first);
  EXPECT_EQ(counter_.live, 1);
  EXPECT_EQ(reinterpret_cast<char *>(h_.current_chunk), older_start);
  EXPECT_EQ(obstack_base(&h_), first);
  // The base alone cannot tell whether an earlier empty object also lives at this address, so the
  // flag records the possibility and keeps the chunk from being released.
  EXPECT_TRUE(h_.may_hold_empty_object);
  // The object base is the chunk's first aligned byte, yet the chunk stays.
  obstack_blank(&h_, 1000);
  EXPECT_EQ(counter_.live, 2);
  // The object now starts in a new chunk where no empty object can precede it, so the flag is
  // dropped.
  EXPECT_FALSE(h_.may_hold_empty_object);
}

TEST_F(Obstack, AllocatedPBoundsAreExclusiveStartInclusiveEnd) {
  begin(256);
  obstack_chunk *chunk = h_.current_chunk;
  EXPECT_FALSE(_obstack_allocated_p(&h_, chunk));
  EXPECT_TRUE(_obstack_allocated_p(&h_, reinterpret_cast<char *>(chunk) + 1));
  // An empty object in a full chunk starts exactly at the end, so the end has to count as inside.
  EXPECT_TRUE(_obstack_allocated_p(&h_, chunk->end));
  EXPECT_FALSE(_obstack_allocated_p(&h_, chunk->end + 1));
}

TEST_F(Obstack, FreeToNullReleasesEveryChunk) {
  begin(256);
  // A chunk made for 300 bytes has 415 in all, too few for a second such object, so the chunks
  // pile up.
  for (int i = 0; i < 10; ++i) obstack_alloc(&h_, 300);
  EXPECT_GT(counter_.live, 5);
  _obstack_free(&h_, nullptr);
  EXPECT_EQ(counter_.live, 0);
  EXPECT_EQ(h_.current_chunk, nullptr);
}

TEST_F(Obstack, LongObjectsSurviveRepeatedMoves) {
  begin(64, 8);
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const char c = char(i * 7);
    obstack_1grow(&h_, c);
    expected += c;
  }
  // Finishing starts the next object, so the size must be read before it. The content includes
  // zero bytes, so it is compared by length and not as a C string.
  const size_t size = obstack_object_size(&h_);
  char *object = static_cast<char *>(obstack_finish(&h_));
  EXPECT_EQ(std::string(object, size), expected);
  EXPECT_EQ(counter_.live, 1);  // each move released the chunk it left
}

TEST_F(Obstack, TinyChunkSizeStillHoldsTheHeader) {
  // Four bytes cannot even hold the chunk header, so the size asked for must be raised, or the
  // object start would lie past the chunk's end.
  begin(4, 16);
  EXPECT_LE(h_.object_start, h_.chunk_end);
  char *p = static_cast<char *>(obstack_copy0(&h_, "abc", 3));
  EXPECT_STREQ(p, "abc");
}

using ObstackDeathTest = Obstack;

// Must not return, since the caller has no memory to go on with. _Exit ends the child at once,
// without exit handlers.
void custom_handler() {
  std::fputs("custom\n", stderr);
  std::_Exit(7);
}

// googletest runs suites whose name ends in DeathTest first, hence the alias of the same fixture.
TEST_F(ObstackDeathTest, FailuresGoToTheHandler) {
  begin(256);
  obstack_1grow(&h_, 'x');
  // The object holds one byte, so 1 + SIZE_MAX wraps to 0 and would pass for a tiny request.
  EXPECT_EXIT(_obstack_newchunk(&h_, SIZE_MAX), ::testing::ExitedWithCode(1),
              "^memory exhausted\n$");
  // Here 1 + length + 15 is SIZE_MAX - 4 and does not wrap, but another 100 of slack would make it
  // 95.
  EXPECT_EXIT(_obstack_newchunk(&h_, SIZE_MAX - 20), ::testing::ExitedWithCode(1),
              "^memory exhausted\n$");
  EXPECT_EXIT(
      {
        counter_.fail = true;
        obstack_blank(&h_, 100000);
      },
      ::testing::ExitedWithCode(1), "^memory exhausted\n$");
  EXPECT_EXIT(
      {
        obstack_alloc_failed_handler = custom_handler;
        counter_.fail = true;
        obstack_blank(&h_, 100000);
      },
      ::testing::ExitedWithCode(7), "^custom\n$");
}

TEST_F(ObstackDeathTest, FreeOfAForeignAddressAborts) {
  begin(256);
  // Belongs to no chunk, so the search backwards through the chunks runs out without a match.
  static char elsewhere[4];
  EXPECT_DEATH(_obstack_free(&h_, elsewhere), "");
}

TEST(ObstackPlain, InitOnCheckedMalloc) {
  obstack h;
  obstack_init(&h);
  char *s = static_cast<char *>(obstack_copy0(&h, "hello", 5));
  EXPECT_STREQ(s, "hello");
  // Set up without a context argument, so allocation does not go through the counting functions.
  EXPECT_FALSE(h.uses_context);
  obstack_free(&h, nullptr);
}

// Chunk arena.

class Arena : public ::testing::Test {
 protected:
  void SetUp() override { arena_ = chunk_arena_create(); }
  void TearDown() override { chunk_arena_free(arena_); }
  char *alloc(size_t n) { return static_cast<char *>(chunk_arena_alloc(arena_, n)); }
  chunk_arena *arena_ = nullptr;
};

TEST_F(Arena, CreationAndSmallBlocks) {
  ASSERT_NE(arena_, nullptr);
  // Room for small blocks in a fresh chunk; later tests derive their sizes from it.
  EXPECT_EQ(arena_->space_left, 4048u);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
  // Null marks a chunk that small blocks are cut from. A chunk made for one large block stores the
  // small-block cursor of that moment here.
  EXPECT_EQ(arena_->chunk_list->saved_cursor, nullptr);
  char *zero1 = alloc(0);
  char *zero2 = alloc(0);
  char *one = alloc(1);
  char *nine = alloc(9);
  char *after = alloc(1);
  // A zero length still takes 8 bytes, so both blocks have addresses of their own. Nine bytes
  // round up to 16.
  EXPECT_EQ(zero2 - zero1, 8);
  EXPECT_EQ(one - zero2, 8);
  EXPECT_EQ(nine - one, 8);
  EXPECT_EQ(after - nine, 16);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(zero1) % 8, 0u);
}

struct SizeClassCase {
  size_t length;
  // The current chunk, a new chunk for small blocks, or a chunk made for this block alone.
  enum { current, new_small, own_chunk } where;
};

class ArenaSizeClass : public ::testing::TestWithParam<SizeClassCase> {};

TEST_P(ArenaSizeClass, BlockGoesWhereItsRoundedLengthSays) {
  chunk_arena *arena = chunk_arena_create();
  // 3648 bytes, already a multiple of 8, so exactly 400 remain.
  chunk_arena_alloc(arena, 4048 - 400);  // leaves 400 bytes
  ASSERT_EQ(arena->space_left, 400u);
  chunk_arena_chunk *old_head = arena->chunk_list;
  char *old_cursor = arena->cursor;
  const SizeClassCase c = GetParam();
  char *block = static_cast<char *>(chunk_arena_alloc(arena, c.length));
  // Rounds up to a multiple of 8: 393 becomes 400 and still fits, 401 becomes 408 and does not.
  const size_t rounded = (c.length + 7) & ~size_t(7);
  switch (c.where) {
    case SizeClassCase::current:
      EXPECT_EQ(block, old_cursor);
      EXPECT_EQ(arena->chunk_list, old_head);
      EXPECT_EQ(arena->space_left, 400 - rounded);
      break;
    case SizeClassCase::new_small:
      EXPECT_EQ(arena->chunk_list->next, old_head);
      EXPECT_EQ(arena->chunk_list->saved_cursor, nullptr);
      EXPECT_EQ(block, reinterpret_cast<char *>(arena->chunk_list) + 16);
      // The 400 bytes left in the old chunk are given up; later small blocks come from the new
      // one.
      EXPECT_EQ(arena->space_left, 4048 - rounded);
      break;
    case SizeClassCase::own_chunk:
      EXPECT_EQ(arena->chunk_list->next, old_head);
      EXPECT_EQ(arena->chunk_list->saved_cursor, old_cursor);
      EXPECT_EQ(block, reinterpret_cast<char *>(arena->chunk_list) + 16);
      // Small blocks carry on in the old chunk, although it is no longer the head of the list.
      EXPECT_EQ(arena->cursor, old_cursor);
      EXPECT_EQ(arena->space_left, 400u);
      break;
  }
  block[c.length - 1] = 1;  // the whole block is usable
  chunk_arena_free(arena);
}

// The border is a rounded length of 512: 504 still opens a new small-block chunk, while 505 rounds
// to 512 and gets its own.
INSTANTIATE_TEST_SUITE_P(Lengths, ArenaSizeClass,
                         ::testing::Values(SizeClassCase{400, SizeClassCase::current},
                                           SizeClassCase{393, SizeClassCase::current},
                                           SizeClassCase{401, SizeClassCase::new_small},
                                           SizeClassCase{504, SizeClassCase::new_small},
                                           SizeClassCase{505, SizeClassCase::own_chunk},
                                           SizeClassCase{511, SizeClassCase::own_chunk},
                                           SizeClassCase{512, SizeClassCase::own_chunk},
                                           SizeClassCase{100000, SizeClassCase::own_chunk}),
                         [](const testing::TestParamInfo<SizeClassCase> &p) {
                           return "length_" + std::to_string(p.param.length);
                         });

TEST_F(Arena, LargeRequestThatFitsComesFromTheCurrentChunk) {
  char *cursor = arena_->cursor;
  // 3000 is well above 512, but the remaining space is tried before the size class.
  EXPECT_EQ(alloc(3000), cursor);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
}

TEST_F(Arena, WrappingLengthsFailWithoutChangingTheArena) {
  char *cursor = arena_->cursor;
  chunk_arena_chunk *head = arena_->chunk_list;
  // The first two wrap to 0 when rounded up. SIZE_MAX - 8 rounds to SIZE_MAX - 7, and the 16
  // header bytes then wrap it to 8. The last two round to SIZE_MAX - 15, where the header gives 0.
  for (size_t n : {SIZE_MAX, SIZE_MAX - 6, SIZE_MAX - 8, SIZE_MAX - 15, SIZE_MAX - 22}) {
    EXPECT_EQ(alloc(n), nullptr) << n;
    EXPECT_EQ(arena_->cursor, cursor);
    EXPECT_EQ(arena_->chunk_list, head);
    EXPECT_EQ(arena_->space_left, 4048u);
  }
}

TEST_F(Arena, FreeAfterALargeBlockRestoresTheCursorOfItsMaking) {
  char *a = alloc(3000);
  char *big = alloc(2000);  // does not fit: its own chunk
  char *b = alloc(16);
  ASSERT_EQ(b, a + 3000);
  // Gives back the large block and all that came later, b included. The cursor saved in its chunk
  // says where small blocks stood.
  chunk_arena_free_after(arena_, big);
  EXPECT_EQ(arena_->cursor, a + 3000);
  EXPECT_EQ(arena_->space_left, 1048u);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
  a[2999] = 1;  // still ours
  // The same address as b shows that b's space was given back too.
  EXPECT_EQ(alloc(16), b);
}

TEST_F(Arena, FreeAfterASmallBlockKeepsLargeBlocksMadeBeforeIt) {
  char *a = alloc(3000);
  char *early = alloc(2000);  // made while the cursor stood at a + 3000
  char *b = alloc(16);
  ASSERT_EQ(b, a + 3000);
  char *late = alloc(2000);  // made after b
  (void)late;
  // The saved cursors tell the age of large blocks: early saved b itself and stays, late saved b +
  // 16 and goes. Equality therefore has to mean older.
  chunk_arena_free_after(arena_, b);
  EXPECT_EQ(arena_->chunk_list, reinterpret_cast<chunk_arena_chunk *>(early - 16));
  EXPECT_EQ(arena_->chunk_list->next, reinterpret_cast<chunk_arena_chunk *>(a - 16));
  EXPECT_EQ(arena_->cursor, b);
  EXPECT_EQ(arena_->space_left, 4048u - 3000u);
  early[1999] = 1;
}

TEST_F(Arena, FreeAfterASmallBlockDropsNewerSmallChunksAndWhatFollowsThem) {
  char *a = alloc(3000);
  char *b = alloc(16);
  char *l1 = alloc(1100);  // own chunk, saved cursor after b
  // 3000 + 16 + 1032 = 4048, so the next block of any size needs another chunk.
  alloc(1032);             // fills the first chunk exactly
  ASSERT_EQ(arena_->space_left, 0u);
  char *s = alloc(100);  // second small chunk
  alloc(3000);
  // The second small chunk has 4048 - 104 - 3000 = 944 bytes left, so this block gets its own
  // chunk.
  char *l2 = alloc(2000);
  ASSERT_NE(l1, nullptr);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(l2, nullptr);
  // Leaves the first chunk alone: l1 saved a cursor beyond b, and the others are newer than the
  // second small chunk.
  chunk_arena_free_after(arena_, b);
  EXPECT_EQ(arena_->chunk_list, reinterpret_cast<chunk_arena_chunk *>(a - 16));
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
  EXPECT_EQ(arena_->cursor, b);
  EXPECT_EQ(arena_->space_left, 1048u);
  // a is the first block of the chunk, so the arena is back to its full 4048 bytes.
  chunk_arena_free_after(arena_, a);
  EXPECT_EQ(arena_->space_left, 4048u);
  EXPECT_EQ(alloc(8), a);
}

TEST_F(Arena, FreeAfterALargeBlockAfterANewerSmallChunk) {
  alloc(3000);
  char *big = alloc(2000);
  char *cursor_then = arena_->cursor;
  alloc(1048);  // fills the first chunk
  alloc(100);   // second small chunk
  alloc(2000);  // large, newer still
  // The current chunk is by now the second small one. The space left has to be worked out again
  // for the first chunk, where the saved cursor points: 4048 - 3000 = 1048.
  chunk_arena_free_after(arena_, big);
  EXPECT_EQ(arena_->cursor, cursor_then);
  EXPECT_EQ(arena_->space_left, 1048u);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
}

// One large block given back: its chunk leaves the list, the blocks made
// before and after it stay where they are, and so does the small-block
// cursor; a small block stays until the arena goes.
TEST_F(Arena, FreeBlockGivesBackOneLargeBlock) {
  // Leaves 400 bytes, so 600, 5000 and 700 each get a chunk of their own.
  char *small = alloc(4048 - 400);  // what follows no longer fits beside it
  char *older = alloc(600);
  char *middle = alloc(5000);
  char *newer = alloc(700);
  char *cursor = arena_->cursor;
  uint32_t left = arena_->space_left;
  chunk_arena_free_block(arena_, middle);
  std::vector<chunk_arena_chunk *> chunks;
  for (chunk_arena_chunk *c = arena_->chunk_list; c != nullptr; c = c->next) chunks.push_back(c);
  ASSERT_EQ(chunks.size(), 3u);
  // A block starts right behind its chunk header, so adding one to the chunk pointer gives the
  // block's address.
  EXPECT_EQ(reinterpret_cast<char *>(chunks[0] + 1), newer);
  EXPECT_EQ(reinterpret_cast<char *>(chunks[1] + 1), older);
  EXPECT_EQ(arena_->cursor, cursor);
  EXPECT_EQ(arena_->space_left, left);
  // Shares its chunk with other small blocks, so the call changes nothing and the next block still
  // comes from the old cursor.
  chunk_arena_free_block(arena_, small);
  EXPECT_EQ(arena_->chunk_list, chunks[0]);
  EXPECT_EQ(alloc(8), cursor);
  // First the head of the list and then the chunk that became the head, so the list start itself
  // has to be updated.
  chunk_arena_free_block(arena_, newer);
  chunk_arena_free_block(arena_, older);
  EXPECT_EQ(arena_->chunk_list, chunks[2]);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
  // What was made before and after is given back to a mark as usual.
  char *late = alloc(3000);
  chunk_arena_free_after(arena_, late);
  EXPECT_EQ(arena_->chunk_list->next, nullptr);
}

using ArenaDeathTest = Arena;

TEST_F(ArenaDeathTest, FreeAfterAForeignBlockAborts) {
  static char elsewhere[16];
  EXPECT_DEATH(chunk_arena_free_after(arena_, elsewhere), "");
  EXPECT_DEATH(chunk_arena_free_block(arena_, elsewhere), "");
  // Larger than a whole small chunk, so it has its own. Such a chunk is recognised by the exact
  // start of its block; 8 bytes further in counts as foreign.
  char *big_a = alloc(5000);
  EXPECT_DEATH(chunk_arena_free_after(arena_, big_a + 8), "");
}

}  // namespace
