"""The standard clock (hub) for a dial of radius 200; see lib/tikolo_clock.py for other sizes."""
import tikolo_clock

print(tikolo_clock.hub(200))
