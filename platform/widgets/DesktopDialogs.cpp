#include "platform/widgets/DesktopDialogs.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Cancel;   // closed with Escape or the title bar
    }
}

// Ends a local event loop when the watched window is hidden, closed or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget &w, QEventLoop &loop) : m_loop(loop) { w.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

class DesktopResponder : public Responder {
public:
    MsgResult message(const MessageRequest &r) override
    {
        // The programs break lines with CR LF or a bare CR; the box breaks at LF.
        QString text = r.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(standardIcon(r.icon), r.title, text, standardButtons(r.buttons));
        box.setTextFormat(Qt::PlainText);
        return resultOf(box.exec());
    }

    std::optional<QString> input(const InputRequest &r) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, r.title, r.prompt, QLineEdit::Normal, r.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> saveFile(const SaveFileRequest &r) override
    {
        QFileDialog dialog(nullptr, r.title, r.folder, r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(r.defaultSuffix);
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    void showModal(QWidget &window) override
    {
        QPointer<QWidget> guard(&window);
        const Qt::WindowModality before = window.windowModality();
        if (!window.isVisible())
            window.setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        HideWatcher watcher(window, loop);
        QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window.show();
        window.raise();
        window.activateWindow();
        if (guard && guard->isVisible())
            loop.exec();
        if (guard) {
            guard->removeEventFilter(&watcher);
            guard->setWindowModality(before);
        }
    }
};

}   // namespace

Responder &desktopResponder()
{
    static DesktopResponder desktop;
    return desktop;
}

void installDesktopDialogs()
{
    setDefaultResponder(&desktopResponder());
}

}   // namespace platform
