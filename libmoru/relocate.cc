// Computes a configured directory relative to the program's actual place:
// the program's directory, one "../" per configured program-directory
// component not shared with the target, then the rest of the target.
#include "libmoru/relocate.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "libmoru/strutil.h"

namespace {

// Components keep their trailing separators: "/", "usr/", "bin/", "prog".
std::vector<std::string_view> split_path_components(std::string_view path) {
  // The parts are views into PATH, which has to outlive them. A run of slashes stays with one
  // component: "/usr//bin/prog" gives "/", "usr//", "bin/" and "prog".
  std::vector<std::string_view> parts;
  size_t start = 0;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      while (i < path.size() && path[i] == '/') ++i;
      parts.push_back(path.substr(start, i - start));
      start = i;
    } else {
      ++i;
    }
  }
  if (start < path.size()) parts.push_back(path.substr(start));
  return parts;
}

// A program started by bare name is looked for along PATH.
std::string find_program(const char *program_path) {
  const char *path = std::getenv("PATH");
  // A name with a directory in it is used as given, without a search.
  if (path_basename(program_path) != program_path || path == nullptr) return program_path;
  std::string_view rest(path);
  for (;;) {
    const size_t colon = rest.find(':');
    std::string candidate(rest.substr(0, colon));
    // An empty PATH entry stands for the current directory.
    if (candidate.empty()) candidate = "./";
    if (candidate.back() != '/') candidate += '/';
    candidate += program_path;
    struct stat st;
    // Directories can pass the X_OK test as well, so only a regular file is accepted.
    if (access(candidate.c_str(), X_OK) == 0 && stat(candidate.c_str(), &st) == 0 &&
        S_ISREG(st.st_mode))
      return candidate;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return program_path;
}

char *relocate(const char *program_path, const char *bin_prefix, const char *prefix,
               bool resolve_links) {
  if (program_path == nullptr || bin_prefix == nullptr || prefix == nullptr) return nullptr;
  const std::string found = find_program(program_path);
  char *full = resolve_links ? realpath_copy(found.c_str()) : strdup(found.c_str());
  if (full == nullptr) return nullptr;
  const std::string program(full);
  std::free(full);

  std::vector<std::string_view> program_dir = split_path_components(program);
  if (program_dir.empty()) return nullptr;
  // Drops the program's own name and leaves its directory.
  program_dir.pop_back();
  const std::vector<std::string_view> bin = split_path_components(bin_prefix);
  if (bin.empty()) return nullptr;
  // The program lies where it was configured to be, so nothing has moved. Components are compared
  // with their slashes, so bin_prefix has to end in "/" to match.
  if (program_dir.size() == bin.size() && (program_dir.empty() || program_dir == bin))
    return nullptr;

  const std::vector<std::string_view> target = split_path_components(prefix);
  if (target.empty()) return nullptr;
  size_t common = 0;
  while (common < bin.size() && common < target.size() && bin[common] == target[common]) ++common;
  // Without a shared leading component, no relative way from one directory to the other can be
  // given.
  if (common == 0) return nullptr;

  // One byte for the ending null and three for each "../". A program in "/opt/m/bin/", with
  // bin_prefix "/usr/bin/" and prefix "/usr/lib/x/", shares 2 components and gives
  // "/opt/m/bin/../lib/x/": 1 + 11 + 3 + 6 = 21 bytes.
  size_t size = 1;
  for (std::string_view part : program_dir) size += part.size();
  size += 3 * (bin.size() - common);
  for (size_t i = common; i < target.size(); ++i) size += target[i].size();
  char *result = static_cast<char *>(std::malloc(size));
  if (result == nullptr) return nullptr;
  char *out = result;
  auto append = [&out](std::string_view part) {
    std::memcpy(out, part.data(), part.size());
    out += part.size();
  };
  // These loops have to add exactly the parts counted above, since the appending does not check
  // the size.
  for (std::string_view part : program_dir) append(part);
  for (size_t i = common; i < bin.size(); ++i) append("../");
  for (size_t i = common; i < target.size(); ++i) append(target[i]);
  *out = '\0';
  return result;
}

}  // namespace

char *relocate_install_prefix(const char *program_path, const char *bin_prefix,
                              const char *prefix) {
  return relocate(program_path, bin_prefix, prefix, true);
}

char *relocate_install_prefix_keep_links(const char *program_path, const char *bin_prefix,
                                         const char *prefix) {
  return relocate(program_path, bin_prefix, prefix, false);
}

char *resolve_program_path(const char *program_path) {
  if (program_path == nullptr) return nullptr;
  // The temporary string from find_program lives until the whole expression is done, so its
  // pointer stays valid during the call.
  return realpath_copy(find_program(program_path).c_str());
}
