// The statement list: the records live in one arena for the whole link;
// appends go to the current list (a stack of lists lets an output section or
// a group collect its children).
#include "ld/lang/statements.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "ld/lang/mapping.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/section.h"

// Builds the ordered statement list of a link and walks it. The add functions take a record from
// the link's arena, fill it in and append it to current_statement_list, which push_stat_ptr and
// pop_stat_ptr redirect so that a group gathers its own children. Input statements are also
// chained through next_input in the order they are made, even when they stay off the list. The
// walks visit a statement first and then the lists nested in it. layout_init has to run before
// set_startup_file, which fills in the marker made there.
statement_arena_t &link_statement_arena() { return the_link().statements->statement_arena; }

// The characters stay put while the arena grows, because it holds each string in its own heap
// object and moves only the pointers to them. TEXT needs no terminating NUL; the result has one.
const char *statement_arena_t::copy(std::string_view text) {
  auto *copy = make<std::string>(text);
  return copy->c_str();
}

// The block comes back zeroed, and a size of 0 still yields one byte, so the pointer can be
// dereferenced.
uint8_t *statement_arena_t::bytes(size_t size) {
  auto *block = make<std::vector<uint8_t>>(size != 0 ? size : 1);
  return block->data();
}

// With tail aimed at head, the first append needs no special case. As tail points into the list
// itself, a statement_list must not be copied or moved while in use.
void statement_list_init(statement_list *list) {
  list->head = nullptr;
  list->tail = &list->head;
}

// The tail is the address of the link field that the next append will write. FIELD itself is not
// cleared here, so it must already be null for a walk to stop at the last statement.
void statement_list_append(statement_list *list, link_statement *statement,
                           link_statement **field) {
  *list->tail = statement;
  list->tail = field;
}

void statement_list_append(statement_list *list, link_statement *statement) {
  statement_list_append(list, statement, &statement->next);
}

// Ten lists can be saved at a time; an eleventh nested push is an internal error. Each push needs
// a matching pop_stat_ptr, or later statements land in the inner list.
void push_stat_ptr(statement_list *list) {
  statement_state &statements = *the_link().statements;
  if (statements.stat_stack_count >= statement_state::stat_stack_size)
    ld_internal_error(__FILE__, __LINE__, "push_stat_ptr");
  statements.stat_stack[statements.stat_stack_count++] = statements.current_statement_list;
  statements.current_statement_list = list;
}

void pop_stat_ptr() {
  statement_state &statements = *the_link().statements;
  if (statements.stat_stack_count <= 0) ld_internal_error(__FILE__, __LINE__, "pop_stat_ptr");
  statements.current_statement_list = statements.stat_stack[--statements.stat_stack_count];
}

namespace {
// Appends to whichever list is current at the moment of the call and hands back the typed pointer,
// so the add functions can return their own record type.
template <class T>
T *append_new(T *statement) {
  statement_list_append(the_link().statements->current_statement_list, statement);
  return statement;
}
}  // namespace

assignment_statement *add_assignment_statement(expression_tree *expression) {
  auto *s = statement_alloc<assignment_statement>();
  s->expression = expression;
  return append_new(s);
}

// Only the section name is copied into the arena; the address tree and the segment are kept by
// pointer and must live as long as the statement.
address_statement *add_section_address(const char *section_name, expression_tree *address,
                                       segment_start_entry *segment) {
  auto *s = statement_alloc<address_statement>();
  s->section_name = statement_strdup(section_name);
  s->address = address;
  s->segment = segment;
  return append_new(s);
}

// KIND must not be output_section, group or wild: walk_list casts by kind and would read a
// children list that a marker does not have.
link_statement *add_marker_statement(statement_kind kind) {
  return append_new(statement_alloc<marker_statement>(kind));
}

fill_statement *add_fill_statement(fill_pattern *fill) {
  auto *s = statement_alloc<fill_statement>();
  s->fill = fill;
  return append_new(s);
}

data_statement *add_data_statement(int size_keyword, expression_tree *expression) {
  auto *s = statement_alloc<data_statement>();
  // This is the script token, not a byte count; data_statement_size turns it into one, for example
  // tok::LONG into 4.
  s->type = size_keyword;
  s->expression = expression;
  return append_new(s);
}

reloc_statement *add_reloc_statement(int reloc, const vof_reloc_howto *howto, vof_section *section,
                                     const char *name, expression_tree *addend) {
  auto *s = statement_alloc<reloc_statement>();
  s->reloc = reloc;
  s->howto = howto;
  s->section = section;
  // A null name must stay null, since a string_view cannot be built from a null pointer.
  s->name = name != nullptr ? statement_strdup(name) : nullptr;
  s->addend_expression = addend;
  return append_new(s);
}

target_statement *add_target_statement(const char *name) {
  auto *s = statement_alloc<target_statement>();
  s->target = statement_strdup(name);
  return append_new(s);
}

output_statement *add_output_file_statement() {
  auto *s = statement_alloc<output_statement>();
  // Copies the name as it stands now; a later set_output_filename does not change this record.
  s->name = statement_strdup(the_link().output_filename);
  return append_new(s);
}

group_statement *begin_group() {
  // The group is appended before its children list is pushed, so the group itself lands in the
  // enclosing list and what follows lands inside it.
  auto *s = append_new(statement_alloc<group_statement>());
  push_stat_ptr(&s->children);
  return s;
}

void end_group() { pop_stat_ptr(); }

insert_statement *add_insert_statement(const char *where, bool is_before) {
  auto *s = statement_alloc<insert_statement>();
  s->where = statement_strdup(where);
  s->is_before = is_before;
  // The default script is still to be read after the one that said INSERT.
  the_link().saved_script_handle = the_link().previous_script_handle;
  return append_new(s);
}

// A command line name wins over a script's in either order of arrival; between two names from the
// same source the later one wins.
void set_output_filename(const char *name, bool from_script) {
  if (from_script && the_link().statements->output_filename_from_command_line) return;
  if (!from_script) the_link().statements->output_filename_from_command_line = true;
  the_link().output_filename = name;
}

void set_output_format(const char *name, const char *big_endian, const char *little_endian,
                       bool from_script) {
  // Any format already set stops a script, whether it came from the command line or from an
  // earlier script. The command line itself replaces what is there.
  if (from_script && the_link().statements->output_target != nullptr) return;
  const char *chosen = name;
  // The endian variant is used only if it was given: with little endian asked for and a null
  // LITTLE_ENDIAN, NAME is chosen.
  if (the_link().command_line.endian == endian_big && big_endian != nullptr)
    chosen = big_endian;
  else if (the_link().command_line.endian == endian_little && little_endian != nullptr)
    chosen = little_endian;
  the_link().statements->output_target = chosen != nullptr ? statement_strdup(chosen) : nullptr;
}

void set_startup_file(const char *name) {
  statement_state &statements = *the_link().statements;
  // layout_init makes the marker without a filename, so a filename here means that STARTUP was
  // seen before.
  if (statements.startup_input->filename != nullptr) ld_report("%P%F: multiple STARTUP files\n");
  // Filling in the existing marker, rather than making a statement, keeps the place in the list
  // that it got from layout_init. The real flag is added because a marker is made without it.
  statements.startup_input->filename = statement_strdup(name);
  statements.startup_input->local_name = statements.startup_input->filename;
  statements.startup_input->flags |= input_flag_real;
}

// Stores 1 or 2 instead of the bool so that 0 can go on meaning that neither keyword was seen.
void set_float_flag(bool value) { the_link().statements->float_flag = value ? 1 : 2; }

void accept_map_letters(const char *letters) {
  // The letters of an old map option are read and have no effect.
  for (const char *p = letters; p != nullptr && *p != '\0'; ++p) {
  }
}

// With APPEND false the statement is missing from for_each_statement but is still reached by
// for_each_input_file, since the input chain takes it either way.
input_statement *make_input_statement(const char *name, int kind, const char *target, bool append) {
  statement_state &statements = *the_link().statements;
  the_link().has_input_file = true;
  auto *p = statement_alloc<input_statement>();
  if (append) statement_list_append(statements.current_statement_list, p);
  p->target = target != nullptr ? statement_strdup(target) : nullptr;
  // Only these five flags are inherited from the current input state; the others depend on KIND
  // and are added in the switch.
  constexpr uint16_t copied = input_flag_sysrooted | input_flag_dynamic | input_flag_add_needed |
                              input_flag_as_needed | input_flag_whole_archive;
  p->flags = the_link().current_input_flags.bits & copied;
  p->script_depth = statements.new_input_script_depth;
  const char *copy = name != nullptr ? statement_strdup(name) : nullptr;
  switch (kind) {
    case input_kind_library:
      // A leading colon asks for an exact file name: ":libx.a" gives filename "libx.a" and
      // local_name "-l:libx.a", while "x" gives filename "x" and local_name "-lx".
      if (copy != nullptr && copy[0] == ':') {
        p->filename = copy + 1;
        p->flags |= input_flag_full_name;
      } else {
        p->filename = copy;
      }
      p->local_name = statement_strdup(std::string("-l") + (copy != nullptr ? copy : ""));
      p->flags |= input_flag_library | input_flag_search_dirs | input_flag_real;
      break;
    case input_kind_just_symbols:
      p->filename = p->local_name = copy;
      p->flags |= input_flag_just_syms | input_flag_real;
      break;
    case input_kind_marker:
      p->filename = p->local_name = copy;
      p->flags |= input_flag_search_dirs;
      break;
    // A placeholder gets neither the real nor the search flag, just the inherited ones.
    case input_kind_placeholder:
      p->filename = p->local_name = copy;
      break;
    case input_kind_search_file:
      p->filename = p->local_name = copy;
      p->flags |= input_flag_search_dirs | input_flag_real;
      break;
    case input_kind_file:
      p->filename = p->local_name = copy;
      p->flags |= input_flag_real;
      break;
    default:
      ld_internal_error(__FILE__, __LINE__, "make_input_statement");
  }
  *statements.input_statement_chain.tail = p;
  statements.input_statement_chain.tail = &p->next_input;
  return p;
}

input_statement *lang_new_input(const char *name, int kind, const char *target) {
  if (name != nullptr && name[0] == '=') {
    // The sysroot replaces the "=": with sysroot "/sys", "=/lib/a.o" becomes "/sys/lib/a.o". The
    // local string may go away on return because make_input_statement copies the name.
    std::string path = the_link().sysroot + (name + 1);
    uint16_t saved = the_link().current_input_flags.bits;
    // make_input_statement copies this bit into the record, so it is cleared around the call and
    // then put back for the inputs that follow. Only this one bit is restored.
    the_link().current_input_flags.bits &= static_cast<uint16_t>(~input_flag_sysrooted);
    input_statement *p = make_input_statement(path.c_str(), kind, target, true);
    the_link().current_input_flags.bits =
        static_cast<uint16_t>((the_link().current_input_flags.bits & ~input_flag_sysrooted) |
                              (saved & input_flag_sysrooted));
    return p;
  }
  return make_input_statement(name, kind, target, true);
}

// ------------------------------------------------------------------ walks

namespace {

void walk_list(link_statement *s, void (*function)(link_statement *, void *), void *data);

// Declared ahead because walk_list and walk_constructors call each other.
void walk_constructors(void (*function)(link_statement *, void *), void *data);

// The callback runs before the children and the next link are read, so statements it inserts below
// or right after the current one are visited in the same walk.
void walk_list(link_statement *s, void (*function)(link_statement *, void *), void *data) {
  for (; s != nullptr; s = s->next) {
    function(s, data);
    switch (s->kind) {
      case statement_kind::output_section: {
        auto *os = static_cast<output_section_statement *>(s);
        // A constraint of -1 hides the children from the walk, though the callback has already
        // seen the section statement itself.
        if (os->constraint != -1) walk_list(os->children.head, function, data);
        break;
      }
      case statement_kind::group:
        walk_list(static_cast<group_statement *>(s)->children.head, function, data);
        break;
      case statement_kind::wild:
        walk_list(static_cast<wild_statement *>(s)->children.head, function, data);
        break;
      case statement_kind::constructors:
        // Every CONSTRUCTORS statement stands for the same shared list, so two of them in a walk
        // visit its statements twice.
        walk_constructors(function, data);
        break;
      // The kinds without children are spelled out so that a new kind ends in the internal error
      // until someone decides here how to walk it.
      case statement_kind::assignment:
      case statement_kind::input:
      case statement_kind::address:
      case statement_kind::input_section:
      case statement_kind::object_symbols:
      case statement_kind::fill:
      case statement_kind::data:
      case statement_kind::reloc:
      case statement_kind::target:
      case statement_kind::output:
      case statement_kind::padding:
      case statement_kind::insert:
        break;
      default:
        ld_internal_error(__FILE__, __LINE__, "for_each_statement");
    }
  }
}

void walk_constructors(void (*function)(link_statement *, void *), void *data) {
  walk_list(the_link().statements->constructor_list.head, function, data);
}

}  // namespace

void for_each_statement(void (*function)(link_statement *, void *), void *data) {
  walk_list(the_link().statements->statement_list_main.head, function, data);
}

void for_each_statement_in(statement_list *list, void (*function)(link_statement *, void *),
                           void *data) {
  walk_list(list->head, function, data);
}

// Goes by order of creation and includes the startup marker, whose filename is null unless STARTUP
// was given, so the callback must cope with that.
void for_each_input_file(void (*function)(input_statement *, void *), void *data) {
  for (input_statement *f = the_link().statements->input_statement_chain.head; f != nullptr;
       f = f->next_input)
    function(f, data);
}

void for_each_loaded_file(void (*function)(input_statement *, void *), void *data) {
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded)
    function(f, data);
}

unsigned data_statement_size(int keyword, const char *where) {
  switch (keyword) {
    case tok::QUAD:
    case tok::SQUAD:
      return 8;
    case tok::LONG:
      return 4;
    case tok::SHORT:
      return 2;
    case tok::BYTE:
      return 1;
    default:
      ld_internal_error(__FILE__, __LINE__, where);
  }
}

// Splits at commas and colons and puts each name in front, so "a,b:c" leaves the list as c, b, a.
// Two separators side by side give a node with an empty name.
void add_export_excluded_libraries(const char *list) {
  std::string_view rest = list != nullptr ? list : "";
  for (;;) {
    size_t end = rest.find_first_of(",:");
    std::string_view piece = rest.substr(0, end);
    auto *node = statement_alloc<name_node>();
    node->name = statement_strdup(piece);
    node->next = the_link().statements->export_excluded_libraries;
    the_link().statements->export_excluded_libraries = node;
    // Tested after the node is added, because the last piece has no separator behind it.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

void layout_init() {
  statement_state &statements = *the_link().statements;
  // Made first so that the STARTUP file, once named, comes ahead of the statements added later.
  statements.startup_input = make_input_statement(nullptr, input_kind_marker, nullptr, true);
  statements.absolute_output_section = output_section_get("*ABS*", 0, true);
  statements.absolute_output_section->section = vof_abs_section_ptr;
}

void layout_finish() { the_link().mapping->output_section_table.clear(); }

// Emits the deleter and the maker of statement_state here, where the whole type is known.
template struct state_deleter<statement_state>;
template owned_state<statement_state> make_state<statement_state>();
