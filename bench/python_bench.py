"""The Python module's speed beside numpy, side by side in one run (bench/README.md,
"Python module"):

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [--check] [--repeats N]

A 181 x 360 x 101 daily-true field (latitudes, true longitudes, dates of the berger1978
series) by kerbonix on one thread and on every core, against a numpy rendering of the
same formula that broadcasts the terms of each date and longitude as a careful user
writes it; and daily_insolation on scalars, the median of 10^4 calls."""

import argparse
import os
import statistics
import sys
import time

import numpy as np

import kerbonix

LATITUDES = np.linspace(-90.0, 90.0, 181)
LONGITUDES = np.arange(0.0, 360.0)
DATES = np.linspace(-100.0, 0.0, 101)


def numpy_daily_insolation(latitude_deg, longitude_deg, dates, source):
    """The daily insolation on the grid dates x latitudes x longitudes, by numpy."""
    orbit = source.orbit(dates)
    e = orbit["eccentricity"][:, None, None]
    obliquity = np.radians(orbit["obliquity_deg"])[:, None, None]
    sun_perihelion = np.radians(orbit["perihelion_longitude_deg"])[:, None, None] + np.pi
    lam = np.radians(longitude_deg)[None, None, :]
    # The terms of a date and a longitude: declination and distance.
    sin_declination = np.sin(obliquity) * np.sin(lam)
    declination = np.arcsin(sin_declination)
    rho = (1 - e * e) / (1 + e * np.cos(lam - sun_perihelion))
    so_over = source.solar_constant / (np.pi * rho * rho)
    tan_declination = np.tan(declination)
    cos_declination = np.cos(declination)
    # The terms of a latitude.
    phi = np.radians(latitude_deg)[None, :, None]
    sin_phi, cos_phi, tan_phi = np.sin(phi), np.cos(phi), np.tan(phi)
    # At each point: the sunset hour angle, a whole day of light (pi) or of night (0).
    h0 = np.arccos(np.clip(-tan_phi * tan_declination, -1.0, 1.0))
    return so_over * (h0 * sin_phi * sin_declination + cos_phi * cos_declination * np.sin(h0))


def median_seconds(calls, repeats):
    """The median time of each call, the calls taking turns so that a change of the
    machine's load falls on all of them alike."""
    times = [[] for _ in calls]
    for _ in range(repeats):
        for call, taken in zip(calls, times):
            start = time.perf_counter()
            call()
            taken.append(time.perf_counter() - start)
    return [statistics.median(taken) for taken in times]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="exit 1 when a required figure is missed")
    parser.add_argument("--repeats", type=int, default=15)
    arguments = parser.parse_args()
    series = kerbonix.Berger1978()
    grid = (LATITUDES[None, :, None], LONGITUDES[None, None, :])
    dates = DATES[:, None, None]

    ours = kerbonix.daily_insolation(*grid, dates=dates, source=series)
    theirs = numpy_daily_insolation(LATITUDES, LONGITUDES, DATES, series)
    difference = float(np.nanmax(np.abs(ours - theirs)))

    numpy_time, one_thread, every_core = median_seconds([
        lambda: numpy_daily_insolation(LATITUDES, LONGITUDES, DATES, series),
        lambda: kerbonix.daily_insolation(*grid, dates=dates, source=series, threads=1),
        lambda: kerbonix.daily_insolation(*grid, dates=dates, source=series),
    ], arguments.repeats)

    calls = []
    for _ in range(10_000):
        start = time.perf_counter_ns()
        kerbonix.daily_insolation(65.0, 90.0, dates=-21.0)
        calls.append(time.perf_counter_ns() - start)
    scalar_us = statistics.median(calls) / 1000

    cores = os.cpu_count()
    rows = [
        ("numpy, the same formula broadcast", f"{numpy_time:.3f} s", "", ""),
        ("kerbonix, threads=1", f"{one_thread:.3f} s", f"{one_thread / numpy_time:.2f}x numpy's time", "<= 1.25x"),
        (f"kerbonix, every core ({cores})", f"{every_core:.3f} s", f"{numpy_time / every_core:.1f}x faster", ">= 5x"),
        ("daily_insolation on scalars, series", f"{scalar_us:.1f} us a call", "median of 10^4", "< 20 us"),
    ]
    print(f"181 x 360 x 101 daily-true field; largest difference from numpy's rendering {difference:.1e} W/m2")
    for row in rows:
        print(f"  {row[0]:<40} {row[1]:>14}  {row[2]:<22} {row[3]}")
    missed = [one_thread / numpy_time > 1.25, numpy_time / every_core < 5, scalar_us >= 20]
    if arguments.check and any(missed):
        print("a required figure is missed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
