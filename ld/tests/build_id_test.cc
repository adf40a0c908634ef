// Build identifiers: the published MD5 and SHA-1 test vectors (whole and
// fed in uneven pieces), the sizes of the styles, the hexadecimal style,
// and a note whose identifier cannot be computed.
#include "ld/build_id.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Two lowercase digits a byte keep leading zeros, so bytes 0x0a 0xff give "0aff". The digests are
// compared as text, and a failed expectation prints both values.
std::string hex(const uint8_t *bytes, size_t size) {
  std::string out;
  // One byte takes two digits and the terminator, three of the four characters.
  char b[4];
  for (size_t i = 0; i < size; ++i) {
    std::snprintf(b, sizeof b, "%02x", bytes[i]);
    out += b;
  }
  return out;
}

// A null md5 or sha1 marks a text without an expected value for that algorithm; the tests skip
// that half.
struct digest_case {
  const char *name;
  std::string input;
  const char *md5;
  const char *sha1;
};

// RFC 1321 appendix A.5 and FIPS 180-1 appendix A/B; the 56-byte text puts
// the length into a second padding block.
const digest_case digest_cases[] = {
    {"empty", "", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"message_digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0", nullptr},
    {"digits80", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", nullptr},
    {"two_blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", nullptr,
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"million_a", std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
     "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
};

class digests : public ::testing::TestWithParam<digest_case> {};

TEST_P(digests, WholeBuffer) {
  const digest_case &c = GetParam();
  // Sized for SHA-1's 20 bytes. MD5 fills the first 16, and the comparison stops there.
  uint8_t out[20];
  if (c.md5 != nullptr) {
    md5_digest_buffer(c.input.data(), c.input.size(), out);
    EXPECT_EQ(hex(out, 16), c.md5);
  }
  if (c.sha1 != nullptr) {
    sha1_digest_buffer(c.input.data(), c.input.size(), out);
    EXPECT_EQ(hex(out, 20), c.sha1);
  }
}

// Pieces of 1, 63, 65 and 7 bytes cross every buffering path.
TEST_P(digests, UnevenPieces) {
  const digest_case &c = GetParam();
  // Both algorithms work on 64-byte blocks. The running totals are 1, 64, 129 and 136: a block
  // filled exactly from a partial one, a piece longer than a block, and a rest left in the buffer.
  const size_t pieces[] = {1, 63, 65, 7};
  auto feed = [&](void (*add)(const void *, size_t, void *), digest_state *s) {
    size_t at = 0;
    // The size is tested before the first piece, so the empty input makes no add call and the
    // digest is finished straight from the initial state.
    for (size_t i = 0; at < c.input.size(); ++i) {
      // The last piece is cut to what is left: "message digest" (14 bytes) goes in as 1 and then
      // 13.
      size_t n = std::min(pieces[i % 4], c.input.size() - at);
      add(c.input.data() + at, n, s);
      at += n;
    }
  };
  digest_state s;
  uint8_t out[20];
  if (c.md5 != nullptr) {
    md5_init_state(&s);
    feed(md5_add_bytes, &s);
    md5_finish_digest(&s, out);
    EXPECT_EQ(hex(out, 16), c.md5);
  }
  if (c.sha1 != nullptr) {
    // The state still holds the finished MD5 run, so it has to be initialised again before SHA-1
    // bytes go in.
    sha1_init_state(&s);
    feed(sha1_add_bytes, &s);
    sha1_finish_digest(&s, out);
    EXPECT_EQ(hex(out, 20), c.sha1);
  }
}

// The case names become test names, so they must be unique and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ld, digests, ::testing::ValuesIn(digest_cases),
                         [](const auto &c) { return std::string(c.param.name); });

TEST(build_id, StreamFormsReadTheWholeStream) {
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // 10000 bytes are 156 blocks of 64 and 16 bytes more, so the stream ends inside a block.
  std::string text(10000, 'a');
  std::fwrite(text.data(), 1, text.size(), f);
  // The position is at the end after the write; without the rewind the digest would cover no
  // bytes.
  std::rewind(f);
  uint8_t stream_digest[20], buffer_digest[20];
  ASSERT_EQ(sha1_digest_stream(f, stream_digest), 0);
  sha1_digest_buffer(text.data(), text.size(), buffer_digest);
  EXPECT_EQ(hex(stream_digest, 20), hex(buffer_digest, 20));
  std::fclose(f);
}

struct size_case {
  const char *style;
  size_t size;
};

// Hex styles count digit pairs and skip '-' and ':', so "0x01-23:45-67" gives 4. An odd digit
// count ("0x123", "0x01-2"), a non-digit or an unknown name gives 0. Style names are
// case-sensitive, hex digits are not.
const size_case size_cases[] = {
    {"md5", 16},  {"sha1", 20}, {"uuid", 16}, {"0x", 0},  {"0x0123", 2}, {"0x01-23:45-67", 4},
    {"0x123", 0}, {"0xzz", 0},  {"foo", 0},   {"MD5", 0}, {"0x0a0B", 2}, {"0x01-2", 0},
};

class build_id_sizes : public ::testing::TestWithParam<size_case> {};

TEST_P(build_id_sizes, Size) { EXPECT_EQ(build_id_size(GetParam().style), GetParam().size); }

INSTANTIATE_TEST_SUITE_P(ld, build_id_sizes, ::testing::ValuesIn(size_cases),
                         [](const auto &c) { return testsupport::param_name(c.param.style); });

// Validity looks no further than the 0x prefix; a malformed hex string shows up later as size 0,
// as "0xzz" does in size_cases.
TEST(build_id, ValidStylesIncludeAnyHexPrefix) {
  EXPECT_TRUE(build_id_style_is_valid("md5"));
  EXPECT_TRUE(build_id_style_is_valid("0xnot-checked-here"));
  EXPECT_FALSE(build_id_style_is_valid("sha256"));
}

TEST(build_id, MixedCaseHexGivesTheSameBytes) {
  uint8_t upper[3], lower[3];
  ASSERT_TRUE(compute_build_id(nullptr, "0xAB:cD-eF", nullptr, upper, 3));
  ASSERT_TRUE(compute_build_id(nullptr, "0xabcdef", nullptr, lower, 3));
  EXPECT_EQ(hex(upper, 3), "abcdef");
  EXPECT_EQ(hex(lower, 3), "abcdef");
}

// Both calls get identical arguments, so the identifier must not be a function of them.
TEST(build_id, UuidDiffersFromRunToRun) {
  uint8_t a[16], b[16];
  ASSERT_TRUE(compute_build_id(nullptr, "uuid", nullptr, a, 16));
  ASSERT_TRUE(compute_build_id(nullptr, "uuid", nullptr, b, 16));
  EXPECT_NE(hex(a, 16), hex(b, 16));
}

// Stands in for the walk over the output's contents. It ignores the file, so the tests can pass
// null, and the expected digest is the known one of "abc".
bool feed_abc(vof *, void (*sink)(const void *, size_t, void *), void *state) {
  sink("abc", 3, state);
  return true;
}

// Fails after some bytes have reached the sink, so the digest state is already in use when the
// failure is returned.
bool fail_checksum(vof *, void (*sink)(const void *, size_t, void *), void *state) {
  sink("ab", 2, state);
  return false;
}

TEST(build_id_note, HeaderInOutputByteOrderThenDigest) {
  std::vector<uint8_t> note;
  // 32 bytes are three 4-byte header words, the 4-byte name and the 16-byte MD5.
  ASSERT_TRUE(build_id_note_bytes(nullptr, "md5", feed_abc, 32, true, &note));
  ASSERT_EQ(note.size(), 32u);
  // The words are the name size 4, the identifier size 0x10 and the note type 3; the name "GNU"
  // with its terminator follows.
  EXPECT_EQ(hex(note.data(), 16), "000000040000001000000003474e5500");
  EXPECT_EQ(hex(note.data() + 16, 16), "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_TRUE(build_id_note_bytes(nullptr, "md5", feed_abc, 32, false, &note));
  // Byte order affects just the three words, so the comparison stops after 12 bytes.
  EXPECT_EQ(hex(note.data(), 12), "040000001000000003000000");
}

// An odd identifier leaves zeros up to the section's 4-byte padding.
TEST(build_id_note, HexStyleIsPaddedToTheSectionSize) {
  std::vector<uint8_t> note;
  // 16 bytes of header and name, 5 of identifier and 3 of padding make 24. The size word stays 5,
  // not 8. A hex style needs no checksum function.
  ASSERT_TRUE(build_id_note_bytes(nullptr, "0x0102030405", nullptr, 24, true, &note));
  EXPECT_EQ(hex(note.data() + 4, 4), "00000005");
  EXPECT_EQ(hex(note.data() + 16, 8), "0102030405000000");
}

// A failed checksum must not leave a note of stale bytes to be written.
TEST(build_id_note, FailedChecksumGivesNoNote) {
  // Recognisable old contents: the vector must come back with the same size and bytes after a
  // failure.
  std::vector<uint8_t> note(3, 0xee);
  EXPECT_FALSE(build_id_note_bytes(nullptr, "sha1", fail_checksum, 36, true, &note));
  EXPECT_EQ(note, std::vector<uint8_t>(3, 0xee));
  // Unlike a hex style, md5 has to read the contents, so a null checksum function is a failure.
  EXPECT_FALSE(build_id_note_bytes(nullptr, "md5", nullptr, 32, true, &note));
  // A section too small for the identifier is refused, not overrun.
  EXPECT_FALSE(build_id_note_bytes(nullptr, "sha1", feed_abc, 20, true, &note));
}

}  // namespace
