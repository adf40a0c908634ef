! A Fortran fixture: a module variable and a 3 by 2 module array, read
! offline; main is a C-bound function, so no run time is needed.
module shapes
  integer :: mcount = 7
  integer :: mat(3,2) = reshape((/1, 2, 3, 4, 5, 6/), (/3, 2/))
end module shapes

integer function fmain() bind(c, name="main")
  use shapes
  mcount = mat(2,2) + mat(3,1)
  fmain = mcount
end function fmain
