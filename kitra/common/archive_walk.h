// The one walk over an archive's members that the tools share.  At most two
// members are open at a time: the one handed out and the one before it,
// which is closed when the next is asked for (so it stays open while the
// next one is obtained and shown, as the library's member chain expects).
// Members are only read: closing one has nothing to write or report.
#pragma once

#include "vof/handle.h"

class archive_walk {
 public:
  // With clear_error, the library's error is cleared before each request,
  // so a failure reported while a member was shown cannot read as the end
  // of the walk failing.
  archive_walk(vof *archive, bool clear_error);
  archive_walk(const archive_walk &) = delete;
  archive_walk &operator=(const archive_walk &) = delete;

  // The next member, or null when there is none: at the end of the list,
  // after a library error (failed()) or when the library handed out the
  // previous member again (repeated()).  With show_repeated, a repeated
  // member is handed out once more before the walk ends.
  vof *next(bool show_repeated = false);
  // The walk stopped on an error other than the end of the member list.
  bool failed() const { return failed_; }
  // The library gave the previous member again, which ends the walk.
  bool repeated() const { return repeated_; }

 private:
  vof *archive_;
  bool clear_error_;
  // Declared in this order so that the current member closes first.
  vof_file_ptr previous_;
  vof_file_ptr current_;
  bool failed_ = false;
  bool repeated_ = false;
  bool done_ = false;
};
