// The register and expression commands: register names, changed registers,
// register values in a format, register writes, an expression's value.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "zek/api/target_io.h"
#include "zek/api/value_display.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/mi/mi-main";

namespace {

std::unique_ptr<readonly_detached_regcache> &last_snapshot() {
  static std::unique_ptr<readonly_detached_regcache> snapshot;
  return snapshot;
}

const bool snapshot_reset_registered = [] {
  register_session_reset([] { last_snapshot().reset(); });
  return true;
}();

bool register_exists(zekarch *arch, int regnum) {
  if (regnum < 0 || regnum >= zekarch_num_cooked_regs(arch)) return false;
  const char *name = zekarch_register_name(arch, regnum);
  return name != nullptr && *name != '\0';
}

int register_argument(zekarch *arch, const char *text) {
  int regnum = static_cast<int>(std::strtol(text, nullptr, 10));
  if (!register_exists(arch, regnum)) raise_error("bad register number");
  return regnum;
}

bool register_changed_p(int regnum, readonly_detached_regcache *prev,
                        readonly_detached_regcache *now) {
  zekarch *arch = now->arch();
  if (prev == nullptr || prev->arch() != arch) return true;
  value *prev_value = prev->cooked_read_value(regnum);
  value *this_value = now->cooked_read_value(regnum);
  zek_assert_as(prev_value != nullptr, "prev_value != NULL");
  zek_assert_as(this_value != nullptr, "this_value != NULL");
  int size = register_size(arch, regnum);
  bool changed = !value_byte_ranges_equal(prev_value, 0, this_value, 0, size);
  return changed;
}

}  // namespace

void mi_write_register(frame_info *frame, int regnum, int format, bool skip_unavailable) {
  value *val = register_value_in_frame(regnum, frame);
  if (skip_unavailable && !value_fully_available(val)) return;
  ui_out *out = current_uiout;
  ui_out_emit_tuple tuple(out, nullptr);
  out->signed_field("number", regnum);
  if (format == 'N') format = 0;
  if (format == 'r') format = 'z';
  out->string_field("value", register_value_text(val, format).c_str());
}

void mi_data_list_register_names_handler(const char *, char **argv, int argc) {
  zekarch *arch = current_architecture();
  int count = zekarch_num_cooked_regs(arch);
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "register-names");
  auto name_of = [arch](int regnum) {
    const char *name = zekarch_register_name(arch, regnum);
    return name ? name : "";
  };
  if (argc == 0) {
    for (int regnum = 0; regnum < count; ++regnum) out->string_field(nullptr, name_of(regnum));
    return;
  }
  for (int i = 0; i < argc; ++i) {
    int regnum = static_cast<int>(std::strtol(argv[i], nullptr, 10));
    if (regnum < 0 || regnum >= count) raise_error("bad register number");
    out->string_field(nullptr, name_of(regnum));
  }
}

void mi_data_list_changed_registers_handler(const char *, char **argv, int argc) {
  std::unique_ptr<readonly_detached_regcache> prev = std::move(last_snapshot());
  last_snapshot() = save_frame_registers(get_selected_frame(nullptr));
  readonly_detached_regcache *now = last_snapshot().get();
  zekarch *arch = now->arch();
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "changed-registers");
  if (argc == 0) {
    for (int regnum = 0; regnum < zekarch_num_cooked_regs(arch); ++regnum)
      if (register_exists(arch, regnum) && register_changed_p(regnum, prev.get(), now))
        out->signed_field(nullptr, regnum);
    return;
  }
  for (int i = 0; i < argc; ++i) {
    int regnum = register_argument(arch, argv[i]);
    if (register_changed_p(regnum, prev.get(), now)) out->signed_field(nullptr, regnum);
  }
}

void mi_data_list_register_values_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-skip-unavailable", 0, 0}, {nullptr, 0, 0}};
  bool skip = false;
  int oind = 0;
  char *oarg = nullptr;
  while (mi_getopt_strict("-data-list-register-values", argc, argv, opts, &oind, &oarg) == 0)
    skip = true;
  if (oind >= argc)
    raise_error(
        "-data-list-register-values: Usage: -data-list-register-values [--skip-unavailable] "
        "<format> [<regnum1>...<regnumN>]");
  int format = argv[oind][0];
  frame_info *frame = get_selected_frame(nullptr);
  zekarch *arch = get_frame_arch(frame);
  ui_out_emit_list list(current_uiout, "register-values");
  if (oind + 1 == argc) {
    for (int regnum = 0; regnum < zekarch_num_cooked_regs(arch); ++regnum)
      if (register_exists(arch, regnum)) mi_write_register(frame, regnum, format, skip);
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
  if (argc % 2 == 0) raise_error("-data-write-register-values: Regs and vals are not in pairs.");
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  for (int i = 1; i < argc; i += 2) {
    int regnum = register_argument(arch, argv[i]);
    regcache_cooked_write_signed(regs, regnum,
                                 static_cast<LONGEST>(parse_eval_to_address(argv[i + 1])));
  }
}

void mi_data_evaluate_expression_handler(const char *, char **argv, int argc) {
  if (argc != 1)
    raise_error("-data-evaluate-expression: Usage: -data-evaluate-expression expression");
  expression_up expr = parse_whole_expression(argv[0]);
  value *val = evaluate_full_expression(expr.get());
  current_uiout->string_field("value", expression_value_text(val).c_str());
}
