// The in-process agent's symbols and the "agent" setting.
#pragma once

struct objfile;

// 0 when OF exports all three agent symbols, else -1.
int agent_find_symbols(objfile *of);
bool agent_symbols_found();
void agent_forget_capabilities();
void register_agent_setting();
