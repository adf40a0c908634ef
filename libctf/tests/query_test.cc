// Queries on an opened container: declarations, lookup by C name,
// resolution, sizes and alignments, members, enumerators and the name
// buffer.  Type ids are those of ctf_writer.py's BASIC table.
#include <gtest/gtest.h>

#include "libctf/tests/ctf_test_support.h"

using namespace ctftest;

namespace {

// Members are destroyed in reverse order of declaration, so fp_ goes before bytes_. Keep bytes_
// first, or the container would be destroyed after the buffer it was opened from.
class CtfQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = fixture("v4-le-raw.ctf");
    int err;
    fp_ = open_bytes(bytes_, &err);
    // A fatal failure here makes gtest skip the test body, so the tests can use fp_ without
    // checking it again.
    ASSERT_TRUE(fp_) << err;
  }
  std::vector<uint8_t> bytes_;
  ctf_ptr fp_;
};

// The rows cover declarator grouping: an array of pointers prints as "char *[10]", while a pointer
// to an array needs parentheses, as in "int (*)[3]".
TEST_F(CtfQuery, Declarations) {
  const struct {
    ctf_type_id type;
    const char *text;
  } rows[] = {{6, "int (*)()"},         {4, "char *[10]"},      {7, "const int"},
              {9, "int (*)[3]"},        {11, "struct foo *"},   {13, "enum color"},
              {16, "union u"},          {17, "struct bar"},     {14, "myint"},
              {22, "const struct foo"}, {20, "char *restrict"}, {24, "volatile char"}};
  for (const auto &r : rows) EXPECT_EQ(aname(fp_.get(), r.type), r.text) << r.type;
}

// Spacing must not matter ("struct  foo", "char*"). "const struct foo *" yields 11, the id that
// Declarations prints as "struct foo *", so the lookup gets past the qualifier. Blank input is a
// syntax error, while a well-formed name with no match gives ECTF_NOTYPE.
TEST_F(CtfQuery, FindByName) {
  const struct {
    const char *name;
    ctf_type_id type;
    int error;
  } rows[] = {
      {"struct foo", 10, 0},
      {"struct  foo", 10, 0},
      {"const struct foo *", 11, 0},
      {"unsigned int", 12, 0},
      {"int", 1, 0},
      {"char*", 3, 0},
      {"enum color", 13, 0},
      {"union u", 16, 0},
      {"struct bar", 17, 0},
      {"", -1, ECTF_SYNTAX},
      {"   ", -1, ECTF_SYNTAX},
      {"struct nosuch", -1, ECTF_NOTYPE},
      {"nosuch", -1, ECTF_NOTYPE},
      {"int **", -1, ECTF_NOTYPE},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(ctf_find_by_name(fp_.get(), r.name), r.type) << r.name;
    // Rows that succeed leave the error code unchecked, because nothing here requires a successful
    // lookup to reset it.
    if (r.error) {
      EXPECT_EQ(ctf_last_error(fp_.get()), r.error) << r.name;
    }
  }
  EXPECT_EQ(ctf_find_by_name(fp_.get(), nullptr), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), EINVAL);
  // The root-visible int wins over the bit-field int of the same name.
  EXPECT_EQ(ctf_find_by_raw_name(fp_.get(), CTF_K_INTEGER, "int"), 1);
}

// Type 19 is a slice of int 1. The plain kind query looks through it and reports an integer, and
// the unsliced query reports the slice itself.
TEST_F(CtfQuery, ResolveAndReferences) {
  EXPECT_EQ(ctf_type_resolved(fp_.get(), 15), 1);
  EXPECT_EQ(ctf_type_referenced(fp_.get(), 3), 2);
  EXPECT_EQ(ctf_type_referenced(fp_.get(), 19), 1);
  EXPECT_EQ(ctf_type_referenced(fp_.get(), 5), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOTREF);
  EXPECT_EQ(ctf_type_pointer_to(fp_.get(), 10), 11);
  EXPECT_EQ(ctf_type_pointer_to(fp_.get(), 15), -1);
  EXPECT_EQ(ctf_type_kind_of(fp_.get(), 19), CTF_K_INTEGER);
  EXPECT_EQ(ctf_type_kind_of_unsliced(fp_.get(), 19), CTF_K_SLICE);
  EXPECT_EQ(ctf_type_kind_of(fp_.get(), 999), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_BADID);
  ctf_encoding_info e;
  // The encoding comes from the slice: 3 bits at offset 2, not the full width of the int below it.
  ASSERT_EQ(ctf_type_encoding(fp_.get(), 19, &e), 0);
  EXPECT_EQ(e.format, 1u);
  EXPECT_EQ(e.offset, 2u);
  EXPECT_EQ(e.bits, 3u);
}

// Resolution has to stop with an error for each of these ids, and the two codes keep a typedef
// with no usable target apart from a corrupt chain.
TEST(CtfQueryOdd, TypedefsOfNothingAndThemselves) {
  std::vector<uint8_t> bytes = fixture("odd.ctf");
  int err;
  ctf_ptr fp = open_bytes(bytes, &err);
  ASSERT_TRUE(fp);
  EXPECT_EQ(ctf_type_resolved(fp.get(), 1), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NONREPRESENTABLE);
  EXPECT_EQ(ctf_type_resolved(fp.get(), 3), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_NONREPRESENTABLE);
  EXPECT_EQ(ctf_type_resolved(fp.get(), 2), -1);
  EXPECT_EQ(ctf_last_error(fp.get()), ECTF_CORRUPT);
}

// Type 4, "char *[10]", is 10 pointers of 8 bytes, hence size 80 with the alignment of its
// element. Struct 10 is expected to have alignment 1 although its member b is an int aligned to 4,
// so the result is not the maximum over the members.
TEST_F(CtfQuery, SizesAndAlignments) {
  const struct {
    ctf_type_id type;
    long size, align;
  } rows[] = {{1, 4, 4},  {3, 8, 8},  {4, 80, 8},  {5, 0, 8},     {10, 8, 1},
              {13, 4, 4}, {16, 4, 4}, {25, 20, 4}, {21, 16384, 4}};
  for (const auto &r : rows) {
    EXPECT_EQ(ctf_type_byte_size(fp_.get(), r.type), r.size) << r.type;
    EXPECT_EQ(ctf_type_alignment(fp_.get(), r.type), r.align) << r.type;
  }
}

TEST_F(CtfQuery, MembersEnumeratorsAndFunctions) {
  ctf_member_info_rec m;
  // Type 22 is "const struct foo", so the lookup must pass through the qualifier. Offsets are in
  // bits: 32 puts b at byte 4 of the 8-byte struct.
  ASSERT_EQ(ctf_member_lookup(fp_.get(), 22, "b", &m), 0);
  EXPECT_EQ(m.type, 1);
  EXPECT_EQ(m.offset, 32u);
  EXPECT_EQ(ctf_member_lookup(fp_.get(), 10, "zz", &m), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOMEMBNAM);
  EXPECT_EQ(ctf_member_lookup(fp_.get(), 1, "a", &m), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOTSOU);
  EXPECT_STREQ(ctf_enumerator_name(fp_.get(), 13, 5), "BLUE");
  EXPECT_EQ(ctf_enumerator_name(fp_.get(), 13, 4), nullptr);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOENUMNAM);
  int v = 0;
  EXPECT_EQ(ctf_enumerator_value(fp_.get(), 13, "GREEN", &v), 0);
  EXPECT_EQ(v, 1);
  ctf_array_info_rec a;
  EXPECT_EQ(ctf_array_info(fp_.get(), 14, &a), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOTARRAY);
  ctf_function_info fi;
  EXPECT_EQ(ctf_function_type_info(fp_.get(), 1, &fi), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOTFUNC);
  EXPECT_EQ(ctf_find_variable(fp_.get(), "name"), 3);
  EXPECT_EQ(ctf_find_variable(fp_.get(), "zzz"), -1);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NOTYPEDAT);
  // The walk visits the struct and then each member one level down.
  std::string walk;
  // Each visit appends name:type@offset/depth. The struct itself comes first with an empty name at
  // depth 0, which is why the expected text starts with a colon.
  ctf_type_walk(
      fp_.get(), 10,
      [](const char *name, ctf_type_id t, unsigned long off, int depth, void *arg) {
        *static_cast<std::string *>(arg) += std::string(name) + ":" + std::to_string(t) + "@" +
                                            std::to_string(off) + "/" + std::to_string(depth) + " ";
        // Zero tells the walk to go on to the next entry.
        return 0;
      },
      &walk);
  EXPECT_EQ(walk, ":10@0/0 a:2@0/1 b:1@32/1 ");
}

TEST_F(CtfQuery, CompatibilityAndOrder) {
  EXPECT_EQ(ctf_type_compatible(fp_.get(), 13, fp_.get(), 1), 1);  // enum and int
  EXPECT_EQ(ctf_type_compatible(fp_.get(), 14, fp_.get(), 1), 1);  // through the typedef
  EXPECT_EQ(ctf_type_compatible(fp_.get(), 1, fp_.get(), 12), 0);  // signedness differs
  // Within one container the lower id, 2, sorts before 5.
  EXPECT_EQ(ctf_type_order(fp_.get(), 2, fp_.get(), 5), -1);
}

TEST_F(CtfQuery, NameIntoSmallBuffer) {
  // "unsigned int" is 12 characters.
  char buf[4] = {'x', 'x', 'x', 'x'};
  // The result is the full length, 12, as with snprintf, even though 4 bytes hold just "uns" and
  // the terminator. Truncation shows in the error code and in a result not below the buffer size.
  EXPECT_EQ(ctf_type_name_into(fp_.get(), 12, buf, sizeof buf), 12);
  EXPECT_EQ(ctf_last_error(fp_.get()), ECTF_NAMELEN);
  EXPECT_STREQ(buf, "uns");
  // This variant reports truncation by returning null, and otherwise returns the caller's own
  // buffer.
  EXPECT_EQ(ctf_type_name_buffer(fp_.get(), 12, buf, sizeof buf), nullptr);
  char big[32];
  EXPECT_EQ(ctf_type_name_buffer(fp_.get(), 12, big, sizeof big), big);
}

TEST_F(CtfQuery, Iterators) {
  int roots = 0, every = 0;
  // The comma expression counts the type and then yields 0, so the iteration continues.
  ctf_type_iter(
      fp_.get(), [](ctf_type_id, void *arg) { return ++*static_cast<int *>(arg), 0; }, &roots);
  ctf_type_iter_every(
      fp_.get(), [](ctf_type_id, int, void *arg) { return ++*static_cast<int *>(arg), 0; }, &every);
  // The difference of two is the types that are not root-visible, which ctf_type_iter passes over.
  EXPECT_EQ(every, 25);
  EXPECT_EQ(roots, 23);
  std::string vars;
  ctf_variable_iter(
      fp_.get(),
      [](const char *name, ctf_type_id, void *arg) {
        *static_cast<std::string *>(arg) += std::string(name) + " ";
        return 0;
      },
      &vars);
  // The exact string also fixes the order of the visit, which is alphabetical: "colour" precedes
  // "counter" because l sorts before u.
  EXPECT_EQ(vars, "colour counter name ");
}

}  // namespace
