// Whether printed symbol names are demangled ("print demangle") and
// whether disassembly demangles them ("print asm-demangle"): the values'
// printers read them; the settings that change them are the languages'
// (zek/lang/demangle.h).
#pragma once

bool &demangle();
bool &asm_demangle();
