#!/usr/bin/python3
"""Writes a copy of an H.264 decoder seed whose sequence parameter sets declare
another picture size; the slices stay as they are.

    resize_h264_seed.py <seed> <width> <height> <output>

A seed is a series of packets, each a 16-bit big-endian length followed by
that many bytes of Annex B stream (the framing H264DecoderFuzzer reads).
Only baseline-style SPS (no chroma format fields) with frame_mbs_only are
handled, which is what the seeds' encoder writes.
"""
import sys


class BitReader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def bit(self):
        value = (self.data[self.pos >> 3] >> (7 - (self.pos & 7))) & 1
        self.pos += 1
        return value

    def bits(self, count):
        value = 0
        for _ in range(count):
            value = (value << 1) | self.bit()
        return value

    def ue(self):
        zeros = 0
        while self.bit() == 0:
            zeros += 1
        return (1 << zeros) - 1 + self.bits(zeros)

    def rest(self):
        return [self.bit() for _ in range(len(self.data) * 8 - self.pos)]


class BitWriter:
    def __init__(self):
        self.out = []

    def bits(self, value, count):
        self.out.extend((value >> (count - 1 - i)) & 1 for i in range(count))

    def ue(self, value):
        value += 1
        length = value.bit_length()
        self.bits(0, length - 1)
        self.bits(value, length)

    def bytes(self):
        while len(self.out) % 8:
            self.out.append(0)
        return bytes(int("".join(map(str, self.out[i:i + 8])), 2) for i in range(0, len(self.out), 8))


def unescape(nal):
    out, zeros = bytearray(), 0
    for byte in nal:
        if zeros >= 2 and byte == 3:
            zeros = 0
            continue
        zeros = zeros + 1 if byte == 0 else 0
        out.append(byte)
    return bytes(out)


def escape(rbsp):
    out, zeros = bytearray(), 0
    for byte in rbsp:
        if zeros >= 2 and byte <= 3:
            out.append(3)
            zeros = 0
        zeros = zeros + 1 if byte == 0 else 0
        out.append(byte)
    return bytes(out)


def resized_sps(nal, width, height):
    rbsp = unescape(nal[1:])
    reader = BitReader(rbsp[3:])
    writer = BitWriter()
    profile = rbsp[0]
    if profile in (100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135):
        sys.exit("only baseline-style parameter sets are handled")
    writer.ue(reader.ue())  # seq_parameter_set_id
    writer.ue(reader.ue())  # log2_max_frame_num_minus4
    poc_type = reader.ue()
    writer.ue(poc_type)
    if poc_type == 0:
        writer.ue(reader.ue())
    elif poc_type == 1:
        sys.exit("picture order count type 1 is not handled")
    writer.ue(reader.ue())  # max_num_ref_frames
    writer.bits(reader.bit(), 1)  # gaps_in_frame_num_value_allowed_flag
    reader.ue()
    reader.ue()
    width_mbs, height_mbs = (width + 15) // 16, (height + 15) // 16
    writer.ue(width_mbs - 1)
    writer.ue(height_mbs - 1)
    if reader.bit() != 1:
        sys.exit("only frame_mbs_only streams are handled")
    writer.bits(1, 1)
    writer.bits(reader.bit(), 1)  # direct_8x8_inference_flag
    if reader.bit():
        for _ in range(4):
            reader.ue()
    crop_right, crop_bottom = (width_mbs * 16 - width) // 2, (height_mbs * 16 - height) // 2
    if crop_right or crop_bottom:
        writer.bits(1, 1)
        for value in (0, crop_right, 0, crop_bottom):
            writer.ue(value)
    else:
        writer.bits(0, 1)
    writer.out.extend(reader.rest())  # VUI and trailing bits as they were
    while writer.out and writer.out[-1] == 0:  # re-terminate after the byte padding
        writer.out.pop()
    return nal[:1] + escape(rbsp[:3] + writer.bytes())


def resized_packet(packet, width, height):
    out, start = bytearray(), 0
    parts = packet.split(b"\x00\x00\x00\x01")
    for index, nal in enumerate(parts):
        if index:
            out += b"\x00\x00\x00\x01"
        out += resized_sps(nal, width, height) if nal and nal[0] & 0x1f == 7 else nal
    return bytes(out)


def main():
    seed, width, height, output = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    data, offset, out = open(seed, "rb").read(), 0, bytearray()
    while offset + 2 <= len(data):
        length = min((data[offset] << 8) | data[offset + 1], len(data) - offset - 2)
        packet = resized_packet(data[offset + 2:offset + 2 + length], width, height)
        out += len(packet).to_bytes(2, "big") + packet
        offset += 2 + length
    open(output, "wb").write(out)


if __name__ == "__main__":
    main()
