#include "onboarding/TourForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"
#include "speech/QtSpeech.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kDemoTargetId = QStringLiteral("APP_ENGINE_LNG_FRENCH");

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TourForm::TourForm(ScannerEngine *engine, QWidget *parent)
    : QCloseableWidget(parent)
    , m_Engine(engine)
    , m_Pages(new QStackedWidget(this))
    , m_Back(makeButton(QStringLiteral("pbTourBack"), tr("Back"), this))
    , m_Next(makeButton(QStringLiteral("pbTourNext"), tr("Next"), this))
    , m_ConnectionState(new QLabel(this))
    , m_ScannedText(new QLabel(tr("The scanned text will appear here."), this))
    , m_SourceLanguage(new QLabel(this))
    , m_TargetLanguage(new QLabel(this))
    , m_Translation(new QLabel(this))
    , m_EngineLanguages(new QComboBox(this))
    , m_InterfaceLanguages(new QComboBox(this))
    , m_LeftHand(makeButton(QStringLiteral("pbLeftHanded"), tr("Left handed"), this))
    , m_RightHand(makeButton(QStringLiteral("pbRightHanded"), tr("Right handed"), this))
    , m_SendStats(new QCheckBox(tr("Send anonymous usage statistics"), this))
{
    setObjectName(QStringLiteral("TourForm"));
    setWindowTitle(tr("QUICK START"));
    m_Pages->setObjectName(QStringLiteral("tourStackedWidget"));
    buildPages();

    auto *buttons = new QHBoxLayout;
    QPushButton *close = makeButton(QStringLiteral("pbTourClose"), tr("Close"), this);
    for (QPushButton *button : {m_Back, m_Next, close})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_Pages);
    layout->addLayout(buttons);
    connect(m_Back, &QPushButton::clicked, this, [this] { showPage(std::max(0, currentPage() - 1)); });
    connect(m_Next, &QPushButton::clicked, this, &TourForm::next);
    connect(close, &QPushButton::clicked, this, &TourForm::closeButton);
    showPage(kConnectPage);
}

void TourForm::buildPages()
{
    QList<QWidget *> pages;
    for (int page = 0; page <= kLastPage; ++page) {
        pages.append(new QWidget(m_Pages));
        new QVBoxLayout(pages.last());
        m_Pages->addWidget(pages.last());
    }
    QPushButton *continueButton = makeButton(QStringLiteral("pbContinue"), tr("Continue"), this);
    connect(continueButton, &QPushButton::clicked, this, [this] {
        if (!m_ConnectOnly) {
            showPage(1);
            return;
        }
        m_ConnectOnly = false;
        QCloseableWidget::hide();
        emit onTourClose();
    });
    pages[kConnectPage]->layout()->addWidget(m_ConnectionState);
    pages[kConnectPage]->layout()->addWidget(continueButton);

    pages[1]->layout()->addWidget(m_EngineLanguages);
    pages[1]->layout()->addWidget(m_InterfaceLanguages);
    pages[1]->layout()->addWidget(m_LeftHand);
    pages[1]->layout()->addWidget(m_RightHand);
    pages[1]->layout()->addWidget(m_SendStats);
    pages[3]->layout()->addWidget(m_ScannedText);
    for (QLabel *label : {m_SourceLanguage, m_TargetLanguage, m_Translation})
        pages[kTranslatePage]->layout()->addWidget(label);
    QPushButton *tips = makeButton(QStringLiteral("pbWarningTextScanTips"), tr("Scanning tips >>"), this);
    pages[3]->layout()->addWidget(tips);
    connect(tips, &QPushButton::clicked, this, [this] { emit showGuide(m_LastItem); });

    m_EngineLanguages->setObjectName(QStringLiteral("cmbScanningLanguage"));
    m_InterfaceLanguages->setObjectName(QStringLiteral("cmbInterfaceLanguage"));
    connect(m_EngineLanguages, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        emit changeLanguage(m_EngineLanguages->itemData(index).value<EngineLanguageMeta>());
    });
    connect(m_InterfaceLanguages, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        emit interfaceLanguageSelectionChanged(m_InterfaceLanguages->itemData(index).value<LocaleTrans>().locale);
    });
    for (QPushButton *hand : {m_LeftHand, m_RightHand}) {
        hand->setCheckable(true);
        hand->setAutoExclusive(true);
        connect(hand, &QPushButton::clicked, this,
                [this, hand] { emit scanningHandSelectionChanged(hand == m_LeftHand ? HAND_LEFT : HAND_RIGHT); });
    }
    connect(m_SendStats, &QCheckBox::clicked, this, &TourForm::onSendAnonymusStatsChanged);
}

int TourForm::currentPage() const
{
    return m_Pages->currentIndex();
}

void TourForm::showPage(int page)
{
    m_Pages->setCurrentIndex(page);
    m_Back->setVisible(page > kConnectPage + 1);
    m_Next->setText(page == kLastPage ? tr("Done") : tr("Next"));
    if (page == kConnectPage)
        showConnectionState();
}

void TourForm::next()
{
    if (currentPage() < kLastPage) {
        showPage(currentPage() + 1);
        return;
    }
    m_ConnectOnly = false;
    QCloseableWidget::hide();
    emit onTourClose();
}

void TourForm::closeButton()
{
    m_ConnectOnly = false;
    emit scanSelectCancelled();
    QCloseableWidget::hide();
    emit onTourClose();
}

void TourForm::init()
{
    const QList<LanguageMeta> languages = QApp::getSettings()->getTranslationLanguages();
    for (const LanguageMeta &language : languages) {
        if (language.name == kDemoTargetId || language.id == kDemoTargetId) {
            m_DemoTarget = language;
            break;
        }
    }
    m_TargetLanguage->setText(m_DemoTarget.getTr(QApp::getCurrentLanguage()).name);
}

void TourForm::setInterfaceLanguages(QList<LocaleTrans> &locales)
{
    m_Locales = locales;
    std::sort(m_Locales.begin(), m_Locales.end(), PtrLessByLang{QApp::getCurrentLanguage()});
    QLocale current;
    emit reqLocal(current);
    const QSignalBlocker blocker(m_InterfaceLanguages);
    m_InterfaceLanguages->clear();
    for (const LocaleTrans &entry : qAsConst(m_Locales)) {
        m_InterfaceLanguages->addItem(entry.getTr(QApp::getCurrentLanguage()).name, QVariant::fromValue(entry));
        if (entry.locale == current)
            m_InterfaceLanguages->setCurrentIndex(m_InterfaceLanguages->count() - 1);
    }
}

void TourForm::setEngineLanguages(QList<EngineLanguageMeta> languages)
{
    std::sort(languages.begin(), languages.end(), PtrLessByLang{QApp::getCurrentLanguage()});
    const QSignalBlocker blocker(m_EngineLanguages);
    m_EngineLanguages->clear();
    for (const EngineLanguageMeta &language : qAsConst(languages))
        m_EngineLanguages->addItem(language.getTr(QApp::getCurrentLanguage()).name, QVariant::fromValue(language));
}

void TourForm::setLayoutStyle(QString *style)
{
    m_Pages->setStyleSheet(style ? *style : m_Pages->styleSheet());
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    m_Back->setText(currentPage() == kConnectPage ? tr("Back")
                                                  : (rightToLeft ? QStringLiteral("%1 >") : QStringLiteral("< %1"))
                                                        .arg(tr("Back")));
}

void TourForm::setOneTimeConnectOnly()
{
    m_ConnectOnly = true;
}

void TourForm::hide()
{
    m_ConnectOnly = false;
    QCloseableWidget::hide();
}

void TourForm::showEvent(QShowEvent *event)
{
    emit onTourShow();
    bool sendStats = false;
    emit reqSendAnonymusStats(sendStats);
    m_SendStats->setChecked(sendStats);
    if (m_ConnectOnly)
        showPage(kConnectPage);
    QCloseableWidget::showEvent(event);
}

void TourForm::closeEvent(QCloseEvent *event)
{
    QCloseableWidget::closeEvent(event);
    if (event->isAccepted() || isHidden())
        emit onTourClose();
}

void TourForm::showConnectionState()
{
    if (m_ScannerConnected)
        m_ConnectionState->setText(tr("Scanner connected") + QLatin1Char(' ') + m_ConnectionType);
    else if (m_DongleConnected)
        m_ConnectionState->setText(tr("Turn on the scanner"));
    else
        m_ConnectionState->setText(tr("Connect the scanner"));
}

void TourForm::scannerConnected(bool connected)
{
    if (currentPage() != kConnectPage)
        return;
    m_ScannerConnected = connected;
    m_DongleConnected = m_Engine && m_Engine->get_isBLEDongleConnected();
    showConnectionState();
}

void TourForm::BLEDongleConnected(bool present)
{
    if (currentPage() != kConnectPage)
        return;
    m_DongleConnected = present;
    m_ScannerConnected = m_Engine && m_Engine->get_isScannerConnected();
    showConnectionState();
}

void TourForm::setConnectionType(QString type)
{
    m_ConnectionType = type;
}

void TourForm::handleOCR(QSharedPointer<ProcessedImageData> item)
{
    m_LastItem = item;
    if (!item || item->get_Text().isEmpty())
        return;
    switch (currentPage()) {
    case kTranslatePage:
        m_Translation->clear();
        item->retriveTranslation(item, m_DemoTarget);
        break;
    case kReadAloudPage: readAloud(item->get_Text()); break;
    default: m_ScannedText->setText(item->get_Text()); break;
    }
}

// The text without markup, in the selected voice ("female" unless it is
// the male one), the scan language and the voice speed setting.
void TourForm::readAloud(const QString &text)
{
    QApp *app = QApp::getInstance();
    if (!app || !app->getHttpRequestWorker())
        return;
    const GlobalSettings *settings = QApp::getSettings();
    QtSpeech::VoiceName voice;
    settings->getVoice(voice);
    int speed = 0;
    settings->getVoiceSpeed(speed);
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    app->getHttpRequestWorker()->invokeHttpRequestWorker(
        plain, voice.name == QLatin1String("male") ? QStringLiteral("male") : QStringLiteral("female"),
        m_LastItem->getScanLanguage().id, speed);
}

void TourForm::getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *text, LanguageMeta language,
                                 bool isError)
{
    if (item != m_LastItem || language.id != m_DemoTarget.id)
        return;
    m_Translation->setText(isError || !text
                               ? tr("Error Retriving Translation\n please check your internet connection")
                               : *text);
}

void TourForm::setScaningHand(HandSide hand)
{
    if (hand == HAND_LEFT)
        m_LeftHand->setChecked(true);
    else if (hand == HAND_RIGHT)
        m_RightHand->setChecked(true);
}

void TourForm::setEngineLanguage(EngineLanguageMeta language)
{
    for (int i = 0; i < m_EngineLanguages->count(); ++i) {
        if (m_EngineLanguages->itemData(i).value<EngineLanguageMeta>().value == language.value) {
            const QSignalBlocker blocker(m_EngineLanguages);
            m_EngineLanguages->setCurrentIndex(i);
            break;
        }
    }
    const QString text = tr("TOUR_FROM_LANG_TRANS");
    const QString name = language.getTr(QApp::getCurrentLanguage()).name;
    m_SourceLanguage->setText(text.contains(QLatin1String("%1")) ? text.arg(name) : text);
}

void TourForm::setSendAnonymusStats(bool status)
{
    m_SendStats->setChecked(status);
}
