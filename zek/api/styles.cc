// The front ends' styles over the style table.
#include "zek/api/styles.h"

#include "zek/cli/cli_style.h"

namespace {

// Maps each text_style to its option in the style table. Both public functions go through this one
// mapping, so a style and its change signal belong to the same option.
cli_style_option &option_of(text_style which) {
  switch (which) {
    case text_style::file_name:
      return file_name_style();
    case text_style::function_name:
      return function_name_style();
    case text_style::variable_name:
      return variable_name_style();
    case text_style::window_border:
      return tui_border_style();
    case text_style::active_window_border:
      return tui_active_border_style();
    // Leaves the switch for the final return, which also answers a value outside the enumeration.
    case text_style::metadata:
      break;
  }
  return metadata_style();
}

}  // namespace

const ui_file_style &style_of(text_style which) { return option_of(which).style(); }

zek::observers::observable<> &style_changes(text_style which) { return option_of(which).changed; }
