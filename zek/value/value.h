// The value object (its record is in zek/value_record/value_record.h) and
// what it needs of the extension languages.  Fetching, components,
// scalars, arithmetic and operations are declared in the neighbouring
// headers of this folder.
#pragma once

#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_values.h"
#include "zek/arch/frame.h"
#include "zek/value_record/value_record.h"

struct type;
class zekarch;
struct internalvar;
class xmethod_worker;
class ui_file;
struct cmd_list_element;

// Extension methods.
value *new_xmethod_value(std::unique_ptr<xmethod_worker> worker);
type *result_type_of_xmethod(value *method, const std::vector<value *> &argv);
value *call_xmethod(value *method, const std::vector<value *> &argv);

// Registers the "max-value-size" setting.
void _initialize_value_object();
