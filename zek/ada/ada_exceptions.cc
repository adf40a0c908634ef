// Ada exception catchpoints: breakpoints at the entry of the run-time
// function for their kind, filtered by an internal condition comparing the
// occurrence being raised with the exception named, reporting the
// exception's name and message when they stop.
#include "zek/ada/ada_exceptions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex.h>
#include <unistd.h>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_tags.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/blockframe.h"
#include "zek/value/frame_print.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/support/annotate.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_search.h"
#include "zek/target/target.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// One generation of the run time: its entry points for each catchpoint
// kind, and where an unhandled exception's name is found.
struct ada_exception_runtime {
  using name_address_fn = uint64_t (*)(const ada_exception_runtime *r);
  const char *raise;
  const char *unhandled;
  const char *assertion;
  const char *handler;
  name_address_fn unhandled_name_address;
};

namespace {

// The four kinds of Ada catchpoint share one kind: each catchpoint knows
// which it is.
struct ada_catchpoint_kind final : ordinary_breakpoint_kind {
  bp_location *make_location(breakpoint *b) const override;
  void re_set(breakpoint *b) const override;
  void check_stop_status(bpstat *bs) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
  bool is_catchpoint() const override { return true; }
  // At the run time's functions: listed with their locations.
  bool listed_as_code() const override { return true; }
};

using exception_runtime = ada_exception_runtime;

uint64_t unhandled_exception_name_address(const exception_runtime *) {
  return static_cast<uint64_t>(value_to_longest(parse_eval_expression("e.full_name")));
}

// An older run time reports an unhandled exception without it as an
// argument: the raise function's frame further out holds it.
uint64_t exception_name_address_from_raise_frame(const exception_runtime *r) {
  frame_info *frame = get_current_frame();
  for (int i = 0; i < 3 && frame; i++) frame = get_prev_frame(frame);
  for (; frame; frame = get_prev_frame(frame)) {
    language lang;
    std::string name = frame_function_name(frame, &lang, nullptr);
    // Ada shows a name it cannot decode in angle brackets.
    if (name.size() > 2 && name.front() == '<' && name.back() == '>')
      name = name.substr(1, name.size() - 2);
    if (name != r->raise) continue;
    make_frame_selected(frame);
    return static_cast<uint64_t>(value_to_longest(parse_eval_expression("id.full_name")));
  }
  return 0;
}

constexpr exception_runtime runtimes[] = {
    {"__velk_debug_raise_exception", "__velk_unhandled_exception",
     "__velk_debug_raise_assert_failure", "__velk_begin_handler_v1",
     unhandled_exception_name_address},
    {"__velk_debug_raise_exception", "__velk_unhandled_exception",
     "__velk_debug_raise_assert_failure", "__velk_begin_handler", unhandled_exception_name_address},
    {"__velk_raise_nodefer_with_msg", "__velk_unhandled_exception",
     "system__assertions__raise_assert_failure", "__velk_begin_handler",
     exception_name_address_from_raise_frame},
};

constexpr const char *standard_exceptions[] = {"constraint_error", "program_error", "storage_error",
                                               "tasking_error"};

struct ada_catchpoint : breakpoint {
  ada_exception_catchpoint_kind kind = EXCEPTION_RAISED;
  std::string exception_name;  // empty: every exception
};

struct ada_catchpoint_location : bp_location {
  using bp_location::bp_location;
  expression_up condition;  // absent without a name or when it did not parse
};

ada_catchpoint *as_ada(breakpoint *b) { return static_cast<ada_catchpoint *>(b); }

const char *function_for(const exception_runtime *r, ada_exception_catchpoint_kind kind) {
  switch (kind) {
    case EXCEPTION_RAISED:
      return r->raise;
    case EXCEPTION_UNHANDLED:
      return r->unhandled;
    case ASSERTION_FAILED:
      return r->assertion;
    case EXCEPTION_HANDLED:
      return r->handler;
  }
  raise_internal_error(__FILE__, __LINE__, "unexpected catchpoint kind (%d)", kind);
}

symbol *debug_symbol(const char *name) {
  return ada_lookup_first_symbol(name, nullptr, VAR_DOMAIN).sym;
}

// Whether NAME is a function with debug information; errors when it is
// only known without.
bool runtime_function_present(const char *name) {
  symbol *sym = debug_symbol(name);
  if (sym) {
    if (sym->aclass() != LOC_BLOCK)
      raise_error("Symbol \"%s\" is not a function (class = %d)", name, sym->aclass());
    return true;
  }
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name);
  if (msym.minsym && msym.minsym->type != mst_solib_trampoline)
    raise_error(
        "Your Ada runtime appears to be missing some debugging information.\n"
        "Cannot insert Ada exception catchpoint in this configuration.");
  return false;
}

// The run time is detected once per inferior; its choice is kept with the
// inferior's Ada data, which goes when the inferior exits or its object
// files change.
const exception_runtime *detect_runtime() {
  ada_inferior_state *state = ada_get_inferior_state(current_inferior());
  if (state->exception_runtime) return state->exception_runtime;
  for (const exception_runtime &r : runtimes) {
    if (runtime_function_present(r.raise) && runtime_function_present(r.handler)) {
      state->exception_runtime = &r;
      return &r;
    }
  }
  if (!lookup_minimal_symbol_by_name("adainit").minsym)
    raise_error("Unable to insert catchpoint.  Is this an Ada main program?");
  if (!target_supplies_execution_current())
    raise_error("Unable to insert catchpoint. Try to start the program first.");
  raise_error("Cannot insert Ada exception catchpoints in this configuration.");
}

std::string condition_text(const ada_catchpoint *c) {
  std::string text =
      c->kind == EXCEPTION_HANDLED
          ? "long_integer (VELK_OCRA_exception_Access(ocra_exception).all.occurrence.id)"
          : "long_integer (e)";
  bool standard = false;
  for (const char *s : standard_exceptions)
    if (c->exception_name == s) standard = true;
  text += standard ? " = long_integer (&standard." : " = long_integer (&";
  return text + c->exception_name + ")";
}

void build_conditions(ada_catchpoint *c) {
  if (c->exception_name.empty()) return;
  std::string text = condition_text(c);
  for (bp_location *loc = c->loc; loc; loc = loc->next) {
    auto *al = static_cast<ada_catchpoint_location *>(loc);
    if (loc->shlib_disabled) continue;
    al->condition.reset();
    try {
      const char *cursor = text.c_str();
      al->condition = parse_expression_prefix(&cursor, loc->address, block_at_pc(loc->address), 0);
    } catch (const zek_exception_error &e) {
      report_warning("failed to reevaluate internal exception condition for catchpoint %d: %s",
                     c->number, e.what());
    }
  }
}

bp_location *ada_catchpoint_kind::make_location(breakpoint *b) const {
  return new ada_catchpoint_location(b, bp_loc_software_breakpoint);
}

void ada_catchpoint_kind::re_set(breakpoint *b) const {
  ordinary_breakpoint_kind::re_set(b);
  build_conditions(as_ada(b));
}

const char *exception_access_text(ada_exception_catchpoint_kind kind) {
  return kind == EXCEPTION_HANDLED ? "VELK_OCRA_exception_Access(ocra_exception).all.occurrence.id"
                                   : "e";
}

void ada_catchpoint_kind::check_stop_status(bpstat *bs) const {
  ordinary_breakpoint_kind::check_stop_status(bs);
  if (!bs->stop) return;
  ada_catchpoint *c = as_ada(bs->breakpoint_at);
  internalvar *var = lookup_internalvar("_ada_exception");
  if (c->kind == ASSERTION_FAILED) {
    clear_internalvar(var);
  } else {
    try {
      set_internalvar(var, parse_eval_expression(exception_access_text(c->kind)));
    } catch (const zek_exception_error &) {
      clear_internalvar(var);
    }
  }
  auto *loc = static_cast<ada_catchpoint_location *>(bs->bp_location_at);
  if (c->exception_name.empty() || !loc || !loc->condition) return;
  value *mark = value_chain_mark();
  try {
    bs->stop = value_to_longest(evaluate_full_expression(loc->condition.get())) != 0;
  } catch (const zek_exception_error &e) {
    zek_stderr->print_formatted("Error in testing exception condition:\n");
    report_exception(zek_stderr, e);
  }
  value_chain_release_to_mark(mark);
}

// The exception's name at ADDRESS: what is readable up to the first zero
// byte, at most 255 characters.
std::string read_exception_name(uint64_t address) {
  std::string name;
  for (size_t i = 0; i < 255; i++) {
    zek_byte b = 0;
    if (target_read_memory_exact(address + i, &b, 1) != 0) {
      if (i == 0) return "exception";
      break;
    }
    if (b == 0) break;
    name.push_back(static_cast<char>(b));
  }
  return name;
}

std::string exception_message() {
  try {
    value *v = parse_eval_expression("message");
    if (ada_is_array_descriptor(value_type(v))) v = ada_array_to_simple(v);
    uint64_t length = TYPE_LENGTH(check_typedef(value_type(v)));
    if (length == 0) return "";
    uint64_t address = value_address(v);
    std::string text;
    for (uint64_t i = 0; i < length; i++) {
      zek_byte b = 0;
      if (target_read_memory_exact(address + i, &b, 1) != 0 || b == 0) break;
      text.push_back(static_cast<char>(b));
    }
    return text;
  } catch (const zek_exception_error &) {
    return "";
  }
}

std::string description(const ada_catchpoint *c) {
  switch (c->kind) {
    case EXCEPTION_RAISED:
      return c->exception_name.empty() ? "all Ada exceptions"
                                       : "`" + c->exception_name + "' Ada exception";
    case EXCEPTION_UNHANDLED:
      return "unhandled Ada exceptions";
    case ASSERTION_FAILED:
      return "failed Ada assertions";
    case EXCEPTION_HANDLED:
      return c->exception_name.empty() ? "all Ada exceptions handlers"
                                       : "`" + c->exception_name + "' Ada exception handlers";
  }
  raise_internal_error(__FILE__, __LINE__, "unexpected catchpoint type");
}

print_stop_action ada_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  ada_catchpoint *c = as_ada(bs->breakpoint_at);
  annotation_catchpoint(c->number);
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", "breakpoint-hit");
    uiout->string_field("disp", disposition_label(c->disposition));
  }
  uiout->output_text(c->disposition == disp_del ? "\nTemporary catchpoint " : "\nCatchpoint ");
  uiout->signed_field("bkptno", c->number);
  uiout->output_text(", ");
  // The name and message are read in the run-time function's frame.
  make_frame_selected(get_current_frame());
  if (c->kind == ASSERTION_FAILED) {
    uiout->output_text("failed assertion");
  } else {
    uint64_t address = 0;
    bool have = false;
    if (c->kind != EXCEPTION_HANDLED) {
      try {
        const exception_runtime *r = detect_runtime();
        address = c->kind == EXCEPTION_UNHANDLED ? r->unhandled_name_address(r)
                                                 : unhandled_exception_name_address(r);
        have = address != 0;
      } catch (const zek_exception_error &e) {
        report_warning("failed to get exception name: %s", e.what());
      }
    }
    std::string name = have ? read_exception_name(address) : "exception";
    if (c->kind == EXCEPTION_UNHANDLED) uiout->output_text("unhandled ");
    uiout->string_field("exception-name", name.c_str());
  }
  std::string message = exception_message();
  if (!message.empty()) {
    uiout->output_text(" (");
    uiout->string_field("exception-message", message.c_str());
    uiout->output_text(")");
  }
  uiout->output_text(" at ");
  ada_select_user_frame(get_current_frame());
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool ada_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->string_field("what", description(as_ada(b)).c_str());
  return true;
}

void ada_catchpoint_kind::print_mention(breakpoint *b) const {
  printf_paged(zek_stdout, "%s %d: %s",
               b->disposition == disp_del ? "Temporary catchpoint" : "Catchpoint", b->number,
               description(as_ada(b)).c_str());
}

void ada_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  ada_catchpoint *c = as_ada(b);
  switch (c->kind) {
    case EXCEPTION_RAISED:
      fp->print_formatted("catch exception");
      if (!c->exception_name.empty()) fp->print_formatted(" %s", c->exception_name.c_str());
      break;
    case EXCEPTION_UNHANDLED:
      fp->print_formatted("catch exception unhandled");
      break;
    case ASSERTION_FAILED:
      fp->print_formatted("catch assert");
      break;
    case EXCEPTION_HANDLED:
      fp->print_formatted("catch handlers");
      if (!c->exception_name.empty()) fp->print_formatted(" %s", c->exception_name.c_str());
      break;
  }
  print_recreate_thread_suffix(b, fp);
}

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }
bool at_if(const char *p) { return p[0] == 'i' && p[1] == 'f' && (is_blank(p[2]) || !p[2]); }

void split_catch_exception_args(const char *arg, bool handlers, ada_exception_catchpoint_kind *kind,
                                std::string *name, std::string *condition) {
  const char *p = arg ? arg : "";
  while (is_blank(*p)) p++;
  const char *word = p;
  while (*p && !is_blank(*p)) p++;
  std::string first(word, static_cast<size_t>(p - word));
  if (first == "if") {
    first.clear();
    p = word;
  }
  while (is_blank(*p)) p++;
  if (at_if(p)) {
    p += 2;
    while (is_blank(*p)) p++;
    if (!*p) raise_error("Condition missing after `if' keyword");
    *condition = p;
    p += strlen(p);
  }
  if (*p) raise_error("Junk at end of expression");
  if (handlers) {
    *kind = EXCEPTION_HANDLED;
    *name = first;
  } else if (first.empty()) {
    *kind = EXCEPTION_RAISED;
  } else if (first == "unhandled") {
    *kind = EXCEPTION_UNHANDLED;
  } else {
    *kind = EXCEPTION_RAISED;
    *name = first;
  }
}

void catch_exception_command(const char *arg, int from_tty, cmd_list_element *command) {
  int context = catch_command_kind(command);
  ada_exception_catchpoint_kind kind;
  std::string name, condition;
  split_catch_exception_args(arg, (context >> 1) == 1, &kind, &name, &condition);
  new_ada_exception_catchpoint(current_architecture(), kind, name, condition, context & 1, true,
                               from_tty);
}

// Every exception name that starts with the word being completed.
void exception_name_completer(cmd_list_element *, completion_tracker &tracker, const char *,
                              const char *word) {
  size_t length = strlen(word);
  for (const ada_exception_info &e : ada_list_exceptions(nullptr))
    if (strncmp(e.name.c_str(), word, length) == 0) tracker.add_completion(e.name);
}

// Ada's names hold dots: the word completed is the whole dotted name.
void exception_name_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                       const char *) {
  set_word_break_characters(language_by_code(language_ada)->la_word_break_chars());
}

void catch_assert_command(const char *arg, int from_tty, cmd_list_element *command) {
  const char *p = arg ? arg : "";
  while (is_blank(*p)) p++;
  std::string condition;
  if (at_if(p)) {
    p += 2;
    while (is_blank(*p)) p++;
    if (!*p) raise_error("condition missing after `if' keyword");
    condition = p;
    p += strlen(p);
  }
  if (*p) raise_error("Junk at end of arguments.");
  new_ada_exception_catchpoint(current_architecture(), ASSERTION_FAILED, "", condition,
                               catch_command_kind(command) & 1, true, from_tty);
}

void info_exceptions_command(const char *arg, int) {
  if (arg && !*arg) arg = nullptr;
  std::vector<ada_exception_info> list = ada_list_exceptions(arg);
  if (arg)
    printf_paged(zek_stdout, "All Ada exceptions matching regular expression \"%s\":\n", arg);
  else
    printf_paged(zek_stdout, "All defined Ada exceptions:\n");
  for (const ada_exception_info &e : list)
    printf_paged(zek_stdout, "%s: %s\n", e.name.c_str(),
                 bp_paddress(current_architecture(), e.address));
}

bool is_exception_symbol(symbol *sym) {
  if (sym->aclass() == LOC_BLOCK || sym->aclass() == LOC_TYPEDEF || sym->aclass() == LOC_CONST)
    return false;
  type *t = sym->sym_type;
  const char *name = t ? TYPE_NAME(t) : nullptr;
  return name && strcmp(name, "exception") == 0;
}

bool name_matches(const std::string &name, const regex_matcher *re) {
  return !re || re->match(ada_decode_name(name.c_str()).c_str(), 0, nullptr, 0) == 0;
}

void sort_unique(std::vector<ada_exception_info> *list, size_t from) {
  auto begin = list->begin() + static_cast<std::ptrdiff_t>(from);
  auto less = [](const ada_exception_info &a, const ada_exception_info &b) {
    int c = strcmp(a.name.c_str(), b.name.c_str());
    return c < 0 || (c == 0 && a.address < b.address);
  };
  std::sort(begin, list->end(), less);
  list->erase(std::unique(begin, list->end(),
                          [](const ada_exception_info &a, const ada_exception_info &b) {
                            return a.name == b.name && a.address == b.address;
                          }),
              list->end());
}

const regex_matcher *support_file_pattern(int n) {
  static const regex_matcher patterns[] = {
      {"^[agis]-.*\\.ad[bs]$", REG_NOSUB, "invalid regular expression"},
      {"/lib.*/libpthread\\.so[.0-9]*$", REG_NOSUB, "invalid regular expression"},
      {"/lib.*/libpthread\\.a$", REG_NOSUB, "invalid regular expression"},
      {"/lib.*/libc\\.so[.0-9]*$", REG_NOSUB, "invalid regular expression"},
      {"/lib.*/libc\\.a$", REG_NOSUB, "invalid regular expression"},
  };
  return n < 5 ? &patterns[n] : nullptr;
}

const char *base_name_of(const char *path) {
  const char *slash = path ? std::strrchr(path, '/') : nullptr;
  return slash ? slash + 1 : path ? path : "";
}

bool is_support_name(const char *name) {
  for (int n = 0; const regex_matcher *re = support_file_pattern(n); n++)
    if (re->match(name, 0, nullptr, 0) == 0) return true;
  return false;
}

// A run-time support frame: no readable source, a run-time file or
// library, no function name, or a compiler's clean-up or finalizer.
bool is_support_frame(frame_info *frame) {
  symtab_and_line sal = find_frame_sal(frame);
  if (!sal.st) return true;
  const char *full = symtab_full_path(sal.st);
  if (!full || access(full, R_OK) != 0) return true;
  if (is_support_name(base_name_of(sal.st->filename))) return true;
  compunit_symtab *cu = sal.st->compunit;
  if (cu && cu->objfile_owner && is_support_name(objfile_name(cu->objfile_owner))) return true;
  language lang;
  std::string function = frame_function_name(frame, &lang, nullptr);
  if (function.empty()) return true;
  static const regex_matcher cleanup("___clean[.$a-zA-Z0-9_]*$", REG_NOSUB,
                                     "invalid regular expression");
  static const regex_matcher finalizer("___finalizer[.$a-zA-Z0-9_]*$", REG_NOSUB,
                                       "invalid regular expression");
  return cleanup.match(function.c_str(), 0, nullptr, 0) == 0 ||
         finalizer.match(function.c_str(), 0, nullptr, 0) == 0;
}

// The exceptions declared from the selected frame's block out to its
// function's block.
void add_local_exceptions(const regex_matcher *re, std::vector<ada_exception_info> *list) {
  frame_info *frame = selected_frame_if_frames();
  if (!frame) return;
  for (const block *b = get_frame_block(frame, nullptr); b && !b->is_global && !b->is_static;
       b = b->superblock) {
    for (symbol *sym : block_symbols(b)) {
      if (!is_exception_symbol(sym)) continue;
      if (!name_matches(sym->linkage_name, re)) continue;
      try {
        list->push_back({symbol_print_name(sym), value_address(read_var_value(sym, b, frame))});
      } catch (const zek_exception_error &) {
      }
    }
    if (b->function) break;
  }
}

constinit const ada_catchpoint_kind ada_catchpoint_ops{};

}  // namespace

void ada_select_user_frame(frame_info *frame) {
  for (frame_info *f = frame; f; f = get_prev_frame(f)) {
    try {
      if (is_support_frame(f)) continue;
    } catch (const zek_exception_error &) {
      continue;
    }
    make_frame_selected(f);
    return;
  }
}

void new_ada_exception_catchpoint(zekarch *arch, ada_exception_catchpoint_kind kind,
                                  const std::string &exception_name, const std::string &condition,
                                  bool temporary, bool enabled, int) {
  const exception_runtime *runtime = detect_runtime();
  const char *function = function_for(runtime, kind);
  symbol *sym = debug_symbol(function);
  if (!sym) raise_error("Catchpoint symbol not found: %s", function);
  if (sym->aclass() != LOC_BLOCK)
    raise_error("Unable to insert catchpoint. %s is not a function.", function);
  auto c = std::make_unique<ada_catchpoint>();
  prepare_catchpoint(c.get(), arch, temporary, nullptr, &ada_catchpoint_ops);
  for (bp_location *loc = detach_locations_of_program_space(c.get(), nullptr), *next; loc;
       loc = next) {
    next = loc->next;
    decref_bp_location(&loc);
  }
  c->enable_state = enabled ? bp_enabled : bp_disabled;
  c->language = language_ada;
  explicit_location wanted;
  wanted.function_name = function;
  c->location = make_explicit_location(&wanted);
  c->kind = kind;
  c->exception_name = exception_name;
  std::vector<symtab_and_line> sals =
      c->ops->decode_location(c.get(), c->location.get(), current_program_space());
  c->cond_string = condition;
  replace_breakpoint_locations(c.get(), current_program_space(), sals, {});
  // Built once numbered, so that a warning names the catchpoint.
  build_conditions(as_ada(enrol_breakpoint(0, std::move(c), 1)));
}

std::vector<ada_exception_info> ada_list_exceptions(const char *regexp) {
  std::unique_ptr<regex_matcher> re;
  if (regexp) re = std::make_unique<regex_matcher>(regexp, REG_NOSUB, "invalid regular expression");
  std::vector<ada_exception_info> list;
  for (const char *s : standard_exceptions) {
    if (re && re->match(s, 0, nullptr, 0) != 0) continue;
    bound_minimal_symbol msym = ada_lookup_minimal_symbol(s);
    if (msym.minsym) list.push_back({s, get_msymbol_address(msym.of, msym.minsym)});
  }
  size_t locals = list.size();
  add_local_exceptions(re.get(), &list);
  sort_unique(&list, locals);
  size_t globals = list.size();
  global_symbol_searcher searcher(VARIABLES_DOMAIN, nullptr);
  searcher.exclude_minsyms = true;
  for (const symbol_search &found : searcher.search()) {
    symbol *sym = found.sym;
    if (!sym || !is_exception_symbol(sym)) continue;
    std::string name = symbol_source_name(sym);
    bool standard = name == "numeric_error";
    for (const char *s : standard_exceptions) standard = standard || name == s;
    if (standard || !name_matches(sym->linkage_name, re.get())) continue;
    try {
      list.push_back({name, value_address(read_var_value(sym, nullptr, nullptr))});
    } catch (const zek_exception_error &) {
    }
  }
  sort_unique(&list, globals);
  return list;
}

void _initialize_ada_exceptions() {
  register_catch_subcommand(
      "exception",
      "Catch Ada exceptions, when raised.\nUsage: catch exception [ARG] [if CONDITION]\nWithout "
      "any argument, stop when any Ada exception is raised.\nIf ARG is \"unhandled\" (without the "
      "quotes), only stop when the exception\nbeing raised does not have a handler (and will "
      "therefore lead to the task's\ntermination).\nOtherwise, the catchpoint only stops when the "
      "name of the exception being\nraised is the same as ARG.\nCONDITION is a boolean expression "
      "that is evaluated to see whether the\nexception should cause a stop.",
      catch_exception_command, exception_name_completer, catch_kind_data(0), catch_kind_data(1),
      exception_name_completer_brkchars);
  register_catch_subcommand(
      "handlers",
      "Catch Ada exceptions, when handled.\nUsage: catch handlers [ARG] [if CONDITION]\nWithout "
      "any argument, stop when any Ada exception is handled.\nWith an argument, catch only "
      "exceptions with the given name.\nCONDITION is a boolean expression that is evaluated to "
      "see whether the\nexception should cause a stop.",
      catch_exception_command, exception_name_completer, catch_kind_data(2), catch_kind_data(3),
      exception_name_completer_brkchars);
  register_catch_subcommand(
      "assert",
      "Catch failed Ada assertions, when raised.\nUsage: catch assert [if CONDITION]\nCONDITION "
      "is a boolean expression that is evaluated to see whether the\nexception should cause a "
      "stop.",
      catch_assert_command, nullptr, catch_kind_data(4), catch_kind_data(5));
  add_info_command(
      "exceptions", info_exceptions_command,
      "List all Ada exception names.\nUsage: info exceptions [REGEXP]\nIf a regular expression "
      "is passed as an argument, only those matching\nthe regular expression are listed.");
}
