#!/usr/bin/env python3
"""Draw the VOXT pictures, button faces and icon into assets/.

    python3 tools/make_assets.py

All artwork is procedural: shapes, noise and pixel fonts defined below.  The
output is committed; run this again only after changing the artwork.  The
drawing is deterministic (hash noise, no random module), so a re-run gives
the same bytes.

Written files:
    cover1.bmp, cover2.bmp    360 x 425, 24 bpp   main menu backdrops
    install_art.bmp           237 x 136, 24 bpp   game folder screen artwork
    title.bmp                 640 x 480, 24 bpp   launcher title picture
    face_*.bmp                button faces (4 or 24 bpp, red or grey on black)
    voxt.ico                  32 x 32, 256 colours
"""

import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

BLACK = (0, 0, 0)
RED = (255, 0, 0)
GREY = (192, 192, 192)

# The standard 16-colour VGA/Windows palette.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


# ===========================================================================
# File formats
# ===========================================================================

def _bmp_headers(w, h, bpp, palette, image_size):
    offset = 14 + 40 + 4 * len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 0, image_size,
                       2835, 2835, len(palette), 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    head = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    return head + info + pal


def bmp24(rows):
    """Uncompressed bottom-up 24 bpp BMP from top-down rows of RGB tuples."""
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            data += bytes((b, g, r))
        data += bytes(stride - w * 3)
    return _bmp_headers(w, h, 24, [], len(data)) + bytes(data)


def bmp4(rows, palette=VGA16):
    """Uncompressed bottom-up 4 bpp BMP from top-down rows of RGB tuples,
    every colour taken exactly from the palette."""
    h, w = len(rows), len(rows[0])
    index = {c: i for i, c in enumerate(palette)}
    stride = ((w + 1) // 2 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(row):
            line[x // 2] |= index[c] << (4 if x % 2 == 0 else 0)
        data += line
    return _bmp_headers(w, h, 4, palette, len(data)) + bytes(data)


def ico8(rows, transparent, palette):
    """A one-image .ico: 8 bpp XOR bitmap with a 256-entry palette and a
    1 bpp AND mask (bit set = transparent)."""
    h, w = len(rows), len(rows[0])
    index = {c: i for i, c in enumerate(palette)}
    xor = bytearray()
    for row in reversed(rows):
        xor += bytes(index[c] for c in row)
        xor += bytes((-w) % 4)
    mask_stride = ((w + 31) // 32) * 4
    andmask = bytearray()
    for y in reversed(range(h)):
        line = bytearray(mask_stride)
        for x in range(w):
            if transparent[y][x]:
                line[x // 8] |= 0x80 >> (x % 8)
        andmask += line
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 8, 0,
                       len(xor) + len(andmask), 0, 0, 256, 0)
    image = info + pal + bytes(xor) + bytes(andmask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w & 0xFF, h & 0xFF, 0, 0, 1, 8, len(image), 6 + 16)
    return icondir + entry + image


# ===========================================================================
# Pixel fonts
# ===========================================================================
#
# A glyph is a list of rows ('#' ink, '.' paper).  The first CAP rows stand
# on the baseline; rows after them hang below it (descenders).

def _font(cap, table):
    glyphs = {}
    for ch, rows in table.items():
        rows = rows.split()
        assert len({len(r) for r in rows}) == 1, ch
        assert len(rows) >= cap, ch
        glyphs[ch] = rows
    return cap, glyphs


# Small font: capitals 7 px, x-height 5 px, 1-px strokes.
SMALL = _font(7, {
    "A": ".###. #...# #...# ##### #...# #...# #...#",
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "D": "####. #...# #...# #...# #...# #...# ####.",
    "E": "##### #.... #.... ####. #.... #.... #####",
    "F": "##### #.... #.... ####. #.... #.... #....",
    "G": ".###. #...# #.... #.### #...# #...# .###.",
    "H": "#...# #...# #...# ##### #...# #...# #...#",
    "I": "### .#. .#. .#. .#. .#. ###",
    "J": "..### ...#. ...#. ...#. #..#. #..#. .##..",
    "K": "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "L": "#.... #.... #.... #.... #.... #.... #####",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# ##..# #.#.# #..## #...# #...# #...#",
    "O": ".###. #...# #...# #...# #...# #...# .###.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "Q": ".###. #...# #...# #...# #...# #...# .###. ...##",
    "R": "####. #...# #...# ####. #.#.. #..#. #...#",
    "S": ".#### #.... #.... .###. ....# ....# ####.",
    "T": "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# #...# #...# .###.",
    "V": "#...# #...# #...# #...# .#.#. .#.#. ..#..",
    "W": "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    "X": "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "Y": "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    "Z": "##### ....# ...#. ..#.. .#... #.... #####",
    "a": ".... .... .##. ...# .### #..# .###",
    "b": "#... #... ###. #..# #..# #..# ###.",
    "c": ".... .... .### #... #... #... .###",
    "d": "...# ...# .### #..# #..# #..# .###",
    "e": ".... .... .##. #..# #### #... .###",
    "f": ".## #.. ### #.. #.. #.. #..",
    "g": ".... .... .### #..# #..# #..# .### ...# ###.",
    "h": "#... #... ###. #..# #..# #..# #..#",
    "i": "# . # # # # #",
    "j": ".# .. .# .# .# .# .# .# #.",
    "k": "#... #... #..# #.#. ##.. #.#. #..#",
    "l": "# # # # # # #",
    "m": "..... ..... ####. #.#.# #.#.# #.#.# #.#.#",
    "n": ".... .... ###. #..# #..# #..# #..#",
    "o": ".... .... .##. #..# #..# #..# .##.",
    "p": ".... .... ###. #..# #..# #..# ###. #... #...",
    "q": ".... .... .### #..# #..# #..# .### ...# ...#",
    "r": "... ... #.# ##. #.. #.. #..",
    "s": ".... .... .### #... .##. ...# ###.",
    "t": ".#. .#. ### .#. .#. .#. ..#",
    "u": ".... .... #..# #..# #..# #..# .###",
    "v": "..... ..... #...# #...# #...# .#.#. ..#..",
    "w": "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    "x": "..... ..... #...# .#.#. ..#.. .#.#. #...#",
    "y": ".... .... #..# #..# #..# #..# .### ...# ###.",
    "z": ".... .... #### ...# ..#. .#.. ####",
    "0": ".###. #...# #..## #.#.# ##..# #...# .###.",
    "1": ".#. ##. .#. .#. .#. .#. ###",
    "2": ".###. #...# ....# ...#. ..#.. .#... #####",
    "3": "####. ....# ....# .###. ....# ....# ####.",
    "4": "...#. ..##. .#.#. #..#. ##### ...#. ...#.",
    "5": "##### #.... ####. ....# ....# #...# .###.",
    "6": "..##. .#... #.... ####. #...# #...# .###.",
    "7": "##### ....# ...#. ..#.. .#... .#... .#...",
    "8": ".###. #...# #...# .###. #...# #...# .###.",
    "9": ".###. #...# #...# .#### ....# ...#. .##..",
    ":": ". . # . . # .",
    ".": ". . . . . . #",
    "!": "# # # # # . #",
    "-": "... ... ... ### ... ... ...",
    " ": ".. .. .. .. .. .. ..",
})

# Face font for the taller (13 px) faces: capitals 9 px, x-height 6 px.
LARGE = _font(9, {
    "I": "### .#. .#. .#. .#. .#. .#. .#. ###",
    "A": "..##.. .#..#. #....# #....# #....# ###### #....# #....# #....#",
    "D": "####.. #...#. #....# #....# #....# #....# #....# #...#. ####..",
    "a": "..... ..... ..... .###. ....# .#### #...# #...# .####",
    "e": "..... ..... ..... .###. #...# ##### #.... #...# .###.",
    "g": "..... ..... ..... .#### #...# #...# #...# .#### ....# ....# .###.",
    "i": ". # . # # # # # #",
    "r": ".... .... .... #.## ##.. #... #... #... #...",
    "s": "..... ..... ..... .#### #.... #.... .###. ....# ####.",
    " ": ".. .. .. .. .. .. .. .. ..",
})

# Title lettering: gothic capitals on an 11 x 13 grid, drawn enlarged.
TITLE = _font(13, {
    "V": "####...#### .##.....##. .##.....##. .##.....##. ..##...##.. ..##...##.. "
         "..##...##.. ...##.##... ...##.##... ...##.##... ....###.... ....###.... .....#.....",
    "O": "...#####... ..##...##.. .##.....##. ##.......## ##.......## ##.......## "
         "##.......## ##.......## ##.......## ##.......## .##.....##. ..##...##.. ...#####...",
    "X": "####...#### .##.....##. ..##...##.. ..##...##.. ...##.##... ....###.... "
         "....###.... ....###.... ...##.##... ..##...##.. ..##...##.. .##.....##. ####...####",
    "T": "########### ##..###..## #...###...# ....###.... ....###.... ....###.... "
         "....###.... ....###.... ....###.... ....###.... ....###.... ...#####... ..#######..",
    " ": "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....",
})


def text_width(font, text, gap=1):
    _, glyphs = font
    return sum(len(glyphs[c][0]) for c in text) + gap * (len(text) - 1)


def text_cells(font, text, gap=1):
    """(x, y) of every ink cell of the text, y = 0 at the capital top."""
    _, glyphs = font
    cells, x = [], 0
    for c in text:
        rows = glyphs[c]
        for y, row in enumerate(rows):
            for dx, v in enumerate(row):
                if v == "#":
                    cells.append((x + dx, y))
        x += len(rows[0]) + gap
    return cells


def face(text, w, h, ink, font=SMALL, top=1):
    """A button face: the text in ink on black, centred across, capitals
    starting at row `top`."""
    tw = text_width(font, text)
    assert tw <= w, (text, tw, w)
    x0 = (w - tw) // 2
    rows = [[BLACK] * w for _ in range(h)]
    for x, y in text_cells(font, text):
        assert 0 <= y + top < h, (text, y + top, h)
        rows[y + top][x + x0] = ink
    return rows


# ===========================================================================
# Drawing
# ===========================================================================

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def ramp(stops, t):
    """Colour at t along [(t0, colour), (t1, colour), ...]."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return stops[-1][1]


def hash01(x, y, seed=0):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0


class ValueNoise:
    """Fractal value noise over a w x h area, lattices made up front."""

    def __init__(self, w, h, cell, octaves, seed):
        self.layers = []
        for o in range(octaves):
            c = max(1.0, cell / (2 ** o))
            gw, gh = int(w / c) + 2, int(h / c) + 2
            grid = [[hash01(i, j, seed * 31 + o) for i in range(gw)] for j in range(gh)]
            self.layers.append((c, grid, gw, gh, 0.5 ** o))
        self.norm = sum(layer[-1] for layer in self.layers)

    def __call__(self, x, y):
        """Noise at (x, y); the lattice repeats outside the area."""
        total = 0.0
        for c, grid, gw, gh, amp in self.layers:
            fx, fy = x / c, y / c
            ix, iy = math.floor(fx), math.floor(fy)
            tx, ty = fx - ix, fy - iy
            tx = tx * tx * (3 - 2 * tx)
            ty = ty * ty * (3 - 2 * ty)
            r0, r1 = grid[iy % gh], grid[(iy + 1) % gh]
            i0, i1 = ix % gw, (ix + 1) % gw
            a = r0[i0] + (r0[i1] - r0[i0]) * tx
            b = r1[i0] + (r1[i1] - r1[i0]) * tx
            total += amp * (a + (b - a) * ty)
        return total / self.norm


class Mask:
    """Coverage 0..1 per pixel; shapes are added by union (max)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.v = [0.0] * (w * h)

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.v[y * self.w + x]
        return 0.0

    def _add(self, x, y, c):
        i = y * self.w + x
        if c > self.v[i]:
            self.v[i] = c

    def copy(self):
        m = Mask(self.w, self.h)
        m.v = self.v[:]
        return m

    def union(self, other):
        self.v = [a if a > b else b for a, b in zip(self.v, other.v)]
        return self

    def cut(self, other):
        self.v = [a * (1.0 - b) for a, b in zip(self.v, other.v)]
        return self

    def rect(self, x0, y0, x1, y1):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                self._add(x, y, 1.0)
        return self

    def poly(self, pts, sub=4):
        """Anti-aliased even-odd polygon fill (sub scanlines per pixel row)."""
        ys = [p[1] for p in pts]
        n = len(pts)
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            row = [0.0] * (self.w + 1)
            for s in range(sub):
                sy = y + (s + 0.5) / sub
                xs = []
                for i in range(n):
                    (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                    if (ay <= sy < by) or (by <= sy < ay):
                        xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
                xs.sort()
                for a, b in zip(xs[0::2], xs[1::2]):
                    a, b = max(0.0, a), min(float(self.w), b)
                    for px in range(int(a), int(math.ceil(b))):
                        cov = min(b, px + 1) - max(a, px)
                        if cov > 0:
                            row[px] += cov / sub
            for x in range(self.w):
                if row[x] > 0:
                    self._add(x, y, min(1.0, row[x]))
        return self

    def ellipse(self, cx, cy, rx, ry, rot=0.0):
        ca, sa = math.cos(rot), math.sin(rot)
        r = max(rx, ry)
        for y in range(max(0, int(cy - r - 1)), min(self.h, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(self.w, int(cx + r + 2))):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                u, v = dx * ca + dy * sa, -dx * sa + dy * ca
                d = math.sqrt((u / rx) ** 2 + (v / ry) ** 2)
                c = clamp((1.0 - d) * min(rx, ry) + 0.5)
                if c > 0:
                    self._add(x, y, c)
        return self

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def line(self, x0, y0, x1, y1, w0, w1=None):
        """A stroke from (x0,y0) to (x1,y1), width w0 tapering to w1."""
        w1 = w0 if w1 is None else w1
        pad = max(w0, w1) / 2 + 1
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy or 1e-9
        for y in range(max(0, int(min(y0, y1) - pad)), min(self.h, int(max(y0, y1) + pad) + 1)):
            for x in range(max(0, int(min(x0, x1) - pad)), min(self.w, int(max(x0, x1) + pad) + 1)):
                px, py = x + 0.5, y + 0.5
                t = clamp(((px - x0) * dx + (py - y0) * dy) / ll)
                d = math.hypot(px - x0 - t * dx, py - y0 - t * dy)
                c = clamp((w0 + (w1 - w0) * t) / 2 - d + 0.5)
                if c > 0:
                    self._add(x, y, c)
        return self

    def curve(self, pts, w0, w1, steps=24):
        """A quadratic Bezier stroke through control points (p0, p1, p2)."""
        (ax, ay), (bx, by), (cx, cy) = pts
        prev = (ax, ay)
        for i in range(1, steps + 1):
            t = i / steps
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * bx + t * t * cx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * by + t * t * cy
            wa = w0 + (w1 - w0) * (i - 1) / steps
            wb = w0 + (w1 - w0) * i / steps
            self.line(prev[0], prev[1], x, y, wa, wb)
            prev = (x, y)
        return self

    def cells(self, cells, x0, y0, scale):
        for cx, cy in cells:
            self.rect(x0 + cx * scale, y0 + cy * scale, x0 + (cx + 1) * scale, y0 + (cy + 1) * scale)
        return self

    def blurred(self, radius, passes=3):
        """Approximate Gaussian blur: repeated box blurs."""
        w, h = self.w, self.h
        v = self.v[:]
        k = 2 * radius + 1
        for _ in range(passes):
            out = [0.0] * (w * h)
            for y in range(h):
                base = y * w
                acc = sum(v[base + min(w - 1, max(0, i))] for i in range(-radius, radius + 1))
                for x in range(w):
                    out[base + x] = acc / k
                    acc += v[base + min(w - 1, x + radius + 1)] - v[base + max(0, x - radius)]
            v2 = [0.0] * (w * h)
            for x in range(w):
                acc = sum(out[min(h - 1, max(0, i)) * w + x] for i in range(-radius, radius + 1))
                for y in range(h):
                    v2[y * w + x] = acc / k
                    acc += out[min(h - 1, y + radius + 1) * w + x] - out[max(0, y - radius) * w + x]
            v = v2
        m = Mask(w, h)
        m.v = v
        return m

    def grown(self, r):
        """Binary dilation by a disc of radius r."""
        m = Mask(self.w, self.h)
        offs = [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
                if dx * dx + dy * dy <= r * r + r]
        for y in range(self.h):
            for x in range(self.w):
                if self.v[y * self.w + x] > 0.5:
                    for dx, dy in offs:
                        xx, yy = x + dx, y + dy
                        if 0 <= xx < self.w and 0 <= yy < self.h:
                            m.v[yy * self.w + xx] = 1.0
        return m


class Canvas:
    def __init__(self, w, h, color=BLACK):
        self.w, self.h = w, h
        self.px = [tuple(float(c) for c in color)] * (w * h)

    def shade(self, fn):
        """Set every pixel to fn(x, y)."""
        w = self.w
        self.px = [fn(i % w, i // w) for i in range(w * self.h)]

    def paint(self, mask, color, alpha=1.0):
        """Blend colour (a tuple or fn(x, y)) through the mask."""
        w = self.w
        for i, c in enumerate(mask.v):
            if c > 0.0:
                a = c * alpha
                col = color(i % w, i // w) if callable(color) else color
                p = self.px[i]
                self.px[i] = (p[0] + (col[0] - p[0]) * a, p[1] + (col[1] - p[1]) * a,
                              p[2] + (col[2] - p[2]) * a)

    def glow(self, mask, color, strength=1.0):
        """Add light of the given colour through the mask."""
        for i, c in enumerate(mask.v):
            if c > 0.003:
                p = self.px[i]
                a = c * strength
                self.px[i] = (p[0] + color[0] * a, p[1] + color[1] * a, p[2] + color[2] * a)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def put(self, x, y, color, a=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            p = self.px[y * self.w + x]
            self.px[y * self.w + x] = mix(p, color, a)

    def rows(self):
        out = []
        for y in range(self.h):
            out.append([tuple(int(clamp(round(c), 0, 255)) for c in self.px[y * self.w + x])
                        for x in range(self.w)])
        return out


# ---------------------------------------------------------------------------
# Lettering on pictures
# ---------------------------------------------------------------------------

def pixel_text(cv, text, cx, top, scale, color, shadow=(0, 0, 0), font=SMALL):
    """Blocky text centred at cx, with a one-cell drop shadow."""
    x0 = cx - text_width(font, text) * scale // 2
    cells = text_cells(font, text)
    if shadow is not None:
        sh = Mask(cv.w, cv.h).cells(cells, x0 + max(1, scale // 2), top + max(1, scale // 2), scale)
        cv.paint(sh, shadow, 0.85)
    cv.paint(Mask(cv.w, cv.h).cells(cells, x0, top, scale), color)


def drips(letters, seed, scale, max_len):
    """Blood running down from the lower edges of the letters."""
    w, h = letters.w, letters.h
    m = Mask(w, h)
    x = 0
    while x < w:
        bottom = None
        for y in range(h - 1):
            if letters.get(x, y) > 0.5 and letters.get(x, y + 1) < 0.5 and \
               letters.get(x + 1, y) > 0.5 and letters.get(x - 1, y) > 0.5:
                bottom = y
        r = hash01(x, 7, seed)
        if bottom is not None and r < 0.22:
            width = 1.5 + hash01(x, 3, seed) * scale * 0.45
            length = 2 + hash01(x, 5, seed) ** 1.6 * max_len
            cx = x + 0.5
            m.line(cx, bottom, cx, bottom + length, width, width * 0.7)
            m.circle(cx, bottom + length, width * 0.6 + 0.5)
            x += int(width) + 3
        x += 1
    return m


def title_mask(cv, text, cx, top, scale):
    x0 = cx - text_width(TITLE, text, gap=2) * scale // 2
    return Mask(cv.w, cv.h).cells(text_cells(TITLE, text, gap=2), x0, top, scale)


def bloody_title(cv, text, cx, top, scale, seed, drip_len):
    """Big dripping red lettering with a dark rim, bevel and red glow."""
    letters = title_mask(cv, text, cx, top, scale)
    wet = letters.copy().union(drips(letters, seed, scale, drip_len))
    cv.glow(wet.blurred(max(3, scale)), (140, 0, 0), 0.9)
    cv.paint(wet.grown(max(1, scale // 4)), (12, 0, 0))
    height = wet.blurred(max(1, scale // 3), passes=2)
    grain = ValueNoise(cv.w, cv.h, 6, 3, seed)
    bottom = top + 13 * scale

    def color(x, y):
        t = clamp((y - top) / (bottom - top))
        base = ramp([(0, (255, 70, 45)), (0.35, (215, 10, 8)), (0.8, (140, 0, 0)),
                     (1.2, (95, 0, 0))], t)
        lx = height.get(x - 1, y - 1) - height.get(x + 1, y + 1)
        light = 1.0 + clamp(-lx * 2.2, -0.55, 0.6)
        g = 0.85 + 0.3 * grain(x, y)
        return tuple(c * light * g for c in base)

    cv.paint(wet, color)
    # a glint on the upper left of each stroke
    for i, c in enumerate(letters.v):
        x, y = i % cv.w, i // cv.w
        if c > 0.5 and letters.get(x - 1, y) < 0.5 and letters.get(x, y - 1) < 0.5:
            cv.put(x, y, (255, 170, 140), 0.8)
    return wet


# ===========================================================================
# The pictures
# ===========================================================================

def graveyard_ground(x):
    return 252 + 4 * math.sin(x * 0.021 + 1.2) + 2.5 * math.sin(x * 0.063)


def dead_tree(m, x, y, angle, length, width, depth, seed):
    """Recursive gnarled branches."""
    if depth == 0 or length < 2:
        return
    bend = (hash01(depth, int(x * 7), seed) - 0.5) * 0.5
    x1 = x + math.cos(angle + bend) * length
    y1 = y - math.sin(angle + bend) * length
    m.line(x, y, x1, y1, width, width * 0.7)
    n = 2 if hash01(int(x), int(y), seed) < 0.7 else 3
    for k in range(n):
        spread = (k - (n - 1) / 2) * (0.55 + 0.3 * hash01(k, depth, seed))
        dead_tree(m, x1, y1, angle + spread + bend * 0.5,
                  length * (0.62 + 0.2 * hash01(k, int(y1), seed)), width * 0.68,
                  depth - 1, seed + k + 1)


def tombstones(m, specs):
    for kind, x, w, hgt in specs:
        base = graveyard_ground(x) + 4
        if kind == "stone":
            m.rect(x - w / 2, base - hgt + w / 2, x + w / 2, base)
            m.ellipse(x, base - hgt + w / 2, w / 2, w / 2)
        elif kind == "cross":
            t = max(2, w // 3)
            m.rect(x - t / 2, base - hgt, x + t / 2, base)
            m.rect(x - w / 2, base - hgt * 0.72, x + w / 2, base - hgt * 0.72 + t)
        elif kind == "celtic":
            t = max(2, w // 3)
            m.rect(x - t / 2, base - hgt, x + t / 2, base)
            m.rect(x - w / 2, base - hgt * 0.75, x + w / 2, base - hgt * 0.75 + t)
            ring = Mask(m.w, m.h).circle(x, base - hgt * 0.72, w * 0.32)
            hole = Mask(m.w, m.h).circle(x, base - hgt * 0.72, w * 0.32 - 1.6)
            m.union(ring.cut(hole))
        elif kind == "angel":
            m.rect(x - w / 2, base - hgt * 0.45, x + w / 2, base)
            m.ellipse(x, base - hgt * 0.75, w * 0.22, hgt * 0.3)
            m.circle(x, base - hgt * 1.02, w * 0.16)
            m.poly([(x - 1, base - hgt * 0.85), (x - w * 0.9, base - hgt * 1.05),
                    (x - w * 0.6, base - hgt * 0.6)])
            m.poly([(x + 1, base - hgt * 0.85), (x + w * 0.9, base - hgt * 1.05),
                    (x + w * 0.6, base - hgt * 0.6)])


def lancet(m, x, y, w, h):
    """A pointed gothic window opening, top at y."""
    m.rect(x - w / 2, y + w * 0.8, x + w / 2, y + h)
    m.poly([(x - w / 2, y + w * 0.8), (x, y), (x + w / 2, y + w * 0.8)])


def spire(m, x, base, w, apex):
    m.poly([(x - w / 2, base), (x, apex), (x + w / 2, base)])
    m.rect(x - 0.7, apex - 6, x + 0.7, apex)           # finial
    m.rect(x - 2.5, apex - 4.5, x + 2.5, apex - 3.3)


def cathedral(m, cx, ground):
    # nave and its roof
    m.rect(cx - 62, ground - 68, cx + 62, ground)
    m.poly([(cx - 66, ground - 66), (cx, ground - 98), (cx + 66, ground - 66)])
    # crossing tower with the great spire
    m.rect(cx - 11, ground - 104, cx + 11, ground - 60)
    spire(m, cx, ground - 102, 22, ground - 130)
    for dx in (-11, 11):
        spire(m, cx + dx, ground - 100, 5, ground - 112)
    # west towers
    for tx in (cx - 76, cx + 76):
        m.rect(tx - 15, ground - 94, tx + 15, ground)
        spire(m, tx, ground - 92, 30, ground - 122)
        for dx in (-15, 15):
            spire(m, tx + dx, ground - 90, 6, ground - 106)
    # flying buttresses and pinnacles along the nave
    for bx in (cx - 44, cx - 22, cx + 22, cx + 44):
        m.rect(bx - 2.5, ground - 80, bx + 2.5, ground - 60)
        spire(m, bx, ground - 80, 5, ground - 92)


def cathedral_windows(m, cx, ground):
    m.circle(cx, ground - 44, 12)                       # rose window
    for tx in (cx - 76, cx + 76):
        lancet(m, tx, ground - 84, 7, 24)
        lancet(m, tx, ground - 48, 9, 30)
    for wx in (cx - 50, cx - 33, cx + 33, cx + 50):
        lancet(m, wx, ground - 58, 6, 22)
    lancet(m, cx, ground - 96, 5, 18)
    lancet(m, cx, ground - 26, 14, 26)                  # the door


def rose_tracery(m, cx, cy, r):
    for k in range(8):
        a = k * math.pi / 4
        m.line(cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r, 1.3)
    m.circle(cx, cy, 2.4)


def night_sky(w, h, seed, horizon):
    clouds = ValueNoise(w, h, 70, 5, seed)

    def fn(x, y):
        t = clamp(y / horizon)
        base = ramp([(0, (6, 0, 5)), (0.35, (18, 2, 9)), (0.6, (48, 4, 12)), (0.85, (96, 10, 14)),
                     (1.0, (122, 14, 14))], t)
        c = clouds(x * 0.7, y * 1.8)
        wisp = clamp((c - 0.5) * 3.2)
        return mix(base, (base[0] * 2.2 + 14, base[1] * 1.6 + 3, base[2] * 1.6 + 4), wisp * 0.8)
    return fn


def stars(cv, seed, ymax, avoid):
    for y in range(ymax):
        for x in range(cv.w):
            r = hash01(x, y, seed)
            if r > 0.9965 and all(math.hypot(x - ax, y - ay) > ar for ax, ay, ar in avoid):
                b = (r - 0.9965) / 0.0035
                cv.put(x, y, (200, 170, 170), 0.25 + 0.6 * b * (1 - y / ymax))


def dark_ground(cv, top, seed, mist_color=(60, 6, 8)):
    """The calm lower part that the menu buttons stand on."""
    fog = ValueNoise(cv.w, cv.h, 40, 4, seed)
    for y in range(int(top) - 10, cv.h):
        for x in range(cv.w):
            if y < graveyard_ground(x):
                continue
            depth = y - graveyard_ground(x)
            mist = clamp(1 - depth / 34) * (0.25 + 0.5 * fog(x * 1.4, y * 3))
            base = (5 + 3 * fog(x, y * 2), 0, 1)
            cv.px[y * cv.w + x] = mix(base, mist_color, mist * 0.55)


def cover1():
    w, h = 360, 425
    cv = Canvas(w, h)
    cv.shade(night_sky(w, h, 11, 255))
    moon = (270, 138, 36)
    stars(cv, 5, 240, [(moon[0], moon[1], moon[2] + 14)])
    # moon and its halo
    halo = Mask(w, h).circle(moon[0], moon[1], moon[2] + 4).blurred(16)
    cv.glow(halo, (120, 40, 30), 0.8)
    craters = ValueNoise(w, h, 9, 3, 23)
    disc = Mask(w, h).circle(*moon)

    def moon_col(x, y):
        d = math.hypot(x - moon[0] + 8, y - moon[1] + 8) / (moon[2] * 1.6)
        c = craters(x, y)
        v = (0.95 - 0.35 * d) * (0.82 + 0.3 * c)
        return (240 * v, 205 * v, 190 * v)
    cv.paint(disc, moon_col)
    # thin red clouds across the moon
    streak = ValueNoise(w, h, 30, 3, 41)
    band = Mask(w, h)
    for y in range(100, 190):
        for x in range(200, 340):
            s = streak(x * 0.35, y * 2.2)
            v = clamp((s - 0.58) * 4) * clamp(1 - abs(y - 150) / 40)
            if v > 0:
                band.v[y * w + x] = v
    cv.paint(band, (40, 4, 8), 0.75)

    # cathedral: silhouette, then glowing windows
    ground = 250
    church = Mask(w, h)
    cathedral(church, 168, ground)
    cv.paint(church, lambda x, y: (10 + 6 * clamp((ground - y) / 150), 1, 3))
    # moonlight catching the edges that face the moon
    for i, c in enumerate(church.v):
        x, y = i % w, i // w
        if c > 0.5 and (church.get(x + 1, y) < 0.5 or church.get(x, y - 1) < 0.5):
            near = clamp(1 - math.hypot(x - moon[0], y - moon[1]) / 150)
            cv.put(x, y, (150, 60, 60), 0.15 + 0.6 * near)
    glass = Mask(w, h)
    cathedral_windows(glass, 168, ground)
    tracery = Mask(w, h)
    rose_tracery(tracery, 168, ground - 44, 12)
    glass.cut(tracery)
    cv.glow(glass.blurred(4), (150, 20, 0), 0.9)
    cv.paint(glass, lambda x, y: ramp([(0, (255, 150, 40)), (1, (200, 20, 0))],
                                      hash01(x // 2, y // 3, 3) * 0.6 + 0.4 * ((y % 7) / 7)))

    # the ground, the graveyard and a dead tree
    land = Mask(w, h)
    land.poly([(0, h)] + [(x, graveyard_ground(x)) for x in range(0, w + 1, 4)] + [(w, h)])
    tombstones(land, [
        ("stone", 78, 12, 20), ("cross", 100, 12, 26), ("stone", 118, 9, 14),
        ("celtic", 228, 16, 32), ("stone", 252, 11, 17), ("cross", 276, 10, 22),
        ("angel", 318, 16, 34), ("stone", 344, 10, 15), ("cross", 20, 10, 18),
        ("stone", 150, 8, 11), ("stone", 192, 8, 12),
    ])
    dead_tree(land, 44, graveyard_ground(44) + 2, math.pi / 2 + 0.08, 34, 7, 6, 17)
    cv.paint(land, (5, 0, 1))
    dark_ground(cv, 250, 29)

    # lettering
    bloody_title(cv, "VOXT", w // 2, 10, 5, seed=3, drip_len=16)
    pixel_text(cv, "EPISODE 1: MORROWGRAVE", w // 2, 97, 2, (222, 196, 180))
    return cv


def cloud_strand(cv, y0, amp, seed):
    """A thin ragged cloud across the sky, dark with a lit underside."""
    n = ValueNoise(cv.w, 8, 40, 3, seed)
    body, lit = Mask(cv.w, cv.h), Mask(cv.w, cv.h)
    for x in range(cv.w):
        t = clamp((n(x, 0) - 0.35) * 2.2) * amp
        if t > 0.3:
            y = y0 + 3 * math.sin(x * 0.02 + seed)
            body.rect(x, y - t / 2, x + 1, y + t / 2)
            lit.rect(x, y + t / 2, x + 1, y + t / 2 + 1)
    cv.paint(lit.blurred(1, passes=1), (255, 110, 50), 0.5)
    cv.paint(body.blurred(1, passes=1), (45, 0, 6), 0.85)


def cover2():
    w, h = 360, 425
    cv = Canvas(w, h)
    horizon = 232
    sun = (180, horizon + 4, 86)
    clouds = ValueNoise(w, h, 60, 5, 57)

    def sky(x, y):
        t = clamp(y / horizon)
        d = math.hypot(x - sun[0], (y - sun[1]) * 1.3)
        base = ramp([(0, (8, 0, 4)), (0.35, (40, 0, 6)), (0.7, (130, 8, 6)), (1.0, (225, 50, 14))], t)
        glow = clamp(1 - d / 260) ** 2
        base = mix(base, (255, 90, 30), glow * 0.55)
        # rays
        ang = math.atan2(sun[1] - y, x - sun[0])
        ray = 0.5 + 0.5 * math.cos(ang * 22)
        base = tuple(c * (1 + 0.14 * ray * clamp(1 - d / 320)) for c in base)
        # long cloud bars lit from below
        c = clouds(x * 0.45, y * 2.6)
        bar = clamp((c - 0.55) * 4.0) * clamp(t * 1.3)
        lit = (255, 120, 60) if y > 60 else (120, 20, 20)
        dark = (30, 0, 4)
        base = mix(base, dark, bar * 0.85)
        edge = clamp((c - 0.5) * 10) * (1 - clamp((c - 0.6) * 10))
        base = mix(base, lit, edge * 0.35 * t)
        return base
    cv.shade(sky)
    # the sun
    disc = Mask(w, h).circle(*sun)
    cv.glow(disc.blurred(14), (150, 40, 10), 0.8)
    cv.paint(disc, lambda x, y: ramp([(0, (255, 230, 170)), (0.6, (255, 140, 60)), (1, (240, 50, 20))],
                                     math.hypot(x - sun[0], y - sun[1]) / sun[2]))
    for k, (yy, amp) in enumerate([(178, 3), (196, 4), (212, 2.5)]):
        cloud_strand(cv, yy, amp, 60 + k)

    # hills with a ruined chapel, a gallows tree and crosses
    hills = Mask(w, h)
    far = [(x, horizon - 6 - 10 * math.sin(x * 0.012 + 2.0) - 4 * math.sin(x * 0.05)) for x in range(0, w + 1, 4)]
    hills.poly([(0, h)] + far + [(w, h)])
    cv.paint(hills, (40, 2, 4))
    near = Mask(w, h)
    near_y = lambda x: horizon + 10 + 18 * math.sin((x - 40) * 0.009) - 14 * math.exp(-((x - 300) / 50) ** 2)
    near.poly([(0, h)] + [(x, near_y(x)) for x in range(0, w + 1, 4)] + [(w, h)])
    # ruined chapel on the right hill
    base = near_y(300) + 2
    near.rect(280, base - 30, 322, base)
    near.poly([(278, base - 30), (301, base - 50), (324, base - 30)])
    near.rect(306, base - 62, 318, base - 30)
    spire(near, 312, base - 62, 12, base - 82)
    hole = Mask(w, h)
    lancet(hole, 292, base - 26, 6, 18)
    lancet(hole, 312, base - 56, 4, 12)
    hole.poly([(282, base - 34), (290, base - 44), (296, base - 30)])   # broken roof
    near.cut(hole)
    # a crooked cross and gravestones on the left
    near.line(52, near_y(52) + 2, 50, near_y(52) - 40, 4)
    near.line(38, near_y(52) - 28, 64, near_y(52) - 31, 4)
    for gx, gh in ((90, 10), (104, 14), (120, 9), (140, 12)):
        gy = near_y(gx) + 3
        near.rect(gx - 3, gy - gh + 3, gx + 3, gy)
        near.circle(gx, gy - gh + 3, 3)
    dead_tree(near, 215, near_y(215) + 2, math.pi / 2 - 0.15, 26, 5, 6, 71)
    cv.paint(near, (6, 0, 1))
    # crows
    for bx, by, s in ((96, 150, 5), (112, 141, 4), (250, 128, 6), (268, 138, 4), (232, 112, 3)):
        crow = Mask(w, h)
        crow.curve([(bx - s, by - s * 0.4), (bx - s * 0.4, by - s * 0.5), (bx, by)], 1.4, 1.0, 8)
        crow.curve([(bx, by), (bx + s * 0.4, by - s * 0.5), (bx + s, by - s * 0.4)], 1.0, 1.4, 8)
        cv.paint(crow, (10, 0, 2))

    # the land that the menu buttons sit on: black with a faint red mist
    fog = ValueNoise(w, h, 40, 4, 91)
    for y in range(h):
        for x in range(w):
            ny = near_y(x)
            if y >= ny:
                depth = y - ny
                mist = clamp(1 - depth / 40) * (0.2 + 0.6 * fog(x * 1.2, y * 3))
                cv.px[y * w + x] = mix((4 + 3 * fog(x, y * 2), 0, 1), (70, 8, 6), mist * 0.5)

    # lettering: "INSTALLED" banner above the dark title
    pixel_text(cv, "INSTALLED", w // 2, 20, 3, (255, 40, 30), shadow=(30, 0, 0))
    pixel_text(cv, "EPISODE 1: MORROWGRAVE", w // 2, 52, 1, (230, 190, 170))
    # the title as a black silhouette, its edges lit by the sun below it
    letters = title_mask(cv, "VOXT", w // 2, 86, 5)
    cv.glow(letters.blurred(6), (120, 10, 0), 0.9)
    cv.paint(letters, lambda x, y: (8 + 14 * clamp((y - 86) / 65), 0, 1))
    for i, c in enumerate(letters.v):
        x, y = i % w, i // w
        if c > 0.5:
            if letters.get(x, y + 1) < 0.5 or letters.get(x, y + 2) < 0.5:
                cv.put(x, y, (255, 150, 70), 0.95)
            elif letters.get(x - 1, y) < 0.5 or letters.get(x + 1, y) < 0.5:
                cv.put(x, y, (230, 50, 20), 0.55 + 0.4 * clamp((y - 86) / 65))
            elif letters.get(x, y - 1) < 0.5:
                cv.put(x, y, (140, 20, 10), 0.6)
    return cv


def demon(m_body, m_wing, m_bone, cx, top, span, scale=1.0):
    """A winged demon, facing us, wings spread; fills three masks."""
    s = scale

    def P(x, y):
        return (cx + x * s, top + y * s)
    # body
    m_body.ellipse(*P(0, 20), 9 * s, 11 * s)                     # head
    m_body.poly([P(-6, 26), P(6, 26), P(3, 34), P(-3, 34)])       # jaw
    for side in (-1, 1):
        m_body.curve([P(5 * side, 13), P(17 * side, 8), P(15 * side, -5)], 5 * s, 1 * s, 16)  # horns
        m_body.poly([P(8 * side, 18), P(15 * side, 14), P(9 * side, 23)])                   # ears
    m_body.poly([P(-22, 40), P(22, 40), P(14, 62), P(9, 72), P(-9, 72), P(-14, 62)])      # torso
    m_body.ellipse(*P(0, 38), 16 * s, 6 * s)
    for side in (-1, 1):
        m_body.line(*P(19 * side, 42), *P(27 * side, 58), 8 * s, 6 * s)    # upper arm
        m_body.line(*P(27 * side, 58), *P(22 * side, 72), 6 * s, 5 * s)    # fore arm
        for f in (-1, 0, 1):
            m_body.line(*P(22 * side, 72), *P((22 + 3 * f) * side, 78), 2 * s, 0.6 * s)  # claws
        m_body.line(*P(8 * side, 70), *P(12 * side, 80), 8 * s, 6 * s)     # thigh
    m_body.curve([P(6, 70), P(40, 86), P(44, 64)], 3.5 * s, 1.2 * s, 20)   # tail
    m_body.poly([P(44, 57), P(48, 66), P(44, 64), P(40, 66)])            # its barb
    # wings
    for side in (-1, 1):
        sh = (14, 38)
        elbow = (span * 0.42, 14)
        wrist = (span * 0.72, 2)
        tips = [(span * 1.0, 18), (span * 0.95, 40), (span * 0.78, 58), (span * 0.55, 66), (24, 60)]
        pts = [P(sh[0] * side, sh[1]), P(elbow[0] * side, elbow[1]), P(wrist[0] * side, wrist[1])]
        prev = wrist
        for tip in tips:
            # scalloped edge: each stretch of membrane sags toward the body
            mx, my = (prev[0] + tip[0]) / 2, (prev[1] + tip[1]) / 2
            pull = 0.22
            ctrl = (mx + (sh[0] - mx) * pull, my + (sh[1] - my) * pull)
            for k in range(1, 7):
                t = k / 6
                x = (1 - t) ** 2 * prev[0] + 2 * (1 - t) * t * ctrl[0] + t * t * tip[0]
                y = (1 - t) ** 2 * prev[1] + 2 * (1 - t) * t * ctrl[1] + t * t * tip[1]
                pts.append(P(x * side, y))
            prev = tip
        m_wing.poly(pts)
        m_bone.line(*P(sh[0] * side, sh[1]), *P(elbow[0] * side, elbow[1]), 4 * s, 3 * s)
        m_bone.line(*P(elbow[0] * side, elbow[1]), *P(wrist[0] * side, wrist[1]), 3 * s, 2.4 * s)
        m_bone.curve([P(wrist[0] * side, wrist[1]), P((wrist[0] + 4) * side, wrist[1] - 6),
                      P((wrist[0] + 1) * side, wrist[1] - 9)], 2.2 * s, 0.5 * s, 6)  # thumb claw
        for tip in tips[:-1]:
            m_bone.line(*P(wrist[0] * side, wrist[1]), *P(tip[0] * side, tip[1]), 1.8 * s, 0.8 * s)


def install_art():
    w, h = 237, 136
    cv = Canvas(w, h)
    body, wing, bone = Mask(w, h), Mask(w, h), Mask(w, h)
    demon(body, wing, bone, w / 2, 8, 112, 1.0)
    aura = Mask(w, h).union(body).union(wing).blurred(6)
    cv.glow(aura, (90, 0, 0), 0.8)
    membrane = ValueNoise(w, h, 8, 3, 5)
    cv.paint(wing, lambda x, y: (70 + 60 * membrane(x, y) * clamp(1 - y / 90), 4, 6), 0.95)
    cv.paint(bone, (150, 30, 24))
    height = body.blurred(2, passes=2)

    def skin(x, y):
        lx = height.get(x - 1, y - 1) - height.get(x + 1, y + 1)
        v = clamp(0.7 + lx * 3.5, 0.2, 1.3)
        return (165 * v, 28 * v, 20 * v)
    cv.paint(body, skin)
    # glowing eyes and mouth
    for side in (-1, 1):
        ex = w / 2 + 4 * side
        # slanted, the inner corners lower: an angry look
        eye = Mask(w, h).poly([(ex + 3 * side, 24), (ex - 2.5 * side, 26), (ex - 1 * side, 28),
                               (ex + 2 * side, 27)])
        cv.glow(eye.blurred(2), (255, 160, 0), 1.2)
        cv.paint(eye, (255, 240, 120))
    mouth = Mask(w, h).poly([(w / 2 - 5, 32), (w / 2 + 5, 32), (w / 2 + 3, 34.5), (w / 2 - 3, 34.5)])
    cv.glow(mouth.blurred(1), (200, 60, 0), 0.8)
    cv.paint(mouth, (40, 0, 0))
    for fx in (-3, 3):
        cv.put(int(w / 2 + fx), 32, (255, 230, 200))
        cv.put(int(w / 2 + fx), 33, (230, 200, 170), 0.7)
    # lettering below the demon, with blood dripping from it
    bloody_title(cv, "VOXT", w // 2, 88, 3, seed=9, drip_len=9)
    return cv


def horn(m, base, ctrl, tip, w0):
    m.curve([base, ctrl, tip], w0, 1.5, 40)


def skull(cv, cx, cy, seed):
    """A horned demon skull with glowing eyes."""
    w, h = cv.w, cv.h
    bone = Mask(w, h)
    bone.ellipse(cx, cy - 40, 92, 96)                      # cranium
    bone.ellipse(cx, cy + 25, 78, 58)                      # cheeks
    bone.poly([(cx - 88, cy - 10), (cx - 98, cy + 20), (cx - 64, cy + 40),
               (cx + 64, cy + 40), (cx + 98, cy + 20), (cx + 88, cy - 10)])  # cheekbones
    bone.poly([(cx - 52, cy + 60), (cx + 52, cy + 60), (cx + 42, cy + 112),
               (cx - 42, cy + 112)])                       # upper jaw, teeth band
    holes = Mask(w, h)
    for side in (-1, 1):
        ex = cx + side * 40
        holes.poly([(ex - side * 32, cy - 10), (ex + side * 30, cy - 24), (ex + side * 28, cy + 16),
                    (ex, cy + 28), (ex - side * 26, cy + 14)])  # slanted sockets
    holes.poly([(cx, cy + 28), (cx - 13, cy + 56), (cx - 3, cy + 60), (cx, cy + 54),
                (cx + 3, cy + 60), (cx + 13, cy + 56)])    # nose
    holes.rect(cx - 46, cy + 83, cx + 46, cy + 87)         # bite line
    for k in range(-5, 5):
        tx = cx + k * 10 + 5
        holes.poly([(tx - 1.2, cy + 70), (tx + 1.2, cy + 70), (tx + 3, cy + 84), (tx - 3, cy + 84)])
        holes.poly([(tx - 3, cy + 86), (tx + 3, cy + 86), (tx + 1.2, cy + 102), (tx - 1.2, cy + 102)])
    crack = Mask(w, h)
    pts = [(cx + 22, cy - 136), (cx + 30, cy - 118), (cx + 22, cy - 104), (cx + 36, cy - 86),
           (cx + 30, cy - 70)]
    for a, b in zip(pts, pts[1:]):
        crack.line(*a, *b, 2.2, 1.4)
    bone.cut(holes)
    horns = Mask(w, h)
    for side in (-1, 1):
        horn(horns, (cx + side * 70, cy - 90), (cx + side * 190, cy - 100), (cx + side * 200, cy - 188), 34)
    fangs = Mask(w, h)
    for side in (-1, 1):
        fangs.poly([(cx + side * 26, cy + 86), (cx + side * 36, cy + 86), (cx + side * 30, cy + 122)])
        fangs.poly([(cx + side * 45, cy + 80), (cx + side * 54, cy + 74), (cx + side * 52, cy + 106)])

    solid = Mask(w, h).union(bone).union(horns).union(fangs)
    cv.paint(solid.grown(3).blurred(2), (0, 0, 0), 0.8)
    height = Mask(w, h).union(bone).union(fangs).blurred(7, passes=2)
    hh = horns.blurred(4, passes=2)
    grain = ValueNoise(w, h, 5, 3, seed)

    def shade(hm, base, fire=(255, 60, 10), sphere=None):
        def fn(x, y):
            gx = hm.get(x + 2, y) - hm.get(x - 2, y)
            gy = hm.get(x, y + 2) - hm.get(x, y - 2)
            lam = clamp(0.55 - 2.6 * (gx * 0.6 + gy * 0.8) + 0.25 * hm.get(x, y), 0.08, 1.2)
            if sphere:
                d = math.hypot(x - sphere[0], y - sphere[1]) / sphere[2]
                lam *= 1.2 - 0.8 * clamp(d) ** 2
            under = clamp(2.4 * gy + (y - cy - 40) / 160)  # faces turned to the fire below
            g = 0.8 + 0.35 * grain(x, y)
            col = tuple(c * lam * g for c in base)
            return tuple(col[i] + fire[i] * under * 0.7 for i in range(3))
        return fn
    rings = lambda x, y: 1.0 if int(math.hypot(x - cx, y - cy) / 7) % 2 else 0.78
    hs = shade(hh, (120, 70, 55))
    cv.paint(horns, lambda x, y: tuple(c * rings(x, y) for c in hs(x, y)))
    cv.paint(bone, shade(height, (226, 198, 158), sphere=(cx - 30, cy - 85, 165)))
    cv.paint(fangs, shade(height, (240, 220, 190)))
    cv.paint(crack, (30, 8, 4), 0.9)
    # eyes: embers in the sockets
    for side in (-1, 1):
        e = Mask(w, h).ellipse(cx + side * 38, cy + 4, 9, 6)
        cv.glow(e.blurred(10), (255, 40, 0), 1.1)
        cv.glow(e.blurred(3), (255, 140, 30), 1.2)
        cv.paint(Mask(w, h).ellipse(cx + side * 38, cy + 4, 4, 2.6), (255, 250, 190))
    return solid


def tower(m, x, w, ground, top):
    """A slim gothic tower with a spire and pinnacles."""
    m.rect(x - w / 2, top, x + w / 2, ground)
    spire(m, x, top + 2, w, top - w * 2.2)
    for dx in (-w / 2, w / 2):
        spire(m, x + dx, top + 2, w * 0.25, top - w * 0.7)


def title_picture():
    w, h = 640, 480
    cv = Canvas(w, h)
    smoke = ValueNoise(w, h, 90, 5, 13)
    flame = ValueNoise(w, h, 26, 4, 17)

    def hell(x, y):
        t = y / h
        base = ramp([(0, (10, 0, 2)), (0.45, (50, 2, 4)), (0.8, (140, 16, 4)), (1.0, (230, 70, 10))], t)
        s = smoke(x * 0.8, y * 1.3 - 40)
        base = mix(base, (base[0] * 0.35, 0, base[2] * 0.5), clamp((s - 0.45) * 2.5) * 0.8)
        f = flame(x * 1.2, y * 0.6 + 200)
        fire = clamp((t - 0.62) * 3.0 + (f - 0.5) * 1.8)
        return mix(base, ramp([(0, (160, 20, 0)), (0.6, (255, 110, 10)), (1, (255, 220, 120))], fire), fire * 0.85)
    cv.shade(hell)

    # gothic towers at both sides
    towers = Mask(w, h)
    for x, tw, top in ((34, 44, 200), (98, 30, 270), (146, 22, 330),
                       (604, 44, 200), (540, 30, 270), (492, 22, 330)):
        tower(towers, x, tw, h, top)
    towers.rect(0, 380, 170, h)
    towers.rect(468, 380, w, h)
    cv.paint(towers, (12, 0, 2))
    panes = Mask(w, h)
    for x, top, n in ((34, 230, 4), (98, 300, 3), (604, 230, 4), (540, 300, 3)):
        for k in range(n):
            lancet(panes, x, top + k * 44, 8, 26)
    cv.glow(panes.blurred(5), (160, 30, 0), 0.8)
    cv.paint(panes, (255, 150, 40))

    skull(cv, 320, 268, seed=21)

    # title at the top, name of the episode at the bottom
    bloody_title(cv, "VOXT", 320, 18, 7, seed=5, drip_len=26)
    band = Mask(w, h).rect(0, 404, w, h).blurred(6)
    cv.paint(band, (0, 0, 0), 0.9)
    pixel_text(cv, "EPISODE 1", 320, 408, 2, (235, 205, 185))
    pixel_text(cv, "MORROWGRAVE", 320, 428, 4, (255, 30, 20), shadow=(40, 0, 0))
    return cv


def icon():
    """32 x 32: a dripping red V on a dark red disc, transparent around it."""
    w = h = 32
    cv = Canvas(w, h)
    disc = Mask(w, h).circle(16, 16, 15.6)
    cv.paint(disc, lambda x, y: ramp([(0, (70, 0, 0)), (1, (12, 0, 0))], math.hypot(x - 12, y - 10) / 20))
    ring = Mask(w, h).circle(16, 16, 15.6).cut(Mask(w, h).circle(16, 16, 14.3))
    cv.paint(ring, (170, 0, 0))
    v = Mask(w, h)
    v.poly([(3, 5), (12.5, 5), (12.5, 7.5), (11, 7.5), (16, 21), (21, 7.5), (19.5, 7.5),
            (19.5, 5), (29, 5), (29, 7.5), (27, 7.5), (18.5, 27), (13.5, 27), (5, 7.5), (3, 7.5)])
    v.line(16, 26, 16, 29, 2.4, 1.8)                     # a drop running off the point
    v.circle(16, 29.2, 1.5)
    cv.paint(v.grown(1).blurred(1), (0, 0, 0), 0.8)

    def vcol(x, y):
        return ramp([(0, (255, 80, 60)), (0.4, (230, 10, 10)), (1, (130, 0, 0))], y / 30)
    cv.paint(v, vcol)
    rows = cv.rows()
    shape = disc.copy().union(v)
    transparent = [[shape.get(x, y) < 0.5 for x in range(w)] for y in range(h)]
    palette = icon_palette()
    rows = [[BLACK if transparent[y][x] else nearest(rows[y][x], palette) for x in range(w)] for y in range(h)]
    return rows, transparent, palette


def icon_palette():
    """256 colours: the 16 VGA colours, then ramps of red, fire and grey."""
    pal = list(VGA16)
    pal += [(int(255 * k / 127), 0, 0) for k in range(128)]
    pal += [(255, int(200 * k / 47), int(140 * (k / 47) ** 2)) for k in range(48)]
    pal += [(int(255 * k / 63), int(30 * k / 63), int(25 * k / 63)) for k in range(64)]
    seen, out = set(), []
    for c in pal:
        if c not in seen:
            seen.add(c)
            out.append(c)
    k = 0
    while len(out) < 256:                      # fill with dim greys if ramps overlapped
        c = (k, k, k)
        if c not in seen:
            seen.add(c)
            out.append(c)
        k += 1
    return out[:256]


def nearest(c, palette):
    return min(palette, key=lambda p: (p[0] - c[0]) ** 2 * 2 + (p[1] - c[1]) ** 2 * 4 + (p[2] - c[2]) ** 2)


# ===========================================================================

FACES = [
    # name, text, width, height, ink, font, top row of capitals, format
    ("face_install", "Install", 33, 9, RED, SMALL, 1, bmp4),
    ("face_install_off", "Install", 33, 9, GREY, SMALL, 1, bmp4),
    ("face_readme", "View Readme", 77, 9, RED, SMALL, 1, bmp24),
    ("face_website", "Visit Website", 74, 9, RED, SMALL, 1, bmp24),
    ("face_quit", "Quit", 22, 10, RED, SMALL, 1, bmp4),
    ("face_agree", "I Agree", 39, 13, RED, LARGE, 1, bmp4),
    ("face_disagree", "I Disagree", 65, 13, RED, LARGE, 1, bmp4),
    ("face_browse", "Browse", 34, 9, RED, SMALL, 1, bmp4),
    ("face_back", "Back", 24, 9, RED, SMALL, 1, bmp4),
    ("face_back_off", "Back", 24, 9, GREY, SMALL, 1, bmp4),
    ("face_viewreadme", "View readme", 72, 9, RED, SMALL, 1, bmp4),
    ("face_finish", "Finish", 32, 9, RED, SMALL, 1, bmp4),
]


def write(name, data):
    with open(os.path.join(ASSETS, name), "wb") as f:
        f.write(data)
    print("wrote assets/%s (%d bytes)" % (name, len(data)))


def main():
    os.makedirs(ASSETS, exist_ok=True)
    for name, text, w, h, ink, font, top, fmt in FACES:
        write(name + ".bmp", fmt(face(text, w, h, ink, font, top)))
    rows, transparent, palette = icon()
    write("voxt.ico", ico8(rows, transparent, palette))
    write("install_art.bmp", bmp24(install_art().rows()))
    write("cover1.bmp", bmp24(cover1().rows()))
    write("cover2.bmp", bmp24(cover2().rows()))
    write("title.bmp", bmp24(title_picture().rows()))


if __name__ == "__main__":
    main()
