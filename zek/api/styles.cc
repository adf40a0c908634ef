// The front ends' styles over the style table.
#include "zek/api/styles.h"

#include "zek/cli/cli_style.h"

const ui_file_style &style_of(text_style which) {
  switch (which) {
    case text_style::file_name:
      return file_name_style().style();
    case text_style::function_name:
      return function_name_style().style();
    case text_style::variable_name:
      return variable_name_style().style();
    case text_style::metadata:
      break;
  }
  return metadata_style().style();
}
