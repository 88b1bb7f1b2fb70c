"""The options screen: under the panel's "Display" heading full screen or
windowed and three window sizes, then the master volume, then back to the
main menu."""
from menukit import button, comp, menu_level, music, output_path, picture, MENU_MUSIC

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("option_screen", *picture("basemenuresu2.png", 0, 0, 10))
lvl.add("volume_down", *button("Volume down.png", -180, -180, "class VolumeButton", volumeChange=-0.1))
lvl.add("volume_up", *button("Volume up.png", 180, -180, "class VolumeButton", volumeChange=0.1))
lvl.add("resolution_1366", *button("Resolution 1366.png", -420, -40, "class ResolutionButton", resolution=1))
lvl.add("resolution_1280", *button("Resolution 1280.png", 0, -40, "class ResolutionButton", resolution=2))
lvl.add("resolution_800", *button("Resolution 800.png", 420, -40, "class ResolutionButton", resolution=3))
lvl.add("FullScreen_button", *button("Fullscreen.png", -230, 100, "class FScreenButton"))
lvl.add("Windowed", *button("Windowed.png", 230, 100, "class WindowedButton"))
lvl.add("back_button", *button("Back.png", 0, -330, "class ChangeLevelButton", levelName="menu tesk.level"))
lvl.add("menuMusic", music(MENU_MUSIC))
lvl.save(output_path("AAMenu.level"))
