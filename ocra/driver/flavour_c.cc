// The C flavour of the driver: options stay as written and nothing is
// added before the link.
#include "ocra/driver/driver.h"

const int lang_specific_extra_outfiles = 0;

void lang_specific_driver(std::vector<decoded_option> &, int *) {}

int lang_specific_pre_link() { return 0; }

int main(int argc, char **argv) { return driver_main(argc, argv); }
