// Registry keys and slot arrays.  Keys are registered at initialisation,
// before any container of their kind exists, and never freed.
#include "zek/support/registry.h"

#include <cstdlib>

#include "libmoru/alloc.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/registry";
}  // namespace

namespace {

enum container_kind { program_spaces, address_spaces, inferiors, objfiles, vofs, container_kinds };

registry_data_registry &keys_of(container_kind kind) {
  static registry_data_registry keys[container_kinds];
  return keys[kind];
}

}  // namespace

registry_data_registry &program_space_data_registry() { return keys_of(program_spaces); }
registry_data_registry &address_space_data_registry() { return keys_of(address_spaces); }
registry_data_registry &inferior_data_registry() { return keys_of(inferiors); }
registry_data_registry &objfile_data_registry() { return keys_of(objfiles); }
registry_data_registry &vof_data_registry() { return keys_of(vofs); }

registry_data *registry_register_data(registry_data_registry *registry,
                                      void (*save)(void *, void *), void (*free)(void *, void *)) {
  auto *data = static_cast<registry_data *>(checked_malloc(sizeof(registry_data)));
  *data = registry_data{registry->num_registrations++, save, free};
  registry->registrations.push_back({data});
  return data;
}

void registry_alloc_data(registry_data_registry *registry, registry_fields *fields) {
  zek_assert(fields->data == NULL);
  fields->num_data = registry->num_registrations;
  fields->data = static_cast<void **>(checked_calloc(fields->num_data, sizeof(void *)));
}

void registry_grow_data(registry_data_registry *registry, registry_fields *fields) {
  if (fields->data == nullptr) {
    registry_alloc_data(registry, fields);
    return;
  }
  if (fields->num_data >= registry->num_registrations) return;
  auto *grown = static_cast<void **>(checked_calloc(registry->num_registrations, sizeof(void *)));
  for (unsigned i = 0; i < fields->num_data; ++i) grown[i] = fields->data[i];
  std::free(fields->data);
  fields->data = grown;
  fields->num_data = registry->num_registrations;
}

void registry_set_data(registry_fields *fields, registry_data *data, void *value) {
  zek_assert(data->index < fields->num_data);
  fields->data[data->index] = value;
}

void *registry_data_get(registry_fields *fields, registry_data *data) {
  zek_assert(data->index < fields->num_data);
  return fields->data[data->index];
}

void registry_clear_data(registry_data_registry *registry, registry_callback_adaptor adaptor,
                         void *container, registry_fields *fields) {
  zek_assert(fields->data != NULL);
  // Every save runs before any free, so a save may still read other keys.
  for (const auto &r : registry->registrations) {
    unsigned i = r.data->index;
    if (i < fields->num_data && fields->data[i] && r.data->save)
      adaptor(r.data->save, container, fields->data[i]);
  }
  for (const auto &r : registry->registrations) {
    unsigned i = r.data->index;
    if (i < fields->num_data && fields->data[i] && r.data->free)
      adaptor(r.data->free, container, fields->data[i]);
  }
  for (unsigned i = 0; i < fields->num_data; ++i) fields->data[i] = nullptr;
}

void registry_container_free_data(registry_data_registry *registry,
                                  registry_callback_adaptor adaptor, void *container,
                                  registry_fields *fields) {
  void ***rdata = &fields->data;
  zek_assert(*rdata != NULL);
  registry_clear_data(registry, adaptor, container, fields);
  std::free(*rdata);
  *rdata = nullptr;
}
