"""Compiles a graphics manifest (docs/assets.md) into the .anim JSON of docs/anim-format.md."""

import json
import math
import re
from pathlib import Path

from .errors import AssetError
from .svg import svg_size, trim_for_embedding

ANIM_FORMAT = "tikolo-anim"
ANIM_VERSION = 1
EASINGS = ("linear", "quadIn", "quadOut", "quadInOut", "cubicOut", "bounceOut", "backOut")
ALIGNS = ("left", "center", "right")
_COLOR = re.compile(r"^#[0-9a-fA-F]{6}$")

# Looks of a keyframe as the .anim reader defaults them; only values that differ are written.
_KEY_DEFAULTS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": True,
                 "tweenToNext": False, "easing": "linear"}
_LOOK_KEYS = ("x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween", "ease")
_PLACEMENT_KEYS = set(_LOOK_KEYS) | {"symbol", "svg", "name", "frames", "keys"}
_CLIP_KEYS = {"frames", "labels", "children", "sequence", "scripts", "scriptClass", "defaults", "inStep"}
_TEXT_KEYS = {"width", "height", "text", "font", "fontSize", "color", "align", "bold", "multiline", "editable", "maxChars",
              "restrict"}


def _is_comment(key):
    return isinstance(key, str) and key.startswith("#")


def _fields(obj):
    return {k: v for k, v in obj.items() if not _is_comment(k)}


class _Context:
    """Where in the manifest we are, so every error points at the source."""

    def __init__(self, source):
        self.source = source

    def fail(self, where, message):
        raise AssetError(self.source, f"{where}: {message}" if where else message)


def _number(ctx, where, value, name):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        ctx.fail(where, f'"{name}" must be a number, not {json.dumps(value)}')
    return int(value) if float(value).is_integer() else float(value)


def _int(ctx, where, value, name):
    if isinstance(value, bool) or not isinstance(value, int):
        ctx.fail(where, f'"{name}" must be a whole number, not {json.dumps(value)}')
    return value


def _color(ctx, where, value, name="color"):
    if isinstance(value, str) and _COLOR.match(value):
        return value.lower()
    ctx.fail(where, f'"{name}" must be a colour "#rrggbb", not {json.dumps(value)}')


def _unknown(ctx, where, obj, allowed):
    extra = sorted(set(_fields(obj)) - set(allowed))
    if extra:
        ctx.fail(where, f'unknown field "{extra[0]}" (allowed: {", ".join(sorted(allowed))})')


class ManifestCompiler:
    def __init__(self, manifest_path, graphics_root, reader):
        self.path = Path(manifest_path)
        self.graphics_root = Path(graphics_root)
        self.reader = reader
        self.ctx = _Context(reader._rel(self.path))
        self.symbols = {}        # name → .anim symbol
        self.svg_symbols = {}    # resolved svg path → symbol name

    # -- entry --------------------------------------------------------------------------------------
    def compile(self, text):
        ctx = self.ctx
        try:
            doc = json.loads(text)
        except json.JSONDecodeError as e:
            ctx.fail("", f"invalid JSON at line {e.lineno} column {e.colno}: {e.msg}")
        if not isinstance(doc, dict):
            ctx.fail("", "a manifest is a JSON object")
        _unknown(ctx, "", doc, {"width", "height", "root", "symbols"})
        width = _number(ctx, "", doc.get("width", 800), "width")
        height = _number(ctx, "", doc.get("height", 600), "height")
        root = doc.get("root", "main")
        src_symbols = doc.get("symbols")
        if not isinstance(src_symbols, dict) or not _fields(src_symbols):
            ctx.fail("", '"symbols" must be an object with at least one symbol')
        self.src_symbols = _fields(src_symbols)
        if root not in self.src_symbols:
            ctx.fail("", f'root symbol "{root}" is not among the symbols')

        for name, sym in self.src_symbols.items():
            self._check_name(f'symbol "{name}"', name)
            if not isinstance(sym, dict):
                ctx.fail(f'symbol "{name}"', "must be an object")
        for name, sym in self.src_symbols.items():
            # A plain SVG symbol is also what a placement of that SVG file uses: one copy per file.
            if set(_fields(sym)) == {"svg"} and isinstance(sym["svg"], str) and sym["svg"]:
                self.svg_symbols.setdefault(self._resolve(f'symbol "{name}"', sym["svg"]), name)
        for name, sym in self.src_symbols.items():
            self.symbols[name] = self._symbol(name, _fields(sym))
        if self.symbols[root]["kind"] != "clip":
            ctx.fail("", f'root symbol "{root}" must be a clip')
        self._check_cycles()

        anim = {"format": ANIM_FORMAT, "version": ANIM_VERSION, "root": root,
                "stage": {"width": width, "height": height}, "symbols": self.symbols}
        return anim

    def _check_name(self, where, name):
        if not isinstance(name, str) or not name or len(name.encode()) > 256 or any(ord(c) < 32 for c in name):
            self.ctx.fail(where, f"bad name {json.dumps(name)}")

    # -- symbols ------------------------------------------------------------------------------------
    def _symbol(self, name, sym):
        where = f'symbol "{name}"'
        if "text" in sym:
            return self._text(where, sym)
        if "svg" in sym or "svgText" in sym or "draw" in sym:
            return self._shape(where, sym)
        return self._clip(name, where, sym)

    def _text(self, where, sym):
        _unknown(self.ctx, where, sym, {"text"})
        entry = sym["text"]
        if not isinstance(entry, dict):
            self.ctx.fail(where, '"text" must be an object of text-field settings')
        entry = _fields(entry)
        _unknown(self.ctx, where, entry, _TEXT_KEYS)
        out = {"kind": "text"}
        for key in ("width", "height", "fontSize"):
            if key in entry:
                out[key] = _number(self.ctx, where, entry[key], key)
        for key in ("text", "font"):
            if key in entry:
                if not isinstance(entry[key], str):
                    self.ctx.fail(where, f'"{key}" must be a string')
                out[key] = entry[key]
        if "color" in entry:
            out["color"] = _color(self.ctx, where, entry["color"])
        if "align" in entry:
            if entry["align"] not in ALIGNS:
                self.ctx.fail(where, f'"align" must be one of {", ".join(ALIGNS)}')
            out["align"] = entry["align"]
        if "maxChars" in entry:
            if not isinstance(entry["maxChars"], int) or isinstance(entry["maxChars"], bool) or entry["maxChars"] < 0:
                self.ctx.fail(where, '"maxChars" must be a whole number, 0 or more')
            out["maxChars"] = entry["maxChars"]
        if "restrict" in entry:
            if not isinstance(entry["restrict"], str):
                self.ctx.fail(where, '"restrict" must be a string of the characters typing may enter')
            out["restrict"] = entry["restrict"]
        for key in ("bold", "multiline", "editable"):
            if key in entry:
                if not isinstance(entry[key], bool):
                    self.ctx.fail(where, f'"{key}" must be true or false')
                out[key] = entry[key]
        return out

    def _shape(self, where, sym):
        _unknown(self.ctx, where, sym, {"svg", "svgText", "pivot", "draw"})
        if "svg" in sym and "svgText" in sym:
            self.ctx.fail(where, 'give "svg" or "svgText", not both')
        out = {"kind": "shape"}
        if "svg" in sym or "svgText" in sym:
            if "svg" in sym:
                path = self._resolve(where, sym["svg"])
                text = self.reader.read_text(path, self.ctx.source)
                label = self.reader._rel(path)
            else:
                text, label = sym["svgText"], "svgText"
                if not isinstance(text, str):
                    self.ctx.fail(where, '"svgText" must be a string')
            try:
                w, h = svg_size(text)
            except ValueError as e:
                self.ctx.fail(where, f"{label}: {e}")
            px, py = self._pivot(where, sym.get("pivot", [0, 0]), w, h)
            out["svg"] = trim_for_embedding(text)
            out["svgOrigin"] = {"x": _clean(-px), "y": _clean(-py)}
            out["bounds"] = {"x": _clean(-px), "y": _clean(-py), "width": _clean(w), "height": _clean(h)}
        elif "pivot" in sym:
            self.ctx.fail(where, '"pivot" belongs to SVG shapes')
        if "draw" in sym:
            out["commands"] = self._draw(where, sym["draw"])
            if "bounds" in out:
                out["bounds"] = _union(out["bounds"], _commands_bounds(out["commands"]))
        return out

    def _pivot(self, where, pivot, w, h):
        if pivot == "center":
            return w / 2, h / 2
        if (isinstance(pivot, list) and len(pivot) == 2):
            return (_number(self.ctx, where, pivot[0], "pivot"), _number(self.ctx, where, pivot[1], "pivot"))
        self.ctx.fail(where, '"pivot" must be [x, y] or "center"')

    def _draw(self, where, items):
        if not isinstance(items, list):
            self.ctx.fail(where, '"draw" must be a list')
        shapes = {"rect": ("x", "y", "width", "height"), "roundRect": ("x", "y", "width", "height", "radius"),
                  "circle": ("x", "y", "radius"), "ellipse": ("x", "y", "width", "height")}
        out = []
        lined = False
        for i, item in enumerate(items, 1):
            iw = f"{where}, draw item {i}"
            if not isinstance(item, dict):
                self.ctx.fail(iw, "must be an object")
            item = _fields(item)
            if "cmd" in item:  # a raw .anim draw command, passed on as it is
                out.append(item)
                continue
            kinds = [k for k in shapes if k in item]
            if len(kinds) != 1:
                self.ctx.fail(iw, f'needs exactly one of {", ".join(shapes)}')
            kind = kinds[0]
            _unknown(self.ctx, iw, item, {kind, "fill", "alpha", "line"})
            values = item[kind]
            if not isinstance(values, list) or len(values) != len(shapes[kind]):
                self.ctx.fail(iw, f'"{kind}" takes [{", ".join(shapes[kind])}]')
            if "line" in item:
                line = item["line"]
                if not (isinstance(line, list) and len(line) == 2):
                    self.ctx.fail(iw, '"line" must be [thickness, "#colour"]')
                out.append({"cmd": "lineStyle", "thickness": _number(self.ctx, iw, line[0], "line"),
                            "color": _color(self.ctx, iw, line[1], "line")})
                lined = True
            elif lined:
                out.append({"cmd": "lineStyle", "thickness": 0, "alpha": 0})
                lined = False
            filled = "fill" in item
            if filled:
                fill = {"cmd": "beginFill", "color": _color(self.ctx, iw, item["fill"], "fill")}
                if "alpha" in item:
                    fill["alpha"] = _number(self.ctx, iw, item["alpha"], "alpha")
                out.append(fill)
            cmd = {"cmd": kind}
            for key, v in zip(shapes[kind], values):
                cmd[key] = _number(self.ctx, iw, v, kind)
            out.append(cmd)
            if filled:
                out.append({"cmd": "endFill"})
        return out

    def _resolve(self, where, ref):
        if not isinstance(ref, str) or not ref:
            self.ctx.fail(where, f"bad file reference {json.dumps(ref)}")
        if ref.startswith("/"):
            return (self.graphics_root / ref.lstrip("/")).resolve()
        return (self.path.parent / ref).resolve()

    def _svg_symbol(self, where, ref):
        """The shape symbol of an SVG referenced directly by a placement: one per file, shared."""
        path = self._resolve(where, ref)
        if path in self.svg_symbols:
            return self.svg_symbols[path]
        name = ref[:-4] if ref.endswith(".svg") else ref
        if name in self.src_symbols or name in self.symbols:
            self.ctx.fail(where, f'"{ref}" would be named "{name}", which is already a symbol')
        self.svg_symbols[path] = name
        self.symbols[name] = self._shape(where, {"svg": ref})
        return name

    # -- clips --------------------------------------------------------------------------------------
    def _clip(self, name, where, sym):
        _unknown(self.ctx, where, sym, _CLIP_KEYS)
        labels = self._labels(where, sym.get("labels", {}))
        children_src = sym.get("children", [])
        sequence = sym.get("sequence", [])
        if not isinstance(children_src, list):
            self.ctx.fail(where, '"children" must be a list')
        if not isinstance(sequence, list):
            self.ctx.fail(where, '"sequence" must be a list (one entry per frame)')
        scripts_src = sym.get("scripts", {})
        if not isinstance(scripts_src, dict):
            self.ctx.fail(where, '"scripts" must be an object: frame → actions')
        scripts_src = _fields(scripts_src)
        defaults = sym.get("defaults", {})
        if not isinstance(defaults, dict):
            self.ctx.fail(where, '"defaults" must be an object of placement properties')
        defaults = _fields(defaults)
        _unknown(self.ctx, f"{where} defaults", defaults, _LOOK_KEYS)

        total = self._total_frames(where, sym, labels, children_src, sequence, scripts_src)
        placements = []
        for frame, entry in enumerate(sequence, 1):
            if entry is None:
                continue
            if isinstance(entry, str):
                entry = {"svg": entry} if entry.endswith(".svg") else {"symbol": entry}
            if not isinstance(entry, dict) or "frames" in entry:
                self.ctx.fail(f"{where}, sequence frame {frame}", "must be a path, a symbol name, null or a placement without \"frames\"")
            placements.append(self._placement(f"{where}, sequence frame {frame}", dict(_fields(entry), frames=frame),
                                              defaults, labels, total))
        for i, child in enumerate(children_src, 1):
            cw = f"{where}, child {i}"
            if not isinstance(child, dict):
                self.ctx.fail(cw, "must be an object")
            child = _fields(child)
            if "name" in child:
                cw += f' ("{child["name"]}")'
            placements.append(self._placement(cw, child, defaults, labels, total))

        out = {"kind": "clip"}
        if total != 1:
            out["totalFrames"] = total
        if labels:
            out["labels"] = labels
        if placements:
            out["children"] = placements
        scripts = self._scripts(where, scripts_src, labels, total, placements)
        if scripts:
            out["scripts"] = scripts
        if "scriptClass" in sym:
            self._check_name(f"{where} scriptClass", sym["scriptClass"])
            out["scriptClass"] = sym["scriptClass"]
        if "inStep" in sym:
            if not isinstance(sym["inStep"], bool):
                self.ctx.fail(where, '"inStep" must be true or false')
            if sym["inStep"]:
                out["inStep"] = True
        return out

    def _labels(self, where, labels):
        if not isinstance(labels, dict):
            self.ctx.fail(where, '"labels" must be an object: label → frame')
        out, seen = {}, {}
        for label, frame in _fields(labels).items():
            self._check_name(f"{where} label", label)
            frame = _int(self.ctx, f'{where} label "{label}"', frame, "frame")
            if frame < 1:
                self.ctx.fail(where, f'label "{label}" frame {frame} is before frame 1')
            if frame in seen:
                self.ctx.fail(where, f'labels "{seen[frame]}" and "{label}" are both on frame {frame}')
            seen[frame] = label
            out[label] = frame
        return out

    def _total_frames(self, where, sym, labels, children, sequence, scripts):
        if "frames" in sym:
            total = _int(self.ctx, where, sym["frames"], "frames")
            if total < 1:
                self.ctx.fail(where, '"frames" must be at least 1')
            for label, frame in labels.items():
                if frame > total:
                    self.ctx.fail(where, f'label "{label}" frame {frame} is outside 1..{total}')
            return total
        highest = max([1, len(sequence)] + list(labels.values()))
        for i, child in enumerate(children, 1):
            if not isinstance(child, dict):
                continue
            if "frames" in child:
                first, last = self._range(f"{where}, child {i}", child["frames"], labels, None)
                highest = max(highest, first, last or 0)
            for key in child.get("keys", []) if isinstance(child.get("keys"), list) else []:
                if isinstance(key, dict) and isinstance(key.get("frame"), int):
                    highest = max(highest, key["frame"])
        for entry in scripts:
            first, last = self._range(f"{where} script", entry, labels, None)
            highest = max(highest, first, last or 0)
        return highest

    def _range(self, where, entry, labels, total):
        """(first, last) of a frame entry; with total None an open end is returned as None."""
        def frame_of(token):
            token = token.strip()
            if token.isdigit():
                return int(token)
            if token in labels:
                return labels[token]
            self.ctx.fail(where, f'"{token}" is neither a frame number nor a label of this clip')

        if isinstance(entry, bool):
            self.ctx.fail(where, f"bad frames {json.dumps(entry)}")
        if isinstance(entry, int):
            first, last = entry, entry
        elif isinstance(entry, list) and len(entry) == 2 and all(isinstance(v, int) and not isinstance(v, bool) for v in entry):
            first, last = entry
        elif isinstance(entry, str):
            if entry == "all":
                first, last = 1, total
            elif entry in labels:
                first = last = labels[entry]
            elif "-" in entry:
                a, b = entry.split("-", 1)
                first = frame_of(a)
                last = frame_of(b) if b.strip() else total
            else:
                first = last = frame_of(entry)
        else:
            self.ctx.fail(where, f'bad frames {json.dumps(entry)} (use 3, "3-6", "3-", [3, 6] or "all")')
        if first < 1 or (last is not None and last < first):
            self.ctx.fail(where, f"bad frame range {json.dumps(entry)}")
        if total is not None and last > total:
            self.ctx.fail(where, f"frames {json.dumps(entry)} go past the clip's last frame {total}")
        return first, last

    def _placement(self, where, child, defaults, labels, total):
        _unknown(self.ctx, where, child, _PLACEMENT_KEYS)
        if ("symbol" in child) == ("svg" in child):
            self.ctx.fail(where, 'needs exactly one of "symbol" and "svg"')
        if "svg" in child:
            symbol = self._svg_symbol(where, child["svg"])
        else:
            symbol = child["symbol"]
            if symbol not in self.src_symbols:
                self.ctx.fail(where, f'unknown symbol "{symbol}"')
        first, last = self._range(where, child.get("frames", "all"), labels, total)
        out = {"symbol": symbol}
        if "name" in child:
            self._check_name(where, child["name"])
            out["name"] = child["name"]
        if first != 1:
            out["firstFrame"] = first
        if last != total:
            out["lastFrame"] = last

        look = dict(_KEY_DEFAULTS)
        self._apply_look(where, look, defaults)
        self._apply_look(where, look, child)
        keys = [dict(look, frame=first)]
        extra = child.get("keys", [])
        if not isinstance(extra, list):
            self.ctx.fail(where, '"keys" must be a list')
        for i, key in enumerate(extra, 1):
            kw = f"{where}, key {i}"
            if not isinstance(key, dict):
                self.ctx.fail(kw, "must be an object")
            key = _fields(key)
            _unknown(self.ctx, kw, key, set(_LOOK_KEYS) | {"frame"})
            frame = _int(self.ctx, kw, key.get("frame"), "frame")
            if not first <= frame <= last:
                self.ctx.fail(kw, f"frame {frame} is outside the placement's frames {first}..{last}")
            if frame == keys[-1]["frame"]:
                # A key on the first frame refines the placement's own looks.
                self._apply_look(kw, keys[-1], key)
                continue
            if frame < keys[-1]["frame"]:
                self.ctx.fail(kw, f"frame {frame} comes before the key on frame {keys[-1]['frame']}: keys go forward")
            nxt = dict(keys[-1], frame=frame, tweenToNext=False, easing="linear")
            self._apply_look(kw, nxt, key)
            keys.append(nxt)
        if keys[-1]["tweenToNext"]:
            self.ctx.fail(where, "the last key has nothing to tween to")
        out_keys = [{k: v for k, v in key.items() if k == "frame" or v != _KEY_DEFAULTS[k]} for key in keys]
        if out_keys != [{"frame": first}]:
            out["keys"] = out_keys
        return out

    def _apply_look(self, where, look, src):
        for key in _LOOK_KEYS:
            if key not in src:
                continue
            v = src[key]
            if key == "scale":
                look["scaleX"] = look["scaleY"] = _number(self.ctx, where, v, key)
            elif key == "visible":
                if not isinstance(v, bool):
                    self.ctx.fail(where, '"visible" must be true or false')
                look["visible"] = v
            elif key == "tween":
                if not isinstance(v, bool):
                    self.ctx.fail(where, '"tween" must be true or false')
                look["tweenToNext"] = v
            elif key == "ease":
                if v not in EASINGS:
                    self.ctx.fail(where, f'unknown easing "{v}" (known: {", ".join(EASINGS)})')
                look["easing"] = v
            else:
                look[key] = _number(self.ctx, where, v, key)
                if key == "alpha" and not 0 <= v <= 1:
                    self.ctx.fail(where, f'"alpha" must be within 0..1, not {v}')

    # -- scripts ------------------------------------------------------------------------------------
    def _scripts(self, where, scripts, labels, total, placements):
        by_frame = {}
        for entry, actions in scripts.items():
            sw = f"{where}, script {json.dumps(entry)}"
            spec_value = int(entry) if entry.isdigit() else entry
            first, last = self._range(sw, spec_value, labels, total)
            if not isinstance(actions, list):
                actions = [actions]
            parsed = [self._action(f"{sw}, action {i}", a, labels, total) for i, a in enumerate(actions, 1)]
            for frame in range(first, last + 1):
                for i, action in enumerate(parsed, 1):
                    self._check_target(f"{sw}, action {i}", action, frame, placements)
                by_frame.setdefault(frame, []).extend(parsed)
        out = []
        for frame in sorted(by_frame):
            if len(by_frame[frame]) > 64:
                self.ctx.fail(where, f"frame {frame} has more than 64 actions")
            out.append({"frame": frame, "actions": by_frame[frame]})
        return out

    def _action(self, where, action, labels, total):
        if action in ("stop", "play"):
            return {"action": action}
        if not isinstance(action, dict):
            self.ctx.fail(where, f'bad action {json.dumps(action)} (use "stop", "play" or an object)')
        action = _fields(action)
        kinds = [k for k in ("stop", "play", "gotoAndStop", "gotoAndPlay", "dispatch") if k in action]
        if len(kinds) != 1:
            self.ctx.fail(where, "needs exactly one of stop, play, gotoAndStop, gotoAndPlay, dispatch")
        kind = kinds[0]
        _unknown(self.ctx, where, action, {kind, "target", "bubbles"} if kind == "dispatch" else {kind, "target"})
        out = {"action": kind}
        target = action.get("target", "")
        if not isinstance(target, str):
            self.ctx.fail(where, '"target" must be a string')
        if target == "this":
            target = ""
        if target:
            out["target"] = target
        value = action[kind]
        if kind in ("gotoAndStop", "gotoAndPlay"):
            if isinstance(value, int) and not isinstance(value, bool):
                if value < 1 or (not target and value > total):
                    self.ctx.fail(where, f"frame {value} is outside 1..{total}")
                out["frame"] = value
            elif isinstance(value, str) and value:
                if not target and value not in labels:
                    self.ctx.fail(where, f'no label "{value}" in this clip')
                out["label"] = value
            else:
                self.ctx.fail(where, f"{kind} needs a frame number or a label")
        elif kind == "dispatch":
            if not isinstance(value, str) or not value:
                self.ctx.fail(where, "dispatch needs an event type")
            out["event"] = value
            if "bubbles" in action:
                if not isinstance(action["bubbles"], bool):
                    self.ctx.fail(where, '"bubbles" must be true or false')
                if action["bubbles"]:
                    out["bubbles"] = True
        elif value is not True:
            self.ctx.fail(where, f'"{kind}" takes true')
        return out

    def _check_target(self, where, action, frame, placements):
        target = action.get("target", "")
        if target in ("", "parent"):
            return
        for p in placements:
            if p.get("name") == target and p.get("firstFrame", 1) <= frame <= p.get("lastFrame", frame):
                sym = p["symbol"]
                is_clip = sym in self.src_symbols and _looks_like_clip(self.src_symbols[sym])
                if action["action"] != "dispatch" and not is_clip:
                    self.ctx.fail(where, f'target "{target}" is not a clip')
                return
        self.ctx.fail(where, f'no child named "{target}" on frame {frame}')

    # -- whole file ---------------------------------------------------------------------------------
    def _check_cycles(self):
        state = {}

        def visit(name, trail):
            if state.get(name) == "done":
                return
            if state.get(name) == "open":
                loop = trail[trail.index(name):] + [name]
                self.ctx.fail("", "symbols place each other in a loop: " + " → ".join(loop))
            state[name] = "open"
            for child in self.symbols[name].get("children", []):
                if self.symbols[child["symbol"]]["kind"] == "clip":
                    visit(child["symbol"], trail + [name])
            state[name] = "done"

        for name in sorted(self.symbols):
            if self.symbols[name]["kind"] == "clip":
                visit(name, [])


def _looks_like_clip(src):
    return not any(k in src for k in ("text", "svg", "svgText", "draw"))


def _clean(v):
    v = round(v, 4)
    return int(v) if float(v).is_integer() else v


def _commands_bounds(commands):
    xs, ys = [], []
    for c in commands:
        kind = c.get("cmd")
        if kind in ("rect", "roundRect", "ellipse"):
            xs += [c["x"], c["x"] + c["width"]]
            ys += [c["y"], c["y"] + c["height"]]
        elif kind == "circle":
            xs += [c["x"] - c["radius"], c["x"] + c["radius"]]
            ys += [c["y"] - c["radius"], c["y"] + c["radius"]]
        elif kind in ("moveTo", "lineTo", "curveTo"):
            xs.append(c["x"])
            ys.append(c["y"])
    if not xs:
        return None
    return {"x": min(xs), "y": min(ys), "width": max(xs) - min(xs), "height": max(ys) - min(ys)}


def _union(a, b):
    if b is None:
        return a
    x0, y0 = min(a["x"], b["x"]), min(a["y"], b["y"])
    x1 = max(a["x"] + a["width"], b["x"] + b["width"])
    y1 = max(a["y"] + a["height"], b["y"] + b["height"])
    return {"x": _clean(x0), "y": _clean(y0), "width": _clean(x1 - x0), "height": _clean(y1 - y0)}


def compile_manifest(manifest_path, graphics_root, reader, text=None):
    """The .anim document (a dict) of one manifest; `reader` records what was read."""
    manifest_path = Path(manifest_path)
    if text is None:
        text = reader.read_text(manifest_path, reader._rel(manifest_path))
    return ManifestCompiler(manifest_path, graphics_root, reader).compile(text)


def dump_anim(anim):
    """The bytes of an .anim file: sorted keys, no timestamps, so equal input gives equal output."""
    return (json.dumps(anim, sort_keys=True, ensure_ascii=False, indent=1) + "\n").encode("utf-8")
