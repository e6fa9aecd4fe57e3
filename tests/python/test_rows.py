"""Every quantity's function against Kerbonix-batch (the same doubles, read back from its
CSV), over a grid and point by point, and against closed forms where the geometry gives
one."""

import inspect
import math
import warnings

import numpy as np
import pytest

import kerbonix
from batch_values import PARAMETERS, batch_columns

# The batch program's option for each axis.
AXIS_OPTIONS = {"latitude": "--latitude", "true_longitude": "--longitude", "mean_longitude": "--longitude",
                "month": "--month", "calendar_month": "--month", "angular_month": "--month", "day": "--day",
                "local_solar_time": "--hour", "time_utc": "--time", "east_longitude": "--east-longitude"}

LATITUDES = [-90, -65.5, 0, 41, 65, 90]
LONGITUDES = [0, 90, 181.25, 359]
MONTHS = [1, 4, 7, 12]
DAYS = [1, 80, 172, 360]
HOURS = [0, 6.5, 12, 24]
INSTANTS = ["2025-06-21T12:00:00Z", "1999-12-31T23:59:59.5Z", "2026-03-20T06:30Z"]
EAST = [-75.5, 0, 139.75]

# Each row with the values of its axes, its settings as the function takes them and as
# Kerbonix-batch's options.
CASES = {
    "daily_true": ([LATITUDES, LONGITUDES], {}, []),
    "daily_mean": ([LATITUDES, LONGITUDES], {}, []),
    "monthly": ([LATITUDES, MONTHS], {}, []),
    "annual_global": ([], {}, []),
    "orbit": ([], {}, []),
    "annual": ([LATITUDES], {}, []),
    "integrated": ([LATITUDES], {"from_": 10, "to": 370}, ["--from", "10", "--to", "370"]),
    "caloric_summer": ([LATITUDES], {}, []),
    "caloric_winter": ([LATITUDES], {}, []),
    "threshold": ([LATITUDES], {"level": 300}, ["--level", "300"]),
    "day_length": ([LATITUDES, LONGITUDES], {}, []),
    "true_longitude": ([DAYS], {"calendar": "360_day"}, ["--calendar", "360_day"]),
    "calendar_day": ([LONGITUDES], {"year_length": 365.25}, ["--year-length", "365.25"]),
    "daily_calendar": ([LATITUDES, DAYS], {"equinox": 80}, ["--equinox", "80"]),
    "monthly_calendar": ([LATITUDES, MONTHS], {"calendar": "tropical"}, ["--calendar", "tropical"]),
    "monthly_angular": ([LATITUDES, MONTHS], {}, []),
    "calendar_effect": ([LATITUDES, MONTHS], {}, []),
    "instant_at_longitude": ([LATITUDES, LONGITUDES, HOURS], {}, []),
    "instant_on_day": ([LATITUDES, DAYS, HOURS], {"calendar": "360_day"}, ["--calendar", "360_day"]),
    "instant_at_utc": ([INSTANTS, LATITUDES, EAST], {}, []),
    "solar_position": ([INSTANTS], {}, []),
}
DATES = [-127, -21, 0, 0.5]


def function_of(key):
    return getattr(kerbonix, kerbonix._rows.function_name(key))


def as_fields(result, row):
    return [result] if len(row["fields"]) == 1 else list(result)


def test_every_row_has_a_function_and_a_case():
    assert sorted(CASES) == sorted(kerbonix._rows.ROWS)
    for name in CASES:
        assert callable(function_of(name)) and function_of(name).__doc__


@pytest.mark.parametrize("name", sorted(CASES))
def test_every_row_gives_the_batch_programs_doubles(name):
    row = kerbonix._rows.ROWS[name]
    axes, settings, options = CASES[name]
    # The rows at instants of UTC take the orbit of one date.
    dates = [-21] if any(axis["utc"] for axis in row["axes"]) else DATES
    command = ["--solution", "berger1978", "--dates", ",".join(map(str, dates)), *options]
    for axis, values in zip(row["axes"], axes):
        command += [AXIS_OPTIONS[axis["name"]], ",".join(map(str, values))]
    expected = batch_columns(row["name"], *command)
    # The grid, dates outermost, as the batch program walks it.
    shape = [len(dates)] + [len(values) for values in axes]
    grid = [np.array(values).reshape([-1 if d == i + 1 else 1 for d in range(len(shape))])
            for i, values in enumerate(axes)]
    dates = np.array(dates, dtype=float).reshape([-1] + [1] * len(axes))
    on_grid = as_fields(function_of(name)(*grid, dates=dates, **settings), row)
    # Point by point: every input a flat array of the grid's points.
    flat = [np.broadcast_to(values, shape).ravel() for values in [dates, *grid]]
    point_dates = flat[0][:1] if len(dates) == 1 else flat[0]
    by_point = as_fields(function_of(name)(*flat[1:], dates=point_dates, **settings, threads=3), row)
    for field, grid_values, point_values in zip(row["fields"], on_grid, by_point):
        assert grid_values.shape == tuple(shape)
        np.testing.assert_array_equal(grid_values.ravel(), expected[field["column"]], err_msg=field["name"])
        np.testing.assert_array_equal(point_values, expected[field["column"]], err_msg=field["name"])


# The quantities that integrate over the year, which take the tolerance of their integrals.
YEAR_ROWS = ["annual", "integrated", "caloric_summer", "caloric_winter", "threshold"]


@pytest.mark.parametrize("name", YEAR_ROWS)
def test_a_tolerance_other_than_the_default_gives_the_batch_programs_doubles(name):
    row = kerbonix._rows.ROWS[name]
    _, settings, options = CASES[name]
    command = ["--solution", "berger1978", "--dates", ",".join(map(str, DATES)), "--latitude",
               ",".join(map(str, LATITUDES)), *options]
    expected = batch_columns(row["name"], *command, "--tolerance", "1e-6")
    by_default = batch_columns(row["name"], *command)
    dates = np.array(DATES, dtype=float)[:, None]
    fields = as_fields(function_of(name)(LATITUDES, dates=dates, **settings, tolerance=1e-6), row)
    for field, values in zip(row["fields"], fields):
        np.testing.assert_array_equal(values.ravel(), expected[field["column"]], err_msg=field["name"])
    # Else the test would not tell a tolerance taken from one left at its default.
    assert any(expected[field["column"]] != by_default[field["column"]] for field in row["fields"])
    grid = kerbonix.to_xarray(row["name"], dates=DATES, latitude=LATITUDES, **settings, tolerance=1e-6)
    field = row["fields"][0]
    np.testing.assert_array_equal(grid[field["name"]].values.ravel(), expected[field["column"]])


def test_only_the_year_quantities_take_a_tolerance():
    for name in CASES:
        parameters = inspect.signature(function_of(name)).parameters
        assert ("tolerance" in parameters) == (name in YEAR_ROWS), name
    with pytest.raises(TypeError, match="tolerance"):
        kerbonix.day_length(65, 90, dates=0, tolerance=1e-6)


def test_a_single_orbit_and_the_tables_as_the_batch_program_takes_them():
    expected = batch_columns("daily-true", "--orbit", "0.018994,22.949,114.42", "--latitude", "-60,65",
                             "--longitude", "90,270", "--solar-constant", "1361")
    values = kerbonix.daily_insolation([[-60], [65]], [90, 270], source=kerbonix.Orbit(0.018994, 22.949, 114.42),
                                       solar_constant=1361)
    np.testing.assert_array_equal(values.ravel(), expected["daily_true_insolation_W_m2"])
    expected = batch_columns("annual", "--par", str(PARAMETERS), "--latitude", "65", "--dates", "-6,-0.5")
    values = kerbonix.annual_insolation(65, dates=[-6, -0.5], source=kerbonix.Tables(PARAMETERS))
    np.testing.assert_array_equal(values, expected["annual_insolation_W_m2"])
    assert math.isnan(values[1])


def test_berger1990_gives_the_batch_programs_orbit():
    expected = batch_columns("orbit", "--solution", "berger1990", "--dates", "-3000,-21,0")
    orbit = kerbonix.Berger1990().orbit([-3000, -21, 0])
    for column, values in orbit.items():
        np.testing.assert_array_equal(values, expected[column], err_msg=column)
    with pytest.warns(UserWarning, match="berger1990"):
        kerbonix.Berger1990().orbit(-5001)


# On a circular orbit the daily insolation has closed forms: at the equinox (declination
# 0) the equator gets S/pi and the pole nothing; at the June solstice the North Pole gets
# S sin(obliquity), the equator S/pi cos(obliquity), and the day lasts 24 h at the pole.
@pytest.mark.parametrize("latitude, longitude, expected", [
    (0, 0, 1365 / math.pi),
    (90, 90, 1365 * math.sin(math.radians(23.44))),
    (0, 90, 1365 / math.pi * math.cos(math.radians(23.44))),
    (-90, 90, 0.0),
])
def test_closed_forms_of_a_circular_orbit(latitude, longitude, expected):
    circular = kerbonix.Orbit(0.0, 23.44, 0.0)
    assert kerbonix.daily_insolation(latitude, longitude, source=circular) == pytest.approx(expected, abs=1e-12)


def test_day_length_at_the_equator_and_the_poles():
    circular = kerbonix.Orbit(0.0, 23.44, 0.0)
    hours = kerbonix.day_length([0, 0, 90, -90], [0, 90, 90, 90], source=circular)
    np.testing.assert_allclose(hours, [12, 12, 24, 0], atol=1e-9)


def test_the_global_annual_mean_is_a_quarter_of_the_constant_over_the_root():
    # S / (4 sqrt(1 - e^2)): the year's mean over the sphere of an orbit of eccentricity e.
    e = 0.05
    value = kerbonix.annual_global(source=kerbonix.Orbit(e, 23.44, 102.0))
    assert value == pytest.approx(1365 / (4 * math.sqrt(1 - e * e)), rel=1e-12)


def test_results_broadcast_and_do_not_depend_on_threads():
    latitudes = np.linspace(-90, 90, 37)[:, None, None]
    longitudes = np.arange(0, 360, 10.0)[None, :, None]
    dates = np.array([-21.0, 0.0])
    one = kerbonix.daily_insolation(latitudes, longitudes, dates=dates, threads=1)
    every = kerbonix.daily_insolation(latitudes, longitudes, dates=dates)
    assert one.shape == (37, 36, 2)
    np.testing.assert_array_equal(one, every)
    assert isinstance(kerbonix.daily_insolation(65, 90, dates=0), float)
    assert kerbonix.daily_insolation([65], 90, dates=0).shape == (1,)
    levels = kerbonix.threshold_insolation(65, [[250], [300]], dates=[-21, 0])
    assert levels.energy.shape == (2, 2) and levels.duration.shape == (2, 2)


def test_nan_where_an_input_is_nan_or_a_date_has_no_orbit():
    values = kerbonix.monthly_insolation([65, np.nan], 7, dates=[0, 0])
    assert not math.isnan(values[0]) and math.isnan(values[1])
    tables = kerbonix.Tables(PARAMETERS)
    assert math.isnan(kerbonix.caloric_summer(65, dates=-0.25, source=tables))


@pytest.mark.parametrize("call, message", [
    (lambda: kerbonix.daily_insolation([1, 2], [1, 2, 3], dates=0), "do not broadcast"),
    (lambda: kerbonix.monthly_insolation(65, 1.5, dates=0), "month 1.5 is not a whole number"),
    (lambda: kerbonix.daily_calendar(65, 400, dates=0), "400"),
    (lambda: kerbonix.true_longitude(1, dates=0, calendar="julian"), '"julian" is not a calendar'),
    (lambda: kerbonix.true_longitude(1, dates=0, year_length=100), "100"),
    (lambda: kerbonix.daily_insolation(65, 90), "dates are needed"),
    (lambda: kerbonix.daily_insolation(65, 90, dates=0, source=kerbonix.Orbit(0, 23, 0)), "an Orbit has no dates"),
    (lambda: kerbonix.daily_insolation(65, 90, dates=0, threads=0), "threads must be at least 1"),
    (lambda: kerbonix.to_xarray("no-such", dates=0), 'unknown quantity "no-such"'),
    (lambda: kerbonix.annual_insolation(65, dates=0, tolerance=1e-2),
     "^--tolerance 0.01: the relative tolerance lies between 1e-14 and 1e-3$"),
    (lambda: kerbonix.threshold_insolation(65, 300, dates=0, tolerance=[1e-6, 0.99e-14]), "--tolerance 9.9e-15: "),
    (lambda: kerbonix.caloric_winter(65, dates=0, tolerance=-np.inf), "--tolerance -inf: "),
])
def test_bad_arguments_are_value_errors_with_the_message(call, message):
    with pytest.raises(ValueError, match=message):
        call()


def test_the_series_warns_beyond_its_span_once_per_call():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        kerbonix.annual_insolation(65, dates=[-1000, 1000])
    with pytest.warns(UserWarning, match="beyond 1000 kyr") as caught:
        kerbonix.annual_insolation(65, dates=[-1500, 1500])
    assert len(caught) == 1
    assert caught[0].filename == __file__
