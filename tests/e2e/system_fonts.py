"""The program on the system's own fontconfig, as a user has it: no project fontconfig file, so
fontconfig reads neither Wine's font folder nor the test fonts. The companion's font list and
the window's font box must hold the Windows symbol fonts that come with fonts-wine (taken from
Wine's folder by the program itself) and URW's symbol fonts of fonts-urw-base35."""

import os
import time

import e2e

SYMBOL_FONTS = ["D050000L", "Marlett", "Standard Symbols PS", "Symbol", "Webdings", "Wingdings"]


def choose_font(s, app, font):
    """Picks the font in the open font box by type-ahead; a busy machine may drop the first
    keys while the list opens, so it tries again."""
    for attempt in range(3):
        app.click("SymbolSets")
        time.sleep(0.5 * (attempt + 1))
        app.type(font)
        app.key("Return")
        try:
            e2e.wait_for("%s chosen in the font box" % font,
                         lambda: remembered(s, "GlobalLastFontName") == font, 8)
            return
        except e2e.Failure:
            if attempt == 2:
                raise
            app.key("Escape")


def remembered(s, key):
    if not os.path.exists(s.settings_file):
        return None
    return e2e.read_ini(s.settings_file).get("remember", {}).get(key.lower())


def test(s):
    if not os.path.isfile("/usr/share/wine/fonts/wingding.ttf"):
        raise e2e.Skip("fonts-wine is not installed")
    del s.env["FONTCONFIG_FILE"]
    s.start_x()
    listed = s.cli("fonts").decode().splitlines()
    missing = [font for font in SYMBOL_FONTS if font not in listed]
    e2e.check(not missing, "glyphwell-cli fonts lacks %s: %s" % (missing, listed))
    everything = s.cli("fonts", "--all").decode().splitlines()
    e2e.check("Tahoma" not in everything, "Wine's Tahoma came into the list of all fonts")

    app = s.start_app()
    app.wait_window()
    app.activate()
    for font in SYMBOL_FONTS:
        choose_font(s, app, font)
        if font == "Wingdings":
            app.screenshot_to(s.path("wingdings-system-fonts.png"))
    app.click("Button1")
    rc = app.wait_exit()
    e2e.check(rc == 0, "glyphwell exited %d: %s" % (rc, s.log_text("glyphwell")))


if __name__ == "__main__":
    e2e.main(test)
