"""Sheep, wolf, sloth and bunny sheets, plus the bubbles, Z and vision cones.

Sheep, sloth and bunny face left (-x); the wolf faces right. Each enemy is a
parametric drawing so every frame of a sheet is the same creature in a new
pose.
"""
import math

from canvas import (C, Canvas, E, OUTLINE, P, R, S, ease, lerp, rot, shade, sheet)

WOOL = (246, 244, 236)
SHEEP_FACE = (52, 46, 56)
HORN = (214, 180, 120)
EYE_W = (255, 255, 250)
PUPIL = (30, 28, 40)

# ------------------------------------------------------------------ sheep

SHEEP_W, SHEEP_H = 200, 160


def draw_sheep(c, bob=0.0, legs=(0, 0, 0, 0), lift=(0, 0, 0, 0), head=(0, 0), head_ang=0.0,
               ear=0.0, eyes="open", mouth="calm", lean=0.0, body_dx=0.0, brow=False):
    bx, by = 116 + body_dx, 78 + bob
    ground = 152
    # far legs first, darker
    legx = [bx - 34, bx + 30, bx - 22, bx + 42]
    for k in (2, 3, 0, 1):
        far = k >= 2
        x = legx[k] + legs[k]
        top = (x + lean * 10, by + 18)
        foot = (x + legs[k] * 0.4, ground - 8 - lift[k])
        col = (40, 36, 44) if far else (58, 52, 62)
        c.part([C(top[0], top[1], foot[0], foot[1], 6.0, 5.5)], col, ow=2.5, sd=2)
        c.part([R(foot[0] - 7, foot[1] - 2, foot[0] + 6, foot[1] + 7, 2)], (28, 26, 30), ow=2.5, shadow=0, light=1.3)
        if k == 1:
            # body goes over the far legs, near legs over the body
            cloud = []
            for (dx, dy, r) in ((-44, 0, 24), (-22, -20, 26), (6, -24, 27), (32, -16, 25), (48, 4, 22),
                                (30, 22, 22), (0, 26, 24), (-30, 20, 22), (0, 0, 34)):
                ang = lean
                ox, oy = rot((bx + dx, by + dy), ang, (bx, by))
                cloud.append(E(ox, oy, r, r * 0.92))
            c.part(cloud, WOOL, sd=7, shadow=0.86)
            c.part([E(bx + 62, by - 4, 10, 9)], WOOL, sd=3, shadow=0.86)  # tail puff
    # head at the front (left)
    hx, hy = bx - 62 + head[0], by - 10 + head[1]

    def H(dx, dy):
        return rot((hx + dx, hy + dy), head_ang, (hx, hy))

    ex, ey = H(14, -16)
    c.part([E(ex, ey, 14, 7, 0.5 + ear)], SHEEP_FACE, sd=2)  # far ear
    c.part([E(hx, hy, 21, 26, head_ang + 0.35)], SHEEP_FACE, sd=4)
    # horn curl
    hx2, hy2 = H(10, -12)
    c.part([S([H(4, -18), H(16, -22), H(24, -12), H(18, -2), H(10, -6)], [6, 6, 5.5, 4.5, 3.5])], HORN, ow=2.5, sd=2)
    # woolly tuft on the crown
    c.part([E(*H(0, -24), 13, 9), E(*H(10, -22), 10, 8), E(*H(-9, -20), 9, 7)], WOOL, sd=3, shadow=0.86)
    ex, ey = H(-2, -16)
    c.part([E(ex - 14, ey + 2, 14, 7, -0.5 - ear)], SHEEP_FACE, sd=2)  # near ear
    c.flat([E(ex - 14, ey + 2, 8, 3.2, -0.5 - ear)], (230, 150, 160))
    # eye
    eyx, eyy = H(-8, -4)
    if eyes == "closed":
        c.arc(eyx, eyy, 5, 3, 10, 170, 2.4, EYE_W)
    else:
        r = 7.0 if eyes == "wide" else 6.0
        c.part([E(eyx, eyy, r, r)], EYE_W, ow=2, shadow=0.9, light=0, sd=1.5)
        pr = 2.6 if eyes == "wide" else 3.4
        c.flat([E(eyx - 1.5, eyy + 0.5, pr, pr)], PUPIL)
        c.flat([E(eyx - 2.5, eyy - 1, 1.1, 1.1)], EYE_W)
        if eyes == "half":
            c.part([E(eyx, eyy - 3.5, 7.5, 4.2)], SHEEP_FACE, ow=0, shadow=0, light=0)
    if brow:
        c.line([H(-16, -13), H(-2, -9)], 3.0, (250, 250, 250))
    # muzzle
    mx, my = H(-12, 14)
    c.part([E(mx, my, 10, 8, head_ang)], (84, 76, 88), ow=2.0, sd=1.5)
    c.flat([E(*H(-18, 11), 1.6, 1.3)], (20, 18, 22))
    if mouth == "chew":
        c.line([H(-16, 17), H(-10, 19), H(-6, 17)], 2.0, (20, 18, 22))
    elif mouth == "open":
        c.part([E(*H(-12, 19), 5, 3.5)], (150, 60, 80), ow=1.8, shadow=0, light=0)
    else:
        c.line([H(-16, 18), H(-8, 18)], 2.0, (20, 18, 22))


def sheep_idle():
    out = []
    for i in range(5):
        t = i / 5
        c = Canvas(SHEEP_W, SHEEP_H)
        draw_sheep(c, bob=1.5 * math.sin(2 * math.pi * t), head=(0, 2 * math.sin(2 * math.pi * t + 1)),
                   mouth="chew" if i % 2 == 0 else "calm", ear=0.15 * math.sin(2 * math.pi * t),
                   eyes="half" if i == 3 else "open")
        out.append(c.result())
    return out


def sheep_walk():
    out = []
    for i in range(5):
        ph = 2 * math.pi * i / 5
        legs = [10 * math.cos(ph), -10 * math.cos(ph), -10 * math.cos(ph), 10 * math.cos(ph)]
        lift = [max(0, 8 * math.sin(ph)), max(0, -8 * math.sin(ph)), max(0, -8 * math.sin(ph)), max(0, 8 * math.sin(ph))]
        c = Canvas(SHEEP_W, SHEEP_H)
        draw_sheep(c, bob=-3 * abs(math.sin(ph)), legs=legs, lift=lift, head=(0, 2 * math.cos(2 * ph)),
                   head_ang=0.05 * math.sin(ph), ear=0.2 * math.cos(ph))
        out.append(c.result())
    return out


def sheep_notice():
    # graze, lift the head, ears perk, stare, lower the head and paw the ground
    keys = []
    for i in range(17):
        if i < 4:
            k = ease(i / 3)
            keys.append(dict(head=(0, 6 - 12 * k), head_ang=0.2 - 0.35 * k, ear=0.0, eyes="open"))
        elif i < 7:
            keys.append(dict(head=(-2, -6), head_ang=-0.15, ear=0.35 * (i - 3) / 3, eyes="open"))
        elif i < 12:
            keys.append(dict(head=(-4, -7 - (i % 2)), head_ang=-0.12, ear=0.45, eyes="wide", mouth="calm"))
        else:
            k = ease((i - 11) / 5)
            paw = 10 * math.sin((i - 11) * math.pi / 2.5)
            keys.append(dict(head=(-6 * k, -6 + 14 * k), head_ang=-0.12 + 0.5 * k, ear=0.45 - 0.6 * k, eyes="open",
                             brow=True, legs=(paw, 0, 0, 0), lift=(max(0, paw), 0, 0, 0), mouth="calm"))
    out = []
    for k in keys:
        c = Canvas(SHEEP_W, SHEEP_H)
        draw_sheep(c, **k)
        out.append(c.result())
    return out


def sheep_attack():
    out = []
    for i in range(11):
        if i < 3:
            k = ease(i / 2)
            args = dict(body_dx=10 * k, head=(6 * k, -4 * k), head_ang=-0.25 * k, lean=-0.08 * k,
                        legs=(6 * k, 6 * k, 6 * k, 6 * k))
        elif i < 7:
            k = ease((i - 2) / 4)
            args = dict(body_dx=10 - 26 * k, head=(6 - 14 * k, 14 * k), head_ang=0.5 * k, lean=0.08 * k,
                        legs=(-14 * k, 10 * k, -8 * k, 12 * k), lift=(6 * k, 0, 4 * k, 0))
        else:
            shake = 2 * math.sin(i * 2.1) if i < 10 else 0
            args = dict(body_dx=-16 + shake, head=(-8, 16), head_ang=0.55, lean=0.1, legs=(-16, 12, -10, 14))
        c = Canvas(SHEEP_W, SHEEP_H)
        draw_sheep(c, eyes="open", brow=True, mouth="open" if i >= 3 else "calm", **args)
        out.append(c.result())
    return out


# ------------------------------------------------------------------- wolf

WOLF_W, WOLF_H = 260, 190
WOLF = (128, 134, 146)
WOLF_DARK = (96, 100, 114)
WOLF_LIGHT = (214, 216, 222)


def draw_wolf(c, ph=0.0, bob=0.0, head_ang=0.0, tail=0.0, sit=0.0, eyes="open", legs_on=True):
    bx, by = 120, 112 + bob + 14 * sit
    ground = 182
    # tail
    c.part([S([(bx - 52, by - 8), (bx - 78, by - 16 - 10 * tail), (bx - 100, by - 4 - 18 * tail)],
              [10, 11, 5])], WOLF_DARK, sd=3)
    lx = [bx - 38, bx + 40, bx - 26, bx + 52]
    order = (2, 3, 0, 1)
    for k in order:
        far = k >= 2
        q = ph + (0 if k in (0, 3) else math.pi)
        sw = 14 * math.cos(q) if legs_on else 0.0
        lift = max(0.0, 9 * math.sin(q)) if legs_on else 0.0
        top = (lx[k], by + 10)
        if sit > 0 and k in (0, 2):
            knee = (lx[k] + 16 * sit, by + 34)
            foot = (lx[k] + 20 * sit, ground - 6)
        else:
            knee = (lx[k] + sw * 0.4 + (6 if k in (0, 2) else -2), by + 36 - lift * 0.3)
            foot = (lx[k] + sw, ground - 6 - lift)
        col = WOLF_DARK if far else WOLF
        c.part([S([top, knee, foot], [8.5, 6, 5], smooth=False)], col, sd=2)
        c.part([E(foot[0] + 5, foot[1] + 1, 8, 5)], shade(col, 0.9), ow=2.5, sd=1.5)
        if k == 1:
            c.part([E(bx, by, 58, 27, -0.06 - 0.2 * sit)], WOLF, sd=6)
            c.part([E(bx + 38, by + 12, 22, 15)], WOLF_LIGHT, ow=0, shadow=0.88, sd=3)
    hx, hy = bx + 70, by - 30 - 8 * sit

    def H(dx, dy):
        return rot((hx + dx, hy + dy), head_ang, (hx, hy))

    c.part([P([H(-14, -12), H(-8, -42), H(6, -16)])], WOLF_DARK, sd=2)  # far ear
    c.part([C(bx + 46, by - 8, hx - 4, hy + 6, 18, 14)], WOLF, sd=3)   # neck
    c.part([E(hx, hy, 24, 21, head_ang), P([H(10, -8), H(48, 2), H(46, 14), H(10, 18)])], WOLF, sd=4)
    c.part([P([H(12, 8), H(46, 12), H(42, 18), H(12, 20)])], WOLF_LIGHT, ow=0, shadow=0.88, sd=2)
    c.part([E(*H(47, 3), 5, 4)], (30, 28, 34), ow=1.8, shadow=0, light=1.5)  # nose
    c.part([P([H(-6, -14), H(4, -46), H(16, -14)])], WOLF, sd=2)  # near ear
    c.flat([P([H(0, -18), H(5, -38), H(11, -18)])], (220, 160, 170))
    ex, ey = H(14, -5)
    if eyes == "closed":
        c.arc(ex, ey, 5, 3, 10, 170, 2.4, OUTLINE)
    else:
        c.part([E(ex, ey, 6.5, 5.5, head_ang)], (250, 220, 90), ow=2, shadow=0, light=0)
        c.flat([E(ex + 1.5, ey, 2.6, 3.6)], PUPIL)
        c.line([H(6, -13), H(22, -9)], 3.0, OUTLINE)  # mean brow
    c.line([H(20, 16), H(38, 17)], 2.0, OUTLINE)


def wolf_walk():
    out = []
    for i in range(10):
        ph = 2 * math.pi * i / 10
        c = Canvas(WOLF_W, WOLF_H)
        draw_wolf(c, ph=ph, bob=-3 * abs(math.sin(ph)), head_ang=0.05 * math.sin(2 * ph), tail=0.3 * math.sin(ph))
        out.append(c.result())
    return out


def wolf_question():
    out = []
    for i in range(8):
        tilt = 0.28 * math.sin(2 * math.pi * i / 8)
        c = Canvas(WOLF_W, WOLF_H)
        draw_wolf(c, ph=0.0, sit=0.6, head_ang=tilt, tail=-0.2 + 0.2 * math.sin(2 * math.pi * i / 4), legs_on=False)
        pop = ease(min(1.0, (i + 1) / 3))
        size = 40 * (0.5 + 0.5 * pop) + 3 * math.sin(i * 1.7)
        c.text(222, 32 + 4 * math.sin(i), "?", size, (255, 232, 90), stroke=3.5, ang=-tilt)
        out.append(c.result())
    return out


# ------------------------------------------------------------------ sloth

SLOTH_W, SLOTH_H = 240, 200
FUR = (146, 112, 78)
FUR_DARK = (112, 84, 58)
FACE = (232, 212, 172)
BRANCH = (120, 84, 52)


def draw_branch(c):
    c.part([C(-10, 176, 250, 168, 13, 11)], BRANCH, sd=4)
    c.part([E(196, 150, 14, 7, -0.6), E(40, 150, 12, 6, 0.6)], (104, 170, 74), ow=2.5, sd=2)


def draw_sloth(c, breathe=0.0, lift=0.0, head=(0, 0), head_ang=0.0, eyes="closed", look=0.0, arms=0.0,
               mouth="calm", fur_up=0.0, claw=0.0):
    draw_branch(c)
    bx, by = 128, 128 - lift + breathe
    # far arm hugging the branch
    c.part([S([(bx + 34, by - 4), (bx + 54, by + 26), (bx + 38, by + 44)], [11, 10, 8])], FUR_DARK, sd=3)
    spikes = []
    for k in range(9):
        a = math.pi * (0.95 + k * 0.13)
        r = 46 + (5 + 6 * fur_up) * (k % 2)
        spikes.append((bx + math.cos(a) * r * 1.15, by + math.sin(a) * r * 0.9))
    body = [E(bx, by, 56 + 5 * fur_up, 40 + breathe * 0.5 + 5 * fur_up)]
    if fur_up > 0:
        for k in range(7):
            a = math.pi * (1.1 + k * 0.13)
            x0, y0 = bx + math.cos(a) * 54, by + math.sin(a) * 40
            body.append(E(x0, y0, 9 + 4 * fur_up, 6, a))
    c.part(body, FUR, sd=7)
    # head, facing left
    hx, hy = bx - 52 + head[0], by - 20 + head[1]

    def H(dx, dy):
        return rot((hx + dx, hy + dy), head_ang, (hx, hy))

    c.part([E(hx, hy, 32, 28, head_ang)], FUR, sd=4)
    c.part([E(*H(-3, 4), 24, 19, head_ang)], FACE, ow=2.0, sd=3, shadow=0.9)
    for sx in (-1, 1):
        ex, ey = H(-3 + sx * 11, 1)
        c.flat([E(ex, ey + 1, 9, 6, 0.4 * sx + head_ang)], (82, 60, 44))  # eye patches
        if eyes == "closed":
            c.arc(ex, ey, 5, 3, 10, 170, 2.4, (250, 240, 220))
        else:
            r = 5.5 if eyes == "wide" else 4.0
            c.part([E(ex, ey, r, r)], EYE_W, ow=1.8, shadow=0, light=0)
            c.flat([E(ex + look * 1.6, ey + 0.5, r * 0.55, r * 0.55)], PUPIL)
            if eyes == "half":
                c.flat([E(ex, ey - r * 0.6, r * 1.2, r * 0.7)], (82, 60, 44))
    c.part([E(*H(-3, 10), 4.5, 3.4)], (50, 36, 30), ow=1.5, shadow=0, light=1.5)  # nose
    if mouth == "yawn":
        c.part([E(*H(-3, 17), 6, 5)], (140, 60, 70), ow=1.8, shadow=0, light=0)
    elif mouth == "o":
        c.part([E(*H(-3, 16), 3.5, 4)], (140, 60, 70), ow=1.8, shadow=0, light=0)
    else:
        c.arc(*H(-3, 13), 6, 3, 20, 160, 2.0, (70, 50, 40))
    # near arm with claws
    sh = (bx - 18, by + 6)
    if claw > 0:
        hand = (bx - 80 - 20 * claw, by - 40 + 30 * (1 - claw))
        el = (bx - 52, by - 10)
    else:
        hand = (bx - 10 + 14 * arms, by + 46 - 30 * arms)
        el = (bx - 34 + 10 * arms, by + 30 - 20 * arms)
    c.part([S([sh, el, hand], [12, 11, 9], smooth=False)], FUR_DARK, sd=3)
    for k in range(3):
        a = math.atan2(hand[1] - el[1], hand[0] - el[0]) + (k - 1) * 0.35
        tip = (hand[0] + math.cos(a) * 14, hand[1] + math.sin(a) * 14)
        c.part([C(hand[0], hand[1], tip[0], tip[1], 3.0, 1.5)], (240, 230, 210), ow=2, shadow=0, light=0)


def sloth_sheet(kind):
    out = []
    if kind == "sleep1":
        for i in range(7):
            b = 2.5 * math.sin(2 * math.pi * i / 7)
            c = Canvas(SLOTH_W, SLOTH_H)
            draw_sloth(c, breathe=b, head=(0, 8 + b * 0.5), head_ang=0.25)
            out.append(c.result())
    elif kind == "sleep2":
        for i in range(8):
            k = math.sin(math.pi * i / 8)
            c = Canvas(SLOTH_W, SLOTH_H)
            draw_sloth(c, breathe=1.5 * k, head=(6 * k, 8 - 4 * k), head_ang=0.25 - 0.4 * k, arms=0.4 * k,
                       mouth="o" if 3 <= i <= 4 else "calm")
            out.append(c.result())
    elif kind == "sleepy":
        for i in range(10):
            look = math.sin(2 * math.pi * i / 10 + 0.4) * 1.5
            c = Canvas(SLOTH_W, SLOTH_H)
            draw_sloth(c, head=(0, 2), head_ang=0.08 * math.sin(2 * math.pi * i / 10 + 0.4), eyes="half", look=look,
                       mouth="yawn" if i in (6, 7) else "calm")
            out.append(c.result())
    else:  # surprise, then the strike
        for i in range(18):
            if i < 4:
                k = ease(i / 3)
                args = dict(lift=16 * k, eyes="wide", fur_up=k, head=(0, -4 * k), mouth="o")
            elif i < 10:
                k = (i - 4) / 5
                args = dict(lift=16 - 6 * k, eyes="wide", fur_up=1 - 0.3 * k, head=(-2, -4), mouth="o",
                            arms=0.8 * k, look=-1.0)
            else:
                k = ease((i - 10) / 7)
                args = dict(lift=10 - 6 * k, eyes="open", fur_up=0.7, head=(-6 * k, -2), mouth="yawn",
                            claw=k, look=-1.5)
            c = Canvas(SLOTH_W, SLOTH_H)
            draw_sloth(c, **args)
            out.append(c.result())
    return out


# ------------------------------------------------------------------ bunny

BUN_W, BUN_H = 160, 180
BUN = (246, 240, 232)
BUN_SHADE = (222, 210, 200)
EAR_IN = (244, 170, 186)


def draw_bunny(c, by=0.0, stretch=1.0, body_ang=0.0, ears=0.0, legs="sit", eyes="open", mouth="calm",
               upright=0.0, head=(0, 0), nose=0.0, thump=0.0, teeth=False, brow=False, legk=0.0):
    ground = 174
    bx = 86
    cy = 132 + by
    # hind foot and body
    ry = 30 * stretch
    rx = 34 / stretch ** 0.5
    ang = body_ang - upright * 0.9
    # tail
    tx, ty = rot((bx + 32, cy + 4), ang, (bx, cy))
    c.part([E(tx, ty, 11, 10)], (255, 255, 255), sd=3)
    if legs == "sit":
        c.part([E(bx + 10, ground - 7 - thump, 26, 8)], BUN_SHADE, sd=2)
    elif legs == "push":
        fx, fy = rot((bx + 30, cy + 28 + 10 * legk), ang, (bx, cy))
        c.part([C(bx + 14, cy + 10, fx, fy, 12, 7)], BUN_SHADE, sd=2)
    elif legs == "tuck":
        c.part([E(bx + 18, cy + 18, 20, 9, ang)], BUN_SHADE, sd=2)
    elif legs == "reach":
        c.part([C(bx + 10, cy + 16, bx - 6, cy + 34 + 6 * legk, 11, 7)], BUN_SHADE, sd=2)
    c.part([E(bx, cy, rx, ry, ang + 0.3)], BUN, sd=6, shadow=0.88)
    # head (front, left)
    hx, hy = rot((bx - 24, cy - 30 * stretch), ang, (bx, cy))
    hx += head[0]
    hy += head[1]
    ea = ears - upright * 0.2
    for k, col in ((1, BUN_SHADE), (0, BUN)):
        base = (hx + 6 + k * 8, hy - 14)
        tip = rot((base[0] + 6, base[1] - 50), ea + k * 0.25, base)
        c.part([S([base, lerp2_(base, tip, 0.5), tip], [8, 9, 5])], col, sd=2, shadow=0.9)
        if k == 0:
            c.flat([S([lerp2_(base, tip, 0.2), lerp2_(base, tip, 0.55), lerp2_(base, tip, 0.85)], [3.5, 4.5, 2.5])], EAR_IN)
    c.part([E(hx, hy, 24, 21)], BUN, sd=4, shadow=0.88)
    c.flat([E(hx + 4, hy + 7, 6, 3.5)], (250, 190, 200))  # cheek
    ex, ey = hx - 9, hy - 4
    if eyes == "closed":
        c.arc(ex, ey, 5, 3, 10, 170, 2.4, OUTLINE)
    else:
        r = 6.5 if eyes == "wide" else 5.5
        c.part([E(ex, ey, r, r * 1.1)], (190, 60, 80) if brow else PUPIL, ow=2, shadow=0, light=0)
        c.flat([E(ex - 1.8, ey - 2.2, 1.8, 1.8)], EYE_W)
    if brow:
        c.line([(ex - 8, ey - 11), (ex + 6, ey - 6)], 3.0, OUTLINE)
    nx, ny = hx - 22, hy + 4 + nose
    c.part([E(nx, ny, 3.5, 2.8)], (236, 120, 140), ow=1.6, shadow=0, light=0)
    if teeth or mouth == "open":
        c.part([E(nx + 4, ny + 8, 5, 4.5)], (150, 60, 80), ow=1.8, shadow=0, light=0)
        c.flat([R(nx + 1, ny + 4, nx + 6, ny + 9)], (255, 255, 255))
    else:
        c.line([(nx + 1, ny + 3), (nx + 3, ny + 7), (nx + 7, ny + 6)], 1.8, OUTLINE)
    # front paw
    if legs in ("sit",):
        c.part([E(bx - 20, ground - 6 - 6 * upright, 9, 6)], BUN, sd=2, shadow=0.88)
    elif upright > 0.3:
        c.part([E(hx + 4, hy + 30, 7, 6)], BUN, sd=2, shadow=0.88)
    else:
        px, py = rot((bx - 26, cy + 24), ang, (bx, cy))
        c.part([E(px, py, 8, 6)], BUN, sd=2, shadow=0.88)


def lerp2_(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def bunny_frames(kind):
    out = []

    def fr(**k):
        c = Canvas(BUN_W, BUN_H)
        draw_bunny(c, **k)
        out.append(c.result())

    if kind == "1st":
        for i in range(6):
            if i < 3:
                k = ease(i / 2)
                fr(stretch=1.0 - 0.18 * k, by=6 * k, ears=0.3 * k, legs="sit")
            else:
                k = ease((i - 2) / 3)
                fr(stretch=0.82 + 0.34 * k, by=6 - 26 * k, body_ang=-0.35 * k, ears=0.5 * k, legs="push", legk=k)
    elif kind == "2nd":
        fr(stretch=1.16, by=-30, body_ang=-0.45, ears=0.7, legs="push", legk=1.0)
    elif kind.startswith("3rd"):
        n = int(kind[-1])
        fr(stretch=1.05 - 0.05 * n, by=-40 + 2 * n, body_ang=-0.7 + 0.35 * n, ears=0.85, legs="tuck")
    elif kind == "4th":
        for i in range(5):
            k = i / 4
            fr(stretch=1.0 + 0.1 * k, by=-30 + 10 * k, body_ang=0.2 + 0.25 * k, ears=0.7 - 0.3 * k, legs="reach", legk=k)
    elif kind == "5th":
        for i in range(6):
            k = [0.0, 1.0, 0.8, 0.5, 0.2, 0.0][i]
            fr(stretch=1.0 - 0.2 * k, by=8 * k, ears=0.5 * k + 0.05, legs="sit", body_ang=0.1 * k)
    elif kind == "L2":
        for i in range(20):
            up = ease(min(1.0, i / 4))
            look = math.sin(i * 0.9)
            fr(upright=0.55 * up, by=-6 * up, ears=-0.1 + 0.1 * math.sin(i * 1.3), nose=1.2 * (i % 2),
               head=(4 * look * (i > 5), 0), thump=6 if i in (14, 16) else 0, eyes="wide" if i > 4 else "open",
               legs="sit")
    else:  # L3, the attack
        for i in range(20):
            if i < 9:
                k = ease(i / 8)
                fr(stretch=1.0 - 0.12 * k, by=4 * k, ears=-0.25 * k, brow=True, teeth=i > 4, eyes="open", legs="sit")
            elif i < 14:
                k = (i - 9) / 4
                fr(stretch=1.1, by=-10 - 8 * math.sin(math.pi * k), body_ang=-0.3, ears=0.4, brow=True, teeth=True,
                   legs="push", legk=k)
            else:
                k = ease((i - 14) / 5)
                fr(stretch=1.15 - 0.1 * k, by=-6 + 4 * k, body_ang=0.35 * k, head=(-14 * k, 8 * k), ears=0.6,
                   brow=True, teeth=True, mouth="open", legs="reach", legk=k)
    return out


# ---------------------------------------------------------------- bubbles

def bubble_frames(symbol):
    out = []
    fill = (255, 252, 240)
    ink = (226, 60, 50) if symbol == "!" else (60, 110, 220)
    for i in range(16):
        if i < 8:
            t = (i + 1) / 8
            s = 1.15 * math.sin(t * math.pi * 0.5) ** 0.7 if t < 0.75 else 1.15 - 0.15 * (t - 0.75) / 0.25
            ang = 0.0
        else:
            k = (i - 8) / 8
            s = 1.0 + 0.05 * math.sin(2 * math.pi * k)
            ang = 0.14 * math.sin(2 * math.pi * k)
        c = Canvas(150, 150)
        cx, cy = 75, 66
        r = 50 * s
        tail = [rot((cx - 10 * s, cy + r * 0.75), ang, (cx, cy)), rot((cx - 26 * s, cy + r * 1.22), ang, (cx, cy)),
                rot((cx + 14 * s, cy + r * 0.8), ang, (cx, cy))]
        c.part([E(cx, cy, r, r * 0.9, ang), P(tail)], fill, ow=4, sd=5, shadow=0.9)
        if s > 0.35:
            c.text(cx, cy + 2, symbol, 70 * s, ink, stroke=3, ang=-ang)
        out.append(c.result())
    return out


def z_frames():
    out = []
    n = 22
    for i in range(n):
        c = Canvas(150, 150)
        for z in range(3):
            t = ((i / n) + z / 3.0) % 1.0
            x = 40 + 70 * t + 8 * math.sin(t * 6.28)
            y = 120 - 95 * t
            size = 18 + 34 * t
            alpha = int(255 * min(1.0, t * 5) * min(1.0, (1 - t) * 3.5))
            if alpha > 10:
                c.text(x, y, "Z", size, (110, 150, 230, alpha), stroke=3, stroke_fill=(30, 30, 60, alpha),
                       ang=0.25 * math.sin(t * 9))
        out.append(c.result())
    return out


def vision(color):
    c = Canvas(450, 300, ss=2)
    apex = (446, 150)
    pts = [apex, (6, 10), (0, 150), (6, 290)]
    c.flat([P(pts), E(10, 150, 12, 140)], color + (110,))
    c.flat([P([apex, (60, 60), (40, 150), (60, 240)])], color + (70,))
    c.line([apex, (6, 10)], 3, shade(color, 0.7)[:3] + (200,))
    c.line([apex, (6, 290)], 3, shade(color, 0.7)[:3] + (200,))
    return c.result()


PARTS = [
    lambda: {"Sheep Idle.png": sheet(sheep_idle(), 1, 5), "Sheep walk.png": sheet(sheep_walk(), 1, 5)},
    lambda: {"Sheep L2.png": sheet(sheep_notice(), 1, 17)},
    lambda: {"Sheep L3.png": sheet(sheep_attack(), 1, 11)},
    lambda: {"wolf walk spritesheet.png": sheet(wolf_walk(), 1, 10), "Question.png": sheet(wolf_question(), 2, 4)},
    lambda: {"Perezoso sleeping 1-2.png": sheet(sloth_sheet("sleep1"), 1, 7),
             "Perezoso sleeping 2-2.png": sheet(sloth_sheet("sleep2"), 1, 8)},
    lambda: {"Perezoso sleepy.png": sheet(sloth_sheet("sleepy"), 1, 10)},
    lambda: {"perezoso surprise.png": sheet(sloth_sheet("surprise"), 1, 18)},
    lambda: {"Rabbit walk 1st.png": sheet(bunny_frames("1st"), 1, 6),
             "Rabbit walk 2nd.png": sheet(bunny_frames("2nd"), 1, 1),
             "Rabbit Walk 3rd (1-3).png": sheet(bunny_frames("3rd1"), 1, 1),
             "Rabbit Walk 3rd (2-3).png": sheet(bunny_frames("3rd2"), 1, 1),
             "Rabbit Walk 3rd (3-3).png": sheet(bunny_frames("3rd3"), 1, 1),
             "Rabbit walk 4th.png": sheet(bunny_frames("4th"), 1, 5),
             "Rabbit walk 5th.png": sheet(bunny_frames("5th"), 1, 6)},
    lambda: {"Rabbit L2.png": sheet(bunny_frames("L2"), 4, 5)},
    lambda: {"Rabbit L3.png": sheet(bunny_frames("L3"), 4, 5)},
    lambda: {"Interrogation animation.png": sheet(bubble_frames("?"), 4, 4),
             "Exclamation animation.png": sheet(bubble_frames("!"), 4, 4),
             "Z animation.png": sheet(z_frames(), 1, 22),
             "vision1.png": vision((255, 226, 90)), "vision2.png": vision((240, 70, 60))},
]


def build_part(i):
    return PARTS[i]()
