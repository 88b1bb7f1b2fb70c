"""Menus, HUD, dialogue pages, logo, title and credits.

Buttons are wooden signs with the caption painted in. Pause-menu buttons are
drawn at exactly the size the pause menu scales them to, so one texture pixel
is one UI unit.
"""
import math

from PIL import ImageFont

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


# One caption size per screen: the pause pages, the options and the dialogs
# paint every button caption at CAPTION; the main menu at MENU_CAPTION.
CAPTION = 40
MENU_CAPTION = 48
ROPE = (214, 180, 120)


def plank(w, h, caption, pw=None, ph=None, dx=0.0, dy=0.0, size=CAPTION, color=WOOD, ink=CREAM):
    """A texture w x h with a pw x ph wooden plank painted in it, its centre
    moved by (dx, dy) from the texture's centre (y up, as in the game), so a
    plank can sit where a fixed quad needs it. Transparent around it."""
    pw, ph = pw or w, ph or h
    c = Canvas(w, h, ss=2)
    cx, cy = w / 2 + dx, h / 2 - dy
    x0, y0, x1, y1 = cx - pw / 2 + 3, cy - ph / 2 + 3, cx + pw / 2 - 3, cy + ph / 2 - 3
    c.part([R(x0, y0, x1, y1, min(ph, pw) * 0.22)], color, ow=3, sd=max(3, ph * 0.07), shadow=0.8)
    _grain(c, x0, y0, x1, y1, n=2)
    # Nails only where the caption leaves room for them.
    if (x1 - x0) - ImageFont.truetype(FONT_BOLD, size).getlength(caption) > 70:
        for x in (x0 + 12, x1 - 12):
            c.part([E(x, cy, 4, 4)], (90, 90, 100), ow=2, shadow=0)
    c.text(cx, cy + 1, caption, size, ink, stroke=max(2, size * 0.09), stroke_fill=OUTLINE)
    return c.result()


def rope(c, a, b, width=5):
    c.line([a, b], width + 3, OUTLINE)
    c.line([a, b], width, ROPE)


def nail(c, x, y):
    c.part([E(x, y, 7, 7)], (150, 150, 160), ow=2.5, sd=2, shadow=0.7)


def _ui_point(x, y, w, h):
    """A point of the UI space (y up, origin in the middle) on a w x h texture centred there."""
    return (w / 2 + x, h / 2 - y)


def _on_quad(centre, angle, lx, ly):
    c, s = math.cos(angle), math.sin(angle)
    return (centre[0] + lx * c - ly * s, centre[1] + lx * s + ly * c)


def board(w, h, title=None, corners=(True, True, True, True), box=None, title_size=80):
    """A framed parchment board; box = (x0, y0, x1, y1) paints it in part of a
    larger transparent texture. corners: leaves top-left, top-right,
    bottom-right, bottom-left."""
    c = Canvas(w, h, ss=1)
    bx0, by0, bx1, by1 = box or (0, 0, w, h)
    c.part([R(bx0 + 8, by0 + 8, bx1 - 8, by1 - 8, 40)], WOOD, ow=8, sd=14, shadow=0.8)
    step = (by1 - by0 - 16) / 6
    for k in range(1, 6):
        c.line([(bx0 + 24, by0 + 8 + k * step), (bx1 - 24, by0 + 8 + k * step)], 3, WOOD_D)
    c.part([R(bx0 + 40, by0 + 40, bx1 - 40, by1 - 40, 30)], PARCH, ow=5, sd=10, shadow=0.92)
    leaves = ((bx0 + 60, by0 + 40, -0.4), (bx1 - 70, by0 + 36, 0.5), (bx1 - 40, by1 - 60, -0.8),
              (bx0 + 50, by1 - 50, 0.9))
    for (x, y, a), shown in zip(leaves, corners):
        if shown:
            c.part([E(x, y, 40, 16, a), E(x + 20, y + 10, 30, 12, a + 0.6)], LEAF, ow=4, sd=4)
    if title:
        c.text((bx0 + bx1) / 2, by0 + 100, title, title_size, INK, font=FONT_SERIF_BOLD)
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


def mouse_icon(c, x, y, button="L", big=False, k=None):
    k = k or (1.6 if big else 1.0)
    c.part([R(x, y, x + 56 * k, y + 84 * k, 28 * k)], KEY, ow=4, sd=6, shadow=0.85)
    c.line([(x + 28 * k, y + 4 * k), (x + 28 * k, y + 34 * k)], 3, OUTLINE)
    c.line([(x + 4 * k, y + 34 * k), (x + 52 * k, y + 34 * k)], 3, OUTLINE)
    bx = x + 6 * k if button == "L" else x + 30 * k
    c.flat([R(bx, y + 8 * k, bx + 20 * k, y + 30 * k, 8 * k)], (240, 110, 90))


def page(caption_lines, keys, w=1100, h=320, size=44):
    """A parchment dialogue page: key caps on the left, the words beside them.
    The parchment leaves 40 px clear above and below, so the box stays inside
    the view where the dialogue places it; every page uses one text size."""
    c = Canvas(w, h, ss=2)
    top, bottom = 40, h - 40
    mid = (top + bottom) / 2
    c.part([R(6, top, w - 6, bottom, 30)], PARCH, ow=5, sd=8, shadow=0.9)
    c.part([E(40, top + 26, 30, 12, -0.5), E(w - 44, bottom - 24, 30, 12, 0.6)], LEAF, ow=3, sd=3)
    x = 60
    for k in keys:
        if k in ("L", "R"):
            mouse_icon(c, x, mid - 67, k, big=True)
            x += 120
        else:
            wk = 100 if len(k) < 3 else 150
            keycap(c, x, mid - 50, k, w=wk, h=100)
            x += wk + 18
    tx = (x + w - 30) / 2
    c.text(tx, mid, "\n".join(caption_lines), size, INK, spacing=0.3)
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


# The pause menu's main page: texture, caption, the quad's centre, size and
# angle as the pause menu places it, and the plank painted inside: its size
# and its shift along the quad. The middle column's planks line up on one x.
COLUMN_X = 100.0
PLANK = (340, 62)
PAUSE_MAIN = [
    ("Resume.png", "Resume", (98.301, 208.41), (600, 73), 0.0, PLANK),
    ("Options 2.png", "Options", (101.089, 55.409), (354, 131), 0.0, PLANK),
    ("How to play.png", "How to play", (128.234, -94.367), (578, 98), 0.0, PLANK),
    ("Quit to menu .png", "Quit to menu", (39.661, -248.015), (675, 85), -6.0737, PLANK),
    ("Creditsmenu.png", "Credits", (-430.191, 386.681), (315, 80), -5.9167, (300, 62)),
    ("Quit  2 .png", "Quit", (557.812, -132.519), (211, 168), 0.0, (190, 62)),
]
COLUMN = ["Resume.png", "Options 2.png", "How to play.png", "Quit to menu .png"]


def _shift(entry):
    """Shift along the quad that puts a middle-column plank's centre on COLUMN_X."""
    name, _, centre, _, angle, _ = entry
    if name not in COLUMN:
        return 0.0
    return (COLUMN_X - centre[0]) / math.cos(angle)


def pause_buttons():
    res = {}
    for entry in PAUSE_MAIN:
        name, caption, _, (w, h), _, (pw, ph) = entry
        res[name] = plank(w, h, caption, pw, ph, dx=_shift(entry))
    return res


def pause_board(w=1500, h=1000):
    """The main page's board; every sign hangs from it on ropes."""
    c = board(w, h, title="Paused", corners=(False, True, True, True))
    entries = {e[0]: e for e in PAUSE_MAIN}

    def attach(name, side, top):
        _, _, centre, _, angle, (pw, ph) = entries[name]
        lx = _shift(entries[name]) + side * (pw / 2 - 40)
        ly = (ph / 2 - 8) if top else -(ph / 2 - 8)
        return _ui_point(*_on_quad(centre, angle, lx, ly), w, h)

    for side in (-1, 1):
        a = attach("Resume.png", side, True)
        n = (a[0], h / 2 - 330)
        rope(c, n, a)
        nail(c, *n)
        for upper, lower in zip(COLUMN, COLUMN[1:]):
            rope(c, attach(upper, side, False), attach(lower, side, True))
        a = attach("Creditsmenu.png", side, True)
        n = (a[0], 28)
        rope(c, n, a)
        nail(c, *n)
    n = _ui_point(557.812, -30, w, h)
    for side in (-1, 1):
        rope(c, n, attach("Quit  2 .png", side, True))
    nail(c, *n)
    tx, ty = _ui_point(0, -390, w, h)
    c.text(tx, ty, "Esc: back to the game", CAPTION, INK)
    return c.result()


def confirm_panel(question, yes, no, board_box, note=None, size=(1460, 600), above=170):
    """A dialog board whose painted part is centred between its yes and no
    buttons (UI offsets from the panel's centre); board_box in the same units."""
    w, h = size
    x0, y0 = _ui_point(board_box[0], board_box[3], w, h)
    x1, y1 = _ui_point(board_box[2], board_box[1], w, h)
    c = board(w, h, box=(x0, y0, x1, y1))
    mid = (yes[0] + no[0]) / 2
    qx, qy = _ui_point(mid, (yes[1] + no[1]) / 2 + above, w, h)
    c.text(qx, qy, question, 56, INK, font=FONT_SERIF_BOLD, spacing=0.25)
    if note:
        nx, ny = _ui_point(mid, yes[1] - 150, w, h)
        c.text(nx, ny, note, CAPTION, INK)
    return c.result()


# Options and How to play boards: the back button sits at (450, -116), so the
# board runs from just under it to near the top of the view.
PAGE_SIZE = (1400, 1040)
PAGE_BOX = (-640, -230, 640, 520)


def _page_board(title):
    w, h = PAGE_SIZE
    x0, y0 = _ui_point(PAGE_BOX[0], PAGE_BOX[3], w, h)
    x1, y1 = _ui_point(PAGE_BOX[2], PAGE_BOX[1], w, h)
    return board(w, h, title=title, box=(x0, y0, x1, y1), title_size=72, corners=(True, True, False, False)), w, h


def controls_page():
    c, w, h = _page_board("How to play")
    rows = [(["A", "D"], "Walk left / right"), (["W"], "Jump, climb up"), (["S"], "Climb down, let go"),
            (["L"], "Shoot the tongue"), (["L"], "Launch the fly (camouflaged)"), (["Esc"], "Pause")]
    y = 300
    for keys, text in rows:
        x, v = _ui_point(-560, y, w, h)
        for k in keys:
            if k == "L":
                mouse_icon(c, x + 14, v - 34, "L", k=0.8)
                x += 80
            else:
                wk = 64 if len(k) < 3 else 110
                keycap(c, x, v - 32, k, w=wk)
                x += wk + 14
        tx, tv = _ui_point(-330, y, w, h)
        c.text(tx, tv, text, CAPTION, INK, anchor="lm")
        y -= 82
    return c.result()


def options_base():
    c, _, _ = _page_board("Options")
    return c.result()


def volume_meter(level):
    """The master volume in tenths: ten bars and the percentage, on a dark calm plate."""
    c = Canvas(300, 70, ss=2)
    c.part([R(3, 3, 297, 67, 22)], (58, 40, 30), ow=3, sd=3, shadow=0.85, light=0)
    for k in range(10):
        x = 18 + k * 17
        top = 52 - 3 * k
        on = k < level
        c.flat([R(x, top, x + 12, 56, 3)], (150, 226, 104) if on else (104, 84, 70))
    c.text(248, 36, "%d%%" % (level * 10), 30, CREAM, stroke=2)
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
    # Pause menu: each texture has the size the pause menu gives its quad.
    res["MENU1500.png"] = pause_board()
    res.update(pause_buttons())
    # Yes and no offsets from each dialog's panel: the pause menu's, the main menu's.
    pause_box = (-730, -130, 370, 300)
    res["Confirm main menu.png"] = confirm_panel("Leave this level\nfor the main menu?", (-508, -16), (148, -7),
                                                 pause_box)
    res["Confirm credits.png"] = confirm_panel("Leave this level\nfor the credits?", (-508, -16), (148, -7),
                                               pause_box)
    res["Confirm quit.png"] = confirm_panel("Quit the game?", (-508, -16), (148, -7), pause_box, above=150)
    # The main menu's, with room below for the exit button it covers.
    res["confirmacionfinal3.png"] = confirm_panel("Quit the game?", (-400, 0), (140, 0), (-680, -340, 420, 250),
                                                  note="See you soon!", size=(1360, 680), above=140)
    res["Yes 2.png"] = plank(260, 80, "Yes", color=(120, 170, 80))
    res["No 2.png"] = plank(260, 80, "No", color=(200, 100, 80))
    res["controlespausa.png"] = controls_page()
    res["basemenuresu2.png"] = options_base()
    # Shared by the pause menu's and the main menu's options; the pause menu
    # places these two 42 units apart in height, so each plank sits at one
    # edge of its texture and both show on one row.
    res["Fullscreen.png"] = plank(320, 112, "Fullscreen", 300, 70, dy=-21)
    res["Windowed.png"] = plank(320, 112, "Windowed", 300, 70, dy=21)
    res["Back.png"] = plank(220, 70, "Back")
    res["Volume up.png"] = plank(200, 70, "Vol +")
    res["Volume down.png"] = plank(200, 70, "Vol -")
    for level in range(11):
        res["Volume %d.png" % level] = volume_meter(level)
    res["Resolution 1366.png"] = plank(300, 70, "1366 x 768")
    res["Resolution 1280.png"] = plank(300, 70, "1280 x 720")
    res["Resolution 800.png"] = plank(300, 70, "800 x 600")
    # Main menu (level authors place these).
    res["Play.png"] = plank(380, 110, "Play", size=MENU_CAPTION)
    res["How to play button.png"] = plank(380, 110, "How to play", size=MENU_CAPTION)
    res["Options.png"] = plank(380, 110, "Options", size=MENU_CAPTION)
    res["Credits button.png"] = plank(380, 110, "Credits", size=MENU_CAPTION)
    # The main menu's exit button is placed at x = 120: its plank is painted
    # 120 px left of its picture's centre, under the middle of the menu.
    res["Exit.png"] = plank(500, 100, "Exit", 260, 100, dx=-120, size=MENU_CAPTION)
    res["Exit sign.png"] = plank(260, 100, "Exit", size=MENU_CAPTION)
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
