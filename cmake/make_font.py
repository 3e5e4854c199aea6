#!/usr/bin/env python3
"""Cuts the application font from Noto Sans CJK SC (the design of Source Han Sans CN).

usage: make_font.py <source list file> <font collection> <face number> <output .ttf> [Regular|Bold]

The font holds every character of the files named in the source list (QML,
translations, C++ sources), printable ASCII, the Latin-1 Supplement and Latin
Extended-A blocks and a few symbols. The CJK face lacks most of Latin
Extended-A (Polish ą ę ł ś ź ż among them): those letters are composed from the
face's own base letters and accents, so they match the rest of the text.
The result is converted to TrueType outlines and named "PressDeck Sans": under
the source's own family name, bold texts would be drawn with the machine's own
Noto Sans CJK Bold where it is installed instead of being emboldened from this
face as on the panel, which has no other font. The Bold style is cut the same way
from the bold collection and carries the same family name: Qt does not embolden
large application-font text by itself, so without it bold titles and values would
be drawn regular.
"""
import math
import os
import sys
import unicodedata

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

FIXED_RANGES = (
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1 Supplement (German, French, Spanish, Portuguese)
    (0x0100, 0x017F),  # Latin Extended-A (Polish)
    (0x2010, 0x2027),  # dashes, quotes, bullet, ellipsis
    (0x2030, 0x203A),  # per mille, guillemets
    (0x3000, 0x3003),  # ideographic space and punctuation
    (0x3008, 0x3011),  # CJK brackets
    (0xFF01, 0xFF0F),  # full-width punctuation
    (0xFF1A, 0xFF1F),
)
FIXED_CHARS = "℃℉°€™©®←→↑↓√×÷±…·"
FAMILY = "PressDeck Sans"
MAX_ERR = 1.0  # font units allowed between the cubic and the quadratic outlines


def wanted_characters(list_file):
    chars = set()
    for lo, hi in FIXED_RANGES:
        chars.update(range(lo, hi + 1))
    chars.update(ord(c) for c in FIXED_CHARS)
    chars.discard(0x017F)  # long s: no language of the UI uses it, and the face cannot make it
    with open(list_file, encoding="utf-8") as fh:
        files = [line.strip() for line in fh if line.strip()]
    for path in files:
        try:
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
        except OSError:
            continue  # removed since configuring; the next configure drops it
        chars.update(ord(c) for c in text if ord(c) >= 0x80 and not c.isspace() and c != "\ufffd")
    return chars


# --- outlines as lists of contours (RecordingPen operations) ----------------

def contours_of(glyph_set, name):
    rec = RecordingPen()
    glyph_set[name].draw(rec)
    out, cur = [], []
    for op, args in rec.value:
        cur.append((op, args))
        if op in ("closePath", "endPath"):
            out.append(cur)
            cur = []
    if cur:
        out.append(cur)
    return out


def bounds(contours):
    bp = BoundsPen(None)
    for c in contours:
        for op, args in c:
            getattr(bp, op)(*args)
    return bp.bounds


def transformed(contours, sx=1.0, sy=1.0, dx=0.0, dy=0.0):
    out = []
    for c in contours:
        out.append([(op, tuple((x * sx + dx, y * sy + dy) for x, y in args)) for op, args in c])
    return out


def polygon(points):
    """A closed contour, wound like PostScript outer contours (counter-clockwise)."""
    area = sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
               for i in range(len(points)))
    if area < 0:
        points = points[::-1]
    ops = [("moveTo", (points[0],))] + [("lineTo", (p,)) for p in points[1:]] + [("closePath", ())]
    return [ops]


def stroke(centerline, width):
    """Outline of a polyline drawn with a pen of the given width (butt ends)."""
    left, right = [], []
    n = len(centerline)
    for i, (x, y) in enumerate(centerline):
        x0, y0 = centerline[max(i - 1, 0)]
        x1, y1 = centerline[min(i + 1, n - 1)]
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return polygon(left + right[::-1])


# --- composing missing Latin letters ----------------------------------------

class Composer:
    ABOVE = {"\u0300": "grave", "\u0301": "acute", "\u0302": "circumflex", "\u0303": "tilde",
             "\u0304": "macron", "\u0306": "breve", "\u0307": "dot", "\u0308": "dieresis",
             "\u030a": "ring", "\u030b": "dblacute", "\u030c": "caron"}
    BELOW = {"\u0327": "cedilla", "\u0328": "ogonek"}

    def __init__(self, font):
        self.gs = font.getGlyphSet()
        self.cmap = font.getBestCmap()
        self.hmtx = font["hmtx"]
        self.stem = self._width("l")
        self.xheight = self._box("x")[3]
        self.cap = self._box("H")[3]
        self.ascender = self._box("l")[3]
        self.marks_lower, self.gap_lower = self._marks_from("a", {"grave": "à", "acute": "á", "circumflex": "â",
                                                                   "tilde": "ã", "dieresis": "ä", "ring": "å"})
        self.marks_upper, self.gap_upper = self._marks_from("A", {"grave": "À", "acute": "Á", "circumflex": "Â",
                                                                   "tilde": "Ã", "dieresis": "Ä", "ring": "Å"})
        # The spacing accents of the face are drawn large; bring them to the
        # size of the accents of its precomposed letters.
        for marks in (self.marks_lower, self.marks_upper):
            for kind, ch in (("caron", "ˇ"), ("dot", "˙"), ("macron", "¯")):
                mark = self._outline(ch)
                if not mark or kind in marks:
                    continue
                mb = bounds(mark)
                scale = 1.0
                if kind == "caron" and "circumflex" in marks:
                    cb = bounds(marks["circumflex"])
                    scale = (cb[3] - cb[1]) / (mb[3] - mb[1])
                elif kind == "dot" and "dieresis" in marks:
                    one = bounds([marks["dieresis"][0]])
                    scale = (one[2] - one[0]) / (mb[2] - mb[0])
                marks[kind] = transformed(mark, scale, scale)
        for marks, pair in ((self.marks_lower, 0.8), (self.marks_upper, 0.75)):
            if "acute" in marks:
                a = marks["acute"]
                b = bounds(a)
                w = (b[2] - b[0]) * pair
                marks["dblacute"] = (transformed(a, pair, pair, b[0] * (1 - pair) - w * 0.55, 0)
                                     + transformed(a, pair, pair, b[0] * (1 - pair) + w * 0.55, 0))
            if "caron" in marks:
                # A breve: a round cup as wide as the caron.
                b = bounds(marks["caron"])
                cx, w, h = (b[0] + b[2]) / 2, (b[2] - b[0]) * 0.40, (b[3] - b[1]) * 0.75
                cup = [(cx - w * math.cos(t), b[3] - h * math.sin(t)) for t in (i * math.pi / 12 for i in range(13))]
                marks["breve"] = stroke(cup, self.stem * 0.55)

    def _glyph(self, ch):
        return self.cmap.get(ord(ch))

    def _outline(self, ch):
        g = self._glyph(ch)
        return contours_of(self.gs, g) if g else None

    def _box(self, ch):
        return bounds(self._outline(ch))

    def _width(self, ch):
        b = self._box(ch)
        return b[2] - b[0]

    def _marks_from(self, base_ch, sources):
        """Accents cut out of precomposed letters: the contours above the bare letter."""
        top = self._box(base_ch)[3]
        marks, gaps = {}, []
        for kind, ch in sources.items():
            contours = self._outline(ch)
            if not contours:
                continue
            above = [c for c in contours if bounds([c])[1] > top - 5]
            if above:
                marks[kind] = above
                gaps.append(bounds(above)[1] - top)
        return marks, (min(gaps) if gaps else 60)

    def base_outline(self, ch):
        # i and j lose their dot under an accent.
        contours = self._outline(ch)
        if ch in "ij" and len(contours) > 1:
            contours = sorted(contours, key=lambda c: bounds([c])[1])[:-1]
        return contours

    def compose(self, cp):
        ch = chr(cp)
        special = self._special(ch)
        if special is not None:
            return special
        decomp = unicodedata.normalize("NFD", ch)
        if len(decomp) != 2 or not self._glyph(decomp[0]):
            return None
        base_ch, mark_ch = decomp
        upper = base_ch.isupper()
        base = self.base_outline(base_ch)
        bb = bounds(base)
        advance = self.hmtx[self._glyph(base_ch)][0]
        if mark_ch in self.ABOVE:
            kind = self.ABOVE[mark_ch]
            if kind == "caron" and base_ch in "dltL":
                return self._apostrophe_caron(base, bb, advance, base_ch)
            mark = (self.marks_upper if upper else self.marks_lower).get(kind)
            if not mark:
                return None
            mb = bounds(mark)
            gap = self.gap_upper if upper else self.gap_lower
            dx = (bb[0] + bb[2]) / 2 - (mb[0] + mb[2]) / 2
            dy = bb[3] + gap - mb[1]
            return base + transformed(mark, dx=dx, dy=dy), advance
        if mark_ch in self.BELOW:
            kind = self.BELOW[mark_ch]
            if base_ch in "gG" and kind == "cedilla":
                # Latvian ģ carries the comma above.
                comma = self._outline("‘")
                cb = bounds(comma)
                dx = (bb[0] + bb[2]) / 2 - (cb[0] + cb[2]) / 2
                return base + transformed(comma, dx=dx, dy=bb[3] + self.gap_lower - cb[1]), advance
            if kind == "cedilla":
                mark = self._outline("¸")
                mb = bounds(mark)
                dx = (bb[0] + bb[2]) / 2 - (mb[0] + mb[2]) / 2
                return base + transformed(mark, dx=dx, dy=20 - mb[3]), advance
            return base + self._ogonek(bb, base_ch), advance
        return None

    def _ogonek(self, bb, base_ch):
        # A hook hanging from the right foot, curling back to the right.
        r = 110
        x = bb[2] - self.stem * 0.6 if base_ch not in "iIjJ" else (bb[0] + bb[2]) / 2
        p0, p1, p2 = (x, 15), (x - 1.2 * r, -1.3 * r), (x + 0.5 * r, -1.4 * r)
        hook = [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                 (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
                for t in (i / 12 for i in range(13))]
        return stroke(hook, self.stem * 0.7)

    def _apostrophe_caron(self, base, bb, advance, base_ch):
        apos = self._outline("’")
        ab = bounds(apos)
        s = 0.85
        apos = transformed(apos, s, s, -ab[0] * s, -ab[1] * s)
        ab = bounds(apos)
        if base_ch == "L":
            x = bb[0] + self.stem + 60
        elif base_ch == "t":
            x = (bb[0] + bb[2]) / 2 + self.stem * 0.6
        else:
            x = bb[2] + 40
        top = self.cap if base_ch == "L" else self.ascender
        mark = transformed(apos, dx=x, dy=top - ab[3])
        return base + mark, max(advance, int(bounds(mark)[2] + 50))

    def _bar(self, x0, x1, y, slant=0.0):
        w = self.stem * 0.8
        return stroke([(x0, y - slant), (x1, y + slant)], w)

    def _special(self, ch):
        """Letters without a canonical decomposition."""
        g = self._glyph
        if ch == "ı" and g("i"):
            return self.base_outline("i"), self.hmtx[g("i")][0]
        if ch == "ȷ" and g("j"):
            return self.base_outline("j"), self.hmtx[g("j")][0]
        if ch in "Łł":
            base_ch = "L" if ch == "Ł" else "l"
            base = self._outline(base_ch)
            bb = bounds(base)
            stem_x = bb[0] + self.stem / 2
            y = (self.cap if ch == "Ł" else self.ascender) * 0.47
            bar = self._bar(stem_x - 150, stem_x + 150, y, 70)
            return self._fit(base + bar, self.hmtx[g(base_ch)][0])
        if ch in "ĦħŦŧ":
            base_ch = {"Ħ": "H", "ħ": "h", "Ŧ": "T", "ŧ": "t"}[ch]
            base = self._outline(base_ch)
            bb = bounds(base)
            if ch == "Ħ":
                bar = self._bar(bb[0] - 40, bb[2] + 40, self.cap * 0.76)
            elif ch == "ħ":
                bar = self._bar(bb[0] - 60, bb[0] + self.stem + 150, self.ascender * 0.8)
            elif ch == "Ŧ":
                cx = (bb[0] + bb[2]) / 2
                bar = self._bar(cx - 170, cx + 170, self.cap * 0.45)
            else:
                cx = bb[0] + (bb[2] - bb[0]) * 0.42
                bar = self._bar(cx - 140, cx + 140, self.xheight * 0.42)
            return self._fit(base + bar, self.hmtx[g(base_ch)][0])
        if ch in "Ŀŀ":
            base_ch = "L" if ch == "Ŀ" else "l"
            base = self._outline(base_ch)
            bb = bounds(base)
            dot = self._outline("·")
            db = bounds(dot)
            s = 0.8
            x = bb[0] + self.stem + 60 if ch == "Ŀ" else bb[2] + 50
            y = (self.cap if ch == "Ŀ" else self.xheight) * 0.5
            dot = transformed(dot, s, s, x - db[0] * s, y - (db[1] + db[3]) / 2 * s)
            return self._fit(base + dot, self.hmtx[g(base_ch)][0], grow=True)
        if ch in "Ĳĳ":
            a, b = ("I", "J") if ch == "Ĳ" else ("i", "j")
            adv_a = self.hmtx[g(a)][0]
            return (self._outline(a) + transformed(self._outline(b), dx=adv_a - 20),
                    adv_a - 20 + self.hmtx[g(b)][0])
        if ch == "ĸ":
            k = self._outline("K")
            kb = bounds(k)
            s = self.xheight / (kb[3] - kb[1])
            return self._fit(transformed(k, s * 1.05, s), int(self.hmtx[g("K")][0] * s * 1.05))
        if ch == "ŉ":
            apos = self._outline("’")
            ab = bounds(apos)
            apos = transformed(apos, dx=40 - ab[0], dy=self.ascender - ab[3])
            shift = bounds(apos)[2] + 10
            return apos + transformed(self._outline("n"), dx=shift), int(shift + self.hmtx[g("n")][0])
        if ch in "Ŋŋ":
            base_ch = "N" if ch == "Ŋ" else "n"
            base = self._outline(base_ch)
            bb = bounds(base)
            x = bb[2] - self.stem / 2
            r = 90
            tail = [(x, 20), (x, -r * 0.6)] + [(x - r + r * math.cos(t), -r * 0.6 - r * math.sin(t))
                                               for t in (i * math.pi / 8 for i in range(1, 7))]
            return base + stroke(tail, self.stem * 0.9), self.hmtx[g(base_ch)][0]
        return None

    def _fit(self, contours, advance, grow=False):
        """Keeps a composed letter inside sensible side bearings."""
        b = bounds(contours)
        dx = 0
        if b[0] < 20:
            dx = 20 - b[0]
        contours = transformed(contours, dx=dx)
        right = bounds(contours)[2] + 20
        return contours, int(max(advance + dx, right) if (grow or right > advance + dx) else advance + dx)


# --- converting the CFF subset to TrueType outlines ---------------------------

def tt_glyph(contours_or_drawer):
    tt = TTGlyphPen(None)
    pen = Cu2QuPen(tt, MAX_ERR, reverse_direction=True)
    if callable(contours_or_drawer):
        contours_or_drawer(pen)
    else:
        for c in contours_or_drawer:
            for op, args in c:
                getattr(pen, op)(*args)
    return tt.glyph()


def to_truetype(font):
    order = font.getGlyphOrder()
    gs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {name: tt_glyph(gs[name].draw) for name in order}
    for g in glyf.glyphs.values():
        g.recalcBounds(glyf)
    font.recalcBBoxes = True
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    for tag in ("CFF ", "VORG", "vhea", "vmtx"):
        if tag in font:
            del font[tag]
    glyf.compile(font)
    hmtx = font["hmtx"]
    for name, g in glyf.glyphs.items():
        hmtx[name] = (hmtx[name][0], getattr(g, "xMin", 0))
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.numGlyphs = len(order)
    for field in ("maxZones",):
        setattr(maxp, field, 1)
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    font["maxp"] = maxp
    post = font["post"]
    post.formatType = 3.0
    font.sfntVersion = "\x00\x01\x00\x00"


def add_glyph(font, name, contours, advance, cp):
    g = tt_glyph(contours)
    g.recalcBounds(font["glyf"])
    order = font.getGlyphOrder() + [name]
    font.setGlyphOrder(order)
    font["glyf"].glyphOrder = order
    font["glyf"][name] = g
    font["hmtx"][name] = (int(round(advance)), getattr(g, "xMin", 0))
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[cp] = name


def rename(font, style):
    """Gives the cut face its own family, in the given style (Regular or Bold)."""
    names = font["name"]
    version = names.getDebugName(5) or "Version 1.0"
    names.names = [n for n in names.names if n.nameID not in (1, 2, 3, 4, 6, 16, 17, 21, 22)]
    postscript = FAMILY.replace(" ", "") + "-" + style
    for name_id, text in ((1, FAMILY), (2, style), (3, f"{postscript};{version}"),
                          (4, f"{FAMILY} {style}"), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]


def main():
    if len(sys.argv) not in (5, 6) or (len(sys.argv) == 6 and sys.argv[5] not in ("Regular", "Bold")):
        sys.stderr.write(__doc__)
        return 2
    list_file, collection, number, output = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    style = sys.argv[5] if len(sys.argv) == 6 else "Regular"
    wanted = wanted_characters(list_file)

    options = subset.Options()
    options.font_number = number
    font = subset.load_font(collection, options)
    source = TTFont(collection, fontNumber=number, lazy=True)
    present = set(source.getBestCmap())
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted & present)
    subsetter.subset(font)
    to_truetype(font)

    composer = Composer(source)
    missing = []
    for cp in sorted(wanted - present):
        made = composer.compose(cp) if cp < 0x3000 else None
        if made is None:
            missing.append(chr(cp))
            continue
        add_glyph(font, f"uni{cp:04X}", made[0], made[1], cp)
    latin_missing = "".join(c for c in missing if ord(c) < 0x250)
    if latin_missing:
        print(f"make_font: no glyph for {latin_missing}")

    rename(font, style)
    tmp = output + ".part"
    font.save(tmp)
    os.replace(tmp, output)
    print(f"make_font: {os.path.basename(output)} with {len(font.getGlyphOrder())} glyphs, "
          f"{os.path.getsize(output)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
