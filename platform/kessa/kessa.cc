// A stand-in for the compiler proper, for tests of the driver: it accepts
// the command lines the driver's specs build, preprocesses (-E) with the
// preprocessor library and otherwise has clang write the SPARC assembly.
// Installed as kessa (C) and kessaplus (C++).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "libcpp/cpplib.h"
#include "libmoru/argv.h"
#include "libcpp/pp_output.h"
#include "ocra/diag/diagnostic.h"

namespace {

struct invocation {
  std::string prog;
  bool preprocess = false;
  bool line_markers = true;
  bool keep_comments = false;
  bool preprocessed = false;
  bool help = false;
  bool version = false;
  bool quiet = false;
  int deps_style = 0;
  std::string output;
  // The stand-in's final-insns dump is the preprocessed text without line
  // markers: it changes with the code compiled, not with -g.
  std::string final_insns_dump;
  // Character sets and identifiers for the preprocessor (also passed to clang).
  std::string input_charset, exec_charset, wide_exec_charset;
  bool extended_identifiers = false;
  int track_macro_expansion = -1;  // -1: the library's default
  std::string input;
  std::vector<std::pair<char, std::string>> definitions;
  std::vector<std::string> include_dirs;
  std::vector<std::string> clang_args;  // passed on when compiling
};

bool starts_with(const std::string &s, const char *p) { return s.compare(0, strlen(p), p) == 0; }

[[noreturn]] void refuse(const std::string &prog, const std::string &arg) {
  fprintf(stderr, "%s: unrecognized option '%s'\n", prog.c_str(), arg.c_str());
  exit(1);
}

// clang knows no V7 CPU: V7 is the generic SPARC, or the LEON3, without the
// multiply and divide instructions.
std::vector<std::string> map_cpu(const std::string &arg) {
  std::vector<std::string> soft = {"-Xclang", "-target-feature", "-Xclang", "+soft-mul-div"};
  if (arg == "-mcpu=v7") return soft;
  if (arg == "-mcpu=leon3v7") {
    soft.insert(soft.begin(), "-mcpu=leon3");
    return soft;
  }
  return {arg};
}

invocation parse(int argc, char **argv) {
  invocation inv;
  const char *slash = strrchr(argv[0], '/');
  inv.prog = slash ? slash + 1 : argv[0];
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto operand = [&](size_t skip) -> std::string {
      if (a.size() > skip) return a.substr(skip);
      if (i + 1 >= argc) refuse(inv.prog, a);
      return argv[++i];
    };
    if (a == "-quiet" || a == "-version" || a == "-v" || a == "-w" || a == "-undef" || a == "-p" ||
        a == "-nostdinc" || starts_with(a, "-pedantic") || a == "-dD") {
      if (a == "-w") inv.clang_args.push_back(a);
    } else if (a == "-dumpbase" || a == "-auxbase" || a == "-auxbase-strip" || a == "-iprefix" ||
               a == "-imultilib") {
      operand(a.size());
    } else if (a == "-E") {
      inv.preprocess = true;
    } else if (a == "-P") {
      inv.line_markers = false;
    } else if (a == "-C" || a == "-CC") {
      inv.keep_comments = true;
    } else if (a == "-fpreprocessed") {
      inv.preprocessed = true;
    } else if (a == "-M") {
      inv.deps_style = 2;
    } else if (a == "-MM") {
      inv.deps_style = 1;
    } else if (starts_with(a, "-M")) {
      if (a == "-MF" || a == "-MT" || a == "-MQ") operand(a.size());
    } else if (starts_with(a, "-D") || starts_with(a, "-U")) {
      inv.definitions.push_back({a[1], operand(2)});
    } else if (starts_with(a, "-I")) {
      inv.include_dirs.push_back(operand(2));
    } else if (a == "-isystem") {
      inv.include_dirs.push_back(operand(a.size()));
    } else if (a == "-o") {
      inv.output = operand(2);
    } else if (a == "--help") {
      inv.help = true;
    } else if (a == "--version") {
      inv.version = true;
    } else if (starts_with(a, "-m")) {
      // Options of the run-time variant only (user mode) mean nothing to
      // the code generator.
      if (a == "-mno-fpu")
        inv.clang_args.push_back("-msoft-float");
      else if (a != "-muser-mode")
        for (const std::string &w : map_cpu(a)) inv.clang_args.push_back(w);
    } else if (starts_with(a, "-finput-charset=") || starts_with(a, "-fexec-charset=") ||
               starts_with(a, "-fwide-exec-charset=") || a == "-fextended-identifiers") {
      std::string value = a.substr(a.find('=') + 1);
      if (starts_with(a, "-finput-charset="))
        inv.input_charset = value;
      else if (starts_with(a, "-fexec-charset="))
        inv.exec_charset = value;
      else if (starts_with(a, "-fwide-exec-charset="))
        inv.wide_exec_charset = value;
      else
        inv.extended_identifiers = true;
      inv.clang_args.push_back(a);
    } else if (starts_with(a, "-ftrack-macro-expansion")) {
      // Preprocessing only: -ftrack-macro-expansion is level 2.
      size_t eq = a.find('=');
      inv.track_macro_expansion = eq == std::string::npos ? 2 : atoi(a.c_str() + eq + 1);
    } else if (starts_with(a, "-fdump-final-insns=")) {
      inv.final_insns_dump = a.substr(strlen("-fdump-final-insns="));
    } else if (starts_with(a, "-frandom-seed=") || a == "-fcompare-debug-second" ||
               starts_with(a, "-fcompare-debug=")) {
      // Only the compare-debug machinery of the driver needs these.
    } else if (starts_with(a, "-g") || starts_with(a, "-O") || starts_with(a, "-W") ||
               starts_with(a, "-f") || starts_with(a, "-std=")) {
      inv.clang_args.push_back(a);
    } else if (a == "-" || a[0] != '-') {
      if (!inv.input.empty()) refuse(inv.prog, a);
      inv.input = a;
    } else {
      refuse(inv.prog, a);
    }
  }
  return inv;
}

int preprocess(const invocation &inv) {
  global_diag_context.program_name = inv.prog.c_str();
  init_diagnostic_context(&global_diag_context, 0);
  FILE *out = stdout;
  // Through a temporary, renamed only when the name is none of the files read.
  pp_output_file named;
  if (!inv.output.empty()) {
    out = named.open(inv.output.c_str());
    if (!out) {
      fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), inv.output.c_str(), strerror(errno));
      return 1;
    }
  }
  line_maps table;
  line_maps_init(&table);
  global_diag_context.line_table = &table;
  cpp_language language = inv.prog == "kessaplus" ? LANG_EXT_CXX11 : LANG_EXT_C11;
  cpp_preprocessor *pfile = cpp_new_preprocessor(language, nullptr, &table);
  cpp_settings *settings = cpp_settings_of(pfile);
  settings->discard_comments = !inv.keep_comments;
  if (!inv.input_charset.empty()) settings->input_charset = inv.input_charset.c_str();
  if (!inv.exec_charset.empty()) settings->narrow_charset = inv.exec_charset.c_str();
  if (!inv.wide_exec_charset.empty()) settings->wide_charset = inv.wide_exec_charset.c_str();
  if (inv.extended_identifiers) settings->extended_identifiers = 1;
  if (inv.track_macro_expansion >= 0)
    settings->track_macro_expansion =
        uint8_t(inv.track_macro_expansion > 2 ? 2 : inv.track_macro_expansion);
  settings->deps_style = inv.deps_style;
  pp_output_options options;
  options.line_markers = inv.line_markers;
  options.quiet_diagnostics = inv.quiet;
  pp_output output(pfile, out, options);
  output.discarding = inv.deps_style != 0;
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  std::vector<std::unique_ptr<cpp_search_dir>> dirs;
  for (const std::string &dir : inv.include_dirs) {
    dirs.emplace_back(new cpp_search_dir());
    dirs.back()->name = const_cast<char *>(dir.c_str());
    if (dirs.size() > 1) dirs[dirs.size() - 2]->next = dirs.back().get();
  }
  if (!dirs.empty()) cpp_set_search_chains(pfile, dirs.front().get(), dirs.front().get(), 0);
  cpp_define_standard_macros(pfile, 1);
  for (const auto &d : inv.definitions) {
    if (d.first == 'D')
      cpp_define_text(pfile, d.second.c_str());
    else
      cpp_undefine_text(pfile, d.second.c_str());
  }
  const char *input = inv.input.empty() ? "-" : inv.input.c_str();
  if (cpp_open_main_file(pfile, input) == nullptr) {
    cpp_delete_preprocessor(pfile);
    return 1;
  }
  if (inv.deps_style)
    pp_output_discard(&output);
  else
    pp_output_scan(&output);
  pp_output_finish(&output);
  cpp_finish_run(pfile, inv.deps_style ? out : nullptr);
  bool written = out == stdout || diag_errors_seen() || named.commit(pfile);
  if (!written && !diag_errors_seen())
    fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), inv.output.c_str(), strerror(errno));
  cpp_delete_preprocessor(pfile);
  if (!written) return 1;
  fflush(stdout);
  return diag_errors_seen() ? 1 : 0;
}

// clang from PATH, or the one KESSA_CLANG names.
std::string find_clang() {
  if (const char *named = getenv("KESSA_CLANG")) return access(named, X_OK) == 0 ? named : "";
  const char *path = getenv("PATH");
  if (!path) return "";
  std::string all = path;
  size_t start = 0;
  for (size_t i = 0; i <= all.size(); i++) {
    if (i == all.size() || all[i] == ':') {
      std::string candidate = all.substr(start, i - start) + "/clang";
      if (i > start && access(candidate.c_str(), X_OK) == 0) return candidate;
      start = i + 1;
    }
  }
  return "";
}

int compile(const invocation &inv) {
  std::string clang = find_clang();
  if (clang.empty()) {
    fprintf(stderr, "%s: clang not found\n", inv.prog.c_str());
    return 1;
  }
  std::vector<std::string> args = {
      clang,          "--target=sparc-unknown-elf", "-fintegrated-as", "-nostdinc", "-S",
      "-fno-addrsig", "-fno-dwarf-directory-asm"};
  if (inv.preprocessed)
    args.insert(args.end(), {"-x", inv.prog == "kessaplus" ? "c++-cpp-output" : "cpp-output"});
  else if (inv.prog == "kessaplus")
    args.insert(args.end(), {"-x", "c++"});
  for (const auto &d : inv.definitions) args.push_back(std::string("-") + d.first + d.second);
  for (const std::string &dir : inv.include_dirs) args.push_back("-I" + dir);
  // Any debug option asks for DWARF 4, the version the readers know.
  bool debug = false;
  for (const std::string &a : inv.clang_args) {
    if (a == "-gtoggle") {
      debug = !debug;
      continue;
    }
    if (starts_with(a, "-g")) {
      debug = a != "-g0";
      continue;
    }
    args.push_back(a);
  }
  if (debug) args.push_back("-gdwarf-4");
  args.push_back(inv.input.empty() ? "-" : inv.input);
  args.push_back("-o");
  args.push_back(inv.output.empty() ? "-" : inv.output);
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    perror(inv.prog.c_str());
    return 1;
  }
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return 1;
  return WIFEXITED(status) ? (WEXITSTATUS(status) == 0 ? 0 : 1) : 1;
}

}  // namespace

int main(int argc, char **argv) {
  // Tests make the stand-in die of a chosen signal.
  if (const char *sig = getenv("KESSA_STANDIN_SIGNAL")) {
    int n = atoi(sig);
    if (n > 0) {
      signal(n, SIG_DFL);
      raise(n);
    }
  }
  // The driver hands a long command line over in a response file.
  char **given = argv;
  expand_response_files(&argc, &argv);
  std::unique_ptr<char *, void (*)(char **)> expanded(argv != given ? argv : nullptr,
                                                      free_argument_vector);
  invocation inv = parse(argc, argv);
  if (inv.help || inv.version) {
    if (inv.version) printf("%s (stand-in compiler proper) 1.0.0\n", inv.prog.c_str());
    if (inv.help) printf("Usage: %s [options] file\n", inv.prog.c_str());
    return 0;
  }
  if (inv.preprocess || inv.deps_style) return preprocess(inv);
  if (!inv.final_insns_dump.empty()) {
    invocation dump = inv;
    dump.output = inv.final_insns_dump;
    dump.line_markers = false;
    dump.quiet = true;
    if (preprocess(dump) != 0) return 1;
  }
  return compile(inv);
}
