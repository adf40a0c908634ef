// Files found by build identifier: the identifier of a handle, the check
// that a candidate carries the wanted one, the search under the debug-file
// directories' .build-id trees, and the stub for compressed embedded debug
// data, which this build cannot read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "zek/symtab/zek_vof.h"

struct objfile;
struct vof_build_id;

const vof_build_id *object_build_id(vof *handle);
bool build_id_matches(vof *handle, size_t length, const uint8_t *bytes);

// The name <dir>/.build-id/xx/yyyy...<suffix> for one directory.
std::string build_id_link_name(const std::string &dir, size_t length, const uint8_t *bytes,
                               const char *suffix);
zek_vof_ref_ptr open_by_build_id(size_t length, const uint8_t *bytes, const char *suffix);
zek_vof_ref_ptr debug_file_by_build_id(size_t length, const uint8_t *bytes);
zek_vof_ref_ptr executable_by_build_id(size_t length, const uint8_t *bytes);

std::string separate_debug_file_by_build_id(objfile *of);
zek_vof_ref_ptr read_mini_debug_info(objfile *of);
