// The register dumps: one row per raw and pseudo register with its name,
// numbers, offset, size and type, and optionally its contents, groups or
// remote packet place ("maintenance print registers" and its siblings).
#include <cstring>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/support/installed_interface.h"
#include "zek/arch/reggroups.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/target_access.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Builds a register table as one string and writes it to the given file. The base class's dump
// walks the layout from -1, the heading row, up to the last pseudo register, fills the shared
// columns itself and calls the virtual dump_reg for the last one. regcache_print chooses the
// subclass from the command used, and takes values from the current thread's cache when the target
// supplies registers, else from an empty buffer of its own. Remote numbers come through a hook
// object that is installed elsewhere.
static const char zek_source_file[] = "zek/regcache-dump";

namespace {

class register_dump {
 public:
  explicit register_dump(zekarch *arch) : m_zekarch(arch) {}
  virtual ~register_dump() = default;
  void dump(ui_file *file);

 protected:
  // The extra column; its heading when regnum is -1.
  virtual void dump_reg(std::string &out, int regnum) = 0;
  zekarch *m_zekarch;
};

// Number -1 stands for the heading, so headings and rows go through the same column order and
// dump_reg must accept -1 as well. The column widths of both branches have to be kept in step.
void register_dump::dump(ui_file *file) {
  regcache_descr *descr = regcache_descr_of(m_zekarch);
  // The loop bounds itself by the descriptor's count and indexes offset_of and size_of with it, so
  // the layout must agree with the architecture before any row is made.
  zek_assert_as(descr->nr_cooked_registers == zekarch_num_cooked_regs(m_zekarch),
                "descr->nr_cooked_registers == zekarch_num_cooked_regs (m_zekarch)");
  int footnote_nr = 0;
  int offset_footnote = 0;
  int type_footnote = 0;
  // Where the next register should start if the layout has no gaps. After a register at offset 0
  // of size 8 it is 8; a next register at 16 gets a footnote mark, and the expectation restarts
  // from 16 plus its size, so one gap marks one row.
  long expected_offset = 0;
  int num_regs = zekarch_num_regs(m_zekarch);
  std::string out;
  for (int regnum = -1; regnum < descr->nr_cooked_registers; ++regnum) {
    if (regnum < 0) {
      out += printf_to_string(" %-10s", "Name");
    } else {
      const char *p = zekarch_register_name(m_zekarch, regnum);
      // A null name leaves the column blank while an empty one shows as '', which keeps the two
      // cases apart in the table.
      if (p == nullptr)
        p = "";
      else if (*p == '\0')
        p = "''";
      out += printf_to_string(" %-10s", p);
    }
    out += regnum < 0 ? printf_to_string(" %4s", "Nr") : printf_to_string(" %4d", regnum);
    // Pseudo registers are numbered again from zero here: with 16 raw registers, register 18 shows
    // 2.
    if (regnum < 0)
      out += printf_to_string(" %4s", "Rel");
    else
      out += printf_to_string(" %4d", regnum < num_regs ? regnum : regnum - num_regs);
    if (regnum < 0) {
      out += printf_to_string(" %6s  ", "Offset");
    } else {
      long offset = descr->offset_of[static_cast<size_t>(regnum)];
      out += printf_to_string(" %6ld", offset);
      if (offset != expected_offset) {
        // A footnote gets its number at first use and later rows reuse it, so whichever problem
        // appears first becomes *1.
        if (offset_footnote == 0) offset_footnote = ++footnote_nr;
        out += printf_to_string("*%d", offset_footnote);
      } else {
        out += "  ";
      }
      expected_offset = offset + descr->size_of[static_cast<size_t>(regnum)];
    }
    if (regnum < 0)
      out += printf_to_string(" %5s ", "Size");
    else
      out += printf_to_string(" %5ld", descr->size_of[static_cast<size_t>(regnum)]);
    if (regnum < 0) {
      out += printf_to_string(" %-15s", "Type");
    } else {
      const char *name = TYPE_NAME(register_type(m_zekarch, regnum));
      if (name == nullptr) {
        if (type_footnote == 0) type_footnote = ++footnote_nr;
        // The star and 14 columns take the same width as the 15-column name below, so the extra
        // column stays aligned.
        out += printf_to_string(" *%-14d", type_footnote);
      } else {
        // Drops the 12 characters of the prefix but not what follows: builtin_type_int32 prints as
        // _int32.
        if (std::strncmp(name, "builtin_type", 12) == 0) name += 12;
        out += printf_to_string(" %-15s", name);
      }
    }
    out += " ";
    dump_reg(out, regnum);
    out += "\n";
  }
  if (offset_footnote != 0)
    out += printf_to_string("*%d: Inconsistent register offsets.\n", offset_footnote);
  if (type_footnote != 0)
    out += printf_to_string("*%d: Register type's name NULL.\n", type_footnote);
  // Nothing reaches the file before this point, so an exception thrown while a row is built leaves
  // no partial table.
  puts_unpaged(out.c_str(), file);
}

class register_dump_none : public register_dump {
 public:
  using register_dump::register_dump;

 protected:
  void dump_reg(std::string &, int) override {}
};

// The bytes as one hexadecimal number, most significant first, zeros kept.
std::string hex_of_register(zekarch *arch, const zek_byte *buf, int size) {
  std::string text = "0x";
  for (int i = 0; i < size; ++i) {
    // Any order other than big-endian is read from the last byte back. The four little-endian
    // bytes 78 56 34 12 thus print as 0x12345678.
    int k = zekarch_byte_order(arch) == ZEKARCH_BIG ? i : size - 1 - i;
    text += printf_to_string("%02x", buf[k]);
  }
  return text;
}

class register_dump_regcache : public register_dump {
 public:
  register_dump_regcache(regcache *regs, bool dump_pseudo)
      : register_dump(regs->arch()), m_regcache(regs), m_dump_pseudo(dump_pseudo) {}

 protected:
  void dump_reg(std::string &out, int regnum) override {
    if (regnum < 0) {
      out += m_dump_pseudo ? "Cooked value" : "Raw value";
      return;
    }
    // In a raw dump the pseudo registers keep their rows but are not read.
    if (regnum >= zekarch_num_regs(m_zekarch) && !m_dump_pseudo) {
      out += "<cooked>";
      return;
    }
    int size = register_size(m_zekarch, regnum);
    if (size == 0) return;
    std::vector<zek_byte> buf(static_cast<size_t>(size));
    // cooked_read serves both dumps, because in a raw dump the test above has already turned away
    // every number beyond the raw registers.
    register_status status = m_regcache->cooked_read(regnum, buf.data());
    if (status == REG_UNKNOWN)
      out += "<invalid>";
    else if (status == REG_UNAVAILABLE)
      out += "<unavailable>";
    else
      out += hex_of_register(m_zekarch, buf.data(), size);
  }

 private:
  regcache *m_regcache;
  bool m_dump_pseudo;
};

// Stands in when there is no thread cache to read. The object is its own register buffer, through
// a private base, and nothing supplies bytes to it, so the rows show a status in place of a value.
// The dump_pseudo flag is kept as the buffer's m_has_pseudo.
class register_dump_reg_buffer : public register_dump, reg_buffer {
 public:
  register_dump_reg_buffer(zekarch *arch, bool dump_pseudo)
      : register_dump(arch), reg_buffer(arch, dump_pseudo) {}

 protected:
  void dump_reg(std::string &out, int regnum) override {
    if (regnum < 0) {
      out += m_has_pseudo ? "Cooked value" : "Raw value";
      return;
    }
    if (regnum >= zekarch_num_regs(m_zekarch) && !m_has_pseudo) {
      out += "<cooked>";
      return;
    }
    if (register_size(m_zekarch, regnum) == 0) return;
    register_status status = register_status_of(regnum);
    zek_assert_as(status != REG_VALID, "status != REG_VALID");
    out += status == REG_UNAVAILABLE ? "<unavailable>" : "<invalid>";
  }
};

class register_dump_groups : public register_dump {
 public:
  using register_dump::register_dump;

 protected:
  void dump_reg(std::string &out, int regnum) override {
    if (regnum < 0) {
      out += "Groups";
      return;
    }
    // Empty before the first match and a comma afterwards, giving text such as general,all without
    // a trailing comma.
    const char *sep = "";
    // A null group starts the walk, and a null result ends it.
    for (const reggroup *g = reggroup_next(m_zekarch, nullptr); g != nullptr;
         g = reggroup_next(m_zekarch, g)) {
      if (zekarch_register_reggroup_p(m_zekarch, regnum, g)) {
        out += printf_to_string("%s%s", sep, reggroup_get_name(g));
        sep = ",";
      }
    }
  }
};

// The remote numbers and register-packet offsets, as the remote client
// lays them out.
class register_dump_remote : public register_dump {
 public:
  using register_dump::register_dump;

 protected:
  void dump_reg(std::string &out, int regnum) override {
    if (regnum < 0) {
      out += "Rmt Nr  g/G Offset";
      return;
    }
    int number = -1;
    long long offset = 0;
    // The number test comes first, so the hook is asked about raw registers only. Pseudo
    // registers, and raw ones outside the packet, leave the column blank.
    if (regnum < zekarch_num_regs(m_zekarch) &&
        remote_register_map_hooks().number_and_offset(m_zekarch, regnum, &number, &offset))
      out += printf_to_string("%7d %11lld", number, offset);
  }
};

enum regcache_dump_what {
  regcache_dump_none,
  regcache_dump_raw,
  regcache_dump_cooked,
  regcache_dump_groups,
  regcache_dump_remote
};

// The work happens in a callback that receives the output file; it captures the dump kind by
// value.
void regcache_print(const char *args, regcache_dump_what what) {
  maintenance_print_to(args, "maintenance print architecture", [what](ui_file *file) {
    bool live = target_supplies_registers();
    // The thread's cache is requested only when the target supplies registers. Its architecture
    // then takes precedence over the target's, so that layout and values belong together.
    regcache *regs = live ? current_thread_regcache() : nullptr;
    zekarch *arch = regs != nullptr ? regs->arch() : target_zekarch();
    switch (what) {
      case regcache_dump_none:
        register_dump_none(arch).dump(file);
        break;
      case regcache_dump_raw:
      case regcache_dump_cooked: {
        bool cooked = what == regcache_dump_cooked;
        if (regs != nullptr)
          register_dump_regcache(regs, cooked).dump(file);
        else
          register_dump_reg_buffer(arch, cooked).dump(file);
        break;
      }
      case regcache_dump_groups:
        register_dump_groups(arch).dump(file);
        break;
      case regcache_dump_remote:
        register_dump_remote(arch).dump(file);
        break;
    }
  });
}

}  // namespace

// Raises an error instead of returning false, since false would be taken to mean that the register
// is not in the packet.
bool remote_register_map::number_and_offset(zekarch *, int, int *, long long *) {
  raise_not_supported("The remote register layout");
}

remote_register_map &remote_register_map_hooks() {
  return *installed_interface<remote_register_map>();
}

// The five commands differ only in the dump kind their lambda passes on. The lambdas capture
// nothing, and the second callback argument is ignored.
void _initialize_regcache_dump() {
  add_command(
      "registers", class_internals,
      [](const char *args, int) { regcache_print(args, regcache_dump_none); },
      "Print the internal register configuration.\nTakes an optional file parameter.",
      &cli_lists.maintenanceprintlist);
  add_command(
      "raw-registers", class_internals,
      [](const char *args, int) { regcache_print(args, regcache_dump_raw); },
      "Print the internal register configuration including raw values.\n"
      "Takes an optional file parameter.",
      &cli_lists.maintenanceprintlist);
  add_command(
      "cooked-registers", class_internals,
      [](const char *args, int) { regcache_print(args, regcache_dump_cooked); },
      "Print the internal register configuration including cooked values.\n"
      "Takes an optional file parameter.",
      &cli_lists.maintenanceprintlist);
  add_command(
      "register-groups", class_internals,
      [](const char *args, int) { regcache_print(args, regcache_dump_groups); },
      "Print the internal register configuration including each register's group.\n"
      "Takes an optional file parameter.",
      &cli_lists.maintenanceprintlist);
  add_command(
      "remote-registers", class_internals,
      [](const char *args, int) { regcache_print(args, regcache_dump_remote); },
      "Print the internal register configuration including remote register number and "
      "g/G packets offset.\nTakes an optional file parameter.",
      &cli_lists.maintenanceprintlist);
}
