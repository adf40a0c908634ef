// A small preprocessing front end over the library, for tests: it prints
// the lexemes of a file as text with line markers (or without, -P), or the
// make rule (-M), and reports through the driver's diagnostics.
//   ppdrive [-P] [-C] [-M|-MM] [-pedantic] [-std=NAME] [-trigraphs]
//           [-traditional] [-Wundef] [-Wcomment] [-Wunused-macros] [-Dname[=value]] [-Uname]
//           [-Idir] FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libcpp/cpplib.h"
#include "libcpp/pp_output.h"
#include "libdiag/diagnostic.h"

namespace {

// One value of -std= and the language it selects.
struct language_name {
  const char *name;
  cpp_language language;
};

constexpr language_name languages[] = {
    {"gnu89", LANG_EXT_C89},     {"gnu99", LANG_EXT_C99},     {"gnu11", LANG_EXT_C11},
    {"c89", LANG_STD_C89},       {"c99", LANG_STD_C99},       {"c11", LANG_STD_C11},
    {"c++98", LANG_STD_CXX98},   {"gnu++98", LANG_EXT_CXX98}, {"c++11", LANG_STD_CXX11},
    {"gnu++11", LANG_EXT_CXX11}, {"assembler", LANG_ASM},
};

// Exits with 2, which keeps a wrong command line apart from the 1 of a failed run. Being noreturn,
// it can end a path in operand without a value to return.
[[noreturn]] void usage() {
  fprintf(stderr,
          "usage: ppdrive [-P] [-C] [-M|-MM] [-pedantic] [-std=NAME] [-Dname[=value]] "
          "[-Uname] [-Idir] FILE\n");
  exit(2);
}

}  // namespace

int main(int argc, char **argv) {
  global_diag_context.program_name = "ppdrive";
  init_diagnostic_context(&global_diag_context, 0);

  cpp_language language = LANG_EXT_C11;
  pp_output_options options;
  int deps_style = 0;
  bool pedantic = false, trigraphs = false, keep_comments = false, traditional = false;
  bool warn_undef = false, warn_comments = false, warn_unused = false;
  // Holds -D and -U together in the order given, since the order matters: -DX -UX leaves X
  // undefined, -UX -DX defined.
  std::vector<std::pair<char, std::string>> definitions;
  std::vector<std::string> include_dirs;
  const char *file = nullptr;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    // Takes an option's value from the same word or from the next one. "-DX" with skip 2 gives
    // "X"; a bare "-D" takes the next argument and moves i past it, so the loop doesn't see it
    // again. With no argument left it ends in usage.
    auto operand = [&](size_t skip) -> std::string {
      if (arg.size() > skip) return arg.substr(skip);
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    // Anything else that starts with "-" is refused, except a lone "-", which passes as the file
    // name. A second file name is refused too.
    if (arg == "-P")
      options.line_markers = false;
    else if (arg == "-C")
      keep_comments = true;
    else if (arg == "-M")
      deps_style = 2;
    else if (arg == "-MM")
      deps_style = 1;
    else if (arg == "-pedantic")
      pedantic = true;
    else if (arg == "-trigraphs")
      trigraphs = true;
    else if (arg == "-traditional")
      traditional = true;
    else if (arg == "-Wundef")
      warn_undef = true;
    else if (arg == "-Wcomment")
      warn_comments = true;
    else if (arg == "-Wunused-macros")
      warn_unused = true;
    else if (arg.compare(0, 5, "-std=") == 0) {
      bool known = false;
      for (const language_name &l : languages)
        if (arg.substr(5) == l.name) {
          language = l.language;
          known = true;
        }
      if (!known) usage();
    } else if (arg.compare(0, 2, "-D") == 0)
      definitions.push_back({'D', operand(2)});
    else if (arg.compare(0, 2, "-U") == 0)
      definitions.push_back({'U', operand(2)});
    else if (arg.compare(0, 2, "-I") == 0)
      include_dirs.push_back(operand(2));
    else if (arg[0] == '-' && arg.size() > 1)
      usage();
    else if (file == nullptr)
      file = argv[i];
    else
      usage();
  }
  if (file == nullptr) usage();

  line_maps table;
  line_maps_init(&table);
  // Lets the diagnostics turn locations into files and lines, so it is set before anything is
  // read.
  global_diag_context.line_table = &table;
  cpp_preprocessor *pfile = cpp_new_preprocessor(language, nullptr, &table);
  cpp_settings *settings = cpp_settings_of(pfile);
  settings->pedantic = pedantic;
  // Set just when asked for, which otherwise leaves the value from cpp_new_preprocessor alone. The
  // settings around it are overwritten in any case.
  if (trigraphs) settings->trigraphs = 1;
  settings->traditional = traditional;
  settings->warn_undef = warn_undef;
  settings->warn_comments = warn_comments;
  settings->warn_unused_macros = warn_unused;
  settings->discard_comments = !keep_comments;
  settings->deps_style = deps_style;
  pp_output output(pfile, stdout, options);
  // With -M or -MM the preprocessed text is dropped, because stdout is to carry the make rule.
  output.discarding = deps_style != 0;
  pp_output_install(&output);
  cpp_apply_settings(pfile);

  // The nodes are allocated one by one, so their addresses hold while the vector grows; the next
  // links and the chain heads point at them. The names point into include_dirs, which must not
  // change from here on.
  std::vector<std::unique_ptr<cpp_search_dir>> dirs;
  for (const std::string &dir : include_dirs) {
    dirs.emplace_back(new cpp_search_dir());
    dirs.back()->name = const_cast<char *>(dir.c_str());
    if (dirs.size() > 1) dirs[dirs.size() - 2]->next = dirs.back().get();
  }
  // One list serves as both quote and bracket chain, in the order of the -I options. Without -I no
  // chain is set.
  if (!dirs.empty()) cpp_set_search_chains(pfile, dirs.front().get(), dirs.front().get(), 0);

  // Comes before the user's definitions, so that -U can remove a standard macro.
  cpp_define_standard_macros(pfile, 1);
  for (const auto &d : definitions) {
    if (d.first == 'D')
      cpp_define_text(pfile, d.second.c_str());
    else
      cpp_undefine_text(pfile, d.second.c_str());
  }
  if (cpp_open_main_file(pfile, file) == nullptr) {
    cpp_delete_preprocessor(pfile);
    return 1;
  }
  // For a make rule the file still has to be read to its end, since that is how its includes are
  // found.
  if (deps_style)
    pp_output_discard(&output);
  else
    pp_output_scan(&output);
  pp_output_finish(&output);
  // Given a stream, this writes the make rule to it; null means none is wanted.
  cpp_finish_run(pfile, deps_style ? stdout : nullptr);
  cpp_delete_preprocessor(pfile);
  fflush(stdout);
  // Errors in the input give 1, warnings alone 0.
  return diag_errors_seen() ? 1 : 0;
}
