// The driver's contact with the host: the program, library and include
// search paths, path translation, the environment given to children, the
// running of built commands, and the registry of temporary files.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "libmoru/argv.h"
#include "libmoru/pex.h"
#include "libmoru/signal_cleanup.h"
#include "ocra/driver/driver.h"

namespace {

// Turns prefix lists into candidate directories, finds programs and files in them, runs the built
// command lines and deletes what a run leaves behind. The functions share the state returned by
// driver(). Prefixes enter through add_search_prefix, which relocates and sorts them;
// walk_search_path then offers directories to a callback, and search_file and search_path_string
// are built on it. run_commands takes the words in argbuf, resolves the programs along
// exec_prefixes, starts them as one pipeline and folds their statuses into greatest_status. Files
// to delete are listed both in driver() and with the signal cleanup, so the two records have to
// change together.
void delete_if_ordinary(const char *name, bool report) {
  struct stat st;
  // An input is never removed, even when a failed step named it as output.
  if (stat(name, &st) == 0 && S_ISREG(st.st_mode) && !is_run_input(name)) {
    // The message reads errno through %m, so nothing may run between the failed unlink and the
    // report.
    if (unlink(name) < 0 && report) diag_error("%s: %m", name);
  }
}

bool is_absolute(const char *p) { return p[0] == '/'; }

// Quotes a word for -### and -time= output.
std::string quoted_word(const std::string &w, bool always_plain_ok) {
  // Only letters, digits and "_/-." count as plain: "-O2" can stay bare, while "a=b" is quoted. An
  // empty word becomes a pair of quotes, or it would vanish from the printed line.
  bool plain = !w.empty();
  for (char c : w)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '-' || c == '.'))
      plain = false;
  if (w.empty()) return "\"\"";
  if (plain && always_plain_ok) return w;
  std::string out = "\"";
  for (char c : w) {
    // These characters keep a special meaning inside double quotes in a shell, so a$b is printed
    // as "a\$b".
    if (c == '"' || c == '\\' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// Ends in a slash because callers join prefix, suffix and file name by plain concatenation.
std::string machine_suffix() {
  return std::string(spec_machine) + "/" + driver().compiler_version + "/";
}

std::string short_machine_suffix() { return std::string(spec_machine) + "/"; }

// The length must leave out a trailing slash: relocate_path wants a '/' or the end of the path
// right after the root.
void set_install_root(const char *prefix, size_t length) {
  driver().install_root.assign(prefix, length);
}

// Moves a path that lies under install_root to where the environment says that part now lives. A
// key "$NAME" is replaced by the variable NAME, or by standard_prefix(); another key K by K_ROOT,
// or by the root itself. With root "/usr", key "OCRA" and OCRA_ROOT=/opt, "/usr/lib/x" becomes
// "@OCRA/lib/x" and then "/opt/lib/x". A null key, or a path outside the root, skips this step but
// still gets the "/../" simplification.
std::string relocate_path(const char *path, const char *key) {
  driver_state &d = driver();
  std::string result;
  const std::string &root = d.install_root;
  size_t rl = root.size();
  // The test of the character after the root keeps "/usrlocal" from matching the root "/usr". It
  // is read only after rl bytes have matched, so it lies within the string or on its end.
  if (key && strncmp(path, root.c_str(), rl) == 0 && (path[rl] == '/' || path[rl] == '\0')) {
    std::string text = (key[0] == '$' ? std::string(key) : "@" + std::string(key)) + (path + rl);
    // Loops because the value put in may itself begin with '@' or '$' and need another
    // replacement.
    while (!text.empty() && (text[0] == '@' || text[0] == '$')) {
      size_t slash = text.find('/');
      std::string name = text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
      std::string rest = slash == std::string::npos ? "" : text.substr(slash);
      std::string value;
      if (text[0] == '@') {
        const char *env = getenv((name + "_ROOT").c_str());
        value = env ? env : root;
      } else {
        const char *env = getenv(name.c_str());
        value = env ? env : standard_prefix();
      }
      text = value + rest;
    }
    result = text;
  } else {
    result = path;
  }
  // Simplify "/../" from the left while the directory before it cannot be searched.
  size_t pos = 1;
  // For "/a/b/../c/" with "/a/b" not searchable, pos is 4 and start is 3, so five characters go
  // and "/a/c/" is left. The first directory that can be searched ends the whole loop, and later
  // "/../" parts stay as they are.
  while ((pos = result.find("/../", pos)) != std::string::npos) {
    size_t start = result.rfind('/', pos - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string dir = result.substr(0, pos);
    if (access(dir.c_str(), X_OK) == 0) break;
    // A ".." is not undone by the ".." after it, so removing the pair would change the path's
    // meaning. An empty component stops the loop too.
    if (result[start] == '.' || result[start] == '/') break;
    result.erase(start, pos + 4 - start);
    // Steps back to the slash before the removed part, so that a "/../" that now follows it
    // directly is found, as in "/a/b/../../c".
    pos = start > 1 ? start - 1 : 1;
  }
  return result;
}

// Keeps the list in ascending priority, with equal priorities in the order they were added: a new
// 1 put into 1, 3 lands between them. The walk follows list order, so this decides which of two
// files of the same name is found.
void add_search_prefix(search_path *path, const char *prefix, const char *component, int priority,
                       int require_machine_suffix, bool os_multilib) {
  search_prefix p;
  p.prefix = relocate_path(prefix, component);
  p.require_machine_suffix = require_machine_suffix;
  p.os_multilib = os_multilib;
  p.priority = priority;
  // Taken after relocation, which can change the length, and before the prefix is moved into the
  // list.
  path->max_len = std::max(path->max_len, p.prefix.size());
  auto it = path->prefixes.begin();
  while (it != path->prefixes.end() && it->priority <= priority) ++it;
  path->prefixes.insert(it, std::move(p));
}

// With sysroot "/sr/" and suffix "/v7", the prefix "/usr/lib/" becomes "/sr/v7/usr/lib/". The
// sysroot's last slash is dropped because the prefix, which must be absolute, brings its own.
void add_system_prefix(search_path *path, const char *prefix, const char *component, int priority,
                       int require_machine_suffix, bool os_multilib) {
  driver_state &d = driver();
  if (!is_absolute(prefix)) fatal_error("system path %qs is not absolute", prefix);
  std::string full = prefix;
  if (d.sysroot_set) {
    std::string root = d.sysroot;
    if (!root.empty() && root.back() == '/') root.pop_back();
    full = root + d.target_sysroot_suffix + prefix;
    // The path now lies under the sysroot, so the caller's key no longer applies to it; should the
    // sysroot be inside the install root, it moves with that.
    component = "OCRA";
  }
  add_search_prefix(path, full.c_str(), component, priority, require_machine_suffix, os_multilib);
}

// Offers directories to fn until it returns true. There are at most two passes over all prefixes,
// first with the multilib directories and then without them, so a multilib match under a late
// prefix beats a plain match under an early one. With multilib_dir "32" and a prefix "/p/" that
// needs no machine suffix, pass one ends with "/p/32/" and pass two with "/p/".
void walk_search_path(const search_path *path, bool do_multi,
                      const std::function<bool(const std::string &)> &fn) {
  driver_state &d = driver();
  std::string msuffix = machine_suffix(), jsuffix = short_machine_suffix();
  std::string multi_dir, os_multi_dir, multiarch;
  bool have_multi = false, have_os = false;
  // The directory "." adds nothing to a path, so it is treated like an empty one and causes no
  // extra pass.
  if (do_multi && !d.multilib_dir.empty() && d.multilib_dir != ".") {
    multi_dir = d.multilib_dir + "/";
    have_multi = true;
  }
  if (do_multi && !d.multilib_os_dir.empty() && d.multilib_os_dir != ".") {
    os_multi_dir = d.multilib_os_dir + "/";
    have_os = true;
  }
  if (!d.multiarch_dir.empty()) multiarch = d.multiarch_dir + "/";
  bool skip_multi = false, skip_os = false;
  for (;;) {
    std::string multi_suffix = msuffix + (have_multi ? multi_dir : "");
    std::string just_multi_suffix = jsuffix + (have_multi ? multi_dir : "");
    for (const search_prefix &pl : path->prefixes) {
      if (!skip_multi && fn(pl.prefix + multi_suffix)) return;
      if (!skip_multi && pl.require_machine_suffix == 2 && fn(pl.prefix + just_multi_suffix))
        return;
      if (!skip_multi && pl.require_machine_suffix == 0 && !multiarch.empty() &&
          fn(pl.prefix + multiarch))
        return;
      if (pl.require_machine_suffix == 0) {
        // Such prefixes take the OS multilib directory instead of the ordinary one, and so have a
        // skip flag of their own.
        if (pl.os_multilib) {
          if (!skip_os && fn(pl.prefix + (have_os ? os_multi_dir : ""))) return;
        } else {
          if (!skip_multi && fn(pl.prefix + (have_multi ? multi_dir : ""))) return;
        }
      }
    }
    // A kind whose directory was used is offered without it next time. A kind that had none has
    // already offered its plain directories, so it is skipped rather than repeated.
    if (!have_multi && !have_os) break;
    if (have_multi)
      have_multi = false;
    else
      skip_multi = true;
    if (have_os)
      have_os = false;
    else
      skip_os = true;
  }
}

// Returns the full path, or an empty string when nothing fits. An absolute name is only checked,
// never looked up along the path.
std::string search_file(const search_path *path, const char *name, int mode, bool multilib) {
  if (is_absolute(name)) return access(name, mode) == 0 ? name : "";
  std::string found;
  walk_search_path(path, multilib, [&](const std::string &dir) {
    std::string candidate = dir + name;
    if (access(candidate.c_str(), mode) != 0) return false;
    // A directory usually passes the X_OK test as well, so it has to be ruled out when a program
    // is wanted.
    if (mode == X_OK) {
      struct stat st;
      if (stat(candidate.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    }
    found = candidate;
    return true;
  });
  return found;
}

// Gives the name back unchanged on a miss, so callers cannot tell a miss from the result alone.
std::string find_file(const char *name) {
  std::string found = search_file(&driver().startfile_prefixes, name, R_OK, true);
  return found.empty() ? name : found;
}

// The callback returns false each time so that the walk visits every directory. The result has the
// form "NAME=/a/:/b/".
std::string search_path_string(const search_path *path, const char *prefix, bool check_dir,
                               bool do_multi) {
  std::string out = std::string(prefix) + "=";
  bool first = true;
  walk_search_path(path, do_multi, [&](const std::string &dir) {
    if (check_dir) {
      struct stat st;
      if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    if (!first) out += ':';
    out += dir;
    first = false;
    return false;
  });
  return out;
}

void export_setting(const std::string &setting) {
  if (driver().verbose) print_notice(stderr, "%s\n", setting.c_str());
  // putenv keeps the pointer it is given instead of copying, so the text must outlive this call; a
  // local string would leave the environment dangling.
  putenv(const_cast<char *>(options_store(setting)));
}

// A child's command line longer than this goes through a response file:
// the system refuses an argument list past its own limit, which depends on
// the stack size, and any one word or variable past 128 KiB, so the bound
// is fixed below all of them.
constexpr size_t kMaxChildArgumentBytes = size_t(128) * 1024 - 4096;

// Switches "O2" and "o" with argument "a.o" give '-O2' '-o' 'a.o' after the equals sign, ready for
// a shell-like reader to split.
void export_collect_options() {
  driver_state &d = driver();
  std::string out = "COLLECT_OCRA_OPTIONS=";
  for (size_t i = 0; i < d.switches.size(); i++) {
    const saved_switch &sw = d.switches[i];
    if (i) out += ' ';
    if ((sw.live_cond & SW_IGNORE) && !(sw.live_cond & SW_KEEP_LISTED)) continue;
    auto quote = [&](const std::string &text) {
      for (char c : text) {
        // A single quote cannot be escaped inside single quotes: the text closes them, adds an
        // escaped quote and opens them again.
        if (c == '\'')
          out += "'\\''";
        else
          out += c;
      }
    };
    out += "'-";
    quote(sw.text);
    out += "'";
    for (const std::string &a : sw.args) {
      out += " '";
      quote(a);
      out += "'";
    }
  }
  // A variable that long would make every child fail to start: such a run
  // goes without it.
  if (out.size() > kMaxChildArgumentBytes) {
    unsetenv("COLLECT_OCRA_OPTIONS");
    return;
  }
  const char *current = getenv("COLLECT_OCRA_OPTIONS");
  // sizeof counts the terminating null, hence the minus one to reach the value. An unchanged value
  // is not stored again.
  if (current && out.compare(sizeof "COLLECT_OCRA_OPTIONS=" - 1, std::string::npos, current) == 0)
    return;
  putenv(const_cast<char *>(options_store(out)));
}

void fatal_with_errno(const char *name) {
  // Deleting files makes system calls that can overwrite errno, which the final message still
  // needs.
  int e = errno;
  remove_temp_files();
  errno = e;
  fatal_error("%s: %m", name);
}

namespace {

// Replaces the words after the program name by "@" and a response file
// holding them when they are too long for the command line.
void pass_long_arguments_in_file(std::vector<std::string> &command) {
  // Each word costs its bytes, its null and its argv pointer. With 8-byte pointers, 1000 words of
  // 120 bytes count as 129000, over the bound of 126976, and go to a file.
  size_t bytes = 0;
  for (const std::string &w : command) bytes += w.size() + 1 + sizeof(char *);
  if (bytes <= kMaxChildArgumentBytes || command.size() < 2) return;
  std::string name =
      write_temp_response_file(std::vector<std::string>(command.begin() + 1, command.end()));
  command.resize(1);
  command.push_back("@" + name);
}

}  // namespace

// Runs the words in argbuf as one pipeline and waits for it. Returns 0 if no step failed and -1
// otherwise; the exit code itself is kept in greatest_status. Failure to start a step does not
// return.
int run_commands() {
  driver_state &d = driver();
  // While a spec function is evaluated, argbuf holds its arguments and not a command.
  if (d.processing_spec_function) internal_abort(__FILE__, __LINE__, "run_commands");
  std::vector<std::string> words = d.argbuf;
  const char *wrapper = d.options.strings[OPTF_wrapper];
  bool wrapped = false;
  if (wrapper) {
    // The real program is resolved before the wrapper goes in front of it, since afterwards only
    // the wrapper sits in the first place.
    std::string found = search_file(&d.exec_prefixes, words[0].c_str(), X_OK, false);
    if (!found.empty()) words[0] = found;
    std::vector<std::string> pieces;
    std::string w = wrapper;
    size_t i = 0;
    // Splits at commas and drops empty pieces, so "a,,b" gives "a" and "b".
    while (i < w.size()) {
      while (i < w.size() && w[i] == ',') i++;
      size_t j = w.find(',', i);
      if (j == std::string::npos) j = w.size();
      if (j > i) pieces.push_back(w.substr(i, j - i));
      i = j;
    }
    words.insert(words.begin(), pieces.begin(), pieces.end());
    wrapped = true;
  }
  // Split into commands at "|" words.
  std::vector<std::vector<std::string>> commands(1);
  for (const std::string &w : words) {
    if (w == "|")
      commands.emplace_back();
    else
      commands.back().push_back(w);
  }
  std::vector<std::string> as_written;
  std::vector<bool> found_path;
  for (size_t c = 0; c < commands.size(); c++) {
    // Messages and time records show the name as the spec gave it, not the full path that replaces
    // it below.
    as_written.push_back(commands[c].empty() ? "" : commands[c][0]);
    bool found = false;
    if (!commands[c].empty() && (c > 0 || !wrapped)) {
      std::string path = search_file(&d.exec_prefixes, commands[c][0].c_str(), X_OK, false);
      if (!path.empty()) {
        commands[c][0] = path;
        found = true;
      }
    } else if (wrapped) {
      found = true;
    }
    found_path.push_back(found);
  }
  if (d.verbose) {
    if (d.print_help_list) fputc('\n', stderr);
    std::string line;
    for (size_t c = 0; c < commands.size(); c++) {
      for (const std::string &w : commands[c]) {
        line += ' ';
        line += d.verbose_only_flag ? quoted_word(w, true) : (w.empty() ? "\"\"" : w);
      }
      if (c + 1 < commands.size()) line += " |";
      line += '\n';
    }
    fputs(line.c_str(), stderr);
    fflush(stderr);
    // In this mode the commands are only printed; the run still counts as executed and successful.
    if (d.verbose_only_flag) {
      d.execution_count++;
      return 0;
    }
  }
  // Children run only from the driver's own search paths: a program that is
  // not found there is an error, never a search of the host's PATH.
  for (size_t c = 0; c < commands.size(); c++) {
    // Checked for the whole pipeline before any step starts, so a missing second program does not
    // leave the first one running. errno is set after the removal, which could change it.
    if (!found_path[c]) {
      remove_failure_files();
      errno = ENOENT;
      fatal_with_errno(as_written[c].c_str());
    }
  }
  // Done after the printing above, so that the verbose output shows the real words and not
  // "@file".
  for (std::vector<std::string> &command : commands) pass_long_arguments_in_file(command);
  // An ending signal is passed on to the steps and waited out before the
  // files they write are removed.
  int flags = PEX_ENDS_WITH_CALLER | (d.use_pipes ? PEX_PIPES : 0);
  if (d.report_times || d.report_times_to_file) flags |= PEX_TIMES;
  std::string temp_base = d.temp_names.empty() ? "" : d.temp_names.front().filename;
  pex_obj *pex = pex_create(flags, d.progname, temp_base.empty() ? nullptr : temp_base.c_str());
  if (!pex) fatal_error("pex_create failed: %m");
  for (size_t c = 0; c < commands.size(); c++) {
    std::vector<char *> argv;
    // argv points into the command's own strings, so these must not be changed until the program
    // has been started.
    for (std::string &w : commands[c]) argv.push_back(w.data());
    argv.push_back(nullptr);
    int err = 0;
    const char *msg = pex_run_program(pex, c + 1 == commands.size() ? PEX_FINAL : 0, argv[0],
                                      argv.data(), nullptr, nullptr, &err);
    if (msg) {
      // A nonzero err is an errno value that explains msg; with zero, msg is the whole
      // explanation.
      if (err) {
        errno = err;
        fatal_with_errno(msg);
      }
      fatal_error("%s", msg);
    }
  }
  d.execution_count++;
  std::vector<int> statuses(commands.size());
  if (!pex_get_status(pex, static_cast<int>(commands.size()), statuses.data()))
    fatal_error("failed to get exit status: %m");
  std::vector<pex_time> times(commands.size());
  if ((flags & PEX_TIMES) &&
      !pex_get_run_times(pex, static_cast<int>(commands.size()), times.data()))
    fatal_error("failed to get process times: %m");
  pex_release(pex);
  int ret = 0;
  for (size_t c = 0; c < commands.size(); c++) {
    int status = statuses[c];
    if (WIFSIGNALED(status)) {
      int sig = WTERMSIG(status);
      // A step killed by SIGPIPE after a failure was already recorded is taken as a consequence of
      // it. Any other death by signal is reported as an internal error.
      if (sig == SIGPIPE && (d.signal_count || d.greatest_status >= 1)) {
        d.signal_count++;
        ret = -1;
      } else {
        internal_error("%s (program %s)", strsignal(sig), as_written[c].c_str());
      }
    } else if (WIFEXITED(status) && WEXITSTATUS(status) >= 1) {
      // Keeps the highest code over all runs: 1 followed by 4 leaves 4.
      d.greatest_status = std::max(d.greatest_status, WEXITSTATUS(status));
      ret = -1;
    }
    if (flags & PEX_TIMES) {
      double ut = static_cast<double>(times[c].user_seconds) +
                  static_cast<double>(times[c].user_microseconds) / 1.0e6;
      double st = static_cast<double>(times[c].system_seconds) +
                  static_cast<double>(times[c].system_microseconds) / 1.0e6;
      if (ut + st != 0) {
        if (d.report_times) print_notice(stderr, "# %s %.2f %.2f\n", as_written[c].c_str(), ut, st);
        if (d.report_times_to_file) {
          std::string line = std::to_string(ut) + " " + std::to_string(st);
          char buf[64];
          snprintf(buf, sizeof buf, "%g %g", ut, st);
          line = buf;
          bool first = true;
          for (const std::string &w : commands[c]) {
            const std::string &word = first ? as_written[c] : w;
            first = false;
            // Only words with such characters are quoted here, and passing false forces the
            // quotes.
            bool special = word.find_first_of("\"\\$ \t\n") != std::string::npos;
            line += ' ';
            line += special ? quoted_word(word, false) : word;
          }
          fprintf(d.report_times_to_file, "%s\n", line.c_str());
        }
      }
    }
  }
  return ret;
}

// Remembered as it is made, so that an ending signal removes it whatever
// the run goes on to make of it.
std::string make_temp_file(const char *suffix) {
  // Without this, a signal between creating the file and remembering it would leave the file
  // behind.
  ending_signals_held held;
  char *name = create_temp_file(suffix);
  remember_pending_path(name);
  std::string out = name;
  free(name);
  return out;
}

// The lists are the driver's own; what an ending signal removes is
// remembered beside them, the failure list's files as they are now, so
// that one a step left as it found it stays.
void register_temp_file(const char *filename, bool always, bool fail) {
  driver_state &d = driver();
  if (always) {
    bool seen = false;
    for (const std::string &s : d.always_delete) seen |= s == filename;
    if (!seen) {
      d.always_delete.push_back(filename);
      // Once only: a name made here was remembered when it was made.
      ending_signals_held held;
      // Forgetting first leaves one record whether or not the name was known, and signals are held
      // so that none finds it missing in between.
      forget_pending_path(filename);
      remember_pending_path(filename);
    }
  }
  if (fail) {
    bool seen = false;
    for (const std::string &s : d.failure_delete) seen |= s == filename;
    if (!seen) {
      d.failure_delete.push_back(filename);
      remember_pending_output(filename);
    }
  }
}

// Each file is deleted before it is forgotten, so a signal in between still finds it. The list is
// emptied, which makes a second call do nothing.
void remove_temp_files() {
  driver_state &d = driver();
  for (const std::string &s : d.always_delete) {
    delete_if_ordinary(s.c_str(), d.verbose);
    forget_pending_path(s.c_str());
  }
  d.always_delete.clear();
}

// Leaves the list in place; clear_failure_queue empties it. A second call finds the files gone and
// passes over them.
void remove_failure_files() {
  driver_state &d = driver();
  for (const std::string &s : d.failure_delete)
    if (pending_output_changed(s.c_str())) delete_if_ordinary(s.c_str(), d.verbose);
}

// Lets go of the outputs without deleting them: from here on neither a failure nor a signal
// removes them.
void clear_failure_queue() {
  driver_state &d = driver();
  for (const std::string &s : d.failure_delete) forget_pending_path(s.c_str());
  d.failure_delete.clear();
}
