// Version scripts and dynamic lists: finishing a pattern head (literal
// table, duplicates), matching symbols in C and C++ form, and the checks
// made when a version is registered.
#include <gtest/gtest.h>

#include <string>

#include "ld/lang/versions.h"
#include "ld/link_run.h"
#include "ld/tests/script/script_test_support.h"

namespace {

using ldtest::parse_script_string;
using ldtest::run_capturing;

class versions : public ldtest::script_test {
 protected:
  // Parses TEXT with the grammar for version scripts. Messages and a fatal end are returned in the
  // result, so a test can check them.
  static ldtest::run_result version_script(const char *text) {
    return run_capturing([&] { parse_script_text(text, "v.map", script_input_version); });
  }
  // The text of the pattern NODE's head matches for NAME, or "-".
  static std::string match(vof_version_pattern_head *head, const char *name,
                           vof_version_pattern *previous = nullptr) {
    // With a null previous the search starts at the beginning; with an earlier match it goes on
    // behind that one.
    vof_version_pattern *p = match_version_pattern(head, previous, name);
    return p != nullptr ? p->pattern : "-";
  }
  static std::string patterns(const vof_version_pattern_head &head) {
    std::string out;
    for (vof_version_pattern *p = head.list; p != nullptr; p = p->next) {
      if (!out.empty()) out += ' ';
      // Shows pattern/language. The cast relies on the patterns having been made as
      // script_version_pattern, the record that holds the language.
      out += std::string(p->pattern) + "/" +
             std::to_string(static_cast<script_version_pattern *>(p)->language);
    }
    return out;
  }
};

TEST_F(versions, NumbersAndDependencies) {
  auto r = version_script("VERS_1 { global: foo; local: *; }; VERS_2 { global: foo; } VERS_1;");
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(r.err, "");  // foo in both globals is no duplicate
  ASSERT_NE(the_link().versions->version_list, nullptr);
  ASSERT_NE(the_link().versions->version_list->next, nullptr);
  EXPECT_EQ(the_link().versions->version_list->version_number, 1u);
  EXPECT_EQ(the_link().versions->version_list->next->version_number, 2u);
  // The dependency is stored as a pointer to the VERS_1 node and not as its name, so a version has
  // to be registered before another can depend on it.
  EXPECT_EQ(the_link().versions->version_list->next->version_deps->node,
            the_link().versions->version_list);
  EXPECT_EQ(the_link().link_info.version_script, the_link().versions->version_list);
  // The symbol lookup of the link goes through this function pointer, so each registered version
  // needs it set.
  EXPECT_EQ(the_link().versions->version_list->match, match_version_pattern);
}

TEST_F(versions, DuplicateTagIsReported) {
  auto r = version_script("V1 { global: foo; }; V1 { global: bar; };");
  // The duplicate is reported without ending the parse, but it clears make_executable.
  EXPECT_EQ(r.err, "ld: duplicate version tag `V1'\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(versions, GlobalAgainstAnotherVersionsLocalIsADuplicate) {
  // The same name is local in one version and global in the other, which contradicts itself.
  // Global in both, as in the first test, is accepted.
  auto r = version_script("V1 { local: foo; }; V2 { global: foo; };");
  EXPECT_EQ(r.err, "ld: duplicate expression `foo' in version information\n");
}

TEST_F(versions, AnonymousTagAfterANamedOne) {
  auto r = version_script("V1 { global: foo; }; { global: bar; };");
  EXPECT_EQ(r.err, "ld: anonymous version tag cannot be combined with other version tags\n");
}

TEST_F(versions, EscapedStarIsLiteral) {
  // The script text reads foo\*. The backslash makes the star an ordinary character and is removed
  // from the stored pattern, so "foo*" matches itself and "foox" does not.
  auto r = version_script("{ global: foo\\*; bar*; };");
  ASSERT_FALSE(r.fatal) << r.err;
  vof_version_pattern_head *g = &the_link().versions->version_list->global;
  EXPECT_EQ(match(g, "foo*"), "foo*");
  EXPECT_EQ(match(g, "foox"), "-");
  EXPECT_EQ(match(g, "barx"), "bar*");
}

TEST_F(versions, EqualLiteralsKeepOnePerLanguage) {
  // foo appears twice as C and once as C++. One of the two C entries is dropped and the C++ one
  // stays, since it is compared with demangled names.
  auto r = version_script("{ global: foo; foo; extern \"C++\" { foo; }; zap*; other; };");
  ASSERT_FALSE(r.fatal) << r.err;
  // Literals first, a run of equal texts together; wildcards last.
  EXPECT_EQ(patterns(the_link().versions->version_list->global), "other/1 foo/2 foo/1 zap*/1");
}

TEST_F(versions, LiteralBeforeWildcardAndFurtherMatches) {
  auto r = version_script("{ global: f*; foo; *; };");
  ASSERT_FALSE(r.fatal) << r.err;
  vof_version_pattern_head *g = &the_link().versions->version_list->global;
  // The exact name wins although f* was written before it. Passing each match back in then walks
  // the rest: foo, *, f*, and at last nothing.
  vof_version_pattern *first = match_version_pattern(g, nullptr, "foo");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->pattern, "foo");
  // Wildcards in list order, which is newest first: "*" was written last.
  vof_version_pattern *second = match_version_pattern(g, first, "foo");
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->pattern, "*");
  vof_version_pattern *third = match_version_pattern(g, second, "foo");
  ASSERT_NE(third, nullptr);
  EXPECT_STREQ(third->pattern, "f*");
  EXPECT_EQ(match(g, "foo", third), "-");
  EXPECT_EQ(match(g, "zz"), "*");
}

TEST_F(versions, CplusPatternMatchesTheDemangledName) {
  // The quoted text is compared as a whole, and the unquoted ns::g* is a wildcard. Both are held
  // against the demangled name: _ZN2ns1fEi is ns::f(int) and _ZN2ns1gEv is ns::g().
  auto r = version_script("{ global: extern \"C++\" { \"ns::f(int)\"; ns::g*; }; local: *; };");
  ASSERT_FALSE(r.fatal) << r.err;
  vof_version_pattern_head *g = &the_link().versions->version_list->global;
  EXPECT_EQ(match(g, "_ZN2ns1fEi"), "ns::f(int)");
  EXPECT_EQ(match(g, "_ZN2ns1gEv"), "ns::g*");
  // A search covers one head, so ns::h() finds nothing among the globals. The star is found by
  // asking the local head.
  EXPECT_EQ(match(g, "_ZN2ns1hEv"), "-");
  EXPECT_EQ(match(&the_link().versions->version_list->local, "_ZN2ns1hEv"), "*");
}

TEST_F(versions, UnknownDependencyIsReportedAndParsingGoesOn) {
  auto r = version_script("V2 { global: foo; } NOSUCH; V3 { global: bar; };");
  EXPECT_EQ(r.err, "ld: unable to find version dependency `NOSUCH'\n");
  ASSERT_NE(the_link().versions->version_list, nullptr);
  ASSERT_NE(the_link().versions->version_list->next, nullptr);
  // The error does not cost the versions around it: V2 stays first in the list and V3 is added
  // behind it.
  EXPECT_STREQ(the_link().versions->version_list->next->name, "V3");
}

TEST_F(versions, UnknownLanguageIsReportedAsC) {
  auto r = run_capturing([] { new_version_pattern(nullptr, "x", "Cobol", false); });
  EXPECT_EQ(r.err, "ld: unknown language `Cobol' in version information\n");
}

TEST_F(versions, DynamicListShortcutsMatchCplusNames) {
  dynamic_list_add_typeinfo();
  dynamic_list_add_new_delete();
  // Comes after the last addition, because matching needs the finished pattern head.
  finalize_dynamic_list();
  ASSERT_NE(the_link().link_info.dynamic_list, nullptr);
  vof_version_pattern_head *g = &the_link().link_info.dynamic_list->global;
  EXPECT_EQ(match(g, "_ZTI3Foo"), "typeinfo for*");
  // _ZTS3Foo demangles to "typeinfo name for Foo", which "typeinfo for*" does not cover, so the
  // shortcut adds a pattern for each form. _Znwm is operator new(unsigned long).
  EXPECT_EQ(match(g, "_ZTS3Foo"), "typeinfo name for*");
  EXPECT_EQ(match(g, "_Znwm"), "operator new*");
  EXPECT_EQ(match(g, "main"), "-");
}

}  // namespace
