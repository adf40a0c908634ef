// The maintenance commands that show what an expression compiles to:
// "maint agent" (collection), "maint agent-eval" (evaluation) and
// "maint agent-printf" (a target-side printf call).
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/breakpoint/probe.h"
#include "zek/cli/cli_cmds.h"
#include "zek/lang/language.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/tracepoint/ax_compile.h"
#include "zek/tracepoint/tracepoint.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

void show_listing(agent_expr *ax) {
  ax_analyse(ax);
  string_file out;
  ax_print_listing(&out, ax);
  stdout_puts_paged(out.c_str());
}

void check_arguments(const char *arg) {
  if (overlay_config.overlay_debugging)
    raise_error("ZEK can't do agent expression translation with overlays.");
  if (arg == nullptr || *arg == '\0')
    raise_error("Argument required (%s).", "expression to translate");
}

void compile_one(const char *text, bool eval, CORE_ADDR pc) {
  int limit = 0;
  const char *arg = eval ? text : parse_collect_modifiers(text, &limit);
  agent_expr_up ax;
  if (!eval && std::strcmp(arg, "$_ret") == 0) {
    ax = compile_return_address_collection(pc, current_architecture(), limit);
  } else {
    expression_up exp = parse_expression_prefix(&arg, pc, block_at_pc(pc), 0);
    ax = eval ? compile_expression_evaluation(pc, exp.get())
              : compile_expression_collection(pc, exp.get(), limit);
  }
  show_listing(ax.get());
}

void agent_command_1(const char *arg, bool eval) {
  check_arguments(arg);
  const char *p = skip_blanks(arg);
  if (std::strncmp(p, "-at", 3) == 0 && (p[3] == ' ' || p[3] == '\t')) {
    p = skip_blanks(p + 3);
    event_location_up location;
    if (std::strncmp(p, "-p", 2) == 0) {
      // A probe location is its keyword and one word; the expression follows.
      const char *end = p;
      while (*end != '\0' && *end != ' ' && *end != '\t') ++end;
      end = skip_blanks(end);
      while (*end != '\0' && *end != ' ' && *end != '\t' && *end != ',') ++end;
      std::string text(p, static_cast<size_t>(end - p));
      const char *q = text.c_str();
      location = parse_event_location(&q, current_language());
      p = end;
    } else {
      location = parse_event_location(&p, current_language());
    }
    // Probe locations name probes, not lines.
    std::vector<symtab_and_line> sals =
        event_location_kind(location.get()) == PROBE_LOCATION
            ? parse_probes(location.get(), nullptr, nullptr)
            : decode_line_1(location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, nullptr, 0);
    p = skip_blanks(p);
    if (*p == ',') ++p;
    p = skip_blanks(p);
    for (const symtab_and_line &sal : sals) compile_one(p, eval, sal.pc);
  } else {
    compile_one(arg, eval, get_frame_pc(get_selected_frame()));
  }
  dont_repeat_command();
}

void maint_agent_command(const char *arg, int) { agent_command_1(arg, false); }
void maint_agent_eval_command(const char *arg, int) { agent_command_1(arg, true); }

void maint_agent_printf_command(const char *arg, int) {
  check_arguments(arg);
  const char *p = skip_blanks(arg);
  if (*p != '"') raise_error("Must start with a format string.");
  const char *start = ++p;
  while (*p != '\0' && *p != '"') p += p[0] == '\\' && p[1] != '\0' ? 2 : 1;
  if (*p != '"') raise_error("Bad format string, non-terminated '\"'.");
  std::string format(start, static_cast<size_t>(p - start));
  p = skip_blanks(p + 1);
  if (*p != '\0' && *p != ',') raise_error("Invalid argument syntax");
  if (*p == ',') ++p;
  p = skip_blanks(p);
  std::vector<expression_up> owned;
  std::vector<expression *> args;
  while (*p != '\0') {
    const char *before = p;
    owned.push_back(parse_expression_prefix(&p, 0, nullptr, 1));
    args.push_back(owned.back().get());
    if (p == before) break;
    p = skip_blanks(p);
    if (*p == ',') ++p;
    p = skip_blanks(p);
  }
  CORE_ADDR pc = get_frame_pc(get_selected_frame());
  agent_expr_up ax = compile_printf_call(pc, current_architecture(), 0, 0, format.c_str(),
                                         static_cast<int>(format.size()), args);
  show_listing(ax.get());
  dont_repeat_command();
}

}  // namespace

void _initialize_ax_zek() {
  add_command("agent", class_internals, maint_agent_command,
              "Translate an expression into remote agent bytecode for tracing.\n"
              "Usage: maint agent [-at LOCATION,] EXPRESSION\n"
              "If -at is given, generate remote agent bytecode for this location.\n"
              "If not, generate remote agent bytecode for current frame pc address.",
              &cli_lists.maintenancelist);
  add_command("agent-eval", class_internals, maint_agent_eval_command,
              "Translate an expression into remote agent bytecode for evaluation.\n"
              "Usage: maint agent-eval [-at LOCATION,] EXPRESSION\n"
              "If -at is given, generate remote agent bytecode for this location.\n"
              "If not, generate remote agent bytecode for current frame pc address.",
              &cli_lists.maintenancelist);
  add_command("agent-printf", class_internals, maint_agent_printf_command,
              "Translate an expression into remote agent bytecode for evaluation and display "
              "the bytecodes.",
              &cli_lists.maintenancelist);
}
