// The shared archive-member walk.
#include "kitra/common/archive_walk.h"

#include "vof/archive.h"

namespace {

void close_member(vof *member) {
  // Members are only read, so there is nothing to write and no failure to
  // report when one is closed.
  if (member != nullptr) static_cast<void>(vof_close_file(member));
}

}  // namespace

archive_walk::archive_walk(vof *archive, bool clear_error)
    : archive_(archive), clear_error_(clear_error) {}

archive_walk::~archive_walk() {
  if (current_ != previous_) close_member(current_);
  close_member(previous_);
}

vof *archive_walk::next(bool show_repeated) {
  if (done_) return nullptr;
  // The member shown last becomes the previous one; the one before it has
  // had its turn.
  if (current_ != nullptr) {
    close_member(previous_);
    previous_ = current_;
    current_ = nullptr;
  }
  if (clear_error_) vof_set_error(vof_error_none);
  vof *member = vof_next_archive_member(archive_, previous_);
  if (member == nullptr) {
    done_ = true;
    failed_ = vof_last_error() != vof_error_no_more_archived_files;
    return nullptr;
  }
  if (member == previous_) {
    done_ = true;
    repeated_ = true;
    if (!show_repeated) return nullptr;
  }
  current_ = member;
  return member;
}
