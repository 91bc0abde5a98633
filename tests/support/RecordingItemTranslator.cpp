/*
 * Formats each request as one text line under the mutex that the reader also takes, and leaves the
 * item itself without a result.
 */
#include "support/RecordingItemTranslator.h"

#include "engine/ProcessedImageData.h"

void RecordingItemTranslator::translateText(QSharedPointer<ProcessedImageData> item, const EngineLanguageMeta &from,
                                            const LanguageMeta &to)
{
    QMutexLocker lock(&m_Mutex);
    m_Calls.append(QStringLiteral("item %1: %2 -> %3").arg(item->getItemNumber()).arg(from.id, to.id));
}

QStringList RecordingItemTranslator::calls() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Calls;
}
