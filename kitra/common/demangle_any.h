// The tools' one demangling entry point and their table of demangling
// styles.  Itanium, Java, Ada and D names go to the utility library's
// decoders; the older C++ encodings have their own decoder here.
#pragma once

#include <iterator>
#include <span>

#include "libmoru/demangle.h"

// Style bits of the older encodings, beside the utility library's option
// and style bits (DEMANGLE_PARAMS, DEMANGLE_AUTO, ...).
enum : int {
  DEMANGLE_STYLE_TOLK = 0x200,
  DEMANGLE_STYLE_LUCID = 0x400,
  DEMANGLE_STYLE_ARM = 0x800,
  DEMANGLE_STYLE_HP = 0x1000,
  DEMANGLE_STYLE_EDG = 0x2000,
  DEMANGLE_STYLE_VAZA = 0x8000,
  // Every style bit the tools know, Java's 0x4 included.
  DEMANGLE_TOOL_STYLE_MASK = 0x1FF04,
};

struct tool_demangling_style {
  const char *name;  // null in the end row
  int code;          // -1 for "none", 0 in the end row
  const char *doc;
};

// In table order, ending with the row of no name and code 0.
inline constexpr tool_demangling_style demangling_style_table[] = {
    {"none", -1, "Demangling disabled"},
    {"auto", DEMANGLE_AUTO, "Automatic selection based on executable"},
    {"tolk", DEMANGLE_STYLE_TOLK, "TOLK (ocra++) style demangling"},
    {"lucid", DEMANGLE_STYLE_LUCID, "Lucid (lcc) style demangling"},
    {"arm", DEMANGLE_STYLE_ARM, "ARM style demangling"},
    {"hp", DEMANGLE_STYLE_HP, "HP (aCC) style demangling"},
    {"edg", DEMANGLE_STYLE_EDG, "EDG style demangling"},
    {"tolk-v3", DEMANGLE_TOLK_V3, "TOLK (ocra++) V3 ABI-style demangling"},
    {"java", DEMANGLE_JAVA, "Java style demangling"},
    {"vaza", DEMANGLE_STYLE_VAZA, "VAZA style demangling"},
    {"dlang", DEMANGLE_DLANG, "DLANG style demangling"},
    {nullptr, 0, nullptr},
};

// The named rows, without the end row.
inline constexpr std::span<const tool_demangling_style> demangling_styles{
    demangling_style_table, std::size(demangling_style_table) - 1};

// The code of the named style (case-sensitive); -1 for "none", 0 when the
// name is not a style.
int tool_demangling_style_from_name(const char *name);

// Makes the code the process-wide current style when it is -1 or a listed
// code, and returns it; returns 0 and changes nothing otherwise.  The
// current style is the utility library's, so the object-file library's
// symbol demangling follows it too.
int select_tool_demangling_style(int code);

// The demangled name as a new heap text (free with free), or null when the
// name is not mangled in the style in force.  With the current style
// "none" the name comes back as a copy.
char *demangle_any_style(const char *mangled, int options);
