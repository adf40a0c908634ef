// The target's predefined macros: clang is asked when the driver's tree is
// laid out (the plain set per language, and what each option that moves
// them changes), and a run applies the changes of its own options to the
// plain set, so that preprocessing starts no compiler.
//
// The record is text: "[LANG]" heads the plain set, "[LANG OPTION]" what
// OPTION changes; "+NAME=BODY" defines (or redefines) a macro, "-NAME"
// removes it.
#include "platform/kessa/target_macros.h"
#include "platform/kessa/clang_child.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool starts_with(const std::string &s, const char *p) { return s.compare(0, strlen(p), p) == 0; }

// The CPUs clang knows for 32-bit SPARC; some set macros of their own.
constexpr const char *cpus[] = {"v8",           "supersparc", "sparclite", "f934",     "hypersparc",
                                "sparclite86x", "sparclet",   "tsc701",    "v9",       "ultrasparc",
                                "ultrasparc3",  "niagara",    "niagara2",  "niagara3", "niagara4",
                                "leon2",        "leon3",      "leon4"};

// Options that move clang's macros (besides -std=, -mcpu= and -O).
constexpr const char *options_that_move_macros[] = {
    "-ansi",
    "-O1",
    "-Os",
    "-Oz",
    "-Ofast",
    "-msoft-float",
    "-mhard-float",
    "-funsigned-char",
    "-fno-signed-char",
    "-fpic",
    "-fPIC",
    "-fpie",
    "-fPIE",
    "-ffast-math",
    "-ffinite-math-only",
    "-fno-math-errno",
    "-fshort-wchar",
    "-fexceptions",
    "-fno-exceptions",
    "-fno-rtti",
    "-fstack-protector",
    "-fstack-protector-strong",
    "-fstack-protector-all",
    "-fopenmp",
    "-fgnu89-inline",
    "-ffreestanding",
};

// Options of one group replace each other, the last one counting: the
// group's name, or "" for an option that moves no macro.
std::string group_of(const std::string &o) {
  if (starts_with(o, "-O")) return "O";
  if (o == "-ansi" || starts_with(o, "-std=")) return "std";
  if (starts_with(o, "-mcpu=")) return "cpu";
  if (o == "-msoft-float" || o == "-mhard-float") return "float";
  if (!starts_with(o, "-f")) return "";
  std::string name = o.substr(2);
  if (starts_with(name, "no-")) name = name.substr(3);
  if (name == "pic" || name == "PIC" || name == "pie" || name == "PIE") return "pic";
  if (name == "signed-char" || name == "unsigned-char") return "char";
  if (starts_with(name, "stack-protector")) return "ssp";
  return "f" + name;
}

// The recorded option an option stands for: every optimisation level but
// 0, s, z and fast sets the same macros.
std::string key_of(const std::string &o) {
  if (starts_with(o, "-O") && o != "-O0" && o != "-Os" && o != "-Oz" && o != "-Ofast") return "-O1";
  return o;
}

std::string name_of(const std::string &definition) {
  return definition.substr(0, definition.find_first_of("(="));
}

// clang's -dM text as NAME=BODY, in its order.
std::vector<std::string> parse_definitions(const std::string &text) {
  std::vector<std::string> macros;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!starts_with(line, "#define ")) continue;
    line = line.substr(strlen("#define "));
    // The name ends at a space, or after the parameter list.
    size_t name_end = line.find_first_of(" (");
    if (name_end != std::string::npos && line[name_end] == '(') name_end = line.find(')') + 1;
    if (name_end == std::string::npos || name_end == 0) {
      macros.push_back(line + "=");
      continue;
    }
    size_t body = name_end < line.size() && line[name_end] == ' ' ? name_end + 1 : name_end;
    macros.push_back(line.substr(0, name_end) + "=" + line.substr(body));
  }
  return macros;
}

// clang's macros for the language with the options; false when it failed.
bool ask_clang(const std::string &clang, const char *language, const std::vector<std::string> &base,
               const std::vector<std::string> &extra, std::vector<std::string> &macros) {
  std::vector<std::string> args = {
      clang, "--target=sparc-unknown-elf", "-nostdinc", "-E", "-dM", "-x", language};
  args.insert(args.end(), base.begin(), base.end());
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("/dev/null");
  std::string text;
  if (!capture_clang(args, text)) return false;
  macros = parse_definitions(text);
  return true;
}

// What turns FROM into TO: removals, then definitions.
std::string changes(const std::vector<std::string> &from, const std::vector<std::string> &to) {
  std::map<std::string, const std::string *> before, after;
  for (const std::string &d : from) before[name_of(d)] = &d;
  for (const std::string &d : to) after[name_of(d)] = &d;
  std::string out;
  for (const auto &[name, d] : before)
    if (!after.count(name)) out += "-" + name + "\n";
  for (const std::string &d : to) {
    auto it = before.find(name_of(d));
    if (it == before.end() || *it->second != d) out += "+" + d + "\n";
  }
  return out;
}

}  // namespace

std::vector<std::string> macro_variant_options(const std::vector<std::string> &dialects) {
  std::vector<std::string> out(std::begin(options_that_move_macros),
                               std::end(options_that_move_macros));
  for (const std::string &d : dialects) out.push_back("-std=" + d);
  for (const char *cpu : cpus) out.push_back(std::string("-mcpu=") + cpu);
  return out;
}

int record_target_macros(const std::string &prog, const std::string &clang,
                         const std::vector<std::string> &base,
                         const std::vector<std::string> &variants, const std::string &file) {
  std::string text;
  for (const char *language : {"c", "c++"}) {
    std::vector<std::string> plain;
    if (!ask_clang(clang, language, base, {}, plain)) {
      fprintf(stderr, "%s: clang gave no macros for %s\n", prog.c_str(), language);
      return 1;
    }
    text += std::string("[") + language + "]\n";
    for (const std::string &d : plain) text += "+" + d + "\n";
    // An option clang refuses for the language moves nothing.
    for (const std::string &v : variants) {
      std::vector<std::string> moved;
      if (!ask_clang(clang, language, base, {v}, moved)) continue;
      std::string delta = changes(plain, moved);
      if (!delta.empty()) text += std::string("[") + language + " " + v + "]\n" + delta;
    }
  }
  std::string tmp = file + ".tmp";
  FILE *f = fopen(tmp.c_str(), "w");
  bool ok = f && fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && fclose(f) != 0) ok = false;
  if (!ok || rename(tmp.c_str(), file.c_str()) != 0) {
    fprintf(stderr, "%s: %s: %s\n", prog.c_str(), file.c_str(), strerror(errno));
    unlink(tmp.c_str());
    return 1;
  }
  return 0;
}

std::vector<std::string> recorded_target_macros(const std::string &file, bool cxx,
                                                const std::vector<std::string> &options) {
  std::string text;
  if (FILE *f = fopen(file.c_str(), "r")) {
    char buffer[8192];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    fclose(f);
  }
  // The sections by their heads.
  std::map<std::string, std::string_view> sections;
  std::string_view all = text;
  std::string current;
  size_t start = std::string::npos, pos = 0;
  auto close_section = [&](size_t end) {
    if (start != std::string::npos) sections[current] = all.substr(start, end - start);
  };
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    if (end == std::string::npos) end = all.size();
    if (all[pos] == '[' && all[end - 1] == ']') {
      close_section(pos);
      current = std::string(all.substr(pos + 1, end - pos - 2));
      start = end + 1;
    }
    pos = end + 1;
  }
  close_section(all.size());
  const std::string language = cxx ? "c++" : "c";
  auto plain = sections.find(language);
  if (plain == sections.end()) return {};
  // The last option of each group, in the order of the command line.
  std::vector<std::pair<std::string, std::string>> chosen;  // group, key
  for (const std::string &o : options) {
    std::string group = group_of(o);
    if (group.empty()) continue;
    std::erase_if(chosen, [&](const auto &c) { return c.first == group; });
    chosen.push_back({group, key_of(o)});
  }
  std::map<std::string, std::string> macros;  // name, NAME=BODY: clang's order is the names'
  auto apply = [&](std::string_view lines) {
    while (!lines.empty()) {
      size_t end = lines.find('\n');
      std::string line(lines.substr(0, end));
      lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
      if (line.empty()) continue;
      if (line[0] == '-')
        macros.erase(line.substr(1));
      else if (line[0] == '+')
        macros[name_of(line.substr(1))] = line.substr(1);
    }
  };
  apply(plain->second);
  for (const auto &c : chosen) {
    auto it = sections.find(language + " " + c.second);
    if (it != sections.end()) apply(it->second);
  }
  std::vector<std::string> out;
  out.reserve(macros.size());
  for (auto &[name, d] : macros) out.push_back(std::move(d));
  return out;
}
