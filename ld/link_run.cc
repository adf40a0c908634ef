// The link in progress, and the making of a fresh one.
#include "ld/link_run.h"

link_run *current_link_run = nullptr;

link_run::link_run() : replaced_(current_link_run) { current_link_run = this; }

link_run::~link_run() { current_link_run = replaced_; }
