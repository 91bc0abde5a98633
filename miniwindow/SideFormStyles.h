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
