// The front ends' object-file handle: the symbol tables' side turns a file
// into its handle and back, handles of one file are equal and of two files
// are not, the lists and owners hand out the same handles, and the
// observers are told handles of files added, reset and going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/tests/symtab_test_env.h"

namespace zektest {
namespace {

using ObjectFileHandleTest = SymtabTest;

TEST_F(ObjectFileHandleTest, OneHandlePerFile) {
  objfile *a = add_file("/prog/a.out");
  objfile *b = add_file("/prog/lib.so");
  EXPECT_FALSE(object_file());
  EXPECT_EQ(record_of(object_file()), nullptr);
  EXPECT_EQ(record_of(handle_of(a)), a);
  EXPECT_EQ(handle_of(a), handle_of(a));
  EXPECT_NE(handle_of(a), handle_of(b));
  EXPECT_STREQ(handle_of(b).user_name(), "/prog/lib.so");
  EXPECT_EQ(handle_of(sym(b, "x")).owner(), handle_of(b));
  std::vector<object_file> listed = program_space_handle::selected().objfiles();
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed[listed.size() - 2], handle_of(a));
  EXPECT_EQ(listed.back(), handle_of(b));
}

TEST_F(ObjectFileHandleTest, ObserversAreToldHandlesWhileTheFileIsThere) {
  zek::observers::token token;
  std::vector<std::string> told;
  observe_object_files(
      object_file_change::added,
      [&](object_file of) { told.push_back(std::string("added ") + (of ? of.user_name() : "-")); },
      &token);
  observe_object_files(
      object_file_change::removed,
      [&](object_file of) { told.push_back(std::string("removed ") + of.user_name()); }, &token);
  objfile *a = add_file("/prog/a.out");
  zek::observers::events.new_objfile.notify(nullptr);
  zek::observers::events.free_objfile.notify(a);
  zek::observers::events.new_objfile.remove_observer(token);
  zek::observers::events.free_objfile.remove_observer(token);
  // Detached: no longer told.
  zek::observers::events.free_objfile.notify(add_file("/prog/b.out"));
  const std::vector<std::string> expected = {"added /prog/a.out", "added -", "removed /prog/a.out"};
  EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace zektest
