// Where a written file's bytes go: outputs are made beside their target and
// renamed over it, but only over a regular file or a missing name; a device
// or FIFO keeps its node and is written in place.  And telling one file from
// another by device and inode, for the checks of outputs against inputs.
#pragma once

#include <string>
#include <vector>

// True when PATH names a device, FIFO or socket (links followed): the writer
// opens PATH itself instead of a temporary.  A directory is not written in
// place: its rename fails as it should.
bool written_in_place(const char *path);

// True when both names exist and are the same file.
bool same_file(const char *a, const char *b);

// The first of INPUTS that is the file OUTPUT names (the same device and
// inode, through any link), or null; a name that does not exist, or is not a
// regular file, matches nothing.  Checked before an output is opened, so that
// writing it cannot destroy what the run reads.
const std::string *output_clashes_with(const char *output, const std::vector<std::string> &inputs);
const char *output_clashes_with(const char *output, const std::vector<const char *> &inputs);
