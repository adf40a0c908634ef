// The register commands' completion, as the front ends hand it on; an
// architecture's registers by number, name and size are arch_handle's
// (handles.h).
#pragma once

class completion_tracker;

// Completes the names of the selected architecture's register groups.
void complete_register_group_names(completion_tracker &tracker, const char *text, const char *word);
