// The linker program: everything happens in the driver (driver.cc), so the
// unit tests and the fuzz target reach the same code through the library.
#include "ld/ld.h"

int main(int argc, char **argv) { run_linker(argc, argv); }
