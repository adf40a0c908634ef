// What the execution commands ask of the target layer before it has it:
// its "startup-with-shell" setting.  The target layer's own setting
// replaces infcmd_pending.cc.
#pragma once

// Programs start through a shell, so arguments are quoted for one.
extern bool startup_with_shell;
