/*
 * Builds paste requests for tests, each around a newly created ProcessedImageData that no earlier
 * request shares.
 */
#include "PasteRequests.h"

DataReq scanRequest(ScanType type, const QString &text)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->setScanType(type);
    // A null text leaves the item's text unset, while an empty but non-null one is still set.
    if (!text.isNull())
        item->set_Text(&text);
    return DataReq(item, LanguageMeta(), false);
}

DataReq pictureRequest(int width, int height)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->setScanType(SCAN_IMAGE);
    // One byte per pixel: a 4 x 3 picture takes 12 bytes.
    const QByteArray pixels(width * height, char(0x40));
    item->set_ProcessedImage(&pixels, width, height);
    return DataReq(item, LanguageMeta(), false);
}
