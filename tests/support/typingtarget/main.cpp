// A window of another process for tests that type, paste or look up the
// frontmost window under X11. It reports on standard output:
//   "window ID"   once its window is on screen (ID in decimal),
//   "text TEXT"   after every change of its text (TEXT percent-encoded),
//   "key NS"      on every key press that reaches it (NS: the monotonic
//                 clock in nanoseconds, as QDeadlineTimer reads it, so
//                 other processes can compare it with their own clock).
// A pasted picture is inserted as the text "[image WxH]".
// Options: --type dock|menu|tooltip|utility (the window's EWMH type),
// --bypass (override-redirect: not managed by the window manager),
// --on-top (kept above normal windows), --no-pid (the window does not name
// its process: no _NET_WM_PID), --strut-top N (reserves the top N
// pixels of the screen, as a panel does), --stall-first-key MS (blocks for
// MS milliseconds in the first key press, as a busy application does, so
// the events after it wait in its queue).

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtPlatformHeaders/QXcbWindowFunctions>

#include "NoProcessId.h"
#include "TopStrut.h"

#include <cstdio>

namespace {

void report(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class TargetEdit : public QPlainTextEdit
{
public:
    void stallFirstKey(unsigned long ms) { m_stallMs = ms; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        report("key " + QByteArray::number(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs()));
        QThread::msleep(m_stallMs);
        m_stallMs = 0;
        QPlainTextEdit::keyPressEvent(event);
    }
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source->hasImage() || QPlainTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasImage()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        const QImage image = qvariant_cast<QImage>(source->imageData());
        insertPlainText(QStringLiteral("[image %1x%2]").arg(image.width()).arg(image.height()));
    }

private:
    unsigned long m_stallMs = 0;
};

QXcbWindowFunctions::WmWindowType windowType(const QString &name)
{
    if (name == QLatin1String("dock"))
        return QXcbWindowFunctions::Dock;
    if (name == QLatin1String("menu"))
        return QXcbWindowFunctions::Menu;
    if (name == QLatin1String("tooltip"))
        return QXcbWindowFunctions::Tooltip;
    if (name == QLatin1String("utility"))
        return QXcbWindowFunctions::Utility;
    return QXcbWindowFunctions::Normal;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption typeOption(QStringLiteral("type"), QStringLiteral("EWMH window type"),
                                        QStringLiteral("type"), QStringLiteral("normal"));
    const QCommandLineOption bypassOption(QStringLiteral("bypass"), QStringLiteral("override-redirect"));
    const QCommandLineOption onTopOption(QStringLiteral("on-top"), QStringLiteral("stay on top"));
    const QCommandLineOption noPidOption(QStringLiteral("no-pid"), QStringLiteral("no _NET_WM_PID"));
    const QCommandLineOption strutOption(QStringLiteral("strut-top"), QStringLiteral("reserved top strip"),
                                         QStringLiteral("height"));
    const QCommandLineOption stallOption(QStringLiteral("stall-first-key"),
                                         QStringLiteral("block in the first key press"), QStringLiteral("ms"));
    parser.addOptions({typeOption, bypassOption, onTopOption, noPidOption, strutOption, stallOption});
    parser.process(app);

    TargetEdit edit;
    edit.stallFirstKey(parser.value(stallOption).toULong());
    edit.setWindowTitle(QStringLiteral("Quovi test target"));
    edit.resize(400, 200);
    Qt::WindowFlags flags = edit.windowFlags();
    if (parser.isSet(bypassOption))
        flags |= Qt::X11BypassWindowManagerHint;
    if (parser.isSet(onTopOption))
        flags |= Qt::WindowStaysOnTopHint;
    edit.setWindowFlags(flags);
    edit.winId();
    QXcbWindowFunctions::setWmWindowType(edit.windowHandle(), windowType(parser.value(typeOption)));
    if (parser.isSet(noPidOption))
        removeProcessId(edit.winId());
    if (parser.isSet(strutOption))
        setTopStrut(edit.winId(), parser.value(strutOption).toInt(), edit.screen()->geometry().width());
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&edit] {
        report("text " + edit.toPlainText().toUtf8().toPercentEncoding());
    });
    edit.show();

    QTimer exposure;
    int waited = 0;
    QObject::connect(&exposure, &QTimer::timeout, [&] {
        if (!edit.windowHandle()->isExposed()) {
            if (++waited == 300)
                qWarning("typing target: window %llu not exposed after 3 s (visible %d)",
                         quint64(edit.winId()), int(edit.isVisible()));
            return;
        }
        exposure.stop();
        report("window " + QByteArray::number(quint64(edit.winId())));
    });
    exposure.start(10);
    return app.exec();
}
