// Annotation level and the error markers (printed only above level 1).
#include "zek/top/annotate.h"

#include "zek/support/pager.h"
#include "zek/top/ui.h"

int annotation_level = 0;

namespace {
void annotation(const char *name) {
  if (annotation_level > 1) stdout_printf_unpaged("\n\032\032%s\n", name);
}
}  // namespace

void annotation_error_begin() { annotation("error-begin"); }
void annotation_error() { annotation("error"); }
void annotation_quit() { annotation("quit"); }
