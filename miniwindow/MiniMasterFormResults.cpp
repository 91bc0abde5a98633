// The mini window's results view: a new or moved history item on screen
// (its text beside the previous one, or its picture), its translation, the
// counter and arrows, browsing and deleting the history, and copying and
// pasting items.

#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/MiniWindowLog.h"
#include "preferences/CheckSettingsDialog.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"
#include "widgets/QResizePB.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// The literal arrives here as a variable, so each caller marks it with QT_TRANSLATE_NOOP for the
// translation tools to find.
QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Places 1 and 2 take the direction and text of the previous item in grey, 3 and 4 those of the
// current item in black, and 5 an optional lead before both. The texts must be HTML-escaped
// beforehand.
const QString kTextDocument = QStringLiteral(
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">p, li { white-space: pre-wrap; "
    "}</style></head><body style=\" font-family:'Merriweather'; font-size:15px; font-weight:400; "
    "font-style:normal;\">%5<p dir=\"%1\" style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:23px;\"><span style=\" "
    "color:#767676;\">%2</span></p><p dir=\"%3\" style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:23px;\"><span style=\" "
    "color:#000000;\">%4</span></p></body></html>");
// Keeps a lone item's text on the second line.
const QString kLoneItemLead = QStringLiteral("<div>&nbsp;</div>");
// Place 1 is the direction and place 2 the escaped text. Both are filled by one arg call, so a %1
// inside the translation is not taken for a place.
const QString kTranslationDocument = QStringLiteral("<p dir=\"%1\" style='line-height:23px;'>%2</p>");

// A text reads in the direction of its first letter that has one (a
// Hebrew line scanned with another OCR language is still Hebrew); a text
// without such a letter, in its language's direction.
QString directionOf(const QString &text, const QString &shortName)
{
    // Digits, spaces and punctuation have none of these three directions, so a text such as
    // "12:30" counts as having no letter to go by.
    const bool hasStrongLetter = std::any_of(text.cbegin(), text.cend(), [](QChar letter) {
        const QChar::Direction direction = letter.direction();
        return direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
    });
    // "12 abc" reads left to right even for an item scanned as Hebrew, while a bare "12" from the
    // same item falls back to the language and reads right to left.
    const bool rightToLeft = hasStrongLetter ? text.isRightToLeft()
                                             : QLocale(shortName).textDirection() == Qt::RightToLeft;
    return rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

QString stripTags(QString html)
{
    // Static, so the expression is compiled once and not on each call.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.remove(tag);
}

// The inverse of QString::toHtmlEscaped.
QString unescapeHtml(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to come last: "&amp;lt;" stands for the literal "&lt;", and replacing it
    // first would let the "&lt;" step turn the result into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// One paragraph of the text view; setOCRText gathers at most two, the previous item and the
// current one.
struct ShownText
{
    QString text; // HTML-escaped
    QString direction;
};

// What the text view shows for an item; false for a page break.
bool shownTextOf(const ProcessedImageData &item, QString *text)
{
    switch (item.getScanType()) {
    case SCAN_IMAGE: *text = trObject(QT_TRANSLATE_NOOP("QObject", "[Image!]")); return true;
    case SCAN_CLICK: *text = trObject(QT_TRANSLATE_NOOP("QObject", "[Click!]")); return true;
    // The text is left unwritten here, so the caller's string stays empty.
    case SCAN_PAGE_BREAK: return false;
    default: break;
    }
    *text = item.get_Text().trimmed().isEmpty() ? trObject(QT_TRANSLATE_NOOP("QObject", "[Empty Scan]"))
                                                 : item.get_PlainText();
    return true;
}

// On the first start the third item shown offers the scanning-settings
// check, once per run.
void offerSettingsCheck(int idx)
{
    static bool isShown = false;
    QApp *app = QApp::getInstance();
    // The index counts from zero, so 2 is the third item. The application pointer is tested before
    // the settings are asked for.
    if (idx != 2 || isShown || !app || !QApp::getSettings()->getIsFirstStart())
        return;
    app->getCheckSettingsDialog()->showCheckSettingsDialog();
    isShown = true;
}

} // namespace

// Asks for the item at idx through a signal whose receiver writes into the local pointer, so it
// must be answered directly, not queued. Without an item, the current item, the alert and the
// translation label are reset, and callers only have to return on null.
QSharedPointer<ProcessedImageData> MiniMasterForm::moveToResult(int idx)
{
    QSharedPointer<ProcessedImageData> item;
    emit moveToNewResultAtIndex(idx, &item);
    if (!item) {
        m_currentData.reset();
        setAlert();
        m_uiRef->lblTranslationText->clear();
    }
    return item;
}

void MiniMasterForm::handleNewResultAtIndex(int idx)
{
    const QSharedPointer<ProcessedImageData> item = moveToResult(idx);
    if (!item)
        return;
    // Announced before the item is shown, so listeners hear of it before any reading, pasting or
    // translation request for it goes out.
    emit processingNewItem(item->getScanType(), item->getScanLanguage(), deliveryLanguage(item),
                           m_isTranslationActive, m_isTtsActive);
    setProcessedImageData(item, true, true);
}

// Browsing takes the same way as a new result but is not read aloud; it can still paste, as the
// last argument shows.
void MiniMasterForm::handleMoveResultAtIndex(int idx)
{
    const QSharedPointer<ProcessedImageData> item = moveToResult(idx);
    if (item)
        setProcessedImageData(item, false, true);
}

// The language an item is delivered in: the translation target while
// translation is on, otherwise its own scan language.
LanguageMeta MiniMasterForm::deliveryLanguage(const QSharedPointer<ProcessedImageData> &item) const
{
    if (m_isTranslationActive)
        return QApp::getSettings()->getTranslateTo();
    // The scan language is an engine language and has to be converted to the type the translation
    // target has.
    return item->getScanLanguage().toLanguageMeta();
}

QString MiniMasterForm::targetOfStatistics() const
{
    return m_isOCRControlsVisable ? QStringLiteral("internal") : QStringLiteral("external");
}

// Shows an item and then starts what follows from it, in this order: reading aloud, pasting,
// asking for a translation. A null item only hides the balloon and updates the navigation.
void MiniMasterForm::setProcessedImageData(QSharedPointer<ProcessedImageData> pimage, bool isNeedToSay,
                                           bool isPasteEnabled)
{
    MiniUiRef &ui = *m_uiRef;
    hideBalloon();
    if (pimage) {
        int index = -1;
        // The index is filled in by the receiver during emit; if it stays -1, setOCRText finds no
        // index to show and leaves the view empty.
        emit getCurrentIndex(index);
        // Cleared at once, so the previous item's translation does not stand beside the new item
        // while its own is awaited.
        ui.lblTranslationText->clear();
        // Must come before the steps below, since reading and pasting work on m_currentData and a
        // translation is accepted only for that item.
        setCurrentData(pimage);
        const ScanType type = pimage->getScanType();
        if (type == SCAN_IMAGE) {
            // An image without pixels gives a null pixmap, which is passed on unscaled because Qt
            // warns when asked to scale one.
            const QPixmap picture = QPixmap::fromImage(*pimage->get_ProcessedImage());
            ui.lblOCRText->setPixmap(picture.isNull() ? picture
                                                      : picture.scaled(ui.lblOCRText->size(), Qt::KeepAspectRatio,
                                                                       Qt::FastTransformation));
            ui.lblOCRText->show();
            sendScanStatistics(QStringLiteral("scan"), Statistics::ScanTypeEnumToString(type), targetOfStatistics(),
                               false, false, false);
        } else {
            // The picture label is hidden again, as the item before may have been an image.
            ui.lblOCRText->hide();
            setOCRText(index);
        }
        if (isNeedToSay && (m_isTtsActive || m_isTranslationTtsActive))
            sayOutLoad(m_currentData, m_isTranslationTtsActive);
        // Automatic pasting happens only while the OCR controls are collapsed; false marks it as
        // not asked for by the user.
        if (isPasteEnabled && getIsOCRControlsCollapsed())
            pasteOCR(false);
        // Clicks, images and page breaks hold no scanned text to translate. The answer comes back
        // through getTranslatedText.
        if (m_isTranslationActive && type != SCAN_CLICK && type != SCAN_IMAGE && type != SCAN_PAGE_BREAK)
            emit reqTranslationForCurrent();
    }
    m_navigation.itemShown();
}

// Every item re-arms the alert, so each poor scan beeps and shows its
// advice even when the one before it raised the alert already.
void MiniMasterForm::setCurrentData(QSharedPointer<ProcessedImageData> currentData)
{
    m_currentData = currentData;
    m_help.newItemShown();
}

// Builds the view from the items at idx - 1 and idx, then decides whether the current one is
// announced as new text. Every call starts from an empty view, so nothing of an earlier item
// remains.
void MiniMasterForm::setOCRText(int idx)
{
    QTextEdit *view = m_uiRef->txtOCRText;
    view->clear();
    QList<ShownText> shown;
    QSharedPointer<ProcessedImageData> current;
    // For idx 0 the loop meets -1 and 0, and only 0 is used, so the first item stands alone.
    for (int i = idx - 1; i <= idx; ++i) {
        if (i < 0)
            continue;
        QSharedPointer<ProcessedImageData> item;
        emit getOcrTextAt(i, &item);
        if (!item)
            continue;
        // Noted before the page-break test, so a page break is remembered as current too.
        if (i == idx)
            current = item;
        QString text;
        if (!shownTextOf(*item, &text)) {
            // A page break starts a new page: nothing before it is shown.
            if (shown.isEmpty())
                continue;
            // Reached when the current item is the page break: the previous text is dropped, and
            // the empty string added below leaves one blank paragraph.
            shown.clear();
        }
        // The direction is taken from the raw text, because the letters of an escape such as
        // "&lt;" would count as left-to-right letters.
        shown.append({text.toHtmlEscaped(), directionOf(text, item->getScanLanguage().shortName)});
    }

    // All places are filled by one arg call, so a scanned "%2" stays as it is; chained calls would
    // replace it with the next value.
    if (shown.size() == 2)
        view->setHtml(kTextDocument.arg(shown[0].direction, shown[0].text, shown[1].direction, shown[1].text,
                                        QString()));
    else if (shown.size() == 1)
        view->setHtml(kTextDocument.arg(shown[0].direction, QString(), shown[0].direction, shown[0].text,
                                        kLoneItemLead));

    bool translationOn = false;
    QApp::getSettings()->getTranslationActivation(translationOn);
    // An item with the same text as the one before it is shown but not announced.
    const bool distinct = shown.size() != 2 || shown[0].text != shown[1].text;
    // While translation is on, the announcement is left to getTranslatedText, which makes it when
    // the translated text arrives.
    if (current && !shown.isEmpty() && !translationOn && distinct) {
        const int number = int(current->getItemNumber());
        // A number already in the list is not announced again. Item 7 is announced at first and
        // listed; shown once more it is taken out here, put back below, and stays silent.
        if (m_announcedItems.contains(number))
            m_announcedItems.removeOne(number);
        else
            emit newOCRText();
    }
    // Added even when nothing was announced, so an item first shown with translation on is not
    // announced when translation is switched off.
    if (current)
        m_announcedItems.append(int(current->getItemNumber()));
    // The current item stands last, so in a long text it is the end that has to be visible.
    scrollTextViewDown();
    offerSettingsCheck(idx);
}


void MiniMasterForm::getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *translatedText,
                                       LanguageMeta language, bool isError)
{
    // Results for other items (a copy of the history asks for theirs) leave
    // the window as it is.
    if (!item || item != m_currentData)
        return;
    QLabel *label = m_uiRef->lblTranslationText;
    if (!isLanguageTranslatable(item->getScanLanguage())) {
        // Kept in the member as well as on the label, so plainTranslatedText returns this notice
        // too.
        m_translatedText =
            trObject(QT_TRANSLATE_NOOP("QObject", "Translation is unavailable for the current scanning language."));
        label->setText(m_translatedText);
        return;
    }
    if (isError) {
        setIsTranslatedTextError(true);
        return;
    }
    // The target language may have changed while the translation was on its way; a result in the
    // old language is dropped.
    if (language != QApp::getSettings()->getTranslateTo() || !translatedText)
        return;
    // Shown as text: a translation is no markup of ours.
    const QString document = kTranslationDocument.arg(directionOf(*translatedText, language.shortName),
                                                      translatedText->toHtmlEscaped());
    // Read before the label is overwritten, as it is what the new text is compared with.
    const QString previous = stripTags(label->text());
    // Set directly, because setIsTranslatedTextError would also rewrite the label.
    m_isTranslatedTextError = false;
    setTranslatedText(document);
    // The same translation arriving twice is announced once. Showing an item clears the label, so
    // its translation counts as new again.
    if (stripTags(document) != previous) {
        qCDebug(lcMiniWindow) << "emiting tts";
        emit newOCRText();
    }
}

QString MiniMasterForm::plainTranslatedText() const
{
    // Tags go first, escapes second: "&lt;b&gt;" in a translation must come out as "<b>", and in
    // the other order it would be removed as a tag.
    return unescapeHtml(stripTags(m_translatedText));
}

void MiniMasterForm::setTranslatedText(QString str)
{
    m_translatedText = str;
    m_uiRef->lblTranslationText->setText(str);
}

// Changes the flag and the label but not m_translatedText; passing false empties the label, so a
// text has to be set after this call.
void MiniMasterForm::setIsTranslatedTextError(bool isError)
{
    m_isTranslatedTextError = isError;
    m_uiRef->lblTranslationText->setText(
        isError ? trObject(QT_TRANSLATE_NOOP("QObject",
                                             "Error Retriving Translation\n please check your internet connection"))
                : QString());
}

void MiniMasterForm::setCurrentIndexesState(int index, int count)
{
    m_navigation.setPosition(index, count);
}

void MiniMasterForm::ocrCountChanged(int count)
{
    MiniUiRef &ui = *m_uiRef;
    const bool any = count != 0;
    // The placeholder frame and the item controls are opposites: one is shown exactly when the
    // others are hidden.
    ui.frameNoScanAvailable->setVisible(!any);
    ui.pbDeleteOcr->setEnabled(any);
    ui.pbCopyOcr->setEnabled(any);
    const QList<QWidget *> shownWithItems{ui.pbShowTranslation, ui.pbtnNewPage, ui.pbDeleteOcr, ui.pbCopyOcr,
                                          ui.pbLangMenu};
    for (QWidget *widget : shownWithItems)
        widget->setVisible(any);
    m_navigation.showLength(count);
    // This button belongs to the untranslated text, so it stays hidden without items and also
    // while the settings have translation on.
    ui.pbSayOutAloud->setVisible(any && !QApp::getSettings()->translationActive());
}

void MiniMasterForm::currentIndexChanged(int index)
{
    // An index of -1 means that no item is selected.
    m_uiRef->frameNoScanAvailable->setVisible(index == -1);
}

void MiniMasterForm::setNextArrowAvailable(bool isAvailable)
{
    m_navigation.setNextAvailable(isAvailable);
}

void MiniMasterForm::setPreviusArrowAvailable(bool isAvailable)
{
    m_navigation.setPreviousAvailable(isAvailable);
}

void MiniMasterForm::on_pbtnFirstOcr_clicked()
{
    m_navigation.first();
}

void MiniMasterForm::on_pbtnPrevOcr_clicked()
{
    m_navigation.previous();
}

void MiniMasterForm::on_pbtnNextOcr_clicked()
{
    m_navigation.next();
}

void MiniMasterForm::on_pbtnLastOcr_clicked()
{
    m_navigation.last();
}

void MiniMasterForm::on_pbDeleteOcr_clicked()
{
    // The modifier keys are read at the moment of the click and handed on, so the navigation can
    // tell a plain click from one with a key held.
    m_navigation.deleteShown(QGuiApplication::keyboardModifiers());
}

void MiniMasterForm::on_pbtnNewPage_clicked()
{
    emit requestCreateCustomScan();
}

void MiniMasterForm::on_pbCopyOcr_clicked()
{
    pasteOCR(true);
}

// Automatic calls leave the copying and pasting to the receivers of two signals; a click on the
// copy button fills the system clipboard from here and pastes nothing.
void MiniMasterForm::pasteOCR(bool userTriggered)
{
    const LanguageMeta target = QApp::getSettings()->getTranslateTo();
    const bool translate = m_isTranslationActive;
    if (!userTriggered) {
        // The copy request goes out before the paste request, so that the paste has this item's
        // text to work with. Without a current item only the paste request is sent.
        if (m_currentData)
            emit copyToClipboard(DataReq(m_currentData, deliveryLanguage(m_currentData), translate));
        emit pasteRequest();
        return;
    }
    // The test is for Ctrl alone: Ctrl with Shift copies just the current item, like a plain
    // click.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier) {
        QList<DataReq> requests;
        for (int i = 0; i < m_navigation.count(); ++i) {
            QSharedPointer<ProcessedImageData> item;
            emit getOcrTextAt(i, &item);
            // An index for which no item is returned is skipped and leaves no blank line.
            if (item)
                requests.append(DataReq(item, deliveryLanguage(item), translate));
        }
        copyToSystemClipboard(requests, true);
    } else if (m_currentData) {
        copyToSystemClipboard({DataReq(m_currentData, target, translate)}, false);
    }
}

// The texts are resolved on the copy pool, since a translation may still be
// on its way; the clipboard is set here when they are all there.
void MiniMasterForm::copyToSystemClipboard(QList<DataReq> requests, bool linePerItem)
{
    // The form owns the watcher, so it is also freed if the form goes away before the texts are
    // ready.
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before the future is set, so that even a very quick result is not missed. With the
    // form as context, the clipboard is touched in the form's thread and not in the pool's.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher]() {
        QGuiApplication::clipboard()->setText(watcher->result());
        watcher->deleteLater();
    });
    // The list is captured by value because the worker outlives this call; mutable allows getText
    // to be called on the captured requests.
    watcher->setFuture(QtConcurrent::run(&m_copyPool, [requests, linePerItem]() mutable {
        QString text;
        for (DataReq &request : requests) {
            text += request.getText();
            // Every item gets its line end, the last one too: items a and b give "a\nb\n", while a
            // single copied item is left without one.
            if (linePerItem)
                text += QLatin1Char('\n');
        }
        return text;
    }));
}
