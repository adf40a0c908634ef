/* An OpenCL fixture: a unit whose DW_AT_language is OpenCL's. */
__constant int4 weights = (int4)(1, 2, 3, 4);

__kernel void scale(__global int *out) {
  out[0] = weights.x + weights.w;
}
