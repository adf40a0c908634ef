// The Ada support's answers for the front ends (zek/api/ada.h).
#pragma once

// Installs them; called when the Ada tasks initialise.
void install_ada_front_end_api();
