"""The exit screen the main menu opens: the question, then the farewell page (see tikolo_exit_window)."""

import json

from tikolo_exit_window import exit_window

print(json.dumps(exit_window(), indent=1, sort_keys=True))
