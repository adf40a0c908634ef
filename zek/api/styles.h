// The named styles the front ends print their fields with.
#pragma once

#include "zek/support/observable.h"

struct ui_file_style;

enum class text_style {
  file_name,
  function_name,
  variable_name,
  metadata,
  window_border,
  active_window_border
};

// The style as "set style" leaves it now.
const ui_file_style &style_of(text_style which);
// Told when "set style" changes WHICH.
zek::observers::observable<> &style_changes(text_style which);
