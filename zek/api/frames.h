// What the front ends show of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- Filtering frames ----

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

// How an argument's name is shown: as it is, as its value at entry
// ("x@entry") or as both at once ("x=x@entry").
enum class entry_value_form { plain, entry_only, compact };

// ---- What a frame line shows ----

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

// ---- The frame chain ----

class zekarch;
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

// Drops every frame: they are built again on the next ask.
void forget_frames();

// The user's text for REASON.
const char *frame_stop_text(frame_stop reason);
