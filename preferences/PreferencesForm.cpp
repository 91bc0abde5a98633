#include "preferences/PreferencesForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "onboarding/GuideKeys.h"
#include "settings/GlobalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "quovi.preferences")

const char kProgramVersion[] = "4.0.8";

// The entry whose data (an Item) matches value, or -1.
template<typename Item, typename Value, typename Same>
int findEntry(const QComboBox *box, const Value &value, Same same)
{
    for (int i = 0; i < box->count(); ++i) {
        if (same(box->itemData(i).template value<Item>(), value))
            return i;
    }
    return -1;
}

void selectQuietly(QComboBox *box, int index)
{
    if (index < 0)
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void fillSeparators(QComboBox *box, const QList<separatorOption> &separators)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const separatorOption &separator : separators)
        box->addItem(QCoreApplication::translate("PreferencesForm", separator.key.c_str()),
                     QVariant::fromValue(separator));
}

void selectSeparator(QComboBox *box, const separatorOption &separator)
{
    selectQuietly(box, findEntry<separatorOption>(box, separator, [](const separatorOption &a, const separatorOption &b) {
                      return a.sameChoice(b);
                  }));
}

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

PreferencesForm::PreferencesForm(QWidget *parent)
    : QCloseableWidget(parent)
    , m_Tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("PreferencesForm"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs);
    buildScanningPage();
    buildSoftwarePage();
    buildPracticePage();
    buildHelpPage();
    QPushButton *ok = makeButton(QStringLiteral("pbOk"), tr("Close"), this);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &PreferencesForm::showMini);
}

void PreferencesForm::buildScanningPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabScanning"));
    auto *form = new QFormLayout(page);
    m_LeftHand = makeButton(QStringLiteral("pbLeftHand"), tr("Left"), page);
    m_RightHand = makeButton(QStringLiteral("pbRightHand"), tr("Right"), page);
    for (QPushButton *hand : {m_LeftHand, m_RightHand}) {
        hand->setCheckable(true);
        hand->setAutoExclusive(true);
        connect(hand, &QPushButton::clicked, this, &PreferencesForm::onScaningHandSelectionChanged);
    }
    form->addRow(m_LeftHand, m_RightHand);

    m_Speed = new QSlider(Qt::Horizontal, page);
    m_Speed->setObjectName(QStringLiteral("horizontalSlider"));
    m_Speed->setRange(0, 9);
    m_Speed->setTickInterval(1);
    connect(m_Speed, &QSlider::valueChanged, this, &PreferencesForm::readVoiceSpeedSelectionChanged);
    connect(m_Speed, &QSlider::sliderReleased, this, &PreferencesForm::testTTS);
    form->addRow(tr("Reading speed:"), m_Speed);

    m_Voices = new QComboBox(page);
    connect(m_Voices, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onReadVoiceSelectionChanged);
    form->addRow(tr("Voice:"), m_Voices);

    m_ScanSeparators = new QComboBox(page);
    m_ClickSeparators = new QComboBox(page);
    m_TableSeparators = new QComboBox(page);
    connect(m_ScanSeparators, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorScanSelectionChanged);
    connect(m_ClickSeparators, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorClickSelectionChanged);
    connect(m_TableSeparators, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorTableSelectionChanged);
    form->addRow(tr("Insert after scan:"), m_ScanSeparators);
    form->addRow(tr("Insert on device click:"), m_ClickSeparators);
    form->addRow(tr("Insert between cells:"), m_TableSeparators);

    m_ScannerName = new QLabel(page);
    m_Firmware = new QLabel(page);
    QPushButton *change = makeButton(QStringLiteral("pbChangeScanner"), tr("Change"), page);
    connect(change, &QPushButton::clicked, this, [this] {
        emit ScannerSearchReq();
        emit showScannerConnect();
    });
    form->addRow(m_ScannerName, m_Firmware);
    form->addRow(change);
    m_Tabs->addTab(page, tr("SCANNING"));

    auto *tips = new QWidget;
    tips->setObjectName(QStringLiteral("tabScanningTips"));
    m_Tabs->addTab(tips, tr("Scanning Tips"));
}

void PreferencesForm::buildSoftwarePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabSoftware"));
    auto *form = new QFormLayout(page);
    m_Languages = new QComboBox(page);
    connect(m_Languages, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onInterfaceLanguageSelectionChanged);
    form->addRow(tr("Interface language:"), m_Languages);

    m_SideLeft = new QRadioButton(tr("Left"), page);
    m_SideLeft->setObjectName(QStringLiteral("rbWidgetLeft"));
    m_SideRight = new QRadioButton(tr("Right"), page);
    m_SideRight->setObjectName(QStringLiteral("rbWidgetRight"));
    connect(m_SideLeft, &QRadioButton::clicked, this, [] { QApp::getSettings()->setMiniFormSide(WIDGET_SIDE_LEFT); });
    connect(m_SideRight, &QRadioButton::clicked, this,
            [] { QApp::getSettings()->setMiniFormSide(WIDGET_SIDE_RIGHT); });
    form->addRow(m_SideLeft, m_SideRight);

    m_StartOnStartup = new QCheckBox(tr("Run software on startup"), page);
    m_StartOnStartup->setObjectName(QStringLiteral("cbRunSoftwareOnStartup"));
    connect(m_StartOnStartup, &QCheckBox::clicked, this, &PreferencesForm::onStartOnStartupState);
    m_SendStats = new QCheckBox(tr("Send anonymous usage statistics"), page);
    m_SendStats->setObjectName(QStringLiteral("cbSendAnonymusStats"));
    connect(m_SendStats, &QCheckBox::clicked, this, &PreferencesForm::onSendAnonymusStatsChanged);
    m_AutoUpdate = new QCheckBox(tr("Automatically Look for updates"), page);
    m_AutoUpdate->setObjectName(QStringLiteral("cbAutoLookForUpdates"));
    connect(m_AutoUpdate, &QCheckBox::clicked, this, &PreferencesForm::updateCBAutoUpdate);
    form->addRow(m_StartOnStartup);
    form->addRow(m_SendStats);
    form->addRow(m_AutoUpdate);

    m_ErrorList = new QListWidget(page);
    m_ErrorList->setObjectName(QStringLiteral("lstDebug"));
    m_ErrorList->hide();
    form->addRow(m_ErrorList);
    m_Tabs->addTab(page, tr("SOFTWARE"));
}

void PreferencesForm::buildPracticePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabTestDevice"));
    auto *layout = new QVBoxLayout(page);
    m_RawImage = new QLabel(page);
    m_RawImage->setObjectName(QStringLiteral("lblRawImagePlaceHolder"));
    m_NormalizedImage = new QLabel(page);
    m_NormalizedImage->setObjectName(QStringLiteral("lblNormalizedImagePlaceHolder"));
    m_PracticeText = new QLabel(page);
    m_PracticeText->setObjectName(QStringLiteral("lblRecognizedTextPlaceHolder"));
    m_PracticeWarning = new QLabel(page);
    m_PracticeWarning->setObjectName(QStringLiteral("lableTextWarning"));
    QPushButton *tips = makeButton(QStringLiteral("pbWarningTextScanTips"), tr("Scanning tips >>"), page);
    connect(tips, &QPushButton::clicked, this, [this] { emit showGuide(m_PracticeItem); });
    for (QWidget *widget : {static_cast<QWidget *>(m_RawImage), static_cast<QWidget *>(m_NormalizedImage),
                            static_cast<QWidget *>(m_PracticeText), static_cast<QWidget *>(m_PracticeWarning),
                            static_cast<QWidget *>(tips)})
        layout->addWidget(widget);
    m_PracticeWarning->hide();
    tips->hide();
    m_Tabs->addTab(page, tr("Practice"));
}

void PreferencesForm::buildHelpPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabHelp"));
    auto *layout = new QVBoxLayout(page);
    QPushButton *tour = makeButton(QStringLiteral("pbTakeTheTour"), tr("Take the tour"), page);
    connect(tour, &QPushButton::clicked, this, &PreferencesForm::showTour);
    QPushButton *support = makeButton(QStringLiteral("pbContactSupport"), tr("Contact support"), page);
    connect(support, &QPushButton::clicked, this, &PreferencesForm::showContactUs);
    m_Version = new QLabel(QStringLiteral(" v%1").arg(QLatin1String(kProgramVersion)), page);
    m_PackageVersion = new QLabel(page);
    for (QWidget *widget : {static_cast<QWidget *>(tour), static_cast<QWidget *>(support),
                            static_cast<QWidget *>(m_Version), static_cast<QWidget *>(m_PackageVersion)})
        layout->addWidget(widget);
    m_Tabs->addTab(page, tr("HELP && SUPPORT"));
}

void PreferencesForm::show()
{
    bool startOnStartup = false;
    emit reqStartOnStartupState(startOnStartup);
    m_StartOnStartup->setChecked(startOnStartup);
    if (const GlobalSettings *settings = QApp::getSettings())
        m_PackageVersion->setText(QStringLiteral(" ") + settings->getPackageVersion());
    bool sendStats = false;
    emit reqSendAnonymusStats(sendStats);
    m_SendStats->setChecked(sendStats);
    QCloseableWidget::show();
    emit OnShow();
}

void PreferencesForm::hide()
{
    QCloseableWidget::hide();
    emit OnHide();
}

void PreferencesForm::showSettings()
{
    m_Tabs->setCurrentIndex(0);
    show();
}

void PreferencesForm::showSanningTips()
{
    m_Tabs->setCurrentIndex(1);
    show();
}

void PreferencesForm::showPractice()
{
    m_Tabs->setCurrentIndex(3);
    show();
}

void PreferencesForm::ChangeScanner()
{
    emit ScannerSearchReq();
    emit showScannerConnect();
}

void PreferencesForm::TakeTour()
{
    emit showTour();
}

void PreferencesForm::OnErrorLogged(QString msg)
{
    m_ErrorList->show();
    m_ErrorList->addItem(msg);
}

void PreferencesForm::hanleScannerVersionStateChanged(QString firmwareNumber)
{
    m_Firmware->setText(QStringLiteral(" %1").arg(firmwareNumber));
}

void PreferencesForm::handleOCR(QSharedPointer<ProcessedImageData> data)
{
    m_PracticeItem = data;
    if (!data)
        return;
    if (!data->get_RawImage()->isNull())
        m_RawImage->setPixmap(QPixmap::fromImage(*data->get_RawImage()));
    if (!data->get_ProcessedImage()->isNull())
        m_NormalizedImage->setPixmap(QPixmap::fromImage(*data->get_ProcessedImage()));
    m_PracticeText->setText(data->get_Text());
    const QString key = guideKeyName(data->get_ScanCorrection());
    QPushButton *tips = findChild<QPushButton *>(QStringLiteral("pbWarningTextScanTips"));
    if (data->get_ScanCorrection() == enumValidationResultStatus::OK) {
        qCDebug(lcPreferences) << "scan result is: " << int(data->get_ScanCorrection());
        m_PracticeWarning->hide();
        tips->hide();
        return;
    }
    if (!key.isEmpty())
        m_HintKey = QStringLiteral("GUIDE_PROBLEM_") + key;
    m_PracticeWarning->setText(tr(m_HintKey.toUtf8().constData()));
    m_PracticeWarning->show();
    tips->show();
}

void PreferencesForm::setInterfaceLanguages(QList<LocaleTrans> &locale)
{
    m_Locales = locale;
    std::sort(m_Locales.begin(), m_Locales.end(), PtrLessByLang{QApp::getCurrentLanguage()});
    const QSignalBlocker blocker(m_Languages);
    m_Languages->clear();
    for (const LocaleTrans &entry : qAsConst(m_Locales))
        m_Languages->addItem(entry.getTr(QApp::getCurrentLanguage()).name, QVariant::fromValue(entry));
}

void PreferencesForm::onInterfaceLanguageSelectionChanged(int index)
{
    if (index >= 0)
        emit interfaceLanguageSelectionChanged(m_Languages->itemData(index).value<LocaleTrans>().locale);
}

void PreferencesForm::setInterfaceLanguage(QLocale &locale)
{
    selectQuietly(m_Languages, findEntry<LocaleTrans>(m_Languages, locale, [](const LocaleTrans &entry, const QLocale &wanted) {
                      return entry.locale == wanted;
                  }));
}

void PreferencesForm::setSeperatorsClick(QList<separatorOption> &locale)
{
    fillSeparators(m_ClickSeparators, locale);
}

void PreferencesForm::onSeperatorClickSelectionChanged(int index)
{
    if (index >= 0)
        emit separatorClickSelectionChanged(m_ClickSeparators->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorClick(separatorOption &separator)
{
    selectSeparator(m_ClickSeparators, separator);
}

void PreferencesForm::setSeperatorsScan(QList<separatorOption> &locale)
{
    fillSeparators(m_ScanSeparators, locale);
}

void PreferencesForm::onSeperatorScanSelectionChanged(int index)
{
    if (index >= 0)
        emit separatorScanSelectionChanged(m_ScanSeparators->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorScan(separatorOption &separator)
{
    selectSeparator(m_ScanSeparators, separator);
}

void PreferencesForm::setSeperatorsTable(QList<separatorOption> &locale)
{
    fillSeparators(m_TableSeparators, locale);
}

void PreferencesForm::onSeperatorTableSelectionChanged(int index)
{
    if (index >= 0)
        emit separatorTableSelectionChanged(m_TableSeparators->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorTable(separatorOption &separator)
{
    selectSeparator(m_TableSeparators, separator);
}

void PreferencesForm::setReadVoices(QList<QtSpeech::VoiceName> &voices)
{
    const QSignalBlocker blocker(m_Voices);
    m_Voices->clear();
    for (const QtSpeech::VoiceName &voice : qAsConst(voices))
        m_Voices->addItem(voice.name, QVariant::fromValue(voice));
}

void PreferencesForm::onReadVoiceSelectionChanged(int index)
{
    if (index >= 0)
        emit readVoiceSelectionChanged(m_Voices->itemData(index).value<QtSpeech::VoiceName>());
}

void PreferencesForm::setReadVoice(QtSpeech::VoiceName voice)
{
    selectQuietly(m_Voices, findEntry<QtSpeech::VoiceName>(m_Voices, voice, [](const QtSpeech::VoiceName &a, const QtSpeech::VoiceName &b) {
                      return a == b;
                  }));
}

void PreferencesForm::setReadVoiceSpeed(int speed)
{
    const QSignalBlocker blocker(m_Speed);
    m_Speed->setValue(speed);
}

void PreferencesForm::setReadVoiceSpeedRange(int fromSpeed, int toSpeed)
{
    const QSignalBlocker blocker(m_Speed);
    m_Speed->setRange(fromSpeed, toSpeed);
}

void PreferencesForm::onScaningHandSelectionChanged(bool)
{
    emit scanningHandSelectionChanged(m_LeftHand->isChecked() ? HAND_LEFT : HAND_RIGHT);
}

void PreferencesForm::setScaningHand(HandSide side)
{
    if (side == HAND_LEFT)
        m_LeftHand->setChecked(true);
    else if (side == HAND_RIGHT)
        m_RightHand->setChecked(true);
}

void PreferencesForm::setStartOnStartup(bool status)
{
    m_StartOnStartup->setChecked(status);
}

void PreferencesForm::setSendAnonymusStats(bool status)
{
    m_SendStats->setChecked(status);
}

void PreferencesForm::hanleScannerSelected(ScannerData data)
{
    m_ScannerName->setText(data.getScannerName());
}

void PreferencesForm::updateLookForUpdateCBHandler(bool status)
{
    m_AutoUpdate->setChecked(status);
}

void PreferencesForm::MiniFormSideChanged(WidgetSide side)
{
    (side == WIDGET_SIDE_RIGHT ? m_SideRight : m_SideLeft)->setChecked(true);
}
