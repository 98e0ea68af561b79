"""Reading source files of the graphics tree, running generators, and remembering what was read."""

import os
import subprocess
import sys
from pathlib import Path

from .errors import AssetError

GENERATOR_SUFFIX = ".gen.py"


class SourceReader:
    """Reads files below the graphics root; a missing `x.svg` is made by `x.svg.gen.py` when that exists.

    Every file read (and every generator helper in `lib/` when a generator ran) is recorded in `deps`,
    which the build keeps to decide later whether the output is out of date.
    """

    def __init__(self, graphics_root):
        self.root = Path(graphics_root)
        self.deps = set()

    def lib_files(self):
        lib = self.root / "lib"
        return sorted(p for p in lib.rglob("*.py")) if lib.is_dir() else []

    def read_text(self, path, requester):
        path = Path(path)
        if path.is_file():
            self.deps.add(path)
            try:
                return path.read_text(encoding="utf-8")
            except (OSError, UnicodeDecodeError) as e:
                raise AssetError(requester, f"cannot read {self._rel(path)}: {e}") from None
        generator = path.with_name(path.name + GENERATOR_SUFFIX)
        if generator.is_file():
            return self.run_generator(generator)
        raise AssetError(requester, f"file not found: {self._rel(path)}")

    def run_generator(self, generator):
        generator = Path(generator)
        self.deps.add(generator)
        self.deps.update(self.lib_files())
        env = dict(os.environ)
        lib = str((self.root / "lib").resolve())
        env["PYTHONPATH"] = lib + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
        env["PYTHONHASHSEED"] = "0"
        env["PYTHONDONTWRITEBYTECODE"] = "1"
        try:
            done = subprocess.run([sys.executable, generator.name], cwd=generator.parent, env=env,
                                  capture_output=True, timeout=120)
        except subprocess.TimeoutExpired:
            raise AssetError(generator, "generator ran longer than 120 s") from None
        if done.returncode != 0:
            err = done.stderr.decode("utf-8", "replace").strip().splitlines()
            tail = err[-1] if err else f"exit status {done.returncode}"
            raise AssetError(generator, f"generator failed: {tail}")
        try:
            return done.stdout.decode("utf-8")
        except UnicodeDecodeError:
            raise AssetError(generator, "generator output is not UTF-8") from None

    def _rel(self, path):
        """A path as messages show it: relative to the working directory when below it."""
        try:
            return str(Path(path).resolve().relative_to(Path.cwd().resolve()))
        except ValueError:
            return str(Path(path).resolve())
