/*
 * Reports each message by running a modal box's own event loop, returning only after the user
 * dismisses it.
 */
#include "app/common/MessageBoxMessages.h"

#include "widgets/Utf8Text.h"

#include <QApplication>
#include <QMessageBox>

#include <string>

namespace servosel {

void MessageBoxMessages::showMessage(std::string_view text)
{
    // The caption is the program's name translated in the UserMessages context, as the command
    // line's description is.
    const QString caption = QCoreApplication::translate("UserMessages", std::string(kApplicationName).c_str());
    QMessageBox box(QMessageBox::NoIcon, caption, toQString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace servosel
