// The statement list: everything the command line, the scripts and the
// built-in script tell the linker, as one ordered list of statement records
// that every later stage walks; the operations that append to it and walk
// it (the input files are loaded in inputs.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ld/ld.h"
#include "vof/types.h"

struct expression_tree;
struct memory_region;
struct phdr_ref;
struct segment_start_entry;
struct name_node;

enum class statement_kind : uint32_t {
  output_section = 0,
  assignment = 1,
  input = 2,
  address = 3,
  wild = 4,
  input_section = 5,
  object_symbols = 6,
  fill = 7,
  data = 8,
  reloc = 9,
  target = 10,
  output = 11,
  padding = 12,
  group = 13,
  insert = 14,
  constructors = 15,
};

// Every statement lives in the statement arena for the whole link.
struct link_statement {
  link_statement *next = nullptr;
  statement_kind kind;
  explicit link_statement(statement_kind k) : kind(k) {}
  virtual ~link_statement() = default;
};

// A list: the head, and the link field the next append writes.
struct statement_list {
  link_statement *head = nullptr;
  link_statement **tail = &head;
};

void statement_list_init(statement_list *list);
// Appends STATEMENT to LIST through FIELD, the statement's link field.
void statement_list_append(statement_list *list, link_statement *statement, link_statement **field);
// Appends through the statement's own next field.
void statement_list_append(statement_list *list, link_statement *statement);

// Bytes repeated over the area they fill.
struct fill_pattern {
  size_t size = 0;
  const uint8_t *data = nullptr;
};

// Where a name lives: a list node of names (exclude lists, NOCROSSREFS,
// export-excluded libraries, undefined symbols).
struct name_node {
  name_node *next = nullptr;
  const char *name = nullptr;
};

enum output_section_type : int {
  section_type_normal = 0,
  section_type_overlay = 1,
  section_type_noload = 2,
  section_type_noalloc = 3,
};

struct output_section_statement : link_statement {
  output_section_statement() : link_statement(statement_kind::output_section) {}
  statement_list children;
  output_section_statement *next_output = nullptr;  // output_section_list
  output_section_statement *prev_output = nullptr;
  const char *name = nullptr;
  vof_section *section = nullptr;
  memory_region *region = nullptr;
  memory_region *load_region = nullptr;
  fill_pattern *fill = nullptr;
  expression_tree *address = nullptr;
  expression_tree *load_address = nullptr;
  expression_tree *end_expression = nullptr;
  phdr_ref *phdrs = nullptr;
  uint32_t block_size = 1;
  int32_t subsection_alignment = -1;
  int32_t section_alignment = -1;
  int32_t constraint = 0;
  uint32_t script_flags = 0;
  int section_type = section_type_normal;
  bool processed_vma = false;
  bool processed_lma = false;
  bool all_input_readonly = false;
  bool ignored = false;
  bool dot_relative = false;
  bool after_end = false;
  bool align_lma_with_input = false;
};

struct assignment_statement : link_statement {
  assignment_statement() : link_statement(statement_kind::assignment) {}
  expression_tree *expression = nullptr;
};

enum input_kind : int {
  input_kind_library = 0,       // -l
  input_kind_just_symbols = 1,  // -R, --just-symbols
  input_kind_marker = 2,        // startup_input
  input_kind_placeholder = 3,
  input_kind_search_file = 4,
  input_kind_file = 5,
};

struct input_statement : link_statement {
  input_statement() : link_statement(statement_kind::input) {}
  const char *filename = nullptr;
  const char *local_name = nullptr;
  vof *the_file = nullptr;
  input_statement *next_loaded = nullptr;  // loaded_file_chain
  input_statement *next_input = nullptr;   // input_statement_chain
  const char *target = nullptr;
  uint16_t flags = 0;        // input_flag bits (ld/ld.h)
  uint8_t script_depth = 0;  // scripts read as inputs that led to this statement
  bool has(uint16_t bits) const { return (flags & bits) != 0; }
};

struct address_statement : link_statement {
  address_statement() : link_statement(statement_kind::address) {}
  const char *section_name = nullptr;
  expression_tree *address = nullptr;
  segment_start_entry *segment = nullptr;
};

struct input_section_statement : link_statement {
  input_section_statement() : link_statement(statement_kind::input_section) {}
  vof_section *section = nullptr;
};

struct fill_statement : link_statement {
  fill_statement() : link_statement(statement_kind::fill) {}
  fill_pattern *fill = nullptr;
  uint32_t size = 0;
  vof_section *output_section = nullptr;
};

struct data_statement : link_statement {
  data_statement() : link_statement(statement_kind::data) {}
  int type = 0;  // tok::BYTE, SHORT, LONG, QUAD or SQUAD
  expression_tree *expression = nullptr;
  uint64_t value = 0;
  vof_section *output_section = nullptr;
  uint64_t output_offset = 0;
};

struct reloc_statement : link_statement {
  reloc_statement() : link_statement(statement_kind::reloc) {}
  int reloc = 0;
  const vof_reloc_howto *howto = nullptr;
  vof_section *section = nullptr;
  const char *name = nullptr;
  expression_tree *addend_expression = nullptr;
  uint64_t addend_value = 0;
  vof_section *output_section = nullptr;
  uint64_t output_offset = 0;
};

struct target_statement : link_statement {
  target_statement() : link_statement(statement_kind::target) {}
  const char *target = nullptr;
};

struct output_statement : link_statement {
  output_statement() : link_statement(statement_kind::output) {}
  const char *name = nullptr;
};

struct padding_statement : link_statement {
  padding_statement() : link_statement(statement_kind::padding) {}
  uint64_t output_offset = 0;
  uint64_t size = 0;
  vof_section *output_section = nullptr;
  fill_pattern *fill = nullptr;
};

struct group_statement : link_statement {
  group_statement() : link_statement(statement_kind::group) {}
  statement_list children;
};

struct insert_statement : link_statement {
  insert_statement() : link_statement(statement_kind::insert) {}
  const char *where = nullptr;
  bool is_before = false;
};

// CREATE_OBJECT_SYMBOLS (kind 6) and CONSTRUCTORS (kind 15).
struct marker_statement : link_statement {
  explicit marker_statement(statement_kind k) : link_statement(k) {}
};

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
void enable_script_features(const char *text);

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
