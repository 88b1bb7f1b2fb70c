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
"""
import copy
import json
import os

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
            json.dump(self.to_json(), f, indent=1)
            f.write("\n")
