"""The options screen, laid out as the pause menu's options page: the master
volume with its level between the two volume buttons, the three window
sizes, full screen or windowed (the two planks sit at the edges of their
pictures so they show on one row), and back to the main menu at the bottom
right of the board."""
from menukit import button, comp, menu_level, music, output_path, picture, MENU_MUSIC
from quiblevel import sprite, transform, texture_size

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("option_screen", *picture("basemenuresu2.png", 0, 0, 10))
lvl.add("volume_down", *button("Volume down.png", -300, 295, "class VolumeButton", volumeChange=-0.1))
w, h = texture_size("Volume 10.png")
lvl.add("volume_level", transform(0, 295, w, h, z=20.0), sprite("Volume 10.png"), comp("class VolumeMeter"))
lvl.add("volume_up", *button("Volume up.png", 300, 295, "class VolumeButton", volumeChange=0.1))
lvl.add("resolution_1366", *button("Resolution 1366.png", -400, 170, "class ResolutionButton", resolution=1))
lvl.add("resolution_1280", *button("Resolution 1280.png", 0, 170, "class ResolutionButton", resolution=2))
lvl.add("resolution_800", *button("Resolution 800.png", 400, 170, "class ResolutionButton", resolution=3))
lvl.add("FullScreen_button", *button("Fullscreen.png", -277, 64, "class FScreenButton"))
lvl.add("Windowed", *button("Windowed.png", 220, 22, "class WindowedButton"))
lvl.add("back_button", *button("Back.png", 450, -116, "class ChangeLevelButton", levelName="menu tesk.level"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("AAMenu.level"))
