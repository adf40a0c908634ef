// The named styles the front ends print their fields with.
#pragma once

struct ui_file_style;

enum class text_style { file_name, function_name, variable_name, metadata };

// The style as "set style" leaves it now.
const ui_file_style &style_of(text_style which);
