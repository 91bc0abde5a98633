/*
 * Maps a poor scan verdict to the name its translation keys share, by a plain switch without
 * state.
 */
#include "onboarding/GuideKeys.h"

QString guideKeyName(enumValidationResultStatus verdict)
{
    switch (verdict) {
    // The spelling has to match the keys in GuideForm's table: "SLOW_BAD" stands inside
    // "GUIDE_PROBLEM_SLOW_BAD" and "SLOW_BAD_FILE".
    case enumValidationResultStatus::SLOW_BAD: return QStringLiteral("SLOW_BAD");
    case enumValidationResultStatus::JERKY_BAD: return QStringLiteral("JERKY_BAD");
    case enumValidationResultStatus::TEXTOUT_BAD: return QStringLiteral("TEXTOUT_BAD");
    case enumValidationResultStatus::SLOW_JERKY_BAD: return QStringLiteral("SLOW_JERKY_BAD");
    case enumValidationResultStatus::SLOW_TEXTOUT_BAD: return QStringLiteral("SLOW_TEXTOUT_BAD");
    case enumValidationResultStatus::JERKY_TEXTOUT_BAD: return QStringLiteral("JERKY_TEXTOUT_BAD");
    case enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD: return QStringLiteral("SLOW_JERKY_TEXTOUT_BAD");
    // Callers can test isEmpty() before they build a key.
    default: return QString();
    }
}
