"""Level objects: tiles, switches, doors, hazards, pipes, flies, posters, tongue."""
import math

from canvas import (C, Canvas, E, OUTLINE, P, R, S, ease, rot, shade, sheet)

WOOD = (168, 112, 64)
WOOD_D = (126, 80, 44)
STONE = (150, 152, 160)
METAL = (126, 142, 150)
GRASS = (104, 178, 72)
DIRT = (150, 102, 62)
MOSS = (86, 150, 70)
PINK = (238, 108, 150)


def tile_ground(w=256, h=256):
    c = Canvas(w, h, ss=2)
    c.flat([R(0, 26, w, h)], DIRT)
    for (x, y, r) in ((40, 90, 9), (150, 70, 7), (210, 150, 11), (90, 190, 8), (20, 220, 6), (180, 230, 7)):
        for dx in (0, w, -w):
            c.part([E(x + dx, y, r * 1.3, r)], shade(DIRT, 0.8), ow=2, sd=2, light=0)
    c.flat([R(0, 120, w, 124)], shade(DIRT, 0.9))
    # grass lip with tufts, periodic in x so the tile repeats seamlessly
    tufts = []
    for k in range(16):
        x = k * w / 16
        tufts.append(E(x, 30 + 4 * math.sin(k * 2.1), 12, 10))
    c.part([R(-4, 10, w + 4, 34)] + tufts, GRASS, ow=3, sd=4)
    for k in range(12):
        x = (k + 0.5) * w / 12
        c.part([P([(x - 5, 14), (x, 0 + 3 * (k % 3)), (x + 5, 14)])], shade(GRASS, 1.1), ow=2, shadow=0, light=0)
    return c.result()


def tile_dirt(w=256, h=256):
    c = Canvas(w, h, ss=2)
    c.flat([R(0, 0, w, h)], DIRT)
    for (x, y, r) in ((40, 50, 9), (150, 30, 7), (210, 120, 11), (90, 160, 8), (30, 220, 6), (180, 210, 7)):
        for dx in (0, w, -w):
            for dy in (0, h, -h):
                c.part([E(x + dx, y + dy, r * 1.3, r)], shade(DIRT, 0.8), ow=2, sd=2, light=0)
    return c.result()


def platform(w, h, kind="grass"):
    c = Canvas(w, h, ss=2)
    if kind == "grass":
        c.part([R(6, 16, w - 6, h - 4, 12)], DIRT, sd=5)
        for x in range(20, w - 10, 46):
            c.part([E(x, h - 18, 8, 6)], shade(DIRT, 0.8), ow=2, sd=2, light=0)
        c.part([R(2, 4, w - 2, 26, 10)], GRASS, sd=4)
    else:
        c.part([R(4, 6, w - 4, h - 6, 6)], WOOD, sd=4)
        for x in range(0, w, 60):
            c.line([(x + 30, 10), (x + 30, h - 10)], 2.5, WOOD_D)
        for x in (18, w - 18):
            c.part([E(x, h / 2, 4, 4)], METAL, ow=2, shadow=0)
    return c.result()


def wall_tile(w=128, h=512, climb=False):
    c = Canvas(w, h, ss=2)
    c.flat([R(0, 0, w, h)], shade(STONE, 0.85))
    y = 0
    row = 0
    while y < h:
        off = 0 if row % 2 == 0 else 32
        for x in range(-64 + off, w + 64, 64):
            c.part([R(x + 3, y + 3, x + 61, y + 61, 8)], STONE, ow=2.5, sd=4)
        y += 64
        row += 1
    if climb:
        for vx in (30, 92):
            pts = [(vx + 10 * math.sin(t * 2 * math.pi / 128), t) for t in range(-10, h + 11, 16)]
            c.part([S(pts, 5, smooth=False)], (70, 130, 60), ow=2.5, sd=2)
            for k in range(0, h, 40):
                lx = vx + 10 * math.sin((k + 8) * 2 * math.pi / 128)
                side = 1 if (k // 40) % 2 else -1
                c.part([E(lx + 12 * side, k + 8, 10, 5, 0.5 * side)], MOSS, ow=2, sd=2)
    return c.result()


def ceiling_tile(w=512, h=96, climb=False):
    c = Canvas(w, h, ss=2)
    c.part([R(-4, -4, w + 4, 60)], shade(DIRT, 0.8), sd=4)
    for x in range(10, w, 44):
        L = 20 + (x * 7) % 30
        c.part([S([(x, 50), (x + 6, 50 + L * 0.6), (x - 2, 50 + L)], [5, 3.5, 1.5])], (120, 86, 58), ow=2, sd=1.5)
    if climb:
        for x in range(0, w + 1, 32):
            c.line([(x, 56), (x + 16, 76), (x + 32, 56)], 4, (80, 140, 64))
        c.line([(0, 60), (w, 60)], 5, (70, 124, 56))
    return c.result()


def climb_background(w=512, h=512):
    c = Canvas(w, h, ss=2)
    col = (94, 150, 70, 255)
    for k in range(-8, 9):
        c.line([(k * 64, 0), (k * 64 + h, h)], 7, OUTLINE)
        c.line([(k * 64 + h, 0), (k * 64, h)], 7, OUTLINE)
        c.line([(k * 64, 0), (k * 64 + h, h)], 4, col)
        c.line([(k * 64 + h, 0), (k * 64, h)], 4, col)
    for x in range(32, w, 64):
        for y in range(32, h, 128):
            c.part([E(x, y, 11, 6, 0.6)], MOSS, ow=2, sd=2)
    return c.result()


def lever(on):
    c = Canvas(110, 130)
    ang = -0.6 if on else 0.6
    top = rot((55, 34), ang, (55, 104))
    c.part([C(55, 104, top[0], top[1], 6)], (120, 100, 80), sd=2)
    c.part([E(top[0], top[1], 13, 13)], (230, 70, 60) if on else (80, 120, 220), sd=3)
    c.part([R(18, 96, 92, 124, 8)], METAL, sd=4)
    c.part([E(55, 104, 14, 10)], shade(METAL, 0.8), sd=3)
    lamp = (120, 230, 90) if on else (90, 70, 70)
    c.part([E(30, 110, 6, 6)], lamp, ow=2, shadow=0)
    return c.result()


def door(on):
    c = Canvas(120, 400, ss=2)
    c.part([R(2, 2, 118, 398, 10)], shade(STONE, 0.8), sd=5)
    if on:
        c.part([R(14, 14, 106, 398, 6)], WOOD, sd=5)
        for x in (36, 60, 84):
            c.line([(x, 20), (x, 392)], 3, WOOD_D)
        for y in (70, 330):
            c.part([R(10, y - 10, 110, y + 10, 3)], METAL, ow=2.5, sd=2)
            for x in (24, 96):
                c.flat([E(x, y, 3, 3)], OUTLINE)
    else:
        c.flat([R(14, 14, 106, 398, 6)], (40, 30, 36, 140))
        c.part([R(14, 14, 106, 44, 4)], WOOD, sd=3)  # door raised into the frame
    return c.result()


def trapdoor():
    c = Canvas(400, 60, ss=2)
    c.part([R(4, 8, 396, 52, 6)], WOOD, sd=4)
    for x in range(50, 400, 50):
        c.line([(x, 12), (x, 48)], 3, WOOD_D)
    for x in (20, 380):
        c.part([R(x - 12, 4, x + 12, 56, 3)], METAL, ow=2.5, sd=2)
    return c.result()


def lamp(on):
    w, h = 320, 520
    c = Canvas(w, h, ss=2)
    if on:
        c.flat([P([(w / 2 - 30, 80), (w / 2 + 30, 80), (w - 4, h - 4), (4, h - 4)])], (255, 236, 140, 90))
        c.flat([P([(w / 2 - 20, 80), (w / 2 + 20, 80), (w - 60, h - 4), (60, h - 4)])], (255, 244, 180, 80))
    c.part([C(w / 2, 0, w / 2, 40, 4)], (70, 70, 80), sd=1)
    c.part([P([(w / 2 - 50, 86), (w / 2 - 22, 36), (w / 2 + 22, 36), (w / 2 + 50, 86)])], (90, 110, 100), sd=4)
    c.part([E(w / 2, 88, 24, 14)], (255, 240, 150) if on else (120, 120, 110), sd=3, shadow=0.9)
    return c.result()


def laser():
    c = Canvas(600, 40, ss=2)
    c.flat([R(0, 10, 600, 30, 10)], (255, 60, 60, 120))
    c.flat([R(0, 15, 600, 25, 5)], (255, 120, 110, 220))
    c.flat([R(0, 18, 600, 22, 2)], (255, 240, 240, 255))
    return c.result()


def laser_emitter(on=True):
    """The beam's housing; switched off, its lens is dark and unlit."""
    c = Canvas(80, 80)
    c.part([R(6, 10, 60, 70, 10)], (90, 96, 110), sd=4)
    c.part([R(56, 28, 76, 52, 4)], (60, 64, 76), sd=2)
    if on:
        c.part([E(30, 40, 10, 10)], (240, 70, 60), sd=2)
    else:
        c.part([E(30, 40, 10, 10)], (70, 52, 58), sd=2, light=1.05)
    return c.result()


def smoke_puffs(c, puffs, base=(255, 255, 255)):
    for (x, y, r, a) in puffs:
        if r > 1 and a > 0.05:
            col = (int(235 - 20 * (1 - a)), int(238 - 20 * (1 - a)), 244, int(255 * min(1.0, a)))
            c.part([E(x, y, r, r * 0.9)], col, ow=2.5, outline=(120, 130, 150, int(255 * min(1, a))), sd=r * 0.25,
                   shadow=0.9, light=0)


SMOKE_W, SMOKE_H = 160, 360


def smoke_state(t, height, fade=1.0, cut=0.0):
    """Puffs of a rising column; t in [0, 1) is the loop phase."""
    puffs = []
    n = 7
    for k in range(n):
        u = (k / n + t) % 1.0
        if u * height > height or u < cut:
            continue
        y = SMOKE_H - 24 - u * (SMOKE_H - 70) * height
        r = 16 + 30 * u
        x = SMOKE_W / 2 + 10 * math.sin(u * 7 + k)
        a = fade * min(1.0, (1 - u) * 2.2)
        puffs.append((x, y, r * min(1.0, height * 1.5), a))
    return sorted(puffs, key=lambda p: -p[1])


def smoke_frames(kind):
    out = []
    if kind == "start":
        for i in range(4):
            c = Canvas(SMOKE_W, SMOKE_H, ss=2)
            h = (i + 1) / 4
            smoke_puffs(c, [(SMOKE_W / 2, SMOKE_H - 24 - 70 * h * k, (16 + 22 * k) * (0.5 + 0.5 * h), 1.0)
                            for k in (0.0, 0.5, 1.0)][::-1])
            out.append(c.result())
    elif kind == "loop":
        for i in range(9):
            c = Canvas(SMOKE_W, SMOKE_H, ss=2)
            smoke_puffs(c, smoke_state(i / 9, 1.0))
            out.append(c.result())
    else:
        for i in range(8):
            c = Canvas(SMOKE_W, SMOKE_H, ss=2)
            k = i / 7
            smoke_puffs(c, smoke_state(k * 0.3, 1.0, fade=1 - k * 0.75, cut=0.1 + 0.55 * k))
            out.append(c.result())
    return out


def vent():
    c = Canvas(180, 60)
    c.part([R(4, 16, 176, 56, 8)], METAL, sd=4)
    for x in range(26, 170, 22):
        c.part([R(x - 5, 22, x + 5, 50, 3)], (50, 56, 64), ow=1.5, shadow=0, light=0)
    return c.result()


def pipe(w=400, h=120):
    c = Canvas(w, h, ss=2)
    c.part([R(-6, 18, w + 6, h - 18, 4)], (90, 150, 110), sd=8)
    c.flat([R(0, 30, w, 40)], (150, 210, 170))
    for x in (30, w - 30):
        c.part([R(x - 16, 8, x + 16, h - 8, 6)], (70, 126, 90), sd=4)
    return c.result()


def pipe_exit():
    c = Canvas(160, 140, ss=2)
    c.part([R(0, 26, 110, 114, 4)], (90, 150, 110), sd=6)
    c.part([R(96, 4, 156, 136, 14)], (70, 126, 90), sd=6)
    c.part([E(128, 70, 18, 52)], (24, 30, 28), ow=2, shadow=0, light=0)
    return c.result()


def pipe_corner():
    c = Canvas(200, 200, ss=2)
    c.part([S([(0, 100), (70, 100), (100, 70), (100, 0)], 41, smooth=True)], (90, 150, 110), sd=8)
    return c.result()


def propulsion_point():
    c = Canvas(110, 110)
    c.part([E(55, 55, 46, 46)], (250, 180, 60), sd=5)
    c.part([E(55, 55, 30, 30)], (240, 110, 80), sd=4)
    c.part([E(55, 55, 13, 13)], (255, 240, 190), sd=2)
    for k in range(8):
        a = k * math.pi / 4
        c.part([E(55 + math.cos(a) * 38, 55 + math.sin(a) * 38, 5, 5)], (255, 230, 140), ow=2, shadow=0)
    return c.result()


def fly_frame(wing, camo=False, w=70, h=60):
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2 + 4
    wcol = (200, 235, 255, 200) if not camo else (170, 255, 190, 210)
    for k, a in ((0, -0.9 + wing), (1, -0.5 + wing * 0.6)):
        c.part([E(cx + 2 + k * 6, cy - 14, 14, 7, a)], wcol, ow=2, shadow=0.92, light=0)
    body = (70, 70, 90) if not camo else (80, 190, 110)
    c.part([E(cx + 4, cy + 2, 16, 11)], body, sd=3)
    for k in range(3):
        c.flat([E(cx + 10 - k * 7, cy + 2, 2, 9)], shade(body, 0.7))
    c.part([E(cx - 14, cy, 10, 10)], shade(body, 0.85), sd=2)
    c.part([E(cx - 18, cy - 3, 6, 6)], (220, 50, 60) if not camo else (250, 120, 220), ow=2, shadow=0.8)
    c.flat([E(cx - 20, cy - 5, 1.8, 1.8)], (255, 255, 255))
    if camo:
        for k in range(3):
            c.flat([E(cx + 18 - k * 10, cy - 22 - (k % 2) * 4, 2.5, 2.5)], (255, 250, 160))
    return c.result()


def poster(saved):
    c = Canvas(170, 230)
    c.part([R(30, 150, 40, 226, 2), R(130, 150, 140, 226, 2)], WOOD_D, sd=2)
    c.part([R(8, 8, 162, 168, 6)], (242, 226, 186), sd=5, shadow=0.9)
    c.flat([E(85, 78, 42, 40)], (200, 230, 180))
    c.part([E(85, 70, 30, 24), E(73, 50, 9, 9), E(97, 50, 10, 10)], (118, 196, 86), sd=3)
    c.flat([E(73, 50, 4, 4), E(97, 50, 4.5, 4.5)], OUTLINE)
    c.line([(70, 78), (85, 84), (100, 78)], 2.5, OUTLINE)
    c.text(85, 142, "SAVED" if saved else "CHECK", 22, (90, 60, 40) if not saved else (40, 130, 60), stroke=0)
    for (x, y) in ((18, 18), (152, 18)):
        c.part([E(x, y, 5, 5)], (230, 70, 60), ow=2, shadow=0)
    if saved:
        c.line([(46, 76), (76, 110), (132, 36)], 12, OUTLINE)
        c.line([(46, 76), (76, 110), (132, 36)], 7, (80, 200, 90))
    return c.result()


def gloves():
    c = Canvas(110, 90)
    for k, x in ((0, 40), (1, 68)):
        col = (252, 206, 44) if k else shade((252, 206, 44), 0.9)
        c.part([E(x, 44, 22, 20)], col, sd=3)
        for f in range(3):
            c.part([E(x + 18, 32 + f * 11, 7, 6)], col, ow=2.2, sd=1, light=0)
        c.part([R(x - 26, 52, x - 8, 80, 5)], (236, 142, 38), sd=2)
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        c.line([(55 + math.cos(a) * 46, 45 + math.sin(a) * 40), (55 + math.cos(a) * 52, 45 + math.sin(a) * 44)], 3, (255, 250, 200))
    return c.result()


def tongue_parts():
    mid = Canvas(64, 64)
    mid.flat([R(0, 21, 64, 43)], OUTLINE)
    mid.flat([R(0, 24, 64, 40)], PINK)
    mid.flat([R(0, 26, 64, 30)], shade(PINK, 1.25))
    mid.flat([R(0, 36, 64, 40)], shade(PINK, 0.8))
    end = Canvas(64, 64)
    end.part([E(32, 32, 26, 26)], PINK, sd=5)
    end.flat([E(24, 24, 6, 5)], (255, 210, 225))
    beg = Canvas(32, 32)
    beg.part([E(16, 16, 12, 12)], shade(PINK, 0.85), sd=3)
    return beg.result(), mid.result(), end.result()


def drop():
    c = Canvas(40, 56)
    c.part([E(20, 36, 15, 16), P([(8, 30), (20, 3), (32, 30)])], (120, 190, 240), sd=3)
    c.flat([E(14, 34, 3.5, 5)], (230, 245, 255))
    return c.result()


def fish(w=120, h=70):
    c = Canvas(w, h)
    body = (250, 150, 60)
    c.part([P([(8, 12), (30, 35), (8, 58)])], shade(body, 0.85), sd=2)
    c.part([E(70, 35, 44, 24)], body, sd=3)
    c.part([P([(58, 14), (78, 4), (88, 16)])], shade(body, 0.85), ow=2, sd=2)
    c.flat([E(96, 29, 6, 6)], (255, 255, 255))
    c.flat([E(98, 29, 3, 3)], OUTLINE)
    c.line([(60, 22), (54, 35), (60, 48)], 2.5, shade(body, 0.7))
    return c.result()


def water(w=512, h=256):
    c = Canvas(w, h, ss=2)
    c.flat([R(0, 0, w, h)], (70, 140, 200, 170))
    for k in range(8):
        x = (k + 0.5) * w / 8
        c.line([(x - 22, 14 + 6 * (k % 2)), (x, 8 + 6 * (k % 2)), (x + 22, 14 + 6 * (k % 2))], 3, (200, 232, 250, 220))
    return c.result()


def build(out):
    res = {"Drop.png": drop()}
    res["Ground.png"] = tile_ground()
    res["Ground dirt.png"] = tile_dirt()
    res["Platform.png"] = platform(400, 90)
    res["Platform small.png"] = platform(200, 70)
    res["Platform wood.png"] = platform(300, 50, "wood")
    res["Wall.png"] = wall_tile()
    res["Climbable wall.png"] = wall_tile(climb=True)
    res["Ceiling.png"] = ceiling_tile()
    res["Climbable ceiling.png"] = ceiling_tile(climb=True)
    res["Climbable background.png"] = climb_background()
    res["Palanca on.png"] = lever(True)
    res["Palanca off.png"] = lever(False)
    res["Door on.png"] = door(True)
    res["Door off.png"] = door(False)
    res["Trap door.png"] = trapdoor()
    res["Lampara tutorial.png"] = lamp(True)
    res["Lampara tutorialapagada.png"] = lamp(False)
    res["Laser.png"] = laser()
    res["Laser emitter.png"] = laser_emitter()
    res["Laser emitter off.png"] = laser_emitter(on=False)
    res["Smoke ani start.png"] = sheet(smoke_frames("start"), 1, 4)
    res["Smoke Ani.png"] = sheet(smoke_frames("loop"), 1, 9)
    res["Smoke ani end.png"] = sheet(smoke_frames("end"), 1, 8)
    res["Steam vent.png"] = vent()
    res["Pipe.png"] = pipe()
    res["Pipe exit.png"] = pipe_exit()
    res["Pipe corner.png"] = pipe_corner()
    res["Propulsion point.png"] = propulsion_point()
    res["Fish.png"] = fish()
    res["Water.png"] = water()
    res["Fly.png"] = fly_frame(0.0)
    res["Fly anim.png"] = sheet([fly_frame(0.5 * math.sin(2 * math.pi * i / 4)) for i in range(4)], 1, 4)
    res["Camouflage fly.png"] = fly_frame(0.0, camo=True)
    res["Camouflage fly anim.png"] = sheet([fly_frame(0.5 * math.sin(2 * math.pi * i / 4), camo=True) for i in range(4)], 1, 4)
    res["Poster.png"] = poster(False)
    res["Poster guardado.png"] = poster(True)
    res["Gloves.png"] = gloves()
    b, m, e = tongue_parts()
    res["BEGGING.png"], res["MIDPART.png"], res["ENDING.png"] = b, m, e
    return res
