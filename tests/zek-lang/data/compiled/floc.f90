! A Fortran fixture: an optimised subroutine whose array argument has a
! location for part of its code only.
module fl
  implicit none
  integer :: total = 0
contains
  subroutine accumulate(a, n)
    integer, intent(in) :: a(:)
    integer, value :: n
    integer :: i, s
    s = a(1) + a(2)
    do i = 1, n
      s = s * 3 + i
      call bump(s)
    end do
    total = s
  end subroutine accumulate
  subroutine bump(k)
    integer, intent(in) :: k
    total = total + k
  end subroutine bump
end module fl

