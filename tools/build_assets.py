#!/usr/bin/env python3
"""Builds the game's data folder from assets/: graphics manifests to .anim, narration, effects and
tunes to MP3, plain data files copied. Only outputs whose inputs changed are made again.

    tools/build_assets.py --src assets --out build/data [--only graphics|sound|copy] [--force] [-j N]
"""

import argparse
import hashlib
import json
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

sys.dont_write_bytecode = True
TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from assetlib import audio, manifest, pictures  # noqa: E402
from assetlib.errors import AssetError  # noqa: E402
from assetlib.sources import GENERATOR_SUFFIX, SourceReader  # noqa: E402

# Folders of assets/ that are sources of generated files; every other folder is copied as it is.
SOURCE_FOLDERS = {"graphics", "narration", "sounds", "music", "requirements"}
MANIFEST_SUFFIX = ".manifest.json"
MANIFEST_GEN_SUFFIX = ".manifest" + GENERATOR_SUFFIX
PICTURE_GEN_SUFFIX = ".jpg" + GENERATOR_SUFFIX


def _version(*modules):
    """The tool version of one kind of output: a hash of the code that makes it."""
    h = hashlib.sha256()
    for name in ("build_assets.py",) + modules:
        h.update((TOOLS / name).read_bytes())
    return h.hexdigest()[:16]


VERSIONS = {
    "graphics": _version("assetlib/manifest.py", "assetlib/svg.py", "assetlib/sources.py"),
    "narration": _version("assetlib/audio.py"),
    "effect": _version("assetlib/audio.py", "assetlib/notes.py"),
    "copy": "1",
    "picture": _version("assetlib/pictures.py", "assetlib/sources.py"),
}


@dataclass
class Job:
    kind: str
    output: str                 # relative to the data folder
    source: Path                # the file an error is about
    params: dict = field(default_factory=dict)
    inputs: list = field(default_factory=list)   # files known before the build; more may be found


def _file_hash(path):
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()
    except OSError:
        return "missing"


def _inputs_hash(job, inputs):
    h = hashlib.sha256()
    h.update(VERSIONS[job.kind].encode())
    h.update(json.dumps(job.params, sort_keys=True, ensure_ascii=False).encode())
    for path in sorted({str(Path(p).resolve()) for p in inputs}):
        h.update(path.encode() + b"\0" + _file_hash(path).encode())
    return h.hexdigest()


class Builder:
    def __init__(self, src, out, stamps_path, jobs, force, log):
        self.src = Path(src).resolve()
        self.out = Path(out).resolve()
        self.stamps_path = Path(stamps_path)
        self.workers = jobs
        self.force = force
        self.log = log
        self.stamps = {}
        self._narration_outputs = set()
        if self.stamps_path.is_file() and not force:
            try:
                self.stamps = json.loads(self.stamps_path.read_text())
            except (OSError, ValueError):
                self.stamps = {}

    # -- what to build ------------------------------------------------------------------------------
    def plan(self, only):
        jobs = []
        if only in (None, "graphics"):
            jobs += self._graphics_jobs()
        if only in (None, "sound"):
            jobs += self._sound_jobs()
        if only in (None, "copy"):
            jobs += self._copy_jobs()
        outputs = {}
        for job in jobs:
            if job.output in outputs:
                raise AssetError(job.source, f'makes "{job.output}", which {outputs[job.output]} makes too')
            outputs[job.output] = self._rel(job.source)
        return jobs

    def _graphics_jobs(self):
        root = self.src / "graphics"
        jobs = []
        if not root.is_dir():
            return jobs
        for path in sorted(root.rglob("*")):
            rel = path.relative_to(root)
            if not path.is_file() or rel.parts[0] == "lib":
                continue
            for suffix in (MANIFEST_SUFFIX, MANIFEST_GEN_SUFFIX):
                if path.name.endswith(suffix):
                    stem = path.name[: -len(suffix)]
                    other = path.with_name(stem + (MANIFEST_GEN_SUFFIX if suffix == MANIFEST_SUFFIX else MANIFEST_SUFFIX))
                    if suffix == MANIFEST_GEN_SUFFIX and other.exists():
                        raise AssetError(self._rel(path), f"{other.name} exists too: keep one of them")
                    output = (Path("graphics") / rel.parent / (stem + ".anim")).as_posix()
                    jobs.append(Job("graphics", output, path, inputs=[path]))
        return jobs

    def _sound_jobs(self):
        jobs = []
        # Several tables, one per part of the game, so each screen's sentences sit with each other;
        # a sound file is made from one row or recipe only.
        made_by = {}

        def claim(output, source):
            if output in made_by:
                raise AssetError(self._rel(source), f'"{output}" is made by {made_by[output]} too')
            made_by[output] = self._rel(source)

        for table in sorted((self.src / "narration").glob("*.tsv")):
            for row in audio.parse_narration(table.read_text(encoding="utf-8"), self._rel(table)):
                claim(f"sound/{row['file']}", table)
                jobs.append(Job("narration", f"sound/{row['file']}", table, params=audio.narration_params(row)))
                self._narration_outputs.add(jobs[-1].output)
                jobs[-1].row = row
        for effects in sorted((self.src / "sounds").glob("*.json")):
            try:
                recipes = json.loads(effects.read_text(encoding="utf-8"))
            except ValueError as e:
                raise AssetError(self._rel(effects), f"invalid JSON: {e}") from None
            for name in sorted(k for k in recipes if not k.startswith("#")):
                recipe = recipes[name]
                if not name.endswith(".mp3"):
                    raise AssetError(self._rel(effects), f'"{name}" must end in .mp3')
                claim(f"sound/{name}", effects)
                inputs = []
                if isinstance(recipe, dict) and "notes" in recipe:
                    inputs.append(self.src / "music" / f"{recipe['notes']}.notes")
                jobs.append(Job("effect", f"sound/{name}", effects, params={"recipe": recipe}, inputs=inputs))
        return jobs

    def _copy_jobs(self):
        jobs = []
        for folder in sorted(p for p in self.src.iterdir() if p.is_dir() and p.name not in SOURCE_FOLDERS):
            for path in sorted(folder.rglob("*")):
                rel = path.relative_to(self.src)
                if not path.is_file() or any(part.startswith(".") for part in rel.parts) or path.suffix == ".md":
                    continue
                if path.name.endswith(PICTURE_GEN_SUFFIX):
                    # A picture drawn by a script: its SVG is rendered to a JPEG of the size it names.
                    output = rel.as_posix()[: -len(".gen.py")]
                    jobs.append(Job("picture", output, path, inputs=[path]))
                else:
                    jobs.append(Job("copy", rel.as_posix(), path, inputs=[path]))
        return jobs

    # -- building -----------------------------------------------------------------------------------
    def _outputs(self, output):
        """The files one output is made of: a spoken sentence has its loudness envelope beside it."""
        files = [self.out / output]
        if output in self._narration_outputs:
            files.append(audio.envelope_path(self.out / output))
        return files

    def up_to_date(self, job):
        stamp = self.stamps.get(job.output)
        if not stamp or not all(f.is_file() for f in self._outputs(job.output)):
            return False
        return stamp.get("hash") == _inputs_hash(job, stamp.get("inputs", []) + job.inputs)

    def build(self, job):
        target = self.out / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        inputs = list(job.inputs)
        if job.kind == "graphics":
            reader = SourceReader(self.src / "graphics")
            if job.source.name.endswith(MANIFEST_GEN_SUFFIX):
                text = reader.run_generator(job.source)
            else:
                text = None
            anim = manifest.compile_manifest(job.source, self.src / "graphics", reader, text)
            tmp = target.with_name(target.name + ".part")
            tmp.write_bytes(manifest.dump_anim(anim))
            tmp.replace(target)
            inputs = sorted({str(p) for p in reader.deps} | {str(p) for p in inputs})
        elif job.kind == "narration":
            audio.render_narration(job.row, target, self._rel(job.source))
        elif job.kind == "effect":
            audio.render_effect(job.output[len("sound/"):], job.params["recipe"], target,
                                self._rel(job.source), self.src / "music")
        elif job.kind == "copy":
            shutil.copyfile(job.source, target)
        elif job.kind == "picture":
            reader = SourceReader(self.src / "graphics")
            pictures.render_jpeg(reader.run_generator(job.source), target, self._rel(job.source))
            inputs = sorted({str(p) for p in reader.deps} | {str(p) for p in inputs})
        stamp = {"hash": _inputs_hash(job, inputs), "inputs": [str(p) for p in inputs]}
        if job.kind == "narration":
            stamp["sidecars"] = [audio.envelope_path(job.output).as_posix()]
        return stamp

    def run(self, only):
        jobs = self.plan(only)
        todo = [j for j in jobs if self.force or not self.up_to_date(j)]
        errors = []
        try:
            with ThreadPoolExecutor(max_workers=self.workers) as pool:
                futures = [(job, pool.submit(self.build, job)) for job in todo]
                for job, future in futures:
                    try:
                        self.stamps[job.output] = future.result()
                        self.log(f"made {job.output}")
                    except AssetError as e:
                        # A failed output is removed, so nothing downstream runs on a stale copy.
                        errors.append(str(e))
                        for path in self._outputs(job.output):
                            path.unlink(missing_ok=True)
                        self.stamps.pop(job.output, None)
            if only is None:
                self._remove_stale({j.output for j in jobs})
        finally:
            self.stamps_path.parent.mkdir(parents=True, exist_ok=True)
            self.stamps_path.write_text(json.dumps(self.stamps, sort_keys=True, indent=1))
        return len(jobs), len(todo), errors

    def _remove_stale(self, current):
        for output in sorted(set(self.stamps) - current):
            for rel in [output] + self.stamps[output].get("sidecars", []):
                path = self.out / rel
                if path.is_file():
                    path.unlink()
                    self.log(f"removed {rel}")
            del self.stamps[output]

    def _rel(self, path):
        try:
            return str(Path(path).resolve().relative_to(Path.cwd()))
        except ValueError:
            return str(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, help="the assets folder")
    parser.add_argument("--out", required=True, help="the data folder to fill")
    parser.add_argument("--stamps", help="file of input hashes (default: <out>.stamps.json beside the data folder)")
    parser.add_argument("--only", choices=("graphics", "sound", "copy"))
    parser.add_argument("--force", action="store_true", help="rebuild everything")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("-q", "--quiet", action="store_true")
    args = parser.parse_args(argv)

    out = Path(args.out)
    stamps = Path(args.stamps) if args.stamps else out.parent / f".{out.name}.stamps.json"
    log = (lambda _m: None) if args.quiet else (lambda m: print(m, flush=True))
    try:
        builder = Builder(args.src, out, stamps, max(1, args.jobs), args.force, log)
        total, made, errors = builder.run(args.only)
    except AssetError as e:
        errors, total, made = [str(e)], 0, 0
    for message in errors:
        print(f"error: {message}", file=sys.stderr)
    if errors:
        print(f"build_assets: {len(errors)} error(s)", file=sys.stderr)
        return 1
    if not args.quiet:
        print(f"build_assets: {made} of {total} outputs made, {total - made} up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
