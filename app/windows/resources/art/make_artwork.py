#!/usr/bin/env python3
"""Draws Vantrel's bitmaps and application icon, the files in the folder of this script.

Everything is drawn procedurally with the standard library only: shapes are
filled at SCALE x the target size and box-filtered down for antialiasing;
small text and the 16x16 icon are placed as hand-made pixels.

The bytes depend on this script alone, the same with any Python 3 on any machine
with IEEE doubles: the drawing is plain double arithmetic in a fixed order (sine
and cosine are computed here rather than by the C library, sums are added left
to right), and the PNG in the icon is compressed here rather than by the zlib
library, whose output differs between its versions and forks.

Usage:
  make_artwork.py [DIR]          writes app.ico and the bitmaps into DIR, by default this folder
  make_artwork.py --check [DIR]  draws them in memory and compares them with DIR's, byte for
                                 byte, and the window colours they sit on with the main window
                                 layout's (app/MainWindowLayout.cpp); writes nothing
  make_artwork.py --preview DIR  writes only 4x nearest-neighbour PNG copies, for looking at
"""

import argparse
import bisect
import heapq
import math
import os
import re
import struct
import sys
import zlib

SCALE = 4

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
LAYOUT = os.path.join("app", "MainWindowLayout.cpp")

# ---------------------------------------------------------------- arithmetic
# Only +, -, *, / and sqrt, which IEEE 754 rounds the same everywhere, and exact operations
# (round, floor, ceil) reach the pixels. A colour often lands on a half between two byte values,
# where one unit in the last place decides the byte: so no sine or cosine of the C library, whose
# last bit varies between systems, and no sum(), which compensates its rounding since Python 3.12.

INV_PIO2 = 6.36619772367581382433e-01
PIO2_1, PIO2_1T = 1.57079632673412561417e+00, 6.07710050650619224932e-11
PIO2_2, PIO2_2T = 6.07710050630396597660e-11, 2.02226624879595063154e-21
PIO2_3, PIO2_3T = 2.02226624871116645580e-21, 8.47842766036889956997e-32


def _exponent(x):
    return (struct.unpack("<Q", struct.pack("<d", x))[0] >> 52) & 0x7FF


def _quarter_turns(x):
    """n, y0, y1 with x = n * pi/2 + y0 + y1 and |y0| about pi/4 at most (fdlibm's reduction
    for moderate x, pi/2 in three parts of 33 bits)."""
    fn = float(round(x * INV_PIO2))
    r = x - fn * PIO2_1
    w = fn * PIO2_1T
    y0 = r - w
    j = _exponent(x)
    if j - _exponent(y0) > 16:
        t = r
        w = fn * PIO2_2
        r = t - w
        w = fn * PIO2_2T - ((t - r) - w)
        y0 = r - w
        if j - _exponent(y0) > 49:
            t = r
            w = fn * PIO2_3
            r = t - w
            w = fn * PIO2_3T - ((t - r) - w)
            y0 = r - w
    return int(fn), y0, (r - y0) - w


def _kernel_sin(x, y):
    z = x * x
    w = z * z
    r = (8.33333333332248946124e-03 + z * (-1.98412698298579493134e-04 + z * 2.75573137070700676789e-06)
         + z * w * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))
    v = z * x
    return x - ((z * (0.5 * y - v * r) - y) + v * 1.66666666666666324348e-01)


def _kernel_cos(x, y):
    z = x * x
    w = z * z
    r = (z * (4.16666666666666019037e-02 + z * (-1.38888888888741095749e-03 + z * 2.48015872894767294178e-05))
         + w * w * (-2.75573143513906633035e-07 + z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))
    hz = 0.5 * z
    w = 1.0 - hz
    return w + (((1.0 - w) - hz) + (z * r - x * y))


def sin(x):
    n, y0, y1 = _quarter_turns(x)
    return (_kernel_sin(y0, y1), _kernel_cos(y0, y1), -_kernel_sin(y0, y1), -_kernel_cos(y0, y1))[n & 3]


def cos(x):
    n, y0, y1 = _quarter_turns(x)
    return (_kernel_cos(y0, y1), -_kernel_sin(y0, y1), -_kernel_cos(y0, y1), _kernel_sin(y0, y1))[n & 3]


def length_of(dx, dy):
    return math.sqrt(dx * dx + dy * dy)


def ordered_sum(values):
    """The values added left to right, as sum() did up to Python 3.11."""
    total = 0.0
    for v in values:
        total += v
    return total

# ---------------------------------------------------------------- colours


def rgb(hex_text, alpha=1.0):
    v = int(hex_text.lstrip("#"), 16)
    return ((v >> 16) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


# The window's colours the pictures sit on: the header, the cards and the bars at their feet.
HEADER_BG = rgb("#1F1F1F")
CARD_BG = rgb("#282828")
FOOT_BG = rgb("#464646")
# Their names in the main window layout; --check fails when the layout's differ.
WINDOW_COLOURS = [("HeaderColour", HEADER_BG), ("CardColour", CARD_BG), ("BarColour", FOOT_BG)]
CLEAR = (0.0, 0.0, 0.0, 0.0)
WHITE = rgb("#FFFFFF")
TILE_TOP = rgb("#E2583A")
TILE_BOTTOM = rgb("#C23E1E")
TILE_EDGE = rgb("#9E3116")


def vertical_gradient(top_color, bottom_color, y0, y1):
    def color(_x, y):
        t = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return mix(top_color, bottom_color, t)
    return color

# ---------------------------------------------------------------- shapes
# A shape is a closed polygon: a list of (x, y) points in target pixels.


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def arc_points(cx, cy, rx, ry, a0, a1, steps=None):
    if steps is None:
        steps = max(8, int(abs(a1 - a0) * max(rx, ry) * 2))
    return [(cx + rx * cos(a0 + (a1 - a0) * i / steps),
             cy + ry * sin(a0 + (a1 - a0) * i / steps)) for i in range(steps + 1)]


def ellipse(cx, cy, rx, ry=None):
    return arc_points(cx, cy, rx, rx if ry is None else ry, 0, 2 * math.pi)[:-1]


def pie(cx, cy, r, a0, a1):
    return [(cx, cy)] + arc_points(cx, cy, r, r, a0, a1)


def rounded_rect(x0, y0, x1, y1, r):
    if r <= 0:
        return rect(x0, y0, x1, y1)
    h = math.pi / 2
    return (arc_points(x1 - r, y0 + r, r, r, -h, 0) + arc_points(x1 - r, y1 - r, r, r, 0, h)
            + arc_points(x0 + r, y1 - r, r, r, h, 2 * h)
            + arc_points(x0 + r, y0 + r, r, r, 2 * h, 3 * h))


def segment(p, q, width):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = length_of(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)]


def stroke(points, width, round_ends=True):
    """A polyline of the given width with round joins."""
    shapes = [segment(points[i], points[i + 1], width) for i in range(len(points) - 1)]
    joints = points if round_ends else points[1:-1]
    shapes += [ellipse(x, y, width / 2) for x, y in joints]
    return shapes


def bezier(p0, p1, p2, p3, steps=24):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def arrow_head(tip, direction, length, half_width):
    dx, dy = direction
    n = length_of(dx, dy)
    dx, dy = dx / n, dy / n
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    return [tip, (bx - dy * half_width, by + dx * half_width), (bx + dy * half_width, by - dx * half_width)]


def translate(shape, dx, dy):
    return [(x + dx, y + dy) for x, y in shape]

# ---------------------------------------------------------------- raster


class Image:
    """Straight-alpha RGBA pixels, each channel a float in 0..1."""

    def __init__(self, width, height, fill=CLEAR):
        self.width, self.height = width, height
        self.pixels = [fill] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = over(color, self.get(x, y))

    def bytes_rgba(self, background=None):
        out = bytearray()
        for p in self.pixels:
            if background is not None:
                p = over(p, background)
            out += bytes(to_byte(c) for c in p)
        return out


def over(src, dst):
    sa, da = src[3], dst[3]
    a = sa + da * (1 - sa)
    if a <= 0:
        return CLEAR
    return tuple((src[i] * sa + dst[i] * da * (1 - sa)) / a for i in range(3)) + (a,)


class Canvas:
    """A supersampled drawing surface; shapes are filled as unions of polygons."""

    def __init__(self, width, height, background=CLEAR, scale=SCALE):
        self.width, self.height, self.scale = width, height, scale
        self.sw, self.sh = width * scale, height * scale
        n = self.sw * self.sh
        r, g, b, a = background
        # Premultiplied channels so the box filter treats transparency correctly.
        self.r, self.g, self.b, self.a = [r * a] * n, [g * a] * n, [b * a] * n, [a] * n

    def _spans(self, shape, mask, bounds):
        s = self.scale
        ys = [p[1] for p in shape]
        row0 = max(0, int(math.floor(min(ys) * s - 0.5)))
        row1 = min(self.sh - 1, int(math.ceil(max(ys) * s - 0.5)))
        edges = list(zip(shape, shape[1:] + shape[:1]))
        for row in range(row0, row1 + 1):
            y = (row + 0.5) / s
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                c0 = max(0, int(math.ceil(xs[i] * s - 0.5)))
                c1 = min(self.sw - 1, int(math.ceil(xs[i + 1] * s - 0.5)) - 1)
                if c1 < c0:
                    continue
                base = row * self.sw
                mask[base + c0:base + c1 + 1] = b"\x01" * (c1 - c0 + 1)
                bounds[0] = min(bounds[0], c0)
                bounds[1] = min(bounds[1], row)
                bounds[2] = max(bounds[2], c1)
                bounds[3] = max(bounds[3], row)

    def fill(self, color, shapes, minus=()):
        """Paints the union of shapes, less the union of minus, with color.

        color is an RGBA tuple or a function (x, y) -> RGBA in target pixels.
        """
        if shapes and isinstance(shapes[0], tuple):
            shapes = [shapes]
        if minus and isinstance(minus[0], tuple):
            minus = [minus]
        mask = bytearray(self.sw * self.sh)
        bounds = [self.sw, self.sh, -1, -1]
        for shape in shapes:
            self._spans(shape, mask, bounds)
        if minus:
            cut = bytearray(self.sw * self.sh)
            for shape in minus:
                self._spans(shape, cut, [self.sw, self.sh, -1, -1])
            for i, c in enumerate(cut):
                if c:
                    mask[i] = 0
        s = self.scale
        for row in range(bounds[1], bounds[3] + 1):
            base = row * self.sw
            for col in range(bounds[0], bounds[2] + 1):
                i = base + col
                if not mask[i]:
                    continue
                cr, cg, cb, ca = color((col + 0.5) / s, (row + 0.5) / s) if callable(color) else color
                keep = 1 - ca
                self.r[i] = cr * ca + self.r[i] * keep
                self.g[i] = cg * ca + self.g[i] * keep
                self.b[i] = cb * ca + self.b[i] * keep
                self.a[i] = ca + self.a[i] * keep

    def resolve(self):
        s = self.scale
        img = Image(self.width, self.height)
        n = s * s
        for y in range(self.height):
            for x in range(self.width):
                r = g = b = a = 0.0
                for j in range(s):
                    base = (y * s + j) * self.sw + x * s
                    r += ordered_sum(self.r[base:base + s])
                    g += ordered_sum(self.g[base:base + s])
                    b += ordered_sum(self.b[base:base + s])
                    a += ordered_sum(self.a[base:base + s])
                if a > 1e-6:
                    img.pixels[y * self.width + x] = (min(1.0, r / a), min(1.0, g / a), min(1.0, b / a), a / n)
        return img

# ---------------------------------------------------------------- pixel art

# Bold 7-row glyphs for short labels.
GLYPHS = {
    "A": [".###.", "##.##", "##.##", "#####", "##.##", "##.##", "##.##"],
    "u": [".....", ".....", "##.##", "##.##", "##.##", "##.##", ".####"],
    "t": [".##.", ".##.", "####", ".##.", ".##.", ".##.", "..##"],
    "o": [".....", ".....", ".###.", "##.##", "##.##", "##.##", ".###."],
}


def draw_text(img, x, y, text, color, shadow=None):
    for ch in text:
        glyph = GLYPHS[ch]
        for gy, line in enumerate(glyph):
            for gx, c in enumerate(line):
                if c == "#":
                    if shadow is not None:
                        img.put(x + gx + 1, y + gy + 1, shadow)
        for gy, line in enumerate(glyph):
            for gx, c in enumerate(line):
                if c == "#":
                    img.put(x + gx, y + gy, color)
        x += len(glyph[0]) + 1


def draw_pixels(img, x, y, rows, palette):
    for py, line in enumerate(rows):
        for px, c in enumerate(line):
            if palette.get(c) is not None:
                img.put(x + px, y + py, palette[c])

# ---------------------------------------------------------------- motifs


def draw_tile(cv, x0, y0, size, radius=None, p_left=0.30):
    """The orange application tile with a white P, occupying a size x size square."""
    x1, y1 = x0 + size, y0 + size
    r = size * 0.16 if radius is None else radius
    cv.fill(TILE_EDGE, rounded_rect(x0, y0, x1, y1, r))
    inset = max(0.5, size / 48.0)
    cv.fill(vertical_gradient(TILE_TOP, TILE_BOTTOM, y0, y1),
            rounded_rect(x0 + inset, y0 + inset, x1 - inset, y1 - inset, r - inset))
    draw_letter_p(cv, x0 + size * p_left, y0 + size * 0.20, size * 0.60, WHITE)


def draw_letter_p(cv, left, top, height, color):
    """A bold geometric P: a stem and a D-shaped bowl with a counter."""
    stem = height * 0.27
    bowl_h = height * 0.60
    bowl_w = height * 0.66
    rr = bowl_h / 2
    outer = ([(left, top), (left + bowl_w - rr, top)]
             + arc_points(left + bowl_w - rr, top + rr, rr, rr, -math.pi / 2, math.pi / 2)
             + [(left, top + bowl_h)])
    t = height * 0.22
    ir = rr - t
    inner = ([(left + stem - 0.01, top + t), (left + bowl_w - rr, top + t)]
             + arc_points(left + bowl_w - rr, top + rr, ir, ir, -math.pi / 2, math.pi / 2)
             + [(left + stem - 0.01, top + bowl_h - t)])
    cv.fill(color, [rect(left, top, left + stem, top + height), outer], minus=[inner])


def draw_slide_sheet(cv, x0, y0, x1, y1):
    """A white slide sheet with a soft shadow."""
    cv.fill(rgb("#000000", 0.35), rounded_rect(x0 + 1, y0 + 1.2, x1 + 1, y1 + 1.2, 2))
    cv.fill(vertical_gradient(rgb("#FFFFFF"), rgb("#E6E6E6"), y0, y1), rounded_rect(x0, y0, x1, y1, 2))


# ---------------------------------------------------------------- pictures


def picture_logo():
    cv = Canvas(49, 49, HEADER_BG)
    draw_slide_sheet(cv, 18, 9.5, 47, 39.5)
    cx, cy, r = 40.5, 19.5, 5.6
    cv.fill(rgb("#D24726"), pie(cx, cy, r, -math.pi / 2, math.pi * 1.15))
    mid = math.pi * 1.325
    cv.fill(rgb("#F0A58C"), pie(cx + cos(mid), cy + sin(mid), r, math.pi * 1.15, math.pi * 1.5))
    for y in (30.5, 34.5):
        cv.fill(rgb("#9A9A9A"), rounded_rect(35.5, y, 45, y + 1.6, 0.8))
    cv.fill(rgb("#000000", 0.30), rounded_rect(2.2, 10.2, 33.2, 41.2, 4.5))
    draw_tile(cv, 1.5, 9.5, 30, radius=4.5)
    return cv.resolve()


def picture_spy():
    cv = Canvas(97, 59, CARD_BG)
    cx = 40
    coat = rgb("#9C8357")
    coat_dark = rgb("#7A6442")
    # Shoulders and coat, hidden below by the keyboard.
    cv.fill(vertical_gradient(coat, coat_dark, 26, 48),
            [[(cx - 24, 50), (cx - 22, 36), (cx - 15, 29), (cx + 15, 29), (cx + 22, 36), (cx + 24, 50)]])
    # Shirt and tie in the V of the coat.
    cv.fill(rgb("#E9E9E9"), [[(cx - 6, 29), (cx + 6, 29), (cx, 41)]])
    cv.fill(rgb("#1E1E1E"), [[(cx - 1.6, 31), (cx + 1.6, 31), (cx + 2.2, 38), (cx, 41), (cx - 2.2, 38)]])
    # Turned-up collar.
    cv.fill(rgb("#B59B6A"), [[(cx - 13, 22), (cx - 6, 29), (cx - 2, 38), (cx - 12, 33)],
                             [(cx + 13, 22), (cx + 6, 29), (cx + 2, 38), (cx + 12, 33)]])
    cv.fill(coat_dark, stroke([(cx - 6, 29), (cx - 2, 38)], 0.8) + stroke([(cx + 6, 29), (cx + 2, 38)], 0.8))
    # Face.
    skin = rgb("#E7B48C")
    cv.fill(vertical_gradient(skin, rgb("#CF9770"), 14, 32), [ellipse(cx, 21.5, 8.5, 9.5)])
    # Dark glasses.
    lens = rgb("#111111")
    cv.fill(lens, [rounded_rect(cx - 8.5, 17.2, cx - 0.8, 22.6, 2.2), rounded_rect(cx + 0.8, 17.2, cx + 8.5, 22.6, 2.2)]
            + stroke([(cx - 1.5, 18.4), (cx + 1.5, 18.4)], 1.1))
    cv.fill(rgb("#FFFFFF", 0.75), [ellipse(cx - 6, 18.9, 1.0, 0.7), ellipse(cx + 3.3, 18.9, 1.0, 0.7)])
    cv.fill(rgb("#9C6848"), stroke([(cx - 2.5, 26.3), (cx + 2.5, 26.3)], 0.9))
    # Fedora: crown with a dent, a red band and a wide brim.
    hat = rgb("#4A4C55")
    hat_dark = rgb("#33353C")
    crown = [(cx - 12, 13.5), (cx - 10.5, 4.5), (cx - 4, 2.6), (cx, 4.2), (cx + 4, 2.6), (cx + 10.5, 4.5), (cx + 12, 13.5)]
    cv.fill(vertical_gradient(rgb("#5E606A"), hat, 2, 13), crown)
    cv.fill(hat_dark, stroke([(cx, 4.6), (cx, 8.5)], 1.2))
    cv.fill(rgb("#C0392B"), [[(cx - 11.7, 10.4), (cx + 11.7, 10.4), (cx + 12, 13.4), (cx - 12, 13.4)]])
    cv.fill(hat_dark, [ellipse(cx, 14.6, 22.5, 3.6)])
    cv.fill(vertical_gradient(rgb("#6A6C76"), hat, 11, 16), [ellipse(cx, 14.0, 22, 3.0)])
    cv.fill(vertical_gradient(rgb("#5E606A"), hat, 2, 13), crown[:1] + crown[-1:] + [(cx + 12, 13.8), (cx - 12, 13.8)])
    cv.fill(rgb("#C0392B"), [[(cx - 11.7, 10.4), (cx + 11.7, 10.4), (cx + 12, 13.2), (cx - 12, 13.2)]])
    # Keyboard in front.
    kb = [(cx - 30, 43), (cx + 30, 43), (cx + 35, 57), (cx - 35, 57)]
    cv.fill(rgb("#000000", 0.4), translate(kb, 0.8, 1.2))
    cv.fill(vertical_gradient(rgb("#D8D8D8"), rgb("#A8A8A8"), 43, 57), kb)
    cv.fill(rgb("#8A8A8A"), [[(cx - 35, 56), (cx + 35, 56), (cx + 35, 57.3), (cx - 35, 57.3)]])
    keys = []
    rows = [(44.6, 30.0, 12), (48.2, 31.6, 12), (51.8, 33.2, 11)]
    for y, half, count in rows:
        pitch = (2 * half - 1.0) / count
        for k in range(count):
            x = cx - half + 0.9 + k * pitch
            keys.append(rounded_rect(x, y, x + pitch - 1.1, y + 2.5, 0.5))
    cv.fill(rgb("#5A5A5A"), keys)
    # Gloved hands resting on the keys, with coat cuffs.
    for side in (-1, 1):
        hx = cx + side * 13
        cv.fill(coat_dark, [rounded_rect(hx - 4.5, 40.2, hx + 4.5, 43.6, 1.2)])
        cv.fill(rgb("#000000", 0.35), [ellipse(hx + 0.6, 45.4, 4.6, 2.6)])
        cv.fill(vertical_gradient(rgb("#55555C"), rgb("#303034"), 42, 47), [ellipse(hx, 44.8, 4.4, 2.5)])
    # PowerPoint badge beside the spy.
    cv.fill(rgb("#000000", 0.35), rounded_rect(72.8, 12.8, 92.8, 32.8, 3.2))
    draw_tile(cv, 72, 12, 20, radius=3.2)
    return cv.resolve()


def presentation_window(cv, x0, y0, x1, y1, title_h):
    cv.fill(rgb("#000000", 0.4), rect(x0 + 1, y0 + 1, x1 + 1, y1 + 1))
    cv.fill(rgb("#F2F2F2"), rect(x0, y0, x1, y1))
    cv.fill(rgb("#D24726"), rect(x0, y0, x1, y0 + title_h))
    # Caption buttons.
    b = title_h * 0.45
    for i in range(3):
        bx = x1 - title_h * 0.55 - i * title_h * 0.7
        cv.fill(rgb("#FFFFFF", 0.9), rect(bx - b / 2, y0 + title_h / 2 - b / 2, bx + b / 2, y0 + title_h / 2 + b / 2))
    # Slide content: a heading, a pie and a few lines.
    w, h = x1 - x0, y1 - y0 - title_h
    top = y0 + title_h
    cv.fill(rgb("#D24726"), rect(x0 + w * 0.1, top + h * 0.14, x0 + w * 0.62, top + h * 0.26))
    lines = [rect(x0 + w * 0.1, top + h * f, x0 + w * 0.5, top + h * (f + 0.07)) for f in (0.42, 0.58, 0.74)]
    cv.fill(rgb("#9A9A9A"), lines)
    r = min(w * 0.16, h * 0.24)
    pcx, pcy = x0 + w * 0.76, top + h * 0.6
    cv.fill(rgb("#D24726"), pie(pcx, pcy, r, -math.pi / 2, math.pi))
    cv.fill(rgb("#F0A58C"), pie(pcx, pcy, r, math.pi, math.pi * 1.5))


def picture_autoresize():
    cv = Canvas(97, 59, CARD_BG)
    presentation_window(cv, 5, 26, 31, 44, 4)
    presentation_window(cv, 44, 5, 92, 45, 6)
    curve = bezier((16, 23), (16, 6), (26, 3), (37, 8), 30)
    cv.fill(rgb("#000000", 0.45), [translate(s, 0.7, 0.9) for s in stroke(curve, 2.4)])
    cv.fill(WHITE, stroke(curve, 2.4))
    head = arrow_head((42.5, 11.3), (curve[-1][0] - curve[-4][0], curve[-1][1] - curve[-4][1]), 6.5, 4)
    cv.fill(rgb("#000000", 0.45), translate(head, 0.7, 0.9))
    cv.fill(WHITE, head)
    img = cv.resolve()
    draw_text(img, 7, 48, "Auto", WHITE, shadow=rgb("#000000", 0.6))
    return img


SAVE_ROWS = [
    "..................",
    "..................",
    "..wwwwwwwwwwwh....",
    "..www.......wwh...",
    "..www....ww.wwwh..",
    "..www....ww.wwww..",
    "..www.......wwww..",
    "..wwwwwwwwwwwwww..",
    "..wwwwwwwwwwwwww..",
    "..ww..........ww..",
    "..ww..........ww..",
    "..ww..........ww..",
    "..ww..........ww..",
    "..ww..........ww..",
    "..ww..........ww..",
    "..hwwwwwwwwwwwwh..",
    "..................",
    "..................",
]


def picture_save():
    img = Image(18, 18, FOOT_BG)
    draw_pixels(img, 0, 0, SAVE_ROWS, {"w": WHITE, "h": rgb("#FFFFFF", 0.5)})
    return img


# Hand-placed 16x16 icon: t tile (vertical gradient), e edge, c soft corner,
# w white, s white blended into the tile.
ICON16_ROWS = [
    ".ceeeeeeeeeeeec.",
    "cettttttttttttec",
    "etttttttttttttte",
    "ettttwwwwwwwstte",
    "ettttwwwwwwwwtte",
    "ettttwwwtttwwtte",
    "ettttwwwtttwwtte",
    "ettttwwwwwwwwtte",
    "ettttwwwwwwwstte",
    "ettttwwwttttttte",
    "ettttwwwttttttte",
    "ettttwwwttttttte",
    "ettttwwwttttttte",
    "etttttttttttttte",
    "cettttttttttttec",
    ".ceeeeeeeeeeeec.",
]


def icon_16():
    img = Image(16, 16)
    for y, line in enumerate(ICON16_ROWS):
        tile = mix(TILE_TOP, TILE_BOTTOM, y / 15.0)
        palette = {"t": tile, "e": TILE_EDGE, "c": rgb("#9E3116", 0.45), "w": WHITE, "s": mix(WHITE, tile, 0.45)}
        draw_pixels(img, 0, y, [line], palette)
    return img


def icon_scaled(size, resize_mark):
    cv = Canvas(size, size, CLEAR)
    draw_tile(cv, 0, 0, size, p_left=0.22 if resize_mark else 0.30)
    if resize_mark:
        draw_resize_mark(cv, size)
    return cv.resolve()


def draw_resize_mark(cv, size):
    """A diagonal two-headed arrow in the free corner below the bowl of the P."""
    a, b = (size * 0.60, size * 0.60), (size * 0.86, size * 0.86)
    w = size * 0.065
    head_len, head_half = size * 0.125, size * 0.09
    shaft = segment((a[0] + head_len * 0.5, a[1] + head_len * 0.5), (b[0] - head_len * 0.5, b[1] - head_len * 0.5), w)
    cv.fill(WHITE, [shaft, arrow_head(a, (-1, -1), head_len, head_half), arrow_head(b, (1, 1), head_len, head_half)])

# ---------------------------------------------------------------- encoders


def bmp_24(img, background):
    rows = []
    pad = (4 - (img.width * 3) % 4) % 4
    for y in range(img.height - 1, -1, -1):
        row = bytearray()
        for x in range(img.width):
            r, g, b, _ = over(img.get(x, y), background)
            row += bytes((to_byte(b), to_byte(g), to_byte(r)))
        rows.append(bytes(row) + b"\0" * pad)
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, img.width, img.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def to_byte(c):
    return max(0, min(255, int(round(c * 255))))


def png(width, height, rgba):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib_stream(raw)) + chunk(b"IEND", b""))


# A deflate encoder of its own (RFC 1951), one block with Huffman codes made for the data: what
# zlib.compress makes differs between zlib versions and forks such as zlib-ng, and the icon's
# 256 x 256 image is a PNG. Matches are searched as zlib's level 9 does, as far back as 4096
# candidates, with one step of lazy matching; the result is within a few bytes of its size.

LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
               131, 163, 195, 227, 258]
LENGTH_EXTRA = [0] * 8 + [1] * 4 + [2] * 4 + [3] * 4 + [4] * 4 + [5] * 4 + [0]
DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577]
DISTANCE_EXTRA = [0, 0, 0, 0] + [n // 2 for n in range(2, 28)]
CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15]
MATCH_CANDIDATES = 4096
WINDOW = 32768


def lz77(data):
    """data as literals (ints) and (length, distance) pairs."""
    n = len(data)
    chains = {}  # three bytes -> the positions they start at, in order

    def insert(p):
        if p + 3 <= n:
            chains.setdefault(data[p:p + 3], []).append(p)

    def longest_match(p):
        limit = min(258, n - p)
        if limit < 3:
            return 0, 0
        best, distance = 0, 0
        for c in reversed(chains.get(data[p:p + 3], [])[-MATCH_CANDIDATES:]):
            if p - c > WINDOW or best >= limit:
                break
            if data[c + best] != data[p + best]:
                continue
            lo, hi = 3, limit  # the first three bytes are equal; find how far it goes on
            while lo < hi:
                mid = (lo + hi + 1) // 2
                if data[c:c + mid] == data[p:p + mid]:
                    lo = mid
                else:
                    hi = mid - 1
            if lo > best:
                best, distance = lo, p - c
        return (best, distance) if best >= 3 else (0, 0)

    out = []
    i = 0
    match = longest_match(0)
    while i < n:
        insert(i)
        if match[0]:
            following = longest_match(i + 1)
            if following[0] > match[0]:
                out.append(data[i])
                i += 1
                match = following
                continue
            out.append(match)
            for p in range(i + 1, i + match[0]):
                insert(p)
            i += match[0]
        else:
            out.append(data[i])
            i += 1
        match = longest_match(i)
    return out


def huffman_lengths(freqs, limit):
    """Code lengths for a complete Huffman code of freqs, none longer than limit."""
    freqs = list(freqs)
    for s in range(len(freqs)):  # at least two codes, for a complete code
        if sum(1 for f in freqs if f) >= 2:
            break
        freqs[s] = freqs[s] or 1
    while True:
        heap = [(f, s, [s]) for s, f in enumerate(freqs) if f]
        heapq.heapify(heap)
        lengths = [0] * len(freqs)
        order = len(freqs)  # ties go by symbol, then by the order the nodes were made
        while len(heap) > 1:
            f1, _, s1 = heapq.heappop(heap)
            f2, _, s2 = heapq.heappop(heap)
            for s in s1 + s2:
                lengths[s] += 1
            heapq.heappush(heap, (f1 + f2, order, s1 + s2))
            order += 1
        if max(lengths) <= limit:
            return lengths
        freqs = [(f + 1) // 2 for f in freqs]


def canonical_codes(lengths):
    """The codes of RFC 1951's canonical Huffman code, bit-reversed for the LSB-first stream."""
    count = [0] * 16
    for n in lengths:
        count[n] += 1
    count[0] = 0
    next_code, code = [0] * 16, 0
    for bits in range(1, 16):
        code = (code + count[bits - 1]) << 1
        next_code[bits] = code
    codes = [0] * len(lengths)
    for s, n in enumerate(lengths):
        if n:
            codes[s] = int(format(next_code[n], "0%db" % n)[::-1], 2)
            next_code[n] += 1
    return codes


def run_lengths(lengths):
    """Code lengths as code-length symbols: (symbol, extra value, extra bits)."""
    out, i = [], 0
    while i < len(lengths):
        n, run = lengths[i], 1
        while i + run < len(lengths) and lengths[i + run] == n:
            run += 1
        rest = run
        if n == 0:
            while rest >= 11:
                r = min(rest, 138)
                out.append((18, r - 11, 7))
                rest -= r
            if rest >= 3:
                out.append((17, rest - 3, 3))
                rest = 0
        elif rest >= 4:
            out.append((n, 0, 0))
            rest -= 1
            while rest >= 3:
                r = min(rest, 6)
                out.append((16, r - 3, 2))
                rest -= r
        out += [(n, 0, 0)] * rest
        i += run
    return out


class BitWriter:
    def __init__(self):
        self.out, self.bits, self.count = bytearray(), 0, 0

    def put(self, value, count):
        self.bits |= value << self.count
        self.count += count
        while self.count >= 8:
            self.out.append(self.bits & 255)
            self.bits >>= 8
            self.count -= 8

    def finish(self):
        if self.count:
            self.out.append(self.bits & 255)
        return bytes(self.out)


def deflate(data):
    symbols = []  # (literal/length symbol, extra bits, distance symbol or None, its extra bits)
    for t in lz77(data):
        if isinstance(t, int):
            symbols.append((t, None, None, None))
        else:
            length, distance = t
            li = bisect.bisect_right(LENGTH_BASE, length) - 1
            di = bisect.bisect_right(DISTANCE_BASE, distance) - 1
            symbols.append((257 + li, (length - LENGTH_BASE[li], LENGTH_EXTRA[li]),
                            di, (distance - DISTANCE_BASE[di], DISTANCE_EXTRA[di])))
    symbols.append((256, None, None, None))
    lit_freq, dist_freq = [0] * 286, [0] * 30
    for lit, _, dist, _ in symbols:
        lit_freq[lit] += 1
        if dist is not None:
            dist_freq[dist] += 1
    lit_len, dist_len = huffman_lengths(lit_freq, 15), huffman_lengths(dist_freq, 15)
    hlit = max(257, max(s for s, n in enumerate(lit_len) if n) + 1)
    hdist = max(s for s, n in enumerate(dist_len) if n) + 1
    header = run_lengths(lit_len[:hlit] + dist_len[:hdist])
    cl_freq = [0] * 19
    for s, _, _ in header:
        cl_freq[s] += 1
    cl_len = huffman_lengths(cl_freq, 7)
    hclen = max(4, max(k for k, s in enumerate(CODE_LENGTH_ORDER) if cl_len[s]) + 1)
    lit_code, dist_code, cl_code = canonical_codes(lit_len), canonical_codes(dist_len), canonical_codes(cl_len)

    out = BitWriter()
    out.put(1, 1)  # the last block
    out.put(2, 2)  # with its own Huffman codes
    out.put(hlit - 257, 5)
    out.put(hdist - 1, 5)
    out.put(hclen - 4, 4)
    for s in CODE_LENGTH_ORDER[:hclen]:
        out.put(cl_len[s], 3)
    for s, value, count in header:
        out.put(cl_code[s], cl_len[s])
        out.put(value, count)
    for lit, lit_extra, dist, dist_extra in symbols:
        out.put(lit_code[lit], lit_len[lit])
        if dist is not None:
            out.put(*lit_extra)
            out.put(dist_code[dist], dist_len[dist])
            out.put(*dist_extra)
    return out.finish()


def zlib_stream(data):
    stream = b"\x78\xda" + deflate(data) + struct.pack(">I", zlib.adler32(data) & 0xFFFFFFFF)
    if zlib.decompress(stream) != data:
        raise AssertionError("the deflate encoder lost data")
    return stream


def ico_bitmap(img):
    """An icon image in the classic DIB form: BGRA rows bottom-up, then the AND mask."""
    w, h = img.width, img.height
    xor = bytearray()
    mask = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = img.get(x, y)
            xor += bytes((to_byte(b), to_byte(g), to_byte(r), to_byte(a)))
            if to_byte(a) == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def ico(images):
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for img in images:
        if img.width >= 256:
            blob = png(img.width, img.height, img.bytes_rgba())
        else:
            blob = ico_bitmap(img)
        entries.append(struct.pack("<BBBBHHII", img.width % 256, img.height % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def preview(img, background, zoom=4):
    w, h = img.width * zoom, img.height * zoom
    src = img.bytes_rgba(background)
    out = bytearray()
    for y in range(h):
        row = bytearray()
        for x in range(img.width):
            i = ((y // zoom) * img.width + x) * 4
            row += bytes(src[i:i + 4]) * zoom
        out += row
    return png(w, h, out)

# ---------------------------------------------------------------- main


def draw():
    """The bitmaps, as (file name, image, the window colour it is flattened onto), and the icon's
    images."""
    bitmaps = [
        ("pptlogo.bmp", picture_logo(), HEADER_BG),
        ("spy.bmp", picture_spy(), CARD_BG),
        ("autoresize.bmp", picture_autoresize(), CARD_BG),
        ("save.bmp", picture_save(), FOOT_BG),
    ]
    icons = [icon_16(), icon_scaled(32, False), icon_scaled(48, True), icon_scaled(256, True)]
    return bitmaps, icons


def art_files(bitmaps, icons):
    """The files of the art folder: (name, bytes)."""
    return [(name, bmp_24(img, bg)) for name, img, bg in bitmaps] + [("app.ico", ico(icons))]


def shown(path):
    """path as the repository's own when it lies inside it."""
    inside = os.path.relpath(os.path.abspath(path), REPOSITORY)
    return path if inside == ".." or inside.startswith(".." + os.sep) else inside


def hex_of(colour):
    r, g, b, _ = colour
    return to_byte(r) << 16 | to_byte(g) << 8 | to_byte(b)


def layout_problems():
    """How the window colours here disagree with the main window layout's."""
    try:
        with open(os.path.join(REPOSITORY, LAYOUT), encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        return ["%s cannot be read (%s), so the window colours are unchecked" % (LAYOUT, e.strerror)]
    layout = {name: int(value, 16) for name, value in
              re.findall(r"constexpr\s+platform::Colour\s+(\w+)\s*=\s*0x([0-9A-Fa-f]+)\s*;", text)}
    problems = []
    for name, colour in WINDOW_COLOURS:
        if name not in layout:
            problems.append("%s: %s has no constexpr platform::Colour %s (the pictures sit on 0x%06X)"
                            % (name, LAYOUT, name, hex_of(colour)))
        elif layout[name] != hex_of(colour):
            problems.append("%s: %s has 0x%06X, but the pictures are drawn on 0x%06X"
                            % (name, LAYOUT, layout[name], hex_of(colour)))
    return problems


def check(art_dir, files):
    problems = []
    for name, data in files:
        path = os.path.join(art_dir, name)
        try:
            with open(path, "rb") as f:
                there = f.read()
        except OSError as e:
            problems.append("%s cannot be read (%s)" % (shown(path), e.strerror))
            continue
        if there != data:
            at = next((i for i, (a, b) in enumerate(zip(there, data)) if a != b), min(len(there), len(data)))
            problems.append("%s differs from what make_artwork.py draws: %d bytes there, %d drawn, "
                            "the first difference at byte %d" % (shown(path), len(there), len(data), at))
    problems += layout_problems()
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print("%s: %s are what make_artwork.py draws, on the window colours of %s"
          % (shown(art_dir), ", ".join(name for name, _ in files), LAYOUT))
    return 0


def write_previews(preview_dir, bitmaps, icons):
    os.makedirs(preview_dir, exist_ok=True)
    for name, img, bg in bitmaps:
        with open(os.path.join(preview_dir, name[:-4] + ".png"), "wb") as f:
            f.write(preview(img, bg))
    for img in icons:
        for label, bg in (("dark", rgb("#2B2B2B")), ("light", rgb("#F0F0F0"))):
            zoom = 1 if img.width >= 256 else 4
            with open(os.path.join(preview_dir, "icon%d-%s.png" % (img.width, label)), "wb") as f:
                f.write(preview(img, bg, zoom))


def main(argv):
    parser = argparse.ArgumentParser(description="Draws Vantrel's bitmaps and application icon.")
    parser.add_argument("dir", nargs="?", metavar="DIR", help="the art folder, by default this script's")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true",
                      help="compare with DIR's files and the window colours with the layout's; write nothing")
    mode.add_argument("--preview", metavar="PREVIEW_DIR", help="write only PNG copies for looking at, into PREVIEW_DIR")
    args = parser.parse_args(argv)
    if args.preview is not None and args.dir is not None:
        parser.error("--preview writes the PNG copies only, and takes no DIR")
    art_dir = HERE if args.dir is None else args.dir

    bitmaps, icons = draw()
    if args.preview is not None:
        write_previews(args.preview, bitmaps, icons)
        return 0
    files = art_files(bitmaps, icons)
    if args.check:
        return check(art_dir, files)
    os.makedirs(art_dir, exist_ok=True)
    for name, data in files:
        with open(os.path.join(art_dir, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
