! Kerbonix from Fortran: the functions of the C library through iso_c_binding, with
! Fortran strings for names and messages and assumed-shape arrays for values. Each
! function returns the library's status, kerbonix_ok on success.
module kerbonix
  use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int, c_null_char, c_null_ptr, c_ptr, c_size_t, &
                                         c_associated, c_f_pointer, c_loc
  use, intrinsic :: ieee_arithmetic, only: ieee_quiet_nan, ieee_value
  implicit none
  private

  integer, parameter, public :: kerbonix_ok = 0, kerbonix_bad_argument = 1, kerbonix_no_such_file = 2, &
                                kerbonix_file_error = 3, kerbonix_no_memory = 4, kerbonix_internal_error = 5

  ! An orbit source; free it with kerbonix_free_source.
  type, public :: kerbonix_source
    type(c_ptr) :: handle = c_null_ptr
  end type kerbonix_source

  integer, parameter, public :: kerbonix_calendar_noleap = 0, kerbonix_calendar_360_day = 1, &
                                kerbonix_calendar_tropical = 2

  public :: kerbonix_series_source, kerbonix_table_source, kerbonix_orbit_source, kerbonix_free_source, &
            kerbonix_solar_constant, kerbonix_orbit, kerbonix_quantity, kerbonix_quantity_grid, kerbonix_last_error

  interface
    integer(c_int) function c_series_source(solution, directory, source) bind(c, name="kerbonix_series_source")
      import :: c_int, c_ptr
      type(c_ptr), value :: solution, directory
      type(c_ptr), intent(out) :: source
    end function c_series_source

    integer(c_int) function c_table_source(parameter_file, interpolate, source) bind(c, name="kerbonix_table_source")
      import :: c_char, c_int, c_ptr
      character(kind=c_char), intent(in) :: parameter_file(*)
      integer(c_int), value :: interpolate
      type(c_ptr), intent(out) :: source
    end function c_table_source

    integer(c_int) function c_orbit_source(eccentricity, obliquity_deg, perihelion_deg, source) &
        bind(c, name="kerbonix_orbit_source")
      import :: c_double, c_int, c_ptr
      real(c_double), value :: eccentricity, obliquity_deg, perihelion_deg
      type(c_ptr), intent(out) :: source
    end function c_orbit_source

    subroutine c_free_source(source) bind(c, name="kerbonix_free_source")
      import :: c_ptr
      type(c_ptr), value :: source
    end subroutine c_free_source

    real(c_double) function c_solar_constant(source) bind(c, name="kerbonix_solar_constant")
      import :: c_double, c_ptr
      type(c_ptr), value :: source
    end function c_solar_constant

    integer(c_int) function c_orbit(source, n, dates_kyr, eccentricity, obliquity_deg, perihelion_deg, &
                                    climatic_precession, general_precession_deg) bind(c, name="kerbonix_orbit")
      import :: c_double, c_int, c_ptr, c_size_t
      type(c_ptr), value :: source
      integer(c_size_t), value :: n
      real(c_double), intent(in) :: dates_kyr(*)
      real(c_double), intent(out) :: eccentricity(*), obliquity_deg(*), perihelion_deg(*), climatic_precession(*), &
                                     general_precession_deg(*)
    end function c_orbit

    integer(c_int) function c_quantity(source, quantity, n, dates_kyr, axes, settings, solar_constant, values) &
        bind(c, name="kerbonix_quantity")
      import :: c_char, c_double, c_int, c_ptr, c_size_t
      type(c_ptr), value :: source
      character(kind=c_char), intent(in) :: quantity(*)
      integer(c_size_t), value :: n
      type(c_ptr), value :: dates_kyr, axes, settings
      real(c_double), value :: solar_constant
      real(c_double), intent(out) :: values(*)
    end function c_quantity

    integer(c_int) function c_quantity_grid(source, quantity, date_kyr, counts, axes, settings, solar_constant, &
                                            values) bind(c, name="kerbonix_quantity_grid")
      import :: c_char, c_double, c_int, c_ptr, c_size_t
      type(c_ptr), value :: source
      character(kind=c_char), intent(in) :: quantity(*)
      real(c_double), value :: date_kyr
      integer(c_size_t), intent(in) :: counts(*)
      type(c_ptr), value :: axes, settings
      real(c_double), value :: solar_constant
      real(c_double), intent(out) :: values(*)
    end function c_quantity_grid

    integer(c_int) function c_quantity_shape(quantity, axes, settings, fields) bind(c, name="kerbonix_quantity_shape")
      import :: c_char, c_int, c_ptr, c_size_t
      character(kind=c_char), intent(in) :: quantity(*)
      type(c_ptr), value :: axes, fields
      integer(c_size_t), intent(out) :: settings
    end function c_quantity_shape

    type(c_ptr) function c_last_error() bind(c, name="kerbonix_last_error")
      import :: c_ptr
    end function c_last_error

    integer(c_size_t) function c_strlen(text) bind(c, name="strlen")
      import :: c_ptr, c_size_t
      type(c_ptr), value :: text
    end function c_strlen
  end interface

contains

  ! A bundled series, "berger1978" (the default) or "berger1990", from the coefficients
  ! in directory, else those installed.
  integer function kerbonix_series_source(source, solution, directory) result(status)
    type(kerbonix_source), intent(out) :: source
    character(*), intent(in), optional :: solution, directory
    character(kind=c_char, len=:), allocatable, target :: solution_text, directory_text
    type(c_ptr) :: solution_pointer, directory_pointer
    solution_pointer = c_null_ptr
    directory_pointer = c_null_ptr
    if (present(solution)) then
      solution_text = trim(solution) // c_null_char
      solution_pointer = c_loc(solution_text)
    end if
    if (present(directory)) then
      directory_text = trim(directory) // c_null_char
      directory_pointer = c_loc(directory_text)
    end if
    status = c_series_source(solution_pointer, directory_pointer, source%handle)
  end function kerbonix_series_source

  ! The tables of a parameter file, interpolated between their lines when asked.
  integer function kerbonix_table_source(source, parameter_file, interpolate) result(status)
    type(kerbonix_source), intent(out) :: source
    character(*), intent(in) :: parameter_file
    logical, intent(in), optional :: interpolate
    integer(c_int) :: between
    between = 0
    if (present(interpolate)) then
      if (interpolate) between = 1
    end if
    status = c_table_source(trim(parameter_file) // c_null_char, between, source%handle)
  end function kerbonix_table_source

  ! One orbit: eccentricity, obliquity and longitude of perihelion (degrees).
  integer function kerbonix_orbit_source(source, eccentricity, obliquity_deg, perihelion_deg) result(status)
    type(kerbonix_source), intent(out) :: source
    real(c_double), intent(in) :: eccentricity, obliquity_deg, perihelion_deg
    status = c_orbit_source(eccentricity, obliquity_deg, perihelion_deg, source%handle)
  end function kerbonix_orbit_source

  subroutine kerbonix_free_source(source)
    type(kerbonix_source), intent(inout) :: source
    call c_free_source(source%handle)
    source%handle = c_null_ptr
  end subroutine kerbonix_free_source

  real(c_double) function kerbonix_solar_constant(source)
    type(kerbonix_source), intent(in) :: source
    kerbonix_solar_constant = c_solar_constant(source%handle)
  end function kerbonix_solar_constant

  ! The five orbital values at each date of a dated source.
  integer function kerbonix_orbit(source, dates_kyr, eccentricity, obliquity_deg, perihelion_deg, &
                                  climatic_precession, general_precession_deg) result(status)
    type(kerbonix_source), intent(in) :: source
    real(c_double), intent(in), contiguous :: dates_kyr(:)
    real(c_double), intent(out), contiguous :: eccentricity(:), obliquity_deg(:), perihelion_deg(:), &
                                               climatic_precession(:), general_precession_deg(:)
    if (any([size(eccentricity), size(obliquity_deg), size(perihelion_deg), size(climatic_precession), &
             size(general_precession_deg)] /= size(dates_kyr))) then
      status = kerbonix_bad_argument
      return
    end if
    status = c_orbit(source%handle, int(size(dates_kyr), c_size_t), dates_kyr, eccentricity, obliquity_deg, &
                     perihelion_deg, climatic_precession, general_precession_deg)
  end function kerbonix_orbit

  ! The address of an optional array, or a null pointer.
  type(c_ptr) function address(values)
    real(c_double), intent(in), optional, target, contiguous :: values(:)
    address = c_null_ptr
    if (present(values)) address = c_loc(values)
  end function address

  ! Whether an optional array is given with a size other than n.
  logical function other_size(values, n)
    real(c_double), intent(in), optional :: values(:)
    integer, intent(in) :: n
    other_size = .false.
    if (present(values)) other_size = size(values) /= n
  end function other_size

  ! The settings given, then NaN (their defaults) up to the quantity's count, so that a
  ! call may leave off the last ones, such as the tolerance of the quantities of a year;
  ! not allocated when none are given.
  integer function padded_settings(quantity, settings, padded) result(status)
    character(*), intent(in) :: quantity
    real(c_double), intent(in), optional :: settings(:)
    real(c_double), allocatable, intent(out) :: padded(:)
    integer(c_size_t) :: count
    status = c_quantity_shape(trim(quantity) // c_null_char, c_null_ptr, count, c_null_ptr)
    if (status /= kerbonix_ok .or. .not. present(settings)) return
    if (size(settings, kind=c_size_t) > count) then
      status = kerbonix_bad_argument
      return
    end if
    allocate(padded(count))
    padded = ieee_value(padded, ieee_quiet_nan)
    padded(:size(settings)) = settings
  end function padded_settings

  real(c_double) function solar_constant_or_sources(solar_constant)
    real(c_double), intent(in), optional :: solar_constant
    solar_constant_or_sources = 0
    if (present(solar_constant)) solar_constant_or_sources = solar_constant
  end function solar_constant_or_sources

  ! A quantity (its name in Kerbonix-batch) point by point: values(i, f) is field f at
  ! dates_kyr(i) and first(i), second(i), third(i) (the arrays of the axes it has);
  ! settings: one value each in its order, for a quantity of a year the relative
  ! tolerance of its integrals last (NaN or left off the end: the default; absent: every
  ! default); solar_constant absent: the source's.
  integer function kerbonix_quantity(source, quantity, values, dates_kyr, first, second, third, settings, &
                                     solar_constant) result(status)
    type(kerbonix_source), intent(in) :: source
    character(*), intent(in) :: quantity
    real(c_double), intent(out), contiguous :: values(:, :)
    real(c_double), intent(in), optional, target, contiguous :: dates_kyr(:), first(:), second(:), third(:), &
                                                                settings(:)
    real(c_double), intent(in), optional :: solar_constant
    type(c_ptr), target :: axes(3)
    real(c_double), allocatable, target :: all_settings(:)
    integer :: n
    status = padded_settings(quantity, settings, all_settings)
    if (status /= kerbonix_ok) return
    n = size(values, 1)
    status = kerbonix_bad_argument
    if (other_size(dates_kyr, n) .or. other_size(first, n) .or. other_size(second, n) .or. other_size(third, n)) return
    axes = [address(first), address(second), address(third)]
    status = c_quantity(source%handle, trim(quantity) // c_null_char, int(n, c_size_t), address(dates_kyr), &
                        c_loc(axes), address(all_settings), solar_constant_or_sources(solar_constant), values)
  end function kerbonix_quantity

  ! A quantity over the grid of its axes at one date, into values of any shape that holds
  ! them in C's row-major order: for two axes values(size(second), size(first), fields),
  ! the model's order with the longitude fastest. An axis it lacks is left out; the
  ! settings as kerbonix_quantity takes them.
  integer function kerbonix_quantity_grid(source, quantity, date_kyr, values, first, second, third, settings, &
                                          solar_constant) result(status)
    type(kerbonix_source), intent(in) :: source
    character(*), intent(in) :: quantity
    real(c_double), intent(in) :: date_kyr
    real(c_double), intent(out) :: values(*)
    real(c_double), intent(in), optional, target, contiguous :: first(:), second(:), third(:), settings(:)
    real(c_double), intent(in), optional :: solar_constant
    type(c_ptr), target :: axes(3)
    real(c_double), allocatable, target :: all_settings(:)
    integer(c_size_t) :: counts(3)
    status = padded_settings(quantity, settings, all_settings)
    if (status /= kerbonix_ok) return
    counts = 1
    if (present(first)) counts(1) = size(first, kind=c_size_t)
    if (present(second)) counts(2) = size(second, kind=c_size_t)
    if (present(third)) counts(3) = size(third, kind=c_size_t)
    axes = [address(first), address(second), address(third)]
    status = c_quantity_grid(source%handle, trim(quantity) // c_null_char, date_kyr, counts, c_loc(axes), &
                             address(all_settings), solar_constant_or_sources(solar_constant), values)
  end function kerbonix_quantity_grid

  ! The text of this thread's last failure.
  function kerbonix_last_error() result(message)
    character(:), allocatable :: message
    type(c_ptr) :: text
    character(kind=c_char), pointer :: chars(:)
    integer :: i, length
    text = c_last_error()
    length = 0
    if (c_associated(text)) length = int(c_strlen(text))
    allocate(character(length) :: message)
    if (length == 0) return
    call c_f_pointer(text, chars, [length])
    do i = 1, length
      message(i:i) = chars(i)
    end do
  end function kerbonix_last_error

end module kerbonix
