// dump, append and restore: target memory or a value to a local file in raw
// binary or one of the object-file library's text formats, and back.
#pragma once

#include <cstddef>
#include <string>

// Writes bytes to a file through a temporary beside it (mode "w" or "a").
void write_raw_dump_file(const std::string &filename, const char *mode, const void *buf,
                         size_t len);

void _initialize_cli_dump();
