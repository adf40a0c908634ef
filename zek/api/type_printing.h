// How the front ends print types: the names an extension language lends
// the type printers (type_ref::raw_text() is the declaration without them).
#pragma once

#include <memory>

#include "zek/api/types.h"
#include "zek/support/installed_interface.h"

// The names one ptype or whatis may ask an extension language for: asked
// for each type that no typedef table names.
class type_name_printers {
 public:
  virtual ~type_name_printers() = default;
  // T's name; null when the printers have none.  The text lives until the
  // next call.
  virtual const char *name_of(type_ref t) = 0;
};
// What lends the printers: an extension language installs one at load.
class type_printer_source {
 public:
  virtual ~type_printer_source() = default;
  // The printers of one ptype or whatis, made at its start and destroyed
  // at its end; null when the language lends none.
  virtual std::unique_ptr<type_name_printers> begin() {
    raise_not_supported("Lending type printers");
  }
};
type_printer_source &type_printer_source_hooks();
void install_type_printer_source(type_printer_source *source);
