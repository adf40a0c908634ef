// Make dependencies: the targets and prerequisites of one rule, written in
// make syntax with line continuations, and their binary save form.
#include <cstring>
#include <string>
#include <vector>

#include "libcpp/cpplib.h"

// Collects the targets and prerequisites of one make rule, then prints them or saves them. Names
// pass through strip_search_dir and, where asked, quote_for_make before they are stored, so the
// printing functions write the strings as they stand. Search directories affect just the names
// pushed after them, so they must be set first. The saved form holds prerequisites but no targets.
struct cpp_dep_list {
  std::vector<std::string> targets;
  std::vector<std::string> prerequisites;
  std::vector<std::string> search_dirs;
};

namespace {

std::string quote_for_make(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c == ' ' || c == '\t') {
      // Backslashes right before the blank are doubled, then one more.
      size_t backslashes = 0;
      while (backslashes < out.size() && out[out.size() - 1 - backslashes] == '\\') backslashes++;
      out.append(backslashes, '\\');
      out += '\\';
    } else if (c == '#') {
      out += '\\';
    } else if (c == '$') {
      out += '$';
    }
    out += c;
  }
  return out;
}

std::string strip_search_dir(const cpp_dep_list *list, const std::string &text) {
  std::string result = text;
  for (const std::string &dir : list->search_dirs) {
    // With directory src, src/a.h becomes a.h, while srcs/a.h lacks the slash and src/../a.h would
    // change meaning, so both stay whole. The first matching directory wins.
    if (dir.size() < text.size() && text.compare(0, dir.size(), dir) == 0 &&
        text[dir.size()] == '/' && text.compare(dir.size() + 1, 3, "../") != 0) {
      result = text.substr(dir.size() + 1);
      break;
    }
  }
  // Leading ./ parts go, with repeated slashes: .//./a.c becomes a.c.
  while (result.size() > 2 && result[0] == '.' && result[1] == '/') {
    size_t i = 2;
    while (i < result.size() && result[i] == '/') i++;
    result.erase(0, i);
  }
  return result;
}

}  // namespace

cpp_dep_list *deps_new() { return new cpp_dep_list(); }

void deps_delete(cpp_dep_list *list) { delete list; }

void deps_push_target(cpp_dep_list *list, const char *text, bool quote) {
  std::string stripped = strip_search_dir(list, text);
  list->targets.push_back(quote ? quote_for_make(stripped) : stripped);
}

// Explicit targets win. Otherwise src/a.b.c gives a.b.o, and an empty source name gives the target
// "-".
void deps_default_target(cpp_dep_list *list, const char *source) {
  if (!list->targets.empty()) return;
  if (*source == '\0') {
    deps_push_target(list, "-", true);
    return;
  }
  std::string name = source;
  size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  name += ".o";
  deps_push_target(list, name.c_str(), true);
}

void deps_push_prerequisite(cpp_dep_list *list, const char *text) {
  list->prerequisites.push_back(quote_for_make(strip_search_dir(list, text)));
}

void deps_set_search_dirs(cpp_dep_list *list, const char *text) {
  std::string all = text;
  size_t start = 0;
  for (;;) {
    size_t colon = all.find(':', start);
    list->search_dirs.push_back(
        all.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
}

void deps_print_rule(const cpp_dep_list *list, FILE *stream, unsigned limit) {
  // A limit of 0 turns wrapping off; 1 to 33 are raised to 34.
  if (limit >= 1 && limit <= 33) limit = 34;
  std::string out;
  size_t column = 0;
  for (size_t i = 0; i < list->targets.size(); i++) {
    const std::string &target = list->targets[i];
    if (i > 0) {
      if (limit && column + target.size() > limit) {
        out += " \\\n ";
        column = 1;
      } else {
        out += ' ';
        column++;
      }
    }
    out += target;
    column += target.size();
  }
  out += ':';
  column++;
  for (const std::string &prerequisite : list->prerequisites) {
    column += prerequisite.size();
    if (limit && column > limit) {
      out += " \\\n ";
      // The continuation line starts with one blank, hence the extra column. A name longer than
      // the limit still goes out whole.
      column = prerequisite.size() + 1;
    } else {
      out += ' ';
      column++;
    }
    out += prerequisite;
  }
  out += '\n';
  fwrite(out.data(), 1, out.size(), stream);
}

void deps_print_phony(const cpp_dep_list *list, FILE *stream) {
  std::string out;
  // Starts at 1: the first prerequisite gets no empty rule.
  for (size_t i = 1; i < list->prerequisites.size(); i++)
    out += "\n" + list->prerequisites[i] + ":\n";
  fwrite(out.data(), 1, out.size(), stream);
}

int deps_store(const cpp_dep_list *list, FILE *stream) {
  // Layout: a 32-bit count, then for each name a 64-bit length and its bytes without a NUL, in the
  // host's byte order.
  uint32_t count = uint32_t(list->prerequisites.size());
  if (fwrite(&count, sizeof count, 1, stream) != 1) return -1;
  for (const std::string &p : list->prerequisites) {
    uint64_t length = p.size();
    if (fwrite(&length, sizeof length, 1, stream) != 1 ||
        fwrite(p.data(), 1, p.size(), stream) != p.size())
      return -1;
  }
  return 0;
}

int deps_load(cpp_dep_list *list, FILE *stream, const char *own_name) {
  uint32_t count;
  if (fread(&count, sizeof count, 1, stream) != 1) return -1;
  std::string buffer;
  for (uint32_t i = 0; i < count; i++) {
    uint64_t length;
    // A length above 2^31 is refused before the buffer grows to it. Names pushed before a failure
    // stay in the list.
    if (fread(&length, sizeof length, 1, stream) != 1 || length > (uint64_t(1) << 31)) return -1;
    buffer.resize(size_t(length));
    if (length && fread(buffer.data(), 1, size_t(length), stream) != length) return -1;
    // The record equal to own_name is dropped; with a null own_name the records are read but none
    // is added.
    if (own_name && buffer != own_name) deps_push_prerequisite(list, buffer.c_str());
  }
  return 0;
}
