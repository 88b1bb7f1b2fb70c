"""Menus, HUD, dialogue pages, logo, title and credits.

Buttons are wooden signs with the caption painted in. Pause-menu buttons are
drawn at exactly the size the pause menu scales them to, so one texture pixel
is one UI unit.
"""
import math

from canvas import (C, Canvas, E, FONT_BOLD, FONT_REG, FONT_SERIF_BOLD, OUTLINE, P, R, S, rot, shade, sheet)

WOOD = (178, 118, 66)
WOOD_D = (132, 84, 46)
WOOD_L = (206, 150, 92)
CREAM = (255, 244, 214)
LEAF = (96, 170, 72)
PARCH = (246, 232, 196)
INK = (70, 46, 30)


def _grain(c, x0, y0, x1, y1, n=4):
    for k in range(n):
        y = y0 + (y1 - y0) * (k + 1) / (n + 1)
        pts = [(x, y + 2.5 * math.sin(x * 0.05 + k)) for x in range(int(x0) + 10, int(x1) - 10, 12)]
        if len(pts) > 1:
            c.line(pts, 1.6, shade(WOOD, 0.86))


def sign(w, h, caption, size=None, leaves=True, color=WOOD, ink=CREAM):
    """A wooden plank sign w x h with the caption painted in."""
    c = Canvas(w, h, ss=2)
    m = 4
    c.part([R(m, m, w - m, h - m, min(h, w) * 0.22)], color, ow=4, sd=max(4, h * 0.07), shadow=0.8)
    _grain(c, m, m, w - m, h - m, n=2 if h < 110 else 4)
    for (x, y) in ((m + 14, h / 2), (w - m - 14, h / 2)):
        if h > 60:
            c.part([E(x, y, 4.5, 4.5)], (90, 90, 100), ow=2, shadow=0)
    if leaves and h >= 70:
        c.part([E(w - 26, 16, 16, 8, -0.6), E(w - 46, 12, 13, 6, 0.3)], LEAF, ow=2.5, sd=2)
    s = size or min(h * 0.56, (w - 40) / max(1, len(caption)) * 1.6)
    c.text(w / 2, h / 2 + 1, caption, s, ink, stroke=max(2, s * 0.09), stroke_fill=OUTLINE)
    return c.result()


def board(w, h, title=None, rope=False):
    c = Canvas(w, h, ss=1)
    c.part([R(8, 8, w - 8, h - 8, 40)], WOOD, ow=8, sd=14, shadow=0.8)
    plank = (h - 16) / 6
    for k in range(1, 6):
        c.line([(24, 8 + k * plank), (w - 24, 8 + k * plank)], 3, WOOD_D)
    c.part([R(40, 40, w - 40, h - 40, 30)], PARCH, ow=5, sd=10, shadow=0.92)
    for (x, y, a) in ((60, 40, -0.4), (w - 70, 36, 0.5), (w - 40, h - 60, -0.8), (50, h - 50, 0.9)):
        c.part([E(x, y, 40, 16, a), E(x + 20, y + 10, 30, 12, a + 0.6)], LEAF, ow=4, sd=4)
    if title:
        c.text(w / 2, 100, title, 80, INK, font=FONT_SERIF_BOLD)
    return c


def digits():
    res = {}
    for d in range(10):
        c = Canvas(64, 90)
        c.text(32, 46, str(d), 80, (255, 236, 120), stroke=5, stroke_fill=OUTLINE)
        res["HUD_%d.png" % d] = c.result()
    return res


def medal(kind):
    cols = {"normal": (170, 160, 150), "bronze": (205, 127, 60), "silver": (200, 206, 214), "gold": (250, 204, 50)}
    col = cols[kind]
    c = Canvas(120, 140)
    c.part([P([(40, 0), (60, 50), (80, 0)])], (60, 120, 200), sd=2)
    c.part([P([(54, 0), (60, 50), (66, 0)])], (230, 70, 60), ow=0, shadow=0, light=0)
    c.part([E(60, 84, 46, 46)], col, sd=6)
    c.part([E(60, 84, 33, 33)], shade(col, 1.15), ow=2.5, sd=4)
    if kind == "normal":
        c.text(60, 86, "?", 40, shade(col, 0.7), stroke=0)
    else:
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = 22 if k % 2 == 0 else 9
            pts.append((60 + math.cos(a) * r, 85 + math.sin(a) * r))
        c.part([P(pts)], shade(col, 0.85), ow=2.5, shadow=0, light=1.3)
    return c.result()


def fly_icon(active):
    c = Canvas(120, 120)
    c.part([E(60, 60, 54, 54)], (60, 80, 70) if not active else (80, 170, 110), sd=5)
    wing = (200, 235, 255, 230) if not active else (170, 255, 190, 240)
    c.part([E(64, 38, 20, 10, -0.9), E(76, 40, 18, 9, -0.4)], wing, ow=2.5, shadow=0.92, light=0)
    body = (70, 70, 90) if not active else (80, 200, 110)
    c.part([E(66, 62, 22, 15)], body, sd=3)
    c.part([E(40, 60, 13, 13)], shade(body, 0.85), sd=2)
    c.part([E(35, 56, 7, 7)], (220, 50, 60), ow=2, shadow=0.8)
    if not active:
        c.line([(16, 104), (104, 16)], 10, OUTLINE)
        c.line([(16, 104), (104, 16)], 6, (230, 70, 60))
    else:
        for (x, y) in ((96, 24), (24, 90), (100, 92)):
            c.text(x, y, "*", 26, (255, 250, 170), stroke=2)
    return c.result()


KEY = (250, 250, 244)


def keycap(c, x, y, label, w=64, h=64):
    c.part([R(x, y, x + w, y + h, 12)], (210, 206, 196), ow=4, sd=6, shadow=0.8)
    c.part([R(x + 6, y + 5, x + w - 6, y + h - 12, 9)], KEY, ow=0, shadow=0.92, sd=3)
    c.text(x + w / 2, y + h / 2 - 5, label, (30 if len(label) < 3 else 20) * h / 64, INK)


def mouse_icon(c, x, y, button="L", big=False):
    k = 1.6 if big else 1.0
    c.part([R(x, y, x + 56 * k, y + 84 * k, 28 * k)], KEY, ow=4, sd=6, shadow=0.85)
    c.line([(x + 28 * k, y + 4 * k), (x + 28 * k, y + 34 * k)], 3, OUTLINE)
    c.line([(x + 4 * k, y + 34 * k), (x + 52 * k, y + 34 * k)], 3, OUTLINE)
    bx = x + 6 * k if button == "L" else x + 30 * k
    c.flat([R(bx, y + 8 * k, bx + 20 * k, y + 30 * k, 8 * k)], (240, 110, 90))


def page(caption_lines, keys, w=900, h=320):
    """A parchment dialogue page: key caps on the left, the words beside them."""
    c = Canvas(w, h, ss=2)
    c.part([R(6, 6, w - 6, h - 6, 30)], PARCH, ow=5, sd=8, shadow=0.9)
    c.part([E(40, 36, 30, 12, -0.5), E(w - 44, h - 34, 30, 12, 0.6)], LEAF, ow=3, sd=3)
    x = 50
    for k in keys:
        if k in ("L", "R"):
            mouse_icon(c, x, h / 2 - 70, k, big=True)
            x += 130
        else:
            wk = 100 if len(k) < 3 else 150
            keycap(c, x, h / 2 - 50, k, w=wk, h=100)
            x += wk + 18
    tx = (x + w - 30) / 2
    longest = max(len(line) for line in caption_lines)
    size = min(52 if len(caption_lines) > 1 else 72, (w - x - 50) / (longest * 0.64))
    c.text(tx, h / 2, "\n".join(caption_lines), size, INK, spacing=0.3)
    return c.result()


def logo():
    c = Canvas(1200, 520, ss=2)
    c.part([E(600, 210, 170, 170)], (250, 190, 80), ow=8, sd=24)
    c.part([E(600, 210, 110, 110)], (240, 120, 80), ow=6, sd=16)
    c.part([P([(600, 120), (690, 270), (510, 270)])], (255, 240, 200), ow=6, sd=10)
    c.text(600, 450, "ORVANTA", 110, (250, 238, 210), font=FONT_SERIF_BOLD, stroke=6)
    return c.result()


def title():
    c = Canvas(1400, 560, ss=2)
    c.part([R(60, 100, 1340, 500, 120)], WOOD, ow=8, sd=20, shadow=0.8)
    _grain(c, 60, 100, 1340, 500, 5)
    c.part([E(140, 110, 70, 26, -0.5), E(1270, 120, 70, 26, 0.5), E(1220, 500, 60, 22, -0.3)], LEAF, ow=5, sd=5)
    c.text(700, 300, "QUIB", 300, (140, 220, 100), font=FONT_SERIF_BOLD, stroke=12)
    c.part([S([(960, 330), (1060, 300), (1150, 320)], [10, 12, 9]), E(1170, 320, 22, 22)], (238, 108, 150), ow=6, sd=4)
    return c.result()


CREDITS = [
    ("QUIB", 120),
    ("", 40),
    ("A little platformer about a creature", 44),
    ("with a detachable head and a long tongue", 44),
    ("", 80),
    ("Game design and programming", 56),
    ("The Quib team", 44),
    ("", 60),
    ("Art and animation", 56),
    ("Drawn by our content tools", 44),
    ("", 60),
    ("Sound and music", 56),
    ("Synthesised by our content tools", 44),
    ("", 60),
    ("Fonts", 56),
    ("ProggyClean by Tristan Grimmer", 44),
    ("DejaVu (menu captions)", 44),
    ("", 60),
    ("Libraries", 56),
    ("SDL2, OpenGL, Dear ImGui, JsonCpp, stb", 44),
    ("", 100),
    ("Thank you for playing!", 70),
]


def credits():
    w = 1600
    y = 80
    items = []
    for text, size in CREDITS:
        items.append((y + size / 2, text, size))
        y += size * 1.5
    h = int(y + 80)
    c = Canvas(w, h, ss=1)
    for yy, text, size in items:
        if text:
            col = (255, 230, 140) if size >= 56 else (250, 246, 236)
            c.text(w / 2, yy, text, size, col, font=FONT_SERIF_BOLD if size >= 56 else FONT_BOLD, stroke=4)
    return c.result()


def confirm_panel(w=1400, h=560, question="Are you sure?"):
    c = board(w, h)
    c.text(w / 2, 140, question, 84, INK, font=FONT_SERIF_BOLD)
    return c.result()


def controls_page(w=1600, h=1000):
    c = Canvas(w, h, ss=1)
    c.part([R(8, 8, w - 8, h - 8, 40)], WOOD, ow=8, sd=14, shadow=0.8)
    c.part([R(40, 40, w - 40, h - 40, 30)], PARCH, ow=5, sd=10, shadow=0.92)
    c.text(w / 2, 110, "How to play", 84, INK, font=FONT_SERIF_BOLD)
    rows = [(["A", "D"], "Walk left / right"), (["W"], "Jump, climb up"), (["S"], "Climb down, let go"),
            (["L"], "Shoot the tongue"), (["L"], "Launch the fly (camouflaged)"), (["Esc"], "Pause")]
    y = 210
    for keys, text in rows:
        x = 110
        for k in keys:
            if k == "L":
                mouse_icon(c, x, y - 10, "L")
                x += 80
            else:
                wk = 64 if len(k) < 3 else 110
                keycap(c, x, y, k, w=wk)
                x += wk + 14
        c.text(330, y + 32, text, 44, INK, anchor="lm")
        y += 112
    return c.result()


def options_base(w=1400, h=900):
    c = board(w, h, title="Options")
    c.text(w / 2, 230, "Display", 52, INK)
    return c.result()


def menu_background():
    c = Canvas(2560, 1440, ss=1)
    for k in range(12):
        y0 = k * 1440 / 12
        col = (int(80 + k * 10), int(170 - k * 3), int(180 - k * 6))
        c.flat([R(0, y0, 2560, y0 + 130)], col)
    for (x, r, col) in ((300, 700, (70, 140, 80)), (1400, 900, (80, 156, 84)), (2300, 650, (66, 134, 76))):
        c.part([E(x, 1440 + r * 0.4, r, r * 0.75)], col, ow=8, sd=30)
    for (x, s) in ((220, 1.0), (2300, 1.2), (1900, 0.8)):
        c.part([C(x, 1440, x, 1440 - 520 * s, 40 * s, 28 * s)], (110, 76, 50), ow=8, sd=12)
        c.part([E(x, 1440 - 560 * s, 200 * s, 150 * s), E(x - 140 * s, 1440 - 470 * s, 130 * s, 100 * s),
                E(x + 150 * s, 1440 - 480 * s, 130 * s, 100 * s)], (84, 150, 70), ow=8, sd=30)
    return c.result()


def build(out):
    res = {}
    # Pause menu: sizes are the scales the pause menu gives each button.
    res["MENU1500.png"] = board(1500, 1000, title="Paused").result()
    res["Resume.png"] = sign(600, 73, "Resume")
    res["Quit to menu .png"] = sign(675, 85, "Quit to menu")
    res["Options 2.png"] = sign(354, 131, "Options")
    res["How to play.png"] = sign(578, 98, "How to play")
    res["Creditsmenu.png"] = sign(315, 80, "Credits")
    res["Quit  2 .png"] = sign(211, 168, "Quit", size=64)
    res["confirmacionfinal3.png"] = confirm_panel()
    res["Yes 2.png"] = sign(300, 130, "Yes", size=72, color=(120, 170, 80))
    res["No 2.png"] = sign(300, 130, "No", size=72, color=(200, 100, 80))
    res["controlespausa.png"] = controls_page()
    res["basemenuresu2.png"] = options_base()
    res["Fullscreen.png"] = sign(400, 120, "Fullscreen")
    res["Windowed.png"] = sign(400, 120, "Windowed")
    res["Back.png"] = sign(260, 110, "Back")
    res["Exit.png"] = sign(320, 130, "Exit")
    # Main menu and options screens (level authors place these).
    res["Play.png"] = sign(420, 150, "Play")
    res["Options.png"] = sign(420, 130, "Options")
    res["Credits button.png"] = sign(420, 130, "Credits")
    res["Volume up.png"] = sign(300, 110, "Vol +")
    res["Volume down.png"] = sign(300, 110, "Vol -")
    res["Resolution 1366.png"] = sign(380, 110, "1366 x 768")
    res["Resolution 1280.png"] = sign(380, 110, "1280 x 720")
    res["Resolution 800.png"] = sign(380, 110, "800 x 600")
    res["Menu background.png"] = menu_background()
    # HUD
    res.update(digits())
    for k in ("normal", "bronze", "silver", "gold"):
        res["HUD_%s_medal.png" % k] = medal(k)
    res["HUD_bronce_medal.png"] = res["HUD_bronze_medal.png"]
    res["HUD_with_fly.png"] = fly_icon(True)
    res["HUD_no_fly.png"] = fly_icon(False)
    # Dialogue pages, one idea per page.
    res["Dialogue walk.png"] = page(["Walk"], ["A", "D"])
    res["Dialogue jump.png"] = page(["Jump"], ["W"])
    res["Dialogue tongue.png"] = page(["Click to shoot", "your tongue"], ["L"])
    res["Dialogue lever.png"] = page(["Hit levers with", "your tongue"], ["L"])
    res["Dialogue climb.png"] = page(["Touch a wall to climb", "W up, S down"], ["W", "S"])
    res["Dialogue ceiling.png"] = page(["On ceilings: A / D move", "S lets go"], ["A", "D", "S"])
    res["Dialogue propel.png"] = page(["Tongue a ring", "to fly to it"], ["L"])
    res["Dialogue pipe.png"] = page(["Shoot your tongue", "into pipes"], ["L"])
    res["Dialogue camouflage.png"] = page(["Eat the shiny fly to hide", "click to spit it out"], ["L"])
    res["Dialogue pause.png"] = page(["Pause"], ["Esc"])
    res["Logo.png"] = logo()
    res["Title.png"] = title()
    res["Credits.png"] = credits()
    return res
