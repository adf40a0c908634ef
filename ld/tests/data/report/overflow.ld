/* A rom of 12 bytes cannot hold the 16 bytes of code. */
MEMORY { rom (rx) : ORIGIN = 0x1000, LENGTH = 12 }
SECTIONS
{
  .text : { *(.text) } > rom
  .data : { *(.data) } > rom
  from_script = 0x1234;
}
