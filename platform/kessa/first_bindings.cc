// The first bindings of clang's SPARC variables, read off its verbose
// comments, marked in its location lists (see first_bindings.h): the
// bindings at each label, the variables the .debug_info names with their
// lists, and the lists' entries rewritten.
#include "platform/kessa/first_bindings.h"

#include <map>
#include <regex>
#include <set>
#include <vector>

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

// How a label's bindings of one variable went: all first bindings of
// their fragments, or some bound again.
enum binding { first = 1, again = 2 };

// By label, by "function:variable": the bindings that follow the label.
using bindings_map = std::map<std::string, std::map<std::string, int>>;

bindings_map read_bindings(const std::vector<std::string> &lines) {
  static const std::regex label(R"(^(\.L\w+):)");
  static const std::regex debug_value(R"(^\s*!DEBUG_VALUE: (\S+) <- (.*)$)");
  static const std::regex fragment(R"(DW_OP_LLVM_fragment (\d+) (\d+))");
  bindings_map out;
  std::map<std::string, std::set<std::string>> seen;  // fragments bound in this function
  std::string last_label;
  std::smatch m;
  for (const std::string &line : lines) {
    if (line.rfind(".L", 0) == 0 && std::regex_search(line, m, label)) {
      last_label = m[1];
      if (last_label.rfind(".Lfunc_begin", 0) == 0) seen.clear();
      continue;
    }
    if (line.find("!DEBUG_VALUE:") == std::string::npos ||
        !std::regex_match(line, m, debug_value) || last_label.empty())
      continue;
    const std::string var = m[1];
    const std::string where = m[2];
    std::smatch f;
    const std::string piece =
        std::regex_search(where, f, fragment) ? f[1].str() + "+" + f[2].str() : "all";
    std::set<std::string> &bound = seen[var];
    // A whole binding after pieces, or a piece after the whole, binds again.
    const bool again_bound = bound.count(piece) != 0 || (piece == "all" && !bound.empty()) ||
                             (piece != "all" && bound.count("all") != 0);
    bound.insert(piece);
    out[last_label][var] |= again_bound ? again : first;
  }
  return out;
}

// The location lists of the named variables and parameters of functions
// (by list label, "function:variable"), those named more than once in a
// function left out.
std::map<std::string, std::string> read_variables(const std::vector<std::string> &lines) {
  static const std::regex str_label(R"(^(\.Linfo_string\d+):)");
  static const std::regex asciz(R"(^\s*\.asciz\s+"([^"\\]*)\")");
  static const std::regex die(R"(! Abbrev \[\d+\] 0x([0-9a-f]+):0x([0-9a-f]+) (DW_TAG_\w+))");
  static const std::regex location(R"(^\s*\.word\s+(\.Ldebug_loc\d+)\s+! DW_AT_location)");
  static const std::regex name(R"(^\s*\.word\s+(\.Linfo_string\d+)\s+! DW_AT_name)");
  std::map<std::string, std::string> strings;
  std::smatch m;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].rfind(".Linfo_string", 0) == 0 && std::regex_search(lines[i], m, str_label)) {
      std::smatch s;
      if (std::regex_search(lines[i + 1], s, asciz)) strings[m[1]] = s[1];
    }
  struct open_die {
    std::string tag, name, list;
    unsigned long end;
  };
  std::vector<open_die> stack;
  std::map<std::string, std::string> lists;
  std::map<std::string, int> named;
  auto close = [&](const open_die &d) {
    if ((d.tag != "DW_TAG_variable" && d.tag != "DW_TAG_formal_parameter") || d.name.empty() ||
        d.list.empty())
      return;
    std::string function;
    for (const open_die &o : stack)
      if (o.tag == "DW_TAG_subprogram") function = o.name;
    if (function.empty()) return;
    const std::string key = function + ":" + d.name;
    lists[d.list] = key;
    ++named[key];
  };
  for (const std::string &line : lines) {
    if (line.find("! Abbrev [") != std::string::npos && std::regex_search(line, m, die)) {
      const unsigned long off = std::stoul(m[1], nullptr, 16), size = std::stoul(m[2], nullptr, 16);
      while (!stack.empty() && stack.back().end <= off) {
        open_die d = stack.back();
        stack.pop_back();
        close(d);
      }
      stack.push_back({m[3], "", "", off + size});
      continue;
    }
    if (stack.empty()) continue;
    if (line.find("DW_AT_location") != std::string::npos && std::regex_search(line, m, location))
      stack.back().list = m[1];
    else if (line.find("DW_AT_name") != std::string::npos && std::regex_search(line, m, name) &&
             strings.count(m[1]))
      stack.back().name = strings[m[1]];
  }
  while (!stack.empty()) {
    open_die d = stack.back();
    stack.pop_back();
    close(d);
  }
  for (auto it = lists.begin(); it != lists.end();)
    it = named[it->second] > 1 ? lists.erase(it) : std::next(it);
  return lists;
}

// The value of a ".byte N" line, or -1.
int byte_value(const std::string &line) {
  static const std::regex byte(R"(^\s*\.byte\s+(\d+)\b)");
  std::smatch m;
  return std::regex_search(line, m, byte) ? std::stoi(m[1]) : -1;
}

constexpr int op_reg0 = 0x50, op_reg31 = 0x6f, op_regx = 0x90, op_piece = 0x93;

// The expression of N bytes at LINES[AT..] as word pieces with their
// registers as DW_OP_regx: the new lines, or none when it is no such.
std::vector<std::string> regx_pieces(const std::vector<std::string> &lines, size_t at, int n) {
  std::vector<int> bytes;
  for (int i = 0; i < n; ++i) {
    if (at + i >= lines.size()) return {};
    const int b = byte_value(lines[at + i]);
    if (b < 0) return {};
    bytes.push_back(b);
  }
  std::vector<std::string> out;
  bool any_register = false;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] >= op_reg0 && bytes[i] <= op_reg31) {
      out.push_back("\t.byte\t" + std::to_string(op_regx));
      out.push_back("\t.byte\t" + std::to_string(bytes[i] - op_reg0));
      any_register = true;
      ++i;
    }
    if (i + 1 >= bytes.size() || bytes[i] != op_piece || bytes[i + 1] != 4) return {};
    out.push_back("\t.byte\t" + std::to_string(op_piece));
    out.push_back("\t.byte\t4");
    i += 2;
  }
  // One or two pieces of a word each.
  return any_register && out.size() <= 8 ? out : std::vector<std::string>();
}

}  // namespace

std::string mark_first_bindings(std::string_view text, bool *changed) {
  *changed = false;
  if (text.find("!DEBUG_VALUE:") == std::string_view::npos ||
      text.find("\t.section\t.debug_loc") == std::string_view::npos)
    return std::string(text);
  std::vector<std::string> lines = split_lines(text);
  const bindings_map bindings = read_bindings(lines);
  const std::map<std::string, std::string> lists = read_variables(lines);
  static const std::regex list_label(R"(^(\.Ldebug_loc\d+):)");
  static const std::regex start(R"(^\s*\.word\s+(\.L\w+)-\.Lfunc_begin\d+\s*$)");
  static const std::regex size(R"(^\s*\.half\s+(\d+)\b)");
  std::vector<std::string> out;
  out.reserve(lines.size());
  std::string key;  // the variable of the list being read, if known
  std::smatch m;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(".Ldebug_loc", 0) == 0 && std::regex_search(lines[i], m, list_label)) {
      auto it = lists.find(m[1]);
      key = it == lists.end() ? "" : it->second;
    }
    // An entry: its start, its end, its size and its expression.
    if (!key.empty() && i + 2 < lines.size() &&
        lines[i].find("-.Lfunc_begin") != std::string::npos &&
        std::regex_match(lines[i], m, start)) {
      const std::string from = m[1];
      std::smatch s;
      if (std::regex_search(lines[i + 2], s, size)) {
        const int n = std::stoi(s[1]);
        auto at = bindings.find(from);
        const bool first_only =
            at != bindings.end() && at->second.count(key) && at->second.at(key) == first;
        std::vector<std::string> marked =
            first_only ? regx_pieces(lines, i + 3, n) : std::vector<std::string>();
        if (!marked.empty()) {
          out.push_back(lines[i]);
          out.push_back(lines[i + 1]);
          out.push_back("\t.half\t" + std::to_string(marked.size()));
          out.insert(out.end(), marked.begin(), marked.end());
          i += 2 + static_cast<size_t>(n);
          *changed = true;
          continue;
        }
      }
    }
    out.push_back(lines[i]);
  }
  std::string joined;
  for (size_t i = 0; i < out.size(); ++i) {
    joined += out[i];
    if (i + 1 < out.size()) joined += '\n';
  }
  return joined;
}
