#pragma once

// The voice speed setting (-5 slowest, 0 normal, 5 fastest) in the five
// steps that the cloud voices offer: the speech proxy's speed digit and the
// SSML prosody rate are both chosen by it.
class VoiceSpeed
{
public:
    // The steps, numbered from 1 as the proxy counts them.
    enum Level { Slowest = 1, Slow, Normal, Fast, Fastest };

    // Normal for 0 and for any value outside -5..5.
    static Level level(int speed);
};
