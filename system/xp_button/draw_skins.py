#!/usr/bin/env python3
"""Draws the skins of the skinned button: `python3 draw_skins.py` beside this file.

A skin is a row of state images, left to right: normal, pressed, disabled, pointer over, default
(the toolbar skin has three: pointer over, pressed, latched down). The button tiles the middle of an
image across its width, so every face changes only from top to bottom. Colours are the program's
own: paper, desk, line, ink and the blue accent."""

import os
import struct

DESK = (0xF3, 0xF5, 0xF9)
PAPER = (0xFF, 0xFF, 0xFF)
LINE = (0xD5, 0xDB, 0xE5)
GREY = (0xA9, 0xB3, 0xC2)
ACCENT = (0x25, 0x63, 0xC9)
DEEP = (0x1B, 0x4C, 0x9E)
PALE = (0xE3, 0xED, 0xFC)
MID = (0x4A, 0x78, 0xC8)
SUPERSAMPLING = 4


def mix(a, b, share):
    return tuple(round(x + (y - x) * share) for x, y in zip(a, b))


class Face:
    """A rounded box: its fill runs from `top` to `bottom`, inside a border of `width` pixels."""

    def __init__(self, top, bottom=None, border=LINE, width=1, radius=3, square_bottom=False,
                 shine=None):
        self.top, self.bottom = top, bottom or top
        self.border, self.width, self.radius = border, width, radius
        self.square_bottom, self.shine = square_bottom, shine

    def covers(self, x, y, w, h, inset):
        r = max(self.radius - inset, 0)
        left, top, right, bottom = inset, inset, w - inset, h - inset
        if not (left <= x < right and top <= y < bottom):
            return False
        corners = [(left + r, top + r, x < left + r and y < top + r),
                   (right - r, top + r, x > right - r and y < top + r)]
        if not self.square_bottom:
            corners += [(left + r, bottom - r, x < left + r and y > bottom - r),
                        (right - r, bottom - r, x > right - r and y > bottom - r)]
        for cx, cy, inside_corner in corners:
            if inside_corner and (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                return False
        return True

    def coverage(self, px, py, w, h, inset):
        hits = 0
        for i in range(SUPERSAMPLING):
            for j in range(SUPERSAMPLING):
                x = px + (i + 0.5) / SUPERSAMPLING
                y = py + (j + 0.5) / SUPERSAMPLING
                hits += self.covers(x, y, w, h, inset)
        return hits / SUPERSAMPLING ** 2

    def draw(self, w, h):
        rows = []
        for y in range(h):
            fill = mix(self.top, self.bottom, y / max(h - 1, 1))
            if self.shine and y == self.width:
                fill = self.shine
            row = []
            for x in range(w):
                colour = mix(DESK, self.border, self.coverage(x, y, w, h, 0))
                colour = mix(colour, fill, self.coverage(x, y, w, h, self.width))
                row.append(colour)
            rows.append(row)
        return rows


def skin(faces, w, h):
    images = [face.draw(w, h) for face in faces]
    return [sum((image[y] for image in images), []) for y in range(h)]


def write_bmp(path, rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, 'wb') as file:
        file.write(header + info + pixels)


def five(normal, pressed, disabled, hover, default):
    return [normal, pressed, disabled, hover, default]


def tinted(light, dark, border):
    """A gradient face in one colour, with its pressed, disabled, hover and default looks."""
    return five(Face(light, dark, border, radius=2, shine=PAPER),
                Face(dark, light, border, radius=2),
                Face(DESK, DESK, LINE, radius=2),
                Face(PAPER, light, ACCENT, radius=2, shine=PAPER),
                Face(light, dark, DEEP, width=2, radius=2))


SKINS = {
    'ButtonSkin/RESOURCE_XP_Corona.bmp': (90, 25, five(
        Face(PAPER, (0xF6, 0xF8, 0xFB)),
        Face(PALE, PALE, ACCENT),
        Face(DESK, DESK, LINE),
        Face(PAPER, PAPER, ACCENT),
        Face(PAPER, PALE, ACCENT, width=2))),
    'ButtonSkin/RESOURCE_XP_Platinum.bmp': (18, 21, tinted((0xF4, 0xF6, 0xF9),
                                                           (0xDC, 0xE1, 0xE9), GREY)),
    'ButtonSkin/RESOURCE_XP_homested.bmp': (18, 21, tinted((0xEE, 0xF6, 0xEC),
                                                           (0xCF, 0xE3, 0xCA), (0x5B, 0x8A, 0x55))),
    'ButtonSkin/RESOURCE_XP_darkred.bmp': (18, 21, tinted((0xFB, 0xEE, 0xEE),
                                                          (0xF0, 0xCD, 0xCD), (0x9E, 0x2A, 0x2A))),
    'ButtonSkin/RESOURCE_XP_blue.bmp': (18, 21, tinted((0xF0, 0xF5, 0xFE), (0xD3, 0xE2, 0xFA),
                                                       ACCENT)),
    'bmp/xp_button.bmp': (40, 29, five(
        Face(PAPER, PAPER, LINE, radius=1),
        Face(MID, MID, DEEP, radius=1),
        Face(DESK, DESK, LINE, radius=1),
        Face(ACCENT, ACCENT, ACCENT, radius=1),
        Face(ACCENT, ACCENT, DEEP, width=2, radius=1))),
    'bmp/xp_button1.bmp': (90, 24, five(
        Face(PAPER, (0xEC, 0xEF, 0xF4), (0xC3, 0xCC, 0xD9), shine=PAPER),
        Face((0xDD, 0xE5, 0xF1), (0xEC, 0xF1, 0xF8), (0xA9, 0xB8, 0xCE)),
        Face(DESK, DESK, LINE),
        Face((0xF7, 0xFA, 0xFF), (0xE4, 0xEE, 0xFD), ACCENT, shine=PAPER),
        Face(PAPER, (0xEC, 0xEF, 0xF4), ACCENT, width=2))),
    'bmp/xp_buttonmsn.bmp': (36, 27, five(
        Face((0xEC, 0xF8, 0xF6), (0xCB, 0xE9, 0xE4), (0x3A, 0x8F, 0x88), radius=4, shine=PAPER),
        Face((0xC2, 0xE4, 0xDF), (0xE0, 0xF3, 0xF0), (0x2C, 0x74, 0x6E), radius=4),
        Face(DESK, DESK, LINE, radius=4),
        Face(PAPER, (0xDB, 0xF1, 0xED), (0x2C, 0x74, 0x6E), radius=4, shine=PAPER),
        Face((0xEC, 0xF8, 0xF6), (0xCB, 0xE9, 0xE4), (0x1F, 0x5E, 0x59), width=2, radius=4))),
    'bmp/xp_buttonDevoir.bmp': (33, 24, five(
        Face(PAPER, PAPER, LINE, radius=8),
        Face(MID, MID, DEEP, radius=8),
        Face(DESK, DESK, LINE, radius=8),
        Face(DEEP, DEEP, DEEP, radius=8),
        Face(PAPER, PALE, ACCENT, width=2, radius=8))),
    'bmp/xp_Cotabbtn.bmp': (99, 22, five(
        Face((0xE9, 0xEE, 0xF6), (0xE1, 0xE7, 0xF0), LINE, radius=5, square_bottom=True),
        Face(PAPER, PAPER, ACCENT, radius=5, square_bottom=True),
        Face(DESK, DESK, LINE, radius=5, square_bottom=True),
        Face(ACCENT, DEEP, ACCENT, radius=5, square_bottom=True),
        Face(PAPER, PALE, ACCENT, width=2, radius=5, square_bottom=True))),
    'bmp/xp_toolbar.bmp': (39, 37, [
        Face(PALE, PALE, ACCENT, radius=2),
        Face((0xC6, 0xD8, 0xF5), (0xD6, 0xE3, 0xF8), DEEP, radius=2),
        Face((0xD3, 0xE2, 0xFA), (0xE3, 0xED, 0xFC), ACCENT, width=2, radius=2)]),
}

if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (w, h, faces) in SKINS.items():
        write_bmp(os.path.join(here, name), skin(faces, w, h))
