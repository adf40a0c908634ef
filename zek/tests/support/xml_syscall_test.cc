// System-call tables through a test architecture whose file lives in a
// temporary data directory: lookups, groups, aliases, warnings once per
// architecture and data directory, and files that must not upset the
// debugger.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"
#include "zek/support/installed_interface.h"
#include "zek/support/xml_syscall.h"
#include "zek/tests/zek_test_env.h"

namespace {

// The test architecture: the two members the module reads.
struct test_arch {
  const char *xml_syscall_file = nullptr;
  syscalls_info *info = nullptr;
};

std::string &data_directory() {
  static std::string dir;
  return dir;
}

test_arch *as_test(zekarch *arch) { return reinterpret_cast<test_arch *>(arch); }

class test_services final : public xml_syscall_services {
 public:
  const char *xml_syscall_file(zekarch *a) override { return as_test(a)->xml_syscall_file; }
  void set_xml_syscall_file(zekarch *a, const char *name) override {
    as_test(a)->xml_syscall_file = name;
  }
  syscalls_info *syscalls_info_of(zekarch *a) override { return as_test(a)->info; }
  void set_syscalls_info(zekarch *a, syscalls_info *info) override {
    delete as_test(a)->info;
    as_test(a)->info = info;
  }
  const char *zek_datadir() override { return data_directory().c_str(); }
};

constexpr char no_syscall_names[] =
    "\nwarning: ZEK will not be able to display syscall names nor to verify if\n"
    "any provided syscall numbers are valid.\n";

class SyscallTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    old_ = installed_interface<xml_syscall_services>();
    installed_interface<xml_syscall_services>() = &services_;
    data_directory() = dir_.path();
  }
  void TearDown() override {
    delete arch_.info;
    installed_interface<xml_syscall_services>() = old_;
    UiTest::TearDown();
  }
  zekarch *arch() { return reinterpret_cast<zekarch *>(&arch_); }
  void use_file(const char *name, const std::string &text) {
    dir_.write(name, text);
    set_syscall_file_name(arch(), name);
  }
  std::string name_of(int number) {
    zek_syscall s;
    get_syscall_by_number(arch(), number, &s);
    EXPECT_EQ(s.number, number);
    return s.name ? s.name : "(null)";
  }
  std::string numbers(bool (*lookup)(zekarch *, const char *, std::vector<int> *),
                      const char *name) {
    std::vector<int> found;
    std::string text = lookup(arch(), name, &found) ? "yes" : "no";
    for (int n : found) text += " " + std::to_string(n);
    return text;
  }
  static std::string joined(const char **names) {
    if (!names) return "(null)";
    std::string text;
    for (const char **p = names; *p; ++p) text += std::string(*p) + ";";
    free(names);
    return text;
  }

  testsupport::scratch_dir dir_{"syscalls"};
  test_arch arch_;
  test_services services_;
  xml_syscall_services *old_ = nullptr;
};

TEST_F(SyscallTest, NoFileWarnsOncePerDataDirectory) {
  EXPECT_EQ(name_of(1), "(null)");
  EXPECT_EQ(err_.string(),
            std::string("\nwarning: There is no XML file to open.\n") + no_syscall_names);
  err_.clear();
  EXPECT_EQ(name_of(1), "(null)");
  EXPECT_EQ(joined(get_syscall_names(arch())), "");
  EXPECT_EQ(numbers(get_syscalls_by_name, "read"), "no");
  EXPECT_EQ(err_.string(), "");
  data_directory() = dir_.make_dir("other");
  name_of(1);
  EXPECT_NE(err_.string().find("There is no XML file to open."), std::string::npos);
}

TEST_F(SyscallTest, LookupsByNumberNameAliasAndGroup) {
  use_file("sparc.xml",
           "<?xml version=\"1.0\"?>\n"
           "<syscalls_info>\n"
           "  <syscall name=\"a\" number=\"1\" groups=\"file,process\"/>\n"
           "  <syscall name=\"b\" number=\"1\"/>\n"
           "  <syscall name=\"open\" number=\"0x5\" alias=\"openat\" groups=\",file,\"/>\n"
           "</syscalls_info>\n");
  EXPECT_EQ(name_of(1), "a");
  EXPECT_EQ(name_of(5), "open");
  EXPECT_EQ(name_of(7), "(null)");
  EXPECT_EQ(name_of(-1), "(null)");
  EXPECT_EQ(numbers(get_syscalls_by_name, "b"), "yes 1");
  EXPECT_EQ(numbers(get_syscalls_by_name, "openat"), "yes 5");
  EXPECT_EQ(numbers(get_syscalls_by_name, "close"), "no");
  EXPECT_EQ(numbers(get_syscalls_by_group, "file"), "yes 1 5");
  EXPECT_EQ(numbers(get_syscalls_by_group, "process"), "yes 1");
  EXPECT_EQ(numbers(get_syscalls_by_group, "network"), "no");
  EXPECT_FALSE(get_syscalls_by_name(arch(), nullptr, nullptr));
  EXPECT_EQ(joined(get_syscall_names(arch())), "a;b;open;");
  EXPECT_EQ(joined(get_syscall_group_names(arch())), "file;process;");
  EXPECT_EQ(err_.string(), "");
}

struct BadFileCase {
  const char *name;
  const char *text;
  const char *first_warning;
};

// Files that fail to load: each gives its parser warning (if any), then
// the two warnings of a missing table, and nothing worse.
const BadFileCase bad_files[] = {
    {"not_well_formed", "<syscalls_info>\n<syscall name='a' number='1'>\n</syscalls_info>",
     "\nwarning: while parsing syscalls info (at line 3): mismatched tag\n"
     "\nwarning: Could not load XML syscalls info; ignoring\n"},
    {"bad_number", "<syscalls_info><syscall name='a' number='one'/></syscalls_info>",
     "\nwarning: while parsing syscalls info (at line 1): Can't convert number=\"one\" to an "
     "integer\n\nwarning: Could not load XML syscalls info; ignoring\n"},
    {"number_too_big", "<syscalls_info><syscall name='a' number='4294967296'/></syscalls_info>",
     "\nwarning: while parsing syscalls info (at line 1): Can't convert number=\"4294967296\" to "
     "an integer\n\nwarning: Could not load XML syscalls info; ignoring\n"},
    {"missing_name", "<syscalls_info><syscall number='3'/></syscalls_info>",
     "\nwarning: while parsing syscalls info (at line 1): Required attribute \"name\" of "
     "<syscall> not specified\n\nwarning: Could not load XML syscalls info; ignoring\n"},
    {"no_syscalls", "<syscalls_info/>", ""},
    {"wrong_root", "<calls><syscall name='a' number='1'/></calls>", ""},
    {"empty_file", "",
     "\nwarning: while parsing syscalls info (at line 1): no element found\n"
     "\nwarning: Could not load XML syscalls info; ignoring\n"},
};

class SyscallBadFileTest : public SyscallTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SyscallBadFileTest, WarnsAndFindsNothing) {
  const BadFileCase &c = GetParam();
  use_file("bad.xml", c.text);
  EXPECT_EQ(name_of(1), "(null)");
  std::string expected = std::string(c.first_warning) + "\nwarning: Could not load the syscall " +
                         "XML file `" + dir_.path() + "/bad.xml'.\n" + no_syscall_names;
  EXPECT_EQ(err_.string(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, SyscallBadFileTest, ::testing::ValuesIn(bad_files),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

// An attribute the reader does not know is ignored: data never reaches
// the internal-problem question.
TEST_F(SyscallTest, ExtraAttributeIsIgnored) {
  use_file("extra.xml",
           "<syscalls_info><syscall name='a' number='2' colour='red'/></syscalls_info>");
  EXPECT_EQ(name_of(2), "a");
  EXPECT_EQ(err_.string(), "");
}

TEST_F(SyscallTest, MissingFileNamesDirectoryAndFile) {
  set_syscall_file_name(arch(), "absent.xml");
  EXPECT_EQ(name_of(0), "(null)");
  EXPECT_EQ(err_.string(), "\nwarning: Could not load the syscall XML file `" + dir_.path() +
                               "/absent.xml'.\n" + no_syscall_names);
}

}  // namespace
