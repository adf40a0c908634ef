// The built-in functions a spec can call with "%:" and a parenthesised
// argument list; their arguments are spec text expanded into words first.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include "libmoru/safe_ctype.h"
#include "ocra/driver/driver.h"
#include "ocra/driver/regex.h"

namespace {

// Evaluates spec function calls by name: eval_spec_function finds the row in spec_functions,
// expands the argument text into words, calls the handler and puts the interpreter's state back. A
// handler returns text stored through keep, or null when it has none to give; some work by side
// effect instead, changing outfiles or reading another spec file. The compare-debug handlers also
// pass values to one another through driver(), namely the random seed, the dump file names and the
// auxbase option, so the order in which they are called matters.
typedef const char *(*spec_function)(const std::vector<std::string> &args);

// Handlers return a bare pointer, so the text has to live on after their local strings are gone.
const char *keep(std::string text) { return options_store(std::move(text)); }

const char *getenv_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 2) return nullptr;
  const char *value = getenv(args[0].c_str());
  if (!value) fatal_error("environment variable %qs not defined", args[0].c_str());
  std::string out;
  for (const char *p = value; *p; p++) {
    out += '\\';
    out += *p;
  }
  return keep(out + args[1]);
}

const char *if_exists_spec_function(const std::vector<std::string> &args) {
  // Only absolute names count, so the result does not depend on the current directory. An empty
  // argument fails the '/' test, because index 0 of an empty string reads as null.
  if (args.size() == 1 && args[0][0] == '/' && access(args[0].c_str(), R_OK) == 0)
    return keep(args[0]);
  return nullptr;
}

const char *if_exists_else_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 2) return nullptr;
  if (args[0][0] == '/' && access(args[0].c_str(), R_OK) == 0) return keep(args[0]);
  return keep(args[1]);
}

const char *sanitize_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 1) return nullptr;
  uint32_t mask = driver().options.sanitize;
  const std::string &kind = args[0];
  bool asked = kind == "address"          ? (mask & 2) != 0
               : kind == "kernel-address" ? (mask & 4) != 0
               : kind == "thread"         ? (mask & 8) != 0
               : kind == "undefined"      ? (mask & 0x3FE0) != 0
               : kind == "leak"           ? (mask & (1 | 8 | 16)) == 16
                                          : false;
  // The empty string means yes and null means no, so the two are not interchangeable here.
  return asked ? "" : nullptr;
}

// Changes each entry that equals the first argument as a whole, not one that merely contains it.
// The result is null because the change to outfiles is the whole effect.
const char *replace_outfile_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 2) internal_abort(__FILE__, __LINE__, "replace_outfile_spec_function");
  for (std::string &o : driver().outfiles)
    if (o == args[0]) o = args[1];
  return nullptr;
}

const char *remove_outfile_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 1) internal_abort(__FILE__, __LINE__, "remove_outfile_spec_function");
  // The entry is emptied but not erased, so the positions of the other outfiles do not shift.
  for (std::string &o : driver().outfiles)
    if (o == args[0]) o.clear();
  return nullptr;
}

// A version is numbers without leading zeros joined by single dots.
// A version number: decimal fields without leading zeros, joined by points.
bool valid_version(const std::string &v) {
  ocra_regex_t re;
  // "4.10" and "0.1" match; "4.02", "4." and the empty string do not. compare_version_strings
  // relies on this form.
  int err = ocra_regcomp(&re, "^([1-9][0-9]*|0)(\\.([1-9][0-9]*|0))*$",
                         OCRA_REG_EXTENDED | OCRA_REG_NOSUB);
  if (err) internal_abort(__FILE__, __LINE__, "valid_version");
  err = ocra_regexec(&re, v.c_str(), 0, nullptr, 0);
  ocra_regfree(&re);
  if (err != OCRA_REG_NOERROR && err != OCRA_REG_NOMATCH)
    internal_abort(__FILE__, __LINE__, "valid_version");
  return err == OCRA_REG_NOERROR;
}

// Compares field by field and returns -1, 0 or 1. Without leading zeros the longer field is the
// larger number, so "4.10" is above "4.9" without any conversion that could overflow. An invalid
// version ends the run.
int compare_version_strings(const std::string &a, const std::string &b) {
  if (!valid_version(a)) fatal_error("invalid version number %qs", a.c_str());
  if (!valid_version(b)) fatal_error("invalid version number %qs", b.c_str());
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    size_t ie = a.find('.', i), je = b.find('.', j);
    if (ie == std::string::npos) ie = a.size();
    if (je == std::string::npos) je = b.size();
    std::string x = a.substr(i, ie - i), y = b.substr(j, je - j);
    // One version has run out of fields while the other goes on, and the shorter one is lower:
    // "4.9" comes before "4.9.0".
    if (x.empty()) return -1;
    if (y.empty()) return 1;
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    // Digit strings of equal length sort as text in the same order as their numbers.
    if (x != y) return x < y ? -1 : 1;
    i = ie < a.size() ? ie + 1 : ie;
    j = je < b.size() ? je + 1 : je;
  }
  return 0;
}

// The arguments are the operator, one version (two for "><" and "<>"), the switch prefix and the
// text to return. With the prefix "min=" and a switch "min=10.4", the value compared is "10.4".
const char *version_compare_spec_function(const std::vector<std::string> &args) {
  if (args.size() < 3) fatal_error("too few arguments to %%:version-compare");
  const std::string &op = args[0];
  if (op.empty()) internal_abort(__FILE__, __LINE__, "version_compare_spec_function");
  size_t nargs = (op == "><" || op == "<>") ? 5 : 4;
  if (args.size() != nargs) fatal_error("too many arguments to %%:version-compare");
  const std::string &sw = args[nargs - 2];
  driver_state &d = driver();
  const char *switch_value = nullptr;
  // Does not stop at the first match, so the last matching switch on the command line decides.
  for (size_t i = 0; i < d.switches.size(); i++) {
    std::string atom = sw;
    if (d.switches[i].text.compare(0, atom.size(), atom) == 0 &&
        switch_matches(atom.c_str(), atom.c_str() + atom.size(), 1))
      switch_value = d.switches[i].text.c_str() + atom.size();
  }
  // These stay at -1 when the switch is absent, which makes ">=" and "><" fail.
  int comp1 = -1, comp2 = -1;
  if (switch_value) {
    comp1 = compare_version_strings(switch_value, args[1]);
    if (nargs == 5) comp2 = compare_version_strings(switch_value, args[2]);
  }
  bool result;
  if (op == ">=")
    result = comp1 >= 0;
  else if (op == "!>")
    result = comp1 >= 0 || !switch_value;
  else if (op == "<")
    result = comp1 < 0;
  else if (op == "!<")
    result = comp1 < 0 || !switch_value;
  else if (op == "><")
    result = comp1 >= 0 && comp2 < 0;
  else if (op == "<>")
    result = comp1 < 0 || comp2 >= 0;
  else
    fatal_error("unknown operator %qs in %%:version-compare", op.c_str());
  return result ? keep(args[nargs - 1]) : nullptr;
}

const char *include_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 1) internal_abort(__FILE__, __LINE__, "include_spec_function");
  std::string file = search_file(&driver().startfile_prefixes, args[0].c_str(), R_OK, true);
  // When the search finds nothing, the name is passed on as it was written.
  read_spec_file(file.empty() ? args[0].c_str() : file.c_str(), false, false);
  return nullptr;
}

const char *find_file_spec_function(const std::vector<std::string> &args) {
  if (args.size() != 1) internal_abort(__FILE__, __LINE__, "find_file_spec_function");
  // A file that is not found comes back as its bare name, so the result is never null.
  return keep(find_file(args[0].c_str()));
}

const char *find_plugindir_spec_function(const std::vector<std::string> &args) {
  if (!args.empty()) internal_abort(__FILE__, __LINE__, "find_plugindir_spec_function");
  // If no plugin directory is found, this yields "-iplugindir=plugin", because find_file returns
  // the name itself.
  return keep("-iplugindir=" + find_file("plugin"));
}

const char *print_asm_header_spec_function(const std::vector<std::string> &) {
  printf("Assembler options\n=================\n\n");
  printf("Use \"-Wa,OPTION\" to pass \"OPTION\" to the assembler.\n\n");
  // Flushed so that the heading comes out before anything a child process writes to the same
  // output.
  fflush(stdout);
  return nullptr;
}

// The words a spec expands to, leaving the caller's words as they were.
std::vector<std::string> expand_to_words(const char *spec) {
  driver_state &d = driver();
  // The handler calling this still has an outer expansion in progress, so the word list, the
  // partly built word and its flag are put back afterwards.
  std::vector<std::string> saved = std::move(d.argbuf);
  std::string saved_word = std::move(d.word);
  bool saved_going = d.arg_going;
  run_spec_string(spec, nullptr);
  std::vector<std::string> words = std::move(d.argbuf);
  d.argbuf = std::move(saved);
  d.word = std::move(saved_word);
  d.arg_going = saved_going;
  return words;
}

// 8 random bytes, or the time in milliseconds mixed with the process id.
std::string make_random_seed() {
  unsigned long value = 0;
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    if (read(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) value = 0;
    close(fd);
  }
  // Zero stands for a failed or short read. A true random zero takes this path as well, which does
  // no harm.
  if (value == 0) {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    value = static_cast<unsigned long>(tv.tv_sec) * 1000 +
            static_cast<unsigned long>(tv.tv_usec) / 1000;
    value ^= static_cast<unsigned long>(getpid());
  }
  // "0x", up to 16 hexadecimal digits and the null need 19 bytes.
  char text[24];
  snprintf(text, sizeof text, "%#lx", value);
  return text;
}

// Chooses the dump file for one of the two compiles, records it in debug_check_temp_file and
// returns the options that go with it. A negative compare_debug marks the second compile.
const char *compare_debug_dump_opt_spec_function(const std::vector<std::string> &args) {
  if (!args.empty()) fatal_error("too many arguments to %%:compare-debug-dump-opt");
  driver_state &d = driver();
  std::string name;
  std::string option;
  std::vector<std::string> words = expand_to_words("%{fdump-final-insns=*:%*}");
  // A dump name given by the user is used as it is and no dump option is returned. A lone "." asks
  // for a name made from the output file, so "-o x.o" leads to "x.o.gkd". With no dump switch at
  // all, a temporary name is used, and only when comparing.
  if (!words.empty() && words.back() != ".") {
    if (!d.compare_debug) return nullptr;
    name = words.back();
  } else {
    if (!words.empty()) {
      std::vector<std::string> out = expand_to_words("%{o*:%*}%{!o:%{!S:%b%O}%{S:%b.s}}");
      name = (out.empty() ? std::string() : out.back()) + ".gkd";
    } else {
      if (!d.compare_debug) return nullptr;
      std::vector<std::string> out = expand_to_words("%g.gkd");
      if (!out.empty()) name = out.back();
    }
    option = "-fdump-final-insns=" + name;
  }
  int which = d.compare_debug < 0 ? 1 : 0;
  d.debug_check_temp_file[which] = name;
  // The first compile makes the seed and the second uses the same one; different seeds could make
  // the two dumps differ for no real reason. It is cleared after the second so that the next input
  // gets a new one.
  if (which == 0) d.debug_random_seed = make_random_seed();
  std::string result = option;
  if (!d.debug_random_seed.empty()) {
    // The test is left in the returned spec text, so a seed given by the user takes precedence.
    result = "%{!frandom-seed=*:-frandom-seed=" + d.debug_random_seed + "} " + option;
    if (which == 1) d.debug_random_seed.clear();
  }
  return result.empty() ? nullptr : keep(result);
}

// Gives the options of the second compile and returns null during the first. It also sets
// debug_auxbase_opt for compare_debug_auxbase_opt_spec_function, emptying it when there is no
// output name to use, so that no value from an earlier input remains.
const char *compare_debug_self_opt_spec_function(const std::vector<std::string> &args) {
  if (!args.empty()) fatal_error("too many arguments to %%:compare-debug-self-opt");
  driver_state &d = driver();
  if (d.compare_debug >= 0) return nullptr;
  std::vector<std::string> out = expand_to_words("%{c|S:%{o*:%*}}");
  d.debug_auxbase_opt = out.empty() ? std::string() : "-auxbase-strip " + out.back();
  return keep(std::string("%<o %<MD %<MMD %<MF* %<MG %<MP %<MQ* %<MT* %<fdump-final-insns=* -w -S "
                          "-o %j %{!fcompare-debug-second:-fcompare-debug-second} ") +
              d.compare_debug_opt);
}

const char *compare_debug_auxbase_opt_spec_function(const std::vector<std::string> &args) {
  if (args.empty()) fatal_error("too few arguments to %%:compare-debug-auxbase-opt");
  if (args.size() != 1) fatal_error("too many arguments to %%:compare-debug-auxbase-opt");
  driver_state &d = driver();
  if (d.compare_debug >= 0) return nullptr;
  const std::string &a = args[0];
  // The size test comes first because size() - 3 would wrap around for a shorter argument.
  if (a.size() <= 2 || a.compare(a.size() - 3, 3, ".gk") != 0)
    fatal_error("argument to %%:compare-debug-auxbase-opt does not end in .gk");
  // The option derived from the output name wins; otherwise the argument supplies the name, and
  // "foo.gk" gives "-auxbase foo".
  if (!d.debug_auxbase_opt.empty()) return keep(d.debug_auxbase_opt);
  return keep("-auxbase " + a.substr(0, a.size() - 3));
}

// Picks the libraries out of a link line and ignores other words. "-lm", "-l", "c", "x.a" and
// "y.o" give pass-through options for -lm, -lc and x.a.
const char *pass_through_libs_spec_function(const std::vector<std::string> &args) {
  std::string out = " ";
  for (size_t i = 0; i < args.size(); i++) {
    const std::string &w = args[i];
    if (w.compare(0, 2, "-l") == 0) {
      std::string name = w.substr(2);
      if (name.empty()) {
        // A separate "-l" takes the next word as its name; as the last word it has none and ends
        // the scan.
        if (i + 1 >= args.size()) break;
        name = args[++i];
      }
      out += "-plugin-opt=-pass-through=-l" + name + " ";
    } else if (w.size() >= 2 && w.compare(w.size() - 2, 2, ".a") == 0) {
      out += "-plugin-opt=-pass-through=" + w + " ";
    }
  }
  return keep(out);
}

const char *replace_extension_spec_function(const std::vector<std::string> &args) {
  if (args.size() < 2) fatal_error("too few arguments to %%:replace-extension");
  // Three or more arguments are too many, not too few.
  if (args.size() > 2) fatal_error("too many arguments to %%:replace-extension");
  std::string name = args[0];
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  // The dot must come after the last slash, or "dir.d/foo" would be cut inside the directory name.
  // "a/b.c" with ".o" gives "a/b.o", and a name without an extension just gains one.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
  return keep(name + args[1]);
}

struct spec_function_row {
  const char *name;
  spec_function func;
};

// Searched by exact name in eval_spec_function; the order of the rows does not matter as long as
// the names are unique.
constexpr spec_function_row spec_functions[] = {
    {"getenv", getenv_spec_function},
    {"if-exists", if_exists_spec_function},
    {"if-exists-else", if_exists_else_spec_function},
    {"sanitize", sanitize_spec_function},
    {"replace-outfile", replace_outfile_spec_function},
    {"remove-outfile", remove_outfile_spec_function},
    {"version-compare", version_compare_spec_function},
    {"include", include_spec_function},
    {"find-file", find_file_spec_function},
    {"find-plugindir", find_plugindir_spec_function},
    {"print-asm-header", print_asm_header_spec_function},
    {"compare-debug-dump-opt", compare_debug_dump_opt_spec_function},
    {"compare-debug-self-opt", compare_debug_self_opt_spec_function},
    {"compare-debug-auxbase-opt", compare_debug_auxbase_opt_spec_function},
    {"pass-through-libs", pass_through_libs_spec_function},
    {"replace-extension", replace_extension_spec_function},
};

}  // namespace

// Can be entered while an outer spec is half expanded, since the arguments are expanded by the
// same interpreter into the same driver() fields. Whatever the expansion changes in these fields
// must therefore be saved before it and restored after the call. An unknown name or a bad argument
// list ends the run.
const char *eval_spec_function(const char *func, const char *args, const char *soft_matched_part) {
  const spec_function_row *row = nullptr;
  for (const spec_function_row &r : spec_functions)
    if (strcmp(r.name, func) == 0) row = &r;
  if (!row) fatal_error("unknown spec function %qs", func);
  driver_state &d = driver();
  // Save the interpreter's state; a partly built word is set aside.
  std::vector<std::string> saved_argbuf = std::move(d.argbuf);
  std::string saved_word = std::move(d.word);
  bool saved_going = d.arg_going;
  int saved_delete = d.delete_this_arg;
  bool saved_output = d.this_is_output_file, saved_library = d.this_is_library_file,
       saved_script = d.this_is_linker_script, saved_pipe = d.input_from_pipe;
  const char *saved_subst = d.suffix_subst;
  std::string saved_subst_text = d.suffix_subst_text;
  d.argbuf.clear();
  d.word.clear();
  d.arg_going = false;
  if (run_spec_string(args, soft_matched_part) < 0)
    fatal_error("error in args to spec function %qs", func);
  // A copy, so that a handler can expand further specs through argbuf without disturbing its own
  // arguments.
  std::vector<std::string> words = d.argbuf;
  const char *result = row->func(words);
  d.argbuf = std::move(saved_argbuf);
  d.word = std::move(saved_word);
  d.arg_going = saved_going;
  d.delete_this_arg = saved_delete;
  d.this_is_output_file = saved_output;
  d.this_is_library_file = saved_library;
  d.this_is_linker_script = saved_script;
  d.input_from_pipe = saved_pipe;
  d.suffix_subst_text = saved_subst_text;
  // suffix_subst points into suffix_subst_text, whose storage may have moved, so the pointer is
  // taken afresh after the text is restored and the saved one serves only to tell null from set.
  d.suffix_subst = saved_subst ? d.suffix_subst_text.c_str() : nullptr;
  return result;
}
