// The driver's command line: search prefixes from the installation and the
// environment, the switch table the specs read, the input table, the word
// lists for the assembler, preprocessor and linker, and the run settings.
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/relocate.h"
#include "ocra/driver/driver.h"

// Turns decoded command-line options into the driver's shared state: switch records, input
// records, word lists, search prefixes and run settings. process_command leads: it settles the
// install prefix, passes each option to read_cmdline_option with the callbacks from
// set_option_handlers, then resolves settings that depend on several options or on the
// environment. Options are handled in command-line order, so a language choice affects only later
// inputs, and linker words keep their place among the files. Switch records are stored without
// their leading dash. The state lives in what driver() returns, and the switch and input lists are
// emptied at each start.
void save_switch_record(const char *text, size_t n_args, const char *const *args, bool validated,
                        bool known) {
  saved_switch sw;
  sw.text = text + 1;
  for (size_t i = 0; i < n_args; i++) sw.args.push_back(args[i]);
  sw.validated = validated;
  sw.known = known;
  driver().switches.push_back(std::move(sw));
}

// Appends in command-line order. Language "*" marks a word for the linker rather than a source
// file, and null means no language was chosen. Callers with text built on the spot pass it through
// options_store first.
void add_input(const char *name, const char *language) {
  input_record in;
  in.name = name;
  in.language = language;
  driver().infiles.push_back(std::move(in));
}

// The length is explicit, so the text need not end at a 0.
void add_assembler_word(const char *text, size_t length) {
  driver().assembler_options.emplace_back(text, length);
}

void add_preprocessor_word(const char *text, size_t length) {
  driver().preprocessor_options.emplace_back(text, length);
}

void add_linker_word(const char *text, size_t length) {
  driver().linker_options.emplace_back(text, length);
}

// Every comma ends a word, and so does the end of the text, so empty words are kept: "a,,b" gives
// "a", "" and "b", and an empty argument gives one empty word.
static void add_words_split_at_commas(std::vector<std::string> &list, const char *arg) {
  const char *start = arg;
  for (const char *p = arg;; p++) {
    if (*p == ',' || *p == '\0') {
      list.emplace_back(start, p);
      if (!*p) break;
      start = p + 1;
    }
  }
}

namespace {

// An unknown option is recorded instead of being refused here. An unknown "-Wno-" form is recorded
// as known, unless the decoder flagged its negative form as an error; the others are recorded as
// not known.
bool keep_unknown_option(const decoded_option *decoded) {
  const char *text = decoded->arg;
  if (strncmp(text, "-Wno-", 5) == 0 && !(decoded->errors & OPT_ERR_NEGATIVE))
    save_switch_record(text, 0, nullptr, false, true);
  else
    save_switch_record(text, 0, nullptr, false, false);
  return false;
}

// Called for options that belong to another language than the driver's. Unless refused below, they
// are recorded as known but not validated, with their separate arguments.
void reject_or_keep_option(const decoded_option *decoded, unsigned) {
  const option_row &row = option_table[decoded->opt_index];
  if (row.attributes & ATTR_DRIVER_REJECTS) {
    diag_error("unrecognized command line option %qs", decoded->orig_option_with_args_text);
    return;
  }
  // The assembler writes line tables of DWARF 2 to 4 only: a later version
  // would end in its error on the compiler's file entries.
  if (decoded->opt_index == OPT_gdwarf_ && decoded->value > 4) {
    diag_error("%qs: DWARF version %s is not supported; the versions are 2, 3 and 4",
               decoded->orig_option_with_args_text, decoded->arg);
    return;
  }
  save_switch_record(decoded->canonical_option[0], decoded->canonical_option_num_elements - 1,
                     &decoded->canonical_option[1], false, true);
}

struct sanitizer_name {
  const char *name;
  uint32_t bits;
};

// Names may share bits. "undefined" is the union of the nine checks from 0x20 to 0x2000, which add
// up to 0x3FE0, and "address" and "kernel-address" have bit 0x1 in common. A new check that
// belongs to the group needs its bit in that mask as well.
constexpr sanitizer_name sanitizer_names[] = {
    {"address", 0x3},      {"kernel-address", 0x5}, {"thread", 0x8},
    {"leak", 0x10},        {"shift", 0x20},         {"integer-divide-by-zero", 0x40},
    {"undefined", 0x3FE0}, {"unreachable", 0x80},   {"vla-bound", 0x100},
    {"return", 0x400},     {"null", 0x200},         {"signed-integer-overflow", 0x800},
    {"bool", 0x1000},      {"enum", 0x2000},
};

// The comma-separated sanitizer names of -fsanitize= (value 1) or its
// negative form (value 0) set or clear their bits in the mask.
void handle_sanitize(options_record *opts, const char *arg, bool set) {
  // Names apply from left to right and empty items are skipped. Starting from an empty mask,
  // setting "undefined" gives 0x3FE0, and then clearing "null" leaves 0x3DE0.
  for (const char *p = arg; p && *p;) {
    const char *comma = strchr(p, ',');
    size_t length = comma ? size_t(comma - p) : strlen(p);
    if (length) {
      const sanitizer_name *found = nullptr;
      // The lengths must agree before the bytes are compared, so a mere prefix such as "shif" is
      // not accepted. The item is not terminated when a comma follows it, hence memcmp and the
      // %q.*s below.
      for (const sanitizer_name &s : sanitizer_names)
        if (strlen(s.name) == length && memcmp(s.name, p, length) == 0) found = &s;
      if (!found)
        diag_error_at(UNKNOWN_LOCATION, "unrecognized argument to -fsanitize= option: %q.*s",
                      int(length), p);
      else if (set)
        opts->sanitize |= found->bits;
      else
        opts->sanitize &= ~found->bits;
    }
    p = comma ? comma + 1 : p + length;
  }
}

bool common_handle_option(options_record *opts, options_record *, const decoded_option *decoded,
                          unsigned, int, source_loc, const option_handlers *, diag_context *) {
  // An option here has at most one separate argument; more than that is an internal error.
  if (decoded->canonical_option_num_elements > 2)
    internal_abort(__FILE__, __LINE__, "common_handle_option");
  if (decoded->opt_index == OPT_fsanitizeE)
    handle_sanitize(opts, decoded->arg, decoded->value != 0);
  return true;
}

// Accepts every target option without acting on it; the entry keeps the handler table complete.
bool target_handle_option(options_record *, options_record *, const decoded_option *, unsigned, int,
                          source_loc, const option_handlers *, diag_context *) {
  return true;
}

}  // namespace

void set_option_handlers(option_handlers *handlers) {
  handlers->unknown_option_callback = keep_unknown_option;
  handlers->wrong_lang_callback = reject_or_keep_option;
  // The count must match the entries filled in below. Each entry pairs a handler with the option
  // class it serves.
  handlers->num_handlers = 3;
  handlers->handlers[0] = {driver_handle_option, CL_DRIVER};
  handlers->handlers[1] = {common_handle_option, CL_COMMON};
  handlers->handlers[2] = {target_handle_option, CL_TARGET};
}

// Two flags decide what happens after the switch: do_save says whether the option becomes a switch
// record, and validated is stored in that record. A case that has used the option up, as an input,
// a word or a setting, clears do_save.
bool driver_handle_option(options_record *opts, options_record *, const decoded_option *decoded,
                          unsigned, int kind, source_loc loc, const option_handlers *,
                          diag_context *dc) {
  driver_state &d = driver();
  // The handler writes into driver() directly, so it must not be called for any other options
  // record, location or diagnostic context. process_command passes exactly these.
  if (opts != &d.options || kind != DIAG_UNSPECIFIED || loc != 0 || dc != &global_diag_context)
    internal_abort(__FILE__, __LINE__, "driver_handle_option");
  size_t opt = decoded->opt_index;
  const char *arg = decoded->arg;
  const char *compare_debug_replacement_opt = nullptr;
  bool do_save = true;
  bool validated = false;
  switch (opt) {
    case OPT_HHH:
      d.verbose_only_flag++;
      d.verbose = true;
      do_save = false;
      break;
    case OPT__help:
    case OPT__target_help:
    case OPT__version: {
      const char *word = opt == OPT__help      ? "--help"
                         : opt == OPT__version ? "--version"
                                               : "--target-help";
      if (opt == OPT__help) d.print_help_list = true;
      if (opt == OPT__version) d.print_version = true;
      if (opt == OPT__target_help) d.print_subprocess_help = 1;
      // The word goes to the assembler and linker lists, and to the preprocessor's only when the
      // driver acts as the preprocessor. The option is also saved as a switch.
      add_assembler_word(word, strlen(word));
      add_linker_word(word, strlen(word));
      if (d.is_cpp_driver) add_preprocessor_word(word, strlen(word));
      break;
    }
    case OPT__helpE:
      // Unlike the plain help options this adds no words. Any value but 0 makes process_command
      // install the dummy input.
      d.print_subprocess_help = 2;
      break;
    case OPT__sysrootE:
      d.sysroot = arg;
      d.sysroot_set = true;
      d.target_system_root_changed = true;
      do_save = false;
      break;
    case OPT_B: {
      std::string dir = arg;
      struct stat st;
      // The slash is added only when the name is an existing directory. "/opt/x" then becomes
      // "/opt/x/", while a name prefix such as "/opt/x-" is left as it is.
      if (!dir.empty() && dir.back() != '/' && stat(arg, &st) == 0 && S_ISDIR(st.st_mode))
        dir += '/';
      add_search_prefix(&d.exec_prefixes, dir.c_str(), nullptr, 0, 0, false);
      add_search_prefix(&d.startfile_prefixes, dir.c_str(), nullptr, 0, 0, false);
      add_search_prefix(&d.include_prefixes, dir.c_str(), nullptr, 0, 0, false);
      validated = true;
      break;
    }
    case OPT_F:
    case OPT_L: {
      // Recorded as one joined word, so that "-L dir" and "-Ldir" give the same switch. The local
      // string ends with this case, so the record gets the stored copy.
      std::string joined = std::string(opt == OPT_F ? "-F" : "-L") + arg;
      save_switch_record(options_store(joined), 0, nullptr, false, true);
      do_save = false;
      break;
    }
    case OPT_WaC:
      add_words_split_at_commas(d.assembler_options, arg);
      do_save = false;
      break;
    case OPT_WpC:
      add_words_split_at_commas(d.preprocessor_options, arg);
      do_save = false;
      break;
    // The words go to the input list and not to linker_options, so that they stay in order with
    // the object files and libraries around them.
    case OPT_WlC: {
      std::vector<std::string> words;
      add_words_split_at_commas(words, arg);
      for (const std::string &w : words) add_input(options_store(w), "*");
      do_save = false;
      break;
    }
    case OPT_Xassembler:
      add_assembler_word(arg, strlen(arg));
      do_save = false;
      break;
    case OPT_Xpreprocessor:
      add_preprocessor_word(arg, strlen(arg));
      do_save = false;
      break;
    case OPT_Xlinker:
      add_input(arg, "*");
      do_save = false;
      break;
    case OPT_l:
      add_input(options_store(std::string("-l") + arg), "*");
      do_save = false;
      break;
    case OPT_dumpmachine:
      // This and the next two cases exit at once, so options after them are never handled.
      printf("%s\n", spec_machine);
      exit(0);
    case OPT_dumpversion:
      printf("%s\n", d.compiler_version.c_str());
      exit(0);
    case OPT_dumpspecs:
      print_all_specs();
      exit(0);
    case OPT_fcompare_debug:
      // The plain option is rewritten to its "=" form before it is saved. compare_debug is 1 when
      // asked for and -1 when switched off, which keeps process_command from consulting the
      // environment; 0 means the option was not given.
      if (decoded->value) {
        compare_debug_replacement_opt = "-fcompare-debug=-gtoggle";
        d.compare_debug = 1;
        d.compare_debug_opt = "-gtoggle";
      } else {
        compare_debug_replacement_opt = "-fcompare-debug=";
        d.compare_debug = -1;
        d.compare_debug_opt.clear();
      }
      break;
    case OPT_fcompare_debugE:
      // An empty argument switches the comparison off, as the negative form does.
      if (arg && *arg) {
        d.compare_debug = 1;
        d.compare_debug_opt = arg;
      } else {
        d.compare_debug = -1;
        d.compare_debug_opt.clear();
      }
      validated = true;
      break;
    case OPT_fcompare_debug_second:
      d.compare_debug_second = true;
      validated = true;
      break;
    case OPT_fuse_ldEvof:
      d.use_ld = ".vof";
      validated = true;
      break;
    case OPT_fuse_ldEtarvo:
      d.use_ld = ".tarvo";
      validated = true;
      break;
    case OPT_fwpa:
      d.have_fwpa = true;
      validated = true;
      break;
    case OPT_o:
      d.have_o = true;
      // Kept for now in case -save-temps=obj appears anywhere on the line; process_command drops
      // it otherwise.
      d.save_temps_prefix = arg;
      d.save_temps_prefix_set = true;
      validated = true;
      break;
    case OPT_print_libocra_file_name:
      // Makes the option act as a request to print the file name of libocra.a.
      d.options.strings[OPTF_print_file_name] = "libocra.a";
      do_save = false;
      break;
    case OPT_save_temps:
      d.save_temps_flag = 1;
      validated = true;
      break;
    case OPT_save_tempsE:
      // 1 keeps intermediate files by the current directory, 2 by the output's name; an unknown
      // word ends the run.
      if (strcmp(arg, "cwd") == 0)
        d.save_temps_flag = 1;
      else if (strcmp(arg, "obj") == 0 || strcmp(arg, "object") == 0)
        d.save_temps_flag = 2;
      else
        fatal_error("%qs is an unknown -save-temps option", decoded->orig_option_with_args_text);
      validated = true;
      break;
    case OPT_specsE:
      d.user_specs_files.push_back(arg);
      validated = true;
      break;
    case OPT_timeE:
      // When the option is repeated, the earlier stream is closed first and the last file named is
      // used. Append mode keeps what earlier runs wrote.
      if (d.report_times_to_file) fclose(d.report_times_to_file);
      d.report_times_to_file = fopen(arg, "a");
      do_save = false;
      break;
    case OPT_x:
      d.spec_lang = strcmp(arg, "none") == 0 ? nullptr : arg;
      // Remembers how many inputs came before, so that process_command can warn when none follow.
      // The name "none" returns to no chosen language.
      d.last_language_n_infiles = d.infiles.size();
      do_save = false;
      break;
    case OPT_pipe:
    // These are recorded as validated, since no further setting is made for them here.
    case OPT_shared_libocra:
    case OPT_static_libocra:
    case OPT_static_libferrox:
    case OPT_static_libstdcPP:
      validated = true;
      break;
    // These never become switch records. Some are read elsewhere in this code:
    // OPT_no_canonical_prefixes in an early scan of the options and the time flag from d.options.
    case OPT__no_sysroot_suffix:
    case OPT_no_canonical_prefixes:
    case OPT_pass_exit_codes:
    case OPT_print_file_nameE:
    case OPT_print_multi_directory:
    case OPT_print_multi_lib:
    case OPT_print_multi_os_directory:
    case OPT_print_multiarch:
    case OPT_print_prog_nameE:
    case OPT_print_search_dirs:
    case OPT_print_sysroot:
    case OPT_print_sysroot_headers_suffix:
    case OPT_time:
    case OPT_wrapper:
      do_save = false;
      break;
    default:
      break;
  }
  if (do_save) {
    if (compare_debug_replacement_opt) {
      save_switch_record(compare_debug_replacement_opt, 0, nullptr, validated, true);
    } else {
      save_switch_record(decoded->canonical_option[0], decoded->canonical_option_num_elements - 1,
                         &decoded->canonical_option[1], validated, true);
    }
  }
  return true;
}

// The order matters: prefixes are settled before any option is handled, and the checks on pipes,
// debug comparison and language come after all options are known. The element at index 0 is the
// program itself, so the option loops start at 1.
void process_command(std::vector<decoded_option> &decoded) {
  driver_state &d = driver();
  const char *env_prefix = getenv("OCRA_EXEC_PREFIX");
  if (env_prefix) d.install_prefix = env_prefix;
  d.switches.clear();
  d.infiles.clear();
  d.added_libraries = 0;
  std::string version = version_string();
  // The version is the text up to the first blank, or all of it when there is none.
  d.compiler_version = version.substr(0, version.find(' '));

  bool keep_links = false;
  // Scanned ahead because relocation below needs the answer before the options are handled.
  for (size_t j = 1; j < decoded.size(); j++)
    if (decoded[j].opt_index == OPT_no_canonical_prefixes) keep_links = true;
  auto relocate = [&](const char *path, const char *bin, const char *prefix) -> std::string {
    char *r = keep_links ? relocate_install_prefix_keep_links(path, bin, prefix)
                         : relocate_install_prefix(path, bin, prefix);
    std::string out = r ? r : "";
    // The text is copied first and then released; a null result has become an empty string, which
    // callers read as "not relocated".
    free(r);
    // A program found nowhere gives no place to relocate from.
    if (!out.empty() && out[0] != '/') out.clear();
    return out;
  };
  // The configured directory stands unless one of the relocations below succeeds.
  d.progdir_prefix = standard_libexec_prefix();
  const char *argv0 = decoded[0].arg;
  if (!env_prefix) {
    d.install_prefix =
        relocate(argv0, standard_bindir_prefix().c_str(), standard_exec_prefix().c_str());
    std::string progdir =
        relocate(argv0, standard_bindir_prefix().c_str(), standard_libexec_prefix().c_str());
    if (!progdir.empty()) d.progdir_prefix = progdir;
    // Set under the name read at the top, so a nested driver that inherits it takes the branch
    // below instead of relocating again.
    if (!d.install_prefix.empty()) export_setting("OCRA_EXEC_PREFIX=" + d.install_prefix);
  } else {
    std::string progdir =
        relocate((d.install_prefix + "ocra").c_str(), standard_exec_prefix().c_str(),
                 standard_libexec_prefix().c_str());
    if (!progdir.empty()) d.progdir_prefix = progdir;
  }

  // Runs before the loops below, so they see the option list as this call leaves it.
  lang_specific_driver(decoded, &d.added_libraries);

  if (!d.install_prefix.empty()) {
    std::string root = d.install_prefix;
    const std::string tail = "/lib/ocra/";
    // Cuts the tail off to find the root: "/opt/t/lib/ocra/" gives "/opt/t". A prefix with another
    // ending is used whole.
    if (root.size() >= tail.size() &&
        root.compare(root.size() - tail.size(), tail.size(), tail) == 0)
      root.resize(root.size() - tail.size());
    set_install_root(root.c_str(), root.size());
    add_search_prefix(&d.exec_prefixes, d.progdir_prefix.c_str(), "OCRA", 1, 0, false);
    add_search_prefix(&d.startfile_prefixes, d.install_prefix.c_str(), "OCRA", 1, 0, false);
  }
  if (const char *cpath = getenv("COMPILER_PATH")) {
    std::string all = cpath;
    size_t start = 0;
    // The index runs one past the last character so that the final entry is taken too. An empty
    // entry means the current directory: "a::b/" gives "a/", "./" and "b/".
    for (size_t i = 0; i <= all.size(); i++) {
      if (i == all.size() || all[i] == ':') {
        std::string dir = all.substr(start, i - start);
        if (dir.empty()) dir = "./";
        if (dir.back() != '/') dir += '/';
        add_search_prefix(&d.exec_prefixes, dir.c_str(), nullptr, 1, 0, false);
        add_search_prefix(&d.include_prefixes, dir.c_str(), nullptr, 1, 0, false);
        start = i + 1;
      }
    }
  }
  // A pass of its own, so that have_c is settled before any handler runs, wherever the option
  // stands.
  for (size_t j = 1; j < decoded.size(); j++) {
    size_t o = decoded[j].opt_index;
    if (o == OPT_S || o == OPT_c || o == OPT_E) d.have_c = true;
  }
  option_handlers handlers;
  set_option_handlers(&handlers);
  for (size_t j = 1; j < decoded.size(); j++) {
    if (decoded[j].opt_index == option_input_file) {
      const char *arg = decoded[j].arg;
      std::string check = arg;
      // An input may carry an offset after its last "@", in decimal, octal or hexadecimal. For
      // "x.o@0x40" the existence check is made on "x.o" if that file exists, and otherwise on the
      // whole name. The input is added with its full text either way.
      const char *at = strrchr(arg, '@');
      if (at && at != arg) {
        long value;
        int consumed = 0;
        if (sscanf(at, "@%li%n", &value, &consumed) >= 1 && at[consumed] == '\0') {
          std::string before(arg, at);
          struct stat st;
          if (before != "-" && stat(before.c_str(), &st) == 0) check = before;
        }
      }
      // A missing file is reported and left out, and the loop goes on, so that one run names all
      // of them. A lone "-" is not looked up.
      if (check != "-" && access(check.c_str(), F_OK) != 0) {
        diag_error("%s: %m", check.c_str());
        continue;
      }
      add_input(arg, d.spec_lang);
      continue;
    }
    // The zero location, the driver's own options and the global context are what
    // driver_handle_option insists on.
    read_cmdline_option(&d.options, &d.options_set, &decoded[j], 0, CL_DRIVER, &handlers,
                        &global_diag_context);
  }
  // The output name serves as a prefix only with both -save-temps=obj and -o. Its suffix is cut
  // only when the dot comes after the last slash: "out/prog.o" gives "out/prog", and "a.b/prog"
  // stays whole.
  if (d.save_temps_flag == 2 && d.have_o) {
    std::string prefix = d.save_temps_prefix;
    size_t slash = prefix.rfind('/');
    size_t dot = prefix.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) prefix.resize(dot);
    d.save_temps_prefix = prefix;
  } else {
    d.save_temps_prefix.clear();
    d.save_temps_prefix_set = false;
  }
  d.use_pipes = d.options.ints[OPTF_pipe] != 0;
  d.report_times = d.options.ints[OPTF_time] != 0;
  d.verbose = d.verbose || d.options.ints[OPTF_v] != 0;
  // Saved intermediate files have to exist on disk, so pipes give way.
  if (d.save_temps_flag && d.use_pipes) {
    diag_warning(0, "-pipe ignored because -save-temps specified");
    d.use_pipes = false;
  }
  // The environment counts only when the command line said nothing. A value starting with "-" is
  // taken as the options to compare with (2), any other value but empty or "0" means "-gtoggle"
  // (3), and an explicit off, -1, becomes plain 0.
  if (d.compare_debug == 0) {
    const char *env = getenv("OCRA_COMPARE_DEBUG");
    if (env && env[0] == '-') {
      d.compare_debug = 2;
      d.compare_debug_opt = env;
    } else if (env && *env && strcmp(env, "0") != 0) {
      d.compare_debug = 3;
      d.compare_debug_opt = "-gtoggle";
    }
  } else if (d.compare_debug < 0) {
    d.compare_debug = 0;
  }
  // The configured directories are used only when no install prefix was found; otherwise the
  // prefixes were added above.
  if (d.install_prefix.empty()) {
    add_search_prefix(&d.exec_prefixes, standard_libexec_prefix().c_str(), "OCRA", 1, 1, false);
    add_search_prefix(&d.exec_prefixes, standard_libexec_prefix().c_str(), "KITRA", 1, 2, false);
    add_search_prefix(&d.exec_prefixes, standard_exec_prefix().c_str(), "KITRA", 1, 2, false);
    add_search_prefix(&d.startfile_prefixes, standard_exec_prefix().c_str(), "KITRA", 1, 1, false);
  }
  // The four steps up undo the suffix and the prefix's own tail. With a suffix of the form "m/v/",
  // "/opt/t/lib/ocra/m/v/" leads back to "/opt/t/", and the machine's directory is entered from
  // there.
  std::string tooldir = (d.install_prefix.empty() ? standard_exec_prefix() : d.install_prefix) +
                        machine_suffix() + "../../../../" + spec_machine + "/";
  add_search_prefix(&d.exec_prefixes, (tooldir + "bin/").c_str(), "KITRA", 1, 0, false);
  add_search_prefix(&d.startfile_prefixes, (tooldir + "lib/").c_str(), "KITRA", 1, 0, true);
  // The count is unchanged since the last language choice, so nothing followed it. Linker words
  // count as inputs here too.
  if (d.spec_lang && d.last_language_n_infiles == d.infiles.size())
    diag_warning(0, "%<-x %s%> after last input file has no effect", d.spec_lang);
  // A comparison asked for by the environment has no switch record yet, so one is made as if it
  // had been typed. After this compare_debug is either 0 or 1.
  if (d.compare_debug == 2 || d.compare_debug == 3) {
    std::string sw = "-fcompare-debug=" + d.compare_debug_opt;
    save_switch_record(options_store(sw), 0, nullptr, false, true);
    d.compare_debug = 1;
  }
  if (d.print_help_list || d.print_version || d.print_subprocess_help) {
    // The real inputs are replaced by one dummy C input, so that nothing the user named is
    // compiled in a help or version run.
    d.infiles.clear();
    add_input("help-dummy", "c");
  }
}
