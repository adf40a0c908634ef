// Auto-loading: the safe path that every file run without being asked for
// must lie under, the companion scripts and script sections of object
// files, and the "auto-load" settings, commands and listings.
#include "zek/python/auto_load.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>
#include <map>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/compress.h"
#include "vof/section.h"
#include "zek/api/commands.h"
#include "zek/api/source_files.h"
#include "zek/api/styles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/python/extension_lang.h"
#include "zek/support/callback_hold.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// Decides which scripts run when an object file is read, and keeps a record of them per program
// space. Candidates come from two places: a file named after the object file, and entries in a
// section inside it. Both go through auto_load_file_allowed, which matches a path against patterns
// derived from the safe-path text, so a change to that text must be followed by
// rebuild_safe_path_patterns. Each outcome is stored before the script runs, and the info commands
// print those records. The state sits in one function-local object shared by the settings, the
// loaders and the session reset; auto_load_python_initialize must run before auto_load_initialize,
// because it empties the command lists that both fill.
static const char zek_source_file[] = "zek/auto-load";

// Lies outside the anonymous namespace and outside auto_load_state; the session snapshot
// registered in _install_auto_load covers it, not the reset callback there.
auto_load_settings auto_load_config;

namespace {

// The variables stay unexpanded in this text and are replaced at each use, so a later change of
// either directory does not require the text to be rewritten.
constexpr char default_dirs[] = "$debugdir:$datadir/auto-load";
constexpr char section_name[] = ".debug_zek_scripts";

// One row of the "info auto-load" listings. A record is identified by name and language together;
// the path and the loaded flag play no part in that.
struct auto_loaded_script {
  // For a companion script this is the whole path; for a section entry it is the name as the
  // section spells it.
  std::string name;
  std::string full_path;
  // False for scripts embedded as text and for named files that could not be found, which have no
  // path to show.
  bool has_full_path = false;
  // Means that the script was permitted and available, not that it ran without error, since it is
  // set before the script starts.
  bool loaded = false;
  const extension_language_defn *language = nullptr;
};

// What one program space has seen.
struct pspace_scripts {
  // Files and embedded texts are kept apart, so a text entry may share its name with a file
  // without counting as its duplicate.
  std::vector<auto_loaded_script> files;
  std::vector<auto_loaded_script> texts;
  // These two flags limit each kind of warning to one per program space; they go away with the
  // record, after which the warnings can appear again.
  bool unsupported_warned = false;
  bool missing_warned = false;
};

struct auto_load_state {
  bool zek_scripts = true;
  bool python_scripts = true;
  bool debug = false;
  bool advice_printed = false;
  // A raw heap string, because the "safe-path" setting is given the address of this slot. Null is
  // allowed and reads as default_dirs.
  char *safe_path_text = nullptr;
  char *scripts_directory = nullptr;
  // Derived from safe_path_text by rebuild_safe_path_patterns. Matching reads this list and not
  // the text, so the two must be kept in step.
  std::vector<std::string> safe_path_vec;
  std::map<program_space_handle, pspace_scripts> spaces;
  // The three lists are created with the state object, on the first call of state(), and live as
  // long as it does; initialization empties and refills them.
  cmd_list *set_list = new_command_list();
  cmd_list *show_list = new_command_list();
  cmd_list *info_list = new_command_list();
};

auto_load_state &state() {
  static auto_load_state s;
  return s;
}

// Frees the old string before copying the new one, so TEXT must never point into SLOT. Callers
// that extend the present value build it in a separate std::string first.
void set_text(char *&slot, const char *text) {
  std::free(slot);
  slot = checked_strdup(text);
}

void trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void trace(const char *fmt, ...) {
  if (!state().debug) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

// Used to derive companion script names. The resolver returns a heap string or null, and on null
// the given name is used unchanged.
std::string real_path(const char *name) {
  char *real = resolve_real_path_keep_name(name);
  std::string result = real ? real : name;
  std::free(real);
  return result;
}

// The canonical name, links of the last component too; the name itself
// when it does not exist.
std::string canonical_path(const char *name) {
  char *real = resolve_real_path(name);
  std::string result = real ? real : name;
  std::free(real);
  return result;
}

// "~" and "~user" at the start; other names as they are.
std::string tilde_expanded(const std::string &name) {
  if (name.empty() || name[0] != '~') return name;
  // A failed expansion, such as one for an unknown user, must not end the rebuild of the whole
  // list, so the entry is kept as written.
  try {
    return zek_tilde_expand(name.c_str());
  } catch (const zek_exception &) {
    return name;
  }
}

const char *safe_path_value() {
  return state().safe_path_text ? state().safe_path_text : default_dirs;
}

// Empty entries (from "a::b", a trailing ':' or an empty directory
// variable) would allow every file: they are dropped, so "/" is the one
// spelling of "anywhere".
void rebuild_safe_path_patterns() {
  auto_load_state &s = state();
  trace("auto-load: Updating directories of \"%s\".\n", safe_path_value());
  s.safe_path_vec = expand_auto_load_dir_variables(safe_path_value());
  // The count is fixed before the loop because canonical names are appended during it and need no
  // second visit. With /lib linked to /usr/lib, the list "/lib" becomes "/lib", "/usr/lib", and
  // only the first is processed.
  size_t count = s.safe_path_vec.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy and not a reference: the push_back below may reallocate the vector.
    std::string original = s.safe_path_vec[i];
    std::string expanded = tilde_expanded(original);
    s.safe_path_vec[i] = expanded;
    if (expanded != original)
      trace("auto-load: Resolved directory \"%s\" as \"%s\".\n", original.c_str(),
            expanded.c_str());
    else
      trace("auto-load: Using directory \"%s\".\n", expanded.c_str());
    std::string real = canonical_path(expanded.c_str());
    if (real != expanded) {
      trace("auto-load: And canonicalized as \"%s\".\n", real.c_str());
      // The spelling with links is kept and the canonical one is added, so a file can match by
      // either.
      s.safe_path_vec.push_back(real);
    }
  }
}

// RESOLVED and RESOLVED_KNOWN belong to the caller, so the canonical name is worked out at most
// once per decision and remains available afterwards; auto_load_file_allowed prints it in its
// advice.
bool file_in_safe_path_patterns(const char *file, std::string *resolved, bool *resolved_known) {
  const auto &vec = state().safe_path_vec;
  const char *matched = nullptr;
  if (!*resolved_known) {
    for (const std::string &p : vec)
      if (file_matches_safe_pattern(file, p.c_str())) {
        matched = p.c_str();
        break;
      }
  }
  if (!matched) {
    if (!*resolved_known) {
      *resolved = canonical_path(file);
      *resolved_known = true;
      if (*resolved != file)
        trace("auto-load: Resolved file \"%s\" as \"%s\".\n", file, resolved->c_str());
    }
    if (*resolved != file) {
      for (const std::string &p : vec)
        if (file_matches_safe_pattern(resolved->c_str(), p.c_str())) {
          matched = p.c_str();
          break;
        }
    }
  }
  if (!matched) return false;
  trace("auto-load: File \"%s\" matches directory \"%s\".\n", file, matched);
  return true;
}

// Only a pattern of slashes allows every file; the enforced patterns, not
// the text, decide (an empty entry is dropped, never an allow-all).
bool safe_path_allows_any() {
  // Looks for a pattern with no character other than '/'. Both "/" and "//" qualify, while "/usr"
  // does not.
  for (const std::string &p : state().safe_path_vec)
    if (p.find_first_not_of('/') == std::string::npos) return true;
  return false;
}

// Returns null for a space without a record instead of creating one, so that listing scripts
// leaves the map unchanged.
pspace_scripts *scripts_of(program_space_handle ps) {
  auto it = state().spaces.find(ps);
  return it == state().spaces.end() ? nullptr : &it->second;
}

// Marks the program spaces that have a record, so that deleting one drops
// its record with it.
void forget_scripts(program_space_handle space, void *) { state().spaces.erase(space); }

// The slot key is created once, on first use, and forget_scripts is tied to it as the cleanup for
// every space that carries it.
registry_data *record_key() {
  static registry_data *key = program_space_handle::new_slot(forget_scripts);
  return key;
}

// Finds or creates the record for a space. Creation goes through here so that the space is also
// marked for cleanup; adding to the map directly would leave a record behind when its space is
// deleted.
pspace_scripts &scripts_for_loading(program_space_handle ps) {
  // An object file without a program space belongs to the current one.
  program_space_handle space = ps ? ps : program_space_handle::selected();
  // Any datum will do: the slot is there for the space's going.
  if (!space.slot(record_key())) space.set_slot(record_key(), &state());
  // The reference stays valid while records of other spaces are added, because std::map does not
  // move its elements. It ends when this space's own record is erased.
  return state().spaces[space];
}

// True when an equal entry was there already.
bool record_script(std::vector<auto_loaded_script> &list, bool loaded, const std::string &name,
                   const std::string *full_path, const extension_language_defn *lang) {
  // An equal entry is left exactly as it was, its loaded flag and path included. The same name in
  // another language is a separate entry, because languages are compared by pointer.
  for (const auto &e : list)
    if (e.name == name && e.language == lang) return true;
  auto_loaded_script e;
  e.name = name;
  e.loaded = loaded;
  e.language = lang;
  if (full_path) {
    e.full_path = *full_path;
    e.has_full_path = true;
  }
  list.push_back(std::move(e));
  return false;
}

const char *objfile_file_name(object_file of) { return of.name(); }

// A companion candidate opened, or null; NAME receives its path.
FILE *open_candidate(const std::string &path) {
  // Close-on-exec keeps the descriptor from leaking into programs that the debugger starts.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  trace("auto-load: Attempted file \"%s\" %s.\n", path.c_str(),
        fd >= 0 ? "exists" : "does not exist");
  if (fd < 0) return nullptr;
  FILE *f = ::fdopen(fd, "r");
  // After a successful fdopen the stream owns the descriptor and fclose closes both; when fdopen
  // fails, the descriptor is still ours to close.
  if (!f) ::close(fd);
  return f;
}

// Looks for REALNAME plus the language's suffix, first beside the object file and then under each
// scripts directory. Returns 1 as soon as a file is found, even if the safe path then declines it,
// so that the caller does not go on to try another name.
int auto_load_objfile_script_1(object_file of, const std::string &realname,
                               const extension_language_defn *lang) {
  std::string path = realname + ext_lang_objfile_script_suffix(lang);
  FILE *f = open_candidate(path);
  if (!f) {
    // The directory text is expanded at every search, so this setting needs no cached list and no
    // rebuild when a variable changes.
    std::vector<std::string> dirs = expand_auto_load_dir_variables(
        state().scripts_directory ? state().scripts_directory : default_dirs);
    trace("auto-load: Searching 'set auto-load scripts-directory' path \"%s\".\n",
          state().scripts_directory ? state().scripts_directory : default_dirs);
    for (const std::string &dir : dirs) {
      // No separator is added, so the path's own leading slash does the joining: directory /dbg
      // and object file /usr/bin/ls give /dbg/usr/bin/ls plus the suffix. The whole tree is
      // mirrored, not just the last component.
      std::string candidate = dir + path;
      f = open_candidate(candidate);
      if (f) {
        path = candidate;
        break;
      }
    }
  }
  if (!f) return 0;
  // Closes the stream on every way out from here on, including an exception thrown by the sourcer.
  scope_exit closer([f] { std::fclose(f); });
  // The check uses the path that was really opened, so a script found in a scripts directory needs
  // that directory in the safe path as well.
  int allowed = auto_load_file_allowed(
      path.c_str(), "auto-load: Loading %s script \"%s\" by extension for objfile \"%s\".\n",
      ext_lang_short_name(lang), path.c_str(), objfile_file_name(of));
  // Recorded whether or not it is allowed, so that a declined script shows up as "No" in the
  // listing. The return value is ignored: unlike section entries, a companion script runs again if
  // its path was already recorded.
  record_script(scripts_for_loading(program_space_handle::of_object_file(of)).files, allowed != 0,
                path, &path, lang);
  if (allowed) {
    objfile_script_sourcer_fn sourcer = ext_lang_objfile_script_sourcer(lang);
    zek_assert_as(sourcer != nullptr, "sourcer != NULL");
    sourcer(lang, of, f, path.c_str());
  }
  return 1;
}

// Warns once per FLAG, which the caller picks from the space's record. Later cases are silent but
// for files and texts that get recorded, which is why the message points to the info command.
void section_warning(bool *flag, const char *what, unsigned offset, object_file of,
                     const extension_language_defn *lang) {
  if (*flag) return;
  *flag = true;
  report_warning(
      "%s auto-load script at offset %u in section %s\nof file %s.\nUse `info auto-load "
      "%s-scripts [REGEXP]' to list them.",
      what, offset, section_name, objfile_file_name(of), ext_lang_short_name(lang));
}

void print_auto_loaded_script(ui_out *uiout, const auto_loaded_script &s) {
  {
    ui_out_emit_tuple tuple(uiout, nullptr);
    uiout->string_field("loaded", s.loaded ? "Yes" : "No");
    uiout->string_field("script", s.name.c_str());
  }
  uiout->output_text("\n");
  // Companion scripts are recorded with the path as their name, so the second line appears just
  // for section entries whose found path differs from what was written.
  if (s.has_full_path && s.full_path != s.name) {
    uiout->output_text("\tfull name: ");
    uiout->string_field("full_path", s.full_path.c_str(), style_of(text_style::file_name));
    uiout->output_text("\n");
  }
}

// The distinguished empty pattern "info auto-load" passes its subcommands.
const char *pattern_nl() {
  static const char text[] = "";
  return text;
}

// Lists the selected program space's scripts of one language whose names match PATTERN. A null or
// empty pattern matches every name. Files come first, then embedded texts, each group sorted by
// name.
void print_auto_loaded_scripts(const char *pattern, int, const extension_language_defn *lang) {
  dont_repeat_command();
  // Compares addresses, not text: an empty argument from elsewhere must not be taken for the call
  // from info_auto_load_cmd.
  bool nl = pattern == pattern_nl();
  const char *text = pattern && *pattern ? pattern : "";
  regex_matcher matcher(text, REG_NOSUB, "Invalid regexp");
  // The pointers refer to elements inside the record's vectors, so nothing may be added to the
  // record until printing is done.
  std::vector<const auto_loaded_script *> files, texts;
  if (pspace_scripts *ps = scripts_of(program_space_handle::selected())) {
    auto gather = [&](const std::vector<auto_loaded_script> &from,
                      std::vector<const auto_loaded_script *> &into) {
      for (const auto &e : from)
        if (e.language == lang && matcher.match(e.name.c_str(), 0, nullptr, 0) == 0)
          into.push_back(&e);
      std::sort(into.begin(), into.end(),
                [](const auto *a, const auto *b) { return a->name < b->name; });
    };
    gather(ps->files, files);
    gather(ps->texts, texts);
  }
  size_t count = files.size() + texts.size();
  ui_out *uiout = current_uiout;
  // info_auto_load_cmd has just written the subcommand's name and a colon on this line, so the
  // table has to start on a new one.
  if (nl && count > 0) uiout->output_text("\n");
  {
    // The table is emitted even with no rows, which gives structured output the same shape in both
    // cases; the plain message follows separately.
    ui_out_emit_table table(uiout, 2, static_cast<int>(count), "AutoLoadedScriptsTable");
    uiout->table_header(7, align_left, "loaded", "Loaded");
    uiout->table_header(70, align_left, "script", "Script");
    uiout->table_body();
    for (const auto *e : files) print_auto_loaded_script(uiout, *e);
    for (const auto *e : texts) print_auto_loaded_script(uiout, *e);
  }
  if (count == 0) {
    if (*text)
      printf_paged(zek_stdout, "No auto-load scripts matching %s.\n", text);
    else
      printf_paged(zek_stdout, "No auto-load scripts.\n");
  }
}

void info_auto_load_command_scripts(const char *pattern, int from_tty) {
  print_auto_loaded_scripts(pattern, from_tty, &extension_language_zek);
}

void info_auto_load_python_scripts(const char *pattern, int from_tty) {
  print_auto_loaded_scripts(pattern, from_tty, &extension_language_python);
}

void info_auto_load_local_zekinit(const char *, int) {
  // An empty pathname stands for "no such file was found"; a file that was found but not loaded
  // has a pathname and a false loaded flag.
  if (auto_load_config.auto_load_local_zekinit_pathname.empty())
    printf_paged(zek_stdout, "Local .zekinit file was not found.\n");
  else
    printf_paged(zek_stdout, "Local .zekinit file \"%s\" has %sbeen loaded.\n",
                 auto_load_config.auto_load_local_zekinit_pathname.c_str(),
                 auto_load_config.auto_load_local_zekinit_loaded ? "" : "not ");
}

// Switches off every boolean setting under "set auto-load" at once. Turning them all on this way
// is refused with an error, as is an empty argument.
void set_auto_load_cmd(const char *args, int from_tty) {
  const char *error_text =
      "Valid is only global 'set auto-load no'; otherwise check the auto-load sub-commands.";
  std::string arg = args ? args : "";
  while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) arg.pop_back();
  size_t start = arg.find_first_not_of(" \t");
  if (start == std::string::npos) raise_error("%s", error_text);
  std::string word = arg.substr(start);
  // Accepts abbreviations: "dis" is a prefix of "disable" and passes, whereas "on" is a prefix of
  // none of the four words and raises the error.
  auto prefix_of = [&](const char *full) {
    return word.size() <= std::strlen(full) && std::strncmp(full, word.c_str(), word.size()) == 0;
  };
  if (!prefix_of("off") && !prefix_of("0") && !prefix_of("no") && !prefix_of("disable"))
    raise_error("%s", error_text);
  for (command_ref c = command_ref::first_of(state().set_list); c; c = c.next()) {
    // Skips the two path settings, which share the list but cannot take an off value.
    if (c.kind() != setting_kind::boolean) continue;
    zek_assert_as(c.is_setting(), "list->type == set_cmd");
    // ARGS cannot be null here, because a null argument became an empty word and raised the error
    // above.
    c.set_from_text(args, from_tty);
  }
}

void show_auto_load_cmd(const char *, int from_tty) {
  show_settings_in(state().show_list, from_tty, "");
}

void info_auto_load_cmd(const char *, int from_tty) {
  ui_out *uiout = current_uiout;
  ui_out_emit_tuple list(uiout, "infolist");
  for (command_ref c = command_ref::first_of(state().info_list); c; c = c.next()) {
    // Each entry of the info list has to be a plain command that can be run directly; adding a
    // prefix command or a setting to that list would trip these assertions.
    zek_assert_as(!c.subcommands(), "!list->prefixlist");
    zek_assert_as(!c.is_setting(), "list->type == not_set_cmd");
    ui_out_emit_tuple option(uiout, "option");
    uiout->string_field("name", c.name());
    uiout->output_text(":  ");
    // Passes the distinguished pattern, so each script listing shows everything and begins on its
    // own line.
    c.run(pattern_nl(), from_tty);
  }
}

void add_auto_load_safe_path_command(const char *arg, int) {
  if (!arg || !*arg)
    raise_error(
        "Directory argument required.\nUse 'set auto-load safe-path /' for disabling the "
        "auto-load safe-path security.");
  // The new value is assembled completely before set_text runs, because safe_path_value may point
  // at the very string that set_text frees. With no text set yet, the defaults come first and the
  // argument is appended to them.
  std::string value = std::string(safe_path_value()) + ":" + arg;
  set_text(state().safe_path_text, value.c_str());
  rebuild_safe_path_patterns();
}

void add_auto_load_scripts_directory_command(const char *arg, int) {
  if (!arg || !*arg) raise_error("Directory argument required.");
  std::string value =
      std::string(state().scripts_directory ? state().scripts_directory : default_dirs) + ":" + arg;
  set_text(state().scripts_directory, value.c_str());
}

// Runs after the setting has stored its new value in the slot. An empty value is replaced by the
// defaults, so clearing the setting cannot leave an empty path, and the patterns are then derived
// afresh.
void set_safe_path_hook(const char *, int, command_ref) {
  if (!state().safe_path_text || !*state().safe_path_text)
    set_text(state().safe_path_text, default_dirs);
  rebuild_safe_path_patterns();
}

// Only the text needs attention here, since the directories are expanded at each search.
void set_scripts_directory_hook(const char *, int, command_ref) {
  if (!state().scripts_directory || !*state().scripts_directory)
    set_text(state().scripts_directory, default_dirs);
}

void show_safe_path(ui_file *file, int, command_ref, const char *value) {
  // Asks the derived patterns rather than comparing VALUE with "/", so the message agrees with
  // what matching enforces even if "/" is one entry among several.
  if (safe_path_allows_any())
    printf_paged(file, "Auto-load files are safe to load from any directory.\n");
  else
    printf_paged(file, "List of directories from which it is safe to auto-load files is %s.\n",
                 value);
}

void show_scripts_directory(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "List of directories from which to load auto-loaded scripts is %s.\n", value);
}

void show_zek_scripts(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "Auto-loading of canned sequences of commands scripts is %s.\n", value);
}

void show_local_zekinit(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "Auto-loading of .zekinit script from current directory is %s.\n", value);
}

void show_python_scripts(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "Auto-loading of Python scripts is %s.\n", value);
}

void show_debug(ui_file *file, int, command_ref, const char *value) {
  printf_paged(file, "Debugging output for files of 'set auto-load ...' is %s.\n", value);
}

void on_new_objfile(object_file of) {
  if (of) {
    load_objfile_auto_scripts(of);
    return;
  }
  // Without an object file, the selected space's record is dropped: section scripts seen before
  // may run again, and both one-time warnings are armed again.
  state().spaces.erase(program_space_handle::selected());
}

}  // namespace

// Returns a reference to the variable behind the "zek-scripts" setting, so a write through it has
// the same effect on later reads as the command.
bool &auto_load_zek_scripts() { return state().zek_scripts; }
bool &auto_load_python_scripts() { return state().python_scripts; }

std::vector<std::string> expand_auto_load_dir_variables(const char *text) {
  std::string expanded = text;
  replace_path_variable(expanded, "$datadir", zek_session.zek_datadir.c_str());
  replace_path_variable(expanded, "$debugdir", zek_session.debug_file_directory.c_str());
  if (expanded != text) trace("auto-load: Expanded $-variables to \"%s\".\n", expanded.c_str());
  // Splitting comes after substitution, so a variable whose value is itself a list of directories
  // yields several entries.
  std::vector<char *> parts = split_directory_list(expanded.c_str());
  std::vector<std::string> result;
  for (char *p : parts)
    if (*p) result.emplace_back(p);
  // The pieces are separate heap strings; they are released once the non-empty ones have been
  // copied into the result.
  free_heap_string_vector(parts);
  return result;
}

// True when PATTERN matches FILE or one of its parent directories. For the pattern "/opt/dbg/" and
// the file "/opt/dbg/bin/x.py", the slash is trimmed, then "/opt/dbg/bin/x.py", "/opt/dbg/bin" and
// "/opt/dbg" are tried in turn, and the last matches. "/opt/dbg2/x.py" does not match, because
// whole components are compared.
int file_matches_safe_pattern(const char *file, const char *pattern) {
  trace("auto-load: Matching file \"%s\" to pattern \"%s\"\n", file, pattern);
  std::string p = pattern;
  while (!p.empty() && p.back() == '/') p.pop_back();
  // A pattern of nothing but slashes ends up empty here and accepts every file. An empty string
  // would do the same, which is why empty entries must be removed before patterns reach this
  // function.
  if (p.empty()) {
    trace("auto-load: Matched - empty pattern\n");
    return 1;
  }
  std::string f = file;
  for (;;) {
    while (!f.empty() && f.back() == '/') f.pop_back();
    if (f.empty()) {
      trace("auto-load: Not matched - pattern \"%s\".\n", p.c_str());
      return 0;
    }
    if (zek_filename_fnmatch(p.c_str(), f.c_str(), FNM_FILE_NAME | FNM_NOESCAPE) == 0) {
      trace("auto-load: Matched - file \"%s\" to pattern \"%s\".\n", f.c_str(), p.c_str());
      return 1;
    }
    // Drops the last component for the next round. A name without any slash becomes empty, which
    // ends the loop as not matched.
    size_t slash = f.rfind('/');
    if (slash == std::string::npos)
      f.clear();
    else
      f.resize(slash);
  }
}

// The decision that every loader here asks for before running anything. Returns 1 for a permitted
// file, and 0 after a warning. The format and its arguments are used for debug output alone and do
// not affect the result.
int auto_load_file_allowed(const char *file, const char *debug_fmt, ...) {
  // The arguments arrive as a va_list, which trace cannot take, so the debug flag is tested here
  // and the output made directly.
  if (state().debug) {
    va_list args;
    va_start(args, debug_fmt);
    vprintf_unpaged(zek_stdlog, debug_fmt, args);
    va_end(args);
  }
  std::string resolved;
  bool known = false;
  if (file_in_safe_path_patterns(file, &resolved, &known)) return 1;
  rebuild_safe_path_patterns();
  if (file_in_safe_path_patterns(file, &resolved, &known)) return 1;
  report_warning(
      "File \"%s\" auto-loading has been declined by your `auto-load safe-path' set to \"%s\".",
      file, safe_path_value());
  // The warning is given for each refusal, but the long advice appears once until the session
  // reset clears the flag.
  if (!state().advice_printed) {
    const char *home = std::getenv("HOME");
    // With HOME unset, the text shows the literal "$HOME", as this path is only printed and never
    // opened.
    std::string init = std::string(home ? home : "$HOME") + "/.zekinit";
    // The suggested line names the canonical path, which is already known at this point because
    // the literal name has failed to match.
    printf_paged(zek_stdout,
                 "To enable execution of this file add\n\tadd-auto-load-safe-path %s\nline to "
                 "your configuration file \"%s\".\nTo completely disable this security "
                 "protection add\n\tset auto-load safe-path /\nline to your configuration file "
                 "\"%s\".\nFor more information about this security protection see the\n"
                 "\"Auto-loading safe path\" section in the ZEK manual.  E.g., run from the "
                 "shell:\n\tinfo \"(zek)Auto-loading safe path\"\n",
                 resolved.c_str(), init.c_str(), init.c_str());
    state().advice_printed = true;
  }
  return 0;
}

// Tries the full object file name first and a name without ".exe" second. "/bin/tool.exe" has 13
// characters, so the retry keeps the first 9, "/bin/tool".
void auto_load_companion_script(object_file of, const extension_language_defn *lang) {
  std::string realname = real_path(objfile_file_name(of));
  if (auto_load_objfile_script_1(of, realname, lang)) return;
  size_t n = realname.size();
  // Requiring more than four characters means that something is left after the suffix is removed.
  // The comparison ignores case, so ".EXE" counts too.
  if (n > 4 && strcasecmp(realname.c_str() + n - 4, ".exe") == 0) {
    realname.resize(n - 4);
    trace("auto-load: Stripped .exe suffix, retrying with \"%s\".\n", realname.c_str());
    auto_load_objfile_script_1(of, realname, lang);
  }
}

// Walks a sequence of entries, each a kind byte followed by text up to a nul. Kinds 1 and 3 name a
// script file, kinds 4 and 6 carry the script itself; 1 and 4 are Python, 3 and 6 Guile. A broken
// structure ends the walk, while a bad entry inside a sound structure is skipped.
void auto_load_section_scripts(object_file of, const char *sect, const unsigned char *data,
                               size_t size) {
  pspace_scripts &ps = scripts_for_loading(program_space_handle::of_object_file(of));
  size_t pos = 0;
  while (pos < size) {
    // Remembers where the entry's kind byte lies, because POS has moved past the entry by the time
    // most warnings are printed.
    unsigned offset = static_cast<unsigned>(pos);
    unsigned char kind = data[pos];
    const extension_language_defn *lang;
    if (kind == 1 || kind == 4)
      lang = get_ext_lang_defn(EXT_LANG_PYTHON);
    else if (kind == 3 || kind == 6)
      lang = get_ext_lang_defn(EXT_LANG_GUILE);
    else {
      report_warning("Invalid entry in %s section", sect);
      // Without a known kind the bytes cannot be taken as an entry, so the rest of the section is
      // given up instead of resuming at a guessed place.
      return;
    }
    const unsigned char *text = data + pos + 1;
    // The search is bounded by what remains after the kind byte. When that byte is the last in the
    // section the length is 0, nothing is found, and the entry is reported as unterminated.
    const void *nul = std::memchr(text, 0, size - pos - 1);
    if (!nul) {
      report_warning("Non-nul-terminated entry in %s at offset %u", sect, offset);
      return;
    }
    std::string entry(reinterpret_cast<const char *>(text),
                      static_cast<size_t>(static_cast<const unsigned char *>(nul) - text));
    // Steps over the terminator before the entry is handled, so each "continue" below lands on the
    // next entry. For byte 1, "a.py" and a nul at position 0, the text starts at 1, the nul is at
    // 5 and the next entry begins at 6.
    pos = static_cast<size_t>(static_cast<const unsigned char *>(nul) - data) + 1;
    if (kind == 1 || kind == 3) {
      if (entry.empty()) {
        report_warning("Empty entry in %s at offset %u", sect, offset);
        continue;
      }
      // Tested before the enabled flag, so a language that cannot run files is reported and
      // recorded even when its auto-loading is off.
      if (!ext_lang_objfile_script_sourcer(lang)) {
        section_warning(&ps.unsupported_warned, "Unsupported", offset, of, lang);
        record_script(ps.files, false, entry, nullptr, lang);
        continue;
      }
      // A disabled language leaves no record, so its entries are not taken for duplicates if it is
      // enabled later and the section is read again.
      if (!ext_lang_auto_load_enabled(lang)) continue;
      std::string full;
      std::string expanded = tilde_expanded(entry);
      // The entry may be a bare name; the search along the source path fills FULL with the place
      // where it was found, and that path is what gets checked and shown.
      int fd = open_on_source_path(expanded.c_str(), &full);
      FILE *f = fd >= 0 ? ::fdopen(fd, "r") : nullptr;
      if (fd >= 0 && !f) ::close(fd);
      if (f && !auto_load_file_allowed(
                   full.c_str(),
                   "auto-load: Loading %s script \"%s\" from section \"%s\" of objfile \"%s\".\n",
                   ext_lang_short_name(lang), full.c_str(), sect, objfile_file_name(of))) {
        std::fclose(f);
        // From here on a null stream means "not to be run", for a declined file as for a missing
        // one; FD still tells the two apart for the warning and the recorded path.
        f = nullptr;
      }
      if (fd < 0) section_warning(&ps.missing_warned, "Missing", offset, of, lang);
      // Recorded before it runs and under the name as written, so several object files that name
      // the same script run it once per program space.
      bool seen = record_script(ps.files, f != nullptr, entry, fd >= 0 ? &full : nullptr, lang);
      if (f) {
        scope_exit closer([f] { std::fclose(f); });
        // A duplicate has already been opened by now, so the closer above releases it even though
        // it is not run.
        if (!seen) ext_lang_objfile_script_sourcer(lang)(lang, of, f, full.c_str());
      }
      continue;
    }
    // The first line of an embedded script is its name and the rest is the code. For
    // "hello\nprint(1)\n" the newline is at 5, the name is "hello" and the code starts at 6.
    size_t newline = entry.find('\n');
    std::string name = newline == std::string::npos ? "" : entry.substr(0, newline);
    // A name with white space is refused, as is a missing or empty one; the next entry is still
    // read, because the terminator was found.
    if (newline == std::string::npos || name.empty() ||
        name.find_first_of(" \t\r\v\f") != std::string::npos) {
      report_warning("Missing/bad script name in entry at offset %u in section %s\nof file %s.",
                     offset, sect, objfile_file_name(of));
      continue;
    }
    // Embedded text needs a runner, which is separate from the sourcer used for files, so a
    // language may support one form and not the other.
    objfile_script_runner_fn runner = ext_lang_objfile_script_runner(lang);
    if (!runner) {
      section_warning(&ps.unsupported_warned, "Unsupported", offset, of, lang);
      record_script(ps.texts, false, name, nullptr, lang);
      continue;
    }
    if (!ext_lang_auto_load_enabled(lang)) continue;
    // An embedded script has no file of its own, so the object file that contains it is what must
    // lie under the safe path.
    int allowed = auto_load_file_allowed(
        objfile_file_name(of),
        "auto-load: Loading %s script \"%s\" from section \"%s\" of objfile \"%s\".\n",
        ext_lang_short_name(lang), name.c_str(), sect, objfile_file_name(of));
    bool seen = record_script(ps.texts, allowed != 0, name, nullptr, lang);
    // The code begins just after the newline and runs to the end of the entry, where std::string
    // supplies the terminating nul.
    if (allowed && !seen) runner(lang, of, name.c_str(), entry.c_str() + newline + 1);
  }
}

// Entry point for one object file: the per-language step comes first, then the script section. An
// absent or empty section is normal and passes silently, while one that cannot be read gives a
// warning.
void load_objfile_auto_scripts(object_file of) {
  // The lookups and the safe path check treat the object file's name as a path on this host, so
  // objects without such a name are left out entirely.
  if (!auto_load_config.global_auto_load || of.name_is_not_file() || of.name_is_on_target()) return;
  // The object file is being read in: its scripts may not free it.
  scoped_callback_hold hold("an auto-loaded script");
  auto_load_ext_lang_objfile_scripts(of);
  vof *object = of.object();
  if (!object) return;
  vof_section *sect = vof_section_by_name(object, section_name);
  if (!sect || sect->size == 0 || !(sect->flags & HAS_CONTENTS)) return;
  uint8_t *contents = nullptr;
  if (!vof_get_full_section_contents(object, sect, &contents)) {
    report_warning("Couldn't read %s section of %s", section_name, objfile_file_name(of));
    return;
  }
  // Released even if a script in the section throws; the buffer must stay until the walk is over,
  // since entries are read from it one at a time.
  scope_exit freer([contents] { std::free(contents); });
  auto_load_section_scripts(of, section_name, contents, static_cast<size_t>(sect->size));
}

// Runs first (with the interpreter's start-up): the auto-load lists start
// here, and the auto-load module adds its own entries after.
void auto_load_python_initialize() {
  auto_load_state &s = state();
  // The lists belong to the static state and outlive any one initialization, so without clearing
  // them a further run would add to the old entries.
  clear_commands(s.set_list);
  clear_commands(s.show_list);
  clear_commands(s.info_list);
  add_setting(
      "python-scripts", command_category::support, setting_kind::boolean, &s.python_scripts,
      {"Set the debugger's behaviour regarding auto-loaded Python scripts.",
       "Show the debugger's behaviour regarding auto-loaded Python scripts.",
       "If enabled, auto-loaded Python scripts are loaded when the debugger reads\nan executable "
       "or shared library.\nThis options has security implications for untrusted inferiors."},
      nullptr, show_python_scripts, s.set_list, s.show_list);
  // The older spelling writes the same variable as "python-scripts", so the two can never
  // disagree.
  setting_commands old = add_setting(
      "auto-load-scripts", command_category::support, setting_kind::boolean, &s.python_scripts,
      {"Set the debugger's behaviour regarding auto-loaded Python scripts, deprecated.",
       "Show the debugger's behaviour regarding auto-loaded Python scripts, deprecated.", nullptr},
      nullptr, show_python_scripts);
  if (old.set) old.set.deprecate_for("set auto-load python-scripts");
  if (old.show) old.show.deprecate_for("show auto-load python-scripts");
  add_command_to("python-scripts", command_category::status, info_auto_load_python_scripts,
                 "Print the list of automatically loaded Python scripts.\nUsage: info auto-load "
                 "python-scripts [REGEXP]",
                 s.info_list);
  command_ref c =
      add_info_command_named("auto-load-scripts", info_auto_load_python_scripts,
                             "Print the list of automatically loaded Python scripts, deprecated.");
  c.deprecate_for("info auto-load python-scripts");
}

void auto_load_initialize() {
  auto_load_state &s = state();
  set_text(s.safe_path_text, default_dirs);
  set_text(s.scripts_directory, default_dirs);
  s.safe_path_vec.clear();
  add_prefix_command_to("auto-load", command_category::maintenance, set_auto_load_cmd,
                        "Auto-loading specific settings.\nConfigure various auto-load-specific "
                        "variables such as\nautomatic loading of Python scripts.",
                        s.set_list, "set auto-load ", 1, command_list_of(command_list_kind::set));
  add_prefix_command_to(
      "auto-load", command_category::maintenance, show_auto_load_cmd,
      "Show auto-loading specific settings.\nShow configuration of various "
      "auto-load-specific variables such as\nautomatic loading of Python scripts.",
      s.show_list, "show auto-load ", 0, command_list_of(command_list_kind::show));
  add_prefix_command_to("auto-load", command_category::status, info_auto_load_cmd,
                        "Print current status of auto-loaded files.\nPrint whether various files "
                        "like Python scripts or .zekinit files have been\nfound and/or loaded.",
                        s.info_list, "info auto-load ", 0,
                        command_list_of(command_list_kind::info));
  add_setting("zek-scripts", command_category::support, setting_kind::boolean, &s.zek_scripts,
              {"Enable or disable auto-loading of canned sequences of commands scripts.",
               "Show whether auto-loading of canned sequences of commands scripts is enabled.",
               "If enabled, canned sequences of commands are loaded when the debugger reads\nan "
               "executable or shared library.\nThis option has security implications for untrusted "
               "inferiors."},
              nullptr, show_zek_scripts, s.set_list, s.show_list);
  add_command_to("zek-scripts", command_category::status, info_auto_load_command_scripts,
                 "Print the list of automatically loaded sequences of commands.\nUsage: info "
                 "auto-load zek-scripts [REGEXP]",
                 s.info_list);
  // Unlike the other switches, this one lives in auto_load_config; being boolean and on the same
  // list, it is still covered by "set auto-load no".
  add_setting(
      "local-zekinit", command_category::support, setting_kind::boolean,
      &auto_load_config.auto_load_local_zekinit,
      {"Enable or disable auto-loading of .zekinit script in current directory.",
       "Show whether auto-loading .zekinit script in current directory is enabled.",
       "If enabled, canned sequences of commands are loaded when debugger starts\nfrom .zekinit "
       "file in current directory.  Such files are deprecated,\nuse a script associated with "
       "inferior executable file instead.\nThis option has security implications for untrusted "
       "inferiors."},
      nullptr, show_local_zekinit, s.set_list, s.show_list);
  add_command_to("local-zekinit", command_category::status, info_auto_load_local_zekinit,
                 "Print whether current directory .zekinit file has been loaded.\nUsage: info "
                 "auto-load local-zekinit",
                 s.info_list);
  // Static, so the text lasts beyond this call; its address is handed to the setting below.
  static std::string scripts_help;
  scripts_help = printf_to_string(
      "Automatically loaded scripts are located in one of the directories listed\nby this "
      "option.\n\nScript names:\nZEK scripts:    OBJFILE%s\nPython scripts: OBJFILE%s\n\nThis "
      "option is ignored for the kinds of scripts having 'set auto-load ... off'.\nDirectories "
      "listed here need to be present also in the 'set auto-load safe-path'\noption.",
      ext_lang_objfile_script_suffix(&extension_language_zek),
      ext_lang_objfile_script_suffix(&extension_language_python));
  add_setting("scripts-directory", command_category::support, setting_kind::optional_filename,
              &s.scripts_directory,
              {"Set the list of directories from which to load auto-loaded scripts.",
               "Show the list of directories from which to load auto-loaded scripts.",
               scripts_help.c_str()},
              set_scripts_directory_hook, show_scripts_directory, s.set_list, s.show_list);
  add_setting(
      "safe-path", command_category::support, setting_kind::optional_filename, &s.safe_path_text,
      {"Set the list of files and directories that are safe for auto-loading.",
       "Show the list of files and directories that are safe for auto-loading.",
       "Various files loaded automatically for the 'set auto-load ...' options must\nbe located "
       "in one of the directories listed by this option.  Warning will be\nprinted and file will "
       "not be used otherwise.\nYou can mix both directory and filename entries.\nSetting this "
       "parameter to an empty list resets it to its default value.\nSetting this parameter to "
       "'/' (without the quotes) allows any file\nfor the 'set auto-load ...' options.  Each "
       "path entry can be also shell\nwildcard pattern; '*' does not match directory "
       "separator.\nThis option is ignored for the kinds of files having 'set auto-load ... "
       "off'.\nThis option has security implications for untrusted inferiors."},
      set_safe_path_hook, show_safe_path, s.set_list, s.show_list);
  set_command_completion(
      add_command_to("add-auto-load-safe-path", command_category::support,
                     add_auto_load_safe_path_command,
                     "Add entries to the list of directories from which it is safe to auto-load "
                     "files.\nSee the commands 'set auto-load safe-path' and 'show auto-load "
                     "safe-path' to\naccess the current full list setting.",
                     command_list_of(command_list_kind::top)),
      completer_kind::filename);
  set_command_completion(
      add_command_to("add-auto-load-scripts-directory", command_category::support,
                     add_auto_load_scripts_directory_command,
                     "Add entries to the list of directories from which to load auto-loaded "
                     "scripts.\nSee the commands 'set auto-load scripts-directory' and\n'show "
                     "auto-load scripts-directory' to access the current full list setting.",
                     command_list_of(command_list_kind::top)),
      completer_kind::filename);
  // Registered under the debug lists rather than the auto-load ones, so "set auto-load no" does
  // not touch it.
  add_setting("auto-load", command_category::maintenance, setting_kind::boolean, &s.debug,
              {"Set auto-load verifications debugging.", "Show auto-load verifications debugging.",
               "When non-zero, debugging output for files of 'set auto-load "
               "...'\nis displayed."},
              nullptr, show_debug, command_list_of(command_list_kind::set_debug),
              command_list_of(command_list_kind::show_debug));
  // Identifies this module's observers. Removing by token before adding keeps a repeated
  // initialization from registering them twice, which would process each new object file twice.
  static const zek::observers::token token;
  zek::observers::events.new_objfile.remove_observer(token);
  observe_object_files(object_file_change::added, on_new_objfile, &token);
  zek::observers::events.zek_datadir_changed.remove_observer(token);
  // The patterns hold expanded directories, so a new data directory takes effect only when they
  // are derived again.
  zek::observers::events.zek_datadir_changed.add_observer([] { rebuild_safe_path_patterns(); },
                                                          &token);
  // Derives the first patterns from the default text set above; the list was cleared there and
  // would otherwise match nothing.
  rebuild_safe_path_patterns();
}

void _install_auto_load() {
  register_session_snapshot(auto_load_config);
  // Restores the state to its defaults for a new session. The command lists are left alone, as
  // initialization clears them itself.
  register_session_reset([] {
    auto_load_state &s = state();
    s.zek_scripts = s.python_scripts = true;
    s.debug = false;
    s.advice_printed = false;
    s.spaces.clear();
    // A slot that is still null has never been initialized and may stay so, since readers fall
    // back to the defaults.
    if (s.safe_path_text) set_text(s.safe_path_text, default_dirs);
    if (s.scripts_directory) set_text(s.scripts_directory, default_dirs);
    s.safe_path_vec.clear();
  });
}
