// The IEEE-695 debugging writer: the model, walked through the writer
// interface, becomes IEEE-695 records in a ".debug" section of an output
// object (or in a byte vector, for callers without one).
#pragma once

#include <cstdint>
#include <vector>

#include "kitra/debug/model.h"
#include "kitra/debug/write_walk.h"
#include "vof/types.h"

extern const debug_writer_ops ieee_writer_ops;

// Writes the records into a new ".debug" section of OBJECT; true also when
// there was nothing to write (no section is made then).
[[nodiscard]] bool write_ieee695_debug_info(vof *object, debug_model *model);

// The same records as bytes.  OBJECT may be null: the sections then neither
// limit the address ranges nor get a trailing uncovered-range block.
[[nodiscard]] bool ieee695_debug_bytes(vof *object, debug_model *model, std::vector<uint8_t> *out);
