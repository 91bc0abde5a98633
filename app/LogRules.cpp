#include "app/LogRules.h"

#include "settings/SettingsLog.h"

#include <QtGlobal>

namespace {

QLoggingCategory::CategoryFilter s_rulesFilter = nullptr;
bool s_contentNamed = false;

bool isContent(const QLoggingCategory *category)
{
    return qstrcmp(category->categoryName(), lcContent().categoryName()) == 0;
}

// Installing the filter runs it at once, before apply() has Qt's own filter
// in hand; the rules set right after run it again for every category.
void filterCategory(QLoggingCategory *category)
{
    if (s_rulesFilter)
        s_rulesFilter(category);
    if (!s_contentNamed && isContent(category)) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

} // namespace

void LogRules::apply(bool debug)
{
    s_contentNamed = qEnvironmentVariable("QT_LOGGING_RULES").contains(QLatin1String(lcContent().categoryName()));
    if (!s_rulesFilter)
        s_rulesFilter = QLoggingCategory::installFilter(filterCategory);
    QLoggingCategory::setFilterRules(debug ? QStringLiteral("quovi.*.debug=true")
                                           : QStringLiteral("quovi.*.debug=false"));
}
