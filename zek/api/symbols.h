// How the front ends show symbols.
#pragma once

#include <cstdint>
#include <string>

struct zekarch;

// Whether C++ and other mangled names are shown demangled ("set print
// demangle").
bool print_demangled_names();

// ADDR in the address style followed by its "<symbol+offset>" form, as code
// listings show it (styled when styling is on).
std::string code_address_text(zekarch *arch, uint64_t addr);
// The "<symbol+offset>" form of ADDR, demangled as the settings say; empty
// when no symbol precedes it.
std::string address_symbol_text(zekarch *arch, uint64_t addr);
