// Separate debug files named by a file's debug link: the candidate paths
// built from the file's directory and the debug-file directories, and the
// test that a candidate is another file with the recorded CRC.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct objfile;

// "set debug separate-debug-file": the search's attempts on standard output.
extern bool separate_debug_file_debug;

// The debug-file directories split at ":", empty pieces kept.
std::vector<std::string> debug_file_directories();

std::string find_debuglink_file(objfile *of);
std::string search_debuglink_file(const std::string &dir, const char *canon_dir,
                                  const std::string &debuglink, uint32_t crc, objfile *of);
bool debug_file_matches(const std::string &path, uint32_t crc, objfile *of);

void _initialize_separate_debug();
