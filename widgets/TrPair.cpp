/*
 * Renders source texts into widgets and keeps a map from widget to record, so that they can be
 * rendered again in another language. The Create functions build a record, which renders itself on
 * construction, and then store a copy of it. Later changes go through GlobalGet() or the static
 * setValue(), which work on the stored copy. TranslateGlobal() walks the map and calls translate()
 * on each record, which looks up text, values and colours afresh.
 */
#include "widgets/TrPair.h"

#include "settings/GlobalSettings.h"
#include "settings/LangageCommon.h"
#include "settings/ProgramObjects.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcTrPair, "quovi.widgets.trpair")

QMap<QWidget *, TrPair> TrPair::m_trList;

namespace {

const char *const kSingleValue = "%1";

} // namespace

TrPair::TrPair(const char *context, QWidget *widget, const char *text, const QList<QVariant> &values)
    : TrPair(context, widget, QList<const char *>{text}, values)
{
}

TrPair::TrPair(const char *context, QWidget *widget, const QList<const char *> &texts, const QList<QVariant> &values)
    : context(context)
    , widget(widget)
    , strList(texts)
    , values(values)
{
    translate();
}

QString TrPair::valueText(const QVariant &value) const
{
    // Languages are stored as objects, not as names, so each rendering picks the name that fits
    // the interface language of that moment.
    if (value.userType() == qMetaTypeId<LanguageMeta>()) {
        const NameSortPair names = value.value<LanguageMeta>().getTr(ProgramObjects::getCurrentLanguage());
        return useShortName ? names.shortName : names.name;
    }
    if (value.userType() == qMetaTypeId<EngineLanguageMeta>()) {
        const NameSortPair names = value.value<EngineLanguageMeta>().getTr(ProgramObjects::getCurrentLanguage());
        return useShortName ? names.shortName : names.name;
    }
    return value.toString();
}

void TrPair::translate()
{
    // An entry made by GlobalGet for an unregistered widget has nothing to
    // render.
    if (!widget || index < 0 || index >= strList.count())
        return;
    QString text = QCoreApplication::translate(context, strList.at(index), nullptr, -1);
    // Source texts may hold a backslash followed by "n" as two characters; the widget needs a real
    // line break.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));

    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    // Each arg() fills the lowest-numbered placeholder left, so values go by number, not by place:
    // "%2 of %1" with 8 and 3 becomes "%2 of 8", then "3 of 8". The loop ends once no placeholder
    // remains, as arg() would warn about a surplus value.
    for (int i = 0; i < values.count() && text.contains(placeholder); ++i)
        text = text.arg(valueText(values.at(i)));

    // Colours come after the values, so tokens inside a value are replaced too.
    text = GlobalSettings::applyColorMap(text, ProgramObjects::getSettings()->getColorMap());

    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        button->setText(text);
    else if (auto *checkBox = qobject_cast<QCheckBox *>(widget))
        checkBox->setText(text);
}

void TrPair::setIndex(int idx)
{
    if (idx < 0 || idx >= strList.count()) {
        qCWarning(lcTrPair) << "text index" << idx << "outside" << strList.count() << "texts of context" << context;
        return;
    }
    index = idx;
    translate();
}

void TrPair::setValue(const QVariant &value)
{
    setValue(widget, value);
}

void TrPair::setLanguage(const LanguageMeta &language, bool useShortName)
{
    // Must be set before translate(), since valueText() reads it.
    this->useShortName = useShortName;
    strList = {kSingleValue};
    // The list now has a single text, so an index left from a longer list would make translate()
    // return early.
    index = 0;
    values = {QVariant::fromValue(language)};
    translate();
}

void TrPair::setLanguage(const EngineLanguageMeta &language, bool useShortName)
{
    this->useShortName = useShortName;
    strList = {kSingleValue};
    index = 0;
    values = {QVariant::fromValue(language)};
    translate();
}

void TrPair::registerEntry(QWidget *widget, const TrPair &pair)
{
    // Only a widget new to the map is connected; registering it again replaces the record and
    // keeps the one connection.
    if (widget && !m_trList.contains(widget)) {
        // The widget may die before the program ends (the language picker
        // rebuilds its buttons); its entry must go with it.
        QObject::connect(widget, &QObject::destroyed, [widget]() { m_trList.remove(widget); });
    }
    m_trList.insert(widget, pair);
}

void TrPair::CreateGlobal(const char *context, QWidget *widget, const QVariant &value)
{
    registerEntry(widget, TrPair(context, widget, kSingleValue, {value}));
}

void TrPair::CreateGlobal(const char *context, QWidget *widget, const LanguageMeta &language)
{
    CreateGlobal(context, widget, QVariant::fromValue(language));
}

void TrPair::CreateGlobal(const char *context, QWidget *widget, const EngineLanguageMeta &language)
{
    CreateGlobal(context, widget, QVariant::fromValue(language));
}

void TrPair::CreateGlobalText(const char *context, QWidget *widget, const char *text)
{
    registerEntry(widget, TrPair(context, widget, text, {}));
}

TrPair *TrPair::GlobalGet(QWidget *widget)
{
    if (!m_trList.contains(widget))
        registerEntry(widget, TrPair());
    // The pointer leads into the map, so it must not be used after the widget is destroyed.
    return &m_trList[widget];
}

void TrPair::setValue(QWidget *widget, const QVariant &value)
{
    TrPair *entry = GlobalGet(widget);
    // The source text stays; just its values are exchanged.
    entry->values = {value};
    entry->translate();
}

void TrPair::TranslateGlobal()
{
    for (auto it = m_trList.begin(); it != m_trList.end(); ++it)
        it.value().translate();
}
