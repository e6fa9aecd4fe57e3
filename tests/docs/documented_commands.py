#!/usr/bin/env python3
"""Every command of the README and every example of Kerbonix-batch --help, run as written.

The README's commands and its Python snippets of the worked examples run from the root
of a clone after ./test: here a scratch folder with build/ and data/ linked to the real
ones, an empty docs/ for the charts they draw, and work/ prepared as ./run prepares it,
where the menu sessions the README describes before its plotter commands are run first.
They run in the README's order, so that each finds the files the ones before it wrote;
python3 is this interpreter, charts drawn off screen. The --help examples run where the
help says, in a folder that holds Kerbonix.par and its tables. A command that ends with a
status other than 0, or runs so long that it has hung (two minutes: a guard against a hang,
not a measure of speed, which a loaded machine or a sanitizer build slows), fails the test.

Not run here: ./run and ./test (they build the tree; ./test runs this test), cmake
--install and the C compiler line (tests/install and tests/capi/install install into a
scratch prefix and build against it), gnuplot (not a dependency of the build), and the
examples of the Python section (tests/python/test_readme.py runs them).

Usage: documented_commands.py SOURCE_DIR BUILD_DIR with-python-package|without-python-package
(the latter for a build without the Python module, whose commands that import it are left out)
"""
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# The menu sessions of the README, as its text gives their answers (then 6 to quit).
MENU_SESSIONS = [
    ["1", "65", "90", "june65.txt"],
    ["1", "-65", "270", "dec-65.txt"],
    ["3", "65", "7", "july65.txt"],
    ["3", "65", "1", "january65.txt"],
]

# A command still running after this long has hung.
HANG_LIMIT_SECONDS = 120

# The files of their own that the --help examples read, as a user would have them.
HELP_INPUTS = {"instants.txt": "2000-06-21T12:00:00Z\n2000-12-21T12:00:00Z\n"}

COMMAND_START = re.compile(r"^\s{4,}((build/|\.\./build/)?Kerbonix[-\w]*\s|mkdir\s|cd\s|ncdump\s|python3\s|PYTHONPATH=)")
PYTHON_BLOCK = re.compile(r"^\s*```python$")


def readme_commands(readme):
    """The commands of the README's code blocks, continuation lines joined, each with its
    standard input: a ```python block before the Python section is python3 reading it, and
    the interpreter that the Python section starts imports the package."""
    lines = readme.read_text(encoding="utf-8").split("\n")
    python_section = lines.index("## Python")
    commands = []
    i = 0
    while i < len(lines):
        if i < python_section and PYTHON_BLOCK.match(lines[i]):
            block = []
            i += 1
            while lines[i].strip() != "```":
                block.append(lines[i].strip())
                i += 1
            commands.append(("python3 -", "\n".join(block) + "\n"))
        elif COMMAND_START.match(lines[i]) and lines[i].strip().split()[0] != "Kerbonix-batch":
            command = lines[i].strip()
            while command.endswith("\\"):
                i += 1
                command = command[:-1] + " " + lines[i].strip()
            commands.append((command, "import kerbonix\n" if command.startswith("PYTHONPATH=") else "6\n"))
        i += 1
    return commands


def readme_file(readme, first_line):
    """The indented block of the README that begins with first_line, as a file."""
    lines = readme.read_text(encoding="utf-8").split("\n")
    start = next(i for i, line in enumerate(lines) if line.strip() == first_line)
    block = []
    for line in lines[start:]:
        if not line.startswith("    "):
            break
        block.append(line[4:])
    return "\n".join(block) + "\n"


def run(command, directory, failures, stdin="6\n"):
    if command.startswith("python3 "):
        command = shlex.quote(sys.executable) + command[len("python3"):]
    environment = dict(os.environ, MPLBACKEND="Agg")
    try:
        done = subprocess.run(command, shell=True, cwd=directory, input=stdin, capture_output=True, text=True,
                              timeout=HANG_LIMIT_SECONDS, errors="replace", env=environment)
    except subprocess.TimeoutExpired:
        failures.append(f"{command}: still running after {HANG_LIMIT_SECONDS} seconds")
        return ""
    if done.returncode != 0:
        failures.append(f"{command}: status {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def main():
    source, build = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    with_python_package = sys.argv[3] == "with-python-package"
    readme = source / "README.md"
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = pathlib.Path(scratch)
        (root / "build").symlink_to(build)
        (root / "data").symlink_to(source / "data")
        (root / "docs").mkdir()
        work = root / "work"
        work.mkdir()
        for data_file in (source / "data" / "default").iterdir():
            shutil.copy(data_file, work)
        for answers in MENU_SESSIONS:
            run("../build/Kerbonix", work, failures, stdin="\n".join(answers + ["6"]) + "\n")
        (root / "solution.txt").write_text(readme_file(readme, "# time(kyr)  eccentricity  obliquity  perihelion"))

        commands = readme_commands(readme)
        if len(commands) < 20:
            failures.append(f"only {len(commands)} commands found in the README")
        for command, stdin in commands:
            if command.startswith("PYTHONPATH=") and not with_python_package:
                continue
            run(command, root, failures, stdin)

        for name, text in HELP_INPUTS.items():
            (work / name).write_text(text)
        help_text = run("build/Kerbonix-batch --help", root, failures)
        examples = [line.strip() for line in help_text.split("\n") if line.startswith("  Kerbonix-batch ")]
        if len(examples) < 10:
            failures.append(f"only {len(examples)} examples found in --help")
        for example in examples:
            run("../build/" + example, work, failures)
    for failure in failures:
        print(failure)
    print(f"{len(commands)} README commands and {len(examples)} --help examples run, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
