// The link in progress, and the making of a fresh one.
#include "ld/link_run.h"

#include "ld/callbacks.h"

link_run *current_link_run = nullptr;

vof_link_info default_link_info() {
  vof_link_info info = vof_link_info();
  info.output_kind = output_executable;
  info.callbacks = &link_callback_table;
  info.wrap_char = ':';
  info.init_name = "_init";
  info.fini_name = "_fini";
  info.spare_dynamic_entries = 5;
  info.allow_missing_versions = 1;
  info.cache_relocs = 1;
  info.combine_relocs = 1;
  info.strip_discarded_symbols = 1;
  info.make_sysv_hash = 1;
  info.protected_data_external = -1;
  info.weak_undefined_dynamic = -1;
  return info;
}

link_run::link_run() : replaced_(current_link_run) { current_link_run = this; }

link_run::~link_run() { current_link_run = replaced_; }
