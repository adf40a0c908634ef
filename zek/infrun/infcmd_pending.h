// What the start-up after connecting asks of the starting commands: the
// set-up once a process has become the current inferior.  Until those
// commands exist the set-up is refused.
#pragma once

class target_ops;

void after_inferior_created(target_ops *target, int from_tty);
