/*
 * Polls the mini window with a timer and writes what it shows to files. Each look builds the full
 * report and rewrites the text file when that differs from the last one. It then compares the
 * smaller shownContent() part, whose change calls for a numbered picture with its own copy of the
 * report. A moved window or a new battery level thus updates the text file without adding a
 * picture.
 */
#include "app/MiniWindowCapture.h"

#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniUiRef.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace {

Q_LOGGING_CATEGORY(lcCapture, "quovi.app.capture")

constexpr int kLookIntervalMs = 200;

QString escaped(QString text)
{
    // Backslashes are doubled first; in the other order the backslash that stands for a line break
    // would be doubled too, and a reader could not tell a break from a typed "\n".
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString plainText(const QString &text)
{
    // Text without markup is returned as it is, since reading it as HTML would fold its line
    // breaks and runs of spaces.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // QSaveFile replaces the target only on commit(), so a process reading the report meanwhile
    // finds the old or the new one, never half of it.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace

MiniWindowCapture::MiniWindowCapture(MiniMasterForm *miniWindow, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_miniWindow(miniWindow)
    , m_folder(folder)
{
    connect(&m_timer, &QTimer::timeout, this, &MiniWindowCapture::look);
    m_timer.start(kLookIntervalMs);
}

QString MiniWindowCapture::shownContent() const
{
    const MiniInterface *form = m_miniWindow->currentForm();
    const MiniUiRef *ui = form ? form->uiRef() : nullptr;
    // Without a form the content is empty, which equals the initial m_lastReport and
    // m_lastContent, so no file is written until a form exists.
    if (!ui)
        return QString();
    QStringList lines;
    lines << QStringLiteral("shown %1").arg(form->isVisible() ? 1 : 0)
          << QStringLiteral("mode %1").arg(ui->stackedWidget->currentIndex() == 0 ? QLatin1String("strip")
                                                                                   : QLatin1String("panel"))
          << QStringLiteral("panel %1").arg(ui->f1->isVisibleTo(ui->page1) ? QLatin1String("open")
                                                                          : QLatin1String("closed"))
          << QStringLiteral("counter ") + ui->lblOcrStack->text()
          << QStringLiteral("text ") + escaped(ui->txtOCRText->toPlainText())
          << QStringLiteral("translation ") + escaped(plainText(ui->lblTranslationText->text()));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString MiniWindowCapture::report() const
{
    QString text = shownContent();
    const MiniInterface *form = m_miniWindow->currentForm();
    const MiniUiRef *ui = form ? form->uiRef() : nullptr;
    if (!ui)
        return text;
    const QRegularExpressionMatch battery =
        QRegularExpression(QStringLiteral("battery-(\\d+)\\.png")).match(ui->pbBattery->styleSheet());
    text += QStringLiteral("header ") + escaped(ui->lblActionHeader->text()) + QLatin1Char('\n');
    text += QStringLiteral("battery %1\n")
                .arg(!ui->pbBattery->isHidden() && battery.hasMatch() ? battery.captured(1) : QStringLiteral("none"));
    // Without making a native window for a form never shown.
    text += QStringLiteral("window %1\n").arg(form->internalWinId());
    const QList<QAbstractButton *> buttons = form->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        const QPoint centre = button->mapToGlobal(button->rect().center());
        text += QStringLiteral("button %1 %2 %3\n").arg(button->objectName()).arg(centre.x()).arg(centre.y());
    }
    return text;
}

void MiniWindowCapture::look()
{
    const QString now = report();
    if (now != m_lastReport) {
        m_lastReport = now;
        writeFile(QDir(m_folder).filePath(QStringLiteral("mini-window.txt")), now.toUtf8());
    }
    const QString content = shownContent();
    if (content == m_lastContent)
        return;
    // Remembered even while the window is hidden: hiding it makes no picture, but showing it again
    // changes "shown 0" to "shown 1" and makes one.
    m_lastContent = content;
    if (m_miniWindow->currentForm() && m_miniWindow->currentForm()->isVisible())
        savePicture(now);
}

void MiniWindowCapture::savePicture(const QString &report)
{
    // The counter is raised first and padded to three digits: 001, 002, and after 999 simply 1000.
    const QString base = QDir(m_folder).filePath(QStringLiteral("mini-window-%1").arg(++m_pictures, 3, 10, QLatin1Char('0')));
    if (!m_miniWindow->currentForm()->grab().save(base + QStringLiteral(".png")))
        qCWarning(lcCapture).noquote() << "cannot save" << base + QStringLiteral(".png");
    writeFile(base + QStringLiteral(".txt"), report.toUtf8());
}
