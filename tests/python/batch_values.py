"""Runs of Kerbonix-batch whose CSV values the module must give bit for bit."""

import csv
import io
import os
import pathlib
import subprocess

BUILD = pathlib.Path(os.environ["KERBONIX_BUILD"])
SOURCE = pathlib.Path(os.environ["KERBONIX_SOURCE"])
PARAMETERS = SOURCE / "data" / "default" / "Kerbonix.par"


def batch_columns(quantity, *options):
    """The columns of a Kerbonix-batch run, by name, as lists of doubles (text where a
    column holds instants of UTC)."""
    run = subprocess.run([str(BUILD / "Kerbonix-batch"), quantity, *options], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    rows = list(csv.reader(io.StringIO(run.stdout)))
    return {name: [row[i] if name == "time_utc" else float(row[i]) for row in rows[1:]]
            for i, name in enumerate(rows[0])}
