// The C-like printer: type texts built on its stack and the lines it
// writes, driven through its writer operations as the walk would.
#include <gtest/gtest.h>

#include <functional>

#include "kitra/debug/print_c.h"

namespace {

// Drives the C-like printer by calling its table of writer operations directly and comparing the
// text that comes out. Type operations push a text on the stack in the handle or rewrite the texts
// already there; operations such as variable or define_typedef turn the finished text into an
// output line. Operands must therefore be pushed before the operation that combines them. A table
// of cases runs through one parameterised test, and two further tests look at the stack rules and
// at calls that must fail.
const debug_writer_ops &ops = c_printer_ops;

struct print_case {
  const char *name;
  // Receives the pr_handle as an untyped pointer, the form in which the writer operations take it.
  std::function<void(void *)> drive;
  const char *expected;
};

// Gives each case a new handle and stream, so no text left on a stack can reach the next case.
std::string run(const std::function<void(void *)> &drive) {
  char *buf = nullptr;
  size_t len = 0;
  pr_handle h;
  h.stream = open_memstream(&buf, &len);
  drive(&h);
  // The buffer and length of a memory stream are dependable only after a flush or close, so the
  // close must come before the copy. The buffer then belongs to the caller, who frees it.
  std::fclose(h.stream);
  std::string out(buf, len);
  std::free(buf);
  return out;
}

void int32(void *h) { ops.int_type(h, 4, false); }
// Pushes a bare name without checking that it was defined, which lets cases use "char" or "Point"
// directly.
void named(void *h, const char *n) { ops.typedef_type(h, n); }

// Operand order decides the result. For arrays the element type goes first, then the index type;
// bounds 0 to 15 are inclusive and print as [16], while 1 to 5 prints as [1:5] and an upper bound
// of -1 as []. An index type other than "int" is added as a suffix. For functions the return type
// lies below the arguments: a count of -1 prints "unknown", and 2 takes the top two texts. Enum
// values 0, 5, 6 print a number just for 5, because 6 is already 5 + 1.
const print_case cases[] = {
    {"PointerToArray",
     [](void *h) {
       // The array is built before the pointer is applied, so the star needs parentheses to bind
       // to the name first.
       named(h, "char");
       named(h, "int");
       ops.array_of_type(h, 0, 15, false);
       ops.pointer_type(h);
       ops.variable(h, "p", DEBUG_VAR_GLOBAL, 0x10);
     },
     "char (*p)[16] /* 0x10 */;\n"},
    {"ArrayOfPointers",
     [](void *h) {
       named(h, "char");
       ops.pointer_type(h);
       named(h, "int");
       ops.array_of_type(h, 0, 15, false);
       ops.variable(h, "a", DEBUG_VAR_STATIC, 0x20);
     },
     "static char *a[16] /* 0x20 */;\n"},
    {"OpenArrayAndBoundsAndIndexSuffix",
     [](void *h) {
       int32(h);
       int32(h);
       ops.array_of_type(h, 0, -1, false);
       ops.variable(h, "open", DEBUG_VAR_GLOBAL, 0);
       int32(h);
       named(h, "int");
       ops.array_of_type(h, 1, 5, true);
       ops.variable(h, "some", DEBUG_VAR_GLOBAL, 0);
     },
     "int32 open[]:int32 /* 0x0 */;\nint32 some[1:5] /* string */ /* 0x0 */;\n"},
    {"FunctionArgumentLists",
     [](void *h) {
       int32(h);
       ops.function_type(h, -1, false);
       ops.pointer_type(h);
       ops.define_typedef(h, "unknown_args");
       int32(h);
       ops.function_type(h, 0, true);
       ops.pointer_type(h);
       ops.define_typedef(h, "only_varargs");
       ops.void_kind_type(h);
       int32(h);
       named(h, "char");
       ops.pointer_type(h);
       ops.function_type(h, 2, true);
       ops.pointer_type(h);
       ops.define_typedef(h, "printf_like");
     },
     "typedef int32 (*unknown_args) (/* unknown */);\n"
     "typedef int32 (*only_varargs) (...);\n"
     "typedef void (*printf_like) (int32, char *, ...);\n"},
    {"AnonymousStructHasSizeButNoId",
     [](void *h) {
       // The id 7 goes into the made-up tag and is not repeated in a comment. The size comment
       // appears for size 4 and is dropped for size 0.
       ops.start_struct_type(h, nullptr, 7, true, 4);
       int32(h);
       ops.struct_field(h, "x", 0, 32, DEBUG_VISIBILITY_PUBLIC);
       ops.end_struct_type(h);
       ops.variable(h, "v", DEBUG_VAR_GLOBAL, 0);
       ops.start_struct_type(h, nullptr, 8, false, 0);
       ops.end_struct_type(h);
       ops.variable(h, "w", DEBUG_VAR_GLOBAL, 0);
     },
     "struct %anon7 { /* size 4 */\n  int32 x; /* bitsize 32, bitpos 0 */\n} v /* 0x0 */;\n"
     "union %anon8 {\n} w /* 0x0 */;\n"},
    {"EnumValuesCountOnFromAGap",
     [](void *h) {
       static const char *names[] = {"a", "b", "c", nullptr};
       static int64_t values[] = {0, 5, 6, 0};
       ops.enum_type(h, "color", names, values);
       ops.define_tag(h, "color");
       ops.enum_type(h, "later", nullptr, nullptr);
       ops.define_tag(h, "later");
     },
     "enum color { a, b = 5, c };\nenum later { /* undefined */ };\n"},
    {"ClassVisibilityLabelsAndMethods",
     [](void *h) {
       // This reference stays on the stack for the class start below, which uses it as the class
       // named after "vtable".
       ops.tagged_type_ref(h, "Shape", 4, DEBUG_KIND_CLASS);
       ops.start_class_type(h, "Circle", 5, true, 24, true, false);
       int32(h);
       ops.struct_field(h, "r", 0, 32, DEBUG_VISIBILITY_PRIVATE);
       int32(h);
       ops.struct_field(h, "s", 32, 32, DEBUG_VISIBILITY_PUBLIC);
       ops.tagged_type_ref(h, "Shape", 4, DEBUG_KIND_CLASS);
       // Base classes arrive after the fields but belong before the opening brace, so the printer
       // cannot treat the class head as finished once fields appear. Bit position 0 is left out,
       // while 64 is printed.
       ops.class_baseclass(h, 0, false, DEBUG_VISIBILITY_PUBLIC);
       ops.tagged_type_ref(h, "Base", 6, DEBUG_KIND_CLASS);
       ops.class_baseclass(h, 64, true, DEBUG_VISIBILITY_PRIVATE);
       ops.class_start_method(h, "area");
       int32(h);
       ops.tagged_type_ref(h, "Shape", 4, DEBUG_KIND_CLASS);
       ops.member_function_type(h, true, 0, false);
       // The class is already in its public part because of field s, so this method needs no new
       // label. The protected one below does.
       ops.class_method_variant(h, "Shape_area", DEBUG_VISIBILITY_PUBLIC, true, false, 2, false);
       ops.class_end_method(h);
       ops.class_start_method(h, "make");
       int32(h);
       // A static method passes false and pushes no class, so nothing stands before the "::" in
       // its output.
       ops.member_function_type(h, false, 0, false);
       ops.class_static_method_variant(h, "make_it", DEBUG_VISIBILITY_PROTECTED, false, false);
       ops.class_end_method(h);
       ops.end_class_type(h);
       ops.define_tag(h, "Circle");
     },
     "class Circle : public Shape /* id 4 */, private virtual Base /* id 6 */ /* bitpos 64 */ "
     "{ /* size 24 vtable class Shape /* id 4 */  id 5 */\n"
     "  int32 r; /* bitsize 32, bitpos 0 */\n"
     " public:\n"
     "  int32 s; /* bitsize 32, bitpos 32 */\n"
     "  int32 class Shape /* id 4 */::area () const /* Shape_area voffset 2 */;\n"
     " protected:\n"
     "  static int32 ::make () /* make_it */;\n"
     "};\n"},
    {"FunctionWithBlocksAndLines",
     [](void *h) {
       int32(h);
       ops.start_function(h, "area", false);
       int32(h);
       ops.function_parameter(h, "w", DEBUG_PARM_STACK, 0x44);
       int32(h);
       ops.function_parameter(h, "h", DEBUG_PARM_REF_REG, 0x48);
       ops.begin_block(h, 0x10a0);
       int32(h);
       // This is -8 as an unsigned 64-bit value; addresses print in hexadecimal without a sign.
       ops.variable(h, "r", DEBUG_VAR_LOCAL, 0xfffffffffffffff8ull);
       ops.lineno(h, "geom.c", 12, 0x10a8);
       ops.end_block(h, 0x10d0);
       int32(h);
       ops.start_function(h, "f", true);
       ops.begin_block(h, 0x2000);
       ops.end_block(h, 0x2004);
     },
     "static int32 area (int32 w /* 0x44 */, register int32 &h /* 0x48 */)\n"
     "{ /* 0x10a0 */\n"
     "  int32 r /* 0xfffffffffffffff8 */;\n"
     "  /* file geom.c line 12 addr 0x10a8 */\n"
     "} /* 0x10d0 */\n"
     "int32 f ()\n{ /* 0x2000 */\n} /* 0x2004 */\n"},
    {"BasicTypesAndQualifiers",
     [](void *h) {
       ops.floating_type(h, 12);
       ops.variable(h, "x", DEBUG_VAR_GLOBAL, 0);
       ops.complex_float_type(h, 8);
       ops.variable(h, "z", DEBUG_VAR_GLOBAL, 0);
       ops.boolean_type(h, 1);
       // The qualifier is applied before the pointer, so it describes the bool and not the
       // pointer.
       ops.const_qualified_type(h);
       ops.pointer_type(h);
       ops.variable(h, "b", DEBUG_VAR_REGISTER, 3);
       int32(h);
       ops.range_type(h, 0, 9);
       ops.set_of_type(h, true);
       ops.variable(h, "s", DEBUG_VAR_GLOBAL, 0);
       named(h, "Point");
       int32(h);
       // Uses two texts: the class name below and the member's type on top, here giving "int32
       // Point::m".
       ops.member_offset_type(h);
       ops.variable(h, "m", DEBUG_VAR_GLOBAL, 0);
     },
     "float96 x /* 0x0 */;\ncomplex double z /* 0x0 */;\nregister bool8 const *b /* 0x3 */;\n"
     "set { range (int32):0:9 }/* bitstring */ s /* 0x0 */;\n"
     "int32 Point::m /* 0x0 */;\n"},
};

class PrintC : public testing::TestWithParam<print_case> {};

TEST_P(PrintC, Prints) { EXPECT_EQ(run(GetParam().drive), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, PrintC, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<print_case> &p) {
                           // gtest accepts just letters, digits and underscores in these names and
                           // needs them to be unique within the suite.
                           return std::string(p.param.name);
                         });

TEST(PrintCStack, SubstituteFollowsTheMarkerRules) {
  pr_handle h;
  push_type(&h, "int32");
  // The bar marks where a name or a further star goes. A text without a bar gets the new part
  // after a space; otherwise the new part replaces the bar, so "int32 *|" becomes "int32 **|" and
  // then "int32 **x".
  substitute_type(&h, "*|");
  EXPECT_EQ(h.stack->text, "int32 *|");
  substitute_type(&h, "*|");
  EXPECT_EQ(h.stack->text, "int32 **|");
  substitute_type(&h, "x");
  EXPECT_EQ(h.stack->text, "int32 **x");
  push_type(&h, "int32");
  substitute_type(&h, "");
  EXPECT_EQ(h.stack->text, "int32");
  EXPECT_FALSE(append_type(&h, static_cast<const char *>(nullptr)));
}

TEST(PrintCStack, CallsTheWalkNeverMakesFailInsteadOfCrashing) {
  pr_handle h;
  h.stream = stdout;
  testing::internal::CaptureStderr();
  // Nothing has been pushed, so there is no text to turn into a pointer and no struct to close.
  // Each call must return false, and the search below needs at least one "internal error" among
  // the messages.
  EXPECT_FALSE(c_printer_ops.pointer_type(&h));
  EXPECT_FALSE(c_printer_ops.end_struct_type(&h));
  EXPECT_FALSE(c_printer_ops.typedef_type(&h, nullptr));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("internal error"), std::string::npos);
}

}  // namespace
