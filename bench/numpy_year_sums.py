#!/usr/bin/python3
"""The quantities of a year as a numpy user sums them, for bench/run-batch-bench.

  numpy_year_sums.py annual|caloric-summer|threshold ORBITS.CSV OUTPUT.csv

At latitudes -90..90 by 1 of the dates of ORBITS.CSV (a CSV file of Kerbonix-batch
orbit), so = 1365: the daily insolation at the middle of each of 365 equal steps of the
year, the Sun's true longitude from Kepler's equation by Newton's method on arrays of
(dates, days), then the sum over the days: all of them (annual, W/m2), the largest half
(caloric-summer, GJ/m2) or those of 300 W/m2 and more (threshold, GJ/m2 and days), a
hundred dates at a time. Good to 1e-5 to 1e-2 relative where a step-sum is.
"""

import sys

import numpy as np

YEAR_DAYS = 365.2422
STEPS = 365


def daily(phi, lam, e, obliquity, sun_perihelion, so=1365.0):
    delta = np.arcsin(np.sin(obliquity) * np.sin(lam))[:, None, :]
    rho = ((1 - e * e) / (1 + e * np.cos(lam - sun_perihelion)))[:, None, :]
    cos_h = np.clip(-np.tan(phi) * np.tan(delta), -1.0, 1.0)
    h = np.arccos(cos_h)
    return so / (np.pi * rho * rho) * (h * np.sin(phi) * np.sin(delta) + np.cos(phi) * np.cos(delta) * np.sin(h))


def main():
    quantity = sys.argv[1]
    orbits = np.loadtxt(sys.argv[2], delimiter=",", skiprows=1, usecols=(0, 1, 2, 3), ndmin=2)
    phi = np.radians(np.arange(-90.0, 91.0))[None, :, None]
    day_seconds = YEAR_DAYS / STEPS * 86400.0
    rows = []
    for first in range(0, len(orbits), 100):
        block = orbits[first:first + 100]
        dates = block[:, 0]
        e = block[:, 1][:, None]
        obliquity = np.radians(block[:, 2])[:, None]
        sun_perihelion = np.radians(block[:, 3])[:, None] + np.pi
        # Mean anomaly from perihelion at the middle of each step; E by Newton; then lambda.
        mean = 2 * np.pi * (np.arange(STEPS) + 0.5) / STEPS
        eccentric = np.broadcast_to(mean, (len(block), STEPS)).copy()
        for _ in range(8):
            eccentric -= (eccentric - e * np.sin(eccentric) - mean) / (1 - e * np.cos(eccentric))
        true_anomaly = 2 * np.arctan2(np.sqrt(1 + e) * np.sin(eccentric / 2), np.sqrt(1 - e) * np.cos(eccentric / 2))
        w = daily(phi, true_anomaly + sun_perihelion, e, obliquity, sun_perihelion)
        if quantity == "annual":
            values = [w.mean(axis=2)]
        elif quantity == "caloric-summer":
            top = np.sort(w, axis=2)[:, :, STEPS - STEPS // 2:]
            values = [top.sum(axis=2) * day_seconds / 1e9]
        else:
            above = w >= 300.0
            values = [np.where(above, w, 0.0).sum(axis=2) * day_seconds / 1e9,
                      above.sum(axis=2) * (YEAR_DAYS / STEPS)]
        for i, date in enumerate(dates):
            for j, latitude in enumerate(range(-90, 91)):
                rows.append(f"{date:g},{latitude}," + ",".join(f"{v[i, j]!r}" for v in values))
    with open(sys.argv[3], "w") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
