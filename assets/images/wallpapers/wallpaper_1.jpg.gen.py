"""Wallpaper 1: a sunny morning, Zobo beside a big clock that shows eight o'clock."""

import tikolo_wallpapers

print(tikolo_wallpapers.wallpaper_1())
