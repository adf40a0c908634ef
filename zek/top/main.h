// Start-up of the debugger from its argument vector; returns the exit status.
#pragma once

int zek_main(int argc, char **argv);
