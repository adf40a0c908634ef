	.include "dep-inc.h"
	.include "a-rather-long-directory-name-for-wrapping/include-wrap.h"
