// Start-up of the debugger: the main UI, the command line (56 options),
// module initialisation, init files, the start-up commands in their fixed
// order, then the command loop; batch mode quits after start-up.
#include <getopt.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/arch/arch_utils.h"
#include "zek/lang/demangle.h"
#include "zek/lang/language.h"
#include "zek/value/parse.h"
#include "toolchain_config.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_style.h"
#include "zek/commands/cli_dump.h"
#include "zek/cli/cli_logging.h"
#include "zek/cli/completer.h"
#include "zek/cli/maint.h"
#include "zek/cli/maint_stats.h"
#include "zek/cli/support_settings.h"
#include "zek/infrun/infcmd.h"
#include "zek/inferior/inferior.h"
#include "zek/infrun/inflow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/event_loop.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/serial.h"
#include "zek/support/xml_support.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/python/auto_load.h"
#include "zek/python/extension_lang.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_handles.h"
#include "libmoru/relocate.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/support/annotate.h"
#include "zek/top/command_input.h"
#include "zek/top/event_top.h"
#include "zek/top/interps.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/thread_pool.h"
#include "zek/symtab/symfile.h"
#include "zek/value/internalvar.h"

namespace {

// Brings the debugger from process entry to its command loop. zek_main sets up the heap and the
// failure hooks, then debugger_startup builds the console UI, parses the options, initialises the
// modules and runs init files, loads and commands in a fixed order. Options go partly into a
// startup_options record and partly straight into session-wide settings, so the defaults have to
// be in place before parsing. Init files, loads and commands run inside an error guard, and the
// latest recorded outcome decides the batch exit status. Errors outside the guard end the program
// with status 1.
enum cmdarg_kind { CMDARG_FILE, CMDARG_COMMAND, CMDARG_INIT_FILE, CMDARG_INIT_COMMAND };

// The four kinds share one list, so the order given on the command line survives within each pass
// over it. With "-ex A -iex B -x C", B runs before the program is loaded, then A and C run after
// it, in that order.
struct cmdarg {
  cmdarg_kind kind;
  std::string text;
};

// What start-up learns from the command line.
struct startup_options {
  std::string interpreter = "console";
  bool quiet = false;
  bool help = false;
  bool version = false;
  bool configuration = false;
  // Also ends option parsing: the words after --args belong to the inferior, even those that look
  // like options.
  bool args_given = false;
  // Skips the home init file alone, while inhibit_all skips the system, home and local ones.
  // Neither touches the files and commands named by options.
  bool inhibit_home = false;
  bool inhibit_all = false;
  bool batch_silent = false;
  bool return_child_result = false;
  // This and readnever repeat what symfile_config holds, so that parse_options can refuse the two
  // together.
  bool readnow = false;
  bool readnever = false;
  bool write_files = false;
  // A repeated option overwrites the earlier value here, while dirs and cmdargs below collect
  // every one. Equal symarg and execarg, as --se or a positional program leaves them, make
  // start-up load the file as one unit.
  std::string symarg, execarg, corearg, pidarg, cdarg, ttyarg;
  std::vector<std::string> dirs;
  std::vector<cmdarg> cmdargs;
};

std::string &program_name() {
  static std::string name;
  return name;
}

// The installation's compiled-in directories; the data and debug
// directories move with the installation.
constexpr char configured_bindir[] = "/opt/orv-sparc/ocra-rtems/bin";
constexpr char configured_sysroot[] = "";
constexpr char configured_datadir[] = "/opt/orv-sparc/ocra-rtems/share/zek";
constexpr char configured_debugdir[] = "/opt/orv-sparc/ocra-rtems/lib/debug";
constexpr char configured_python_libdir[] = "/usr/lib";

// Follows symbolic links, so a link to a directory counts; a path that cannot be examined gives
// false.
bool is_directory(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void print_usage(ui_file *stream) {
  static const struct {
    const char *heading;
    std::vector<std::pair<const char *, std::vector<const char *>>> rows;
  } sections[] = {
      {"Selection of debuggee and its files:",
       {{"--args", {"Arguments after executable-file are passed to inferior"}},
        {"--core=COREFILE", {"Analyze the core dump COREFILE."}},
        {"--exec=EXECFILE", {"Use EXECFILE as the executable."}},
        {"--pid=PID", {"Attach to running process PID."}},
        {"--directory=DIR", {"Search for source files in DIR."}},
        {"--se=FILE", {"Use FILE as symbol file and executable file."}},
        {"--symbols=SYMFILE", {"Read symbols from SYMFILE."}},
        {"--readnow", {"Fully read symbol files on first access."}},
        {"--readnever", {"Do not read symbol files."}},
        {"--write", {"Set writing into executable and core files."}}}},
      {"Initial commands and command files:",
       {{"--command=FILE, -x", {"Execute ZEK commands from FILE."}},
        {"--init-command=FILE, -ix", {"Like -x but execute commands before loading inferior."}},
        {"--eval-command=COMMAND, -ex",
         {"Execute a single ZEK command.", "May be used multiple times and in conjunction",
          "with --command."}},
        {"--init-eval-command=COMMAND, -iex", {"Like -ex but before loading inferior."}},
        {"--nh", {"Do not read ~/.zekinit."}},
        {"--nx", {"Do not read any .zekinit files in any directory."}}}},
      {"Output and user interface control:",
       {{"--fullname", {"Output information used by emacs-ZEK interface."}},
        {"--interpreter=INTERP", {"Select a specific interpreter / user interface"}},
        {"--tty=TTY", {"Use TTY for input/output by the program being debugged."}},
        {"-w", {"Use the GUI interface."}},
        {"--nw", {"Do not use the GUI interface."}},
        {"--tui", {"Use a terminal user interface."}},
        {"--dbx", {"DBX compatibility mode."}},
        {"-q, --quiet, --silent", {"Do not print version number on startup."}}}},
      {"Operating modes:",
       {{"--batch", {"Exit after processing options."}},
        {"--batch-silent", {"Like --batch, but suppress all zek stdout output."}},
        {"--return-child-result", {"ZEK exit code will be the child's exit code."}},
        {"--configuration", {"Print details about ZEK configuration and then exit."}},
        {"--help", {"Print this message and then exit."}},
        {"--version", {"Print version information and then exit."}}}},
      {"Remote debugging options:",
       {{"-b BAUDRATE", {"Set serial port baud rate used for remote debugging."}},
        {"-l TIMEOUT", {"Set timeout in seconds for remote debugging."}}}},
      {"Other options:",
       {{"--cd=DIR", {"Change current directory to DIR."}},
        {"--data-directory=DIR, -D", {"Set ZEK's data-directory to DIR."}}}},
  };
  std::string text =
      "This is the TOLK debugger.  Usage:\n\n"
      "    zek [options] [executable-file [core-file or process-id]]\n"
      "    zek [options] --args executable-file [inferior-arguments ...]\n\n";
  const size_t nsections = sizeof sections / sizeof sections[0];
  for (size_t s = 0; s < nsections; ++s) {
    text += sections[s].heading;
    text += "\n\n";
    for (const auto &row : sections[s].rows) {
      std::string option = row.first;
      text += "  " + option;
      size_t line = 0;
      // Help texts start at column 21: two blanks, then the option padded to 19. "--core=COREFILE"
      // has 15 characters and gets 4 blanks. An option longer than 18 stands on its own line and
      // leaves line at 0, so the loop below prints its whole text underneath.
      if (option.size() <= 18) {
        text += std::string(19 - option.size(), ' ');
        text += row.second[0];
        text += '\n';
        line = 1;
      } else {
        text += '\n';
      }
      for (; line < row.second.size(); ++line) {
        text += std::string(21, ' ');
        text += row.second[line];
        text += '\n';
      }
    }
    // No blank line after the last section, because the text that follows begins with a newline of
    // its own.
    if (s + 1 < nsections) text += '\n';
  }
  text += "\nAt startup, ZEK reads the following init files and executes their commands:\n";
  std::vector<std::string> system_files;
  std::string home_init, local_init;
  // Uses the same cached search as start-up, so the help names the files that a normal start from
  // this directory would find.
  find_init_files(system_files, home_init, local_init);
  if (!system_files.empty()) {
    std::string joined;
    for (const std::string &f : system_files) joined += (joined.empty() ? "" : ", ") + f;
    text += "   * system-wide init files: " + joined + "\n";
  }
  if (!home_init.empty()) text += "   * user-specific init file: " + home_init + "\n";
  if (!local_init.empty())
    text += "   * local init file (see also 'set auto-load local-zekinit'): ./" + local_init + "\n";
  text +=
      "\nFor more information, type \"help\" from within ZEK, or consult the\n"
      "ZEK manual (available as on-line info or a printed manual).\n";
  text += std::string("Report bugs to \"") + TOOLCHAIN_BUG_URL + "\".\n";
  puts_unpaged(text.c_str(), stream);
}

// Runs one start-up action; prints its error and gives 0 when it failed.
template <typename F>
int catch_command_errors(F &&action) {
  try {
    // Only zek_exception is caught; another exception type passes through to the caller. The 1 or
    // 0 given back is what debugger_startup stores as its result.
    action();
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    // An execution command that failed before resuming leaves the input
    // blocked; the next action would neither wait for the program nor
    // read the terminal.
    reenable_console_input();
    return 0;
  }
  return 1;
}

// Needs current_ui, the program name and the default directories set beforehand, since some
// options act on them at once. The rest is only recorded in opts and carried out later by
// debugger_startup. On return the global optind marks the first positional word. Bad usage raises
// an error, which ends start-up.
void parse_options(int argc, char **argv, startup_options &opts) {
  // The values begin above the character range, so they cannot collide with the '?' that getopt
  // returns for an unknown or ambiguous option; that one falls to the default case.
  enum {
    OPT_TUI = 1000,
    OPT_NOWINDOWS,
    OPT_WINDOWS,
    OPT_INTERP,
    OPT_DBX,
    OPT_READNOW,
    OPT_READNEVER,
    OPT_QUIET,
    OPT_NH,
    OPT_NX,
    OPT_BATCH,
    OPT_BATCH_SILENT,
    OPT_FULLNAME,
    OPT_ANNOTATE,
    OPT_HELP,
    OPT_VERSION,
    OPT_CONFIGURATION,
    OPT_SE,
    OPT_SYMBOLS,
    OPT_EXEC,
    OPT_CORE,
    OPT_PID,
    OPT_COMMAND,
    OPT_EVAL,
    OPT_INIT_COMMAND,
    OPT_INIT_EVAL,
    OPT_DIRECTORY,
    OPT_DATADIR,
    OPT_CD,
    OPT_TTY,
    OPT_BAUD,
    OPT_TIMEOUT,
    OPT_STATISTICS,
    OPT_WRITE,
    OPT_ARGS,
    OPT_RETURN_CHILD
  };
  // One-letter options are listed as long names because the short-option string is empty;
  // getopt_long_only accepts long names after a single dash, so "-x" and "-ex" both match here. A
  // new option needs an enumerator, a row here and a case in the switch.
  static const struct option long_options[] = {
      {"tui", no_argument, nullptr, OPT_TUI},
      {"dbx", no_argument, nullptr, OPT_DBX},
      {"readnow", no_argument, nullptr, OPT_READNOW},
      {"readnever", no_argument, nullptr, OPT_READNEVER},
      {"r", no_argument, nullptr, OPT_READNOW},
      {"quiet", no_argument, nullptr, OPT_QUIET},
      {"q", no_argument, nullptr, OPT_QUIET},
      {"silent", no_argument, nullptr, OPT_QUIET},
      {"nh", no_argument, nullptr, OPT_NH},
      {"nx", no_argument, nullptr, OPT_NX},
      {"n", no_argument, nullptr, OPT_NX},
      {"batch-silent", no_argument, nullptr, OPT_BATCH_SILENT},
      {"batch", no_argument, nullptr, OPT_BATCH},
      {"fullname", no_argument, nullptr, OPT_FULLNAME},
      {"f", no_argument, nullptr, OPT_FULLNAME},
      {"annotate", required_argument, nullptr, OPT_ANNOTATE},
      {"help", no_argument, nullptr, OPT_HELP},
      {"se", required_argument, nullptr, OPT_SE},
      {"symbols", required_argument, nullptr, OPT_SYMBOLS},
      {"s", required_argument, nullptr, OPT_SYMBOLS},
      {"exec", required_argument, nullptr, OPT_EXEC},
      {"e", required_argument, nullptr, OPT_EXEC},
      {"core", required_argument, nullptr, OPT_CORE},
      {"c", required_argument, nullptr, OPT_CORE},
      {"pid", required_argument, nullptr, OPT_PID},
      {"p", required_argument, nullptr, OPT_PID},
      {"command", required_argument, nullptr, OPT_COMMAND},
      {"eval-command", required_argument, nullptr, OPT_EVAL},
      {"version", no_argument, nullptr, OPT_VERSION},
      {"configuration", no_argument, nullptr, OPT_CONFIGURATION},
      {"x", required_argument, nullptr, OPT_COMMAND},
      {"ex", required_argument, nullptr, OPT_EVAL},
      {"init-command", required_argument, nullptr, OPT_INIT_COMMAND},
      {"init-eval-command", required_argument, nullptr, OPT_INIT_EVAL},
      {"ix", required_argument, nullptr, OPT_INIT_COMMAND},
      {"iex", required_argument, nullptr, OPT_INIT_EVAL},
      {"ui", required_argument, nullptr, OPT_INTERP},
      {"interpreter", required_argument, nullptr, OPT_INTERP},
      {"i", required_argument, nullptr, OPT_INTERP},
      {"directory", required_argument, nullptr, OPT_DIRECTORY},
      {"d", required_argument, nullptr, OPT_DIRECTORY},
      {"data-directory", required_argument, nullptr, OPT_DATADIR},
      {"D", required_argument, nullptr, OPT_DATADIR},
      {"cd", required_argument, nullptr, OPT_CD},
      {"tty", required_argument, nullptr, OPT_TTY},
      {"baud", required_argument, nullptr, OPT_BAUD},
      {"b", required_argument, nullptr, OPT_BAUD},
      {"nw", no_argument, nullptr, OPT_NOWINDOWS},
      {"nowindows", no_argument, nullptr, OPT_NOWINDOWS},
      {"w", no_argument, nullptr, OPT_WINDOWS},
      {"windows", no_argument, nullptr, OPT_WINDOWS},
      {"statistics", no_argument, nullptr, OPT_STATISTICS},
      {"write", no_argument, nullptr, OPT_WRITE},
      {"args", no_argument, nullptr, OPT_ARGS},
      {"l", required_argument, nullptr, OPT_TIMEOUT},
      {"return-child-result", no_argument, nullptr, OPT_RETURN_CHILD},
      {nullptr, 0, nullptr, 0},
  };
  const char *prog = program_name().c_str();
  // Starts the scan at the first word after the program name. The same global is read again by
  // debugger_startup to find the positional arguments.
  optind = 1;
  for (;;) {
    int option_index = 0;
    int c = getopt_long_only(argc, argv, "", long_options, &option_index);
    if (c == EOF) break;
    switch (c) {
      case OPT_TUI:
        opts.interpreter = "tui";
        break;
      case OPT_NOWINDOWS:
        opts.interpreter = "console";
        break;
      case OPT_WINDOWS:
        break;
      case OPT_INTERP:
        opts.interpreter = optarg;
        break;
      case OPT_DBX:
        zek_session.dbx_commands = 1;
        break;
      case OPT_READNOW:
        // The test stands in both cases, so whichever of the two options comes second raises the
        // error. Giving the same one twice is accepted.
        if (opts.readnever)
          raise_error("%s: '--readnow' and '--readnever' cannot be specified simultaneously", prog);
        opts.readnow = symfile_config.readnow_symbol_files = true;
        break;
      case OPT_READNEVER:
        if (opts.readnow)
          raise_error("%s: '--readnow' and '--readnever' cannot be specified simultaneously", prog);
        opts.readnever = symfile_config.readnever_symbol_files = true;
        break;
      case OPT_QUIET:
        opts.quiet = true;
        break;
      case OPT_NH:
        opts.inhibit_home = true;
        break;
      case OPT_NX:
        opts.inhibit_all = true;
        break;
      case OPT_BATCH:
        zek_session.batch_flag = true;
        break;
      case OPT_BATCH_SILENT: {
        zek_session.batch_flag = true;
        opts.batch_silent = true;
        // Static, because the UI's stream pointers keep referring to it after parsing has ended.
        static null_file discard;
        // Changes only the UI's own pointers. The console builder was made with the earlier stream
        // and has to be redirected once parsing is over.
        current_ui->m_zek_stdout = &discard;
        current_ui->m_zek_stdtarg = &discard;
        break;
      }
      case OPT_FULLNAME:
        zek_session.annotation_level = 1;
        break;
      case OPT_ANNOTATE:
        zek_session.annotation_level = std::atoi(optarg);
        break;
      case OPT_HELP:
        opts.help = true;
        break;
      case OPT_VERSION:
        opts.version = true;
        break;
      case OPT_CONFIGURATION:
        opts.configuration = true;
        break;
      case OPT_SE:
        // Both names get the same text, which is how start-up later recognises one file serving as
        // program and symbols.
        opts.symarg = opts.execarg = optarg;
        break;
      case OPT_SYMBOLS:
        opts.symarg = optarg;
        break;
      case OPT_EXEC:
        opts.execarg = optarg;
        break;
      case OPT_CORE:
        opts.corearg = optarg;
        break;
      case OPT_PID:
        opts.pidarg = optarg;
        break;
      case OPT_COMMAND:
        opts.cmdargs.push_back({CMDARG_FILE, optarg});
        break;
      case OPT_EVAL:
        opts.cmdargs.push_back({CMDARG_COMMAND, optarg});
        break;
      case OPT_INIT_COMMAND:
        opts.cmdargs.push_back({CMDARG_INIT_FILE, optarg});
        break;
      case OPT_INIT_EVAL:
        opts.cmdargs.push_back({CMDARG_INIT_COMMAND, optarg});
        break;
      case OPT_DIRECTORY:
        opts.dirs.emplace_back(optarg);
        break;
      case OPT_DATADIR:
        if (!*optarg) raise_error("%s: empty path for `--data-directory'", prog);
        // Takes effect during parsing and replaces the default worked out earlier, so the module
        // initialisers already see the chosen directory.
        set_data_directory(optarg);
        break;
      case OPT_CD:
        opts.cdarg = optarg;
        break;
      case OPT_TTY:
        opts.ttyarg = optarg;
        break;
      case OPT_BAUD:
      case OPT_TIMEOUT: {
        char *end = nullptr;
        long value = std::strtol(optarg, &end, 0);
        // strtol gives 0 both for "0" and for text without a number; only in the second case does
        // end stay at the start. Base 0 also takes prefixes, so "0x10" is 16. A failed conversion
        // warns and leaves the setting as it was.
        if (value == 0 && end == optarg) {
          report_warning(c == OPT_BAUD ? "could not set baud rate to `%s'."
                                       : "could not set timeout limit to `%s'.",
                         optarg);
        } else if (c == OPT_TIMEOUT) {
          zek_session.remote_timeout = static_cast<int>(value);
        } else {
          set_serial_baud_rate_setting(static_cast<int>(value));
        }
        break;
      }
      case OPT_STATISTICS:
        set_stats_time_flag(1);
        set_stats_space_flag(1);
        break;
      case OPT_WRITE:
        opts.write_files = true;
        break;
      case OPT_ARGS:
        opts.args_given = true;
        break;
      case OPT_RETURN_CHILD:
        opts.return_child_result = true;
        break;
      default:
        raise_error("Use `%s --help' for a complete list of options.", prog);
    }
    // Scanning has to stop here: in "zek --args prog --quiet" the last word is an argument of
    // prog, not an option of the debugger.
    if (opts.args_given) break;
  }
}

}  // namespace

// Points into the static name, so the pointer holds until the name is assigned again;
// debugger_startup assigns it near its beginning.
const char *get_zek_program_name() { return program_name().c_str(); }

namespace {

// Every relocated directory starts from the program's real path: resolved
// once, not once a directory (a link lookup per component each time).
const char *real_program_path() {
  static std::string name, real;
  static bool resolved = false;
  // The cache is tied to the name it was resolved from, so a changed program name leads to a fresh
  // lookup. A failed lookup is remembered too, as an empty string that the function reports as
  // null.
  if (!resolved || name != program_name()) {
    name = program_name();
    resolved = true;
    char *path = resolve_program_path(name.c_str());
    real = path ? path : "";
    std::free(path);
  }
  return real.empty() ? nullptr : real.c_str();
}

}  // namespace

// Prefers the moved directory and falls back to the compiled-in one. If the move yields a path
// that is not a directory, that path is dropped and initial is used in its place. The result is
// then made canonical when possible; otherwise it stays as it is, so it may name a directory that
// does not exist.
std::string relocate_configured_path(const char *initial, bool relocatable) {
  std::string dir;
  if (relocatable) {
    if (char *moved =
            relocate_install_prefix_keep_links(real_program_path(), configured_bindir, initial)) {
      dir = moved;
      std::free(moved);
    }
  } else {
    dir = initial;
  }
  if (!dir.empty() && !is_directory(dir)) dir.clear();
  if (dir.empty()) dir = initial;
  if (!dir.empty()) {
    if (char *real = realpath_copy(dir.c_str())) {
      dir = real;
      std::free(real);
    }
  }
  return dir;
}

// A missing path or one that is not a directory only draws a warning; the setting is still
// changed.
void set_data_directory(const char *dir) {
  struct stat st;
  if (stat(dir, &st) != 0) {
    std::string prefix = std::string("Warning: ") + dir;
    print_errno_message(prefix.c_str(), errno);
  } else if (!S_ISDIR(st.st_mode)) {
    report_warning("%s is not a directory.", dir);
  }
  char *real = resolve_real_path(dir);
  std::string path = real ? real : dir;
  std::free(real);
  // A relative path is tied to the directory the debugger was started in, so a later change of
  // directory does not move it: "share" started from /home/u becomes "/home/u/share". Without a
  // known working directory it stays relative.
  if (path[0] != '/' && current_directory) path = std::string(current_directory) + "/" + path;
  zek_session.zek_datadir = path;
  zek_session.zek_datadir_chosen = true;
}

void find_init_files(std::vector<std::string> &system_files, std::string &home_file,
                     std::string &local_file) {
  // The first call fixes the answer for the whole process. Later calls get the same names even if
  // HOME, the working directory or the files have changed since.
  static bool computed = false;
  static std::string home_name, local_name;
  if (!computed) {
    computed = true;
    struct stat home_st {
    }, local_st{};
    if (const char *home = std::getenv("HOME")) {
      std::string candidate = std::string(home) + "/.zekinit";
      if (stat(candidate.c_str(), &home_st) == 0) home_name = candidate;
    }
    // The same file reached as home and local init file is read once.
    if (stat(".zekinit", &local_st) == 0 &&
        (home_name.empty() || std::memcmp(&home_st, &local_st, sizeof home_st) != 0))
      local_name = ".zekinit";
  }
  // No system-wide file is searched for, so whatever the caller had in this list is removed and it
  // comes back empty.
  system_files.clear();
  home_file = home_name;
  local_file = local_name;
}

void set_version_convenience_variables(const char *version) {
  int major = 0, minor = 0, patch = 0;
  // Fields that the text lacks keep their 0, so a two-part version counts as patch 0.
  std::sscanf(version, "%d.%d.%d", &major, &minor, &patch);
  set_internalvar_integer(lookup_internalvar("_zek_major"), major);
  // A non-zero patch counts towards the next minor number: 9.4.50 gives a minor of 5, while 9.4
  // and 9.4.0 give 4.
  set_internalvar_integer(lookup_internalvar("_zek_minor"), patch > 0 ? minor + 1 : minor);
}

// Runs once, after install_all_units has put the interfaces in place and after the options are
// parsed. The order matters: the fixed list of initialisers comes first, then the first program
// space and inferior, then the steps that build on them.
void zek_initialize_modules() {
  init_user_call_depth_default();
  init_screen_size();
  init_target_layer();
  initialize_all_units();
  open_stdin_serial();
  record_initial_terminal_state();
  // The first program space and inferior, unless a module made them on
  // first use already.
  setup_initial_program_space();
  // Comes after the program space is set up, the order in which the pair is made.
  setup_initial_inferior();
  init_inferior_commands();
  initialize_current_architecture();
  // The top level's own commands and settings come after every module's.
  _initialize_top();
  _initialize_command_input();
  set_version_convenience_variables(zek_version_string());
  language_startup_select_c();
  // The script languages' second phase needs the data directory.
  finish_ext_lang_startup();
}

namespace {

void debugger_startup(int argc, char **argv) {
  // The options' errors and the first output already ask the interfaces.
  install_all_units();
  // Only messages and character types follow the user's locale. Number formatting stays in the C
  // locale, so a decimal point is not turned into a comma.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  remember_open_descriptors();
  // Static, because current_ui and main_ui keep pointing at it after this function returns and the
  // command loop runs. The builder below is static for the same reason.
  static ui main_console(stdin, stdout, stderr);
  set_current_ui(&main_console);
  main_ui = &main_console;
  static cli_ui_out console_builder(main_console.m_zek_stdout);
  current_uiout = &console_builder;
  // The object-file library must lay out its records as this program does.
  if (vof_library_init() != sizeof(vof_section)) raise_error("fatal error: libvof ABI mismatch");
  // The optional lets the measurement end at a chosen point: reset is called before the batch
  // quit, because quit_force does not return and this scope would never be unwound.
  std::optional<scoped_command_stats> startup_stats(std::in_place, false);

  // A process may be started with an empty argument vector; argv[0] is then null and a fixed name
  // stands in. This comes before the directories are worked out, since they are relocated from the
  // program's path.
  program_name() = argv[0] ? argv[0] : "zek";
  // Static, because warning_pre_print holds a bare pointer to its characters. Set before parsing,
  // so that warnings about options carry the program name.
  static std::string warning_prefix;
  warning_prefix = program_name() + ": warning: ";
  zek_warnings.warning_pre_print = warning_prefix.c_str();

  char cwd[4096];
  // Has to come before parse_options, where --data-directory may need the working directory to
  // complete a relative path. On failure start-up goes on with a warning.
  if (getcwd(cwd, sizeof cwd))
    current_directory = checked_strdup(cwd);
  else
    report_warning("error finding working directory: %s", std::strerror(errno));

  // These defaults have to precede parse_options: done afterwards, the assignment of zek_datadir
  // would overwrite a directory given with --data-directory.
  zek_session.zek_sysroot = relocate_configured_path(configured_sysroot, false);
  if (zek_session.zek_sysroot.empty()) zek_session.zek_sysroot = "target:";
  zek_session.debug_file_directory = relocate_configured_path(configured_debugdir, true);
  zek_session.zek_datadir = relocate_configured_path(configured_datadir, true);
  zek_session.python_libdir = relocate_configured_path(configured_python_libdir, false);

  startup_options opts;
  parse_options(argc, argv, opts);
  // The builder writes where the UI's standard output now goes.
  console_builder.redirect_output(main_console.m_zek_stdout);
  write_files = opts.write_files;
  zek_session.return_child_result = opts.return_child_result;
  // Applied before the signal state is saved and the banner is considered, since both look at
  // opts.quiet. Batch output is also left without styling.
  if (zek_session.batch_flag) {
    opts.quiet = true;
    cli_styling = false;
  }

  // Read before the debugger installs a handler of its own: children get
  // this state back.
  save_initial_signal_state(opts.quiet);
  // Start-up's faults, a stack overflow among them, can still be handled.
  scoped_alternate_signal_stack startup_signal_stack;
  install_termination_handler();

  zek_initialize_modules();
  install_signal_handlers();
  // Has to follow zek_initialize_modules, whose init_screen_size sets the dimensions too. With
  // unlimited size, batch output does not stop for a page prompt that nobody answers.
  if (zek_session.batch_flag) set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);

  // Positional arguments.
  const char *prog = program_name().c_str();
  std::string pid_or_core;
  if (opts.args_given) {
    // Tested before --version and --help are served, so "zek --version --args" ends with this
    // error.
    if (optind >= argc) raise_error("%s: `--args' specified but no program specified", prog);
    opts.symarg = opts.execarg = argv[optind];
    // For "zek --args prog a b", argc is 5 and optind is 2: prog is the program, the count is 5 -
    // 2 - 1 = 2 and the vector starts at argv[3]. With no arguments after prog the count is 0. The
    // first inferior, made by the module set-up, has to exist by now.
    set_inferior_args_vector(argc - optind - 1, argv + optind + 1);
    optind = argc;
  } else if (optind < argc) {
    opts.symarg = argv[optind++];
    opts.execarg = opts.symarg;
    // The second word is a process or a core file only when neither was given by option. In "zek
    // prog core extra" it is core, and extra is reported as excess; with --core=FILE, the word
    // after prog is already excess.
    if (opts.corearg.empty() && opts.pidarg.empty() && optind < argc) pid_or_core = argv[optind++];
    if (optind < argc) {
      printf_unpaged(zek_stderr, "Excess command line arguments ignored. (%s%s)\n", argv[optind],
                     optind + 1 < argc ? " ..." : "");
    }
  }

  // quit_force does not return, so of the three informational options the first tested wins:
  // version, then help, then configuration. No init file or command has run at this point.
  if (opts.version) {
    print_version_banner(zek_stdout, false);
    mark_wrap_point("");
    stdout_puts_paged("\n");
    quit_force(nullptr, 0);
  }
  if (opts.help) {
    print_usage(zek_stdout);
    stdout_puts_unpaged("\n");
    quit_force(nullptr, 0);
  }
  if (opts.configuration) {
    print_configuration(zek_stdout);
    mark_wrap_point("");
    stdout_puts_paged("\n");
    quit_force(nullptr, 0);
  }

  // Chosen before the banner, the init files and the commands, so that their output goes through
  // it. It is outside the error guard: an error raised here ends the program with status 1.
  set_top_level_interpreter(opts.interpreter.c_str());
  if (!opts.quiet) {
    print_version_banner(zek_stdout, true);
    if (!opts.symarg.empty()) stdout_puts_paged("..");
    mark_wrap_point("");
    stdout_puts_paged("\n");
    flush_stream(zek_stdout);
  }
  // From here on a warning may come up in the middle of a line of loading output, so it starts on
  // a line of its own.
  zek_warnings.warning_pre_print = "\nwarning: ";

  // Holds the outcome of the latest recorded action, not a sum: in "--batch -ex bad -ex good" the
  // success of the second hides the failure of the first. It starts at 1, so a start without
  // actions does not count as failed.
  int result = 1;
  // Commands from the options count as typed by a user, except in batch mode. Init files are read
  // with 0 in both modes.
  const int from_tty = !zek_session.batch_flag;
  std::vector<std::string> system_files;
  std::string home_init, local_init;
  // The names are settled here, before the init scripts and --cd can change the working directory.
  find_init_files(system_files, home_init, local_init);
  if (!opts.inhibit_all)
    for (const std::string &f : system_files)
      result = catch_command_errors([&] { source_script_file(f.c_str(), 0); });
  if (!home_init.empty() && !opts.inhibit_all && !opts.inhibit_home)
    result = catch_command_errors([&] { source_script_file(home_init.c_str(), 0); });

  // First pass over the list: the init kinds run before the program is loaded, so settings they
  // make already apply to the loading. A failing entry does not stop the next one.
  for (const cmdarg &a : opts.cmdargs) {
    if (a.kind == CMDARG_INIT_FILE)
      result = catch_command_errors([&] { source_script_file(a.text.c_str(), from_tty); });
    else if (a.kind == CMDARG_INIT_COMMAND)
      result = catch_command_errors([&] { execute_command(a.text.c_str(), from_tty); });
  }
  // Done before the source directories and the program files are handled, so relative names among
  // them are taken from the new directory. The init commands above still ran in the old one.
  if (!opts.cdarg.empty())
    result = catch_command_errors([&] {
      std::string line = "cd " + opts.cdarg;
      execute_command(line.c_str(), 0);
    });
  for (const std::string &dir : opts.dirs)
    result = catch_command_errors([&] { add_source_directory_silently(dir.c_str(), 0); });

  // Held off while the files are read, so that their scripts do not run halfway through loading.
  // The user's value, which an init file may just have changed, is saved here and restored further
  // down.
  bool saved_auto_load = auto_load_config.global_auto_load;
  auto_load_config.global_auto_load = false;
  if (!opts.execarg.empty() && !opts.symarg.empty() && opts.execarg == opts.symarg) {
    result = catch_command_errors([&] { exec_file_attach(opts.execarg.c_str(), from_tty); });
    // With one file for both uses, symbols are read only if the program could be opened, so a
    // wrong name is reported once. Two different files are independent: the failure of one does
    // not keep the other from loading.
    if (result)
      result = catch_command_errors(
          [&] { load_main_symbol_file(opts.symarg.c_str(), from_tty ? 2 : 0); });
  } else {
    if (!opts.execarg.empty())
      result = catch_command_errors([&] { exec_file_attach(opts.execarg.c_str(), from_tty); });
    if (!opts.symarg.empty())
      result = catch_command_errors(
          [&] { load_main_symbol_file(opts.symarg.c_str(), from_tty ? 2 : 0); });
  }
  // Concerns the two options only; a positional word is not looked at as a process or core file
  // when either is given. The error is not guarded and ends start-up.
  if (!opts.corearg.empty() && !opts.pidarg.empty())
    raise_error("Can't attach to process and specify a core file at the same time.");
  if (!opts.corearg.empty()) {
    result = catch_command_errors([&] { core_file_command(opts.corearg.c_str(), from_tty); });
  } else if (!opts.pidarg.empty()) {
    result = catch_command_errors([&] { attach_command(opts.pidarg.c_str(), from_tty); });
  } else if (!pid_or_core.empty()) {
    // A word starting with a digit is tried as a process first.
    result = 0;
    // "1234" is first attached to as a process and, if that fails, opened as a core file of that
    // name, with the attach error already printed. "core.1" goes straight to the core file,
    // because result was set to 0 above.
    if (std::isdigit(static_cast<unsigned char>(pid_or_core[0])))
      result = catch_command_errors([&] { attach_command(pid_or_core.c_str(), from_tty); });
    if (!result)
      result = catch_command_errors([&] { core_file_command(pid_or_core.c_str(), from_tty); });
  }
  if (!opts.ttyarg.empty()) set_inferior_tty(opts.ttyarg.c_str());

  // The loading is over, so warnings no longer need the leading newline.
  zek_warnings.warning_pre_print = "warning: ";
  if (!local_init.empty()) {
    char *real = resolve_real_path(local_init.c_str());
    auto_load_config.auto_load_local_zekinit_pathname = real;
    std::free(real);
    // Three conditions have to hold: --nx was not given, the local-file setting is on, and the
    // auto-load check accepts the resolved path. The setting is read this late so that init files
    // and init commands can still turn it off.
    if (!opts.inhibit_all && auto_load_config.auto_load_local_zekinit &&
        auto_load_file_allowed(auto_load_config.auto_load_local_zekinit_pathname.c_str(),
                               "auto-load: Loading .zekinit file \"%s\".\n",
                               auto_load_config.auto_load_local_zekinit_pathname.c_str())) {
      // Set before the script runs, so it stays true even when the script fails.
      auto_load_config.auto_load_local_zekinit_loaded = true;
      result = catch_command_errors([&] { source_script_file(local_init.c_str(), 0); });
    }
  }
  // The scripts of the files read so far run once the command line's
  // files and the local init file are done.
  auto_load_config.global_auto_load = saved_auto_load;
  // Walks over a copy of the list, since a script may load further files and change the original
  // during the loop. Files added that way are not visited here. The outcomes are not recorded, so
  // a failing script leaves the batch status alone.
  for (objfile *of : std::vector<objfile *>(current_program_space()->objfiles))
    catch_command_errors([&] { load_objfile_auto_scripts(handle_of(of)); });

  // Second pass: the remaining kinds run now, with the program, its symbols and a process or core
  // file in place.
  for (const cmdarg &a : opts.cmdargs) {
    if (a.kind == CMDARG_FILE)
      result = catch_command_errors([&] { source_script_file(a.text.c_str(), from_tty); });
    else if (a.kind == CMDARG_COMMAND)
      result = catch_command_errors([&] { execute_command(a.text.c_str(), from_tty); });
  }

  // The outcome is dropped on purpose of the status: trouble with the history does not count as a
  // failed command.
  catch_command_errors([] { init_command_history(); });

  startup_stats.reset();
  if (zek_session.batch_flag) {
    // A failed last action gives exit status 1; otherwise null lets quit_force use its default
    // status. In batch mode control ends here and the command loop is not reached.
    int failed = 1;
    quit_force(result == 0 ? &failed : nullptr, 0);
  }
}

// What is freed stays with the heap, large blocks included, for the next
// allocations: reading the minimal symbols frees tens of megabytes that
// the names pass and the units' reading then take again, where memory
// given back to the system is cleared and mapped anew page by page.
void keep_freed_memory() {
  // With no separate mappings allowed, large blocks come from the heap as well and can be reused
  // after being freed.
  mallopt(M_MMAP_MAX, 0);
  // The free top of the heap is given back only once it exceeds 1 << 30 bytes, which is 1 GiB.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

}  // namespace

// The heap settings come first, so that they cover the allocations made during start-up, and the
// failure hooks are in place before debugger_startup can need them. An error that escapes start-up
// gives exit status 1.
int zek_main(int argc, char **argv) {
  keep_freed_memory();
  record_process_break_at_start();
  install_allocation_failure_hook();
  install_problem_handlers();
  try {
    debugger_startup(argc, argv);
  } catch (const zek_exception &ex) {
    // An error raised before set_current_ui has run finds no UI and therefore no debugger stream;
    // null is passed in that case and the flushing is skipped.
    report_exception(current_ui ? zek_stderr : nullptr, ex);
    if (current_ui) {
      flush_stream(zek_stdout);
      zek_stderr->flush_output();
    }
    return 1;
  }
  // Reached after a start-up without batch mode, including one where single actions failed: their
  // errors were printed and the user still gets a session.
  run_console_event_loop();
}
