"""Screenshots: a window's pixels as xwd dumps them, and PNG files of them.

Standard library only: xwd (x11-apps) writes the X server's image of a
window; this module reads its TrueColor forms and writes PNG with zlib.
"""

import struct
import zlib


class Picture:
    """An RGB picture, row by row, three bytes a pixel."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, left, top, width, height):
        left, top = max(0, left), max(0, top)
        width = min(width, self.width - left)
        height = min(height, self.height - top)
        rows = bytearray()
        for y in range(top, top + height):
            i = (y * self.width + left) * 3
            rows += self.rgb[i:i + width * 3]
        return Picture(width, height, rows)

    def write_png(self, path):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw.append(0)  # no filter
            raw += self.rgb[y * stride:(y + 1) * stride]

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            out.write(chunk(b"IEND", b""))


def _shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def from_xwd(data):
    """Reads an xwd dump of a TrueColor window (24 or 32 bits a pixel)."""
    fields = struct.unpack(">25I", data[:100])
    header_size = fields[0]
    pixmap_format, width, height = fields[2], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("xwd: only 24- and 32-bit ZPixmap dumps are read "
                         f"(format {pixmap_format}, {bits_per_pixel} bits)")
    start = header_size + 12 * ncolors
    pixels = data[start:start + bytes_per_line * height]
    if len(pixels) < bytes_per_line * height:
        raise ValueError("xwd: the dump is cut short")
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    rgb = bytearray(width * height * 3)
    shifts = [_shift(m) for m in masks]
    if step == 4 and masks == (0xFF0000, 0xFF00, 0xFF):
        # The usual case: bytes B, G, R, X (or X, R, G, B) a pixel.
        r, g, b = (2, 1, 0) if order == "little" else (1, 2, 3)
        for y in range(height):
            row = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
            out = y * width * 3
            rgb[out:out + width * 3:3] = row[r::4]
            rgb[out + 1:out + width * 3:3] = row[g::4]
            rgb[out + 2:out + width * 3:3] = row[b::4]
        return Picture(width, height, rgb)
    for y in range(height):
        for x in range(width):
            i = y * bytes_per_line + x * step
            value = int.from_bytes(pixels[i:i + step], order)
            o = (y * width + x) * 3
            for k in range(3):
                part = (value & masks[k]) >> shifts[k]
                top = masks[k] >> shifts[k]
                rgb[o + k] = part * 255 // top if top else 0
    return Picture(width, height, rgb)
