// The Guile placeholder commands and settings.
#pragma once

void guile_initialize();
