#!/usr/bin/python3
"""A far WebRTC peer built on aiortc, driven over stdin and stdout.

Reads one JSON object per line: {"type": "offer", "sdp": ...} is answered
with {"type": "answer", "sdp": ...} (candidates inline: aiortc does not
trickle); {"type": "bye"} closes the connection. Every data-channel message
is sent back unchanged. Reports, one JSON object per line:
{"event": "state", "state": ...} on connection-state changes,
{"event": "frames", "count": N} twice a second once video arrives, and
{"event": "closed"} when the connection is closed.
"""

import asyncio
import json
import sys

from aiortc import RTCPeerConnection, RTCSessionDescription
from aiortc.mediastreams import MediaStreamError


def report(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


async def count_frames(track, counter):
    while True:
        try:
            await track.recv()
        except MediaStreamError:
            return
        counter["frames"] += 1


async def report_frames(counter):
    while True:
        await asyncio.sleep(0.5)
        report(event="frames", count=counter["frames"])


async def main():
    loop = asyncio.get_running_loop()
    pc = RTCPeerConnection()
    counter = {"frames": 0}
    tasks = []

    @pc.on("connectionstatechange")
    def on_state():
        report(event="state", state=pc.connectionState)

    @pc.on("datachannel")
    def on_datachannel(channel):
        @channel.on("message")
        def on_message(message):
            channel.send(message)

    @pc.on("track")
    def on_track(track):
        if track.kind == "video":
            tasks.append(asyncio.ensure_future(count_frames(track, counter)))
            if len(tasks) == 1:
                tasks.append(asyncio.ensure_future(report_frames(counter)))

    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        message = json.loads(line)
        if message.get("type") == "offer":
            await pc.setRemoteDescription(RTCSessionDescription(sdp=message["sdp"], type="offer"))
            await pc.setLocalDescription(await pc.createAnswer())
            report(type="answer", sdp=pc.localDescription.sdp)
        elif message.get("type") == "bye":
            break
    await pc.close()
    for task in tasks:
        task.cancel()
    report(event="closed")


if __name__ == "__main__":
    asyncio.run(main())
