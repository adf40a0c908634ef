// How the front ends show symbols.
#pragma once

// Whether C++ and other mangled names are shown demangled ("set print
// demangle").
bool print_demangled_names();
