// The "osabi" setting: the user's choice of OS ABI over detection.
#pragma once

void _initialize_osabi();
