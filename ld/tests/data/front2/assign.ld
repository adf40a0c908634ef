/* Read as an input file: plain, hidden and provided assignments. */
marker = 0x42;
HIDDEN(secret = 0x43);
PROVIDE(unused = 0x44);
PROVIDE(helper = 0x45);
