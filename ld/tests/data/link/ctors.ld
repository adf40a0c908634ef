/* The constructor table under a name of its own. */
ENTRY(_start)
SECTIONS
{
  . = 0x1000;
  .text : { *(.text) }
  .ctor_table : { KEEP(*(.init_array)) }
}
