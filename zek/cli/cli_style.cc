// The named styles, their set/show commands and the styling switches.
#include "zek/cli/cli_style.h"

#include <cstring>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/support/support_hooks.h"
#include "zeksupport/errors.h"

// Keeps nine named styles, each a foreground, a background and an intensity, and lets the user
// change them by command. Each component is stored as a pointer into one of the two name tables,
// which the enum settings write straight into the style object. style() turns those pointers into
// a ui_file_style whenever somebody prints, so a change takes effect at the next call.
// _install_cli_style hands the address and highlight styles to the support layer, and
// _initialize_cli_style registers the commands. The objects live in function-local statics, so
// either may run before a style has been used.
static const char zek_source_file[] = "zek/cli/cli-style";

// Written by "set style sources" and also registered for the session snapshot in
// _install_cli_style.
bool source_styling = true;

// The position carries the meaning: colour number n stands at index n + 1, so "none" is -1,
// "black" is 0 and "green" is 2. The constructor adds the one and color_number takes it off again,
// so a new name must not shift the others. The closing null ends the search in color_number.
const char *const style_color_names[] = {"none", "black",   "red",  "green", "yellow",
                                         "blue", "magenta", "cyan", "white", nullptr};
// Here the index is the ui_file_style::intensity value itself, with no shift. style() names
// indexes 1 and 2 explicitly, so a new entry needs a line there too.
const char *const style_intensity_names[] = {"normal", "bold", "dim", nullptr};

// The defaults are copied from m_foreground and m_intensity, which works because those members are
// declared earlier in the class and members are initialised in declaration order. The name is kept
// as a pointer, so pass a literal or something that lives as long.
cli_style_option::cli_style_option(const char *name, ui_file_style::basic_color fg)
    : changed(name),
      m_name(name),
      m_foreground(style_color_names[fg + 1]),
      m_background(style_color_names[0]),
      m_intensity(style_intensity_names[0]),
      m_default_foreground(m_foreground),
      m_default_intensity(m_intensity) {}

// Chosen when the argument is an intensity such as BOLD. Both colours then start as "none", which
// style() turns into -1.
cli_style_option::cli_style_option(const char *name, ui_file_style::intensity i)
    : changed(name),
      m_name(name),
      m_foreground(style_color_names[0]),
      m_background(style_color_names[0]),
      m_intensity(style_intensity_names[i]),
      m_default_foreground(m_foreground),
      m_default_intensity(m_intensity) {}

// The background needs no saved default because both constructors start it at "none". The members
// are written directly, so the observers of "changed" are not told.
void cli_style_option::reset() {
  m_foreground = m_default_foreground;
  m_background = style_color_names[0];
  m_intensity = m_default_intensity;
}

// Compares addresses, not text. That is enough because the components only ever hold entries of
// style_color_names, put there by a constructor, by reset() or by the enum setting. For the entry
// "red" the loop stops at index 2 and returns 1. An equal string from anywhere else would not be
// found and would end in the assertion.
int color_number(const char *color) {
  for (int i = 0; style_color_names[i]; ++i)
    if (color == style_color_names[i]) return i - 1;
  zek_assert_not_reached("color not found");
}

// Builds the style anew on each call, so there is no stale copy to clear after a "set". The
// reference points at this object's m_cache, and the next call on the same style overwrites it.
// Copy the result if you need to compare it with a later one.
const ui_file_style &cli_style_option::style() const {
  // "normal" is not tested for: it is what remains when neither comparison below matches.
  ui_file_style::intensity i = ui_file_style::NORMAL;
  if (m_intensity == style_intensity_names[1]) i = ui_file_style::BOLD;
  if (m_intensity == style_intensity_names[2]) i = ui_file_style::DIM;
  m_cache = ui_file_style(color_number(m_foreground), color_number(m_background), i);
  return m_cache;
}

// Serves every component of every style. The context is the style that register_commands passed
// in, so listeners learn which style changed but not which component.
static void notify_style_changed(const char *, int, cmd_list_element *c) {
  static_cast<cli_style_option *>(get_command_context(c))->changed.notify();
}

// Prints the style's name in the style itself, so the user sees the effect along with the value.
// With the default file name style the foreground line reads: The "filename" style foreground
// color is: green.
static void show_style_component(const char *what, ui_file *file, cmd_list_element *c,
                                 const char *value) {
  auto *style = static_cast<cli_style_option *>(get_command_context(c));
  puts_paged("The ", file);
  std::string quoted = std::string("\"") + style->name() + "\" style";
  puts_styled_paged(quoted.c_str(), style->style(), file);
  printf_paged(file, " %s is: %s\n", what, value);
}

// A show callback has no parameter for the component's description, so this and the next two
// supply it and leave the rest to show_style_component.
static void show_style_foreground(ui_file *file, int, cmd_list_element *c, const char *value) {
  show_style_component("foreground color", file, c, value);
}
static void show_style_background(ui_file *file, int, cmd_list_element *c, const char *value) {
  show_style_component("background color", file, c, value);
}
static void show_style_intensity(ui_file *file, int, cmd_list_element *c, const char *value) {
  show_style_component("display intensity", file, c, value);
}

void cli_style_option::register_commands(int theclass, const char *prefix_doc, cmd_list *set_l,
                                         cmd_simple_func set_prefix_handler, cmd_list *show_l,
                                         cmd_simple_func show_prefix_handler, bool skip_intensity) {
  // The prefixes are members, not locals, because their c_str() goes to the decoder and the
  // style's own "set" handler prints set_prefix again later. Fill them before the calls below, and
  // do not change them afterwards, as that could move the characters.
  set_prefix = std::string("set style ") + m_name + " ";
  show_prefix = std::string("show style ") + m_name + " ";
  // The context has to be a cli_style_option pointer, since the callbacks cast it back to exactly
  // that type.
  set_command_context(add_prefix_command(m_name, theclass, set_prefix_handler, prefix_doc,
                                         &set_list, set_prefix.c_str(), 0, set_l),
                      this);
  set_command_context(add_prefix_command(m_name, theclass, show_prefix_handler, prefix_doc,
                                         &show_list, show_prefix.c_str(), 0, show_l),
                      this);
  // The table given here must be the one color_number searches, because the setting stores one of
  // its pointers in m_foreground. The last argument makes this style the context of the new
  // commands.
  add_setshow_enum_setting(
      "foreground", theclass, style_color_names, &m_foreground,
      "Set the foreground color for this property.", "Show the foreground color for this property.",
      nullptr, notify_style_changed, show_style_foreground, &set_list, &show_list, this);
  add_setshow_enum_setting(
      "background", theclass, style_color_names, &m_background,
      "Set the background color for this property.", "Show the background color for this property.",
      nullptr, notify_style_changed, show_style_background, &set_list, &show_list, this);
  // Without this setting no command writes m_intensity, so the two TUI border styles, which skip
  // it, stay at the "normal" their constructor gave them.
  if (!skip_intensity)
    add_setshow_enum_setting("intensity", theclass, style_intensity_names, &m_intensity,
                             "Set the display intensity for this property.",
                             "Show the display intensity for this property.", nullptr,
                             notify_style_changed, show_style_intensity, &set_list, &show_list,
                             this);
}

// A local static is built at the first call, so a style can be used during another file's static
// initialisation, whatever the order. Each function always returns the same object, which the
// commands need because they hold its address.
#define ZEK_STYLE(fn, name, arg)              \
  cli_style_option &fn() {                    \
    static cli_style_option style(name, arg); \
    return style;                             \
  }
// The type of the last argument picks the constructor: a colour such as GREEN sets only the
// foreground, while BOLD or DIM sets only the intensity.
ZEK_STYLE(file_name_style, "filename", ui_file_style::GREEN)
ZEK_STYLE(function_name_style, "function", ui_file_style::YELLOW)
ZEK_STYLE(variable_name_style, "variable", ui_file_style::CYAN)
ZEK_STYLE(address_style_option, "address", ui_file_style::BLUE)
ZEK_STYLE(highlight_style_option, "highlight", ui_file_style::RED)
ZEK_STYLE(title_style_option, "title", ui_file_style::BOLD)
ZEK_STYLE(tui_border_style, "tui-border", ui_file_style::CYAN)
ZEK_STYLE(tui_active_border_style, "tui-active-border", ui_file_style::CYAN)
ZEK_STYLE(metadata_style, "metadata", ui_file_style::DIM)
#undef ZEK_STYLE

namespace {
// The support floor prints addresses and matches in these styles.
class set_styles final : public output_style_interface {
 public:
  const ui_file_style &address_style() override { return address_style_option().style(); }
  const ui_file_style &highlight_style() override { return highlight_style_option().style(); }
};

}  // namespace

// The answering object is static because it is used through the hook long after this function has
// returned.
void _install_cli_style() {
  register_session_snapshot(source_styling);
  static set_styles answers;
  install_hooks<output_style_interface>(answers);
}

const ui_file_style &title_style() { return title_style_option().style(); }

static void set_style_prefix_handler(const char *, int) {
  printf_unpaged(zek_stdout, "\"set style\" must be followed by an appropriate subcommand.\n");
  print_help_list(&cli_lists.setstylelist, "set style ", class_none, zek_stdout);
}

static void show_style_prefix_handler(const char *, int from_tty) {
  show_settings_list(&cli_lists.showstylelist, from_tty, "");
}

// Shared by "enabled" and "sources", so turning either switch sends the same notice.
static void set_style_enabled(const char *, int, cmd_list_element *) {
  // The source cache listens and clears itself.
  zek::observers::events.source_styling_changed.notify();
}

// Prints a full sentence from the variable itself and leaves the value text it is handed unused.
static void show_style_enabled(ui_file *file, int, cmd_list_element *, const char *) {
  puts_paged(cli_styling ? "CLI output styling is enabled.\n" : "CLI output styling is disabled.\n",
             file);
}

static void show_style_sources(ui_file *file, int, cmd_list_element *, const char *) {
  puts_paged(
      source_styling ? "Source code styling is enabled.\n" : "Source code styling is disabled.\n",
      file);
}

// Each style's own prefix handlers find the style through the element the
// command decoder hands over: the context of the "set style NAME" prefix.
#define ZEK_STYLE_HANDLERS(fn)                                                        \
  static void fn##_set(const char *, int) {                                           \
    print_help_list(&fn().set_list, fn().set_prefix.c_str(), class_none, zek_stdout); \
  }                                                                                   \
  static void fn##_show(const char *, int from_tty) {                                 \
    show_settings_list(&fn().show_list, from_tty, "");                                \
  }
// A prefix handler receives only the argument text and from_tty, not the command element, so each
// style needs its own pair of functions with the accessor's name built in.
ZEK_STYLE_HANDLERS(file_name_style)
ZEK_STYLE_HANDLERS(function_name_style)
ZEK_STYLE_HANDLERS(variable_name_style)
ZEK_STYLE_HANDLERS(address_style_option)
ZEK_STYLE_HANDLERS(title_style_option)
ZEK_STYLE_HANDLERS(highlight_style_option)
ZEK_STYLE_HANDLERS(metadata_style)
ZEK_STYLE_HANDLERS(tui_border_style)
ZEK_STYLE_HANDLERS(tui_active_border_style)
#undef ZEK_STYLE_HANDLERS

void _initialize_cli_style() {
  // These two prefixes tie setstylelist and showstylelist to the "set" and "show" lists.
  // Everything registered below goes into those two lists.
  add_prefix_command("style", class_none, set_style_prefix_handler,
                     "Style-specific settings.\nConfigure various style-related variables, such "
                     "as colors",
                     &cli_lists.setstylelist, "set style ", 0, &cli_lists.setlist);
  add_prefix_command("style", class_none, show_style_prefix_handler,
                     "Style-specific settings.\nConfigure various style-related variables, such "
                     "as colors",
                     &cli_lists.showstylelist, "show style ", 0, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "enabled", class_none, &cli_styling, "Set whether CLI styling is enabled.",
      "Show whether CLI is enabled.", "If enabled, output to the terminal is styled.",
      set_style_enabled, show_style_enabled, &cli_lists.setstylelist, &cli_lists.showstylelist);
  add_setshow_boolean_setting(
      "sources", class_none, &source_styling, "Set whether source code styling is enabled.",
      "Show whether source code styling is enabled.",
      "If enabled, source code is styled.\nSource highlighting is disabled in this installation "
      "of zek, because\nit was not linked against the source-highlighting library.",
      set_style_enabled, show_style_sources, &cli_lists.setstylelist, &cli_lists.showstylelist);

  // STYLE is a reference, so a row stands for the accessor's own object and not a copy, which the
  // class forbids anyway.
  struct entry {
    cli_style_option &style;
    const char *doc;
    cmd_simple_func set_handler;
    cmd_simple_func show_handler;
    bool skip_intensity;
  };
  // Nothing checks that a row's handlers belong to its style. With a mismatched pair, "set style
  // NAME" would list the subcommands of another style, so take both handlers from the same
  // accessor name.
  const entry entries[] = {
      {file_name_style(),
       "Filename display styling.\nConfigure filename colors and display intensity.",
       file_name_style_set, file_name_style_show, false},
      {function_name_style(),
       "Function name display styling.\nConfigure function name colors and display intensity",
       function_name_style_set, function_name_style_show, false},
      {variable_name_style(),
       "Variable name display styling.\nConfigure variable name colors and display intensity",
       variable_name_style_set, variable_name_style_show, false},
      {address_style_option(),
       "Address display styling.\nConfigure address colors and display intensity",
       address_style_option_set, address_style_option_show, false},
      {title_style_option(),
       "Title display styling.\nConfigure title colors and display intensity\nSome commands "
       "(such as \"apropos -v REGEXP\") use the title style to improve\nreadability.",
       title_style_option_set, title_style_option_show, false},
      {highlight_style_option(),
       "Highlight display styling.\nConfigure highlight colors and display intensity\nSome "
       "commands use the highlight style to draw the attention to a part\nof their output.",
       highlight_style_option_set, highlight_style_option_show, false},
      {metadata_style(),
       "Metadata display styling.\nConfigure metadata colors and display intensity\nThe "
       "\"metadata\" style is used when ZEK displays information about\nyour data, for example "
       "\"<unavailable>\"",
       metadata_style_set, metadata_style_show, false},
      {tui_border_style(),
       "TUI border display styling.\nConfigure TUI border colors\nThe \"tui-border\" style is "
       "used when ZEK displays the border of a\nTUI window that does not have the focus.",
       tui_border_style_set, tui_border_style_show, true},
      {tui_active_border_style(),
       "TUI active border display styling.\nConfigure TUI active border colors\nThe "
       "\"tui-active-border\" style is used when ZEK displays the border of a\nTUI window that "
       "does have the focus.",
       tui_active_border_style_set, tui_active_border_style_show, true},
  };
  // The row is const, but that does not reach through the reference member, so register_commands
  // can still fill in the style's prefixes and lists.
  for (const entry &e : entries)
    e.style.register_commands(class_none, e.doc, &cli_lists.setstylelist, e.set_handler,
                              &cli_lists.showstylelist, e.show_handler, e.skip_intensity);
}
