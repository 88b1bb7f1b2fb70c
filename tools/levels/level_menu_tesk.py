"""The main menu. Play, Options and Credits sit in one row under the title so
that none lies under the exit dialog's yes and no buttons; the exit button
itself ("exit_object", below the row) is made by Confirmation."""
from menukit import button, comp, menu_level, music, output_path, picture, MENU_MUSIC

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("title", *picture("Title.png", 0, 400, 10))
lvl.add("play_button", *button("Play.png", -460, 0, "class ChangeLevelButton", levelName="Tutorial.level"))
lvl.add("options_button", *button("Options.png", 0, 0, "class ChangeLevelButton", levelName="AAMenu.level"))
lvl.add("credits_button", *button("Credits button.png", 460, 0, "class ChangeLevelButton",
                                  levelName="credits.level"))
lvl.add("exitDialog", comp("class Confirmation"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("menu tesk.level"))
