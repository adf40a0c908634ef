// Maintenance commands: the "maintenance" prefix and its sub-prefixes, and
// the option and setting test commands.
#pragma once

void _initialize_maint_cmds();
// "maintenance translate-address [SECTION] ADDRESS": the minimal symbol at
// the address, in the first section whose name begins with SECTION.
void maintenance_translate_address(const char *arg, int from_tty);
void _initialize_maint_test_options();
void _initialize_maint_test_settings();
