// Tracepoint action lists: the action commands, the check of each line,
// the "default-collect" setting, and the encoding of one location's
// actions as the strings a target downloads.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/ax.h"
#include "zek/cli/cli_script.h"

struct breakpoint;
struct tracepoint;
struct bp_location;
struct symbol;

struct collect_range {
  int basereg;  // -1: absolute address
  LONGEST start;
  LONGEST end;  // exclusive
};

class collection_list {
 public:
  collection_list();

  void collect_register(int remote_number);
  void collect_local_register(zekarch *arch, int reg, CORE_ADDR scope);
  void collect_expression_registers(const agent_expr *expr);
  void add_range(zekarch *arch, int basereg, LONGEST start, LONGEST length, CORE_ADDR scope);
  void add_agent_expression(agent_expr_up expr);
  void collect_variable(symbol *sym, zekarch *arch, int frame_reg, LONGEST frame_offset,
                        CORE_ADDR scope, int string_limit);
  void collect_scope_symbols(zekarch *arch, CORE_ADDR pc, int frame_reg, LONGEST frame_offset,
                             char kind, int string_limit);
  void collect_static_data() { static_data = true; }
  void add_expression_text(std::string text) { computed_texts.push_back(std::move(text)); }
  void note_whole_symbol(std::string name) { whole_symbols.push_back(std::move(name)); }
  void finish_ranges();
  std::vector<std::string> to_strings() const;

  std::vector<uint8_t> register_mask;
  std::vector<collect_range> memory_ranges;
  std::vector<agent_expr_up> expressions;
  bool static_data = false;
  std::vector<std::string> computed_texts;
  std::vector<std::string> whole_symbols;
};

// Raises an error naming what is wrong with LINE as an action of T.
void check_action_line(const char *line, breakpoint *t);
// Refuses an expression too long or too deep for the target's agent.
void finalize_tracepoint_expr(agent_expr *expr);

void encode_tracepoint_actions(bp_location *loc, collection_list *tracepoint_list,
                               collection_list *stepping_list);
// The tracepoint strings and the stepping strings of LOC.
void encode_actions_for_target(bp_location *loc, std::vector<std::string> *tracepoint_strings,
                               std::vector<std::string> *stepping_strings);
counted_command_line default_collect_actions(breakpoint *t);

// Which action command a looked-up element is.
bool is_collect_command(const cmd_list_element *c);
bool is_teval_command(const cmd_list_element *c);
bool is_while_stepping_command(const cmd_list_element *c);
bool is_end_action_command(const cmd_list_element *c);

void register_action_commands();
void register_scope_command();
