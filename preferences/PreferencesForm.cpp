#include "preferences/PreferencesForm.h"
#include "ui_PreferencesForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "services/Statistics.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"
#include "widgets/DirectionalPlacement.h"
#include "widgets/HeaderDrag.h"
#include "widgets/PaintedShape.h"
#include "widgets/ParagraphDirection.h"
#include "widgets/ServicePage.h"
#include "widgets/TrPair.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <iterator>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "quovi.preferences.window")

// The separator captions' least width, and the room after the longest one.
constexpr int kSeparatorCaptionWidth = 150;
constexpr int kCaptionGap = 12;
// A line edit's room on each side of its text, and a pixel for the cursor.
constexpr int kLineEditMargin = 3;

// The scan-quality hints, by verdict; the first (OK) shows none.
const char *const kHintKeys[] = {
    nullptr,
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_SLOW_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_JERKY_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_SLOW_JERKY_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_SLOW_TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_JERKY_TEXTOUT_BAD"),
    QT_TRANSLATE_NOOP("PreferencesForm", "GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD"),
};

// The usage-statistics name of each page's visit.
struct PageVisit {
    const char *page;
    const char *name;
};
const PageVisit kPageVisits[] = {
    {"tabScanning", "settings_scanningTab"},
    {"tabScanningTips", "settings_scanningTipsTab"},
    {"tabSoftware", "settings_softwareTab"},
    {"tabTestDevice", "settings_practiceTab"},
    {"tab", "settings_helpTab"},
};

// The entry whose data (an Item) matches value by same, or -1.
template<typename Item, typename Value, typename Same>
int findEntry(const QComboBox *box, const Value &value, Same same)
{
    for (int i = 0; i < box->count(); ++i) {
        if (same(box->itemData(i).template value<Item>(), value))
            return i;
    }
    return -1;
}

// An entry selected elsewhere stays when nothing matches.
void selectFound(QComboBox *box, int index)
{
    if (index >= 0)
        box->setCurrentIndex(index);
}

// The separators' names are marked for translation where the settings
// define them.
QString separatorText(const separatorOption &separator)
{
    return QCoreApplication::translate("GlobalSettings", separator.key.c_str());
}

void appendSeparators(QComboBox *box, const QList<separatorOption> &separators)
{
    for (const separatorOption &separator : separators)
        box->addItem(separatorText(separator), QVariant::fromValue(separator));
}

// The speech engines' voice names ("male", "female") as the user reads them.
QString voiceText(const QString &name)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PreferencesForm", "male"),
                                        QT_TRANSLATE_NOOP("PreferencesForm", "female")};
    for (const char *known : names) {
        if (name == QLatin1String(known))
            return QCoreApplication::translate("PreferencesForm", known);
    }
    return name;
}

void selectSeparator(QComboBox *box, const separatorOption &separator)
{
    selectFound(box, findEntry<separatorOption>(box, separator, [](const separatorOption &entry, const separatorOption &wanted) {
                    return entry.name == wanted.name;
                }));
}

void translateSeparators(QComboBox *box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemText(i, separatorText(box->itemData(i).value<separatorOption>()));
}

// The current entry shows as read-only text with the given alignment; the
// overlay button above the list opens it.
void showAsText(QComboBox *box, Qt::Alignment alignment)
{
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->lineEdit()->setAlignment(alignment);
}

// Shown as text, a list's names stand in its line edit, which keeps margins
// of its own inside the list's field: the width a list of the given size
// lacks for its longest name (none when it has room).
int lackingTextRoom(const QComboBox *box, const QSize &size)
{
    const QLineEdit *field = box->lineEdit();
    if (!field)
        return 0;
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, field->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.frame = box->hasFrame();
    option.rect = QRect(QPoint(), size);
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return qMax(0, widest + 2 * kLineEditMargin - room.width());
}

QSize innerSize(const QWidget *box)
{
    const QMargins margins = box->contentsMargins();
    return box->geometry().size() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

} // namespace

bool PreferencesForm::s_onLangSetup = false;

PreferencesForm::PreferencesForm(QWidget *parent)
    : QCloseableWidget(parent)
    , ui(std::make_unique<Ui::PreferencesForm>())
{
    ui->setupUi(this);
    m_HeaderSheet = ui->pbPreferencesHeader->styleSheet();
    ui->lstDebug->hide();
    ui->pbPreferencesHeader->installEventFilter(this);
    for (QWidget *page : {ui->tabScanning, ui->tabScanningTips, ui->tabSoftware, ui->tabTestDevice, ui->tab})
        page->installEventFilter(this);
    ui->lblWarning->hide();
    ui->lableTextWarning->hide();
    ui->pbWarningTextScanTips->hide();
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    new PaintedShape(this);
    openCentred();

    connect(ui->cmbInterfaceLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onInterfaceLanguageSelectionChanged);
    connect(ui->cmbReadVoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onReadVoiceSelectionChanged);
    connect(ui->cmbInsertOnDeviceClick, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorClickSelectionChanged);
    connect(ui->cmbInsertAfterScan, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorScanSelectionChanged);
    connect(ui->cmbInsertOnTableSep, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesForm::onSeperatorTableSelectionChanged);
    for (QPushButton *hand : {ui->pbLeftHanded, ui->pbRightHanded})
        connect(hand, &QPushButton::clicked, this, &PreferencesForm::onScaningHandSelectionChanged);
    for (QCheckBox *box : {ui->cbRunSoftwareOnStartup, ui->cbSendAnonymusStats})
        connect(box, &QCheckBox::stateChanged, this, &PreferencesForm::checkBoxChanged);

    ui->horizontalSlider->setTickPosition(QSlider::TicksBothSides);
    ui->horizontalSlider->setTickInterval(1);
    ui->horizontalSlider->setRange(0, 9);
    ui->lblProductVersionNumber->setText(QStringLiteral(" v%1").arg(Statistics::kAppVersion));
    // Measured with the style applied, so the pictures fit inside the
    // boxes' borders and padding.
    ui->lblRawImagePlaceHolder->ensurePolished();
    ui->lblNormalizedImagePlaceHolder->ensurePolished();
    m_RawImageSize = innerSize(ui->lblRawImagePlaceHolder);
    m_NormalizedImageSize = innerSize(ui->lblNormalizedImagePlaceHolder);

    for (QComboBox *box : {ui->cmbInterfaceLanguage, ui->cmbInsertAfterScan, ui->cmbInsertOnDeviceClick, ui->cmbInsertOnTableSep})
        showAsText(box, Qt::AlignLeft);
    ui->cmbReadVoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fitReadVoiceBox();

    ui->lblSlow->setAlignment(Qt::AlignCenter);
    ui->lblFast->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {ui->lblInsertAfterScan, ui->lblInsertOnDeviceClick, ui->lblInsertOnTableSep})
        label->setAlignment(Qt::AlignLeft);
    ui->horizontalLayout_4->setSpacing(12);
    // A text of the program until a scanner's name (never translated) arrives.
    TrPair::CreateGlobalText("PreferencesForm", ui->lblScannerName, QT_TRANSLATE_NOOP("PreferencesForm", "No Default"));
    // The form places most of its widgets by position; right to left they
    // are mirrored with the layouts.
    new DirectionalPlacement(this);
    // The practice scan shows the scanned text: it reads in its own direction.
    (new ParagraphDirection(this))->keepOwnDirection(ui->lblRecognizedTextPlaceHolder);
}

PreferencesForm::~PreferencesForm() = default;

void PreferencesForm::show()
{
    bool startOnStartup = false;
    emit reqStartOnStartupState(startOnStartup);
    ui->cbRunSoftwareOnStartup->setChecked(startOnStartup);
    if (const GlobalSettings *settings = QApp::getSettings())
        ui->lblPackagetVersionNumber->setText(QStringLiteral(" ") + settings->getPackageVersion());
    bool sendStats = false;
    emit reqSendAnonymusStats(sendStats);
    ui->cbSendAnonymusStats->setChecked(sendStats);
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
    ui->tabWidget->setCurrentWidget(ui->tabScanning);
    show();
}

void PreferencesForm::showSanningTips()
{
    ui->tabWidget->setCurrentWidget(ui->tabScanningTips);
    show();
}

void PreferencesForm::showPractice()
{
    ui->tabWidget->setCurrentWidget(ui->tabTestDevice);
    show();
}

void PreferencesForm::TakeTour()
{
    emit showTour();
}

void PreferencesForm::ChangeScanner()
{
    emit ScannerSearchReq();
    emit showScannerConnect();
}

void PreferencesForm::ContactUs()
{
    emit showContactUs();
}

void PreferencesForm::OnErrorLogged(QString msg)
{
    ui->lstDebug->show();
    ui->lstDebug->addItem(msg);
}

void PreferencesForm::hanleScannerVersionStateChanged(QString firmwareNumber)
{
    ui->lblScannerVersionNumber->setText(QStringLiteral(" %1").arg(firmwareNumber));
}

void PreferencesForm::handleOCR(QSharedPointer<ProcessedImageData> data)
{
    // The engine link never announces an empty item; one would have nothing
    // to show.
    if (!data)
        return;
    m_PracticeItem = data;
    showPracticeImage(data->get_RawImage(), ui->lblRawImagePlaceHolder, m_RawImageSize);
    showPracticeImage(data->get_ProcessedImage(), ui->lblNormalizedImagePlaceHolder, m_NormalizedImageSize);
    ui->lblRecognizedTextPlaceHolder->setText(data->get_Text());
    const int verdict = int(data->get_ScanCorrection());
    if (verdict == int(enumValidationResultStatus::OK)) {
        qCDebug(lcPreferences) << "scan result is: " << verdict;
        ui->lblWarning->hide();
        ui->lableTextWarning->hide();
        ui->pbWarningTextScanTips->hide();
        return;
    }
    if (verdict > 0 && verdict < int(std::size(kHintKeys)))
        m_HintKey = QLatin1String(kHintKeys[verdict]);
    showPracticeHint();
    ui->lblWarning->show();
    ui->lableTextWarning->show();
    ui->pbWarningTextScanTips->show();
}

void PreferencesForm::showPracticeImage(const QImage *image, QWidget *box, const QSize &size)
{
    if (!image || image->isNull())
        return;
    static_cast<QLabel *>(box)->setPixmap(
        QPixmap::fromImage(*image).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void PreferencesForm::showPracticeHint()
{
    ui->lableTextWarning->setText(QCoreApplication::translate("PreferencesForm", m_HintKey.toUtf8().constData()));
}

void PreferencesForm::setInterfaceLanguages(QList<LocaleTrans> &locale)
{
    s_onLangSetup = true;
    m_Locales = locale;
    std::sort(m_Locales.begin(), m_Locales.end(), PtrLessByLang{QApp::getCurrentLanguage()});
    ui->cmbInterfaceLanguage->clear();
    for (const LocaleTrans &entry : qAsConst(m_Locales))
        ui->cmbInterfaceLanguage->addItem(entry.getTr(entry.locale.name()).name, QVariant::fromValue(entry));
    QLocale current;
    emit reqLocal(current);
    setInterfaceLanguage(current);
    s_onLangSetup = false;
}

void PreferencesForm::onInterfaceLanguageSelectionChanged(int index)
{
    static bool isFirstCall = false;
    if (s_onLangSetup || index < 0)
        return;
    const QLocale locale = ui->cmbInterfaceLanguage->itemData(index).value<LocaleTrans>().locale;
    emit interfaceLanguageSelectionChanged(locale);
    if (isFirstCall) {
        HandSide hand = HAND_RIGHT;
        if (const GlobalSettings *settings = QApp::getSettings())
            settings->getScanningHand(hand);
        sendSettingsStatisticsEvent(locale, hand);
    }
    isFirstCall = true;
}

void PreferencesForm::setInterfaceLanguage(QLocale &locale)
{
    selectFound(ui->cmbInterfaceLanguage,
                findEntry<LocaleTrans>(ui->cmbInterfaceLanguage, locale, [](const LocaleTrans &entry, const QLocale &wanted) {
                    return entry.locale.name() == wanted.name();
                }));
}

void PreferencesForm::sendSettingsStatisticsEvent(QLocale locale, HandSide hand)
{
    UsageEvents::sendSettingsEvent(locale, hand, QStringLiteral("modify"));
}

void PreferencesForm::setSeperatorsClick(QList<separatorOption> &locale)
{
    appendSeparators(ui->cmbInsertOnDeviceClick, locale);
}

void PreferencesForm::onSeperatorClickSelectionChanged(int index)
{
    emit separatorClickSelectionChanged(ui->cmbInsertOnDeviceClick->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorClick(separatorOption &separator)
{
    selectSeparator(ui->cmbInsertOnDeviceClick, separator);
}

void PreferencesForm::setSeperatorsScan(QList<separatorOption> &locale)
{
    appendSeparators(ui->cmbInsertAfterScan, locale);
}

void PreferencesForm::onSeperatorScanSelectionChanged(int index)
{
    emit separatorScanSelectionChanged(ui->cmbInsertAfterScan->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorScan(separatorOption &separator)
{
    selectSeparator(ui->cmbInsertAfterScan, separator);
}

void PreferencesForm::setSeperatorsTable(QList<separatorOption> &locale)
{
    appendSeparators(ui->cmbInsertOnTableSep, locale);
}

void PreferencesForm::onSeperatorTableSelectionChanged(int index)
{
    emit separatorTableSelectionChanged(ui->cmbInsertOnTableSep->itemData(index).value<separatorOption>());
}

void PreferencesForm::setSeperatorTable(separatorOption &separator)
{
    selectSeparator(ui->cmbInsertOnTableSep, separator);
}

void PreferencesForm::translateSeparetors()
{
    for (QComboBox *box : {ui->cmbInsertOnDeviceClick, ui->cmbInsertAfterScan, ui->cmbInsertOnTableSep})
        translateSeparators(box);
    for (int i = 0; i < ui->cmbReadVoice->count(); ++i)
        ui->cmbReadVoice->setItemText(i, voiceText(ui->cmbReadVoice->itemData(i).value<QtSpeech::VoiceName>().name));
    fitReadVoiceBox();
}

// The voice box is as wide as its longest name; the button over it that
// opens the list covers it exactly: any wider, its shade shows as an empty
// box beside the list.
void PreferencesForm::fitReadVoiceBox()
{
    QComboBox *box = ui->cmbReadVoice;
    QSize size = box->sizeHint();
    size.rwidth() += lackingTextRoom(box, size);
    // The list fits itself to its names again a moment after they change:
    // no narrower than this.
    box->setMinimumWidth(size.width());
    box->resize(size);
    ui->pbCmbReadVoiceOpen->setGeometry(box->geometry());
}

void PreferencesForm::setReadVoices(QList<QtSpeech::VoiceName> &voices)
{
    for (const QtSpeech::VoiceName &voice : qAsConst(voices))
        ui->cmbReadVoice->addItem(voiceText(voice.name), QVariant::fromValue(voice));
    fitReadVoiceBox();
    qCDebug(lcPreferences) << "current text is: " << ui->cmbReadVoice->currentText();
    if (!ui->cmbReadVoice->currentText().isEmpty())
        return;
    int female = -1;
    for (int i = 0; i < ui->cmbReadVoice->count() && female < 0; ++i) {
        if (ui->cmbReadVoice->itemData(i).value<QtSpeech::VoiceName>().name == QLatin1String("female"))
            female = i;
    }
    ui->cmbReadVoice->setCurrentIndex(female);
    onReadVoiceSelectionChanged(ui->cmbReadVoice->currentIndex());
}

void PreferencesForm::onReadVoiceSelectionChanged(int index)
{
    emit readVoiceSelectionChanged(ui->cmbReadVoice->itemData(index).value<QtSpeech::VoiceName>());
}

void PreferencesForm::setReadVoice(QtSpeech::VoiceName voice)
{
    selectFound(ui->cmbReadVoice, findEntry<QtSpeech::VoiceName>(ui->cmbReadVoice, voice, std::equal_to<>()));
}

void PreferencesForm::setReadVoiceSpeed(int speed)
{
    if (ui->horizontalSlider->value() != speed)
        ui->horizontalSlider->setValue(speed);
}

void PreferencesForm::setReadVoiceSpeedRange(int fromSpeed, int toSpeed)
{
    ui->horizontalSlider->setMinimum(fromSpeed);
    ui->horizontalSlider->setMaximum(toSpeed);
}

void PreferencesForm::on_horizontalSlider_valueChanged(int value)
{
    emit readVoiceSpeedSelectionChanged(value);
}

void PreferencesForm::on_horizontalSlider_sliderReleased()
{
    emit testTTS();
}

void PreferencesForm::onScaningHandSelectionChanged(bool)
{
    const bool left = sender() == ui->pbLeftHanded;
    const HandSide hand = left ? HAND_LEFT : HAND_RIGHT;
    emit scanningHandSelectionChanged(hand);
    (left ? ui->pbLeftHanded : ui->pbRightHanded)->setChecked(true);
    QLocale locale;
    if (const GlobalSettings *settings = QApp::getSettings())
        settings->getLocale(locale);
    sendSettingsStatisticsEvent(locale, hand);
}

void PreferencesForm::setScaningHand(HandSide side)
{
    if (side != HAND_LEFT && side != HAND_RIGHT)
        return;
    ui->pbLeftHanded->setChecked(side == HAND_LEFT);
    ui->pbRightHanded->setChecked(side == HAND_RIGHT);
}

void PreferencesForm::checkBoxChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    const bool value = state == Qt::Checked;
    if (sender() == ui->cbRunSoftwareOnStartup) {
        emit onStartOnStartupState(value);
    } else if (sender() == ui->cbSendAnonymusStats) {
        emit onSendAnonymusStatsChanged(value);
        Statistics::getInstance()->setShouldSendStat(value);
    }
}

void PreferencesForm::setStartOnStartup(bool status)
{
    ui->cbRunSoftwareOnStartup->setChecked(status);
}

void PreferencesForm::setSendAnonymusStats(bool status)
{
    ui->cbSendAnonymusStats->setChecked(status);
}

void PreferencesForm::on_rbWidgetLeft_clicked(bool)
{
    if (GlobalSettings *settings = QApp::getSettings())
        settings->setMiniFormSide(WIDGET_SIDE_LEFT);
}

void PreferencesForm::on_rbWidgetRight_clicked(bool)
{
    if (GlobalSettings *settings = QApp::getSettings())
        settings->setMiniFormSide(WIDGET_SIDE_RIGHT);
}

void PreferencesForm::MiniFormSideChanged(WidgetSide side)
{
    if (side == WIDGET_SIDE_LEFT)
        ui->rbWidgetLeft->setChecked(true);
    else if (side == WIDGET_SIDE_RIGHT)
        ui->rbWidgetRight->setChecked(true);
}

void PreferencesForm::on_cbAutoLookForUpdates_clicked()
{
    emit updateCBAutoUpdate(ui->cbAutoLookForUpdates->isChecked());
}

void PreferencesForm::updateLookForUpdateCBHandler(bool status)
{
    ui->cbAutoLookForUpdates->setChecked(status);
}

void PreferencesForm::on_pbChangeScanner_clicked()
{
    ChangeScanner();
}

void PreferencesForm::hanleScannerSelected(ScannerData data)
{
    TrPair::CreateGlobal("PreferencesForm", ui->lblScannerName, data.getScannerName());
}

void PreferencesForm::on_pbCmbOpen_clicked()
{
    ui->cmbInterfaceLanguage->showPopup();
}

void PreferencesForm::on_pbCmbReadVoiceOpen_clicked()
{
    ui->cmbReadVoice->showPopup();
}

void PreferencesForm::on_pbCmbInsertAfterOpen_clicked()
{
    ui->cmbInsertAfterScan->showPopup();
}

void PreferencesForm::on_pbCmbInsertOnClickOpen_clicked()
{
    ui->cmbInsertOnDeviceClick->showPopup();
}

void PreferencesForm::on_pbCmbInsertOnTableOpen_clicked()
{
    ui->cmbInsertOnTableSep->showPopup();
}

void PreferencesForm::on_pbWarningTextScanTips_clicked()
{
    emit showGuide(m_PracticeItem);
}

void PreferencesForm::on_pbTakeTheTour_clicked()
{
    if (!QApp::isScannerConnected()) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        QCoreApplication::translate("QMessageBox", "To run tour you must connect a scanner first"),
                        QMessageBox::Ok);
        box.exec();
    }
    hide();
    TakeTour();
}

void PreferencesForm::on_pbVisitHelpCenter_clicked()
{
    ServicePage::open(ServiceSetting::HelpCentreAddress, QApp::getSettings());
}

void PreferencesForm::on_pbContactSupport_clicked()
{
    ServicePage::open(ServiceSetting::SupportRequestAddress, QApp::getSettings());
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createContactSupportEvent(false), QStringLiteral("ui"),
                               QStringLiteral("contact_support"));
}

void PreferencesForm::on_pbOk_clicked()
{
    closeToMiniWindow();
}

void PreferencesForm::on_pbTourClose_clicked()
{
    closeToMiniWindow();
}

void PreferencesForm::closeToMiniWindow()
{
    hide();
    emit showMini();
}

bool PreferencesForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window follows the pointer from where the header was pressed.
    if (watched == ui->pbPreferencesHeader)
        HeaderDrag::follow(this, event, HeaderDrag::Top::BelowMenuBar);
    else if (event->type() == QEvent::Show)
        reportPageVisit(watched);
    return QCloseableWidget::eventFilter(watched, event);
}

void PreferencesForm::reportPageVisit(QObject *page)
{
    const QString pageName = page->objectName();
    const auto visit = std::find_if(std::begin(kPageVisits), std::end(kPageVisits),
                                    [&](const PageVisit &entry) { return pageName == QLatin1String(entry.page); });
    if (visit == std::end(kPageVisits))
        return;
    Statistics *statistics = Statistics::getInstance();
    statistics->sendStatistics(statistics->createFormVisitEvent(QLatin1String(visit->name)), QStringLiteral("ui"),
                               QStringLiteral("form_visit"));
}

void PreferencesForm::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        setLocale(QLocale(QLocale::system().name()));
        break;
    case QEvent::LanguageChange: {
        ui->retranslateUi(this);
        translateSeparetors();
        setLayoutStyle();
        QList<LocaleTrans> locales = m_Locales;
        setInterfaceLanguages(locales);
        TrPair::TranslateGlobal();
        showPracticeHint();
        fitToTexts();
        break;
    }
    case QEvent::LayoutDirectionChange:
        // The program switches its direction after its texts: the styles
        // chosen at the language change were the old direction's.
        setLayoutStyle();
        [[fallthrough]];
    case QEvent::Style:
        setStyleSheet(styleSheet());
        style()->unpolish(this);
        style()->polish(this);
        update();
        break;
    case QEvent::StyleChange:
        event->ignore();
        return;
    default:
        break;
    }
    QCloseableWidget::changeEvent(event);
}

// The window is whole once a language change is handled: the layouts take
// the new texts' sizes now rather than at a later turn of the event loop,
// which a paint (or a screenshot) could precede, showing them cut off at
// the old language's widths.
void PreferencesForm::fitToTexts()
{
    for (QLayout *layout : findChildren<QLayout *>())
        layout->activate();
}

// The tips' arrows point at their text: to the left when it runs right to
// left.
void PreferencesForm::pointTipArrows(bool rightToLeft)
{
    QImage arrow(QStringLiteral(":/Images/settings/Images/widget/tips-arrowRED.png"));
    if (rightToLeft)
        arrow = arrow.mirrored(true, false);
    for (QLabel *label : {ui->imgArrow, ui->imgArrow_2, ui->imgArrow_3})
        label->setPixmap(QPixmap::fromImage(arrow));
}

void PreferencesForm::setLayoutStyle()
{
    const Qt::LayoutDirection direction = QApplication::layoutDirection();
    if (direction == Qt::LayoutDirectionAuto)
        return;
    const bool rightToLeft = direction == Qt::RightToLeft;
    showAsText(ui->cmbReadVoice, rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // Shown as text the box needs the room of its line edit.
    fitReadVoiceBox();
    // Right to left the row's empty filler gives up its room rather than
    // the layout pushing the list over the caption.
    QSizePolicy filler = ui->pushButton_8->sizePolicy();
    filler.setHorizontalPolicy(rightToLeft ? QSizePolicy::Ignored : QSizePolicy::Minimum);
    ui->pushButton_8->setSizePolicy(filler);
    pointTipArrows(rightToLeft);
    // Each direction sets the header's sheet: a switch back to left to right
    // while the window is open must not keep the right-to-left one. Both
    // raise the title by the same margin: any lower, the tabs cut it off.
    if (rightToLeft)
        ui->pbPreferencesHeader->setStyleSheet(QStringLiteral(
            "QMousePushButton#pbPreferencesHeader{color:#fff;padding:5px 75px 0;margin:-35px 0 0 0;background: "
            "url(:/Images/quickstart/Images/quickstart/quick-start-logo1.png) no-repeat center right;text-align:left;}"));
    else if (GlobalSettings *settings = QApp::getSettings())
        ui->pbPreferencesHeader->setStyleSheet(GlobalSettings::applyColorMap(m_HeaderSheet, settings->getColorMap()));
    // No caption is indented: right to left a padding lands at the side its
    // text starts from and stands it in from its column's edge.
    const struct {
        QLabel *label;
        bool grey;
        bool sizedBothWays;
    } captions[] = {
        {ui->lblInterface, false, false},
        {ui->lblReadingSpeed_2, true, true},
        {ui->lblTypeInToExternProgram_2, false, true},
        {ui->lblScanninghand, false, false},
        {ui->lblReadingSpeed, true, false},
        {ui->lblReadingVoice, true, false},
        {ui->lblTypeInToExternProgram, false, false},
        {ui->lblInsertAfterScan, true, false},
        {ui->lblInsertOnDeviceClick, true, false},
        {ui->lblInsertOnTableSep, true, false},
    };
    for (const auto &caption : captions) {
        QString rules = caption.grey ? QStringLiteral("color:#676464;") : QString();
        if (!rightToLeft || caption.sizedBothWays)
            rules += QStringLiteral("font-size:13px;");
        caption.label->setStyleSheet(QStringLiteral("QLabel#%1{%2}").arg(caption.label->objectName(), rules));
    }
    alignSeparatorRows();
}

// The three separator lists start at one edge, a gap after the longest
// caption in the interface language.
void PreferencesForm::alignSeparatorRows()
{
    const QList<QLabel *> captions = {ui->lblInsertAfterScan, ui->lblInsertOnDeviceClick, ui->lblInsertOnTableSep};
    int widest = kSeparatorCaptionWidth;
    // Measured without the least width the last language gave them, which
    // their size hint would include.
    for (QLabel *caption : captions) {
        caption->setMinimumWidth(0);
        caption->ensurePolished();
        widest = qMax(widest, caption->sizeHint().width() + kCaptionGap);
    }
    for (QLabel *caption : captions)
        caption->setMinimumWidth(widest);
}
