// Differential debugging-information tests: each file of the clang corpus
// (and each hand-written file of encoding/ with line or frame directives) is
// assembled by our `as -Aleon`, and the line rows and call-frame rules of
// the result, as our own DWARF displays in vexil decode them, are compared
// with those of the reference object beside the source.  Rows and rules are
// compared, not bytes: the encodings of the two programs may differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "assembler/tests/object_sections.h"
#include "tests/support/param_name.h"

namespace {

namespace fs = std::filesystem;

const fs::path encoding_dir = ENCODING_DIR;
const fs::path clang_dir = fs::path(ENCODING_DIR).parent_path() / "clang";

// Runs a command and returns its standard output; false when it fails.
bool run(const std::string &command, std::string *out) {
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buf[4096];
  size_t n;
  out->clear();
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out->append(buf, n);
  return pclose(pipe) == 0;
}

// A place in a relocatable object: the section named by the relocation of
// an address field, or "*ABS*" when none applies.
struct Place {
  std::string section;
  uint64_t offset;
};

class Relocations {
 public:
  bool load(const std::string &path, const char *section, std::string *why) {
    objtest::Section s;
    if (!objtest::read_section(path, section, &s, why)) return false;
    relocs_ = std::move(s.relocs);
    return true;
  }
  // The place an address field at [from, to) of the section names, given
  // the value the display shows for it.
  Place place(uint64_t from, uint64_t to, uint64_t shown) const {
    for (const objtest::Reloc &r : relocs_)
      if (r.offset >= from && r.offset < to) return {r.target, uint64_t(r.addend)};
    return {"*ABS*", shown};
  }

 private:
  std::vector<objtest::Reloc> relocs_;
};

uint64_t hex_after(const std::string &line, const char *marker) {
  size_t at = line.find(marker);
  return at == std::string::npos
             ? 0
             : std::strtoull(line.c_str() + at + std::strlen(marker), nullptr, 16);
}

long long number_after(const std::string &line, const char *marker) {
  size_t at = line.find(marker);
  return at == std::string::npos
             ? 0
             : std::strtoll(line.c_str() + at + std::strlen(marker), nullptr, 10);
}

// ---------------------------------------------------------------------------
// Line rows, from vexil's raw line dump: the display does the arithmetic
// and names each resulting address and line; the state the rows carry is
// collected here.
// ---------------------------------------------------------------------------

struct LineRow {
  std::string section;
  uint64_t address;  // from the section's start
  std::string file;
  long long line;
  unsigned column;
  bool is_stmt;
  bool end_sequence;
  auto key() const { return std::tie(section, address, file, line, column, is_stmt, end_sequence); }
  bool operator==(const LineRow &o) const { return key() == o.key(); }
};

std::ostream &operator<<(std::ostream &os, const LineRow &r) {
  os << r.section << "+0x" << std::hex << r.address << std::dec << " " << r.file << ":" << r.line
     << ":" << r.column << (r.is_stmt ? " stmt" : "") << (r.end_sequence ? " end" : "");
  return os;
}

// One sequence's rows, keyed by where it starts, so that sequences laid
// out in another order still pair up.
using LineSequences = std::map<std::pair<std::string, uint64_t>, std::vector<LineRow>>;

// Rows of the reference that our assembler leaves out by a valid choice of
// its own, each with why.  The frame rules have no such differences.
struct RowException {
  const char *what;
  bool (*applies)(const LineRow &);
};
const RowException line_exceptions[] = {
    // `.loc` with line 0 (code of no source line): our assembler makes no
    // entry for a line of 0, as for a file of 0, so the row before covers
    // those addresses; the reference writes a row for line 0.
    {"line 0", [](const LineRow &r) { return r.line == 0 && !r.end_sequence; }},
};

void drop_excepted_rows(LineSequences *sequences) {
  for (auto &[start, rows] : *sequences)
    for (const RowException &e : line_exceptions) std::erase_if(rows, e.applies);
}

struct LineDecoder {
  const Relocations &relocs;
  LineSequences sequences;
  std::vector<std::string> dirs, files;
  bool default_stmt = true;
  std::vector<LineRow> rows;  // the open sequence
  // Where the last "set Address" put the sequence, and the shown value then.
  Place base{"*ABS*", 0};
  uint64_t shown_base = 0, shown = 0;
  std::string file;
  long long line = 1;
  unsigned column = 0;
  bool is_stmt = true;
  enum { statements, dir_table, file_table } mode = statements;

  explicit LineDecoder(const Relocations &r) : relocs(r) {}

  void reset() {
    base = {"*ABS*", 0};
    shown_base = shown = 0;
    file = file_name(1);
    line = 1;
    column = 0;
    is_stmt = default_stmt;
  }
  std::string file_name(size_t index) const {
    if (index == 0 || index > files.size()) return "<unknown>";
    return files[index - 1];
  }
  void emit(bool end) {
    rows.push_back(
        {base.section, base.offset + (shown - shown_base), file, line, column, is_stmt, end});
    if (!end) return;
    const LineRow &first = rows.front();
    sequences[{first.section, first.address}] = std::move(rows);
    rows.clear();
    reset();
  }
  // Takes a file entry "N<tab>DIR<tab>TIME<tab>SIZE<tab>NAME".
  void add_file(const std::string &text) {
    std::istringstream in(text);
    std::string index, dir, time, size, name;
    std::getline(in >> std::ws, index, '\t');
    std::getline(in, dir, '\t');
    std::getline(in, time, '\t');
    std::getline(in, size, '\t');
    std::getline(in, name);
    size_t d = std::strtoul(dir.c_str(), nullptr, 10);
    files.push_back(d == 0 || d > dirs.size() ? name : dirs[d - 1] + "/" + name);
  }

  void take(const std::string &text) {
    if (text.find("  Offset:") == 0) {
      dirs.clear();
      files.clear();
      mode = statements;
    } else if (text.find("Initial value of 'is_stmt':") != std::string::npos) {
      default_stmt = number_after(text, "'is_stmt':") != 0;
    } else if (text.find(" The Directory Table") == 0) {
      mode = dir_table;
    } else if (text.find(" The File Name Table") == 0) {
      mode = file_table;
    } else if (text.find(" Line Number Statements:") == 0) {
      mode = statements;
      reset();
    } else if (mode == dir_table && text.find('\t') != std::string::npos) {
      dirs.push_back(text.substr(text.find('\t') + 1));
    } else if (mode == file_table && text.find('\t') != std::string::npos &&
               text.find("Entry") == std::string::npos) {
      add_file(text);
    } else if (mode == statements && text.find("  [0x") == 0) {
      statement(text);
    }
  }

  void statement(const std::string &text) {
    uint64_t offset = hex_after(text, "[0x");
    if (text.find("set Address to 0x") != std::string::npos) {
      shown = shown_base = hex_after(text, "set Address to 0x");
      base = relocs.place(offset, offset + 12, shown);
    } else if (text.find("Special opcode") != std::string::npos) {
      shown = hex_after(text, " to 0x");
      line = number_after(text.substr(text.rfind(" to ")), " to ");
      emit(false);
    } else if (text.find("  Copy") != std::string::npos) {
      emit(false);
    } else if (text.find("End of Sequence") != std::string::npos) {
      emit(true);
    } else if (text.find("Advance PC by") != std::string::npos) {
      shown = hex_after(text, " to 0x");
    } else if (text.find("Advance Line by") != std::string::npos) {
      line = number_after(text.substr(text.rfind(" to ")), " to ");
    } else if (text.find("Set File Name to entry ") != std::string::npos) {
      file = file_name(size_t(number_after(text, "entry ")));
    } else if (text.find("Set column to ") != std::string::npos) {
      column = unsigned(number_after(text, "Set column to "));
    } else if (text.find("Set is_stmt to ") != std::string::npos) {
      is_stmt = number_after(text, "Set is_stmt to ") != 0;
    }
  }
};

// ---------------------------------------------------------------------------
// Frame rules, from vexil's interpreted frame display: per FDE, where it
// starts and ends, and the rule of each column per address ("u" where a
// column the FDE names has no rule yet or is undefined), with rows that
// change nothing dropped so that an extra advance does not count.
// ---------------------------------------------------------------------------

struct FrameRow {
  uint64_t address;                          // from the FDE's section start
  std::map<std::string, std::string> rules;  // column name to rule
  bool operator==(const FrameRow &) const = default;
};

struct Fde {
  std::string table;  // .eh_frame or .debug_frame
  Place start;
  uint64_t size;
  std::vector<FrameRow> rows;
};

std::ostream &operator<<(std::ostream &os, const FrameRow &r) {
  os << "0x" << std::hex << r.address << std::dec;
  for (const auto &[column, rule] : r.rules) os << " " << column << "=" << rule;
  return os;
}

using FrameTables = std::map<std::tuple<std::string, std::string, uint64_t>, Fde>;

std::vector<std::string> words(const std::string &text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool decode_frames(const std::string &object, FrameTables *out, std::string *why) {
  std::string dump;
  if (!run(std::string(VEXIL_PROGRAM) + " -WF " + object, &dump)) {
    *why = "vexil -WF failed on " + object;
    return false;
  }
  std::istringstream in(dump);
  std::string table;
  Relocations relocs;
  Fde *fde = nullptr;
  uint64_t shown_low = 0;
  std::vector<std::string> columns;
  for (std::string text; std::getline(in, text);) {
    if (text.find("Contents of the ") == 0) {
      table = words(text)[3];
      if (!relocs.load(object, table.c_str(), why)) return false;
      fde = nullptr;
      continue;
    }
    std::vector<std::string> w = words(text);
    if (w.size() >= 5 && w[3] == "FDE") {
      uint64_t at = std::strtoull(w[0].c_str(), nullptr, 16);
      shown_low = hex_after(text, "pc=");
      uint64_t high = hex_after(text, "..");
      // The initial location follows the length and the CIE pointer.
      Place start = relocs.place(at + 8, at + 12, shown_low);
      fde = &(*out)[{table, start.section, start.offset}];
      *fde = Fde{table, start, high - shown_low, {}};
      continue;
    }
    if (w.empty() || (w.size() >= 4 && w[3] == "CIE")) {
      fde = nullptr;  // a CIE's own table is seen through its FDEs
      continue;
    }
    if (fde == nullptr) continue;
    if (w[0] == "LOC") {
      columns = w;
      continue;
    }
    if (w.size() != columns.size() || w[0].find_first_not_of("0123456789abcdef") != w[0].npos)
      continue;  // a warning between rows
    FrameRow row{fde->start.offset + (std::strtoull(w[0].c_str(), nullptr, 16) - shown_low), {}};
    for (size_t i = 1; i < w.size(); ++i) row.rules[columns[i]] = w[i];
    if (!fde->rows.empty() && fde->rows.back().rules == row.rules) continue;
    if (!fde->rows.empty() && fde->rows.back().address == row.address) fde->rows.pop_back();
    fde->rows.push_back(row);
  }
  return true;
}

bool decode_lines(const std::string &object, LineSequences *out, std::string *why) {
  std::string dump;
  if (!run(std::string(VEXIL_PROGRAM) + " -Wl " + object, &dump)) {
    *why = "vexil -Wl failed on " + object;
    return false;
  }
  Relocations relocs;
  if (!relocs.load(object, ".debug_line", why)) return false;
  LineDecoder decoder(relocs);
  std::istringstream in(dump);
  for (std::string text; std::getline(in, text);) decoder.take(text);
  *out = std::move(decoder.sequences);
  return true;
}

// ---------------------------------------------------------------------------
// The cases
// ---------------------------------------------------------------------------

struct Source {
  std::string stem;
  fs::path dir;
};

void PrintTo(const Source &s, std::ostream *os) { *os << (s.dir / s.stem).string(); }

// Assembles the source with our `as` into the working folder, under a name
// of the suite's own: the suites' cases may run at the same time.
class Differential : public testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    const Source &s = GetParam();
    reference = (s.dir / (s.stem + ".o")).string();
    ours = (fs::path(testsupport::process_scratch_dir().path()) /
            (std::string(suite()) + "-" + s.stem + ".o"))
               .string();
    fs::remove(ours);
    const std::string command =
        std::string(AS_PROGRAM) + " -Aleon -o " + ours + " " + (s.dir / (s.stem + ".s")).string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  virtual const char *suite() const = 0;
  std::string reference, ours;
};

class LineRows : public Differential {
  const char *suite() const override { return "lines"; }
};
class FrameRules : public Differential {
  const char *suite() const override { return "frames"; }
};

TEST_P(LineRows, MatchReference) {
  LineSequences want, got;
  std::string why;
  ASSERT_TRUE(decode_lines(reference, &want, &why)) << why;
  ASSERT_TRUE(decode_lines(ours, &got, &why)) << why;
  ASSERT_FALSE(want.empty());
  drop_excepted_rows(&want);
  for (const auto &[start, rows] : want) {
    SCOPED_TRACE(start.first + "+" + std::to_string(start.second));
    auto found = got.find(start);
    ASSERT_NE(found, got.end()) << "no sequence of ours starts there";
    EXPECT_EQ(found->second, rows);
  }
  EXPECT_EQ(got.size(), want.size());
}

TEST_P(FrameRules, MatchReference) {
  FrameTables want, got;
  std::string why;
  ASSERT_TRUE(decode_frames(reference, &want, &why)) << why;
  ASSERT_TRUE(decode_frames(ours, &got, &why)) << why;
  ASSERT_FALSE(want.empty());
  for (const auto &[key, fde] : want) {
    SCOPED_TRACE(std::get<0>(key) + " " + std::get<1>(key) + "+" +
                 std::to_string(std::get<2>(key)));
    auto found = got.find(key);
    ASSERT_NE(found, got.end()) << "no FDE of ours starts there";
    EXPECT_EQ(found->second.size, fde.size);
    EXPECT_EQ(found->second.rows, fde.rows);
  }
  EXPECT_EQ(got.size(), want.size());
}

bool contains(const fs::path &path, const char *text) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str().find(text) != std::string::npos;
}

// Every corpus file, and the hand-written files that have the directives.
std::vector<Source> sources(const char *directive) {
  std::vector<Source> out;
  for (const fs::path &dir : {clang_dir, encoding_dir})
    for (const auto &entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".s" && contains(entry.path(), directive))
        out.push_back({entry.path().stem().string(), dir});
  std::sort(out.begin(), out.end(),
            [](const Source &a, const Source &b) { return a.stem < b.stem; });
  return out;
}

std::string source_name(const testing::TestParamInfo<Source> &p) {
  return testsupport::param_name(p.param.stem);
}

INSTANTIATE_TEST_SUITE_P(Files, LineRows, testing::ValuesIn(sources("\t.loc\t")), source_name);
INSTANTIATE_TEST_SUITE_P(Files, FrameRules, testing::ValuesIn(sources(".cfi_startproc")),
                         source_name);

}  // namespace
