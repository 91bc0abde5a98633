/*
 * Clamps nothing: a setting outside the range gives Normal, and one inside it picks its step from
 * a table that covers the whole range.
 */
#include "speech/VoiceSpeed.h"

namespace {

const int kLowestSetting = -5;
const int kHighestSetting = 5;

// Indexed by setting - kLowestSetting.
const VoiceSpeed::Level kLevels[] = {
    VoiceSpeed::Slowest, VoiceSpeed::Slowest,                     // -5, -4
    VoiceSpeed::Slow,    VoiceSpeed::Slow,    VoiceSpeed::Slow,    // -3 .. -1
    VoiceSpeed::Normal,                                            // 0
    VoiceSpeed::Fast,    VoiceSpeed::Fast,    VoiceSpeed::Fast,    // 1 .. 3
    VoiceSpeed::Fastest, VoiceSpeed::Fastest,                     // 4, 5
};

// Moving a bound without resizing the table stops the build here.
static_assert(sizeof(kLevels) / sizeof(kLevels[0]) == kHighestSetting - kLowestSetting + 1,
              "one level for each setting");

} // namespace

VoiceSpeed::Level VoiceSpeed::level(int speed)
{
    if (speed < kLowestSetting || speed > kHighestSetting)
        return Normal;
    // The shift makes the index start at 0: -5 reads entry 0, and 2 reads entry 7, which is Fast.
    return kLevels[speed - kLowestSetting];
}
