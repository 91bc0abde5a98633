#pragma once

#include "settings/LangageCommon.h"

#include <QSharedPointer>
#include <QThread>

class TTSControl;
class TtsBase;

// The read-aloud controller's worker thread: takes the queued requests one
// at a time, resolves their text and has the engine speak it. Ends when the
// controller closes its queue.
class TTSWorker : public QThread
{
    Q_OBJECT

public:
    TTSWorker();

    // Before start(): passes the engine's completions on to the controller.
    void init(QSharedPointer<TtsBase> engine, TTSControl *control);

protected:
    void run() override;

private:
    void doSayAloud(const QString &text, const LanguageMeta &language, int speed, const QString &voice);

    QSharedPointer<TtsBase> m_engine;
    TTSControl *m_control = nullptr;
};
