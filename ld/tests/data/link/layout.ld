/* A small script: fixed addresses, a symbol the program uses, one it
   does not, data the script writes itself, and a check. */
ENTRY(_start)
SECTIONS
{
  . = 0x1000;
  .text : { *(.text .text.*) }
  PROVIDE(from_script = 0x55);
  PROVIDE(not_used = 0x66);
  .rodata : { *(.rodata) }
  . = ALIGN(16);
  .data : { *(.data) LONG(0x12345678) SHORT(0x9abc) BYTE(0xde) }
  .bss : { *(.bss) *(COMMON) }
  _end = .;
}
