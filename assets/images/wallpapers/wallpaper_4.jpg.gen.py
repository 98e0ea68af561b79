"""Wallpaper 4: Zobo waves at noon, the sun high over a clock at twelve."""

import tikolo_wallpapers

print(tikolo_wallpapers.wallpaper_4())
