// clang's SPARC debug information made right (see first_bindings.h):
// the bindings at each label read off the verbose comments, which word
// of the value each fragment's place holds told by the code that filled
// it, the variables the .debug_info names with their lists, the lists'
// entries rewritten, the code's delay slots followed, and the unit's
// producer stated.
#include "platform/kessa/first_bindings.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "libmoru/dwarf_names.h"

namespace {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// A register's DWARF number from its name without the sigil ("i0",
// "fp"), or -1.
int register_number(const std::string &name) {
  if (name == "fp") return 30;
  if (name == "sp") return 14;
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
      name.find_first_not_of("0123456789", 1) == std::string::npos) {
    const int n = std::stoi(name.substr(1));
    return n < 32 ? 32 + n : -1;
  }
  static const std::string banks = "goli";
  if (name.size() != 2 || name[1] < '0' || name[1] > '7') return -1;
  const size_t bank = banks.find(name[0]);
  return bank == std::string::npos ? -1 : static_cast<int>(bank * 8) + (name[1] - '0');
}

// An instruction line: its mnemonic and operands, the comment cut off.
struct instruction {
  std::string mnemonic;
  std::vector<std::string> operands;
};

std::optional<instruction> parse_instruction(const std::string &line) {
  if (line.empty() || (line[0] != '\t' && line[0] != ' ')) return std::nullopt;
  std::string text = line.substr(0, line.find('!'));
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos || text[start] == '.') return std::nullopt;
  text = text.substr(start);
  instruction out;
  const size_t space = text.find_first_of(" \t");
  out.mnemonic = text.substr(0, space);
  if (space != std::string::npos) {
    std::string rest = text.substr(space);
    size_t at = 0;
    while (at <= rest.size()) {
      size_t comma = rest.find(',', at);
      if (comma == std::string::npos) comma = rest.size();
      std::string op = rest.substr(at, comma - at);
      const size_t b = op.find_first_not_of(" \t"), e = op.find_last_not_of(" \t");
      if (b != std::string::npos) out.operands.push_back(op.substr(b, e - b + 1));
      at = comma + 1;
    }
  }
  return out;
}

int register_operand(const std::string &op) {
  return op.size() > 1 && op[0] == '%' ? register_number(op.substr(1)) : -1;
}

// The %fp offset of a "[%fp+N]" operand.
std::optional<long> frame_operand(const std::string &op) {
  static const std::regex slot(R"(^\[%(fp|i6)(\+(-?\d+)|-(\d+))?\]$)");
  std::smatch m;
  if (!std::regex_match(op, m, slot)) return std::nullopt;
  if (m[3].matched) return std::stol(m[3]);
  if (m[4].matched) return -std::stol(m[4]);
  return 0;
}

bool transfers_control(const std::string &m) {
  if (m == "call" || m == "jmp" || m == "jmpl" || m == "ret" || m == "retl") return true;
  if (m.rfind("fb", 0) == 0 || m.rfind("cb", 0) == 0) return true;
  return m[0] == 'b' && m != "bset" && m != "bclr" && m != "btst" && m != "btog";
}

// Whether the instruction writes register R: its last operand (a
// doubleword load's pair too), unless it stores, compares or jumps.
bool writes(const instruction &i, int r) {
  const std::string &m = i.mnemonic;
  if (i.operands.empty() || transfers_control(m) || m.rfind("st", 0) == 0 ||
      m.rfind("cmp", 0) == 0 || m == "tst" || m == "nop")
    return false;
  const int dest = register_operand(i.operands.back());
  if (dest == r) return true;
  return m == "ldd" && dest >= 0 && dest % 2 == 0 && dest + 1 == r;
}

// A place a fragment is bound to: a register or a word at an offset
// from %fp.
struct place {
  enum kind_t { none, in_register, slot } kind = none;
  int reg = 0;
  long disp = 0;
  bool operator==(const place &o) const {
    return kind == o.kind &&
           (kind == none || (kind == in_register ? reg == o.reg : disp == o.disp));
  }
};

// One !DEBUG_VALUE: the variable's fragment (0 or 32 of a value of two
// words; -1 for the whole or any other shape) and where it is bound.
struct event {
  size_t line = 0;
  size_t label_line = 0;
  std::string var;
  int fragment = -1;
  long fragment_offset = -1, fragment_size = 0;  // as clang names it, -1 none
  bool understood = false;                       // the place is a register, a frame word or none
  bool block_entry = false;                      // before any instruction of its basic block
  place where;
};

std::optional<event> parse_debug_value(const std::string &line) {
  static const std::regex debug_value(R"(^\s*!DEBUG_VALUE: (\S+) <- (.*)$)");
  static const std::regex reg(R"(^\$(\w+)$)");
  static const std::regex memory(R"(^\[\$(\w+)\+(-?\d+)\]$)");
  std::smatch m;
  if (!std::regex_match(line, m, debug_value)) return std::nullopt;
  event e;
  e.var = m[1];
  std::string rest = m[2];
  std::vector<std::string> ops;
  if (!rest.empty() && rest[0] == '[' && rest.find("] ") != std::string::npos &&
      rest.rfind("[$", 0) != 0) {
    const size_t close = rest.find("] ");
    std::string list = rest.substr(1, close - 1);
    rest = rest.substr(close + 2);
    size_t at = 0;
    while (at < list.size()) {
      size_t comma = list.find(", ", at);
      if (comma == std::string::npos) comma = list.size();
      ops.push_back(list.substr(at, comma - at));
      at = comma + 2;
    }
  }
  long disp = 0;
  bool plain = true;
  static const std::regex fragment(R"(^DW_OP_LLVM_fragment (\d+) (\d+)$)");
  static const std::regex constu(R"(^DW_OP_constu (\d+)$)");
  static const std::regex plus(R"(^DW_OP_plus_uconst (\d+)$)");
  for (size_t k = 0; k < ops.size(); ++k) {
    std::smatch o;
    if (std::regex_match(ops[k], o, fragment)) {
      const long off = std::stol(o[1]), size = std::stol(o[2]);
      e.fragment_offset = off;
      e.fragment_size = size;
      e.fragment = size == 32 && (off == 0 || off == 32) ? static_cast<int>(off) : -2;
    } else if (std::regex_match(ops[k], o, constu) && k + 1 < ops.size() &&
               ops[k + 1] == "DW_OP_minus") {
      disp -= std::stol(o[1]);
      ++k;
    } else if (std::regex_match(ops[k], o, plus)) {
      disp += std::stol(o[1]);
    } else {
      plain = false;
    }
  }
  if (e.fragment == -2) e.fragment = -1;
  std::smatch l;
  if (rest == "$noreg" || rest == "undef") {
    e.understood = plain;
  } else if (std::regex_match(rest, l, reg) && disp == 0) {
    const int r = register_number(l[1]);
    e.understood = plain && r >= 0;
    e.where = {place::in_register, r, 0};
  } else if (std::regex_match(rest, l, memory) && register_number(l[1]) == 30) {
    e.understood = plain;
    e.where = {place::slot, 0, disp + std::stol(l[2])};
  }
  return e;
}

// By list label: the "function:variable" it describes, whether that is
// a parameter, its size and whether it is a record; those named more
// than once in a function left out.
struct variable {
  std::string key;
  bool parameter = false;
  unsigned long size = 0;
  bool record = false;
  // The bit offsets of the 64-bit scalars in it: 0 for one itself, its
  // members' for a record.
  std::vector<unsigned long> pairs;
};

// A DIE's tag, type and size, to tell a variable's size.
struct type_die {
  std::string tag;
  unsigned long type = 0, size = 0;
  unsigned long parent = 0, member_offset = 0;  // a member's record and place in it
};

// The size of the type DIES[TYPE] names, through typedefs and
// qualifiers; *RECORD when it is a structure, union or class.
unsigned long type_size(const std::map<unsigned long, type_die> &dies, unsigned long type,
                        bool *record) {
  *record = false;
  auto at = dies.find(type);
  for (int depth = 0; at != dies.end() && depth < 16; ++depth) {
    const type_die &t = at->second;
    if (t.tag == "DW_TAG_typedef" || t.tag == "DW_TAG_const_type" ||
        t.tag == "DW_TAG_volatile_type" || t.tag == "DW_TAG_restrict_type") {
      at = dies.find(t.type);
      continue;
    }
    *record = t.tag == "DW_TAG_structure_type" || t.tag == "DW_TAG_union_type" ||
              t.tag == "DW_TAG_class_type";
    return t.tag == "DW_TAG_pointer_type" ? 4 : t.size;
  }
  return 0;
}

const std::regex die_re(R"(! Abbrev \[\d+\] 0x([0-9a-f]+):0x([0-9a-f]+) (DW_TAG_\w+))");

// Every DIE's tag, type and size, by its offset in the unit.
std::map<unsigned long, type_die> read_type_dies(const std::vector<std::string> &lines) {
  static const std::regex type(R"(^\s*\.word\s+(\d+)\s+! DW_AT_type)");
  static const std::regex byte_size(R"(^\s*\.(byte|half|word)\s+(\d+)\s+! DW_AT_byte_size)");
  std::map<unsigned long, type_die> dies;
  unsigned long at = 0;
  static const std::regex member_offset(
      R"(^\s*\.(byte|half|word)\s+(\d+)\s+! DW_AT_data_member_location)");
  bool in_die = false;
  std::vector<std::pair<unsigned long, unsigned long>> open;  // offset, end
  std::smatch m;
  for (const std::string &line : lines) {
    if (line.find("! Abbrev [") != std::string::npos && std::regex_search(line, m, die_re)) {
      at = std::stoul(m[1], nullptr, 16);
      while (!open.empty() && open.back().second <= at) open.pop_back();
      dies[at].tag = m[3];
      if (!open.empty()) dies[at].parent = open.back().first;
      open.emplace_back(at, at + std::stoul(m[2], nullptr, 16));
      in_die = true;
    } else if (in_die && line.find("DW_AT_data_member_location") != std::string::npos &&
               std::regex_search(line, m, member_offset)) {
      dies[at].member_offset = std::stoul(m[2]);
    } else if (in_die && line.find("DW_AT_type") != std::string::npos &&
               std::regex_search(line, m, type)) {
      dies[at].type = std::stoul(m[1]);
    } else if (in_die && line.find("DW_AT_byte_size") != std::string::npos &&
               std::regex_search(line, m, byte_size)) {
      dies[at].size = std::stoul(m[2]);
    }
  }
  return dies;
}

// A function inlined at a call: its name, the labels its code runs
// between, and the mark its variables' keys carry ("#offset").
struct inlined_call {
  std::string name, low, high, mark;
};

struct unit_variables {
  std::map<std::string, variable> lists;
  std::vector<inlined_call> calls;
};

// The name clang's comments give the attribute by which a DIE completes
// an earlier declaration (0x47), without its "DW_AT_" prefix.
std::string completing_attribute() {
  constexpr unsigned completes_declaration = 0x47;
  return std::string(dwarf_attr_name(completes_declaration)).substr(6);
}

// The variables of the unit's location lists.  A name may come through
// DW_AT_abstract_origin or the DIE a definition completes; a variable of
// an inlined call is keyed by the inlined function with the call's mark.
unit_variables read_variables(const std::vector<std::string> &lines) {
  static const std::regex str_label(R"(^(\.Linfo_string\d+):)");
  static const std::regex asciz(R"(^\s*\.asciz\s+"([^"\\]*)\")");
  static const std::regex location(R"(^\s*\.word\s+(\.Ldebug_loc\d+)\s+! DW_AT_location)");
  static const std::regex name(R"(^\s*\.word\s+(\.Linfo_string\d+)\s+! DW_AT_name)");
  static const std::regex ref(R"(^\s*\.word\s+(\d+)\s+! DW_AT_(abstract_origin|)" +
                              completing_attribute() + R"()\b)");
  static const std::regex low_pc(R"(^\s*\.word\s+(\.L\w+)\s+! DW_AT_low_pc)");
  static const std::regex high_pc(R"(^\s*\.word\s+(\.L\w+)-(\.L\w+)\s+! DW_AT_high_pc)");
  std::map<std::string, std::string> strings;
  std::smatch m;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].rfind(".Linfo_string", 0) == 0 && std::regex_search(lines[i], m, str_label)) {
      std::smatch s;
      if (std::regex_search(lines[i + 1], s, asciz)) strings[m[1]] = s[1];
    }
  struct die_facts {
    std::string tag, name, list, low, high;
    unsigned long end = 0, origin = 0, parent = 0;
    bool has_parent = false;
  };
  std::map<unsigned long, die_facts> facts;
  std::vector<unsigned long> stack;
  for (const std::string &line : lines) {
    if (line.find("! Abbrev [") != std::string::npos && std::regex_search(line, m, die_re)) {
      const unsigned long off = std::stoul(m[1], nullptr, 16), size = std::stoul(m[2], nullptr, 16);
      while (!stack.empty() && facts[stack.back()].end <= off) stack.pop_back();
      die_facts &d = facts[off];
      d.tag = m[3];
      d.end = off + size;
      d.has_parent = !stack.empty();
      if (d.has_parent) d.parent = stack.back();
      stack.push_back(off);
      continue;
    }
    if (stack.empty() || line.find("! DW_AT_") == std::string::npos) continue;
    die_facts &d = facts[stack.back()];
    if (std::regex_search(line, m, location))
      d.list = m[1];
    else if (std::regex_search(line, m, name) && strings.count(m[1]))
      d.name = strings[m[1]];
    else if (std::regex_search(line, m, ref))
      d.origin = std::stoul(m[1]);
    else if (std::regex_search(line, m, low_pc))
      d.low = m[1];
    else if (std::regex_search(line, m, high_pc) && m[2] == d.low)
      d.high = m[1];
  }
  auto name_of = [&](unsigned long off) {
    for (int depth = 0; depth < 8; ++depth) {
      auto it = facts.find(off);
      if (it == facts.end()) return std::string();
      if (!it->second.name.empty()) return it->second.name;
      if (it->second.origin == 0) return std::string();
      off = it->second.origin;
    }
    return std::string();
  };
  const std::map<unsigned long, type_die> dies = read_type_dies(lines);
  unit_variables out;
  std::map<std::string, int> named;
  for (const auto &[off, d] : facts) {
    if ((d.tag != "DW_TAG_variable" && d.tag != "DW_TAG_formal_parameter") || d.list.empty())
      continue;
    // The innermost function or inlined call.
    unsigned long f = off;
    bool found = false;
    for (auto it = facts.find(off); it != facts.end() && it->second.has_parent;) {
      f = it->second.parent;
      it = facts.find(f);
      if (it != facts.end() && (it->second.tag == "DW_TAG_subprogram" ||
                                it->second.tag == "DW_TAG_inlined_subroutine")) {
        found = true;
        break;
      }
    }
    const std::string var = name_of(off), function = found ? name_of(f) : "";
    if (var.empty() || function.empty()) continue;
    std::string key = function + ":" + var;
    const die_facts &fd = facts[f];
    if (fd.tag == "DW_TAG_inlined_subroutine") {
      if (fd.low.empty() || fd.high.empty()) continue;  // no one range to tell its bindings by
      key += "#" + std::to_string(f);
    }
    variable v;
    v.key = key;
    v.parameter = d.tag == "DW_TAG_formal_parameter" && d.parent == f;
    auto t = dies.find(off);
    if (t != dies.end()) v.size = type_size(dies, t->second.type, &v.record);
    if (!v.record && v.size == 8) v.pairs = {0};
    if (v.record && t != dies.end()) {
      // The record's own DIE, through typedefs and qualifiers.
      unsigned long r = t->second.type;
      for (int depth = 0; depth < 16; ++depth) {
        auto it = dies.find(r);
        if (it == dies.end() || it->second.tag.find("_type") == std::string::npos ||
            it->second.tag == "DW_TAG_structure_type" || it->second.tag == "DW_TAG_union_type" ||
            it->second.tag == "DW_TAG_class_type")
          break;
        r = it->second.type;
      }
      auto rd = dies.find(r);
      if (rd != dies.end() && rd->second.tag == "DW_TAG_structure_type")
        for (const auto &[moff, md] : dies) {
          bool member_record = false;
          if (md.tag == "DW_TAG_member" && md.parent == r &&
              type_size(dies, md.type, &member_record) == 8 && !member_record &&
              md.member_offset % 4 == 0)
            v.pairs.push_back(md.member_offset * 8);
        }
    }
    out.lists[d.list] = v;
    ++named[key];
  }
  for (const auto &[off, d] : facts)
    if (d.tag == "DW_TAG_inlined_subroutine" && !d.low.empty() && !d.high.empty())
      out.calls.push_back({name_of(off), d.low, d.high, "#" + std::to_string(off)});
  for (auto it = out.lists.begin(); it != out.lists.end();)
    it = named[it->second.key] > 1 ? out.lists.erase(it) : std::next(it);
  return out;
}

// A fragment's place and the word of the value (0 the high word, first
// in memory; 1 the low word) it holds.
struct bound {
  place where;
  int word = 0;
  size_t label_line = 0;  // where the binding was made
};

// A variable's two fragments after the bindings at a label; VALID while
// the value is bound as two word fragments.
struct snapshot {
  size_t label_line = 0;
  bool valid = true;
  std::map<int, bound> fragments;
};

// The bindings of one function's variables, read in order.
class function_bindings {
 public:
  // A function inlined at a call: its name, the lines its code runs
  // between, and the mark its variables' keys carry.
  struct call_lines {
    std::string name;
    size_t low, high;
    std::string mark;
  };

  function_bindings(const std::vector<std::string> &lines, size_t begin, size_t end,
                    const std::set<std::string> &parameters, const std::vector<call_lines> &calls,
                    const std::map<std::string, std::vector<unsigned long>> &record_pairs)
      : begin_(begin), end_(end), setup_end_(end) {
    size_t label_line = begin;
    bool block_entry = true;
    for (size_t i = begin; i < end; ++i) {
      const std::string &line = lines[i];
      if (line.rfind("! %bb.", 0) == 0 || line.rfind(".LBB", 0) == 0) block_entry = true;
      if (line.rfind(".L", 0) == 0 && line.find(':') != std::string::npos &&
          line.find(':') < line.find_first_of(" \t")) {
        label_line = i;
        continue;
      }
      if (line.find("!DEBUG_VALUE:") != std::string::npos) {
        std::optional<event> e = parse_debug_value(line);
        if (!e) continue;
        e->line = i;
        e->label_line = label_line;
        e->block_entry = block_entry;
        // A variable of an inlined call: the innermost call of that
        // function whose code the binding is in, else the next one (its
        // arguments are bound before its code begins).
        const std::string function = e->var.substr(0, e->var.find(':'));
        const call_lines *in = nullptr, *next = nullptr;
        for (const call_lines &c : calls) {
          if (c.name != function || c.low < begin || c.low >= end) continue;
          if (c.low <= i && i < c.high && (in == nullptr || c.high - c.low < in->high - in->low))
            in = &c;
          if (c.low > i && (next == nullptr || c.low < next->low)) next = &c;
        }
        if (in == nullptr) in = next;
        if (in != nullptr) e->var += in->mark;
        // A record's 64-bit members: each a value of two word fragments.
        auto pairs = record_pairs.find(e->var);
        if (pairs != record_pairs.end()) {
          const std::string record = e->var;
          for (unsigned long b : pairs->second) {
            event member = *e;
            member.var = record + "@" + std::to_string(b);
            if (e->fragment_offset < 0) {
              member.fragment = -1;
            } else if (e->fragment_size == 32 &&
                       (e->fragment_offset == static_cast<long>(b) ||
                        e->fragment_offset == static_cast<long>(b) + 32)) {
              member.fragment = static_cast<int>(e->fragment_offset - static_cast<long>(b));
            } else {
              continue;
            }
            events_.push_back(member);
          }
          continue;
        }
        events_.push_back(*e);
        continue;
      }
      if (setup_end_ == end && line.find(" prologue_end") != std::string::npos) setup_end_ = i;
      if (auto insn = parse_instruction(line)) {
        code_.emplace(i, *insn);
        block_entry = false;
      }
    }
    for (const event &e : events_) by_var_[e.var].push_back(&e);
    for (auto &[var, list] : by_var_)
      follow(var, list, parameters.count(var.substr(0, var.find('@'))) != 0);
  }

  // For VAR's list entry from LABEL_LINE on, the register that holds
  // the first word of an 8-byte argument that starts in the last
  // argument register, %i5, bound to it (or a copy of it) as a whole, or
  // -1: its second word is then in the caller's frame at [%fp+92],
  // which the function does not write.
  int split_argument(const std::string &var, size_t label_line) const {
    auto it = by_var_.find(var);
    if (it == by_var_.end() || it->second.empty()) return -1;
    for (const auto &[line, i] : code_)
      if (i.mnemonic.rfind("st", 0) == 0 && i.operands.size() == 2) {
        const std::optional<long> at = frame_operand(i.operands[1]);
        if (at && *at <= 92 && *at + 8 > 92) return -1;
      }
    int held = -1;
    for (const event *e : it->second) {
      if (e->fragment != -1 || !e->understood || e->where.kind != place::in_register) return -1;
      const int r = e->where.reg;
      if (held < 0) {
        if (r != 29 || argument_source(29, e->label_line) != 29) return -1;
      } else {
        const instruction *fill = filler(r, e->label_line);
        if (r != held &&
            (fill == nullptr || fill->mnemonic != "mov" || fill->operands.size() != 2 ||
             register_operand(fill->operands[0]) != held))
          return -1;
      }
      held = r;
      if (e->label_line == label_line) return r;
    }
    return -1;
  }

  const std::vector<snapshot> *snapshots(const std::string &var) const {
    auto it = snapshots_.find(var);
    return it == snapshots_.end() ? nullptr : &it->second;
  }

 private:
  // The instruction that fills register R for a binding at LABEL_LINE:
  // the one just before the label, or the delay slot of a transfer of
  // control just after it.
  const instruction *filler(int r, size_t label_line) const {
    auto after = code_.lower_bound(label_line);
    if (after != code_.begin()) {
      auto before = std::prev(after);
      if (before->first >= begin_ && writes(before->second, r)) return &before->second;
    }
    if (after != code_.end() && transfers_control(after->second.mnemonic)) {
      auto slot = std::next(after);
      if (slot != code_.end() && slot->first < end_ && writes(slot->second, r))
        return &slot->second;
    }
    return nullptr;
  }

  // Whether any instruction before LINE in the function writes R.
  bool written_before(int r, size_t line) const {
    for (auto it = code_.begin(); it != code_.end() && it->first < line; ++it)
      if (it->second.mnemonic != "save" && writes(it->second, r)) return true;
    return false;
  }

  // The argument register whose word register R holds at a binding at
  // LABEL_LINE, or -1: R itself before anything wrote it, or the
  // argument register copied into R.
  int argument_source(int r, size_t label_line) const {
    const instruction *fill = filler(r, label_line);
    size_t at = label_line;
    if (fill == nullptr) {
      // The last instruction before the label that wrote R, if any.
      for (auto it = code_.lower_bound(label_line); it != code_.begin();) {
        --it;
        if (it->first < begin_) break;
        if (it->second.mnemonic != "save" && writes(it->second, r)) {
          fill = &it->second;
          at = it->first;
          break;
        }
      }
    }
    if (fill != nullptr) {
      if (fill->mnemonic == "mov" && fill->operands.size() == 2) {
        const int src = register_operand(fill->operands[0]);
        return src >= 24 && src <= 29 && !written_before(src, at) ? src : -1;
      }
      return -1;
    }
    return r >= 24 && r <= 29 ? r : -1;
  }

  // The register whose word store I puts in the frame word at DISP, or -1.
  static int store_source(const instruction &i, long disp) {
    if ((i.mnemonic != "st" && i.mnemonic != "std") || i.operands.size() != 2) return -1;
    const std::optional<long> at = frame_operand(i.operands[1]);
    const int r = register_operand(i.operands[0]);
    if (!at || r < 0) return -1;
    if (i.mnemonic == "st") return *at == disp ? r : -1;
    if (*at != disp && *at + 4 != disp) return -1;
    return r % 2 == 0 ? r + (*at == disp ? 0 : 1) : -1;
  }

  // The register a store to the frame word at DISP took it from, for a
  // binding at LABEL_LINE said at LINE: the delay slot of a transfer just
  // after the label (clang's filler moves the spill there, after its
  // label), else the last store before LINE; -1 for none.
  int stored_from(long disp, size_t label_line, size_t line) const {
    auto after = code_.lower_bound(label_line);
    if (after != code_.end() && transfers_control(after->second.mnemonic)) {
      auto slot = std::next(after);
      if (slot != code_.end() && slot->first < end_) {
        const int r = store_source(slot->second, disp);
        if (r >= 0) return r;
      }
    }
    auto it = code_.lower_bound(line);
    while (it != code_.begin()) {
      --it;
      if (it->first < begin_) break;
      const instruction &i = it->second;
      if (i.mnemonic != "st" && i.mnemonic != "std") continue;
      const int r = store_source(i, disp);
      if (r >= 0) return r;
    }
    return -1;
  }

  void follow(const std::string &var, const std::vector<const event *> &list, bool parameter) {
    // An argument's first binding names its low word fragment 0: the
    // two fragments first bound to the words of one 64-bit argument,
    // low word first, as a parameter or, before the body begins, as a
    // variable that copies it.
    std::map<int, const event *> first;
    for (const event *e : list)
      if (e->fragment >= 0 && !first.count(e->fragment)) first[e->fragment] = e;
    std::set<const event *> exchanged;
    if (first.count(0) && first.count(32) &&
        (parameter || (first[0]->line < setup_end_ && first[32]->line < setup_end_))) {
      const event *lo = first[0], *hi = first[32];
      if (lo->understood && hi->understood && lo->where.kind == place::in_register &&
          hi->where.kind == place::in_register) {
        const int a = argument_source(lo->where.reg, lo->label_line);
        const int b = argument_source(hi->where.reg, hi->label_line);
        if (a >= 0 && b >= 0 && a == b + 1) exchanged = {lo, hi};
      }
    }
    std::vector<snapshot> &out = snapshots_[var];
    snapshot now;
    std::set<int> unknown;
    std::map<int, int> register_word;  // the word each register was seen to hold
    for (const event *e : list) {
      if (out.empty() || out.back().label_line != e->label_line) now.label_line = e->label_line;
      if (e->fragment < 0) {
        // The whole value bound at once: no word pieces.
        now.fragments.clear();
        register_word.clear();
        unknown = {-1};
      } else if (!e->understood) {
        now.fragments.erase(e->fragment);
        unknown.insert(e->fragment);
      } else {
        unknown.erase(-1);
        unknown.erase(e->fragment);
        if (e->where.kind == place::none)
          now.fragments.erase(e->fragment);
        else
          now.fragments[e->fragment] = {e->where, word_of(*e, now, register_word, exchanged),
                                        e->label_line};
        if (e->where.kind == place::in_register) {
          const int word = now.fragments[e->fragment].word;
          register_word[e->where.reg] = word;
          // The register copied from holds the word too (a spill may
          // store it rather than the copy).
          const instruction *fill = filler(e->where.reg, e->label_line);
          if (fill != nullptr && fill->mnemonic == "mov" && fill->operands.size() == 2) {
            const int from = register_operand(fill->operands[0]);
            if (from >= 0) register_word[from] = word;
          }
        }
      }
      now.valid = unknown.empty();
      if (out.empty() || out.back().label_line != e->label_line)
        out.push_back(now);
      else
        out.back() = now;
    }
  }

  // The word of the value E's place holds: the other one's for an
  // argument's first binding; the same as before where the binding is
  // carried into a basic block or said twice at one label; for a register filled by a copy or
  // reload of the fragment's place, that place's; for a frame word, the word of the register stored
  // to it; else the word the fragment names.
  int word_of(const event &e, const snapshot &now, const std::map<int, int> &register_word,
              const std::set<const event *> &exchanged) const {
    const int as_written = e.fragment / 32;
    if (exchanged.count(&e)) return 1 - as_written;
    auto old = now.fragments.find(e.fragment);
    if (old != now.fragments.end() && old->second.where == e.where &&
        (e.block_entry || old->second.label_line == e.label_line))
      return old->second.word;
    if (e.where.kind == place::in_register) {
      const instruction *fill = filler(e.where.reg, e.label_line);
      if (old == now.fragments.end() || fill == nullptr || fill->operands.size() != 2)
        return as_written;
      const place &was = old->second.where;
      if (fill->mnemonic == "mov" && was.kind == place::in_register &&
          register_operand(fill->operands[0]) == was.reg)
        return old->second.word;
      std::optional<long> from = frame_operand(fill->operands[0]);
      if (from && fill->mnemonic == "ldd" && register_operand(fill->operands[1]) != e.where.reg)
        *from += 4;
      if (from && (fill->mnemonic == "ld" || fill->mnemonic == "ldd") && was.kind == place::slot &&
          was.disp == *from)
        return old->second.word;
      return as_written;
    }
    const int r = stored_from(e.where.disp, e.label_line, e.line);
    auto held = register_word.find(r);
    return r >= 0 && held != register_word.end() ? held->second : as_written;
  }

  size_t begin_, end_;
  size_t setup_end_;  // the line where the body begins (prologue_end)
  std::vector<event> events_;
  std::map<size_t, instruction> code_;
  std::map<std::string, std::vector<snapshot>> snapshots_;
  std::map<std::string, std::vector<const event *>> by_var_;
};

// The value of a ".byte N" line, or -1.
int byte_value(const std::string &line) {
  static const std::regex byte(R"(^\s*\.byte\s+(\d+)\b)");
  std::smatch m;
  return std::regex_search(line, m, byte) ? std::stoi(m[1]) : -1;
}

constexpr int op_plus_uconst = 0x23, op_reg0 = 0x50, op_reg31 = 0x6f, op_breg30 = 0x8e,
              op_regx = 0x90, op_fbreg = 0x91, op_piece = 0x93;

// A piece of a written expression: its place and its operation's bytes.
struct piece {
  place where;
  std::vector<int> op;
};

// The N expression bytes at LINES[AT..], or none when a line is no byte.
std::optional<std::vector<int>> expression_bytes(const std::vector<std::string> &lines, size_t at,
                                                 int n) {
  std::vector<int> bytes;
  for (int i = 0; i < n; ++i) {
    if (at + i >= lines.size()) return std::nullopt;
    const int b = byte_value(lines[at + i]);
    if (b < 0) return std::nullopt;
    bytes.push_back(b);
  }
  return bytes;
}

// The two word pieces of BYTES (a missing second one empty), or none
// when it is no such expression.
std::optional<std::vector<piece>> word_pieces(const std::vector<int> &bytes) {
  std::vector<piece> out;
  size_t i = 0;
  while (i < bytes.size()) {
    piece p;
    const int op = bytes[i];
    if (op >= op_reg0 && op <= op_reg31) {
      p.where = {place::in_register, op - op_reg0, 0};
      p.op = {op};
      ++i;
    } else if (op == op_regx && i + 1 < bytes.size() && bytes[i + 1] < 32) {
      p.where = {place::in_register, bytes[i + 1], 0};
      p.op = {op_reg0 + bytes[i + 1]};
      i += 2;
    } else if (op == op_breg30 || op == op_fbreg) {
      long value = 0;
      int shift = 0;
      size_t j = i + 1;
      for (; j < bytes.size() && shift < 28; ++j, shift += 7) {
        value |= static_cast<long>(bytes[j] & 0x7f) << shift;
        if (!(bytes[j] & 0x80)) break;
      }
      if (j >= bytes.size() || (bytes[j] & 0x80)) return std::nullopt;
      shift += 7;
      if (bytes[j] & 0x40) value -= 1L << shift;
      ++j;
      // An offset added to the address (DW_OP_plus_uconst, one byte).
      if (j + 1 < bytes.size() && bytes[j] == op_plus_uconst && !(bytes[j + 1] & 0x80)) {
        value += bytes[j + 1];
        j += 2;
      }
      p.where = {place::slot, 0, value};
      p.op.assign(bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(j));
      i = j;
    }
    if (i + 1 >= bytes.size() || bytes[i] != op_piece || bytes[i + 1] != 4) return std::nullopt;
    i += 2;
    out.push_back(p);
  }
  if (out.empty() || out.size() > 2) return std::nullopt;
  if (out.size() == 1) out.emplace_back();
  if (out[0].where.kind == place::none && out[1].where.kind == place::none) return std::nullopt;
  return out;
}

// Every piece of BYTES with its size (a register, a frame word or
// empty), or none when it is no such expression.
std::optional<std::vector<std::pair<piece, int>>> sized_pieces(const std::vector<int> &bytes) {
  std::vector<std::pair<piece, int>> out;
  size_t i = 0;
  while (i < bytes.size()) {
    // One piece at a time, through the word-piece reader.
    size_t j = i;
    while (j < bytes.size() && bytes[j] != op_piece) {
      if (bytes[j] == op_breg30 || bytes[j] == op_fbreg || bytes[j] == op_plus_uconst ||
          bytes[j] == op_regx) {
        ++j;
        while (j < bytes.size() && (bytes[j] & 0x80)) ++j;
      }
      ++j;
    }
    if (j + 1 >= bytes.size() || bytes[j + 1] >= 0x80 || bytes[j + 1] == 0) return std::nullopt;
    std::vector<int> one(bytes.begin() + static_cast<long>(i),
                         bytes.begin() + static_cast<long>(j));
    const int size = bytes[j + 1];
    one.insert(one.end(), {op_piece, 4});
    std::optional<std::vector<piece>> parsed = word_pieces(one);
    if (!parsed && one.size() == 2) parsed = std::vector<piece>{piece{}, piece{}};  // empty
    if (!parsed) return std::nullopt;
    out.emplace_back((*parsed)[0], size);
    i = j + 2;
  }
  return out;
}

// The pieces in memory order by what STATE says their places hold, or
// none when it does not describe them.
std::optional<std::vector<piece>> in_memory_order(const std::vector<piece> &written,
                                                  const snapshot &state) {
  if (!state.valid) return std::nullopt;
  int words[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    // A fragment whose place was overwritten is left out of the entry.
    if (written[k].where.kind == place::none) continue;
    auto it = state.fragments.find(32 * k);
    if (it == state.fragments.end() || !(written[k].where == it->second.where)) return std::nullopt;
    words[k] = it->second.word;
  }
  if (words[0] == -1) words[0] = 1 - words[1];
  if (words[1] == -1) words[1] = 1 - words[0];
  if (words[0] == words[1]) return std::nullopt;
  std::vector<piece> out = written;
  if (words[0] == 1) std::swap(out[0], out[1]);
  return out;
}

std::vector<int> expression_of(const std::vector<piece> &pieces) {
  std::vector<int> out;
  size_t n = pieces.size();
  while (n > 0 && pieces[n - 1].where.kind == place::none) --n;
  for (size_t i = 0; i < n; ++i) {
    const piece &p = pieces[i];
    out.insert(out.end(), p.op.begin(), p.op.end());
    out.insert(out.end(), {op_piece, 4});
  }
  return out;
}

// The bytes of an exprloc's lines from LINES[AT]: ".byte N" lines and
// ".asciz" strings (clang's way with bytes that end in zero); the lines
// taken in *USED.  None when they are neither or give other than N.
std::optional<std::vector<int>> exprloc_bytes(const std::vector<std::string> &lines, size_t at,
                                              size_t n, size_t *used) {
  static const std::regex asciz(R"re(^\s*\.asciz\s+"((?:[^"\\]|\\[0-7]{1,3})*)")re");
  std::vector<int> bytes;
  size_t i = at;
  for (; bytes.size() < n && i < lines.size(); ++i) {
    const int b = byte_value(lines[i]);
    std::smatch m;
    if (b >= 0) {
      bytes.push_back(b);
    } else if (std::regex_search(lines[i], m, asciz)) {
      const std::string text = m[1];
      for (size_t k = 0; k < text.size();) {
        if (text[k] != '\\') {
          bytes.push_back(static_cast<unsigned char>(text[k++]));
          continue;
        }
        size_t e = k + 1;
        int v = 0;
        while (e < text.size() && e < k + 4 && text[e] >= '0' && text[e] <= '7')
          v = v * 8 + (text[e++] - '0');
        bytes.push_back(v & 0xff);
        k = e;
      }
      bytes.push_back(0);
    } else {
      return std::nullopt;
    }
  }
  *used = i - at;
  if (bytes.size() != n) return std::nullopt;
  return bytes;
}

// The address a struct-returning function's caller passes is the word
// at [%fp+64]; clang describes the record it returns as if it were that
// word (DW_OP_fbreg 64), not where the word points.
bool struct_return_slot(const std::vector<int> &bytes) {
  return bytes == std::vector<int>{op_fbreg, 0xc0, 0} ||
         bytes == std::vector<int>{op_breg30, 0xc0, 0};
}

// The frame offset of an expression that is one DW_OP_fbreg, or none.
std::optional<long> frame_base_offset(const std::vector<int> &bytes) {
  if (bytes.size() < 2 || bytes[0] != op_fbreg || bytes.size() > 6) return std::nullopt;
  long value = 0;
  int shift = 0;
  for (size_t j = 1; j < bytes.size(); ++j, shift += 7) {
    value |= static_cast<long>(bytes[j] & 0x7f) << shift;
    if (!(bytes[j] & 0x80)) {
      if (j + 1 != bytes.size()) return std::nullopt;
      if (bytes[j] & 0x40) value -= 1L << (shift + 7);
      return value;
    }
  }
  return std::nullopt;
}

// LINES with the deref added where clang describes a value by the word
// that holds its address: the record a function returns, at the
// struct-return slot, and a parameter the ABI passes by address (a
// record or a quad float) past the six argument registers, at its
// argument word in the caller's frame.  The DIEs after each are a byte
// further on, so the unit's references to them are moved.
void deref_struct_returns(std::vector<std::string> *lines, bool *changed) {
  for (const std::string &line : *lines)
    if (line.rfind("\t.section\t.debug_pub", 0) == 0 ||
        line.rfind("\t.section\t.debug_names", 0) == 0 ||
        line.rfind("\t.section\t.debug_gnu_pub", 0) == 0)
      return;  // they name DIEs by offset too
  const std::map<unsigned long, type_die> dies = read_type_dies(*lines);
  static const std::regex location(R"(^\s*\.byte\s+(\d+)\s+! DW_AT_location\s*$)");
  static const std::regex frame_base(R"(^\s*\.byte\s+1\s+! DW_AT_frame_base\s*$)");
  static const std::regex reference(
      R"(^(\s*\.word\s+)(\d+)(\s+! DW_AT_(type|abstract_origin|)" + completing_attribute() +
      R"(|sibling|containing_type|import|object_pointer|call_origin|default_value|friend|extension)\b.*)$)");
  struct open_die {
    std::string tag;
    unsigned long offset, end;
    bool fp_based = false;  // a function whose frame base is %fp
  };
  std::vector<open_die> stack;
  std::vector<std::string> out;
  std::vector<std::pair<unsigned long, size_t>> grown;  // the DIE, by how much
  bool in_info = false;
  std::smatch m;
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::string &line = (*lines)[i];
    if (line.rfind("\t.section", 0) == 0) in_info = line.rfind("\t.section\t.debug_info", 0) == 0;
    if (in_info && line.find("! Abbrev [") != std::string::npos &&
        std::regex_search(line, m, die_re)) {
      const unsigned long off = std::stoul(m[1], nullptr, 16), size = std::stoul(m[2], nullptr, 16);
      while (!stack.empty() && stack.back().end <= off) stack.pop_back();
      stack.push_back({m[3], off, off + size});
    }
    if (in_info && !stack.empty() && line.find("DW_AT_frame_base") != std::string::npos &&
        std::regex_match(line, frame_base) && i + 1 < lines->size() &&
        byte_value((*lines)[i + 1]) == 110)
      stack.back().fp_based = true;  // DW_OP_reg30
    size_t used = 0;
    std::optional<std::vector<int>> bytes;
    if (in_info && !stack.empty() && line.find("DW_AT_location") != std::string::npos &&
        std::regex_match(line, m, location))
      bytes = exprloc_bytes(*lines, i + 1, std::stoul(m[1]), &used);
    bool wanted = false;
    std::vector<int> replacement;
    if (bytes) {
      const open_die &d = stack.back();
      auto t = dies.find(d.offset);
      bool record = false;
      const unsigned long size = t == dies.end() ? 0 : type_size(dies, t->second.type, &record);
      const open_die *parent = stack.size() > 1 ? &stack[stack.size() - 2] : nullptr;
      const std::optional<long> offset = frame_base_offset(*bytes);
      if (d.tag == "DW_TAG_variable")
        wanted = record && size > 0 && struct_return_slot(*bytes);
      else if (d.tag == "DW_TAG_formal_parameter" && parent != nullptr &&
               parent->tag == "DW_TAG_subprogram" && parent->fp_based && offset)
        wanted = (record || (!record && size == 16)) && *offset >= 92 && *offset % 4 == 0 &&
                 *offset <= 0xffff;
      if (wanted) {
        replacement = *bytes;
        replacement.push_back(6);  // DW_OP_deref
      }
      // An 8-byte argument from %i5 on, for the whole function: its
      // second word is the caller's stack word at [%fp+92].
      if (d.tag == "DW_TAG_formal_parameter" && parent != nullptr &&
          parent->tag == "DW_TAG_subprogram" && !record && size == 8 &&
          *bytes == std::vector<int>{op_reg0 + 29}) {
        wanted = true;
        replacement = {op_reg0 + 29, op_piece, 4, op_breg30, 0xdc, 0, op_piece, 4};
      }
    }
    if (wanted) {
      out.push_back("\t.byte\t" + std::to_string(replacement.size()) + "\t! DW_AT_location");
      for (int b : replacement) out.push_back("\t.byte\t" + std::to_string(b));
      grown.emplace_back(stack.back().offset, replacement.size() - bytes->size());
      i += used;
      continue;
    }
    out.push_back(line);
  }
  if (grown.empty()) return;
  in_info = false;
  for (std::string &line : out) {
    if (line.rfind("\t.section", 0) == 0) in_info = line.rfind("\t.section\t.debug_info", 0) == 0;
    if (!in_info || line.find("! DW_AT_") == std::string::npos ||
        !std::regex_match(line, m, reference))
      continue;
    const unsigned long to = std::stoul(m[2]);
    unsigned long moved = to;
    for (const auto &[die, by] : grown) moved += die < to ? by : 0;
    line = m[1].str() + std::to_string(moved) + m[3].str();
  }
  *lines = std::move(out);
  *changed = true;
}

// Every register an operand names ("%i0", "[%fp+-8]", "%hi(x)" none).
std::vector<int> registers_in(const std::string &op) {
  std::vector<int> out;
  for (size_t at = op.find('%'); at != std::string::npos; at = op.find('%', at + 1)) {
    size_t end = at + 1;
    while (end < op.size() && std::isalnum(static_cast<unsigned char>(op[end]))) ++end;
    const int r = register_number(op.substr(at + 1, end - at - 1));
    if (r >= 0) out.push_back(r);
  }
  return out;
}

// What an instruction does to registers, for the delay-slot rules.
struct effects {
  std::set<int> reads, writes;
  bool window = false;  // save or restore
};

effects effects_of(const instruction &i) {
  effects e;
  const std::string &m = i.mnemonic;
  e.window = m == "save" || m == "restore";
  const bool store = m.rfind("st", 0) == 0;
  for (size_t k = 0; k < i.operands.size(); ++k) {
    const bool last = k + 1 == i.operands.size();
    for (int r : registers_in(i.operands[k])) {
      if (last && !store && !transfers_control(m) && m.rfind("cmp", 0) != 0 && m != "tst" &&
          i.operands[k][0] == '%') {
        e.writes.insert(r);
        if (m == "ldd") e.writes.insert(r + 1);
      } else {
        e.reads.insert(r);
        if (m == "std" && k == 0) e.reads.insert(r + 1);
      }
    }
  }
  if (m == "call") e.writes.insert(15);
  return e;
}

// Whether the filler could not have moved SLOT over X.
bool depends(const effects &slot, const effects &x, bool x_transfer) {
  if (slot.window || x.window || x_transfer) return true;
  for (int r : slot.writes)
    if (x.reads.count(r) || x.writes.count(r)) return true;
  for (int r : slot.reads)
    if (x.writes.count(r)) return true;
  return false;
}

// The branch target label of a transfer, if any.
std::string branch_target(const instruction &i) {
  if (i.operands.empty() || i.mnemonic == "call" || i.mnemonic.rfind("jmp", 0) == 0) return "";
  const std::string &t = i.operands.back();
  return t.rfind(".L", 0) == 0 ? t : "";
}

// Whether control goes on past a transfer's slot: not after an
// unconditional branch, a jump or a return.
bool falls_through(const std::string &m) {
  const std::string base = m.substr(0, m.find(','));
  return !(base == "ba" || base == "b" || base == "fba" || base == "jmp" || base == "jmpl" ||
           base == "ret" || base == "retl");
}

// The registers of an expression made of registers and empty pieces
// (DW_OP_regN, DW_OP_regx), or none.
std::optional<std::set<int>> expression_registers(const std::vector<int> &bytes) {
  std::set<int> out;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] >= op_reg0 && bytes[i] <= op_reg31) {
      out.insert(bytes[i++] - op_reg0);
    } else if (bytes[i] == op_regx && i + 1 < bytes.size() && bytes[i + 1] < 64) {
      out.insert(bytes[i + 1]);
      i += 2;
    } else if (bytes[i] != op_piece) {
      return std::nullopt;
    }
    if (i == bytes.size()) break;
    if (i + 1 >= bytes.size() || bytes[i] != op_piece || bytes[i + 1] != 4) return std::nullopt;
    i += 2;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// What a store writes into the frame: the bytes at [%fp+disp, +size),
// made of the registers it stores (none for a swap), each at an offset
// into them with its size and DWARF number (a double's pair as one).
struct frame_store {
  long disp = 0;
  int size = 0;
  struct part {
    long offset;
    int size, reg;
  };
  std::vector<part> parts;
};

std::optional<frame_store> frame_store_of(const instruction &i) {
  static const std::map<std::string, int> sizes = {
      {"st", 4}, {"stw", 4}, {"sth", 2}, {"stb", 1}, {"std", 8}, {"swap", 4}, {"ldstub", 1}};
  const std::string &m = i.mnemonic;
  if (m == "clr" && i.operands.size() == 1 && frame_operand(i.operands[0]))
    return frame_store{*frame_operand(i.operands[0]), 4, {{0, 4, 0}}};
  auto size = sizes.find(m);
  if (size == sizes.end() || i.operands.size() != 2) return std::nullopt;
  const bool swap = m == "swap" || m == "ldstub";
  const std::optional<long> at = frame_operand(i.operands[swap ? 0 : 1]);
  if (!at) return std::nullopt;
  frame_store out{*at, size->second, {}};
  const int r = swap ? -1 : register_operand(i.operands[0]);
  if (r >= 32 && r < 64 && out.size == 8 && r % 2 == 0) {
    out.parts.push_back({0, 8, 72 + (r - 32) / 2});  // %fN and %fN+1 are double register N/2
  } else if (r >= 0 && r < 64 && out.size >= 4) {
    for (int w = 0; w < out.size / 4; ++w) out.parts.push_back({4L * w, 4, r + w});
  }
  return out;
}

// Whether an instruction reads or writes memory (the filler moves none
// over another).
bool touches_memory(const instruction &i) {
  const std::string &m = i.mnemonic;
  return m.rfind("ld", 0) == 0 || m.rfind("st", 0) == 0 || m == "swap" ||
         (m == "clr" && !i.operands.empty() && i.operands[0][0] == '[');
}

// LINES with each list entry over registers cut to where the code shows
// they hold it across filled delay slots (clang's labels stay where they
// were when its filler moved an instruction into a slot):
//  - a range that begins at a call or branch whose slot writes one of
//    its registers begins after the slot;
//  - a slot further in that writes one (other than copying the value
//    from where the list had it just before) stores a later value: the
//    range does not hold wherever that store reaches, nor where the
//    instruction may have come from, after the last one it depends on.
// An entry over frame words likewise: one whose words the value's own
// store fills in a delay slot begins after it, the registers it stores
// holding the value up to there; a slot further in storing into them
// ends it.  New labels mark the parts' bounds.
void mend_delay_slot_ranges(std::vector<std::string> *lines, bool *changed) {
  static const std::regex label_re(R"(^(\.L\w+):)");
  static const std::regex bound_re(R"(^\s*\.word\s+(\.L\w+)-(\.Lfunc_begin\d+)\s*$)");
  static const std::regex size_re(R"(^\s*\.half\s+(\d+)\b)");
  const std::vector<std::string> &in = *lines;
  // The code: each instruction's line, by order; the labels' lines.
  std::vector<size_t> code_lines;
  std::vector<instruction> code;
  std::map<std::string, size_t> label_lines;
  std::vector<size_t> function_starts;
  bool in_text = false;
  std::smatch m;
  for (size_t i = 0; i < in.size(); ++i) {
    const std::string &line = in[i];
    if (line.rfind("\t.section", 0) == 0 || line.rfind("\t.text", 0) == 0)
      in_text = line.rfind("\t.text", 0) == 0 || line.find(".text") != std::string::npos;
    if (line.rfind(".L", 0) == 0 && std::regex_search(line, m, label_re)) {
      label_lines[m[1]] = i;
      if (m[1].str().rfind(".Lfunc_begin", 0) == 0) function_starts.push_back(code.size());
      continue;
    }
    if (!in_text) continue;
    if (auto insn = parse_instruction(line)) {
      code_lines.push_back(i);
      code.push_back(*insn);
    }
  }
  if (code.empty()) return;
  // The index of the first instruction at or after a line.
  auto index_at = [&](size_t line) {
    return static_cast<size_t>(std::lower_bound(code_lines.begin(), code_lines.end(), line) -
                               code_lines.begin());
  };
  auto function_of = [&](size_t index) {
    auto it = std::upper_bound(function_starts.begin(), function_starts.end(), index);
    const size_t begin = it == function_starts.begin() ? 0 : *std::prev(it);
    const size_t end = it == function_starts.end() ? code.size() : *it;
    return std::make_pair(begin, end);
  };
  auto is_slot = [&](size_t k, size_t begin) {
    return k > begin && transfers_control(code[k - 1].mnemonic) &&
           !(k > begin + 1 && transfers_control(code[k - 2].mnemonic));
  };
  std::map<size_t, std::vector<std::string>> new_labels;  // by line, to put before it
  int next_label = 0;
  auto label_before = [&](size_t index) {
    const size_t line = index < code_lines.size() ? code_lines[index] : in.size();
    std::vector<std::string> &at = new_labels[line];
    if (at.empty()) at.push_back(".Lkessa_slot" + std::to_string(next_label++));
    return at.front();
  };
  // One entry of OUT per run of HOLDS (the range's instructions from FIRST,
  // the range FROM..TO against BASE), each with the expression bytes
  // in[EXPR, EXPR_END).
  auto put_runs = [&](const std::vector<bool> &holds, size_t first, const std::string &from,
                      const std::string &to, const std::string &base, size_t expr, size_t expr_end,
                      std::vector<std::string> *out) {
    for (size_t k = 0; k < holds.size();) {
      if (!holds[k]) {
        ++k;
        continue;
      }
      size_t j = k;
      while (j < holds.size() && holds[j]) ++j;
      out->push_back("\t.word\t" + (k == 0 ? from : label_before(first + k)) + "-" + base);
      out->push_back("\t.word\t" + (j == holds.size() ? to : label_before(first + j)) + "-" + base);
      out->insert(out->end(), in.begin() + static_cast<long>(expr),
                  in.begin() + static_cast<long>(expr_end));
      k = j;
    }
  };
  // HOLDS (of the range FIRST..STOP) false wherever what the slot at K
  // stores reaches in the range.
  auto mark_reached = [&](size_t k, size_t first, size_t stop, size_t begin,
                          std::vector<bool> *holds) {
    std::vector<size_t> work;
    std::set<size_t> seen;
    auto reach = [&](size_t to_index) {
      if (to_index >= first && to_index < stop && seen.insert(to_index).second)
        work.push_back(to_index);
    };
    auto successors = [&](size_t at) {
      if (is_slot(at, begin)) {
        const instruction &t = code[at - 1];
        const std::string target = branch_target(t);
        if (!target.empty() && label_lines.count(target)) reach(index_at(label_lines[target]));
        if (falls_through(t.mnemonic)) reach(at + 1);
      } else {
        reach(at + 1);  // the next instruction, or a transfer's slot
      }
    };
    successors(k);
    while (!work.empty()) {
      const size_t at = work.back();
      work.pop_back();
      (*holds)[at - first] = false;
      successors(at);
    }
  };
  std::optional<std::set<int>> previous;  // the registers of the entry before
  std::optional<long> previous_slot;      // or its frame word
  size_t previous_end = 0;
  std::vector<std::string> out;
  auto put_entry = [&](const std::string &low, const std::string &high, const std::string &base,
                       const std::vector<int> &expr) {
    out.push_back("\t.word\t" + low + "-" + base);
    out.push_back("\t.word\t" + high + "-" + base);
    out.push_back("\t.half\t" + std::to_string(expr.size()));
    for (int b : expr) out.push_back("\t.byte\t" + std::to_string(b));
  };
  // An entry over frame words written out in parts where a delay slot
  // stores into them: the value's own store (in the slot of the
  // transfer the entry begins at, or of the registers the list had it
  // in just before) begins it after the slot, the words it stores read
  // from its registers up to there; another ends it as below.  Whether
  // it was so rewritten.
  auto mend_frame_entry = [&](const std::vector<int> &bytes, const std::string &from,
                              const std::string &to, const std::string &base, size_t at, int n) {
    std::vector<std::pair<piece, int>> words;
    if (auto pieces = sized_pieces(bytes)) {
      words = *pieces;
    } else {
      std::vector<int> as_fbreg = bytes;
      if (!as_fbreg.empty() && as_fbreg[0] == op_breg30) as_fbreg[0] = op_fbreg;
      const std::optional<long> whole = frame_base_offset(as_fbreg);
      if (!whole) return false;
      words.emplace_back(piece{{place::slot, 0, *whole}, {}},
                         0);  // the whole value, of unknown size
    }
    bool any_slot = false;
    for (const auto &w : words) any_slot = any_slot || w.first.where.kind == place::slot;
    if (!any_slot) return false;
    const size_t first = index_at(label_lines[from]), stop = index_at(label_lines[to]);
    if (stop <= first) return false;
    const std::pair<size_t, size_t> bounds = function_of(first);
    const size_t begin = bounds.first, end = bounds.second;
    // Which of the words a store writes into.
    auto stored = [&](const frame_store &st) {
      std::vector<bool> hit(words.size(), false);
      for (size_t w = 0; w < words.size(); ++w) {
        const place &word = words[w].first.where;
        const long size = words[w].second == 0 ? 4 : words[w].second;
        hit[w] =
            word.kind == place::slot && word.disp < st.disp + st.size && st.disp < word.disp + size;
      }
      return hit;
    };
    std::vector<bool> holds(stop - first, true);
    std::optional<std::vector<int>> lead;  // the expression up to the value's own store
    size_t lead_end = 0;
    bool own_seen = false;
    for (size_t k = first; k < stop && k < end; ++k) {
      if (!is_slot(k, begin)) continue;
      const std::optional<frame_store> st = frame_store_of(code[k]);
      if (!st) continue;
      const std::vector<bool> hit = stored(*st);
      if (std::find(hit.begin(), hit.end(), true) == hit.end()) continue;
      // What the instructions before the store write.
      std::set<int> written_since;
      for (size_t x = first; x < k; ++x) {
        const effects e = effects_of(code[x]);
        written_since.insert(e.writes.begin(), e.writes.end());
      }
      // The value's own store: in the slot of the transfer the range
      // begins at, or storing the registers the list had it in just
      // before, unchanged since.
      bool own = !own_seen && k == first + 1;
      if (!own_seen && !own && previous && label_lines[from] == previous_end) {
        own = !st->parts.empty();
        for (const frame_store::part &p : st->parts)
          own = own && previous->count(p.reg) && !written_since.count(p.reg);
      }
      if (own) {
        // Up to the store, the registers it stores hold the words it
        // writes.
        own_seen = true;
        for (size_t x = first; x <= k && x < stop; ++x) holds[x - first] = false;
        lead_end = k + 1;
        // The expression over the registers: each stored word's piece
        // from the register stored into it; a whole value's from all the
        // store writes there.
        auto reg_op = [](int r) {
          return r < 32 ? std::vector<int>{op_reg0 + r} : std::vector<int>{op_regx, r};
        };
        auto unchanged = [&](const frame_store::part &p) {
          return !written_since.count(p.reg) &&
                 !(p.reg >= 72 && (written_since.count(32 + 2 * (p.reg - 72)) ||
                                   written_since.count(33 + 2 * (p.reg - 72))));
        };
        std::vector<int> expr;
        bool whole = !st->parts.empty();
        if (words.size() == 1 && words[0].second == 0) {
          whole = whole && st->disp == words[0].first.where.disp;
          for (const frame_store::part &p : st->parts) {
            whole = whole && unchanged(p);
            const std::vector<int> op = reg_op(p.reg);
            expr.insert(expr.end(), op.begin(), op.end());
            if (st->parts.size() > 1) expr.insert(expr.end(), {op_piece, p.size});
          }
        } else {
          for (size_t w = 0; w < words.size() && whole; ++w) {
            std::vector<int> op = words[w].first.op;
            if (hit[w]) {
              auto p = std::find_if(st->parts.begin(), st->parts.end(), [&](const auto &x) {
                return st->disp + x.offset == words[w].first.where.disp &&
                       x.size == words[w].second;
              });
              whole = p != st->parts.end() && unchanged(*p);
              if (whole) op = reg_op(p->reg);
            }
            expr.insert(expr.end(), op.begin(), op.end());
            expr.insert(expr.end(), {op_piece, words[w].second});
          }
        }
        if (whole) lead = expr;
        continue;
      }
      // A later value stored into a word: not there from where the
      // store may have come from (the filler moves it over no other
      // memory access) on to wherever it reaches in the range.
      const effects slot = effects_of(code[k]);
      size_t from_here = k - 1;
      while (from_here > first) {
        const size_t x = from_here - 1;
        if (is_slot(x, begin) || touches_memory(code[x]) ||
            depends(slot, effects_of(code[x]), transfers_control(code[x].mnemonic)))
          break;
        from_here = x;
      }
      for (size_t x = from_here; x <= k; ++x) holds[x - first] = false;
      mark_reached(k, first, stop, begin, &holds);
    }
    if (std::find(holds.begin(), holds.end(), false) == holds.end()) return false;
    if (lead) put_entry(from, lead_end < stop ? label_before(lead_end) : to, base, *lead);
    put_runs(holds, first, from, to, base, at, at + 1 + n, &out);
    return true;
  };
  bool in_loc = false;
  for (size_t i = 0; i < in.size(); ++i) {
    const std::string &line = in[i];
    if (line.rfind("\t.section", 0) == 0) in_loc = line == "\t.section\t.debug_loc";
    if (in_loc && line.rfind(".Ldebug_loc", 0) == 0) {
      previous.reset();
      previous_slot.reset();
    }
    std::smatch s, e, z;
    if (!in_loc || i + 2 >= in.size() || line.find("-.Lfunc_begin") == std::string::npos ||
        !std::regex_match(line, s, bound_re) || !std::regex_match(in[i + 1], e, bound_re) ||
        !std::regex_search(in[i + 2], z, size_re)) {
      out.push_back(line);
      continue;
    }
    const int n = std::stoi(z[1]);
    std::optional<std::vector<int>> bytes = expression_bytes(in, i + 3, n);
    std::optional<std::set<int>> regs;
    if (bytes) regs = expression_registers(*bytes);
    const std::string from = s[1], to = e[1], base = s[2];
    auto copy_entry = [&]() {
      out.insert(out.end(), in.begin() + static_cast<long>(i),
                 in.begin() + static_cast<long>(i) + 3 + n);
    };
    auto slot_of = [&]() -> std::optional<long> {
      if (!bytes || bytes->empty()) return std::nullopt;
      std::vector<int> as_fbreg = *bytes;
      if (as_fbreg[0] == op_breg30) as_fbreg[0] = op_fbreg;  // the frame base is %fp
      return frame_base_offset(as_fbreg);
    };
    if (!regs && bytes && label_lines.count(from) && label_lines.count(to) &&
        mend_frame_entry(*bytes, from, to, base, i + 2, n)) {
      previous = regs;
      previous_slot = slot_of();
      previous_end = label_lines[to];
      *changed = true;
      i += 2 + static_cast<size_t>(n);
      continue;
    }
    if (!regs || !label_lines.count(from) || !label_lines.count(to)) {
      copy_entry();
      previous = regs;
      previous_slot = slot_of();
      previous_end = label_lines.count(to) ? label_lines[to] : 0;
      i += 2 + static_cast<size_t>(n);
      continue;
    }
    const size_t first = index_at(label_lines[from]), stop = index_at(label_lines[to]);
    const std::pair<size_t, size_t> bounds = function_of(first);
    const size_t begin = bounds.first, end = bounds.second;
    std::vector<bool> holds(stop > first ? stop - first : 0, true);
    auto writes_any = [&](const effects &x) {
      for (int r : *regs)
        if (x.writes.count(r)) return true;
      return false;
    };
    for (size_t k = first; k < stop && k < end; ++k) {
      if (!is_slot(k, begin)) continue;
      const effects slot = effects_of(code[k]);
      // A return's restore ends the frame the range is of.
      if (!writes_any(slot) || code[k].mnemonic == "restore") continue;
      // The value's own store: not there at the transfer or its slot;
      // unless the register held the value already just before.
      bool held_before = false;
      if (previous && label_lines[from] == previous_end)
        for (int r : *previous) held_before = held_before || slot.writes.count(r) != 0;
      if (k == first + 1 && !held_before) {
        holds[0] = holds[1] = false;
        continue;
      }
      // The value moved or reloaded from where the list had it just
      // before.
      if (regs->size() == 1 && label_lines[from] == previous_end && code[k].operands.size() == 2 &&
          register_operand(code[k].operands[1]) == *regs->begin()) {
        if (previous && previous->size() == 1 && code[k].mnemonic == "mov" &&
            register_operand(code[k].operands[0]) == *previous->begin())
          continue;
        const std::optional<long> at = frame_operand(code[k].operands[0]);
        if (previous_slot && at && code[k].mnemonic == "ld" && *at == *previous_slot) continue;
      }
      // Where the instruction may have come from (after the last one it
      // depends on, within its block), up to the slot.
      size_t from_here = k - 1;
      while (from_here > first) {
        const size_t x = from_here - 1;
        if (is_slot(x, begin) ||
            depends(slot, effects_of(code[x]), transfers_control(code[x].mnemonic)))
          break;
        from_here = x;
      }
      for (size_t x = from_here; x <= k; ++x) holds[x - first] = false;
      mark_reached(k, first, stop, begin, &holds);
    }
    previous = regs;
    previous_slot.reset();
    previous_end = label_lines[to];
    if (std::find(holds.begin(), holds.end(), false) == holds.end()) {
      copy_entry();
      i += 2 + static_cast<size_t>(n);
      continue;
    }
    // The runs where it holds, each an entry.
    put_runs(holds, first, from, to, base, i + 2, i + 3 + static_cast<size_t>(n), &out);
    *changed = true;
    i += 2 + static_cast<size_t>(n);
  }
  if (new_labels.empty()) {
    *lines = std::move(out);
    return;
  }
  // The new labels go in before their instructions (the text comes
  // before the lists, so no list line moves).
  std::vector<std::string> with_labels;
  with_labels.reserve(out.size() + new_labels.size());
  for (size_t i = 0; i < out.size(); ++i) {
    auto it = new_labels.find(i);
    if (it != new_labels.end())
      for (const std::string &l : it->second) with_labels.push_back(l + ":");
    with_labels.push_back(out[i]);
  }
  *lines = std::move(with_labels);
}

// The unit's producer with the compiler step stated after clang's text,
// in a unit of DWARF 4 or before (whose lists the step reads): its
// DWARF is right as written, needing none of a reader's LLVM
// corrections.
void state_the_step(std::vector<std::string> *lines, bool *changed) {
  static const std::regex version(R"(^\s*\.half\s+([2-5])\s+! DWARF version number)");
  static const std::regex producer(R"(^\s*\.word\s+(\.Linfo_string\d+)\s+! DW_AT_producer)");
  static const std::regex asciz(R"(^(\s*\.asciz\s+"[^"]*)(".*)$)");
  std::string label;
  bool in_info = false, old_enough = false;
  std::smatch m;
  for (const std::string &line : *lines) {
    if (line.rfind("\t.section", 0) == 0) in_info = line.rfind("\t.section\t.debug_info", 0) == 0;
    if (!in_info) continue;
    if (line.find("DWARF version number") != std::string::npos &&
        std::regex_search(line, m, version))
      old_enough = m[1] != "5";
    if (line.find("DW_AT_producer") != std::string::npos && std::regex_search(line, m, producer)) {
      label = m[1];
      break;
    }
  }
  if (label.empty() || !old_enough) return;
  for (size_t i = 0; i + 1 < lines->size(); ++i) {
    const std::string &line = (*lines)[i];
    if (line.compare(0, label.size() + 1, label + ":") != 0) continue;
    std::string &text = (*lines)[i + 1];
    if (!std::regex_match(text, m, asciz)) return;
    text = m[1].str() + " (ocra compiler step 1)" + m[2].str();
    *changed = true;
    return;
  }
}

}  // namespace

namespace {

std::string mend(std::string_view text, bool *changed) {
  const bool lists_to_mend = text.find("!DEBUG_VALUE:") != std::string_view::npos &&
                             text.find("\t.section\t.debug_loc\n") != std::string_view::npos;
  // Locations that may name the word that holds a value's address.
  const bool frame_words = text.find("! DW_AT_location\n\t.byte\t145") != std::string_view::npos ||
                           text.find("! DW_AT_location\n\t.byte\t109\n") != std::string_view::npos;
  const bool producer = text.find("! DW_AT_producer") != std::string_view::npos;
  if (!lists_to_mend && !frame_words && !producer) return std::string(text);
  std::vector<std::string> lines = split_lines(text);
  if (!lists_to_mend) {
    if (frame_words) deref_struct_returns(&lines, changed);
    state_the_step(&lines, changed);
    if (!*changed) return std::string(text);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i];
      if (i + 1 < lines.size()) joined += '\n';
    }
    return joined;
  }
  const unit_variables unit = read_variables(lines);
  const std::map<std::string, variable> &lists = unit.lists;
  std::set<std::string> parameters;
  std::map<std::string, std::vector<unsigned long>> record_pairs;
  for (const auto &[label, v] : lists) {
    if (v.parameter) parameters.insert(v.key);
    if (v.record && !v.pairs.empty()) record_pairs[v.key] = v.pairs;
  }
  // Each function's bindings, by its .Lfunc_begin label; the lines of
  // every label.
  static const std::regex label_re(R"(^(\.L\w+):)");
  std::map<std::string, size_t> label_lines;
  std::map<size_t, std::string> label_at;
  std::vector<std::pair<std::string, size_t>> functions;
  std::smatch m;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(".L", 0) == 0 && std::regex_search(lines[i], m, label_re)) {
      label_lines[m[1]] = i;
      label_at[i] = m[1];
      if (m[1].str().rfind(".Lfunc_begin", 0) == 0) functions.emplace_back(m[1], i);
    }
  std::vector<function_bindings::call_lines> calls;
  for (const inlined_call &c : unit.calls)
    if (label_lines.count(c.low) && label_lines.count(c.high))
      calls.push_back({c.name, label_lines[c.low], label_lines[c.high], c.mark});
  std::map<std::string, function_bindings> bindings;
  for (size_t f = 0; f < functions.size(); ++f) {
    const size_t end = f + 1 < functions.size() ? functions[f + 1].second : lines.size();
    bindings.emplace(
        std::piecewise_construct, std::forward_as_tuple(functions[f].first),
        std::forward_as_tuple(lines, functions[f].second, end, parameters, calls, record_pairs));
  }
  static const std::regex list_label(R"(^(\.Ldebug_loc\d+):)");
  static const std::regex bound_re(R"(^\s*\.word\s+(\.L\w+)-(\.Lfunc_begin\d+)\s*$)");
  static const std::regex size_re(R"(^\s*\.half\s+(\d+)\b)");
  std::vector<std::string> out;
  out.reserve(lines.size());
  const variable *var = nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(".Ldebug_loc", 0) == 0 && std::regex_search(lines[i], m, list_label)) {
      auto it = lists.find(m[1]);
      var = it == lists.end() ? nullptr : &it->second;
    }
    // An entry: its start, its end, its size and its expression.
    std::smatch s, e, z;
    if (var != nullptr && i + 2 < lines.size() &&
        lines[i].find("-.Lfunc_begin") != std::string::npos &&
        std::regex_match(lines[i], s, bound_re) && std::regex_match(lines[i + 1], e, bound_re) &&
        std::regex_search(lines[i + 2], z, size_re)) {
      const std::string from = s[1], to = e[1], base = s[2];
      const int n = std::stoi(z[1]);
      const size_t function_end = var->key.find(':');
      // The function whose code the entry's start is in.
      auto fb = bindings.end();
      if (label_lines.count(from))
        for (const auto &[name, line] : functions)
          if (line <= label_lines[from]) fb = bindings.find(name);
      std::optional<std::vector<int>> bytes = expression_bytes(lines, i + 3, n);
      std::optional<std::vector<piece>> written;
      if (bytes) written = word_pieces(*bytes);
      const std::vector<snapshot> *states =
          fb != bindings.end() && function_end != std::string::npos ? fb->second.snapshots(var->key)
                                                                    : nullptr;
      // An 8-byte argument split between %i5 and the caller's frame,
      // described by its first word alone.
      const int split = bytes && bytes->size() == 1 && var->parameter && var->size == 8 &&
                                fb != bindings.end() && label_lines.count(from)
                            ? fb->second.split_argument(var->key, label_lines[from])
                            : -1;
      if (split >= 0 && (*bytes)[0] == op_reg0 + split) {
        const std::vector<int> expr = {op_reg0 + split, op_piece, 4, op_breg30, 0xdc, 0,
                                       op_piece,        4};
        out.insert(out.end(), lines.begin() + static_cast<long>(i),
                   lines.begin() + static_cast<long>(i) + 2);
        out.push_back("\t.half\t" + std::to_string(expr.size()));
        for (int b : expr) out.push_back("\t.byte\t" + std::to_string(b));
        i += 2 + static_cast<size_t>(n);
        *changed = true;
        continue;
      }
      if (bytes && var->record && struct_return_slot(*bytes)) {
        out.insert(out.end(), lines.begin() + static_cast<long>(i),
                   lines.begin() + static_cast<long>(i) + 2);
        out.push_back("\t.half\t4");
        for (int b : *bytes) out.push_back("\t.byte\t" + std::to_string(b));
        out.push_back("\t.byte\t6");
        i += 2 + static_cast<size_t>(n);
        *changed = true;
        continue;
      }
      // A record's 64-bit members, each word pair in memory order by
      // what its bindings at the entry's start say.
      std::optional<std::vector<std::pair<piece, int>>> members;
      if (bytes && var->record && !var->pairs.empty() && fb != bindings.end() &&
          label_lines.count(from))
        members = sized_pieces(*bytes);
      if (members) {
        const size_t start = label_lines[from];
        // Empty pieces a word each, and an empty word after the last, so
        // that each member's words are two pieces.
        std::vector<std::pair<piece, int>> ordered;
        for (const auto &[p, size] : *members) {
          if (p.where.kind == place::none && size % 4 == 0)
            for (int w = 0; w < size / 4; ++w) ordered.emplace_back(piece{}, 4);
          else
            ordered.emplace_back(p, size);
        }
        ordered.emplace_back(piece{}, 4);
        bool moved = false;
        for (unsigned long b : var->pairs) {
          size_t k = 0, at = 0;
          while (k < ordered.size() && at < b / 8) at += static_cast<size_t>(ordered[k++].second);
          if (at != b / 8 || k + 1 >= ordered.size() || ordered[k].second != 4 ||
              ordered[k + 1].second != 4)
            continue;
          const std::vector<snapshot> *member_states =
              fb->second.snapshots(var->key + "@" + std::to_string(b));
          const snapshot *state = nullptr;
          for (size_t j = 0; member_states != nullptr && j < member_states->size() &&
                             (*member_states)[j].label_line <= start;
               ++j)
            state = &(*member_states)[j];
          if (state == nullptr) continue;
          const std::vector<piece> two = {ordered[k].first, ordered[k + 1].first};
          std::optional<std::vector<piece>> in_order = in_memory_order(two, *state);
          if (!in_order || (*in_order)[0].where == two[0].where) continue;
          ordered[k].first = (*in_order)[0];
          ordered[k + 1].first = (*in_order)[1];
          moved = true;
        }
        if (moved) {
          while (!ordered.empty() && ordered.back().first.where.kind == place::none)
            ordered.pop_back();
          std::vector<int> expr;
          for (const auto &[p, size] : ordered) {
            expr.insert(expr.end(), p.op.begin(), p.op.end());
            expr.insert(expr.end(), {op_piece, size});
          }
          out.insert(out.end(), lines.begin() + static_cast<long>(i),
                     lines.begin() + static_cast<long>(i) + 2);
          out.push_back("\t.half\t" + std::to_string(expr.size()));
          for (int b : expr) out.push_back("\t.byte\t" + std::to_string(b));
          i += 2 + static_cast<size_t>(n);
          *changed = true;
          continue;
        }
      }
      if (written && states != nullptr && label_lines.count(from) && label_lines.count(to)) {
        const size_t start = label_lines[from], stop = label_lines[to];
        // The entry's parts: from its start, and from each label inside
        // it where the variable is bound again.
        struct part {
          std::string label;
          std::vector<int> expr;
        };
        std::vector<part> parts;
        const snapshot *state = nullptr;
        size_t k = 0;
        for (; k < states->size() && (*states)[k].label_line <= start; ++k) state = &(*states)[k];
        auto describe = [&](const std::string &label, const snapshot *st) {
          std::optional<std::vector<piece>> ordered;
          if (st != nullptr) ordered = in_memory_order(*written, *st);
          return part{label, expression_of(ordered ? *ordered : *written)};
        };
        parts.push_back(describe(from, state));
        for (; k < states->size() && (*states)[k].label_line < stop; ++k) {
          auto named = label_at.find((*states)[k].label_line);
          if (named == label_at.end()) continue;
          part next = describe(named->second, &(*states)[k]);
          if (next.expr != parts.back().expr) parts.push_back(next);
        }
        if (parts.size() > 1 || parts[0].expr != *bytes) {
          for (size_t p = 0; p < parts.size(); ++p) {
            const std::string &end_label = p + 1 < parts.size() ? parts[p + 1].label : to;
            out.push_back("\t.word\t" + parts[p].label + "-" + base);
            out.push_back("\t.word\t" + end_label + "-" + base);
            if (parts[p].expr == *bytes) {
              // As clang wrote it, with its comments.
              out.insert(out.end(), lines.begin() + static_cast<long>(i) + 2,
                         lines.begin() + static_cast<long>(i) + 3 + n);
              continue;
            }
            out.push_back("\t.half\t" + std::to_string(parts[p].expr.size()));
            for (int b : parts[p].expr) out.push_back("\t.byte\t" + std::to_string(b));
          }
          i += 2 + static_cast<size_t>(n);
          *changed = true;
          continue;
        }
      }
    }
    out.push_back(lines[i]);
  }
  deref_struct_returns(&out, changed);
  mend_delay_slot_ranges(&out, changed);
  state_the_step(&out, changed);
  std::string joined;
  for (size_t i = 0; i < out.size(); ++i) {
    joined += out[i];
    if (i + 1 < out.size()) joined += '\n';
  }
  return joined;
}

}  // namespace

std::string mend_location_lists(std::string_view text, bool *changed) {
  *changed = false;
  try {
    return mend(text, changed);
  } catch (const std::exception &) {
    // A number past what the reading takes: the text as clang wrote it.
    *changed = false;
    return std::string(text);
  }
}
