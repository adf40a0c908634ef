// Maintenance commands: the "maintenance" prefix and its sub-prefixes, and
// the option and setting test commands.
#pragma once

void _initialize_maint_cmds();
void _initialize_maint_test_options();
void _initialize_maint_test_settings();
