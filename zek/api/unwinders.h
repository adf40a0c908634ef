// Frame unwinders a front end adds: asked for each frame before the
// architecture's own, they claim a frame and say its id and which of its
// caller's registers were saved.
#pragma once

#include "zek/api/handles.h"
#include "zeksupport/common_types.h"

class zekarch;
class value_ref;

// A front end's unwinder.  CACHE is the frame's own slot: a claim leaves
// its record there, handed back in the other calls and to release_cache.
class front_end_unwinder {
 public:
  virtual ~front_end_unwinder() = default;
  // Whether it unwinds THIS_FRAME of ARCH; true only with *CACHE set.
  virtual bool claim(arch_handle arch, frame_handle this_frame, void **cache) = 0;
  virtual void frame_id_of(void *cache, frame_key *id) = 0;
  // The caller's register REGNUM as seen from FRAME (frame_handle's
  // saved_caller_register or lost_caller_register makes it); the frame
  // cache takes the value.
  virtual value_ref caller_register(frame_handle frame, void *cache, int regnum) = 0;
  virtual void release_cache(void *cache) = 0;
};

// Puts UNWINDER (which outlives every architecture) in front of ARCH's
// list, after the built-in dummy and inline unwinders; once per
// architecture: later calls for the same ARCH do nothing.
void prepend_front_end_unwinder(arch_handle arch, front_end_unwinder *unwinder);
