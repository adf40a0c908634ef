// The complaints about malformed debug information (zek/types/complaints.h)
// and what a unit's producer text says of the compiler that wrote it
// (zek/arch/producers.h).
#pragma once

#include "zek/arch/producers.h"
#include "zek/types/complaints.h"
