// The start-up registration of the tracepoint subsystem's commands.
#pragma once

void _initialize_ax_zek();
void _initialize_tracepoint();
void _initialize_agent();
void _initialize_tracefile_tfile();
