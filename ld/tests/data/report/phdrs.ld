/* Only .text names a segment: the sections after it follow it into
   text, and the data segment stays empty. */
PHDRS
{
  text PT_LOAD FILEHDR PHDRS;
  data PT_LOAD;
}
SECTIONS
{
  . = 0x10000 + SIZEOF_HEADERS;
  .text : { *(.text) } :text
  .data : { *(.data) }
  .bss : { *(.bss) *(COMMON) }
  from_script = 0x1234;
}
