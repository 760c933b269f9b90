#!/usr/bin/env python3
"""Opens COUNT TCP connections to a hosted game and says nothing on any of
them, as a stuck or hostile client would, holding them open until killed. Prints "held N of COUNT" once every
connection has either been taken by the host's machine or has failed (or
after 5 s), so the caller knows they are in place before the real guest
joins. Run by net_bed_e2e.sh inside the guest's namespace.
  idle_connections.py ADDRESS PORT COUNT
"""
import selectors
import socket
import sys
import time


def main():
    address, port, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    pending = selectors.DefaultSelector()
    held = []
    for _ in range(count):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setblocking(False)
        s.connect_ex((address, port))
        pending.register(s, selectors.EVENT_WRITE)
    # A connection beyond the host's listen queue waits for its SYN to be
    # answered: give those a moment, not forever.
    until = time.time() + 5
    while pending.get_map() and time.time() < until:
        for key, _ in pending.select(timeout=0.1):
            s = key.fileobj
            pending.unregister(s)
            if s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0:
                held.append(s)
            else:
                s.close()
    print(f"held {len(held)} of {count}", flush=True)
    # Held, silent, until the test is done with them.
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
