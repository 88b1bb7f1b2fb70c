"""Level builder: emits .level files with unique IDs, every property present
and references resolved by object name.

Each component starts from the defaults the engine itself writes
(component-defaults.json, made by `levelcheck --defaults`), so a level lists
every property, and a misspelt property name is an error here rather than a
silent zero in the game.

Usage:
    from quiblevel import Level, Ref
    lvl = Level()
    lvl.add("floor", transform(0, -500, 2000, 100), sprite("Ground.png"), collider("Floor"))
    lvl.add("lever", transform(0, 0, 80, 120), comp("class Activable", m_activableCogPaths=[Ref("door")]))
    lvl.save("Data/Levels/Example.level")

Play levels start from the scaffold, which brings the player, its heads, the
cameras with parallax backgrounds, the HUD, the pause menu, the exit's summary, the camera walls
and the music; the helpers below add tiles, checkpoints, flies and exits:
    lvl = play_level(8000, 2400, "MUSIC LEVEL1.wav", start=(1500, 390), backdrop="meadow")
    lvl.ground(0, 8000, top=300)
    lvl.fly(2400, 700)
    lvl.exit(7600, 300, "Meadow.level")

The course of the playthrough tests (tests/Fixtures/Levels/playthrough-course.level)
is made by course_playthrough.py; run it after changing the scaffold.
"""
import copy
import json
import os
import struct

_HERE = os.path.dirname(os.path.abspath(__file__))
_DEFAULTS_PATH = os.path.join(_HERE, "component-defaults.json")
with open(_DEFAULTS_PATH) as f:
    DEFAULTS = json.load(f)


class Ref:
    """An object reference by name, resolved to the object's ID on save."""

    def __init__(self, name):
        self.name = name


class BuildError(Exception):
    pass


def comp(type_key, **props):
    if type_key not in DEFAULTS:
        raise BuildError("unknown component type %r (not registered by the game)" % type_key)
    data = copy.deepcopy(DEFAULTS[type_key])
    for key, value in props.items():
        if key not in data:
            raise BuildError("%s has no property %r; it has %s" % (type_key, key, ", ".join(sorted(data))))
        data[key] = value
    return {"Type": type_key, "data": data}


ARCHETYPES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Data", "Archetypes")


def from_archetype(name, **overrides):
    """The components of an archetype file, each merged onto the engine's
    defaults; overrides maps a type key to the properties to change."""
    with open(os.path.join(ARCHETYPES, name)) as f:
        archetype = json.load(f)
    components = []
    for entry in archetype["components"]:
        props = {k: v for k, v in entry.get("data", {}).items() if k in DEFAULTS[entry["Type"]]}
        props.update(overrides.pop(entry["Type"], {}))
        components.append(comp(entry["Type"], **props))
    if overrides:
        raise SystemExit("%s has no %s" % (name, ", ".join(overrides)))
    return components


def transform(x, y, w, h, z=1.0, angle=0.0, child=False):
    return comp("class Transform2D", mPosition=[x, y], mScale=[w, h], mZorder=z, mAngle=angle, mIsChild=child)


def sprite(texture, layer=1, color=(1, 1, 1, 1), visible=True):
    return comp("class Graphics::Renderable", mTextureName=texture, mLayer=layer, mIsVisible=visible,
                originalColor=list(color))


def anim(atlas, rows, columns, frames, duration, layer=1, delays=None, color=(1, 1, 1, 1)):
    delays = delays if delays is not None else [duration / frames] * frames
    return comp("class Graphics::AnimComp", mAtlasName=atlas, CompRows=rows, CompColumns=columns,
                CompSprites=frames, CompDuration=duration, CompDelays=delays, mLayer=layer,
                originalColor=list(color))


def collider(group, ghost=False, offset=(0, 0), scale=(1, 1)):
    inner = copy.deepcopy(DEFAULTS["class Collider"]["colliderTransform"])
    inner["mPosition"] = list(offset)
    inner["mScale"] = list(scale)
    return comp("class Collider", collisionGroupName=group, isGhost=ghost, colliderTransform=inner)


def body(static=True, gravity=True, **props):
    return comp("struct RigidBody", isStatic=static, mAffectedByGravity=gravity, **props)


# The action a lever applies to each of its targets: flip it.
TOGGLE = {"isToggle": True, "setValue": False}


class Level:
    def __init__(self, first_id=1000):
        self._objects = []
        self._next_id = first_id
        self._ids = {}

    def _take_id(self):
        self._next_id += 1
        return self._next_id

    def add(self, name, *components, mode=0):
        """Adds an object; returns its ID. Names must be unique to be referred to."""
        object_id = self._take_id()
        entries = []
        for component in components:
            entry = copy.deepcopy(component)
            entry["ID"] = self._take_id()
            entries.append(entry)
        self._objects.append({"Name": name, "ID": object_id, "Mode": mode, "components": entries})
        if name in self._ids:
            self._ids[name] = None  # ambiguous: a Ref to it is an error
        else:
            self._ids[name] = object_id
        return object_id

    def _resolve(self, value, where):
        if isinstance(value, Ref):
            object_id = self._ids.get(value.name)
            if object_id is None:
                raise BuildError("%s: no single object named %r to refer to" % (where, value.name))
            return object_id
        if isinstance(value, list):
            return [self._resolve(v, where) for v in value]
        if isinstance(value, dict):
            return {k: self._resolve(v, where) for k, v in value.items()}
        return value

    def to_json(self):
        objects = []
        for obj in self._objects:
            objects.append(self._resolve(obj, "object %r" % obj["Name"]))
        return {"objects": objects}

    def save(self, path):
        with open(path, "w") as f:
            json.dump(canonical(self.to_json()), f, indent=1)
            f.write("\n")


# The key order the game's level editor saves in, so that a level saved there
# and one made here differ only where their contents do.
_LEADING_KEYS = {"root": ["objects"], "object": ["Name", "ID", "Mode", "components"],
                 "component": ["Type", "data", "ID"]}


def canonical(value, role="root"):
    if isinstance(value, list):
        child = {"objects": "object", "components": "component"}.get(role, "plain")
        return [canonical(v, child) for v in value]
    if not isinstance(value, dict):
        return value
    lead = [k for k in _LEADING_KEYS.get(role, []) if k in value]
    keys = lead + sorted(k for k in value if k not in lead)
    out = {}
    for key in keys:
        child = "plain"
        if role == "root" and key == "objects":
            child = "objects"
        elif role == "object" and key == "components":
            child = "components"
        out[key] = canonical(value[key], child)
    return out


# Sizes in world units; one texture pixel is one world unit.
VIEW = (2560, 1440)
PLAYER_SIZE = (105, 180)
CAMERA_MARGIN = 100
# The side guards of floor blocks: how wide, how far out of the side and how
# far below the top they stop. Proud by more than a frame of walking, so a
# walk into a step meets the guard before the step itself.
GUARD_WIDTH = 24
GUARD_PROUD = 12
GUARD_DROP = 12
# The group of invisible zones only the player's body should touch (exits,
# camera zooms, triggers): the player overlaps it, the tongue and the fake
# tongue pass through it. In "TriggerOnCollision" a tongue would stop on
# thin air and set the zone off itself.
ZONE = "Dialogue"
_TEXTURES = os.path.join(_HERE, "..", "..", "Data", "Textures")


def texture_size(name):
    """Pixel size of a texture in Data/Textures, read from its PNG header."""
    path = os.path.join(_TEXTURES, name)
    try:
        with open(path, "rb") as f:
            header = f.read(24)
    except OSError:
        raise BuildError("no texture %r in Data/Textures" % name)
    if len(header) < 24 or header[:8] != b"\x89PNG\r\n\x1a\n":
        raise BuildError("%r is not a PNG file" % name)
    return struct.unpack(">II", header[16:24])


# Parallax layers: (camera object, layer, backdrop texture, x factor, y
# factor). The sky stays put vertically; nearer layers follow more of the
# camera's motion.
PARALLAX = [
    ("cameraLayer4", 4, "far", 0.2, 0.0),
    ("cameraLayer3", 3, "mid", 0.45, 0.3),
    ("cameraLayer2", 2, "near", 0.7, 0.6),
    ("cameraLayer0", 0, "front", 1.25, 1.0),
]

# The shared backdrop, for levels that choose none.
DEFAULT_BACKDROP = {
    "far": "BG far sky.png", "above": "BG far sky above.png", "below": "BG far sky below.png",
    "mid": "BG mid trees.png", "near": "BG near bushes.png", "front": "FG leaves.png",
}


def backdrop_textures(backdrop=None):
    """The textures of a backdrop by role: "far" (opaque, the view's height),
    "above" and "below" (the far layer continued for zoomed views), "mid",
    "near" and "front". A named backdrop is the set tools/art draws as
    "BG <name> far.png" and so on; a new one needs only its six textures."""
    if backdrop is None:
        names = dict(DEFAULT_BACKDROP)
    else:
        names = {"far": "BG %s far.png" % backdrop, "above": "BG %s far above.png" % backdrop,
                 "below": "BG %s far below.png" % backdrop, "mid": "BG %s mid.png" % backdrop,
                 "near": "BG %s near.png" % backdrop, "front": "FG %s.png" % backdrop}
    for name in names.values():
        texture_size(name)
    return names

# Where the four HUD pieces sit in the 2560 x 1440 screen space.
HUD_LAYOUT = {
    "hud medal": ("HUD_normal_medal.png", (-1150, 590)),
    "hud tens": ("HUD_0.png", (-1040, 590)),
    "hud units": ("HUD_0.png", (-970, 590)),
    "hud fly": ("HUD_no_fly.png", (1150, 590)),
}


class PlayLevel(Level):
    """A Level with the objects every play level needs, and tile helpers.

    The level's rectangle is x 0..width, y 0..height; the camera walls sit just
    inside its edges, so the view never shows beyond it once the player has
    moved away from an edge. Keep the start at least half a view plus the
    margin (1380, 820) from the edges, or the first view shows past them.
    """

    def __init__(self, width, height, music, start, gloves=False, backdrop=None):
        super().__init__()
        self.width = width
        self.height = height
        self.start = start
        self.backdrop = backdrop_textures(backdrop)
        self._count = {}
        self._covered = False
        self._add_player(start, gloves)
        self._add_cameras()
        self._add_backgrounds()
        self._add_hud()
        self._add_pause()
        self._add_camera_walls()
        self.add("music", transform(start[0], start[1], 50, 50), comp("class SoundPlayer", soundName=music))
        self._add_summary()

    def _name(self, kind):
        self._count[kind] = self._count.get(kind, 0) + 1
        return "%s %d" % (kind, self._count[kind])

    def _add_player(self, start, gloves):
        x, y = start
        w, h = PLAYER_SIZE
        body_texture = "Idle body.png" if gloves else "Idle body_NG.png"
        self.add("player",
                 transform(x, y, w, h, z=5),
                 body(static=False, gravity=True, mGravity=[0, -6000], mInvMass=1.05),
                 collider("Player"),
                 anim(body_texture, 1, 1, 1, 1.0),
                 comp("class PlayerStateMachine", InitialPosition=[x, y]),
                 comp("class HeadComponent"),
                 comp("class CamouflageComponent"),
                 comp("class AlphaBlink"))
        self.add("PlayerHead", transform(x, y, w, h, z=6), anim("Idle head.png", 1, 1, 1, 1.0))
        self.add("ThrowHead", transform(x, y + 40, w, h, z=15), anim("Throw head.png", 1, 1, 1, 1.0))

    def _add_cameras(self):
        x, y = self.start
        self.add("mainCamera", transform(x, y, VIEW[0], VIEW[1]), comp("class Graphics::Camera", mLayer=1),
                 comp("class Graphics::CameraParallax", cameraCogPath=Ref("mainCamera")))
        for name, layer, _role, fx, fy in PARALLAX:
            self.add(name, transform(x, y, VIEW[0], VIEW[1]), comp("class Graphics::Camera", mLayer=layer),
                     comp("class Graphics::CameraParallax", cameraCogPath=Ref("mainCamera"),
                          xAxisModifier=fx, yAxisModifier=fy))

    def _add_backgrounds(self):
        # A layer with factor f sees x from ox + (cx - ox) f - 1280 for every camera
        # x cx the walls allow: cover that span with side-by-side copies.
        ox, oy = self.start
        half_w = VIEW[0] / 2
        for _name, layer, role, fx, fy in PARALLAX:
            texture = self.backdrop[role]
            tw, th = texture_size(texture)
            lo = ox + (half_w - ox) * fx - half_w
            hi = ox + (self.width - half_w - ox) * fx + half_w
            if layer == 4:
                cy = oy  # the sky fills the view at every height
            elif layer == 0:
                cy = oy - VIEW[1] / 2 + th / 2 - 60  # leaves along the bottom edge
            else:
                cy = oy - VIEW[1] / 2 + th / 2 + 40 * layer
            x = lo + tw / 2
            index = 0
            while x - tw / 2 < hi:
                index += 1
                depth = -100 + index * 0.01 if layer else 100 + index * 0.01
                self.add("background %d %d" % (layer, index), transform(x, cy, tw, th, z=depth),
                         sprite(texture, layer=layer))
                x += tw

    def widest_view(self):
        """The largest view the main camera shows: the base view, or the view of
        a camera zoom zone (it keeps the base aspect, forTheScale on one axis)."""
        w, h = VIEW
        for obj in self._objects:
            for component in obj["components"]:
                if component["Type"] != "class CamZoom":
                    continue
                data = component["data"]
                scale = data["forTheScale"]
                if data["greaterAxis"]:
                    zoomed = (scale, scale * VIEW[1] / VIEW[0])
                else:
                    zoomed = (scale * VIEW[0] / VIEW[1], scale)
                w, h = max(w, zoomed[0]), max(h, zoomed[1])
        return w, h

    def _cover_widest_view(self):
        """A zoom shows more than the base view the backgrounds were laid out
        for: lengthen every layer's row of copies for the widest view with the
        camera anywhere over the level (and at each zoom's end), and continue
        the sky above and below so that it fills that view's height."""
        view_w, view_h = self.widest_view()
        if (view_w, view_h) == VIEW or self._covered:
            return
        self._covered = True
        ox, oy = self.start
        xs, ys = [0, self.width], [0, self.height]
        for obj in self._objects:
            for component in obj["components"]:
                if component["Type"] == "class CamZoom":
                    xs.append(component["data"]["end_pos"][0])
                    ys.append(component["data"]["end_pos"][1])
        for _name, layer, role, fx, fy in PARALLAX:
            texture = self.backdrop[role]
            tw, th = texture_size(texture)
            copies = [o for o in self._objects if o["Name"].startswith("background %d " % layer)]
            placed = [c["data"]["mPosition"][0] for o in copies for c in o["components"]
                      if c["Type"] == "class Transform2D"]
            cy = next(c["data"]["mPosition"][1] for c in copies[0]["components"] if c["Type"] == "class Transform2D")
            lo = ox + (min(xs) - ox) * fx - view_w / 2
            hi = ox + (max(xs) - ox) * fx + view_w / 2
            left, right = min(placed) - tw / 2, max(placed) + tw / 2
            index = len(copies)
            while left > lo or right < hi:
                index += 1
                depth = -100 + index * 0.01 if layer else 100 + index * 0.01
                x = left - tw / 2 if left > lo else right + tw / 2
                self.add("background %d %d" % (layer, index), transform(x, cy, tw, th, z=depth),
                         sprite(texture, layer=layer))
                left, right = min(left, x - tw / 2), max(right, x + tw / 2)
            if layer != 4:
                continue
            # With the main camera at y c, the sky's sees y from oy + (c - oy) fy - h/2 to that + h.
            bottom = oy + (min(ys) - oy) * fy - view_h / 2
            top = oy + (max(ys) - oy) * fy + view_h / 2
            for kind, edge, need in (("above", cy + th / 2, top - (cy + th / 2)),
                                     ("below", cy - th / 2, (cy - th / 2) - bottom)):
                texture_name = self.backdrop[kind]
                if need <= 0:
                    continue
                bw, bh = texture_size(texture_name)
                # At its own size when that reaches; stretched further only past it.
                bh = max(bh, need)
                y = edge + bh / 2 if kind == "above" else edge - bh / 2
                x, band = lo + bw / 2, 0
                while x - bw / 2 < hi:
                    band += 1
                    self.add("background 4 %s %d" % (kind, band), transform(x, y, bw, bh, z=-101 + band * 0.01),
                             sprite(texture_name, layer=4))
                    x += bw

    def save(self, path):
        self._cover_widest_view()
        super().save(path)

    def _add_hud(self):
        for name, (texture, (x, y)) in HUD_LAYOUT.items():
            w, h = texture_size(texture)
            self.add(name, transform(x, y, w, h, z=1800), sprite(texture, layer=0), mode=2)
        self.add("HUD", transform(0, 0, 1, 1),
                 comp("class HUDManager", tensCP=Ref("hud tens"), unitsCP=Ref("hud units"), flyCP=Ref("hud fly"),
                      medalCP=Ref("hud medal")))

    def _add_pause(self):
        # Dims the level behind the pause menu; shown only while paused. Under
        # every pause page (the lowest, the options board, is at 1400).
        self.add("pause shade", transform(0, 0, VIEW[0], VIEW[1], z=1300),
                 sprite("Default.png", layer=0, color=(0, 0, 0, 0.55)), mode=3)
        self.add("pause", transform(0, 0, 1, 1),
                 comp("class PauseComponent", m_PauseCogPaths=[Ref("pause shade")], m_offsets=[[0, 0]]))

    def _add_camera_walls(self):
        # The camera is stopped only once its view already overlaps a wall (by up
        # to a frame of its motion), so the walls sit CAMERA_MARGIN inside the edges.
        w, h, t, m = self.width, self.height, 200, CAMERA_MARGIN
        self.add("camera wall bottom", transform(w / 2, m - t / 2, w + 2 * t, t), collider("TopDownCollisionGroup"))
        self.add("camera wall top", transform(w / 2, h - m + t / 2, w + 2 * t, t), collider("TopDownCollisionGroup"))
        self.add("camera wall left", transform(m - t / 2, h / 2, t, h + 2 * t), collider("LeftRightCollisionGroup"))
        self.add("camera wall right", transform(w - m + t / 2, h / 2, t, h + 2 * t), collider("LeftRightCollisionGroup"))

    def _tiles(self, kind, texture, x0, x1, y0, y1, layer=1, z=1.0):
        """Fills a box with copies of a tile. A quad shows its whole texture, so
        the copies are stretched a little to fit the box evenly, never cut."""
        tw, th = texture_size(texture)
        columns = max(1, round((x1 - x0) / tw))
        rows = max(1, round((y1 - y0) / th))
        w, h = (x1 - x0) / columns, (y1 - y0) / rows
        for row in range(rows):
            for column in range(columns):
                self.add(self._name(kind + " tile"),
                         transform(x0 + (column + 0.5) * w, y1 - (row + 0.5) * h, w, h, z=z),
                         sprite(texture, layer=layer))

    def _block(self, kind, group, x0, x1, y0, y1, *extra):
        if x1 <= x0 or y1 <= y0:
            raise BuildError("%s: empty box x %s..%s, y %s..%s" % (kind, x0, x1, y0, y1))
        name = self._name(kind)
        self.add(name, transform((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0), collider(group), *extra)
        if group == "Floor":
            self._side_guards(x0, x1, y0, y1)
        return name

    def _side_guards(self, x0, x1, y0, y1):
        """Every touch of a "Floor" collider counts as standing on ground, so a
        jump into the side of a step would stick to it in mid-air. A thin wall
        strip just proud of each side, stopping short of the top, takes those
        touches instead; walking on the top never meets it."""
        top = y1 - GUARD_DROP
        if top <= y0:
            return
        for left in (x0 - GUARD_PROUD, x1 - GUARD_WIDTH + GUARD_PROUD):
            self.add(self._name("side guard"),
                     transform(left + GUARD_WIDTH / 2, (y0 + top) / 2, GUARD_WIDTH, top - y0),
                     collider("WallCollisionGroup"))

    def ground(self, x0, x1, top, bottom=None):
        """Solid ground: grass along the top, dirt below, down to the level's bottom."""
        bottom = -200 if bottom is None else bottom
        name = self._block("ground", "Floor", x0, x1, bottom, top)
        self._tiles("grass", "Ground.png", x0, x1, max(bottom, top - 256), top, z=2)
        if top - 256 > bottom:
            self._tiles("dirt", "Ground dirt.png", x0, x1, bottom, top - 256, z=2)
        return name

    def platform(self, x, top, texture="Platform.png"):
        """A one-piece platform centred on x whose walkable top is at `top`."""
        w, h = texture_size(texture)
        name = self._name("platform")
        self.add(name, transform(x, top - h / 2, w, h, z=2), sprite(texture), collider("Floor"))
        self._side_guards(x - w / 2, x + w / 2, top - h, top)
        return name

    def wall(self, x0, x1, y0, y1, climbable=True):
        """A wall; a climbable one the player sticks to and climbs with W and S."""
        if climbable:
            name = self._block("climbable wall", "ClimbableObj", x0, x1, y0, y1, comp("class ClimbableObject"))
            self._tiles("climbable wall", "Climbable wall.png", x0, x1, y0, y1, z=2)
        else:
            # Not "Floor": touching a wall's side is not standing on it.
            name = self._block("wall", "WallCollisionGroup", x0, x1, y0, y1)
            self._tiles("wall", "Wall.png", x0, x1, y0, y1, z=2)
        return name

    def ceiling(self, x0, x1, y0, y1, climbable=True):
        """A ceiling; a climbable one the player hangs from and crosses with A and D."""
        if y1 - y0 > x1 - x0:
            raise BuildError("a ceiling must be wider than tall (x %s..%s, y %s..%s)" % (x0, x1, y0, y1))
        if climbable:
            name = self._block("climbable ceiling", "ClimbableObj", x0, x1, y0, y1, comp("class ClimbableObject"))
            self._tiles("climbable ceiling", "Climbable ceiling.png", x0, x1, y0, y1, z=2)
        else:
            name = self._block("ceiling", "Floor", x0, x1, y0, y1)
            self._tiles("ceiling", "Ceiling.png", x0, x1, y0, y1, z=2)
        return name

    def background_climb(self, x0, x1, y0, y1):
        """A climbable background surface: the player climbs it in any direction while inside it."""
        name = self._name("climbable background")
        self.add(name, transform((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0), collider("ZClimbableObj"),
                 comp("class ZClimbableObject"))
        self._tiles("climbable background", "Climbable background.png", x0, x1, y0, y1, z=0.5)
        return name

    def checkpoint(self, x, ground_top):
        w, h = texture_size("Poster.png")
        name = self._name("checkpoint")
        self.add(name, transform(x, ground_top + h / 2, w, h, z=3), sprite("Poster.png"),
                 collider("Checkpoint", ghost=True), comp("class Checkpoint"))
        return name

    def fly(self, x, y):
        """A collectible fly, caught with the tongue; it counts on the HUD."""
        name = self._name("fly")
        self.add(name, transform(x, y, 70, 60, z=4),
                 body(static=False, gravity=False, mInvMass=0),
                 anim("Fly anim.png", 1, 4, 4, 0.4),
                 collider("CollectibleCollisionGroup", ghost=True),
                 comp("class FlyComponent", InitialPosition=[x, y]),
                 comp("class CollectibleComponent"))
        return name

    def gloves(self, x, ground_top):
        w, h = texture_size("Gloves.png")
        name = self._name("gloves")
        self.add(name, transform(x, ground_top + h / 2 + 20, w, h, z=4), sprite("Gloves.png"),
                 collider("TriggerOnCollision", ghost=True), comp("class TriggerEnableGloves"))
        return name

    def dialogue(self, x0, x1, y0, y1, pages, stop_game=True, seconds=6.0):
        """A zone that shows picture pages the first time the player walks into it."""
        for page in pages:
            texture_size(page)
        name = self._name("dialogue")
        self.add(name, transform((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0), collider("Dialogue", ghost=True),
                 comp("class Dialogue", timeToDisplay=seconds, StopGame=stop_game, texName=list(pages)))
        return name

    def lever(self, x, ground_top, targets, *extra):
        """A lever the tongue flips; each flip toggles every target (doors, lights)."""
        w, h = texture_size("Palanca off.png")
        name = self._name("lever")
        self.add(name, transform(x, ground_top + h / 2, w, h, z=3), sprite("Palanca off.png"),
                 collider("activable", ghost=True),
                 comp("class Activable", m_activableCogPaths=[Ref(t) for t in targets],
                      m_activableObjectActions=[TOGGLE for _ in targets]), *extra)
        return name

    def door(self, x, ground_top, closed=True):
        """A door, solid while closed; a lever's toggle opens and closes it."""
        w, h = texture_size("Door on.png")
        name = self._name("door")
        self.add(name, transform(x, ground_top + h / 2, w, h, z=3), sprite("Door on.png" if closed else "Door off.png"),
                 collider("WallCollisionGroup"),
                 comp("class Door", original_activate=closed, is_active=closed,
                      m_textname="Door on.png", m_textname_off="Door off.png"))
        return name

    def _add_summary(self):
        # The board an exit shows before the next level: flies, medal and time.
        self.add("level summary", transform(0, 0, 1, 1), comp("class LevelSummary"))

    def exit(self, x, ground_top, level_name, size=(200, 400)):
        """The level's exit under an "Exit" sign: touching it shows the level's summary, then moves on to level_name."""
        name = self._name("exit")
        self.add(name, transform(x, ground_top + size[1] / 2, size[0], size[1]),
                 collider(ZONE, ghost=True),
                 comp("class LevelChanger", m_name="LevelChanger", levelName=level_name))
        w, h = texture_size("Exit sign.png")
        self.add(name + " sign", transform(x, ground_top + size[1] + h / 2, w, h, z=3), sprite("Exit sign.png"))
        return name


def play_level(width, height, music, start=(1500, 400), gloves=False, backdrop=None):
    """A new play level with its player at `start` (the body's centre), in
    front of the named backdrop (see backdrop_textures) or the shared one."""
    return PlayLevel(width, height, music, start, gloves, backdrop)
