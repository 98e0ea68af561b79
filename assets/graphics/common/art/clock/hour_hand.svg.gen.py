"""The standard clock (hour_hand) for a dial of radius 200; see lib/tikolo_clock.py for other sizes."""
import tikolo_clock

print(tikolo_clock.hour_hand(200))
