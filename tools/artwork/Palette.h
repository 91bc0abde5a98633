#pragma once

#include <QColor>

// The edition's colours, named after their tokens in the colour map
// (":/ColorMapper.xml", brand key "kavri"), plus the few neutral shades the
// artwork adds. Pictures use only these, so they match the style sheets.
namespace Palette {
inline QColor teal() { return QColor(0x00, 0xad, 0xbb); }      // #COLMAP_A
inline QColor slate() { return QColor(0x2c, 0x3d, 0x4c); }     // #COLMAP_B
inline QColor paleTeal() { return QColor(0xe3, 0xf8, 0xf9); }  // #COLMAP_D
inline QColor ink() { return QColor(0x2d, 0x3e, 0x4d); }       // #COLMAP_K
inline QColor grey() { return QColor(0xb0, 0xb0, 0xb0); }      // #COLMAP_J
inline QColor white() { return QColor(0xff, 0xff, 0xff); }     // #COLMAP_L
inline QColor otherEdition() { return QColor(0xff, 0x3b, 0x00); } // "lintervale" #COLMAP_A

inline QColor balloonFill() { return QColor(247, 248, 248); }  // the balloon's own fill
inline QColor hairline() { return QColor(0xd3, 0xdb, 0xdf); }
inline QColor paper() { return QColor(0xf4, 0xf7, 0xf8); }
inline QColor darkTeal() { return QColor(0x00, 0x8c, 0x98); }
} // namespace Palette
