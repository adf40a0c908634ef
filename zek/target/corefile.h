// Services around the executable and core files: the exec-file display
// hooks, reopening a changed executable, the core/executable check, the
// current executable's name, the object-file target setting and the
// "core-file" command's registration.
#pragma once

struct vof;

using exec_file_hook_fn = void (*)(const char *name);
extern exec_file_hook_fn deprecated_exec_file_display_hook;
void add_exec_file_hook(exec_file_hook_fn hook);

// The open core file; set exactly while a core-file target is pushed.
extern vof *core_vof;

void reopen_exec_file_if_changed();
void warn_if_core_mismatch();
const char *current_exec_file_name(int err);

// The object-file target used to open executables and cores (null: detect).
extern const char *tolktarget;
void set_default_object_target(const char *name);

void initialize_corefile_module();
