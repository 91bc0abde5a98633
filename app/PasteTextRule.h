#pragma once

#include "settings/separatorOption.h"

#include <QString>
#include <QStringList>

// What one paste request is, as far as typing it goes.
enum class PasteKind
{
    Text,    // a scanned text
    Table,   // a table scan: cells separated by tabs
    Click,   // a click of the pen
    NewPage, // a page break
};

// The texts to type for one request, in order, each typed on its own.
// A text has every tab replaced by the table separator; a table keeps its
// blanks, any other text is trimmed, and one that ends in a letter and a
// hyphen loses the hyphen because the word goes on in the next scan. After
// a text comes the scan separator, unless the word goes on or the separator
// inserts nothing. A click types the click separator (also when it inserts
// nothing, which still brings the destination forward); a page break types
// a line break.
QStringList pasteTypings(PasteKind kind, const QString &text, const separatorOption &scanSeparator,
                         const separatorOption &clickSeparator, const separatorOption &tableSeparator);
