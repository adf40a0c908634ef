// OS ABIs: their names, detection from an object file through registered
// sniffers (the built-in one reads ELF headers and ABI notes), per-OS-ABI
// refinement of new architectures, and the user's choice that the "osabi"
// setting makes.
#pragma once

#include "zek/arch/arch.h"
#include "zek/arch/arch_info.h"

struct vof_section;

const char *zek_osabi_name(int osabi);
zek_osabi osabi_from_name(const char *name);
const char *osabi_triplet_regexp(int osabi);

using osabi_sniffer_ftype = zek_osabi (*)(vof *file);
void register_osabi_sniffer(unsigned arch, unsigned flavour, osabi_sniffer_ftype sniffer);
void zekarch_register_osabi(unsigned arch, unsigned long machine, zek_osabi osabi,
                            void (*init)(zekarch_info info, zekarch *arch));
zek_osabi zekarch_lookup_osabi(vof *file);
void zekarch_init_osabi(zekarch_info info, zekarch *arch);

// Whether the section's first note is NAME with a descriptor of DESCSZ
// bytes; the section is read into NOTE on first use (SIZE becomes 0).
int check_note(vof *file, vof_section *sect, unsigned char *note, unsigned *size, const char *name,
               unsigned long descsz);
zek_osabi elf_osabi_sniffer(vof *file);

// The user's choice over detection, which the "osabi" setting
// (osabi_setting.cc) makes: the setting's names and text, and whether an
// OS ABI is chosen (user_state 2) or detected (0).
struct osabi_choice {
  const char *setting_names[ZEK_OSABI_INVALID + 3] = {"auto", "default", "none", nullptr};
  int user_state = 0;  // 0 automatic, 2 chosen
  zek_osabi user_selected = ZEK_OSABI_UNKNOWN;
  const char *setting_text = "auto";
};
osabi_choice &osabi_user_choice();
// Back to automatic detection (tests).
void reset_osabi_choice();
