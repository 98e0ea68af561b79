"""The standard clock (second_hand) for a dial of radius 200; see lib/tikolo_clock.py for other sizes."""
import tikolo_clock

print(tikolo_clock.second_hand(200))
