// The extension-language dispatch: the language records, the choice of a
// language by a script file's suffix, and the hooks visited in the fixed
// order Python, then Guile.
#include "zek/python/extension_lang.h"

#include <cstring>

#include "zek/api/breakpoints.h"
#include "zek/api/scripts.h"
#include "zek/python/auto_load.h"
#include "zek/python/python_internal.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zek/support/signal_flags.h"
#include "zeksupport/errors.h"

// Routes work from the rest of the debugger to language records whose function tables may be null.
// Most functions walk the null-terminated table, pass over a language lacking the wanted hook, and
// differ in when they stop: at the first real answer, at a failure, or after asking everyone. The
// command language stays out of that table, so callers that need it handle it separately. One
// shared state remembers which language is running; activating and restoring it also decides who
// receives a pending quit request. register_extension_observers connects all this to the command,
// breakpoint, frame and prompt code.
static const char zek_source_file[] = "zek/extension";

namespace {

void source_command_script(const extension_language_defn *, FILE *stream, const char *file) {
  run_command_file(stream, file);
}

void source_objfile_command_script(const extension_language_defn *, object_file, FILE *stream,
                                   const char *file) {
  run_command_file(stream, file);
}

// Declared ahead of its body because the table below needs its address.
int zek_auto_load_enabled(const extension_language_defn *);

// The null slot is the per-object script runner. ext_lang_objfile_script_runner passes that null
// on to its caller, while the getters for the other three slots assert that theirs are filled.
const extension_language_script_ops zek_script_ops = {
    source_command_script,
    source_objfile_command_script,
    nullptr,
    zek_auto_load_enabled,
};

// Python first, then Guile; the command language has no hooks.
const extension_language_defn *const extension_languages[] = {
    &extension_language_python,
    &extension_language_guile,
    nullptr,
};

// The comparison is strict, so a name that is nothing but the suffix does not match: ".zek" has n
// = 4 and s = 4 and fails, while "a.zek" has n = 5 and is compared from index 1.
bool ends_with_suffix(const char *name, const char *suffix) {
  size_t n = std::strlen(name), s = std::strlen(suffix);
  return n > s && std::strcmp(name + n - s, suffix) == 0;
}

// The command language is the resting state. Its record has no ops, so quit requests then end up
// in the debugger's own flag.
struct dispatch_state {
  const extension_language_defn *active = &extension_language_zek;
};

dispatch_state &state() {
  static dispatch_state s;
  return s;
}

// The source command's choice: a language with script operations runs the
// file; one without them is an error only when recognition is strict.
bool source_by_suffix(FILE *stream, const char *file) {
  const extension_language_defn *lang = ext_lang_for_file_name(file);
  if (!lang || lang == &extension_language_zek) return false;
  // Both tables must be present: script_ops supplies the sourcer, and a null ops marks a language
  // that cannot run here. For "x.scm" the Guile record has neither, so strict mode raises the
  // unsupported error and otherwise the result is false, meaning the file was not run here.
  if (script_sourcer_fn sourcer = ext_lang_script_sourcer(lang); sourcer && lang->ops) {
    sourcer(lang, stream, file);
    return true;
  }
  if (script_extension_strict()) raise_ext_lang_unsupported(lang);
  return false;
}

int zek_auto_load_enabled(const extension_language_defn *) { return auto_load_zek_scripts(); }

}  // namespace

// Has script operations but no ops, so the hook functions have nothing to call on it, yet its
// files can still be sourced and auto-loaded.
const extension_language_defn extension_language_zek = {
    EXT_LANG_ZEK,    "zek",   "ZEK", ".zek", "-zek.zek", script_block_kind::commands,
    &zek_script_ops, nullptr,
};

// Both tables are null: the record serves for recognizing names, suffixes and script blocks. Each
// dispatch loop has to test ops before using it because of this entry.
const extension_language_defn extension_language_guile = {
    EXT_LANG_GUILE,           "guile", "Guile", ".scm", "-zek.scm",
    script_block_kind::guile, nullptr, nullptr,
};

const extension_language_defn *get_ext_lang_defn(extension_language kind) {
  zek_assert_as(kind != EXT_LANG_NONE, "lang != EXT_LANG_NONE");
  // Answered before the loop because the table omits the command language. A kind that matches
  // neither is an internal error, so callers never get null.
  if (kind == EXT_LANG_ZEK) return &extension_language_zek;
  for (const extension_language_defn *const *p = extension_languages; *p; ++p)
    if ((*p)->kind == kind) return *p;
  raise_internal_error(zek_source_file, __LINE__, "unable to find extension_language_defn");
}

// Returns null when no suffix matches, so callers must test the result. The command language's
// suffix is tried first, again because the loop cannot find it.
const extension_language_defn *ext_lang_for_file_name(const char *file) {
  if (ends_with_suffix(file, extension_language_zek.script_suffix)) return &extension_language_zek;
  for (const extension_language_defn *const *p = extension_languages; *p; ++p)
    if (ends_with_suffix(file, (*p)->script_suffix)) return *p;
  return nullptr;
}

bool ext_lang_has_script_ops(const extension_language_defn *lang) {
  return lang->script_ops != nullptr;
}

// A language without ops counts as not initialized, but one with ops must fill the initialized
// slot or the assertion fails.
int ext_lang_initialized_p(const extension_language_defn *lang) {
  if (!lang->ops) return 0;
  zek_assert_as(lang->ops->initialized != nullptr, "extlang->ops->initialized != NULL");
  return lang->ops->initialized(lang);
}

void raise_ext_lang_unsupported(const extension_language_defn *lang) {
  raise_error("Scripting in the \"%s\" language is not supported in this copy of ZEK.",
              lang->title);
}

const char *ext_lang_short_name(const extension_language_defn *lang) { return lang->name; }
const char *ext_lang_title(const extension_language_defn *lang) { return lang->title; }
const char *ext_lang_script_suffix(const extension_language_defn *lang) {
  return lang->script_suffix;
}
const char *ext_lang_objfile_script_suffix(const extension_language_defn *lang) {
  return lang->objfile_script_suffix;
}

// Null means the language has no script operations at all. Once it has the table, this slot is
// mandatory, so callers need only the one null test.
script_sourcer_fn ext_lang_script_sourcer(const extension_language_defn *lang) {
  if (!lang->script_ops) return nullptr;
  zek_assert_as(lang->script_ops->script_sourcer != nullptr,
                "extlang->script_ops->script_sourcer != NULL");
  return lang->script_ops->script_sourcer;
}

objfile_script_sourcer_fn ext_lang_objfile_script_sourcer(const extension_language_defn *lang) {
  if (!lang->script_ops) return nullptr;
  zek_assert_as(lang->script_ops->objfile_script_sourcer != nullptr,
                "extlang->script_ops->objfile_script_sourcer != NULL");
  return lang->script_ops->objfile_script_sourcer;
}

// Unlike the two sourcers, this slot is optional, so null can mean either a missing table or a
// missing runner.
objfile_script_runner_fn ext_lang_objfile_script_runner(const extension_language_defn *lang) {
  return lang->script_ops ? lang->script_ops->objfile_script_runner : nullptr;
}

// Without script operations the answer is 0, so Guile reads as disabled rather than raising an
// error.
int ext_lang_auto_load_enabled(const extension_language_defn *lang) {
  if (!lang->script_ops) return 0;
  zek_assert_as(lang->script_ops->auto_load_enabled != nullptr,
                "extlang->script_ops->auto_load_enabled != NULL");
  return lang->script_ops->auto_load_enabled(lang);
}

void finish_ext_lang_startup() {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p)
    if ((*p)->ops && (*p)->ops->finish_startup) (*p)->ops->finish_startup(*p);
}

// Finds the language by its block kind, compared as numbers. A Guile block matches its record,
// finds no ops and raises the unsupported error; a kind that no table entry carries is an internal
// error.
void eval_ext_lang_from_control_command(command_line *cmd) {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    if (static_cast<int>((*p)->control_kind) != script_block_kind_number(cmd)) continue;
    if (!(*p)->ops || !(*p)->ops->eval_from_control_command) raise_ext_lang_unsupported(*p);
    (*p)->ops->eval_from_control_command(*p, cmd);
    return;
  }
  raise_internal_error(zek_source_file, __LINE__, "unknown extension language in command_line");
}

// The command language's companion script is handled first, outside the loop. The others also need
// ops, so a language that cannot run is skipped even if its setting were on.
void auto_load_ext_lang_objfile_scripts(object_file of) {
  if (ext_lang_auto_load_enabled(&extension_language_zek))
    auto_load_companion_script(of, &extension_language_zek);
  for (const extension_language_defn *const *p = extension_languages; *p; ++p)
    if ((*p)->ops && ext_lang_auto_load_enabled(*p)) auto_load_companion_script(of, *p);
}

const extension_language_defn *current_ext_lang() { return state().active; }

struct active_ext_lang_state {
  const extension_language_defn *previous;
};

// Returns a heap record of the language that was active. The caller must hand it to
// restore_ext_lang exactly once, innermost activation first, or an outer language is lost.
active_ext_lang_state *activate_ext_lang(const extension_language_defn *lang) {
  auto *saved = new active_ext_lang_state{state().active};
  // Must come before the quit check, since raise_quit_request posts to whichever language is
  // active at that moment.
  state().active = lang;
  // A request made while the previous language ran goes on to this one.
  if (consume_quit_request()) raise_quit_request();
  return saved;
}

void restore_ext_lang(active_ext_lang_state *previous) {
  // Read the saved language before the record is deleted, and switch before the quit check, so
  // that a request left over from the finished script reaches the language being resumed.
  state().active = previous->previous;
  delete previous;
  if (consume_quit_request()) raise_quit_request();
}

void raise_quit_request() {
  const extension_language_defn *lang = state().active;
  // A running language with its own quit hook gets the request there. For the command language ops
  // is null, so the debugger's flag is set instead.
  if (lang->ops && lang->ops->post_quit_request) {
    lang->ops->post_quit_request(lang);
    return;
  }
  set_quit_flag();
}

// Unlike raise_quit_request, this leaves the debugger's flag alone and returns false when the
// active language has no hook, leaving the interrupt to the caller.
bool ext_lang_take_interrupt() {
  const extension_language_defn *lang = state().active;
  if (!lang->ops || !lang->ops->post_quit_request) return false;
  lang->ops->post_quit_request(lang);
  return true;
}

// Does not stop at the first yes: every language with the hook is asked, then the debugger's flag.
// Requests pending in two places therefore merge into a single result of 1, which the caller must
// pass on or lose.
int consume_quit_request() {
  int result = 0;
  for (const extension_language_defn *const *p = extension_languages; *p; ++p)
    if ((*p)->ops && (*p)->ops->take_quit_request && (*p)->ops->take_quit_request(*p)) result = 1;
  // The debugger's own flag is the one the interrupt handler sets while no
  // script runs: a Ctrl-C just before a script starts goes on to it.
  if (check_quit_flag()) result = 1;
  return result;
}

ext_lang_rc ext_lang_before_prompt(const char *prompt) {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    if (!(*p)->ops || !(*p)->ops->before_prompt) continue;
    ext_lang_rc rc = (*p)->ops->before_prompt(*p, prompt);
    // DONE and FAIL both end the walk, so later languages are not called; PASS moves on. Other
    // values break the hook's contract and are an internal error.
    if (rc == EXT_LANG_RC_DONE || rc == EXT_LANG_RC_FAIL) return rc;
    if (rc != EXT_LANG_RC_PASS)
      raise_internal_error(zek_source_file, __LINE__, "bad return from before_prompt");
  }
  return EXT_LANG_RC_PASS;
}

frame_filter_answer run_frame_filters(frame_handle frame, const frame_filter_request &request,
                                      ui_out *out, int frame_low, int frame_high) {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    if (!(*p)->ops || !(*p)->ops->apply_frame_filter) continue;
    frame_filter_answer answer =
        (*p)->ops->apply_frame_filter(*p, frame, request, out, frame_low, frame_high);
    // Any answer but no_filters is final, including a failure, so a later language does not print
    // the same frames again.
    if (answer != frame_filter_answer::no_filters) return answer;
  }
  return frame_filter_answer::no_filters;
}

const extension_language_defn *find_breakpoint_stop_method_lang(breakpoint_handle b,
                                                                extension_language skip) {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    // EXT_LANG_NONE matches no table entry, so passing it as skip excludes nobody. Passing a
    // language's own kind finds out whether another one already holds a stop method.
    if ((*p)->kind == skip || !(*p)->ops || !(*p)->ops->breakpoint_has_stop_method) continue;
    if ((*p)->ops->breakpoint_has_stop_method(*p, b)) return *p;
  }
  return nullptr;
}

// The walk goes on after a verdict so that the assertion can catch a second one. With no verdict
// the value stays UNSET, which differs from NO, and the result is true; a single NO gives false.
bool breakpoint_ext_lang_says_stop(breakpoint_handle b) {
  ext_lang_bp_stop stop = EXT_LANG_BP_STOP_UNSET;
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    if (!(*p)->ops || !(*p)->ops->breakpoint_stop_verdict) continue;
    ext_lang_bp_stop verdict = (*p)->ops->breakpoint_stop_verdict(*p, b);
    if (verdict == EXT_LANG_BP_STOP_UNSET) continue;
    // Only one language may hold a stop method for a breakpoint.
    zek_assert_as(stop == EXT_LANG_BP_STOP_UNSET, "stop == EXT_LANG_BP_STOP_UNSET");
    stop = verdict;
  }
  return stop != EXT_LANG_BP_STOP_NO;
}

namespace {

// The breakpoints' questions, answered by the languages' stop methods and
// by the Python objects bound to them.
class script_breakpoints final : public breakpoint_script_answers {
 public:
  bool stops(breakpoint_handle b) override { return breakpoint_ext_lang_says_stop(b); }
  const char *stop_method_title(breakpoint_handle b) override {
    const extension_language_defn *lang = find_breakpoint_stop_method_lang(b, EXT_LANG_NONE);
    return lang ? ext_lang_title(lang) : nullptr;
  }
  // Goes straight to Python rather than through the table, as no hook exists for releasing a
  // breakpoint's object.
  void release(breakpoint_handle b) override { zekpy_release_breakpoint_object(b); }
};

// The command language's script blocks and files, run by the languages.
class script_runners final : public extension_script_interface {
 public:
  void eval_extension_block(command_line *block) override {
    eval_ext_lang_from_control_command(block);
  }
  bool source_extension_script(FILE *stream, const char *file) override {
    return source_by_suffix(stream, file);
  }
};

}  // namespace

// Workers accumulate across languages in table order. A failure raises an error at once, leaving
// in the vector whatever earlier languages had appended.
void collect_xmethod_workers(type_ref obj_type, const char *method_name,
                             std::vector<std::unique_ptr<script_method>> *workers) {
  for (const extension_language_defn *const *p = extension_languages; *p; ++p) {
    if (!(*p)->ops || !(*p)->ops->get_matching_xmethod_workers) continue;
    if ((*p)->ops->get_matching_xmethod_workers(*p, obj_type, method_name, workers) ==
        EXT_LANG_RC_FAIL)
      raise_error("Error while looking for matching xmethod workers defined in %s.", (*p)->title);
  }
}

void register_extension_observers() {
  // The hook objects here are static because they are installed by reference or address and must
  // outlive this call.
  static script_runners runners;
  install_hooks<extension_script_interface>(runners);
  static class : public frame_filter_interface {
    frame_filter_answer run(frame_handle frame, const frame_filter_request &request, ui_out *out,
                            int frame_low, int frame_high) override {
      return run_frame_filters(frame, request, out, frame_low, frame_high);
    }
  } languages;
  install_frame_filter_api(&languages);
  static script_breakpoints breakpoints;
  install_hooks<breakpoint_script_answers>(breakpoints);
  static const zek::observers::token token;
  // Removing by token before adding keeps a repeated call from running the prompt hooks twice. The
  // observer drops the result code, so a FAIL there only stops the walk.
  zek::observers::events.before_prompt.remove_observer(token);
  zek::observers::events.before_prompt.add_observer(
      [](const char *prompt) { ext_lang_before_prompt(prompt); }, &token);
}

void _install_extension_lang() {
  // A session reset puts the command language back as the active one, whatever was running.
  register_session_reset([] { state() = dispatch_state(); });
}
