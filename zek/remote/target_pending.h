// What the remote target needs of the target layer that it does not offer
// yet: the detach announcement and the generic mourning of an inferior.
#pragma once

// "Detaching from program: FILE, PROCESS" when from_tty.
void announce_detach(int from_tty);
// No current thread, the current inferior's process gone.
void standard_mourn_inferior();
