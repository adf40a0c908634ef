// Round trip of the opcode table through our assembler and our printer: for
// every row usable on a machine, an instance of the row's spelling is
// written as the printer would write it, assembled by `as`, checked against
// the row's own encoding, printed, and the printed text assembled again to
// the same word.  Where the printer picks the row itself, the printed text
// must be the instance text.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "opcodes/dis_asm.h"
#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"
#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/vof.h"

namespace {

namespace fs = std::filesystem;

struct machine {
  const char *name;
  const char *as_option;
  uint64_t mach;  // machine number the printer is given
  bool v9;
};

// The 32-bit machines, plain v9 (for its implementation-dependent rows) and
// v9b, the highest level the assembler reaches; rows only of later levels
// (v9c on) are checked by the printer alone (the last test).
constexpr machine machines[] = {
    {"leon", "-Aleon", 1, false},
    {"sparclet", "-Asparclet", 2, false},
    {"sparclite", "-Asparclite", 3, false},
    {"v9", "-Av9", 7, true},
    {"v9b", "-Av9b", 10, true},
};

// Rows whose round trip cannot hold, by mnemonic and spelling, with why.
const std::set<std::string> exceptions = {
    // The set family expands to one or two instructions chosen by the
    // value; the synthetic-set tests cover it.
    "set S0,d",
    "setuw S0,d",
    "setsw S0,d",
    "setx S0,1,d",
};

// One operand letter of the instance: its text and the field bits it puts
// in the word.  False for letters an instance is not made for.
bool operand_for(char c, bool v9, std::string *text, uint32_t *bits) {
  struct fixed {
    char c;
    const char *text;
    uint32_t bits;
  };
  static constexpr fixed common[] = {
      {'1', "%l2", 18u << 14},
      {'2', "%i4", 28u},
      {'d', "%o4", 12u << 25},
      {'r', "%l6", 22u << 14 | 22u << 25},
      {'O', "%l6", 22u | 22u << 25},
      {'e', "%f3", 3u << 14},
      {'f', "%f5", 5u},
      {'g', "%f7", 7u << 25},
      {'4', "%f9", 9u << 9},
      {'B', "%f6", 6u},
      {'H', "%f8", 8u << 25},
      {'5', "%f10", 10u << 9},
      {'V', "%f12", 12u << 14},
      {'J', "%f20", 20u << 25},
      {'b', "%c3", 3u << 14},
      {'c', "%c5", 5u},
      {'D', "%c7", 7u << 25},
      {'h', "%hi(0x12345400)", 0x12345400u >> 10},
      {'i', "0x24", 0x24},
      {'I', "0x55", 0x55},
      {'j', "0x33", 0x33},
      {'X', "7", 7},
      {'Y', "0x21", 0x21},
      {'n', "0x123", 0x123},
      {'x', "18", 18u << 5},
      {'3', "2", 2},
      {')', "0x5", 5u << 9},
      {'K', "#StoreStore|#LoadLoad", 0x09},
      {'*', "#one_write", 3u << 25},
      {'M', "%asr17", 17u << 14},
      {'m', "%asr18", 18u << 25},
      {'/', "%gsr", 19u << 14},
      {'_', "%gsr", 19u << 25},
      {'?', "%wstate", 14u << 14},
      {'!', "%wstate", 14u << 25},
      {'U', "%ccfr", 1u << 14},
      {'u', "%cccrr", 5u << 25},
      {'6', "%fcc0", 0},
      {'7', "%fcc1", 0},
      {'8', "%fcc2", 0},
      {'9', "%fcc3", 0},
      {'z', "%icc", 0},
      {'Z', "%xcc", 0},
      {'E', "%ccr", 0},
      {'s', "%fprs", 0},
      {'o', "%asi", 0},
      {'W', "%tick", 0},
      {'P', "%pc", 0},
      {'C', "%csr", 0},
      {'F', "%fsr", 0},
      {'(', "%efsr", 0},
      {'p', "%psr", 0},
      {'q', "%fq", 0},
      {'Q', "%cq", 0},
      {'t', "%tbr", 0},
      {'w', "%wim", 0},
      {'y', "%y", 0},
      {'{', "%mcdper", 0},
      {'&', "%entropy", 0},
      {'$', "%htba", 5u << 14},
      {'%', "%htba", 5u << 25},
      {'}', "%f6", 6u << 25},  // the same register as B
      {'^', "%f8", 8u << 25},
      // f48-f62 by field bits 4 and 0, which also hold the shift count.
      {'\'', "%f50", 0x02},
      {'|', "2", 0x10},
      {'#', "0", 0},
      // Branch targets: 16 bytes on, a displacement of 4 words.
      {'l', ".+16", 4},
      {'G', ".+16", 4},
      {'L', ".+16", 4},
      {'k', ".+16", 4},
      {'=', ".+16", 4u << 5},
  };
  // On v9 the upper half of the double and quad registers is used too.
  if (c == 'v') {
    *text = v9 ? "%f36" : "%f4";
    *bits = (v9 ? 5u : 4u) << 14;
    return true;
  }
  if (c == 'R') {
    *text = v9 ? "%f48" : "%f16";
    *bits = v9 ? 17u : 16u;
    return true;
  }
  if (c == 'A') {
    *text = v9 ? "#ASI_AIUS" : "(10)";
    *bits = (v9 ? 0x11u : 10u) << 5;
    return true;
  }
  for (const fixed &f : common)
    if (f.c == c) {
      *text = f.text;
      *bits = f.bits;
      return true;
    }
  return false;
}

struct instance {
  const sparc_opcode_entry *row;
  std::string text;       // as the printer writes it
  uint32_t word = 0;      // the row's match bits and the operands' fields
  bool shadowed = false;  // an earlier row of the mnemonic reads the same text
};

// The text of the row with the chosen operands, laid out as the printer
// lays out a row (one blank before each operand, suffixes after commas).
bool make_instance(const sparc_opcode_entry &row, bool v9, instance *out) {
  out->row = &row;
  out->word = uint32_t(row.match_bits);
  std::string t = row.name;
  const char *ops = row.operands;
  if (ops[0] != ',') t += ' ';
  for (size_t i = 0; ops[i] != 0;) {
    bool leave = false;
    while (ops[i] == ',' && !leave) {
      t += ',';
      char next = ops[i + 1];
      if (next == 'a' || next == 'N' || next == 'T') {
        t += next == 'a' ? "a" : next == 'N' ? "pn" : "pt";
        i += 2;
      } else {
        ++i;
        leave = true;
      }
    }
    if (ops[i] == 0) break;
    t += ' ';
    char c = ops[i];
    if (c == '+' || c == '[' || c == ']' || c == ' ') {
      t += c;
    } else {
      std::string text;
      uint32_t bits;
      if (!operand_for(c, v9, &text, &bits)) return false;
      t += text;
      out->word |= bits;
    }
    ++i;
  }
  out->text = t;
  return true;
}

// Register letters read the same text, so spellings that differ only in
// them cannot be told apart by the assembler.
std::string spelling_shape(const char *ops) {
  std::string s;
  for (; *ops; ++ops) s += std::strchr("12drO", *ops) ? 'R' : *ops;
  return s;
}

struct print_buffer {
  std::string text;
  uint64_t address = 0;
};

int append_text(void *stream, const char *format, ...) {
  char piece[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(piece, sizeof piece, format, args);
  va_end(args);
  static_cast<print_buffer *>(stream)->text += piece;
  return n;
}

// Targets print relative to the instruction, as the instance writes them.
void print_relative(uint64_t target, disassemble_info *info) {
  auto *buffer = static_cast<print_buffer *>(info->stream);
  int64_t delta = int64_t(target - buffer->address);
  char text[40];
  std::snprintf(text, sizeof text, ".%c%lld", delta < 0 ? '-' : '+',
                static_cast<long long>(delta < 0 ? -delta : delta));
  buffer->text += text;
}

// Prints one word alone (no neighbour, so no sethi-pair annotation) and
// finds the row the printer chose.
std::string print_word(uint32_t word, uint64_t address, uint64_t mach,
                       const sparc_opcode_entry **chosen) {
  uint8_t bytes[4] = {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)};
  print_buffer out;
  out.address = address;
  disassemble_info info;
  setup_disassemble_info(&info, &out, append_text);
  info.arch = disasm_arch_sparc;
  info.mach = mach;
  info.endian = disasm_endian_big;
  info.buffer = bytes;
  info.buffer_address = address;
  info.buffer_byte_count = 4;
  info.print_address = print_relative;
  sparc_disassemble_one(address, &info);
  *chosen = nullptr;
  for (sparc_hash_node *n = sparc_opcode_hash[sparc_bucket_of(word)]; n != nullptr; n = n->next) {
    if (!n->usable || !sparc_word_matches(*n->row, word)) continue;
    uint32_t rs1 = (word >> 14) & 31, rs2 = word & 31, rd = (word >> 25) & 31;
    if (((n->register_checks & 1) && rs1 != rd) || ((n->register_checks & 2) && rs2 != rd))
      continue;
    *chosen = n->row;
    break;
  }
  return out.text;
}

struct assembled {
  std::vector<uint32_t> words;        // .text, word by word
  std::map<int, std::string> errors;  // source line -> message
  std::string messages;               // the first lines of standard error
};

// Assembles one instruction per instance, each after a nop (so that no
// FP-branch nop is inserted and every instance sits at 8k + 4).
assembled assemble(const std::vector<std::string> &lines, const machine &m,
                   const std::string &stem) {
  const fs::path dir = fs::path(testsupport::process_scratch_dir().path());
  const fs::path source = dir / (stem + ".s"), object = dir / (stem + ".o"),
                 messages = dir / (stem + ".err");
  {
    std::ofstream out(source);
    for (const std::string &line : lines) out << "\tnop\n\t" << line << "\n";
  }
  fs::remove(object);
  const std::string command = std::string(AS_PROGRAM) + " " + m.as_option + " -Z -o " +
                              object.string() + " " + source.string() + " 2> " + messages.string();
  (void)std::system(command.c_str());
  assembled result;
  std::ifstream err(messages);
  const std::string prefix = source.string() + ":";
  for (std::string line; std::getline(err, line);) {
    if (result.messages.size() < 2000) result.messages += line + "\n";
    if (line.rfind(prefix, 0) != 0 || line.find("Error:") == std::string::npos) continue;
    int number = std::atoi(line.c_str() + prefix.size());
    result.errors[number] += line.substr(line.find("Error:"));
  }
  vof *file = vof_open_for_reading(object.string().c_str(), nullptr);
  if (file == nullptr) return result;
  if (vof_identify_format(file, vof_object, nullptr)) {
    if (vof_section *s = vof_section_by_name(file, ".text")) {
      std::vector<uint8_t> bytes(s->size);
      if (s->size != 0 && vof_get_section_contents(file, s, bytes.data(), 0, s->size))
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
          result.words.push_back(uint32_t(bytes[i]) << 24 | uint32_t(bytes[i + 1]) << 16 |
                                 uint32_t(bytes[i + 2]) << 8 | bytes[i + 3]);
    }
  }
  (void)vof_close_file(file);
  return result;
}

std::string key(const sparc_opcode_entry &row) {
  return std::string(row.name) + " " + row.operands;
}

std::string hex(uint32_t w) {
  char text[16];
  std::snprintf(text, sizeof text, "%#010x", w);
  return text;
}

class RoundTrip : public testing::TestWithParam<machine> {};

TEST_P(RoundTrip, EveryUsableRowAssemblesPrintsAndAssemblesBack) {
  const machine &m = GetParam();
  const uint16_t usable = sparc_mach_arch_masks[m.mach];
  std::vector<instance> items;
  std::map<std::string, int> seen_shapes;
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    if ((row.arch_mask & usable) == 0 || exceptions.count(key(row))) continue;
    instance it;
    ASSERT_TRUE(make_instance(row, m.v9, &it)) << "no instance for " << key(row);
    // Several rows of one mnemonic may read alike (the [1] forms with i = 0
    // and i = 1, tst's register forms); the assembler takes the first, so
    // the later ones are checked from their word only.
    it.shadowed =
        !seen_shapes.emplace(std::string(row.name) + " " + spelling_shape(row.operands), i).second;
    items.push_back(it);
  }
  ASSERT_FALSE(items.empty());

  // First pass: the instances.
  std::vector<std::string> lines;
  std::vector<size_t> line_item;
  for (size_t k = 0; k < items.size(); ++k)
    if (!items[k].shadowed) {
      lines.push_back(items[k].text);
      line_item.push_back(k);
    }
  assembled first = assemble(lines, m, std::string("roundtrip-") + m.name + "-1");
  ASSERT_EQ(first.words.size(), 2 * lines.size())
      << "instances did not assemble to one word each:\n"
      << first.messages;
  std::vector<uint32_t> word(items.size());
  std::vector<bool> usable_word(items.size(), true);
  int failures = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    instance &it = items[line_item[l]];
    word[line_item[l]] = first.words[2 * l + 1];
    auto e = first.errors.find(int(2 * l + 2));
    if (e != first.errors.end()) {
      ADD_FAILURE() << "`" << it.text << "' (" << key(*it.row) << "): " << e->second;
      usable_word[line_item[l]] = false;
      ++failures;
    } else if (first.words[2 * l + 1] != it.word) {
      ADD_FAILURE() << "`" << it.text << "' (" << key(*it.row) << ") assembled to "
                    << hex(first.words[2 * l + 1]) << ", the row gives " << hex(it.word);
      ++failures;
    }
  }
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].shadowed) word[k] = items[k].word;

  // Second pass: what the printer makes of each word.
  std::vector<std::string> printed(items.size());
  lines.clear();
  line_item.clear();
  for (size_t k = 0; k < items.size(); ++k) {
    if (!usable_word[k]) continue;
    const uint64_t address = 8 * lines.size() + 4;
    const sparc_opcode_entry *chosen = nullptr;
    printed[k] = print_word(word[k], address, m.mach, &chosen);
    if (chosen == items[k].row && printed[k] != items[k].text) {
      ADD_FAILURE() << key(*items[k].row) << " prints `" << printed[k] << "', expected `"
                    << items[k].text << "'";
      ++failures;
    }
    if (chosen == nullptr) {
      ADD_FAILURE() << key(*items[k].row) << ": " << hex(word[k]) << " prints as `" << printed[k]
                    << "'";
      ++failures;
      continue;
    }
    lines.push_back(printed[k]);
    line_item.push_back(k);
  }
  assembled second = assemble(lines, m, std::string("roundtrip-") + m.name + "-2");
  ASSERT_EQ(second.words.size(), 2 * lines.size()) << "printed text did not assemble:\n"
                                                   << second.messages;
  for (size_t l = 0; l < lines.size(); ++l) {
    const size_t k = line_item[l];
    const instance &it = items[k];
    auto e = second.errors.find(int(2 * l + 2));
    if (e != second.errors.end()) {
      ADD_FAILURE() << key(*it.row) << ": printed `" << printed[k] << "' of " << hex(word[k])
                    << " does not assemble: " << e->second;
      ++failures;
      continue;
    }
    const uint32_t back = second.words[2 * l + 1];
    if (!it.shadowed && back != word[k]) {
      ADD_FAILURE() << key(*it.row) << ": " << hex(word[k]) << " prints `" << printed[k]
                    << "', which assembles to " << hex(back);
      ++failures;
    } else if (it.shadowed) {
      // The text reads as the earlier row; printed again it stays put.
      const sparc_opcode_entry *chosen = nullptr;
      std::string again = print_word(back, 8 * l + 4, m.mach, &chosen);
      if (again != printed[k]) {
        ADD_FAILURE() << key(*it.row) << ": " << hex(word[k]) << " prints `" << printed[k]
                      << "', which assembles to " << hex(back) << " printed `" << again << "'";
        ++failures;
      }
    }
  }
  EXPECT_EQ(failures, 0) << items.size() << " rows on " << m.name;
}

// Rows of the levels above the assembler's highest (v9c to m8) are checked
// by the printer alone: the row's own word prints as the row's spelling.
TEST(PrintedSpelling, RowsAboveTheAssemblersLevels) {
  const uint64_t m8 = 22;
  int checked = 0;
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    if ((row.arch_mask & sparc_mach_arch_masks[10]) != 0 ||
        (row.arch_mask & sparc_mach_arch_masks[m8]) == 0)
      continue;
    instance it;
    ASSERT_TRUE(make_instance(row, true, &it)) << "no instance for " << key(row);
    const sparc_opcode_entry *chosen = nullptr;
    std::string printed = print_word(it.word, 4, m8, &chosen);
    if (chosen == nullptr) {
      ADD_FAILURE() << key(row) << ": " << hex(it.word) << " prints as `" << printed << "'";
    } else if (chosen == &row) {
      EXPECT_EQ(printed, it.text) << key(row);
    }
    checked += chosen == &row;
  }
  EXPECT_GT(checked, 300);
}

INSTANTIATE_TEST_SUITE_P(Machines, RoundTrip, testing::ValuesIn(machines),
                         [](const testing::TestParamInfo<machine> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
