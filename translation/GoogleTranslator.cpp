/*
 * Builds each job on the calling thread, where its constructor reads the settings, and leaves the
 * blocking requests to the pool's threads.
 */
#include "translation/GoogleTranslator.h"

#include "translation/TranslationResult.h"

#include <QThreadPool>

GoogleTranslator::GoogleTranslator(QObject *parent)
    : QObject(parent)
{
}

void GoogleTranslator::translateText(QSharedPointer<ProcessedImageData> item, const EngineLanguageMeta &source,
                                     const LanguageMeta &target)
{
    QThreadPool::globalInstance()->start(new TranslationResult(this, item, source, target));
}
