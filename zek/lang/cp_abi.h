// C++ ABI selection: the registry of ABIs with its "auto" pseudo-ABI and
// "set cp-abi" / "show cp-abi"; the record and its forwarders sit beneath,
// with the values (zek/value/cxx_abi.h).
#pragma once

#include "zek/value/cxx_abi.h"

inline constexpr int CP_ABI_MAX = 8;

void add_cp_abi(cxx_abi_ops *abi);
cxx_abi_ops *find_cp_abi_by_name(const char *short_name);
int select_cp_abi(const char *short_name);
void make_cp_abi_auto_default(const char *short_name);

// Registers "auto", selects it and adds "set cp-abi" and "show cp-abi".
void _initialize_cp_abi();
// Empties the registry and the selection (tests run several scenarios).
void reset_cp_abi_registry();
