/* Two regions: code and read-only data to rom, writable data to ram. */
MEMORY
{
  rom (rx)  : ORIGIN = 0x1000, LENGTH = 64K
  ram (!rx) : ORIGIN = 0x40000000, LENGTH = 16K
}
SECTIONS
{
  .text : { *(.text) } > rom
  .data : { *(.data) } > ram
  .bss : { *(.bss) *(COMMON) } > ram
  from_script = 0x1234;
}
