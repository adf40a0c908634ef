// What the location list asks of execution control: the in-line step-over
// record and resuming, declared by run control.
#pragma once

#include "zek/infrun/infrun.h"
