// The profile analyser's command line and run sequence: options fill the
// run's settings, then the executable, the symbol patterns, the profile
// files and the reports follow in a fixed order.
#include <getopt.h>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "libtools/demangle_any.h"
#include "libtools/tool_base.h"
#include "libtools/tool_report.h"
#include "libmoru/demangle.h"
#include "sampo/sampo.h"
#include "toolchain_config.h"

using namespace sampo;

namespace {

// Runs the profiler's command line from option parsing to the last report, with one run object
// carrying all settings and data between the steps. Parsing only records choices; the executable,
// symbols and profile files are read afterwards, because options decide how symbols are built and
// which patterns apply. Samples are then spread and the call graph assembled before any report
// that uses their results is printed. A second set of bits remembers which reports the user
// mentioned, so that the default choice does not bring back one that was switched off. Failures
// thrown as run_failed end in main, which turns them into the exit status.
constexpr const char kShortOptions[] =
    "aA::bBcC::d::De:E:f:F:hiI:J::k:lLm:n:N:O:p::P::q::Q::rR:sS:t:Tvw:xyzZ::";

// Starts at 256, above any single-character option code, so these long-only options cannot collide
// with a letter in the switch.
enum { OPTION_DEMANGLE = 256, OPTION_NO_DEMANGLE, OPTION_INLINE_FILE_NAMES };

// Long names return the short letters, so both spellings share one case in decode_options and a
// new letter has to be added to both tables. The all-null row ends the list for getopt_long.
constexpr option kLongOptions[] = {
    {"line", no_argument, nullptr, 'l'},
    {"no-static", no_argument, nullptr, 'a'},
    {"ignore-non-functions", no_argument, nullptr, 'D'},
    {"flat-profile", optional_argument, nullptr, 'p'},
    {"no-flat-profile", optional_argument, nullptr, 'P'},
    {"graph", optional_argument, nullptr, 'q'},
    {"no-graph", optional_argument, nullptr, 'Q'},
    {"exec-counts", optional_argument, nullptr, 'C'},
    {"no-exec-counts", optional_argument, nullptr, 'Z'},
    {"function-ordering", no_argument, nullptr, 'r'},
    {"file-ordering", required_argument, nullptr, 'R'},
    {"file-info", no_argument, nullptr, 'i'},
    {"sum", no_argument, nullptr, 's'},
    {"annotated-source", optional_argument, nullptr, 'A'},
    {"no-annotated-source", optional_argument, nullptr, 'J'},
    {"directory-path", required_argument, nullptr, 'I'},
    {"display-unused-functions", no_argument, nullptr, 'z'},
    {"brief", no_argument, nullptr, 'b'},
    {"debug", optional_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, 'h'},
    {"file-format", required_argument, nullptr, 'O'},
    {"external-symbol-table", required_argument, nullptr, 'S'},
    {"min-count", required_argument, nullptr, 'm'},
    {"print-path", no_argument, nullptr, 'L'},
    {"separate-files", no_argument, nullptr, 'y'},
    {"static-call-graph", no_argument, nullptr, 'c'},
    {"table-length", required_argument, nullptr, 't'},
    {"time", required_argument, nullptr, 'n'},
    {"no-time", required_argument, nullptr, 'N'},
    {"traditional", no_argument, nullptr, 'T'},
    {"version", no_argument, nullptr, 'v'},
    {"width", required_argument, nullptr, 'w'},
    {"all-lines", no_argument, nullptr, 'x'},
    {"demangle", optional_argument, nullptr, OPTION_DEMANGLE},
    {"no-demangle", no_argument, nullptr, OPTION_NO_DEMANGLE},
    {"inline-file-names", no_argument, nullptr, OPTION_INLINE_FILE_NAMES},
    {nullptr, 0, nullptr, 0},
};

// Never returns, which is why the help case in decode_options has no break. The bug address is
// printed only for requested help, status 0, and not after a bad option.
[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream,
               "Usage: %s [-[abcDhilLsTvwxyz]] [-[ACeEfFJnNOpPqSQZ][name]] [-I dirs]\n"
               "\t[-d[num]] [-k from/to] [-m min-count] [-t table-length]\n"
               "\t[--[no-]annotated-source[=name]] [--[no-]exec-counts[=name]]\n"
               "\t[--[no-]flat-profile[=name]] [--[no-]graph[=name]]\n"
               "\t[--[no-]time=name] [--all-lines] [--brief] [--debug[=level]]\n"
               "\t[--function-ordering] [--file-ordering] [--inline-file-names]\n"
               "\t[--directory-path=dirs] [--display-unused-functions]\n"
               "\t[--file-format=name] [--file-info] [--help] [--line] [--min-count=n]\n"
               "\t[--no-static] [--print-path] [--separate-files]\n"
               "\t[--static-call-graph] [--sum] [--table-length=len] [--traditional]\n"
               "\t[--version] [--width=n] [--ignore-non-functions]\n"
               "\t[--demangle[=STYLE]] [--no-demangle] [--external-symbol-table=name] [@FILE]\n"
               "\t[image-file] [profile-file...]\n",
               program_name);
  if (status == 0) std::fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

// Splits at each colon and keeps empty pieces: "a::b" appends "a", an empty entry and "b", and an
// empty text appends one empty entry. Entries go to the end, so earlier calls keep their place in
// front.
void append_search_dirs(std::vector<std::string> &list, const char *text) {
  for (;;) {
    const char *colon = std::strchr(text, ':');
    if (colon == nullptr) {
      list.emplace_back(text);
      return;
    }
    list.emplace_back(text, size_t(colon - text));
    text = colon + 1;
  }
}

// Optional arguments of the short form follow the letter directly.
void set_and_mark(sampo_run &run, unsigned bit) {
  // output_style says what to print, user_specified what the user mentioned either way. The
  // default choice in run_sampo and the check for conflicting orderings rely on the second.
  run.output_style |= bit;
  run.user_specified |= bit;
}

// Options take effect in command line order, so a later one can undo an earlier one: -p then -P
// leaves the flat profile off. On return optind marks the first operand, where run_sampo
// continues.
void decode_options(sampo_run &run, int argc, char **argv) {
  int ch;
  while ((ch = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr)) != -1) {
    switch (ch) {
      case 'a':
        run.ignore_static_functions = true;
        break;
      case 'A':
        if (optarg) add_symbol_spec(run, optarg, INCL_ANNO);
        set_and_mark(run, STYLE_ANNOTATED_SOURCE);
        break;
      case 'b':
        run.print_descriptions = false;
        break;
      case 'B':
        set_and_mark(run, STYLE_CALL_GRAPH);
        break;
      case 'c':
        run.static_call_graph = true;
        break;
      case 'C':
        if (optarg) add_symbol_spec(run, optarg, INCL_EXEC);
        set_and_mark(run, STYLE_EXEC_COUNTS);
        break;
      case 'd':
        if (optarg) {
          // Levels from repeated options are combined, and ANYDEBUG is set even for a value of 0.
          // Without a value all bits are set.
          run.debug_level |= std::atoi(optarg);
          run.debug_level |= ANYDEBUG;
        } else {
          run.debug_level = ~0;
        }
        std::printf("[main] debug-level=0x%x\n", unsigned(run.debug_level));
        break;
      case 'D':
        run.ignore_non_functions = true;
        break;
      case 'e':
        add_symbol_spec(run, optarg, EXCL_GRAPH);
        break;
      // The capital letter applies the pattern to both time and graph, where -e touches the graph
      // alone; -F and -f differ in the same way for inclusion.
      case 'E':
        add_symbol_spec(run, optarg, EXCL_TIME);
        add_symbol_spec(run, optarg, EXCL_GRAPH);
        break;
      case 'f':
        add_symbol_spec(run, optarg, INCL_GRAPH);
        break;
      case 'F':
        add_symbol_spec(run, optarg, INCL_TIME);
        add_symbol_spec(run, optarg, INCL_GRAPH);
        break;
      case 'h':
        usage(stdout, 0);
      case 'i':
        set_and_mark(run, STYLE_GMON_INFO);
        break;
      case 'I':
        append_search_dirs(run.source_search_list, optarg);
        break;
      // With a name, the option hides that symbol but still turns the report on; without one it
      // turns the report off. Both count as mentioned by the user. The P, Q and Z cases follow the
      // same scheme.
      case 'J':
        if (optarg) {
          add_symbol_spec(run, optarg, EXCL_ANNO);
          run.output_style |= STYLE_ANNOTATED_SOURCE;
        } else {
          run.output_style &= ~STYLE_ANNOTATED_SOURCE;
        }
        run.user_specified |= STYLE_ANNOTATED_SOURCE;
        break;
      case 'k':
        add_symbol_spec(run, optarg, EXCL_ARCS);
        break;
      case 'l':
        run.line_granularity = true;
        break;
      case 'L':
        run.print_path = true;
        break;
      case 'm':
        // Text that is not a number gives 0 and no error.
        run.block_min_count = std::strtoul(optarg, nullptr, 10);
        break;
      case 'n':
        add_symbol_spec(run, optarg, INCL_TIME);
        break;
      case 'N':
        add_symbol_spec(run, optarg, EXCL_TIME);
        break;
      case 'O':
        // Only the first character is compared, so "bsd" and "b" both select FF_BSD, while a name
        // starting with 4 selects FF_BSD44.
        switch (optarg[0]) {
          case 'a':
            run.file_format = FF_AUTO;
            break;
          case 'm':
            run.file_format = FF_MAGIC;
            break;
          case 'b':
            run.file_format = FF_BSD;
            break;
          case '4':
            run.file_format = FF_BSD44;
            break;
          case 'p':
            run.file_format = FF_PROF;
            break;
          default:
            fatal("%s: unknown file format %s\n", program_name, optarg);
        }
        break;
      case 'p':
        if (optarg) add_symbol_spec(run, optarg, INCL_FLAT);
        set_and_mark(run, STYLE_FLAT_PROFILE);
        break;
      case 'P':
        if (optarg) {
          add_symbol_spec(run, optarg, EXCL_FLAT);
          run.output_style |= STYLE_FLAT_PROFILE;
        } else {
          run.output_style &= ~STYLE_FLAT_PROFILE;
        }
        run.user_specified |= STYLE_FLAT_PROFILE;
        break;
      case 'q':
        // A slash marks a caller and callee pair: "main/foo" becomes an arc pattern, "main" a
        // symbol pattern for the graph.
        if (optarg) add_symbol_spec(run, optarg, std::strchr(optarg, '/') ? INCL_ARCS : INCL_GRAPH);
        set_and_mark(run, STYLE_CALL_GRAPH);
        break;
      case 'Q':
        if (optarg) {
          add_symbol_spec(run, optarg, std::strchr(optarg, '/') ? EXCL_ARCS : EXCL_GRAPH);
          run.output_style |= STYLE_CALL_GRAPH;
        } else {
          run.output_style &= ~STYLE_CALL_GRAPH;
        }
        run.user_specified |= STYLE_CALL_GRAPH;
        break;
      case 'r':
        set_and_mark(run, STYLE_FUNCTION_ORDER);
        break;
      case 'R':
        set_and_mark(run, STYLE_FILE_ORDER);
        run.function_mapping_file = optarg;
        break;
      case 's':
        set_and_mark(run, STYLE_SUMMARY_FILE);
        break;
      case 'S':
        run.external_symbol_table = optarg;
        // Printed only if a debug option setting AOUTDEBUG came earlier on the command line.
        if (run.debugging(AOUTDEBUG)) std::printf("external-symbol-table: %s\n", optarg);
        break;
      case 't':
        run.block_table_length = std::atoi(optarg);
        // Negative lengths become 0, which is also what atoi gives for text without a number.
        if (run.block_table_length < 0) run.block_table_length = 0;
        break;
      case 'T':
        run.bsd_style_output = true;
        break;
      case 'v':
        print_tool_version("sampo");
      case 'w':
        run.output_width = std::atoi(optarg);
        // Keeps the width at 1 or more, including when the argument is not a number.
        if (run.output_width < 1) run.output_width = 1;
        break;
      case 'x':
        run.annotate_all_lines = true;
        break;
      case 'y':
        run.annotation_files = true;
        break;
      case 'z':
        run.ignore_zeros = false;
        break;
      case 'Z':
        if (optarg) {
          add_symbol_spec(run, optarg, EXCL_EXEC);
          run.output_style |= STYLE_EXEC_COUNTS;
        } else {
          run.output_style &= ~STYLE_EXEC_COUNTS;
        }
        run.user_specified |= STYLE_EXEC_COUNTS;
        break;
      case OPTION_DEMANGLE:
        run.demangle = true;
        if (optarg != nullptr) {
          // Code 0 means the name matched no style. Without a name the option only switches
          // demangling on and selects no style.
          int code = tool_demangling_style_from_name(optarg);
          if (code == 0) fatal("%s: unknown demangling style `%s'\n", program_name, optarg);
          (void)select_tool_demangling_style(code);
        }
        break;
      case OPTION_NO_DEMANGLE:
        run.demangle = false;
        break;
      case OPTION_INLINE_FILE_NAMES:
        run.inline_file_names = true;
        break;
      default:
        usage(stderr, 1);
    }
  }
}

// Routines of the profiling machinery itself. run_sampo excludes them from time, graph and flat
// profile, so their ticks are taken out of the total again in assign_samples and do not lower the
// percentages of the program's own functions.
constexpr const char *kDefaultExcluded[] = {"_sampo_mcount",     "mcount",    "_mcount", "__mcount",
                                            "__mcount_internal", "__mcleanup"};

}  // namespace

namespace {

// The steps depend on each other: operands need the optind left by option parsing, symbols need
// the opened executable, and the reports need samples and arcs already attached to symbols.
int run_sampo(int argc, char **argv) {
  sampo_run run;
  run.whoami = program_name;
  decode_options(run, argc, argv);

  // Tests the mentioned bits, which the two ordering options set together with their output bits.
  if ((run.user_specified & STYLE_FUNCTION_ORDER) && (run.user_specified & STYLE_FILE_ORDER))
    fatal("%s: Only one of --function-ordering and --file-ordering may be specified.\n",
          program_name);
  // Has to come before the symbols are created, since line_granularity chooses between line and
  // function symbols below.
  if (run.output_style & STYLE_SUMMARY_FILE) run.line_granularity = true;
  // Added after option parsing, so directories from the environment stand behind those given with
  // -I.
  if (const char *path = std::getenv("SAMPO_PATH"))
    append_search_dirs(run.source_search_list, path);
  // The first operand names the executable and the second the first profile; any others stay in
  // argv for the reading loop below. A missing operand leaves the name already in the run object.
  if (optind < argc) run.executable_name = argv[optind++];
  if (optind < argc) run.profile_name = argv[optind++];

  for (const char *name : kDefaultExcluded) {
    add_symbol_spec(run, name, EXCL_TIME);
    add_symbol_spec(run, name, EXCL_GRAPH);
    add_symbol_spec(run, name, EXCL_FLAT);
  }

  open_profiled_executable(run);
  if (run.static_call_graph) load_text_section(run);
  // An external symbol table wins over line granularity, even when a summary was requested.
  if (!run.external_symbol_table.empty())
    read_symbol_table_file(run, run.external_symbol_table.c_str());
  else if (run.line_granularity)
    core_create_line_syms(run);
  else
    core_create_function_syms(run);
  // Runs once the symbol table is filled and both the user's patterns and the default exclusions
  // are recorded, and before assign_samples first tests symbols against them.
  sym_id_parse(run);

  // The option parser accepts this format, so it is turned down here, before a profile file is
  // read.
  if (run.file_format == FF_PROF)
    fatal("%s: sorry, file format `prof' is not yet supported\n", program_name);
  gmon_out_read(run, run.profile_name.c_str());
  while (optind < argc) gmon_out_read(run, argv[optind++]);
  // Tagged files take the rate from a histogram record: without one, times
  // (all zero) would be divided by a rate of 0.  The host's rate, as for BSD
  // files, or ticks.
  if (run.clock_rate == 0) {
    run.clock_rate = profiling_clock_rate();
    // A rate of 1 makes the division by the clock rate leave tick counts unchanged, hence the
    // warning about the unit.
    if (run.clock_rate == 0) {
      run.clock_rate = 1;
      warn("time is in ticks, not seconds\n");
    }
  }

  // Reached with no report chosen, either because none was named or because the named ones were
  // switched off. Histogram data brings in the flat profile and arcs the call graph; with neither,
  // execution counts are printed.
  if (run.output_style == 0) {
    if (run.data_present & (HIST_PRESENT | CG_PRESENT)) {
      if (run.data_present & HIST_PRESENT) run.output_style |= STYLE_FLAT_PROFILE;
      if (run.data_present & CG_PRESENT) run.output_style |= STYLE_CALL_GRAPH;
    } else {
      run.output_style |= STYLE_EXEC_COUNTS;
    }
    // Drops defaults the user switched off: with -P and both kinds of data, flat profile and graph
    // are selected above and only the graph remains.
    run.output_style &= ~run.user_specified;
  }

  // Written before assign_samples and cg_assemble work on the run, and before the checks for
  // missing data below.
  if (run.output_style & STYLE_SUMMARY_FILE) write_profile_summary(run, "gmon.sum");
  if (run.data_present & HIST_PRESENT) assign_samples(run);
  std::vector<profile_symbol *> order;
  if (run.data_present & CG_PRESENT) order = cg_assemble(run);

  // The defaults add this report only when a histogram is present, so the error can arise only
  // from an explicit request. The call graph check works the same way.
  if ((run.output_style & STYLE_FLAT_PROFILE) && !(run.data_present & HIST_PRESENT))
    fatal("%s: gmon.out file is missing histogram\n", program_name);
  if ((run.output_style & STYLE_CALL_GRAPH) && !(run.data_present & CG_PRESENT))
    fatal("%s: gmon.out file is missing call-graph data\n", program_name);

  // Traditional style puts the call graph before the flat profile, the other style after it. The
  // flag prevents a second copy, while the index follows the flat profile in both styles.
  bool graph_printed = false;
  if (run.bsd_style_output && (run.output_style & STYLE_CALL_GRAPH)) {
    print_call_graph(run, order);
    graph_printed = true;
  }
  if (run.output_style & STYLE_FLAT_PROFILE) print_flat_profile(run);
  if (run.output_style & STYLE_CALL_GRAPH) {
    if (!graph_printed) print_call_graph(run, order);
    print_call_graph_index(run);
  }
  if (run.output_style & STYLE_EXEC_COUNTS) print_block_counts(run);
  if (run.output_style & STYLE_ANNOTATED_SOURCE) write_annotated_sources(run);
  if (run.output_style & STYLE_FUNCTION_ORDER) print_function_ordering(run);
  if (run.output_style & STYLE_FILE_ORDER) print_file_ordering(run);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  // Takes both by address, so run_sampo must be given the values as they stand after this call.
  start_tool(&argc, &argv);
  try {
    return run_sampo(argc, argv);
  } catch (const run_failed &failure) {
    // Pushes out report text already buffered on standard output before the failure's status is
    // returned.
    std::fflush(stdout);
    return failure.status;
  }
}
