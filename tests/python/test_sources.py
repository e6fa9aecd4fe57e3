"""The orbit sources of the module and their orbit(): the values of Kerbonix-batch, the
shapes of the dates, the errors and the warning."""

import math
import warnings

import numpy as np
import pytest

import kerbonix
from batch_values import PARAMETERS, SOURCE, batch_columns

ORBIT_COLUMNS = ["eccentricity", "obliquity_deg", "perihelion_longitude_deg", "climatic_precession",
                 "general_precession_deg"]


def assert_same_doubles(orbit, expected):
    assert list(orbit) == ORBIT_COLUMNS
    for name in ORBIT_COLUMNS:
        np.testing.assert_array_equal(orbit[name].ravel(), np.array(expected[name]), err_msg=name)


@pytest.mark.parametrize("make_source, options, dates", [
    (lambda: kerbonix.Tables(str(PARAMETERS)), ["--par", str(PARAMETERS)], [0, -6, -21, -127, 1000, -0.5, 3.25]),
    (lambda: kerbonix.Tables(PARAMETERS, interpolate=True), ["--par", str(PARAMETERS), "--interpolate"],
     [-0.5, 3.25, -999.999, 0]),
    (lambda: kerbonix.Berger1978(), ["--solution", "berger1978"], [0, -6, -21, -127, 0.001, -999.5]),
])
def test_orbit_is_the_batch_programs(make_source, options, dates):
    expected = batch_columns("orbit", *options, "--dates", ",".join(str(date) for date in dates))
    assert_same_doubles(make_source().orbit(np.array(dates, dtype=float)), expected)


def test_dates_keep_their_shape_and_threads_change_nothing():
    series = kerbonix.Berger1978()
    dates = np.linspace(-500, 500, 3 * 1000).reshape(3, 1000)
    one = series.orbit(dates, threads=1)
    every = series.orbit(dates)
    assert one["eccentricity"].shape == (3, 1000)
    for name in ORBIT_COLUMNS:
        np.testing.assert_array_equal(one[name], every[name])
    assert series.orbit(-21)["eccentricity"].shape == ()
    assert series.orbit([-21, 0])["eccentricity"].shape == (2,)


def test_a_single_orbit_gives_back_its_elements():
    # The elements themselves, and the climatic precession e sin(perihelion) they define.
    orbit = kerbonix.Orbit(0.018994, 22.949, 114.42).orbit()
    assert orbit["eccentricity"] == 0.018994
    assert orbit["obliquity_deg"] == 22.949
    assert orbit["perihelion_longitude_deg"] == pytest.approx(114.42, rel=1e-15)
    assert orbit["climatic_precession"] == pytest.approx(0.018994 * math.sin(math.radians(114.42)), rel=1e-14)
    assert orbit["general_precession_deg"] == 0


def test_sources_tell_their_solar_constant_and_origin():
    assert kerbonix.Tables(PARAMETERS).solar_constant == 1365.0
    assert kerbonix.Tables(PARAMETERS).description == f"tables of {PARAMETERS}"
    assert kerbonix.Berger1978().description == "berger1978 series"
    assert kerbonix.Orbit(0.0167, 23.44, 102.04).description == "the orbit given: 0.0167,23.44,102.04"


def test_the_series_warns_beyond_its_span():
    series = kerbonix.Berger1978()
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        series.orbit([-1000, 1000])
    with pytest.warns(UserWarning, match="beyond 1000 kyr"):
        series.orbit([-1000.5])


@pytest.mark.parametrize("call, error, message", [
    (lambda: kerbonix.Tables("no/such/Kerbonix.par"), FileNotFoundError, "no/such/Kerbonix.par: no such file"),
    (lambda: kerbonix.Berger1978(SOURCE / "data" / "default"), FileNotFoundError, "obliquity.csv: cannot be opened"),
    (lambda: kerbonix.Tables(SOURCE / "data" / "default" / "elements-neg.dat"), OSError, "in the group NAMSTD"),
    (lambda: kerbonix.Orbit(1.0, 23.44, 102.04), ValueError, r"the eccentricity 1 is not in \[0, 1\)"),
    (lambda: kerbonix.Orbit(0.0167, 23.44, 102.04).orbit(0), ValueError, "an Orbit has no dates"),
    (lambda: kerbonix.Berger1978().orbit(), ValueError, "dates are needed"),
    (lambda: kerbonix.Berger1978().orbit(0, threads=0), ValueError, "threads must be at least 1"),
])
def test_errors_carry_the_message(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_missing_tables_of_a_parameter_file(tmp_path):
    (tmp_path / "Kerbonix.par").write_text((PARAMETERS.read_text()))
    with pytest.raises(FileNotFoundError, match="elements-neg.dat: no such file"):
        kerbonix.Tables(tmp_path / "Kerbonix.par")
