// The named specs and the compilers table: the built-in values for the
// SPARC RTEMS target, their definition and lookup, and the reader of specs
// files that can replace or extend them at run time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "libmoru/safe_ctype.h"
#include "ocra/driver/driver.h"

namespace {
#include "ocra/driver/builtin_templates.inc"
}  // namespace

// Keeps the table of specs the driver expands: name and text pairs, a separate link command, and
// rows that map a file suffix or language to a spec. The table is filled on first need, with the
// target's specs by init_builtin_specs and print_all_specs, without them by define_spec, and
// specs_initialised stops a second filling. read_spec_file turns a text file into define_spec
// calls, compiler rows and a link command, calling itself for included files. Compiler rows are
// searched from the last one back, so rows from a file win over built-in ones.
static void link_builtin_specs(bool with_target) {
  driver_state &d = driver();
  for (const builtin_spec &b : builtin_specs) {
    named_spec s;
    s.name = b.name;
    s.value = b.value ? b.value : "";
    d.specs.push_back(std::move(s));
  }
  if (with_target) {
    for (const builtin_spec &b : builtin_target_specs) {
      named_spec s;
      s.name = b.name;
      s.value = b.value;
      d.specs.push_back(std::move(s));
    }
  }
  // A specs file may set the link command before its first named spec triggers this call; the flag
  // keeps that text from being overwritten.
  if (!d.link_command_set) d.link_command_spec = builtin_link_command;
  d.link_command_set = true;
  d.specs_initialised = true;
}

void init_builtin_specs() {
  driver_state &d = driver();
  if (d.specs_initialised) return;
  if (d.verbose) print_notice(stderr, "Using built-in specs.\n");
  link_builtin_specs(true);
}

static named_spec *find_spec_mutable(const char *name) {
  for (named_spec &s : driver().specs)
    if (s.name == name) return &s;
  return nullptr;
}

const named_spec *find_spec(const char *name) { return find_spec_mutable(name); }

// A missing spec and an empty one both give "". The pointer leads into the stored string, so a
// later change to that spec may invalidate it.
const char *spec_value(const char *name) {
  const named_spec *s = find_spec(name);
  return s ? s->value.c_str() : "";
}

void define_spec(const char *name, const char *text, bool user) {
  driver_state &d = driver();
  if (!d.specs_initialised) link_builtin_specs(false);
  named_spec *s = find_spec_mutable(name);
  if (!s) {
    named_spec fresh;
    fresh.name = name;
    d.specs.insert(d.specs.begin(), std::move(fresh));
    s = &d.specs.front();
  }
  // A plus sign and a blank append: "-a" with the text "+ -b" becomes "-a -b", since the plus is
  // dropped and the blank stays as separator. A plus without a blank after it is ordinary text.
  if (text[0] == '+' && sch_isspace(text[1]))
    s->value += text + 1;
  else
    s->value = text;
  s->user = user;
  s->allocated = true;
}

// This replaces the whole table, so it has to run before a specs file is read, or the rows pushed
// by that file would be lost.
void copy_builtin_compilers() {
  driver_state &d = driver();
  d.compilers.assign(std::begin(builtin_compilers), std::end(builtin_compilers));
}

void print_all_specs() {
  driver_state &d = driver();
  if (!d.specs_initialised) link_builtin_specs(true);
  // An empty value prints as three line feeds after the colon, the case at which skip_whitespace
  // stops when such text is read back.
  for (const named_spec &s : d.specs) printf("*%s:\n%s\n\n", s.name.c_str(), s.value.c_str());
  printf("*link_command:\n%s\n\n", d.link_command_spec.c_str());
}

const compiler_entry *find_compiler_for_input(const char *name, size_t length,
                                              const char *language) {
  driver_state &d = driver();
  if (language && strcmp(language, "*") == 0) return nullptr;
  const compiler_entry *found = nullptr;
  if (language) {
    for (size_t i = d.compilers.size(); i-- > 0;) {
      const compiler_entry &c = d.compilers[i];
      if (c.suffix[0] == '@' && strcmp(c.suffix + 1, language) == 0) return &c;
    }
    diag_error("language %s not recognized", language);
    return nullptr;
  }
  for (size_t i = d.compilers.size(); i-- > 0;) {
    const compiler_entry &c = d.compilers[i];
    size_t sl = strlen(c.suffix);
    // The suffix must be shorter than the name: ".c" matches "a.c" (2 < 3) but not a file called
    // ".c" (2 < 2 fails).
    if ((c.suffix[0] == '-' && c.suffix[1] == '\0' && strcmp(name, "-") == 0) ||
        (sl < length && memcmp(c.suffix, name + length - sl, sl) == 0)) {
      found = &c;
      break;
    }
  }
  // A spec starting with '@' is an alias: a row ".x" with the spec "@foo" leads to the row whose
  // suffix is "@foo". The name may be null there because the language branch returns before using
  // it.
  if (found && found->spec[0] == '@') return find_compiler_for_input(nullptr, 0, found->spec + 1);
  return found;
}

// Specs-file reading.

namespace {

// The text of the file with carriage returns dropped next to a line feed
// and turned into line feeds elsewhere.
std::string load_specs(const char *filename) {
  driver_state &d = driver();
  if (d.verbose) print_notice(stderr, "Reading specs from %s\n", filename);
  // The file's size, then that many bytes: a device that never ends (a
  // hostile "%include </dev/zero>") reads as what its size says.
  std::string raw;
  int fd = open(filename, O_RDONLY | O_CLOEXEC);
  struct stat st;
  bool ok = fd >= 0 && fstat(fd, &st) == 0;
  if (ok && st.st_size > 0) {
    raw.resize(size_t(st.st_size));
    size_t got = 0;
    while (ok && got < raw.size()) {
      ssize_t n = read(fd, raw.data() + got, raw.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // End of file before the expected size is accepted and the text is cut to what was read; a
        // read error is a failure.
        ok = n == 0;
        break;
      }
      got += size_t(n);
    }
    raw.resize(got);
  }
  if (!ok) {
    // Closing and removing files may change errno, which %m in the message prints, so it is kept
    // across them.
    int e = errno;
    if (fd >= 0) close(fd);
    remove_temp_files();
    errno = e;
    fatal_error("%s: %m", filename);
  }
  close(fd);
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); i++) {
    char c = raw[i];
    if (c == '\r') {
      // Neighbours are looked up in the raw text: "a\r\nb" and "a\n\rb" both give "a\nb", and so
      // does "a\rb".
      bool before_lf = i + 1 < raw.size() && raw[i + 1] == '\n';
      bool after_lf = i > 0 && raw[i - 1] == '\n';
      if (before_lf || after_lf) continue;
      out += '\n';
    } else {
      out += c;
    }
  }
  return out;
}

// Skips blanks, line feeds and comment lines; a fully blank line ends it.
size_t skip_whitespace(const std::string &t, size_t p) {
  while (p < t.size()) {
    // This is how an empty value is told from a skipped line. In "*foo:\n\n\n*bar:" the scan after
    // the colon stops before the last two line feeds, which the value loop takes as the end, so
    // foo becomes empty instead of swallowing "*bar:".
    if (t.compare(p, 3, "\n\n\n") == 0) return p + 1;
    if (t[p] == '\n' || t[p] == ' ' || t[p] == '\t') {
      p++;
    } else if (t[p] == '#') {
      while (p < t.size() && t[p] != '\n') p++;
    } else {
      break;
    }
  }
  return p;
}

[[noreturn]] void malformed(const char *format, size_t offset) {
  // The offset counts characters after load_specs has folded carriage returns, so it can differ
  // from the position in the file.
  fatal_error(format, static_cast<long>(offset));
}

bool name_start(char c) { return sch_isalpha(c); }

}  // namespace

void read_spec_file(const char *filename, bool main_p, bool user_p) {
  driver_state &d = driver();
  // Files that include each other would never end.
  static int depth = 0;
  // The counter holds the calls now open, so files read one after another do not add up; the guard
  // takes one off at return.
  if (depth >= 200) fatal_error("specs file %s included too deeply", filename);
  struct depth_guard {
    int &n;
    explicit depth_guard(int &v) : n(v) { n++; }
    ~depth_guard() { n--; }
  } guard(depth);
  std::string t = load_specs(filename);
  size_t p = 0;
  for (;;) {
    p = skip_whitespace(t, p);
    if (p >= t.size()) break;
    // Commands are honoured in included and user files but not in a main one, where such a line
    // goes on to the name parsing below.
    if (t[p] == '%' && !main_p) {
      size_t eol = t.find('\n', p);
      if (eol == std::string::npos) eol = t.size();
      std::string line = t.substr(p, eol - p);
      size_t next = eol < t.size() ? eol + 1 : eol;
      // The word has to be followed by a blank, so "%include" does not match a line that starts
      // with "%include_noerr".
      auto directive = [&](const char *word) {
        size_t n = strlen(word);
        return line.compare(0, n, word) == 0 && (line.size() > n) &&
               (line[n] == ' ' || line[n] == '\t');
      };
      if (directive("%include") || directive("%include_noerr")) {
        bool noerr = directive("%include_noerr");
        size_t q = line.find('<');
        size_t r = q == std::string::npos ? q : line.find('>', q);
        if (q == std::string::npos || r == std::string::npos)
          malformed("specs %%include syntax malformed after %ld characters", p + line.size());
        std::string name = line.substr(q + 1, r - q - 1);
        std::string found = search_file(&d.startfile_prefixes, name.c_str(), R_OK, true);
        if (!found.empty())
          read_spec_file(found.c_str(), false, user_p);
        else if (!noerr)
          read_spec_file(name.c_str(), false, user_p);
        else if (d.verbose)
          print_notice(stderr, "could not find specs file %s\n", name.c_str());
        p = next;
        continue;
      }
      if (directive("%rename")) {
        size_t q = strlen("%rename");
        while (q < line.size() && (line[q] == ' ' || line[q] == '\t')) q++;
        size_t old_start = q;
        if (q >= line.size() || !name_start(line[q]))
          malformed("specs %%rename syntax malformed after %ld characters", p + q);
        while (q < line.size() && line[q] != ' ' && line[q] != '\t') q++;
        std::string old_name = line.substr(old_start, q - old_start);
        if (q >= line.size())
          malformed("specs %%rename syntax malformed after %ld characters", p + q);
        while (q < line.size() && (line[q] == ' ' || line[q] == '\t')) q++;
        size_t new_start = q;
        if (q >= line.size() || !name_start(line[q]))
          malformed("specs %%rename syntax malformed after %ld characters", p + q);
        while (q < line.size() && line[q] != ' ' && line[q] != '\t') q++;
        std::string new_name = line.substr(new_start, q - new_start);
        if (q != line.size())
          malformed("specs %%rename syntax malformed after %ld characters", p + q);
        named_spec *old_spec = find_spec_mutable(old_name.c_str());
        if (!old_spec) fatal_error("specs %s spec was not found to be renamed", old_name.c_str());
        if (old_name != new_name) {
          if (find_spec(new_name.c_str()))
            fatal_error("%s: attempt to rename spec %qs to already defined spec %qs", filename,
                        old_name.c_str(), new_name.c_str());
          if (d.verbose)
            print_notice(stderr, "rename spec %s to %s\n", old_name.c_str(), new_name.c_str());
          // The value is copied and the old entry looked up again, because define_spec may insert
          // at the front of the table and move what old_spec points to. The old name stays
          // defined, with an empty value.
          std::string value = old_spec->value;
          define_spec(new_name.c_str(), value.c_str(), user_p);
          find_spec_mutable(old_name.c_str())->value.clear();
        }
        p = next;
        continue;
      }
      malformed("specs unknown %% command after %ld characters", p);
    }
    // A name ending in ":".
    size_t q = p;
    while (q < t.size() && t[q] != ':' && t[q] != '\n') q++;
    if (q >= t.size() || t[q] == '\n') malformed("specs file malformed after %ld characters", q);
    size_t name_end = q;
    while (name_end > p && (t[name_end - 1] == ' ' || t[name_end - 1] == '\t')) name_end--;
    std::string name = t.substr(p, name_end - p);
    p = skip_whitespace(t, q + 1);
    if (t.size() - p < 2) malformed("specs file malformed after %ld characters", p);
    size_t end = p;
    // The value runs to a blank line or a final line feed, so "a\nb\n\n*c:" gives "a\nb".
    while (end < t.size() && !(t[end] == '\n' && (end + 1 == t.size() || t[end + 1] == '\n')))
      end++;
    std::string value;
    for (size_t i = p; i < end; i++) {
      if (t[i] == '\\' && i + 1 < end && t[i + 1] == '\n') {
        i++;
        continue;
      }
      // A '#' anywhere in the value drops the rest of its line but keeps the line feed.
      if (t[i] == '#') {
        while (i + 1 < end && t[i + 1] != '\n') i++;
        continue;
      }
      value += t[i];
    }
    p = end;
    if (!name.empty() && name[0] == '*') {
      if (name == "*link_command") {
        d.link_command_spec = value;
        d.link_command_set = true;
      } else {
        define_spec(name.c_str() + 1, value.c_str(), user_p);
      }
    } else if (!name.empty()) {
      // The row holds plain pointers while name and value end with this iteration, so the pointers
      // come from options_store.
      const char *suffix = options_store(name);
      const char *spec = options_store(value);
      d.compilers.push_back({suffix, spec, nullptr, 0, 0});
    } else {
      d.link_command_spec = value;
      d.link_command_set = true;
    }
  }
  // This is checked after each file. Suffix rows do not load the built-in specs, so a file with
  // nothing else ends the run unless a link command was set before.
  if (!d.link_command_set || d.link_command_spec.empty())
    fatal_error("spec file has no spec for linking");
}
