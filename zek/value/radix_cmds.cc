// "set radix" and "show radix": the input and output radixes together,
// the new one read as an expression.
#include "zek/value/radix_cmds.h"

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/valprint_options.h"
#include "zek/value/parse_eval.h"

namespace {

void set_radix(const char *arg, int from_tty) {
  unsigned int radix = 10;
  if (arg != nullptr && *arg != '\0') radix = static_cast<unsigned int>(parse_eval_to_long(arg));
  set_output_radix_1(false, radix);
  set_input_radix_1(false, radix);
  if (from_tty)
    stdout_printf_paged("Input and output radices now set to decimal %u, hex %x, octal %o.\n",
                        radix, radix, radix);
}

void show_radix(const char *, int from_tty) {
  if (!from_tty) return;
  if (radix_config.input_radix == radix_config.output_radix) {
    stdout_printf_paged("Input and output radices set to decimal %u, hex %x, octal %o.\n",
                        radix_config.input_radix, radix_config.input_radix,
                        radix_config.input_radix);
    return;
  }
  stdout_printf_paged("Input radix set to decimal %u, hex %x, octal %o.\n",
                      radix_config.input_radix, radix_config.input_radix, radix_config.input_radix);
  stdout_printf_paged("Output radix set to decimal %u, hex %x, octal %o.\n",
                      radix_config.output_radix, radix_config.output_radix,
                      radix_config.output_radix);
}

}  // namespace

void _initialize_radix_commands() {
  add_command("radix", class_support, set_radix,
              "Set default input and output number radices.\n"
              "Use 'set input-radix' or 'set output-radix' to independently set each.\n"
              "Without an argument, sets both radices back to the default value of 10.",
              &cli_lists.setlist);
  add_command("radix", class_support, show_radix,
              "Show the default input and output number radices.\n"
              "Use 'show input-radix' or 'show output-radix' to independently show each.",
              &cli_lists.showlist);
}
