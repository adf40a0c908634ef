// Target vectors and architectures: lookup by name, TOLKTARGET and triplet,
// the name list and target information, flavour names, and the SPARC
// architecture records with their name scanning and compatibility.
#include <cstdlib>
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/tests/core_fixtures.h"

namespace {

// TOLKTARGET belongs to the whole process, so each test on this fixture may set or unset it
// freely: the value is saved before the test and put back after it, and tests that run later see
// the environment they would have seen anyway.
class EnvTarget : public testing::Test {
 protected:
  void SetUp() override {
    const char *v = getenv("TOLKTARGET");
    // The text is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable and an empty one both save as "", so had_ records which it was.
    saved_ = v ? v : "";
    had_ = v != nullptr;
  }
  void TearDown() override {
    if (had_)
      setenv("TOLKTARGET", saved_.c_str(), 1);
    else
      unsetenv("TOLKTARGET");
  }
  std::string saved_;
  bool had_ = false;
};

TEST_F(EnvTarget, DefaultWhenUnsetOrDefault) {
  // The null entry stands for an unset variable. Its cast gives both list elements one type, which
  // the loop's initializer list needs.
  for (const char *value : {static_cast<const char *>(nullptr), "default"}) {
    if (value)
      setenv("TOLKTARGET", value, 1);
    else
      unsetenv("TOLKTARGET");
    // A new file for each round keeps the vector and the defaulted flag set by the first from
    // satisfying the checks of the second.
    vof *file = _vof_new_file_object();
    EXPECT_EQ(vof_find_target(nullptr, file), &sparc_elf32_vec);
    EXPECT_EQ(file->vector, &sparc_elf32_vec);
    EXPECT_TRUE(file->vector_defaulted);
    _vof_delete_file_object(file);
  }
}

// With no name given, the variable chooses the vector, and that does not count as defaulted.
// Changing it between two calls on one file shows that the first answer is not remembered.
TEST_F(EnvTarget, VariableIsReadOnEveryCall) {
  setenv("TOLKTARGET", "binary", 1);
  vof *file = _vof_new_file_object();
  EXPECT_EQ(vof_find_target(nullptr, file), &binary_vec);
  EXPECT_FALSE(file->vector_defaulted);
  setenv("TOLKTARGET", "nosuch", 1);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_find_target(nullptr, file), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_target);
  // A failed lookup leaves the file with the vector it had.
  EXPECT_EQ(file->vector, &binary_vec);
  _vof_delete_file_object(file);
  // The variable still holds "nosuch", so opening without a target name fails with the same error.
  EXPECT_EQ(vof_open_for_reading("/dev/null", nullptr), nullptr);
  EXPECT_STREQ(vof_error_text(vof_last_error()), "invalid vof target");
}

// A null expected vector means that the lookup must fail and set the invalid target error.
struct name_case {
  const char *name;
  const vof_format_vector *expected;
};

class TargetName : public testing::TestWithParam<name_case> {};

TEST_P(TargetName, FindsByNameOrTriplet) {
  // The error is cleared first, so the code checked below can only come from this lookup.
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_find_target(GetParam().name, nullptr), GetParam().expected);
  if (!GetParam().expected) {
    EXPECT_EQ(vof_last_error(), vof_error_invalid_target);
  }
}

// Format names match with their case, so "ELF32-SPARC" finds nothing. A triplet is matched as a
// whole: two sparc systems lead to the SPARC vector, but "sparc-rtems4.11" does not, although its
// processor is the same.
INSTANTIATE_TEST_SUITE_P(Names, TargetName,
                         testing::Values(name_case{"elf32-sparc", &sparc_elf32_vec},
                                         name_case{"elf32-little", &elf32_le_vec},
                                         name_case{"binary", &binary_vec},
                                         name_case{"sparc-unknown-linux-elf", &sparc_elf32_vec},
                                         name_case{"sparc-sun-solaris2", &sparc_elf32_vec},
                                         name_case{"sparc-rtems4.11", nullptr},
                                         name_case{"mips-elf", nullptr},
                                         name_case{"ELF32-SPARC", nullptr}),
                         testsupport::param_names(&name_case::name));

TEST(TargetList, NamesInListOrder) {
  const char **names = vof_target_name_list();
  ASSERT_NE(names, nullptr);
  size_t n = 0;
  for (; names[n]; ++n) EXPECT_STREQ(names[n], _vof_target_vector[n]->format_name);
  // The entry count is one more than the number of names, so a vector added to the table must keep
  // that relation.
  EXPECT_EQ(n + 1, _vof_target_vector_entries);
  EXPECT_STREQ(names[0], "elf32-sparc");
  // Only the array is freed; the strings in it are not the caller's to release.
  free(names);
}

TEST(TargetInfo, EndiannessUnderscoreAndArchitecture) {
  // The outputs start with values that the first call must replace, so a result left unwritten
  // would show.
  bool big = true;
  int underscore = 7;
  const char *arch = "x";
  EXPECT_EQ(vof_get_target_info("binary", nullptr, &big, &underscore, &arch), &binary_vec);
  EXPECT_FALSE(big);  // binary has no byte order
  EXPECT_EQ(underscore, 0);
  EXPECT_EQ(arch, nullptr);
  EXPECT_EQ(vof_get_target_info("elf32-sparc", nullptr, &big, &underscore, &arch),
            &sparc_elf32_vec);
  EXPECT_STREQ(arch, "sparc");
  // An unknown target still writes its outputs: underscore becomes -1, which tells it apart from
  // the 0 of a known target without a leading underscore.
  EXPECT_EQ(vof_get_target_info("nosuch", nullptr, &big, &underscore, &arch), nullptr);
  EXPECT_FALSE(big);
  EXPECT_EQ(underscore, -1);
}

TEST(DefaultTarget, ChooseByName) {
  EXPECT_TRUE(vof_choose_default_target("elf32-sparc"));
  EXPECT_FALSE(vof_choose_default_target("nosuch"));
  EXPECT_TRUE(vof_choose_default_target("binary"));
  EXPECT_EQ(vof_find_target("default", nullptr), &binary_vec);
  // The chosen default outlives this test, and the environment tests expect elf32-sparc as the
  // default, so it has to be put back last.
  EXPECT_TRUE(vof_choose_default_target("elf32-sparc"));
}

TEST(Flavour, NamesAndAbort) {
  EXPECT_STREQ(vof_flavour_name(FLAVOUR_ELF), "ELF");
  EXPECT_STREQ(vof_flavour_name(FLAVOUR_UNKNOWN), "unknown file format");
  EXPECT_STREQ(vof_flavour_name(FLAVOUR_SYM), "SYM");
  // A value that is no known flavour ends the process. The check runs the call in a child process,
  // so the test program goes on, and matches the message against the child's stderr.
  EXPECT_EXIT(vof_flavour_name(static_cast<vof_flavour>(21)), testing::ExitedWithCode(1),
              "in vof_flavour_name");
}

// The file is an object and not a core, and the two wrappers refuse it with different errors:
// invalid operation for the command, wrong format for the match.
TEST(CoreWrappers, WrongFormat) {
  vof *file = vof_test::new_object(&binary_vec);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_core_failing_command(file), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_FALSE(vof_core_matches_executable(file, file));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  _vof_delete_file_object(file);
}

// The operation returns a plain char pointer, hence the cast; the result is a literal and must be
// neither written to nor freed.
char *failing_command(vof *) { return const_cast<char *>("/usr/bin/prog -x"); }

// Only directories are dropped before comparing, not arguments. The core's "/usr/bin/prog -x"
// becomes "prog -x", which differs from "prog" but equals the base name of "/other/prog -x". A
// null executable counts as a match.
TEST(CoreWrappers, GenericMatchComparesBaseNames) {
  vof_format_vector v = vof_test::toy_vector("core");
  v.op_core_command = failing_command;
  vof *core = vof_test::new_object(&v, "core");
  // The fixture creates files as objects, so the core format has to be set by hand.
  core->format = vof_core;
  vof *exec = vof_test::new_object(&v, "/bin/prog");
  EXPECT_FALSE(vof_generic_core_matches_executable(core, exec));
  vof_replace_file_name(exec, strdup("/other/prog -x"));
  EXPECT_TRUE(vof_generic_core_matches_executable(core, exec));
  EXPECT_TRUE(vof_generic_core_matches_executable(core, nullptr));
  _vof_delete_file_object(core);
  _vof_delete_file_object(exec);
}

struct scan_case {
  const char *name;
  unsigned long mach;  // 0: no record
};

class ArchScan : public testing::TestWithParam<scan_case> {};

TEST_P(ArchScan, NameDenotesMachine) {
  const vof_arch_info *info = vof_scan_arch(GetParam().name);
  if (GetParam().mach == 0) {
    EXPECT_EQ(info, nullptr);
  } else {
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mach, GetParam().mach);
  }
}

// Unlike target names, these ignore case: "SPARC:V9" is machine 7, as is "sparcv9" without the
// colon. A shortened "spa" and an empty machine part, "sparc:", both give the default machine 1,
// while an unknown one such as "sparc:v10" finds nothing and does not fall back to it.
INSTANTIATE_TEST_SUITE_P(Names, ArchScan,
                         testing::Values(scan_case{"sparc", 1}, scan_case{"SPARC:V9", 7},
                                         scan_case{"sparcv8plusa", 5}, scan_case{"sparcv9", 7},
                                         scan_case{"spa", 1}, scan_case{"sparc:", 1},
                                         scan_case{"sparc:sparclet", 2}, scan_case{"sparc:v10", 0},
                                         scan_case{"mips", 0}, scan_case{"sparc68000", 0}),
                         testsupport::param_names(&scan_case::name));

TEST(Arch, LookupByNumber) {
  // Machine 0 asks for the default record of the architecture. The records end at 22, so 23 is the
  // first number past them.
  EXPECT_EQ(vof_find_arch_info(vof_arch_sparc, 0), &vof_sparc_arch);
  EXPECT_EQ(vof_find_arch_info(vof_arch_sparc, 23), nullptr);
  EXPECT_EQ(vof_find_arch_info(vof_arch_unknown, 0), nullptr);
  // The printable name is a usable string even when no record matches, unlike the lookup above,
  // which returns null.
  EXPECT_STREQ(vof_arch_mach_printable_name(vof_arch_sparc, 99), "UNKNOWN!");
  EXPECT_STREQ(vof_arch_mach_printable_name(vof_arch_sparc, 22), "sparc:v9m8");
  for (unsigned long m = 1; m <= 22; ++m) {
    EXPECT_EQ(vof_octets_per_byte_for_arch(vof_arch_sparc, m), 1u);
  }
}

TEST(Arch, NameListHasEveryRecord) {
  const char **names = vof_arch_name_list();
  ASSERT_NE(names, nullptr);
  size_t n = 0;
  while (names[n]) ++n;
  EXPECT_EQ(n, 22u);
  EXPECT_STREQ(names[0], "sparc");
  // The list follows the machine numbers from 1, so index 6 holds machine 7, v9.
  EXPECT_STREQ(names[6], "sparc:v9");
  free(names);
}

TEST(Arch, Compatibility) {
  vof *a = vof_test::new_object(&binary_vec);
  vof *b = vof_test::new_object(&binary_vec);
  a->architecture = vof_find_arch_info(vof_arch_sparc, vof_mach_sparc_v9);
  b->architecture = &vof_sparc_arch;
  // A v9 file and one of the base architecture have no common record, so the answer is null.
  EXPECT_EQ(vof_compatible_arch(a, b, false), nullptr);
  a->architecture = vof_find_arch_info(vof_arch_sparc, vof_mach_sparc_v8plus);
  b->architecture = vof_find_arch_info(vof_arch_sparc, vof_mach_sparc_v8plusa);
  // Of two compatible machines the result is the more capable one, here v8plusa, which is b's.
  EXPECT_EQ(vof_compatible_arch(a, b, false), b->architecture);
  // An unknown raw binary file goes with anything; another unknown only
  // when unknowns are accepted.
  a->architecture = &vof_default_arch_struct;
  EXPECT_EQ(vof_compatible_arch(a, b, false), b->architecture);
  vof_format_vector other = vof_test::toy_vector("srec-like");
  // Only the vector changes; a's architecture is still the unknown one. The refusal that follows
  // therefore comes from a no longer being raw binary.
  a->vector = &other;
  EXPECT_EQ(vof_compatible_arch(a, b, false), nullptr);
  EXPECT_EQ(vof_compatible_arch(a, b, true), b->architecture);
  _vof_delete_file_object(a);
  _vof_delete_file_object(b);
}

TEST(Arch, DefaultSetArchAndMach) {
  vof *file = vof_test::new_object(&binary_vec);
  EXPECT_TRUE(vof_default_set_arch_and_mach(file, vof_arch_sparc, 0));
  EXPECT_STREQ(vof_printable_arch_name(file), "sparc");
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_default_set_arch_and_mach(file, vof_arch_sparc, 40));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  // A machine without a record does not leave the earlier sparc setting in place: the file falls
  // back to the default architecture record.
  EXPECT_EQ(file->architecture, &vof_default_arch_struct);
  _vof_delete_file_object(file);
}

}  // namespace
