"""The main menu: Play, How to play, Options and Credits in one row under
the title, and the exit button ("exit_object", made by Confirmation at
(120, -400), its plank painted 120 units left in its picture) in the middle
under them; the exit dialog's panel covers it."""
from menukit import button, comp, menu_level, music, output_path, picture, MENU_MUSIC

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("title", *picture("Title.png", 0, 400, 10))
row = [("play_button", "Play.png", "Tutorial.level"), ("controls_button", "How to play button.png", "How to play.level"),
       ("options_button", "Options.png", "AAMenu.level"), ("credits_button", "Credits button.png", "credits.level")]
for index, (name, texture, level) in enumerate(row):
    lvl.add(name, *button(texture, (index - 1.5) * 430, 0, "class ChangeLevelButton", levelName=level))
lvl.add("exitDialog", comp("class Confirmation"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("menu tesk.level"))
