// The source search path and its setting.  Directories are put at the
// front, each once: a directory named again moves to the front, and two
// names of one call that are the same directory count once.
#include "zek/symtab/source.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/argv.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

char *source_path = nullptr;

namespace {

std::vector<std::string> split_path(const std::string &path) {
  std::vector<std::string> elements;
  if (path.empty()) return elements;
  size_t start = 0;
  for (;;) {
    size_t colon = path.find(':', start);
    elements.push_back(path.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return elements;
}

std::string working_directory() { return current_directory ? current_directory : ""; }

// Trailing separators and "/." go; "." is the working directory.  Returns
// true when the name is final (no expansion, no check).
bool normalise_directory(std::string &name) {
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  while (!name.empty() && name.back() == '.') {
    if (name.size() == 1) {
      name = working_directory();
      return true;
    }
    if (name[name.size() - 2] != '/') break;
    if (name.size() == 2) {
      name = "/";
      return true;
    }
    name.resize(name.size() - 2);
  }
  return false;
}

// A directory that is missing or not a directory is still added: the user
// may create it later.
void check_directory(const std::string &name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) {
    int saved = errno;
    print_errno_message(("Warning: " + name).c_str(), saved);
  } else if (!S_ISDIR(st.st_mode)) {
    report_warning("%s is not a directory.", name.c_str());
  }
}

std::string absolute_directory(const std::string &name) {
  if (name[0] == '~') return zek_tilde_expand(name.c_str());
  if (name[0] != '/' && name[0] != '$') return working_directory() + "/" + name;
  return name;
}

void show_directories(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "Source directories searched: %s\n", source_path ? source_path : "");
}

// The setting stored the new text in source_path: rebuild the path from
// the default with that text in front.
void set_directories(const char *, int, cmd_list_element *) {
  char *value = source_path;
  source_path = nullptr;
  reset_source_path();
  if (value && *value) prepend_path_list(value, &source_path);
  std::free(value);
}

}  // namespace

void prepend_directories(const char *text, char **which_path, bool parse_separators) {
  if (!text) return;
  std::vector<std::string> names;
  if (parse_separators) {
    char **words = build_argument_vector(text);
    for (char **w = words; w && *w; ++w)
      for (std::string &n : split_path(*w)) names.push_back(std::move(n));
    free_argument_vector(words);
  } else {
    names.emplace_back(text);
  }

  std::vector<std::string> path = split_path(*which_path ? *which_path : "");
  size_t added = 0;  // the names this call put at the front
  for (std::string &name : names) {
    if (name.empty()) continue;
    if (!normalise_directory(name)) {
      name = absolute_directory(name);
      if (name[0] != '$') check_directory(name);
    }
    bool duplicate = false;
    for (size_t i = 0; i < added; ++i) duplicate = duplicate || path[i] == name;
    if (duplicate) continue;
    for (size_t i = path.size(); i-- > added;)
      if (path[i] == name) path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(added), name);
    ++added;
  }

  std::string joined;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i) joined += ':';
    joined += path[i];
  }
  std::free(*which_path);
  *which_path = checked_strdup(joined.c_str());
}

void prepend_source_directory(const char *dirname) {
  prepend_directories(dirname, &source_path, false);
}

void prepend_path_list(const char *text, char **which_path) {
  prepend_directories(text, which_path, true);
}

void add_source_directory_silently(const char *dirname, int) {
  prepend_source_directory(dirname);
  forget_source_locations();
}

void reset_source_path() {
  source_path = checked_strdup("$cdir:$cwd");
  forget_source_locations();
}

// No symbol tables and no source cache yet: nothing holds a location.
void forget_source_locations() {}

void _initialize_source() {
  std::free(source_path);
  reset_source_path();
  add_setshow_optional_filename_setting(
      "directories", class_files, &source_path, "Set the search path for finding source files.",
      "Show the search path for finding source files.",
      "$cwd in the path means the current working directory.\n$cdir in the path means the "
      "compilation directory of the source file.\nZEK ensures the search path always ends with "
      "$cdir:$cwd by\nappending these directories if necessary.\nSetting the value to an empty "
      "string sets it to $cdir:$cwd, the default.",
      set_directories, show_directories, &setlist, &showlist);
}
