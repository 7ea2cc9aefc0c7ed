#!/usr/bin/python3
"""The far peer of the screen-sharing comparison, built on aiortc.

Answers whole offers over HTTP on loopback, decodes the shared screen, reads
the time code painted across its top band (see TimeCodeWindow) and keeps,
for every decoded frame, when it was painted, when its first and its last
packet arrived and when it was decoded (all CLOCK_MONOTONIC milliseconds,
which every process on this machine shares). A frame goes to the decoder as
soon as its last packet (RTP marker bit) is in, not one frame later as
aiortc's own buffer does, so that neither sender is held. Senders post their
getStats once a second. One sender at a time: an offer starts a new session,
which the statistics posts then belong to.

With --pages DIR (where castwell-share-painter --flip wrote page-N.rgb), the
first decoded frame of every new page and the last one before the next
change are compared with the page painted: PSNR of the luma below the band.

  POST /offer[?min_kbps=N&max_kbps=M&pages=1]  {"type":"offer","sdp":...} ->
                            {"type":"answer",...}; min_kbps sets a floor
                            (x-google-min-bitrate), max_kbps a cap (b=AS),
                            pages=1 measures the pages (with --pages)
  POST /stats               {"sender","timestamp","shareStartedAt","stats":[...]}
  GET  /report?from=MS&to=MS  the session's figures as JSON (frames within
                            [from, to) in monotonic ms; fps windows and gaps
                            from the first frame on)
  GET  /frames              every decoded frame: [painted, first packet,
                            last packet, decoded] (null where not known)
  POST /close               closes the session's connection
  GET  /page                the browser sender's page (chromium_sender.html)

  far_peer.py [--port P] [--pages DIR] prints "far-peer listening PORT" once it listens.
"""

import argparse
import asyncio
import json
import os
import sys
import time
import urllib.parse

import numpy
from aiortc import RTCConfiguration, RTCPeerConnection, RTCSessionDescription
from aiortc.jitterbuffer import JitterBuffer, JitterFrame
from aiortc.mediastreams import MediaStreamError

BLOCKS = 24
VALUE_BITS = 22
BAND_DIVISOR = 12
VALUE_MASK = (1 << VALUE_BITS) - 1
HERE = os.path.dirname(os.path.abspath(__file__))
# Width and height of the bottom right corner the comparison's browser window
# (480x320 and its frame) covers: left out of the page PSNR for both senders.
CORNER = (560, 400)


def monotonic_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0


def read_time_code(frame):
    """The painted time (ms, VALUE_MASK wide) of a decoded frame, or None."""
    if frame.format.name not in ("yuv420p", "yuvj420p", "nv12"):
        frame = frame.reformat(format="yuv420p")
    plane = frame.planes[0]
    rows = numpy.frombuffer(plane, numpy.uint8).reshape(-1, plane.line_size)
    row = rows[frame.height // BAND_DIVISOR // 2]
    bits = [row[(2 * block + 1) * frame.width // (2 * BLOCKS)] > 128 for block in range(BLOCKS)]
    if not bits[0]:
        return None
    value = 0
    parity = 0
    for i in range(VALUE_BITS):
        if bits[i + 1]:
            value |= 1 << i
            parity ^= 1
    if int(bits[BLOCKS - 1]) != parity:
        return None
    return value


class MarkerJitterBuffer(JitterBuffer):
    """Hands a frame on once its packets up to the marker bit are all in,
    and notes when each frame's first and last packet arrived (by RTP
    timestamp). Big enough for a whole key frame of a 1080p page of text
    (aiortc's 128 packets are not: it would drop the frame and ask again).
    A frame still incomplete MAX_WAIT_MS after a later one was complete is
    given up (a retransmission that did not come), with a key frame asked
    for, as a receiver's jitter buffer does."""

    MAX_WAIT_MS = 200

    def __init__(self):
        super().__init__(capacity=1024, is_video=True)
        self.arrivals = {}  # RTP timestamp -> [first packet ms, last packet ms]
        self.first_timestamp = None  # of the first frame handed on: aiortc numbers frames from it
        self.blocked_since = None  # when a complete frame first waited behind an incomplete one

    def add(self, packet):
        now = monotonic_ms()
        seen = self.arrivals.setdefault(packet.timestamp, [now, None])
        if packet.marker:
            seen[1] = now
        if len(self.arrivals) > 4096:
            for old in list(self.arrivals)[:2048]:
                del self.arrivals[old]
        pli_flag, frame = super().add(packet)
        if frame is None and packet.marker and self.blocked_since is None:
            self.blocked_since = now
        if frame is None and self.blocked_since is not None and now - self.blocked_since > self.MAX_WAIT_MS:
            self.skip_incomplete_frame()
            pli_flag = True
            frame = self._remove_frame(packet.sequence_number)
        if frame is not None:
            self.blocked_since = None
            if self.first_timestamp is None:
                self.first_timestamp = frame.timestamp
        return pli_flag, frame

    def skip_incomplete_frame(self):
        """Drops the packets from the oldest up to the start of the first
        frame after the first gap."""
        seen_gap = False
        first_timestamp = None
        for count in range(self.capacity):
            packet = self._packets[(self._origin + count) % self._capacity]
            if packet is None:
                seen_gap = True
                continue
            if first_timestamp is None:
                first_timestamp = packet.timestamp
            elif seen_gap and packet.timestamp != first_timestamp:
                self.remove(count)
                return
            if seen_gap:
                first_timestamp = packet.timestamp
        self.remove(self.capacity)

    def _remove_frame(self, sequence_number):
        packets = []
        for count in range(self.capacity):
            packet = self._packets[(self._origin + count) % self._capacity]
            if packet is None or (packets and packet.timestamp != packets[0].timestamp):
                break
            packets.append(packet)
            if packet.marker:
                self.remove(count + 1)
                return JitterFrame(data=b"".join(x._data for x in packets), timestamp=packet.timestamp)
        # A frame whose marker was lost: the next frame's start closes it.
        return super()._remove_frame(sequence_number)


def luma(rgb):
    """BT.601 luma of an RGB array (height, width, 3), as float32."""
    rgb = rgb.astype(numpy.float32)
    return 0.299 * rgb[:, :, 0] + 0.587 * rgb[:, :, 1] + 0.114 * rgb[:, :, 2]


def psnr(a, b):
    error = float(numpy.mean((a - b) ** 2))
    return 99.0 if error <= 1e-10 else round(10 * numpy.log10(255.0 * 255.0 / error), 2)


class Pages:
    """The pages castwell-share-painter --flip painted, loaded when first needed."""

    def __init__(self, folder):
        self.folder = folder
        self.lumas = {}

    def best_psnr(self, frame):
        """PSNR of a decoded frame against the page it is closest to, below
        the band and outside the bottom right corner, where the browser
        sender's own window sits (CORNER)."""
        rgb = frame.to_ndarray(format="rgb24")
        band = frame.height // BAND_DIVISOR + 2
        keep = numpy.ones((frame.height - band, frame.width), bool)
        keep[max(0, frame.height - CORNER[1] - band):, max(0, frame.width - CORNER[0]):] = False
        decoded = luma(rgb[band:])[keep]
        best = None
        for index in range(2):
            page = self.page(index, frame.width, frame.height)
            if page is not None:
                value = psnr(decoded, page[band:][keep])
                best = value if best is None else max(best, value)
        return best

    def page(self, index, width, height):
        key = (index, width, height)
        if key not in self.lumas:
            path = os.path.join(self.folder, "page-%d.rgb" % index)
            try:
                data = numpy.fromfile(path, numpy.uint8)
            except OSError:
                data = None
            if data is None or data.size != width * height * 3:
                self.lumas[key] = None  # no page of this size (the sender scaled it)
            else:
                self.lumas[key] = luma(data.reshape(height, width, 3))
        return self.lumas[key]


def median(values):
    return percentile(values, 0.5)


def percentile(values, fraction):
    if not values:
        return None
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


class Session:
    def __init__(self, pc, pages):
        self.pc = pc
        self.pages = pages
        self.buffer = None  # the video receiver's MarkerJitterBuffer
        self.frames = []  # (decoded monotonic ms, painted ms or None, width, height, first packet ms, last packet ms)
        self.page_changes = []  # (latency ms, PSNR of the first frame, PSNR of the last before the next change)
        self.last_frame = None
        self.posts = []  # the senders' statistics posts, as received
        self.first_frame_epoch_ms = None
        self.codec = None

    async def consume(self, track):
        while True:
            try:
                frame = await track.recv()
            except MediaStreamError:
                return
            now = monotonic_ms()
            if self.first_frame_epoch_ms is None:
                self.first_frame_epoch_ms = time.time() * 1000.0
            first, last = self.arrival_of(frame)
            painted = read_time_code(frame)
            if self.pages is not None and painted is not None:
                self.note_page(now, painted, frame)
            self.frames.append((now, painted, frame.width, frame.height, first, last))

    def arrival_of(self, frame):
        """When the frame's first and last packet arrived: aiortc numbers
        decoded frames by RTP timestamp from the first frame on."""
        if self.buffer is None or frame.pts is None or self.buffer.first_timestamp is None:
            return None, None
        seen = self.buffer.arrivals.get((self.buffer.first_timestamp + frame.pts) & 0xFFFFFFFF)
        return (seen[0], seen[1]) if seen else (None, None)

    def note_page(self, now, painted, frame):
        previous = self.frames[-1][1] if self.frames else None
        if painted != previous:
            if self.page_changes and self.last_frame is not None:
                self.page_changes[-1][2] = self.pages.best_psnr(self.last_frame)
            self.page_changes.append([(int(now) - painted) & VALUE_MASK, self.pages.best_psnr(frame), None])
        self.last_frame = frame

    def report(self, start, end):
        figures = {"frames": len(self.frames), "codec": self.codec}
        if not self.frames:
            return figures
        first = self.frames[0][0]
        figures["first_frame_epoch_ms"] = self.first_frame_epoch_ms
        figures["size"] = "%dx%d" % (self.frames[-1][2], self.frames[-1][3])
        # Frames per 1-s window from the first frame on, and the longest gap.
        windows = [0] * (int((self.frames[-1][0] - first) // 1000) + 1)
        for decoded, *_ in self.frames:
            windows[int((decoded - first) // 1000)] += 1
        figures["fps_windows"] = windows
        gaps = [b[0] - a[0] for a, b in zip(self.frames, self.frames[1:])]
        figures["max_gap_ms"] = round(max(gaps), 1) if gaps else None
        figures["gaps_over_100ms"] = sum(1 for gap in gaps if gap > 100)
        # Within the measured interval: latency of every frame, and of every
        # change (a frame whose time code differs from the one before).
        inside = [f for f in self.frames if start <= f[0] < end]
        latencies = []
        changes = []
        previous = None
        unreadable = 0
        stages = {"first_packet": [], "last_packet": [], "decoded": []}
        for decoded, painted, _, _, first_packet, last_packet in self.frames:
            if painted is None:
                if start <= decoded < end:
                    unreadable += 1
                continue
            latency = (int(decoded) - painted) & VALUE_MASK
            if start <= decoded < end:
                latencies.append(latency)
                if painted != previous:
                    changes.append(latency)
                    for name, at in (("first_packet", first_packet), ("last_packet", last_packet),
                                     ("decoded", decoded)):
                        if at is not None:
                            stages[name].append((int(at) - painted) & VALUE_MASK)
            previous = painted
        seconds = max(0.001, (min(end, self.frames[-1][0] + 1) - max(start, first)) / 1000.0)
        figures.update(
            measured_frames=len(inside),
            measured_fps=round(len(inside) / seconds, 2),
            measured_changes=len(changes),
            unreadable=unreadable,
            latency_p50_ms=percentile(latencies, 0.5),
            latency_p95_ms=percentile(latencies, 0.95),
            change_latency_p50_ms=percentile(changes, 0.5),
            change_latency_max_ms=max(changes) if changes else None,
        )
        # Where a change's time goes after the sender: painted -> first
        # packet in -> last packet in -> decoded (medians over the changes).
        for name, values in stages.items():
            figures["change_to_%s_p50_ms" % name] = median(values)
        if self.pages is not None:
            self.add_page_figures(figures)
        figures.update(self.stats_figures(start, end))
        return figures

    def add_page_figures(self, figures):
        """The page flips from the second on (the first is the share's own
        first frame): how late the new page's first frame was and how sharp
        it and the last frame before the next flip were."""
        flips = self.page_changes[1:]
        if self.last_frame is not None and flips and flips[-1][2] is None:
            flips[-1][2] = self.pages.best_psnr(self.last_frame)
        figures["page_flips"] = len(flips)
        figures["flip_to_first_frame_p50_ms"] = median([f[0] for f in flips])
        figures["flip_to_first_frame_max_ms"] = max([f[0] for f in flips]) if flips else None
        figures["first_frame_psnr_db"] = median([f[1] for f in flips if f[1] is not None])
        figures["first_frame_psnr_min_db"] = min([f[1] for f in flips if f[1] is not None] or [None], key=lambda v: v or 0)
        figures["settled_psnr_db"] = median([f[2] for f in flips if f[2] is not None])

    def frame_list(self):
        return [[painted, first, last, round(decoded, 2)] for decoded, painted, _, _, first, last in self.frames]

    def stats_figures(self, start, end):
        """Sender statistics over the interval: the posts' outbound-rtp of
        the video track, first and last within it."""
        posts = [p for p in self.posts if start <= p["received"] < end]
        outbound = []
        for post in posts:
            for entry in post.get("stats", []):
                if entry.get("type") == "outbound-rtp" and entry.get("kind", "video") == "video":
                    outbound.append((post["received"], entry))
        figures = {}
        if self.posts:
            figures["share_started_epoch_ms"] = self.posts[0].get("shareStartedAt")
            figures["sender"] = self.posts[0].get("sender")
        if len(outbound) < 2:
            return figures
        (t0, a), (t1, b) = outbound[0], outbound[-1]
        seconds = (t1 - t0) / 1000.0

        def delta(name):
            return float(b.get(name, 0)) - float(a.get(name, 0))

        encoded = delta("framesEncoded")
        figures.update(
            sender_codec=b.get("mimeType"),
            encoder=b.get("encoderImplementation"),
            frames_encoded_per_s=round(encoded / seconds, 2),
            frames_sent_per_s=round(delta("framesSent") / seconds, 2),
            mean_qp=round(delta("qpSum") / encoded, 2) if encoded > 0 else None,
            encode_ms_per_frame=round(1000 * delta("totalEncodeTime") / encoded, 2) if encoded > 0 else None,
            sent_kbps=round(8 * delta("bytesSent") / seconds / 1000, 1),
        )
        targets = [float(e["targetBitrate"]) for _, e in outbound if "targetBitrate" in e]
        if targets:
            figures["target_kbps"] = round(sum(targets) / len(targets) / 1000, 1)
        return figures


def bitrate_floor(sdp, kbps):
    """The answer with every video codec but rtx asking for at least kbps
    from the start (x-google-min-bitrate and -start-bitrate, which libwebrtc
    senders honour): aiortc's own estimate ramps slowly, and both senders
    get the same floor."""
    lines = sdp.split("\r\n")
    payloads = {}
    in_video = False
    for line in lines:
        if line.startswith("m="):
            in_video = line.startswith("m=video")
        if in_video and line.startswith("a=rtpmap:") and "rtx/" not in line.lower():
            payloads[line[len("a=rtpmap:"):].split(" ")[0]] = False
    extra = "x-google-min-bitrate=%d;x-google-start-bitrate=%d" % (kbps, kbps)
    result = []
    for line in lines:
        if line.startswith("a=fmtp:") and line[len("a=fmtp:"):].split(" ")[0] in payloads:
            payload = line[len("a=fmtp:"):].split(" ")[0]
            payloads[payload] = True
            line += ";" + extra
        result.append(line)
    for payload, has_fmtp in payloads.items():
        if not has_fmtp:
            index = next(i for i, l in enumerate(result) if l.startswith("a=rtpmap:%s " % payload))
            result.insert(index + 1, "a=fmtp:%s %s" % (payload, extra))
    return "\r\n".join(result)


def cap_bitrate(sdp, kbps):
    """The answer with b=AS:kbps in its video section, after the c= line."""
    lines = sdp.split("\r\n")
    result = []
    in_video = False
    for line in lines:
        if line.startswith("m="):
            in_video = line.startswith("m=video")
        if in_video and line.startswith("b="):
            continue
        result.append(line)
        if in_video and line.startswith("c="):
            result.append("b=AS:%d" % kbps)
    return "\r\n".join(result)


class FarPeer:
    def __init__(self, pages):
        self.pages = pages
        self.session = None
        self.tasks = []

    async def offer(self, body, query):
        await self.close()
        pc = RTCPeerConnection(RTCConfiguration(iceServers=[]))
        # The page comparison costs tens of milliseconds a frame: only for
        # the page-flip screen, whose frames are few.
        measure_pages = self.pages and query.get("pages") == "1"
        session = Session(pc, Pages(self.pages) if measure_pages else None)
        self.session = session

        @pc.on("track")
        def on_track(track):
            if track.kind == "video":
                for receiver in pc.getReceivers():
                    if receiver.track is track:
                        session.buffer = MarkerJitterBuffer()
                        receiver._RTCRtpReceiver__jitter_buffer = session.buffer
                self.tasks.append(asyncio.ensure_future(session.consume(track)))

        await pc.setRemoteDescription(RTCSessionDescription(sdp=body["sdp"], type="offer"))
        await pc.setLocalDescription(await pc.createAnswer())
        sdp = pc.localDescription.sdp
        for line in sdp.split("\r\n"):
            if line.startswith("a=rtpmap:") and session.codec is None and "/90000" in line:
                session.codec = line.split(" ", 1)[1].split("/")[0]
        if "min_kbps" in query:
            sdp = bitrate_floor(sdp, int(query["min_kbps"]))
        if "max_kbps" in query:
            sdp = cap_bitrate(sdp, int(query["max_kbps"]))
        return {"type": "answer", "sdp": sdp}

    async def close(self):
        for task in self.tasks:
            task.cancel()
        self.tasks = []
        if self.session is not None:
            await self.session.pc.close()
        self.session = None

    async def handle(self, method, path, query, body):
        if method == "POST" and path == "/offer":
            return 200, "application/json", json.dumps(await self.offer(json.loads(body), query))
        if method == "POST" and path == "/stats":
            post = json.loads(body)
            post["received"] = monotonic_ms()
            if self.session is not None:
                self.session.posts.append(post)
            return 204, "text/plain", ""
        if method == "GET" and path == "/report":
            if self.session is None:
                return 200, "application/json", "{}"
            start = float(query.get("from", 0))
            end = float(query.get("to", float("inf")))
            return 200, "application/json", json.dumps(self.session.report(start, end))
        if method == "GET" and path == "/frames":
            frames = self.session.frame_list() if self.session is not None else []
            return 200, "application/json", json.dumps(frames)
        if method == "POST" and path == "/close":
            await self.close()
            return 204, "text/plain", ""
        if method == "GET" and path == "/page":
            with open(os.path.join(HERE, "chromium_sender.html"), encoding="utf-8") as page:
                return 200, "text/html; charset=utf-8", page.read()
        return 404, "text/plain", "not found"

    async def serve(self, reader, writer):
        try:
            request = (await reader.readline()).decode("latin-1").split()
            if len(request) < 2:  # a connection opened ahead and closed unused
                writer.close()
                return
            headers = {}
            while True:
                line = (await reader.readline()).decode("latin-1").strip()
                if not line:
                    break
                name, _, value = line.partition(":")
                headers[name.strip().lower()] = value.strip()
            body = await reader.readexactly(int(headers.get("content-length", "0")))
            url = urllib.parse.urlsplit(request[1])
            query = dict(urllib.parse.parse_qsl(url.query))
            status, kind, text = await self.handle(request[0], url.path, query, body)
        except Exception as error:  # a bad request ends that request only
            status, kind, text = 500, "text/plain", repr(error)
            print("far-peer error %r" % error, file=sys.stderr)
        data = text.encode("utf-8")
        writer.write(
            ("HTTP/1.1 %d X\r\nContent-Type: %s\r\nContent-Length: %d\r\nConnection: close\r\n\r\n"
             % (status, kind, len(data))).encode("latin-1") + data
        )
        await writer.drain()
        writer.close()


async def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--pages", help="the folder castwell-share-painter --flip wrote its pages to")
    args = parser.parse_args()
    peer = FarPeer(args.pages)
    server = await asyncio.start_server(peer.serve, "127.0.0.1", args.port)
    print("far-peer listening %d" % server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
