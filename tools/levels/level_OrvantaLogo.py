"""The studio logo; LogoTimeLapse moves on to the main menu after 4 s or on a key or click."""
from menukit import comp, menu_level, music, output_path, picture, MENU_MUSIC

lvl = menu_level()
lvl.add("logo", *picture("Logo.png", 0, 0, 10), comp("class LogoTimeLapse"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("OrvantaLogo.level"))
