// What a desktop program keeps from one start to the next: the window's place and size and the
// recent project files, in the settings the program was given; and the keys of the file buttons.
#include "app/main/MainWindow.h"

#include "app/main/RecentProjectsButton.h"
#include "presentation/ProjectFileText.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

#include <filesystem>

namespace servosel {

namespace {

const QString kGeometryKey = QStringLiteral("mainWindow/geometry");

} // namespace

void MainWindow::rememberIn(QSettings& store)
{
    settings = &store;
    restoreGeometry(store.value(kGeometryKey).toByteArray());
    recentButton->rememberIn(store);
}

const std::vector<std::string>& MainWindow::recentProjects() const { return recentButton->files(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (settings != nullptr)
        settings->setValue(kGeometryKey, saveGeometry());
    QDialog::closeEvent(event);
}

void MainWindow::openRecentProject(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path), error)) {
        recentButton->forget(path);
        messages.showMessage(recentProjectGoneText(path));
        return;
    }
    loadProject(path);
}

void MainWindow::addFileShortcuts()
{
    const struct {
        QPushButton* button;
        QKeySequence keys;
        void (MainWindow::*action)();
    } shortcuts[] = {
        {saveButton, QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::saveProject},
        {openButton, QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openProject},
        {exportButton, QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::exportRun},
    };
    for (const auto& shortcut : shortcuts) {
        connect(new QShortcut(shortcut.keys, this), &QShortcut::activated, this, shortcut.action);
        shortcut.button->setToolTip(
            tr("%1（%2）").arg(shortcut.button->text(), shortcut.keys.toString(QKeySequence::NativeText)));
    }
}

} // namespace servosel
