// What the Python objects of object files need from the object-file
// library, kept out of the units that include Python's headers (their
// macros clash with the library's names).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct objfile;
struct program_space;

// The build id in lower-case hexadecimal; false when the file has none.
bool zekpy_objfile_build_id(objfile *of, std::string *hex);
bool zekpy_objfile_has_handle(objfile *of);
void zekpy_add_separate_debug_file(objfile *of, const char *file_name);
const char *zekpy_shared_library_name_at(program_space *ps, uint64_t address);
