// The archiver and index builder shared by `ar` and `ranlib`: the
// process-wide modifiers of one run, opening and rewriting the archive, the
// record of an output not yet finished, and the operations on members.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "vof/types.h"

// Which program the code behaves as; the build sets it per program.
enum archiver_personality : int {
  personality_by_name = -1,
  personality_ar = 0,
  personality_ranlib = 1,
};

enum class archive_operation { none, del, replace, list, print, extract, move, quick_append };

// Where a new or moved member is linked in.
enum class insert_position { by_default, after, before, end };

// Modifiers of one run, from the command line (or the script).
struct archiver_settings {
  archive_operation operation = archive_operation::none;
  bool alters_archive = false;
  // 1 build an index, -1 none, 0 keep the archive's present state.
  int index_request = 0;
  // 1 zero dates and ids, 0 real ones, -1 not decided yet.
  int deterministic = -1;
  insert_position position = insert_position::by_default;
  const char *position_name = nullptr;
  bool counted = false;
  long instance_count = 1;
  bool newer_only = false;
  bool keep_dates = false;
  bool quiet_create = false;
  bool verbose = false;
  bool full_paths = false;
  bool truncate_names = false;
  bool thin = false;
  bool script_mode = false;
  // Librarian script read from a terminal: errors do not end the run.
  bool interactive = false;
  const char *target = nullptr;
  // The plug-in named with --plugin, kept for the library's plug-in target.
  const char *plugin = nullptr;
};

extern archiver_settings ar_settings;

[[noreturn]] void archiver_main(int argc, char **argv, archiver_personality personality);

// The archive operand opened with its member chain (first_member, linked
// through next_member) read in full; null only for a missing archive in an
// interactive script.
vof *open_archive_operand(const char *archive_name, const char *first_file);
// Writes the chain to a temporary beside the archive and puts it in place.
void rewrite_archive_file(vof *archive);
int rebuild_archive_index(const char *archive_name);

// An output that exists only partly: removed by the exit handler when the
// program ends before it is finished.
void set_unfinished_output(const char *name, vof *library_output, FILE *stream);
void clear_unfinished_output();
void remove_unfinished_output();

// Files opened for the run that no archive owns (inputs appended to the
// chain, libraries of a script); closed once nothing reads them any more.
void keep_input_open(vof *file);
void close_kept_inputs();

// The target files and archives are opened with: --target, else the
// library's plug-in target when it has one, else the default.
const char *archive_open_target();

// ---------------------------------------------------------------------------
// Member operations
// ---------------------------------------------------------------------------

using member_action = void (*)(vof *member);
using name_list = std::span<char *const>;

void for_each_named_member(vof *archive, member_action action, name_list names);
vof **find_insert_position(vof **head, insert_position default_position, const char *default_name);
std::string member_name_for_archive(const char *name, const vof *archive);
void replace_members(vof *archive, name_list files, bool quick);
void delete_members(vof *archive, name_list files);
void move_members(vof *archive, name_list files);
void print_member_contents(vof *member);
void extract_member(vof *member);
void list_member(vof *member);

// Whether MEMBER has a name and it is NAME (as file names compare).
bool member_has_name(const vof *member, const char *name);
// Links FILE in at SLOT; unlinks MEMBER from the chain starting at HEAD.
void link_member_at(vof **slot, vof *file);
bool unlink_member(vof **head, vof *member);

// Emulation hooks; this system has only the default emulation.
bool emulation_parse_arg(const char *arg);
void emulation_usage(FILE *stream);
bool emulation_append(vof **slot, const char *file_name, const char *target, bool verbose,
                      bool flatten);
bool emulation_replace(vof **slot, const char *file_name, const char *target, bool verbose);

// ---------------------------------------------------------------------------
// Librarian scripts (ar -M)
// ---------------------------------------------------------------------------

int run_librarian_script();
