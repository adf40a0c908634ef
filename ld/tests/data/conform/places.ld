/* Fixed addresses for the test programs, so that expected symbol values
   and frame ranges follow from the sources by hand.  */
SECTIONS
{
  .text 0x1000 : { *(.text*) }
  .eh_frame 0x2000 : { *(.eh_frame) }
  .data 0x3000 : { *(.data) }
}
