// The styling switch and the default styles (blue addresses, red matches).
#include "zek/cli/cli_style.h"

bool cli_styling = true;

const ui_file_style &address_style() {
  static const ui_file_style style(ui_file_style::BLUE, ui_file_style::NONE);
  return style;
}

const ui_file_style &highlight_style() {
  static const ui_file_style style(ui_file_style::RED, ui_file_style::NONE);
  return style;
}

const ui_file_style &title_style() {
  static const ui_file_style style(ui_file_style::NONE, ui_file_style::NONE, ui_file_style::BOLD);
  return style;
}
