#pragma once

#include "engine/ItemTranslator.h"

#include <QMutex>
#include <QStringList>

// Records every translation asked for, as "item N: from -> to" lines, and
// answers none; the test stores the result through setTranslation. Safe to
// call from any thread.
class RecordingItemTranslator : public ItemTranslator
{
public:
    void translateText(QSharedPointer<ProcessedImageData> item, const EngineLanguageMeta &from,
                       const LanguageMeta &to) override;

    QStringList calls() const;

private:
    mutable QMutex m_Mutex;
    QStringList m_Calls;
};
