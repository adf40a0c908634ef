// The tracing layer's answers for the front ends (zek/api/tracing.h).
#pragma once

// Installs them; done at load with the tracepoint commands.
void install_tracing_front_end_api();
