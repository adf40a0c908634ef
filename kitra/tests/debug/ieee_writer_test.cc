// The IEEE-695 debugging writer on models built in memory: the exact bytes
// of small units, the sharing of repeated types, and round trips through
// the reader, compared as C-like text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitra/debug/ieee_reader.h"
#include "kitra/debug/ieee_writer.h"
#include "kitra/tests/debug/ieee_test_util.h"
#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"

namespace {

using ieee_test::bytes;

// Builds debug models through the model API, writes them as IEEE-695 bytes and checks the result
// in one of two ways. Layout tests search the output for hand-assembled record bytes, so they
// depend on the order in which name and type indices are handed out: names start at 32 with the
// unit, and types of the unit's own at 256. Round-trip tests feed the bytes to the reader and look
// at the second model, as printed text or field by field. The last test damages good output at
// random and requires the reader to explain each refusal.
std::vector<uint8_t> write(debug_model *m) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(ieee695_debug_bytes(nullptr, m, &out));
  return out;
}

// True when the needle occurs as one unbroken run of bytes, at whatever position. A match
// therefore fixes the order and adjacency of the fields in a record, but not where the record
// stands.
bool contains(const std::vector<uint8_t> &hay, const std::vector<uint8_t> &needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// The module trailer every unit ends with (no sections: no ranges).
bytes trailer(std::string_view module) {
  // The chained calls return a reference to the temporary builder; returning by value copies it
  // before that temporary goes away.
  return bytes().bb(10, module).name("").num(0).name("TOLK trasp").be();
}

TEST(IeeeWriter, GlobalIntVariable) {
  auto m = debug_model_new();
  ASSERT_TRUE(debug_set_filename(m.get(), "t.c"));
  ASSERT_TRUE(debug_record_variable(m.get(), "x", debug_make_int_type(m.get(), 4, false),
                                    DEBUG_VAR_GLOBAL, 0x1000));
  // The complete output, not an excerpt: an empty block 1, a block 3 holding the variable, then
  // the trailer. The module is called t, the file name without its extension.
  bytes want;
  want.raw({0xF8, 0x01, 0x00, 0x01, 't', 0xF9});
  want.raw({0xF8, 0x03, 0x00, 0x01, 't'});
  // x gets name 33 (0x21), the next one after the unit's 32. Its attribute record gives built-in
  // type 6, the signed 4-byte integer, and code 8 for a global. The value record holds the address
  // 0x1000 as 82 10 00.
  want.raw(
      {0xF0, 0x21, 0x01, 'x', 0xF1, 0xCE, 0x21, 0x06, 0x08, 0xE2, 0xCE, 0x21, 0x82, 0x10, 0x00});
  want.be();
  bytes tail = trailer("t");
  want.v.insert(want.v.end(), tail.v.begin(), tail.v.end());
  EXPECT_EQ(write(m.get()), want.v);
}

// Without debug_set_filename there is no unit, so not even a trailer comes out.
TEST(IeeeWriter, EmptyModelWritesNothing) {
  auto m = debug_model_new();
  EXPECT_TRUE(write(m.get()).empty());
}

TEST(IeeeWriter, PointerToIntIsBuiltinAndPointersToAStructAreShared) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "u.c"));
  debug_type *i = debug_make_int_type(p, 4, false);
  debug_field *fields[] = {debug_make_field(p, "a", i, 0, 32, DEBUG_VISIBILITY_PUBLIC), nullptr};
  debug_type *s = debug_tag_type(p, "s", debug_make_struct_type(p, true, 4, fields));
  // The name decides which built-in is used: the same 4-byte type is 6 while unnamed, but 16 once
  // it is called "int".
  debug_type *named_int = debug_name_type(p, "int", i);
  ASSERT_TRUE(
      debug_record_variable(p, "pi", debug_make_pointer_type(p, named_int), DEBUG_VAR_GLOBAL, 0));
  ASSERT_TRUE(debug_record_variable(p, "p1", debug_make_pointer_type(p, s), DEBUG_VAR_GLOBAL, 4));
  ASSERT_TRUE(debug_record_variable(p, "p2", debug_make_pointer_type(p, s), DEBUG_VAR_GLOBAL, 8));
  std::vector<uint8_t> out = write(p);
  // pi: name 34 (the unit used 32, the tag 33); "int" is built-in 16, so
  // its pointer is built-in 48.
  EXPECT_TRUE(contains(out, {0xF0, 0x22, 0x02, 'p', 'i', 0xF1, 0xCE, 0x22, 0x30, 0x08}));
  // One pointer record, type 257 to the struct 256, used by both.
  EXPECT_TRUE(contains(out, {0xF2, 0x82, 0x01, 0x01, 0xCE, 0x23, 'P', 0x82, 0x01, 0x00}));
  // The pointer record took name 35 (0x23), so p1 is 36 and p2 is 37. Both refer to type 82 01 01,
  // which is 257; a second pointer record would have given p2 another type and shifted its name.
  EXPECT_TRUE(contains(out, {0xF0, 0x24, 0x02, 'p', '1', 0xF1, 0xCE, 0x24, 0x82, 0x01, 0x01}));
  EXPECT_TRUE(contains(out, {0xF0, 0x25, 0x02, 'p', '2', 0xF1, 0xCE, 0x25, 0x82, 0x01, 0x01}));
}

TEST(IeeeWriter, EnumsSimpleAndWithValues) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "e.c"));
  static const char *abc[] = {"a", "b", "c", nullptr};
  static int64_t v012[] = {0, 1, 2};
  static const char *xy[] = {"x", "y", nullptr};
  static int64_t v05[] = {0, 5};
  ASSERT_TRUE(debug_tag_type(p, "s", debug_make_enum_type(p, abc, v012)));
  ASSERT_TRUE(debug_tag_type(p, "n", debug_make_enum_type(p, xy, v05)));
  std::vector<uint8_t> out = write(p);
  // The values 0, 1, 2 equal the positions of the names, so the short E form lists names only,
  // after the size 4.
  EXPECT_TRUE(contains(out, {'E', 0x04, 0x01, 'a', 0x01, 'b', 0x01, 'c'}));
  // The jump from 0 to 5 cannot be told from position, so the N form puts a value after each name.
  EXPECT_TRUE(contains(out, {'N', 0x01, 'x', 0x00, 0x01, 'y', 0x05}));
}

TEST(IeeeWriter, BitFieldAndByteOffsets) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "b.c"));
  debug_type *i = debug_make_int_type(p, 4, false);
  // f takes 3 of the 32 bits of its int and needs a bit-field type. g fills a whole int, so it
  // keeps the plain built-in 6.
  debug_field *fields[] = {debug_make_field(p, "f", i, 5, 3, DEBUG_VISIBILITY_PUBLIC),
                           debug_make_field(p, "g", i, 32, 32, DEBUG_VISIBILITY_PUBLIC), nullptr};
  ASSERT_TRUE(debug_tag_type(p, "bits", debug_make_struct_type(p, true, 8, fields)));
  std::vector<uint8_t> out = write(p);
  // The bit-field type 257: signed, 3 bits, of int; f at bit 5, g at byte 4.
  EXPECT_TRUE(contains(out, {0xF2, 0x82, 0x01, 0x01, 0xCE, 0x22, 'g', 0x01, 0x03, 0x06}));
  // The unit of the offset follows the member's type: f, of bit-field type 257, has 5 in bits,
  // while g has 4 in bytes, from bit 32. The 'g' here is the member's name; in the record above it
  // is the type code.
  EXPECT_TRUE(contains(out, {'S', 0x08, 0x01, 'f', 0x82, 0x01, 0x01, 0x05, 0x01, 'g', 0x06, 0x04}));
}

TEST(IeeeWriter, StandardTypedefNameUsesTheBuiltin) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "d.c"));
  // The name selects built-in 18 (0x12); an unnamed unsigned 4-byte integer would be 7.
  debug_type *u = debug_name_type(p, "unsigned int", debug_make_int_type(p, 4, true));
  ASSERT_TRUE(debug_record_variable(p, "v", u, DEBUG_VAR_GLOBAL, 0x10));
  std::vector<uint8_t> out = write(p);
  EXPECT_FALSE(contains(out, {0xF2}));                         // no type record at all
  EXPECT_TRUE(contains(out, {0xF1, 0xCE, 0x21, 0x12, 0x08}));  // v has built-in 18
}

// A pointer to member has no record of its own: it stands as the built-in
// unsigned 4-byte integer (7), and its two component types leave nothing
// behind on the type stack.
TEST(IeeeWriter, PointerToMemberIsAnUnsignedInteger) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "m.c"));
  debug_type *i = debug_make_int_type(p, 4, false);
  debug_field *fields[] = {debug_make_field(p, "a", i, 0, 32, DEBUG_VISIBILITY_PUBLIC), nullptr};
  debug_type *s = debug_tag_type(p, "pt", debug_make_struct_type(p, true, 4, fields));
  ASSERT_TRUE(debug_record_variable(p, "pm", debug_make_offset_type(p, s, i), DEBUG_VAR_GLOBAL, 8));
  // Recorded after pm so that a component type left on the stack would show up here; n must still
  // come out with built-in 6. Its name, 35, directly follows pm's 34, as no type record took one
  // between them.
  ASSERT_TRUE(debug_record_variable(p, "n", i, DEBUG_VAR_GLOBAL, 12));
  std::vector<uint8_t> out = write(p);
  EXPECT_TRUE(contains(out, {0xF0, 0x22, 0x02, 'p', 'm', 0xF1, 0xCE, 0x22, 0x07, 0x08}));
  EXPECT_TRUE(contains(out, {0xF0, 0x23, 0x01, 'n', 0xF1, 0xCE, 0x23, 0x06, 0x08}));
}

// Only the last entry for an address is written; an included file's
// entries get a nested BB5, closed before the unit's file goes on under a
// fresh name index.
TEST(IeeeWriter, LineNumbersAndIncludedFiles) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "a.c"));
  ASSERT_TRUE(debug_record_function(p, "f", debug_make_void_type(p), true, 0x100));
  ASSERT_TRUE(debug_record_line(p, 1, 0x100));
  ASSERT_TRUE(debug_record_line(p, 2, 0x100));
  ASSERT_TRUE(debug_start_source(p, "h.h"));
  ASSERT_TRUE(debug_record_line(p, 5, 0x104));
  // Naming the unit's own file again ends the included file and does not open another nested
  // block.
  ASSERT_TRUE(debug_start_source(p, "a.c"));
  ASSERT_TRUE(debug_record_line(p, 3, 0x108));
  ASSERT_TRUE(debug_end_function(p, 0x120));
  // Names 32 and 33 went to the unit and to f, so the line block starts at 34. Each entry is an
  // attribute record with the line and a zero, followed by a value record with the address.
  bytes want;
  want.bb(5, "a.c").nn(34, "").atn(34, 0, 7).num(2).num(0).asn(34, 0x100);
  want.bb(5, "h.h").nn(35, "").atn(35, 0, 7).num(5).num(0).asn(35, 0x104);
  want.be().nn(36, "").atn(36, 0, 7).num(3).num(0).asn(36, 0x108).be();
  // The start of the trailer is part of the pattern, which shows that the line block is closed and
  // that nothing stands between the two.
  want.bb(10, "a");
  EXPECT_TRUE(contains(write(p), want.v));
}

// Address ranges against an object's sections: each unit describes what
// its blocks and variables cover, touching ranges merged; the last block
// describes what no unit covered, leaving out gaps of 0x100 bytes or less.
TEST(IeeeWriter, SectionRanges) {
  testsupport::ElfBuilder elf(true, 2, 2);
  // The flags are the ELF bits 1 for write, 2 for alloc and 4 for execute, so the three sections
  // are code, writable data and read-only data. f will cover .text exactly, from 0x1000 to 0x1100.
  elf.add_section(
      {.name = ".text", .flags = 6, .data = std::vector<uint8_t>(0x100), .addr = 0x1000});
  elf.add_section(
      {.name = ".data", .flags = 3, .data = std::vector<uint8_t>(0x200), .addr = 0x2000});
  elf.add_section(
      {.name = ".rodata", .flags = 2, .data = std::vector<uint8_t>(0x10), .addr = 0x3000});
  vof *object = testsupport::open_bytes(elf.build().as_string(), "elf32-sparc");
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(vof_identify_format(object, vof_object, nullptr));

  auto m = debug_model_new();
  debug_model *p = m.get();
  debug_type *i = debug_make_int_type(p, 4, false);
  ASSERT_TRUE(debug_set_filename(p, "r.c"));
  ASSERT_TRUE(debug_record_variable(p, "a", i, DEBUG_VAR_GLOBAL, 0x2000));
  // b starts where the 4 bytes of a end, so both merge into one range of 8 bytes at 0x2000.
  ASSERT_TRUE(debug_record_variable(p, "b", i, DEBUG_VAR_STATIC, 0x2004));
  ASSERT_TRUE(debug_record_function(p, "f", i, true, 0x1000));
  ASSERT_TRUE(debug_end_function(p, 0x1100));
  ASSERT_TRUE(debug_set_filename(p, "s.c"));
  // A second unit covering 0x2100 to 0x2104. The 0xF8 bytes between b and c then lie between two
  // covered ranges and are short enough to be left out of the last block.
  ASSERT_TRUE(debug_record_variable(p, "c", i, DEBUG_VAR_GLOBAL, 0x2100));
  std::vector<uint8_t> out;
  ASSERT_TRUE(ieee695_debug_bytes(object, p, &out));
  // Closed only after the writer has run, since the ranges are worked out from the object's
  // sections.
  EXPECT_TRUE(vof_close_file(object));

  bytes r;  // unit r.c: all of .text (section 1, code), a and b in .data (2)
  r.bb(10, "r").name("").num(0).name("TOLK trasp");
  // In each range the size comes after the block end, not inside the block: 0x100 for .text here.
  r.bb(11, "").num(1).num(1).num(0x1000).be().num(0x100);
  r.bb(11, "").num(2).num(2).num(0x2000).be().num(8).be();
  EXPECT_TRUE(contains(out, r.v));
  bytes rest;  // .data after c, and all of .rodata (3, read-only)
  rest.bb(10, "mem").name("").num(0).name("TOLK trasp");
  // .data ends at 0x2200, so 0xFC bytes remain after c. They are written although they are fewer
  // than 0x100, as is the 0x10-byte .rodata: the limit concerns gaps between covered ranges, not
  // the tail of a section or a section that no unit touched.
  rest.bb(11, "").num(2).num(2).num(0x2104).be().num(0xFC);
  rest.bb(11, "").num(3).num(3).num(0x3000).be().num(0x10).be();
  // Keeps the subtraction below from stepping before the start of the vector when the output is
  // too short.
  ASSERT_GE(out.size(), rest.v.size());
  EXPECT_EQ(std::vector<uint8_t>(out.end() - static_cast<ptrdiff_t>(rest.v.size()), out.end()),
            rest.v);
}

// The model accepts a 3-byte integer; the refusal comes from the writer, with a message that names
// the size.
TEST(IeeeWriter, UnsupportedIntegerSizeFails) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "z.c"));
  ASSERT_TRUE(debug_record_variable(p, "w", debug_make_int_type(p, 3, false), DEBUG_VAR_GLOBAL, 0));
  std::vector<uint8_t> out;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ieee695_debug_bytes(nullptr, p, &out));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "IEEE unsupported integer type size 3\n");
}

// Writes the model, reads it back into a fresh one and returns that as text. Reader messages are
// put in front, so even a warning on a successful read breaks the comparison. The captured text is
// fetched before the early return, because gtest allows only one stderr capture at a time.
std::string round_trip(debug_model *m) {
  std::vector<uint8_t> out = write(m);
  auto back = debug_model_new();
  testing::internal::CaptureStderr();
  bool ok = parse_ieee695_debug_info(back.get(), nullptr, out.data(), out.size());
  std::string err = testing::internal::GetCapturedStderr();
  if (!ok) return "READ FAILED: " + err;
  return err + ieee_test::print_c(back.get());
}

TEST(IeeeWriter, RoundTripThroughTheReader) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "m.c"));
  debug_type *i = debug_make_int_type(p, 4, false);
  debug_type *myint = debug_name_type(p, "myint", i);
  debug_field *fields[] = {debug_make_field(p, "x", i, 0, 32, DEBUG_VISIBILITY_PUBLIC),
                           debug_make_field(p, "y", i, 32, 32, DEBUG_VISIBILITY_PUBLIC), nullptr};
  debug_type *point = debug_tag_type(p, "point", debug_make_struct_type(p, true, 8, fields));
  static const char *names[] = {"red", "green", "blue", nullptr};
  // 5 breaks the sequence after 0 and 1, so only blue is printed with an explicit value.
  static int64_t values[] = {0, 1, 5};
  ASSERT_TRUE(debug_tag_type(p, "color", debug_make_enum_type(p, names, values)));
  ASSERT_TRUE(debug_record_variable(p, "origin", point, DEBUG_VAR_GLOBAL, 0x2000));
  ASSERT_TRUE(debug_record_variable(p, "count", myint, DEBUG_VAR_STATIC, 0x2008));
  ASSERT_TRUE(debug_record_function(p, "area", i, true, 0x10a0));
  // Once read back, w and h are locals inside the braces and the parameter list of area is empty;
  // the offsets 0x44 and 0x48 survive.
  ASSERT_TRUE(debug_record_parameter(p, "w", i, DEBUG_PARM_STACK, 0x44));
  ASSERT_TRUE(debug_record_parameter(p, "h", i, DEBUG_PARM_STACK, 0x48));
  ASSERT_TRUE(debug_record_variable(p, "r", i, DEBUG_VAR_LOCAL, 0x1c));
  ASSERT_TRUE(debug_record_line(p, 12, 0x10a0));
  ASSERT_TRUE(debug_record_line(p, 13, 0x10a8));
  ASSERT_TRUE(debug_end_function(p, 0x10d0));
  // Types land in the global block, which reads back as a unit of its own;
  // parameters come back as the locals they are written as.
  EXPECT_EQ(round_trip(p),
            "*global*:\n"
            "typedef int32 signed long;\n"
            "typedef signed long myint;\n"
            "struct point { /* size 8 id 1 */\n"
            "  signed long x; /* bitpos 0 */\n"
            "  signed long y; /* bitpos 32 */\n"
            "};\n"
            "enum color { red, green, blue = 5 };\n"
            "typedef void void;\n"
            "m:\n"
            "struct point /* id 1 */ origin /* 0x2000 */;\n"
            "static signed long count /* 0x2008 */;\n"
            "signed long area ()\n"
            "{ /* 0x10a0 */\n"
            "  signed long w /* 0x44 */;\n"
            "  signed long h /* 0x48 */;\n"
            "  signed long r /* 0x1c */;\n"
            "  /* file m.c line 12 addr 0x10a0 */\n"
            "  /* file m.c line 13 addr 0x10a8 */\n"
            "} /* 0x10d0 */\n"
            " m.c:\n");
}

TEST(IeeeWriter, ClassRoundTripThroughCxxRecords) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "c.cc"));
  debug_type *i = debug_make_int_type(p, 4, false);
  static debug_type *no_args[] = {nullptr};
  debug_type *mtype = debug_make_method_type(p, i, nullptr, no_args, false);
  // The context stays null for now: the variant must exist before its class can be built, and the
  // class is what the context has to name. It is filled in below, before writing.
  debug_method_variant *variant = debug_make_method_variant(
      p, "area__5Shape", mtype, DEBUG_VISIBILITY_PUBLIC, false, false, 2, nullptr);
  debug_method_variant *variants[] = {variant, nullptr};
  debug_method *methods[] = {
      debug_make_method(
          p, "area",
          debug_save_array(p, std::vector<debug_method_variant *>(variants, variants + 1))),
      nullptr};
  debug_field *fields[] = {debug_make_field(p, "w", i, 32, 32, DEBUG_VISIBILITY_PRIVATE), nullptr};
  debug_type *shape = debug_tag_type(
      p, "Shape",
      debug_make_object_type(
          p, true, 8, debug_save_array(p, std::vector<debug_field *>(fields, fields + 1)), nullptr,
          debug_save_array(p, std::vector<debug_method *>(methods, methods + 1)), nullptr, true));
  ASSERT_NE(shape, nullptr);
  variant->context = shape;

  std::vector<uint8_t> out = write(p);
  auto back = debug_model_new();
  testing::internal::CaptureStderr();
  bool ok = parse_ieee695_debug_info(back.get(), nullptr, out.data(), out.size());
  // Fetched before the assertion on ok, so that a failed read does not leave the capture open for
  // later tests.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(ok);
  debug_type *tag = debug_find_tagged_type(back.get(), "Shape", DEBUG_KIND_ILLEGAL);
  ASSERT_NE(tag, nullptr);
  // The lookup returns the tagged type, and this step leads to the class behind it. The checks
  // below need both: vptrbase points to the class, whereas the context of the method variant is
  // the tag.
  debug_type *real = debug_get_real_type(back.get(), tag, nullptr);
  ASSERT_NE(real, nullptr);
  ASSERT_EQ(real->kind, DEBUG_KIND_CLASS);
  EXPECT_EQ(real->size, 8u);
  EXPECT_EQ(real->kclass->vptrbase, real);  // owns its virtual-table pointer
  ASSERT_NE(real->kclass->fields, nullptr);
  EXPECT_STREQ(real->kclass->fields[0]->name, "w");
  EXPECT_EQ(real->kclass->fields[0]->visibility, DEBUG_VISIBILITY_PRIVATE);
  EXPECT_EQ(real->kclass->fields[0]->bitpos, 32u);
  ASSERT_NE(real->kclass->methods, nullptr);
  EXPECT_STREQ(real->kclass->methods[0]->name, "area");
  debug_method_variant *v = real->kclass->methods[0]->variants[0];
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v->physname, "area__5Shape");
  EXPECT_EQ(v->voffset, 2u);
  EXPECT_EQ(v->context, tag);
  // The method list ends with a null entry, so exactly one method came back.
  EXPECT_EQ(real->kclass->methods[1], nullptr);
}

// A typedef read as its own target meets itself while it is being
// defined: the inner use is written as an unknown type instead of asking
// for a typedef that does not exist yet.
TEST(IeeeWriter, TypedefOfItselfIsWrittenAsUnknown) {
  bytes in;
  // Type 256, named td by name 32, is a typedef whose target is again 256. The model comes from
  // the reader because these bytes give the self-reference directly.
  in.bb(1, "m").nn(32, "td").ty(256, 32, 'T').num(256).be();
  auto m = debug_model_new();
  ASSERT_TRUE(parse_ieee695_debug_info(m.get(), nullptr, in.v.data(), in.v.size()));
  std::vector<uint8_t> out;
  ASSERT_TRUE(ieee695_debug_bytes(nullptr, m.get(), &out));
  auto back = debug_model_new();
  EXPECT_TRUE(parse_ieee695_debug_info(back.get(), nullptr, out.data(), out.size()));
}

}  // namespace

namespace {

// Damaged copies of a writer's output, C++ records included: the reader
// either accepts them or fails with a message, never reading astray (the
// sanitizers watch).
TEST(IeeeWriter, DamagedOutputReadsCleanly) {
  auto m = debug_model_new();
  debug_model *p = m.get();
  ASSERT_TRUE(debug_set_filename(p, "f.cc"));
  debug_type *i = debug_make_int_type(p, 4, false);
  // One reference type serves a member, a return type and a parameter, so the seed holds reference
  // records in several roles.
  debug_type *ref = debug_make_reference_type(p, i);
  debug_field *fields[] = {debug_make_field(p, "w", i, 0, 32, DEBUG_VISIBILITY_PRIVATE),
                           debug_make_field(p, "r", ref, 32, 32, DEBUG_VISIBILITY_PUBLIC), nullptr};
  debug_type *k = debug_tag_type(
      p, "K",
      debug_make_object_type(p, true, 8,
                             debug_save_array(p, std::vector<debug_field *>(fields, fields + 2)),
                             nullptr, nullptr, nullptr, true));
  ASSERT_TRUE(debug_record_variable(p, "gk", k, DEBUG_VAR_GLOBAL, 0x40));
  ASSERT_TRUE(debug_record_function(p, "f", ref, false, 0x100));
  ASSERT_TRUE(debug_record_parameter(p, "a", ref, DEBUG_PARM_REFERENCE, 0x44));
  ASSERT_TRUE(debug_record_line(p, 4, 0x104));
  ASSERT_TRUE(debug_end_function(p, 0x120));
  std::vector<uint8_t> seed = write(p);
  ASSERT_FALSE(seed.empty());
  {
    // The undamaged bytes must be readable first; otherwise the refusals below would say nothing
    // about the damage.
    auto back = debug_model_new();
    ASSERT_TRUE(parse_ieee695_debug_info(back.get(), nullptr, seed.data(), seed.size()));
  }
  // A generator with a fixed start makes every run damage the same bytes, so a reported round
  // number can be reproduced. The unsigned arithmetic wraps by definition, and only the upper 16
  // bits are handed out.
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> copy = seed;
    int changes = 1 + static_cast<int>(next() % 4);
    for (int c = 0; c < changes; ++c) {
      size_t at = next() % copy.size();
      // One of three kinds of damage: overwrite a byte, remove one so that the rest shifts, or cut
      // the data after position at. The cut never lengthens the copy, as at is below its size, and
      // leaves at least one byte.
      switch (next() % 3) {
        case 0:
          copy[at] = static_cast<uint8_t>(next());
          break;
        case 1:
          copy.erase(copy.begin() + static_cast<ptrdiff_t>(at));
          break;
        default:
          copy.resize(at + 1);
          break;
      }
      // Removing the only byte left would make the next remainder by copy.size() a division by
      // zero, so a lone block end stands in.
      if (copy.empty()) copy.push_back(0xF9);
    }
    auto back = debug_model_new();
    testing::internal::CaptureStderr();
    bool ok = parse_ieee695_debug_info(back.get(), nullptr, copy.data(), copy.size());
    std::string err = testing::internal::GetCapturedStderr();
    // Damage may still leave readable records, so success is accepted. Only a refusal without a
    // message counts as an error.
    if (!ok) {
      EXPECT_FALSE(err.empty()) << "round " << round;
    }
  }
}

}  // namespace
