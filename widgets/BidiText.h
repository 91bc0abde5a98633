#pragma once

#include <QString>

// Text put into a sentence of another direction.
namespace BidiText {

// The text as one isolated run (Unicode first-strong isolate): it reads in
// the direction of its own first letter and leaves the order of the
// sentence around it alone, so a path such as "/opt/quovi/EngineHost" in a
// Hebrew sentence stays whole and in its own order.
QString isolated(const QString &text);

} // namespace BidiText
