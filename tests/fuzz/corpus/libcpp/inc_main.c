/* Words around a quoted include show that the header's text lands between them. */
first
#include "inc-a.h"
last
