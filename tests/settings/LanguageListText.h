/*
 * Joins the codes or ids of language records with commas in list order, such as "228,236,237", so
 * one comparison checks content and order; an empty list gives an empty text.
 */
#pragma once

#include "settings/LangageCommon.h"

#include <QStringList>

// Language lists as short texts for comparisons in tests.
inline QString codes(const QList<EngineLanguageMeta> &languages)
{
    QStringList list;
    for (const EngineLanguageMeta &language : languages)
        list << QString::number(language.value);
    return list.join(QLatin1Char(','));
}

inline QString ids(const QList<LanguageMeta> &languages)
{
    QStringList list;
    for (const LanguageMeta &language : languages)
        list << language.id;
    return list.join(QLatin1Char(','));
}
