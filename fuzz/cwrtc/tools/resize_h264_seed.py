#!/usr/bin/python3
"""Writes a copy of an H.264 decoder seed whose sequence parameter sets declare
another picture size; the slices stay as they are.

    resize_h264_seed.py [--refs N] [--frame-num-gap G] <seed> <width> <height> <output>

--refs declares N reference pictures (max_num_ref_frames) instead. With
--frame-num-gap every slice after the first picture gets a frame number G
further on, so that the decoder fills the gap after the first picture with G
reference pictures of its own.

A seed is a series of packets, each a 16-bit big-endian length followed by
that many bytes of Annex B stream (the framing H264DecoderFuzzer reads).
Only baseline-style SPS (no chroma format fields) with frame_mbs_only are
handled, which is what the seeds' encoder writes.
"""
import argparse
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


class Options:
    refs = None
    gap = 0
    log2_max_frame_num = None


def resized_sps(nal, width, height, options):
    rbsp = unescape(nal[1:])
    reader = BitReader(rbsp[3:])
    writer = BitWriter()
    profile = rbsp[0]
    if profile in (100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135):
        sys.exit("only baseline-style parameter sets are handled")
    writer.ue(reader.ue())  # seq_parameter_set_id
    log2_max_frame_num_minus4 = reader.ue()
    options.log2_max_frame_num = log2_max_frame_num_minus4 + 4
    writer.ue(log2_max_frame_num_minus4)
    poc_type = reader.ue()
    writer.ue(poc_type)
    if poc_type == 0:
        writer.ue(reader.ue())
    elif poc_type == 1:
        sys.exit("picture order count type 1 is not handled")
    refs = reader.ue()
    writer.ue(refs if options.refs is None else options.refs)  # max_num_ref_frames
    gaps_allowed = reader.bit()
    writer.bits(1 if options.gap else gaps_allowed, 1)  # gaps_in_frame_num_value_allowed_flag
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


def renumbered_slice(nal, options):
    """A non-IDR slice with its frame_num moved on by options.gap."""
    rbsp = unescape(nal[1:])
    reader = BitReader(rbsp)
    for _ in range(3):  # first_mb_in_slice, slice_type, pic_parameter_set_id
        reader.ue()
    start, count = reader.pos, options.log2_max_frame_num
    frame_num = (reader.bits(count) + options.gap) % (1 << count)
    bits = BitReader(rbsp).rest()
    bits[start:start + count] = [(frame_num >> (count - 1 - i)) & 1 for i in range(count)]
    writer = BitWriter()
    writer.out = bits
    return nal[:1] + escape(writer.bytes())


def resized_packet(packet, width, height, options):
    out = bytearray()
    parts = packet.split(b"\x00\x00\x00\x01")
    for index, nal in enumerate(parts):
        if index:
            out += b"\x00\x00\x00\x01"
        kind = nal[0] & 0x1f if nal else 0
        if kind == 7:
            out += resized_sps(nal, width, height, options)
        elif kind == 1 and options.gap:
            out += renumbered_slice(nal, options)
        else:
            out += nal
    return bytes(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--refs", type=int)
    parser.add_argument("--frame-num-gap", type=int, default=0)
    parser.add_argument("seed")
    parser.add_argument("width", type=int)
    parser.add_argument("height", type=int)
    parser.add_argument("output")
    args = parser.parse_args()
    options = Options()
    options.refs, options.gap = args.refs, args.frame_num_gap
    seed, width, height, output = args.seed, args.width, args.height, args.output
    data, offset, out = open(seed, "rb").read(), 0, bytearray()
    while offset + 2 <= len(data):
        length = min((data[offset] << 8) | data[offset + 1], len(data) - offset - 2)
        packet = resized_packet(data[offset + 2:offset + 2 + length], width, height, options)
        out += len(packet).to_bytes(2, "big") + packet
        offset += 2 + length
    open(output, "wb").write(out)


if __name__ == "__main__":
    main()
