// The shared archive-member walk.
#include "kitra/common/archive_walk.h"

#include <utility>

#include "vof/archive.h"
#include "vof/errors.h"

archive_walk::archive_walk(vof *archive, bool clear_error)
    : archive_(archive), clear_error_(clear_error) {}

vof *archive_walk::next(bool show_repeated) {
  if (done_) return nullptr;
  // The member shown last becomes the previous one; the one before it has
  // had its turn.
  if (current_ != nullptr) previous_ = std::move(current_);
  if (clear_error_) vof_set_error(vof_error_none);
  vof *member = vof_next_archive_member(archive_, previous_.get());
  if (member == nullptr) {
    done_ = true;
    failed_ = vof_last_error() != vof_error_no_more_archived_files;
    return nullptr;
  }
  if (member == previous_.get()) {
    // Held once, as the previous member.
    done_ = true;
    repeated_ = true;
    return show_repeated ? member : nullptr;
  }
  current_.reset(member);
  return member;
}
