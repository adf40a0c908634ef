// A stand-in for the compiler proper, for tests of the driver: it accepts
// the command lines the driver's specs build, preprocesses (-E) with the
// preprocessor library and otherwise has clang write the SPARC assembly.
// Installed as kessa (C) and kessaplus (C++).
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <pthread.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "libcpp/cpplib.h"
#include "platform/kessa/target_macros.h"
#include "libmoru/argv.h"
#include "libmoru/instrumented.h"
#include "libmoru/pex_start.h"
#include "libmoru/signal_cleanup.h"
#include "platform/kessa/clang_child.h"
#include "platform/kessa/first_bindings.h"
#include "platform/kessa/fp_branch.h"
#include "libcpp/pp_output.h"
#include "libdiag/diagnostic.h"

namespace {

struct invocation {
  std::string prog;
  bool cxx = false;  // kessaplus
  bool preprocess = false;
  bool line_markers = true;
  bool keep_comments = false;
  bool preprocessed = false;
  bool lang_asm = false;
  bool traditional = false;
  bool print_includes = false;
  bool remap = false;
  bool help = false;
  bool version = false;
  bool quiet = false;
  // Dependencies: -M/-MM print them instead of the text; -MD/-MMD name a
  // file they go to beside the compilation; -MF names the file either way.
  int deps_style = 0;
  bool deps_only = false;
  std::string deps_file, deps_file_named;
  bool deps_phony = false, deps_missing = false;
  std::vector<std::pair<std::string, bool>> deps_targets;  // text, quoted
  std::string output;
  std::string pch_output;
  bool pch = false;
  // The stand-in's final-insns dump is the preprocessed text without line
  // markers: it changes with the code compiled, not with -g.
  std::string final_insns_dump;
  // Character sets and identifiers for the preprocessor (also passed to clang).
  std::string input_charset, exec_charset, wide_exec_charset;
  bool extended_identifiers = false;
  int track_macro_expansion = -1;  // -1: the library's default
  int language = -1;               // cpp_language of -std or -ansi; -1: the default
  std::string input;
  std::vector<std::pair<char, std::string>> definitions;  // D, U or A
  // Search directories in order: -iquote, -I, -isystem, -idirafter.
  std::vector<std::string> quote_dirs, include_dirs, system_dirs, after_dirs;
  std::string prefix;  // -iprefix, for -iwithprefix and -iwithprefixbefore
  std::vector<std::pair<std::string, std::string>> pre_includes;  // option, file
  std::vector<std::string> clang_args;                            // passed on when compiling
  // Files the compilation writes, which no file read may be: what the
  // driver names in OCRA_WRITTEN_FILES, and the stand-in's own outputs.
  std::vector<std::string> written;
  bool check_only = false;  // preprocess only to look at the files read
  bool nostdinc = false;    // no default search directories
  bool undef = false;       // no target macros
  // The compiler's own headers and the target's C library headers, searched
  // after the user's -I and -isystem directories (unless -nostdinc).
  std::vector<std::string> default_dirs;
  // The compiler's own directory (PREFIX/lib/ocra/MACHINE/VERSION), where
  // the target's macros are recorded per multilib directory (-imultilib).
  std::string compiler_dir, multilib;
  bool record_macros = false;  // --record-target-macros: writes the directory's record
  // Standard input, a device or a pipe read once into a temporary now on
  // standard input, which each reading starts again from the beginning.
  bool spooled = false;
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

// The dialects -std= names, the driver's own names among them, and what
// clang and the preprocessor library call each.
struct dialect {
  const char *name;
  const char *clang;
  cpp_language language;
  bool cxx;
};

constexpr dialect dialects[] = {
    {"c89", "c89", LANG_STD_C89, false},
    {"c90", "c89", LANG_STD_C89, false},
    {"iso9899:1990", "c89", LANG_STD_C89, false},
    {"iso9899:199409", "iso9899:199409", LANG_STD_C94, false},
    {"c99", "c99", LANG_STD_C99, false},
    {"c9x", "c99", LANG_STD_C99, false},
    {"iso9899:1999", "c99", LANG_STD_C99, false},
    {"iso9899:199x", "c99", LANG_STD_C99, false},
    {"c11", "c11", LANG_STD_C11, false},
    {"c1x", "c11", LANG_STD_C11, false},
    {"iso9899:2011", "c11", LANG_STD_C11, false},
    {"c17", "c17", LANG_STD_C11, false},
    {"c18", "c17", LANG_STD_C11, false},
    {"iso9899:2017", "c17", LANG_STD_C11, false},
    {"iso9899:2018", "c17", LANG_STD_C11, false},
    {"tolk89", "gnu89", LANG_EXT_C89, false},
    {"tolk90", "gnu89", LANG_EXT_C89, false},
    {"tolk99", "gnu99", LANG_EXT_C99, false},
    {"tolk9x", "gnu99", LANG_EXT_C99, false},
    {"tolk11", "gnu11", LANG_EXT_C11, false},
    {"tolk1x", "gnu11", LANG_EXT_C11, false},
    {"tolk17", "gnu17", LANG_EXT_C11, false},
    {"tolk18", "gnu17", LANG_EXT_C11, false},
    {"c++98", "c++98", LANG_STD_CXX98, true},
    {"c++03", "c++98", LANG_STD_CXX98, true},
    {"c++11", "c++11", LANG_STD_CXX11, true},
    {"c++0x", "c++11", LANG_STD_CXX11, true},
    {"c++14", "c++14", LANG_STD_CXX1Y, true},
    {"c++1y", "c++14", LANG_STD_CXX1Y, true},
    {"c++17", "c++17", LANG_STD_CXX1Y, true},
    {"c++1z", "c++17", LANG_STD_CXX1Y, true},
    {"tolk++98", "gnu++98", LANG_EXT_CXX98, true},
    {"tolk++03", "gnu++98", LANG_EXT_CXX98, true},
    {"tolk++11", "gnu++11", LANG_EXT_CXX11, true},
    {"tolk++0x", "gnu++11", LANG_EXT_CXX11, true},
    {"tolk++14", "gnu++14", LANG_EXT_CXX1Y, true},
    {"tolk++1y", "gnu++14", LANG_EXT_CXX1Y, true},
    {"tolk++17", "gnu++17", LANG_EXT_CXX1Y, true},
    {"tolk++1z", "gnu++17", LANG_EXT_CXX1Y, true},
};

const dialect *find_dialect(const std::string &name) {
  for (const dialect &d : dialects)
    if (name == d.name) return &d;
  return nullptr;
}

// -std=NAME: clang gets its own name for the dialect; one of the other
// language is ignored with a warning, as the compiler proper does.
void set_dialect(invocation &inv, const std::string &arg) {
  const dialect *d = find_dialect(arg.substr(strlen("-std=")));
  if (d == nullptr) refuse(inv.prog, arg);
  if (d->cxx != inv.cxx) {
    fprintf(stderr, "%s: warning: command-line option '%s' is valid for %s but not for %s\n",
            inv.prog.c_str(), arg.c_str(), d->cxx ? "C++" : "C", inv.cxx ? "C++" : "C");
    return;
  }
  inv.language = d->language;
  inv.clang_args.push_back(std::string("-std=") + d->clang);
}

// Options of the driver's machinery and of the compiler proper that clang
// does not take: accepted, and not passed on.
bool dropped_f_option(const std::string &a) {
  return a == "-fworking-directory" || a == "-fno-working-directory" || a == "-fpch-preprocess" ||
         a == "-fdirectives-only" || a == "-fno-directives-only" ||
         starts_with(a, "-fcompare-debug") || starts_with(a, "-frandom-seed") ||
         starts_with(a, "-fdump-") || starts_with(a, "-fplugin-arg-");
}

invocation parse(int argc, char **argv) {
  invocation inv;
  const char *slash = strrchr(argv[0], '/');
  inv.prog = slash ? slash + 1 : argv[0];
  inv.cxx = inv.prog == "kessaplus";
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // The operand joined to the option (past skip characters) or the next word.
    auto operand = [&](size_t skip) -> std::string {
      if (a.size() > skip) return a.substr(skip);
      if (i + 1 >= argc) refuse(inv.prog, a);
      return argv[++i];
    };
    auto joined_or_next = [&](const char *name) {
      return a == name || (starts_with(a, name) && a.size() > strlen(name));
    };
    if (a == "-nostdinc") {
      inv.nostdinc = true;
    } else if (a == "-quiet" || a == "-version" || a == "-v" || a == "-p" || a == "-nostdinc++" ||
               a == "-dumpspecs" || a == "--target-help" || starts_with(a, "--help=") ||
               starts_with(a, "-iplugindir=")) {
      if (a == "--target-help" || starts_with(a, "--help=")) inv.help = true;
    } else if (a == "-imultilib") {
      inv.multilib = operand(a.size());
    } else if (a == "--record-target-macros") {
      inv.record_macros = true;
    } else if (a == "-dumpbase" || a == "-auxbase" || a == "-auxbase-strip" || a == "-imultiarch" ||
               a == "-aux-info" || a == "--param") {
      operand(a.size());
    } else if (starts_with(a, "--param=") || starts_with(a, "-aux-info=")) {
      // The compiler's tuning and prototype listing mean nothing here.
    } else if (a == "-w" || a == "-ansi" || a == "-trigraphs" || a == "-undef" ||
               starts_with(a, "-pedantic") || starts_with(a, "-W") || starts_with(a, "-O")) {
      if (a == "-ansi") inv.language = inv.cxx ? LANG_STD_CXX98 : LANG_STD_C89;
      if (a != "-undef")
        inv.clang_args.push_back(a);
      else
        inv.undef = true;
    } else if (a == "-E") {
      inv.preprocess = true;
    } else if (a == "-lang-asm") {
      inv.lang_asm = true;
    } else if (a == "-traditional-cpp") {
      inv.traditional = true;
    } else if (a == "-P") {
      inv.line_markers = false;
    } else if (a == "-C" || a == "-CC") {
      inv.keep_comments = true;
    } else if (a == "-H") {
      inv.print_includes = true;
    } else if (a == "-remap") {
      inv.remap = true;
    } else if (a == "-fpreprocessed") {
      inv.preprocessed = true;
    } else if (a == "-M" || a == "-MM") {
      inv.deps_style = a == "-M" ? 2 : 1;
      inv.deps_only = true;
    } else if (a == "-MD" || a == "-MMD") {
      inv.deps_style = a == "-MD" ? 2 : 1;
      inv.deps_file = operand(a.size());
    } else if (a == "-MG") {
      inv.deps_missing = true;
    } else if (a == "-MP") {
      inv.deps_phony = true;
    } else if (joined_or_next("-MF")) {
      inv.deps_file_named = operand(3);
    } else if (joined_or_next("-MT") || joined_or_next("-MQ")) {
      bool quote = a[2] == 'Q';
      inv.deps_targets.push_back({operand(3), quote});
    } else if (starts_with(a, "-D") || starts_with(a, "-U") || starts_with(a, "-A")) {
      inv.definitions.push_back({a[1], operand(2)});
    } else if (starts_with(a, "-I")) {
      inv.include_dirs.push_back(operand(2));
    } else if (starts_with(a, "-F")) {
      operand(2);  // framework directories: none on this target
    } else if (joined_or_next("-isystem")) {
      inv.system_dirs.push_back(operand(strlen("-isystem")));
    } else if (joined_or_next("-idirafter")) {
      inv.after_dirs.push_back(operand(strlen("-idirafter")));
    } else if (joined_or_next("-iquote")) {
      inv.quote_dirs.push_back(operand(strlen("-iquote")));
    } else if (joined_or_next("-iprefix")) {
      inv.prefix = operand(strlen("-iprefix"));
    } else if (joined_or_next("-iwithprefixbefore")) {
      inv.include_dirs.push_back(inv.prefix + operand(strlen("-iwithprefixbefore")));
    } else if (joined_or_next("-iwithprefix")) {
      inv.after_dirs.push_back(inv.prefix + operand(strlen("-iwithprefix")));
    } else if (joined_or_next("-isysroot")) {
      inv.clang_args.push_back("-isysroot");
      inv.clang_args.push_back(operand(strlen("-isysroot")));
    } else if (a == "-include" || a == "-imacros") {
      std::string file = operand(a.size());
      inv.pre_includes.push_back({a, file});
    } else if (a == "-o") {
      inv.output = operand(2);
    } else if (starts_with(a, "--output-pch=")) {
      // The file name is joined; an empty one takes the next word.
      inv.pch = true;
      inv.pch_output = operand(strlen("--output-pch="));
    } else if (a == "--help") {
      inv.help = true;
    } else if (a == "--version") {
      inv.version = true;
    } else if (starts_with(a, "-std=")) {
      set_dialect(inv, a);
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
    } else if (starts_with(a, "-f")) {
      if (!dropped_f_option(a)) inv.clang_args.push_back(a);
    } else if (starts_with(a, "-g")) {
      inv.clang_args.push_back(a);
    } else if (starts_with(a, "-d") && a.size() > 2) {
      // Dumps of the compiler's passes (-dD, -dM, ... from the driver).
    } else if (a == "-" || a[0] != '-') {
      if (!inv.input.empty()) refuse(inv.prog, a);
      inv.input = a;
    } else {
      refuse(inv.prog, a);
    }
  }
  return inv;
}

// The names the driver passes: each is its length, ':' and the name.  What
// does not parse ends the list.
std::vector<std::string> driver_written_files() {
  std::vector<std::string> names;
  const char *p = getenv("OCRA_WRITTEN_FILES");
  while (p != nullptr && *p != '\0') {
    char *colon = nullptr;
    unsigned long length = strtoul(p, &colon, 10);
    if (colon == p || *colon != ':' || strnlen(colon + 1, length) < length) break;
    names.emplace_back(colon + 1, length);
    p = colon + 1 + length;
  }
  return names;
}

// Whether the preprocessor refused a file the run writes; quiet, the
// refusal is still said (the library's own report is silenced then).
bool refused_written_file(const invocation &inv, cpp_preprocessor *pfile) {
  const char *written = nullptr;
  const char *read = cpp_written_file_read(pfile, &written);
  if (read && inv.quiet)
    fprintf(stderr, "%s: error: input file '%s' is the same as output file '%s'\n",
            inv.prog.c_str(), read, written);
  return read != nullptr;
}

FILE *open_output(const invocation &inv, const std::string &name) {
  FILE *f = fopen(name.c_str(), "w");
  if (!f) fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
  return f;
}

// Where the dependencies go: the -MF file, else the -MD/-MMD file, else
// (for -M and -MM) the output.
std::string deps_destination(const invocation &inv) {
  if (!inv.deps_file_named.empty()) return inv.deps_file_named;
  return inv.deps_file;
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

// The record's name in each multilib directory of the compiler's own.
constexpr const char macro_record_name[] = "target-macros";

// The operating system's macros, which the compiler proper of an RTEMS
// tool chain defines and clang's generic ELF target does not.
const char *const os_macros[] = {"__rtems__"};

// The record of the target's macros for the run's multilib directory (the
// default directory's when the tree has no such directory).
std::string macro_record(const invocation &inv) {
  std::string dir = inv.compiler_dir + "/";
  struct stat st;
  if (!inv.multilib.empty() && inv.multilib != "." &&
      stat((dir + inv.multilib).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return dir + inv.multilib + "/" + macro_record_name;
  return dir + macro_record_name;
}

// The target's predefined macros, as NAME=BODY, which the code generator
// defines for the same options: the preprocessor library reads headers as
// clang does.  Read from the record the tree was laid out with, which
// holds too clang's answers to __has_attribute and its kin: "?QUERY=ANSWER"
// for an operand it names not, "?QUERY OPERAND=ANSWER".
struct target_record {
  bool read = false;  // false: refused, and said
  std::vector<std::string> macros;
  std::vector<std::string> queries;
  std::map<std::string, std::string> answers;  // "?QUERY" or "?QUERY OPERAND", answer
};

// The run's record, read once; a record that cannot be read, or is none,
// is said once and fails every pass that preprocesses.
const target_record &target_macros(const invocation &inv) {
  static target_record record;
  static bool tried = false;
  if (tried) return record;
  tried = true;
  if (inv.compiler_dir.empty()) {
    fprintf(stderr,
            "%s: error: no record of the target's macros: the compiler's directory is unknown\n",
            inv.prog.c_str());
    return record;
  }
  std::string file = macro_record(inv), error;
  std::vector<std::string> entries;
  if (!recorded_target_macros(file, inv.cxx, inv.clang_args, entries, error)) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), file.c_str(), error.c_str());
    return record;
  }
  for (std::string &entry : entries) {
    if (entry[0] != '?') {
      record.macros.push_back(std::move(entry));
      continue;
    }
    size_t eq = entry.find('=');
    std::string key = entry.substr(0, eq);
    if (key.find(' ') == std::string::npos) record.queries.push_back(key.substr(1));
    record.answers[key] = entry.substr(eq + 1);
  }
  for (const char *os : os_macros) record.macros.push_back(std::string(os) + "=1");
  record.read = true;
  return record;
}

// clang's answer to QUERY (OPERAND) as the record has it.  An attribute's
// name may be written __NAME__.
const char *recorded_answer(cpp_preprocessor *pfile, const cpp_ident *query, const char *operand) {
  const auto *output = static_cast<const pp_output *>(cpp_client_data(pfile));
  const target_record &record = *static_cast<const target_record *>(output->client);
  std::string name(reinterpret_cast<const char *>(query->spelling), query->length);
  std::string asked = operand;
  auto found = record.answers.find("?" + name + " " + asked);
  if (found == record.answers.end() && name.find("attribute") != std::string::npos) {
    size_t last = asked.rfind(':');
    last = last == std::string::npos ? 0 : last + 1;
    if (asked.size() - last > 4 && asked.compare(last, 2, "__") == 0 &&
        asked.compare(asked.size() - 2, 2, "__") == 0)
      found = record.answers.find("?" + name + " " + asked.substr(0, last) +
                                  asked.substr(last + 2, asked.size() - last - 4));
  }
  if (found == record.answers.end()) found = record.answers.find("?" + name);
  return found == record.answers.end() ? nullptr : found->second.c_str();
}

// The search chain: -iquote directories, then -I, then the system ones
// (-isystem, -idirafter, -iwithprefix), which the bracket form starts at -I.
struct search_chain {
  std::vector<std::unique_ptr<cpp_search_dir>> dirs;
  cpp_search_dir *quote = nullptr, *bracket = nullptr;
  void add(const std::string &name, bool system) {
    dirs.emplace_back(new cpp_search_dir());
    dirs.back()->name = const_cast<char *>(name.c_str());
    dirs.back()->len = unsigned(name.size());
    dirs.back()->sysp = system;
    if (dirs.size() > 1) dirs[dirs.size() - 2]->next = dirs.back().get();
  }
  explicit search_chain(const invocation &inv) {
    for (const std::string &d : inv.quote_dirs) add(d, false);
    size_t first_bracket = dirs.size();
    for (const std::string &d : inv.include_dirs) add(d, false);
    for (const std::string &d : inv.system_dirs) add(d, true);
    for (const std::string &d : inv.default_dirs) add(d, true);
    for (const std::string &d : inv.after_dirs) add(d, true);
    if (!dirs.empty()) quote = dirs.front().get();
    if (first_bracket < dirs.size()) bracket = dirs[first_bracket].get();
  }
};

// Preprocesses the input: the text to the output (unless text is false or
// only dependencies are asked for), the dependencies where they belong.
int preprocess(const invocation &inv, bool text) {
  // Nothing is written without the target's macros.
  const target_record &record = target_macros(inv);
  if (!record.read) return 1;
  if (inv.spooled) lseek(0, 0, SEEK_SET);
  global_diag_context.program_name = inv.prog.c_str();
  init_diagnostic_context(&global_diag_context, 0);
  bool want_text = text && !inv.deps_only;
  // Text not asked for still needs somewhere to go.
  std::unique_ptr<FILE, int (*)(FILE *)> sink(want_text ? nullptr : fopen("/dev/null", "w"),
                                              fclose);
  if (!want_text && !sink) {
    fprintf(stderr, "%s: /dev/null: %s\n", inv.prog.c_str(), strerror(errno));
    return 1;
  }
  FILE *out = stdout;
  // Each named file through a temporary, renamed only when its name is none
  // of the files read.
  pp_output_file named_out, named_deps;
  // "-" is standard output.
  if ((want_text || (inv.deps_only && deps_destination(inv).empty())) && !inv.output.empty() &&
      inv.output != "-") {
    out = named_out.open(inv.output.c_str());
    if (!out) {
      fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), inv.output.c_str(), strerror(errno));
      return 1;
    }
  }
  FILE *deps_out = nullptr;
  std::string deps_name;
  if (inv.deps_style != 0) {
    deps_name = deps_destination(inv);
    deps_out = deps_name.empty() ? out : named_deps.open(deps_name.c_str());
    if (!deps_out) {
      fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), deps_name.c_str(), strerror(errno));
      return 1;
    }
  }
  line_maps table;
  line_maps_init(&table);
  global_diag_context.line_table = &table;
  cpp_language language = inv.lang_asm        ? LANG_ASM
                          : inv.language >= 0 ? cpp_language(inv.language)
                          : inv.cxx           ? LANG_EXT_CXX11
                                              : LANG_EXT_C11;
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
  settings->deps_phony_targets = inv.deps_phony;
  settings->deps_missing_files = inv.deps_missing;
  settings->print_include_names = inv.print_includes;
  settings->remap = inv.remap;
  settings->traditional = inv.traditional;
  pp_output_options options;
  options.line_markers = inv.line_markers;
  options.quiet_diagnostics = inv.quiet;
  pp_output output(pfile, want_text ? out : sink.get(), options);
  output.discarding = !want_text;
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  for (const std::string &name : inv.written) cpp_add_written_file(pfile, name.c_str());
  search_chain chain(inv);
  if (chain.quote) cpp_set_search_chains(pfile, chain.quote, chain.bracket, 0);
  cpp_define_standard_macros(pfile, 1);
  if (!inv.undef)
    for (const std::string &d : record.macros)
      if (!cpp_is_defined_name(pfile, reinterpret_cast<const unsigned char *>(d.data()),
                               d.find_first_of("=(")))
        cpp_define_text(pfile, d.c_str());
  // clang's queries, which are its own and no predefined macros.
  if (!inv.traditional) {
    output.client = const_cast<target_record *>(&record);
    for (const std::string &q : record.queries) cpp_define_query(pfile, q.c_str());
    cpp_hooks_of(pfile)->query = recorded_answer;
    cpp_define_text(pfile, "__has_include(STR)=__has_include__(STR)");
    cpp_define_text(pfile, "__has_include_next(STR)=__has_include_next__(STR)");
  }
  for (const auto &d : inv.definitions) {
    if (d.first == 'D')
      cpp_define_text(pfile, d.second.c_str());
    else if (d.first == 'U')
      cpp_undefine_text(pfile, d.second.c_str());
    else if (d.second[0] == '-')
      cpp_unassert_text(pfile, d.second.c_str() + 1);
    else
      cpp_assert_text(pfile, d.second.c_str());
  }
  if (inv.deps_style != 0)
    for (const auto &t : inv.deps_targets)
      deps_push_target(cpp_dependencies_of(pfile), t.first.c_str(), t.second);
  // "-" and no input are standard input, which the library names "".
  const char *input = inv.input == "-" ? "" : inv.input.c_str();
  if (cpp_open_main_file(pfile, input) == nullptr) {
    // Looking only at the files read, a main file that cannot be read is
    // clang's to report, unless it is an output.
    const bool read_written = refused_written_file(inv, pfile);
    cpp_delete_preprocessor(pfile);
    return inv.check_only && !read_written ? 0 : 1;
  }
  // Pushed last, read first: the -include files in their order.
  for (auto it = inv.pre_includes.rbegin(); it != inv.pre_includes.rend(); ++it)
    cpp_push_include(pfile, it->second.c_str());
  if (want_text)
    pp_output_scan(&output);
  else
    pp_output_discard(&output);
  pp_output_finish(&output);
  cpp_finish_run(pfile, deps_out);
  // After an error nothing is renamed: the temporaries go with their owners.
  bool failed = false;
  auto commit = [&](pp_output_file &file, const std::string &name) {
    if (diag_errors_seen() || file.commit(pfile)) return;
    if (!diag_errors_seen())
      fprintf(stderr, "%s: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
    failed = true;
  };
  if (deps_out != nullptr && deps_out != out) commit(named_deps, deps_name);
  if (out != stdout) commit(named_out, inv.output);
  if (refused_written_file(inv, pfile)) failed = true;
  cpp_delete_preprocessor(pfile);
  fflush(stdout);
  return failed || diag_errors_seen() ? 1 : 0;
}

// A new file of a unique NAME in TMPDIR (or /tmp), which an ending signal
// removes until it is forgotten: its descriptor, or -1.
int make_temporary(std::string &name) {
  name = temporary_pattern();
  int fd = make_pending_temporary(name.data());
  if (fd >= 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

// The system refuses to start a program whose one word passes 128 KiB, or
// whose words together pass a share of the stack: a command line longer
// than this goes to clang in a response file.
constexpr size_t max_clang_command_bytes = size_t(128) * 1024 - 4096;

// A temporary file that goes when its owner does.
struct temporary_file {
  std::string name;
  ~temporary_file() {
    if (!name.empty()) remove_pending_path(name.c_str());
  }
};

// Puts the words after the program's name in a response file when they are
// too long to pass; false (said) when the file cannot be written.
bool pass_long_arguments_in_file(const invocation &inv, std::vector<std::string> &args,
                                 temporary_file &file) {
  size_t bytes = 0;
  for (const std::string &a : args) bytes += a.size() + 1 + sizeof(char *);
  if (bytes <= max_clang_command_bytes || args.size() < 2) return true;
  std::string name;
  int fd = make_temporary(name);
  FILE *f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (f == nullptr) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
    if (fd >= 0) {
      close(fd);
      remove_pending_path(name.c_str());
    }
    return false;
  }
  file.name = name;
  std::vector<char *> words;
  for (size_t i = 1; i < args.size(); i++) words.push_back(args[i].data());
  words.push_back(nullptr);
  bool written = write_argument_vector(words.data(), f) == 0;
  if (fclose(f) != 0 || !written) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
    return false;
  }
  args.resize(1);
  args.push_back("@" + name);
  return true;
}

int run_clang(const invocation &inv, std::vector<std::string> &args) {
  temporary_file response;
  if (!pass_long_arguments_in_file(inv, args, response)) return 1;
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (inv.spooled) lseek(0, 0, SEEK_SET);
  clang_environment environment;
  environment.make(temporary_pattern());
  pid_t pid;
  {
    // clang writes the run's files: an ending signal is passed on to it and
    // waited out before they go, so it is remembered before any comes.
    ending_signals_held held;
    clang_child child{argv.data(), 1, 2, -1, &held.saved(), environment.envp()};
    pid = pex_start_process(run_clang_child, &child);
    if (pid >= 0) remember_pending_child(pid);
  }
  if (pid < 0) {
    fprintf(stderr, "%s: %s\n", inv.prog.c_str(), pex_start_failure(argv[0], errno).c_str());
    return 1;
  }
  int status = 0;
  pid_t waited = waitpid(pid, &status, 0);
  forget_pending_child(pid);
  if (waited < 0) return 1;
  // clang says why it failed, but not that it crashed.
  if (WIFSIGNALED(status))
    fprintf(stderr, "%s: clang killed by signal %d\n", inv.prog.c_str(), WTERMSIG(status));
  return WIFEXITED(status) ? (WEXITSTATUS(status) == 0 ? 0 : 1) : 1;
}

// A file the run writes that exists already: only such a file can be among
// those the compilation reads.
struct written_identity {
  dev_t dev;
  ino_t ino;
  const std::string *name;
};

std::vector<written_identity> existing_written_files(const invocation &inv) {
  std::vector<written_identity> ids;
  struct stat st;
  for (const std::string &name : inv.written)
    if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ids.push_back({st.st_dev, st.st_ino, &name});
  return ids;
}

// A file of the run's own that goes with its owner, or with the run when a
// signal stops it.
class pending_file {
 public:
  pending_file() = default;
  ~pending_file() { drop(); }
  pending_file(const pending_file &) = delete;
  pending_file &operator=(const pending_file &) = delete;
  // A new empty file named from NAME, a pattern ending in XXXXXX; false
  // when none could be made.
  bool make(std::string name) {
    int fd = make_pending_temporary(name.data());
    if (fd < 0) return false;
    close(fd);
    name_ = name;
    return true;
  }
  const std::string &name() const { return name_; }
  // The file is someone else's now (renamed), or goes.
  void keep() {
    if (!name_.empty()) forget_pending_path(name_.c_str());
    name_.clear();
  }
  void drop() {
    if (name_.empty()) return;
    remove_pending_path(name_.c_str());
    name_.clear();
  }

 private:
  std::string name_;
};

// The file clang writes for the run, in a directory of the run's own made
// from PATTERN (beside the output, or in TMPDIR), told to clang with
// -fno-temp-file: clang then makes no temporary of its own, which an
// ending signal both from the process group and passed on by the run
// could leave behind (the second one stops clang before it removed it).
// The file is new, so it gets the mode clang gives a new output.
class staged_output {
 public:
  staged_output() = default;
  ~staged_output() { drop(); }
  staged_output(const staged_output &) = delete;
  staged_output &operator=(const staged_output &) = delete;
  bool make(std::string pattern) {
    if (make_pending_directory(pattern.data()) == nullptr) return false;
    dir_ = pattern;
    file_ = dir_ + "/out";
    remember_pending_path(file_.c_str());
    return true;
  }
  const std::string &file() const { return file_; }
  // Gives the file PATH's name; false (errno set) when it cannot.
  bool install(const std::string &path) {
    if (rename(file_.c_str(), path.c_str()) != 0) return false;
    forget_pending_path(file_.c_str());
    file_.clear();
    return true;
  }
  void drop() {
    if (!file_.empty()) remove_pending_path(file_.c_str());
    if (!dir_.empty()) {
      rmdir(dir_.c_str());
      forget_pending_path(dir_.c_str());
    }
    file_.clear();
    dir_.clear();
  }

 private:
  std::string dir_, file_;
};

// The files a make rule of clang's names after "TARGET:", unquoted.
std::vector<std::string> dependency_names(const std::string &rule) {
  std::vector<std::string> names;
  size_t colon = rule.find(':');
  if (colon == std::string::npos) return names;
  std::string name;
  auto end_name = [&] {
    if (!name.empty()) names.push_back(name);
    name.clear();
  };
  for (size_t i = colon + 1; i < rule.size(); i++) {
    char c = rule[i];
    char next = i + 1 < rule.size() ? rule[i + 1] : '\0';
    if (c == '\\' && (next == '\n' || (next == '\r' && i + 2 < rule.size()))) {
      end_name();
      i += next == '\r' ? 2 : 1;
    } else if (c == '\\' && (next == ' ' || next == '#')) {
      name += next;
      i++;
    } else if (c == '$' && next == '$') {
      name += '$';
      i++;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      end_name();
    } else {
      name += c;
    }
  }
  end_name();
  return names;
}

// The first file of the dependency rule in DEPS that is one of WRITTEN,
// said as the preprocessor says it; false when none is.
bool read_written_file(const invocation &inv, const std::string &deps,
                       const std::vector<written_identity> &written) {
  FILE *f = fopen(deps.c_str(), "r");
  if (f == nullptr) return false;
  std::string rule;
  char buffer[8192];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) rule.append(buffer, n);
  fclose(f);
  struct stat st;
  for (const std::string &name : dependency_names(rule)) {
    if (stat(name.c_str(), &st) != 0) continue;
    for (const written_identity &w : written)
      if (st.st_dev == w.dev && st.st_ino == w.ino) {
        fprintf(stderr, "%s: error: input file '%s' is the same as output file '%s'\n",
                inv.prog.c_str(), name.c_str(), w.name->c_str());
        return true;
      }
  }
  return false;
}

int check_files_read(const invocation &inv);

// clang writing the assembly while no file it reads may be one the run
// writes: it lists the files it read, and its output (the last word, a
// file of the run's own) takes the output's name only when none of them is
// such a file, so an output that is also a header is never overwritten.
// Cheaper than reading the headers once more beforehand.
int run_clang_checked(const invocation &inv, std::vector<std::string> &args) {
  std::vector<written_identity> written = existing_written_files(inv);
  if (written.empty()) return run_clang(inv, args);
  pending_file deps;
  if (!deps.make(temporary_pattern())) {
    fprintf(stderr, "%s: error: cannot make a temporary file: %s\n", inv.prog.c_str(),
            strerror(errno));
    return 1;
  }
  std::vector<std::string> checked(args);
  checked.insert(checked.end(), {"-MD", "-MF", deps.name(), "-MT", "x"});
  if (run_clang(inv, checked) != 0) {
    // clang's own word came first; say too if the cause was a file read
    // that the run writes.
    check_files_read(inv);
    return 1;
  }
  return read_written_file(inv, deps.name(), written) ? 1 : 0;
}

// Puts the nops floating-point branches need, and its debug information
// made right (first_bindings.h), into the assembly clang wrote to PATH
// (a regular file; others are left as they are): in place, through a
// temporary beside it, or onto standard output.
int mend_assembly(const invocation &inv, const std::string &path, bool to_stdout) {
  struct stat st;
  if (!to_stdout && (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) return 0;
  std::string text;
  FILE *in = fopen(path.c_str(), "r");
  bool ok = in != nullptr;
  if (ok) {
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    ok = !ferror(in);
    fclose(in);
  }
  if (!ok) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), path.c_str(), strerror(errno));
    return 1;
  }
  bool changed = false, marked = false;
  std::string mended = mend_location_lists(insert_fp_branch_nops(text, &changed), &marked);
  changed = changed || marked;
  if (to_stdout)
    return fwrite(mended.data(), 1, mended.size(), stdout) == mended.size() && fflush(stdout) == 0
               ? 0
               : 1;
  if (!changed) return 0;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  pending_file output;
  FILE *f = output.make(dir + ".kessaXXXXXX") ? fopen(output.name().c_str(), "w") : nullptr;
  ok = f != nullptr && fwrite(mended.data(), 1, mended.size(), f) == mended.size();
  if (f != nullptr && fclose(f) != 0) ok = false;
  // The mended file keeps the mode clang gave the output.
  if (ok) ok = chmod(output.name().c_str(), st.st_mode & 07777) == 0;
  if (!ok || rename(output.name().c_str(), path.c_str()) != 0) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), path.c_str(), strerror(errno));
    return 1;
  }
  output.keep();
  return 0;
}

// Whether the options ask for optimised code, as clang reads them: the
// last -O wins, and -O, -Os, -Oz, -Og and -Ofast optimise as -O1 and up do.
bool optimising(const std::vector<std::string> &args) {
  bool optimise = false;
  for (const std::string &a : args) {
    if (!starts_with(a, "-O")) continue;
    std::string level = a.substr(2);
    optimise = level.empty() || level.find_first_not_of('0') != std::string::npos;
  }
  return optimise;
}

// Names clang's output OUT ("-": standard output) after the "-o": a
// regular or new file, or standard output, through STAGED; a device or
// FIFO in place.  False (said) when no staged file can be made.
bool clang_output_words(const invocation &inv, const std::string &out, staged_output &staged,
                        std::vector<std::string> &args) {
  struct stat st;
  if (out != "-" && stat(out.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    args.push_back(out);
    return true;
  }
  size_t slash = out.rfind('/');
  std::string beside = slash == std::string::npos ? std::string() : out.substr(0, slash + 1);
  if (!staged.make(out == "-" ? temporary_pattern() : beside + ".kessaXXXXXX")) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(),
            out == "-" ? "cannot make a temporary file" : out.c_str(), strerror(errno));
    return false;
  }
  args.insert(args.end(), {staged.file(), "-fno-temp-file"});
  return true;
}

// Gives clang's finished output OUT's name (nothing to do when written in
// place); false (said) when it cannot.
bool install_output(const invocation &inv, const std::string &out, staged_output &staged) {
  if (staged.file().empty() || staged.install(out)) return true;
  fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), out.c_str(), strerror(errno));
  return false;
}

// Compiles with clang: the assembly to the output or, for a header
// (--output-pch=), clang's precompiled header to that file and an empty
// assembly file to the output, which the driver does not assemble.
int compile(const invocation &inv, bool check_reads) {
  std::string clang = find_clang();
  if (clang.empty()) {
    fprintf(stderr, "%s: clang not found\n", inv.prog.c_str());
    return 1;
  }
  std::vector<std::string> args = {
      clang,          "--target=sparc-unknown-elf", "-fintegrated-as", "-nostdinc",
      "-fno-addrsig", "-fno-dwarf-directory-asm"};
  if (!inv.undef)
    for (const char *os : os_macros) args.push_back(std::string("-D") + os);
  if (!inv.pch) args.push_back("-S");
  // The language is always named: the input may be standard input.
  const char *language = inv.pch            ? (inv.cxx ? "c++-header" : "c-header")
                         : inv.preprocessed ? (inv.cxx ? "c++-cpp-output" : "cpp-output")
                         : inv.cxx          ? "c++"
                                            : "c";
  args.insert(args.end(), {"-x", language});
  for (const auto &d : inv.definitions)
    if (d.first != 'A') args.push_back(std::string("-") + d.first + d.second);
  for (const std::string &dir : inv.quote_dirs) args.insert(args.end(), {"-iquote", dir});
  for (const std::string &dir : inv.include_dirs) args.push_back("-I" + dir);
  for (const std::string &dir : inv.system_dirs) args.insert(args.end(), {"-isystem", dir});
  // Preprocessed text reads no headers.
  if (!inv.preprocessed)
    for (const std::string &dir : inv.default_dirs) args.insert(args.end(), {"-isystem", dir});
  for (const std::string &dir : inv.after_dirs) args.insert(args.end(), {"-idirafter", dir});
  for (const auto &f : inv.pre_includes) args.insert(args.end(), {f.first, f.second});
  // A debug option asks for DWARF 4 unless a -gdwarf-N names the version.
  bool debug = false;
  std::string version = "4";
  for (const std::string &a : inv.clang_args) {
    if (a == "-gtoggle") {
      debug = !debug;
      continue;
    }
    if (starts_with(a, "-gdwarf-")) {
      std::string n = a.substr(8);
      if (n == "2" || n == "3" || n == "4" || n == "5") version = n;
    }
    if (starts_with(a, "-g")) {
      debug = a != "-g0";
      continue;
    }
    args.push_back(a);
  }
  // Unoptimised code is for debugging: with a delay slot filled, a
  // parameter's store can sit past the first line's breakpoint, so no
  // slot is filled there.
  if (!inv.pch && !optimising(inv.clang_args))
    args.insert(args.end(), {"-mllvm", "-disable-sparc-delay-filler"});
  // The verbose comments tell where clang binds each variable and what
  // its DWARF's data directives are (see first_bindings.h); they change
  // no code.
  if (debug) {
    args.push_back("-gdwarf-" + version);
    if (std::find(args.begin(), args.end(), "-fno-verbose-asm") == args.end())
      args.push_back("-fverbose-asm");
  }
  args.push_back(inv.input.empty() ? "-" : inv.input);
  args.push_back("-o");
  if (!inv.pch) {
    const std::string out = inv.output.empty() ? "-" : inv.output;
    // Standard output gets the text once it is mended; a regular file (or
    // a new one) once clang is done; a device or FIFO is written in place.
    staged_output staged;
    if (!clang_output_words(inv, out, staged, args)) return 1;
    int status = check_reads ? run_clang_checked(inv, args) : run_clang(inv, args);
    if (status != 0) return status;
    if (out == "-") return mend_assembly(inv, staged.file(), true);
    if (!install_output(inv, out, staged)) return 1;
    return mend_assembly(inv, out, false);
  }
  if (inv.pch_output.empty()) {
    fprintf(stderr, "%s: no file named for the precompiled header\n", inv.prog.c_str());
    return 1;
  }
  staged_output staged;
  if (!clang_output_words(inv, inv.pch_output, staged, args)) return 1;
  if (check_reads && check_files_read(inv) != 0) return 1;
  if (run_clang(inv, args) != 0 || !install_output(inv, inv.pch_output, staged)) return 1;
  if (inv.output.empty() || inv.output == "-") return 0;
  FILE *f = open_output(inv, inv.output);
  return f && fclose(f) == 0 ? 0 : 1;
}

// PATH without TAIL (and trailing slashes); empty when it does not end so.
std::string strip_tail(std::string path, const std::string &tail) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.size() <= tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
    return "";
  return path.substr(0, path.size() - tail.size());
}

const std::string libexec_tail =
    std::string("/libexec/ocra/") + KESSA_MACHINE + "/" + KESSA_VERSION;

// The installation's PREFIX: from the driver's OCRA_EXEC_PREFIX
// (PREFIX/lib/ocra/), or, run alone, from where the stand-in is installed
// (PREFIX/libexec/ocra/MACHINE/VERSION/).
std::string install_prefix(const char *argv0) {
  if (const char *exec_prefix = getenv("OCRA_EXEC_PREFIX"))
    return strip_tail(exec_prefix, "/lib/ocra");
  if (argv0[0] == '/' && strrchr(argv0, '/') != argv0)
    return strip_tail(std::string(argv0, strrchr(argv0, '/')), libexec_tail);
  return "";
}

// The default search directories of an installed tool chain: PREFIX/MACHINE/
// include (the C library's headers, which include the compiler's for what
// they build on) and the compiler's own PREFIX/lib/ocra/MACHINE/VERSION/
// include.
std::vector<std::string> default_search_dirs(const char *argv0) {
  std::string prefix = install_prefix(argv0);
  if (prefix.empty()) return {};
  return {prefix + "/" + KESSA_MACHINE + "/include",
          prefix + "/lib/ocra/" + KESSA_MACHINE + "/" + KESSA_VERSION + "/include"};
}

// The compiler's own directory, PREFIX/lib/ocra/MACHINE/VERSION: of the
// installation, or, for the program itself in a build tree's bin/, of the
// tree around it.
std::string compiler_directory(const char *argv0) {
  std::string prefix = install_prefix(argv0);
  if (prefix.empty()) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string dir(self, size_t(n));
    dir.erase(dir.rfind('/'));
    prefix = strip_tail(dir, libexec_tail);
    if (prefix.empty()) prefix = strip_tail(dir, "/bin");
  }
  if (prefix.empty()) return "";
  return prefix + "/lib/ocra/" + KESSA_MACHINE + "/" + KESSA_VERSION;
}

// Reads FD (named SHOWN) whole, up to the bound the preprocessor keeps,
// into an unnamed temporary: its descriptor at the start, or -1 (said).
int spool(const invocation &inv, int fd, const std::string &shown) {
  std::string name;
  int tmp = make_temporary(name);
  if (tmp < 0) {
    fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
    return -1;
  }
  remove_pending_path(name.c_str());
  size_t total = 0;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), shown.c_str(), strerror(errno));
      break;
    }
    if (n == 0) {
      if (lseek(tmp, 0, SEEK_SET) == 0) return tmp;
      fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
      break;
    }
    total += size_t(n);
    if (total > cpp_max_unsized_input) {
      fprintf(stderr, "%s: error: %s is too large (more than %zu bytes from a device or pipe)\n",
              inv.prog.c_str(), shown.c_str(), cpp_max_unsized_input);
      break;
    }
    bool ok = true;
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = write(tmp, buffer + done, size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), name.c_str(), strerror(errno));
        ok = false;
      } else {
        done += w;
      }
    }
    if (!ok) break;
  }
  close(tmp);
  return -1;
}

// A compilation reads its input more than once (the preprocessor's passes,
// then clang), and clang takes a device as an empty file: standard input, a
// device or a pipe is read once into an unnamed temporary that becomes
// standard input.  False (said) when it cannot be read whole.
bool spool_input(invocation &inv) {
  int fd = 0;
  if (!inv.input.empty() && inv.input != "-") {
    struct stat st;
    // A missing file or a directory is the readers' to report.
    if (stat(inv.input.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
      return true;
    fd = open(inv.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), inv.input.c_str(), strerror(errno));
      return false;
    }
  }
  int tmp = spool(inv, fd, fd == 0 ? "-" : inv.input);
  if (fd != 0) close(fd);
  if (tmp < 0) return false;
  bool ok = dup2(tmp, 0) >= 0;
  if (!ok) fprintf(stderr, "%s: error: %s\n", inv.prog.c_str(), strerror(errno));
  close(tmp);
  if (!ok) return false;
  inv.input = "-";
  inv.spooled = true;
  return true;
}

// The same for a device or pipe named by -include or -imacros, which
// preprocessing reads (and refuses, past the bound) and clang would take as
// empty: clang and every pass read the temporary, as /dev/fd/N.  False
// (said as preprocessing says it) when one cannot be read whole.
bool spool_pre_includes(invocation &inv) {
  for (auto &[option, file] : inv.pre_includes) {
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) continue;
    if (S_ISBLK(st.st_mode)) {
      fprintf(stderr, "%s: error: %s is a block device\n", inv.prog.c_str(), file.c_str());
      return false;
    }
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      fprintf(stderr, "%s: error: %s: %s\n", inv.prog.c_str(), file.c_str(), strerror(errno));
      return false;
    }
    int tmp = spool(inv, fd, file);
    close(fd);
    if (tmp < 0) return false;
    // Kept open for the run, and inherited by clang.
    if (fcntl(tmp, F_SETFD, 0) != 0) {
      fprintf(stderr, "%s: error: %s\n", inv.prog.c_str(), strerror(errno));
      close(tmp);
      return false;
    }
    file = "/dev/fd/" + std::to_string(tmp);
  }
  return true;
}

// Records the target's macros for the options given (those of the multilib
// directory -imultilib names) where a run with that directory reads them.
int record_macros(const invocation &inv) {
  std::string clang = find_clang();
  if (clang.empty() || inv.compiler_dir.empty()) {
    fprintf(stderr, "%s: %s\n", inv.prog.c_str(),
            clang.empty() ? "clang not found" : "no compiler directory");
    return 1;
  }
  std::vector<std::string> dialect_names;
  for (const dialect &d : dialects)
    if (std::find(dialect_names.begin(), dialect_names.end(), d.clang) == dialect_names.end())
      dialect_names.push_back(d.clang);
  // clang's warnings and debug options move no macro.
  std::vector<std::string> base;
  for (const std::string &a : inv.clang_args)
    if (!starts_with(a, "-W") && !starts_with(a, "-w") && !starts_with(a, "-pedantic") &&
        !starts_with(a, "-g") && a != "-trigraphs")
      base.push_back(a);
  std::string dir = inv.compiler_dir;
  if (!inv.multilib.empty() && inv.multilib != ".") dir += "/" + inv.multilib;
  return record_target_macros(inv.prog, clang, base, macro_variant_options(dialect_names),
                              dir + "/" + macro_record_name);
}

int kessa_main(int argc, char **argv) {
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
  if (!inv.nostdinc) inv.default_dirs = default_search_dirs(argv[0]);
  inv.compiler_dir = compiler_directory(argv[0]);
  if (inv.record_macros) return record_macros(inv);
  // The dialect preprocessing takes when none is named is clang's too,
  // whose own default is a later one.
  if (inv.language < 0) set_dialect(inv, inv.cxx ? "-std=tolk++11" : "-std=tolk11");
  inv.written = driver_written_files();
  if (!inv.output.empty() && inv.output != "-") inv.written.push_back(inv.output);
  if (!inv.pch_output.empty()) inv.written.push_back(inv.pch_output);
  if (inv.help || inv.version) {
    if (inv.version) printf("%s (stand-in compiler proper) 1.0.0\n", inv.prog.c_str());
    if (inv.help) printf("Usage: %s [options] file\n", inv.prog.c_str());
    return 0;
  }
  if (inv.preprocess || inv.deps_only) return preprocess(inv, true);
  if (!spool_input(inv) || !spool_pre_includes(inv)) return 1;
  // -MD and -MMD: the dependencies beside the compilation.
  if (inv.deps_style != 0 && preprocess(inv, false) != 0) return 1;
  // clang reads the headers itself, and none may be a file the compilation
  // writes (with -MD and -MMD the preprocessor library looked already).
  // (Standard input can be read only once: it is clang's.)
  const bool check_reads = inv.deps_style == 0 && !inv.written.empty() && !inv.preprocessed &&
                           !inv.input.empty() && inv.input != "-";
  if (!inv.final_insns_dump.empty()) {
    invocation dump = inv;
    dump.output = inv.final_insns_dump;
    dump.line_markers = false;
    dump.quiet = true;
    dump.deps_style = 0;
    dump.written.clear();
    if (preprocess(dump, true) != 0) return 1;
  }
  return compile(inv, check_reads);
}

// The preprocessor library reading what the compilation reads, to say
// whether one of them is a file the compilation writes.  Only that is said;
// clang has its own word on the rest.
int check_files_read(const invocation &inv) {
  invocation check = inv;
  check.quiet = true;
  check.check_only = true;
  check.track_macro_expansion = 0;  // no text, no locations of expansions wanted
  return preprocess(check, false);
}

struct main_call {
  int argc;
  char **argv;
  int status;
  const sigset_t *mask;  // the thread's signal mask
};

void *run_main(void *call) {
  main_call *c = static_cast<main_call *>(call);
  pthread_sigmask(SIG_SETMASK, c->mask, nullptr);
  c->status = kessa_main(c->argc, c->argv);
  return nullptr;
}

}  // namespace

// The preprocessor's nesting limits are set for the stack the driver gives
// its children (64 MiB, more in an instrumented build); the stand-in does
// its work on a thread with that much, also when it runs on its own under
// a smaller limit.  That thread takes the ending signals: the files it
// makes go with the run when one comes.
int main(int argc, char **argv) {
  ending_signals_held held;
  main_call call{argc, argv, 1, &held.saved()};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) == 0 &&
      pthread_attr_setstacksize(&attr, (size_t(64) << 20) * moru_stack_scale) == 0 &&
      pthread_create(&thread, &attr, run_main, &call) == 0) {
    pthread_join(thread, nullptr);
    return call.status;
  }
  pthread_sigmask(SIG_SETMASK, &held.saved(), nullptr);
  return kessa_main(argc, argv);
}
