// The stabs writer: the type texts of its stack and the symbols and string
// table it builds.
#include <gtest/gtest.h>

#include "kitra/debug/stabs_reader.h"
#include "kitra/debug/stabs_writer.h"
#include "kitra/tests/debug/debug_test_util.h"
#include "vof/file.h"
#include "vof/target.h"

namespace {

// Type operations push their text on s.type_stack, and operations that build on a type take it
// from there, so each test must push operands in the expected order. The output must be set first:
// warnings quote its name.
class StabWriter : public testing::Test {
 protected:
  void SetUp() override {
    out.file_name = name;
    out.vector = vof_find_target("elf32-sparc", nullptr);
    ASSERT_NE(out.vector, nullptr);
    s.output = &out;
  }
  std::string top() { return s.type_stack != nullptr ? s.type_stack->text : "<empty>"; }
  std::string pop() { return stab_pop_type(&s); }
  char name[6] = "out.o";
  vof out{};
  stab_writer_state s;
  const debug_writer_ops &ops = stabs_writer_ops;
};

// A repeated request gives back the number alone. Numbers rise in order of definition, so the
// unsigned 8-byte type gets 3; its upper bound, all 64 bits set, is written as -1.
TEST_F(StabWriter, IntegerTypesAreDefinedOnce) {
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  EXPECT_EQ(pop(), "1=r1;-2147483648;2147483647;");
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  EXPECT_EQ(pop(), "1");
  ASSERT_TRUE(ops.int_type(&s, 1, true));
  EXPECT_EQ(pop(), "2=r2;0;255;");
  ASSERT_TRUE(ops.int_type(&s, 8, true));
  EXPECT_EQ(pop(), "3=r3;0;-1;");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ops.int_type(&s, 16, false));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("stab_int_type: bad size 16"),
            std::string::npos);
}

// The range's base integer has no number yet, so its whole definition 1=r1;-2147483648;2147483647;
// sits inside 2=r...;4;0;. The 4 is the float's size in bytes.
TEST_F(StabWriter, FloatBeforeAnyIntegerEmbedsTheIntegerDefinition) {
  ASSERT_TRUE(ops.floating_type(&s, 4));
  EXPECT_EQ(pop(), "2=r1=r1;-2147483648;2147483647;;4;0;");
}

// The first pop drops the byte type and leaves the integer's full definition for the pointer to
// wrap. Later the operand is only "1", yet the answer is 3: the pointer is remembered by its
// target's number, not its text.
TEST_F(StabWriter, PointerToANumberedTypeIsDefinedOnce) {
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.int_type(&s, 1, true));
  pop();
  ASSERT_TRUE(ops.pointer_type(&s));
  EXPECT_EQ(top(), "3=*1=r1;-2147483648;2147483647;");
  pop();
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.pointer_type(&s));
  EXPECT_EQ(pop(), "3");
}

// The early pop uses up the integer's definition, so both fields say just 1. Each field takes its
// type from the stack and adds bit position and bit size, as in b:1,32,32;.
TEST_F(StabWriter, StructWithTwoFields) {
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  pop();
  ASSERT_TRUE(ops.start_struct_type(&s, "s", 7, true, 8));
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.struct_field(&s, "a", 0, 32, DEBUG_VISIBILITY_PUBLIC));
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.struct_field(&s, "b", 32, 32, DEBUG_VISIBILITY_PUBLIC));
  ASSERT_TRUE(ops.end_struct_type(&s));
  EXPECT_EQ(pop(), "2=s8a:1,0,32;b:1,32,32;;");
  // Id 7 leads back to the finished struct; the reference still carries its 8 bytes.
  ASSERT_TRUE(ops.tagged_type_ref(&s, "s", 7, DEBUG_KIND_STRUCT));
  EXPECT_EQ(s.type_stack->size, 8u);
  EXPECT_EQ(pop(), "2");
}

// A bit size of 0 with a type of unknown size leaves no width to write; the writer warns but still
// returns true.
TEST_F(StabWriter, FieldOfUnknownSizeWarns) {
  ASSERT_TRUE(ops.start_struct_type(&s, "s", 1, true, 4));
  ASSERT_TRUE(ops.unknown_type(&s));
  testing::internal::CaptureStderr();
  ASSERT_TRUE(ops.struct_field(&s, "f", 0, 0, DEBUG_VISIBILITY_PUBLIC));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "out.o: warning: unknown size for field `f' in struct"),
            std::string::npos);
}

TEST_F(StabWriter, VirtualBaseAndConstVolatileVirtualMethod) {
  ASSERT_TRUE(ops.start_class_type(&s, "D", 2, true, 8, false, false));
  ASSERT_TRUE(ops.tagged_type_ref(&s, "B", 1, DEBUG_KIND_CLASS));
  ASSERT_TRUE(ops.class_baseclass(&s, 0, true, DEBUG_VISIBILITY_PUBLIC));
  ASSERT_TRUE(ops.class_start_method(&s, "m"));
  // B lies below the result type: member_function_type takes only the void, and
  // class_method_variant later takes B as the context, the 2 that ends 2D*3;2;. There the first 2
  // is public, D const volatile and *3 virtual slot 3.
  ASSERT_TRUE(ops.tagged_type_ref(&s, "B", 1, DEBUG_KIND_CLASS));
  ASSERT_TRUE(ops.void_kind_type(&s));
  ASSERT_TRUE(ops.member_function_type(&s, false, 0, false));
  ASSERT_TRUE(ops.class_method_variant(&s, "m__1D", DEBUG_VISIBILITY_PUBLIC, true, true, 3, true));
  ASSERT_TRUE(ops.class_end_method(&s));
  ASSERT_TRUE(ops.end_class_type(&s));
  EXPECT_EQ(pop(), "1=s8!1,120,2;m::#3,3=3,3;:m__1D;2D*3;2;;;");
}

// The definition goes out at once as a symbol and the stack gets only the number. The null name
// ends the list, so the third value is never written.
TEST_F(StabWriter, EnumWithATagIsEmittedAtOnce) {
  const char *names[] = {"red", "green", nullptr};
  int64_t values[] = {0, 1, 0};
  ASSERT_TRUE(ops.enum_type(&s, "color", names, values));
  EXPECT_EQ(pop(), "1");
  ASSERT_EQ(s.string_list.size(), 1u);
  EXPECT_EQ(*s.string_list[0], "color:T1=ered:0,green:1,;");
  EXPECT_EQ(s.symbols[4], 0x80);
}

TEST_F(StabWriter, BooleansUsePredefinedNumbers) {
  ASSERT_TRUE(ops.boolean_type(&s, 4));
  EXPECT_EQ(pop(), "-16");
  ASSERT_TRUE(ops.boolean_type(&s, 2));
  EXPECT_EQ(pop(), "-22");
}

// A local's string has no kind letter after the colon, so its type must start with a number: a
// bare k1 would be read as kind k. The const type is therefore given number 2.
TEST_F(StabWriter, LocalVariableNeedsANumberFirst) {
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  pop();
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.const_qualified_type(&s));
  ASSERT_TRUE(ops.variable(&s, "x", DEBUG_VAR_LOCAL, 8));
  ASSERT_TRUE(ops.int_type(&s, 4, false));
  ASSERT_TRUE(ops.variable(&s, "y", DEBUG_VAR_LOCAL, 12));
  EXPECT_EQ(*s.string_list[0], "x:2=k1");
  EXPECT_EQ(*s.string_list[1], "y:1");
}

// elf32-sparc is big-endian, so the bytes are joined by hand and the tests work on any host.
uint32_t be32(const uint8_t *p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

TEST(StabWriterEntry, OneFunctionWithOneLine) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  debug_record_function(m.get(), "main", debug_make_int_type(m.get(), 4, false), true, 0x1000);
  debug_record_line(m.get(), 3, 0x1004);
  debug_end_function(m.get(), 0x1010);
  char name[] = "out.o";
  vof out{};
  out.file_name = name;
  out.vector = vof_find_target("elf32-sparc", nullptr);
  std::vector<uint8_t> syms, strings;
  ASSERT_TRUE(write_stabs_in_sections_debugging_info(&out, m.get(), syms, strings));
  // The string offset is in bytes 0 to 3, the type in 4, the description in 6 and 7, the value in
  // 8 to 11.
  struct sym {
    uint32_t strx;
    int type, desc;
    uint32_t value;
  };
  std::vector<sym> got;
  for (size_t i = 0; i + 12 <= syms.size(); i += 12)
    got.push_back(
        {be32(&syms[i]), syms[i + 4], (syms[i + 6] << 8) | syms[i + 7], be32(&syms[i + 8])});
  ASSERT_EQ(got.size(), 6u);
  auto text = [&](uint32_t strx) { return std::string(reinterpret_cast<char *>(&strings[strx])); };
  // The leading symbol is a header whose value is the string table's size.
  EXPECT_EQ(got[0].type, 0);
  EXPECT_EQ(got[0].value, strings.size());
  EXPECT_EQ(strings[0], 0);
  EXPECT_EQ(got[1].type, N_SO);
  EXPECT_EQ(text(got[1].strx), "out.o");
  // The opening N_SO precedes the function yet holds its start address; the closing one holds its
  // end.
  EXPECT_EQ(got[1].value, 0x1000u);
  EXPECT_EQ(got[2].type, N_SOL);
  EXPECT_EQ(text(got[2].strx), "a.c");
  EXPECT_EQ(got[3].type, N_FUN);
  EXPECT_EQ(text(got[3].strx), "main:F1=r1;-2147483648;2147483647;");
  EXPECT_EQ(got[3].value, 0x1000u);
  EXPECT_EQ(got[4].type, N_SLINE);
  EXPECT_EQ(got[4].desc, 3);
  // Line addresses count from the function's start: 0x1004 - 0x1000 = 4.
  EXPECT_EQ(got[4].value, 4u);
  EXPECT_EQ(got[5].type, N_SO);
  EXPECT_EQ(got[5].strx, 0u);
  EXPECT_EQ(got[5].value, 0x1010u);
}

// A nested block's N_LBRAC is written late, after its locals (and the lines
// flushed before it ends), its N_RBRAC relative to the function; the
// outermost block has neither.  A line in another file brings an N_SOL
// before its N_SLINE, a further line of that file none.
TEST(StabWriterEntry, NestedBlockAndLinesOfAnotherFile) {
  auto m = debug_model_new();
  debug_set_filename(m.get(), "a.c");
  debug_type *int_type = debug_make_int_type(m.get(), 4, false);
  ASSERT_TRUE(debug_record_function(m.get(), "main", int_type, true, 0x1000));
  ASSERT_TRUE(debug_record_variable(m.get(), "x", int_type, DEBUG_VAR_LOCAL, 8));
  ASSERT_TRUE(debug_start_block(m.get(), 0x1004));
  ASSERT_TRUE(debug_record_variable(m.get(), "y", int_type, DEBUG_VAR_LOCAL, 12));
  ASSERT_TRUE(debug_record_line(m.get(), 4, 0x1006));
  ASSERT_TRUE(debug_end_block(m.get(), 0x100c));
  ASSERT_TRUE(debug_start_source(m.get(), "b.h"));
  ASSERT_TRUE(debug_record_line(m.get(), 7, 0x100c));
  ASSERT_TRUE(debug_record_line(m.get(), 8, 0x100e));
  ASSERT_TRUE(debug_end_function(m.get(), 0x1010));
  char name[] = "out.o";
  vof out{};
  out.file_name = name;
  out.vector = vof_find_target("elf32-sparc", nullptr);
  std::vector<uint8_t> syms, strings;
  ASSERT_TRUE(write_stabs_in_sections_debugging_info(&out, m.get(), syms, strings));
  auto text = [&](uint32_t strx) {
    return strx == 0 ? std::string("-") : std::string(reinterpret_cast<char *>(&strings[strx]));
  };
  std::string got;
  // Starts at 12 to pass over the header symbol.
  for (size_t i = 12; i + 12 <= syms.size(); i += 12) {
    char line[128];
    std::snprintf(line, sizeof line, "%02x %d %#x %s\n", syms[i + 4],
                  (syms[i + 6] << 8) | syms[i + 7], be32(&syms[i + 8]),
                  text(be32(&syms[i])).c_str());
    got += line;
  }
  EXPECT_EQ(got,
            "64 0 0x1000 out.o\n"
            "84 0 0 a.c\n"
            "24 0 0x1000 main:F1=r1;-2147483648;2147483647;\n"
            "80 0 0x8 x:1\n"
            "80 0 0xc y:1\n"
            "44 4 0x6 -\n"
            "c0 0 0x4 -\n"
            "e0 0 0xc -\n"
            "84 0 0x100c b.h\n"
            "44 7 0xc -\n"
            "44 8 0xe -\n"
            "84 0 0 b.h\n"
            "64 0 0x1010 -\n");
}

// Offset 0 is the empty string, so "same" lands at 1, "other" 5 bytes later at 6, and its 6 bytes
// end the table at 12.
TEST(StabWriterEntry, EqualStringsShareOneOffset) {
  char name[] = "out.o";
  vof out{};
  out.file_name = name;
  out.vector = vof_find_target("elf32-sparc", nullptr);
  stab_writer_state s;
  s.output = &out;
  ASSERT_TRUE(stab_emit_symbol(&s, N_LSYM, 0, 0, "same"));
  ASSERT_TRUE(stab_emit_symbol(&s, N_LSYM, 0, 0, "other"));
  ASSERT_TRUE(stab_emit_symbol(&s, N_LSYM, 0, 0, "same"));
  EXPECT_EQ(be32(&s.symbols[0]), 1u);
  EXPECT_EQ(be32(&s.symbols[12]), 6u);
  EXPECT_EQ(be32(&s.symbols[24]), 1u);
  EXPECT_EQ(s.strings_size, 12u);
}

}  // namespace
