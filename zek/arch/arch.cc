// The minimal architecture record: its storage and data slots.
#include "zek/arch/arch.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "zek/lang/charset.h"

registry_data_registry zekarch_data_registry;

zekarch::zekarch() {
  obstack_init(&storage);
  registry_alloc_data(&zekarch_data_registry, &data);
}

namespace {
void call_free(void (*func)(void *, void *), void *container, void *value) {
  func(container, value);
}
}  // namespace

zekarch::~zekarch() {
  registry_container_free_data(&zekarch_data_registry, call_free, this, &data);
  obstack_free(&storage, nullptr);
}

std::unique_ptr<zekarch> zekarch_create_sparc32() { return std::make_unique<zekarch>(); }

obstack *zekarch_own_obstack(zekarch *arch) { return &arch->storage; }

char *zekarch_obstack_copy_string(zekarch *arch, const char *text) {
  return static_cast<char *>(obstack_copy0(&arch->storage, text, std::strlen(text)));
}

registry_data *register_zekarch_data_post_init(void (*free)(void *, void *)) {
  return registry_register_data(&zekarch_data_registry, nullptr, free);
}

void *zekarch_data(zekarch *arch, registry_data *key) {
  if (key->index >= arch->data.num_data) return nullptr;
  return registry_data_get(&arch->data, key);
}

void set_zekarch_data(zekarch *arch, registry_data *key, void *value) {
  // A key registered after the architecture was made gets its slot now.
  if (key->index >= arch->data.num_data) {
    unsigned n = zekarch_data_registry.num_registrations;
    auto *slots = static_cast<void **>(checked_calloc(n, sizeof(void *)));
    for (unsigned i = 0; i < arch->data.num_data; ++i) slots[i] = arch->data.data[i];
    std::free(arch->data.data);
    arch->data.data = slots;
    arch->data.num_data = n;
  }
  registry_set_data(&arch->data, key, value);
}

const char *zekarch_auto_charset(zekarch *a) {
  return a->auto_charset ? a->auto_charset(a) : default_auto_charset(a);
}

const char *zekarch_auto_wide_charset(zekarch *a) {
  return a->auto_wide_charset ? a->auto_wide_charset(a) : default_auto_wide_charset(a);
}
