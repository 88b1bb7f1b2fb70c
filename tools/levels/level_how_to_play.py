"""How to play, from the main menu: the pause menu's controls board, and back
to the main menu at its bottom right."""
from menukit import button, menu_level, music, output_path, picture, MENU_MUSIC

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("controls_menu", *picture("controlespausa.png", 0, 0, 10))
lvl.add("back_button", *button("Back.png", 450, -116, "class ChangeLevelButton", levelName="menu tesk.level"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("How to play.level"))
