// The commands of librarian scripts (ar -M): one output archive written to
// a uniquely named "tmp-" file beside its final name, modules added,
// removed, replaced, listed and extracted, and SAVE putting it in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/ar.h"
#include "kitra/ar_script.h"
#include "kitra/common/file_replace.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/exit_handlers.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"
#include "libtools/tool_report.h"
#include "vof/archive.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/handle.h"

namespace {

// The archive being built and where it goes.  While SAVE closes the file,
// the temporary stays named, for the exit handler to remove on failure.
struct output_archive {
  // Owning handle of the output; null means that no archive is open, which the commands test
  // before they work on it.
  vof_file_ptr file;
  // Can be set while file is null, after SAVE has handed the handle over for closing.
  // discard_output therefore tests both fields.
  std::string temporary;
  std::string final_name;
};
output_archive output;

// Drops an unsaved output archive and its temporary file.
void discard_output() {
  // May be called at any time and repeatedly: OPEN, END, the end of the script and the exit
  // handler all come through here, and once the state is empty the call returns at once.
  if (output.file == nullptr && output.temporary.empty()) return;
  if (output.file != nullptr) {
    static_cast<void>(vof_cache_release(output.file.get()));
    output.file.reset();
  }
  // The file is deleted before its name is dropped from the pending paths, so there is no moment
  // when it exists without being known to some cleanup.
  unlink_regular_file(output.temporary.c_str());
  forget_pending_path(output.temporary.c_str());
  output = output_archive{};
}

// Exit handler: no temporary of an unsaved script archive outlives the run.
void remove_script_temporary() { discard_output(); }

// Returns in interactive mode, where the user can go on after an error; otherwise the run ends
// with status 9. Callers must still return or continue after it.
void maybe_quit() {
  if (!ar_settings.interactive) exit_with_cleanup(9);
}

void no_output_archive() {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: no open output archive\n", program_name);
  maybe_quit();
}

void cannot_open_file(const std::string &name) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: can't open file %s\n", program_name, name.c_str());
  maybe_quit();
}

// Unlike the two reports above, this one doesn't quit. DELETE calls maybe_quit itself, while
// REPLACE and EXTRACT carry on.
void cannot_find_module(const std::string &name) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: can't find module file %s\n", program_name, name.c_str());
}

vof *open_module(const std::string &name) {
  vof *file = vof_open_for_reading(name.c_str(), nullptr);
  if (file != nullptr) keep_input_open(file);
  return file;
}

// "dir/tmp-base" plus six unique characters, created empty and new: never
// an existing file or whatever a link there points to.
vof *create_temporary_output(const std::string &name, std::string *temporary) {
  // path_basename points into name, so the difference is the length of the directory part, slash
  // included. "lib/x.a" gives "lib/tmp-x.a", and the X's are then replaced in unique. On failure
  // to create the file the caller gets the plain name for its message.
  const char *base = path_basename(name.c_str());
  std::string directory(name.c_str(), static_cast<size_t>(base - name.c_str()));
  std::string plain = directory + "tmp-" + base;
  std::string unique = plain + "XXXXXX";
  int fd = make_pending_temporary(unique.data());
  if (fd < 0) {
    *temporary = plain;
    return nullptr;
  }
  // A new archive gets the mode a plain creation would give it.
  mode_t mask = umask(0);
  umask(mask);
  static_cast<void>(fchmod(fd, 0666 & ~mask));
  *temporary = unique;
  vof *file = vof_open_mode(unique.c_str(), nullptr, "w", fd);
  if (file == nullptr) remove_pending_path(unique.c_str());
  return file;
}

// Holds no state of its own: the commands share the output archive above and ar_settings. A null
// module list means the whole library in ADDLIB and DIRECTORY, and nothing to do in the other
// commands that take one.
class librarian final : public librarian_actions {
 public:
  void open(const std::string &name, bool create) override;
  void addlib(const std::string &library, const module_list *modules) override;
  void addmod(const module_list *modules) override;
  void clear() override;
  void remove(const module_list *modules) override;
  void directory(const std::string &library, const module_list *modules,
                 const std::string *output_name) override;
  void extract(const module_list *modules) override;
  void list() override;
  void replace(const module_list *modules) override;
  void save() override;
  void toggle_verbose() override { ar_settings.verbose = !ar_settings.verbose; }
  void end() override { discard_output(); }
  void prompt() override {
    if (!ar_settings.interactive) return;
    std::fputs("AR >", stdout);
    std::fflush(stdout);
  }
};

void librarian::open(const std::string &name, bool create) {
  // An earlier output that was not saved is given up here, even if opening the new one then fails.
  discard_output();
  std::string temporary;
  vof *file = create_temporary_output(name, &temporary);
  if (file == nullptr) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: Can't open output archive %s\n", program_name, temporary.c_str());
    maybe_quit();
    return;
  }
  output.file.reset(file);
  output.temporary = temporary;
  output.final_name = name;

  if (!create) {
    vof *input = vof_open_for_reading(name.c_str(), nullptr);
    const char *problem = nullptr;
    if (input == nullptr) {
      problem = "%s: Can't open input archive %s\n";
    } else {
      // The input has to stay open, as its members are only linked into the output and their
      // contents are read at SAVE.
      keep_input_open(input);
      if (!vof_identify_format(input, vof_archive, nullptr))
        problem = "%s: file %s is not an archive\n";
    }
    if (problem != nullptr) {
      // No output archive is left behind, so a later SAVE cannot put an
      // empty file in the named one's place.
      discard_output();
      std::fflush(stdout);
      std::fprintf(stderr, problem, program_name, name.c_str());
      maybe_quit();
      return;
    }
    // Linking at the tail keeps the members in the order of the input, while last is the cursor
    // that the next read continues from. With no members the head ends up null.
    vof **tail = &output.file->first_member;
    vof *last = nullptr;
    while (vof *member = vof_next_archive_member(input, last)) {
      *tail = member;
      tail = &member->next_member;
      last = member;
    }
    *tail = nullptr;
  }
  if (!vof_assign_format(output.file.get(), vof_archive)) vof_error_fatal(output.temporary.c_str());
  // The output is set up with a symbol index and as an ordinary archive, whatever the input was.
  output.file->has_symbol_map = 1;
  output.file->thin_archive = 0;
}

void librarian::addlib(const std::string &library, const module_list *modules) {
  if (output.file == nullptr) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: no output archive specified yet\n", program_name);
    maybe_quit();
    return;
  }
  vof *archive = open_archive_operand(library.c_str(), nullptr);
  if (archive == nullptr) return;
  // Its members are read from it when the output is saved.
  keep_input_open(archive);
  // Modules are moved, not copied, and each goes to the head of the output. A library a, b added
  // in front of x therefore gives b, a, x.
  vof **head = &output.file->first_member;
  if (modules == nullptr) {
    for (vof *member = archive->first_member; member != nullptr;) {
      // link_member_at overwrites next_member, so the rest of the library's chain has to be
      // remembered first.
      vof *next = member->next_member;
      link_member_at(head, member);
      member = next;
    }
    // The members now belong to the output's chain; the library must not keep a link to them.
    archive->first_member = nullptr;
    return;
  }
  for (const std::string &name : *modules) {
    bool found = false;
    // Takes every member of that name, not just the first. After a match the slot stays where it
    // is, since the following member has moved up into it.
    for (vof **slot = &archive->first_member; *slot != nullptr;) {
      vof *member = *slot;
      if (!member_has_name(member, name.c_str())) {
        slot = &member->next_member;
        continue;
      }
      *slot = member->next_member;
      link_member_at(head, member);
      found = true;
    }
    if (!found) {
      std::fflush(stdout);
      std::fprintf(stderr, "No entry %s in archive.\n", name.c_str());
    }
  }
}

void librarian::addmod(const module_list *modules) {
  if (output.file == nullptr) {
    no_output_archive();
    return;
  }
  if (modules == nullptr) return;
  for (const std::string &name : *modules) {
    vof *file = open_module(name);
    if (file == nullptr) {
      cannot_open_file(name);
      continue;
    }
    // Putting each file at the head undoes the reversal of the list. Modules written as a, b
    // arrive as b, a and end up as a, b in front of the older members.
    link_member_at(&output.file->first_member, file);
  }
}

// Empties the chain but keeps the output open, so modules can be added again and saved under the
// same name. Without an open output it does nothing, silently.
void librarian::clear() {
  if (output.file != nullptr) output.file->first_member = nullptr;
}

void librarian::remove(const module_list *modules) {
  if (output.file == nullptr) {
    no_output_archive();
    return;
  }
  if (modules == nullptr) return;
  for (const std::string &name : *modules) {
    bool found = false;
    // Removes all duplicates of the name. The slot advances only past members that stay; moving it
    // after a removal would skip the one that took the place.
    for (vof **slot = &output.file->first_member; *slot != nullptr;) {
      vof *member = *slot;
      if (member_has_name(member, name.c_str())) {
        *slot = member->next_member;
        found = true;
      } else {
        slot = &member->next_member;
      }
    }
    if (!found) {
      cannot_find_module(name);
      maybe_quit();
    }
  }
}

void librarian::replace(const module_list *modules) {
  if (output.file == nullptr) {
    no_output_archive();
    return;
  }
  if (modules == nullptr) return;
  for (const std::string &name : *modules) {
    bool found = false;
    vof **slot = &output.file->first_member;
    // Replaces every member of that name. The file is opened anew for each match, since a handle
    // has a single next_member and can't stand in two places of the chain.
    for (; *slot != nullptr; slot = &(*slot)->next_member) {
      vof *member = *slot;
      if (!member_has_name(member, name.c_str())) continue;
      found = true;
      vof *file = open_module(name);
      if (file == nullptr) {
        // In interactive mode the old member stays in place when its replacement can't be opened.
        cannot_open_file(name);
        continue;
      }
      // The new file takes over the old one's successor before the slot is turned to it. The loop
      // then steps past the new file, so it isn't replaced again.
      file->next_member = member->next_member;
      *slot = file;
    }
    if (found) continue;
    cannot_find_module(name);
    vof *file = open_module(name);
    if (file == nullptr) {
      cannot_open_file(name);
      continue;
    }
    // No member matched, so the walk has left slot at the null link at the end, and the file is
    // appended.
    link_member_at(slot, file);
  }
}

void librarian::list() {
  if (output.file == nullptr) {
    no_output_archive();
    return;
  }
  std::printf("Current open archive is %s\n", output.temporary.c_str());
  // This changes the shared setting, so verbose stays on for later commands until it is toggled.
  ar_settings.verbose = true;
  for (vof *member = output.file->first_member; member != nullptr; member = member->next_member)
    print_archive_member_line(stdout, member, true);
}

// Prints each member named in the list, or says that none is.
void for_each_listed_member(vof *archive, FILE *stream, const module_list &modules) {
  // Lines come out in the order of the list, not of the archive, and a duplicated name prints all
  // its members.
  for (const std::string &name : modules) {
    bool found = false;
    for (vof *member = archive->first_member; member != nullptr; member = member->next_member) {
      if (!member_has_name(member, name.c_str())) continue;
      print_archive_member_line(stream, member, ar_settings.verbose);
      found = true;
    }
    if (!found) {
      std::fflush(stdout);
      std::fprintf(stderr, "No entry %s in archive.\n", name.c_str());
    }
  }
}

void librarian::directory(const std::string &library, const module_list *modules,
                          const std::string *output_name) {
  // Opened only for this listing and released on return; the output archive is neither needed nor
  // changed.
  vof_file_ptr archive(open_archive_operand(library.c_str(), nullptr));
  if (archive == nullptr) return;
  // A listing file, like every output, appears whole or not at all.
  FILE *stream = stdout;
  std::string temporary;
  if (output_name != nullptr) {
    vof_heap_text name(make_temp_output_file(output_name->c_str()));
    FILE *opened = name != nullptr ? std::fopen(name.get(), "w") : nullptr;
    if (opened != nullptr) {
      temporary = name.get();
      stream = opened;
      set_unfinished_output(name.get(), nullptr, opened);
    } else {
      // If the listing file can't be opened, stream is still stdout, so the listing is printed
      // there after the message.
      if (name != nullptr) remove_pending_path(name.get());
      std::fflush(stdout);
      std::fprintf(stderr, "Can't open file %s\n", output_name->c_str());
    }
  }
  if (modules == nullptr) {
    for (vof *member = archive->first_member; member != nullptr; member = member->next_member)
      print_archive_member_line(stream, member, ar_settings.verbose);
  } else {
    for_each_listed_member(archive.get(), stream, *modules);
  }
  archive.reset();
  if (stream == stdout) return;
  // The name stays registered until the file is in place, but the stream is withdrawn first
  // because fclose invalidates it.
  set_unfinished_output(temporary.c_str(), nullptr, nullptr);
  if (std::fclose(stream) != 0) tool_fatal("%s: %s", output_name->c_str(), std::strerror(errno));
  if (replace_output_file(temporary.c_str(), output_name->c_str(), false) != 0) {
    clear_unfinished_output();
    maybe_quit();
    return;
  }
  clear_unfinished_output();
}

void librarian::extract(const module_list *modules) {
  if (output.file == nullptr) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: no open archive\n", program_name);
    maybe_quit();
    return;
  }
  if (modules == nullptr) return;
  for (const std::string &name : *modules) {
    // Searches the chain being built, so modules added since the last SAVE can be extracted too.
    // Only the first member of a name is taken.
    vof *member = output.file->first_member;
    while (member != nullptr && !member_has_name(member, name.c_str()))
      member = member->next_member;
    if (member != nullptr)
      extract_member(member);
    else
      cannot_find_module(name);
  }
}

void librarian::save() {
  if (output.file == nullptr) {
    no_output_archive();
    return;
  }
  // Both names are copied because output is emptied before the temporary is moved into place.
  std::string temporary = output.temporary;
  std::string final_name = output.final_name;
  if (ar_settings.deterministic == 1) output.file->flags |= DETERMINISTIC;
  // Written and released here whatever happens; on failure the exit
  // handler still removes the temporary.
  if (!vof_close_checked(std::move(output.file))) vof_error_fatal(final_name.c_str());
  // Once the archive is closed, discard_output must no longer find the temporary's name. With
  // output empty, later commands report that no archive is open until the next OPEN or CREATE.
  output = output_archive{};
  if (replace_output_file(temporary.c_str(), final_name.c_str(), false) != 0) maybe_quit();
}

}  // namespace

int run_librarian_script() {
  // Registered before the first command runs, so that an exit in the middle of a script also
  // removes the temporary.
  if (add_exit_handler(remove_script_temporary) != 0) tool_fatal("memory exhausted");
  librarian actions;
  script_scanner scanner(stdin, stdout);
  int result = parse_librarian_script(scanner, actions, stdout);
  // A script that ends without SAVE leaves no temporary behind.
  discard_output();
  return result;
}
