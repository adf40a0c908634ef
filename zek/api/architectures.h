// The architectures as the front ends see them: opaque records, the ones
// in use now, their names and the slots a front end keeps per
// architecture.
#pragma once

class zekarch;
struct registry_data;

// The selected frame's architecture when there are frames, else the
// program's.
zekarch *selected_architecture();
// The current inferior's architecture.
zekarch *program_architecture();
// ARCH's printable name, as "show architecture" writes it.
const char *architecture_name(zekarch *arch);

// A slot every architecture holds, filled by MAKE on its first ask (the
// result lives as long as the architecture).
registry_data *new_architecture_slot(void *(*make)(zekarch *arch));
void *architecture_slot_value(zekarch *arch, registry_data *slot);
// BYTES of storage that live as long as ARCH.
void *architecture_storage(zekarch *arch, unsigned bytes);
