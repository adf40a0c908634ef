// DTrace probes: DOF blobs read field by field through the byte cursor,
// where every section index, string offset and offset-array index is
// checked against the blob; the probes' argument types, enablers and the
// "Enabled" column.
#include "zek/breakpoint/dtrace_probe.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "vof/elf_info.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

// Turns the DOF sections of an object file into probe objects and lets the debugger read their
// arguments and switch them on or off. read_probes hands each section's bytes to
// dtrace_process_dof, which goes through the providers, their probe records and the records'
// offsets, adding one dtrace_probe per offset. Malformed data at any depth throws invalid_dof,
// which ends the work on that section with a complaint. The finished probes rely on architecture
// hooks: argument expressions are built at the first request, and the enabler addresses are tested
// and patched in the running program.
constexpr char zek_source_file[] = "zek/dtrace-probe";

constexpr uint32_t DOF_SECT_ECBDESC = 3;
constexpr uint32_t DOF_SECT_PROVIDER = 15;
constexpr size_t dof_header_size = 64;
constexpr size_t dof_section_header_size = 32;
// Covers the provider fields up to the last one read, a 4-byte index at offset 40.
constexpr size_t dof_provider_size = 44;
// This is the sum of the fields process_probe_record reads, not the distance between records,
// which comes from the section's entsize.
constexpr size_t dof_probe_record_size = 42;

class dtrace_ops final : public static_probe_ops {
 public:
  bool matches_location_keyword(const char **text) const override {
    static const char *const keywords[] = {"-pdtrace", "-probe-dtrace", nullptr};
    return probe_keyword_matches(text, keywords);
  }
  void read_probes(probe_vector *probes, objfile *of) const override;
  const char *kind_name() const override { return "dtrace"; }
  bool supports_enabling() const override { return true; }
  std::vector<probe_column> info_column_headers() const override {
    return {{"enabled", "Enabled"}};
  }
};

const dtrace_ops dtrace_kind;

// A blob found unusable midway; the probes already made stay.
struct invalid_dof {};

// One DOF section's data as a window of the blob.
struct dof_section {
  uint32_t type = 0;
  uint32_t entsize = 0;
  vof_cursor data;
};

// m_blob itself is never advanced; each read takes a window with a position and failure flag of
// its own. Sections and strings handed out refer to the blob's bytes, so they must not outlive it.
class dof_reader {
 public:
  explicit dof_reader(std::span<const uint8_t> blob) : m_blob(blob, false) {}

  // False for a blob without the magic or a known encoding.
  bool read_header() {
    vof_cursor h = m_blob.window(0, dof_header_size);
    auto magic = h.bytes(4);
    // The failure test has to come first, because a blob shorter than the header may give no four
    // bytes to index.
    if (h.failed() || magic[0] != 0x7f || magic[1] != 'D' || magic[2] != 'O' || magic[3] != 'F')
      return false;
    h.skip(1);
    uint8_t encoding = h.u8();
    if (encoding != 1 && encoding != 2) return false;
    m_blob.set_big_endian(encoding == 2);
    // This window was cut before the encoding was known, so it needs the byte order set separately
    // from the blob.
    h.set_big_endian(encoding == 2);
    h.seek(24);
    m_secsize = h.u32();
    m_secnum = h.u32();
    m_secoff = h.u64();
    return h.ok();
  }

  uint32_t section_count() const { return m_secnum; }

  // The I-th header of the walk, 32 bytes apart.
  dof_section walked_section(uint32_t i) const {
    return section_at(checked_offset(i, dof_section_header_size));
  }
  // The section an index names, SECSIZE bytes apart.
  dof_section indexed_section(uint32_t k) const { return section_at(checked_offset(k, m_secsize)); }

  // The NUL-terminated string at OFFSET of a string table.
  static std::string_view string_at(const dof_section &strtab, uint64_t offset) {
    // This check keeps the subtraction in the next line from wrapping and also rejects an offset
    // equal to the table size, where no string can start.
    if (offset >= strtab.data.size()) throw invalid_dof{};
    vof_cursor c = strtab.data.window(size_t(offset), strtab.data.size() - size_t(offset));
    std::string_view s = c.cstr();
    if (c.failed()) throw invalid_dof{};
    return s;
  }

  // Entry INDEX of an array of 4-byte offsets.
  static uint32_t offset_entry(const dof_section &offs, uint64_t index) {
    // Limits the index so that neither index * 4 nor the end of the 4-byte entry overflows size_t.
    if (index > (SIZE_MAX - 4) / 4) throw invalid_dof{};
    vof_cursor c = offs.data.window(size_t(index * 4), 4);
    uint32_t v = c.u32();
    if (c.failed()) throw invalid_dof{};
    return v;
  }

 private:
  uint64_t checked_offset(uint64_t index, uint64_t stride) const {
    uint64_t step = index * stride;  // both below 2^32: no overflow
    // Written as a subtraction because the sum itself could wrap round to a small offset that
    // looks valid.
    if (m_secoff > UINT64_MAX - step) throw invalid_dof{};
    return m_secoff + step;
  }

  dof_section section_at(uint64_t at) const {
    if (at > m_blob.size()) throw invalid_dof{};
    vof_cursor h = m_blob.window(size_t(at), dof_section_header_size);
    dof_section s;
    s.type = h.u32();
    h.skip(8);
    s.entsize = h.u32();
    uint64_t offset = h.u64(), size = h.u64();
    // Offset is checked before it is subtracted, so the remainder cannot wrap. In a 100-byte blob,
    // offset 90 with size 20 fails because only 10 bytes remain.
    if (h.failed() || offset > m_blob.size() || size > m_blob.size() - offset) throw invalid_dof{};
    s.data = m_blob.window(size_t(offset), size_t(size));
    return s;
  }

  vof_cursor m_blob;
  uint32_t m_secsize = 0, m_secnum = 0;
  uint64_t m_secoff = 0;
};

// The argument's type from its DOF text: a C type name, else `long'.
dtrace_probe_arg make_argument(std::string_view text, zekarch *arch) {
  // The argument starts out as long and keeps that type if the text does not parse or parses to
  // something other than a type.
  dtrace_probe_arg arg{arch_builtin_types(arch)->bt_long, std::string(text), nullptr};
  try {
    arg.arg_expr = parse_expression_in_language(arg.type_text.c_str(), language_c);
  } catch (const zek_exception_error &) {
    arg.arg_expr.reset();
  }
  // A type name parses to OP_TYPE followed by the type, so a second element must exist before it
  // is read.
  if (arg.arg_expr && arg.arg_expr->nelts > 1 && arg.arg_expr->elts[0].opcode == OP_TYPE)
    arg.arg_type = arg.arg_expr->elts[1].type;
  return arg;
}

// Makes one probe for each of the record's offsets, all sharing name, argument types and enablers.
// The strings and enablers are decoded before the first probe is added, so a fault in them leaves
// no probe from this record.
void process_probe_record(probe_vector *probes, const dof_section &strtab,
                          const dof_section &record_section, uint64_t record_at,
                          const dof_section &offs, const dof_section *enoffs,
                          std::string_view provider, zekarch *arch) {
  vof_cursor r = record_section.data.window(size_t(record_at), dof_probe_record_size);
  uint64_t base = r.u64();
  r.skip(4);
  uint32_t name_offset = r.u32();
  uint32_t nargv = r.u32();
  r.skip(8);
  uint32_t offidx = r.u32();
  uint8_t nargc = r.u8();
  r.skip(1);
  uint16_t noffs = r.u16();
  uint32_t enoffidx = r.u32();
  uint16_t nenoffs = r.u16();
  if (r.failed()) throw invalid_dof{};
  // A record without offsets has no address to put a probe at.
  if (noffs == 0) return;

  std::vector<CORE_ADDR> enablers;
  for (uint32_t i = 0; i < nenoffs; ++i) {
    // A missing enabler section matters only here, once a record actually claims to have enablers.
    if (enoffs == nullptr) throw invalid_dof{};
    enablers.push_back(base + dof_reader::offset_entry(*enoffs, uint64_t{enoffidx} + i));
  }
  std::string_view name = dof_reader::string_at(strtab, name_offset);
  // The type strings lie one after the other in the string table.
  std::vector<std::string_view> type_texts;
  uint64_t at = nargv;
  for (unsigned i = 0; i < nargc; ++i) {
    std::string_view t = dof_reader::string_at(strtab, at);
    type_texts.push_back(t);
    // The extra one steps over the terminating NUL: with "int" at offset 10, the next type string
    // starts at 14.
    at += t.size() + 1;
  }

  for (uint32_t j = 0; j < noffs; ++j) {
    // Entries are relative to the record's base. Base 0x400000 with entries 0x10 and 0x40 gives
    // probes at 0x400010 and 0x400040.
    CORE_ADDR address = base + dof_reader::offset_entry(offs, uint64_t{offidx} + j);
    std::vector<dtrace_probe_arg> args;
    // The arguments are made anew for each probe because each probe owns its expressions and later
    // replaces them.
    for (std::string_view t : type_texts) args.push_back(make_argument(t, arch));
    // Name and provider are copied into strings since the views point into the section buffer,
    // which read_probes frees after the section is done.
    probes->push_back(std::make_unique<dtrace_probe>(std::string(name), std::string(provider),
                                                     address, arch, std::move(args), enablers));
  }
}

void process_provider(probe_vector *probes, const dof_reader &dof, const dof_section &provider_s,
                      zekarch *arch) {
  if (provider_s.data.size() < dof_provider_size) throw invalid_dof{};
  vof_cursor p = provider_s.data.window(0, dof_provider_size);
  uint32_t strtab_index = p.u32();
  uint32_t probes_index = p.u32();
  p.skip(4);
  uint32_t offs_index = p.u32();
  uint32_t name_offset = p.u32();
  p.seek(40);
  uint32_t enoffs_index = p.u32();
  if (p.failed()) throw invalid_dof{};

  dof_section probes_s = dof.indexed_section(probes_index);
  // The entry size is the divisor below and the step between records, so zero cannot be accepted.
  if (probes_s.entsize == 0) throw invalid_dof{};
  // Division rounds down, so a partial record at the end is ignored: 100 bytes with entries of 48
  // give 2 records.
  uint64_t count = probes_s.data.size() / probes_s.entsize;
  if (count == 0) return;
  dof_section strtab = dof.indexed_section(strtab_index);
  dof_section offs = dof.indexed_section(offs_index);
  // A provider whose records have no is-enabled sites need not name a
  // valid section for them.
  std::optional<dof_section> enoffs;
  try {
    // Failure here leaves enoffs empty and is not an error yet; process_probe_record throws only
    // if a record needs it.
    enoffs = dof.indexed_section(enoffs_index);
  } catch (const invalid_dof &) {
  }
  std::string_view provider = dof_reader::string_at(strtab, name_offset);
  for (uint64_t i = 0; i < count; ++i)
    process_probe_record(probes, strtab, probes_s, i * probes_s.entsize, offs,
                         enoffs ? &*enoffs : nullptr, provider, arch);
}

}  // namespace

const static_probe_ops &dtrace_static_probe_ops = dtrace_kind;

void dtrace_process_dof(probe_vector *probes, std::span<const uint8_t> blob,
                        const char *section_name, zekarch *arch) {
  try {
    dof_reader dof(blob);
    if (!dof.read_header()) throw invalid_dof{};
    // An enabling DOF (with ECB descriptions) carries no probe sites.
    for (uint32_t i = 0; i < dof.section_count(); ++i)
      if (dof.walked_section(i).type == DOF_SECT_ECBDESC) return;
    // Providers are handled in a second walk, so an enabling DOF is recognised before any probe
    // has been added, wherever its descriptions stand.
    for (uint32_t i = 0; i < dof.section_count(); ++i) {
      dof_section s = dof.walked_section(i);
      if (s.type == DOF_SECT_PROVIDER) process_provider(probes, dof, s, arch);
    }
  } catch (const invalid_dof &) {
    complaint("skipping section '%s' which does not contain valid DOF data.", section_name);
  }
}

void dtrace_ops::read_probes(probe_vector *probes, objfile *of) const {
  // An object file with a backlink holds separate debug info for another one, so it is skipped.
  if (of->separate_debug_objfile_backlink != nullptr || of->ovof == nullptr) return;
  // The section callback is a plain function without captures, so its state travels through the
  // void pointer.
  struct walk {
    probe_vector *probes;
    objfile *of;
  } w{probes, of};
  vof_map_over_sections(
      of->ovof,
      [](vof *handle, vof_section *sec, void *data) {
        auto *state = static_cast<walk *>(data);
        if (vof_elf_section_type(sec) != SHT_SUNW_dof) return;
        uint8_t *buffer = nullptr;
        if (!vof_read_section_into_new_buffer(handle, sec, &buffer)) {
          std::free(buffer);
          complaint("could not obtain the contents ofsection '%s' in objfile `%s'.", sec->name,
                    vof_file_name(handle));
          return;
        }
        // From here the buffer is released on every way out, with free as in the failure branch
        // above.
        std::unique_ptr<uint8_t, decltype(&std::free)> owned(buffer, &std::free);
        dtrace_process_dof(state->probes, {buffer, size_t(sec->size)}, sec->name, state->of->arch);
      },
      &w);
}

// The stored address is the one from the DOF data; the object file's load offset is added at each
// request, so a moved object needs no new probes.
CORE_ADDR dtrace_probe::address_in_objfile(objfile *of) { return address + probe_data_offset(of); }

unsigned dtrace_probe::get_argument_count(zekarch *) {
  return static_cast<unsigned>(m_args.size());
}

bool dtrace_probe::arguments_evaluable() { return zekarch_dtrace_parse_probe_argument_p(arch); }

// Replaces the expressions make_argument parsed from the type texts with ones that fetch the
// argument's value, cast to the declared type.
void dtrace_probe::build_arg_exprs(zekarch *for_arch) {
  m_args_expr_computed = true;
  for (size_t i = 0; i < m_args.size(); ++i) {
    expr_builder builder(current_language(), for_arch);
    zekarch_dtrace_parse_probe_argument(for_arch, &builder, static_cast<int>(i));
    if (m_args[i].arg_type) {
      // The builder takes operands before operators, and the cast opcode stands on both sides of
      // its type so that the element can be recognised from either end. prefixify_expression then
      // puts operators first, as evaluation expects.
      emit_opcode(&builder, UNOP_CAST);
      emit_type(&builder, m_args[i].arg_type);
      emit_opcode(&builder, UNOP_CAST);
    }
    expression_up expr = builder.release();
    prefixify_expression(expr.get());
    m_args[i].arg_expr = std::move(expr);
  }
}

// N counts from zero, so with two arguments a request for 2 is an internal error. The expressions
// are built once, with the architecture of the first request, and reused afterwards.
const dtrace_probe_arg &dtrace_probe::argument(unsigned n, zekarch *for_arch) {
  // Without the hook there is nothing to fetch an argument with.
  if (!zekarch_dtrace_parse_probe_argument_p(for_arch))
    raise_error("The arguments of DTrace probes cannot be read on this target.");
  if (!m_args_expr_computed) build_arg_exprs(for_arch);
  if (n >= m_args.size())
    raise_internal_error(zek_source_file, __LINE__,
                         "Probe '%s' has %d arguments, but ZEK is requesting\n"
                         "argument %u.  This should not happen.  Please\n"
                         "report this bug.",
                         name.c_str(), static_cast<int>(m_args.size()), n);
  return m_args[n];
}

value *dtrace_probe::argument_value(unsigned n, frame_info *) {
  const dtrace_probe_arg &a = argument(n, arch);
  int pos = 0;
  return evaluate_subexpression(a.arg_type, a.arg_expr.get(), &pos, NOSIDE_NORMAL);
}

// Compiles the same cached expression that argument_value evaluates, so both ways of reading the
// argument share one definition.
void dtrace_probe::argument_to_agent(agent_expr *expr, axs_value *value, unsigned n) {
  const dtrace_probe_arg &a = argument(n, arch);
  compile_probe_argument(a.arg_expr.get(), expr, value);
}

const static_probe_ops *dtrace_probe::kind_ops() const { return &dtrace_kind; }

// One disabled enabler is enough for false, and a probe without enablers counts as enabled. With
// enablers present, the state hook must exist, which callers check first.
bool dtrace_probe::is_enabled() {
  for (CORE_ADDR enabler : m_enablers)
    if (!zekarch_dtrace_probe_is_enabled(arch, enabler)) return false;
  return true;
}

std::vector<std::optional<std::string>> dtrace_probe::info_column_values(zekarch *) {
  // This comes before the hook test because a probe without enablers is on regardless of what the
  // architecture can find out.
  if (m_enablers.empty()) return {std::string("always")};
  if (!zekarch_dtrace_probe_is_enabled_p(arch)) return {std::string("unknown")};
  return {std::string(is_enabled() ? "yes" : "no")};
}

void dtrace_probe::enable_probe() {
  if (inferior_ptid == null_ptid) raise_error("No inferior running");
  // Without the state hook no enabler can be tested, nor patched.
  if (!m_enablers.empty() && !zekarch_dtrace_probe_is_enabled_p(arch)) return;
  // Probes without enablers also leave here. If only some enablers are on, the loop below goes
  // over all of them.
  if (is_enabled()) return;
  for (CORE_ADDR enabler : m_enablers)
    if (zekarch_dtrace_enable_probe_p(arch)) zekarch_dtrace_enable_probe(arch, enabler);
}

void dtrace_probe::disable_probe() {
  if (inferior_ptid == null_ptid) raise_error("No inferior running");
  // With no enablers there is nothing to patch, so the request is refused with an error rather
  // than silently ignored.
  if (m_enablers.empty())
    raise_error("Probe %s:%s cannot be disabled: no enablers.", provider.c_str(), name.c_str());
  if (!zekarch_dtrace_probe_is_enabled_p(arch)) return;
  if (!is_enabled()) return;
  for (CORE_ADDR enabler : m_enablers)
    if (zekarch_dtrace_disable_probe_p(arch)) zekarch_dtrace_disable_probe(arch, enabler);
}

namespace {
void info_probes_dtrace_command(const char *args, int) { show_probes_table(args, &dtrace_kind); }
}  // namespace

void _initialize_dtrace_probe() {
  // The registry is given a pointer, which stays valid because dtrace_kind has static lifetime.
  register_static_probe_ops(&dtrace_kind);
  add_command("dtrace", class_status, info_probes_dtrace_command,
              "Show information about DTrace static probes.\n"
              "Usage: info probes dtrace [PROVIDER [NAME [OBJECT]]]\n" PROBE_PATTERN_HELP,
              info_probes_cmdlist_get());
}
