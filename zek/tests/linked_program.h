// The fixture programs linked by our as and ld at test time: their
// allocated sections and object and function symbols as the tests keep
// them.  Each program is linked once per run, in a scratch folder.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target.h"

namespace zektest {

// What the test keeps of the linked program: allocated sections with their
// bytes (zeros for .bss) and the object and function symbols.
struct fixture_image {
  struct section {
    std::string name;
    uint64_t vma = 0;
    std::vector<uint8_t> bytes;
  };
  struct global {
    std::string name, section;
    uint64_t address = 0, size = 0;
    bool function = false;
  };
  std::vector<section> sections;
  std::vector<global> globals;
  std::string error;

  const global *find(const std::string &name) const {
    for (const global &g : globals)
      if (g.name == name) return &g;
    return nullptr;
  }
};

inline bool run_tool(const std::string &command, std::string *error) {
  if (std::system((command + " 2>&1").c_str()) == 0) return true;
  *error = "failed: " + command;
  return false;
}

inline fixture_image read_image(const std::string &path) {
  fixture_image image;
  vof_library_init();
  vof_file_ptr file(vof_open_for_reading(path.c_str(), nullptr));
  if (!file || !vof_test_format(file.get(), vof_object)) {
    image.error = "not an object file: " + path;
    return image;
  }
  for (vof_section *s = vof_first_section(file.get()); s; s = s->next) {
    if (!(s->flags & ALLOC)) continue;
    fixture_image::section sec{s->name, s->vma, std::vector<uint8_t>(s->size, 0)};
    if ((s->flags & HAS_CONTENTS) && s->size &&
        !vof_get_section_contents(file.get(), s, sec.bytes.data(), 0, s->size))
      image.error = std::string("unreadable section ") + s->name;
    image.sections.push_back(std::move(sec));
  }
  int64_t room = vof_symtab_size(file.get());
  std::vector<asymbol *> table(room > 0 ? size_t(room) / sizeof(asymbol *) : 0);
  int64_t count = table.empty() ? -1 : vof_read_symtab(file.get(), table.data());
  if (count < 0) image.error = "no symbol table";
  for (int64_t i = 0; i < count; ++i) {
    const asymbol *sym = table[size_t(i)];
    if (!(sym->flags & (SYM_OBJECT | SYM_FUNCTION)) || !sym->section ||
        vof_is_und_section(sym->section))
      continue;
    image.globals.push_back({sym->name, sym->section->name, sym->value + sym->section->vma,
                             vof_elf_symbol_size(sym), (sym->flags & SYM_FUNCTION) != 0});
  }
  return image;
}

// Each program is linked once for the whole run, in a fresh folder removed
// afterwards.
inline const fixture_image &linked_image(const std::string &stem) {
  static std::map<std::string, fixture_image> images;
  auto found = images.find(stem);
  if (found != images.end()) return found->second;
  testsupport::scratch_dir dir("zek-fixture");
  fixture_image failed;
  std::string object = dir.file(stem + ".o"), program = dir.file(stem + ".elf");
  if (!run_tool(std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + object + " " ZEK_FIXTURE_DIR "/" +
                    stem + ".s",
                &failed.error) ||
      !run_tool(std::string(ZEK_LD_PROGRAM) + " -T " ZEK_RUNTIME_SOURCE "/leon3.ld -o " + program +
                    " " ZEK_RUNTIME_BUILD "/start.o " + object +
                    " " ZEK_RUNTIME_BUILD "/libleon3rt.a",
                &failed.error))
    return images[stem] = failed;
  return images[stem] = read_image(program);
}

}  // namespace zektest
