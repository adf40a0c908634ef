// The file-name language table: the language a source file's extension
// stands for ("set extension-language", "info extensions").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zeksupport/language_code.h"

// The extensions in the order they were added, each with its language.
std::vector<std::pair<std::string, language>> &extension_languages();
language language_from_file_name(const char *name);
void add_extension_language(const char *extension, language lang);
