/*
 * The word after the include shows whether scanning continues when the header cannot be opened.
 */
#include "missing.h"
after
