"""The README's Python examples run as written, from the root of the tree, one after the
other as in a notebook (charts drawn off screen)."""

import os
import re

import matplotlib

from batch_values import SOURCE

matplotlib.use("Agg")


def python_examples():
    readme = (SOURCE / "README.md").read_text()
    section = readme[readme.index("\n## Python\n"):readme.index("\n## C and Fortran\n")]
    return re.findall(r"```python\n(.*?)```", section, re.S)


def test_the_examples_run_as_written(monkeypatch):
    import matplotlib.pyplot

    monkeypatch.setattr(matplotlib.pyplot, "show", lambda: None)
    examples = python_examples()
    assert len(examples) >= 4
    namespace = {}
    os.chdir(SOURCE)
    for example in examples:
        exec(compile(example, "README.md", "exec"), namespace)
    assert namespace["summer"].shape == (1001,)
    assert namespace["field"].shape == (181, 360, 1001)
