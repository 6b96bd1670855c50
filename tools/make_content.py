#!/usr/bin/env python3
"""Write placeholder campaign content into a folder.

    python3 tools/make_content.py OUTDIR

The real campaign files (maps, music, cut-scenes, the DOS launcher, the
archive tool, the game's sound archive) are not part of this system; a real
build takes them from a content folder.  Without one, the build calls this
script to get small, honest stand-ins with the same names, so that the
installation medium can be assembled and the installer exercised.

Everything written here is deterministic: the same bytes on every run.
"""

import math
import os
import struct
import sys


def text(*lines):
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


# --- DOS program -----------------------------------------------------------

COM_MESSAGE = b"VOXT for DOS is not part of this build.$"


def dos_com():
    """A .COM program: print the message with int 21h function 09h, return."""
    code_len = 8
    offset = 0x100 + code_len              # .COM images load at 0100h
    code = bytes([
        0xBA, offset & 0xFF, offset >> 8,  # mov dx, message
        0xB4, 0x09,                        # mov ah, 09h
        0xCD, 0x21,                        # int 21h
        0xC3,                              # ret (to the int 20h at PSP:0000)
    ])
    assert len(code) == code_len
    return code + COM_MESSAGE


# --- MIDI ------------------------------------------------------------------

def vlq(n):
    """MIDI variable-length quantity."""
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def midi(name, program, bpm, notes, division=96):
    """Format 0 Standard MIDI File; notes are (key, length in eighths)."""
    usec = 60000000 // bpm
    ev = bytearray()
    ev += vlq(0) + b"\xFF\x03" + vlq(len(name)) + name
    ev += vlq(0) + b"\xFF\x51\x03" + usec.to_bytes(3, "big")
    ev += vlq(0) + b"\xFF\x58\x04\x04\x02\x18\x08"       # 4/4
    ev += vlq(0) + bytes([0xC0, program])
    eighth = division // 2
    for key, length in notes:
        ev += vlq(0) + bytes([0x90, key, 0x64])
        ev += vlq(length * eighth) + bytes([0x80, key, 0x40])
    ev += vlq(eighth * 2) + b"\xFF\x2F\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, division)
    return header + b"MTrk" + struct.pack(">I", len(ev)) + bytes(ev)


# Four short, gloomy tunes (General MIDI programs: church organ, choir,
# string ensemble, music box).
TRACKS = {
    "t2": (19, 72, [(50, 2), (53, 2), (57, 4), (56, 2), (53, 2), (50, 4),
                    (49, 2), (50, 2), (52, 2), (53, 2), (45, 8)]),
    "t3": (52, 60, [(57, 4), (60, 4), (59, 2), (57, 2), (56, 4), (57, 4),
                    (52, 4), (53, 2), (52, 2), (45, 8)]),
    "t4": (48, 96, [(45, 1), (48, 1), (52, 1), (57, 1), (56, 2), (52, 2),
                    (53, 1), (52, 1), (50, 1), (48, 1), (47, 2), (44, 2),
                    (45, 8)]),
    "t5": (10, 84, [(76, 2), (74, 1), (72, 1), (71, 2), (72, 2), (69, 4),
                    (68, 2), (71, 2), (76, 4), (75, 2), (69, 6)]),
}


# --- WAV -------------------------------------------------------------------

class Noise:
    """Small linear congruential generator: white noise in -1..1."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def __call__(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) / 8388608.0 - 1.0


def wav(samples, rate, bits):
    """Mono PCM WAV from samples in -1..1 (8-bit unsigned or 16-bit signed)."""
    if bits == 8:
        data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    else:
        data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(32767 * s)))))
                        for s in samples)
    block = bits // 8
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\x00"                      # RIFF chunks are word aligned
    return b"RIFF" + struct.pack("<I", len(body)) + body


def gunshot(rate=22050):
    """0.5 s: a sharp noise crack with a low thump, decaying fast."""
    rnd = Noise(1996)
    out, low = [], 0.0
    for i in range(rate // 2):
        t = i / rate
        n = rnd()
        low += 0.15 * (n - low)                    # darker body of the bang
        crack = n * math.exp(-t * 60.0)
        body = low * 2.5 * math.exp(-t * 9.0)
        thump = math.sin(2 * math.pi * 55 * t) * math.exp(-t * 14.0)
        attack = min(1.0, i / 20.0)
        out.append(attack * 0.9 * max(-1.0, min(1.0, 0.6 * crack + 0.7 * body + 0.5 * thump)))
    return wav(out, rate, 16)


def whoosh(rate=22050):
    """0.6 s: low-passed noise that swells and fades, the filter opening up."""
    rnd = Noise(777)
    total = int(rate * 0.6)
    out, a, b = [], 0.0, 0.0
    for i in range(total):
        p = i / total
        cut = 0.02 + 0.25 * math.sin(math.pi * p) ** 2
        a += cut * (rnd() - a)
        b += cut * (a - b)                         # two poles, smoother
        env = math.sin(math.pi * p ** 0.7) ** 2
        out.append(max(-1.0, min(1.0, 1.8 * b * env)))
    return wav(out, rate, 16)


def drone(base, rate=11025, seconds=1.0):
    """A low, slowly beating drone with fade in and out."""
    total = int(rate * seconds)
    out = []
    for i in range(total):
        t = i / rate
        s = (math.sin(2 * math.pi * base * t)
             + 0.6 * math.sin(2 * math.pi * base * 1.5 * t + 0.3)
             + 0.4 * math.sin(2 * math.pi * (base * 2 + 0.7) * t))
        trem = 0.75 + 0.25 * math.sin(2 * math.pi * 3.0 * t)
        fade = min(1.0, t / 0.15, (seconds - t) / 0.25)
        out.append(0.35 * s * trem * fade)
    return wav(out, rate, 8)


# --- everything ------------------------------------------------------------

def placeholder_archive():
    head = text("VOXT placeholder sound archive.",
                "This is not the game's sounds.rff; it only stands in for it in",
                "demonstration game folders.")
    body = bytes((i * 37 + 11) & 0xFF for i in range(256))
    return head + body


def contents():
    files = {
        "dll": text("VOXT placeholder for the run-time library file.",
                    "The VOXT programs of this build need no run-time library."),
        "cfg": text("; VOXT placeholder campaign INI.",
                    "; setup writes the real campaign INI over this copy.",
                    "[Episode1]",
                    "Title = VOXT placeholder"),
        "com": dos_com(),
        "purge": text("VOXT placeholder for the archive tool purge.exe.",
                      "The archive tool is not part of this build."),
        "hold": text("VOXT placeholder map: holding map for the announced episodes",
                     "(not real map data)"),
        "gunshot.wav": gunshot(),
        "whoosh.wav": whoosh(),
        "voxtcs1.wav": drone(55.0),
        "voxtcs2.wav": drone(41.2),
        "voxtcs1.smk": text("VOXT placeholder cut-scene 1 (not a real video)."),
        "voxtcs2.smk": text("VOXT placeholder cut-scene 2 (not a real video)."),
        "sounds.rff": placeholder_archive(),
    }
    for n in range(1, 10):
        files["m%d" % n] = text("VOXT placeholder map: episode 1 map %d" % n,
                                "(not real map data)")
    for name, (program, bpm, notes) in TRACKS.items():
        label = ("VOXT placeholder track " + name[1:]).encode("ascii")
        files[name] = midi(label, program, bpm, notes)
    return files


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_content.py OUTDIR\n")
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name, data in sorted(contents().items()):
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
