// The old-style C++ demangler (the encodings of the earlier TOLK compiler,
// Lucid, cfront/ARM, HP aCC and EDG front ends) and the one entry point that
// sends a name to whichever demangler its style selects.  It lives here, not
// with the tools, because the symbol demangling of the object-file library
// must reach the older styles too.
#pragma once

#include <string>

#include "libmoru/demangle.h"

// Style bits of the older encodings, beside DEMANGLE_AUTO and the others.
inline constexpr int DEMANGLE_STYLE_TOLK = 0x200;
inline constexpr int DEMANGLE_STYLE_LUCID = 0x400;
inline constexpr int DEMANGLE_STYLE_ARM = 0x800;
inline constexpr int DEMANGLE_STYLE_HP = 0x1000;
inline constexpr int DEMANGLE_STYLE_EDG = 0x2000;
inline constexpr int DEMANGLE_STYLE_VAZA = 0x8000;
// The five styles only the old-style demangler decodes.
inline constexpr int DEMANGLE_OLD_STYLE_MASK = 0x3E00;
// Every style bit the tools know, Java's 0x4 included.
inline constexpr int DEMANGLE_TOOL_STYLE_MASK = 0x1FF04;

// The demangled name as a new heap text (free with free), or null when the
// name is not mangled in the style in force: the style bits of OPTIONS, or
// the current style when they hold none.  Itanium, Java, VAZA and D names go
// to their own demanglers first; the old-style grammar takes what is left.
// With the current style "none" the name comes back as a copy.
char *demangle_any_style(const char *mangled, int options);

// The old-style grammar alone, with a fresh work state; null on failure.
char *demangle_old_style_name(const char *mangled, int options);

// The operator code of the first row whose written form is OPERATOR_TEXT
// and whose ANSI flag matches that of OPTIONS (DEMANGLE_ANSI), or null.
const char *mangle_operator_name(const char *operator_text, int options);

// Decodes an encoded operator or conversion name ("__pl", "__aml",
// "op$assign_as", "type$i", "__opi", ...) into RESULT as "operator" and its
// written form; 0 with RESULT empty when the name is none of these.
int demangle_operator_name(const char *encoded, std::string &result, int options);

// Replaces the first of the three joiner characters ("$.$").
void set_demangler_marker(char marker);
