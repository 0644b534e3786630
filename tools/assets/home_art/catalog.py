"""Every drawing module of the home pictures, and what each depends on."""
import os

from . import (angels, candles, chooser, donation, flags, help_overlay, home_screen,
               liturgy_panel, mystery_side, power_moon, reading_icons, settings_icons,
               startup, store_sheet, switches)

MODULES = [flags, chooser, home_screen, angels, candles, liturgy_panel, reading_icons,
           settings_icons, switches, help_overlay, donation, startup, power_moon, mystery_side,
           store_sheet]

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = ["picture.py", "style.py", "shapes.py", "emblems.py", "../svgkit.py"]


def inputs_of(module):
    own = os.path.basename(module.__file__)
    extra = getattr(module, "DEPENDS", [])
    return [os.path.normpath(os.path.join(HERE, name)) for name in [own, *COMMON, *extra]]


def all_sheets():
    layouts = {}
    for module in MODULES:
        for picture in module.pictures():
            if picture.sheet:
                layouts[picture.path] = picture.sheet.layout()
    return layouts
