// Names of the stabs type codes, shared by the dumpers and symbol listers
// that show debugging symbols.
#include "vof/symbol.h"

namespace {

struct stab_name {
  int type;
  const char *name;
};

constexpr stab_name stab_names[] = {
    {0x0a, "INDR"},   {0x14, "SETA"},    {0x16, "SETT"},  {0x18, "SETD"},   {0x1a, "SETB"},
    {0x1c, "SETV"},   {0x1e, "WARNING"}, {0x20, "GSYM"},  {0x22, "FNAME"},  {0x24, "FUN"},
    {0x26, "STSYM"},  {0x28, "LCSYM"},   {0x2a, "MAIN"},  {0x2c, "ROSYM"},  {0x2e, "BNSYM"},
    {0x30, "PC"},     {0x32, "NSYMS"},   {0x34, "NOMAP"}, {0x38, "OBJ"},    {0x3c, "OPT"},
    {0x40, "RSYM"},   {0x42, "M2C"},     {0x44, "SLINE"}, {0x46, "DSLINE"}, {0x48, "BSLINE"},
    {0x4a, "DEFD"},   {0x4c, "FLINE"},   {0x4e, "ENSYM"}, {0x50, "EHDECL"}, {0x54, "CATCH"},
    {0x60, "SSYM"},   {0x62, "ENDM"},    {0x64, "SO"},    {0x66, "OSO"},    {0x6c, "ALIAS"},
    {0x80, "LSYM"},   {0x82, "BINCL"},   {0x84, "SOL"},   {0xa0, "PSYM"},   {0xa2, "EINCL"},
    {0xa4, "ENTRY"},  {0xc0, "LBRAC"},   {0xc2, "EXCL"},  {0xc4, "SCOPE"},  {0xd0, "PATCH"},
    {0xe0, "RBRAC"},  {0xe2, "BCOMM"},   {0xe4, "ECOMM"}, {0xe8, "ECOML"},  {0xea, "WITH"},
    {0xf0, "NBTEXT"}, {0xf2, "NBDATA"},  {0xf4, "NBBSS"}, {0xf6, "NBSTS"},  {0xf8, "NBLCS"},
    {0xfe, "LENG"},
};

}  // namespace

const char *vof_stab_type_name(int type) {
  for (const stab_name &s : stab_names)
    if (s.type == type) return s.name;
  return nullptr;
}
