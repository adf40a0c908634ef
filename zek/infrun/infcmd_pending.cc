// The post-creation set-up is not there yet: asking for it fails.
#include "zek/infrun/infcmd_pending.h"

#include "zeksupport/errors.h"

void after_inferior_created(target_ops *, int) {
  raise_error("Setting up a new inferior is not supported.");
}
