#pragma once

#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"

#include <QSharedPointer>
#include <QString>

class GlobalSettings;
class MiniMasterForm;

// A history of scanned items wired to a mini window controller and the
// settings object by signature, as the application object wires them.
class MiniWindowHistory
{
public:
    MiniWindowHistory(MiniMasterForm *controller, GlobalSettings *settings);

    OcrEngineIterator &iterator() { return m_iterator; }
    // A scanned item announced to the history, as the engine link does.
    QSharedPointer<ProcessedImageData> scan(const QString &text, ScanType type = SCAN_TEXT);
    QSharedPointer<ProcessedImageData> scan(const QString &text, ScanType type, const EngineLanguageMeta &language);

private:
    OcrEngineIterator m_iterator;
    EngineLanguageMeta m_language;
};
