// An architecture's registers: see registers.h.
#include "zek/api/registers.h"

#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/register_completer.h"

int register_number_of(zekarch *arch, const char *name, int length) {
  return register_number_by_name(arch, name, length);
}

const char *register_name_of(zekarch *arch, int regnum) {
  return register_name_by_number(arch, regnum);
}

int register_byte_size(zekarch *arch, int regnum) { return register_size(arch, regnum); }

void complete_register_group_names(cmd_list_element *c, completion_tracker &tracker,
                                   const char *text, const char *word) {
  register_group_completer(c, tracker, text, word);
}
