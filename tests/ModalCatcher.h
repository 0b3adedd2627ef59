#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// Waits for application-modal windows and hands each to a handler, which must close it. A
// catcher that saw none at the end of a test tells that no box was shown.
class ModalCatcher
{
public:
    using Handler = std::function<void(QWidget*)>;

    explicit ModalCatcher(Handler handler = closeMessageBox) : handler_(std::move(handler))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    // Message boxes seen so far: caption, text, icon, number of buttons, and whether a wait
    // cursor was still up when the box came.
    struct Box
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool waitCursorShown = false;
    };
    QList<Box> boxes;
    QList<QString> windowNames;

    QStringList texts() const
    {
        QStringList result;
        for (const Box& box : boxes)
            result << box.text;
        return result;
    }

    // No box is looked for after this, so none shown later in the test is answered.
    void stop() { timer_.stop(); }

    static void closeMessageBox(QWidget* window)
    {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->accept();
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        if (ignored.contains(modal))
            return;
        last_ = modal;
        windowNames << modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxes << Box{box->windowTitle(), box->text(), box->icon(),
                         static_cast<int>(box->buttons().size()),
                         QGuiApplication::overrideCursor() != nullptr};
        handler_(modal);
    }

public:
    // Modal windows the test opened itself and closes itself.
    QList<QWidget*> ignored;

private:
    Handler handler_;
    QTimer timer_;
    QPointer<QWidget> last_;
};
