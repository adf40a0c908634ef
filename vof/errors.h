// Error codes, the process-wide last error, and the replaceable handlers
// through which the library reports diagnostics and failed assertions.
#pragma once

#include <cstdarg>

#include "vof/types.h"

enum vof_error_code : int {
  vof_error_none = 0,
  vof_error_system_call,
  vof_error_invalid_target,
  vof_error_wrong_format,
  vof_error_wrong_object_format,
  vof_error_invalid_operation,
  vof_error_no_memory,
  vof_error_no_symbols,
  vof_error_no_armap,
  vof_error_no_more_archived_files,
  vof_error_malformed_archive,
  vof_error_missing_dso,
  vof_error_file_not_recognized,
  vof_error_file_ambiguously_recognized,
  vof_error_no_contents,
  vof_error_nonrepresentable_section,
  vof_error_no_debug_section,
  vof_error_bad_value,
  vof_error_file_truncated,
  vof_error_file_too_big,
  vof_error_sorry,
  vof_error_on_input,
  vof_error_invalid_error_code,
};

// Texts of the codes, in code order.
extern const char *const vof_errmsgs[23];

using vof_error_handler = void (*)(const char *format, va_list args);
using vof_assert_handler = void (*)(const char *format, const char *version, const char *file,
                                    int line);

void vof_set_error(vof_error_code code);
void vof_set_input_error(vof *input, vof_error_code code);
vof_error_code vof_last_error();
const char *vof_error_text(vof_error_code code);
void vof_print_error(const char *message);
vof_error_handler vof_install_error_handler(vof_error_handler handler);
void vof_set_program_name_for_errors(const char *name);
vof_assert_handler vof_install_assert_handler(vof_assert_handler handler);
