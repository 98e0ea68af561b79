"""Pictures drawn by scripts: an SVG rendered to a JPEG (rsvg-convert, then ImageMagick)."""

import shutil
import subprocess
import tempfile
from pathlib import Path

from .errors import AssetError


def render_jpeg(svg_text, target, source, quality=88):
    """The SVG at its own size as a JPEG file, written whole or not at all."""
    for tool in ("rsvg-convert", "convert"):
        if not shutil.which(tool):
            raise AssetError(source, f"{tool} is needed to draw pictures")
    target = Path(target)
    with tempfile.TemporaryDirectory() as tmp:
        svg, png = Path(tmp) / "picture.svg", Path(tmp) / "picture.png"
        svg.write_text(svg_text, encoding="utf-8")
        for argv in (["rsvg-convert", "-f", "png", "-o", str(png), str(svg)],
                     ["convert", str(png), "-strip", "-quality", str(quality), "jpg:" + tmp + "/picture.jpg"]):
            done = subprocess.run(argv, capture_output=True, timeout=120)
            if done.returncode != 0:
                tail = done.stderr.decode("utf-8", "replace").strip().splitlines()
                raise AssetError(source, f"{argv[0]} failed: {tail[-1] if tail else done.returncode}")
        part = target.with_name(target.name + ".part")
        shutil.copyfile(Path(tmp) / "picture.jpg", part)
        part.replace(target)
