// The "osabi" setting: the user's choice of OS ABI over detection, and
// the OS ABI the current architecture has.  The module's start-up
// registers the ELF sniffer too.
#include "zek/arch/osabi_setting.h"

#include <cstring>

#include "vof/format_facts.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/osabi.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"

// Turns the text of the "osabi" setting into the shared osabi_choice that OS ABI detection
// consults first. The setting's text lives in that record; set_osabi derives the state and the
// selected OS ABI from it and then updates the current architecture. _initialize_osabi has to run
// before the setting exists and before ELF files are recognized.
static const char zek_source_file[] = "zek/osabi";

namespace {

void set_osabi(const char *, int, cmd_list_element *) {
  osabi_choice &s = osabi_user_choice();
  if (std::strcmp(s.setting_text, "auto") == 0) {
    s.user_state = 0;
  } else if (std::strcmp(s.setting_text, "default") == 0) {
    // Chosen, yet unknown: lookups return unknown and no sniffer is asked.
    s.user_state = 2;
    s.user_selected = ZEK_OSABI_UNKNOWN;
  } else {
    // Starts past "unknown" at 0, which is no choice under that name.
    int i = 1;
    while (i < ZEK_OSABI_INVALID && std::strcmp(s.setting_text, zek_osabi_name(i)) != 0) ++i;
    if (i == ZEK_OSABI_INVALID)
      raise_internal_error(zek_source_file, __LINE__,
                           "Invalid OS ABI \"%s\" passed to command handler.", s.setting_text);
    s.user_state = 2;
    s.user_selected = static_cast<zek_osabi>(i);
  }
  zekarch_info info;
  if (!zekarch_update_p(info))
    raise_internal_error(zek_source_file, __LINE__, "Updating OS ABI failed.");
}

void show_osabi(ui_file *file, int, cmd_list_element *, const char *) {
  osabi_choice &s = osabi_user_choice();
  if (s.user_state == 2)
    printf_paged(file, "The current OS ABI is \"%s\".\n", zek_osabi_name(s.user_selected));
  else
    printf_paged(file, "The current OS ABI is \"auto\" (currently \"%s\").\n",
                 zek_osabi_name(zekarch_osabi(current_architecture())));
}

}  // namespace

void _initialize_osabi() {
  // Architecture 0 lets the sniffer see ELF files of every architecture, and makes its answer
  // yield to that of an architecture's own sniffer.
  register_osabi_sniffer(0, FLAVOUR_ELF, elf_osabi_sniffer);
  add_setshow_enum_setting("osabi", class_support, osabi_user_choice().setting_names,
                           &osabi_user_choice().setting_text, "Set OS ABI of target.",
                           "Show OS ABI of target.", nullptr, set_osabi, show_osabi,
                           &cli_lists.setlist, &cli_lists.showlist);
}
