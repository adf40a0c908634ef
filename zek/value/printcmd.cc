// The "set" prefix command: an expression given in place of a subcommand
// is evaluated as an assignment.
#include "zek/value/printcmd.h"

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/value/eval.h"
#include "zek/value/overload.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

void set_command(const char *exp, int) {
  expression_up expr = parse_whole_expression(exp);
  switch (expr->nelts > 0 ? expr->elts[0].opcode : OP_NULL) {
    case BINOP_ASSIGN:
    case BINOP_COMMA:
    case BINOP_ASSIGN_MODIFY:
    case UNOP_PREINCREMENT:
    case UNOP_POSTINCREMENT:
    case UNOP_PREDECREMENT:
    case UNOP_POSTDECREMENT:
      break;
    default:
      report_warning("Expression is not an assignment (and might have no effect)");
  }
  evaluate_full_expression(expr.get());
}

}  // namespace

void _initialize_values() {
  _initialize_value_object();
  valops_settings_init();
  add_prefix_command("set", class_data, set_command,
                     "Evaluate expression EXP and assign result to variable VAR.\nUsage: set VAR = "
                     "EXP\nThis uses assignment syntax appropriate for the current language\n(VAR "
                     "= EXP or VAR := EXP for example).\nVAR may be a debugger \"convenience\" "
                     "variable (names starting\nwith $), a register (a few standard names "
                     "starting with $), or an actual\nvariable in the program being debugged.  "
                     "EXP is any valid expression.\nUse \"set variable\" for variables with "
                     "names identical to set subcommands.\n\nWith a subcommand, this command "
                     "modifies parts of the zek environment.\nYou can see these environment "
                     "settings with the \"show\" command.",
                     &setlist, "set ", 1, &cmdlist);
}
