// The completers of register and register-group names: raw, pseudo and
// user registers, then the groups, of the current architecture.
#include "zek/arch/register_completer.h"

#include <cstring>

#include "zek/arch/reggroups_hooks.h"
#include "zeksupport/errors.h"

// Offers the names that start with the typed word to the completion tracker. Two thin completers
// choose the target bits, and reg_or_group_completer_1 does the matching for both, registers
// before groups.
static const char zek_source_file[] = "zek/completer";

void reg_or_group_completer_1(completion_tracker &tracker, const char *, const char *word,
                              unsigned targets) {
  zek_assert_as((targets & (complete_register_names | complete_reggroup_names)) != 0,
                "(targets & (complete_register_names | complete_reggroup_names)) != 0");
  size_t length = std::strlen(word);
  zekarch *arch = get_current_arch_for_completion();
  if (targets & complete_register_names) {
    // There is no count to go by: a null name ends the numbering, while an empty name is a gap
    // that is skipped.
    for (int regnum = 0;; ++regnum) {
      const char *name = user_reg_map_regnum_to_name(arch, regnum);
      if (!name) break;
      // Only the typed length is compared, so "ea" matches "eax" and an empty word matches every
      // named register.
      if (*name && std::strncmp(word, name, length) == 0) tracker.add_completion_text(name);
    }
  }
  // A separate test, not an else, since both bits may be set.
  if (targets & complete_reggroup_names) {
    for (const char *name : zekarch_reggroup_names(arch))
      if (std::strncmp(word, name, length) == 0) tracker.add_completion_text(name);
  }
}

void register_or_group_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                 const char *word) {
  reg_or_group_completer_1(tracker, text, word, complete_register_names | complete_reggroup_names);
}

void register_group_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                              const char *word) {
  reg_or_group_completer_1(tracker, text, word, complete_reggroup_names);
}
