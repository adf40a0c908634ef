// Compressed sections with the "ZLIB" header: decompression on whole-section
// reads, headers that lie about their size, sections larger than their file,
// and compression on output.
#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "vof/compress.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// The buffer starts at compressBound, zlib's worst case, so compress cannot run out of room. It
// then sets size to the bytes really written, and the resize cuts the unused end, which would
// otherwise follow the stream as stray zeros.
std::string deflate_bytes(const std::string &input) {
  uLongf size = compressBound(input.size());
  std::string out(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef *>(out.data()), &size,
                     reinterpret_cast<const Bytef *>(input.data()), input.size()),
            Z_OK);
  out.resize(size);
  return out;
}

// Twelve bytes: the four letters, then the uncompressed size with its highest byte first. For 1000
// (0x3e8) the size is six zero bytes, then 03 and e8. The size need not match the data, which lets
// tests write a false one.
std::string zlib_header(uint64_t size) {
  std::string h = "ZLIB";
  for (int shift = 56; shift >= 0; shift -= 8) h += static_cast<char>(size >> shift);
  return h;
}

// Repeats "abcdefg" and always starts at 'a'. Two patterns joined therefore differ from one long
// one: pattern(300) ends on 'f', and the next begins again at 'a' instead of 'g', so a wrong join
// shows.
std::string pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 7);
  return s;
}

// Opens the bytes as a raw binary file whose one section gets `name`.
struct opened {
  explicit opened(const std::string &bytes, const char *name = ".zdebug_info") : f(bytes) {
    file = vof_open_for_reading(f.path(), "binary");
    EXPECT_NE(file, nullptr);
    EXPECT_TRUE(vof_test_format(file, vof_object));
    section = file->first_section;
    vof_section_rename(section, name);
  }
  // The body runs before the members are destroyed, so the file is closed while the temp_file
  // still exists.
  ~opened() { vof_close_without_writing(file); }
  temp_file f;
  vof *file = nullptr;
  vof_section *section = nullptr;
};

TEST(Decompress, ZlibHeaderReadsTheWholeSection) {
  std::string text = pattern(1000);
  opened o(zlib_header(1000) + deflate_bytes(text));
  // Set to a nonzero value so that the 0 expected below proves the init call resets it.
  o.section->alignment_power = 4;
  EXPECT_TRUE(vof_is_section_compressed(o.file, o.section));
  ASSERT_TRUE(vof_init_section_decompress_status(o.file, o.section));
  // The size already comes from the header here, while the data is still waiting to be
  // decompressed.
  EXPECT_EQ(o.section->size, 1000u);
  EXPECT_EQ(o.section->alignment_power, 0u);
  EXPECT_EQ(o.section->compress_status, COMPRESS_PENDING);
  uint8_t *buffer = nullptr;
  ASSERT_TRUE(vof_get_full_section_contents(o.file, o.section, &buffer));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 1000), text);
  vof_keep_section_contents(o.section, buffer);
  EXPECT_EQ(o.section->compress_status, COMPRESS_DONE);
  uint8_t *copy = nullptr;
  ASSERT_TRUE(vof_get_full_section_contents(o.file, o.section, &copy));
  EXPECT_EQ(memcmp(copy, buffer, 1000), 0);
  free(copy);
  free(buffer);
  // The test freed the buffer itself, so the section must not still point at it when the
  // destructor closes the file.
  o.section->contents = nullptr;
}

TEST(Decompress, ConcatenatedStreamsAndShortData) {
  std::string a = pattern(300), b = pattern(200);
  // One header covers both streams: 300 + 200 = 500 bytes, so reading must go on after the first
  // stream ends.
  opened two(zlib_header(500) + deflate_bytes(a) + deflate_bytes(b));
  ASSERT_TRUE(vof_init_section_decompress_status(two.file, two.section));
  uint8_t *buffer = nullptr;
  ASSERT_TRUE(vof_get_full_section_contents(two.file, two.section, &buffer));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 500), a + b);
  free(buffer);

  // The header promises 600 bytes and the stream yields 300. The init call accepts this; the
  // shortfall only shows when the data is decompressed, and the caller's pointer stays null.
  opened short_data(zlib_header(600) + deflate_bytes(a));
  ASSERT_TRUE(vof_init_section_decompress_status(short_data.file, short_data.section));
  buffer = nullptr;
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_get_full_section_contents(short_data.file, short_data.section, &buffer));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_EQ(buffer, nullptr);
}

TEST(Decompress, LyingSizeIsRefusedBeforeAllocating) {
  // Claims 2^40 bytes from a stream of a hundred, refused from the header alone.
  opened o(zlib_header(1ull << 40) + deflate_bytes(pattern(100)));
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_init_section_decompress_status(o.file, o.section));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_EQ(o.section->compress_status, COMPRESS_NONE);
  // A state set up by hand is checked again at read time.
  o.section->compressed_size = o.section->size;
  o.section->size = 1ull << 40;
  o.section->compress_status = COMPRESS_PENDING;
  uint8_t *buffer = nullptr;
  EXPECT_FALSE(vof_get_full_section_contents(o.file, o.section, &buffer));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

TEST(Decompress, StringTableStartingWithZlibIsNotCompressed) {
  // The length is given because the text holds a zero byte: 8 + 1 + 12 + 1 = 22. After "ZLIB" come
  // letters where a size would stand, so the four letters alone do not make a section compressed.
  opened o(std::string("ZLIBRARY\0more strings\0", 22), ".debug_str");
  EXPECT_EQ(o.section->size, 22u);
  EXPECT_FALSE(vof_is_section_compressed(o.file, o.section));
  // Without the four letters the error is wrong_format, unlike the bad_value for a false size.
  opened not_zlib("plain bytes here", ".zdebug_info");
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_init_section_decompress_status(not_zlib.file, not_zlib.section));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
}

TEST(FullContents, SectionLargerThanFileIsRefused) {
  opened o("sixteen bytes...", ".data");
  o.section->size = 1ull << 40;
  uint8_t *buffer = nullptr;
  testing::internal::CaptureStderr();
  bool ok = vof_get_full_section_contents(o.file, o.section, &buffer);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ok);
  // The file is short: no allocation was tried, so none failed.
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_NE(out.find("section size (0x10000000000 bytes) is larger than file size (0x10 bytes)"),
            std::string::npos);
  EXPECT_NE(out.find("(.data)"), std::string::npos);
}

TEST(Compress, IncompressibleDataStaysAsItIs) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  file->flags |= COMPRESS;
  vof_section *s = vof_new_section_with_flags(file, ".debug_info", DEBUGGING);
  // Ten bytes are fewer than the 12-byte header alone, so no compressed form can be smaller.
  ASSERT_TRUE(vof_set_section_size(s, 10));
  auto *buffer = static_cast<uint8_t *>(malloc(10));
  memcpy(buffer, "0123456789", 10);
  ASSERT_TRUE(vof_compress_section(file, s, buffer));
  EXPECT_EQ(s->compress_status, COMPRESS_NONE);
  EXPECT_EQ(s->contents, buffer);
  EXPECT_EQ(s->size, 10u);
  // The section held this very buffer, not a copy, so its pointer is cleared after the free and
  // before the close.
  free(buffer);
  s->contents = nullptr;
  EXPECT_TRUE(vof_close_file(file));
}

TEST(Compress, RepetitiveDataShrinks) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  file->flags |= COMPRESS;
  vof_section *s = vof_new_section_with_flags(file, ".debug_info", DEBUGGING);
  ASSERT_TRUE(vof_set_section_size(s, 4000));
  auto *buffer = static_cast<uint8_t *>(malloc(4000));
  memset(buffer, 'x', 4000);
  // The return value is the uncompressed size, while the section's own size becomes the compressed
  // one.
  EXPECT_EQ(vof_compress_section_contents(file, s, buffer, 4000), 4000u);
  EXPECT_EQ(s->compress_status, COMPRESS_DONE);
  EXPECT_LT(s->size, 200u);
  // The size counts the 12-byte header too, so it must exceed 12.
  EXPECT_GT(s->size, 12u);
  EXPECT_TRUE(vof_close_file(file));
}

TEST(Compress, WrongStateIsInvalidOperation) {
  opened o("abcdef", ".debug_info");
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_compress_section(o.file, o.section, nullptr));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

}  // namespace
