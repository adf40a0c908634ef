// A language made current for a scope: the parsers and the printers of a
// value in its own language set it and the scope's end puts the user's back.
#pragma once

#include "zeksupport/language_code.h"

// Makes a language current for the duration of a parse.
class scoped_language {
 public:
  explicit scoped_language(language lang);
  ~scoped_language();
  scoped_language(const scoped_language &) = delete;
  scoped_language &operator=(const scoped_language &) = delete;

 private:
  language m_saved;
};
