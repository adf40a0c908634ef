// How the front ends print types: see type_printing.h.
#include "zek/api/type_printing.h"

#include "zek/lang/typeprint.h"
#include "zek/support/installed_interface.h"
#include "zek/types/type_handles.h"

namespace {

// Presents the type printers an extension language lends as the ext_lang_type_printers that the
// type printing code works with. For each printing, begin_lent() asks the installed source for
// printers and wraps them, apply_lent() casts the base pointer back to reach them, and end_lent()
// frees both.
struct lent_printers : ext_lang_type_printers {
  std::unique_ptr<type_name_printers> printers;
};

const char *apply_lent(ext_lang_type_printers *base, type *t) {
  return static_cast<lent_printers *>(base)->printers->name_of(handle_of(t));
}

ext_lang_type_printers *begin_lent() {
  // A source that lends nothing gives null, and no wrapper is made.
  std::unique_ptr<type_name_printers> made = type_printer_source_hooks().begin();
  if (!made) return nullptr;
  auto *lent = new lent_printers;
  lent->apply = apply_lent;
  lent->printers = std::move(made);
  return lent;
}

void end_lent(ext_lang_type_printers *base) { delete static_cast<lent_printers *>(base); }

class lent_type_printers final : public type_printer_interface {
 public:
  ext_lang_type_printers *begin() override { return begin_lent(); }
  void end(ext_lang_type_printers *printers) override { end_lent(printers); }
};

}  // namespace

void install_type_printer_source(type_printer_source *source) {
  install_hooks<type_printer_source>(*source);
  // Static, because the hook is used long after this call returns.
  static lent_type_printers lent;
  install_hooks<type_printer_interface>(lent);
}

type_printer_source &type_printer_source_hooks() {
  return *installed_interface<type_printer_source>();
}
