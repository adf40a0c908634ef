// The branch-trace maintenance commands and their settings.
#pragma once

void _initialize_btrace_maint();
