// The completion tracker and the default completers.
#include "zek/cli/completer.h"

#include <dirent.h>

#include <cstring>
#include <string_view>

void completion_tracker::add_completion(std::string name) {
  if (m_seen.insert(name).second) m_matches.push_back(std::move(name));
}

void completion_tracker::clear() {
  m_matches.clear();
  m_seen.clear();
}

std::string make_completion_match_str(const char *match_name, const char *text, const char *word) {
  if (word == text) return match_name;
  if (word > text) {
    // The word starts inside the name: hand back its tail.
    size_t skip = static_cast<size_t>(word - text);
    size_t length = std::strlen(match_name);
    return std::string(match_name + (skip < length ? skip : length));
  }
  // The word starts before the name: keep what lies between.
  return std::string(word, static_cast<size_t>(text - word)) + match_name;
}

void symbol_completer(cmd_list_element *, completion_tracker &, const char *, const char *) {}

void filename_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                        const char *word) {
  std::string_view whole(text);
  size_t slash = whole.rfind('/');
  std::string dir = slash == std::string_view::npos ? "." : std::string(whole.substr(0, slash + 1));
  std::string_view base = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
  std::string lead = slash == std::string_view::npos ? "" : dir;
  DIR *d = opendir(dir.c_str());
  if (!d) return;
  while (const dirent *entry = readdir(d)) {
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    if (name.substr(0, base.size()) != base) continue;
    std::string full = lead + std::string(name);
    if (entry->d_type == DT_DIR) full += '/';
    tracker.add_completion(make_completion_match_str(full.c_str(), text, word));
  }
  closedir(d);
}
