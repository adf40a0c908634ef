! The board's entry for the Fortran fixture, in a unit of its own so
! that the module's subroutine is called, not inlined.  No Fortran main
! program: no run time.
integer(c_int) function drive() bind(c, name='main')
  use iso_c_binding, only: c_int
  use fl
  integer, save :: v(3) = (/ 4, 5, 6 /)
  call accumulate(v, 3)
  drive = total
end function drive
