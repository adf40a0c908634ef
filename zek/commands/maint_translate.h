// "maintenance translate-address [SECTION] ADDRESS": the minimal symbol at
// the address, in the first section whose name begins with SECTION.
#pragma once

void maintenance_translate_address(const char *arg, int from_tty);
void _initialize_maint_translate();
