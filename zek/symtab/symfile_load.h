// Loading a program into the target: the "load" command, which asks the
// target stack to load (the memory-writing load that targets reached over
// a connection use is in zek/target/memory_load.h).
#pragma once

void _initialize_load();
