// The two digests of RFC 1321 (MD5) and FIPS 180-1 (SHA-1) over one block
// engine: the linker's build identifiers and the preprocessor's
// precompiled-header file table use them.
#include "libmoru/digest.h"

#include <cstring>

namespace {

// Hashes bytes in 64-byte blocks, with MD5 and SHA-1 differing in their block function, start
// words and byte order. A state must go through init, then calls of add in message order, then
// finish once; add_bytes carries an incomplete block in the state's buffer from call to call, and
// finish pads it before the digest is written out. The buffer and stream functions run that
// sequence on a local state.
uint32_t rotate_left(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

uint32_t load_le32(const uint8_t *p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint32_t load_be32(const uint8_t *p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
void store_le32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void store_be32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// ------------------------------------------------------------------ MD5

constexpr uint32_t md5_sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four shifts per round, picked by round * 4 + i % 4, so i = 21 uses entry 5, which is 9. Entries
// must stay within 1 to 31, since rotate_left also shifts by 32 - n and a shift by 32 is
// undefined.
constexpr unsigned md5_shifts[16] = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

void md5_block(uint32_t *h, const uint8_t *block) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = load_le32(block + 4 * i);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
  for (unsigned i = 0; i < 64; ++i) {
    uint32_t f;
    unsigned g;
    unsigned round = i / 16;
    if (round == 0) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (round == 1) {
      f = (d & b) | (~d & c);
      // Each round visits the 16 message words in another order; here i = 16, 17, 18 read words 1,
      // 6, 11.
      g = (5 * i + 1) % 16;
    } else if (round == 2) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    uint32_t next = b + rotate_left(a + f + md5_sines[i] + m[g], md5_shifts[round * 4 + i % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  // The result of the rounds is added to the old words modulo 2^32, so h has to stay untouched
  // until the rounds are over.
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
}

// ------------------------------------------------------------------ SHA-1

void sha1_block(uint32_t *h, const uint8_t *block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) w[i] = load_be32(block + 4 * i);
  // A new word needs only earlier ones: w[16] comes from w[13], w[8], w[2] and w[0].
  for (int i = 16; i < 80; ++i) w[i] = rotate_left(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5a827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ed9eba1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8f1bbcdc;
    } else {
      f = b ^ c ^ d;
      k = 0xca62c1d6;
    }
    uint32_t t = rotate_left(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = rotate_left(b, 30);
    b = a;
    a = t;
  }
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}

using block_fn = void (*)(uint32_t *, const uint8_t *);

// Keeps pending below 64 between calls. With 60 bytes pending and 10 more arriving, 4 complete the
// buffered block, which is hashed first to keep message order, and the last 6 become the new
// pending bytes.
void add_bytes(digest_state *s, const uint8_t *data, size_t length, block_fn block) {
  s->total += length;
  if (s->pending != 0) {
    size_t take = 64 - s->pending < length ? 64 - s->pending : length;
    std::memcpy(s->buffer + s->pending, data, take);
    s->pending += take;
    data += take;
    length -= take;
    if (s->pending < 64) return;
    block(s->words, s->buffer);
    s->pending = 0;
  }
  // Whole blocks straight from the caller's data.
  for (; length >= 64; data += 64, length -= 64) block(s->words, data);
  if (length != 0) std::memcpy(s->buffer, data, length);
  s->pending = length;
}

void finish(digest_state *s, block_fn block, bool big_endian_count) {
  uint64_t bits = s->total * 8;
  size_t used = s->pending;
  s->buffer[used++] = 0x80;
  // The 8-byte bit count must end a block. 55 pending bytes make used 56 and fit in one block; 56
  // make it 57, so the padding runs into a second block and needs the buffer's full 128 bytes.
  size_t padded = used <= 56 ? 64 : 128;
  std::memset(s->buffer + used, 0, padded - 8 - used);
  for (int i = 0; i < 8; ++i) {
    unsigned shift = big_endian_count ? 56 - 8 * i : 8 * i;
    s->buffer[padded - 8 + i] = static_cast<uint8_t>(bits >> shift);
  }
  block(s->words, s->buffer);
  if (padded == 128) block(s->words, s->buffer + 64);
  s->pending = 0;
}

// N cannot be deduced, because an array parameter is really a pointer, so the callers spell it
// out. Reading starts at the stream's current position; a read error returns 1 and leaves result
// unwritten.
template <size_t N>
int digest_stream(FILE *stream, uint8_t *result, void (*init)(digest_state *),
                  void (*add)(const void *, size_t, void *),
                  void (*finish_fn)(digest_state *, uint8_t[N])) {
  digest_state state;
  init(&state);
  uint8_t block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, stream)) > 0) add(block, got, &state);
  if (std::ferror(stream)) return 1;
  finish_fn(&state, result);
  return 0;
}

}  // namespace

// Clearing the whole state also resets total and pending, so a used state can be initialised
// again.
void md5_init_state(digest_state *s) {
  *s = digest_state{};
  s->words[0] = 0x67452301;
  s->words[1] = 0xefcdab89;
  s->words[2] = 0x98badcfe;
  s->words[3] = 0x10325476;
}

void md5_add_bytes(const void *data, size_t length, void *state) {
  add_bytes(static_cast<digest_state *>(state), static_cast<const uint8_t *>(data), length,
            md5_block);
}

// Only whole blocks are added: of 130 bytes, 128 go in and the last 2 are left out.
void md5_add_blocks(const void *data, size_t length, digest_state *state) {
  md5_add_bytes(data, length - length % 64, state);
}

// Writes the chaining words as they stand, without padding, so pending bytes are not reflected
// until md5_finish_digest has run.
void md5_read_digest(const digest_state *s, uint8_t result[16]) {
  for (int i = 0; i < 4; ++i) store_le32(result + 4 * i, s->words[i]);
}

void md5_finish_digest(digest_state *s, uint8_t result[16]) {
  finish(s, md5_block, false);
  md5_read_digest(s, result);
}

void md5_digest_buffer(const void *data, size_t length, uint8_t result[16]) {
  digest_state s;
  md5_init_state(&s);
  md5_add_bytes(data, length, &s);
  md5_finish_digest(&s, result);
}

int md5_digest_stream(FILE *stream, uint8_t result[16]) {
  return digest_stream<16>(stream, result, md5_init_state, md5_add_bytes, md5_finish_digest);
}

void sha1_init_state(digest_state *s) {
  *s = digest_state{};
  s->words[0] = 0x67452301;
  s->words[1] = 0xefcdab89;
  s->words[2] = 0x98badcfe;
  s->words[3] = 0x10325476;
  s->words[4] = 0xc3d2e1f0;
}

void sha1_add_bytes(const void *data, size_t length, void *state) {
  add_bytes(static_cast<digest_state *>(state), static_cast<const uint8_t *>(data), length,
            sha1_block);
}

void sha1_add_blocks(const void *data, size_t length, digest_state *state) {
  sha1_add_bytes(data, length - length % 64, state);
}

void sha1_read_digest(const digest_state *s, uint8_t result[20]) {
  for (int i = 0; i < 5; ++i) store_be32(result + 4 * i, s->words[i]);
}

void sha1_finish_digest(digest_state *s, uint8_t result[20]) {
  // SHA-1 stores the bit count and its words high byte first, unlike MD5.
  finish(s, sha1_block, true);
  sha1_read_digest(s, result);
}

void sha1_digest_buffer(const void *data, size_t length, uint8_t result[20]) {
  digest_state s;
  sha1_init_state(&s);
  sha1_add_bytes(data, length, &s);
  sha1_finish_digest(&s, result);
}

int sha1_digest_stream(FILE *stream, uint8_t result[20]) {
  return digest_stream<20>(stream, result, sha1_init_state, sha1_add_bytes, sha1_finish_digest);
}
