// ocra-ar, ocra-nm and ocra-ranlib: run the archive tools with the compiler
// installation's link-time-optimisation plug-in.  One source built three
// times; OCRA_WRAPPER_PERSONALITY names the wrapped tool.
#include <sys/stat.h>
#include <sys/wait.h>
#include <toolchain_config.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libmoru/pex.h"
#include "libmoru/relocate.h"

#ifndef OCRA_WRAPPER_PERSONALITY
#error "build with OCRA_WRAPPER_PERSONALITY set to ar, nm or ranlib"
#endif

namespace {

// The compiler installation's layout (build settings).
constexpr const char *personality = OCRA_WRAPPER_PERSONALITY;
constexpr const char *standard_bindir = OCRA_INSTALL_PREFIX "/bin/";
constexpr const char *standard_execdir = OCRA_INSTALL_PREFIX "/lib/ocra/";
constexpr const char *standard_libexecdir = OCRA_INSTALL_PREFIX "/libexec/ocra/";
constexpr const char *target_name = TOOLCHAIN_TARGET_NAME;
constexpr const char *compiler_version = OCRA_COMPILER_VERSION;
constexpr const char *tooldir_base = "../../../../";
constexpr const char *plugin_name = "libfenwo.so";

struct prefix_list {
  std::vector<std::string> prefixes;
  size_t longest = 0;
};

void append_prefix(prefix_list &list, std::string prefix) {
  list.longest = std::max(list.longest, prefix.size());
  list.prefixes.push_back(std::move(prefix));
}

void add_search_prefix(std::string_view text, prefix_list &list) {
  for (;;) {
    size_t colon = text.find(':');
    std::string piece(text.substr(0, colon));
    if (piece.empty())
      piece = "./";
    else if (piece.back() != '/')
      piece += '/';
    append_prefix(list, std::move(piece));
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
}

void add_prefixes_from_environment(const char *variable, prefix_list &list) {
  if (const char *value = std::getenv(variable)) add_search_prefix(value, list);
}

std::optional<std::string> find_in_prefix_list(const prefix_list &list, const std::string &name,
                                               int mode) {
  if (!name.empty() && name[0] == '/') {
    if (access(name.c_str(), mode) == 0) return name;
    return std::nullopt;
  }
  for (const std::string &prefix : list.prefixes) {
    std::string path = prefix + name;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && access(path.c_str(), mode) == 0)
      return path;
  }
  return std::nullopt;
}

// A configured directory where the installation actually lies, seen from
// `reference`, a program in `location`; the configured one when no
// relocation applies.
std::string relocated(const std::string &reference, const char *location, const char *directory) {
  char *moved = relocate_install_prefix(reference.c_str(), location, directory);
  if (!moved) return directory;
  std::string result(moved);
  std::free(moved);
  return result;
}

struct prefixes {
  prefix_list target;
  prefix_list search_path;
};

prefixes setup_prefixes(const char *self) {
  std::string reference = self;
  const char *location = standard_bindir;
  if (const char *exec_prefix = std::getenv("OCRA_EXEC_PREFIX")) {
    reference = std::string(exec_prefix) + "ocra-" + personality;
    // The variable names the installation's executables directory, so the
    // reference lies there rather than in the program directory.
    location = standard_execdir;
  }
  std::string execdir = relocated(reference, location, standard_execdir);
  std::string libexecdir = relocated(reference, location, standard_libexecdir);

  prefixes result;
  append_prefix(result.target, execdir + target_name + "/" + compiler_version + "/" + tooldir_base +
                                   target_name + "/bin/");
  append_prefix(result.target, libexecdir + target_name + "/" + compiler_version + "/");
  add_prefixes_from_environment("PATH", result.search_path);
  return result;
}

const char *run_program_once(int flags, const char *program, char *const *argv,
                             const char *program_name, const char *outname, const char *errname,
                             int *status, int *err) {
  pex_obj *pex = pex_create(PEX_PIPES, program_name, nullptr);
  if (!pex) {
    *err = 0;
    return "pex_create failed";
  }
  const char *errmsg = pex_run_program(pex, flags, program, argv, outname, errname, err);
  if (!errmsg && !pex_get_status(pex, 1, status)) {
    *err = 0;
    errmsg = "pex_get_status failed";
  }
  pex_release(pex);
  return errmsg;
}

int wrapper_main(int argc, char **argv) {
  std::string fallback_name = std::string("ocra-") + personality;
  const char *self = argc > 0 && argv[0] ? argv[0] : fallback_name.c_str();
  prefixes lists = setup_prefixes(self);

  std::optional<std::string> plugin = find_in_prefix_list(lists.target, plugin_name, R_OK);
  if (!plugin) {
    std::fprintf(stderr, "%s: Cannot find plugin '%s'\n", self, plugin_name);
    return 1;
  }
  std::optional<std::string> tool = find_in_prefix_list(lists.target, personality, X_OK);
  if (!tool) {
    std::string prefixed = std::string(target_name) + "-" + personality;
    tool = find_in_prefix_list(lists.search_path, prefixed, X_OK);
    if (!tool) {
      std::fprintf(stderr, "%s: Cannot find binary '%s'\n", self, prefixed.c_str());
      return 1;
    }
  }

  // The archiver takes its first word as the operation letters even
  // without a dash; the plug-in option in front would change that.
  std::vector<std::string> words = {*tool, "--plugin", *plugin};
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  if (std::strcmp(personality, "ar") == 0 && argc > 1 && argv[1][0] != '-')
    words[3] = "-" + words[3];
  std::vector<char *> child_argv;
  for (std::string &word : words) child_argv.push_back(word.data());
  child_argv.push_back(nullptr);

  std::string pex_name = "ocra-" + *tool;
  int status = 0;
  int err = 0;
  const char *errmsg = run_program_once(PEX_FINAL | PEX_USE_PATH, tool->c_str(), child_argv.data(),
                                        pex_name.c_str(), nullptr, nullptr, &status, &err);
  if (errmsg) {
    std::fprintf(stderr, "Error running %s: %s\n", tool->c_str(), errmsg);
    return 1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    int signal_number = WTERMSIG(status);
    std::fprintf(stderr, "%s terminated with signal %d [%s]%s\n", tool->c_str(), signal_number,
                 strsignal(signal_number), WCOREDUMP(status) ? ", core dumped" : "");
    return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char **argv) { return wrapper_main(argc, argv); }
