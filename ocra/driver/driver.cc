// The driver's run order: start-up, command line, specs, self specs,
// multilib, the informational options, one compilation per input through
// its language's spec, the link step, cleanup and the exit status.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libmoru/instrumented.h"
#include "libmoru/written_file.h"
#include "libdiag/stream_locking.h"
#include "ocra/driver/driver.h"
#include "toolchain_config.h"

// Runs a whole compilation from one shared state object, which is created on the first call here
// and which the other functions read and change in place. driver_main decodes the command line
// into it, layers the spec sources on top of each other, and then applies self specs that may
// rewrite the switches. After the informational options it expands one spec per input and at last
// the link spec, which run the child programs. Failures are added to the diagnostic error count,
// and that count decides whether linking happens, which outputs are removed and what status is
// returned.
driver_state &driver() {
  static driver_state state;
  return state;
}

const char *version_string() { return "1.0.0"; }
const char *package_string() { return "(OCRA) "; }
std::string standard_prefix() { return TOOLCHAIN_INSTALL_PREFIX; }
// This and the two prefixes below end in a slash, so a machine suffix or file name can be appended
// directly; standard_prefix adds none.
std::string standard_exec_prefix() { return standard_prefix() + "/lib/ocra/"; }
std::string standard_libexec_prefix() { return standard_prefix() + "/libexec/ocra/"; }
std::string standard_bindir_prefix() { return standard_prefix() + "/bin/"; }

namespace {

// driver_main applies these in order, after the option defaults, so they also see options which
// the defaults added. The first one rewrites a bare -fdump-final-insns to the form with "=." and
// then removes the bare switch.
constexpr const char *self_specs[] = {
    "%{fdump-final-insns:-fdump-final-insns=.} %<fdump-final-insns",
    "",
    "",
    "%{fopenmp|ftree-parallelize-loops=*: -pthread}",
    "%{ftolk-tm: -pthread}",
    "%{fcilkplus: -pthread}",
};

// Each spec tests for the user's own option first, so a default never competes with it: with
// -mtune=x on the command line the tune row adds nothing. The float row gives way to any of four
// options.
constexpr const char *option_default_specs[][2] = {
    {"cpu", "%{!mcpu=*:-mcpu=%(VALUE)}"},
    {"tune", "%{!mtune=*:-mtune=%(VALUE)}"},
    {"float", "%{!msoft-float:%{!mhard-float:%{!mfpu:%{!mno-fpu:-m%(VALUE)-float}}}}"},
};

// The null entry is a placeholder in the middle, not a terminator; display_help walks the array by
// its size and chooses the text for that slot.
constexpr const char *usage_lines[] = {
    "Options:\n",
    "  -pass-exit-codes         Exit with highest error code from a phase\n",
    "  --help                   Display this information\n",
    "  --target-help            Display target specific command line options\n",
    "  --help={common|optimizers|params|target|warnings|[^]{joined|separate|undocumented}}[,...]\n",
    "                           Display specific types of command line options\n",
    nullptr,  // the "(Use '-v --help' ...)" line, only without -v
    "  --version                Display compiler version information\n",
    "  -dumpspecs               Display all of the built in spec strings\n",
    "  -dumpversion             Display the version of the compiler\n",
    "  -dumpmachine             Display the compiler's target processor\n",
    "  -print-search-dirs       Display the directories in the compiler's search path\n",
    "  -print-libocra-file-name  Display the name of the compiler's companion library\n",
    "  -print-file-name=<lib>   Display the full path to library <lib>\n",
    "  -print-prog-name=<prog>  Display the full path to compiler component <prog>\n",
    "  -print-multiarch         Display the target's normalized TOLK triplet, used as\n            "
    "               a component in the library path\n",
    "  -print-multi-directory   Display the root directory for versions of libocra\n",
    "  -print-multi-lib         Display the mapping between command line options and\n             "
    "              multiple library search directories\n",
    "  -print-multi-os-directory Display the relative path to OS libraries\n",
    "  -print-sysroot           Display the target libraries directory\n",
    "  -print-sysroot-headers-suffix Display the sysroot suffix used to find headers\n",
    "  -Wa,<options>            Pass comma-separated <options> on to the assembler\n",
    "  -Wp,<options>            Pass comma-separated <options> on to the preprocessor\n",
    "  -Wl,<options>            Pass comma-separated <options> on to the linker\n",
    "  -Xassembler <arg>        Pass <arg> on to the assembler\n",
    "  -Xpreprocessor <arg>     Pass <arg> on to the preprocessor\n",
    "  -Xlinker <arg>           Pass <arg> on to the linker\n",
    "  -save-temps              Do not delete intermediate files\n",
    "  -save-temps=<arg>        Do not delete intermediate files\n",
    "  -no-canonical-prefixes   Do not canonicalize paths when building relative\n                 "
    "          prefixes to other ocra components\n",
    "  -pipe                    Use pipes rather than intermediate files\n",
    "  -time                    Time the execution of each subprocess\n",
    "  -specs=<file>            Override built-in specs with the contents of <file>\n",
    "  -std=<standard>          Assume that the input sources are for <standard>\n",
    "  --sysroot=<directory>    Use <directory> as the root directory for headers\n                "
    "           and libraries\n",
    "  -B <directory>           Add <directory> to the compiler's search paths\n",
    "  -v                       Display the programs invoked by the compiler\n",
    "  -###                     Like -v but options quoted and commands not executed\n",
    "  -E                       Preprocess only; do not compile, assemble or link\n",
    "  -S                       Compile only; do not assemble or link\n",
    "  -c                       Compile and assemble, but do not link\n",
    "  -o <file>                Place the output into <file>\n",
    "  -pie                     Create a position independent executable\n",
    "  -shared                  Create a shared library\n",
    "  -x <language>            Specify the language of the following input files\n                "
    "           Permissible languages include: c c++ assembler none\n                           "
    "'none' means revert to the default behavior of\n                           guessing the "
    "language based on the file's extension\n",
};

void display_help() {
  driver_state &d = driver();
  std::string out = "Usage: " + std::string(d.progname) + " [options] file...\n";
  for (const char *line : usage_lines) {
    if (line)
      out += line;
    else if (!d.verbose)
      out += "  (Use '-v --help' to display command line options of sub-processes)\n";
  }
  out +=
      "\nOptions starting with -g, -f, -m, -O, -W, or --param are automatically\n passed on "
      "to the various sub-processes invoked by " +
      std::string(d.progname) +
      ".  In order to pass\n other options on to these processes the -W<letter> options "
      "must be used.\n";
  fputs(out.c_str(), stdout);
}

void set_runtime_specs() {
  driver_state &d = driver();
  // The table has to be filled first, because the helper below changes existing entries and
  // silently passes over a name it does not find.
  init_builtin_specs();
  auto set = [&](const char *name, const std::string &value) {
    for (named_spec &s : d.specs)
      if (s.name == name) {
        s.value = value;
        return;
      }
  };
  set("version", d.compiler_version);
  set("multilib", multilib_select_text());
  set("multilib_matches", multilib_matches_text());
  set("multilib_defaults", "");
  set("multilib_exclusions", "");
  set("multilib_reuse", multilib_reuse_text());
}

bool is_link_word(const input_record &in) { return in.language && strcmp(in.language, "*") == 0; }

// A signal takes precedence over ordinary errors. With -pass-exit-codes the highest child status
// is returned, but at least 1: a greatest_status of 4 gives 4, and 0 still gives 1 because an
// error was reported.
int exit_status() {
  driver_state &d = driver();
  if (d.signal_count) return 2;
  if (diag_errors_seen())
    return d.options.ints[OPTF_pass_exit_codes] ? std::max(d.greatest_status, 1) : 1;
  return 0;
}

// Answers the informational options; true when one was given.
bool answer_print_options() {
  driver_state &d = driver();
  const options_record &o = d.options;
  // The tests run in a fixed order and the first match returns, so when several of these options
  // are given a single one is answered.
  if (o.ints[OPTF_print_search_dirs]) {
    // driver_main has already appended the machine suffix to install_prefix by now, which is why
    // the other branch alone adds it here.
    if (!d.install_prefix.empty())
      printf("install: %s%s\n", d.install_prefix.c_str(), "");
    else
      printf("install: %s%s\n", standard_exec_prefix().c_str(), machine_suffix().c_str());
    printf("programs: %s\n", search_path_string(&d.exec_prefixes, "", false, false).c_str());
    printf("libraries: %s\n", search_path_string(&d.startfile_prefixes, "", false, true).c_str());
    return true;
  }
  if (o.strings[OPTF_print_file_name]) {
    printf("%s\n", find_file(o.strings[OPTF_print_file_name]).c_str());
    return true;
  }
  if (o.strings[OPTF_print_prog_name]) {
    std::string name = o.strings[OPTF_print_prog_name];
    // The chosen linker's suffix is joined to the name: a use_ld of ".x" turns "ld" into "ld.x". A
    // program not found on the prefixes is printed by its bare name.
    if (d.use_ld && name == "ld") name += d.use_ld;
    std::string found = search_file(&d.exec_prefixes, name.c_str(), X_OK, false);
    printf("%s\n", found.empty() ? name.c_str() : found.c_str());
    return true;
  }
  if (o.ints[OPTF_print_multi_lib]) {
    print_multilib_table();
    return true;
  }
  if (o.ints[OPTF_print_multi_directory]) {
    printf("%s\n", d.multilib_dir.empty() ? "." : d.multilib_dir.c_str());
    return true;
  }
  if (o.ints[OPTF_print_multiarch]) {
    printf("%s\n", d.multiarch_dir.c_str());
    return true;
  }
  if (o.ints[OPTF_print_sysroot]) {
    // Without a sysroot nothing is printed, yet the option still counts as answered and the run
    // ends.
    if (d.sysroot_set) printf("%s%s\n", d.sysroot.c_str(), d.target_sysroot_suffix.c_str());
    return true;
  }
  if (o.ints[OPTF_print_multi_os_directory]) {
    printf("%s\n", d.multilib_os_dir.empty() ? "." : d.multilib_os_dir.c_str());
    return true;
  }
  if (o.ints[OPTF_print_sysroot_headers_suffix]) {
    // An empty or undefined spec here ends the run with an error instead of printing an empty
    // line.
    if (*spec_value("sysroot_hdrs_suffix_spec")) {
      printf("%s\n", d.target_sysroot_hdrs_suffix.c_str());
      return true;
    }
    fatal_error("not configured with sysroot headers suffix");
  }
  return false;
}

// One word of a spec expansion that must give at most one word.
void expand_suffix_spec(const char *name, const char *message, std::string *out) {
  driver_state &d = driver();
  const char *spec = spec_value(name);
  if (!*spec || d.options.ints[OPTF_no_sysroot_suffix]) return;
  // The pointer leads into the spec table, so the text is copied before an expansion that could
  // change the table.
  std::string text = spec;
  // The expansion leaves its words in the shared argbuf. With no words or a failed expansion, the
  // caller's string keeps its old value.
  if (run_spec_string(text.c_str(), nullptr) == 0) {
    if (d.argbuf.size() > 1)
      diag_error("%s", message);
    else if (d.argbuf.size() == 1)
      *out = d.argbuf[0];
  }
}

// Builds the two compare-debug switch tables: the first compilation's, and
// the second's, which compiles to assembly without output or dependency
// options and with the compare-debug options added.
void set_up_compare_debug() {
  driver_state &d = driver();
  if (!d.compare_debug) return;
  // The sign of compare_debug tells the two compilations apart while the self spec is expanded: as
  // set for the first, negated for the second. The untouched switches are parked in slot 1 during
  // the first expansion, so that the second starts from the same list and not from the first one's
  // result.
  if (!d.compare_debug_second) {
    d.debug_check_switches[1] = d.switches;
    apply_self_spec("%:compare-debug-self-opt()");
    d.debug_check_switches[0] = std::move(d.switches);
    d.switches = std::move(d.debug_check_switches[1]);
  }
  // Temporary-file saving is off while the second set of options is worked out, and restored right
  // after.
  int saved_save_temps = d.save_temps_flag;
  d.save_temps_flag = 0;
  d.compare_debug = -d.compare_debug;
  apply_self_spec("%:compare-debug-self-opt()");
  d.save_temps_flag = saved_save_temps;
  // When this run is itself the second compilation, the block is skipped: the sign stays negated
  // and the rewritten switches stay in use. Otherwise the sign is turned back and the run goes on
  // with the first table.
  if (!d.compare_debug_second) {
    d.debug_check_switches[1] = std::move(d.switches);
    d.compare_debug = -d.compare_debug;
    d.switches = d.debug_check_switches[0];
  }
}

// Byte-for-byte comparison of two files of the same length, whose
// descriptors it takes over: mapped when possible, else read through
// buffered streams.
bool same_contents(int fd0, int fd1, size_t length) {
  // mmap rejects a length of zero, so empty files skip the mapping and count as equal. The second
  // file is mapped only if the first was, which leaves one mapping at most to undo before the
  // fallback.
  void *m0 = length ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd0, 0) : MAP_FAILED;
  void *m1 = m0 != MAP_FAILED ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd1, 0) : MAP_FAILED;
  if (length == 0 || m1 != MAP_FAILED) {
    bool same = length == 0 || memcmp(m0, m1, length) == 0;
    if (length) {
      munmap(m0, length);
      munmap(m1, length);
    }
    close(fd0);
    close(fd1);
    return same;
  }
  if (m0 != MAP_FAILED) munmap(m0, length);
  FILE *f0 = fdopen_nolock(fd0, "rb");
  FILE *f1 = fdopen_nolock(fd1, "rb");
  int a = 0, b = 0;
  if (f0 && f1) {
    do {
      a = getc_unlocked(f0);
      b = getc_unlocked(f1);
    } while (a == b && a != EOF);
  }
  // The loop ends at the first difference or when both streams end together, so equal last values
  // mean equal contents. If one stream ends early, EOF is compared with a byte and the files
  // differ.
  bool same = f0 && f1 && a == b;
  // fclose closes the descriptor as well; a direct close is needed only where no stream could be
  // made. Either way each descriptor is closed once.
  if (f0)
    fclose(f0);
  else
    close(fd0);
  if (f1)
    fclose(f1);
  else
    close(fd1);
  return same;
}

// Compares the final-insns dumps of the two compilations; false on a
// difference or when one cannot be read.
bool compare_final_insns_dumps(const char *input) {
  driver_state &d = driver();
  const std::string *names[2] = {&d.debug_check_temp_file[0], &d.debug_check_temp_file[1]};
  struct stat st[2];
  for (int i = 0; i < 2; i++)
    if (stat(names[i]->c_str(), &st[i]) != 0 || !S_ISREG(st[i].st_mode)) {
      diag_error("%s: could not determine length of compare-debug file %s", input,
                 names[i]->c_str());
      return false;
    }
  // same_contents maps both files with a single length, so unequal sizes must be ruled out before
  // it is called.
  if (st[0].st_size != st[1].st_size) {
    diag_error("%s: -fcompare-debug failure (length)", input);
    return false;
  }
  int fd0 = open(names[0]->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd0 < 0) {
    diag_error("%s: could not open compare-debug file %s", input, names[0]->c_str());
    return false;
  }
  int fd1 = open(names[1]->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd1 < 0) {
    close(fd0);
    diag_error("%s: could not open compare-debug file %s", input, names[1]->c_str());
    return false;
  }
  // Duplicates, so that the comparison may hand them to streams.
  bool same = same_contents(dup(fd0), dup(fd1), static_cast<size_t>(st[0].st_size));
  close(fd0);
  close(fd1);
  if (!same) diag_error("%s: -fcompare-debug failure", input);
  return same;
}

// The second compilation of an input and the comparison of the dumps;
// false when either fails.
bool recompile_and_compare(const compiler_entry *c, const char *input) {
  driver_state &d = driver();
  if (d.verbose) diag_note(UNKNOWN_LOCATION, "recompiling with -fcompare-debug");
  // The negated sign marks the second compilation for the specs that run below, as in
  // set_up_compare_debug.
  d.compare_debug = -d.compare_debug;
  std::vector<saved_switch> first = std::move(d.switches);
  d.switches = d.debug_check_switches[1];
  int value = run_compiler_spec(c->spec);
  // The second table is stored back as the run left it, for the next input. The first table and
  // the sign are restored before the result is looked at, so a failed run leaves the state in
  // order too.
  d.debug_check_switches[1] = std::move(d.switches);
  d.switches = std::move(first);
  d.compare_debug = -d.compare_debug;
  if (value < 0) {
    diag_error("during -fcompare-debug recompilation");
    return false;
  }
  // Two different names are required: comparing a dump with itself would succeed whatever the
  // second compilation produced.
  if (d.debug_check_temp_file[0].empty() || d.debug_check_temp_file[1].empty() ||
      d.debug_check_temp_file[0] == d.debug_check_temp_file[1])
    internal_abort(__FILE__, __LINE__, "recompile_and_compare");
  if (d.verbose) diag_note(UNKNOWN_LOCATION, "comparing final insns dumps");
  return compare_final_insns_dumps(input);
}

// The files of the command line the run reads: every input but linker
// words (-l, -Wl) and standard input.
std::vector<std::string> files_read() {
  std::vector<std::string> names;
  for (const input_record &in : driver().infiles)
    if (!is_link_word(in) && in.name != "-") names.push_back(in.name);
  return names;
}

// The name a dependency option derives from the output or the input:
// its suffix replaced by ".d".
std::string dependency_name(const std::string &from) {
  size_t slash = from.rfind('/');
  size_t dot = from.rfind('.');
  // A dot inside a directory name is no suffix: "a.b/foo" gives "a.b/foo.d", while "a.b/foo.o"
  // gives "a.b/foo.d" by replacement.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return from + ".d";
  return from.substr(0, dot) + ".d";
}

// Every file the run is asked to write (the output, dependency files) is
// checked against every input before any child runs: a clash is an error
// naming both, and nothing is touched.
void refuse_outputs_over_inputs() {
  driver_state &d = driver();
  std::vector<std::string> inputs = files_read();
  std::vector<std::string> outputs;
  const std::string *output = nullptr;
  bool make_deps = false;
  for (const saved_switch &sw : d.switches) {
    // Later switches overwrite the pointer, so the last -o counts. It points into the switch
    // table, which this function does not change.
    if (sw.text == "o" && !sw.args.empty()) output = &sw.args[0];
    if (sw.text == "MD" || sw.text == "MMD") make_deps = true;
    if (sw.text == "MF" && !sw.args.empty()) outputs.push_back(sw.args[0]);
    // The joined form carries its file name in the switch text: "MFdeps.d" yields "deps.d".
    if (sw.text.size() > 2 && sw.text.compare(0, 2, "MF") == 0)
      outputs.push_back(sw.text.substr(2));
  }
  if (output) outputs.push_back(*output);
  if (make_deps) {
    if (output) {
      outputs.push_back(dependency_name(*output));
    } else {
      // Without -o the derived name drops the input's directory: "src/a.c" is checked as "a.d" in
      // the current directory.
      for (const std::string &in : inputs) {
        size_t slash = in.rfind('/');
        outputs.push_back(dependency_name(slash == std::string::npos ? in : in.substr(slash + 1)));
      }
    }
  }
  for (const std::string &out : outputs)
    if (const std::string *in = output_clashes_with(out.c_str(), inputs))
      fatal_error("input file %qs is the same as output file %qs", in->c_str(), out.c_str());
  // A driver run by another starts its own list.
  d.written_files.clear();
  unsetenv(written_files_variable);
  for (const std::string &out : outputs) note_written_file(out);
}

}  // namespace

// Each name is preceded by its length, so names holding blanks or colons can still be told apart:
// "a.o" and "b:c" give "3:a.o3:b:c". The variable is rewritten with the full list each time, and
// children started afterwards inherit it.
void note_written_file(const std::string &name) {
  driver_state &d = driver();
  d.written_files += std::to_string(name.size()) + ':' + name;
  setenv(written_files_variable, d.written_files.c_str(), 1);
}

// Inputs are compared through same_file and not as text. Linker words are left out because they do
// not name files to compile.
bool is_run_input(const char *name) {
  for (const input_record &in : driver().infiles)
    if (!is_link_word(in) && same_file(in.name.c_str(), name)) return true;
  return false;
}

int driver_main(int argc, char **argv) {
  driver_state &d = driver();
  const char *slash = strrchr(argv[0], '/');
  d.progname = slash ? slash + 1 : argv[0];
  d.argv0 = argv[0];
  global_diag_context.program_name = d.progname;
  global_diag_context.bug_report_url = TOOLCHAIN_BUG_URL;
  init_diagnostic_context(&global_diag_context, 0);
  global_diag_context.backtrace = diag_print_backtrace;

  char **old_argv = argv;
  expand_response_files(&argc, &argv);
  // A changed pointer is the sign that response files were expanded into a new vector.
  if (argv != old_argv) {
    d.response_file_seen = true;
    // The expanded words live as long as the run; freed at exit.
    static std::unique_ptr<char *, void (*)(char **)> expanded(nullptr, free_argument_vector);
    expanded.reset(argv);
  }

  std::vector<decoded_option> decoded =
      decode_command_line(argc, const_cast<const char *const *>(argv), CL_DRIVER);

  // Registered before the command line is processed, so that later calls of exit remove temporary
  // files as well.
  if (atexit(remove_temp_files) != 0) fatal_error("atexit failed");
  // An ignored SIGCHLD is inherited across exec and would let children vanish before their status
  // could be collected.
  signal(SIGCHLD, SIG_DFL);
  struct rlimit rlim;
  // Children inherit the stack limit. With a scale of 1, a soft limit of 8 MiB is raised to 64
  // MiB, or to the hard limit if that is lower, such as 32 MiB. An unlimited or larger soft limit
  // is left alone.
  const rlim_t child_stack = rlim_t(64) * 1024 * 1024 * moru_stack_scale;
  if (getrlimit(RLIMIT_STACK, &rlim) == 0 && rlim.rlim_cur != RLIM_INFINITY &&
      rlim.rlim_cur < child_stack) {
    rlim.rlim_cur = std::min<rlim_t>(child_stack, rlim.rlim_max);
    setrlimit(RLIMIT_STACK, &rlim);
  }

  process_command(decoded);
  copy_builtin_compilers();

  // The specs.
  std::string specs_file = search_file(&d.startfile_prefixes, "specs", R_OK, true);
  // A result that is just the bare name "specs" is not taken as a main specs file. Once a main
  // file defines a named spec, the built-in target specs are no longer added, because the table
  // then counts as initialised.
  if (!specs_file.empty() && specs_file != "specs") {
    read_spec_file(specs_file.c_str(), true, false);
  } else {
    init_builtin_specs();
  }
  set_runtime_specs();
  std::string standard_specs = standard_exec_prefix() + short_machine_suffix() + "specs";
  if (access(standard_specs.c_str(), R_OK) == 0)
    read_spec_file(standard_specs.c_str(), true, false);

  for (const auto &od : option_default_specs) apply_option_default(od[0], od[1]);
  for (const char *s : self_specs) apply_self_spec(s);

  expand_suffix_spec("sysroot_suffix_spec",
                     "spec failure: more than one arg to SYSROOT_SUFFIX_SPEC",
                     &d.target_sysroot_suffix);
  if (d.sysroot_set) {
    // The new text is built in full before define_spec replaces the old value. It starts with '%',
    // so it is not taken as an append.
    std::string link = std::string("%(sysroot_spec) ") + spec_value("link");
    define_spec("link", link.c_str(), false);
  }
  expand_suffix_spec("sysroot_hdrs_suffix_spec",
                     "spec failure: more than one arg to SYSROOT_HEADERS_SUFFIX_SPEC",
                     &d.target_sysroot_hdrs_suffix);
  const char *sfp = spec_value("startfile_prefix_spec");
  if (*sfp && run_spec_string(sfp, nullptr) == 0) {
    // argbuf is shared by later expansions, so the loop works on a copy of the words.
    std::vector<std::string> words = d.argbuf;
    for (const std::string &w : words)
      add_system_prefix(&d.startfile_prefixes, w.c_str(), "BINUTILS", 1, 0, false);
  } else if (d.sysroot_set) {
    add_system_prefix(&d.startfile_prefixes, "/lib/", "SYSTEM_PREFIX", 1, 0, true);
    add_system_prefix(&d.startfile_prefixes, "/usr/lib/", "SYSTEM_PREFIX", 1, 0, true);
  }
  // User files are read after the prefixes above were added, so the search covers those too. They
  // may use the % commands, and their specs are marked as the user's.
  for (const std::string &f : d.user_specs_files) {
    std::string found = search_file(&d.startfile_prefixes, f.c_str(), R_OK, true);
    read_spec_file(found.empty() ? f.c_str() : found.c_str(), false, true);
  }
  {
    // The values are collected first, so that a self spec which changes the table cannot disturb
    // the walk over it.
    std::vector<std::string> selfs;
    for (const named_spec &s : d.specs)
      if (s.name == "self_spec") selfs.push_back(s.value);
    for (const std::string &s : selfs) apply_self_spec(s.c_str());
  }
  // This has to follow the self specs, since it copies the switch list and changes made afterwards
  // would miss the second table.
  set_up_compare_debug();
  if (!d.install_prefix.empty()) d.install_prefix += machine_suffix();
  validate_all_switches();
  select_multilib();
  export_setting(std::string("COLLECT_OCRA=") + d.argv0);

  if (!d.have_c) {
    std::string lto = search_file(&d.exec_prefixes, "quillet", X_OK, false);
    if (!lto.empty()) {
      std::string escaped;
      for (char c : lto) {
        if (c == ' ' || c == '\t') escaped += '\\';
        escaped += c;
      }
      define_spec("quillet", escaped.c_str(), false);
      export_setting("COLLECT_QUILLET=" + escaped);
    }
  }
  for (const saved_switch &sw : d.switches)
    if (!sw.validated) diag_error("unrecognized command line option %<-%s%>", sw.text.c_str());

  if (answer_print_options()) return 0;

  if (d.print_help_list) {
    display_help();
    // With -v the run goes on after the driver's own help so that the sub-processes can show
    // theirs. The flush below puts the driver's text ahead of their output.
    if (!d.verbose) {
      printf("\nFor bug reporting instructions, please see:\n");
      printf("%s.\n", TOOLCHAIN_BUG_URL);
      return 0;
    }
    printf("\n");
    fflush(stdout);
  }
  if (d.print_version) {
    printf("%s %s%s\n", d.progname, package_string(), version_string());
    printf("Copyright (C) the OCRA developers.\n");
    printf("This is free software; see the source for copying conditions.\n\n");
    if (!d.verbose) return 0;
    printf("\n");
    fflush(stdout);
  }
  if (d.verbose) {
    print_notice(stderr, "Target: %s\n", spec_machine);
    print_notice(stderr, "Configured with: %s\n", "cmake (toolchain build)");
    print_notice(stderr, "Thread model: %s\n", "rtems");
    std::string vspec = spec_value("version");
    // The two differ when a specs file has redefined the version, and the message then names both.
    if (vspec == d.compiler_version)
      print_notice(stderr, "ocra version %s %s\n", version_string(), package_string());
    else
      print_notice(stderr, "ocra driver version %s %sexecuting ocra version %s\n", version_string(),
                   package_string(), vspec.c_str());
    // Asking for -v alone is a complete request; without this return the next check would end it
    // as an error.
    if (d.infiles.empty()) return 0;
  }

  // Libraries the driver added itself are in the list too, so equal counts mean the user named no
  // input.
  if (static_cast<int>(d.infiles.size()) == d.added_libraries) fatal_error("no input files");
  if (diag_errors_seen()) return exit_status();
  refuse_outputs_over_inputs();

  d.outfiles.assign(d.infiles.size() + lang_specific_extra_outfiles, std::string());
  d.explicit_link_files.assign(d.infiles.size(), false);
  for (size_t i = 0; i < d.infiles.size(); i++) d.outfiles[i] = d.infiles[i].name;
  d.combine_inputs = d.have_o || d.have_fwpa;

  // First pass: each input's compiler row.
  int n_valid = 0;
  for (size_t i = 0; i < d.infiles.size(); i++) {
    input_record &in = d.infiles[i];
    const compiler_entry *c = find_compiler_for_input(in.name.c_str(), in.name.size(), in.language);
    // A single row that cannot take several inputs at once turns combining off for the whole run.
    if (c && !c->combinable) d.combine_inputs = false;
    if (c) {
      n_valid++;
      // Both branches give the input its row; the difference is whether input_file_compiler moves
      // on to it.
      if (d.input_file_compiler && d.input_file_compiler != c && in.language &&
          strcmp(in.language, "*") != 0) {
        in.incompiler = c;
      } else {
        d.input_file_compiler = c;
        in.incompiler = c;
      }
    } else {
      // An input without a row goes to the linker if it has no language or is a linker word. One
      // whose named language was not found does not.
      d.explicit_link_files[i] = !(in.language && !is_link_word(in));
      in.incompiler = nullptr;
    }
    in.compiled = false;
    in.preprocessed = false;
  }
  // With -o, combining starts out allowed, so this fires when several inputs have rows and one of
  // those rows ruled it out.
  if (!d.combine_inputs && d.have_c && d.have_o && n_valid > 1)
    fatal_error("cannot specify -o with -c, -S or -E with multiple files");

  for (size_t i = 0; i < d.infiles.size(); i++) {
    d.input_file_number = static_cast<int>(i);
    set_input(d.infiles[i].name.c_str());
    // An input already handled together with an earlier one is not compiled again.
    if (d.infiles[i].compiled) continue;
    d.outfiles[i] = d.infiles[i].name;
    const compiler_entry *c = find_compiler_for_input(
        d.infiles[i].name.c_str(), d.infiles[i].name.size(), d.infiles[i].language);
    d.input_file_compiler = c;
    bool failed = false;
    if (c) {
      // A spec starting with '#' marks a language without a compiler here; the text after the sign
      // is its name for the message.
      if (c->spec[0] == '#') {
        diag_error("%s: %s compiler not installed on this system", d.infiles[i].name.c_str(),
                   c->spec + 1);
        failed = true;
      } else {
        // Cleared so that the check after the run sees only a dump name set for this input.
        d.debug_check_temp_file[0].clear();
        d.debug_check_temp_file[1].clear();
        int value = run_compiler_spec(c->spec);
        d.infiles[i].compiled = true;
        if (value < 0) failed = true;
        if (!failed && d.compare_debug > 0 && !d.debug_check_temp_file[0].empty() &&
            !recompile_and_compare(c, d.infiles[i].name.c_str()))
          failed = true;
        d.debug_check_temp_file[0].clear();
        d.debug_check_temp_file[1].clear();
      }
    } else {
      d.explicit_link_files[i] = true;
    }
    // A failed input is counted and its outputs removed, but the loop goes on, so one run reports
    // the errors of the other inputs too.
    if (failed) {
      remove_failure_files();
      global_diag_context.counters[DIAG_ERROR]++;
    }
    // Emptying the queue after each input keeps a later failure from deleting the outputs of an
    // input that succeeded.
    clear_failure_queue();
  }

  // %b in the link spec names the first compiled input.
  for (size_t i = 0; i < d.infiles.size(); i++)
    if (d.infiles[i].incompiler || (d.infiles[i].language && !is_link_word(d.infiles[i]))) {
      set_input(d.infiles[i].name.c_str());
      break;
    }
  if (!diag_errors_seen()) {
    // The index moves one past the last input, where the extra slots of outfiles begin.
    d.input_file_number = static_cast<int>(d.infiles.size());
    if (lang_specific_pre_link()) global_diag_context.counters[DIAG_ERROR]++;
  }
  int num_linker_inputs = 0;
  for (size_t i = 0; i < d.infiles.size(); i++)
    if (d.explicit_link_files[i] || !d.outfiles[i].empty()) num_linker_inputs++;

  bool linker_was_run = false;
  if (num_linker_inputs > 0 && !diag_errors_seen() && d.print_subprocess_help < 2) {
    // The link spec may expand to no command at all; comparing this count afterwards shows whether
    // a program was really started.
    int before = d.execution_count;
    if (!d.have_c) {
      if (search_file(&d.exec_prefixes, "varnix", X_OK, false).empty())
        define_spec("linker", "ld", false);
      define_spec("lto_ocra", d.argv0, false);
    }
    std::string cpath = search_path_string(&d.exec_prefixes, "COMPILER_PATH", true, false);
    export_setting(cpath);
    std::string lpath = search_path_string(&d.startfile_prefixes, "LIBRARY_PATH", true, true);
    export_setting(lpath);
    if (d.print_subprocess_help == 1) {
      printf("\nLinker options\n==============\n\n");
      printf("Use \"-Wl,OPTION\" to pass \"OPTION\" to the linker.\n\n");
      fflush(stdout);
    }
    // The command is copied, so the text being expanded does not depend on the shared state
    // staying unchanged.
    std::string link = d.link_command_spec;
    int value = run_compiler_spec(link.c_str());
    // A failed link makes the error count at least 1 and does not add to errors already reported.
    if (value < 0)
      global_diag_context.counters[DIAG_ERROR] =
          std::max(global_diag_context.counters[DIAG_ERROR], 1);
    linker_was_run = before != d.execution_count;
  }
  // An object file given where no link took place would otherwise be ignored silently. Linker
  // words such as libraries are not reported.
  if (!linker_was_run && !diag_errors_seen()) {
    for (size_t i = 0; i < d.infiles.size(); i++)
      if (d.explicit_link_files[i] && !is_link_word(d.infiles[i]))
        diag_warning(0, "%s: linker input file unused because linking not done",
                     d.outfiles[i].c_str());
  }
  // This comes before the status is computed and removes what a failed link left behind; temporary
  // files go in either case.
  if (diag_errors_seen()) remove_failure_files();
  remove_temp_files();
  if (d.print_help_list) {
    printf("\nFor bug reporting instructions, please see:\n");
    printf("%s\n", TOOLCHAIN_BUG_URL);
  }
  return exit_status();
}
