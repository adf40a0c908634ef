// What the front ends show of a frame.
#pragma once

#include <vector>

struct symbol;

// Whether a frame's argument and local lists show SYM: the classes whose
// symbols have a value in the frame (statics, registers, arguments,
// locals, computed locations), never types, labels or constants.
bool frame_lists_symbol(const symbol *sym);

// ---- Walking, selecting and filtering frames ----

struct frame_info;
class ui_out;

// The frame LEVELS out from FRAME (in from it when negative); on return
// LEVELS holds the levels that could not be walked, as the stack ends.
frame_info *frame_levels_away(frame_info *frame, int *levels);
// Selects FRAME and tells the observers, as the frame commands do.
void select_frame_and_report(frame_info *frame);

// What a listing through the extension languages' frame filters prints
// of each frame.
struct filtered_frame_parts {
  bool level = false;
  bool location = false;
  bool arguments = false;
  bool locals = false;
};
enum class frame_values_shown { none, all, simple };
// Prints the frames LOW .. HIGH (-1: to the end) from FRAME through the
// frame filters to OUT; false when no filter applies and the caller prints
// them itself.
bool print_filtered_frames(frame_info *frame, const filtered_frame_parts &parts,
                           frame_values_shown values, ui_out *out, int low, int high);

// ---- The symbols a frame lists ----

struct type;

// A symbol a frame's argument or local list shows, and the one its value
// is read from: for an argument, its entry in the block's own scope (null
// when that lookup finds none).
struct frame_symbol {
  symbol *sym = nullptr;
  symbol *read_from = nullptr;
  bool argument = false;
  type *declared_type = nullptr;
};
enum class frame_symbol_lists { locals, arguments, all };
// The symbols the lists WHICH show for FRAME, from the innermost block out
// to the function's own.
std::vector<frame_symbol> frame_symbols(frame_info *frame, frame_symbol_lists which);
