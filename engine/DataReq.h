#pragma once

#include "engine/ProcessedImageData.h"
#include "settings/LangageCommon.h"

#include <QMetaType>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

// One request to deliver a scanned item: to type (or paste as a picture)
// into another application, or to read aloud. A value, copied into the
// queues of the workers that resolve it; copies share the item and each
// resolves and caches its text on its own. Used by one thread at a time.
class DataReq
{
public:
    DataReq() = default;
    // An image scan delivered without translation becomes a picture
    // request: the processed image on a white strip at least as wide as the
    // paste-image padding setting, at its left edge (its right edge for a
    // Hebrew scan). Every other request is a text request.
    DataReq(QSharedPointer<ProcessedImageData> item, const LanguageMeta &destLanguage, bool isTranslate);

    bool isImage() const { return !m_IsText; }
    // The item's processed text or, for a translation request, its
    // translation, waiting until that has arrived or failed. An empty
    // result is asked for again at the next call.
    QString getText();
    bool isNewPage() const { return hasScanType(SCAN_PAGE_BREAK); }
    bool isClick() const { return hasScanType(SCAN_CLICK); }
    bool isTable() const { return hasScanType(SCAN_TABLE); }
    const QPixmap *getPixMap() const { return &m_PixMap; }
    LanguageMeta getDestLanguage() const { return m_DestLanguage; }

private:
    bool hasScanType(ScanType type) const { return m_Item && m_Item->getScanType() == type; }
    void makePicture();

    QSharedPointer<ProcessedImageData> m_Item;
    QPixmap m_PixMap;
    bool m_IsTranslate = false;
    bool m_IsText = true;
    QString m_CachedText;
    LanguageMeta m_DestLanguage;
};

Q_DECLARE_METATYPE(DataReq)
