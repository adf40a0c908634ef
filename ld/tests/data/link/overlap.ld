/* .mine is put inside .text's load range. */
SECTIONS
{
  .text 0x1000 : { *(.text) *(.rodata.cst8) }
  .mine 0x1004 : { *(.mine) }
}
