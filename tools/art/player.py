"""Quib, the player: one skeleton drives the body sheet and the head sheet.

Every state's frames are poses of the same skeleton (same bone lengths, same
head size), laid into cells the size of the state's quad. The body sheet
draws everything but the head; the head sheet draws only the head on the same
cell, so the two line up frame for frame wherever the engine stacks them.
Quib faces right (+x); walls are on the right of their cells.
"""
import math

from PIL import ImageChops, ImageFilter

from canvas import (C, Canvas, E, OUTLINE, S, ease, ik, lerp, lerp2, rot, shade, sheet)

GREEN = (118, 196, 86)
GREEN_BACK = (92, 160, 72)
SPOT = (86, 150, 66)
BELLY = (238, 232, 168)
GLOVE = (252, 206, 44)
CUFF = (236, 142, 38)
PINK = (238, 108, 150)
BLUSH = (246, 150, 150)
EYE_W = (255, 255, 250)
PUPIL = (34, 30, 44)

TORSO_RX, TORSO_RY = 27.0, 30.0
TORSO_LEN = 54.0          # hip to neck
THIGH, SHIN = 20.0, 20.0
UPPER, FORE = 17.0, 16.0
HEAD_RX, HEAD_RY = 41.0, 33.0


class Pose:
    def __init__(self, **kw):
        self.hip = (52, 132)
        self.lean = 0.0
        self.sq = 1.0
        self.head = None          # absolute centre, or None for on the neck
        self.head_dx = 0.0
        self.head_ang = 0.0
        self.hands = [None, None]  # back, front (absolute)
        self.feet = [None, None]
        self.elbow = [1.0, 1.0]
        self.knee = [-1.0, -1.0]
        self.foot_ang = [0.0, 0.0]
        self.eyes = "open"
        self.look = (2.0, 0.0)
        self.mouth = "smile"
        self.tail = 0.0
        self.view = "side"
        self.flip_v = False
        self.spin = 0.0           # whole-figure rotation about the hip
        self.__dict__.update(kw)

    def copy(self, **kw):
        p = Pose(**self.__dict__)
        p.__dict__.update(kw)
        return p


def joints(p):
    hx, hy = p.hip
    neck = (hx + math.sin(p.lean) * TORSO_LEN * p.sq, hy - math.cos(p.lean) * TORSO_LEN * p.sq)
    tc = lerp2(p.hip, neck, 0.5)
    if p.view == "back":  # symmetric from behind
        sh_b, sh_f = (tc[0] - 15, tc[1] - 12), (tc[0] + 15, tc[1] - 12)
        hp_b, hp_f = (hx - 11, hy - 5), (hx + 11, hy - 5)
    else:
        sh_b = rot((tc[0] - 8, tc[1] - 11 * p.sq), p.lean, tc)
        sh_f = rot((tc[0] + 8, tc[1] - 9 * p.sq), p.lean, tc)
        hp_b = rot((hx - 9, hy - 5), p.lean, p.hip)
        hp_f = rot((hx + 7, hy - 4), p.lean, p.hip)
    if p.head is not None:
        head = p.head
    else:
        head = rot((neck[0] + 3 + p.head_dx, neck[1] - HEAD_RY + 8), p.lean * 0.35, neck)
    return dict(neck=neck, tc=tc, sh=[sh_b, sh_f], hp=[hp_b, hp_f], head=head)


def _hand(c, pos, gloves, color, ang=0.0, back=False):
    x, y = pos
    if gloves:
        g = shade(GLOVE, 0.88) if back else GLOVE
        c.part([E(x, y, 10.5, 9.5, ang)], g, sd=3)
        # three puffy fingers peeking past the palm
        for k in (-1, 0, 1):
            fx, fy = rot((x + 9, y + k * 5.2), ang, (x, y))
            c.part([E(fx, fy, 4.2, 3.8)], g, ow=2.2, sd=1.5, light=0)
    else:
        c.part([E(x, y, 7.5, 7.0, ang)], color, sd=2.5)
        for k in (-1, 0, 1):
            fx, fy = rot((x + 7, y + k * 4.5), ang, (x, y))
            c.part([E(fx, fy, 3.4, 3.0)], color, ow=2.2, sd=1, light=0)


def _cuff(c, elbow, hand, gloves, back):
    if not gloves:
        return
    t = 0.62
    x, y = lerp2(elbow, hand, t)
    ang = math.atan2(hand[1] - elbow[1], hand[0] - elbow[0])
    col = shade(CUFF, 0.88) if back else CUFF
    c.part([E(x, y, 4.5, 8.5, ang)], col, ow=2.5, sd=1.5, light=0)


def draw_limb_arm(c, p, j, i, gloves, color):
    sh = j["sh"][i]
    hand = p.hands[i]
    if hand is None:
        hand = (sh[0] + (4 if i else -4), sh[1] + UPPER + FORE - 4)
    el = ik(sh, hand, UPPER, FORE, p.elbow[i])
    c.part([S([sh, el, hand], [7.0, 6.4, 6.0], smooth=False)], color, sd=2.5)
    _cuff(c, el, hand, gloves, i == 0)
    ang = math.atan2(hand[1] - el[1], hand[0] - el[0])
    _hand(c, hand, gloves, color, ang, back=(i == 0))


def draw_limb_leg(c, p, j, i, color):
    hp = j["hp"][i]
    foot = p.feet[i]
    if foot is None:
        foot = (hp[0] + 2, hp[1] + THIGH + SHIN - 4)
    kn = ik(hp, foot, THIGH, SHIN, p.knee[i])
    c.part([S([hp, kn, foot], [8.8, 7.6, 7.0], smooth=False)], color, sd=3)
    fa = p.foot_ang[i]
    fx, fy = rot((foot[0] + 6, foot[1] + 2), fa, foot)
    c.part([E(fx, fy, 12.5, 6.5, fa)], color, sd=2.5)
    for k in (0, 1):
        tx, ty = rot((foot[0] + 16 - k * 5, foot[1] + 4.5 - k * 1.5), fa, foot)
        c.part([E(tx, ty, 3.6, 3.0)], color, ow=2.0, sd=1, light=0)


def draw_tail(c, p, j):
    hx, hy = p.hip
    a = p.lean
    base = rot((hx - 18, hy - 8), a, p.hip)
    pts, rs = [base], [7.0]
    ang = math.pi - 0.25 + p.tail  # out to the back, rising
    x, y = base
    seg = 9.0
    for k in range(10):
        x += math.cos(ang + a) * seg
        y += math.sin(ang + a) * seg
        pts.append((x, y))
        rs.append(max(2.4, 7.0 - k * 0.5))
        ang += 0.62 + k * 0.05  # curls up into a spiral
        seg *= 0.84
    c.part([S(pts, rs)], GREEN, sd=2.5)
    return pts


def draw_torso(c, p, j, back_view=False):
    tc = j["tc"]
    m = c.part([E(tc[0], tc[1], TORSO_RX * (2 - p.sq) ** 0.5, TORSO_RY * p.sq, p.lean)], GREEN, sd=6)
    if back_view:
        for (dx, dy, r) in ((-9, -8, 5), (8, 4, 6), (-5, 14, 4), (10, -14, 3.5)):
            x, y = rot((tc[0] + dx, tc[1] + dy * p.sq), p.lean, tc)
            c.flat([E(x, y, r, r * 0.85)], SPOT, clip=m)
        return m
    bx, by = rot((tc[0] + 9, tc[1] + 5 * p.sq), p.lean, tc)
    c.part([E(bx, by, 17, 22 * p.sq, p.lean)], BELLY, ow=0, shadow=0.86, sd=4, clip=m)
    for (dx, dy, r) in ((-15, -10, 4), (-18, 6, 3.5), (-9, -20, 3)):
        x, y = rot((tc[0] + dx, tc[1] + dy * p.sq), p.lean, tc)
        c.flat([E(x, y, r, r * 0.85)], SPOT, clip=m)
    return m


def draw_head(c, p, j):
    hx, hy = j["head"]
    a = p.head_ang

    def R_(dx, dy):
        return rot((hx + dx, hy + dy), a, (hx, hy))

    if p.view == "back":
        # Seen from behind: casque, eye bumps, spots; no face.
        for sx in (-1, 1):
            ex, ey = R_(sx * 17, -22)
            c.part([E(ex, ey, 13, 12)], GREEN, sd=3)
        m = c.part([E(hx, hy, HEAD_RX, HEAD_RY, a)], GREEN, sd=6)
        cx_, cy_ = R_(0, -20)
        c.part([E(cx_, cy_, 13, 10, a)], GREEN_BACK, ow=2.5, sd=2, clip=m)
        for (dx, dy, r) in ((-20, 6, 5), (18, 10, 4), (2, 16, 5)):
            x, y = R_(dx, dy)
            c.flat([E(x, y, r, r * 0.8)], SPOT, clip=m)
        return

    # Back eye dome sits behind the head outline.
    bex, bey = R_(-5, -24)
    c.part([E(bex, bey, 12.5, 12)], GREEN_BACK, sd=3)
    # Casque: the little chameleon crest at the back of the skull.
    kx, ky = R_(-27, -20)
    c.part([E(kx, ky, 13, 11, a - 0.5)], GREEN_BACK, sd=3)
    m = c.part([E(hx, hy, HEAD_RX, HEAD_RY, a)], GREEN, sd=6)
    # Pale chin and jaw.
    jx, jy = R_(8, 20)
    c.part([E(jx, jy, 31, 14, a)], BELLY, ow=0, shadow=0.88, sd=3, clip=m)
    # Cheek blush and nostril.
    bx, by = R_(4, 2)
    c.flat([E(bx, by, 6.5, 3.6, a)], BLUSH, clip=m)
    nx, ny = R_(36, -6)
    c.flat([E(nx, ny, 1.8, 1.4)], OUTLINE, clip=m)
    _mouth(c, p, R_)
    # Front eye dome, big and bulging.
    fex, fey = R_(17, -22)
    c.part([E(fex, fey, 15.5, 15)], GREEN, sd=3)
    _eye(c, p, (bex + 1, bey), 8.5, back=True)
    _eye(c, p, (fex + 1.5, fey + 0.5), 11.0, back=False)


def _eye(c, p, pos, r, back):
    x, y = pos
    kind = p.eyes
    if kind in ("closed", "blink"):
        c.arc(x, y - 1, r * 0.9, r * 0.5, 10, 170, 2.6, OUTLINE)
        return
    if kind == "x":
        k = r * 0.55
        c.line([(x - k, y - k), (x + k, y + k)], 2.8, OUTLINE)
        c.line([(x - k, y + k), (x + k, y - k)], 2.8, OUTLINE)
        return
    if kind == "squint":
        c.line([(x - r * 0.7, y - r * 0.35), (x + r * 0.6, y), (x - r * 0.7, y + r * 0.35)], 2.6, OUTLINE)
        return
    c.part([E(x, y, r, r * 0.96)], EYE_W, ow=2.2, shadow=0.9, light=0, sd=2)
    pr = r * (0.42 if kind == "wide" else 0.58)
    lx, ly = p.look
    px, py = x + lx * r * 0.18, y + ly * r * 0.18
    c.flat([E(px, py, pr, pr * 1.05)], PUPIL)
    c.flat([E(px - pr * 0.35, py - pr * 0.4, pr * 0.32, pr * 0.32)], EYE_W)
    if kind == "half":
        # Heavy lid: a green band over the top half of the eye.
        lid = [E(x, y - r * 0.55, r * 1.05, r * 0.6)]
        c.part(lid, GREEN, ow=2.0, shadow=0, light=0)


def _mouth(c, p, R_):
    kind = p.mouth
    if kind == "smile":
        pts = [R_(6, 9), R_(16, 14), R_(28, 12), R_(37, 5)]
        c.line(pts, 2.6, OUTLINE)
    elif kind == "flat":
        c.line([R_(10, 11), R_(24, 12), R_(36, 8)], 2.6, OUTLINE)
    elif kind == "grit":
        c.line([R_(12, 12), R_(20, 9), R_(28, 13), R_(36, 8)], 2.6, OUTLINE)
    elif kind in ("o", "open"):
        rx, ry = (6, 7) if kind == "o" else (10, 7)
        mx, my = R_(26, 11)
        c.part([E(mx, my, rx, ry)], (120, 40, 60), ow=2.4, shadow=0, light=0)
        tx, ty = R_(26, 15)
        c.flat([E(tx, ty, rx * 0.7, ry * 0.45)], PINK)
    elif kind == "tongue":
        mx, my = R_(30, 10)
        c.part([E(mx, my, 10, 8)], (120, 40, 60), ow=2.4, shadow=0, light=0)
        c.part([S([R_(30, 12), R_(40, 12)], [5, 5.5])], PINK, ow=2.4, sd=1.5)


def render(p, w, h, layer, gloves):
    c = Canvas(w, h)
    j = joints(p)
    if layer == "body":
        back_view = p.view == "back"
        if not back_view:
            draw_tail(c, p, j)
        back_col = GREEN if back_view else GREEN_BACK
        draw_limb_leg(c, p, j, 0, back_col)
        draw_limb_arm(c, p, j, 0, gloves, back_col)
        if back_view:
            draw_tail(c, p, j)
        draw_torso(c, p, j, back_view)
        draw_limb_leg(c, p, j, 1, GREEN)
        draw_limb_arm(c, p, j, 1, gloves, GREEN)
    else:
        draw_head(c, p, j)
    im = c.result()
    if p.spin:
        cx, cy = p.hip
        im = im.rotate(-math.degrees(p.spin), center=(cx, cy), resample=3)
    if p.flip_v:
        im = im.transpose(1)  # FLIP_TOP_BOTTOM
    return im


# ----------------------------------------------------------- state poses

FOOT_Y = 167.0


def stand(cx, hip_y=132.0, **kw):
    p = Pose(hip=(cx, hip_y))
    p.feet = [(cx - 11, FOOT_Y), (cx + 9, FOOT_Y)]
    j = joints(p)
    p.hands = [(j["sh"][0][0] - 8, j["sh"][0][1] + 27), (j["sh"][1][0] + 9, j["sh"][1][1] + 27)]
    p.__dict__.update(kw)
    return p


def with_hands_rel(p, db, df):
    j = joints(p)
    p.hands = [(j["sh"][0][0] + db[0], j["sh"][0][1] + db[1]), (j["sh"][1][0] + df[0], j["sh"][1][1] + df[1])]
    return p


def idle_frames():
    out = []
    n = 17
    for i in range(n):
        t = i / n
        b = math.sin(2 * math.pi * t)
        p = stand(52, hip_y=132 + 1.2 * b)
        p.sq = 1.0 - 0.035 * b
        p.head_dx = 0.8 * math.sin(2 * math.pi * t - 0.6)
        p.head_ang = 0.03 * math.sin(2 * math.pi * t - 0.4)
        with_hands_rel(p, (-8 - 2 * b, 27 - 1.5 * b), (9 + 2 * b, 26 - 1.5 * b))
        p.tail = 0.18 * math.sin(2 * math.pi * t)
        p.eyes = "blink" if i in (11, 12) else ("half" if i in (10, 13) else "open")
        p.look = (2.0 + 1.0 * math.sin(2 * math.pi * t), 0.3)
        out.append(p)
    return out


def walk_frames(cx=100):
    out = []
    n = 10
    for i in range(n):
        ph = 2 * math.pi * i / n
        bob = abs(math.sin(ph))
        hip = (cx + 2, 130 + 5 * (1 - bob) - 2)
        p = Pose(hip=hip, lean=0.14 + 0.04 * math.cos(2 * ph))
        stride = 24
        feet = []
        angs = []
        for k, off in ((0, math.pi), (1, 0.0)):
            q = ph + off
            fx = hip[0] + stride * math.cos(q)
            lift = max(0.0, math.sin(q))
            fy = FOOT_Y - 15 * lift
            feet.append((fx, fy))
            angs.append(-0.35 * lift + (0.25 if math.cos(q) < -0.6 else 0.0))
        p.feet = feet
        p.foot_ang = angs
        j = joints(p)
        # arms swing against the legs
        sw = 16 * math.cos(ph)
        p.hands = [(j["sh"][0][0] + sw - 4, j["sh"][0][1] + 24 - 2 * abs(math.cos(ph))),
                   (j["sh"][1][0] - sw + 6, j["sh"][1][1] + 24 - 2 * abs(math.cos(ph)))]
        p.elbow = [1.0, 1.0]
        p.tail = 0.25 * math.sin(ph + 1.0)
        p.head_ang = 0.05 * math.sin(2 * ph)
        p.head_dx = 2 + 1.5 * math.cos(2 * ph)
        p.look = (2.5, 0.0)
        out.append(p)
    return out


def takeoff_frames(cx=100):
    # crouch, deeper crouch, spring, on the toes, stretched in the air (held)
    keys = [
        dict(hip=136, sq=0.93, lean=0.10, hands=((-10, 26), (10, 25)), arm=0, feet_y=0),
        dict(hip=147, sq=0.86, lean=0.24, hands=((-22, 16), (-12, 20)), arm=0, feet_y=0),
        dict(hip=138, sq=0.95, lean=0.12, hands=((-14, 10), (4, 6)), arm=0, feet_y=0),
        dict(hip=127, sq=1.05, lean=0.04, hands=((-26, -4), (26, -8)), arm=0, feet_y=-4),
        dict(hip=124, sq=1.06, lean=-0.02, hands=((-28, -10), (28, -12)), arm=0, feet_y=-24),
    ]
    out = []
    for i, k in enumerate(keys):
        p = Pose(hip=(cx, k["hip"]), sq=k["sq"], lean=k["lean"])
        if i < 3:
            spread = 13 + (i == 1) * 3
            p.feet = [(cx - spread, FOOT_Y), (cx + spread - 2, FOOT_Y)]
        elif i == 3:
            p.feet = [(cx - 8, FOOT_Y - 4), (cx + 8, FOOT_Y - 2)]
            p.foot_ang = [0.6, 0.5]
        else:
            p.feet = [(cx - 16, FOOT_Y - 8), (cx + 0, FOOT_Y - 14)]
            p.foot_ang = [0.9, 0.7]
        with_hands_rel(p, k["hands"][0], k["hands"][1])
        p.elbow = [1.0, -1.0] if i >= 3 else [1.0, 1.0]
        p.eyes = "squint" if i == 1 else ("wide" if i == 4 else "open")
        p.mouth = "grit" if i in (1, 2) else ("o" if i == 4 else "smile")
        p.look = (2.0, -2.0 if i >= 3 else 0.5)
        p.tail = -0.3 if i == 1 else (0.5 if i >= 3 else 0.0)
        out.append(p)
    return out


def falling_frames(cx=55):
    out = []
    for i in range(5):
        ph = 2 * math.pi * i / 5
        p = Pose(hip=(cx, 128 + 2 * math.sin(ph)), lean=-0.05, sq=1.03)
        p.feet = [(cx - 10 + 3 * math.sin(ph), 160 + 4 * math.cos(ph)), (cx + 9 - 3 * math.sin(ph), 162 - 4 * math.cos(ph))]
        p.foot_ang = [0.5, 0.45]
        p.knee = [-1.0, -1.0]
        j = joints(p)
        p.hands = [(j["sh"][0][0] - 24 + 3 * math.sin(ph), j["sh"][0][1] - 6 + 6 * math.cos(ph)),
                   (j["sh"][1][0] + 22 - 3 * math.sin(ph), j["sh"][1][1] - 8 - 6 * math.cos(ph))]
        p.elbow = [-1.0, 1.0]
        p.eyes = "wide"
        p.mouth = "o"
        p.look = (0.5, 2.5)
        p.tail = 0.6 + 0.25 * math.sin(ph)
        p.head_ang = 0.05 * math.sin(ph)
        out.append(p)
    return out


def landing_frames(cx=62):
    keys = [(150, 0.84, "squint", "grit", (-24, 8), (18, 10), 16),
            (140, 0.93, "open", "o", (-14, 20), (12, 20), 13),
            (132, 1.0, "open", "smile", (-8, 27), (9, 26), 11)]
    out = []
    for hip_y, sq, eyes, mouth, hb, hf, spread in keys:
        p = Pose(hip=(cx, hip_y), sq=sq, lean=0.08 * (1 - (hip_y - 132) / 18))
        p.feet = [(cx - spread, FOOT_Y), (cx + spread - 2, FOOT_Y)]
        with_hands_rel(p, hb, hf)
        p.eyes, p.mouth = eyes, mouth
        p.tail = -0.3 * (hip_y - 132) / 18
        out.append(p)
    return out


def propel_frames(cx=52):
    out = []
    for i in range(5):
        ph = 2 * math.pi * i / 5
        p = Pose(hip=(cx - 6, 130), lean=0.2, sq=1.04)
        p.feet = [(cx - 14, 160 + 3 * math.sin(ph)), (cx - 2, 163 - 3 * math.sin(ph))]
        p.foot_ang = [1.0, 0.9]
        p.knee = [-1.0, -1.0]
        j = joints(p)
        p.hands = [(j["sh"][0][0] + 24, j["sh"][0][1] - 4 + 2 * math.sin(ph)),
                   (j["sh"][1][0] + 27, j["sh"][1][1] - 2 - 2 * math.sin(ph))]
        p.elbow = [-1.0, -1.0]
        p.eyes = "wide" if i % 2 == 0 else "open"
        p.mouth = "open"
        p.look = (2.5, -2.0)
        p.tail = 0.7 + 0.3 * math.sin(ph)
        out.append(p)
    return out


def crawl(cx, base_y, ph, moving=True, breathe=0.0):
    """All fours on a floor at base_y; flipped upside down for the ceiling."""
    hip = (cx - 26, base_y - 52 - 1.5 * breathe)
    p = Pose(hip=hip, lean=1.25, sq=0.98 + 0.02 * breathe)
    j = joints(p)
    st = 13 if moving else 0
    hands, feet, fa = [], [], []
    for k, off in ((0, math.pi), (1, 0.0)):
        q = ph + off
        lift = max(0.0, math.sin(q)) if moving else 0.0
        sh = j["sh"][k]
        hands.append((sh[0] + 10 + st * math.cos(q), base_y - 8 - 10 * lift))
        hp = j["hp"][k]
        q2 = q + math.pi
        lift2 = max(0.0, math.sin(q2)) if moving else 0.0
        feet.append((hp[0] + 4 + st * math.cos(q2), base_y - 7 - 9 * lift2))
        fa.append(-0.3 * lift2)
    p.hands, p.feet, p.foot_ang = hands, feet, fa
    p.elbow = [-1.0, -1.0]
    p.knee = [-1.0, -1.0]
    nk = j["neck"]
    p.head = (nk[0] + 26, nk[1] + 4)
    p.head_ang = 0.15
    p.look = (2.5, -1.0)  # looks "down" once the frame is flipped
    p.tail = -0.9 + 0.25 * math.sin(ph)
    p.flip_v = True
    return p


def hang(cx, ph, moving=True, breathe=0.0, top=7.0):
    """Hanging under a ceiling by the (sticky) hands, head held forward."""
    sway = math.sin(ph) if moving else 0.0
    p = Pose(hip=(cx - 6 - 5 * sway, 114 + 1.5 * breathe), lean=0.05 * sway, sq=1.03 + 0.01 * breathe)
    j = joints(p)
    reach = 16 if moving else 0
    p.hands = [(j["sh"][0][0] + 4 + reach * math.cos(ph), top + 3 * max(0.0, math.sin(ph)) * (1 if moving else 0)),
               (j["sh"][1][0] + 10 + reach * math.cos(ph + math.pi), top + 3 * max(0.0, -math.sin(ph)) * (1 if moving else 0))]
    p.elbow = [-1.0, -1.0]
    p.feet = [(cx - 22 - 8 * sway, 152 + 2 * math.cos(ph)), (cx + 4 - 8 * sway, 155 - 2 * math.cos(ph))]
    p.foot_ang = [0.6, 0.4]
    p.head = (j["neck"][0] + 22 + 1.5 * math.cos(ph), j["neck"][1] - 8)
    p.head_ang = 0.35 + 0.05 * sway + 0.04 * math.cos(ph)
    p.look = (2.5, -1.5)
    p.tail = 0.8 + 0.3 * math.sin(ph + 0.8)
    return p


def ceiling_frames(w=240):
    return [hang(w / 2, 2 * math.pi * i / 10) for i in range(10)]


def cs_idle_frames(w=195):
    out = []
    for i in range(4):
        b = math.sin(2 * math.pi * i / 4)
        p = hang(w / 2, 0.0, moving=False, breathe=b)
        p.tail = 0.8 + 0.35 * b
        p.eyes = "blink" if i == 2 else "open"
        p.look = (2.0, 1.0)
        out.append(p)
    return out


def cs_anti_frames(w=200, h=180):
    # 0: the feet let go and swing down; 1: hands about to release, hanging.
    p0 = Pose(hip=(w / 2 - 6, 112), lean=0.0, sq=1.04)
    j = joints(p0)
    p0.hands = [(j["sh"][0][0] + 6, 6), (j["sh"][1][0] + 10, 8)]
    p0.elbow = [-1.0, -1.0]
    p0.feet = [(w / 2 - 22, 150), (w / 2 + 4, 152)]
    p0.foot_ang = [0.6, 0.4]
    p0.head = (j["neck"][0] + 24, j["neck"][1] - 4)
    p0.head_ang = 0.5
    p0.eyes = "wide"
    p0.mouth = "o"
    p0.look = (1.0, 2.5)
    p0.tail = 0.9
    p1 = p0.copy(hip=(w / 2 - 2, 120))
    j = joints(p1)
    p1.hands = [(j["sh"][0][0] - 2, 12), (j["sh"][1][0] + 16, 4)]
    p1.feet = [(w / 2 - 12, 162), (w / 2 + 10, 164)]
    p1.head = (j["neck"][0] + 18, j["neck"][1] - 10)
    p1.head_ang = 0.25
    p1.eyes = "open"
    p1.mouth = "open"
    return [p0, p1]


def wall_pose(w, h, ph, moving=True, breathe=0.0, down=False):
    """Clinging to a wall on the right of the cell, face turned up (or down)."""
    wall_x = w - 6
    rise = (4 * math.sin(2 * ph)) if moving else breathe
    hip = (wall_x - 40, h - 62 - rise)
    p = Pose(hip=hip, lean=0.12, sq=1.0 + 0.015 * breathe)
    j = joints(p)
    sgn = -1 if down else 1
    hands, feet = [], []
    for k, off in ((0, math.pi), (1, 0.0)):
        q = ph + off
        reach = (14 * math.cos(q)) if moving else (k * 10 - 5)
        sh = j["sh"][k]
        hands.append((wall_x - 9 - (1 - k) * 2, sh[1] + 6 - sgn * reach))
        hp = j["hp"][k]
        feet.append((wall_x - 14 - (1 - k) * 3, hp[1] + 32 - sgn * reach * 0.7))
    p.hands, p.feet = hands, feet
    p.elbow = [1.0, 1.0]
    p.knee = [-1.0, -1.0]
    p.foot_ang = [-1.35, -1.35]
    p.head = (j["neck"][0] - 4, j["neck"][1] - 24)
    p.head_ang = -0.3 if not down else 0.3
    p.look = (1.0, 2.5) if down else (1.5, -2.5)
    p.tail = -0.5 + 0.2 * math.sin(ph)
    return p


def wall_frames(w=165, h=235):
    return [wall_pose(w, h, 2 * math.pi * i / 10) for i in range(10)]


def wall_down_frames(w=130, h=200):
    return [wall_pose(w, h + 12, -2 * math.pi * i / 5, down=True) for i in range(5)]


def wall_idle_frames(w=150, h=220):
    out = []
    for i in range(6):
        b = math.sin(2 * math.pi * i / 6 + 0.5)
        p = wall_pose(w, h + 6, 0.0, moving=False, breathe=1.5 * b)
        p.eyes = "blink" if i == 4 else "open"
        p.look = (2.0, 0.0)
        p.head_ang = 0.04 * b
        out.append(p)
    return out


def escalar_frames(w=300, h=300):
    out = []
    cx = w / 2
    for i in range(10):
        ph = 2 * math.pi * i / 10
        rise = 6 * math.sin(ph)
        p = Pose(hip=(cx, 196 - rise), view="back", sq=1.0)
        j = joints(p)
        # both sides alternate: left hand with right foot
        r = 12 * math.cos(ph)
        p.hands = [(cx - 36, j["sh"][0][1] - 20 - r), (cx + 36, j["sh"][1][1] - 20 + r)]
        p.elbow = [1.0, -1.0]
        p.feet = [(cx - 30, p.hip[1] + 30 + r * 0.7), (cx + 30, p.hip[1] + 30 - r * 0.7)]
        p.knee = [1.0, -1.0]
        p.foot_ang = [2.4, 0.7]
        p.head = (j["neck"][0] + 2 * math.cos(ph), j["neck"][1] - 30)
        p.head_ang = 0.06 * math.cos(ph)
        p.tail = 0.0
        out.append(p)
    return out


def damage_frames(cx=100):
    out = []
    for i in range(10):
        t = i / 9
        jolt = math.exp(-3.5 * t) * math.cos(9 * t)
        p = Pose(hip=(cx - 10 * jolt, 134 + 6 * abs(jolt)), lean=-0.35 * jolt, sq=1.0 - 0.07 * abs(jolt))
        p.feet = [(cx - 18, FOOT_Y), (cx + 8 - 14 * jolt, FOOT_Y - 10 * max(0, jolt))]
        p.foot_ang = [0.0, -0.3 * max(0, jolt)]
        j = joints(p)
        p.hands = [(j["sh"][0][0] - 20 * max(0.2, abs(jolt)), j["sh"][0][1] - 10 * jolt + 8),
                   (j["sh"][1][0] + 18 * max(0.2, abs(jolt)), j["sh"][1][1] - 14 * jolt + 6)]
        p.elbow = [1.0, -1.0]
        p.head_ang = -0.35 * jolt
        p.head_dx = -6 * jolt
        p.eyes = "x" if i < 4 else ("squint" if i < 7 else "open")
        p.mouth = "o" if i < 6 else "flat"
        p.look = (0.0, 0.0)
        p.tail = 0.6 * jolt
        out.append(p)
    return out


def dead_pose(cx):
    p = stand(cx)
    j = joints(p)
    p.hands = [(j["sh"][0][0] - 18, j["sh"][0][1] - 10), (j["sh"][1][0] + 18, j["sh"][1][1] - 8)]
    p.elbow = [-1.0, 1.0]
    p.eyes = "x"
    p.mouth = "tongue"
    return p


# (file stem, cell w, cell h, frame function, head file or None)
BODY_SHEETS = [
    ("Idle", 105, 180, idle_frames),
    ("Walk", 200, 180, walk_frames),
    ("Take off", 200, 180, takeoff_frames),
    ("Falling", 110, 180, falling_frames),
    ("Landing", 125, 180, landing_frames),
    ("Damage", 200, 180, damage_frames),
]


def _shift(p, dx):
    return p.copy(hip=(p.hip[0] + dx, p.hip[1]),
                  head=None if p.head is None else (p.head[0] + dx, p.head[1]),
                  hands=[None if q is None else (q[0] + dx, q[1]) for q in p.hands],
                  feet=[None if q is None else (q[0] + dx, q[1]) for q in p.feet])


# (body file, head file or None, cell w, cell h, poses, gloves, head cell w, head dx)
def sheet_table():
    return [
        ("Idle body.png", "Idle head.png", 105, 180, "idle_frames", True, None, 0),
        ("Idle body_NG.png", None, 105, 180, "idle_frames", False, None, 0),
        ("Walk body.png", "Walk head.png", 200, 180, "walk_frames", True, None, 0),
        ("Walk body_NG.png", None, 200, 180, "walk_frames", False, None, 0),
        ("Take off body.png", "Take off head.png", 200, 180, "takeoff_frames", True, None, 0),
        ("take off body_NG.png", None, 200, 180, "takeoff_frames", False, None, 0),
        # The head quad is 115 wide while falling (the body's 110): same centre.
        ("Falling loop body.png", "Falling loop head.png", 110, 180, "falling_frames", True, 115, 2.5),
        ("Falling Loop body_NG.png", None, 110, 180, "falling_frames", False, None, 0),
        ("Landing body.png", "Landing head.png", 125, 180, "landing_frames", True, None, 0),
        ("Quib jump landing body_NG.png", None, 125, 180, "landing_frames", False, None, 0),
        ("Damage body.png", "Damage head.png", 200, 180, "damage_frames", True, None, 0),
        ("damage body_NG.png", None, 200, 180, "damage_frames", False, None, 0),
        ("Propel body.png", "Propel head.png", 105, 180, "propel_frames", True, None, 0),
        ("Ceiling Stick body.png", "Ceiling Stick head.png", 240, 240, "ceiling_frames", True, None, 0),
        ("CS idle body.png", "CS idle head.png", 195, 195, "cs_idle_frames", True, None, 0),
        ("CS anti body.png", "CS anti head.png", 200, 180, "cs_anti_frames", True, None, 0),
        ("Wall Stick body.png", "Wall Stick head.png", 165, 235, "wall_frames", True, None, 0),
        ("quib inverse WS body ss.png", "quib inverse WS head ss.png", 130, 200, "wall_down_frames", True, None, 0),
        ("quib idle SW body ss.png", "quib idle SW head ss.png", 150, 220, "wall_idle_frames", True, None, 0),
        ("Escalar body.png", "Escalar head.png", 300, 300, "escalar_frames", True, None, 0),
    ]


def body_without_head(p, w, h, gloves):
    """The body cell with the head's area cleared: the head sheet covers it."""
    b = render(p, w, h, "body", gloves)
    hd = render(p, w, h, "head", gloves)
    solid = hd.getchannel("A").point(lambda a: 255 if a >= 250 else 0).filter(ImageFilter.MinFilter(3))
    a = ImageChops.subtract(b.getchannel("A"), solid)
    b.putalpha(a)
    clear = a.point(lambda v: 255 if v == 0 else 0)
    b.paste((0, 0, 0, 0), (0, 0), clear)
    return b


def build_sheet(entry):
    body, head, w, h, fn, gloves, hw, hdx = entry
    poses = globals()[fn]()
    res = {body: sheet([body_without_head(p, w, h, gloves) for p in poses], 1, len(poses))}
    if head:
        res[head] = sheet([render(_shift(p, hdx), hw or w, h, "head", gloves) for p in poses], 1, len(poses))
    return res


def build_extras():
    res = {}
    # Corpse sprites for the archetypes, and the head with the tongue out.
    for name, gl in (("Dead body.png", False), ("Dead body gloves.png", True)):
        p = dead_pose(60)
        b = render(p, 120, 180, "body", gl)
        b.alpha_composite(render(p, 120, 180, "head", gl))
        res[name] = b.transpose(1)  # upside down, still facing right
    th = Pose(hip=(46, 132), head=(50, 56))
    th.mouth = "tongue"
    th.look = (3.0, 0.0)
    th.eyes = "wide"
    res["Throw head.png"] = render(th, 110, 100, "head", True)
    return res
