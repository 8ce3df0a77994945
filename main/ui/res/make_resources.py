#!/usr/bin/env python3
"""Generates the bitmaps, cursors, the icon and the tool-bar resources (type 100) of OrvanPlus.

Usage: make_resources.py OUTDIR. Writes OUTDIR/*.bmp, *.cur, *.ico and OUTDIR/toolbars.rc2,
which OrvanPlus.rc includes. Button glyphs are drawn from a small 5x7 pixel font.
"""
import os
import struct
import sys

FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "11110", "10001", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "11110", "10000", "10000", "10000", "11111"],
    'F': ["11111", "10000", "11110", "10000", "10000", "10000", "10000"],
    'G': ["01111", "10000", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "11111", "10001", "10001", "10001", "10001"],
    'K': ["10001", "10010", "11100", "10010", "10001", "10001", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10001", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    'X': ["10001", "01010", "00100", "00100", "00100", "01010", "10001"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    '2': ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    '<': ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    '>': ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
}

GREY = (192, 192, 192)  # transparent on buttons


class Image:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, filled=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if filled or x in (x0, x1) or y in (y0, y1):
                    self.set(x, y, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            rows = FONT.get(ch)
            if rows:
                for ry, row in enumerate(rows):
                    for rx, bit in enumerate(row):
                        if bit == '1':
                            for dy in range(scale):
                                for dx in range(scale):
                                    self.set(x + rx * scale + dx, y + ry * scale + dy, c)
            x += 6 * scale

    def bmp(self):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for (r, g, b) in self.px[y]:
                line += bytes((b, g, r))
            data += line + b'\0' * (row - self.w * 3)
        head = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return head + info + bytes(data)


def icon_or_cursor(img, kind, hotspot=(0, 0)):
    """An .ico (kind 1) or .cur (kind 2) with one 32-bit image; grey pixels transparent."""
    w, h = img.w, img.h
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for (r, g, b) in img.px[y]:
            a = 0 if (r, g, b) == GREY else 255
            xor += bytes((b, g, r, a))
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_row)
        for x, c in enumerate(img.px[y]):
            if c == GREY:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    body = info + bytes(xor) + bytes(mask)
    planes, bits = (1, 32) if kind == 1 else hotspot
    head = struct.pack('<HHH', 0, kind, 1)
    entry = struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, planes, bits, len(body), 6 + 16)
    return head + entry + body


def glyph(label, colour):
    img = Image(20, 20, GREY)
    img.rect(1, 1, 18, 18, colour)
    x = 10 - (len(label) * 6 - 1) // 2
    img.text(x, 6, label, (0, 0, 0))
    return img


# Tool bars: (id, edge, flags, buttons). Button kinds and records follow the resource format.
# ('press', msg, label) 2 | ('state', msg, label) 3 | ('radio', msg, radio, label) 4 |
# ('tool', msg, radio, label) 12 | ('janus', msg0, label0, msg1, label1) 6 | ('combo', msg, id, width) 11 |
# ('gap',) 5 | ('space', w, h) 14. A state word may be given with state=...
BARS = [
    (1, 0, 1, [
        ('press', 1793, 'N'), ('press', 1794, 'O'), ('press', 1795, 'S'), ('press', 1872, 'PA'),
        ('press', 1873, 'GA'), ('press', 1797, 'D'), ('press', 1798, 'BI'), ('press', 1805, 'NV'),
        ('press', 1316, 'X'), ('gap',),
        ('press', 1824, 'U'), ('press', 1825, 'R'), ('gap',),
        ('janus', 1807, '3D', 1809, '2D'), ('gap',),
        # Display modes: one state button per display bit, then architect display, line
        # widths, natural terrain, walk collision control and the origin.
        ('state', 1800, 'RA'), ('state', 1802, 'WS'), ('state', 1803, 'V'), ('state', 1804, 'B'),
        ('state', 1808, '3D'), ('state', 1810, 'HL'), ('state', 1811, 'F'), ('state', 1816, 'DF'),
        ('state', 1817, 'HK'), ('state', 1818, 'L'), ('state', 1821, 'GL'), ('state', 1822, 'S'),
        ('state', 1846, 'K'), ('state', 3549, 'AD'), ('state', 4172, 'LS'), ('state', 4113, 'UG'),
        ('state', 1845, 'KK'), ('press', 1812, 'U'), ('gap',),
        ('combo', 1815, 256, 110), ('combo', 4115, 1024, 90), ('combo', 4121, 2048, 90), ('gap',),
        ('state', 4160, 'G', 1), ('state', 4161, 'G+', 1), ('state', 4162, 'G-', 1),
        ('state', 4163, 'H', 1), ('state', 4164, 'H+', 1), ('state', 4165, 'H-', 1),
        ('press', 4114, 'R', 1),
        ('state', 1799, '?', 1 | 2 | 8),
    ]),
    (4, 0, 1, [
        ('radio', 2561, 0, '2D'), ('radio', 2561, 1, '3D'), ('radio', 2561, 2, 'P'), ('gap',),
        ('press', 1396, 'W'), ('press', 1315, 'L'), ('gap',),
        ('combo', 2576, 512, 110), ('state', 2601, 'RC'), ('combo', 2592, 768, 110), ('press', 2593, 'BS'),
        ('state', 2597, 'KV'), ('state', 2598, 'KR'), ('gap',),
        # Walk, sun, perspective correction, plan display, ray tracing and background.
        ('state', 1312, 'WK'), ('state', 1366, 'HW'), ('state', 1360, 'MX'), ('press', 1313, 'SO'),
        ('press', 1405, 'SN'), ('press', 1392, 'PD'), ('press', 1319, 'RT'), ('state', 1362, 'HG'), ('gap',),
        # Exports of the view, shown by program switch or command-line option.
        ('press', 1344, 'MD'), ('press', 1345, 'VR'), ('press', 1346, '3DS'), ('press', 1347, 'DX'), ('gap',),
        # Viewing lists: begin, eject, end, forward, pause, play, play as video, record, rewind,
        # stop, delay, play in the hardware viewer.
        ('press', 1320, '<<'), ('state', 1321, 'AW'), ('press', 1322, '>>'), ('press', 1323, '>'),
        ('state', 1324, 'PA'), ('state', 1325, 'PL'), ('state', 1326, 'AV'), ('state', 1327, 'RE'),
        ('press', 1328, '<'), ('press', 1329, 'ST'), ('press', 1330, 'DL'), ('state', 1331, 'PH'),
    ]),
    (2, 2, 1, [
        # State 19: visible, active, multi-symbol (their kinds come from the libraries).
        ('tool', 2049, 0, '<'), ('tool', 2049, 3, 'W'), ('tool', 2049, 4, 'F', 19), ('tool', 2049, 5, 'DF', 19),
        ('tool', 2049, 6, 'T', 19), ('tool', 2049, 1, 'TR', 19), ('tool', 2049, 9, 'D', 19),
        ('tool', 2049, 20, 'G', 19), ('tool', 2049, 7, 'K', 19), ('tool', 2049, 8, 'ST', 19),
        ('tool', 2049, 21, 'GL'), ('tool', 2049, 33, 'GA', 19), ('tool', 2049, 34, 'RA', 1),
        # Further tools: openings, lines, texts, dimensions, slabs, terrain, selection aids.
        ('tool', 2049, 2, 'HL'), ('tool', 2049, 10, 'TX'), ('tool', 2049, 11, 'VM'), ('tool', 2049, 14, 'DE'),
        ('tool', 2049, 15, 'DL'), ('tool', 2049, 17, 'UZ'), ('tool', 2049, 22, 'GB'), ('tool', 2049, 23, 'GH'),
        ('tool', 2049, 24, 'HP'), ('tool', 2049, 25, 'SN'), ('tool', 2049, 28, 'PO'), ('tool', 2049, 32, 'WB'),
        ('tool', 2049, 35, 'EU'), ('tool', 2049, 36, 'MS'), ('tool', 2049, 42, 'BK'), ('tool', 2049, 59, 'GE'),
        ('tool', 2049, 60, 'OB'), ('tool', 2049, 64, 'BG'), ('tool', 2049, 65, 'E2'), ('tool', 2049, 74, '2D'),
        ('tool', 2049, 84, 'MB'),
        # One button per prefabricated room kind, shown when the kind exists.
        ('tool', 2049, 87, 'R1', 1), ('tool', 2049, 88, 'R2', 1), ('tool', 2049, 89, 'R3', 1),
        ('tool', 2049, 90, 'R4', 1), ('tool', 2049, 91, 'R5', 1), ('tool', 2049, 92, 'R6', 1),
        ('tool', 2049, 93, 'R7', 1), ('tool', 2049, 94, 'R8', 1), ('tool', 2049, 95, 'R9', 1),
        ('press', 2050, 'EI'), ('press', 2051, 'ZU'), ('press', 1873, 'GA'),
    ]),
    (3, 0, 1, [
        ('press', 1301, 'X'), ('press', 1302, 'K'), ('press', 1303, 'E'), ('gap',),
        ('press', 1304, '<'), ('press', 1306, '>'), ('press', 1305, 'P', 1),
    ]),
    (7, 3, 1, [
        ('state', 3200, 'M'), ('state', 3201, 'V'), ('state', 3202, 'Z'), ('gap',),
        ('press', 3203, '+'), ('press', 3204, '-'),
    ]),
    (5, 1, 0, [('press', 3300, 'N')]),
    (15, 1, 0, []),
]

# Section and key names of the settings store that the catalogue explorer's folders use.
SETTINGS_TEXTS = [
    (24611, 'alternative Materialpfade'), (24616, 'Texturen'), (24618, 'Pfade'),
    (24620, 'alternative Texturpfade'), (24626, 'alternative Objektfade'), (24627, 'Material'),
    (27930, 'Symbole'),
    # Uninstall key of the outside render program: the folder and the product key.
    (19728, 'Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\'), (19729, 'LXTRenderer'),
]

COLOURS = [(0, 0, 160), (0, 128, 0), (160, 0, 0), (128, 0, 128), (0, 128, 128), (96, 96, 0)]


def main(out):
    os.makedirs(out, exist_ok=True)
    rc = ["// Generated by make_resources.py: do not edit.\n"]
    bitmap_id = [5000]

    def add_bitmap(name, img):
        path = os.path.join(out, name + '.bmp')
        with open(path, 'wb') as f:
            f.write(img.bmp())
        return path.replace('\\', '/')

    def button_bitmap(label):
        bitmap_id[0] += 1
        bid = bitmap_id[0]
        img = glyph(label, COLOURS[bid % len(COLOURS)])
        rc.append('%d BITMAP "%s"\n' % (bid, add_bitmap('b%d' % bid, img)))
        return bid

    for (bar, edge, flags, buttons) in BARS:
        words = ['%d, %d, 0, 0L' % (edge, flags)]
        for b in buttons:
            kind = b[0]
            if kind in ('press', 'state'):
                state = b[3] if len(b) > 3 else 3
                code = 2 if kind == 'press' else 3
                words.append('%d, %d, 0, %d, %d, 0, 0, 0L' % (code, state, button_bitmap(b[2]), b[1]))
            elif kind in ('radio', 'tool'):
                state = b[4] if len(b) > 4 else 3
                code = 4 if kind == 'radio' else 12
                words.append('%d, %d, 0, %d, %d, 0, 0, 0L, %d' % (code, state, button_bitmap(b[3]), b[1], b[2]))
            elif kind == 'janus':
                words.append('6, 3, 0, %d, %d, 0, 0, 0L, %d, %d, 0, 0, 0L' %
                             (button_bitmap(b[2]), b[1], button_bitmap(b[4]), b[3]))
            elif kind == 'combo':
                words.append('11, 3, 0, %d, %d, %d, 22' % (b[1], b[2], b[3]))
            elif kind == 'gap':
                words.append('5')
            elif kind == 'space':
                words.append('14, %d, %d' % (b[1], b[2]))
        words.append('0')
        rc.append('%d 100\nBEGIN\n  %s\nEND\n' % (bar, ',\n  '.join(words)))

    # Symbols of the built-in chimney kinds and of the program's own stair kind.
    for bid, label in ((2983, 'SA'), (2984, 'SB'), (2985, 'SC'), (2986, 'SD'), (3029, 'TF')):
        rc.append('%d BITMAP "%s"\n' % (bid, add_bitmap('b%d' % bid, glyph(label, (96, 48, 0)))))

    grey = Image(8, 8, (255, 255, 255))
    for y in range(8):
        for x in range(8):
            if (x + y) % 2:
                grey.set(x, y, (0, 0, 0))
    rc.append('GrayingBitmap BITMAP "%s"\n' % add_bitmap('GrayingBitmap', grey))
    grey2 = Image(8, 8, (255, 255, 255))
    for y in range(8):
        for x in range(8):
            if (x + y) % 4 == 0:
                grey2.set(x, y, (128, 128, 128))
    rc.append('GrayingBitmap2 BITMAP "%s"\n' % add_bitmap('GrayingBitmap2', grey2))
    # Corner marks: a small black triangle at the top right or bottom right (ANDed onto symbols).
    for name, top in (('EckeObenRechts', True), ('EckeUntenRechts', False)):
        corner = Image(5, 5, (255, 255, 255))
        for i in range(5):
            for j in range(i + 1):
                corner.set(4 - j, i if top else 4 - i, (0, 0, 0))
        rc.append('%s BITMAP "%s"\n' % (name, add_bitmap(name, corner)))

    logo = Image(200, 70, (0, 64, 128))
    logo.rect(0, 0, 199, 69, (255, 255, 255))
    logo.text(28, 14, 'ORVAN', (255, 255, 255), scale=5)
    rc.append('ZT_LOGO_BITMAP BITMAP "%s"\n' % add_bitmap('ZT_LOGO_BITMAP', logo))

    icon = Image(32, 32, GREY)
    icon.rect(2, 12, 29, 29, (0, 64, 128), filled=True)
    for i in range(14):  # the roof
        y = 12 - (i * 10) // 14
        icon.rect(16 - i, y, 16 + i, y, (160, 0, 0))
    icon.rect(13, 20, 18, 29, (255, 255, 255), filled=True)
    path = os.path.join(out, 'OrvanPlus.ico')
    with open(path, 'wb') as f:
        f.write(icon_or_cursor(icon, 1))
    rc.append('1 ICON "%s"\n' % path.replace('\\', '/'))

    def cursor(cid, draw, hot):
        img = Image(32, 32, GREY)
        draw(img)
        p = os.path.join(out, 'c%d.cur' % cid)
        with open(p, 'wb') as f:
            f.write(icon_or_cursor(img, 2, hot))
        rc.append('%d CURSOR "%s"\n' % (cid, p.replace('\\', '/')))

    def cross(img):
        img.rect(15, 2, 16, 29, (0, 0, 0), filled=True)
        img.rect(2, 15, 29, 16, (0, 0, 0), filled=True)

    def hand(img):
        img.rect(8, 6, 23, 25, (255, 255, 255), filled=True)
        img.rect(8, 6, 23, 25, (0, 0, 0))

    def arrows(img):
        img.rect(2, 15, 29, 16, (0, 0, 0), filled=True)
        img.text(2, 12, '<', (0, 0, 0))
        img.text(24, 12, '>', (0, 0, 0))

    def question(img):
        img.text(8, 4, '?', (0, 0, 0), scale=3)

    cursor(782, cross, (16, 16))
    cursor(816, hand, (16, 16))
    cursor(817, arrows, (16, 16))
    cursor(112, question, (8, 4))

    rc.append('STRINGTABLE\nBEGIN\n%sEND\n' % ''.join('  %d "%s"\n' % t for t in SETTINGS_TEXTS))

    with open(os.path.join(out, 'toolbars.rc2'), 'w') as f:
        f.write(''.join(rc))


if __name__ == '__main__':
    main(sys.argv[1])
