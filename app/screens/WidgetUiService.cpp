/*
 * Shows UiService messages as modal QMessageBox dialogs, parented to the active window, and drives
 * the application's override cursor for the busy state. message maps the Icon and Buttons values
 * onto Qt's, runs the box, and maps the result back.
 */
#include "app/screens/WidgetUiService.h"
#include <QApplication>
#include <QMessageBox>

namespace zod {

UiService::Answer WidgetUiService::message(const QString& text, Icon icon, Buttons buttons, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    // Without a title, the box is titled ZODerira.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("ZODerira") : title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A box must show the normal pointer even in the middle of long work.
    const bool wasBusy = QApplication::overrideCursor() != nullptr;
    if (wasBusy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (wasBusy)
        QApplication::restoreOverrideCursor();
    switch (r) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel has no case of its own and lands here, as does a box closed by Escape. Both give
    // Cancel, except on a lone OK box, where the only possible answer is Ok.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

void WidgetUiService::setBusy(bool busy)
{
    // Repeating the current state is ignored, so each setOverrideCursor is matched by exactly one
    // restore.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WidgetUiService::processEvents()
{
    QApplication::processEvents();
}

} // namespace zod
