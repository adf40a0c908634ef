// Relocated installation directories: where a configured directory lies
// when the installation has been moved, found from the path by which the
// program was started.
#pragma once

// A new string from malloc, or null when no relocation applies or on any
// failure (the caller then keeps the configured directory).
char *relocate_install_prefix(const char *program_path, const char *bin_prefix, const char *prefix);
// The same without resolving symbolic links in the program's path.
char *relocate_install_prefix_keep_links(const char *program_path, const char *bin_prefix,
                                         const char *prefix);
// The program's path as relocate_install_prefix resolves it (found along
// PATH, links resolved where it exists), a new string from malloc; null
// only for a null path.  A caller relocating several directories resolves
// it once and then keeps the links.
char *resolve_program_path(const char *program_path);
