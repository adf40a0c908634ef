// The architecture registry: processor families register an initialisation
// function; a lookup completes an info record from the user's choices, the
// object file and built-in defaults and finds or creates the architecture.
// Also the target architecture, the start-up choice and the "architecture"
// and "endian" settings.
#pragma once

#include "zek/arch/arch.h"
#include "zek/arch/arch_info.h"

using zekarch_init_ftype = zekarch *(*)(zekarch_info info, zekarch_list *arches);
using zekarch_dump_tdep_ftype = void (*)(zekarch *arch, ui_file *file);

void register_zekarch_init(unsigned family, zekarch_init_ftype init, zekarch_dump_tdep_ftype dump);
void register_zekarch_init_no_dump(unsigned family, zekarch_init_ftype init);

void zekarch_info_init(zekarch_info *info);
void zekarch_info_fill(zekarch_info *info);
zekarch_list *zekarch_list_match_info(zekarch_list *arches, const zekarch_info *info);
zekarch *zekarch_find_by_info(zekarch_info info);
int zekarch_update_p(zekarch_info info);

// The current inferior's architecture.
zekarch *target_zekarch();
void set_target_zekarch(zekarch *arch);
// The selected frame's architecture when there are frames, else the
// target's (the frame module answers it).
zekarch *current_architecture();

// While one lives, reads of registers and memory show the hardware's
// contents rather than what a stop's pending write will leave in them:
// the view of the examine command and of watchpoints, which follow the
// target as it changes.  Entered on the target's architecture.
class hardware_view_scope {
 public:
  hardware_view_scope();
  ~hardware_view_scope();
  hardware_view_scope(const hardware_view_scope &) = delete;
  hardware_view_scope &operator=(const hardware_view_scope &) = delete;

 private:
  zekarch *m_arch;
};
zekarch *zekarch_for_object_file(vof *file);
void set_architecture_from_file(vof *file);
// Null-terminated, caller-owned (free) list of every processor name.
const char **zekarch_architecture_names();
void initialize_current_architecture();
int user_byte_order();
const char *user_architecture_name();

// Puts the user's choices and the target architecture back to their
// start-up state (tests).
void reset_architecture_choices();

void _initialize_arch_utils();
