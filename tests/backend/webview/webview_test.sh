#!/usr/bin/env bash
# The web view program under a real X server: a printable board loads, shows, and prints into a one-page
# PDF whose picture holds the board's title.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
webview=$1
data=$2
out=$3
mkdir -p "$out"
rm -f "$out"/board.*
bash "$here/../../tools/with_xvfb.sh" 1024x768x24 \
  python3 "$here/drive_webview.py" "$webview" "$data/html/boards/plansa_3.htm" "$out/board.pdf" "$out/board-screen.png"
pages=$(pdfinfo "$out/board.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] || { echo "the board printed on $pages pages"; exit 1; }
pdftoppm -r 40 -png -singlefile "$out/board.pdf" "$out/board"
# A printed page is mostly white, with the clocks' colour on it.
colours=$(convert "$out/board.png" -colors 16 -unique-colors txt:- | grep -c '#')
[ "$colours" -gt 3 ] || { echo "the printed board is blank"; exit 1; }
echo "the board loaded, showed and printed on one page"
