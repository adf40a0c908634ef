// The language table's answers to the frames: see arch_language.h.
#include "zek/arch/arch_language.h"

#include "zek/support/installed_interface.h"

constexpr char no_language_table[] = "The language table";

int arch_language::pass_by_reference(type *) { raise_not_supported(no_language_table); }
void arch_language::follow_frame_language(language) { raise_not_supported(no_language_table); }
const char *arch_language::auto_target_charset() { raise_not_supported(no_language_table); }

void install_arch_language(arch_language &answers) { install_hooks<arch_language>(answers); }
arch_language &arch_language_hooks() { return *installed_interface<arch_language>(); }
