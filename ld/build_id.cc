// Build identifiers and the two digests they use (RFC 1321 MD5, FIPS 180-1
// SHA-1).  The note is filled after the output is written, from a digest
// of what was written; an identifier that cannot be computed fails the
// link instead of leaving the note's bytes as they happen to be.
#include "ld/build_id.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/ld.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/section.h"

namespace {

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
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
}

// ------------------------------------------------------------------ SHA-1

void sha1_block(uint32_t *h, const uint8_t *block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) w[i] = load_be32(block + 4 * i);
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

// "0x" and then digit pairs, with "-" and ":" between them; -1 on anything else.
long hex_style_bytes(const char *style) {
  if (std::strncmp(style, "0x", 2) != 0) return -1;
  long count = 0;
  for (const char *p = style + 2; *p != '\0';) {
    if (*p == '-' || *p == ':') {
      ++p;
      continue;
    }
    if (build_id_hex_digit(p[0]) < 0 || build_id_hex_digit(p[1]) < 0) return -1;
    p += 2;
    ++count;
  }
  return count;
}

vof_section *first_elf_input_with_sections() {
  for (input_statement *f = the_link().statements.loaded_file_chain.head; f != nullptr;
       f = f->next_loaded)
    if (f->the_file != nullptr && vof_flavour_of(f->the_file) == FLAVOUR_ELF &&
        f->the_file->first_section != nullptr)
      return f->the_file->first_section;
  return nullptr;
}

}  // namespace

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

void md5_add_blocks(const void *data, size_t length, digest_state *state) {
  md5_add_bytes(data, length - length % 64, state);
}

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

int build_id_hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool build_id_style_is_valid(const char *style) {
  return std::strcmp(style, "md5") == 0 || std::strcmp(style, "sha1") == 0 ||
         std::strcmp(style, "uuid") == 0 || std::strncmp(style, "0x", 2) == 0;
}

size_t build_id_size(const char *style) {
  if (std::strcmp(style, "md5") == 0 || std::strcmp(style, "uuid") == 0) return 16;
  if (std::strcmp(style, "sha1") == 0) return 20;
  long count = hex_style_bytes(style);
  return count > 0 ? static_cast<size_t>(count) : 0;
}

bool compute_build_id(vof *file, const char *style, build_id_checksum_fn checksum, uint8_t *id,
                      size_t size) {
  if (std::strcmp(style, "md5") == 0 || std::strcmp(style, "sha1") == 0) {
    bool md5 = style[0] == 'm';
    digest_state state;
    if (md5)
      md5_init_state(&state);
    else
      sha1_init_state(&state);
    if (checksum == nullptr || !checksum(file, md5 ? md5_add_bytes : sha1_add_bytes, &state))
      return false;
    uint8_t digest[20];
    if (md5)
      md5_finish_digest(&state, digest);
    else
      sha1_finish_digest(&state, digest);
    std::memcpy(id, digest, size < (md5 ? 16u : 20u) ? size : (md5 ? 16u : 20u));
    return true;
  }
  if (std::strcmp(style, "uuid") == 0) {
    int fd = open("/dev/urandom", O_RDONLY);
    if (fd < 0) return false;
    ssize_t got = read(fd, id, size);
    close(fd);
    return got == static_cast<ssize_t>(size);
  }
  // Styles were checked with build_id_size before the output was laid out.
  if (hex_style_bytes(style) != static_cast<long>(size)) ld_abort();
  uint8_t *out = id;
  for (const char *p = style + 2; *p != '\0';) {
    if (*p == '-' || *p == ':') {
      ++p;
      continue;
    }
    *out++ = static_cast<uint8_t>(build_id_hex_digit(p[0]) << 4 | build_id_hex_digit(p[1]));
    p += 2;
  }
  return true;
}

bool build_id_note_bytes(vof *file, const char *style, build_id_checksum_fn checksum,
                         size_t section_size, bool big_endian, std::vector<uint8_t> *note) {
  size_t id_size = build_id_size(style);
  if (id_size == 0 || section_size < 16 + id_size) return false;
  std::vector<uint8_t> bytes(section_size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    if (big_endian)
      store_be32(bytes.data() + at, v);
    else
      store_le32(bytes.data() + at, v);
  };
  put32(0, 4);
  put32(4, static_cast<uint32_t>(id_size));
  put32(8, 3);  // NT_GNU_BUILD_ID
  std::memcpy(bytes.data() + 12, "GNU", 4);
  if (!compute_build_id(file, style, checksum, bytes.data() + 16, id_size)) return false;
  *note = std::move(bytes);
  return true;
}

void add_build_id_section() {
  link_run &link = the_link();
  if (link.emulation.build_id_style.empty()) return;
  vof_section *first = first_elf_input_with_sections();
  if (first == nullptr) {
    link.emulation.build_id_style.clear();
    return;
  }
  size_t size = build_id_size(link.emulation.build_id_style.c_str());
  if (size == 0) {
    ld_report("%P: warning: unrecognized --build-id style ignored.\n");
    link.emulation.build_id_style.clear();
    return;
  }
  vof_section *s = vof_new_section_with_flags(
      first->owner, ".note.gnu.build-id",
      ALLOC | LOAD | READONLY | DATA | CONTENTS_IN_MEMORY | CREATED_BY_LINKER);
  if (s == nullptr || !vof_elf_set_section_type(s, 7 /* SHT_NOTE */) ||
      !vof_elf_set_build_id_writer(link.link_info.output_file, write_build_id_note,
                                   link.emulation.build_id_style.c_str(), s)) {
    ld_report("%P: warning: Cannot create .note.gnu.build-id section, --build-id ignored.\n");
    link.emulation.build_id_style.clear();
    return;
  }
  s->alignment_power = 2;
  // Notes are padded to 4 bytes; an identifier of odd length would leave
  // the section a malformed note otherwise.
  s->size = (16 + size + 3) & ~size_t{3};
}

bool write_build_id_note(vof *output) {
  const char *style = nullptr;
  vof_section *s = nullptr;
  if (!vof_elf_build_id_note(output, &style, &s) || s == nullptr || style == nullptr) return true;
  vof_section *o = s->output_section;
  if (o == nullptr || vof_is_abs_section(o)) {
    ld_report("%P: warning: .note.gnu.build-id section discarded, --build-id ignored.\n");
    return true;
  }
  std::vector<uint8_t> note;
  bool big = output->vector->data_byte_order == ENDIAN_BIG;
  if (!build_id_note_bytes(output, style, vof_elf_checksum_contents, static_cast<size_t>(s->size),
                           big, &note)) {
    ld_report("%X%P: cannot compute the %s build ID of %B\n", style, output);
    return false;
  }
  if (o->contents != nullptr && (o->flags & CONTENTS_IN_MEMORY) != 0 &&
      s->output_offset + note.size() <= o->size)
    std::memcpy(o->contents + s->output_offset, note.data(), note.size());
  if (vof_set_file_position(output, o->file_offset + static_cast<file_ptr>(s->output_offset),
                            SEEK_SET) != 0)
    return false;
  return vof_write_bytes(note.data(), static_cast<int64_t>(note.size()), output) ==
         static_cast<int64_t>(note.size());
}
