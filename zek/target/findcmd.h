// The "find" command: searching target memory for a byte pattern.
#pragma once

void _initialize_mem_search();
