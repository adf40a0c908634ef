// The generic section-contents slots: reading a section's bytes from the file
// (bounded by the section and, for an archive member, by the member), writing
// them, and the window slot no format here supports.
#include <cstdio>

#include "vof/core/libvof.h"

// Moves section bytes between a caller's buffer and the file. Both directions turn an offset
// within the section into a file position, seek there, and succeed only when the whole count is
// transferred. A zero count returns before the seek, so it leaves the file position alone. The
// read settles every range check before it seeks, so a refused request does not move the position
// either.
bool _vof_generic_get_section_contents(vof *file, vof_section *section, void *buffer,
                                       file_ptr offset, vof_size_type count) {
  if (count == 0) return true;
  if (section->compress_status != COMPRESS_NONE) {
    _vof_report_error("%pB: unable to get decompressed section %pA", file, section);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // A nonzero raw_size takes precedence unless the file is open only for writing: with size 0x100
  // and raw_size 0x80, a read ending at 0x90 is refused.
  vof_size_type limit = (file->direction == write_direction || section->raw_size == 0)
                            ? section->size
                            : section->raw_size;
  vof_size_type start = static_cast<vof_size_type>(offset);
  vof_size_type end;
  // The sign is tested on offset itself, since the cast to start turns a negative value into a
  // huge one.
  if (offset < 0 || section->file_offset < 0 || __builtin_add_overflow(start, count, &end) ||
      end > limit) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (file->containing_archive && !file->containing_archive->thin_archive && file->member_record) {
    // The section's end must also lie inside the member: file_offset 0x200 and end 0x40 need a
    // member of at least 0x240 bytes.
    vof_size_type member_size = vof_effective_file_size(file);
    vof_size_type file_end;
    if (section->file_offset < 0 ||
        __builtin_add_overflow(static_cast<vof_size_type>(section->file_offset), end, &file_end) ||
        member_size < file_end) {
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
  }
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, static_cast<int64_t>(count), file) == static_cast<int64_t>(count);
}

bool _vof_generic_set_section_contents(vof *file, vof_section *section, const void *buffer,
                                       file_ptr offset, vof_size_type count) {
  if (count == 0) return true;
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  return vof_write_bytes(buffer, static_cast<int64_t>(count), file) == static_cast<int64_t>(count);
}

bool _vof_generic_get_section_contents_in_window(vof *, vof_section *, vof_window *, file_ptr,
                                                 vof_size_type) {
  VOF_ABORT("_vof_generic_get_section_contents_in_window");
}
