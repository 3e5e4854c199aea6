#!/usr/bin/env python3
"""Writes the SVG sources of the UI pictures into art/.

The build renders every art/*.svg to PNG (cmake/Artwork.cmake); this script
only produces SVGs, so a picture can also be added or tuned by hand as a plain
SVG file. Pictures this script knows are rewritten on each run.

One style throughout: navy grounds (#000e33) with #3c73b4 borders, white
strokes, a few accent colours; wallpapers are 800 x 480, icons 128 x 128.
Only SVG Tiny features QtSvg draws: paths, gradients, opacity (no filters,
masks or clip paths; cut-outs use fill-rule evenodd).
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

NAVY = "#000e33"
BORDER = "#3c73b4"
WHITE = "#ffffff"
LIGHT = "#80baff"
ORANGE = "#ff8800"
RED = "#e53935"
GREEN = "#21a366"
YELLOW = "#ffc61a"

PICTURES = {}


def picture(name):
    def reg(fn):
        PICTURES[name] = fn
        return fn
    return reg


def svg(w, h, body, defs=""):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        + (f"<defs>\n{defs}</defs>\n" if defs else "")
        + body
        + "</svg>\n"
    )


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(
        f'  <stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>\n"
        for o, c, a in stops
    )
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n{s}</linearGradient>\n'


def rad(id_, cx, cy, r, stops):
    s = "".join(
        f'  <stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>\n"
        for o, c, a in stops
    )
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}" '
            f'fx="{cx}" fy="{cy}">\n{s}</radialGradient>\n')


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def stroke_group(inner, width=6, color=WHITE):
    return (f'<g fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round">\n{inner}</g>\n')


# --- menu tiles: a rounded navy tile with a white line drawing -------------

TILE_DEFS = (
    lin("tile", [(0, "#103a80", 1), (1, NAVY, 1)])
    + lin("gloss", [(0, WHITE, 0.20), (1, WHITE, 0)])
)


def tile(glyph):
    body = (
        f'<rect x="4" y="4" width="120" height="120" rx="24" fill="url(#tile)" stroke="{BORDER}" stroke-width="4"/>\n'
        '<rect x="9" y="9" width="110" height="52" rx="19" fill="url(#gloss)"/>\n'
        + stroke_group(glyph)
    )
    return svg(128, 128, body, TILE_DEFS)


def gear_points(cx, cy, r_out, r_in, teeth):
    out = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            out.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    return out


@picture("主界面")
def home():
    return tile(
        '<polyline points="22,62 64,26 106,62"/>\n'
        '<path d="M36,54 V102 H92 V54"/>\n'
        '<path d="M56,102 V78 H72 V102"/>\n'
        f'<path d="M84,34 V24" stroke="{ORANGE}"/>\n'
    )


def star(cx, cy, r_out, r_in, n=5):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / n
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


@picture("DTF")
def dtf():
    return tile(
        f'<path d="M30,24 H78 L98,44 V104 H30 Z" fill="{LIGHT}" fill-opacity="0.18"/>\n'
        '<path d="M78,24 V44 H98"/>\n'
        f'<polygon points="{pts(star(62, 72, 20, 9))}" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="3"/>\n'
    )


@picture("MDF")
def mdf():
    return tile(
        '<polygon points="18,56 74,34 110,52 54,76" fill="#d9a066" fill-opacity="0.30"/>\n'
        '<path d="M18,56 V72 L54,92 L110,68 V52"/>\n'
        '<path d="M54,76 V92"/>\n'
        f'<path d="M36,58 C50,50 60,54 76,44 M50,64 C64,56 76,60 92,51" stroke="#d9a066" stroke-width="4"/>\n'
    )


@picture("HTV")
def htv():
    return tile(
        f'<polygon points="46,68 88,68 106,104 64,104" fill="{ORANGE}" fill-opacity="0.35"/>\n'
        '<path d="M38,26 H88 A10,20 0 0 1 88,66 H38"/>\n'
        '<ellipse cx="38" cy="46" rx="10" ry="20"/>\n'
        f'<ellipse cx="38" cy="46" rx="3" ry="7" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="2"/>\n'
        '<path d="M88,66 L106,104 H64 L48,70"/>\n'
    )


@picture("布艺")
def cloth():
    return tile(
        f'<path d="M46,28 L28,38 L18,58 L34,66 L40,58 V104 H88 V58 L94,66 L110,58 L100,38 L82,28 '
        f'C78,38 50,38 46,28 Z" fill="{LIGHT}" fill-opacity="0.15"/>\n'
        f'<path d="M52,60 H76" stroke="{ORANGE}"/>\n'
    )


@picture("水晶")
def crystal():
    return tile(
        f'<polygon points="40,34 88,34 108,56 64,106 20,56" fill="{LIGHT}" fill-opacity="0.30"/>\n'
        '<path d="M20,56 H108 M40,34 L52,56 L64,34 L76,56 L88,34 M52,56 L64,106 L76,56" stroke-width="4"/>\n'
    )


@picture("金属板")
def metal():
    return tile(
        f'<rect x="24" y="32" width="80" height="64" rx="6" fill="{LIGHT}" fill-opacity="0.15"/>\n'
        f'<path d="M46,82 L66,48 M60,86 L82,50" stroke="{LIGHT}" stroke-width="5"/>\n'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{WHITE}" stroke="none"/>\n'
                  for x, y in ((34, 42), (94, 42), (34, 86), (94, 86)))
    )


@picture("石板")
def slate():
    # A natural-edge stone slab with a printed heart.
    rim = [(24, 34), (38, 26), (54, 30), (70, 24), (88, 28), (104, 36), (100, 52), (106, 68), (102, 86),
           (90, 100), (72, 96), (56, 102), (40, 98), (26, 92), (22, 74), (28, 58), (20, 46)]
    return tile(
        f'<polygon points="{pts(rim)}" fill="#9fb3cf" fill-opacity="0.35" stroke-width="5"/>\n'
        f'<path d="M64,82 C50,72 42,66 42,57 C42,49 50,45 56,47 C60,48 62,51 64,54 C66,51 68,48 72,47 '
        f'C78,45 86,49 86,57 C86,66 78,72 64,82 Z" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="3"/>\n'
    )


@picture("自定义材料")
def own_material():
    return tile(
        f'<rect x="22" y="28" width="60" height="72" rx="6" fill="{ORANGE}" fill-opacity="0.30"/>\n'
        f'<path d="M32,48 H70 M32,62 H62 M32,76 H54" stroke-width="4"/>\n'
        f'<path d="M100,36 L110,46 L76,96 L62,102 L66,86 Z" fill="{NAVY}"/>\n'
        '<path d="M66,86 L76,96" stroke-width="4"/>\n'
    )


@picture("自定义")
def add_material():
    return tile(
        f'<rect x="26" y="26" width="76" height="76" rx="12" stroke="{LIGHT}" stroke-width="4" '
        'stroke-dasharray="10,8"/>\n'
        '<path d="M64,44 V84 M44,64 H84" stroke-width="9"/>\n'
    )


@picture("设置")
def settings():
    return tile(
        f'<polygon points="{pts(gear_points(64, 64, 40, 30, 8))}" fill="{LIGHT}" fill-opacity="0.15"/>\n'
        '<circle cx="64" cy="64" r="12"/>\n'
    )


def person(cx=64, cy=46, s=1.0):
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(18 * s)}"/>\n'
            f'<path d="M{f(cx - 36 * s)},{f(cy + 58 * s)} C{f(cx - 36 * s)},{f(cy + 34 * s)} '
            f'{f(cx - 20 * s)},{f(cy + 24 * s)} {f(cx)},{f(cy + 24 * s)} '
            f'C{f(cx + 20 * s)},{f(cy + 24 * s)} {f(cx + 36 * s)},{f(cy + 34 * s)} '
            f'{f(cx + 36 * s)},{f(cy + 58 * s)} Z"/>\n')


@picture("用户")
def user():
    return tile(person())


@picture("操作指南")
def guide():
    return tile(
        f'<path d="M64,38 C52,30 34,30 22,34 V96 C34,92 52,92 64,100 C76,92 94,92 106,96 V34 '
        f'C94,30 76,30 64,38 Z" fill="{LIGHT}" fill-opacity="0.15"/>\n'
        '<path d="M64,38 V100"/>\n'
        f'<path d="M32,50 H54 M32,62 H54 M32,74 H50 M74,50 H96 M74,62 H96 M74,74 H92" '
        f'stroke="{LIGHT}" stroke-width="4"/>\n'
    )


@picture("售后")
def after_sales():
    return tile(
        '<path d="M30,70 V62 A34,34 0 0 1 98,62 V70"/>\n'
        f'<rect x="22" y="62" width="16" height="30" rx="6" fill="{LIGHT}" fill-opacity="0.3"/>\n'
        f'<rect x="90" y="62" width="16" height="30" rx="6" fill="{LIGHT}" fill-opacity="0.3"/>\n'
        '<path d="M98,92 C98,104 88,106 74,106" stroke-width="5"/>\n'
        f'<circle cx="70" cy="106" r="5" fill="{ORANGE}" stroke="{ORANGE}"/>\n'
    )


@picture("关于本机")
def about():
    return tile(
        f'<circle cx="64" cy="64" r="40" fill="{LIGHT}" fill-opacity="0.15"/>\n'
        f'<circle cx="64" cy="44" r="5" fill="{WHITE}" stroke="none"/>\n'
        '<path d="M64,60 V88" stroke-width="9"/>\n'
    )


@picture("U盘")
def usb_disk():
    return tile(
        '<path d="M50,52 V22 H78 V52"/>\n'
        f'<rect x="56" y="30" width="6" height="8" fill="{WHITE}" stroke="none"/>\n'
        f'<rect x="66" y="30" width="6" height="8" fill="{WHITE}" stroke="none"/>\n'
        f'<rect x="40" y="52" width="48" height="56" rx="9" fill="{LIGHT}" fill-opacity="0.25"/>\n'
        f'<circle cx="64" cy="86" r="6" fill="{ORANGE}" stroke="none"/>\n'
    )


# --- file list pictures: plain coloured pictures on the navy rows ----------

def sheet_path():
    return "M30,12 H78 L100,34 V116 H30 Z"


@picture("文件夹")
def folder():
    return svg(128, 128,
               '<path d="M12,34 Q12,26 20,26 H50 L60,36 H108 Q116,36 116,44 V98 Q116,106 108,106 H20 '
               'Q12,106 12,98 Z" fill="#d99a22"/>\n'
               '<path d="M12,50 Q12,46 16,46 H112 Q116,46 116,50 V98 Q116,106 108,106 H20 Q12,106 12,98 Z" '
               'fill="#f5c04a"/>\n')


@picture("文档")
def document():
    return svg(128, 128,
               f'<path d="{sheet_path()}" fill="{WHITE}"/>\n'
               '<path d="M78,12 V34 H100 Z" fill="#c3d4ee"/>\n'
               + stroke_group('<path d="M42,54 H88 M42,68 H88 M42,82 H88 M42,96 H72"/>\n', 5, BORDER))


@picture("图片")
def image_file():
    return svg(128, 128,
               f'<rect x="12" y="22" width="104" height="84" rx="8" fill="#bfdcff" stroke="{WHITE}" stroke-width="6"/>\n'
               f'<circle cx="88" cy="48" r="10" fill="{YELLOW}"/>\n'
               '<polygon points="18,100 50,60 70,84 84,70 110,100" fill="#2f8f5b"/>\n')


def stroke_letters(text, x, y, h, gap):
    """Capital letters P, D, F drawn as strokes in a box h high, h*0.6 wide."""
    w = h * 0.6
    out = []
    for ch in text:
        if ch == "P":
            out.append(f"M{f(x)},{f(y + h)} V{f(y)} H{f(x + w * 0.55)} "
                       f"C{f(x + w * 1.1)},{f(y)} {f(x + w * 1.1)},{f(y + h * 0.52)} "
                       f"{f(x + w * 0.55)},{f(y + h * 0.52)} H{f(x)}")
        elif ch == "D":
            out.append(f"M{f(x)},{f(y)} V{f(y + h)} H{f(x + w * 0.4)} "
                       f"C{f(x + w * 1.15)},{f(y + h)} {f(x + w * 1.15)},{f(y)} {f(x + w * 0.4)},{f(y)} Z")
        elif ch == "F":
            out.append(f"M{f(x + w)},{f(y)} H{f(x)} V{f(y + h)} M{f(x)},{f(y + h * 0.5)} H{f(x + w * 0.8)}")
        x += w + gap
    return " ".join(out)


@picture("pdf")
def pdf():
    return svg(128, 128,
               f'<path d="{sheet_path()}" fill="{WHITE}"/>\n'
               '<path d="M78,12 V34 H100 Z" fill="#c3d4ee"/>\n'
               f'<rect x="14" y="58" width="84" height="36" rx="5" fill="{RED}"/>\n'
               + stroke_group(f'<path d="{stroke_letters("PDF", 26, 66, 20, 9)}"/>\n', 4.5))


@picture("AddUser")
def add_user():
    return svg(128, 128,
               stroke_group(person(56, 42, 0.95), 7)
               + f'<circle cx="98" cy="94" r="22" fill="{GREEN}"/>\n'
               + stroke_group('<path d="M98,82 V106 M86,94 H110"/>\n', 6))


# --- keys, frames and small symbols ------------------------------------------

@picture("键盘按钮")
def key_cap():
    # Translucent so a coloured key (red return/confirm) shows through.
    defs = (lin("cap", [(0, "#1d4f9f", 0.85), (1, NAVY, 0.85)])
            + lin("gloss", [(0, WHITE, 0.22), (1, WHITE, 0)]))
    return svg(120, 100,
               f'<rect x="2.5" y="2.5" width="115" height="95" rx="12" fill="url(#cap)" stroke="{BORDER}" stroke-width="3"/>\n'
               '<rect x="7" y="6" width="106" height="40" rx="9" fill="url(#gloss)"/>\n', defs)


@picture("大按钮底框")
def button_frame():
    defs = (lin("body", [(0, "#123f8a", 1), (1, NAVY, 1)])
            + lin("gloss", [(0, WHITE, 0.16), (1, WHITE, 0)]))
    return svg(240, 120,
               f'<rect x="3" y="3" width="234" height="114" rx="16" fill="url(#body)" stroke="{BORDER}" stroke-width="4"/>\n'
               '<rect x="9" y="8" width="222" height="46" rx="12" fill="url(#gloss)"/>\n'
               '<rect x="8.5" y="8.5" width="223" height="103" rx="12" fill="none" stroke="#6f9fe0" '
               'stroke-opacity="0.35" stroke-width="1.5"/>\n', defs)


def glyph(inner, width=10, color=WHITE):
    return svg(128, 128, stroke_group(inner, width, color))


RETURN_ARROW = '<path d="M96,92 V66 C96,52 86,44 72,44 H34"/>\n<polyline points="52,26 34,44 52,62"/>\n'
BACKSPACE = ('<path d="M44,34 H106 V94 H44 L18,64 Z"/>\n'
             '<path d="M62,50 L88,78 M88,50 L62,78"/>\n')
CHECK = '<polyline points="26,66 52,92 102,38"/>\n'


@picture("键盘返回")
def key_return():
    return glyph(RETURN_ARROW, 11)


@picture("键盘删除")
def key_delete():
    return glyph(BACKSPACE, 8)


@picture("打钩")
def key_tick():
    return glyph(CHECK, 14)


def cross_outline(cx, cy, arm, half):
    p = [(-half, -arm), (half, -arm), (half, -half), (arm, -half), (arm, half), (half, half),
         (half, arm), (-half, arm), (-half, half), (-arm, half), (-arm, -half), (-half, -half)]
    c = math.cos(math.pi / 4)
    return [(cx + (x - y) * c, cy + (x + y) * c) for x, y in p]


def disc_with_cross(color):
    # The cross is cut out of the disc so the picture still reads when it is tinted.
    cross = cross_outline(64, 64, 30, 7)
    d = ("M64,8 A56,56 0 1 1 63.99,8 Z M" + " L".join(f"{f(x)},{f(y)}" for x, y in cross) + " Z")
    return svg(128, 128, f'<path d="{d}" fill="{color}" fill-rule="evenodd"/>\n')


@picture("关闭")
def close():
    return disc_with_cross(BORDER)


@picture("关闭_check")
def close_pressed():
    return disc_with_cross(RED)


def padlock(color, open_):
    body = ("M36,56 H92 A10,10 0 0 1 102,66 V102 A10,10 0 0 1 92,112 H36 A10,10 0 0 1 26,102 V66 "
            "A10,10 0 0 1 36,56 Z M59,98 V85 A10,10 0 1 1 69,85 V98 Z")
    shackle = "M40,58 V28 A24,24 0 0 1 88,28 V38" if open_ else "M40,58 V42 A24,24 0 0 1 88,42 V58"
    return svg(128, 128,
               f'<path d="{shackle}" fill="none" stroke="{color}" stroke-width="10" stroke-linecap="round"/>\n'
               f'<path d="{body}" fill="{color}" fill-rule="evenodd"/>\n')


@picture("关锁")
def locked():
    return padlock(BORDER, False)


@picture("开锁")
def unlocked():
    return padlock(GREEN, True)


ARROW = '<polygon points="20,64 60,24 60,50 108,50 108,78 60,78 60,104" fill="#ffffff"/>\n'


def arrow(rotation):
    return svg(128, 128,
               f'<g transform="rotate({rotation} 64 64)">\n'
               + stroke_group(ARROW, 6) + "</g>\n")


@picture("arrow_left")
def arrow_left():
    return arrow(0)


@picture("arrow_up")
def arrow_up():
    return arrow(90)


@picture("arrow_right")
def arrow_right():
    return arrow(180)


@picture("arrow_down")
def arrow_down():
    return arrow(270)


@picture("reset")
def reset():
    r, cx, cy = 36, 64, 66
    a0, a1 = math.radians(-50), math.radians(230)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    # Arrow head at the start of the arc, pointing against the drawing direction.
    tx, ty = math.sin(a0), -math.cos(a0)
    nx, ny = math.cos(a0), math.sin(a0)
    tip = (x0 + tx * 16, y0 + ty * 16)
    head = [tip, (x0 + nx * 15 - tx * 4, y0 + ny * 15 - ty * 4), (x0 - nx * 15 - tx * 4, y0 - ny * 15 - ty * 4)]
    return svg(128, 128,
               stroke_group(f'<path d="M{f(x0)},{f(y0)} A{r},{r} 0 1 1 {f(x1)},{f(y1)}"/>\n', 11)
               + f'<polygon points="{pts(head)}" fill="{WHITE}" stroke="{WHITE}" stroke-width="4" '
                 'stroke-linejoin="round"/>\n')


@picture("move_right")
def move_right():
    return svg(128, 128,
               stroke_group('<polygon points="82,64 48,32 48,52 14,52 14,76 48,76 48,96" fill="#ffffff"/>\n', 6)
               + stroke_group('<path d="M104,26 V102"/>\n', 11, ORANGE))


@picture("start")
def start():
    return svg(128, 128, stroke_group('<polygon points="40,26 102,64 40,102" fill="#2ecc71"/>\n', 10, "#2ecc71"))


@picture("stop")
def stop():
    return svg(128, 128, f'<rect x="30" y="30" width="68" height="68" rx="10" fill="#ff3b30"/>\n')


@picture("temperature")
def temperature():
    return svg(128, 128,
               f'<rect x="60" y="46" width="8" height="42" fill="#ff3b30"/>\n'
               f'<circle cx="64" cy="92" r="11" fill="#ff3b30"/>\n'
               + stroke_group('<path d="M54,24 A10,10 0 0 1 74,24 V76 A20,20 0 1 1 54,76 Z"/>\n'
                              '<path d="M86,34 H96 M86,48 H96 M86,62 H96"/>\n', 6))


@picture("timer")
def timer():
    return svg(128, 128,
               stroke_group('<circle cx="64" cy="72" r="40"/>\n'
                            '<path d="M54,20 H74 M64,20 V32 M96,36 L104,28"/>\n', 7)
               + stroke_group('<path d="M64,72 V48 M64,72 L82,84"/>\n', 7, LIGHT))


@picture("pressure")
def pressure():
    cx, cy, r = 64, 76, 44
    ticks = []
    for i in range(7):
        a = math.radians(180 + i * 30)
        ticks.append(f"M{f(cx + (r - 4) * math.cos(a))},{f(cy + (r - 4) * math.sin(a))} "
                     f"L{f(cx + (r - 14) * math.cos(a))},{f(cy + (r - 14) * math.sin(a))}")
    a = math.radians(300)
    return svg(128, 128,
               stroke_group(f'<path d="M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy}"/>\n'
                            f'<path d="M{cx - r},{cy} H{cx + r}"/>\n'
                            f'<path d="{" ".join(ticks)}" stroke-width="4"/>\n', 7)
               + stroke_group(f'<path d="M{cx},{cy} L{f(cx + 34 * math.cos(a))},{f(cy + 34 * math.sin(a))}"/>\n',
                              6, ORANGE)
               + f'<circle cx="{cx}" cy="{cy}" r="7" fill="{ORANGE}"/>\n')


@picture("alarm")
def alarm():
    return svg(128, 128,
               stroke_group('<polygon points="64,16 116,106 12,106" fill="#ffc61a"/>\n', 8, YELLOW)
               + stroke_group('<path d="M64,46 V76"/>\n', 11, "#1a1a1a")
               + '<circle cx="64" cy="92" r="6.5" fill="#1a1a1a"/>\n')


@picture("estop")
def estop():
    defs = rad("cap", 56, 52, 44, [(0, "#ff6b5e", 1), (1, "#b71c1c", 1)])
    return svg(128, 128,
               f'<circle cx="64" cy="64" r="58" fill="{YELLOW}" stroke="#7a5a00" stroke-width="2"/>\n'
               '<circle cx="64" cy="64" r="40" fill="url(#cap)" stroke="#6d0000" stroke-width="3"/>\n'
               + stroke_group('<path d="M50,50 L78,78 M78,50 L50,78"/>\n', 7), defs)


SEGMENTS = {  # seven-segment digits: a b c d e f g
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def seven_seg(ch, x, y, w, h):
    s = {"a": (x, y, x + w, y), "b": (x + w, y, x + w, y + h / 2), "c": (x + w, y + h / 2, x + w, y + h),
         "d": (x, y + h, x + w, y + h), "e": (x, y + h / 2, x, y + h), "f": (x, y, x, y + h / 2),
         "g": (x, y + h / 2, x + w, y + h / 2)}
    return " ".join(f"M{f(s[k][0])},{f(s[k][1])} L{f(s[k][2])},{f(s[k][3])}" for k in SEGMENTS[ch])


@picture("counter")
def counter():
    digits = " ".join(seven_seg(c, 38 + i * 20, 60, 10, 18) for i, c in enumerate("128"))
    return svg(128, 128,
               f'<rect x="52" y="20" width="24" height="16" rx="4" fill="{WHITE}"/>\n'
               + stroke_group(f'<rect x="16" y="36" width="96" height="68" rx="16" fill="{LIGHT}" fill-opacity="0.15"/>\n'
                              f'<rect x="28" y="52" width="72" height="34" rx="5" fill="{NAVY}" stroke-width="4"/>\n', 6)
               + stroke_group(f'<path d="{digits}"/>\n', 3.5, ORANGE))


@picture("colon")
def colon():
    return svg(32, 96, f'<circle cx="16" cy="30" r="7" fill="{WHITE}"/>\n<circle cx="16" cy="66" r="7" fill="{WHITE}"/>\n')


@picture("menu")
def menu():
    squares = "".join(f'<rect x="{x}" y="{y}" width="36" height="36" rx="8" fill="{LIGHT}" fill-opacity="0.25"/>\n'
                      for x, y in ((22, 22), (70, 22), (22, 70), (70, 70)))
    return svg(128, 128, stroke_group(squares, 6))


@picture("clock")
def clock():
    ticks = " ".join(f"M{f(64 + 36 * math.cos(a))},{f(64 + 36 * math.sin(a))} "
                     f"L{f(64 + 44 * math.cos(a))},{f(64 + 44 * math.sin(a))}"
                     for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2))
    return svg(128, 128,
               stroke_group(f'<circle cx="64" cy="64" r="50"/>\n<path d="{ticks}" stroke-width="4"/>\n'
                            '<path d="M64,64 V34 M64,64 L84,74"/>\n', 7))


@picture("plus")
def plus():
    return glyph('<path d="M64,22 V106 M22,64 H106"/>\n', 14)


@picture("light_curtain")
def light_curtain():
    beams = " ".join(f"M34,{y} H94" for y in (30, 46, 62, 78, 94))
    return svg(128, 128,
               stroke_group(f'<path d="{beams}" stroke-dasharray="7,6"/>\n', 4, "#ff3b30")
               + stroke_group('<rect x="16" y="14" width="14" height="100" rx="3"/>\n'
                              '<rect x="98" y="14" width="14" height="100" rx="3"/>\n', 5))


@picture("sleep")
def sleep():
    return svg(128, 128,
               '<path d="M70,22 A44,44 0 1 0 108,86 A34,34 0 1 1 70,22 Z" fill="#ffd66b"/>\n'
               + stroke_group('<polyline points="84,24 100,24 84,42 100,42"/>\n'
                              '<polyline points="100,52 110,52 100,64 110,64"/>\n', 4))


@picture("hourglass")
def hourglass():
    return svg(128, 128,
               '<polygon points="48,34 80,34 64,58" fill="#ffc61a"/>\n'
               '<polygon points="64,78 86,104 42,104" fill="#ffc61a"/>\n'
               + stroke_group('<path d="M32,18 H96 M32,110 H96"/>\n'
                              '<path d="M42,18 C42,50 58,56 58,64 C58,72 42,78 42,110 '
                              'M86,18 C86,50 70,56 70,64 C70,72 86,78 86,110"/>\n', 6))


def bar(colors):
    defs = (lin("fill", [(0, colors[0], 1), (1, colors[1], 1)], 0, 0, 1, 0)
            + lin("gloss", [(0, WHITE, 0.35), (1, WHITE, 0)]))
    return svg(400, 16,
               '<rect x="0" y="0" width="400" height="16" rx="8" fill="url(#fill)"/>\n'
               '<rect x="3" y="1.5" width="394" height="6" rx="3" fill="url(#gloss)"/>\n', defs)


@picture("bar_bg")
def bar_bg():
    return svg(400, 16, f'<rect x="0.5" y="0.5" width="399" height="15" rx="7.5" fill="#21256e" stroke="{BORDER}"/>\n')


@picture("bar_fill")
def bar_fill():
    return bar((BORDER, LIGHT))


@picture("bar_temp")
def bar_temp():
    return bar(("#ff8a00", "#ff2d20"))


@picture("bar_time")
def bar_time():
    return bar(("#1e6bff", "#4fc3ff"))


@picture("digit_shadow")
def digit_shadow():
    defs = ('<radialGradient id="s" gradientUnits="userSpaceOnUse" cx="200" cy="80" r="200" fx="200" fy="80" '
            'gradientTransform="translate(0,40) scale(1,0.5)">\n'
            '  <stop offset="0" stop-color="#000000" stop-opacity="0.55"/>\n'
            '  <stop offset="1" stop-color="#000000" stop-opacity="0"/>\n</radialGradient>\n')
    return svg(400, 160, '<rect x="0" y="0" width="400" height="160" fill="url(#s)"/>\n', defs)


# --- wallpapers: 800 x 480, calm, each with its own colours ----------------

W, H = 800, 480


def wallpaper(body, defs):
    return svg(W, H, body, defs)


@picture("bk_0")
def bk_0():
    defs = (lin("bg", [(0, "#0a2256", 1), (1, NAVY, 1)])
            + rad("glow", 400, -60, 560, [(0, "#2a5fae", 0.35), (1, "#2a5fae", 0)]))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n'
                     f'<rect width="{W}" height="{H}" fill="url(#glow)"/>\n', defs)


@picture("壁纸1")
def wall_1():
    defs = (lin("bg", [(0, "#0b2d70", 1), (1, NAVY, 1)], 0, 0, 1, 1)
            + rad("glow", 700, 460, 420, [(0, "#1e5bb8", 0.40), (1, "#1e5bb8", 0)]))
    bands = "".join(f'<polygon points="{pts(p)}" fill="{BORDER}" fill-opacity="{o}"/>\n' for p, o in (
        ([(180, 0), (360, 0), (40, 480), (-140, 480)], 0.10),
        ([(420, 0), (470, 0), (150, 480), (100, 480)], 0.08),
        ([(560, 0), (760, 0), (440, 480), (240, 480)], 0.06)))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n' + bands
                     + f'<rect width="{W}" height="{H}" fill="url(#glow)"/>\n', defs)


def wave(y, amp, phase, length=800):
    d = f"M0,{f(y)}"
    step = 100
    for x in range(0, length, step):
        y1 = y + amp * math.sin((x + step / 2) / 130 + phase)
        y2 = y + amp * math.sin((x + step) / 130 + phase)
        d += f" Q{f(x + step / 2)},{f(2 * y1 - (y + amp * math.sin(x / 130 + phase) + y2) / 2)} {f(x + step)},{f(y2)}"
    return d + f" V{H} H0 Z"


@picture("壁纸2")
def wall_2():
    defs = lin("bg", [(0, "#0d5574", 1), (1, "#01202f", 1)])
    waves = "".join(f'<path d="{wave(y, a, p)}" fill="{c}" fill-opacity="{o}"/>\n' for y, a, p, c, o in (
        (250, 18, 0.0, "#2aa6b8", 0.18), (310, 22, 1.7, "#1b8a9e", 0.25),
        (370, 16, 3.1, "#0f6a80", 0.35), (425, 12, 4.4, "#063e52", 0.55)))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n' + waves, defs)


@picture("壁纸3")
def wall_3():
    defs = (lin("bg", [(0, "#140c33", 1), (0.6, "#3d1f5e", 1), (1, "#8a3b5c", 1)])
            + rad("sun", 560, 400, 260, [(0, "#ffb27a", 0.60), (0.45, "#ff8a5a", 0.20), (1, "#ff8a5a", 0)]))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n'
                     f'<rect width="{W}" height="{H}" fill="url(#sun)"/>\n'
                     '<path d="M0,400 C160,360 300,390 420,410 C560,432 680,380 800,392 V480 H0 Z" '
                     'fill="#1f0f35" fill-opacity="0.75"/>\n'
                     '<path d="M0,440 C200,418 360,446 520,440 C640,436 720,420 800,430 V480 H0 Z" '
                     'fill="#140a24"/>\n', defs)


@picture("壁纸4")
def wall_4():
    rnd = random.Random(4)
    defs = (lin("bg", [(0, "#0f2027", 1), (0.55, "#203a43", 1), (1, "#2c5364", 1)])
            + rad("moon", 650, 90, 90, [(0, "#e8f0ff", 0.35), (1, "#e8f0ff", 0)]))
    stars = "".join(f'<circle cx="{rnd.randint(0, W)}" cy="{rnd.randint(0, 220)}" r="{rnd.choice((1, 1.2, 1.6))}" '
                    f'fill="{WHITE}" fill-opacity="{rnd.choice((0.35, 0.5, 0.7))}"/>\n' for _ in range(45))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n' + stars
                     + f'<rect width="{W}" height="{H}" fill="url(#moon)"/>\n'
                     '<circle cx="650" cy="90" r="26" fill="#e8f0ff" fill-opacity="0.9"/>\n'
                     '<polygon points="0,330 120,250 230,320 360,220 480,310 600,240 720,300 800,260 800,480 0,480" '
                     'fill="#1b3a4b"/>\n'
                     '<polygon points="0,380 90,330 200,370 320,300 450,380 560,320 700,380 800,340 800,480 0,480" '
                     'fill="#132c3a"/>\n'
                     '<polygon points="0,430 150,390 300,430 420,400 560,440 680,410 800,430 800,480 0,480" '
                     'fill="#0b1d27"/>\n', defs)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(x + (y - x) * t))):02x}" for x, y in zip(a, b))


@picture("壁纸5")
def wall_5():
    rnd = random.Random(5)
    cols, rows = 9, 6
    grid = [[(c * W / (cols - 1) + (rnd.uniform(-35, 35) if 0 < c < cols - 1 else 0),
              r * H / (rows - 1) + (rnd.uniform(-30, 30) if 0 < r < rows - 1 else 0))
             for c in range(cols)] for r in range(rows)]
    tris = []
    for r in range(rows - 1):
        for c in range(cols - 1):
            a, b, cc, d = grid[r][c], grid[r][c + 1], grid[r + 1][c], grid[r + 1][c + 1]
            for t in ((a, b, d), (a, d, cc)):
                mx = sum(p[0] for p in t) / 3 / W
                my = sum(p[1] for p in t) / 3 / H
                shade = mix("#07173d", "#1f5296", max(0.0, min(1.0, 0.55 * (1 - my) + 0.35 * mx + rnd.uniform(-0.12, 0.12))))
                tris.append(f'<polygon points="{pts(t)}" fill="{shade}" stroke="{shade}" stroke-width="1"/>\n')
    return wallpaper("".join(tris), "")


@picture("壁纸6")
def wall_6():
    rnd = random.Random(6)
    defs = (lin("bg", [(0, "#020f1c", 1), (1, "#06283a", 1)])
            + lin("r1", [(0, "#3ddc97", 0), (0.3, "#3ddc97", 0.45), (0.7, "#1fa2c4", 0.30), (1, "#1fa2c4", 0)], 0, 0, 1, 0)
            + lin("r2", [(0, "#7cf0c0", 0), (0.5, "#5fd0a8", 0.30), (1, "#2e7fc4", 0)], 0, 0, 1, 0))
    stars = "".join(f'<circle cx="{rnd.randint(0, W)}" cy="{rnd.randint(0, H)}" r="1.2" fill="{WHITE}" '
                    f'fill-opacity="{rnd.choice((0.25, 0.4, 0.55))}"/>\n' for _ in range(35))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n' + stars
                     + '<path d="M-20,210 C150,90 330,250 500,150 C640,70 720,120 820,60 '
                       'L820,150 C720,200 640,170 500,240 C330,330 150,180 -20,290 Z" fill="url(#r1)"/>\n'
                       '<path d="M-20,300 C180,230 320,330 520,250 C660,195 740,230 820,190 '
                       'L820,230 C740,270 660,240 520,300 C320,380 180,280 -20,340 Z" fill="url(#r2)"/>\n', defs)


@picture("壁纸7")
def wall_7():
    defs = (lin("bg", [(0, "#2e3542", 1), (1, "#161a21", 1)], 0, 0, 1, 1)
            + rad("hi", 120, 60, 420, [(0, WHITE, 0.07), (1, WHITE, 0)]))
    rings = "".join(f'<circle cx="800" cy="480" r="{r}" fill="none" stroke="{BORDER}" '
                    f'stroke-opacity="{f(0.30 - i * 0.022)}" stroke-width="2"/>\n'
                    for i, r in enumerate(range(120, 840, 60)))
    return wallpaper(f'<rect width="{W}" height="{H}" fill="url(#bg)"/>\n'
                     f'<rect width="{W}" height="{H}" fill="url(#hi)"/>\n' + rings, defs)


def main():
    for name, fn in sorted(PICTURES.items()):
        path = os.path.join(HERE, name + ".svg")
        text = fn()
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
    print(f"{len(PICTURES)} pictures in {HERE}")


if __name__ == "__main__":
    main()
