"""Drives the web view program as the game does: a page, a print to PDF, a screenshot of the screen.
drive_webview.py PROGRAM PAGE_FILE PDF_OUT PNG_OUT"""

import os
import select
import socket
import subprocess
import sys
import time
import urllib.parse

program, page, pdf, png = sys.argv[1:5]
game, child = socket.socketpair()
proc = subprocess.Popen([program, "--parent", "0"], stdin=child, stdout=child)
child.close()
game.setblocking(False)
buffered = b""


def send(*fields):
    game.sendall(("\t".join(fields) + "\n").encode())


def expect(kind, timeout=60):
    global buffered
    end = time.time() + timeout
    while time.time() < end:
        while b"\n" in buffered:
            line, buffered = buffered.split(b"\n", 1)
            fields = line.decode().split("\t")
            print("heard:", fields, flush=True)
            if fields[0] == kind:
                return fields
            if fields[0] in ("failed", "printfailed"):
                sys.exit(f"the web view said {fields}")
        ready, _, _ = select.select([game], [], [], 0.2)
        if ready:
            data = game.recv(4096)
            if not data:
                sys.exit("the web view ended")
            buffered += data
    sys.exit(f"no {kind} within {timeout} s")


url = "file://" + urllib.parse.quote(os.path.abspath(page))
send("rect", "40", "30", "720", "500")
send("show")
send("go", url)
done = expect("complete")
assert done[1] == url, done
time.sleep(1)
subprocess.run(["import", "-window", "root", png], check=True)
send("print", pdf)
expect("printed")
send("quit")
proc.wait(timeout=20)
print("ok")
