"""Writes the archetype files into Data/Archetypes.

Usage: gen_archetypes.py <archetype dir>
Every component lists every property of its class, since a missing key
resets the field to zero rather than to the class default.
"""
import json
import os
import sys

_next_id = [7000]


def nid():
    _next_id[0] += 1
    return _next_id[0]


def transform(pos=(0, 0), scale=(100, 100), z=1.0, angle=0.0):
    return comp("class Transform2D", posX=0.0, posY=0.0, mZorder=z, mPosition=list(pos), mAngle=angle,
                mScale=list(scale), mIsChild=False)


def body(gravity=(0, -500), affected=True, static=False, inv_mass=1.0):
    return comp("struct RigidBody", mPrevPosition=[0.0, 0.0], mVelocity=[0.0, 0.0], mAcceleration=[0.0, 0.0],
                mGravity=list(gravity), isBouncy=False, mAffectedByGravity=affected, mInvMass=inv_mass,
                mDrag=0.99, isStatic=static, mRestitution=0.0)


def collider(group, ghost=False, scale=(1, 1)):
    inner = {"posX": 0.0, "posY": 0.0, "mZorder": 1.0, "mPosition": [0.0, 0.0], "mAngle": 0.0,
             "mScale": list(scale), "mIsChild": False}
    return comp("class Collider", collisionGroupName=group, colliderTransform=inner, isGhost=ghost)


def renderable(tex, layer=1):
    return comp("class Graphics::Renderable", mTextureName=tex, mLayer=layer, mIsVisible=True,
                originalColor=[1.0, 1.0, 1.0, 1.0])


def anim(tex, rows, cols, delays, layer=1, duration=1.0):
    return comp("class Graphics::AnimComp", mAtlasName=tex, CompRows=rows, CompColumns=cols,
                CompSprites=len(delays), CompDuration=duration, CompDelays=list(delays), mLayer=layer,
                originalColor=[1.0, 1.0, 1.0, 1.0])


def comp(type_key, **data):
    return {"Type": type_key, "ID": nid(), "data": data}


def obj(name, *components, mode=0):
    return {"Name": name, "ID": nid(), "Mode": mode, "components": list(components)}


BUBBLE_DELAYS = [0.04] * 8 + [0.08, 0.04, 0.08, 0.04, 0.04, 0.08, 0.04] + [99.0]


def archetypes():
    a = {}
    # The corpse pops up out of the player and falls off screen; it has no
    # collider so nothing stops it. Heavier gravity than default keeps the
    # 1400 u/s pop to a few body heights.
    # The corpse has no collider and falls through the ground it died on: it
    # is drawn just behind the ground tiles (depth 2), so it sinks out of sight.
    for file, tex in (("DeadPlayer.archetype", "Dead body.png"), ("DeadPlayerGloves.archetype", "Dead body gloves.png")):
        a[file] = obj("DeadPlayer", transform(scale=(120, 180), z=1.5), body(gravity=(0, -2500)),
                      renderable(tex))
    fly_delays = [0.05] * 4
    a["CamoulageFly.archetype"] = obj(
        "CamouflageFly", transform(scale=(80, 60), z=12.0), body(affected=False),
        collider("CamouflageFlyCollisionGroup", ghost=True),
        anim("Camouflage fly anim.png", 1, 4, fly_delays), comp("class FlyComponent", InitialPosition=[0.0, 0.0]))
    a["Fly.archetype"] = obj(
        "Fly", transform(scale=(70, 60), z=12.0), body(affected=False), collider("CollectibleCollisionGroup", ghost=True),
        anim("Fly anim.png", 1, 4, fly_delays), comp("class FlyComponent", InitialPosition=[0.0, 0.0]),
        comp("class CollectibleComponent"))
    # A drop splashes on the ground, the water's surface zone or the player;
    # one that misses them all is gone after a while all the same.
    a["Drop.archetype"] = obj(
        "Drop", transform(scale=(40, 56), z=5.0), body(gravity=(0, -900)), collider("DropCollisionGroup", ghost=True),
        renderable("Drop.png"), comp("class TriggerDespawn", mGroups=["Floor", "Player", "TriggerOnCollision"],
                                     mLifetime=8.0))
    a["Sheep.archetype"] = obj(
        "Sheep", transform(scale=(200, 160), z=5.0), anim("Sheep Idle.png", 1, 5, [0.12] * 5),
        collider("SheepCollisionGroup", scale=(0.8, 0.8)),
        comp("class SheepStateMachine", mDetectionDis=450.0, mTimeForIdle=3.5, mTimeForPatrol=1.0, mTimeForDetect=2.5,
             mMaxMovingRange=850.0, mVelocity=3.5, mInitialPos=[0.0, 0.0], mInitGen=[0.0, 0.0]))
    a["Wolf.archetype"] = obj(
        "Wolf", transform(scale=(260, 190), z=5.0), anim("wolf walk spritesheet.png", 1, 10, [0.042] * 10),
        body(affected=False), collider("SheepCollisionGroup", scale=(0.8, 0.7)),
        comp("class WolfStateMachine", mDetectionDis=150.0, mAnimTimer=0.0, mMaxMovingRange=400.0, mVelocity=3.5,
             mInitialPos=[0.0, 0.0], mTimeForIdle=2.5, mTimeForPatrol=0.5, mTimeDisconcerted=2.0, mJumpHeight=250.0,
             mInitGen=[0.0, 0.0], cg1=0))
    a["Sloth.archetype"] = obj(
        "Sloth", transform(scale=(240, 200), z=5.0), anim("Perezoso sleeping 1-2.png", 1, 7, [0.08] * 6 + [3.0]),
        collider("SlothCollisionGroup", scale=(0.9, 0.8)),
        comp("class SlothStateMachine", mDirectionBool=False, mDirection=1, a=0, b=0, c=0))
    # The sloth's companions, for levels that place them themselves and name
    # them by ID in the sloth's a, b and c.
    a["SlothZ.archetype"] = obj("Z", transform(scale=(150, 150), z=5.0),
                                anim("Z animation.png", 1, 22, [0.08] * 22, duration=3.0))
    a["SlothDetector.archetype"] = obj(
        "detector", transform(scale=(450, 300), z=4.0), comp("class Detector"), renderable("vision1.png"),
        body(affected=False), collider("Detector", ghost=True))
    a["SlothExclamation.archetype"] = obj("slothExclamation", transform(scale=(200, 200), z=6.0),
                                          anim("Exclamation animation.png", 4, 4, BUBBLE_DELAYS))
    a["QuestionBubble.archetype"] = obj("sheepQuestion", transform(scale=(150, 150), z=6.0),
                                        anim("Interrogation animation.png", 4, 4, BUBBLE_DELAYS))
    a["ExclamationBubble.archetype"] = obj("sheepQuestion", transform(scale=(150, 150), z=6.0),
                                           anim("Exclamation animation.png", 4, 4, BUBBLE_DELAYS))
    return a


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, node in archetypes().items():
        with open(os.path.join(out, name), "w") as f:
            json.dump(node, f, indent=2)
            f.write("\n")
    print("archetypes: %d" % len(archetypes()))


if __name__ == "__main__":
    main()
