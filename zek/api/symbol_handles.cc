// The front ends' handles on object files, symbols, blocks and lines: see
// symbol_handles.h.
#include "zek/api/symbol_handles.h"

#include <new>
#include <string>
#include <type_traits>

#include "vof/file.h"
#include "zek/api/languages.h"
#include "zek/api/symbols.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab_search.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/observable.h"
#include "zek/types/language_record.h"
#include "zek/value/type_compare.h"
#include "zek/value/value_access.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_ref_record.h"
#include "zek/arch/arch_handles.h"
#include "zek/types/type_handles.h"

namespace {

// Implements the front ends' handles as thin wrappers over the symbol layer. A member turns its
// handle into a record with record_of, asks the symbol layer, and wraps the answer with handle_of,
// so callers never hold raw records. Many members use the record without testing it, so they need
// a handle that refers to something. Lookups report a miss through an empty handle or a false
// result, and block_symbol_walk keeps its position between calls in storage of its own.
objfile *unit_owner(const symtab *st) {
  return st && st->compunit ? st->compunit->objfile_owner : nullptr;
}

// INDEX is GLOBAL_BLOCK or STATIC_BLOCK. Null comes back when the unit has no block vector or one
// too short: with nblocks 1, index 1 is refused. Unlike unit_owner, this needs ST itself to be
// non-null.
const block *unit_block(const symtab *st, int index) {
  if (!st->compunit || !st->compunit->bv || st->compunit->bv->nblocks <= index) return nullptr;
  return st->compunit->bv->blocks[index];
}

}  // namespace

// ---- Object files ----

object_file handle_of(objfile *of) { return handle_records::of<object_file>(of); }
// The cast undoes handle_of, so it must name the same record type that handle_of stored.
objfile *record_of(object_file of) { return static_cast<objfile *>(handle_records::entry(of)); }

void observe_object_files(object_file_change change, std::function<void(object_file)> f,
                          const zek::observers::token *token) {
  // The wrapper takes over F and turns each record into a handle before calling it. It is then
  // moved into just one of the two event lists, as CHANGE says.
  auto told = [f = std::move(f)](objfile *of) { f(handle_of(of)); };
  if (change == object_file_change::added)
    zek::observers::events.new_objfile.add_observer(std::move(told), token);
  else
    zek::observers::events.free_objfile.add_observer(std::move(told), token);
}

const char *object_file::name() const { return objfile_name(record_of(*this)); }

const char *object_file::user_name() const { return record_of(*this)->name.c_str(); }

bool object_file::name_is_not_file() const {
  return (record_of(*this)->flags & OBJF_NOT_FILENAME) != 0;
}

bool object_file::name_is_on_target() const {
  return is_target_filename(objfile_name(record_of(*this)));
}

vof *object_file::object() const { return record_of(*this)->ovof; }

// Either name will do: the one objfile_name gives or the one recorded in the object file, which
// may differ.
bool object_file::named(const char *name) const {
  objfile *of = record_of(*this);
  return file_name_ends_with_path(objfile_name(of), name) ||
         file_name_ends_with_path(of->name.c_str(), name);
}

program_space_handle object_file::space() const {
  objfile *of = record_of(*this);
  // The space is held by its identity number rather than by pointer; an object file without a
  // space gives identity 0.
  return program_space_handle::identified(of->pspace ? of->pspace->identity : 0);
}

arch_handle object_file::arch() const { return handle_of(objfile_architecture(record_of(*this))); }

object_file object_file::debug_owner() const {
  return handle_of(record_of(*this)->separate_debug_objfile_backlink);
}

bool object_file::build_id(std::string *hex) const {
  objfile *of = record_of(*this);
  const vof_build_id *id = of->ovof ? object_build_id(of->ovof) : nullptr;
  // *hex is cleared after this test, so a file without a build ID leaves it as it was.
  if (!id) return false;
  static const char digits[] = "0123456789abcdef";
  hex->clear();
  // Each byte gives two digits, high half first: 0xa5 becomes "a5" and 0x07 becomes "07", so
  // leading zeros are kept.
  for (vof_size_type i = 0; i < id->size; ++i) {
    *hex += digits[id->data[i] >> 4];
    *hex += digits[id->data[i] & 15];
  }
  return true;
}

void object_file::add_separate_debug_file(const char *file_name) const {
  // Keeps the opened file alive during the call below, which is lent the bare pointer; this
  // reference is dropped on return.
  zek_vof_ref_ptr handle(open_symbol_file_handle(file_name));
  add_separate_debug_symbol_file(handle.get(), file_name, 0, record_of(*this));
}

htab *object_file::new_type_copy_table() const { return new_copied_types_table(record_of(*this)); }

// Searches one block kind per call, so a caller that wants both must ask twice.
symbol_ref object_file::lookup_symbol(const char *name, bool global, int domain) const {
  return handle_of(
      lookup_symbol_in_objfile(record_of(*this), global ? GLOBAL_BLOCK : STATIC_BLOCK, name, domain)
          .sym);
}

// ---- Symbols ----

const char *symbol_ref::name() const { return symbol_source_name(record_of(*this)); }

const char *symbol_ref::linkage_name() const { return record_of(*this)->linkage_name; }

type_ref symbol_ref::type() const { return handle_of(symbol_type(record_of(*this))); }

source_file symbol_ref::file() const { return handle_of(record_of(*this)->sym_symtab); }

unsigned symbol_ref::line() const { return record_of(*this)->line; }

object_file symbol_ref::owner() const {
  // The presence of a source file decides: with one, the owner comes from its unit, even if that
  // is null; the symbol's own owner field serves symbols without a file.
  return handle_of(record_of(*this)->sym_symtab ? unit_owner(record_of(*this)->sym_symtab)
                                                : record_of(*this)->owner);
}

int symbol_ref::address_class() const { return record_of(*this)->aclass(); }

bool symbol_ref::is_argument() const { return record_of(*this)->is_argument; }

bool symbol_ref::is_constant() const {
  return record_of(*this)->aclass() == LOC_CONST || record_of(*this)->aclass() == LOC_CONST_BYTES;
}

bool symbol_ref::is_function() const { return record_of(*this)->aclass() == LOC_BLOCK; }

bool symbol_ref::is_variable() const {
  ::address_class c = record_of(*this)->aclass();
  // Arguments are ruled out first because they can share a class with variables: an argument held
  // in a register is LOC_REGISTER too.
  return !record_of(*this)->is_argument &&
         (c == LOC_LOCAL || c == LOC_REGISTER || c == LOC_STATIC || c == LOC_COMPUTED ||
          c == LOC_OPTIMIZED_OUT);
}

bool symbol_ref::is_typedef() const { return record_of(*this)->aclass() == LOC_TYPEDEF; }

bool symbol_ref::is_optimized_out() const {
  return record_of(*this)->aclass() == LOC_OPTIMIZED_OUT;
}

bool symbol_ref::needs_frame() const { return symbol_read_needs(record_of(*this)) == NEEDS_FRAME; }

const language_defn *symbol_ref::language() const {
  return language_by_code(record_of(*this)->lang);
}

const language_defn *symbol_ref::listing_language() const {
  // A language the user set by hand wins over the symbol's own; in the other modes the symbol's
  // language is used.
  return language_mode() == language_mode_manual ? current_language() : language();
}

symbol_ref symbol_ref::function_at(uint64_t pc) { return handle_of(find_function_at_pc(pc)); }

auto symbol_ref::value_in(frame_handle frame, block_ref b) const -> class value_ref {
  return ref_of(read_var_value(record_of(*this), record_of(b), record_or_raise(frame)));
}

auto symbol_ref::value_in_block(block_ref b) const -> class value_ref {
  return ref_of(variable_value_in_block(record_of(*this), record_of(b)));
}

// ---- Blocks ----

symbol_ref
handle_of(symbol *sym) {
  return handle_records::of<symbol_ref>(sym);
}
symbol *record_of(symbol_ref sym) { return static_cast<symbol *>(handle_records::entry(sym)); }
block_ref handle_of(const block *b) { return handle_records::of<block_ref>(b); }
const block *record_of(block_ref b) { return static_cast<const block *>(handle_records::entry(b)); }

block_ref block_ref::at_pc(uint64_t pc) { return handle_of(block_at_pc(pc)); }

block_ref block_ref::with_symbols_at_pc(uint64_t pc) {
  compunit_symtab *cu = compunit_at_pc(pc);
  // Asks for a block only when a unit covers PC and that unit has an object file; otherwise the
  // handle is empty.
  return cu && cu->objfile_owner ? at_pc(pc) : block_ref();
}

uint64_t block_ref::entry_pc() const { return block_entry_pc(record_of(*this)); }

uint64_t block_ref::end() const { return record_of(*this)->end; }

symbol_ref block_ref::function() const { return handle_of(block_function(record_of(*this))); }

block_ref block_ref::superblock() const { return handle_of(block_superblock(record_of(*this))); }

block_ref block_ref::global_block() const {
  return handle_of(block_global_scope(record_of(*this)));
}

block_ref block_ref::static_block() const {
  return handle_of(block_static_scope(record_of(*this)));
}

bool block_ref::is_global() const { return record_of(*this)->is_global; }

bool block_ref::is_static() const { return record_of(*this)->is_static; }

object_file block_ref::owner() const { return handle_of(record_of(*this)->of); }

symbol_ref block_ref::symbol_named(const char *name) const {
  // A block may have no dictionary, and the lookup below needs one.
  if (!record_of(*this)->multidict) return symbol_ref();
  lookup_name_info lookup(name, symbol_name_match_full);
  // Local, because the first match is all that is wanted and the search is never resumed.
  mdict_iterator it;
  return handle_of(multidict_first_match(record_of(*this)->multidict, lookup, &it));
}

symbol_ref block_ref::lookup_variable(const char *name, block_ref *found_in) const {
  // Both the symbol and the block that holds it are kept, since the scope search may end in a
  // block other than this one. *found_in is written on a miss as well, so it must not be null.
  block_symbol found = lookup_symbol_in_scope(name, record_of(*this), VAR_DOMAIN);
  *found_in = handle_of(found.blk);
  return handle_of(found.sym);
}

symbol_ref block_ref::lookup_in_language(const char *name, int domain, bool *field_of_this) const {
  // Filled when the name turns out to be a field of the current object. A caller should look at
  // *field_of_this before taking an empty symbol to mean that the name is unknown.
  this_field_lookup_result this_hit;
  block_symbol found = lookup_symbol_in_language_scope(name, record_of(*this), domain,
                                                       current_source_language_code(), &this_hit);
  *field_of_this = this_hit.of_type != nullptr;
  return handle_of(found.sym);
}

// The header reserves raw storage for the iterator without knowing its type, so its limits are
// checked here: an iterator of 56 bytes would stop the build. Trivial copying lets a walk be
// copied with its bytes, and trivial destruction means no destructor has to be called.
static_assert(sizeof(mdict_iterator) <= 48 && alignof(mdict_iterator) <= 8 &&
                  std::is_trivially_copyable_v<mdict_iterator> &&
                  std::is_trivially_destructible_v<mdict_iterator>,
              "block_symbol_walk holds the iterator in place");

// Creates the iterator object in the storage so that next() may use it; its fields hold nothing
// useful until multidict_first sets them.
block_symbol_walk::block_symbol_walk() { new (iterator_) mdict_iterator; }

block_symbol_walk::block_symbol_walk(block_ref b) : block_(b) { new (iterator_) mdict_iterator; }

// The first call starts the iterator and later calls advance it. The walk does not record that it
// has ended, so a caller stops at the first empty symbol.
symbol_ref block_symbol_walk::next() {
  const block *b = record_of(block_);
  // Covers a walk made without a block as well as a block that has no symbols table.
  if (!b || !b->multidict) return symbol_ref();
  // The array's address does not by itself point to the iterator created in it; launder yields a
  // pointer that may be used as one.
  auto *it = std::launder(reinterpret_cast<mdict_iterator *>(iterator_));
  if (!started_) {
    started_ = true;
    return handle_of(multidict_first(b->multidict, it));
  }
  return handle_of(multidict_next(it));
}

// ---- Lines and source files ----

int line_table_rows::size() const { return table_->nitems; }

// INDEX is not checked: it must be at least 0 and below size().
line_row line_table_rows::operator[](int index) const {
  return {table_->item[index].line, table_->item[index].pc};
}

object_file source_file::owner() const { return handle_of(unit_owner(record_of(*this))); }

const char *source_file::producer() const {
  return record_of(*this)->compunit ? record_of(*this)->compunit->producer : nullptr;
}

block_ref source_file::global_block() const {
  return handle_of(unit_block(record_of(*this), GLOBAL_BLOCK));
}

block_ref source_file::static_block() const {
  return handle_of(unit_block(record_of(*this), STATIC_BLOCK));
}

const char *source_file::recorded_name() const { return record_of(*this)->filename; }

line_table_rows source_file::line_table() const { return line_table_rows(record_of(*this)->lines); }

block_ref frame_handle::block() const {
  // The frame goes through record_or_raise, not record_of, because a frame handle can outlast its
  // frame.
  return handle_of(get_frame_block(record_or_raise(*this), nullptr));
}

// ---- Codes and lookups ----

namespace {

// Pairs the names scripts see with the symbol layer's numbers. A domain added there is not listed
// until it gets a row here.
constexpr symbol_code domain_codes[] = {
    {"UNDEF", UNDEF_DOMAIN},
    {"VAR", VAR_DOMAIN},
    {"STRUCT", STRUCT_DOMAIN},
    {"MODULE", MODULE_DOMAIN},
    {"COMMON_BLOCK", COMMON_BLOCK_DOMAIN},
};

constexpr symbol_code class_codes[] = {
    {"UNDEF", LOC_UNDEF},
    {"CONST", LOC_CONST},
    {"STATIC", LOC_STATIC},
    {"REGISTER", LOC_REGISTER},
    {"ARG", LOC_ARG},
    {"REF_ARG", LOC_REF_ARG},
    {"REGPARM_ADDR", LOC_REGPARM_ADDR},
    {"LOCAL", LOC_LOCAL},
    {"TYPEDEF", LOC_TYPEDEF},
    {"LABEL", LOC_LABEL},
    {"BLOCK", LOC_BLOCK},
    {"CONST_BYTES", LOC_CONST_BYTES},
    {"UNRESOLVED", LOC_UNRESOLVED},
    {"OPTIMIZED_OUT", LOC_OPTIMIZED_OUT},
    {"COMPUTED", LOC_COMPUTED},
    {"COMMON_BLOCK", LOC_COMMON_BLOCK},
};

}  // namespace

// The span refers to a table that lives as long as the program, so callers may keep it.
std::span<const symbol_code> symbol_domain_codes() { return domain_codes; }

std::span<const symbol_code> address_class_codes() { return class_codes; }

int variables_domain() { return VAR_DOMAIN; }

symbol_ref lookup_global_symbol(const char *name, int domain) {
  return handle_of(lookup_global_linkage_symbol(name, nullptr, domain).sym);
}

symbol_ref lookup_static_symbol(const char *name, int domain) {
  return handle_of(lookup_static_linkage_symbol(name, domain).sym);
}

std::vector<symbol_ref> lookup_static_symbols(const char *name, int domain) {
  lookup_name_info lookup(name, symbol_name_match_full);
  // Must come before the loop, which sees just the units already read in: a match in an unexpanded
  // unit would be missed. The expansion takes any domain, and DOMAIN is applied in the lookup
  // below.
  expand_symtabs_matching_all(nullptr, &lookup, nullptr, nullptr, ALL_DOMAIN);
  std::vector<symbol_ref> found;
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next) {
      // Units without a static block are skipped before the block is used.
      if (!cu->bv || cu->bv->nblocks <= STATIC_BLOCK || !cu->bv->blocks[STATIC_BLOCK]) continue;
      block_symbol hit = lookup_symbol_in_static_block(name, cu->bv->blocks[STATIC_BLOCK], domain);
      // A unit adds at most one symbol, so a static name defined in three units gives three
      // entries, in the order of object files and their units.
      if (hit.sym) found.push_back(handle_of(hit.sym));
    }
  return found;
}

bool code_symbol_name_at(uint64_t pc, std::string *name) {
  bound_minimal_symbol msym = minimal_symbol_at_pc(pc);
  // *name is left alone when no minimal symbol is found.
  if (!msym.minsym) return false;
  *name = print_demangled_names() ? msymbol_print_name(msym.minsym) : msym.minsym->linkage_name;
  return true;
}

std::vector<std::string> function_locations_matching(const char *regex,
                                                     const std::vector<std::string> &files,
                                                     bool minimal) {
  global_symbol_searcher searcher(FUNCTIONS_DOMAIN, regex);
  searcher.filenames = files;
  std::vector<std::string> locations;
  for (const symbol_search &r : searcher.search()) {
    if (r.sym) {
      // The path can be missing in two ways, no source file or a null full path, and both end as
      // an empty string.
      const char *path = r.sym->sym_symtab ? symtab_full_path(r.sym->sym_symtab) : "";
      // Gives "path:linkage name", as in "/src/a.c:main"; without a path the colon stays, as
      // ":main".
      locations.push_back(std::string(path ? path : "") + ":" +
                          (r.sym->linkage_name ? r.sym->linkage_name : ""));
    } else if (r.msymbol.minsym && minimal) {
      // Minimal symbols have no source file, so the entry is the bare linkage name with no colon.
      // They are dropped unless MINIMAL asks for them.
      locations.push_back(r.msymbol.minsym->linkage_name ? r.msymbol.minsym->linkage_name : "");
    }
  }
  return locations;
}

const char *shared_library_at(program_space_handle space, uint64_t pc) {
  // Turns the identity number in the handle back into the program space it was taken from.
  return shared_library_name_at(program_space_with_identity(space.identity()), pc);
}
