// The architecture commands work in when no frame or program chooses one,
// and register names by number (raw, pseudo and user registers).  Until
// the architecture layer arrives: one SPARC record for the process and no
// registers.
#pragma once

class zekarch;

// The current inferior's architecture.
zekarch *target_zekarch();
// The selected frame's architecture when there are frames, else the
// target's.
zekarch *current_architecture();
// The register number of the name (length < 0: the whole text), or -1.
int register_number_by_name(zekarch *arch, const char *name, int length);
