#pragma once

#include <QString>

// The style texts of the side forms that depend on the application's layout
// direction; each is one line, set by the side form's setLayoutStyle.
namespace SideFormStyles {

// The strip docked on the left (pictures of the "LTR/" folder), in every
// language.
QString leftStrip();
// The strip docked on the right (pictures of the "RTL/" folder).
QString rightStrip();
// The end of the text or translation block with the picture of a side,
// "LTR" (the teal edge on the right, for the left form) or "RTL" (on the
// left, for the right form), stretched over the block end so the edge
// stands at the block's outer side in every language.
QString blockEnd(const QString &side);
// The text panel switch with the pictures of a picture folder: "" for the
// left form, "RTL/" for the right one.
QString panelSwitch(const QString &pictureFolder);
// The right form's translation switch with the plain arrow, for a right-to-
// left application.
QString plainTranslationArrow();
// The right form's translation switch with the mirrored arrow, for a
// left-to-right application.
QString mirroredTranslationArrow();

} // namespace SideFormStyles
