// Debugging information that the library finds for its callers: separate
// debug files named by a debug link, an alternate link or a build id, and
// the contents of a debug section with its relocations applied in place.
// Source lines themselves are asked through the vector's nearest-line,
// find-line and inliner slots (vof/dispatch.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "vof/types.h"

struct vof_build_id;

// The reflected CRC-32 of debug links; calls chain over consecutive pieces.
uint32_t vof_debuglink_crc32(uint32_t crc, const uint8_t *bytes, size_t length);

// The name stored in ".gnu_debuglink" (heap text the caller frees) and its
// CRC, or null.
char *vof_get_debuglink_info(vof *file, uint32_t *crc);
// The name stored in ".gnu_debugaltlink" and a heap copy of its identifier.
char *vof_get_alt_debuglink_info(vof *file, vof_size_type *id_length, uint8_t **id);
// The file's build identifier from ".note.gnu.build-id", cached in the file.
const vof_build_id *vof_read_build_id(vof *file);

// Searches for the separate debug file; each returns a heap path or null.
// Only regular files are ever opened as candidates.
char *vof_follow_debuglink(vof *file, const char *debug_dir);
char *vof_follow_alt_debuglink(vof *file, const char *debug_dir);
char *vof_follow_build_id_debuglink(vof *file, const char *debug_dir);

// Creating a ".gnu_debuglink" section in a file being written.
vof_section *vof_add_debuglink_section(vof *file, const char *debug_file_name);
[[nodiscard]] bool vof_fill_debuglink_section(vof *file, vof_section *section,
                                              const char *debug_file_name);

// The section's contents with its relocations applied as if every debugging
// section sat at address 0 of itself.  With a null buffer the result is a
// new heap block the caller frees; with null symbols the file's own are read.
uint8_t *vof_relocated_section_contents_simple(vof *file, vof_section *section, uint8_t *buffer,
                                               asymbol **symbols);
