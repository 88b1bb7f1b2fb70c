"""The credits scroll up from below the screen (2 units a frame, about 25 s
to pass) on a calm dark panel, so no line is read against the trees; then
the run's flies rise to the middle, stay 4 s, and the credits return to the
main menu. Back returns to the menu at any time."""
from menukit import button, comp, menu_level, music, output_path, picture
from quiblevel import transform

SCROLL = [0.0, 2.0]
CREAM = [1.0, 0.96, 0.86, 1.0]
GOLD = [1.0, 0.88, 0.52, 1.0]

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("credits panel", *picture("Credits panel.png", 0, 0, 5))
lvl.add("credits", *picture("Credits.png", 0, -1300, 10), comp("class CreditsComponent", velocity=SCROLL))
lvl.add("back_button", *button("Back.png", 1080, -620, "class ChangeLevelButton", z=30.0,
                               levelName="menu tesk.level"))
# A hint under the scroll, in the game's own font, scrolling with it.
lvl.add("thanks", transform(-440, -2500, 5, 5, z=20.0),
        comp("class Graphics::FontRenderer", text="Back returns to the menu", originalColor=CREAM),
        comp("class CreditsComponent", velocity=SCROLL))
# The run's flies: the text is written at the first frame, centred; the scroll stops it mid-screen.
lvl.add("run totals", transform(0, -2750, 6, 6, z=20.0),
        comp("class Graphics::FontRenderer", text="-", originalColor=GOLD),
        comp("class CreditsComponent", velocity=SCROLL),
        comp("class CreditsEnding", mStopY=0.0, mHoldSeconds=4.0, levelName="menu tesk.level"))
lvl.add("creditsMusic", music("MUSIC CREDITS.wav"))
lvl.save(output_path("credits.level"))
