// dump, append and restore: target memory or a value to a local file in raw
// binary or one of the object-file library's text formats, and back.
#pragma once

#include <cstddef>
#include <string>

// Writes bytes to a file through a temporary beside it (mode "w" or "a");
// a system error names the file, or the prefix given.
void write_raw_dump_file(const std::string &filename, const char *mode, const void *buf, size_t len,
                         const char *error_prefix = nullptr);

void _initialize_cli_dump();
