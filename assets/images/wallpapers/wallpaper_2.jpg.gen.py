"""Wallpaper 2: a calm night, the moon and the stars, a clock at nine: time to sleep."""

import tikolo_wallpapers

print(tikolo_wallpapers.wallpaper_2())
