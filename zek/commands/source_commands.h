// The commands over source files and lines: "info source", "info line",
// "info macros", "forward-search" and "reverse-search", beside "list" and
// "edit".
#pragma once

void _initialize_source_commands();
