// The ELF compression header: its size by class, decompression through it,
// unknown compression types, and the conversion of the header when a section
// is copied between files of different ELF classes.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

#include "tests/support/elf_builder.h"
#include "vof/elf/elf_vof.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// The ELF section flag that says the contents begin with a compression header. elf_with_debug sets
// it on .debug_info; without it the header would count as ordinary section data.
constexpr uint32_t shf_compressed = 0x800;

// Gives the zlib stream of input. compressBound returns the worst-case length, so the output
// buffer has room even for input that doesn't shrink.
std::string deflate_bytes(const std::string &input) {
  uLongf size = compressBound(input.size());
  std::string out(size, '\0');
  // size goes in as the room in out and comes back as the number of bytes written, which the
  // resize below needs to drop the unused tail.
  EXPECT_EQ(compress(reinterpret_cast<Bytef *>(out.data()), &size,
                     reinterpret_cast<const Bytef *>(input.data()), input.size()),
            Z_OK);
  out.resize(size);
  return out;
}

// Repeats the seven letters a to g, so pattern(9) is "abcdefgab". Such text deflates well, and
// content shifted by anything but a multiple of seven doesn't compare equal.
std::string pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 7);
  return s;
}

// An ELFCLASS32 header is three 32-bit words, 12 bytes, with data right behind it. size is the
// length after decompression, not data.size().
std::vector<uint8_t> chdr32(uint32_t type, uint32_t size, uint32_t align, const std::string &data) {
  std::vector<uint8_t> out = testsupport::ElfBuilder::words({type, size, align});
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// An ELFCLASS64 header takes 24 bytes: the type, a reserved zero word, then size and align as
// 64-bit values with the high half first. A size of 1 << 32 becomes the words 1 and 0.
std::vector<uint8_t> chdr64(uint32_t type, uint64_t size, uint64_t align, const std::string &data) {
  std::vector<uint8_t> out = testsupport::ElfBuilder::words(
      {type, 0, static_cast<uint32_t>(size >> 32), static_cast<uint32_t>(size),
       static_cast<uint32_t>(align >> 32), static_cast<uint32_t>(align)});
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Keeps an input file on disk and open for one test. The destructor's body runs before the members
// are destroyed, so the file is closed while f still exists. section belongs to file and must not
// be used after e is gone.
struct elf_with_debug {
  explicit elf_with_debug(uint32_t type, const std::string &text)
      : f([&] {
          testsupport::ElfBuilder builder;
          builder.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x01000000}));
          // The payload is zlib's whatever type says, so a type other than 1 changes only the
          // header. The recorded size is that of the plain text.
          builder.add_progbits(
              ".debug_info", shf_compressed,
              chdr32(type, static_cast<uint32_t>(text.size()), 1, deflate_bytes(text)), 4);
          return builder.build().as_string();
        }()) {
    file = vof_open_for_reading(f.path(), nullptr);
    // ASSERT macros can't be used in a constructor, so a failure here doesn't stop the test. That
    // is why each test checks section for null before using it.
    EXPECT_TRUE(vof_test_format(file, vof_object));
    section = vof_section_by_name(file, ".debug_info");
  }
  ~elf_with_debug() { vof_close_without_writing(file); }
  temp_file f;
  vof *file = nullptr;
  vof_section *section = nullptr;
};

TEST(ElfCompression, HeaderSizeAndDecompression) {
  std::string text = pattern(700);
  elf_with_debug e(1, text);
  ASSERT_NE(e.section, nullptr);
  EXPECT_EQ(vof_compression_header_size(e.file, e.section), 12);
  // Opening the file may already have prepared the section for decompression. Only when it hasn't
  // is that done here, so both paths reach the checks below in the same state.
  if (e.section->compress_status == COMPRESS_NONE) {
    EXPECT_TRUE(vof_is_section_compressed(e.file, e.section));
    ASSERT_TRUE(vof_init_section_decompress_status(e.file, e.section));
  }
  // Once decompression is set up, size is the plain length from the header and no longer the
  // stored length.
  EXPECT_EQ(e.section->size, 700u);
  uint8_t *buffer = nullptr;
  ASSERT_TRUE(vof_get_full_section_contents(e.file, e.section, &buffer));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 700), text);
  free(buffer);
}

TEST(ElfCompression, UnknownCompressionTypeIsWrongFormat) {
  elf_with_debug e(2, pattern(64));
  ASSERT_NE(e.section, nullptr);
  EXPECT_EQ(e.section->compress_status, COMPRESS_NONE);
  int header_size = 0;
  vof_size_type size = 0;
  unsigned align = 0;
  // The longer query still answers true for an unknown type and reports it through a header size
  // of -1, while the plain query below answers false.
  EXPECT_TRUE(
      vof_is_section_compressed_with_header(e.file, e.section, &header_size, &size, &align));
  EXPECT_EQ(header_size, -1);
  EXPECT_FALSE(vof_is_section_compressed(e.file, e.section));
  // Cleared first, so that the error checked afterwards can only come from the call in between.
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_init_section_decompress_status(e.file, e.section));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  // Recompressing such a section for a copy fails instead of ending the process.
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_prepare_section_compression(e.file, e.section));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

// The SPARC vector made to claim ELFCLASS64, so that copies between classes
// can be tried without a 64-bit vector in the build.
struct class64_vector {
  // sizes, backend and vector are copied from the SPARC ones and linked to each other by address.
  // A copied class64_vector would still point into the object it was copied from, so use it in
  // place and keep it alive while a file uses its vector.
  class64_vector() {
    const auto *elf32 = static_cast<const vof_elf_backend *>(sparc_elf32_vec.backend);
    sizes = *elf32->size_info;
    sizes.elfclass = 2;
    sizes.arch_size = 64;
    backend = *elf32;
    backend.size_info = &sizes;
    vector = sparc_elf32_vec;
    vector.backend = &backend;
  }
  vof_elf_size_info sizes;
  vof_elf_backend backend;
  vof_format_vector vector;
};

TEST(ElfClassConversion, SizeFollowsTheHeaderOfTheInputClass) {
  elf_with_debug e(1, pattern(100));
  ASSERT_NE(e.section, nullptr);
  class64_vector wide;
  vof *out64 = vof_test::new_object(&wide.vector);
  vof *out32 = vof_test::new_object(&sparc_elf32_vec);
  vof *raw = vof_test::new_object(&binary_vec);

  // 100 - 12 + 24 = 112: the payload of 88 bytes keeps its length and only the header grows.
  EXPECT_EQ(vof_converted_section_size(e.file, e.section, out64, 100), 112u);
  EXPECT_EQ(vof_converted_section_size(e.file, e.section, out32, 100), 100u);  // same class
  EXPECT_EQ(vof_converted_section_size(e.file, e.section, raw, 100), 100u);    // not ELF
  // With DECOMPRESS set on the input, no header conversion is counted, and the size comes back
  // unchanged even for the other class.
  e.file->flags |= DECOMPRESS;
  EXPECT_EQ(vof_converted_section_size(e.file, e.section, out64, 100), 100u);
  e.file->flags &= ~DECOMPRESS;

  // The same file read as ELFCLASS64 carries a 24-byte header, which shrinks.
  e.file->vector = &wide.vector;
  EXPECT_EQ(vof_compression_header_size(e.file, e.section), 24);
  // The reverse sum: 100 - 24 + 12 = 88.
  EXPECT_EQ(vof_converted_section_size(e.file, e.section, out32, 100), 88u);
  // wide is declared after e and so destroyed before it. The file must have its own vector back by
  // the time e's destructor closes it.
  e.file->vector = &sparc_elf32_vec;

  _vof_delete_file_object(out64);
  _vof_delete_file_object(out32);
  _vof_delete_file_object(raw);
}

TEST(ElfClassConversion, HeaderIsRewrittenBothWays) {
  elf_with_debug e(1, pattern(100));
  ASSERT_NE(e.section, nullptr);
  class64_vector wide;
  vof *out64 = vof_test::new_object(&wide.vector);
  vof *out32 = vof_test::new_object(&sparc_elf32_vec);
  const std::string data = "compressed bytes";

  std::vector<uint8_t> narrow = chdr32(1, 700, 8, data);
  vof_size_type size = narrow.size();
  // The buffer comes from malloc because the call receives its address and may replace it: the
  // contents grow from 12 + 16 = 28 bytes to 24 + 16 = 40. Whatever buffer points to in the end is
  // released with free.
  auto *buffer = static_cast<uint8_t *>(malloc(size));
  memcpy(buffer, narrow.data(), size);
  ASSERT_TRUE(vof_reencode_section_contents(e.file, e.section, out64, &buffer, &size));
  std::vector<uint8_t> widened = chdr64(1, 700, 8, data);
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + size), widened);

  // The widened contents are now the input, so the way back must restore the first bytes exactly.
  e.file->vector = &wide.vector;
  ASSERT_TRUE(vof_reencode_section_contents(e.file, e.section, out32, &buffer, &size));
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + size), narrow);

  // An uncompressed size past 32 bits has no ELFCLASS32 header: refused,
  // the contents left as they were.
  std::vector<uint8_t> huge = chdr64(1, vof_size_type{1} << 32, 8, data);
  vof_size_type huge_size = huge.size();
  auto *huge_buffer = static_cast<uint8_t *>(malloc(huge_size));
  memcpy(huge_buffer, huge.data(), huge_size);
  // 1 << 32 is one more than a 32-bit field can hold; its low half alone would read as a size of
  // 0.
  EXPECT_FALSE(vof_reencode_section_contents(e.file, e.section, out32, &huge_buffer, &huge_size));
  EXPECT_EQ(std::vector<uint8_t>(huge_buffer, huge_buffer + huge_size), huge);
  free(huge_buffer);

  // A header cut short is refused, not read past its end.
  vof_size_type short_size = 20;
  // 20 bytes are fewer than the 24 of the wide header. Below, 8 are fewer than the 12 of the
  // narrow one, tried once the file has its own vector back.
  EXPECT_FALSE(vof_reencode_section_contents(e.file, e.section, out32, &buffer, &short_size));
  e.file->vector = &sparc_elf32_vec;
  short_size = 8;
  EXPECT_FALSE(vof_reencode_section_contents(e.file, e.section, out64, &buffer, &short_size));
  free(buffer);

  _vof_delete_file_object(out64);
  _vof_delete_file_object(out32);
}

}  // namespace
