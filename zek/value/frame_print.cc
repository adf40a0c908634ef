// Printing one frame: the frame line with its arguments, the source line,
// the short lines of dummy, signal and cross-architecture frames, reading
// argument values with their values at function entry, and the record of
// the location shown last.
#include "zek/value/frame_print.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/inferior/target_access.h"
#include "zek/support/installed_interface.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/disasm.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_style.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/types/language_record.h"
#include "zek/types/type_annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/cxx_lookup.h"
#include "zek/value/demangle_flags.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "vof/arch.h"
#include "zeksupport/errors.h"

// Control runs from print_stack_frame_safe through print_frame_and_source, which picks between a
// fixed text, the frame line and the source line, down to print_frame and print_frame_args. Each
// argument takes two steps: read_frame_arg fills one record for the current value and one for the
// entry value, and their entry_kind decides what print_frame_arg writes. Fields go to
// current_uiout, and an MI-like one changes both what is compared and what is printed. The state
// kept between calls is the last shown location, which is replaced or cleared as a whole.
static const char zek_source_file[] = "zek/stack";

// ---------------------------------------------------------------------------
// The last displayed location.

namespace {

// The other fields count only while valid is true. Clearing assigns a fresh record, so no old
// symtab or program space pointer outlives it.
struct last_displayed_symtab_info_type {
  bool valid = false;
  program_space *pspace = nullptr;
  uint64_t pc = 0;
  symtab *st = nullptr;
  int line = 0;
};

// The record is a function-local static, built on first use, so start-up code elsewhere cannot
// reach it before it exists.
last_displayed_symtab_info_type &last_displayed() {
  static last_displayed_symtab_info_type info;
  return info;
}

}  // namespace

bool last_displayed_location_valid() { return last_displayed().valid; }
program_space *last_displayed_program_space() { return last_displayed().pspace; }
uint64_t last_displayed_pc() { return last_displayed().pc; }
symtab *last_displayed_symtab() { return last_displayed().st; }
int last_displayed_line() { return last_displayed().line; }

// With nothing recorded the result is a default symtab_and_line, which looks like a location
// without source; last_displayed_location_valid tells the two apart.
symtab_and_line last_displayed_location() {
  symtab_and_line sal;
  if (last_displayed().valid) {
    sal.st = last_displayed().st;
    sal.line = last_displayed().line;
    sal.pc = last_displayed().pc;
  }
  return sal;
}

void set_last_displayed_location(program_space *pspace, uint64_t pc, symtab *st, int line) {
  // A valid record has a program space. print_frame_and_source clears the record when the frame
  // has none instead of calling this.
  zek_assert(pspace != nullptr);
  last_displayed() = {true, pspace, pc, st, line};
}

void clear_last_displayed_location() { last_displayed() = {}; }

// A symbol without a linkage name gets its source name even while demangling is off.
const char *symbol_print_name(const symbol *sym) {
  return demangle() || sym->linkage_name == nullptr ? symbol_source_name(sym) : sym->linkage_name;
}

// ---------------------------------------------------------------------------
// Small helpers.

namespace {

bool is_mi_like(ui_out *uiout) { return uiout != nullptr && uiout->is_mi_like_p(); }

// A closed line is no value's error for an IDE: the command fails, and no
// frame or value is described from the registers left behind.  The console
// shows the frame as far as it was read, with the reason in place.
void pass_on_target_closed_to_mi(const zek_exception &ex) {
  if (is_mi_like(current_uiout)) pass_on_target_closed(ex);
}

// The language to print a symbol's value in.
const language_defn *symbol_print_language(const symbol *sym) {
  // In auto mode each symbol prints by the rules of its own language; a language set by hand
  // applies to all of them.
  if (language_mode() == language_mode_auto) return language_by_code(sym->lang);
  return current_language();
}

// The listing of [low, high) with raw bytes; a failure is reported and the
// print goes on.
void disassemble_at_frame(zekarch *arch, int count, uint64_t low, uint64_t high) {
  try {
    disassemble_range(arch, current_uiout, DIS_RAW_INSN, count, low, high);
  } catch (const zek_exception_error &ex) {
    report_exception(zek_stderr, ex);
  }
}

void print_frame_pc(ui_out *uiout, zekarch *arch, frame_info *frame, uint64_t pc) {
  uiout->address_field("addr", zekarch_addr_bit(arch), pc);
  std::string flags = zekarch_get_pc_address_flags(arch, frame, pc);
  if (!flags.empty()) {
    uiout->output_text(" [");
    uiout->string_field("addr_flags", flags.c_str());
    uiout->output_text("]");
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Arguments.

void read_frame_local_value(symbol *sym, frame_info *frame, frame_arg *argp) {
  // Everything but entry_kind is cleared first, so a reused record cannot keep an old value beside
  // a new error. A failed read becomes text in the record, except that a closed target goes on to
  // the caller for MI-like output.
  argp->sym = sym;
  argp->val = nullptr;
  argp->error.clear();
  argp->has_error = false;
  try {
    argp->val = read_var_value(sym, nullptr, frame);
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed_to_mi(ex);
    argp->error = ex.what();
    argp->has_error = true;
  }
}

namespace {

// Null covers a value that was not asked for as well as one whose read failed; either way an entry
// value may stand in for it.
bool null_or_optimized_out(value *v) { return v == nullptr || value_is_optimized_out(v); }

// Step 3 of reading an argument: whether the entry value adds nothing.
bool entry_value_equals_current(value *val, value *entryval, std::string *entryval_error,
                                bool *has_entry_error) {
  // A lazy value has not fetched its bytes yet, so both are filled before they are compared.
  if (value_lazy(val)) value_fetch_lazy(val);
  if (value_lazy(entryval)) value_fetch_lazy(entryval);
  if (!value_byte_ranges_equal(val, 0, entryval, 0, TYPE_LENGTH(value_type(val)))) return false;
  try {
    // For a reference, equal bytes mean only that it still refers to the same address. The object
    // there may have changed since entry, so the targets are compared too.
    value *val_deref = value_strip_reference(val);
    value *entryval_deref = value_strip_reference(entryval);
    if (value_lazy(val_deref)) value_fetch_lazy(val_deref);
    if (value_lazy(entryval_deref)) value_fetch_lazy(entryval_deref);
    // The same value came back, so it was no reference and the first comparison settles it.
    if (val == val_deref) return true;
    return value_byte_ranges_equal(val_deref, 0, entryval_deref, 0,
                                   TYPE_LENGTH(value_type(val_deref)));
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed_to_mi(ex);
    // The references match and nothing is known about the target at entry, so the entry value has
    // nothing to add.
    if (ex.error == ERRCODE_NO_ENTRY_VALUE) return true;
    if (*ex.what() != '\0') {
      *entryval_error = ex.what();
      *has_entry_error = true;
    }
    return false;
  }
}

}  // namespace

// Works in stages: read the current value, read the entry value if the mode and the symbol allow
// it, then drop or replace what adds nothing. In default mode a current 5 with an entry 5 prints
// as x=x@entry=5, while 6 and 5 print as x=6, x@entry=5. Modes are compared by pointer, so
// opts.entry_values must point to one of the shared print_entry_values texts, not to a copy.
void read_frame_arg(const frame_print_options &opts, symbol *sym, frame_info *frame,
                    frame_arg *argp, frame_arg *entryargp) {
  const char *mode = opts.entry_values;
  const bool mi = is_mi_like(current_uiout);
  value *val = nullptr, *entryval = nullptr;
  std::string val_error, entryval_error;
  bool has_val_error = false, has_entry_error = false;
  bool equal = false;

  // The read can happen at two places: up front, or in preferred mode only after the entry value
  // turned out to be missing.
  auto read_current = [&] {
    try {
      val = read_var_value(sym, nullptr, frame);
    } catch (const zek_exception_error &ex) {
      pass_on_target_closed_to_mi(ex);
      val_error = ex.what();
      has_val_error = true;
    }
  };

  // In only mode the current value is never read. It stays null without an error, which later
  // marks its record as not to be printed.
  if (mode != print_entry_values_only && mode != print_entry_values_preferred) read_current();

  const symbol_computed_ops *ops = sym->impl().ops_computed;
  // The if-needed mode comes here only when the current value is missing, which is why that one
  // had to be read first.
  if (ops != nullptr && ops->read_variable_at_entry != nullptr && mode != print_entry_values_no &&
      (mode != print_entry_values_if_needed || null_or_optimized_out(val))) {
    // Where the entry value is only shown when it is there, one that
    // cannot be read (a trace frame holds no caller's registers) is none.
    const bool entry_optional =
        mode == print_entry_values_default || mode == print_entry_values_compact ||
        mode == print_entry_values_if_needed || mode == print_entry_values_preferred;
    try {
      entryval = ops->read_variable_at_entry(sym, frame);
    } catch (const zek_exception_error &ex) {
      pass_on_target_closed_to_mi(ex);
      // Having no entry value is an ordinary outcome and leaves no message in any mode.
      if (ex.error != ERRCODE_NO_ENTRY_VALUE &&
          !(ex.error == ERRCODE_UNAVAILABLE && entry_optional)) {
        entryval_error = ex.what();
        has_entry_error = true;
      }
    }
    // An optimized-out entry value counts as none, so the steps below need to test only for null.
    if (entryval != nullptr && value_is_optimized_out(entryval)) entryval = nullptr;
  }

  if (mode == print_entry_values_compact || mode == print_entry_values_default) {
    // MI-like output skips the comparison and so receives both values even when they are equal.
    if (val != nullptr && entryval != nullptr && !mi) {
      equal = entry_value_equals_current(val, entryval, &entryval_error, &has_entry_error);
      // One value is enough here: the compact kind set below prints both names in front of it.
      if (equal) entryval = nullptr;
    }
    // When both reads failed with the same message it is shown once, under the plain name.
    if (has_val_error && has_entry_error && val_error == entryval_error) has_entry_error = false;
  }

  if (entryval == nullptr) {
    if (mode == print_entry_values_preferred) {
      read_current();
    }
    // These cases still owe the user an entry argument, so an optimized-out value of the symbol's
    // type takes its place. Any entry error is cleared with it, as print_frame_arg asserts that a
    // record does not hold both.
    if (mode == print_entry_values_only || mode == print_entry_values_both ||
        (mode == print_entry_values_preferred && null_or_optimized_out(val))) {
      entryval = new_optimized_out_value(symbol_type(sym));
      has_entry_error = false;
    }
  }
  // Default mode is not in this list: it shows a missing x next to x@entry=5, where these three
  // show x@entry=5 alone.
  if ((mode == print_entry_values_compact || mode == print_entry_values_if_needed ||
       mode == print_entry_values_preferred) &&
      null_or_optimized_out(val) && entryval != nullptr) {
    val = nullptr;
    has_val_error = false;
  }

  argp->sym = sym;
  argp->val = val;
  argp->error = has_val_error ? val_error : std::string();
  argp->has_error = has_val_error;
  // Null without an error means the current value is not wanted, and print_frame_args skips that
  // kind. A failed read must not land here, or its message would be lost.
  if (val == nullptr && !has_val_error)
    argp->entry_kind = print_entry_values_only;
  else if ((mode == print_entry_values_compact || mode == print_entry_values_default) && equal &&
           !mi)
    argp->entry_kind = print_entry_values_compact;
  else
    argp->entry_kind = print_entry_values_no;

  entryargp->sym = sym;
  entryargp->val = entryval;
  entryargp->error = has_entry_error ? entryval_error : std::string();
  entryargp->has_error = has_entry_error;
  // An error alone is enough to print the entry argument, so the message appears behind the @entry
  // name.
  entryargp->entry_kind =
      (entryval == nullptr && !has_entry_error) ? print_entry_values_no : print_entry_values_only;
}

// The kind decides the name part: x for a plain value, x@entry for an entry value, x=x@entry for
// one value that serves as both.
void print_frame_arg(const frame_print_options &opts, const frame_arg &arg) {
  ui_out *uiout = current_uiout;
  zek_assert(arg.val == nullptr || !arg.has_error);
  // The compact kind puts two names into one field, so it must not reach MI-like output;
  // read_frame_arg ensures this by never setting equal there.
  zek_assert(arg.entry_kind == print_entry_values_no || arg.entry_kind == print_entry_values_only ||
             (!is_mi_like(uiout) && arg.entry_kind == print_entry_values_compact));

  annotation_arg_begin();
  ui_out_emit_tuple tuple(uiout, nullptr);

  string_file stb;
  const char *name = symbol_print_name(arg.sym);
  stb.write_string(name);
  if (arg.entry_kind == print_entry_values_compact) {
    stb.write_string("=");
    stb.write_string(name);
  }
  if (arg.entry_kind == print_entry_values_only || arg.entry_kind == print_entry_values_compact)
    stb.write_string("@entry");
  uiout->string_field("name", stb.c_str(), variable_name_style().style());
  // The buffer is used again for the value, which would otherwise start with the name.
  stb.clear();
  annotation_arg_name_end();
  uiout->output_text("=");

  ui_file_style value_style;
  // Neither value nor error: print_frame_args was told not to read values and passed only the
  // symbol, which gives x=... with an empty value field.
  if (arg.val == nullptr && !arg.has_error) {
    uiout->output_text("...");
  } else {
    bool failed = arg.has_error;
    std::string message = arg.error;
    if (!failed) {
      try {
        annotation_arg_value(value_type(arg.val));
        value_print_options vp_opts;
        copy_print_options_without_pretty(&vp_opts);
        vp_opts.deref_refs = true;
        vp_opts.raw = opts.raw_frame_arguments;
        vp_opts.summary = opts.frame_arguments == print_frame_arguments_scalars;
        value_print_common(arg.val, &stb, 2, &vp_opts, symbol_print_language(arg.sym));
      } catch (const zek_exception_error &ex) {
        pass_on_target_closed_to_mi(ex);
        failed = true;
        message = ex.what();
      }
    }
    if (failed) {
      // Printing may have failed halfway, so the partial text is dropped before the message goes
      // in. The error stops here and the next arguments still print, unless a closed target is
      // passed on to MI.
      stb.clear();
      stb.print_formatted("<error reading variable: %s>", message.c_str());
      value_style = metadata_style().style();
    }
  }
  uiout->stream_field("value", stb, value_style);
  annotation_arg_end();
}

// Prints the named arguments of the function's block, then nameless words up to num. A num of -1
// means the count is unknown and leaves the second part out; a null func leaves out the first.
void print_frame_args(const frame_print_options &opts, symbol *func, frame_info *frame, int num,
                      ui_file *stream) {
  ui_out *uiout = current_uiout;
  const bool print_names = opts.frame_arguments != print_frame_arguments_presence;
  const bool print_args = print_names && opts.frame_arguments != print_frame_arguments_none;
  bool first = true;
  int64_t highest_offset = -1;
  int args_printed = 0;

  if (func != nullptr && func->aclass() == LOC_BLOCK && func->value.blk != nullptr) {
    const block *b = func->value.blk;
    for (symbol *sym : symbol_lookup_hooks().block_symbol_list(b)) {
      check_quit();
      if (!sym->is_argument) continue;
      // For the presence setting one "..." stands for the named arguments. The test follows the
      // is_argument check, so a function without arguments gets no dots.
      if (!print_names) {
        uiout->output_text("...");
        first = false;
        break;
      }
      if (sym->aclass() == LOC_ARG || sym->aclass() == LOC_REF_ARG) {
        // Offsets and lengths come from debug information: kept in range
        // rather than trusted not to overflow.
        int64_t len =
            symbol_type(sym) != nullptr
                ? static_cast<int64_t>(std::min<uint64_t>(TYPE_LENGTH(symbol_type(sym)), INT32_MAX))
                : 0;
        int64_t offset = std::clamp<int64_t>(sym->value.ivalue, INT32_MIN, INT32_MAX);
        // The end of this argument, rounded up to 4 bytes: offset 8 with length 6 gives 17 / 4 * 4
        // = 16. The highest such end is where the nameless words begin.
        int64_t current_offset = (offset + len + 3) / 4 * 4;
        if (current_offset > highest_offset) highest_offset = current_offset;
        // Counts 4-byte words, not arguments: a length of 6 adds (6 + 3) / 4 = 2.
        args_printed = static_cast<int>(std::min<int64_t>(args_printed + (len + 3) / 4, INT32_MAX));
      }
      // The name is looked up again because the block may hold a second symbol for the same
      // parameter. A register symbol that is not itself an argument is turned down, which keeps
      // the argument as it was passed; a failed lookup also keeps sym.
      if (sym->linkage_name != nullptr && *sym->linkage_name != '\0') {
        block_symbol nsym =
            symbol_lookup_hooks().lookup_symbol_in_block(symbol_source_name(sym), b, VAR_DOMAIN);
        if (nsym.sym != nullptr && !(nsym.sym->aclass() == LOC_REGISTER && !nsym.sym->is_argument))
          sym = nsym.sym;
      }
      if (!first) {
        uiout->output_text(", ");
        uiout->wrap_point_hint("    ");
      }
      frame_arg arg, entryarg;
      if (!print_args) {
        // The records keep their default kind, so the argument prints once as x=... and no entry
        // value follows.
        arg.sym = entryarg.sym = sym;
      } else {
        read_frame_arg(opts, sym, frame, &arg, &entryarg);
      }
      // The inner comma is written only when both records print; an argument shown by its entry
      // value alone has had its comma already.
      if (arg.entry_kind != print_entry_values_only) print_frame_arg(opts, arg);
      if (entryarg.entry_kind != print_entry_values_no) {
        if (arg.entry_kind != print_entry_values_only) {
          uiout->output_text(", ");
          uiout->wrap_point_hint("    ");
        }
        print_frame_arg(opts, entryarg);
      }
      first = false;
    }
  }

  // Nameless argument words the architecture counted beyond the named ones.
  if (num != -1) {
    zekarch *arch = get_frame_arch(frame);
    // Without a named stack argument, the words start where the architecture says the argument
    // area begins.
    int64_t start =
        highest_offset == -1 ? static_cast<int64_t>(zekarch_frame_args_skip(arch)) : highest_offset;
    uint64_t args_address = get_frame_args_address(frame);
    // With num at 5 and 3 words already covered, 2 are printed. A rest of zero or less prints
    // none, and so does an arguments address of 0. A failed read raises, and print_frame ends the
    // list there.
    for (int left = num - args_printed; left > 0 && args_address != 0; --left) {
      check_quit();
      zek_byte word[4];
      read_memory_or_error(args_address + static_cast<uint64_t>(start), word, sizeof word);
      long v = static_cast<long>(bytes_to_signed_integer(word, 4, zekarch_byte_order(arch)));
      if (!first) printf_paged(stream, ", ");
      printf_paged(stream, "%ld", v);
      first = false;
      start += 4;
    }
  }
}

// ---------------------------------------------------------------------------
// The frame line.

bool frame_show_address(frame_info *frame, const symtab_and_line &sal) {
  // An inlined call site: the caller of an inline frame, or the innermost
  // frame of a thread that skipped inline frames at its stop.
  if (sal.line != 0 && sal.pc == 0 && sal.end == 0) return false;
  // True in the middle of a line, such as pc 0x1004 in a line that starts at 0x1000; at the line's
  // first instruction the address would add nothing.
  return get_frame_pc(frame) != sal.pc;
}

// The debug symbol comes first, then the minimal symbol at the frame's lookup pc with C as its
// language, then an empty string. *funcp is set only for a debug symbol, so a frame known by its
// minimal symbol shows no named arguments.
std::string frame_function_name(frame_info *frame, language *funlang, symbol **funcp) {
  *funlang = language_unknown;
  if (funcp != nullptr) *funcp = nullptr;
  if (symbol *func = get_frame_function_symbol(frame)) {
    std::string name = symbol_print_name(func);
    *funlang = func->lang;
    if (funcp != nullptr) *funcp = func;
    // The frame line writes its own parenthesized list of argument values, so the parameter types
    // in a C++ name are cut off.
    if (*funlang == language_cplus) {
      name = cxx_name_lookup_hooks().without_parameter_list(name.c_str());
    }
    return name;
  }
  uint64_t pc = 0;
  if (frame_block_lookup_pc_if_available(frame, &pc)) {
    bound_minimal_symbol msym = symbol_lookup_hooks().minimal_symbol_at_pc(pc);
    if (msym.minsym != nullptr) {
      *funlang = language_c;
      return msymbol_print_name(msym.minsym);
    }
  }
  return std::string();
}

namespace {

// Writes one line such as 0x1000 in f (x=5) at a.c:12, with the parts chosen by what, by the
// settings and by what is known about the frame.
void print_frame(const frame_print_options &opts, frame_info *frame, bool print_level,
                 print_what what, bool print_args, const symtab_and_line &sal) {
  ui_out *uiout = current_uiout;
  zekarch *arch = get_frame_arch(frame);
  uint64_t pc = 0;
  // When the pc is unavailable it stays 0, so pc_p has to be tested before the number is used as
  // an address.
  bool pc_p = get_frame_pc_if_available(frame, &pc);
  language funlang = language_unknown;
  symbol *func = nullptr;
  std::string funname = frame_function_name(frame, &funlang, &func);

  annotation_frame_begin(print_level ? get_frame_level(frame) : 0,
                         target_address_string(zekarch_addr_bit(arch), pc));
  {
    ui_out_emit_tuple tuple(uiout, "frame");
    if (print_level) {
      uiout->output_text("#");
      uiout->signed_field_aligned(2, align_left, "level", get_frame_level(frame));
    }
    // The address appears when there is no source, when the pc is inside a line, or when the
    // caller asked for it; with the addresses setting off it never does.
    if (user_print_options.addresses &&
        (sal.st == nullptr || frame_show_address(frame, sal) || what == LOC_AND_ADDRESS)) {
      annotation_frame_address();
      if (pc_p)
        print_frame_pc(uiout, arch, frame, pc);
      else
        uiout->string_field("addr", "<unavailable>", metadata_style().style());
      annotation_frame_address_end();
      uiout->output_text(" in ");
    }
    annotation_frame_function_name();
    uiout->string_field("func", funname.empty() ? "??" : funname.c_str(),
                        function_name_style().style());
    uiout->wrap_point_hint("   ");
    annotation_frame_args();
    uiout->output_text(" (");
    if (print_args) {
      zekarch *farch = get_frame_arch(frame);
      int numargs = -1;
      // Without this hook numargs stays -1 and print_frame_args prints no nameless words.
      if (zekarch_frame_num_args_p(farch)) {
        numargs = zekarch_frame_num_args(farch, frame);
        zek_assert(numargs >= 0);
      }
      {
        // The list is opened outside the try block, so a caught error still finds it open and the
        // closing parenthesis follows as usual.
        ui_out_emit_list list(uiout, "args");
        try {
          print_frame_args(opts, func, frame, numargs, zek_stdout);
        } catch (const zek_exception_error &ex) {
          // The list ends where the failure left it; a lost line ends the
          // frame as well.
          pass_on_target_closed_to_mi(ex);
        }
      }
      check_quit();
    }
    uiout->output_text(")");
    if (what != SHORT_LOCATION && sal.st != nullptr) {
      annotation_frame_source_begin();
      uiout->wrap_point_hint("   ");
      uiout->output_text(" at ");
      annotation_frame_source_file();
      uiout->string_field("file", symbol_lookup_hooks().symtab_display_file_name(sal.st),
                          file_name_style().style());
      if (is_mi_like(uiout))
        uiout->string_field("fullname", symbol_lookup_hooks().symtab_fullname(sal.st));
      annotation_frame_source_file_end();
      uiout->output_text(":");
      annotation_frame_source_line();
      uiout->signed_field("line", sal.line);
      annotation_frame_source_end();
    }
    // The library is named only when the function or its source is unknown, as a hint to where the
    // code comes from.
    if (what != SHORT_LOCATION && pc_p && (funname.empty() || sal.st == nullptr)) {
      if (const char *lib =
              symbol_lookup_hooks().solib_name_from_address(frame_program_space(frame), pc)) {
        annotation_frame_where();
        uiout->wrap_point_hint("  ");
        uiout->output_text(" from ");
        uiout->string_field("from", lib, file_name_style().style());
      }
    }
    if (is_mi_like(uiout)) uiout->string_field("arch", zekarch_vof_arch_info(arch)->printable_name);
  }
  uiout->output_text("\n");
}

}  // namespace

// Decides which of the frame line, source line and disassembly to print, and records the location
// on request.
void print_frame_and_source(const frame_print_options &opts, frame_info *frame, bool print_level,
                            print_what what, bool print_args, bool set_current_sal) {
  ui_out *uiout = current_uiout;
  zekarch *arch = get_frame_arch(frame);

  // MI-like output keeps to what the caller asked, whatever the setting. Auto means the same for
  // the console, so it is not mapped.
  if (!is_mi_like(uiout) && opts.frame_info != print_frame_info_auto)
    frame_info_print_what(opts.frame_info, &what);

  const frame_type ftype = get_frame_type(frame);
  // These frames get a fixed text in place of function and source. The branch returns early, so
  // even with set_current_sal the last shown location stays as it was.
  if (ftype == DUMMY_FRAME || ftype == SIGTRAMP_FRAME || ftype == ARCH_FRAME) {
    uint64_t pc = get_frame_pc(frame);
    {
      ui_out_emit_tuple tuple(uiout, "frame");
      annotation_frame_begin(print_level ? get_frame_level(frame) : 0,
                             target_address_string(zekarch_addr_bit(arch), pc));
      if (print_level) {
        uiout->output_text("#");
        uiout->signed_field_aligned(2, align_left, "level", get_frame_level(frame));
      }
      if (is_mi_like(uiout)) {
        annotation_frame_address();
        print_frame_pc(uiout, arch, frame, pc);
        annotation_frame_address_end();
      }
      const char *text;
      if (ftype == DUMMY_FRAME) {
        annotation_function_call();
        text = "<function called from zek>";
      } else if (ftype == SIGTRAMP_FRAME) {
        annotation_signal_handler_caller();
        text = "<signal handler called>";
      } else {
        text = "<cross-architecture call>";
      }
      uiout->string_field("func", text, metadata_style().style());
      uiout->output_text("\n");
      annotation_frame_end();
    }
    // The range from pc to pc + 1 with a count of 1 asks for just the instruction at pc.
    if (disassemble_next_line == AUTO_BOOLEAN_AUTO || disassemble_next_line == AUTO_BOOLEAN_TRUE)
      disassemble_at_frame(arch, 1, pc, pc + 1);
    return;
  }

  symtab_and_line sal = find_frame_sal(frame);
  const bool location_print =
      what == LOCATION || what == SRC_AND_LOC || what == LOC_AND_ADDRESS || what == SHORT_LOCATION;
  // SRC_LINE normally goes without a frame line, but with no symtab there is no source line to
  // print, so the frame line takes its place.
  if (location_print || sal.st == nullptr)
    print_frame(opts, frame, print_level, what, print_args, sal);

  const bool source_print = what == SRC_LINE || what == SRC_AND_LOC;
  // With no source to show, auto also disassembles. Further down, where the source line was
  // available, only the "on" setting does, and it covers the whole line from sal.pc to sal.end.
  if (source_print && sal.st == nullptr &&
      (disassemble_next_line == AUTO_BOOLEAN_AUTO || disassemble_next_line == AUTO_BOOLEAN_TRUE))
    disassemble_at_frame(arch, 1, get_frame_pc(frame), get_frame_pc(frame) + 1);

  if (source_print && sal.st != nullptr) {
    // SRC_LINE comes without a frame line, so a stop inside a line has its address put in front of
    // the source text.
    const bool mid_statement = what == SRC_LINE && frame_show_address(frame, sal);
    if (user_print_options.addresses && mid_statement) {
      print_frame_pc(uiout, arch, frame, get_frame_pc(frame));
      uiout->output_text("\t");
    }
    if (!frame_source_hooks().shown_elsewhere())
      symbol_lookup_hooks().print_source_lines(sal.st, sal.line, sal.line + 1, 0);
    if (disassemble_next_line == AUTO_BOOLEAN_TRUE) disassemble_at_frame(arch, -1, sal.pc, sal.end);
  }

  if (set_current_sal) {
    // Until program spaces exist a frame has none: nothing is recorded.
    uint64_t pc = 0;
    program_space *pspace = frame_program_space(frame);
    if (pspace != nullptr && get_frame_pc_if_available(frame, &pc))
      set_last_displayed_location(pspace, pc, sal.st, sal.line);
    else
      clear_last_displayed_location();
  }
  annotation_frame_end();
  flush_stream(zek_stdout);
}

// A frame without a symtab leaves the current source position unchanged.
void set_current_source_from_frame(frame_info *frame) {
  symtab_and_line sal = find_frame_sal(frame);
  if (sal.st != nullptr) symbol_lookup_hooks().set_current_source_symtab_and_line(sal);
}

// Prints with the user's settings and always with arguments. The current source is set only after
// printing succeeded, so a frame that failed does not move it.
void print_stack_frame_safe(frame_info *frame, bool print_level, print_what what,
                            bool set_current_sal) {
  if (is_mi_like(current_uiout)) what = LOC_AND_ADDRESS;
  try {
    print_frame_and_source(user_frame_print_options, frame, print_level, what, true,
                           set_current_sal);
    if (set_current_sal) set_current_source_from_frame(frame);
  } catch (const zek_exception_error &ex) {
    // A frame that cannot be shown is left out; without the line there is
    // no frame to show.
    pass_on_target_closed_to_mi(ex);
  }
}

void print_stack_frame_to_output(ui_out *uiout, frame_info *frame, bool print_level,
                                 print_what what, bool set_current_sal) {
  // The swap ends with the scope, so the old output comes back even when an exception leaves this
  // call. The error handlers below run while it is in place and test the given output for MI.
  scoped_restore_value restore_uiout(current_uiout, uiout);
  print_stack_frame_safe(frame, print_level, what, set_current_sal);
}

// The base version raises, so printing a source line needs an installed implementation that
// answers.
bool frame_source_interface::shown_elsewhere() {
  raise_not_supported("The text windows' source display");
}

frame_source_interface &frame_source_hooks() {
  return *installed_interface<frame_source_interface>();
}

// Without this hook the record would carry the symtab and program space pointers of one session
// into the next.
void _install_frame_print() {
  // A new session has shown nothing yet.
  register_session_reset(clear_last_displayed_location);
}
