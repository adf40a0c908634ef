// The statement list: everything the command line, the scripts and the
// built-in script tell the linker, as one ordered list of statement records
// (statement_records.h) that every later stage walks; the operations that
// append to it and walk it (the input files are loaded in inputs.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ld/lang/statement_records.h"
#include "ld/ld.h"
#include "vof/types.h"

void statement_list_init(statement_list *list);
// Appends STATEMENT to LIST through FIELD, the statement's link field.
void statement_list_append(statement_list *list, link_statement *statement, link_statement **field);
// Appends through the statement's own next field.
void statement_list_append(statement_list *list, link_statement *statement);

// Every record of a link lives here as long as the link does and is never
// freed singly.
class statement_arena_t {
 public:
  template <class T, class... Args>
  T *make(Args &&...args) {
    auto holder = std::make_unique<held<T>>(std::forward<Args>(args)...);
    T *object = &holder->object;
    objects_.push_back(std::move(holder));
    return object;
  }
  const char *copy(std::string_view text);
  uint8_t *bytes(size_t size);
  void clear() { objects_.clear(); }

 private:
  struct base {
    virtual ~base() = default;
  };
  template <class T>
  struct held : base {
    template <class... Args>
    explicit held(Args &&...args) : object(std::forward<Args>(args)...) {}
    T object;
  };
  std::vector<std::unique_ptr<base>> objects_;
};
// The arena of the link in progress.
statement_arena_t &link_statement_arena();

template <class T, class... Args>
T *statement_alloc(Args &&...args) {
  return link_statement_arena().make<T>(std::forward<Args>(args)...);
}
inline const char *statement_strdup(std::string_view text) {
  return link_statement_arena().copy(text);
}

// Typed chains of input and output section statements.
template <class T>
struct record_chain {
  T *head = nullptr;
  T **tail = &head;
  void clear() {
    head = nullptr;
    tail = &head;
  }
};

// The statement list of a link, its chains and the records every stage
// finds through them.
struct statement_state {
  statement_arena_t statement_arena;
  statement_list statement_list_main;
  statement_list *current_statement_list = &statement_list_main;
  record_chain<input_statement> input_statement_chain;  // through next_input
  record_chain<input_statement> loaded_file_chain;      // through next_loaded
  // The last file of link_info.input_files: every file there but the last
  // points on to the next, so registering a file neither searches nor walks
  // the list.
  vof *last_input_file = nullptr;
  record_chain<output_section_statement> output_section_list;  // through next_output
  input_statement *startup_input = nullptr;
  output_section_statement *absolute_output_section = nullptr;
  const char *current_input_target = nullptr;
  name_node *export_excluded_libraries = nullptr;
  // The global constructor list that a CONSTRUCTORS statement stands for.
  statement_list constructor_list;

  // Whether -o named the output (a script's OUTPUT is then ignored); the
  // name itself is the driver's output_filename.
  bool output_filename_from_command_line = false;
  const char *output_target = nullptr;  // explicit output format, or null

  // FLOAT / NOFLOAT as seen last (0 none, 1 FLOAT, 2 NOFLOAT).
  int float_flag = 0;

  // The lists that push_stat_ptr saved.
  static constexpr int stat_stack_size = 10;
  statement_list *stat_stack[stat_stack_size] = {};
  int stat_stack_count = 0;
  // The script_depth of the input statements made now: one more than that
  // of the script being read as an input, 0 outside such scripts.
  uint8_t new_input_script_depth = 0;
};

void push_stat_ptr(statement_list *list);
void pop_stat_ptr();

// Creation: each appends to current_statement_list.
assignment_statement *add_assignment_statement(expression_tree *expression);
address_statement *add_section_address(const char *section_name, expression_tree *address,
                                       segment_start_entry *segment);
link_statement *add_marker_statement(statement_kind kind);
fill_statement *add_fill_statement(fill_pattern *fill);
data_statement *add_data_statement(int size_keyword, expression_tree *expression);
reloc_statement *add_reloc_statement(int reloc, const vof_reloc_howto *howto, vof_section *section,
                                     const char *name, expression_tree *addend);
target_statement *add_target_statement(const char *name);
output_statement *add_output_file_statement();
group_statement *begin_group();
void end_group();
insert_statement *add_insert_statement(const char *where, bool is_before);
void set_output_filename(const char *name, bool from_script);
void set_output_format(const char *name, const char *big_endian, const char *little_endian,
                       bool from_script);
void set_startup_file(const char *name);
void set_float_flag(bool value);
void accept_map_letters(const char *letters);

input_statement *make_input_statement(const char *name, int kind, const char *target, bool append);
input_statement *lang_new_input(const char *name, int kind, const char *target);

// Walking.
void for_each_statement(void (*function)(link_statement *, void *), void *data);
void for_each_statement_in(statement_list *list, void (*function)(link_statement *, void *),
                           void *data);
void for_each_input_file(void (*function)(input_statement *, void *), void *data);
void for_each_loaded_file(void (*function)(input_statement *, void *), void *data);

// Bytes of a BYTE/SHORT/LONG/QUAD/SQUAD statement; another keyword is an
// internal error reported as WHERE.
unsigned data_statement_size(int keyword, const char *where);
void add_export_excluded_libraries(const char *list);

// The first records of a new link's list: the STARTUP marker and the
// *ABS* output section statement.
void layout_init();
// Empties the output section table once the link is written.
void layout_finish();
