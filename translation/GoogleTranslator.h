#pragma once

#include "engine/ItemTranslator.h"

#include <QObject>

// Translates scanned items through the maker's translation gateway: one
// TranslationResult job per item and language on the global thread pool.
// Holds no state of its own.
class GoogleTranslator : public QObject, public ItemTranslator
{
    Q_OBJECT

public:
    explicit GoogleTranslator(QObject *parent = nullptr);

    // Starts the job and returns at once; any thread.
    void translateText(QSharedPointer<ProcessedImageData> item, const EngineLanguageMeta &source,
                       const LanguageMeta &target) override;
};
