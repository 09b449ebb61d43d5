"""Draws the page's app icons from the page's own glyphs (scnedit-glyphs.js, made by web_glyphs):
a small editor screen, a double-line frame around "SCN" and the cursor, in the editor's colours.
  web_icons.py GLYPHS.js OUT_DIR SIZE...   writes OUT_DIR/scnedit-icon-SIZE.png for each SIZE
"""
import base64
import os
import re
import struct
import sys
import zlib

BLUE, WHITE, YELLOW = (0x00, 0x00, 0xAA), (0xFF, 0xFF, 0xFF), (0xFF, 0xFF, 0x55)
# The cells as code page 437 bytes, each with its colour: a frame 6 cells wide and 3 high.
SCREEN = [
    [(0xC9, WHITE)] + [(0xCD, WHITE)] * 4 + [(0xBB, WHITE)],
    [(0xBA, WHITE), (ord("S"), YELLOW), (ord("C"), YELLOW), (ord("N"), YELLOW), (ord("_"), WHITE), (0xBA, WHITE)],
    [(0xC8, WHITE)] + [(0xCD, WHITE)] * 4 + [(0xBC, WHITE)],
]


def read_glyphs(path):
    with open(path, encoding="ascii") as f:
        text = f.read()
    width = int(re.search(r"width: (\d+)", text).group(1))
    height = int(re.search(r"height: (\d+)", text).group(1))
    bits = base64.b64decode(re.search(r'bits: "([^"]*)"', text).group(1))
    return width, height, bits


def screen_pixels(glyphs):
    """The screen at one pixel a font pixel: rows of colours."""
    width, height, bits = glyphs
    rows = []
    for cells in SCREEN:
        for y in range(height):
            row = []
            for code, ink in cells:
                line = bits[code * height + y]
                row.extend(ink if line & (0x80 >> x) else BLUE for x in range(width))
            rows.append(row)
    return rows


def icon(pixels, size):
    """The screen scaled by the largest whole factor that fits, centred on blue."""
    scale = max(1, size // max(len(pixels), len(pixels[0])))
    top = (size - scale * len(pixels)) // 2
    left = (size - scale * len(pixels[0])) // 2
    out = []
    for y in range(size):
        source = pixels[(y - top) // scale] if 0 <= y - top < scale * len(pixels) else None
        row = bytearray([0])  # the PNG row's filter: none
        for x in range(size):
            inside = source is not None and 0 <= x - left < scale * len(source)
            row.extend(source[(x - left) // scale] if inside else BLUE)
        out.append(bytes(row))
    return b"".join(out)


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(args):
    if len(args) < 3:
        print("usage: web_icons.py GLYPHS.js OUT_DIR SIZE...", file=sys.stderr)
        return 2
    pixels = screen_pixels(read_glyphs(args[0]))
    for size in map(int, args[2:]):
        with open(os.path.join(args[1], "scnedit-icon-%d.png" % size), "wb") as f:
            f.write(png(size, icon(pixels, size)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
