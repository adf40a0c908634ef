// The thirteen built-in linker scripts of the SPARC ELF emulation.  Each is
// generated once from one template whose statements carry the conditions
// under which a variant drops or changes them.
#pragma once

enum class builtin_script : unsigned {
  base,  // executables with -z nocombreloc
  nmagic,
  omagic,
  relocatable,
  relocatable_ctors,  // -Ur
  combreloc,
  combreloc_now_relro,
  pie,
  pie_combreloc,
  pie_combreloc_now_relro,
  shared,
  shared_combreloc,
  shared_combreloc_now_relro,
};

inline constexpr unsigned builtin_script_count = 13;

// The script text; lives for the process.
const char *builtin_script_text(builtin_script which);
// The variant's name as its first comment line gives it.
const char *builtin_script_title(builtin_script which);
