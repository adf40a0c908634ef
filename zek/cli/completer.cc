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

#include <algorithm>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"

int max_completions = 200;

namespace {

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// The one element of list the word names (exactly, or as the only name it
// begins), following aliases; null when none or several.
cmd_list_element *unique_match(const char *word, size_t len, cmd_list *list) {
  std::string_view w(word, len);
  cmd_list_element *found = nullptr;
  int count = 0;
  for (auto it = list->index.lower_bound(w); it != list->index.end(); ++it) {
    if (it->first.substr(0, len) != w) break;
    if (!it->second->dispatcher && !it->second->prefixlist) continue;
    if (it->first.size() == len) {
      found = it->second;
      count = 1;
      break;
    }
    found = it->second;
    ++count;
  }
  if (count != 1) return nullptr;
  return found->aliased_command ? found->aliased_command : found;
}

// The start of the last word of text, words being broken at blanks.
const char *last_word(const char *text) {
  const char *end = text + std::strlen(text);
  const char *p = end;
  while (p > text && p[-1] != ' ' && p[-1] != '\t') --p;
  return p;
}

}  // namespace

completion_result complete_command_line(const char *line) {
  completion_tracker tracker;
  cmd_list *list = &cmdlist;
  const char *p = line;
  const char *word_start = line;
  for (;;) {
    p = skip_blanks(p);
    const char *word = p;
    size_t len = static_cast<size_t>(command_name_length_with_special(p));
    if (word[len] == '\0') {
      complete_on_command_list(list, tracker, word, word, 1);
      word_start = word;
      break;
    }
    if (len == 0) break;
    cmd_list_element *c = unique_match(word, len, list);
    if (!c) break;
    p = word + len;
    if (c->prefixlist && (*p == ' ' || *p == '\t')) {
      const char *rest = skip_blanks(p);
      size_t sublen = static_cast<size_t>(command_name_length_with_special(rest));
      bool sub_known = rest[sublen] == '\0' || unique_match(rest, sublen, c->prefixlist);
      if (sub_known || !c->allow_unknown) {
        list = c->prefixlist;
        continue;
      }
    }
    if (*p != ' ' && *p != '\t') break;
    const char *text = skip_blanks(p);
    const char *w = last_word(text);
    word_start = w;
    if (c->enums)
      complete_on_enum_texts(tracker, c->enums, text, w);
    else if (c->completer)
      c->completer(c, tracker, text, w);
    break;
  }
  completion_result result;
  result.matches = tracker.matches();
  std::sort(result.matches.begin(), result.matches.end());
  if (max_completions >= 0 && result.matches.size() >= static_cast<size_t>(max_completions)) {
    result.matches.resize(static_cast<size_t>(max_completions));
    result.truncated = true;
  }
  result.word_start = static_cast<size_t>(word_start - line);
  return result;
}

static void show_max_completions(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Maximum number of completion candidates is %s.\n", value);
}

void _initialize_completer() {
  add_setshow_zuinteger_unlimited_setting(
      "max-completions", class_obscure, &max_completions,
      "Set maximum number of completion candidates.",
      "Show maximum number of completion candidates.",
      "Use this to limit the number of candidates considered\nduring completion.  Specifying "
      "\"unlimited\" or -1\ndisables limiting.  Note that setting either no limit or\na very "
      "large limit can make completion slow.",
      nullptr, show_max_completions, &setlist, &showlist);
}
