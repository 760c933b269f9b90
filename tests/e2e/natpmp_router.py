#!/usr/bin/env python3
"""A home router's NAT-PMP service, for the internet bed: answers a request
for the public address, and maps a TCP port as asked, by a DNAT rule in the
router's nftables (table inet home, chain portmap); a lifetime of 0 gives
the mapping back. Prints one line for each mapping made and given back.
  natpmp_router.py LAN_ADDRESS PUBLIC_ADDRESS   (in the router's namespace)
"""
import socket
import struct
import subprocess
import sys
import time

lan, public = sys.argv[1], sys.argv[2]
started = time.monotonic()
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind((lan, 5351))


def epoch():
    return int(time.monotonic() - started)


def nft(*words):
    subprocess.run(["nft", *words], check=True)


while True:
    request, (client, client_port) = sock.recvfrom(64)
    if len(request) < 2 or request[0] != 0:
        continue
    opcode = request[1]
    if opcode == 0:
        sock.sendto(struct.pack("!BBHI4s", 0, 128, 0, epoch(), socket.inet_aton(public)),
                    (client, client_port))
    elif opcode == 2 and len(request) >= 12:
        _, _, _, private, wanted, lifetime = struct.unpack("!BBHHHI", request[:12])
        mapped = wanted or private
        if lifetime == 0:
            nft("flush", "chain", "inet", "home", "portmap")
            print(f"given back {mapped}", flush=True)
        else:
            nft("add", "rule", "inet", "home", "portmap", "iifname", "wan0", "tcp", "dport",
                str(mapped), "dnat", "ip", "to", f"{client}:{private}")
            print(f"mapped {public}:{mapped} to {client}:{private}", flush=True)
        sock.sendto(struct.pack("!BBHIHHI", 0, 130, 0, epoch(), private, mapped, lifetime),
                    (client, client_port))
