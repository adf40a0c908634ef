// The files a link writes (the output, the map file, the copy of
// --force-exe-suffix): each is written to a temporary beside its target and
// renamed onto it only when the link succeeds, so that a failed link leaves
// the user's files as they were.
#pragma once

#include <deque>
#include <string>

#include "vof/types.h"

struct written_file {
  std::string target;
  std::string temporary;  // the target itself when written in place
  bool pending;           // not yet renamed nor removed
};
// The files a link writes, in the order begun; a deque keeps the paths
// handed out where they are.
struct written_file_list : std::deque<written_file> {};

// Checks NAME against every file the link reads (refuse_inputs_as_written)
// and makes the temporary it is written to; returns the path to open for
// writing.  A target that exists and is not a regular file (a device, a
// pipe) is written in place.  Stops the link with "cannot open ROLE file"
// when no temporary can be made.
const char *begin_written_file(const char *name, const char *role);

// Where the file written for NAME is until it is renamed: its temporary,
// or NAME itself.
const char *written_path(const char *name);

// The output: opened on its temporary (null with the library's error set
// when that fails), while the library knows it by NAME throughout, in
// messages and in what the formats record of their file's name.
vof *open_written_output(const char *name, const char *target);
// Writes the output out and closes it, freeing the object either way;
// false with the library's error set when either step fails.
[[nodiscard]] bool close_written_output(vof *output);

// Renames each temporary not yet in place onto its target; stops the link
// when one cannot be.
void commit_written_files();

// Removes the temporary at PATH, or every one not yet renamed (at exit).
void discard_written_file(const char *path);
void discard_written_files();
