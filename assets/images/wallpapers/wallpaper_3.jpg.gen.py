"""Wallpaper 3: clocks flying like balloons over the meadow, each at another hour."""

import tikolo_wallpapers

print(tikolo_wallpapers.wallpaper_3())
