// The tags printer on a model built in memory: one line per enum,
// enumerator, struct, union, class, member, method, typedef, constant,
// variable and function, with the type texts of the C-like printer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/debug/print_c.h"
#include "kitra/debug/print_tags.h"

namespace {

// Builds small models in memory, prints them as tags and compares the complete output. This header
// opens both expected texts, and the symbol lines follow in the order in which the declarations
// were recorded. A symbol line holds the name, the file and a position, then attributes separated
// by tabs. The first test covers C declarations without a demangler; the second covers classes and
// passes a small demangler, whose answers change the name, kind and class of a line.
const char header[] =
    "!_TAG_FILE_FORMAT\t2\t/extended format/\n"
    "!_TAG_FILE_SORTED\t0\t/0=unsorted, 1=sorted/\n"
    "!_TAG_PROGRAM_AUTHOR\tThe TOLK developers\t//\n"
    "!_TAG_PROGRAM_NAME\tvexil\t/From TOLK kitra/\n";

// Stands in for the dumper's demangler: knows two old-style names.
char *fake_demangle(vof *, const char *name, int options) {
  // Runs on each call, including calls with names the function does not know, so a wrong option
  // value shows up whichever symbol the printer asks about.
  EXPECT_EQ(options, 3);
  // Each answer is a new heap copy that the caller has to free. Null tells the printer that the
  // name cannot be demangled.
  if (std::strcmp(name, "area__C5Shape") == 0) return strdup("Shape::area() const");
  if (std::strcmp(name, "counter__2ns") == 0) return strdup("ns::counter");
  return nullptr;
}

// Without a demangler argument, names are printed as they were recorded.
std::string print_tags(debug_model *m, pr_demangler demangler = nullptr) {
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  bool ok = print_generic_debug_info(f, m, nullptr, nullptr, demangler, true);
  // Closing the stream brings text and size up to date, so the copy has to wait for it.
  std::fclose(f);
  std::string out(text, size);
  std::free(text);
  // The added word makes the comparison fail even when the printer wrote the right text but
  // returned false.
  return ok ? out : out + "FAILED\n";
}

// The element type must be named at the call, as in array<debug_field>, because the compiler
// cannot deduce it from a braced list.
template <class T>
T **array(debug_model *m, std::vector<T *> items) {
  return debug_save_array(m, items);
}

TEST(PrintTags, CDeclarations) {
  auto model = debug_model_new();
  debug_model *m = model.get();
  ASSERT_TRUE(debug_set_filename(m, "t.c"));
  debug_type *i = debug_make_int_type(m, 4, false);
  debug_type *c = debug_make_int_type(m, 1, false);
  static const char *colors[] = {"red", "blue", nullptr};
  // There is no end marker here: the null at the end of the names gives the count, two values for
  // two names.
  static int64_t color_values[] = {0, 5};
  static const char *dirs[] = {"up", "down", nullptr};
  static int64_t dir_values[] = {0, 1};
  ASSERT_TRUE(debug_tag_type(m, "color", debug_make_enum_type(m, colors, color_values)));
  // This enum has a typedef but no tag. It gets no line of kind e, its enumerators say
  // "enum:unknown", and the typedef spells the whole enum out.
  ASSERT_TRUE(debug_name_type(m, "dir", debug_make_enum_type(m, dirs, dir_values)));
  // Shared by the member y and the typedef cp. Their type texts keep the bar that marks the place
  // of a name, "int8 *|", whereas the parameter argv fills that place and prints "int8 **argv".
  debug_type *pc = debug_make_pointer_type(m, c);
  ASSERT_TRUE(debug_tag_type(
      m, "point",
      debug_make_struct_type(
          m, true, 8,
          array<debug_field>(m, {debug_make_field(m, "x", i, 0, 32, DEBUG_VISIBILITY_PUBLIC),
                                 debug_make_field(m, "y", pc, 32, 32, DEBUG_VISIBILITY_PUBLIC),
                                 debug_make_field(m, "", i, 64, 32, DEBUG_VISIBILITY_PUBLIC)}))));
  ASSERT_TRUE(debug_tag_type(
      m, "u",
      debug_make_struct_type(
          m, false, 4,
          array<debug_field>(m, {debug_make_field(m, "a", i, 0, 32, DEBUG_VISIBILITY_PUBLIC)}))));
  ASSERT_TRUE(debug_name_type(m, "cp", pc));
  // Constants are printed as variables with a const type and an added value, here "value:3".
  ASSERT_TRUE(debug_record_int_const(m, "K", 3));
  ASSERT_TRUE(debug_record_float_const(m, "F", 1.5));
  ASSERT_TRUE(debug_record_variable(m, "gv", i, DEBUG_VAR_GLOBAL, 0x100));
  // Static storage is shown by "file:" and a register by "register:", while the global before it
  // gets neither.
  ASSERT_TRUE(debug_record_variable(m, "sv", i, DEBUG_VAR_STATIC, 0x104));
  ASSERT_TRUE(debug_record_variable(m, "rv", i, DEBUG_VAR_REGISTER, 3));
  ASSERT_TRUE(debug_record_function(m, "main", i, true, 0x1000));
  // Parameters get no line of their own; they become part of the type text of main. The local
  // variables below do get lines, placed after the function's.
  ASSERT_TRUE(debug_record_parameter(m, "argc", i, DEBUG_PARM_STACK, 0x44));
  ASSERT_TRUE(debug_record_parameter(m, "argv", debug_make_pointer_type(m, pc), DEBUG_PARM_REG, 9));
  ASSERT_TRUE(debug_record_variable(m, "n", i, DEBUG_VAR_LOCAL, 0x1c));
  ASSERT_TRUE(debug_record_variable(m, "ls", i, DEBUG_VAR_LOCAL_STATIC, 0x108));
  ASSERT_TRUE(debug_start_block(m, 0x1010));
  // The block has to be closed before the function ends, since ending a function with an open
  // block is refused. The block itself adds nothing to the output.
  ASSERT_TRUE(debug_end_block(m, 0x1020));
  ASSERT_TRUE(debug_end_function(m, 0x1040));
  // The false makes the function local to its file, which adds "file:" to its line; main was
  // recorded with true and lacks it.
  ASSERT_TRUE(debug_record_function(m, "helper", debug_make_void_type(m), false, 0x1040));
  ASSERT_TRUE(debug_end_function(m, 0x1050));
  EXPECT_EQ(print_tags(m), std::string(header) +
                               "color\tt.c\t0;\"\tkind:e\ttype:enum color { red, blue = 5 }\n"
                               "red\tt.c\t0;\"\tkind:g\tenum:color\tvalue:0\n"
                               "blue\tt.c\t0;\"\tkind:g\tenum:color\tvalue:5\n"
                               "up\tt.c\t0;\"\tkind:g\tenum:unknown\tvalue:0\n"
                               "down\tt.c\t0;\"\tkind:g\tenum:unknown\tvalue:1\n"
                               "dir\tt.c\t0;\"\tkind:t\ttype:enum { up, down }\n"
                               "point\tt.c\t0;\"\tkind:s\n"
                               "x\tt.c\t0;\"\tkind:m\ttype:int32\tstruct:point\taccess:public\n"
                               "y\tt.c\t0;\"\tkind:m\ttype:int8 *|\tstruct:point\taccess:public\n"
                               "u\tt.c\t0;\"\tkind:u\n"
                               "a\tt.c\t0;\"\tkind:m\ttype:int32\tunion:u\taccess:public\n"
                               "cp\tt.c\t0;\"\tkind:t\ttype:int8 *|\n"
                               "K\tt.c\t0;\"\tkind:v\ttype:const int\tvalue:3\n"
                               "F\tt.c\t0;\"\tkind:v\ttype:const double\tvalue:1.5\n"
                               "gv\tt.c\t0;\"\tkind:v\ttype:int32\n"
                               "sv\tt.c\t0;\"\tkind:v\ttype:int32\tfile:\n"
                               "rv\tt.c\t0;\"\tkind:v\ttype:int32\tregister:\n"
                               "main\tt.c\t??;\"\tkind:f\ttype:int32 main(int32 argc, register "
                               "int8 **argv)\n"
                               "n\tt.c\t0;\"\tkind:v\ttype:int32\n"
                               "ls\tt.c\t0;\"\tkind:v\ttype:int32\tfile:\n"
                               "helper\tt.c\t??;\"\tkind:f\ttype:void helper()\tfile:\n");
}

TEST(PrintTags, ClassesMethodsAndDemangledNames) {
  auto model = debug_model_new();
  debug_model *m = model.get();
  ASSERT_TRUE(debug_set_filename(m, "s.cc"));
  debug_type *i = debug_make_int_type(m, 4, false);
  debug_type *base = debug_tag_type(
      m, "Base", debug_make_object_type(m, true, 0, nullptr, nullptr, nullptr, nullptr, false));
  // A list with just its end marker says that the method takes no arguments, which prints as "()".
  static debug_type *no_args[] = {nullptr};
  // The class is still null because Shape does not exist yet, and Shape in turn needs this method
  // type for its variants. The class is filled in once Shape has been made.
  debug_type *mtype = debug_make_method_type(m, i, nullptr, no_args, false);
  debug_type *smtype = debug_make_method_type(m, i, nullptr, no_args, false);
  // Shape's members and methods come out before the line for Shape itself, the reverse of the C
  // structs, whose own line comes first.
  debug_type *shape = debug_tag_type(
      m, "Shape",
      debug_make_object_type(
          m, true, 8,
          array<debug_field>(
              m, {debug_make_static_member(m, "count", i, "_Shape_count", DEBUG_VISIBILITY_PUBLIC),
                  debug_make_field(m, "w", i, 32, 32, DEBUG_VISIBILITY_PRIVATE)}),
          nullptr,
          array<debug_method>(
              m, {debug_make_method(m, "area",
                                    array<debug_method_variant>(
                                        m, {debug_make_method_variant(m, "area__C5Shape", mtype,
                                                                      DEBUG_VISIBILITY_PUBLIC, true,
                                                                      false, 0, nullptr)})),
                  debug_make_method(m, "make",
                                    array<debug_method_variant>(
                                        m, {debug_make_static_method_variant(
                                               m, "make__5Shape", smtype,
                                               DEBUG_VISIBILITY_PROTECTED, false, false)}))}),
          nullptr, false));
  // Stops here if the tag failed, so that a null class is not stored in the method types below.
  ASSERT_NE(shape, nullptr);
  // Must happen before printing: the class name in "Shape::area" and "Shape::make" comes from this
  // link.
  mtype->kmethod->domain_type = shape;
  smtype->kmethod->domain_type = shape;
  // Both base classes share one "inherits" attribute in list order, with the access and the word
  // "virtual" before each name.
  ASSERT_TRUE(
      debug_tag_type(m, "Circle",
                     debug_make_object_type(
                         m, true, 8, nullptr,
                         array<debug_baseclass>(
                             m, {debug_make_baseclass(m, shape, 0, false, DEBUG_VISIBILITY_PUBLIC),
                                 debug_make_baseclass(m, base, 0, true, DEBUG_VISIBILITY_PRIVATE)}),
                         nullptr, nullptr, false)));
  // Differs from the other classes by the false, which prints the type as "union class".
  ASSERT_TRUE(debug_tag_type(
      m, "Pair", debug_make_object_type(m, false, 4, nullptr, nullptr, nullptr, nullptr, false)));
  // Demangles to "ns::counter". The part after the last "::" becomes the tag name, and the rest
  // becomes "class:ns".
  ASSERT_TRUE(debug_record_variable(m, "counter__2ns", i, DEBUG_VAR_GLOBAL, 0x200));
  // Demangles to "Shape::area() const", so the line is of kind m, not f. Its type is the return
  // type followed by the demangled text, and that is why the recorded parameter "this" does not
  // show up.
  ASSERT_TRUE(debug_record_function(m, "area__C5Shape", i, false, 0x2000));
  ASSERT_TRUE(
      debug_record_parameter(m, "this", debug_make_pointer_type(m, shape), DEBUG_PARM_STACK, 0x44));
  ASSERT_TRUE(debug_end_function(m, 0x2040));
  EXPECT_EQ(
      print_tags(m, fake_demangle),
      std::string(header) +
          "Base\ts.cc\t0;\"\tkind:c\ttype:class\n"
          "count\ts.cc\t0;\"\tkind:x\ttype:static int32 Shape::count\tclass:Shape\t"
          "access:public\n"
          "w\ts.cc\t0;\"\tkind:m\ttype:int32\tclass:Shape\taccess:private\n"
          "area\ts.cc\t0;\"\tkind:p\ttype:int32 Shape::area () const\tclass:Shape\n"
          "make\ts.cc\t0;\"\tkind:p\ttype:static int32 Shape::make ()\tclass:Shape\t"
          "access:protected\n"
          "Shape\ts.cc\t0;\"\tkind:c\ttype:class\n"
          "Circle\ts.cc\t0;\"\tkind:c\ttype:class\tinherits:public Shape, private virtual Base\n"
          "Pair\ts.cc\t0;\"\tkind:c\ttype:union class\n"
          "counter\ts.cc\t0;\"\tkind:v\ttype:int32\tclass:ns\n"
          "area\ts.cc\t??;\"\tkind:m\ttype:int32 Shape::area() const\tfile:\tclass:Shape\n");
}

}  // namespace
