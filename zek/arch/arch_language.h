// What the frames and the architecture's defaults ask of the languages:
// whether the current language passes a type by reference, following a
// selected frame's language while the language is "auto", and the
// start-up target charset.  The language table installs its answers once
// at load (zek/lang); until then each ask says what is missing.
#pragma once

#include "zeksupport/language_code.h"

struct type;

class arch_language {
 public:
  virtual ~arch_language() = default;
  // Nonzero when the current language passes a value of the type by
  // reference.
  virtual int pass_by_reference(type *t);
  // Makes the language of a newly selected frame current, when the
  // language follows the frames and the frame's is known.
  virtual void follow_frame_language(language lang);
  // The target charset "auto" stands for, as found at start-up.
  virtual const char *auto_target_charset();
};

// The language table's answers, installed once at load; not session state.
void install_arch_language(arch_language &answers);
arch_language &arch_language_hooks();
