// The output builders of each UI: the one its commands write to, kept while
// another UI is current, and its top-level interpreter's.  current_uiout is
// always the current UI's.
#pragma once

struct ui;
class ui_out;

// The builder of U's top-level interpreter (null until one is installed):
// output under a machine interface is never paged.
void set_ui_top_level_builder(const ui *u, ui_out *builder);
ui_out *ui_top_level_builder(const ui *u);
