#pragma once

#include "settings/LangageCommon.h"

#include <QSharedPointer>

class ProcessedImageData;

// Translates the processed text of a scanned item. The program has one,
// reached through ProgramObjects::getTranslator().
class ItemTranslator
{
public:
    virtual ~ItemTranslator() = default;

    // Starts translating the item's processed text from the scan language
    // into the target language and returns without waiting; the work ends
    // by calling ProcessedImageData::setTranslation on the item, with
    // isError set when no translation could be made. Called from any thread.
    virtual void translateText(QSharedPointer<ProcessedImageData> item, const EngineLanguageMeta &from,
                               const LanguageMeta &to) = 0;
};
