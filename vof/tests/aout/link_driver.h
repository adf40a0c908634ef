// A small SunOS-style link driver for the a.out link tests: inputs built
// in memory, the dynamic sections sized and placed, the link run into a
// temporary file, and the written nlist records read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "vof/aout/sunos_link.h"
#include "vof/tests/aout/aout_fixtures.h"
#include "vof/tests/core_fixtures.h"
#include "vof/tests/link/link_fixtures.h"

namespace aout_test {

struct link_result {
  bool ok = false;
  std::string bytes;
  std::vector<std::string> events;
};

struct link_settings {
  vof_output_kind kind = output_executable;
  vof_strip_kind strip = strip_none;
  bool traditional = false;
};

// Links the images in order, as a small SunOS emulation would: symbols
// added, dynamic sections sized, then the text parts one after another from
// 0 (linker-created code and read-only sections after them), the data parts
// (the GOT and .dynamic after them), then the BSS, as an impure output lays
// them out.  Shared objects contribute no sections.
struct link_run {
  link_result result;
  std::vector<std::unique_ptr<opened>> inputs;
  vof_link_info info{};
  vof_link_callbacks callbacks = link_test::recording_callbacks();
  vof_test::temp_file out_file{"", "aoutlink"};
  vof *out = nullptr;

  bool add(const std::vector<std::string> &images, const link_settings &settings) {
    link_test::event_log = &result.events;
    for (const std::string &image : images) {
      inputs.push_back(std::make_unique<opened>(image));
      if (!*inputs.back()) return false;
    }
    out = vof_openw(out_file.path(), "a.out-sunos-big");
    if (!out || !vof_assign_format(out, vof_object) || !vof_set_arch_mach(out, vof_arch_sparc, 0))
      return false;
    if (settings.traditional) out->flags |= TRADITIONAL;
    info.callbacks = &callbacks;
    info.output_file = out;
    info.output_kind = settings.kind;
    info.strip = settings.strip;
    info.discard = discard_none;
    info.hash = vof_create_link_hash_table(out);
    vof **link = &info.input_files;
    for (auto &in : inputs) {
      *link = in->file;
      link = reinterpret_cast<vof **>(&in->file->link_slot);
      if (!vof_add_symbols_to_link(in->file, &info)) return false;
    }
    *link = nullptr;
    return true;
  }

  // `sized` false leaves the dynamic sections unsized, as a link without a
  // SunOS emulation does.
  bool lay_out(bool sized = true) {
    vof_section *sdyn, *sneed, *srules;
    if (sized && !vof_sunos_size_dynamic_sections(out, &info, &sdyn, &sneed, &srules)) return false;
    std::vector<vof_section *> parts[3];
    for (auto &in : inputs) {
      if (in->file->flags & DYNAMIC) continue;
      aout_private_data *d = aout_data(in->file);
      parts[0].push_back(d->text);
      parts[1].push_back(d->data);
      parts[2].push_back(d->bss);
    }
    if (sunos_link_hash_table *t = sunos_table(&info); t && t->dynobj) {
      for (vof_section *s = t->dynobj->first_section; s; s = s->next) {
        if (s->size == 0 || !(s->flags & CONTENTS_IN_MEMORY)) continue;
        parts[(s->flags & (CODE | READONLY)) ? 0 : 1].push_back(s);
      }
    }
    vof_section *outs[3] = {
        vof_new_section_with_flags(out, ".text", ALLOC | LOAD | CODE | HAS_CONTENTS),
        vof_new_section_with_flags(out, ".data", ALLOC | LOAD | DATA | HAS_CONTENTS),
        vof_new_section_with_flags(out, ".bss", ALLOC)};
    vof_vma address = 0;
    for (int k = 0; k < 3; ++k) {
      vof_vma size = 0;
      for (vof_section *in : parts[k]) {
        in->output_section = outs[k];
        in->output_offset = size;
        vof_link_order *p = vof_new_link_order(out, outs[k]);
        p->kind = link_order_indirect;
        p->offset = size;
        p->size = in->size;
        p->u.indirect.section = in;
        size += (in->size + 3) & ~vof_vma{3};
      }
      // Whole double words, as the output's layout rounds the text.
      size = (size + 7) & ~vof_vma{7};
      if (!vof_set_section_size(outs[k], size)) return false;
      outs[k]->vma = outs[k]->lma = address;
      outs[k]->vma_set_by_user = 1;
      address += size;
    }
    return true;
  }

  link_result finish() {
    result.ok = vof_run_final_link(out, &info);
    if (result.ok) {
      EXPECT_TRUE(vof_close_file(out));
      result.bytes = out_file.read_all();
    } else {
      vof_close_without_writing(out);
    }
    out = nullptr;
    link_test::event_log = nullptr;
    return result;
  }

  ~link_run() {
    if (out) vof_close_without_writing(out);
    link_test::event_log = nullptr;
  }
};

inline link_result link_images(const std::vector<std::string> &images,
                               const link_settings &settings = {}) {
  link_run run;
  if (!run.add(images, settings) || !run.lay_out()) {
    ADD_FAILURE() << "link set-up failed: " << vof_error_text(vof_last_error());
    return run.result;
  }
  return run.finish();
}

struct symbol_record {
  std::string name;
  uint8_t type;
  uint32_t value;
};

inline std::vector<symbol_record> records_of(const std::string &bytes) {
  std::vector<symbol_record> out;
  aout_exec_header h;
  aout_32_swap_exec_header_in(
      std::span<const uint8_t, 32>(reinterpret_cast<const uint8_t *>(bytes.data()), 32), &h);
  aout_layout l;
  if (!aout_compute_layout(h, &l)) return out;
  for (uint64_t i = 0; i < h.a_syms / 12; ++i) {
    const char *r = bytes.data() + l.sym_offset + i * 12;
    uint32_t strx = uint32_t(vof_get_be32(r));
    symbol_record s;
    s.name = strx ? std::string(bytes.data() + l.str_offset + strx) : "";
    s.type = uint8_t(r[4]);
    s.value = uint32_t(vof_get_be32(r + 8));
    out.push_back(s);
  }
  return out;
}

inline const symbol_record *find(const std::vector<symbol_record> &records,
                                 const std::string &name) {
  for (const symbol_record &r : records)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace aout_test
