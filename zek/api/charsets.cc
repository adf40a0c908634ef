// The character sets of the host and the program: see charsets.h.
#include "zek/api/charsets.h"

#include "zek/api/handles.h"
#include "zek/value/charset.h"
#include "zek/arch/arch_handles.h"

const char *host_charset_name() { return current_host_charset(); }
const char *target_charset_name(arch_handle arch) {
  return current_target_charset(record_of(arch));
}

const char *target_wide_charset_name(arch_handle arch) {
  return current_target_wide_charset(record_of(arch));
}
