// Owning handles for what the library hands out: an open file, a heap block
// or string (demangled names, section contents, temporary names), and the
// null-terminated name lists of targets, architectures and format
// candidates.  A holder releases them on every way out of its scope.
#pragma once

#include <cstdlib>
#include <memory>
#include <utility>

#include "vof/file.h"

// Frees a block from vof_allocate and relatives, or any malloc'd block.
struct vof_heap_free {
  void operator()(const void *block) const { std::free(const_cast<void *>(block)); }
};
template <typename T>
using vof_heap_ptr = std::unique_ptr<T, vof_heap_free>;

// Heap text: a demangled name, a file name made for the caller, ...
using vof_heap_text = vof_heap_ptr<char>;

// An open file, closed without writing when the holder lets it go: an
// output that must be written goes through vof_close_checked instead.
struct vof_file_closer {
  void operator()(vof *file) const { static_cast<void>(vof_close_without_writing(file)); }
};
using vof_file_ptr = std::unique_ptr<vof, vof_file_closer>;

// Writes out a file opened for writing, then closes it.  The object is
// released exactly once whatever happens: a failed write leaves it open,
// so it is closed here without writing (keeping the write's error).  False
// when writing or closing failed; the library's error says why.  An empty
// handle has nothing to close and succeeds.
[[nodiscard]] bool vof_close_checked(vof_file_ptr file);
// Closes without writing, saying whether the close itself succeeded.
[[nodiscard]] bool vof_close_unwritten(vof_file_ptr file);

// A null-terminated list of names in one heap block; the names themselves
// belong to the library.  out() is the slot a call that hands out a list
// fills in.
template <typename Name>
class vof_name_list_of {
 public:
  vof_name_list_of() = default;
  explicit vof_name_list_of(Name *names) : names_(names) {}
  vof_name_list_of(vof_name_list_of &&other) noexcept
      : names_(std::exchange(other.names_, nullptr)) {}
  vof_name_list_of &operator=(vof_name_list_of &&other) noexcept {
    if (this != &other) reset(std::exchange(other.names_, nullptr));
    return *this;
  }
  vof_name_list_of(const vof_name_list_of &) = delete;
  vof_name_list_of &operator=(const vof_name_list_of &) = delete;
  ~vof_name_list_of() { reset(); }

  Name *get() const { return names_; }
  // Releases what is held; the call given the slot stores the new list.
  Name **out() {
    reset();
    return &names_;
  }
  void reset(Name *names = nullptr) {
    std::free(static_cast<void *>(names_));
    names_ = names;
  }

 private:
  Name *names_ = nullptr;
};
// Target and architecture names (vof_target_name_list, vof_arch_name_list).
using vof_name_list = vof_name_list_of<const char *>;
// The candidates of an ambiguous format (vof_identify_format).
using vof_matching_list = vof_name_list_of<char *>;
