#!/usr/bin/python3
# Records the route-netlink messages a network monitor sees while a private
# network namespace changes, for NetlinkReplayTest. Run as
#   unshare -n /usr/bin/python3 record-netlink.py netlink-sequence.bin
# (root, or unshare -rn). Output: records of step (uint32 LE), length
# (uint32 LE) and one datagram as received.
import socket
import struct
import subprocess
import sys

RTM_GETLINK, RTM_GETADDR, RTM_GETROUTE = 18, 22, 26
NLM_F_REQUEST, NLM_F_DUMP = 0x1, 0x300
GROUPS = 0x1 | 0x10 | 0x40 | 0x100 | 0x400  # link, IPv4/IPv6 addresses and routes


def ip(*args):
    subprocess.run(["ip", *args], check=True)


def drain(sock, step, out, timeout=0.5):
    sock.settimeout(timeout)
    while True:
        try:
            data = sock.recv(65536)
        except socket.timeout:
            return
        out.write(struct.pack("<II", step, len(data)) + data)


def dump(sock, message_type, body, step, out):
    header = struct.pack("=IHHII", 16 + len(body), message_type, NLM_F_REQUEST | NLM_F_DUMP, step, 0)
    sock.send(header + body)
    drain(sock, step, out, 0.3)


def main():
    out = open(sys.argv[1], "wb")
    ip("link", "set", "lo", "up")
    ip("link", "add", "cw0", "type", "veth", "peer", "name", "cw1")
    ip("link", "set", "cw0", "up")
    ip("link", "set", "cw1", "up")
    ip("addr", "add", "198.18.0.1/15", "dev", "cw0")

    events = socket.socket(socket.AF_NETLINK, socket.SOCK_RAW, socket.NETLINK_ROUTE)
    events.bind((0, GROUPS))
    dumps = socket.socket(socket.AF_NETLINK, socket.SOCK_RAW, socket.NETLINK_ROUTE)
    dumps.bind((0, 0))
    # Step 0: the state at start, as dumps.
    dump(dumps, RTM_GETLINK, bytes(16), 0, out)
    dump(dumps, RTM_GETADDR, bytes(8), 0, out)
    dump(dumps, RTM_GETROUTE, bytes([socket.AF_INET]) + bytes(11), 0, out)
    drain(events, 0, out, 0.1)

    steps = [
        [["route", "add", "default", "via", "198.18.0.2", "dev", "cw0"]],
        [["-6", "addr", "add", "2001:db8::1/64", "dev", "cw1", "nodad"],
         ["-6", "route", "add", "default", "via", "2001:db8::2", "dev", "cw1"]],
        [["addr", "del", "198.18.0.1/15", "dev", "cw0"]],
        [["link", "set", "cw1", "down"]],
        [["link", "del", "cw0"]],
    ]
    for number, commands in enumerate(steps, start=1):
        for command in commands:
            ip(*command)
        drain(events, number, out)
    out.close()


main()
