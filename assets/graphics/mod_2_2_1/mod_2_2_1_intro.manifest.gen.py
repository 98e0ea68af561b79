"""The narrated intro of alarm-clock level 1 (see tikolo_alarm.intro_manifest)."""

import json

from tikolo_alarm import intro_manifest

print(json.dumps(intro_manifest(1), indent=1, sort_keys=True))
