#pragma once

#include <QFlags>
#include <QMetaType>
#include <QtGlobal>

// Scan mode. Click and page break occur only on scanned items and are never
// a setting; stored values are kept unchanged even outside this range.
enum ScanType : qint32 {
    SCAN_TEXT = 0,
    SCAN_SINGLE_WORD = 1,
    SCAN_IMAGE = 2,
    SCAN_NUMBERS = 3,
    SCAN_TABLE = 4,
    SCAN_BARCODE = 5,
    SCAN_CLICK = 6,
    SCAN_PAGE_BREAK = 7,
};

// The hand that holds the scanner.
enum HandSide : qint32 {
    HAND_RIGHT = 102,
    HAND_LEFT = 103,
};

// The screen side to which the mini window docks.
enum WidgetSide : qint32 {
    WIDGET_SIDE_LEFT = 0,
    WIDGET_SIDE_RIGHT = 1,
};

// Online features currently available; all five are set while the internet
// is reachable.
enum Feature {
    FEATURE_TTS_TEXT = 0x02,
    FEATURE_TTS_TRANSLATION = 0x04,
    FEATURE_TRANSLATION = 0x08,
    FEATURE_ONLINE_SERVICES = 0x10,
    FEATURE_INTERNET = 0x20,
};
Q_DECLARE_FLAGS(Features, Feature)
Q_DECLARE_OPERATORS_FOR_FLAGS(Features)

Q_DECLARE_METATYPE(ScanType)
Q_DECLARE_METATYPE(HandSide)
Q_DECLARE_METATYPE(WidgetSide)
Q_DECLARE_METATYPE(Features)
