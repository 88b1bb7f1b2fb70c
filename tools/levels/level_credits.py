"""The credits scroll up from below the screen (2 units a frame, about 25 s
to pass) on a calm dark panel, so no line is read against the trees; then
the run's flies rise to the middle, stay 4 s, and the credits return to the
main menu. Back returns to the menu at any time."""
from menukit import button, comp, menu_level, music, output_path, picture
from quiblevel import sprite, texture_size, transform

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("credits panel", transform(0, 0, *texture_size("Credits panel.png"), z=5), sprite("Credits panel.png"))
lvl.add("credits", *picture("Credits.png", 0, -1300, 10), comp("class CreditsComponent", velocity=[0.0, 2.0]))
lvl.add("back_button", *button("Back.png", 1100, -630, "class ChangeLevelButton", z=30.0,
                               levelName="menu tesk.level"))
# A hint under the scroll, in the game's own font, scrolling with it.
lvl.add("thanks", transform(-440, -2500, 5, 5, z=20.0),
        comp("class Graphics::FontRenderer", text="Back returns to the menu", originalColor=[1.0, 0.96, 0.86, 1.0]),
        comp("class CreditsComponent", velocity=[0.0, 2.0]))
# The run's flies: written at the first frame, centred; the scroll stops them mid-screen.
lvl.add("run totals", transform(0, -2750, 6, 6, z=20.0),
        comp("class Graphics::FontRenderer", text="-", originalColor=[1.0, 0.88, 0.52, 1.0]),
        comp("class CreditsComponent", velocity=[0.0, 2.0]),
        comp("class CreditsEnding", mStopY=0.0, mHoldSeconds=4.0, levelName="menu tesk.level"))
lvl.add("creditsMusic", music("MUSIC CREDITS.wav"))
lvl.save(output_path("credits.level"))
