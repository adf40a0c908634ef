// The symbol records' own walks: the table of address-class
// implementations, the scopes of a block and the Ada names of symbols.
#include "zek/arch/symbols.h"

#include "zek/arch/symbol_lookup.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {
// Readers register an operations table once and store the returned index in their symbols, and
// symbol::aclass and symbol::impl later read the class and operations back through that index. The
// block functions climb superblock links from an inner block outwards and take a null block as an
// empty chain. Unit-wide facts hang on the global block, so questions about a unit start with that
// climb. Name decoding and symbol lookup go through installed interfaces, whose default answers
// here either raise an error or find nothing.
constexpr char zek_source_file[] = "zek/symtab";
}  // namespace

// The address-class implementations.

namespace {

// Does no bounds check, so callers compare count with MAX_SYMBOL_IMPLS first. The count starts at
// LOC_CLASS_COUNT, so the first registered entry gets index 16 and the last possible one 25.
int next_symbol_impl() { return symbol_impl_record().count++; }

}  // namespace

// An expanded unit holds many symbols: the class and operations cost a
// symbol five bits, not three pointers.
static_assert(sizeof(void *) != 8 || sizeof(symbol) <= 88, "symbol record grew");

// The checks come before a slot is taken, so a refused registration leaves the table unchanged.
// The table keeps the pointer OPS, not a copy, so the operations must live as long as the symbols
// that use them.
int register_symbol_computed_impl(address_class aclass, const symbol_computed_ops *ops) {
  zek_assert_as(aclass == LOC_COMPUTED, "aclass == LOC_COMPUTED");
  zek_assert_as(symbol_impl_record().count < MAX_SYMBOL_IMPLS, "result < MAX_SYMBOL_IMPLS");
  zek_assert_as(ops != nullptr, "ops != NULL");
  zek_assert_as(ops->describe_location != nullptr, "ops->describe_location != NULL");
  zek_assert_as(ops->get_symbol_read_needs != nullptr, "ops->get_symbol_read_needs != NULL");
  zek_assert_as(ops->read_variable != nullptr, "ops->read_variable != NULL");
  int result = next_symbol_impl();
  symbol_impl_record().entries[result] = {aclass, ops, nullptr, nullptr};
  return result;
}

int register_symbol_block_impl(address_class aclass, const symbol_block_ops *ops) {
  zek_assert_as(aclass == LOC_BLOCK, "aclass == LOC_BLOCK");
  zek_assert_as(symbol_impl_record().count < MAX_SYMBOL_IMPLS, "result < MAX_SYMBOL_IMPLS");
  zek_assert_as(ops != nullptr, "ops != NULL");
  zek_assert_as(ops->find_frame_base_location != nullptr, "ops->find_frame_base_location != NULL");
  int result = next_symbol_impl();
  symbol_impl_record().entries[result] = {aclass, nullptr, ops, nullptr};
  return result;
}

// Unlike the other two registrations, this one does not check OPS for null.
int register_symbol_register_impl(address_class aclass, const symbol_register_ops *ops) {
  zek_assert_as(aclass == LOC_REGISTER || aclass == LOC_REGPARM_ADDR,
                "aclass == LOC_REGISTER || aclass == LOC_REGPARM_ADDR");
  zek_assert_as(symbol_impl_record().count < MAX_SYMBOL_IMPLS, "result < MAX_SYMBOL_IMPLS");
  int result = next_symbol_impl();
  symbol_impl_record().entries[result] = {aclass, nullptr, nullptr, ops};
  return result;
}

void symbol::set_aclass_index(int index) {
  zek_assert(index >= 0 && index < symbol_impl_record().count);
  // The index is stored in a five-bit field, which holds 0 to 31. With MAX_SYMBOL_IMPLS at 26 the
  // mask drops nothing; a table of more than 32 entries would need a wider field.
  impl_index = static_cast<uint8_t>(index) & 31;
}

const char *domain_name(int domain) {
  switch (domain) {
    case VAR_DOMAIN:
      return "VAR_DOMAIN";
    case STRUCT_DOMAIN:
      return "STRUCT_DOMAIN";
    default:
      return "UNDEF_DOMAIN";
  }
}

const char *ada_symbol_name_interface::decoded_name(const char *) {
  raise_not_supported("Decoding an Ada name");
}

void minimal_symbol_names_interface::compute_names(const minimal_symbol *m) {
  // Marking the work done keeps msymbol_compute_names from asking again; the demangled name stays
  // null and callers print the linkage name.
  m->names_done = true;
}

minimal_symbol_names_interface &minimal_symbol_names_hooks() {
  return *installed_interface<minimal_symbol_names_interface>();
}

ada_symbol_name_interface &ada_symbol_name_hooks() {
  return *installed_interface<ada_symbol_name_interface>();
}

const char *ada_symbol_source_name(const symbol *sym) {
  if (!sym->linkage_name) return sym->linkage_name;
  const char *decoded = ada_symbol_name_hooks().decoded_name(sym->linkage_name);
  // A null answer is not remembered, so the decoder is asked again at the next request.
  if (!decoded) return sym->linkage_name;
  // Remembered in the symbol: the decoder's strings live as long as the
  // process.
  const_cast<symbol *>(sym)->source_name = decoded;
  return decoded;
}

bool block_takes_objc_messages(const block *b) {
  const block *global = block_global_scope(b);
  // Only a global block records its unit, hence the climb first; a block with no global block
  // above it answers false.
  return global != nullptr && global->compunit != nullptr && global->compunit->objc_messages;
}

const char *block_this_name(const char *this_name, const block *b) {
  if (this_name == nullptr || !block_takes_objc_messages(b)) return this_name;
  const symbol *fn = block_containing_function(b);
  return fn != nullptr && objc_method_name_p(fn->linkage_name) ? "self" : this_name;
}

bool namespace_symbol_p(const symbol *s) {
  return s->aclass() == LOC_TYPEDEF && s->sym_type != nullptr &&
         TYPE_CODE(s->sym_type) == TYPE_CODE_NAMESPACE;
}

block_symbol function_beside_namespace(const char *name, block_symbol found) {
  // Anything but a namespace with a known block comes back unchanged, including a failed lookup.
  if (found.sym == nullptr || found.blk == nullptr || !namespace_symbol_p(found.sym)) return found;
  const block *global = block_global_scope(found.blk);
  if (global == nullptr || global->compunit == nullptr || global->compunit->bv == nullptr)
    return found;
  // A file block's lookup already puts a namespace after any other symbol.
  for (const block *scope : {blockvector_block(global->compunit->bv, STATIC_BLOCK), global}) {
    // The file scope is tried before the global one, so a file-local function wins over a global
    // one of the same name. Only a LOC_BLOCK symbol counts, since the lookup may find the
    // namespace itself again.
    block_symbol function = symbol_lookup_hooks().lookup_symbol_in_block(name, scope, VAR_DOMAIN);
    if (function.sym != nullptr && function.sym->aclass() == LOC_BLOCK) return function;
  }
  return found;
}

const block *block_static_scope(const block *b) {
  // The global block encloses the static one, so it has no static scope of its own.
  if (b == nullptr || b->is_global) return nullptr;
  while (b && !b->is_static) b = b->superblock;
  return b;
}

const block *block_global_scope(const block *b) {
  while (b && !b->is_global) b = b->superblock;
  return b;
}

// Inlined blocks are passed over: for code inlined from g into f this gives f, where
// block_innermost_function gives g.
symbol *block_containing_function(const block *b) {
  for (; b; b = b->superblock)
    if (b->function && !b->inlined) return b->function;
  return nullptr;
}

symbol *block_innermost_function(const block *b) {
  for (; b; b = b->superblock)
    if (b->function) return b->function;
  return nullptr;
}

bool block_contained_in(const block *a, const block *b, bool allow_nested) {
  if (!a || !b) return false;
  for (; a; a = a->superblock) {
    // Equality is tested before the function check, so a function's block lies inside itself.
    // Without ALLOW_NESTED the walk ends at the first non-inlined function, so a nested function's
    // block is not inside its outer function.
    if (a == b) return true;
    if (a->function && !a->inlined && !allow_nested) return false;
  }
  return false;
}

// Blocks with a null or empty scope are skipped, so an inner block without a namespace inherits
// the one around it.
const char *block_namespace_scope(const block *b) {
  for (; b; b = b->superblock)
    if (b->scope && *b->scope) return b->scope;
  return "";
}
