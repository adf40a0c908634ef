// Logging: "set logging on" copies or moves the debugger's output to a log
// file until "set logging off".
#pragma once

void _initialize_cli_logging();
