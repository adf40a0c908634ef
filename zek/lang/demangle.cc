// Demangling settings and the "demangle" command: the style names are
// copied from the utility library's table at start-up; the command
// demangles one name in the language asked for or the current one.
#include "zek/lang/demangle.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/demangle.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// Keeps the text of the demangling style names in one settings object and ties it to the set, show
// and demangle commands. _initialize_zek_demangle has to run first: it fills the name list, picks
// the starting style and registers the address of the chosen-name pointer as the storage of an
// enum setting. When that setting changes, set_demangling_command turns the chosen text into
// current_demangling_style by searching the library table. demangle_command does not use the
// settings object: it parses its own options and hands the name to a language.
static const char zek_source_file[] = "zek/demangle";

namespace {

struct demangle_settings {
  std::vector<std::string> names;
  // These point into the strings of names, so names must not grow or change while they are in use.
  std::vector<const char *> name_ptrs;  // null-terminated
  // Null until initialization finds "auto"; set_demangling_command passes it to strcmp, so it must
  // be set by then.
  const char *chosen = nullptr;
};

demangle_settings &settings() {
  static demangle_settings s;
  return s;
}

void show_demangle(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("Demangling of encoded C++/ObjC names when displaying symbols is %s.\n",
                        value);
}

void show_asm_demangle(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("Demangling of C++/ObjC names in disassembly listings is %s.\n", value);
}

void show_demangling_style_names(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("The current C++ demangling style is \"%s\".\n", value);
}

void set_demangling_command(const char *, int, cmd_list_element *) {
  demangle_settings &s = settings();
  for (const demangling_style_entry *dem = libmoru_demanglers; dem->demangling_style_name; ++dem) {
    if (std::strcmp(s.chosen, dem->demangling_style_name) != 0) continue;
    current_demangling_style = dem->demangling_style;
    // Moves the pointer to the name_ptrs entry with the same text, so that chosen points into the
    // registered list.
    for (const char *name : s.name_ptrs)
      if (name && std::strcmp(name, dem->demangling_style_name) == 0) s.chosen = name;
    return;
  }
  zek_assert_as(false, "dem->demangling_style != unknown_demangling");
}

}  // namespace

const char *demangling_style_name() { return settings().chosen; }

bool is_cxx_marker_char(int c) { return c == '$' || c == '.'; }

void demangle_command(const char *args, int) {
  std::string text = args ? args : "";
  const char *p = text.c_str();
  std::string lang_name;
  bool processing_args = true;
  // For "-l c++ -- -foo" the first pass stores "c++" as the language, the second meets "--" and
  // stops option parsing, and "-foo" is left as the name. Without the "--", "-foo" would be
  // rejected as an unrecognized option.
  while (processing_args && *p == '-') {
    const char *end = p;
    while (*end && *end != ' ' && *end != '\t') ++end;
    std::string word(p, end);
    if (word == "--") {
      processing_args = false;
    } else if (word == "-" || word == "-l") {
      // If nothing follows the option, both the language and the remaining text are empty, and the
      // usage error below reports it.
      p = end;
      while (*p == ' ' || *p == '\t') ++p;
      end = p;
      while (*end && *end != ' ' && *end != '\t') ++end;
      lang_name.assign(p, end);
    } else {
      raise_error("Unrecognized option '%s' to %s command.  Try \"help %s\".", word.c_str(),
                  "demangle", "demangle");
    }
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
  }
  std::string name = p;
  if (name.empty()) raise_error("Usage: demangle [-l LANGUAGE] [--] NAME");

  const language_defn *lang = current_language();
  if (!lang_name.empty()) {
    language code = language_code_of_name(lang_name.c_str());
    if (code == language_unknown) raise_error("Unknown language \"%s\"", lang_name.c_str());
    lang = language_by_code(code);
  }
  // Null means the name could not be decoded. Otherwise the result is a malloc'd string owned
  // here: it is copied into line and freed before any output starts.
  char *demangled = language_demangle_name(lang, name.c_str(), DEMANGLE_PARAMS | DEMANGLE_ANSI);
  if (demangled == nullptr) raise_error("Can't demangle \"%s\"", name.c_str());
  std::string line = std::string(demangled) + "\n";
  std::free(demangled);
  puts_paged(line.c_str(), zek_stdout);
}

void _initialize_zek_demangle() {
  demangle_settings &s = settings();
  s.names.clear();
  s.name_ptrs.clear();
  for (const demangling_style_entry *dem = libmoru_demanglers; dem->demangling_style_name; ++dem)
    s.names.push_back(dem->demangling_style_name);
  // A separate pass, because adding to names may move its strings and leave earlier c_str pointers
  // dangling.
  for (const std::string &n : s.names) s.name_ptrs.push_back(n.c_str());
  s.name_ptrs.push_back(nullptr);
  for (const char *name : s.name_ptrs)
    if (name && std::strcmp(name, "auto") == 0) s.chosen = name;

  add_setshow_boolean_setting("demangle", class_support, &demangle(),
                              "Set demangling of encoded C++/ObjC names when displaying symbols.",
                              "Show demangling of encoded C++/ObjC names when displaying symbols.",
                              nullptr, nullptr, show_demangle, &cli_lists.setprintlist,
                              &cli_lists.showprintlist);
  add_setshow_boolean_setting("asm-demangle", class_support, &asm_demangle(),
                              "Set demangling of C++/ObjC names in disassembly listings.",
                              "Show demangling of C++/ObjC names in disassembly listings.", nullptr,
                              nullptr, show_asm_demangle, &cli_lists.setprintlist,
                              &cli_lists.showprintlist);
  // The setting is given the addresses of the pointer list and of chosen, which is why both live
  // in a static object.
  add_setshow_enum_setting(
      "demangle-style", class_support, s.name_ptrs.data(), &s.chosen,
      "Set the current C++ demangling style.", "Show the current C++ demangling style.",
      "Use `set demangle-style' without arguments for a list of demangling "
      "styles.",
      set_demangling_command, show_demangling_style_names, &cli_lists.setlist, &cli_lists.showlist);
  add_top_command("demangle", class_support, demangle_command,
                  "Demangle a mangled name.\nUsage: demangle [-l LANGUAGE] [--] NAME\n"
                  "If LANGUAGE is not specified, NAME is demangled in the current language.");
}
