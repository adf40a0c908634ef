	.include "dep-inc.h"
	.include "dep-inc.h"
