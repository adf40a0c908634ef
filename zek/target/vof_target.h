// A file-stratum target over the sections of one open object file, not
// tied to a program space: memory reads and writes go to the file's
// section contents.
#pragma once

struct vof;
class target_ops;

// Takes a reference on HANDLE for the target's life; the target's
// shutdown frees its table, drops the reference and deletes it.
target_ops *make_vof_target(vof *handle);
