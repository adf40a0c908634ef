// The register and expression commands: register names, changed registers,
// register values in a format, register writes, an expression's value.
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/target_io.h"
#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

namespace {

// Answers the register and expression commands by reading or writing the selected frame, thread or
// architecture and emitting fields to current_uiout. Register numbers from the user are checked
// against the architecture before use. One snapshot is kept between commands, solely for finding
// changed registers: each such request compares with it and replaces it, and a session reset
// empties it.
register_snapshot &last_snapshot() {
  static register_snapshot snapshot;
  return snapshot;
}

}  // namespace

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_cmd_data() {
  // An empty snapshot makes the next changed-registers request start afresh, with no comparison
  // against registers of the earlier session.
  register_session_reset([] { last_snapshot() = register_snapshot(); });
}

namespace {

// Turns a decimal argument into a register number, raising an error unless this architecture has
// that register.
int register_argument(arch_handle arch, const char *text) {
  int regnum = static_cast<int>(std::strtol(text, nullptr, 10));
  if (!arch.has_register(regnum)) raise_error("bad register number");
  return regnum;
}

}  // namespace

// Emits one number and value tuple. Two format letters are translated first, N to 0 and r to z;
// others pass unchanged.
void mi_write_register(frame_handle frame, int regnum, int format, bool skip_unavailable) {
  if (format == 'N') format = 0;
  if (format == 'r') format = 'z';
  std::string text;
  // Returns before the tuple is opened, so a register without text leaves no empty tuple in the
  // list.
  if (!frame.register_text(regnum, static_cast<char>(format), skip_unavailable, &text)) return;
  ui_out *out = current_uiout;
  ui_out_emit_tuple tuple(out, nullptr);
  out->signed_field("number", regnum);
  out->string_field("value", text.c_str());
}

void mi_data_list_register_names_handler(const char *, char **argv, int argc) {
  arch_handle arch = arch_handle::selected();
  int count = arch.register_count();
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "register-names");
  // A register without a name still gets an entry, so in the full list an entry's position equals
  // its register number.
  auto name_of = [arch](int regnum) {
    const char *name = arch.register_name(regnum);
    return name ? name : "";
  };
  if (argc == 0) {
    for (int regnum = 0; regnum < count; ++regnum) out->string_field(nullptr, name_of(regnum));
    return;
  }
  for (int i = 0; i < argc; ++i) {
    int regnum = static_cast<int>(std::strtol(argv[i], nullptr, 10));
    // Checks only the range, not has_register, since numbers without a usable register are listed
    // too.
    if (regnum < 0 || regnum >= count) raise_error("bad register number");
    out->string_field(nullptr, name_of(regnum));
  }
}

void mi_data_list_changed_registers_handler(const char *, char **argv, int argc) {
  // The old snapshot must be moved out before the new one is stored, or the registers would be
  // compared with themselves.
  register_snapshot prev = std::move(last_snapshot());
  // The whole snapshot is replaced even when only some registers are asked for. If register 5
  // changed and the request names only 3, the next request no longer reports 5 unless it changes
  // again.
  last_snapshot() = register_snapshot::of(frame_handle::selected_or_raise());
  const register_snapshot &now = last_snapshot();
  arch_handle arch = now.arch();
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "changed-registers");
  if (argc == 0) {
    for (int regnum = 0; regnum < arch.register_count(); ++regnum)
      if (arch.has_register(regnum) && now.changed_since(prev, regnum))
        out->signed_field(nullptr, regnum);
    return;
  }
  for (int i = 0; i < argc; ++i) {
    int regnum = register_argument(arch, argv[i]);
    if (now.changed_since(prev, regnum)) out->signed_field(nullptr, regnum);
  }
}

void mi_data_list_register_values_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-skip-unavailable", 0, 0}, {nullptr, 0, 0}};
  bool skip = false;
  int oind = 0;
  char *oarg = nullptr;
  // The single option has value 0, so the loop runs while that option is found and ends on the
  // negative end mark.
  while (mi_getopt_strict("-data-list-register-values", argc, argv, opts, &oind, &oarg) == 0)
    skip = true;
  if (oind >= argc)
    raise_error(
        "-data-list-register-values: Usage: -data-list-register-values [--skip-unavailable] "
        "<format> [<regnum1>...<regnumN>]");
  // Only the first character of the word serves as the format.
  int format = argv[oind][0];
  frame_handle frame = frame_handle::selected_or_raise();
  arch_handle arch = frame.arch();
  ui_out_emit_list list(current_uiout, "register-values");
  // Just the format was given: list every register the architecture has, passing over missing
  // numbers silently. A missing number named by the user raises an error instead.
  if (oind + 1 == argc) {
    for (int regnum = 0; regnum < arch.register_count(); ++regnum)
      if (arch.has_register(regnum)) mi_write_register(frame, regnum, format, skip);
    return;
  }
  for (int i = oind + 1; i < argc; ++i)
    mi_write_register(frame, register_argument(arch, argv[i]), format, skip);
}

void mi_data_write_register_values_handler(const char *, char **argv, int argc) {
  if (argc == 0)
    raise_error(
        "-data-write-register-values: Usage: -data-write-register-values <format> [<regnum1> "
        "<value1>...<regnumN> <valueN>]");
  if (!target_has_registers()) raise_error("-data-write-register-values: No registers.");
  if (argc == 1) raise_error("-data-write-register-values: No regs and values specified.");
  // The format plus complete pairs makes an odd count: x 0 0x10 is 3 words and passes, while 4
  // words leave a number without its value.
  if (argc % 2 == 0) raise_error("-data-write-register-values: Regs and vals are not in pairs.");
  thread_registers regs = thread_registers::selected();
  arch_handle arch = regs.arch();
  // Starts past the format word. Pairs are handled one at a time, so a later value expression is
  // evaluated after the earlier registers were written.
  for (int i = 1; i < argc; i += 2) {
    int regnum = register_argument(arch, argv[i]);
    regs.write(regnum, static_cast<LONGEST>(value_ref::evaluate(argv[i + 1]).as_address()));
  }
}

void mi_data_evaluate_expression_handler(const char *, char **argv, int argc) {
  if (argc != 1)
    raise_error("-data-evaluate-expression: Usage: -data-evaluate-expression expression");
  // The text is a temporary that lives until the end of this statement, long enough for
  // string_field to read its c_str().
  current_uiout->string_field("value", value_ref::evaluate(argv[0]).expression_text().c_str());
}
