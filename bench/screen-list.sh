# Sourced by the window benchmarks (needs $here, the bench folder): the screens they open, by
# name|the program's arguments that open it, and the two sizes they open them at, as
# name|Xvfb screen|the program's arguments.
mapfile -t screens < <(grep -v '^#' "$here/screens.txt")
sizes=("1024x768|1280x800x24|--windowed --size 1024x768" "1920x1080|1920x1080x24|")
# wanted NAME LIST: whether NAME is in the space-separated LIST (an empty LIST holds every name).
wanted() { [ -z "$2" ] || [[ " $2 " == *" $1 "* ]]; }
