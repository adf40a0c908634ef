// "info symbol" and "info address".
#pragma once

// Registers the two commands; the print commands' initialiser runs it.
void _initialize_address_info();
