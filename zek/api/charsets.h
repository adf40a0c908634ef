// The character sets text crosses between the debugger's host and the
// program: the names the "set charset" settings resolve to now.
#pragma once

class arch_handle;

const char *host_charset_name();
// Of ARCH's program, for narrow and for wide characters.
const char *target_charset_name(arch_handle arch);
const char *target_wide_charset_name(arch_handle arch);
