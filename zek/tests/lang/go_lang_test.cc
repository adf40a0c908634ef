// Go's mangled names unpacked and demangled, and character arrays named
// as Go strings; D's dotted names split at their last component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "zek/lang/d/d_lang.h"
#include "zek/lang/go/go_lang.h"
#include "zek/tests/type_test_env.h"
#include "zek/lang/typeprint.h"

namespace {

// Feeds mangled Go names to the demangler and the unpacker, prints array types the Go way, and
// checks where D splits a dotted name. The demangler returns a claim and hands over an allocated
// string, which the tests release with free. The printing test writes to the fixture's output
// buffer, which has to be cleared between two prints.
class GoLangTest : public zektest::TypeTest {};

TEST_F(GoLangTest, DemanglesPackagesObjectsAndReceivers) {
  // The number after N counts the receiver that follows the underscore: main.T has 6 characters,
  // so N6_main.T is a receiver and N7_main.T is not. A leading p marks a pointer receiver.
  const struct {
    const char *mangled;
    const char *demangled;  // null: not a mangled Go name
  } cases[] = {
      {"go.main.Foo.N6_main.T", "main.T.Foo"},
      {"go.main.Foo.pN6_main.T", "(*main.T).Foo"},
      {"go.pkg.Func", "pkg.Func"},
      {"runko_.pkg.Func", "pkg.Func"},
      {"__go_init_main", "main.init"},
      {"main.main", "main.main"},
      // A receiver length that does not match is part of the object name.
      {"go.main.Foo.N7_main.T", "N7_main.T"},
      {"go.foo", nullptr},
      {"go.foo.", nullptr},
      {"go.foo..bar", nullptr},
      {"go.main.f@plt", nullptr},
      {"main.T.Foo", nullptr},
      {"", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mangled);
    char *demangled = nullptr;
    int claimed = go_sniff_mangled_name(c.mangled, &demangled);
    if (c.demangled == nullptr) {
      EXPECT_EQ(claimed, 0);
      EXPECT_EQ(demangled, nullptr);
    } else {
      ASSERT_NE(demangled, nullptr);
      EXPECT_STREQ(demangled, c.demangled);
    }
    // Names that were refused leave the pointer null, and free accepts null.
    std::free(demangled);
  }
}

TEST_F(GoLangTest, UnpacksTheReceiver) {
  const char *package, *object, *rpackage, *robject;
  bool pointer;
  char *buf = unpack_mangled_go_symbol("go.net.Read.pN8_net.Conn", &package, &object, &rpackage,
                                       &robject, &pointer);
  ASSERT_NE(buf, nullptr);
  EXPECT_STREQ(package, "net");
  EXPECT_STREQ(object, "Read");
  EXPECT_STREQ(rpackage, "net");
  EXPECT_STREQ(robject, "Conn");
  EXPECT_TRUE(pointer);
  // Only the buffer is freed, and only after the last of the unpacked parts has been read.
  std::free(buf);
}

TEST_F(GoLangTest, CharacterArraysAreStrings) {
  // Both bounds are inclusive, so 0 to 3 makes four elements. The int32 array below prints that
  // count, while the character array prints as string without a length.
  type *chars = array_type_for_range(go_builtin_types(arch_.get())->builtin_char, 0, 3);
  type_print_options flags = type_print_raw_options;
  go_print_type_decl(chars, "", &out_, 1, 0, &flags);
  EXPECT_EQ(out_.string(), "string");
  out_.clear();
  type *ints = array_type_for_range(go_builtin_types(arch_.get())->builtin_int32, 0, 3);
  go_print_type_decl(ints, "", &out_, 1, 0, &flags);
  EXPECT_EQ(out_.string(), "int32 [4]");
}

TEST_F(GoLangTest, DottedNamePrefixes) {
  EXPECT_EQ(d_entire_prefix_len("x"), 0);
  EXPECT_EQ(d_entire_prefix_len("a.x"), 1);
  // The last dot decides, not the first: app.util is 3 + 1 + 4 = 8 characters.
  EXPECT_EQ(d_entire_prefix_len("app.util.x"), 8);
}

}  // namespace
