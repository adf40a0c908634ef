! A Fortran fixture: module functions whose dummies are real, integer,
! integer(8) and real(8), called by the debugger with arguments of other
! types, and a module's character variable.
module calc
  implicit none
contains
  real function scale_r(x, n)
    real, intent(in) :: x
    integer, intent(in) :: n
    scale_r = x * n
  end function scale_r

  integer function scale_i(x, n)
    integer, intent(in) :: x, n
    scale_i = x * n
  end function scale_i

  integer(8) function twice8(k)
    integer(8), intent(in) :: k
    twice8 = 2 * k
  end function twice8

  real(8) function half8(x)
    real(8), intent(in) :: x
    half8 = x / 2
  end function half8
end module calc

module rig
  implicit none
  character(len=5) :: label = 'probe'
end module rig

integer(c_int) function drive() bind(c, name='main')
  use iso_c_binding, only: c_int
  use calc
  use rig
  drive = int(scale_r(1.5, 3)) + scale_i(2, 3) + int(twice8(5_8)) + int(half8(3.0_8)) &
          + len(label)
end function drive
