#pragma once

#include "engine/ImageDataBase.h"

#include <QString>

// The name part of the scan-quality translation keys for a verdict:
// "SLOW_BAD", "JERKY_TEXTOUT_BAD" and so on ("GUIDE_PROBLEM_" + it,
// "GUIDE_SOLUTION_" + it, it + "_FILE"); empty for OK and for values
// outside the verdicts.
QString guideKeyName(enumValidationResultStatus verdict);
