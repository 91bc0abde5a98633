/*
 * Holds one scanned item, derives its processed text from the received text, and stores its
 * translations by language id. A request either announces a stored translation or goes to the
 * translator, whose answer returns through setTranslation; that call stores the text, signals the
 * language's waiter and emits the ready signal. The mutex guards the translation and waiter maps,
 * and is released before signals are emitted or a thread waits. Scan type and scan language must
 * be set before set_Text, which uses both.
 */
#include "engine/ProcessedImageData.h"

#include "engine/DataChannelLog.h"
#include "engine/ItemTranslator.h"
#include "jbig85/LVProcess.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"
#include "settings/SignalWaiter.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <cstring>

namespace {

// Copies the pixels and builds the image over the copy, replacing the image
// before the copy it viewed is freed. False, changing nothing, when the
// pixels cannot fill width x height.
bool copyImage(const QByteArray &bytes, int width, int height, std::unique_ptr<uchar[]> &copy, QImage &image)
{
    // The product is computed in 64 bits so that large sizes cannot overflow. A 100 x 20 image
    // needs 2000 bytes; surplus bytes are accepted.
    if (width < 0 || height < 0 || bytes.size() < qint64(width) * height)
        return false;
    std::unique_ptr<uchar[]> fresh(new uchar[size_t(qMax(1, bytes.size()))]);
    std::memcpy(fresh.get(), bytes.constData(), size_t(bytes.size()));
    // This QImage constructor does not copy the pixels, so the buffer must outlive the image. A
    // zero width or height is accepted and gives a null image.
    image = width > 0 && height > 0 ? QImage(fresh.get(), width, height, width, QImage::Format_Indexed8) : QImage();
    copy = std::move(fresh);
    return true;
}

// Three parts are taken as a word between its neighbours: "the red fox" gives "red". Empty parts
// count, so " red " also splits into three and gives "red". Otherwise the longest part wins, the
// first one on a tie.
QString singleWord(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() == 3)
        return parts.at(1);
    QString longest;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.size() > longest.size())
            longest = trimmed;
    }
    return longest;
}

// Removes characters without replacing them, so "12a 3-4" becomes "12 34".
QString digitsAndSpaces(QString text)
{
    static const QRegularExpression others(QStringLiteral("[^0-9 ]"));
    return text.remove(others);
}

} // namespace

int ProcessedImageData::s_counter = 0;

ProcessedImageData::ProcessedImageData(QObject *parent)
    : QObject(parent)
    , m_ItemNumber(quint32(s_counter++))
{
}

ProcessedImageData::~ProcessedImageData()
{
    qCDebug(lcDataChannel) << "ProcessedImageData deleted";
}

void ProcessedImageData::setScanType(ScanType type)
{
    // Only the raw text is filled for a click; the processed text is left as it is.
    m_ScanType = type;
    if (type == SCAN_CLICK)
        m_RawText = QStringLiteral("[Mouse Click!]");
}

// Height comes before width here, while set_ProcessedImage takes width first; swapped arguments
// would still compile.
void ProcessedImageData::set_RawImage(const QByteArray *bytes, int height, int width)
{
    if (!bytes)
        return;
    qCDebug(lcDataChannel) << "ImageSize: " << bytes->size() << "Image height: " << height << "Image width: " << width;
    if (!copyImage(*bytes, width, height, m_RawImageBytes, m_RawImage)) {
        qCWarning(lcDataChannel) << "refused a raw image of" << bytes->size() << "bytes for" << width << "x" << height;
        return;
    }
    m_RawImageLength = bytes->size();
    m_RawImageH = height;
    m_RawImageW = width;
}

void ProcessedImageData::set_ProcessedImage(const QByteArray *bytes, int width, int height)
{
    if (bytes && !copyImage(*bytes, width, height, m_ProcessedImageBytes, m_ProcessedImage))
        qCWarning(lcDataChannel) << "refused a processed image of" << bytes->size() << "bytes for" << width << "x" << height;
}

void ProcessedImageData::set_Text(const QString *text)
{
    if (!text)
        return;
    m_RawText = *text;
    if (m_ScanType == SCAN_SINGLE_WORD)
        m_Text = singleWord(m_RawText).trimmed();
    else if (m_ScanType == SCAN_NUMBERS)
        m_Text = digitsAndSpaces(m_RawText).trimmed();
    else
        m_Text = m_RawText.trimmed();

    QMutexLocker lock(&m_Mutex);
    // An entry already stored for the scan language is kept, so a second set_Text changes the
    // processed text but not this translation.
    if (!m_Translations.contains(m_ScanLanguage.id))
        m_Translations.insert(m_ScanLanguage.id, m_Text);
    waiterLocked(m_ScanLanguage.id).signal();
}

QString ProcessedImageData::get_RawImageStr()
{
    // The file name is fixed, so calls must not overlap, even for different items.
    const QString path = GlobalSettings::s_UserSettingsPath + QStringLiteral("HelpReq.data");
    QByteArray nativePath = QFile::encodeName(path);
    QFile file(path);
    // A failed encoding may leave a partial file behind: it is no strip.
    if (JBig85Compress(m_RawImageW, m_RawImageH, m_RawImageBytes.get(), nativePath.data()) != 0) {
        file.remove();
        m_RawImageStr.clear();
        return m_RawImageStr;
    }
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray base64 = file.readAll().toBase64();
        // Percent-encoding is needed because base64 may contain "+", "/" and "=".
        m_RawImageStr = QStringLiteral("jbig") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(base64)));
        file.close();
    }
    file.remove();
    return m_RawImageStr;
}

void ProcessedImageData::setTranslation(QSharedPointer<ProcessedImageData> item, const LanguageMeta &lang,
                                        const QString *text, bool isError)
{
    {
        QMutexLocker lock(&m_Mutex);
        if (!isError && text)
            m_Translations.insert(lang.id, *text);
        // Signalled on failure too; otherwise a thread in getTranslationTextBlocking would wait
        // on.
        waiterLocked(lang.id).signal();
    }
    // Emitted after the lock is released, because receivers may call getTranslationText, which
    // takes the same non-recursive mutex.
    emit processedImageTranslationReady(item, lang, isError);
}

void ProcessedImageData::retriveTranslation(QSharedPointer<ProcessedImageData> item, LanguageMeta lang)
{
    bool stored = false;
    {
        QMutexLocker lock(&m_Mutex);
        waiterLocked(lang.id);
        stored = m_Translations.contains(lang.id);
    }
    if (stored) {
        emit processedImageTranslationReady(item, lang, false);
        return;
    }
    // Called without the mutex, so a translator may answer at once.
    if (ItemTranslator *translator = ProgramObjects::getTranslator())
        translator->translateText(item, m_ScanLanguage, lang);
    else
        setTranslation(item, lang, nullptr, true);
}

QString ProcessedImageData::getTranslationText(const LanguageMeta &lang) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Translations.value(lang.id);
}

QString ProcessedImageData::getTranslationTextBlocking(QSharedPointer<ProcessedImageData> item, const LanguageMeta &lang)
{
    if (m_Text.isEmpty())
        return QString();
    // For a stored translation this gives no new signal; the wait below then relies on the one
    // given when the text was stored.
    retriveTranslation(item, lang);
    SignalWaiter *waiter = nullptr;
    {
        QMutexLocker lock(&m_Mutex);
        waiter = &waiterLocked(lang.id);
    }
    // Waiting happens outside the mutex, since setTranslation needs it to store the text and
    // signal.
    waiter->waitForSignal();
    return getTranslationText(lang);
}

SignalWaiter &ProcessedImageData::waiterLocked(const QString &id)
{
    // The map owns each waiter through a pointer and entries are not erased, so the returned
    // reference stays valid after the mutex is released.
    std::unique_ptr<SignalWaiter> &waiter = m_Waiters[id];
    if (!waiter)
        waiter = std::make_unique<SignalWaiter>(false);
    return *waiter;
}
