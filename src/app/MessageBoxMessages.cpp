/*
 * Shows each message in a modal box with no icon, titled with the application name and parented to
 * the active window. The call returns only after the user dismisses the box.
 */
#include "app/MessageBoxMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace servosel {

void MessageBoxMessages::showMessage(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationName.data(), kApplicationName.size()),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace servosel
