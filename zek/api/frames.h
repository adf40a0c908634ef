// What the front ends show of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct symbol;

// Whether a frame's argument and local lists show SYM: the classes whose
// symbols have a value in the frame (statics, registers, arguments,
// locals, computed locations), never types, labels or constants.
bool frame_lists_symbol(const symbol *sym);

// ---- Filtering frames ----

struct frame_info;
class ui_out;

// What a listing through the extension languages' frame filters prints
// of each frame.
struct filtered_frame_parts {
  bool level = false;
  bool location = false;
  bool arguments = false;
  bool locals = false;
};
enum class frame_values_shown { none, all, simple };

// ---- The symbols a frame lists ----

enum class frame_symbol_lists { locals, arguments, all };
// One argument or local as a frame's variable listing prints it.
struct listed_variable {
  std::string name;  // "@entry" follows the name of a value at entry
  bool argument = false;
  std::string type;  // only when simple values are listed
  bool has_value = false;
  std::string value;  // or the error that reading it gave
};

// ---- The function a frame runs ----

// The name of the function FRAME runs, as frame lines print it (empty when
// unknown); its symbol in *FUNCTION when asked (null when there is none).
std::string frame_function(frame_info *frame, symbol **function);
// The function whose code holds PC, or null.
symbol *function_at_pc(uint64_t pc);

// ---- Arguments as a frame listing reads them ----

struct value;

// How an argument's name is shown: as it is, as its value at entry
// ("x@entry") or as both at once ("x=x@entry").
enum class entry_value_form { plain, entry_only, compact };
// One argument ready for printing; never both a value and an error.
struct listed_argument {
  symbol *sym = nullptr;
  value *val = nullptr;
  std::string error;
  bool has_error = false;
  entry_value_form form = entry_value_form::plain;
};
// FRAME's argument SYM as the user's "entry-values" setting reads it: ARG
// its value, ENTRY its value at entry (an entry_only form when one is
// shown, else plain).
void read_listed_argument(symbol *sym, frame_info *frame, listed_argument *arg,
                          listed_argument *entry);
// The name a frame listing prints SYM by.
const char *listed_symbol_name(const symbol *sym);

// ---- What a frame line shows ----

struct symtab_and_line;

enum class frame_line_parts {
  source_line,
  location,
  source_and_location,
  location_and_address,
  short_location
};
// The parts the user's "frame-info" setting asks for; false for "auto"
// (the caller's own choice stands).
bool user_frame_line_parts(frame_line_parts *parts);
// Whether a frame line shows FRAME's pc beside its source position SAL.
bool frame_line_shows_address(frame_info *frame, const symtab_and_line &sal);

// ---- The frame chain ----

class zekarch;
struct block;
struct frame_id;

// What made a frame; the numbers are the ones scripts see.
enum class frame_kind : int {
  normal = 0,
  dummy = 1,
  inline_call = 2,
  tailcall = 3,
  sigtramp = 4,
  arch = 5,
  sentinel = 6,
};
// Why a frame has no caller; the numbers are the ones scripts see.
enum class frame_stop : int {
  none = 0,
  null_id = 1,
  outermost = 2,
  unavailable = 3,
  inner_id = 4,
  same_id = 5,
  no_saved_pc = 6,
  memory_error = 7,
};

// The innermost frame of the selected thread; raises without one.
frame_info *innermost_frame();
// The selected frame (the innermost is selected when none is); without
// frames MESSAGE is raised.
frame_info *selected_frame_or(const char *message);
// Selects FRAME without telling the observers.
void select_frame_quietly(frame_info *frame);
// FRAME's caller (null past the outermost) and callee (null for the
// innermost).
frame_info *caller_of_frame(frame_info *frame);
frame_info *callee_of_frame(frame_info *frame);
// Drops every frame: they are built again on the next ask.
void forget_frames();

// The frame ID identifies now, or null.
frame_info *frame_of_id(const frame_id &id);
frame_id id_of_frame(frame_info *frame);
bool frame_ids_equal(const frame_id &a, const frame_id &b);
// ID in the trace form: "{stack=0x...,code=0x...,!special}".
std::string frame_id_text(const frame_id &id);
// The ids an unwinder gives: stack and code addresses, a special one
// beside them, or the stack address alone.
frame_id frame_id_from(uint64_t stack, uint64_t code);
frame_id frame_id_from_special(uint64_t stack, uint64_t code, uint64_t special);
frame_id frame_id_from_stack(uint64_t stack);

int frame_level_of(frame_info *frame);
frame_kind frame_kind_of(frame_info *frame);
frame_stop frame_stop_reason_of(frame_info *frame);
// The user's text for REASON.
const char *frame_stop_text(frame_stop reason);
uint64_t frame_pc_of(frame_info *frame);
// FRAME's pc in *PC; false when it is unavailable.
bool frame_pc_if_known(frame_info *frame, uint64_t *pc);
// Whether FRAME's return address was signed (written " [PAC]").
bool frame_pc_is_masked(frame_info *frame);
uint64_t frame_sp_of(frame_info *frame);
zekarch *frame_arch_of(frame_info *frame);
// The innermost block of FRAME's pc, or null.
const block *frame_block_of(frame_info *frame);
// The source line FRAME's pc is in.
symtab_and_line frame_source_position(frame_info *frame);
