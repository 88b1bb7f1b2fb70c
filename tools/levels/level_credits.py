"""The credits scroll up from below the screen (2 units a frame, about 25 s
to pass); Back returns to the main menu at any time."""
from menukit import button, comp, menu_level, music, output_path, picture
from quiblevel import transform

lvl = menu_level()
lvl.add("menuBackground", *picture("Menu background.png", 0, 0, 0))
lvl.add("credits", *picture("Credits.png", 0, -1300, 10), comp("class CreditsComponent", velocity=[0.0, 2.0]))
lvl.add("back_button", *button("Back.png", 1100, -630, "class ChangeLevelButton", z=30.0,
                               levelName="menu tesk.level"))
# A hint under the scroll, in the game's own font, scrolling with it.
lvl.add("thanks", transform(-440, -2500, 5, 5, z=20.0),
        comp("class Graphics::FontRenderer", text="Back returns to the menu", originalColor=[0.25, 0.16, 0.08, 1.0]),
        comp("class CreditsComponent", velocity=[0.0, 2.0]))
lvl.add("creditsMusic", music("MUSIC CREDITS.wav"))
lvl.save(output_path("credits.level"))
