/*
 * Declares the FileChooser that asks through Qt's modal file dialogs.
 */
#pragma once

#include "appcore/FileChooser.h"

class QWidget;

namespace servosel {

// Asks through the platform's modal file dialogs, over `parent`.
class FileDialogChooser : public FileChooser {
public:
    explicit FileDialogChooser(QWidget* parent) : parent_(parent) {}

    std::optional<ChosenFile> saveFile(const std::string& title, const std::string& defaultName,
                                       std::span<const FileFilter> filters) override;
    std::optional<std::string> openFile(const std::string& title, std::span<const FileFilter> filters) override;

private:
    // Passed as the dialogs' parent; null leaves them parentless. Never deleted here.
    QWidget* parent_;
};

} // namespace servosel
