// The archiver's operations on an archive's member chain: which members a
// command-line name selects, the name a file is stored under, where a new
// member is linked in, and delete, move, replace, append, list, print and
// extract, with the default emulation hooks through which files come in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "kitra/ar.h"
#include "kitra/common/file_replace.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"
#include "libmoru/written_file.h"
#include "libtools/tool_report.h"
#include "vof/archive.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/target.h"

namespace {

// Upper bound for one read and one write in copy_member, so memory use doesn't grow with the size
// of a member.
constexpr size_t kCopyBlock = 8192;

// A table of hooks in which a null entry is permitted: the emulation_ wrappers test the pointer
// before calling, and a null one answers false or prints nothing. The answers of append and
// replace matter, because replace_members rewrites the archive only if the chain gained something
// or an index was asked for.
struct archiver_emulation {
  bool (*parse_arg)(const char *arg);
  void (*usage)(FILE *stream);
  bool (*append)(vof **slot, const char *file_name, const char *target, bool verbose, bool flatten);
  bool (*replace)(vof **slot, const char *file_name, const char *target, bool verbose);
};

bool default_emulation_parse_arg(const char *) { return false; }

void default_emulation_usage(FILE *stream) {
  std::fputs(" emulation options: \n", stream);
  std::fputs("  No emulation specific options\n", stream);
}

// Opens a file that is about to be linked into a chain. A chain links handles and copies no bytes,
// so the handle is handed to keep_input_open rather than closed by the caller.
vof *open_input_file(const char *file_name, const char *target) {
  vof *file = vof_open_for_reading(file_name, target);
  if (file == nullptr) vof_error_fatal(file_name);
  keep_input_open(file);
  return file;
}

// Appends FILE at *SLOT, or with FLATTEN the members of an archive in its
// place; *SLOT moves past what was added.
bool append_file_or_members(vof ***slot, vof *file, bool verbose, bool flatten) {
  // With flatten set, the recursion also unpacks an archive inside an archive, down to members
  // that are not archives themselves. An empty archive adds nothing and yields false, so it
  // doesn't count as a change.
  if (flatten && vof_test_format(file, vof_archive)) {
    bool added = false;
    for (vof *member = vof_next_archive_member(file, nullptr); member != nullptr;
         member = vof_next_archive_member(file, member)) {
      if (append_file_or_members(slot, member, verbose, flatten)) added = true;
    }
    // A null member ends the loop both at the end of the archive and on a read failure. Only the
    // last error tells them apart, and anything but the normal end is fatal.
    if (vof_last_error() != vof_error_no_more_archived_files) vof_error_fatal(file->file_name);
    return added;
  }
  if (verbose) std::printf("a - %s\n", file->file_name);
  // Linking at the slot and then stepping to this file's own next_member keeps several additions
  // in order: x and then y placed after a gives a, x, y. Without the step, y would land before x.
  link_member_at(*slot, file);
  *slot = &file->next_member;
  return true;
}

// The slot is passed by value, so its advance stays local. A caller adding another file has to
// look up the position again, as replace_members does.
bool default_emulation_append(vof **slot, const char *file_name, const char *target, bool verbose,
                              bool flatten) {
  vof *file = open_input_file(file_name, target);
  return append_file_or_members(&slot, file, verbose, flatten);
}

bool default_emulation_replace(vof **slot, const char *file_name, const char *target,
                               bool verbose) {
  vof *file = open_input_file(file_name, target);
  if (verbose) std::printf("r - %s\n", file_name);
  link_member_at(slot, file);
  return true;
}

const archiver_emulation default_emulation = {
    default_emulation_parse_arg,
    default_emulation_usage,
    default_emulation_append,
    default_emulation_replace,
};

const archiver_emulation *emulation = &default_emulation;

// Names the file to blame in an error: the containing archive if it has a name, otherwise the
// member itself.
const char *archive_name_of(const vof *member) {
  const vof *archive = member->containing_archive;
  return archive != nullptr && archive->file_name != nullptr ? archive->file_name
                                                             : member->file_name;
}

void stat_member_or_die(vof *member, struct stat *status) {
  if (vof_stat_member(member, status) != 0)
    tool_fatal("internal stat error on %s", member->file_name);
}

// Reads the member from its start in blocks, handing each to WRITE.
template <typename Write>
void copy_member(vof *member, uint64_t size, Write write) {
  // A member may have been read before, so the position is set back to its start first. For a size
  // of 20000 the blocks are 8192, 8192 and 3616 bytes; a size of 0 calls write not at all. A short
  // read is fatal, since the size was promised by the member's status.
  if (vof_set_file_position(member, 0, SEEK_SET) != 0)
    tool_fatal("%s is not a valid archive", archive_name_of(member));
  std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
  while (size > 0) {
    size_t chunk = size < kCopyBlock ? static_cast<size_t>(size) : kCopyBlock;
    if (vof_read_bytes(buffer.get(), static_cast<int64_t>(chunk), member) !=
        static_cast<int64_t>(chunk))
      tool_fatal("%s is not a valid archive", archive_name_of(member));
    write(buffer.get(), chunk);
    size -= chunk;
  }
}

// The matching member of a name: the instance-count-th in counted mode,
// else the first; null when there is none.
vof **find_named_member(vof **head, const std::string &name) {
  // Returns the link that points at the member rather than the member, so the caller can unlink it
  // without a second walk. In counted mode with an instance count of 2, the first match raises
  // seen to 1 and is passed over, and the second is returned.
  long seen = 0;
  for (vof **slot = head; *slot != nullptr; slot = &(*slot)->next_member) {
    if (!member_has_name(*slot, name.c_str())) continue;
    if (!ar_settings.counted || ++seen == ar_settings.instance_count) return slot;
  }
  return nullptr;
}

bool read_from_archive(const vof *member) { return member->member_record != nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// Emulation hooks
// ---------------------------------------------------------------------------

bool emulation_parse_arg(const char *arg) {
  return emulation->parse_arg != nullptr && emulation->parse_arg(arg);
}

void emulation_usage(FILE *stream) {
  if (emulation->usage != nullptr) emulation->usage(stream);
}

bool emulation_append(vof **slot, const char *file_name, const char *target, bool verbose,
                      bool flatten) {
  return emulation->append != nullptr &&
         emulation->append(slot, file_name, target, verbose, flatten);
}

bool emulation_replace(vof **slot, const char *file_name, const char *target, bool verbose) {
  return emulation->replace != nullptr && emulation->replace(slot, file_name, target, verbose);
}

// ---------------------------------------------------------------------------
// Names and positions
// ---------------------------------------------------------------------------

std::string member_name_for_archive(const char *name, const vof *archive) {
  // Lookup and storage have to shorten names the same way, or a file would not match its own
  // member. Without full paths "dir/foo.o" becomes "foo.o"; with truncation and a limit of 15,
  // "extraordinarily.o" becomes "extraordinarily". A limit of 0 means none, and a null archive
  // skips truncation.
  std::string stored = ar_settings.full_paths ? name : path_basename(name);
  if (ar_settings.truncate_names && archive != nullptr) {
    size_t max = archive->vector->member_name_max;
    if (max > 0 && stored.size() > max) stored.resize(max);
  }
  return stored;
}

// A member without a name matches nothing. The comparison goes through file_name_compare and takes
// both names as they stand, so a path must first be reduced by member_name_for_archive where that
// is wanted.
bool member_has_name(const vof *member, const char *name) {
  return member->file_name != nullptr && file_name_compare(member->file_name, name) == 0;
}

// Overwrites the file's next_member, so a file still in another chain must be unlinked, or its
// successor saved, before the call. The slot may be the head, a link in the middle or the null
// link at the end.
void link_member_at(vof **slot, vof *file) {
  file->next_member = *slot;
  *slot = file;
}

// Looks for this very handle, not for its name, so a duplicate of the same name stays. The member
// is only taken out of the chain, not released, and its link is cleared so that it no longer leads
// back into the chain.
bool unlink_member(vof **head, vof *member) {
  for (vof **slot = head; *slot != nullptr; slot = &(*slot)->next_member) {
    if (*slot == member) {
      *slot = member->next_member;
      member->next_member = nullptr;
      return true;
    }
  }
  return false;
}

// A position given on the command line replaces both defaults, the place and the name. In a chain
// a, b, c, "before b" returns the link that points at b, and "after b" returns b's own link to c.
// When the name is null or matches no member, the result is the null link at the end. The slot
// goes stale once the chain around it changes, so it should be used at once.
vof **find_insert_position(vof **head, insert_position default_position, const char *default_name) {
  insert_position position = default_position;
  const char *name = default_name;
  if (ar_settings.position != insert_position::by_default) {
    position = ar_settings.position;
    name = ar_settings.position_name;
  }
  vof **slot = head;
  if (position != insert_position::end && name != nullptr) {
    for (; *slot != nullptr; slot = &(*slot)->next_member) {
      if (!member_has_name(*slot, name)) continue;
      return position == insert_position::after ? &(*slot)->next_member : slot;
    }
    return slot;
  }
  while (*slot != nullptr) slot = &(*slot)->next_member;
  return slot;
}

// ---------------------------------------------------------------------------
// Selection and the read-only operations
// ---------------------------------------------------------------------------

void for_each_named_member(vof *archive, member_action action, name_list names) {
  // Without names the action runs on the whole chain. The next link is read after the action
  // returns, so an action must leave the member linked and alive.
  if (names.empty()) {
    for (vof *member = archive->first_member; member != nullptr; member = member->next_member)
      action(member);
    return;
  }
  // A member already taken by an earlier name is skipped. With two members called a.o, giving a.o
  // twice therefore selects the first and then the second, while giving it once selects just the
  // first.
  std::unordered_set<const vof *> matched;
  for (const char *name : names) {
    std::string wanted = member_name_for_archive(name, archive);
    long seen = 0;
    bool taken = false;
    for (vof *member = archive->first_member; member != nullptr; member = member->next_member) {
      if (matched.count(member) != 0) continue;
      if (member->file_name == nullptr) {
        // Some formats name a member only once its status is read.
        struct stat status;
        static_cast<void>(vof_stat_member(member, &status));
        continue;
      }
      // Names in a thin archive are reduced like the wanted name before comparing; in an ordinary
      // archive the stored name is compared unchanged.
      std::string member_name = archive->thin_archive
                                    ? member_name_for_archive(member->file_name, archive)
                                    : std::string(member->file_name);
      if (file_name_compare(member_name.c_str(), wanted.c_str()) != 0) continue;
      if (ar_settings.counted && ++seen != ar_settings.instance_count) continue;
      action(member);
      matched.insert(member);
      taken = true;
      break;
    }
    if (!taken) {
      // Flushing stdout first keeps the message behind the output of the members already handled
      // when both streams go to the same place. An unmatched name doesn't stop the remaining ones.
      std::fflush(stdout);
      std::fprintf(stderr, "no entry %s in archive\n", name);
    }
  }
}

void list_member(vof *member) { print_archive_member_line(stdout, member, ar_settings.verbose); }

void print_member_contents(vof *member) {
  struct stat status;
  stat_member_or_die(member, &status);
  if (ar_settings.verbose) std::printf("\n<%s>\n\n", member->file_name);
  std::fflush(stdout);
  copy_member(member, static_cast<uint64_t>(status.st_size), [](const char *data, size_t size) {
    if (std::fwrite(data, 1, size, stdout) != size) tool_fatal("stdout: %s", std::strerror(errno));
  });
}

void extract_member(vof *member) {
  const char *name = member->file_name;
  // The name is checked before anything is opened. A rejected one is reported and this member
  // skipped, with no output file created.
  if (!safe_archive_member_path(name)) {
    tool_error("illegal pathname found in archive member: %s", name);
    return;
  }
  struct stat status;
  stat_member_or_die(member, &status);
  if (ar_settings.verbose) std::printf("x - %s\n", name);

  // The member goes to a temporary beside its name and takes the name only
  // when whole, so a failure never leaves a file cut short in its place.
  // A device or FIFO of that name keeps its node and takes the bytes itself.
  bool in_place = written_in_place(name);
  // One owner serves both cases, since both strings are released with free: a copy of the real
  // name when writing in place, otherwise the template that is turned into the temporary's name.
  std::unique_ptr<char, decltype(&std::free)> temporary(
      in_place ? checked_strdup(name) : temp_name_template(name), &std::free);
  FILE *out = nullptr;
  auto open_output = [&] {
    if (out != nullptr) return;
    int fd = in_place ? open(name, O_WRONLY | O_CLOEXEC) : make_pending_temporary(temporary.get());
    out = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (out == nullptr) {
      // The calls below may change errno, so the value that explains the failure is kept for
      // perror. A valid descriptor here means that fdopen failed, and the descriptor must then be
      // closed by hand.
      int saved = errno;
      if (fd >= 0) {
        close(fd);
        if (!in_place) remove_pending_path(temporary.get());
      }
      std::fflush(stdout);
      errno = saved;
      std::perror(name);
      exit_with_cleanup(1);
    }
    // From here until the registration is cleared, a fatal exit knows of the half-written
    // temporary and its stream. An in-place target isn't registered, as it existed before.
    if (!in_place) set_unfinished_output(temporary.get(), nullptr, out);
  };
  open_output();
  copy_member(member, static_cast<uint64_t>(status.st_size), [&](const char *data, size_t size) {
    if (std::fwrite(data, 1, size, out) != size) tool_fatal("%s: %s", name, std::strerror(errno));
  });
  // No set-user-id, set-group-id or sticky bit comes from an archive.
  bool ok = in_place || fchmod(fileno(out), status.st_mode & 0777) == 0;
  // The flush stands left of && so that it runs even if setting the mode failed. The mode above
  // keeps the nine permission bits: 04755 becomes 0755.
  ok = std::fflush(out) == 0 && ok;
  if (!ok) tool_fatal("%s: %s", name, std::strerror(errno));
  // The stream is taken out of the registration before fclose, because its pointer is invalid
  // afterwards; the temporary's name stays registered until the rename is through.
  if (!in_place) set_unfinished_output(temporary.get(), nullptr, nullptr);
  if (std::fclose(out) != 0) tool_fatal("%s: %s", name, std::strerror(errno));
  if (!in_place && rename(temporary.get(), name) != 0)
    tool_fatal("%s: %s", name, std::strerror(errno));
  if (!in_place) forget_pending_path(temporary.get());
  clear_unfinished_output();
  // Times are set last, since writing to the file would change them again. The member's
  // modification time serves for both times.
  if (ar_settings.keep_dates && !in_place) {
    status.st_atime = status.st_mtime;
    copy_file_times(name, &status);
  }
}

// ---------------------------------------------------------------------------
// Operations that change the chain
// ---------------------------------------------------------------------------

void delete_members(vof *archive, name_list files) {
  bool changed = false;
  for (const char *file : files) {
    // This name stands for the symbol index and not for a member, so it is compared as typed,
    // before any shortening, and never searched for in the chain.
    if (std::strcmp(file, "__.SYMDEF") == 0) {
      // Dropping the index is a change of its own when there was one.
      if (archive->has_symbol_map) changed = true;
      archive->has_symbol_map = 0;
      ar_settings.index_request = -1;
      continue;
    }
    // The search starts at the head for every name. As the deleted member is already unlinked,
    // repeating a name removes the next duplicate.
    vof **slot = find_named_member(&archive->first_member, member_name_for_archive(file, archive));
    if (slot != nullptr) {
      vof *member = *slot;
      *slot = member->next_member;
      member->next_member = nullptr;
      changed = true;
      if (ar_settings.verbose) std::printf("d - %s\n", file);
    } else if (ar_settings.verbose) {
      std::printf("No member named `%s'\n", file);
    }
  }
  // Names that match nothing leave the archive file untouched.
  if (changed)
    rewrite_archive_file(archive);
  else
    clear_unfinished_output();
}

void move_members(vof *archive, name_list files) {
  if (files.empty()) {
    clear_unfinished_output();
    return;
  }
  // Members move one at a time, and a later name sees the result of the earlier moves. By default
  // a, b, c with the names a and b becomes b, c, a and then c, a, b.
  for (const char *file : files) {
    std::string wanted = member_name_for_archive(file, archive);
    vof *found = nullptr;
    for (vof *member = archive->first_member; member != nullptr; member = member->next_member) {
      if (member_has_name(member, wanted.c_str())) {
        found = member;
        break;
      }
    }
    // A missing name is fatal before the archive is written, so moves already made in memory don't
    // reach the disk.
    if (found == nullptr) tool_fatal("no entry %s in archive %s!", file, archive->file_name);
    // The member has to leave the chain before the position is looked up: a slot found earlier
    // could be the member's own link, and linking it there would make it point to itself.
    unlink_member(&archive->first_member, found);
    link_member_at(find_insert_position(&archive->first_member, insert_position::end, nullptr),
                   found);
    if (ar_settings.verbose) std::printf("m - %s\n", file);
  }
  rewrite_archive_file(archive);
}

namespace {

// Whether the file on disk is newer than the member (u); a missing file
// is skipped like an older one.
bool file_is_newer(const char *file, vof *member) {
  struct stat file_status;
  if (stat(file, &file_status) != 0) {
    if (errno == ENOENT) return false;
    vof_set_error(vof_error_system_call);
    vof_error_fatal(file);
  }
  struct stat member_status;
  if (vof_stat_member(member, &member_status) != 0)
    tool_fatal("internal stat error on %s", member->file_name);
  // Strictly newer, in whole seconds: a file with the same time as the member doesn't replace it.
  return file_status.st_mtime > member_status.st_mtime;
}

}  // namespace

void replace_members(vof *archive, name_list files, bool quick) {
  vof **head = &archive->first_member;
  bool changed = false;
  const char *target = archive_open_target();
  for (const char *file : files) {
    bool handled = false;
    if (!quick) {
      std::string wanted = member_name_for_archive(file, archive);
      for (vof *member = *head; member != nullptr; member = member->next_member) {
        // Members without a member_record are no candidates for replacement. If nothing else
        // matches, the file is appended.
        if (!read_from_archive(member) || member->file_name == nullptr) continue;
        std::string member_name = member_name_for_archive(member->file_name, archive);
        if (file_name_compare(member_name.c_str(), wanted.c_str()) != 0) continue;
        // Set before the date test on purpose: a file that is not newer leaves its member alone
        // and must not be appended as a second copy.
        handled = true;
        if (ar_settings.newer_only && !file_is_newer(file, member)) break;
        // The new file is linked while the old member is still in place, because the old member's
        // name marks the default position. Replacing b in a, b, c gives a, b, new b, c, and
        // unlinking then leaves a, new b, c. The loop ends right after, so it doesn't continue
        // from an unlinked member.
        vof **slot = find_insert_position(head, insert_position::after, member->file_name);
        if (emulation_replace(slot, file, target, ar_settings.verbose)) {
          unlink_member(head, member);
          changed = true;
        }
        break;
      }
    }
    if (handled) continue;
    // Reached in quick mode without any search, or when no member matched. The thin setting is
    // passed as flatten, so an archive added to a thin archive contributes its members.
    if (emulation_append(find_insert_position(head, insert_position::end, nullptr), file, target,
                         ar_settings.verbose, ar_settings.thin))
      changed = true;
  }
  // An index asked for is a change even when no member is (ar rs lib.a).
  if (changed || ar_settings.index_request == 1)
    rewrite_archive_file(archive);
  else
    clear_unfinished_output();
}
