// The "tolk-v2" C++ ABI (the old object layout): a named virtual-table
// pointer field, hidden pointer fields to virtual bases, and special names
// spelled with marker characters.
#pragma once

// Fills the record and registers it; the "auto" default stays.
void _initialize_tolk_v2_abi();
