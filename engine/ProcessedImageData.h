#pragma once

#include "engine/ImageDataBase.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include <map>
#include <memory>

class SignalWaiter;

// One scanned item: a stroke of the pen over a line, a click of the pen or
// a page break, with its scan language and type, received and processed
// text, raw and processed images, scan-quality result and translations.
// Always shared through QSharedPointer<ProcessedImageData>. Made and filled
// on the GUI thread; translations are stored and read from any thread,
// guarded by the item's mutex, and threads wait for one on the item's
// per-language SignalWaiter.
class ProcessedImageData : public QObject
{
    Q_OBJECT
public:
    explicit ProcessedImageData(QObject *parent = nullptr);
    ~ProcessedImageData() override;

    quint32 getItemNumber() const { return m_ItemNumber; }
    EngineLanguageMeta getScanLanguage() const { return m_ScanLanguage; }
    void setScanLanguage(const EngineLanguageMeta &language) { m_ScanLanguage = language; }
    ScanType getScanType() const { return m_ScanType; }
    // A click also gets its raw text "[Mouse Click!]".
    void setScanType(ScanType type);
    enumValidationResultStatus get_ScanCorrection() const { return m_ScanCorrection; }
    void set_ScanCorrection(enumValidationResultStatus status) { m_ScanCorrection = status; }
    int get_RawImageH() const { return m_RawImageH; }
    int get_RawImageW() const { return m_RawImageW; }
    // 8-bit images over the item's own pixel copies, one byte per pixel, no
    // row padding; null images when absent.
    const QImage *get_RawImage() const { return &m_RawImage; }
    const QImage *get_ProcessedImage() const { return &m_ProcessedImage; }
    QString get_PlainText() const { return m_Text; }
    const QString &get_Text() const { return m_Text; }
    // The text as the engine sent it; "[Mouse Click!]" for a click.
    const QString &get_RawText() const { return m_RawText; }

    // Copy the pixels and build the image over the copy. Pixels too few for
    // width x height are refused with a log line and change nothing.
    void set_RawImage(const QByteArray *bytes, int height, int width);
    void set_ProcessedImage(const QByteArray *bytes, int width, int height);
    // Stores the received text and derives the processed text by scan type;
    // the processed text also counts as the translation into the scan
    // language. A null text is ignored.
    void set_Text(const QString *text);

    // The raw strip as transfer text: "jbig" and the percent-encoded base64
    // form of its JBIG85 file, written afresh through the temporary file
    // "HelpReq.data" in the user settings folder, which is removed after.
    // The empty text when the strip cannot be encoded.
    QString get_RawImageStr();

    // Stores a translation (unless isError), releases the threads waiting
    // for it and announces it, from the calling thread. item is this item's
    // own shared pointer.
    void setTranslation(QSharedPointer<ProcessedImageData> item, const LanguageMeta &lang, const QString *text,
                        bool isError);
    // The stored translation, or the empty text.
    QString getTranslationText(const LanguageMeta &lang) const;
    // Asks for the translation and blocks until it has arrived or failed:
    // the translation, or the empty text. Returns the empty text at once
    // when the item has no processed text.
    QString getTranslationTextBlocking(QSharedPointer<ProcessedImageData> item, const LanguageMeta &lang);

signals:
    void processedImageTranslationReady(QSharedPointer<ProcessedImageData> instance, LanguageMeta destLanguage,
                                        bool isError);

public slots:
    // Announces a stored translation at once; otherwise hands the item to
    // the program's translator, or fails at once when there is none.
    void retriveTranslation(QSharedPointer<ProcessedImageData> item, LanguageMeta lang);

private:
    // The waiter of a language id, made when missing; m_Mutex is held.
    SignalWaiter &waiterLocked(const QString &id);

    static int s_counter;

    const quint32 m_ItemNumber;
    mutable QMutex m_Mutex;
    EngineLanguageMeta m_ScanLanguage;
    ScanType m_ScanType = SCAN_TEXT;
    QString m_RawText;
    QString m_RawImageStr;
    qint64 m_RawImageLength = 0;
    qint32 m_RawImageH = 0;
    qint32 m_RawImageW = 0;
    std::unique_ptr<uchar[]> m_RawImageBytes;
    std::unique_ptr<uchar[]> m_ProcessedImageBytes;
    QImage m_RawImage;
    enumValidationResultStatus m_ScanCorrection = enumValidationResultStatus::OK;
    QString m_Text;
    QImage m_ProcessedImage;
    QMap<QString, QString> m_Translations;
    std::map<QString, std::unique_ptr<SignalWaiter>> m_Waiters;
};
