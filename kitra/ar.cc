// ar and ranlib: the two command lines, the checks and dispatch of one
// operation, opening an archive with its member chain, rewriting it through
// a temporary file, the index builder and the clean-up of unfinished output.
// The member operations are in ar_ops.cc, librarian scripts in ar_script.cc.
#include "kitra/ar.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <toolchain_config.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/common/file_replace.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/exit_handlers.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"
#include "libtools/tool_report.h"
#include "vof/archive.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/plugin.h"
#include "vof/target.h"

// Carries one ar or ranlib command from argv to its exit status. archiver_main picks the
// personality, the option loops fill the shared ar_settings, and those settings decide later
// whether a missing archive may be created and how a rewritten one is marked. open_archive_operand
// reads the members into a linked chain, the chosen operation works on it, and
// rewrite_archive_file writes a chain to a temporary that then replaces the archive. The run can
// end deep inside these calls, so an open file or a partial output has to be recorded in the
// file-level state before the next step that can fail.
archiver_settings ar_settings;

namespace {

// Long-only options start at 256, above the value of any option letter, so one switch can handle
// both kinds without a clash.
enum : int { option_plugin = 256, option_target };

// Both programs parse with this table. Help and version return the same letters as the short
// forms, so both spellings reach one case, and the all-null entry is the end mark getopt_long
// needs.
const struct option long_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"plugin", required_argument, nullptr, option_plugin},
    {"target", required_argument, nullptr, option_target},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// What exists only partly and goes when the program ends early.
struct unfinished_record {
  // Path to unlink, meaningful only while set is true.
  std::string name;
  bool set = false;
  // Borrowed, not owned. rewrite_archive_file clears it just before closing the output, since the
  // exit handler would otherwise release a file that is already gone.
  vof *library_output = nullptr;
  FILE *stream = nullptr;
  // An archive this run created empty: it goes too when the run fails
  // before the archive is whole, even while a temporary is being written.
  std::string created_archive;
};
unfinished_record unfinished;

// The archive of this run and the inputs nothing else closes.
vof_file_ptr current_archive;
std::vector<vof_file_ptr> kept_inputs;

// The words of an old-style first argument ("rcs" read as "-r -c -s"),
// which the option parser points into until the end.
std::vector<std::string> split_words;
// Entries point into split_words, so that vector must stay unchanged once this one is filled.
std::vector<char *> split_argv;

// The flag picks both stream and status: requested help goes to stdout with 0, a wrong command
// line to stderr with 1. Neither case returns, so callers need no code for what follows.
[[noreturn]] void archiver_usage(bool help) {
  FILE *out = help ? stdout : stderr;
  std::fprintf(out,
               "Usage: %s [emulation options] [-]{dmpqrstx}[abcDfilMNoPsSTuvV] [--plugin <name>] "
               "[member-name] [count] archive-file file...\n",
               program_name);
  std::fprintf(out, "       %s -M [<mri-script]\n", program_name);
  std::fputs(
      " commands:\n"
      "  d            - delete file(s) from the archive\n"
      "  m[ab]        - move file(s) in the archive\n"
      "  p            - print file(s) found in the archive\n"
      "  q[f]         - quick append file(s) to the archive\n"
      "  r[ab][f][u]  - replace existing or insert new file(s) into the archive\n"
      "  s            - act as ranlib\n"
      "  t            - display contents of archive\n"
      "  x[o]         - extract file(s) from the archive\n"
      " command specific modifiers:\n"
      "  [a]          - put file(s) after [member-name]\n"
      "  [b]          - put file(s) before [member-name] (same as [i])\n"
      "  [D]          - use zero for timestamps and uids/gids (default)\n"
      "  [U]          - use actual timestamps and uids/gids\n"
      "  [N]          - use instance [count] of name\n"
      "  [f]          - truncate inserted file names\n"
      "  [P]          - use full path names when matching\n"
      "  [o]          - preserve original dates\n"
      "  [u]          - only replace files that are newer than current archive contents\n"
      " generic modifiers:\n"
      "  [c]          - do not warn if the library had to be created\n"
      "  [s]          - create an archive index (cf. ranlib)\n"
      "  [S]          - do not build a symbol table\n"
      "  [T]          - make a thin archive\n"
      "  [v]          - be verbose\n"
      "  [V]          - display the version number\n"
      "  @<file>      - read options from <file>\n"
      "  --target=VOFNAME - specify the target object format as VOFNAME\n"
      " optional:\n"
      "  --plugin <p> - load the specified plugin\n",
      out);
  emulation_usage(out);
  print_supported_targets(program_name, out);
  if (help) std::fprintf(out, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  exit_with_cleanup(help ? 0 : 1);
}

[[noreturn]] void index_builder_usage(bool help) {
  FILE *out = help ? stdout : stderr;
  std::fprintf(out, "Usage: %s [options] archive\n", program_name);
  std::fputs(
      " Generate an index to speed access to archives\n"
      " The options are:\n"
      "  @<file>                      Read options from <file>\n"
      "  --plugin <name>              Load the specified plugin\n"
      "  -D                           Use zero for symbol map timestamp (default)\n"
      "  -U                           Use an actual symbol map timestamp\n"
      "  -t                           Update the archive's symbol map timestamp\n"
      "  -h --help                    Print this help message\n"
      "  -v --version                 Print version information\n",
      out);
  print_supported_targets(program_name, out);
  if (help) std::fprintf(out, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  exit_with_cleanup(help ? 0 : 1);
}

// Compares only the end of the name, so a prefixed tool still counts: "elf-ranlib" has 10
// characters and is compared from index 4. The length test comes first because a shorter name
// would put the pointer before its start.
archiver_personality personality_from_name(const char *argv0) {
  const char *base = path_basename(argv0);
  size_t length = std::strlen(base);
  if (length >= 6 && file_name_compare(base + length - 6, "ranlib") == 0) return personality_ranlib;
  return personality_ar;
}

// Reports a file that is not an archive (with the candidates when the
// format is ambiguous) and ends the run.
void require_archive(vof *file, const char *name) {
  vof_matching_list matching;
  if (vof_identify_format(file, vof_archive, matching.out())) return;
  vof_error_report(name);
  if (vof_last_error() == vof_error_file_ambiguously_recognized)
    print_matching_formats(matching.get());
  exit_with_cleanup(1);
}

void close_current_archive() { current_archive.reset(); }

// Exit handler: closes what the run opened, on every way out.
void release_run_files() {
  close_current_archive();
  close_kept_inputs();
}

// Allows one operation letter per run; even a repeated one is refused, since "rr" finds replace
// already set. The alters flag is only ever raised here, and open_archive_operand reads it to
// choose between creating a missing archive and failing.
void set_operation(archive_operation operation, bool alters) {
  if (ar_settings.operation != archive_operation::none)
    tool_fatal("two different operation options specified");
  ar_settings.operation = operation;
  if (alters) ar_settings.alters_archive = true;
}

// "rcs" becomes "-r" "-c" "-s" in its place.
void split_old_style_key(int *argc, char ***argv) {
  char **args = *argv;
  split_words.clear();
  for (const char *c = args[1]; *c != '\0'; ++c) split_words.push_back(std::string("-") + *c);
  split_argv.clear();
  split_argv.push_back(args[0]);
  // Pointers are taken only after every word is stored. Adding a word later could move the strings
  // and leave earlier pointers dangling.
  for (std::string &word : split_words) split_argv.push_back(word.data());
  for (int i = 2; i < *argc; ++i) split_argv.push_back(args[i]);
  // getopt_long expects a null after the last argument, and the count leaves it out again: "ar rcs
  // lib.a x.o" gives seven entries and an argc of 6.
  split_argv.push_back(nullptr);
  *argc = static_cast<int>(split_argv.size()) - 1;
  *argv = split_argv.data();
}

// The operand at *next, or the usage when the command line ends before it.
const char *take_operand(int argc, char **argv, int *next) {
  if (*next >= argc) archiver_usage(false);
  return argv[(*next)++];
}

// Handles each archive in turn: without -t it is rewritten in full through rebuild_archive_index,
// with -t only the time of its present map is updated in place.
[[noreturn]] void run_index_builder(int argc, char **argv) {
  bool help = false, version = false, touch = false;
  int c;
  while ((c = getopt_long(argc, argv, "DhHUvVt", long_options, nullptr)) != -1) {
    switch (c) {
      case 'D':
        ar_settings.deterministic = 1;
        break;
      case 'U':
        ar_settings.deterministic = 0;
        break;
      case 'h':
      case 'H':
        help = true;
        break;
      case 'v':
      case 'V':
        version = true;
        break;
      case 't':
        touch = true;
        break;
      case option_plugin:
        ar_settings.plugin = optarg;
        static_cast<void>(vof_plugin_choose(optarg));
        break;
      case option_target:
      default:
        // --target has no effect here; the option parser has already
        // reported a letter outside the option string.
        break;
    }
  }
  if (argc < 2) index_builder_usage(false);
  if (help) index_builder_usage(true);
  if (version) print_tool_version("ranlib");
  // Still -1 when neither -D nor -U was given. It must be settled before the loop, whose rewriting
  // and restamping both test for nonzero.
  if (ar_settings.deterministic < 0) ar_settings.deterministic = 1;

  // Failures are gathered with OR, so an unusable name does not stop the later ones but still
  // shows in the exit status: results 0, 1, 0 end as 1. Failures inside the rebuild end the run at
  // once instead.
  int status = 0;
  for (int i = optind; i < argc; ++i) {
    const char *name = argv[i];
    if (checked_file_size(name) < 1) {
      status |= 1;
      continue;
    }
    if (!touch) {
      status |= rebuild_archive_index(name);
      continue;
    }
    // Opened for reading and writing because the new time goes into the existing file; no
    // temporary is involved on this path.
    int fd = open(name, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      vof_set_error(vof_error_system_call);
      vof_error_fatal(name);
    }
    vof_file_ptr file(vof_fdopenr(name, archive_open_target(), fd));
    if (file == nullptr) vof_error_fatal(name);
    require_archive(file.get(), name);
    // Touching restamps a map but builds none, so an archive without one cannot be served here.
    if (!file->has_symbol_map) tool_fatal("%s: no archive map to update", name);
    if (ar_settings.deterministic != 0) file->flags |= DETERMINISTIC;
    static_cast<void>(file->vector->op_update_armap_time(file.get()));
    // The close takes over the file, and its result matters because a write error may only surface
    // when the file is closed.
    if (!vof_close_checked(std::move(file))) vof_error_fatal(name);
  }
  exit_with_cleanup(status);
}

// The operation letters and modifiers of ar.
void read_archiver_options(int argc, char **argv, bool *help, bool *version) {
  // Help and version are only noted, so the whole command line is parsed before either takes
  // effect; an unknown letter after -h still ends with the usage on stderr.
  int c;
  while ((c = getopt_long(argc, argv, "hdmpqrtxlcoVsSuvabiMNfPTDU", long_options, nullptr)) != -1) {
    switch (c) {
      case 'h':
        *help = true;
        break;
      case 'V':
        *version = true;
        break;
      case 'd':
        set_operation(archive_operation::del, true);
        break;
      case 'm':
        set_operation(archive_operation::move, true);
        break;
      case 'p':
        set_operation(archive_operation::print, false);
        break;
      case 'q':
        set_operation(archive_operation::quick_append, true);
        break;
      case 'r':
        set_operation(archive_operation::replace, true);
        break;
      case 't':
        set_operation(archive_operation::list, false);
        break;
      case 'x':
        set_operation(archive_operation::extract, false);
        break;
      // Accepted without effect.
      case 'l':
        break;
      case 'c':
        ar_settings.quiet_create = true;
        break;
      case 'o':
        ar_settings.keep_dates = true;
        break;
      case 's':
        // Not an operation by itself: check_operation later decides what a lone `s' means. `s' and
        // `S' overwrite each other, so the last one given wins, and the same holds for `D' and
        // `U'.
        ar_settings.index_request = 1;
        break;
      case 'S':
        ar_settings.index_request = -1;
        break;
      case 'u':
        ar_settings.newer_only = true;
        break;
      case 'v':
        ar_settings.verbose = true;
        break;
      case 'a':
        ar_settings.position = insert_position::after;
        break;
      case 'b':
      case 'i':
        ar_settings.position = insert_position::before;
        break;
      case 'M':
        ar_settings.script_mode = true;
        break;
      case 'N':
        ar_settings.counted = true;
        break;
      case 'f':
        ar_settings.truncate_names = true;
        break;
      case 'P':
        ar_settings.full_paths = true;
        break;
      case 'T':
        ar_settings.thin = true;
        break;
      case 'D':
        ar_settings.deterministic = 1;
        break;
      case 'U':
        ar_settings.deterministic = 0;
        break;
      case option_plugin:
        ar_settings.plugin = optarg;
        static_cast<void>(vof_plugin_choose(optarg));
        break;
      case option_target:
        // Keeping the bare pointer is fine because the argument strings last as long as the run.
        ar_settings.target = optarg;
        break;
      default:
        archiver_usage(false);
    }
  }
}

// The checks of step order that may end the run or change the operation.
void check_operation(int argc, char **argv) {
  archiver_settings &s = ar_settings;
  // Asking for an index, or for none, turns a quick append into a replace, so dispatch then calls
  // replace_members with quick false.
  if (s.operation == archive_operation::quick_append && s.index_request != 0)
    s.operation = archive_operation::replace;
  // "ar s lib.a" and "ar ts lib.a" both rebuild the index of the first operand and end here; the
  // second lists nothing. The default for deterministic is set inside the branch because the one
  // at the end of the function is not reached.
  if ((s.operation == archive_operation::none || s.operation == archive_operation::list) &&
      s.index_request == 1) {
    if (s.deterministic < 0) s.deterministic = 1;
    if (optind >= argc) archiver_usage(false);
    const char *name = argv[optind];
    exit_with_cleanup(checked_file_size(name) < 1 ? 1 : rebuild_archive_index(name));
  }
  if (s.operation == archive_operation::none) tool_fatal("no operation specified");
  if (s.newer_only && s.operation != archive_operation::replace)
    tool_fatal("`u' is only meaningful with the `r' option.");
  // `u' needs real dates to compare. An explicit `D' (1) is therefore fatal, the mere default (-1)
  // only drops `u' with a message, and `U' (0) keeps it. These tests must precede the last line,
  // which folds -1 into 1 and loses the difference.
  if (s.newer_only && s.deterministic == 1)
    tool_fatal("`u' is not meaningful with the `D' option.");
  if (s.newer_only && s.deterministic < 0) {
    tool_error("`u' modifier ignored since `D' is the default (see `U')");
    s.newer_only = false;
  }
  if (s.deterministic < 0) s.deterministic = 1;
}

void dispatch(vof *archive, name_list files) {
  // Works on a copy, so `m' combined with `c' runs as a replace while ar_settings still says move.
  archive_operation operation = ar_settings.operation;
  if (operation == archive_operation::move && ar_settings.quiet_create)
    operation = archive_operation::replace;
  switch (operation) {
    case archive_operation::list:
      for_each_named_member(archive, list_member, files);
      break;
    case archive_operation::print:
      for_each_named_member(archive, print_member_contents, files);
      break;
    case archive_operation::extract:
      for_each_named_member(archive, extract_member, files);
      break;
    case archive_operation::del:
      delete_members(archive, files);
      break;
    case archive_operation::move:
      move_members(archive, files);
      break;
    case archive_operation::replace:
    case archive_operation::quick_append:
      // With no files and no `s' there is nothing to write, but clearing the record still matters:
      // "ar rc new.a" has just created an empty archive, and the exit handler would remove it if
      // it were still listed. With `s' the call is made even for an empty list, so that an index
      // can be written.
      if (!files.empty() || ar_settings.index_request == 1)
        replace_members(archive, files, operation == archive_operation::quick_append);
      else
        clear_unfinished_output();
      break;
    default:
      tool_fatal("internal error -- this option not implemented");
  }
}

[[noreturn]] void run_archiver(int argc, char **argv) {
  if (argc < 2) archiver_usage(false);
  if (argv[1][0] != '-') split_old_style_key(&argc, &argv);

  bool help = false, version = false;
  read_archiver_options(argc, argv, &help, &version);
  if (help) archiver_usage(true);
  if (version) print_tool_version("ar");

  // Branches off before check_operation, which would reject a run without an operation letter.
  // That also skips its default for deterministic, so it is set here. Standard input being a
  // terminal makes the script interactive, and a missing archive then no longer ends the run.
  if (ar_settings.script_mode) {
    if (ar_settings.deterministic < 0) ar_settings.deterministic = 1;
    ar_settings.interactive = isatty(0) != 0;
    static_cast<void>(run_librarian_script());
    exit_with_cleanup(0);
  }

  check_operation(argc, argv);

  // Operands are taken in a fixed order: position name, count, archive, then files. "ar ra a.o
  // lib.a b.o" gives position name a.o, archive lib.a and the single file b.o. The modifiers
  // decide which of the first two exist, so changing the order would misread the archive name.
  int next = optind;
  if (ar_settings.position != insert_position::by_default)
    ar_settings.position_name = take_operand(argc, argv, &next);
  if (ar_settings.counted) {
    if (ar_settings.operation != archive_operation::extract &&
        ar_settings.operation != archive_operation::del)
      tool_fatal("`N' is only meaningful with the `x' and `d' options.");
    const char *count = take_operand(argc, argv, &next);
    // Text without a leading number converts to 0 and is refused by the next test, as instances
    // count from 1.
    ar_settings.instance_count = std::strtol(count, nullptr, 10);
    if (ar_settings.instance_count < 1) tool_fatal("Value for `N' must be positive.");
  }
  const char *archive_name = take_operand(argc, argv, &next);
  // A view of the remaining arguments, not a copy. It may be empty, which is why the first file is
  // looked up conditionally below.
  name_list files(argv + next, static_cast<size_t>(argc - next));

  vof *archive = open_archive_operand(archive_name, files.empty() ? nullptr : files[0]);
  if (ar_settings.operation == archive_operation::extract && archive->thin_archive)
    tool_fatal("`x' cannot be used on thin archives.");
  dispatch(archive, files);
  // Nothing is closed here: the exit handlers release the archive and the inputs.
  exit_with_cleanup(0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Unfinished output and kept inputs
// ---------------------------------------------------------------------------

void set_unfinished_output(const char *name, vof *library_output, FILE *stream) {
  // Replaces the previous temporary as a whole but leaves created_archive alone, so rewriting a
  // newly created archive does not lose track of it. The name is copied, so the caller's buffer
  // may go away.
  unfinished.name = name;
  unfinished.set = true;
  unfinished.library_output = library_output;
  unfinished.stream = stream;
}

namespace {

// Drops the temporary only. clear_unfinished_output goes further and also lets go of a created
// archive, which is right only when the run has succeeded.
void forget_temporary_output() {
  unfinished.name.clear();
  unfinished.set = false;
  unfinished.library_output = nullptr;
  unfinished.stream = nullptr;
}

}  // namespace

void clear_unfinished_output() {
  forget_temporary_output();
  // An archive made for the run stays once the run no longer removes it.
  if (!unfinished.created_archive.empty()) forget_pending_path(unfinished.created_archive.c_str());
  unfinished.created_archive.clear();
}

// Lets go of open handles before unlinking their file. The record is empty afterwards, so a second
// call does nothing.
void remove_unfinished_output() {
  if (unfinished.set) {
    if (unfinished.library_output != nullptr)
      static_cast<void>(vof_cache_release(unfinished.library_output));
    if (unfinished.stream != nullptr) std::fclose(unfinished.stream);
    unlink_regular_file(unfinished.name.c_str());
    forget_pending_path(unfinished.name.c_str());
  }
  if (!unfinished.created_archive.empty()) unlink_regular_file(unfinished.created_archive.c_str());
  clear_unfinished_output();
}

// Takes ownership: the caller must not close the file afterwards.
void keep_input_open(vof *file) { kept_inputs.emplace_back(file); }

void close_kept_inputs() {
  // Newest first: an archive appended whole is closed after the members
  // taken from it no longer matter.
  while (!kept_inputs.empty()) kept_inputs.pop_back();
}

// Null means the library's default target. A plug-in target found once is stored in ar_settings,
// so later calls return at once; when there is none, each call searches the list again.
const char *archive_open_target() {
  if (ar_settings.target != nullptr) return ar_settings.target;
  vof_name_list names(vof_target_name_list());
  for (const char **p = names.get(); p != nullptr && *p != nullptr; ++p) {
    if (std::strcmp(*p, "plugin") == 0) {
      // Stores the literal rather than the list entry, because the list is released when this
      // function returns.
      ar_settings.target = "plugin";
      break;
    }
  }
  return ar_settings.target;
}

// ---------------------------------------------------------------------------
// Opening and rewriting
// ---------------------------------------------------------------------------

namespace {

// An empty archive made where none was, so that the rest of the run reads
// it like any other.
void create_empty_archive(const char *archive_name, const char *target) {
  vof_file_ptr created;
  {
    // A signal that ends the run removes it, as a failure does.
    ending_signals_held held;
    // Creating and recording happen under one hold. A signal between the two would end the run
    // with the file on disk but not yet listed for removal.
    created.reset(vof_openw(archive_name, target));
    if (created != nullptr) remember_pending_path(archive_name);
  }
  if (created == nullptr) vof_error_fatal(archive_name);
  if (!vof_assign_format(created.get(), vof_archive) || !vof_close_checked(std::move(created)))
    vof_error_fatal(archive_name);
  if (!ar_settings.quiet_create) tool_error("creating %s", archive_name);
  // The file is a complete, empty archive by now, yet it stays listed until the run succeeds, so a
  // later failure does not leave an empty library behind.
  set_unfinished_output(archive_name, nullptr, nullptr);
  unfinished.created_archive = archive_name;
}

}  // namespace

// Creates the archive if needed, opens it, checks its kind and links its members in file order.
// Outside script mode current_archive owns the result; in script mode the caller does. Apart from
// the null for an interactive script, failures end the run.
vof *open_archive_operand(const char *archive_name, const char * /*first_file*/) {
  vof_set_error(vof_error_none);
  const char *target = archive_open_target();

  struct stat status;
  if (stat(archive_name, &status) != 0) {
    // Only a missing file may lead to creation. Other failures, such as a directory that cannot be
    // searched, are reported as they are.
    if (errno != ENOENT) {
      vof_set_error(vof_error_system_call);
      vof_error_fatal(archive_name);
    }
    if (!ar_settings.alters_archive) {
      // Saved first because flushing may change errno. The flush puts earlier listing output ahead
      // of the message when both streams share a destination.
      int saved = errno;
      std::fflush(stdout);
      std::fprintf(stderr, "%s: %s: %s\n", program_name, archive_name, std::strerror(saved));
      if (ar_settings.script_mode && ar_settings.interactive) return nullptr;
      exit_with_cleanup(9);
    }
    create_empty_archive(archive_name, target);
  }

  vof *archive = vof_open_for_reading(archive_name, target);
  if (archive == nullptr) vof_error_fatal(archive_name);
  // Owned before the format check, which may end the run, so the exit handler can close it in that
  // case too.
  if (!ar_settings.script_mode) current_archive.reset(archive);
  require_archive(archive, archive_name);

  archive_operation operation = ar_settings.operation;
  // Asks for the first member only to see whether there is one. An empty archive, including one
  // just created, may still become thin or normal; one with members must already match the `T'
  // setting.
  if ((operation == archive_operation::replace || operation == archive_operation::quick_append) &&
      vof_next_archive_member(archive, nullptr) != nullptr) {
    if (ar_settings.thin && !archive->thin_archive)
      tool_fatal("Cannot convert existing library %s to thin format", archive_name);
    if (!ar_settings.thin && archive->thin_archive)
      tool_fatal("Cannot convert existing thin library %s to normal format", archive_name);
  }

  // Points at the slot to fill next: first the head, then the next_member of the latest member.
  // Members a and b give head to a, a to b, b to null; with no members the null lands in the head
  // itself.
  vof **tail = &archive->first_member;
  vof *last = nullptr;
  while (vof *member = vof_next_archive_member(archive, last)) {
    *tail = member;
    tail = &member->next_member;
    last = member;
  }
  *tail = nullptr;
  // A null from the reader means either the end or a failure, and only the error code tells them
  // apart. Without this test a damaged archive would be rewritten with its remaining members
  // missing.
  if (vof_last_error() != vof_error_no_more_archived_files) vof_error_fatal(archive_name);
  return archive;
}

// The chain must be final when this is called. It consumes the archive, so the caller's pointer
// and its members must not be used afterwards.
void rewrite_archive_file(vof *archive) {
  // Copied because the name is still needed for the final replacement, after the archive holding
  // it has been closed.
  std::string archive_name = archive->file_name;
  vof_heap_text temporary(make_temp_output_file(archive_name.c_str()));
  if (!temporary) {
    vof_set_error(vof_error_system_call);
    vof_error_fatal("could not create temporary file whilst writing archive");
  }
  // Listed before it is opened for writing, so a failure in the very next step already removes it.
  set_unfinished_output(temporary.get(), nullptr, nullptr);

  vof_file_ptr output(vof_openw(temporary.get(), archive->vector->format_name));
  if (output == nullptr) vof_error_fatal(archive_name.c_str());
  set_unfinished_output(temporary.get(), output.get(), nullptr);
  if (!vof_assign_format(output.get(), vof_archive)) vof_error_fatal(archive_name.c_str());

  // Anything but -1 asks for a map, so 0 and 1 act alike here.
  output->has_symbol_map = ar_settings.index_request != -1;
  if (ar_settings.truncate_names) output->flags |= TRADITIONAL;
  if (ar_settings.deterministic != 0) output->flags |= DETERMINISTIC;
  // A thin archive stays thin without `T', for example when a member is deleted from it.
  output->thin_archive = ar_settings.thin || archive->thin_archive;

  // The output now refers to members of the old archive and of the kept inputs, so those must stay
  // open until the output has been closed.
  if (!vof_set_archive_first_member(output.get(), archive->first_member))
    vof_error_fatal(archive_name.c_str());
  // The close releases the output whatever happens, so the exit handler
  // is left only the temporary to remove.
  set_unfinished_output(temporary.get(), nullptr, nullptr);
  if (!vof_close_checked(std::move(output))) vof_error_fatal(archive_name.c_str());
  // Only the temporary leaves the record. A created archive remains listed until the replacement
  // below has succeeded, so a failure there still removes it.
  forget_temporary_output();

  // The archive read goes too, whether it is the run's or the caller's.
  vof_file_ptr read_archive(archive == current_archive.get() ? current_archive.release() : archive);
  read_archive.reset();
  // Inputs in the chain are no longer read once the new archive is whole.
  close_kept_inputs();
  if (replace_output_file(temporary.get(), archive_name.c_str(), false) != 0) exit_with_cleanup(1);
  clear_unfinished_output();
}

// Returns 0 or does not return; the value lets callers merge it into a status. It does not set
// alters_archive, so with the flag unset, as in both callers here, a missing archive is an error
// and is not created.
int rebuild_archive_index(const char *archive_name) {
  ar_settings.index_request = 1;
  vof *archive = open_archive_operand(archive_name, nullptr);
  rewrite_archive_file(archive);
  return 0;
}

// ---------------------------------------------------------------------------
// Entry
// ---------------------------------------------------------------------------

void archiver_main(int argc, char **argv, archiver_personality personality) {
  // Receives the addresses of both arguments and may change them, so argv[0] is read only
  // afterwards.
  start_tool(&argc, &argv);
  vof_plugin_program_name(argv[0]);
  if (personality == personality_by_name) personality = personality_from_name(argv[0]);
  // Handlers run newest first: the unfinished output goes before the
  // inputs it was read from are closed.
  if (add_exit_handler(release_run_files) != 0 || add_exit_handler(remove_unfinished_output) != 0)
    tool_fatal("memory exhausted");

  // Skips leading emulation arguments and stops at the first one refused. The last accepted
  // argument then fills slot 0: with argc 5 and two accepted, accepted is 3, argv moves by 2 and
  // argc becomes 3, leaving the first real argument at index 1 where the parsers expect it.
  int accepted = 1;
  while (accepted < argc && emulation_parse_arg(argv[accepted])) ++accepted;
  argc -= accepted - 1;
  argv += accepted - 1;

  // Does not return, so the archiver below runs only for the other personality.
  if (personality == personality_ranlib) run_index_builder(argc, argv);
  run_archiver(argc, argv);
}
