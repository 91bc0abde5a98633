#!/usr/bin/env python3
"""Writes the built-in colour map, resources/ColorMapper.xml.

Every token of the style sheets and texts gets one value per brand key:
"kavri" (this edition), "kavriLux" (its second model) and "lintervale"
(the other edition). Image tokens keep their own path in this edition; the
other edition's pictures carry the suffix RED before the extension.

Usage: tools/catalogue/make_colour_map.py [-o FILE]   (default: stdout)
"""

import argparse
import os
import sys
from xml.sax.saxutils import escape

# token: (kavri and kavriLux, lintervale)
COLOURS = [
    ("#COLMAP_A", "#00adbb", "#ff3b00"),
    ("#COLMAP_B", "#2c3d4c", "#ff3b00"),
    ("#COLMAP_C", "#00adbb", "#2c3d4c"),
    ("#COLMAP_D", "#e3f8f9", "#ffeddd"),
    ("#COLMAP_E", "#2c3d4c", "#752007"),
    ("#COLMAP_F", "#e3f8f9", "#efefef"),
    ("#COLMAP_G", "#00adbb", "#333333"),
    ("#COLMAP_H", "#00adbb", "#c9c9c9"),
    ("#COLMAP_I", "#00adbb", "#ff3c00"),
    ("#COLMAP_J", "#b0b0b0", "#b0b0b0"),
    ("#COLMAP_K", "#2d3e4d", "#333333"),
    ("#COLMAP_L", "#ffffff", "#ffffff"),
]

LAYOUT = [
    ("ICON_PADDING_LEFT", "80px", "95px"),
    ("ICON_PADDING_TOP", "5px", "0px"),
    ("TOUR_TEXT_PNG", "Images/Icons/Images/icon/Text.png", "Images/Icons/Images/icon/TextLrg.png"),
]

IMAGES = [
    "Images/tour/Images/tour/ubs-image.png",
    "Images/tour/Images/tour/dongle.png",
    "Images/tour/Images/tour/bluetooth-animation-placement.png",
    "Images/tour/PairingAnimationTrans.gif",
    "Images/tour/Images/tour/loading-animation.gif",
    "Images/tour/Images/tour/help.png",
    "Images/tour/Images/tour/arrow-right-blue.png",
    "Images/tour/Images/tour/bluetooth.png",
    "Images/tour/Images/tour/circle_check_blue.png",
    "Images/tour/Images/tour/circle_check_small_blue.png",
    "Images/tour/Images/tour/selction1.png",
    "Images/tour/Images/tour/selction.png",
    "Images/quickstart/Images/quickstart/quick-start-logo1.png",
    "Images/tour/Images/tour/tour-arrow-left.png",
    "Images/tour/Images/tour/tour-arrow-right.png",
    "Images/tour/Images/tour/tour-navigation-currentpage.png",
    "Images/tour/Images/tour/tour-notification.png",
    "Images/Icons/Images/icon/Translate.png",
    "Images/tour/Images/tour/tour-icon-image.png",
    "Images/Icons/Images/icon/TTS.png",
    "Images/tour/Images/tour/tour-icon-barcode.png",
    "Images/Icons/Images/icon/Text.png",
    "Images/Icons/Images/icon/SingleWord.png",
    "Images/Icons/Images/icon/Image.png",
    "Images/Icons/Images/icon/Numbers.png",
    "Images/Icons/Images/icon/Tables.png",
    "Images/Icons/Images/icon/Barcode.png",
    "Images/settings/Images/settings/settingst-quick-start-checkbox-V.png",
    "Images/settings/Images/settings/radio-checked.png",
    "Images/Icons/Images/icon/up_arrow_KAVRI.png",
    "Images/Icons/Images/icon/error_book_KAVRI.png",
    "Images/widget/Images/widget/logo-blue.png",
    "Images/widget/Images/widget/logo-disconnected.png",
    "Images/widget/Images/widget/drag-stripes.png",
    "Images/widget/Images/widget/battery-1.png",
    "Images/widget/Images/widget/battery-2.png",
    "Images/widget/Images/widget/battery-3.png",
    "Images/widget/Images/widget/battery-4.png",
    "Images/widget/Images/widget/battery-5.png",
    "Images/widget/Images/widget/battery-6.png",
    "Images/widget/Images/widget/charger.png",
    "Images/widget/Images/widget/settings.png",
    "Images/widget/Images/widget/settings-selected.png",
    "Images/widget/Images/widget/help.png",
    "Images/widget/Images/widget/help-activated.png",
    "Images/widget/Images/widget/first-page.png",
    "Images/widget/Images/widget/last-page.png",
    "Images/widget/Images/widget/prev-page.png",
    "Images/widget/Images/widget/next-page.png",
    "Images/widget/Images/widget/translation-arrow.png",
    "Images/widget/Images/widget/translation-arrow-selected.png",
    "Images/widget/Images/widget/new.png",
    "Images/widget/Images/widget/delete.png",
    "Images/widget/Images/widget/copy.png",
    "Images/widget/Images/widget/read-aloud.png",
    "Images/widget/Images/widget/lang-arrow.png",
    "Images/widget/Images/widget/lang-arrow-selected.png",
    "Images/widget/Images/widget/switch-otherapps.png",
    "Images/widget/Images/widget/switch-quovi.png",
    "Images/widget/Images/widget/switch-otherapps-disconnected.png",
    "Images/widget/Images/widget/switch-quovi-disconnected.png",
    "Images/widget/Images/widget/LTR/widget-normal-mode-LTR.png",
    "Images/widget/Images/widget/LTR/widget-normal-mode-disconnected-LTR.png",
    "Images/widget/Images/widget/widget-left-duble-arrow.png",
    "Images/widget/Images/widget/LTR/widget-mini-mode-LTR.png",
    "Images/widget/Images/widget/LTR/widget-mini-mode-clicked-LTR.png",
    "Images/widget/Images/widget/LTR/widget-mini-disconnected.png",
    "Images/widget/Images/widget/widget-right-duble-arrow.png",
    "Images/widget/Images/widget/error.png",
    "Images/widget/Images/widget/RTL/widget-normal-mode-RTL.png",
    "Images/widget/Images/widget/RTL/widget-normal-mode-disconnected-RTL.png",
    "Images/widget/Images/widget/RTL/widget-mini-mode-RTL.png",
    "Images/widget/Images/widget/RTL/widget-mini-mode-clicked-RTL.png",
    "Images/widget/Images/widget/RTL/widget-mini-disconnected.png",
    "Images/widget/Images/widget/RTL/switch-otherapps.png",
    "Images/widget/Images/widget/RTL/switch-quovi.png",
    "Images/widget/Images/widget/RTL/switch-otherapps-disconnected.png",
    "Images/widget/Images/widget/RTL/switch-quovi-disconnected.png",
    "Images/widget/Images/widget/translation-arrowRTL.png",
    "Images/widget/Images/widget/translation-arrow-selectedRTL.png",
    "Images/widget/Images/widget/tips-btn.png",
    "Images/widget/Images/widget/tips-arrow.png",
    "Images/widget/Images/widget/DIS-TIPS-DISCO.png",
    "Images/Splash/Images/Splash/loading-animation-qv.gif",
    "Images/Splash/Images/Splash/splash-bg-qv.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/Animation-pairing-blue-large.gif",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/Animation-pairing-blue.gif",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT active QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT btn hover QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT btn.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/close icon.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/continue btn QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/dongle btn hover QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/dongle btn.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/Quovi logo.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/loading-animation.gif",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/success QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/Troubleshoot QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/usb btn hover QV.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/usb btn.png",
    "Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/USB search QV.png",
    "Images/LanguageSelecton/Images/LanguageSelecton/close QV.png",
    "Images/LanguageSelecton/Images/LanguageSelecton/QV header logo.png",
    "Images/LanguageSelecton/Images/LanguageSelecton/V QV.png",
    "/Images/MessageForm/Images/MessageForm/QV_msg_icon.png",
]

# Listed a second time right after this entry, with the same values.
REPEATED_AFTER = "Images/settings/Images/settings/radio-checked.png"
REPEATED = "Images/settings/Images/settings/settingst-quick-start-checkbox-V.png"

LUX_SPLASH = "Images/Splash/Images/Splash/QVLux7-splashscreen-resize.png"
LUX_PICTURES = {
    "Images/Splash/Images/Splash/loading-animation-qv.gif": LUX_SPLASH,
    "Images/Splash/Images/Splash/splash-bg-qv.png": LUX_SPLASH,
    "Images/tour/PairingAnimationTrans.gif": "Images/tour/bluetooth-animation-placement.png",
}
# Its "kavri" and "lintervale" children carry the path as "value", not "color".
VALUE_ATTRIBUTE_TOKEN = "Images/tour/PairingAnimationTrans.gif"


def attr(name, value):
    return '%s="%s"' % (name, escape(value, {'"': "&quot;"}))


def entry(token, values, attribute="color"):
    kavri, lux, other = values
    return [
        "  <ColorMap %s>" % attr("value", token),
        "    <kavri %s/>" % attr(attribute, kavri),
        "    <kavriLux %s/>" % attr("color", lux),
        "    <lintervale %s/>" % attr(attribute, other),
        "  </ColorMap>",
    ]


def other_edition(path):
    stem, ext = os.path.splitext(path)
    return stem + "RED" + ext


def image_entry(token):
    values = (token, LUX_PICTURES.get(token, token), other_edition(token))
    if token == VALUE_ATTRIBUTE_TOKEN:
        return entry(token, values, attribute="value")
    return entry(token, values)


def build():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<ColorMaps>", "  <!-- Colours -->"]
    for token, ours, other in COLOURS:
        lines += entry(token, (ours, ours, other))
    lines.append("  <!-- Layout -->")
    for token, ours, other in LAYOUT:
        lines += entry(token, (ours, ours, other))
    lines.append("  <!-- Images -->")
    for token in IMAGES:
        lines += image_entry(token)
        if token == REPEATED_AFTER:
            lines += image_entry(REPEATED)
    lines.append("</ColorMaps>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", "--output", help="file to write (default: stdout)")
    args = parser.parse_args()
    text = build()
    if args.output:
        with open(args.output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
