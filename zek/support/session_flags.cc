// The session's flags, at their start-up values; the top level's settings
// and start-up change them.
#include "zek/support/session_flags.h"

#include "zek/support/session_reset.h"

session_flags zek_session;

ui_out *current_uiout = nullptr;

void _install_session_flags() { register_session_snapshot(zek_session); }
