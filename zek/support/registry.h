// Per-object registries: modules hang their own data on objects they do
// not own (program spaces, inferiors, object files...) through keys
// registered per kind of container, with optional save and free callbacks.
#pragma once

#include <vector>

struct registry_data {
  unsigned index;
  void (*save)(void *container, void *value);
  void (*free)(void *container, void *value);
};

struct registry_data_registration {
  registry_data *data;
};

struct registry_data_registry {
  std::vector<registry_data_registration> registrations;
  unsigned num_registrations = 0;
};

// Embedded in every container object.
struct registry_fields {
  void **data = nullptr;
  unsigned num_data = 0;
};

// Calls a key's callback with the container converted to its own type.
using registry_callback_adaptor = void (*)(void (*func)(void *, void *), void *container,
                                           void *value);

registry_data *registry_register_data(registry_data_registry *registry,
                                      void (*save)(void *, void *), void (*free)(void *, void *));
void registry_alloc_data(registry_data_registry *registry, registry_fields *fields);
// Gives an object made before some keys were registered its missing slots.
void registry_grow_data(registry_data_registry *registry, registry_fields *fields);
void registry_set_data(registry_fields *fields, registry_data *data, void *value);
void *registry_data_get(registry_fields *fields, registry_data *data);
void registry_clear_data(registry_data_registry *registry, registry_callback_adaptor adaptor,
                         void *container, registry_fields *fields);
void registry_container_free_data(registry_data_registry *registry,
                                  registry_callback_adaptor adaptor, void *container,
                                  registry_fields *fields);

// The kinds of container.
// The keys of each kind of container, registered at start-up and fixed
// from then: the program's tables, not session state.
registry_data_registry &program_space_data_registry();
registry_data_registry &address_space_data_registry();
registry_data_registry &inferior_data_registry();
registry_data_registry &objfile_data_registry();
registry_data_registry &vof_data_registry();
