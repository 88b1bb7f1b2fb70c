"""Sheet layouts the game's animation tables ask for: name -> (rows, columns).

Cells are numbered row by row from the top-left. Used by the contact sheet to
draw cell grids; the content test keeps its own copy of the game's table.
"""
LAYOUTS = {
    "Idle body.png": (1, 17), "Idle body_NG.png": (1, 17), "Idle head.png": (1, 17),
    "Walk body.png": (1, 10), "Walk body_NG.png": (1, 10), "Walk head.png": (1, 10),
    "Take off body.png": (1, 5), "take off body_NG.png": (1, 5), "Take off head.png": (1, 5),
    "Falling loop body.png": (1, 5), "Falling Loop body_NG.png": (1, 5), "Falling loop head.png": (1, 5),
    "Landing body.png": (1, 3), "Quib jump landing body_NG.png": (1, 3), "Landing head.png": (1, 3),
    "Propel body.png": (1, 5), "Propel head.png": (1, 5),
    "Ceiling Stick body.png": (1, 10), "Ceiling Stick head.png": (1, 10),
    "CS idle body.png": (1, 4), "CS idle head.png": (1, 4),
    "CS anti body.png": (1, 2), "CS anti head.png": (1, 2),
    "Wall Stick body.png": (1, 10), "Wall Stick head.png": (1, 10),
    "quib inverse WS body ss.png": (1, 5), "quib inverse WS head ss.png": (1, 5),
    "quib idle SW body ss.png": (1, 6), "quib idle SW head ss.png": (1, 6),
    "Escalar body.png": (1, 10), "Escalar head.png": (1, 10),
    "Damage body.png": (1, 10), "damage body_NG.png": (1, 10), "Damage head.png": (1, 10),
    "Sheep Idle.png": (1, 5), "Sheep walk.png": (1, 5), "Sheep L2.png": (1, 17), "Sheep L3.png": (1, 11),
    "Interrogation animation.png": (4, 4), "Exclamation animation.png": (4, 4),
    "wolf walk spritesheet.png": (1, 10), "Question.png": (2, 4),
    "Perezoso sleeping 1-2.png": (1, 7), "Perezoso sleeping 2-2.png": (1, 8),
    "Perezoso sleepy.png": (1, 10), "perezoso surprise.png": (1, 18), "Z animation.png": (1, 22),
    "Rabbit walk 1st.png": (1, 6), "Rabbit walk 2nd.png": (1, 1), "Rabbit Walk 3rd (1-3).png": (1, 1),
    "Rabbit Walk 3rd (2-3).png": (1, 1), "Rabbit Walk 3rd (3-3).png": (1, 1), "Rabbit walk 4th.png": (1, 5),
    "Rabbit walk 5th.png": (1, 6), "Rabbit L2.png": (4, 5), "Rabbit L3.png": (4, 5),
    "Smoke ani start.png": (1, 4), "Smoke Ani.png": (1, 9), "Smoke ani end.png": (1, 8),
    "Fly anim.png": (1, 4), "Camouflage fly anim.png": (1, 4),
}
