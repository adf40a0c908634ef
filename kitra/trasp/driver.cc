// The copy driver: opens one input, tells an archive from an object or a
// core file, opens the output in the right format and copies the object, or
// rebuilds the archive member by member in a temporary directory.  Failures
// are reported and recorded in exit_status so the stripper goes on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/common/file_replace.h"
#include "kitra/trasp/trasp.h"
#include "libmoru/signal_cleanup.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/archive.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"

namespace {

constexpr size_t kCopyPiece = 8192;

void set_compression_flags(vof *input) {
  switch (settings.debug_section_mode) {
    case debug_sections_kind::compress:
    case debug_sections_kind::compress_zlib:
    case debug_sections_kind::compress_zlib_gabi:
      input->flags |= COMPRESS | COMPRESS_ELF_HEADER;
      break;
    case debug_sections_kind::compress_zlib_tolk:
      input->flags |= COMPRESS;
      break;
    case debug_sections_kind::decompress:
      input->flags |= DECOMPRESS;
      break;
    case debug_sections_kind::nothing:
      break;
  }
}

// The output is written into the temporary but carries the destination's
// name, which formats such as S-records write into the file and every
// report names.
vof_file_ptr open_output(const char *temporary, const char *output_name, const char *target) {
  int fd = open(temporary, O_WRONLY | O_TRUNC | O_CLOEXEC);
  vof_file_ptr output(fd >= 0 ? vof_open_mode(output_name, target, "w", fd) : nullptr);
  if (fd < 0) vof_set_error(vof_error_system_call);
  return output;
}

// One object (or core file) into a new output file.
void copy_one_object(vof_file_ptr input, const char *temporary, const char *output_name,
                     const char *output_target, const vof_arch_info *binary_architecture) {
  const char *target = output_target != nullptr ? output_target : vof_vector_name(input.get());
  vof_file_ptr output(open_output(temporary, output_name, target));
  if (output == nullptr) {
    vof_error_message(output_name, nullptr, nullptr, nullptr);
    exit_status = 1;
    return;
  }
  if (!copy_single_object(input.get(), output.get(), binary_architecture)) exit_status = 1;
  output_is_executable = (vof_file_flags(output.get()) & EXEC_P) != 0;
  // A failed copy writes nothing of what it built.
  bool closed = exit_status == 0 ? vof_close_checked(std::move(output))
                                 : vof_close_unwritten(std::move(output));
  if (!closed) {
    exit_status = 1;
    vof_error_message(output_name, nullptr, nullptr, nullptr);
  }
  std::string input_name = vof_file_name(input.get());
  if (!vof_close_checked(std::move(input))) {
    exit_status = 1;
    vof_error_message(input_name.c_str(), nullptr, nullptr, nullptr);
  }
}

// What the archive copy leaves behind to remove: member files (with their
// reopened file objects) and the directories made for duplicate names.
struct temp_entry {
  std::string path;
  vof_file_ptr file;
  bool is_directory = false;
};

// Copies a member the library cannot read as an object byte for byte;
// false drops it.
bool copy_raw_member(vof *member, vof *output, const std::string &path) {
  struct stat status;
  if (vof_stat_member(member, &status) != 0) {
    vof_error_message(nullptr, member, nullptr, nullptr);
    return false;
  }
  if (status.st_size < 0) {
    tool_error("stat returns negative size for `%s'", vof_get_archive_filename(member));
    return false;
  }
  if (vof_set_file_position(member, 0, SEEK_SET) != 0) {
    vof_error_report(vof_get_archive_filename(member));
    return false;
  }
  if (settings.verbose)
    std::printf("copy from `%s' [unknown] to `%s' [unknown]\n", vof_get_archive_filename(member),
                path.c_str());
  std::vector<uint8_t> piece(kCopyPiece);
  int64_t left = status.st_size;
  while (left > 0) {
    int64_t want = left < int64_t(kCopyPiece) ? left : int64_t(kCopyPiece);
    if (vof_read_bytes(piece.data(), want, member) != want) {
      vof_error_message(nullptr, member, nullptr, nullptr);
      return false;
    }
    if (vof_write_bytes(piece.data(), want, output) != want) {
      vof_error_message(nullptr, output, nullptr, nullptr);
      return false;
    }
    left -= want;
  }
  // The copy must be readable when the archive is written from it.
  chmod(path.c_str(), (status.st_mode & 07777) | S_IRUSR);
  return true;
}

// Both archives are closed before this returns; one that a failure leaves
// behind is closed without writing.
void copy_archive_members(vof_file_ptr input, vof_file_ptr output, const char *output_target,
                          bool force_target, const vof_arch_info *binary_architecture) {
  vof_heap_text dir_c(make_temp_output_dir(output->file_name));
  if (dir_c == nullptr)
    tool_fatal("cannot create tempdir for archive copying (error: %s)", std::strerror(errno));
  std::string dir = dir_c.get();
  remember_unfinished_output(dir);

  output->has_symbol_map = input->has_symbol_map && settings.strip_mode != strip_kind::all;
  output->thin_archive = input->thin_archive;
  if (settings.deterministic == 1) output->flags |= DETERMINISTIC;

  std::vector<temp_entry> entries;
  vof *first_copy = nullptr;
  vof **tail = &first_copy;
  bool close_archives = true;
  vof *member = vof_next_archive_member(input.get(), nullptr);
  if (!vof_assign_format(output.get(), vof_archive)) {
    exit_status = 1;
    vof_error_message(nullptr, output.get(), nullptr, nullptr);
    member = nullptr;
    close_archives = false;
  }
  while (exit_status == 0 && member != nullptr) {
    if (!safe_archive_member_path(member->file_name)) {
      tool_error("illegal pathname found in archive member: %s", member->file_name);
      exit_status = 1;
      close_archives = false;
      break;
    }
    std::string path = dir + "/" + member->file_name;
    struct stat exists;
    if (stat(path.c_str(), &exists) == 0) {
      vof_heap_text sub(make_temp_output_dir(path.c_str()));
      if (sub == nullptr) {
        tool_error("cannot create tempdir for archive copying (error: %s)", std::strerror(errno));
        exit_status = 1;
        close_archives = false;
        break;
      }
      entries.push_back({sub.get(), nullptr, true});
      path = std::string(sub.get()) + "/" + member->file_name;
    }
    struct stat member_times;
    bool have_times = false;
    if (settings.preserve_dates) {
      have_times = vof_stat_member(member, &member_times) == 0;
      if (!have_times) tool_error("internal stat error on %s", member->file_name);
    }
    // A name new in the run's own directory: remembered before it is made.
    entries.push_back({path, nullptr, false});
    remember_pending_path(path.c_str());
    bool is_object = vof_test_format(member, vof_object);
    if (!is_object)
      vof_error_message(nullptr, member, nullptr, "Unable to recognise the format of file");
    const char *target = force_target || !is_object ? output_target : vof_vector_name(member);
    vof_file_ptr copy(vof_openw(path.c_str(), target));
    if (copy == nullptr) {
      vof_error_message(path.c_str(), nullptr, nullptr, nullptr);
      exit_status = 1;
      close_archives = false;
      break;
    }
    bool copied = false, dropped = false;
    if (is_object) {
      if (copy_single_object(member, copy.get(), binary_architecture)) {
        if (!vof_close_checked(std::move(copy))) {
          vof_error_message(path.c_str(), nullptr, nullptr, nullptr);
          exit_status = 1;
        }
        copied = true;
      } else if (vof_arch_of(member) != vof_arch_unknown) {
        copy.reset();
        dropped = true;
      } else {
        is_object = false;
        exit_status = 0;
      }
    }
    if (!is_object) {
      if (copy_raw_member(member, copy.get(), path)) {
        copied = true;
      } else {
        dropped = true;
      }
      if (!vof_close_unwritten(std::move(copy))) {
        vof_error_message(path.c_str(), nullptr, nullptr, nullptr);
        exit_status = 1;
      }
    }
    if (dropped || !copied) {
      unlink(path.c_str());
      exit_status = 1;
      break;
    }
    if (have_times) copy_file_times(path.c_str(), &member_times);
    vof *reopened = vof_open_for_reading(path.c_str(), output_target);
    if (reopened == nullptr) {
      vof_error_message(path.c_str(), nullptr, nullptr, nullptr);
      exit_status = 1;
      break;
    }
    entries.back().file.reset(reopened);
    *tail = reopened;
    tail = &reopened->next_member;
    member = vof_next_archive_member(input.get(), member);
  }
  *tail = nullptr;

  if (close_archives) {
    std::string output_name = vof_file_name(output.get());
    if (!vof_set_archive_first_member(output.get(), first_copy) ||
        !(exit_status == 0 ? vof_close_checked(std::move(output))
                           : vof_close_unwritten(std::move(output)))) {
      exit_status = 1;
      vof_error_message(output_name.c_str(), nullptr, nullptr, nullptr);
    }
    std::string input_name = vof_file_name(input.get());
    if (!vof_close_checked(std::move(input))) {
      exit_status = 1;
      vof_error_message(input_name.c_str(), nullptr, nullptr, nullptr);
    }
  }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    it->file.reset();
    if (it->is_directory)
      rmdir(it->path.c_str());
    else
      unlink(it->path.c_str());
    forget_pending_path(it->path.c_str());
  }
  rmdir(dir.c_str());
  forget_pending_path(dir.c_str());
  forget_unfinished_output(dir);
}

}  // namespace

bool output_is_executable = false;

void copy_input_file(const char *input_name, const char *temporary, const char *output_name,
                     const char *input_target, const char *output_target,
                     const vof_arch_info *binary_architecture) {
  off_t size = checked_file_size(input_name);
  if (size < 1) {
    if (size == 0) tool_error("error: the input file '%s' is empty", input_name);
    exit_status = 1;
    return;
  }
  vof_file_ptr input(vof_open_for_reading(input_name, input_target));
  if (input == nullptr) {
    vof_error_message(input_name, nullptr, nullptr, nullptr);
    exit_status = 1;
    return;
  }
  set_compression_flags(input.get());

  if (vof_test_format(input.get(), vof_archive)) {
    // A thin archive names its members' files: a copy would have to name
    // copies of them, which the temporary directory does not keep.
    if (vof_is_thin_archive(input.get())) {
      tool_error("%s: cannot copy or strip a thin archive; use its member files instead",
                 input_name);
      exit_status = 1;
      return;
    }
    bool force = output_target != nullptr;
    const char *target = force ? output_target : vof_vector_name(input.get());
    vof_file_ptr output(open_output(temporary, output_name, target));
    if (output == nullptr) {
      vof_error_message(output_name, nullptr, nullptr, nullptr);
      exit_status = 1;
      return;
    }
    copy_archive_members(std::move(input), std::move(output), target, force, binary_architecture);
    return;
  }

  vof_matching_list object_matches;
  if (vof_identify_format(input.get(), vof_object, object_matches.out())) {
    copy_one_object(std::move(input), temporary, output_name, output_target, binary_architecture);
    return;
  }
  vof_error_code object_error = vof_last_error();
  vof_matching_list core_matches;
  if (vof_identify_format(input.get(), vof_core, core_matches.out())) {
    copy_one_object(std::move(input), temporary, output_name, output_target, binary_architecture);
    return;
  }
  vof_error_code core_error = vof_last_error();
  if (object_error != core_error) vof_set_error(object_error);
  vof_error_message(input_name, nullptr, nullptr, nullptr);
  if (object_error == vof_error_file_ambiguously_recognized)
    print_matching_formats(object_matches.get());
  if (core_error == vof_error_file_ambiguously_recognized)
    print_matching_formats(core_matches.get());
  exit_status = 1;
}
