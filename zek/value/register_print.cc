// The register display lines, and the display the architecture's default
// printers ask: see register_print.h.
#include "zek/value/register_print.h"

#include <string>

#include "vof/file.h"
#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/register_display.h"
#include "zek/types/language_record.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"

namespace {

// The columns of a register line: the first value, and the second form.
constexpr size_t value_column = 15;
constexpr size_t second_form_column = 35;

void pad_to_column(string_file &line, size_t column) {
  size_t at = line.size() - (line.string().rfind('\n') + 1);
  line.write_string(std::string(at < column ? column - at : 1, ' ').c_str());
}

void print_value_with(value *val, string_file &line, value_print_options opts) {
  opts.deref_refs = true;
  value_print_common(val, &line, 0, &opts, current_language());
}

// "0x" and two hex digits per byte, most significant first.
void print_raw_bytes(value *val, string_file &line) {
  type *t = value_type(val);
  const zek_byte *bytes = value_contents_for_printing_const(val);
  size_t len = TYPE_LENGTH(t);
  bool big = type_byte_order(t) == ENDIAN_BIG;
  std::string text = "0x";
  static const char digits[] = "0123456789abcdef";
  for (size_t i = 0; i < len; ++i) {
    zek_byte b = bytes[big ? i : len - 1 - i];
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  line.write_string(text.c_str());
}

}  // namespace

void print_one_register(ui_file *file, const char *name, value *val) {
  string_file line;
  line.write_string(name);
  pad_to_column(line, value_column);
  bool show_raw = value_fully_available(val) && val->optimized_out.empty();
  type *t = check_typedef(value_type(val));
  value_print_options opts;
  if (TYPE_CODE(t) == TYPE_CODE_FLT || TYPE_CODE(t) == TYPE_CODE_DECFLOAT) {
    copy_user_print_options(&opts);
    print_value_with(val, line, opts);
    if (show_raw) {
      pad_to_column(line, second_form_column);
      line.write_string("(raw ");
      print_raw_bytes(val, line);
      line.write_string(")");
    }
  } else {
    copy_print_options_with_format(&opts, 'x');
    print_value_with(val, line, opts);
    if (show_raw && !TYPE_VECTOR(t)) {
      pad_to_column(line, second_form_column);
      copy_user_print_options(&opts);
      print_value_with(val, line, opts);
    }
  }
  line.write_string("\n");
  puts_paged(line.c_str(), file);
}

int cooked_register_count(zekarch *arch) {
  return zekarch_num_regs(arch) + zekarch_num_pseudo_regs(arch);
}

namespace {

void print_registers_of_frame(zekarch *arch, ui_file *file, frame_info *frame, int regnum,
                              int all) {
  for (int r = 0; r < cooked_register_count(arch); ++r) {
    if (regnum == -1) {
      if (!zekarch_register_reggroup_p(arch, r, all ? all_reggroup : general_reggroup)) continue;
    } else if (r != regnum) {
      continue;
    }
    const char *name = zekarch_register_name(arch, r);
    if (name == nullptr || *name == '\0') continue;
    print_one_register(file, name, get_frame_register_value(frame, r));
  }
}

void print_float_registers(zekarch *arch, ui_file *file, frame_info *frame, const char *) {
  bool printed = false;
  for (int r = 0; r < cooked_register_count(arch); ++r)
    if (zekarch_register_reggroup_p(arch, r, float_reggroup)) {
      printed = true;
      zekarch_print_registers_info(arch, file, frame, r, 1);
    }
  if (!printed) printf_paged(file, "No floating-point info available for this processor.\n");
}

// The architecture's default printers ask through these answers.
class value_register_display : public register_display {
 public:
  void print_registers(zekarch *arch, ui_file *file, frame_info *frame, int regnum,
                       int all) override {
    print_registers_of_frame(arch, file, frame, regnum, all);
  }
  void print_float_info(zekarch *arch, ui_file *file, frame_info *frame,
                        const char *args) override {
    print_float_registers(arch, file, frame, args);
  }
};

}  // namespace

void _install_register_print() {
  static value_register_display display;
  install_register_display(display);
}
