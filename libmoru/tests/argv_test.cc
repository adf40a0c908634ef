// Tests of argument-vector splitting, writing and response-file expansion.
#include "libmoru/argv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Checks the argument-vector functions by turning their null-terminated results into string
// vectors and comparing those with the expected words. Splitting is driven by a table, writing by
// a round trip through a memory stream, and response files by a fixture that creates real files in
// a temporary directory. A null vector converts to an empty list, so a null result and an empty
// vector look alike here; the null cases are therefore tested on the raw pointers.
std::vector<std::string> to_strings(char *const *argv) {
  std::vector<std::string> out;
  for (; argv != nullptr && *argv != nullptr; ++argv) out.emplace_back(*argv);
  return out;
}

// The input also names the test case, so two entries must not share one.
struct SplitCase {
  const char *input;
  std::vector<std::string> expected;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, QuotingAndEscapes) {
  char **argv = build_argument_vector(GetParam().input);
  EXPECT_EQ(to_strings(argv), GetParam().expected) << GetParam().input;
  EXPECT_EQ(countargv(argv), int(GetParam().expected.size()));
  free_argument_vector(argv);
}

// Empty and blank input give one empty argument, not none. A backslash escapes inside single
// quotes too, one at the very end is dropped, and an unclosed quote runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Split,
    ::testing::Values(SplitCase{"  a  b  ", {"a", "b"}}, SplitCase{"", {""}},
                      SplitCase{" \t\n ", {""}}, SplitCase{"'a'\"b\"c", {"abc"}},
                      SplitCase{"a\\ b", {"a b"}}, SplitCase{"a\\\"b \\'", {"a\"b", "'"}},
                      SplitCase{"abc\\", {"abc"}}, SplitCase{"'a b' \"c\td\"", {"a b", "c\td"}},
                      SplitCase{"'a\\'b'", {"a'b"}}, SplitCase{"\"x\\\"y\"", {"x\"y"}},
                      SplitCase{"'open quote", {"open quote"}},
                      SplitCase{"one\ntwo\rthree\vfour\ffive",
                                {"one", "two", "three", "four", "five"}},
                      SplitCase{"'' \"\"", {"", ""}},
                      SplitCase{"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",
                                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                 "13", "14", "15", "16", "17"}}),
    testsupport::param_names(&SplitCase::input));

TEST(ArgumentVector, NullInputs) {
  EXPECT_EQ(build_argument_vector(nullptr), nullptr);
  EXPECT_EQ(duplicate_argument_vector(nullptr), nullptr);
  EXPECT_EQ(countargv(nullptr), 0);
  free_argument_vector(nullptr);
  EXPECT_EQ(write_argument_vector(nullptr, nullptr), 1);
}

// The writer puts a backslash before blanks, quotes and backslashes and ends each argument with a
// newline. An empty argument becomes a bare newline, which the splitter skips as white space, so
// five strings go out and four come back.
TEST(ArgumentVector, WrittenVectorSplitsBackWithoutEmptyArguments) {
  const char *strings[] = {"a b", "q'\"\\", "", "tab\there", "plain", nullptr};
  char **argv = duplicate_argument_vector(const_cast<char **>(strings));
  char *text = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&text, &size);
  ASSERT_EQ(write_argument_vector(argv, stream), 0);
  // The stream must be closed before text and size are read; they are settled by a flush or close.
  // The buffer is then ours to free.
  std::fclose(stream);
  EXPECT_EQ(std::string(text, size), "a\\ b\nq\\'\\\"\\\\\n\ntab\\\there\nplain\n");
  char **back = build_argument_vector(text);
  EXPECT_EQ(to_strings(back), (std::vector<std::string>{"a b", "q'\"\\", "tab\there", "plain"}));
  free_argument_vector(back);
  free_argument_vector(argv);
  std::free(text);
}

TEST(ArgumentVector, WriteFailureIsReported) {
  const char *strings[] = {"x", nullptr};
  FILE *readonly = std::fopen("/dev/null", "r");
  ASSERT_NE(readonly, nullptr);
  EXPECT_EQ(write_argument_vector(const_cast<char **>(strings), readonly), 1);
  std::fclose(readonly);
}

class ResponseFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/argv_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string file(const char *name, const std::string &contents) {
    const std::string path = dir_ + "/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    std::fputs(contents.c_str(), f);
    std::fclose(f);
    return path;
  }
  // Expands a copy of the given arguments and checks the caller's array
  // is left alone.
  std::vector<std::string> expand(const std::vector<std::string> &args) {
    std::vector<char *> original;
    for (const std::string &a : args) original.push_back(const_cast<char *>(a.c_str()));
    original.push_back(nullptr);
    // Holds the pointers, not the texts, so the later comparison shows that no slot of the
    // caller's array was redirected.
    std::vector<char *> before = original;
    int argc = int(args.size());
    char **argv = original.data();
    expand_response_files(&argc, &argv);
    EXPECT_EQ(original, before);
    std::vector<std::string> out = to_strings(argv);
    EXPECT_EQ(argc, int(out.size()));
    // Without an expansion argv still points at the local vector, which must not be freed; a
    // replaced vector is allocated and is ours.
    if (argv != original.data()) free_argument_vector(argv);
    return out;
  }
  std::string dir_;
};

TEST_F(ResponseFiles, ExpansionCases) {
  const std::string one = file("one", "x 'y z'\n");
  const std::string empty = file("empty", "");
  const std::string blank = file("blank", " \n\t\n");
  const std::string nested = file("nested", "first @" + one + " last");
  const std::string missing = dir_ + "/missing";
  using V = std::vector<std::string>;
  EXPECT_EQ(expand({"prog", "a", "@" + one, "b"}), (V{"prog", "a", "x", "y z", "b"}));
  EXPECT_EQ(expand({"prog", "@" + missing}), (V{"prog", "@" + missing}));
  // An empty or blank file adds no argument, unlike build_argument_vector, which gives one empty
  // string for such text.
  EXPECT_EQ(expand({"prog", "@" + empty, "b"}), (V{"prog", "b"}));
  EXPECT_EQ(expand({"prog", "@" + blank}), (V{"prog"}));
  EXPECT_EQ(expand({"prog", "@" + nested, "@" + one}),
            (V{"prog", "first", "x", "y z", "last", "x", "y z"}));
  // The first argument is the program name and stays as it is even with an @, and a lone @ names
  // no file.
  EXPECT_EQ(expand({"@" + one, "@"}), (V{"@" + one, "@"}));
}

using ResponseFilesDeathTest = ResponseFiles;

// The error text starts with the first argument, hence "prog" in one case and "tool" in the other.
// The file that names itself would expand without end if expansions were not counted.
TEST_F(ResponseFilesDeathTest, SelfReferenceAndDirectoriesAreFatal) {
  const std::string self = dir_ + "/self";
  file("self", "@" + self);
  EXPECT_EXIT(expand({"prog", "@" + self}), ::testing::ExitedWithCode(1),
              "^prog: error: too many @-files encountered\n$");
  EXPECT_EXIT(expand({"tool", "@" + dir_}), ::testing::ExitedWithCode(1),
              "^tool: error: @-file refers to a directory\n$");
}

}  // namespace
