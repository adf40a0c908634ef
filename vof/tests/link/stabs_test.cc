// Stabs: linking the .stab sections of several inputs (shared strings, one
// unit header, header files stored once, records of discarded functions
// removed), and finding the source line of an address from hand-built stabs.
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/tests/archive/archive_fixtures.h"
#include "vof/tests/link/link_fixtures.h"

namespace {

using link_test::link_world;

// Stabs as written: records and the strings they name (offset 0 is "").
class stab_builder {
 public:
  stab_builder() : strings_(1, '\0') {}
  stab_builder &record(uint8_t type, const std::string &text, uint32_t value = 0,
                       uint16_t desc = 0) {
    uint32_t strx = 0;
    if (!text.empty()) {
      strx = uint32_t(strings_.size());
      strings_ += text;
      strings_ += '\0';
    }
    return raw(strx, type, desc, value);
  }
  stab_builder &raw(uint32_t strx, uint8_t type, uint16_t desc, uint32_t value) {
    records_ += archive_test::be32(strx);
    records_ += char(type);
    records_ += '\0';
    records_ += char(desc >> 8);
    records_ += char(desc);
    records_ += archive_test::be32(value);
    return *this;
  }
  // The unit header goes first; its value is the size of the strings.
  std::string stab() const {
    std::string header = archive_test::be32(0) + std::string(1, '\0') + std::string(1, '\0') +
                         std::string(2, '\0') + archive_test::be32(uint32_t(strings_.size()));
    return with_header_ ? header + records_ : records_;
  }
  const std::string &strings() const { return strings_; }
  stab_builder &no_header() {
    with_header_ = false;
    return *this;
  }

 private:
  std::string records_;
  std::string strings_;
  bool with_header_ = true;
};

uint32_t get32(const std::string &s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
         uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

class StabLinkTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    out_stab_ = vof_new_section_with_flags(output_, ".stab", HAS_CONTENTS | DEBUGGING);
    out_stab_->contents = static_cast<uint8_t *>(vof_arena_zalloc(output_, 4096));
    out_stab_->size = 4096;
  }
  void TearDown() override {
    if (info_stab_.strings) _vof_string_table_release(info_stab_.strings);
    vof_hash_table_release(&info_stab_.includes);
    link_world::TearDown();
  }
  struct input_stabs {
    vof_section *stab;
    vof_section *stabstr;
    vof_stab_section_info *info;
  };
  bool link(const stab_builder &b, input_stabs *in) {
    vof *f = object(("in" + std::to_string(files_.size())).c_str());
    in->stab = section(f, ".stab", b.stab(), DEBUGGING);
    in->stabstr = section(f, ".stabstr", b.strings(), DEBUGGING);
    in->stab->output_section = out_stab_;
    in->stabstr->output_section = out_stab_;
    void *info = nullptr;
    // Units of one input follow each other in its strings; each input's
    // strings start again at 0.
    vof_size_type string_offset = 0;
    bool ok =
        _vof_link_section_stabs(output_, &info_stab_, in->stab, in->stabstr, &info, &string_offset);
    in->info = static_cast<vof_stab_section_info *>(info);
    return ok;
  }
  // Writes the input's records at `offset` of the output .stab; returns them.
  std::string write(const input_stabs &in, vof_vma offset) {
    in.stab->output_offset = offset;
    std::string raw(reinterpret_cast<char *>(in.stab->contents), in.stab->raw_size);
    EXPECT_TRUE(_vof_write_section_stabs(output_, &info_stab_, in.stab, in.info,
                                         reinterpret_cast<uint8_t *>(raw.data())));
    return std::string(reinterpret_cast<char *>(out_stab_->contents) + offset, in.stab->size);
  }
  std::string string_at(uint32_t offset) {
    std::string all;
    for (vof_string_table_entry *e = info_stab_.strings->first_entry; e; e = e->next_in_order) {
      all += e->root.string;
      all += '\0';
    }
    return offset < all.size() ? std::string(all.c_str() + offset) : "<out of range>";
  }

  vof_section *out_stab_ = nullptr;
  vof_stab_info info_stab_{};
};

stab_builder unit_including(const char *file, const char *type_stab) {
  stab_builder b;
  b.record(N_SO, file, 0x1000)
      .record(N_BINCL, "h.h")
      .record(128, type_stab)  // N_LSYM
      .record(N_EINCL, "")
      .record(N_FUN, "main:F(0,1)", 0x1000);
  return b;
}

TEST_F(StabLinkTest, SecondIdenticalInclusionBecomesOneExclusion) {
  input_stabs a, b, c;
  ASSERT_TRUE(link(unit_including("a.c", "x:t(1,1)=r(1,1);0;127;"), &a));
  // Only the type numbers differ: still the same header file.
  ASSERT_TRUE(link(unit_including("b.c", "x:t(2,1)=r(2,1);0;127;"), &b));
  ASSERT_TRUE(link(unit_including("c.c", "y:t(3,1)=r(3,1);0;127;"), &c));
  ASSERT_NE(info_stab_.stabstr_section, nullptr);
  EXPECT_EQ(info_stab_.stabstr_section->flags,
            uint32_t(HAS_CONTENTS | READONLY | DEBUGGING | CREATED_BY_LINKER));

  EXPECT_EQ(a.stab->size, 6u * 12);         // everything, header included
  EXPECT_EQ(b.stab->size, 3u * 12);         // no header, no inner record, no N_EINCL
  EXPECT_EQ(c.stab->size, 5u * 12);         // another header file: kept whole
  EXPECT_TRUE(b.stabstr->flags & EXCLUDE);  // the input strings go; the shared ones stay
  EXPECT_EQ(_vof_stab_section_offset(b.stab, b.info, 3 * 12), ~vof_vma{0});
  EXPECT_EQ(_vof_stab_section_offset(b.stab, b.info, 5 * 12), 2u * 12);

  out_stab_->size = a.stab->size + b.stab->size + c.stab->size;
  std::string first = write(a, 0);
  std::string second = write(b, a.stab->size);
  // The one header left counts the whole output and its strings.
  EXPECT_EQ(get32(first, 8), uint32_t(_vof_string_table_size(info_stab_.strings)));
  EXPECT_EQ(uint8_t(first[6]) << 8 | uint8_t(first[7]), int(out_stab_->size / 12 - 1));
  // In the second input: N_SO, the exclusion, N_FUN.
  ASSERT_EQ(second.size(), 36u);
  EXPECT_EQ(uint8_t(second[4]), N_SO);
  EXPECT_EQ(string_at(get32(second, 0)), "b.c");
  EXPECT_EQ(uint8_t(second[12 + 4]), N_EXCL);
  EXPECT_EQ(string_at(get32(second, 12)), "h.h");
  int sum = 0;
  for (char ch : std::string("x:t(,1)=r(,1);0;127;")) sum += ch;
  EXPECT_EQ(get32(second, 12 + 8), uint32_t(sum));
  EXPECT_EQ(uint8_t(second[24 + 4]), N_FUN);
  EXPECT_EQ(string_at(get32(second, 24)), "main:F(0,1)");
  // Strings are stored once: the second "main:F(0,1)" shares the first's.
  EXPECT_EQ(get32(first, 5 * 12), get32(second, 24));
}

TEST_F(StabLinkTest, RecordsOfDiscardedFunctionsAreRemoved) {
  stab_builder b;
  b.record(N_SO, "f.c", 0x1000)
      .record(N_FUN, "gone:F(0,1)", 0x1000)  // record 2: its value is deleted
      .record(N_SLINE, "", 0, 3)
      .record(N_FUN, "", 0x10)               // closes "gone"
      .record(N_FUN, "kept:F(0,1)", 0x1010)  // record 5
      .record(N_SLINE, "", 0, 7)
      .record(N_FUN, "", 0x10)
      .record(N_STSYM, "s_gone:S(0,1)", 0x2000)  // record 8: deleted
      .record(N_STSYM, "s_kept:S(0,1)", 0x2004);
  input_stabs in;
  ASSERT_TRUE(link(b, &in));
  auto deleted = [](vof_size_type offset, void *) {
    return offset == 2 * 12 + 8 || offset == 8 * 12 + 8;
  };
  EXPECT_TRUE(_vof_discard_section_stabs(output_, in.stab, in.info, deleted, nullptr));
  EXPECT_EQ(in.stab->size, 6u * 12);
  EXPECT_EQ(_vof_stab_section_offset(in.stab, in.info, 2 * 12), ~vof_vma{0});
  EXPECT_EQ(_vof_stab_section_offset(in.stab, in.info, 3 * 12), ~vof_vma{0});
  EXPECT_EQ(_vof_stab_section_offset(in.stab, in.info, 5 * 12), 2u * 12);
  EXPECT_EQ(_vof_stab_section_offset(in.stab, in.info, 9 * 12 + 4), 5u * 12 + 4);
  // Past the records: moved with the end of the section.
  EXPECT_EQ(_vof_stab_section_offset(in.stab, in.info, 10 * 12 + 2), 6u * 12 + 2);
  EXPECT_FALSE(_vof_discard_section_stabs(output_, in.stab, in.info, deleted, nullptr));
}

TEST_F(StabLinkTest, StringOutsideTheStringsIsAnError) {
  stab_builder b;
  b.record(N_SO, "f.c").raw(0x7000, N_FUN, 0, 0);
  input_stabs in;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(link(b, &in));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "in1(.stab+0x18): stabs entry has invalid string index"),
            std::string::npos);
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

TEST_F(StabLinkTest, StringThatRunsOffTheEndIsAnError) {
  stab_builder b;
  b.record(N_SO, "f.c");
  input_stabs in;
  vof *f = object("cut");
  std::string strings = b.strings();
  strings.back() = 'x';  // the last string has lost its terminator
  in.stab = section(f, ".stab", b.stab(), DEBUGGING);
  in.stabstr = section(f, ".stabstr", strings, DEBUGGING);
  void *info = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(_vof_link_section_stabs(output_, &info_stab_, in.stab, in.stabstr, &info, nullptr));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("invalid string index"), std::string::npos);
}

TEST_F(StabLinkTest, SectionsThatCannotBeLinkedAreLeftAlone) {
  stab_builder b;
  b.record(N_SO, "f.c");
  vof *f = object("odd");
  vof_section *stab = section(f, ".stab", b.stab() + "xyz", DEBUGGING);
  vof_section *stabstr = section(f, ".stabstr", b.strings(), DEBUGGING);
  void *info = nullptr;
  EXPECT_TRUE(_vof_link_section_stabs(output_, &info_stab_, stab, stabstr, &info, nullptr));
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(info_stab_.stabstr_section, nullptr);
  vof_section *good = section(f, ".stab2", b.stab(), DEBUGGING);
  stabstr->flags |= RELOC;
  EXPECT_TRUE(_vof_link_section_stabs(output_, &info_stab_, good, stabstr, &info, nullptr));
  EXPECT_EQ(info, nullptr);
}

// Header files opened and never closed, many of them: the work stays bounded
// and the link goes on.
TEST_F(StabLinkTest, UnclosedInclusionsEndInTime) {
  stab_builder b;
  for (int i = 0; i < 3000; ++i) b.record(N_BINCL, "h.h").record(128, "x:t(1,1)");
  input_stabs in;
  ASSERT_TRUE(link(b, &in));
  EXPECT_GT(in.stab->size, 0u);
  EXPECT_LE(in.stab->size, 6001u * 12);
}

TEST(StabStrings, AreWrittenAtTheirPlaceInTheOutput) {
  vof_test::temp_file image("", "stabstr");
  vof *out = vof_openw(image.path(), "binary");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(vof_assign_format(out, vof_object));
  vof_section *debug = vof_new_section_with_flags(out, ".stabstr", HAS_CONTENTS | DEBUGGING);
  debug->size = 32;
  debug->file_offset = 4;
  vof_stab_info info{};
  info.strings = _vof_string_table_create();
  ASSERT_NE(info.strings, nullptr);
  _vof_string_table_add(info.strings, "", true, false);
  _vof_string_table_add(info.strings, "main.c", true, false);
  ASSERT_TRUE(vof_hash_table_init(&info.includes, vof_hash_new_entry, sizeof(vof_hash_entry)));
  vof_section stabstr{};
  stabstr.name = ".stabstr";
  stabstr.output_section = debug;
  stabstr.output_offset = 2;
  info.stabstr_section = &stabstr;
  ASSERT_TRUE(_vof_write_stab_strings(out, &info));
  EXPECT_EQ(info.strings, nullptr);
  ASSERT_TRUE(vof_close_file(out));
  EXPECT_EQ(image.read_all(), std::string(7, '\0') + std::string("main.c\0", 7));
}

// Line lookup.  The text is at 0x1000; main and helper are functions whose
// line records are relative to them; other.c has no function.
class StabLinesTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    file_ = object("prog");
    text_ = section(file_, ".text", std::string(0x40, '\0'), ALLOC | LOAD | CODE);
    text_->vma = 0x1000;
  }
  void stabs(const stab_builder &b) {
    section(file_, ".stab", b.stab(), DEBUGGING);
    section(file_, ".stabstr", b.strings(), DEBUGGING);
  }
  struct answer {
    bool ok;
    bool found;
    std::string file;
    std::string function;
    unsigned line;
  };
  answer lookup(vof_vma address) {
    answer a{};
    const char *file = nullptr;
    const char *function = nullptr;
    a.ok = _vof_stabs_nearest_line(file_, nullptr, text_, address - text_->vma, &a.found, &file,
                                   &function, &a.line, &cache_);
    a.file = file ? file : "(null)";
    a.function = function ? function : "(null)";
    return a;
  }
  vof *file_ = nullptr;
  vof_section *text_ = nullptr;
  void *cache_ = nullptr;
};

stab_builder program_stabs() {
  stab_builder b;
  b.record(N_SO, "/src/", 0x1000)
      .record(N_SO, "main.c", 0x1000)
      .record(N_FUN, "main:F(0,1)", 0x1000)
      .record(N_SLINE, "", 0, 10)
      .record(N_SLINE, "", 8, 11)
      .record(N_SOL, "inc.h", 0x1010)
      .record(N_SLINE, "", 0x10, 3)
      .record(N_SOL, "main.c", 0x1018)
      .record(N_FUN, "", 0x20)
      .record(N_FUN, "helper:f(0,1)", 0x1020)
      .record(N_SLINE, "", 4, 20)
      .record(N_SLINE, "", 8, 21)
      .record(N_FUN, "", 0x10)
      .record(N_SO, "", 0x1030)
      .record(N_SO, "/abs/other.c", 0x2000)
      .record(N_SLINE, "", 0x2000, 5)
      .record(N_SO, "", 0x2010);
  return b;
}

struct line_case {
  const char *name;
  vof_vma address;
  bool found;
  const char *file;
  const char *function;
  unsigned line;
};

class StabLineCaseTest : public StabLinesTest, public testing::WithParamInterface<line_case> {};

TEST_P(StabLineCaseTest, Answer) {
  const line_case &c = GetParam();
  stabs(program_stabs());
  answer a = lookup(c.address);
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.found, c.found);
  if (!c.found) return;
  EXPECT_EQ(a.file, c.file);
  EXPECT_EQ(a.function, c.function);
  EXPECT_EQ(a.line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StabLineCaseTest,
    testing::Values(line_case{"function_start", 0x1000, true, "/src/main.c", "main", 10},
                    line_case{"between_lines", 0x1006, true, "/src/main.c", "main", 10},
                    line_case{"second_line", 0x100c, true, "/src/main.c", "main", 11},
                    line_case{"included_file", 0x1014, true, "/src/inc.h", "main", 3},
                    line_case{"before_first_line_of_function", 0x1020, true, "/src/main.c",
                              "helper", 20},
                    line_case{"last_line_of_helper", 0x102c, true, "/src/main.c", "helper", 21},
                    line_case{"file_without_function", 0x2004, true, "/abs/other.c", "(null)", 5},
                    line_case{"below_everything", 0x0ffc, false, "", "", 0}),
    testsupport::param_names(&line_case::name));

TEST_F(StabLinesTest, LaterLookupsUseTheCache) {
  stabs(program_stabs());
  EXPECT_EQ(lookup(0x1004).line, 10u);
  ASSERT_NE(cache_, nullptr);
  void *kept = cache_;
  EXPECT_EQ(lookup(0x100c).line, 11u);
  EXPECT_EQ(lookup(0x1000).line, 10u);
  EXPECT_EQ(lookup(0x1024).line, 20u);
  EXPECT_EQ(cache_, kept);
}

TEST_F(StabLinesTest, NoStabsIsNoAnswer) {
  answer a = lookup(0x1000);
  EXPECT_TRUE(a.ok);
  EXPECT_FALSE(a.found);
  EXPECT_EQ(a.file, "prog");
}

TEST_F(StabLinesTest, NamesOutsideTheStringsAreNull) {
  stab_builder b;
  b.record(N_SO, "x.c", 0x1000).raw(0x9000, N_FUN, 0, 0x1000).record(N_SLINE, "", 0, 4);
  stabs(b);
  answer a = lookup(0x1000);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.function, "(null)");
  EXPECT_EQ(a.file, "x.c");
  EXPECT_EQ(a.line, 4u);
}

TEST_F(StabLinesTest, TruncatedRecordIsIgnored) {
  stab_builder b;
  b.record(N_SO, "x.c", 0x1000).record(N_FUN, "f:F1", 0x1000).record(N_SLINE, "", 0, 9);
  section(file_, ".stab", b.stab() + "\1\2\3\4\5", DEBUGGING);
  section(file_, ".stabstr", b.strings(), DEBUGGING);
  answer a = lookup(0x1002);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.function, "f");
  EXPECT_EQ(a.line, 9u);
}

// In an object file the function's address is still a relocation.
TEST_F(StabLinesTest, RelocationsOfTheStabsAreApplied) {
  stab_builder b;
  b.record(N_SO, "r.c", 0).record(N_FUN, "f:F1", 0).record(N_SLINE, "", 4, 12);
  stabs(b);
  vof_section *stab = vof_section_by_name(file_, ".stab");
  asymbol *text_symbol = symbol(file_, ".text", text_, 0x10, SYM_LOCAL | SYM_SECTION);
  reloc(file_, stab, 2 * 12 + 8, text_symbol);
  file_->flags |= HAS_RELOC;
  answer a = lookup(0x1014);
  EXPECT_TRUE(a.found);
  EXPECT_EQ(a.function, "f");
  EXPECT_EQ(a.line, 12u);
}

TEST_F(StabLinesTest, OtherRelocationsAreRefused) {
  static const vof_reloc_howto pc_relative = vof_make_howto(
      2, 0, 2, 32, true, 0, OVERFLOW_SIGNED, nullptr, "PC32", true, 0xffffffff, 0xffffffff, false);
  stab_builder b;
  b.record(N_SO, "r.c", 0).record(N_FUN, "f:F1", 0);
  stabs(b);
  vof_section *stab = vof_section_by_name(file_, ".stab");
  asymbol *text_symbol = symbol(file_, ".text", text_, 0, SYM_LOCAL | SYM_SECTION);
  reloc(file_, stab, 2 * 12 + 8, text_symbol);
  link_test::data_of(file_)->relocs[stab][0].entry->howto = &pc_relative;
  testing::internal::CaptureStderr();
  answer a = lookup(0x1000);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("unsupported .stab relocation"),
            std::string::npos);
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

// Damaged stabs of every kind: whatever the bytes, linking and looking up
// lines end with an answer or an error, inside the buffers.
class StabNoiseTest : public StabLinkTest {
 protected:
  uint32_t next() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 8;
  }
  std::string noise_records(size_t count) {
    static constexpr uint8_t types[] = {0,       N_SO,    N_SOL,  N_FUN,   N_SLINE,
                                        N_BINCL, N_EINCL, N_EXCL, N_STSYM, 128};
    std::string out;
    for (size_t i = 0; i < count; ++i) {
      uint32_t strx = next() % 4 == 0 ? next() : next() % 64;
      out += archive_test::be32(strx);
      out += char(types[next() % sizeof types]);
      out += char(next());
      out += char(next());
      out += char(next());
      out += archive_test::be32(next() % 3 == 0 ? next() : 0x1000 + next() % 0x100);
    }
    return out;
  }
  std::string noise_strings(size_t size) {
    std::string out;
    for (size_t i = 0; i < size; ++i) out += next() % 5 == 0 ? '\0' : char('a' + next() % 26);
    return out;
  }
  uint32_t state_ = 12345;
};

TEST_F(StabNoiseTest, RandomStabsEndCleanly) {
  for (int round = 0; round < 200; ++round) {
    vof *f = object(("noise" + std::to_string(round)).c_str());
    std::string records = noise_records(next() % 40);
    if (round % 7 == 0) records += "xyz";
    vof_section *stab = section(f, ".stab", records, DEBUGGING);
    vof_section *stabstr = section(f, ".stabstr", noise_strings(next() % 80 + 1), DEBUGGING);
    vof_section *text = section(f, ".text", std::string(16, '\0'), ALLOC | CODE);
    text->vma = 0x1000;
    stab->output_section = out_stab_;
    stabstr->output_section = out_stab_;
    void *info = nullptr;
    vof_size_type string_offset = 0;
    testing::internal::CaptureStderr();
    bool linked =
        _vof_link_section_stabs(output_, &info_stab_, stab, stabstr, &info, &string_offset);
    testing::internal::GetCapturedStderr();
    if (linked && info) {
      EXPECT_LE(stab->size, stab->raw_size);
      for (vof_vma at = 0; at < stab->raw_size + 24; at += 4) {
        vof_vma moved = _vof_stab_section_offset(stab, info, at);
        EXPECT_TRUE(moved == ~vof_vma{0} || moved <= at) << round << " " << at;
      }
    }
    // Lookups read the same bytes afresh.
    stab->raw_size = 0;
    stab->size = records.size();
    void *cache = nullptr;
    for (vof_vma address = 0xff0; address < 0x1110; address += 0x18) {
      bool found = false;
      const char *file = nullptr;
      const char *function = nullptr;
      unsigned line = 0;
      EXPECT_TRUE(_vof_stabs_nearest_line(f, nullptr, text, address - 0x1000, &found, &file,
                                          &function, &line, &cache));
    }
  }
}

}  // namespace
