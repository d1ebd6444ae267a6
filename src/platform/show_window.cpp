/*
 * Polls the native window's exposed state between short rounds of event handling, then paints
 * synchronously.
 */
#include "platform/show_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform {

void ShowNow(QWidget* window)
{
    window->show();
    QElapsedTimer waited;
    waited.start();
    // A child widget without a native window has no handle and skips the wait.
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    window->repaint();
}

}  // namespace platform
