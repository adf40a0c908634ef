/* FROM_PIPE has to be defined before this line is read, since nothing here defines it. */
int z = FROM_PIPE;
