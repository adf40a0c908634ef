// The input files: loaded in statement order, and a file no object format
// takes is read as a script.
#include "ld/lang/inputs.h"

#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/heap_ahead.h"
#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/plugin.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/search.h"
#include "vof/archive.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"
#include "vof/target.h"

// Puts a loaded file on two lists: its statement on the chain of loaded files, and the file itself
// on the link's inputs, which are threaded through `link_slot`. The file also gets a pointer back
// to its statement. A file may be registered only once.
void register_loaded_file(input_statement *entry) {
  *the_link().statements->loaded_file_chain.tail = entry;
  // The tail is the address of the last `next_loaded` field, so appending needs no walk and no
  // special case for an empty chain.
  the_link().statements->loaded_file_chain.tail = &entry->next_loaded;
  vof *file = entry->the_file;
  vof_link_info &link_info = the_link().link_info;
  vof *&last_input_file = the_link().statements->last_input_file;
  // `last_input_file` is a remembered tail that spares walking the list for each file. It is
  // cleared when the list is empty, and found again by one walk when the list has files but the
  // tail is not known.
  if (link_info.input_files == nullptr) {
    last_input_file = nullptr;
  } else if (last_input_file == nullptr) {
    last_input_file = link_info.input_files;
    while (last_input_file->link_slot != nullptr)
      last_input_file = static_cast<vof *>(last_input_file->link_slot);
  }
  // A file with a successor is already on the list, but the last one has none and needs its own
  // test. Adding either again would tie the list into a loop.
  if (file == link_info.output_file || file->link_slot != nullptr || file == last_input_file)
    ld_internal_error(__FILE__, __LINE__, "register_loaded_file");
  if (last_input_file != nullptr)
    last_input_file->link_slot = file;
  else
    link_info.input_files = file;
  last_input_file = file;
  file->client_data = entry;
  vof_assign_gp_size(file, the_link().command_line.gpsize);
  // Sections of a file wanted for its symbols alone go to the format's own handler. Those of
  // ordinary files are checked against sections already linked, which a shared library's sections
  // are not, as they are not copied into the output.
  for (vof_section *section = file->first_section; section != nullptr; section = section->next) {
    if (entry->has(input_flag_just_syms)) {
      file->vector->op_link_just_symbols(section, &the_link().link_info);
    } else if ((file->flags & DYNAMIC) == 0) {
      (void)vof_section_already_linked(file, section, &the_link().link_info);
    }
  }
}

namespace {

const char *base_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// --exclude-libs: does NAME cover the archive ARCHIVE_PATH?
bool excluded_library(const char *name, const char *archive_path) {
  if (std::strcmp(name, "ALL") == 0) return true;
  const char *base = base_name(archive_path);
  size_t n = std::strlen(name);
  // Equal over n characters means the base name has at least n, so reading `base[n]` below is in
  // range. `libfoo` and `libfoo.a` both cover /usr/lib/libfoo.a; `libf` does not, as `oo.a` is
  // left over.
  if (std::strncmp(name, base, n) != 0) return false;
  return base[n] == '\0' || std::strcmp(base + n, ".a") == 0;
}

// Reverses a newest-first name list into a vector in list order.
std::vector<const char *> names_in_order(name_node *list) {
  std::vector<const char *> names;
  for (name_node *n = list; n != nullptr; n = n->next) names.insert(names.begin(), n->name);
  return names;
}

// Returns true when the archive has been dealt with here, which happens only under
// --whole-archive, and false when the caller must still add the archive to the link in the usual
// way. True does not mean success: that is told by the loaded flag.
bool load_archive(input_statement *entry) {
  vof *archive = entry->the_file;
  for (const char *name : names_in_order(the_link().statements->export_excluded_libraries)) {
    if (excluded_library(name, archive->file_name)) {
      // Set before any member's symbols go in and in both cases, whole archive or not; one
      // matching name is enough.
      archive->exports_hidden = 1;
      break;
    }
  }
  if (!entry->has(input_flag_whole_archive)) return false;
  bool loaded = true;
  for (vof *member = vof_next_archive_member(archive, nullptr); member != nullptr;
       member = vof_next_archive_member(archive, member)) {
    if (!vof_test_format(member, vof_object))
      ld_report("%F%B: member %B in archive is not an object\n", archive, member);
    // The callback may put another file in the member's place, and the symbols are then taken from
    // that one. The walk itself goes on from the original member.
    vof *substitute = member;
    if (!the_link().link_info.callbacks->on_archive_member(&the_link().link_info, member,
                                                           "--whole-archive", &substitute))
      ld_internal_error(__FILE__, __LINE__, "load_symbols");
    if (!vof_add_symbols_to_link(substitute, &the_link().link_info)) {
      ld_report("%F%B: error adding symbols: %E\n", substitute);
      // One failed member leaves the entry without its loaded flag, though the remaining members
      // are still tried.
      loaded = false;
    }
  }
  if (loaded) entry->flags |= input_flag_loaded;
  return true;
}

// An object's symbols each take a few hundred bytes of the link's heap (the
// link table's entry and node, the output symbol and its string): an object
// of many is worth readying that heap for while its symbols go in.  Not
// while the heap keeps its large pages (a link of up to 256 MiB): the link
// then faults in few pages itself, and on two processors the helpers
// clearing them slowed the 400,000-symbol link by a twentieth.
void expect_heap_for_symbols(vof *file) {
  constexpr int64_t bytes_per_symbol = 248;
  constexpr int64_t worth_it = int64_t{256} << 20;
  int64_t size = vof_symtab_size(file);
  if (size <= 0) return;
  // The table's size is counted in pointers, one for each symbol.
  int64_t symbols = size / int64_t(sizeof(void *));
  // With these values the limit is 1,082,401 symbols. One more asks for 268,435,696 bytes, just
  // over 256 MiB, so a call made from here is by itself enough for heap_ahead_expect to give up
  // the large pages. The count is per file: many smaller objects do not add up to a call.
  if (symbols > worth_it / bytes_per_symbol) heap_ahead_expect(size_t(symbols * bytes_per_symbol));
}

}  // namespace

// Loads one input whatever it turns out to be: archive, object or script. `place` receives the
// statements of a script; with null, a script is not acceptable and an unrecognized file is an
// error. The result is false when symbols could not be added, while a missing file returns true,
// as its flag already tells of it.
bool load_symbols(input_statement *entry, statement_list *place) {
  statement_state &statements = *the_link().statements;
  if (entry->has(input_flag_loaded)) return true;
  open_input_file(entry);
  if (entry->has(input_flag_missing) || entry->the_file == nullptr) return true;
  vof *file = entry->the_file;
  vof_matching_list matching;
  if (!vof_test_format(file, vof_archive) &&
      !vof_identify_format(file, vof_object, matching.out())) {
    // Kept at once, because the emulation's attempt below may replace the last error, and the
    // choice between script and failure depends on this one.
    vof_error_code error = vof_last_error();
    if (emulation_unknown_input(entry)) return true;
    if (error == vof_error_file_ambiguously_recognized) {
      ld_report("%B: file not recognized: %E\n", file);
      ld_report("%B: matching formats:", file);
      for (char **p = matching.get(); p != nullptr && *p != nullptr; ++p) ld_report(" %s", *p);
      ld_report("%F\n");
    }
    // Only a file that no format claims can be a script. An ambiguous or unreadable one is an
    // error even where scripts are allowed.
    if (error != vof_error_file_not_recognized || place == nullptr) {
      // Put back so that %E in the message describes the failed recognition and not something that
      // happened since.
      vof_set_error(error);
      ld_report("%F%B: file not recognized: %E\n", file);
    }
    // Neither object nor archive: a linker script, read afresh by name once
    // the file is closed.
    vof_file_ptr(std::exchange(entry->the_file, nullptr)).reset();
    // A script that names itself, directly or through others, would be read
    // without end: stopped at the depth that stops INCLUDE cycles.
    if (entry->script_depth >= max_script_levels)
      ld_report("%P%F: %s: linker scripts nested too deeply through INPUT or GROUP\n",
                entry->filename);
    // Parsing changes the flags and the depth for the inputs the script names, so both are saved
    // here and restored after it.
    input_flags_record saved = the_link().current_input_flags;
    uint8_t saved_depth = statements.new_input_script_depth;
    // An entry at depth 0 sets 1 while its script is parsed, so a chain of scripts counts up to
    // the limit tested above, which is what ends a cycle.
    statements.new_input_script_depth = static_cast<uint8_t>(entry->script_depth + 1);
    open_command_script(entry->filename);
    // The script's statements are gathered in the caller's list, apart from the main one, so the
    // caller can decide where they go.
    push_stat_ptr(place);
    constexpr uint16_t inherited = input_flag_dynamic | input_flag_add_needed |
                                   input_flag_as_needed | input_flag_whole_archive;
    // These four flags come from the statement that named the script, so a script named under
    // --as-needed passes that on to its own inputs; the other flags keep their current values.
    the_link().current_input_flags.bits = static_cast<uint16_t>(
        (the_link().current_input_flags.bits & ~inherited) | (entry->flags & inherited));
    the_link().lexer->assumed_script = true;
    the_link().lexer->script_input_kind = script_input_script;
    parse_script();
    the_link().lexer->assumed_script = false;
    statements.new_input_script_depth = saved_depth;
    // Restoring the flags would lose the note that a file named in the script was missing. It is
    // carried over for the test at the end of open_list.
    uint16_t missing = the_link().current_input_flags.bits & input_flag_missing;
    the_link().current_input_flags = saved;
    the_link().current_input_flags.bits |= missing;
    pop_stat_ptr();
    // The script's own entry has no file left, and this flag is what keeps a later pass from
    // reading it again.
    entry->flags |= input_flag_loaded;
    return true;
  }
  if (emulation_known_input(entry)) return true;
  // A plug-in may put another file in the entry, so the file is read again from it and its format
  // is tested afresh below.
  if (vof_format_of(file) == vof_object && plugins_active()) {
    offer_input_to_plugins(entry);
    file = entry->the_file;
  }
  if (vof_format_of(file) == vof_object) {
    // A file that is being loaded again must not be registered twice, which register_loaded_file
    // treats as an internal error.
    if (!entry->has(input_flag_reload)) register_loaded_file(entry);
    if (the_link().trace_files || the_link().verbose) ld_info("%I\n", entry);
  } else if (vof_format_of(file) == vof_archive) {
    // A whole archive is finished at this point. For any other, false lets control fall through to
    // the call below, which gives the link the archive itself.
    if (load_archive(entry)) return entry->has(input_flag_loaded);
  }
  // Asked for just before the symbols go in, so that the helpers work while the link fills its
  // table; archives are not counted.
  if (vof_format_of(file) == vof_object) expect_heap_for_symbols(file);
  if (vof_add_symbols_to_link(file, &the_link().link_info))
    entry->flags |= input_flag_loaded;
  else
    ld_report("%F%B: error adding symbols: %E\n", file);
  return entry->has(input_flag_loaded);
}

// Closes the archives that gave the link nothing. Archives around each input are collected first,
// outward through nested ones, so an outer archive stays open while a member of an inner one is in
// use.
void close_unused_archives() {
  std::unordered_set<const vof *> used;
  for (vof *f = the_link().link_info.input_files; f != nullptr;
       f = static_cast<vof *>(f->link_slot))
    for (vof *a = f->containing_archive; a != nullptr; a = a->containing_archive) used.insert(a);
  for (input_statement *s = the_link().statements->input_statement_chain.head; s != nullptr;
       s = s->next_input) {
    vof *file = s->the_file;
    if (file == nullptr || vof_format_of(file) != vof_archive || used.count(file) != 0) continue;
    // The statement gives up its pointer before the file is closed, so later walks find null there
    // and not a closed file.
    vof_file_ptr(std::exchange(s->the_file, nullptr)).reset();
  }
}

// Finds the input by its local name, or makes a statement for it, and loads it if needed. Null
// means that loading failed. Since no place is passed, a file named this way cannot be a script.
input_statement *find_or_load_input(const char *name) {
  input_statement *found = nullptr;
  for (input_statement *s = the_link().statements->input_statement_chain.head; s != nullptr;
       s = s->next_input) {
    if (s->local_name != nullptr && std::strcmp(s->local_name, name) == 0) {
      found = s;
      break;
    }
  }
  if (found == nullptr)
    found = make_input_statement(name, input_kind_search_file, the_link().default_target, false);
  // A statement without the real flag stands for no file to open, so it is returned as it is.
  if (found->has(input_flag_loaded) || !found->has(input_flag_real)) return found;
  return load_symbols(found, nullptr) ? found : nullptr;
}

namespace {

bool has_wildcard(const char *name) { return std::strpbrk(name, "?*[") != nullptr; }

void open_one(link_statement *s, int mode);

void open_list(link_statement *s, int mode) {
  // The next pointer is read only after the statement is opened. Statements that a script has just
  // spliced in behind it are therefore visited in this same walk.
  for (; s != nullptr; s = s->next) open_one(s, mode);
  // Tested after the walk, so that the whole list is tried, and each missing file can be reported,
  // before the link is stopped.
  if ((the_link().current_input_flags.bits & input_flag_missing) != 0) ld_report("%F");
}

void open_input_statement(input_statement *entry, int mode) {
  statement_state &statements = *the_link().statements;
  statements.current_input_target = entry->target;
  // A group pass or a rescan searches a loaded archive again.  (No plug-in
  // insertion point can be pending: plug-ins add no files here yet.)
  if (mode != open_normal && entry->has(input_flag_loaded) && entry->the_file != nullptr &&
      vof_format_of(entry->the_file) == vof_archive && !entry->has(input_flag_whole_archive)) {
    // With the loaded flag left on, load_symbols would return at once and the archive would not be
    // searched again. Whole archives are exempt because all their members are already in.
    entry->flags &= static_cast<uint16_t>(~input_flag_loaded);
    entry->flags |= input_flag_reload;
  }
  // Compared after loading: a moved tail shows that the script declared output sections.
  output_section_statement **outputs_tail = statements.output_section_list.tail;
  statement_list local;
  // A failure here does not stop the walk; it only rules out an executable output.
  if (!load_symbols(entry, &local)) the_link().config.make_executable = false;
  // Objects, archives and scripts without statements leave nothing to place.
  if (local.head == nullptr) return;
  if (statements.output_section_list.tail != outputs_tail) {
    // Such a script looks like a full linker script, so its statements go to the end of the
    // current list and not to the place of the input.
    ld_report("%P: warning: %s contains output sections; did you forget -T?\n", entry->filename);
    *statements.current_statement_list->tail = local.head;
    statements.current_statement_list->tail = local.tail;
  } else {
    // Spliced in right after this statement, so the walk visits it next.
    *local.tail = entry->next;
    // The line above has already tied the script's last statement to what followed the entry; in
    // the other order the rest of the list would be lost.
    entry->next = local.head;
    // If the entry was last, the list's tail was its `next` field. It must move to the end of the
    // new statements, or the next append would overwrite them.
    if (statements.current_statement_list->tail == &entry->next)
      statements.current_statement_list->tail = local.tail;
  }
}

// Dispatches on the statement's kind and goes down into nested lists through open_list, so the
// inputs are opened in the order in which the script names them.
void open_one(link_statement *s, int mode) {
  switch (s->kind) {
    case statement_kind::constructors:
      open_list(the_link().statements->constructor_list.head, mode);
      break;
    case statement_kind::output_section:
      open_list(static_cast<output_section_statement *>(s)->children.head, mode);
      break;
    case statement_kind::wild: {
      auto *w = static_cast<wild_statement *>(s);
      // A plain file name in a section pattern also names an input, so it is loaded here. `*.o`
      // only selects among files already there, and a name with a colon is not taken as a file
      // name. A rescan skips this, having nothing new to load.
      if ((mode & open_rescan) == 0 && w->filename != nullptr && !has_wildcard(w->filename) &&
          std::strchr(w->filename, ':') == nullptr)
        (void)find_or_load_input(w->filename);
      open_list(w->children.head, mode);
      break;
    }
    case statement_kind::group: {
      auto *g = static_cast<group_statement *>(s);
      // Archives in a group may need each other, so the children are opened until a pass leaves
      // the tail of the undefined list where it was. If a member taken from one archive needs a
      // symbol from an earlier one, the tail moves and another pass follows. The group is opened
      // at least once.
      for (;;) {
        vof_link_hash_entry *undefined = the_link().link_info.hash != nullptr
                                             ? the_link().link_info.hash->undefined_tail
                                             : nullptr;
        // The force flag is what makes open_input_statement search archives again that an earlier
        // pass has loaded.
        open_list(g->children.head, mode | open_force);
        vof_link_hash_entry *after = the_link().link_info.hash != nullptr
                                         ? the_link().link_info.hash->undefined_tail
                                         : nullptr;
        if (after == undefined) break;
      }
      break;
    }
    case statement_kind::target:
      the_link().statements->current_input_target = static_cast<target_statement *>(s)->target;
      break;
    case statement_kind::input: {
      auto *entry = static_cast<input_statement *>(s);
      if (entry->has(input_flag_real)) open_input_statement(entry, mode);
      break;
    }
    case statement_kind::assignment: {
      auto *a = static_cast<assignment_statement *>(s);
      // Definitions from --defsym are worked out during the walk, so files opened after this point
      // meet the symbol already defined.
      if (a->expression != nullptr && a->expression->defsym) fold_tree_no_dot(a->expression);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void open_statement_inputs(link_statement *first, int mode) {
  // Set before the walk, so the mapping code finds the inputs that patterns name through the same
  // search, and does not load a file a second time.
  the_link().mapping->named_input = find_or_load_input;
  open_list(first, mode);
}
