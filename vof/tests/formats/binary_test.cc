// The raw binary format: reading any file as one .data section with its
// three symbols, and writing a memory image placed by load addresses.
#include <cstdlib>
#include <cstring>

#include "vof/dispatch.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

TEST(BinaryRead, OneDataSectionAndThreeSymbols) {
  temp_file f("hello, world", "a-b.bin");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->vector, &binary_vec);
  ASSERT_EQ(file->section_count, 1u);
  vof_section *data = file->first_section;
  EXPECT_STREQ(data->name, ".data");
  EXPECT_EQ(data->flags, HAS_CONTENTS | ALLOC | LOAD | DATA);
  EXPECT_EQ(data->size, 12u);
  // One byte larger than the read and zero-filled, so the text stays terminated. Offset 7 plus 5
  // bytes ends exactly at the section size of 12, the last range that can be read.
  char buffer[6] = {};
  ASSERT_TRUE(vof_get_section_contents(file, data, buffer, 7, 5));
  EXPECT_STREQ(buffer, "world");

  // Room for three symbols and a closing null pointer: (3 + 1) * 8 = 32 bytes with 8-byte
  // pointers. The read then returns 3, leaving the terminator out of its count.
  ASSERT_EQ(vof_symtab_size(file), 32);
  asymbol *symbols[4];
  ASSERT_EQ(vof_read_symtab(file, symbols), 3);
  EXPECT_EQ(symbols[3], nullptr);
  // Rebuilds the expected prefix from the path exactly as it was passed to open, directories
  // included. Each character that is not a letter or digit becomes an underscore, so a path ending
  // in a-b.bin gives a_b_bin.
  std::string stem = "_binary_";
  for (const char *p = f.path(); *p; ++p)
    stem += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  EXPECT_EQ(symbols[0]->name, stem + "_start");
  EXPECT_EQ(symbols[1]->name, stem + "_end");
  EXPECT_EQ(symbols[2]->name, stem + "_size");
  EXPECT_EQ(symbols[0]->value, 0u);
  EXPECT_EQ(symbols[1]->value, 12u);
  // The end and size symbols both hold 12 but mean different things: the end is an offset within
  // .data, the size a plain number in the absolute section. That is why their class letters
  // differ, D against A.
  EXPECT_EQ(symbols[2]->value, 12u);
  EXPECT_EQ(symbols[2]->section, vof_abs_section_ptr);
  EXPECT_EQ(vof_symbol_class_letter(symbols[0]), 'D');
  EXPECT_EQ(vof_symbol_class_letter(symbols[2]), 'A');
  EXPECT_TRUE(vof_close_without_writing(file));
}

// Naming the binary format explicitly makes even an empty file an object, with a zero-sized
// section and all three symbols still present.
TEST(BinaryRead, EmptyFile) {
  temp_file f;
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->first_section->size, 0u);
  asymbol *symbols[4];
  ASSERT_EQ(vof_read_symtab(file, symbols), 3);
  EXPECT_EQ(symbols[0]->value, 0u);
  EXPECT_EQ(symbols[1]->value, 0u);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(BinaryRead, NeverChosenByDefaultAndNoArchives) {
  temp_file f("text");
  vof *file = vof_open_for_reading(f.path(), "binary");
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_test_format(file, vof_archive));
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  EXPECT_EQ(file->format, vof_unknown);
  // After the failed archive probe the handle keeps the vector it was opened with.
  EXPECT_EQ(file->vector, &binary_vec);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(BinaryWrite, ImagePlacedByLoadAddressWithHoles) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  const uint32_t loaded = HAS_CONTENTS | ALLOC | LOAD;
  vof_section *high = vof_new_section_with_flags(file, ".data", loaded);
  vof_section *low = vof_new_section_with_flags(file, ".text", loaded | CODE);
  vof_section *debug = vof_new_section_with_flags(file, ".debug_info", HAS_CONTENTS | DEBUGGING);
  // The section with the higher address is created first, so file order has to come from load
  // addresses and not from creation order.
  high->lma = 0x1010;
  low->lma = 0x1000;
  // Addresses and sizes are all in place before the first contents call, because each file offset
  // depends on the lowest load address among the loaded sections.
  for (vof_section *s : {high, low, debug}) ASSERT_TRUE(vof_set_section_size(s, 4));
  ASSERT_TRUE(vof_set_section_contents(file, high, "HIGH", 0, 4));
  ASSERT_TRUE(vof_set_section_contents(file, low, "LOW!", 0, 4));
  // Storing debug contents succeeds, but the section is neither allocated nor loaded, so its bytes
  // do not reach the image.
  ASSERT_TRUE(vof_set_section_contents(file, debug, "DBUG", 0, 4));
  EXPECT_EQ(low->file_offset, 0);
  // The base is the lowest loaded address, 0x1000, so .data lands at 0x1010 - 0x1000 = 0x10.
  EXPECT_EQ(high->file_offset, 0x10);
  EXPECT_TRUE(vof_close_file(file));
  std::string image = f.read_all();
  // The last section starts at 16 and holds 4 bytes, giving 20. Bytes 4 to 15 are the hole between
  // the sections and read as zeros.
  ASSERT_EQ(image.size(), 20u);
  EXPECT_EQ(image.substr(0, 4), "LOW!");
  EXPECT_EQ(image.substr(4, 12), std::string(12, '\0'));
  EXPECT_EQ(image.substr(16), "HIGH");
}

TEST(BinaryWrite, NegativeOffsetIsWarned) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  const uint32_t loaded = HAS_CONTENTS | ALLOC | LOAD;
  vof_section *a = vof_new_section_with_flags(file, ".a", loaded);
  vof_section *b = vof_new_section_with_flags(file, ".b", HAS_CONTENTS | ALLOC);
  a->lma = 0x2000;
  b->lma = 0x1000;  // allocated but not loaded: not part of the base
  ASSERT_TRUE(vof_set_section_size(a, 4));
  ASSERT_TRUE(vof_set_section_size(b, 4));
  testing::internal::CaptureStderr();
  // Only .a sets the base, 0x2000, so .b would fall at 0x1000 - 0x2000 = -0x1000. Writing .a is
  // enough to raise the warning about .b, since offsets are worked out for both sections then. It
  // is only a warning: the call and the later close still succeed.
  EXPECT_TRUE(vof_set_section_contents(file, a, "AAAA", 0, 4));
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("warning: writing section `.b' at huge (ie negative) file offset"),
            std::string::npos);
  EXPECT_TRUE(vof_close_file(file));
}

}  // namespace
