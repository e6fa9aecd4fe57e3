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
    """The columns of a Kerbonix-batch run, by name, as lists of doubles."""
    text = subprocess.run([str(BUILD / "Kerbonix-batch"), quantity, *options], check=True, capture_output=True,
                          text=True).stdout
    rows = list(csv.reader(io.StringIO(text)))
    return {name: [float(row[i]) for row in rows[1:]] for i, name in enumerate(rows[0])}
