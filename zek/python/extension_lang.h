// The one way the debugger reaches its script languages: the table of
// known languages (the command language, Python, Guile), the mapping of
// script files to a language by suffix, and the hooks forwarded to each
// enabled language in a fixed order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "zek/api/breakpoints.h"
#include "zek/api/frame_filters.h"
#include "zek/api/scripts.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/types.h"

struct command_line;
struct ext_lang_type_printers;
struct htab;
struct language_defn;
struct type;
struct value;
struct value_print_options;
class ui_file;
class ui_out;
class script_method;

enum extension_language {
  EXT_LANG_NONE = 0,
  EXT_LANG_ZEK = 1,
  EXT_LANG_PYTHON = 2,
  EXT_LANG_GUILE = 3,
};

enum ext_lang_rc : int {
  EXT_LANG_RC_DONE = 0,
  EXT_LANG_RC_PASS = 1,
  EXT_LANG_RC_FAIL = 2,
};

enum ext_lang_bp_stop : int {
  EXT_LANG_BP_STOP_UNSET = 0,
  EXT_LANG_BP_STOP_NO = 1,
  EXT_LANG_BP_STOP_YES = 2,
};

struct extension_language_defn;

struct extension_language_script_ops {
  void (*script_sourcer)(const extension_language_defn *lang, FILE *stream, const char *file);
  void (*objfile_script_sourcer)(const extension_language_defn *lang, object_file of, FILE *stream,
                                 const char *file);
  void (*objfile_script_runner)(const extension_language_defn *lang, object_file of,
                                const char *name, const char *script);
  int (*auto_load_enabled)(const extension_language_defn *lang);
};

// The hooks this build's languages fill, in the order they are visited; a
// null slot is a hook the language does not offer.
struct extension_language_ops {
  void (*finish_startup)(const extension_language_defn *lang) = nullptr;
  int (*initialized)(const extension_language_defn *lang) = nullptr;
  void (*eval_from_control_command)(const extension_language_defn *lang,
                                    command_line *cmd) = nullptr;
  void (*begin_type_printers)(const extension_language_defn *lang,
                              ext_lang_type_printers *printers) = nullptr;
  ext_lang_rc (*apply_type_printers)(const extension_language_defn *lang,
                                     const ext_lang_type_printers *printers, type *t,
                                     char **result) = nullptr;
  void (*end_type_printers)(const extension_language_defn *lang,
                            ext_lang_type_printers *printers) = nullptr;
  ext_lang_rc (*apply_val_pretty_printer)(const extension_language_defn *lang, type *t,
                                          int64_t embedded_offset, uint64_t address,
                                          ui_file *stream, int recurse, value *val,
                                          const value_print_options *options,
                                          const language_defn *language) = nullptr;
  frame_filter_answer (*apply_frame_filter)(const extension_language_defn *lang, frame_handle frame,
                                            const frame_filter_request &request, ui_out *out,
                                            int frame_low, int frame_high) = nullptr;
  void (*preserve_objfile_values)(const extension_language_defn *lang, object_file of,
                                  htab *copied_types) = nullptr;
  int (*breakpoint_has_stop_method)(const extension_language_defn *lang,
                                    breakpoint_handle b) = nullptr;
  ext_lang_bp_stop (*breakpoint_stop_verdict)(const extension_language_defn *lang,
                                              breakpoint_handle b) = nullptr;
  void (*post_quit_request)(const extension_language_defn *lang) = nullptr;
  int (*take_quit_request)(const extension_language_defn *lang) = nullptr;
  ext_lang_rc (*before_prompt)(const extension_language_defn *lang, const char *prompt) = nullptr;
  ext_lang_rc (*get_matching_xmethod_workers)(
      const extension_language_defn *lang, type_ref obj_type, const char *method_name,
      std::vector<std::unique_ptr<script_method>> *workers) = nullptr;
};

struct extension_language_defn {
  extension_language kind;
  const char *name;
  const char *title;
  const char *script_suffix;
  const char *objfile_script_suffix;
  script_block_kind control_kind;
  const extension_language_script_ops *script_ops;
  const extension_language_ops *ops;
};

extern const extension_language_defn extension_language_zek;
extern const extension_language_defn extension_language_python;
extern const extension_language_defn extension_language_guile;

const extension_language_defn *get_ext_lang_defn(extension_language kind);
const extension_language_defn *ext_lang_for_file_name(const char *file);
bool ext_lang_has_script_ops(const extension_language_defn *lang);
int ext_lang_initialized_p(const extension_language_defn *lang);
[[noreturn]] void raise_ext_lang_unsupported(const extension_language_defn *lang);
const char *ext_lang_short_name(const extension_language_defn *lang);
const char *ext_lang_title(const extension_language_defn *lang);
const char *ext_lang_script_suffix(const extension_language_defn *lang);
const char *ext_lang_objfile_script_suffix(const extension_language_defn *lang);
using script_sourcer_fn = void (*)(const extension_language_defn *, FILE *, const char *);
using objfile_script_sourcer_fn = void (*)(const extension_language_defn *, object_file, FILE *,
                                           const char *);
using objfile_script_runner_fn = void (*)(const extension_language_defn *, object_file,
                                          const char *, const char *);
script_sourcer_fn ext_lang_script_sourcer(const extension_language_defn *lang);
objfile_script_sourcer_fn ext_lang_objfile_script_sourcer(const extension_language_defn *lang);
objfile_script_runner_fn ext_lang_objfile_script_runner(const extension_language_defn *lang);
int ext_lang_auto_load_enabled(const extension_language_defn *lang);

// Once, at the end of start-up (the data directory is known then).
void finish_ext_lang_startup();
void eval_ext_lang_from_control_command(command_line *cmd);
// The companion scripts of OF in each language whose auto-loading is on.
void auto_load_ext_lang_objfile_scripts(object_file of);

// The language whose code runs now, and its bracketing.
const extension_language_defn *current_ext_lang();
struct active_ext_lang_state;
active_ext_lang_state *activate_ext_lang(const extension_language_defn *lang);
void restore_ext_lang(active_ext_lang_state *previous);

void raise_quit_request();
// For the SIGINT handler: true when the running script language took the
// interrupt (it then raises it at its next check).
bool ext_lang_take_interrupt();
int consume_quit_request();
ext_lang_rc ext_lang_before_prompt(const char *prompt);

// Frames printed by the first language whose filters apply; without one
// no_filters, and the caller prints them.
frame_filter_answer run_frame_filters(frame_handle frame, const frame_filter_request &request,
                                      ui_out *out, int frame_low, int frame_high);
// The first language other than SKIP with a stop method on B, or null.
const extension_language_defn *find_breakpoint_stop_method_lang(breakpoint_handle b,
                                                                extension_language skip);
// True (stop) unless the one language with a verdict on B says not to.
bool breakpoint_ext_lang_says_stop(breakpoint_handle b);
// Appends every language's method workers for the method of the type.
void collect_xmethod_workers(type_ref obj_type, const char *method_name,
                             std::vector<std::unique_ptr<script_method>> *workers);

// Registers the dispatch's hooks into the command floor (sourcing by
// suffix, script blocks) and its before-prompt observer.
void register_extension_observers();
