// The one way the debugger demangles a symbol name, and the C++ record's
// claim on mangled names.  The crash guard around the demanglers and the
// C++ name utilities join this module later.
#pragma once

// A new heap text (free it) or null; options are the demangler's bits.
char *safe_demangle_name(const char *name, int options);
// Demangles with parameters and ANSI qualifiers; true when it gave a text.
int cp_sniff_mangled_name(const char *mangled, char **demangled);
