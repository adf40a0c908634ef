// The tools' table of demangling styles and its selection.  The entry
// point itself, demangle_any_style, and the style bits of the older C++
// encodings come from the utility library, whose symbol demangling must
// follow the same styles.
#pragma once

#include <iterator>
#include <span>

#include "libmoru/cplus_demangle_old.h"
#include "libmoru/demangle.h"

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
