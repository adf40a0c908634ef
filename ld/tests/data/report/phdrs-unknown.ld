/* .data names a segment that PHDRS does not declare. */
PHDRS
{
  text PT_LOAD FILEHDR PHDRS;
  data PT_LOAD;
}
SECTIONS
{
  . = 0x10000 + SIZEOF_HEADERS;
  .text : { *(.text) } :text
  .data : { *(.data) } :nosuch
  .bss : { *(.bss) *(COMMON) }
  from_script = 0x1234;
}
