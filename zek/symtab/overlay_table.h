// The inferior's overlay table: which overlays its own table says are
// mapped, read from its memory at the symbols _novlys and _ovly_table.
#pragma once

struct obj_section;

// Re-reads the entry of SECTION (every entry when null or stale) and marks
// the sections mapped as the table says.
void read_overlay_table_update(obj_section *section);
// Forgets the cached copy of the inferior's table.
void forget_overlay_table();
