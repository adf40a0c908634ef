// Shared-library lists from a target that reports its libraries as an XML
// document: the document's rules, relocation by section addresses, the
// list kept in step across refreshes, missing files and the
// "info sharedlibrary" table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/progspace.h"
#include "zek/support/observable.h"
#include "zek/support/warnings.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/solib_target.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zek/symtab/symfile.h"

namespace zektest {
namespace {

// A target whose libraries object is a fixed document, served in pieces.
class library_target : public test_layer {
 public:
  target_xfer_status xfer_partial(target_object object, const char *, uint8_t *readbuf,
                                  const uint8_t *, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    if (object != TARGET_OBJECT_LIBRARIES || !readbuf || !has_list) return TARGET_XFER_E_IO;
    if (offset >= document.size()) return TARGET_XFER_EOF;
    uint64_t n = std::min<uint64_t>({len, 7, document.size() - offset});
    std::copy_n(document.data() + offset, n, readbuf);
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
  std::string document;
  bool has_list = true;
};

// A library: .text of 0x10 bytes at 0 holding lib_fn at 4, .data of 4
// bytes at 0x100; a shared object unless another ELF type is given.
std::string library_image(uint16_t elf_type = 3) {
  testsupport::ElfBuilder b(true, 2, elf_type);
  int t = b.add_progbits(".text", 6, std::vector<uint8_t>(0x10, 0));
  b.add_progbits(".data", 3, std::vector<uint8_t>(4, 0));
  testsupport::ElfSymbolDesc fn;
  fn.name = "lib_fn";
  fn.value = 4;
  fn.size = 4;
  fn.bind = 1;
  fn.type = 2;
  fn.shndx = static_cast<uint16_t>(t);
  b.add_symbol(fn);
  testsupport::ElfImage image = b.build();
  // .data sits at 0x100 of the library's own layout.
  image.set_shdr32(image.section_index(".data"), 12, 0x100);
  return image.as_string();
}

std::string library_element(const std::string &name, const std::vector<const char *> &sections) {
  std::string text = "<library name=\"" + name + "\">";
  for (const char *a : sections) text += std::string("<section address=\"") + a + "\"/>";
  return text + "</library>";
}

std::string document_of(const std::string &libraries) {
  return "<library-list version=\"1.0\">" + libraries + "</library-list>";
}

class SolibTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    register_symbol_readers();
    static bool registered = false;
    if (!registered) {
      _initialize_solib_target();
      registered = true;
      zek::observers::events.solib_unloaded.add_observer(
          [](so_list *so) { unloaded().push_back(so->host_name); });
    }
    add_prefix_command("info", class_status, no_op_command_handler, "Prefix.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    _initialize_solib();
    unloaded().clear();
    zek_warnings.warning_pre_print = "warning: ";
    lib_ = dir_.write("liba.so", library_image());
  }
  void TearDown() override {
    forget_shared_libraries();
    free_all_objfiles();
    current_program_space()->added_libraries.clear();
    current_program_space()->deleted_library_names.clear();
    for (cmd_list *l :
         {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  static std::vector<std::string> &unloaded() {
    static std::vector<std::string> names;
    return names;
  }
  std::string info() {
    out_.clear();
    execute_command("info sharedlibrary", 0);
    return out_.string();
  }

  library_target target_;
  scoped_top_target top_{&target_};
  std::unique_ptr<cli_ui_out> builder_;
  testsupport::scratch_dir dir_{"zek-solib"};
  std::string lib_, rel_;
};

TEST_F(SolibTest, DocumentRules) {
  const struct {
    const char *document;
    size_t libraries;
  } cases[] = {
      {"<library-list version=\"1.0\"><library name=\"a\"><segment address=\"0x1000\"/>"
       "<segment address=\"0x2000\"/></library><library name=\"b\"><section address=\"16\"/>"
       "</library></library-list>",
       2},
      {"<library-list><library name=\"a\"><section address=\"1\"/></library></library-list>", 1},
      {"<library-list version=\"2.0\"><library name=\"a\"><section address=\"1\"/></library>"
       "</library-list>",
       0},
      {"<library-list><library name=\"a\"><segment address=\"1\"/><section address=\"2\"/>"
       "</library></library-list>",
       0},
      {"<library-list><library name=\"a\"></library></library-list>", 0},
      {"<library-list><library name=\"a\"><section address=\"zz\"/></library></library-list>", 0},
      {"<library-list><library name=\"a\"><section", 0},
  };
  for (const auto &c : cases) {
    std::vector<target_library_record> records = parse_library_list(c.document);
    EXPECT_EQ(records.size(), c.libraries) << c.document;
  }
  std::vector<target_library_record> r = parse_library_list(cases[0].document);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].name, "a");
  EXPECT_EQ(r[0].segment_bases, (std::vector<uint64_t>{0x1000, 0x2000}));
  EXPECT_TRUE(r[0].section_addrs.empty());
  EXPECT_EQ(r[1].section_addrs, std::vector<uint64_t>{16});
}

TEST_F(SolibTest, DocumentErrorsAreReportedAndListNothing) {
  const struct {
    const char *document, *message;
  } cases[] = {
      {"<library-list version=\"2.0\"></library-list>",
       "Library list has unsupported version \"2.0\""},
      {"<library-list><library name=\"a\"><segment address=\"1\"/><section address=\"2\"/>"
       "</library></library-list>",
       "Library list with both segments and sections"},
      {"<library-list><library name=\"a\"></library></library-list>",
       "No segment or section bases defined"},
  };
  for (const auto &c : cases) {
    err_.clear();
    target_.document = c.document;
    EXPECT_EQ(info(), "No shared libraries loaded at this time.\n") << c.document;
    EXPECT_NE(err_.string().find(c.message), std::string::npos) << err_.string();
  }
}

TEST_F(SolibTest, SectionAddressesRelocateTheLibraryAndItsSymbols) {
  target_.document = document_of(library_element(lib_, {"0x50000000", "0x50001000"}));
  add_library_symbols(nullptr, 0, true);
  so_list *so = program_space_libraries();
  ASSERT_NE(so, nullptr);
  EXPECT_EQ(so->low_address, 0x50000000u);
  // The high end is the last byte of the last sized section.
  EXPECT_EQ(so->high_address, 0x50001003u);
  ASSERT_NE(so->objfile_of, nullptr);
  bound_minimal_symbol fn = lookup_minimal_symbol("lib_fn", so->objfile_of);
  ASSERT_NE(fn.minsym, nullptr);
  EXPECT_EQ(get_msymbol_address(fn.of, fn.minsym), 0x50000004u);
  EXPECT_STREQ(shared_library_name_at(current_program_space(), 0x50001002), so->host_name);
  EXPECT_EQ(shared_library_name_at(current_program_space(), 0x50001004), nullptr);
  EXPECT_EQ(info(),
            "From        To          Syms Read   Shared Object Library\n"
            "0x50000000  0x50001003  Yes (*)     " +
                lib_ +
                "\n"
                "(*): Shared library is missing debugging information.\n");
}

// By segment base: the library's one segment, [0, 0x104), moves as a
// whole; the range's high end is the first address after it.  A second
// base has no segment of its own to move.
TEST_F(SolibTest, SegmentBasesRelocateTheLibrary) {
  for (const char *bases : {"<segment address=\"0x50000000\"/>",
                            "<segment address=\"0x50000000\"/><segment address=\"0x60000000\"/>"}) {
    SCOPED_TRACE(bases);
    forget_shared_libraries();
    target_.document = document_of("<library name=\"" + lib_ + "\">" + bases + "</library>");
    add_library_symbols(nullptr, 0, true);
    so_list *so = program_space_libraries();
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(so->low_address, 0x50000000u);
    EXPECT_EQ(so->high_address, 0x50000104u);
    ASSERT_NE(so->objfile_of, nullptr);
    bound_minimal_symbol fn = lookup_minimal_symbol("lib_fn", so->objfile_of);
    ASSERT_NE(fn.minsym, nullptr);
    EXPECT_EQ(get_msymbol_address(fn.of, fn.minsym), 0x50000004u);
    EXPECT_EQ(so->sections.back().addr, 0x50000100u);
    EXPECT_EQ(err_.string(), "");
  }
}

TEST_F(SolibTest, AListedLibraryStaysAndAnUnlistedOneGoes) {
  target_.document = document_of(library_element(lib_, {"0x50000000", "0x50001000"}));
  add_library_symbols(nullptr, 0, true);
  so_list *first = program_space_libraries();
  objfile *of = first->objfile_of;
  update_library_list(0);
  EXPECT_EQ(program_space_libraries(), first);
  EXPECT_EQ(first->objfile_of, of);
  EXPECT_TRUE(unloaded().empty());

  target_.document = document_of("");
  update_library_list(0);
  EXPECT_EQ(program_space_libraries(), nullptr);
  EXPECT_EQ(unloaded(), std::vector<std::string>{lib_});
  EXPECT_EQ(current_program_space()->deleted_library_names, std::vector<std::string>{lib_});
  EXPECT_TRUE(current_program_space()->objfiles.empty());
}

TEST_F(SolibTest, MissingFilesAreCountedInOneWarning) {
  target_.document = document_of(library_element("/nosuch/libb.so", {"0x1000"}));
  update_library_list(0);
  EXPECT_EQ(err_.string(),
            "warning: Could not load shared library symbols for /nosuch/libb.so.\nDo you need "
            "\"set solib-search-path\" or \"set sysroot\"?\n");
  EXPECT_EQ(info(),
            "From        To          Syms Read   Shared Object Library\n"
            "                        No          /nosuch/libb.so\n");

  forget_shared_libraries();
  err_.clear();
  target_.document = document_of(library_element("/nosuch/l1.so", {"1"}) +
                                 library_element("/nosuch/l2.so", {"2"}) +
                                 library_element("/nosuch/l3.so", {"3"}));
  update_library_list(0);
  EXPECT_EQ(err_.string(),
            "warning: Could not load shared library symbols for 3 libraries, e.g. /nosuch/l1.so.\n"
            "Use the \"info sharedlibrary\" command to see the complete listing.\nDo you need "
            "\"set solib-search-path\" or \"set sysroot\"?\n");
}

// A name the target reports that is a FIFO here is not opened (it would
// wait for a writer) and counts as not found.
TEST_F(SolibTest, AFifoIsNotOpened) {
  std::string fifo = dir_.path() + "/fifo.so";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  target_.document = document_of(library_element(fifo, {"0x1000"}));
  update_library_list(0);
  EXPECT_NE(err_.string().find("Could not load shared library symbols for " + fifo + "."),
            std::string::npos)
      << err_.string();
  EXPECT_FALSE(program_space_libraries()->vof_handle);
}

TEST_F(SolibTest, RelocationProblemsWarnAndKeepTheLibrary) {
  rel_ = dir_.write("libr.so", library_image(1));
  const struct {
    std::string element, warning;
  } cases[] = {
      {library_element(lib_, {"0x50000000"}), "warning: Could not relocate shared library \"" +
                                                  lib_ + "\": wrong number of ALLOC sections\n"},
      // A relocatable file has no segments.
      {"<library name=\"" + rel_ + "\"><segment address=\"0x50000000\"/></library>",
       "warning: Could not relocate shared library \"" + rel_ + "\": no segments\n"},
  };
  for (const auto &c : cases) {
    forget_shared_libraries();
    err_.clear();
    target_.document = document_of(c.element);
    update_library_list(0);
    EXPECT_EQ(err_.string(), c.warning);
    so_list *so = program_space_libraries();
    ASSERT_NE(so, nullptr);
    // Unrelocated: .text keeps its own address.
    EXPECT_EQ(so->sections.front().addr, 0u);
  }
}

TEST_F(SolibTest, APatternSelectsLibraries) {
  target_.document = document_of(library_element(lib_, {"0x50000000", "0x50001000"}));
  out_.clear();
  add_library_symbols("nomatch", 1, true);
  EXPECT_EQ(out_.string(), "No loaded shared libraries match the pattern `nomatch'.\n");
  EXPECT_FALSE(program_space_libraries()->symbols_read);
  out_.clear();
  execute_command("info sharedlibrary nomatch", 0);
  EXPECT_EQ(out_.string(), "No shared libraries matched.\n");
  add_library_symbols("liba", 0, true);
  EXPECT_TRUE(program_space_libraries()->symbols_read);
}

TEST_F(SolibTest, WithoutAListThereAreNoLibraries) {
  target_.has_list = false;
  EXPECT_EQ(info(), "No shared libraries loaded at this time.\n");
}

}  // namespace
}  // namespace zektest
