/*
 * Builds the strings for one paste request: clicks and page breaks return at once, while texts and
 * tables go on to tab replacement. The hyphen test then decides whether the scan separator
 * follows.
 */
#include "app/PasteTextRule.h"

namespace {

bool isLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    return QChar::isLetter(c);
}

// The code point before position end of text (a surrogate pair taken whole).
char32_t codePointBefore(const QString &text, int end)
{
    const QChar last = text.at(end - 1);
    if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(end - 2), last);
    return last.unicode();
}

} // namespace

QStringList pasteTypings(PasteKind kind, const QString &text, const separatorOption &scanSeparator,
                         const separatorOption &clickSeparator, const separatorOption &tableSeparator)
{
    switch (kind) {
    case PasteKind::Click:
        return {clickSeparator.value};
    case PasteKind::NewPage:
        return {QStringLiteral("\n")};
    case PasteKind::Text:
    case PasteKind::Table:
        break;
    }
    QString typed = text;
    typed.replace(QLatin1Char('\t'), tableSeparator.value);
    bool wordGoesOn = false;
    if (kind == PasteKind::Text) {
        // Trimming comes after the tab replacement, so a blank table separator at either end of
        // the text goes too.
        typed = typed.trimmed();
        const int size = typed.size();
        // With size >= 2 there is a character before the hyphen to read. "exam-" becomes "exam"
        // with no separator after it; "12-" keeps its hyphen and gets one.
        if (size >= 2 && typed.endsWith(QLatin1Char('-')) && isLetter(codePointBefore(typed, size - 1))) {
            typed.chop(1);
            wordGoesOn = true;
        }
    }
    QStringList typings{typed};
    if (!wordGoesOn && !scanSeparator.value.isEmpty())
        typings.append(scanSeparator.value);
    return typings;
}
