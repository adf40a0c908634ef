// Archives: walking members, the symbol index, and handing a new archive its
// member chain.  The records behind an archive and the slot functions of the
// vectors are in vof/archive/libarchive.h.
#pragma once

#include <cstdint>

#include "vof/file.h"
#include "vof/types.h"

// One symbol-index entry: the member whose header lies at `position`
// defines the global symbol `name`.
struct vof_armap_entry {
  const char *name;
  uint64_t position;
};

// Start and end value of vof_next_armap_entry.
constexpr unsigned long VOF_ARMAP_END = ~0UL;

// The member after `last` (the first when `last` is null), or null with the
// error set ("no more archived files" at the end).
vof *vof_next_archive_member(vof *archive, vof *last);

// Steps through the symbol index: pass VOF_ARMAP_END to start; returns the
// next index and points *entry at it, or VOF_ARMAP_END after the last one.
unsigned long vof_next_armap_entry(vof *archive, unsigned long previous, vof_armap_entry **entry);

// The chain, linked through next_member, that closing the archive writes.
[[nodiscard]] bool vof_set_archive_first_member(vof *archive, vof *first);

// Mode, owner, group, size and date of a member from its header.
int vof_stat_member(vof *member, struct stat *status);

// Ways of putting a member's name into a 60-byte header (the vectors'
// op_fit_member_name): keep it whole (longer names go to the long-name
// table), cut it to the header, or cut it keeping a ".o" ending.
void vof_dont_truncate_arname(vof *archive, const char *path, char *header);
void vof_cut_member_name(vof *archive, const char *path, char *header);
void vof_cut_member_name_keep_o(vof *archive, const char *path, char *header);
