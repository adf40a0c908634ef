// An architecture's registers: see registers.h, and arch_handle in
// handles.h.
#include "zek/api/registers.h"

#include "zek/api/handles.h"

#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/register_completer.h"
#include "zek/arch/arch_handles.h"
#include "zek/arch/user_regs.h"

// Answers an architecture's register questions by unwrapping the handle with record_of and asking
// the register functions of the architecture layer. Completion of group names needs no handle and
// is passed straight on.
int arch_handle::register_number(const char *name, int length) const {
  return register_number_by_name(record_of(*this), name, length);
}

const char *arch_handle::register_or_user_name(int regnum) const {
  return register_name_by_number(record_of(*this), regnum);
}

int arch_handle::register_size(int regnum) const {
  // The leading :: is needed: inside the member, the plain name would find the member itself,
  // which hides the global function.
  return ::register_size(record_of(*this), regnum);
}

void complete_register_group_names(completion_tracker &tracker, const char *text,
                                   const char *word) {
  register_group_completer(nullptr, tracker, text, word);
}
