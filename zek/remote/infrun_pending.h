// What the remote target needs of execution control that execution control
// does not offer yet: taking over a program found stopped at connect.
#pragma once

// Takes control of the program found at connect: waits once through the
// target stack and reports the stop.
void start_program_control(int from_tty);
