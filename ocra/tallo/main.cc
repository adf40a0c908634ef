// The coverage reporter's command line and run: the notes and counts file
// names of each operand, the table of source files met in the notes, and
// the names of the report files.
#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "libtools/tool_base.h"
#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libdiag/diagnostic.h"
#include "libdiag/stream_locking.h"
#include "ocra/tallo/tallo.h"
#include "toolchain_config.h"

using namespace tallo;

namespace {

// Requested help goes to stdout with status 0; a usage error prints the same text to stderr and
// exits with 1. Since it does not return, the cases in decode_options that call it need no break.
[[noreturn]] void print_usage(bool error) {
  FILE *f = error ? stderr : stdout;
  print_notice(f, "Usage: tallo [OPTION]... SOURCE|OBJ...\n\n");
  print_notice(f, "Print code coverage information.\n\n");
  print_notice(f, "  -h, --help                      Print this help, then exit\n");
  print_notice(f, "  -a, --all-blocks                Show information for every basic block\n");
  print_notice(f, "  -b, --branch-probabilities      Include branch probabilities in output\n");
  print_notice(f,
               "  -c, --branch-counts             Output counts of branches taken\n"
               "                                    rather than percentages\n");
  print_notice(f, "  -d, --display-progress          Display progress information\n");
  print_notice(f, "  -f, --function-summaries        Output summaries for each function\n");
  print_notice(
      f, "  -i, --intermediate-format       Output .tallo file in intermediate text format\n");
  print_notice(f,
               "  -l, --long-file-names           Use long output file names for included\n"
               "                                    source files\n");
  print_notice(f, "  -m, --demangled-names           Output demangled function names\n");
  print_notice(f, "  -n, --no-output                 Do not create an output file\n");
  print_notice(f,
               "  -o, --object-directory DIR|FILE Search for object files in DIR or called FILE\n");
  print_notice(f, "  -p, --preserve-paths            Preserve all pathname components\n");
  print_notice(f, "  -r, --relative-only             Only show data for relative sources\n");
  print_notice(f, "  -s, --source-prefix DIR         Source prefix to elide\n");
  print_notice(f, "  -u, --unconditional-branches    Show unconditional branch counts too\n");
  print_notice(f, "  -v, --version                   Print version number, then exit\n");
  print_notice(f, "\nFor bug reporting instructions, please see:\n%s.\n", TOOLCHAIN_BUG_URL);
  std::exit(error ? 1 : 0);
}

// With a null flag pointer getopt_long returns the last field, so a long option arrives in the
// switch as its short letter; object-directory and object-file both arrive as o. The row of zeros
// ends the table and must stay last.
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {"all-blocks", no_argument, nullptr, 'a'},
    {"branch-probabilities", no_argument, nullptr, 'b'},
    {"branch-counts", no_argument, nullptr, 'c'},
    {"intermediate-format", no_argument, nullptr, 'i'},
    {"no-output", no_argument, nullptr, 'n'},
    {"long-file-names", no_argument, nullptr, 'l'},
    {"function-summaries", no_argument, nullptr, 'f'},
    {"demangled-names", no_argument, nullptr, 'm'},
    {"preserve-paths", no_argument, nullptr, 'p'},
    {"relative-only", no_argument, nullptr, 'r'},
    {"object-directory", required_argument, nullptr, 'o'},
    {"object-file", required_argument, nullptr, 'o'},
    {"source-prefix", required_argument, nullptr, 's'},
    {"unconditional-branches", no_argument, nullptr, 'u'},
    {"display-progress", no_argument, nullptr, 'd'},
    {nullptr, 0, nullptr, 0},
};

// An option is spelled out in four places that must agree: the letter string, kOptions, the switch
// and the usage text. On return optind is the index of the first operand, which main relies on.
void decode_options(tallo_run &run, int argc, char **argv) {
  int c;
  // The colon after o and after s makes them take an argument, which is left in optarg.
  while ((c = getopt_long(argc, argv, "abcdfhilmno:s:pruv", kOptions, nullptr)) != -1) {
    switch (c) {
      case 'a':
        run.all_blocks = true;
        break;
      case 'b':
        run.branch_probabilities = true;
        break;
      case 'c':
        run.branch_counts = true;
        break;
      case 'd':
        run.display_progress = true;
        break;
      case 'f':
        run.function_summaries = true;
        break;
      case 'h':
        print_usage(false);
      // Also turns output files on, so the order against -n matters: "-n -i" writes files and "-i
      // -n" does not, as the later option wins.
      case 'i':
        run.intermediate_format = true;
        run.write_output_files = true;
        break;
      case 'l':
        run.long_file_names = true;
        break;
      case 'm':
        run.demangled_names = true;
        break;
      case 'n':
        run.write_output_files = false;
        break;
      case 'o':
        run.object_directory = optarg;
        break;
      case 'p':
        run.preserve_paths = true;
        break;
      case 'r':
        run.relative_only = true;
        break;
      case 's':
        run.source_prefix = optarg;
        break;
      case 'u':
        run.unconditional_branches = true;
        break;
      case 'v':
        print_notice(stdout, "tallo %s%s\n", "(OCRA) ", TOOLCHAIN_RELEASE_TEXT);
        print_notice(stdout, "Copyright (C) the TOLK authors.\n");
        print_notice(stdout, "This is free software; see the source for copying conditions.\n");
        std::exit(0);
      // getopt_long returns a question mark for an unknown option or a missing argument, after
      // printing its own message, so just the usage text is added here.
      default:
        print_usage(true);
    }
  }
}

// Derives both file names from one base. Without -o, src/a.c gives src/a.tlnt and src/a.tlct. With
// -o obj, where obj is an existing directory, it gives obj/a.tlnt and obj/a.tlct.
void form_file_names(tallo_run &run, const char *operand) {
  std::string base;
  const std::string &dir = run.object_directory;
  struct stat st;
  std::string name(operand);
  if (!dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    size_t slash = name.rfind('/');
    // Just the operand's last component is kept, so operands of the same name in different
    // directories map to the same files here. A slash is added unless the directory already ends
    // in one.
    base = dir + (dir.back() == '/' ? "" : "/") +
           (slash == std::string::npos ? name : name.substr(slash + 1));
  } else if (!dir.empty()) {
    // A value that is not an existing directory is taken as the file itself: -o build/x.o gives
    // build/x.tlnt, whatever the operand is called.
    base = dir;
  } else {
    base = name;
  }
  size_t slash = base.rfind('/');
  size_t dot = base.rfind('.');
  // A dot counts as the start of a suffix when it lies in the last component. For out.d/prog the
  // dot at 3 is before the slash at 5, so the name stays whole; a.b.c becomes a.b.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
  run.notes_name = base + ".tlnt";
  run.counts_name = base + ".tlct";
}

void process_file(tallo_run &run, const char *operand) {
  form_file_names(run, operand);
  // load_coverage_counts sets this flag but does not clear it, so a missing counts file of one
  // operand would otherwise mark the next one too.
  run.no_data_file = false;
  std::vector<cov_function *> fns = read_notes_file(run);
  // read_notes_file has already printed a message when it returns nothing. The counts can be
  // matched just against functions from the notes, so there is no point in opening them.
  if (fns.empty()) return;
  load_coverage_counts(run, fns);
  process_functions(run, fns);
}

}  // namespace

int main(int argc, char **argv) {
  const char *slash = std::strrchr(argv[0], '/');
  program_name = slash != nullptr ? slash + 1 : argv[0];
  set_allocation_program_name(program_name);
  unlock_standard_streams();
  init_diagnostic_context(&global_diag_context, 0);
  global_diag_context.program_name = program_name;
  // Takes the addresses of both because it may replace the argument list; it must run before
  // decode_options so that options from a response file are decoded like the others.
  expand_response_files(&argc, &argv);

  // One run object serves all operands, so what process_file gathers accumulates until
  // produce_results.
  tallo_run run;
  decode_options(run, argc, argv);
  if (optind >= argc) print_usage(true);
  int count = argc - optind;
  run.multiple_files = count > 1;
  for (int i = optind; i < argc; ++i) {
    if (run.display_progress)
      print_notice(stdout, "Processing file %d out of %d\n", i - optind + 1, count);
    process_file(run, argv[i]);
  }
  // The operand's name is passed on when there is exactly one; with several, null is passed.
  produce_results(run, count == 1 ? argv[optind] : nullptr);
  // The status is 0 even when an operand could not be read, as process_file hands nothing back.
  return 0;
}
