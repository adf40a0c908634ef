// The file-name language table: the language a source file's extension
// stands for.
#include "zek/symtab/filename_language.h"

#include <cstring>

// Registered extensions accumulate in one function-local table, built on first use, which lookups
// scan in insertion order, so the earliest entry for a duplicated extension wins.
std::vector<std::pair<std::string, language>> &extension_languages() {
  static std::vector<std::pair<std::string, language>> table;
  return table;
}

language language_from_file_name(const char *name) {
  // The dot stays in the key: "a.b.c" looks up ".c", so extensions must be registered with it.
  const char *dot = name ? std::strrchr(name, '.') : nullptr;
  if (!dot) return language_unknown;
  for (auto &[ext, lang] : extension_languages())
    if (ext == dot) return lang;
  return language_unknown;
}

void add_extension_language(const char *extension, language lang) {
  extension_languages().emplace_back(extension, lang);
}
