// The reverse execution commands and the bookmark commands.
#pragma once

void _initialize_reverse();
