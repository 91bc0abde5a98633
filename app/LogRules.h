#pragma once

// Which lines the program's log holds. Warnings and information always;
// debug lines of the program's categories only when asked for (the -l
// option, or a QT_LOGGING_RULES rule, which overrides these defaults); the
// user's content (lcContent) only when a QT_LOGGING_RULES rule names its
// category in full, so that a wildcard such as "quovi.*" never reveals it.
class LogRules
{
public:
    // Called once by the program entry, before anything logs that should
    // follow the rules.
    static void apply(bool debug);
};
