// A debugger with the source modules' commands over a fresh temporary
// folder that stands as its working directory, and symbol tables made by
// hand for the source files written there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/commands/source_commands.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/symtab/source_listing.h"
#include "zek/arch/producers.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zek/value/internalvar.h"

namespace zektest {

// One compilation unit with one file table; the strings live here.
struct source_unit {
  source_unit(std::string file, std::string dir, std::string producer_text = "")
      : filename(std::move(file)), dirname(std::move(dir)), producer(std::move(producer_text)) {
    // The table and its unit point at each other, and the name pointers borrow the strings' own
    // buffers, so those strings must not be changed after construction. An empty folder or
    // producer becomes a null pointer, not a pointer to "".
    cu.filetabs = &st;
    cu.dirname = dirname.empty() ? nullptr : dirname.c_str();
    cu.producer = producer.empty() ? nullptr : producer.c_str();
    cu.producer_info = parse_producer(cu.producer);
    st.compunit = &cu;
    st.filename = filename.c_str();
  }
  // The full name is a malloc buffer filled in after construction, if at all; free accepts the
  // null case.
  ~source_unit() { std::free(st.fullname); }
  // A copy would hold pointers into the object it came from, and both destructors would free the
  // same full name.
  source_unit(const source_unit &) = delete;
  source_unit &operator=(const source_unit &) = delete;

  std::string filename, dirname, producer;
  compunit_symtab cu;
  symtab st;
};

class SourceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    // Read before the dimensions are overwritten below, since TearDown puts these values back.
    saved_chars_ = pager_config.chars_per_line;
    saved_lines_ = pager_config.lines_per_page;
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    // The process id and case name keep shards running at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("zek-source-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Resolving symbolic links needs an existing folder, hence after the creation; expected paths
    // built from dir_ then have no links in them.
    dir_ = std::filesystem::canonical(dir_);
    // The global owns a heap string, so the old one is freed and replaced by a copy that doesn't
    // depend on dir_.
    std::free(current_directory);
    current_directory = checked_strdup(dir_.c_str());
    source_path = nullptr;
    const struct {
      const char *name;
      cmd_list *list;
      const char *prefix;
    } prefixes[] = {{"set", &cli_lists.setlist, "set "},
                    {"show", &cli_lists.showlist, "show "},
                    {"unset", &cli_lists.unsetlist, "unset "},
                    {"info", &cli_lists.infolist, "info "}};
    for (const auto &p : prefixes)
      add_prefix_command(p.name, class_support, no_op_command_handler, p.name, p.list, p.prefix, 0,
                         &cli_lists.cmdlist);
    _initialize_source();
    _initialize_source_commands();
    builder_ = std::make_unique<cli_ui_out>(&out_, ui_out::source_list_output);
    current_uiout = builder_.get();
    reset_listing_state();
  }
  void TearDown() override {
    reset_listing_state();
    clear_substitute_rules();
    for (cmd_list *list : {&cli_lists.cmdlist, &cli_lists.setlist, &cli_lists.showlist,
                           &cli_lists.unsetlist, &cli_lists.infolist})
      clear_command_list(list);
    clear_all_internalvars();
    // Cleared before the builder is destroyed, so that the global never points at a dead object.
    current_uiout = nullptr;
    builder_.reset();
    std::filesystem::remove_all(dir_);
    // Lines come first here, then characters.
    set_screen_dimensions(saved_lines_, saved_chars_);
    UiTest::TearDown();
  }

  // The name may hold subfolders, as in "sub/a.c", which are created on the way. Binary mode keeps
  // line endings exactly as given, and an existing file is overwritten.
  void write_file(const std::string &name, const std::string &text) {
    std::filesystem::path p = dir_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // The lines "line 1" to "line N", each ended by a newline.
  static std::string numbered_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
  }

  // Output and errors of one command; a raised error as "error: TEXT".
  std::string run(const char *line) {
    out_.clear();
    err_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      // Output printed before the error is kept in front of it. Error-stream text follows all
      // normal output, whatever order the two were written in.
      return out_.string() + err_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }

  std::filesystem::path dir_;
  std::unique_ptr<cli_ui_out> builder_;
  unsigned saved_chars_ = 0, saved_lines_ = 0;
};

}  // namespace zektest
