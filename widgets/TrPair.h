#pragma once

#include <QList>
#include <QMap>
#include <QVariant>

class QWidget;
struct LanguageMeta;
struct EngineLanguageMeta;

// One translatable text bound to the widget that shows it: the translation
// context, the untranslated source texts (one is current), and the values for
// their "%1", "%2" ... placeholders. translate() renders the text in the
// current interface language, with the edition's colours in place of the
// colour tokens, and sets it on the widget (QLabel, QPushButton or
// QCheckBox).
//
// A program-wide registry keeps one record per widget; TranslateGlobal()
// renders them all again after a change of interface language. Entries of
// destroyed widgets leave the registry by themselves.
//
// context and the source texts are static texts of the caller (not owned);
// the widget is not owned either. GUI thread only.
class TrPair
{
public:
    TrPair() = default;
    TrPair(const char *context, QWidget *widget, const char *text, const QList<QVariant> &values);
    TrPair(const char *context, QWidget *widget, const QList<const char *> &texts, const QList<QVariant> &values);

    void translate();
    // Makes the source text at idx current and translates. An index outside
    // the texts is a caller error: it is logged and changes nothing.
    void setIndex(int idx);
    // Replaces the values of the registry entry of this record's widget by
    // the one value and translates that entry.
    void setValue(const QVariant &value);
    // Makes this record show one language ("%1"): its name in the current
    // interface language, or its short name.
    void setLanguage(const LanguageMeta &language, bool useShortName);
    void setLanguage(const EngineLanguageMeta &language, bool useShortName);

    // Register (replacing an earlier entry) and render at once.
    static void CreateGlobal(const char *context, QWidget *widget, const QVariant &value);
    static void CreateGlobal(const char *context, QWidget *widget, const LanguageMeta &language);
    static void CreateGlobal(const char *context, QWidget *widget, const EngineLanguageMeta &language);
    static void CreateGlobalText(const char *context, QWidget *widget, const char *text);
    // The registry entry of the widget. A widget that was never registered
    // gets an empty entry, which renders nothing.
    static TrPair *GlobalGet(QWidget *widget);
    static void setValue(QWidget *widget, const QVariant &value);
    // Renders every registry entry again, in the registry's key order.
    static void TranslateGlobal();

    const char *context = nullptr;
    QWidget *widget = nullptr;
    int index = 0;
    QList<const char *> strList;
    QList<QVariant> values;
    bool useShortName = false;

private:
    QString valueText(const QVariant &value) const;
    static void registerEntry(QWidget *widget, const TrPair &pair);

    static QMap<QWidget *, TrPair> m_trList;
};
