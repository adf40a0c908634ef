// Ada exception catchpoints ("catch exception", "catch handlers", "catch
// assert") and the list of the program's exceptions ("info exceptions").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class zekarch;

enum ada_exception_catchpoint_kind {
  EXCEPTION_RAISED = 0,
  EXCEPTION_UNHANDLED = 1,
  ASSERTION_FAILED = 2,
  EXCEPTION_HANDLED = 3,
};

struct ada_exception_info {
  std::string name;
  uint64_t address = 0;
};

// Creates and installs a catchpoint; errors leave nothing installed.
void new_ada_exception_catchpoint(zekarch *arch, ada_exception_catchpoint_kind kind,
                                  const std::string &exception_name, const std::string &condition,
                                  bool temporary, bool enabled, int from_tty);
// The program's exceptions whose decoded name the regular expression (or
// null: all) matches, sorted by name then address.
std::vector<ada_exception_info> ada_list_exceptions(const char *regexp);
struct frame_info;
// Selects the first frame from FRAME outwards that is the user's code, not
// the run time's; the selection stays when there is none.
void ada_select_user_frame(frame_info *frame);

void _initialize_ada_exceptions();
