// What is in a frame: the info frame report (addresses, caller and callee,
// argument and local areas, saved registers), the walks over a block's
// arguments and locals, and info locals and info args with their name and
// type patterns.
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex.h>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/reggroups.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/commands/stack.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/source_listing.h"
#include "zek/support/ui.h"
#include "zek/arch/regcache.h"
#include "zek/value/printcmd.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/source.h"

static const char zek_source_file[] = "zek/stack";

// ---------------------------------------------------------------------------
// info frame.

namespace {

const char *frame_address_text(zekarch *arch, CORE_ADDR addr) {
  return target_address_string(zekarch_addr_bit(arch), addr);
}

// The name of the frame's function and its language, from its symbol or
// else the minimal symbol at the pc.
std::string info_frame_function_name(symbol *func, bool pc_p, CORE_ADDR pc, language *lang) {
  *lang = language_unknown;
  if (func != nullptr) {
    std::string name = symbol_print_name(func);
    *lang = func->lang;
    if (*lang == language_cplus) {
      if (char *stripped = cp_strip_parameter_list(name.c_str())) {
        name = stripped;
        std::free(stripped);
      }
    }
    return name;
  }
  if (pc_p) {
    bound_minimal_symbol msym = minimal_symbol_at_pc(pc);
    if (msym.minsym != nullptr) {
      *lang = language_c;
      return msymbol_print_name(msym.minsym);
    }
  }
  return std::string();
}

// The caller's saved pc, or why it cannot be shown.
void print_saved_pc(frame_info *fi, zekarch *arch) {
  const ui_file_style &meta = metadata_style().style();
  if (!frame_id_p(frame_unwind_caller_id(fi))) {
    puts_styled_paged("<not saved>", meta, zek_stdout);
    return;
  }
  try {
    CORE_ADDR caller_pc = frame_unwind_caller_pc(fi);
    puts_paged(frame_address_text(arch, caller_pc), zek_stdout);
  } catch (const zek_exception_error &ex) {
    if (ex.error == ERRCODE_UNAVAILABLE)
      puts_styled_paged("<unavailable>", meta, zek_stdout);
    else if (ex.error == ERRCODE_OPTIMIZED_OUT)
      puts_styled_paged("<not saved>", meta, zek_stdout);
    else
      printf_styled_paged(zek_stdout, meta, "<error: %s>", ex.what());
  }
}

// The stack pointer as the caller sees it; false when nothing was printed
// (a final newline is then owed).
bool print_previous_sp(frame_info *fi, zekarch *arch) {
  int sp_regnum = zekarch_sp_regnum(arch);
  if (sp_regnum < 0) return false;
  value *v = frame_unwind_register_value(fi, sp_regnum);
  zek_assert(v != nullptr);
  // The value stays on the value chain, which releases it.
  if (value_is_optimized_out(v) || !value_fully_available(v)) return false;
  bool printed = true;
  switch (value_lval_const(v)) {
    case not_lval: {
      size_t size = TYPE_LENGTH(register_type(arch, sp_regnum));
      ULONGEST sp =
          bytes_to_unsigned_integer(value_get_contents(v), size, zekarch_byte_order(arch));
      printf_paged(zek_stdout, " Previous frame's sp is %s\n", frame_address_text(arch, sp));
      break;
    }
    case lval_memory:
      printf_paged(zek_stdout, " Previous frame's sp at %s\n",
                   frame_address_text(arch, value_address(v)));
      break;
    case lval_register:
      printf_paged(zek_stdout, " Previous frame's sp in %s\n",
                   zekarch_register_name(arch, deprecated_value_regnum_hack(v)));
      break;
    default:
      printed = false;
      break;
  }
  return printed;
}

}  // namespace

void info_frame_command_core(frame_info *fi, bool selected_frame_p) {
  zekarch *arch = get_frame_arch(fi);
  const ui_file_style &meta = metadata_style().style();
  const char *pc_regname =
      zekarch_pc_regnum(arch) >= 0 ? zekarch_register_name(arch, zekarch_pc_regnum(arch)) : "pc";

  CORE_ADDR pc = 0;
  bool pc_p = get_frame_pc_if_available(fi, &pc);
  symbol *func = get_frame_function_symbol(fi);
  symtab_and_line sal = find_frame_sal(fi);
  language funlang = language_unknown;
  std::string funname = info_frame_function_name(func, pc_p, pc, &funlang);
  frame_info *calling_frame_info = get_prev_frame(fi);

  if (selected_frame_p && get_frame_level(fi) >= 0)
    printf_paged(zek_stdout, "Stack level %d, frame at ", get_frame_level(fi));
  else
    puts_paged("Stack frame at ", zek_stdout);
  puts_paged(frame_address_text(arch, frame_id_stack_address(fi)), zek_stdout);
  puts_paged(":\n", zek_stdout);

  printf_paged(zek_stdout, " %s = ", pc_regname);
  if (pc_p)
    puts_paged(frame_address_text(arch, pc), zek_stdout);
  else
    puts_styled_paged("<unavailable>", meta, zek_stdout);
  mark_wrap_point("   ");
  if (!funname.empty()) {
    puts_paged(" in ", zek_stdout);
    puts_styled_paged(funname.c_str(), function_name_style().style(), zek_stdout);
  }
  mark_wrap_point("   ");
  if (sal.st != nullptr) {
    puts_paged(" (", zek_stdout);
    puts_styled_paged(symtab_display_file_name(sal.st), file_name_style().style(), zek_stdout);
    printf_paged(zek_stdout, ":%d)", sal.line);
  }
  puts_paged("; ", zek_stdout);
  mark_wrap_point("    ");
  printf_paged(zek_stdout, "saved %s = ", pc_regname);
  print_saved_pc(fi, arch);
  puts_paged("\n", zek_stdout);

  if (calling_frame_info == nullptr) {
    unwind_stop_reason reason = get_frame_unwind_stop_reason(fi);
    if (reason != UNWIND_NO_REASON)
      printf_paged(zek_stdout, " Outermost frame: %s\n", frame_stop_reason_string(fi));
  } else if (get_frame_type(fi) == TAILCALL_FRAME) {
    puts_paged(" tail call frame", zek_stdout);
  } else if (get_frame_type(fi) == INLINE_FRAME) {
    printf_paged(zek_stdout, " inlined into frame %d", get_frame_level(calling_frame_info));
  } else {
    puts_paged(" called by frame at ", zek_stdout);
    puts_paged(frame_address_text(arch, frame_id_stack_address(calling_frame_info)), zek_stdout);
  }
  frame_info *next = get_next_frame(fi);
  if (next != nullptr && calling_frame_info != nullptr) puts_paged(",", zek_stdout);
  mark_wrap_point("   ");
  if (next != nullptr) {
    puts_paged(" caller of frame at ", zek_stdout);
    puts_paged(frame_address_text(arch, frame_id_stack_address(next)), zek_stdout);
  }
  if (next != nullptr || calling_frame_info != nullptr) puts_paged("\n", zek_stdout);

  if (sal.st != nullptr)
    printf_paged(zek_stdout, " source language %s.\n", language_name_of(symtab_language(sal.st)));

  CORE_ADDR arg_list = frame_args_address(fi);
  if (arg_list == 0) {
    puts_paged(" Arglist at unknown address.\n", zek_stdout);
  } else {
    puts_paged(" Arglist at ", zek_stdout);
    puts_paged(frame_address_text(arch, arg_list), zek_stdout);
    puts_paged(",", zek_stdout);
    int numargs = -1;
    if (zekarch_frame_num_args_p(arch)) {
      numargs = zekarch_frame_num_args(arch, fi);
      zek_assert(numargs >= 0);
      if (numargs == 0)
        puts_paged(" no args.", zek_stdout);
      else if (numargs == 1)
        puts_paged(" 1 arg: ", zek_stdout);
      else
        printf_paged(zek_stdout, " %d args: ", numargs);
    } else {
      puts_paged(" args: ", zek_stdout);
    }
    print_frame_args(user_frame_print_options, func, fi, numargs, zek_stdout);
    puts_paged("\n", zek_stdout);
  }

  CORE_ADDR locals = frame_locals_address(fi);
  if (locals == 0) {
    puts_paged(" Locals at unknown address,", zek_stdout);
  } else {
    puts_paged(" Locals at ", zek_stdout);
    puts_paged(frame_address_text(arch, locals), zek_stdout);
    puts_paged(",", zek_stdout);
  }

  bool need_nl = !print_previous_sp(fi, arch);

  int count = 0;
  const int sp_regnum = zekarch_sp_regnum(arch);
  const int numregs = zekarch_num_regs(arch) + zekarch_num_pseudo_regs(arch);
  for (int i = 0; i < numregs; ++i) {
    if (i == sp_regnum || !zekarch_register_reggroup_p(arch, i, all_reggroup)) continue;
    int optimized = 0, unavailable = 0, realnum = 0, lval = 0;
    CORE_ADDR addr = 0;
    frame_register_unwind(fi, i, &optimized, &unavailable, &lval, &addr, &realnum, nullptr);
    if (optimized || unavailable || lval != lval_memory) continue;
    if (count == 0)
      puts_paged(" Saved registers:\n ", zek_stdout);
    else
      puts_paged(",", zek_stdout);
    mark_wrap_point(" ");
    printf_paged(zek_stdout, " %s at %s", zekarch_register_name(arch, i),
                 frame_address_text(arch, addr));
    ++count;
  }
  if (count != 0 || need_nl) puts_paged("\n", zek_stdout);
}

// ---------------------------------------------------------------------------
// Variables of a block.

void iterate_over_block_locals(const block *b, iterate_over_block_arg_local_vars_cb cb,
                               void *data) {
  for (symbol *sym : block_symbols(b)) {
    switch (sym->aclass()) {
      case LOC_STATIC:
      case LOC_REGISTER:
      case LOC_LOCAL:
      case LOC_OPTIMIZED_OUT:
      case LOC_COMPUTED:
        if (sym->is_argument) break;
        cb(symbol_print_name(sym), sym, data);
        break;
      default:
        break;
    }
  }
}

void iterate_over_block_local_vars(const block *b, iterate_over_block_arg_local_vars_cb cb,
                                   void *data) {
  for (; b != nullptr; b = b->superblock) {
    iterate_over_block_locals(b, cb, data);
    // The function's outermost block ends the walk: the file's blocks are
    // not locals.
    if (b->function != nullptr) break;
  }
}

void iterate_over_block_arg_vars(const block *b, iterate_over_block_arg_local_vars_cb cb,
                                 void *data) {
  for (symbol *sym : block_symbols(b)) {
    if (!sym->is_argument) continue;
    // A parameter that also has a local copy shows the copy.
    block_symbol found = lookup_symbol_in_block(symbol_source_name(sym), b, VAR_DOMAIN);
    cb(symbol_print_name(sym), found.sym != nullptr ? found.sym : sym, data);
  }
}

namespace {

// One listing's filter and where it prints.
struct print_variable_and_value_data {
  std::optional<regex_matcher> preg;
  std::optional<regex_matcher> treg;
  frame_id frame;
  int num_tabs = 0;
  ui_file *stream = nullptr;
  bool values_printed = false;
};

void prepare_reg(const char *regexp, std::optional<regex_matcher> *reg) {
  if (regexp == nullptr) return;
  int cflags = REG_NOSUB;
  if (case_sensitivity == case_sensitive_off) cflags |= REG_ICASE;
  reg->emplace(regexp, cflags, "Invalid regexp");
}

void do_print_variable_and_value(const char *print_name, symbol *sym, void *cb_data) {
  auto *p = static_cast<print_variable_and_value_data *>(cb_data);
  if (p->preg && p->preg->match(symbol_source_name(sym), 0, nullptr, 0) != 0) return;
  if (p->treg) {
    std::string type_name = symbol_type(sym) ? type_as_string(symbol_type(sym)) : std::string();
    if (p->treg->match(type_name.c_str(), 0, nullptr, 0) != 0) return;
  }
  frame_info *frame = find_frame_by_id(p->frame);
  if (frame == nullptr) {
    report_warning("Unable to restore previously selected frame.");
    return;
  }
  print_variable_and_value(print_name, sym, frame, p->stream, p->num_tabs);
  p->values_printed = true;
}

}  // namespace

void print_frame_locals(frame_info *frame, bool quiet, const char *regexp, const char *t_regexp,
                        int num_tabs, ui_file *stream) {
  CORE_ADDR pc = 0;
  if (!get_frame_pc_if_available(frame, &pc)) {
    if (!quiet) printf_paged(stream, "PC unavailable, cannot determine locals.\n");
    return;
  }
  const block *b = get_frame_block(frame, nullptr);
  if (b == nullptr) {
    if (!quiet) printf_paged(stream, "No symbol table info available.\n");
    return;
  }
  print_variable_and_value_data cb_data;
  prepare_reg(regexp, &cb_data.preg);
  prepare_reg(t_regexp, &cb_data.treg);
  cb_data.frame = get_frame_id(frame);
  cb_data.num_tabs = 4 * num_tabs;
  cb_data.stream = stream;
  {
    selected_frame_restorer restore_selected;
    make_frame_selected(frame);
    iterate_over_block_local_vars(b, do_print_variable_and_value, &cb_data);
  }
  if (!cb_data.values_printed && !quiet) {
    if (regexp == nullptr && t_regexp == nullptr)
      printf_paged(stream, "No locals.\n");
    else
      printf_paged(stream, "No matching locals.\n");
  }
}

namespace {

// The leading -q and -t options; the rest is the name pattern (null when
// empty).
const char *parse_info_print_options(const char *args, info_print_options *opts) {
  auto group = make_info_print_options_def_group(opts);
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       {group});
  if (args != nullptr && *args == '\0') return nullptr;
  return args;
}

void print_frame_arg_vars(frame_info *frame, bool quiet, const char *regexp, const char *t_regexp,
                          ui_file *stream) {
  CORE_ADDR pc = 0;
  if (!get_frame_pc_if_available(frame, &pc)) {
    if (!quiet) printf_paged(stream, "PC unavailable, cannot determine args.\n");
    return;
  }
  symbol *func = get_frame_function_symbol(frame);
  if (func == nullptr || func->value.blk == nullptr) {
    if (!quiet) printf_paged(stream, "No symbol table info available.\n");
    return;
  }
  print_variable_and_value_data cb_data;
  prepare_reg(regexp, &cb_data.preg);
  prepare_reg(t_regexp, &cb_data.treg);
  cb_data.frame = get_frame_id(frame);
  cb_data.num_tabs = 0;
  cb_data.stream = stream;
  iterate_over_block_arg_vars(func->value.blk, do_print_variable_and_value, &cb_data);
  if (!cb_data.values_printed && !quiet) {
    if (regexp == nullptr && t_regexp == nullptr)
      printf_paged(stream, "No arguments.\n");
    else
      printf_paged(stream, "No matching arguments.\n");
  }
}

void info_print_command_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                  const char *) {
  auto group = make_info_print_options_def_group(nullptr);
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, {group}))
    return;
  const char *word = advance_to_expression_word(tracker, text);
  symbol_completer(nullptr, tracker, text, word);
}

}  // namespace

void info_locals_command(const char *args, int) {
  info_print_options opts;
  args = parse_info_print_options(args, &opts);
  print_frame_locals(get_selected_frame("No frame selected."), opts.quiet, args, opts.type_regexp,
                     0, zek_stdout);
}

void info_args_command(const char *args, int) {
  info_print_options opts;
  args = parse_info_print_options(args, &opts);
  print_frame_arg_vars(get_selected_frame("No frame selected."), opts.quiet, args, opts.type_regexp,
                       zek_stdout);
}

void register_info_locals_and_args_commands() {
  static std::unique_ptr<char, decltype(&std::free)> locals_doc(
      info_print_args_help_text(
          "All local variables of current stack frame or those matching REGEXPs.\n"
          "Usage: info locals [-q] [-t TYPEREGEXP] [NAMEREGEXP]\n"
          "Prints the local variables of the current stack frame.\n",
          "local variables", false),
      std::free);
  cmd_list_element *c = add_info_command("locals", info_locals_command, locals_doc.get());
  set_command_completer(c, info_print_command_completer);
  set_command_completer_brkchars(c, info_print_command_completer);

  static std::unique_ptr<char, decltype(&std::free)> args_doc(
      info_print_args_help_text(
          "All argument variables of current stack frame or those matching REGEXPs.\n"
          "Usage: info args [-q] [-t TYPEREGEXP] [NAMEREGEXP]\n"
          "Prints the argument variables of the current stack frame.\n",
          "argument variables", false),
      std::free);
  c = add_info_command("args", info_args_command, args_doc.get());
  set_command_completer(c, info_print_command_completer);
  set_command_completer_brkchars(c, info_print_command_completer);
}
