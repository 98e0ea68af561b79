"""The Android and desktop exit screens: the same window as the main menu's exit screen."""

import json

from tikolo_exit_window import exit_window

print(json.dumps(exit_window(), indent=1, sort_keys=True))
