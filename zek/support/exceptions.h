// Printing a caught exception: flush what is pending, then the message
// line by line, then the error or quit annotation.
#pragma once

#include "zeksupport/attributes.h"
#include "zeksupport/common_exceptions.h"

class ui_file;

void report_exception(ui_file *file, const zek_exception &ex);
void report_exception_prefixed(ui_file *file, const zek_exception &ex, const char *prefix, ...)
    ZEK_PRINTF(3, 4);

// Called before an error message when set (embedding front ends).
extern void (*deprecated_error_begin_hook)();

// The annotation markers around a reported error (above level 1): before
// the message on the error stream, and after it on standard output.
void annotation_error_begin();
void annotation_quit();
void annotation_error();
