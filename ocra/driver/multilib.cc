// Multilib selection: which library variant the options ask for, read from
// the multilib specs at the time of selection, and the -print-multi-lib
// table.
#include <cstring>

#include "ocra/driver/driver.h"

namespace {

// The joined multilib texts of this driver.
constexpr const char *multilib_select_lines[] = {
    ". !msoft-float !mcpu=v8 !mcpu=leon3 !mcpu=leon3v7 !muser-mode;",
    "soft msoft-float !mcpu=v8 !mcpu=leon3 !mcpu=leon3v7 !muser-mode;",
    "v8 !msoft-float mcpu=v8 !mcpu=leon3 !mcpu=leon3v7 !muser-mode;",
    "leon3/user-mode !msoft-float !mcpu=v8 mcpu=leon3 !mcpu=leon3v7 muser-mode;",
    "leon3v7/user-mode !msoft-float !mcpu=v8 !mcpu=leon3 mcpu=leon3v7 muser-mode;",
    "soft/v8 msoft-float mcpu=v8 !mcpu=leon3 !mcpu=leon3v7 !muser-mode;",
    "soft/leon3/user-mode msoft-float !mcpu=v8 mcpu=leon3 !mcpu=leon3v7 muser-mode;",
    "soft/leon3v7/user-mode msoft-float !mcpu=v8 !mcpu=leon3 mcpu=leon3v7 muser-mode;",
};

// Soft-float code never links a hard-float library: a soft-float
// combination without a directory of its own takes the V7 soft one, which
// runs on every SPARC.
constexpr const char *multilib_reuse_lines[] = {
    "soft msoft-float;",
};

constexpr const char *multilib_match_lines[] = {
    "mno-fpu msoft-float;",   "msoft-float msoft-float;",   "mcpu=v8 mcpu=v8;",
    "mcpu=leon3 mcpu=leon3;", "mcpu=leon3v7 mcpu=leon3v7;", "muser-mode muser-mode;",
};

struct condition {
  std::string option;
  bool negated;
};

// Splits "a !b c;" into conditions; false when no ";" ends it.
bool parse_conditions(const std::string &text, size_t &pos, std::vector<condition> &out) {
  out.clear();
  for (;;) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n')) pos++;
    if (pos >= text.size()) return false;
    if (text[pos] == ';') {
      pos++;
      return true;
    }
    bool neg = text[pos] == '!';
    if (neg) pos++;
    size_t start = pos;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != ';' && text[pos] != '\n') pos++;
    out.push_back({text.substr(start, pos - start), neg});
  }
}

std::vector<std::string> split_words(const std::string &text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') j++;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

void build_used_set() {
  driver_state &d = driver();
  if (d.mdswitches_built) return;
  d.mdswitches_built = true;
  std::string matches = spec_value("multilib_matches");
  std::vector<std::pair<std::string, std::string>> lines;
  size_t pos = 0;
  while (pos < matches.size()) {
    while (pos < matches.size() && (matches[pos] == ' ' || matches[pos] == '\n')) pos++;
    if (pos >= matches.size()) break;
    size_t semi = matches.find(';', pos);
    if (semi == std::string::npos) semi = matches.size();
    std::string line = matches.substr(pos, semi - pos);
    size_t blank = line.find(' ');
    if (blank == std::string::npos || line.find(' ', blank + 1) != std::string::npos)
      fatal_error("multilib spec %qs is invalid", matches.c_str());
    lines.emplace_back(line.substr(0, blank), line.substr(blank + 1));
    pos = semi + 1;
  }
  for (const saved_switch &sw : d.switches) {
    if (sw.live_cond & SW_IGNORE) continue;
    for (const auto &l : lines)
      if (l.first == sw.text) {
        d.mdswitches.push_back(l.second);
        break;
      }
  }
  std::vector<std::string> groups = split_words(spec_value("multilib_options"));
  for (const std::string &def : d.multilib_defaults_list) {
    for (const std::string &g : groups) {
      std::vector<std::string> alts;
      size_t s = 0;
      for (size_t k = 0; k <= g.size(); k++)
        if (k == g.size() || g[k] == '/') {
          alts.push_back(g.substr(s, k - s));
          s = k + 1;
        }
      bool contains = false, used = false;
      for (const std::string &a : alts) {
        contains |= a == def;
        for (const std::string &m : d.mdswitches) used |= m == a;
      }
      if (contains && !used) d.mdswitches.push_back(def);
    }
  }
}

}  // namespace

bool multilib_option_used(const char *p, size_t len) {
  build_used_set();
  std::string text(p, len);
  for (const std::string &m : driver().mdswitches)
    if (m == text) return true;
  return false;
}

bool is_multilib_default(const char *p, size_t len) {
  std::string text(p, len);
  for (const std::string &m : driver().multilib_defaults_list)
    if (m == text) return true;
  return false;
}

// The built-in values of the multilib specs, joined as the specs hold them.
std::string multilib_select_text() {
  std::string out;
  for (const char *l : multilib_select_lines) out += l;
  return out;
}

std::string multilib_reuse_text() {
  std::string out;
  for (const char *l : multilib_reuse_lines) out += l;
  return out;
}

std::string multilib_matches_text() {
  std::string out;
  for (const char *l : multilib_match_lines) out += l;
  return out;
}

void select_multilib() {
  driver_state &d = driver();
  d.multilib_defaults_list = split_words(spec_value("multilib_defaults"));
  std::string exclusions = spec_value("multilib_exclusions");
  size_t pos = 0;
  std::vector<condition> conds;
  while (pos < exclusions.size()) {
    while (pos < exclusions.size() && (exclusions[pos] == ' ' || exclusions[pos] == '\n')) pos++;
    if (pos >= exclusions.size()) break;
    if (!parse_conditions(exclusions, pos, conds))
      fatal_error("multilib exclusions %qs is invalid", exclusions.c_str());
    bool all = true;
    for (const condition &c : conds)
      if (multilib_option_used(c.option.c_str(), c.option.size()) == c.negated) all = false;
    if (all) return;
  }
  std::string select = spec_value("multilib");
  std::string reuse = spec_value("multilib_reuse");
  std::string text = select + reuse;
  std::string cleaned;
  for (char c : text)
    if (c != '\n') cleaned += c;
  pos = 0;
  bool have_dir = false;
  while (pos < cleaned.size()) {
    while (pos < cleaned.size() && cleaned[pos] == ' ') pos++;
    if (pos >= cleaned.size()) break;
    size_t blank = cleaned.find(' ', pos);
    size_t semi = cleaned.find(';', pos);
    if (semi == std::string::npos)
      fatal_error("multilib select %qs %qs is invalid", select.c_str(), reuse.c_str());
    if (blank == std::string::npos || blank > semi) blank = semi;
    std::string dir = cleaned.substr(pos, blank - pos);
    pos = blank;
    if (!parse_conditions(cleaned, pos, conds))
      fatal_error("multilib select %qs %qs is invalid", select.c_str(), reuse.c_str());
    bool ok = true, ok_no_defaults = true;
    for (const condition &c : conds) {
      bool is_default = is_multilib_default(c.option.c_str(), c.option.size());
      bool holds = multilib_option_used(c.option.c_str(), c.option.size()) != c.negated;
      if (is_default) {
        ok_no_defaults = ok_no_defaults && holds;
        continue;
      }
      if (!holds) ok = ok_no_defaults = false;
    }
    if (!ok) continue;
    if (!have_dir) {
      std::string mdir = dir.substr(0, dir.find(':'));
      have_dir = true;
      if (mdir != ".") d.multilib_dir = mdir;
    }
    if (ok_no_defaults && dir.find(':') != std::string::npos) {
      size_t c1 = dir.find(':');
      size_t c2 = dir.find(':', c1 + 1);
      std::string os =
          dir.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
      d.multilib_os_dir = os.empty() ? "." : os;
      if (c2 != std::string::npos) d.multiarch_dir = dir.substr(c2 + 1);
      break;
    }
  }
  if (d.multilib_dir.empty()) {
    if (d.multilib_os_dir == ".") d.multilib_os_dir.clear();
  } else if (d.multilib_os_dir.empty()) {
    d.multilib_os_dir = d.multilib_dir;
  }
}

void print_multilib_table() {
  std::string select = spec_value("multilib");
  std::string exclusions = spec_value("multilib_exclusions");
  std::vector<std::string> extra = split_words(spec_value("multilib_extra"));
  std::vector<std::vector<condition>> excl_lines;
  size_t pos = 0;
  std::vector<condition> conds;
  while (pos < exclusions.size()) {
    while (pos < exclusions.size() && (exclusions[pos] == ' ' || exclusions[pos] == '\n')) pos++;
    if (pos >= exclusions.size()) break;
    if (!parse_conditions(exclusions, pos, conds))
      fatal_error("multilib exclusion %qs is invalid", exclusions.c_str());
    excl_lines.push_back(conds);
  }
  std::string last_dir;
  bool have_last = false;
  std::string out;
  pos = 0;
  while (pos < select.size()) {
    while (pos < select.size() && (select[pos] == ' ' || select[pos] == '\n')) pos++;
    if (pos >= select.size()) break;
    size_t blank = select.find(' ', pos);
    size_t semi = select.find(';', pos);
    if (semi == std::string::npos) fatal_error("multilib select %qs is invalid", select.c_str());
    if (blank == std::string::npos || blank > semi) blank = semi;
    std::string dir = select.substr(pos, blank - pos);
    pos = blank;
    if (!parse_conditions(select, pos, conds))
      fatal_error("multilib select %qs is invalid", select.c_str());
    if (dir.size() > 2 && dir[0] == '.' && dir[1] == ':' && dir[2] != ':') continue;
    bool excluded = false;
    for (const auto &ex : excl_lines) {
      bool all = true;
      for (const condition &e : ex) {
        bool present = is_multilib_default(e.option.c_str(), e.option.size());
        for (const condition &c : conds) present |= c.option == e.option;
        if (!present) all = false;
      }
      if (all && !ex.empty()) excluded = true;
    }
    if (excluded) continue;
    std::string shown = dir.substr(0, dir.find(':'));
    bool skip = have_last && shown == last_dir;
    last_dir = shown;
    have_last = true;
    for (const condition &c : conds)
      if (!c.negated && is_multilib_default(c.option.c_str(), c.option.size())) skip = true;
    if (skip) continue;
    out += shown + ";";
    for (const condition &c : conds)
      if (!c.negated) out += "@" + c.option;
    for (const std::string &e : extra) out += "@" + e;
    out += "\n";
  }
  fputs(out.c_str(), stdout);
}
