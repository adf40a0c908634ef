// Styles: the nine named styles with their "set style" / "show style"
// commands, and the switches of CLI and source styling.  The support layer
// prints through the accessors below.
#pragma once

#include <memory>
#include <string>

#include "zek/cli/cli_decode.h"
#include "zek/support/observable.h"
#include "zek/support/ui_style.h"

// "set style sources".
extern bool source_styling;

extern const char *const style_color_names[];
extern const char *const style_intensity_names[];

class cli_style_option {
 public:
  cli_style_option(const char *name, ui_file_style::basic_color fg);
  cli_style_option(const char *name, ui_file_style::intensity i);
  cli_style_option(const cli_style_option &) = delete;
  cli_style_option &operator=(const cli_style_option &) = delete;

  // The style as it stands now.
  const ui_file_style &style() const;
  const char *name() const { return m_name; }
  void register_commands(int theclass, const char *prefix_doc, cmd_list *set_list,
                         cmd_simple_func set_prefix_handler, cmd_list *show_list,
                         cmd_simple_func show_prefix_handler, bool skip_intensity);
  // Puts the components back to their defaults (tests).
  void reset();

  zek::observers::observable<> changed;
  cmd_list set_list;
  cmd_list show_list;
  std::string set_prefix;
  std::string show_prefix;

 private:
  const char *m_name;
  const char *m_foreground;
  const char *m_background;
  const char *m_intensity;
  const char *m_default_foreground;
  const char *m_default_intensity;
  mutable ui_file_style m_cache;
};

cli_style_option &file_name_style();
cli_style_option &function_name_style();
cli_style_option &variable_name_style();
cli_style_option &address_style_option();
cli_style_option &highlight_style_option();
cli_style_option &title_style_option();
cli_style_option &tui_border_style();
cli_style_option &tui_active_border_style();
cli_style_option &metadata_style();

// The style of titles as it stands; those of addresses and highlighted
// matches are the support floor's (zek/support/ui_style.h).
const ui_file_style &title_style();

int color_number(const char *color);
void _initialize_cli_style();
