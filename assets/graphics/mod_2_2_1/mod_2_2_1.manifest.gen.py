"""Alarm clock, level 1: the scene, the alarm clock "ceas" and its draggable hands (see tikolo_alarm)."""

import json

from tikolo_alarm import level_manifest

print(json.dumps(level_manifest(1), indent=1, sort_keys=True))
