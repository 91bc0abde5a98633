/*
 * Decides at construction whether a scan goes out as a picture or as text; the picture is drawn at
 * once, while the text is fetched by getText() and kept once it is not empty.
 */
#include "engine/DataReq.h"

#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QPainter>

DataReq::DataReq(QSharedPointer<ProcessedImageData> item, const LanguageMeta &destLanguage, bool isTranslate)
    : m_Item(item)
    , m_IsTranslate(isTranslate)
    , m_DestLanguage(destLanguage)
{
    if (m_Item && m_Item->getScanType() == SCAN_IMAGE && !isTranslate)
        makePicture();
}

void DataReq::makePicture()
{
    // Set before the null check, so a scan without a usable image stays a picture request, with a
    // null pixmap.
    m_IsText = false;
    const int padding = ProgramObjects::getSettings()->getPasteImagePadding();
    const QPixmap source = QPixmap::fromImage(*m_Item->get_ProcessedImage());
    if (source.isNull())
        return;
    m_PixMap = QPixmap(qMax(padding, source.width()), source.height());
    m_PixMap.fill(Qt::white);
    const bool rightToLeft = m_Item->getScanLanguage().name == QLatin1String("APP_ENGINE_LNG_HEBREW");
    QPainter painter(&m_PixMap);
    // With padding 400 and a source 150 wide, a Hebrew scan is drawn at x = 250, others at 0.
    painter.drawPixmap(rightToLeft ? m_PixMap.width() - source.width() : 0, 0, source);
}

QString DataReq::getText()
{
    if (!m_CachedText.isEmpty() || !m_Item)
        return m_CachedText;
    m_CachedText = m_IsTranslate ? m_Item->getTranslationTextBlocking(m_Item, m_DestLanguage) : m_Item->get_Text();
    return m_CachedText;
}
