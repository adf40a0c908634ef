// The namespaces a symbol lives in, as lookups name them.
#pragma once

enum lookup_domain {
  UNDEF_DOMAIN = 0,
  VAR_DOMAIN = 1,
  STRUCT_DOMAIN = 2,
  MODULE_DOMAIN = 3,
  LABEL_DOMAIN = 4,
  COMMON_BLOCK_DOMAIN = 5
};
