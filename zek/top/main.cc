// The debugger's entry point: hand the arguments to start-up.
#include "zek/top/main.h"

int main(int argc, char **argv) { return zek_main(argc, argv); }
