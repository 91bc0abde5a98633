/*
 * Builds the Qt style sheet texts of the docked side forms as plain strings and keeps no state
 * between calls. The strips and the panel switch are put together from picture rules, one for each
 * widget state, that share one layout text; the block end and the translation switches are mostly
 * literals. Where two rules match a widget with equal weight, Qt lets the later one win, so the
 * order of the rules within a text matters.
 */
#include "miniwindow/SideFormStyles.h"

namespace {

// Ends in a slash, so a picture name is appended as it is and may carry its own subfolder, as
// "LTR/widget-mini-mode-LTR.png" does.
const QString kWidgetFolder = QStringLiteral(":/Images/widget/Images/widget/");

// The layout goes in as ready declarations, each with its semicolon. Selector "A", picture "b.png"
// and layout "border:none;" give
// "A{background-image:url(:/Images/widget/Images/widget/b.png);border:none;}".
QString pictureRule(const QString &selector, const QString &picture, const QString &layout)
{
    return selector + QStringLiteral("{background-image:url(") + kWidgetFolder + picture + QStringLiteral(");")
        + layout + QStringLiteral("}");
}

// The hover and the error rule weigh the same, so the error rule stands last: a strip in error
// keeps its disconnected picture under the mouse. A change of the "error" property shows after the
// widget is polished again.
QString strip(const QString &position, const QString &normal, const QString &hover, const QString &error)
{
    const QString layout = QStringLiteral("background-repeat: no-repeat;background-position: ") + position
        + QStringLiteral(" center;border:none;");
    return pictureRule(QStringLiteral("QFrame#frameSmall"), normal, layout)
        + pictureRule(QStringLiteral("QFrame#frameSmall::hover"), hover, layout)
        + pictureRule(QStringLiteral("QFrame#frameSmall[error=\"true\"]"), error, layout);
}

} // namespace

namespace SideFormStyles {

QString leftStrip()
{
    // The pictures go in the order normal, hover, error; swapping two of them still compiles.
    return strip(QStringLiteral("left"), QStringLiteral("LTR/widget-mini-mode-LTR.png"),
                 QStringLiteral("LTR/widget-mini-mode-clicked-LTR.png"),
                 QStringLiteral("LTR/widget-mini-disconnected.png"));
}

QString rightStrip()
{
    return strip(QStringLiteral("right"), QStringLiteral("RTL/widget-mini-mode-RTL.png"),
                 QStringLiteral("RTL/widget-mini-mode-clicked-RTL.png"),
                 QStringLiteral("RTL/widget-mini-disconnected-flip.png"));
}

QString blockEnd(const QString &side)
{
    // arg() fills both %1 marks at once: "LTR" gives "content/LTR/content-background-end-LTR.png".
    // With four slice widths of 0 the whole picture counts as the centre and is stretched.
    return QStringLiteral("QFrame#endOCRFrameTriangle{background-image:none;border:none;border-image:url("
                          ":/Images/content/Images/content/%1/content-background-end-%1.png) 0 0 0 0 stretch stretch;}")
        .arg(side);
}

QString panelSwitch(const QString &pictureFolder)
{
    const QString layout =
        QStringLiteral("background-repeat:no-repeat;background-position: bottom center;border:none;");
    // The plain error rule outweighs neither hover nor checked, so the fourth rule names checked
    // and error together. It is the more specific one and gives a checked switch in error its own
    // picture.
    return pictureRule(QStringLiteral("QPushButton#pbOpenHideOcrAndTrans"),
                       pictureFolder + QStringLiteral("switch-otherapps.png"), layout)
        + pictureRule(QStringLiteral("QPushButton:checked#pbOpenHideOcrAndTrans"),
                      pictureFolder + QStringLiteral("switch-quovi.png"), layout)
        + pictureRule(QStringLiteral("QPushButton#pbOpenHideOcrAndTrans[error='true']"),
                      pictureFolder + QStringLiteral("switch-otherapps-disconnected.png"), layout)
        + pictureRule(QStringLiteral("QPushButton:checked#pbOpenHideOcrAndTrans[error='true']"),
                      pictureFolder + QStringLiteral("switch-quovi-disconnected.png"), layout);
}

// The arrow stands at the left edge, and its room there is no text's: a
// painter laying out right to left puts the text at the right, any other
// painter at the left.
QString plainTranslationArrow()
{
    // Left open on purpose of the joins below: the colours that follow bring the closing brace.
    const QString face = QStringLiteral(
        "{background-image:url(:/Images/content/Images/content/content-left-arrow.png);"
        "background-repeat:no-repeat;background-position: left center;background-origin:border;"
        "text-align:left;padding-left:14px;padding-right:10px;border:none;");
    const QString marked = QStringLiteral("background-color:#e3f8f9;color:#2c3d4c;}");
    // The pressed rule sets colours alone; picture and padding still come from the other rules
    // that match a pressed button.
    return QStringLiteral("QPushButton") + face + QStringLiteral("background-color:#fff;}") + QStringLiteral("::hover")
        + face + marked + QStringLiteral(":checked") + face + marked + QStringLiteral(":checked:hover") + face + marked
        + QStringLiteral(":pressed{") + marked;
}

QString mirroredTranslationArrow()
{
    // The last rule changes just colour and picture and takes its layout from the first. It ties
    // with hover and checked in weight and wins by its place, so a disabled button shows no arrow
    // even while checked.
    return QStringLiteral(
        "QPushButton#pbShowTranslation{background-image:url(:/Images/widget/Images/widget/translation-arrowRTL.png);"
        "background-repeat:no-repeat;background-position: left center;text-align:right;padding-left:10px;"
        "border:none;background-color:rgba(255, 255, 255, 0);color:#COLMAP_A;font-size:13px;}"
        "QPushButton#pbShowTranslation::hover{background-image:url(:/Images/widget/Images/widget/"
        "translation-arrow-selectedRTL.png);background-repeat:no-repeat;background-position: left center;"
        "text-align:right;padding-left:10px;border:none;background-color:rgba(255, 255, 255, 0);color:#COLMAP_E;}"
        "QPushButton#pbShowTranslation:checked{background-image:url(:/Images/widget/Images/widget/"
        "translation-arrow-selectedRTL.png);background-repeat:no-repeat;background-position: left center;"
        "text-align:right;padding-left:10px;border:none;background-color:rgba(255, 255, 255, 0);color:#COLMAP_E;}"
        "QPushButton#pbShowTranslation[enabled='false']{color:#c2cbd3;background-image:url();}");
}

} // namespace SideFormStyles
