// What a desktop program keeps from one start to the next: the window's place and size and the
// recent project files, in the settings the program was given; and the keys of the file buttons.
#include "app/main/MainWindow.h"

#include "appcore/RecentProjects.h"
#include "presentation/ProjectFileText.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QToolButton>

#include <filesystem>

namespace servosel {

namespace {

const QString kGeometryKey = QStringLiteral("mainWindow/geometry");
const QString kRecentProjectsKey = QStringLiteral("recentProjects");

} // namespace

void MainWindow::rememberIn(QSettings& store)
{
    settings = &store;
    restoreGeometry(store.value(kGeometryKey).toByteArray());
    std::vector<std::string> recent;
    for (const QString& path : store.value(kRecentProjectsKey).toStringList())
        recent.push_back(path.toStdString());
    // A list written by hand or by another version may be longer than the window shows.
    if (recent.size() > kRecentProjectLimit)
        recent.resize(kRecentProjectLimit);
    recentFiles = std::move(recent);
    fillRecentMenu();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (settings != nullptr)
        settings->setValue(kGeometryKey, saveGeometry());
    QDialog::closeEvent(event);
}

void MainWindow::noteRecentProject(const std::string& path) { setRecentProjects(withRecentProject(recentFiles, path)); }

void MainWindow::setRecentProjects(std::vector<std::string> recent)
{
    recentFiles = std::move(recent);
    fillRecentMenu();
    if (settings == nullptr)
        return;
    QStringList paths;
    for (const std::string& path : recentFiles)
        paths.append(QString::fromStdString(path));
    settings->setValue(kRecentProjectsKey, paths);
}

void MainWindow::fillRecentMenu()
{
    recentMenu->clear();
    for (const std::string& path : recentFiles) {
        QAction* entry = recentMenu->addAction(QDir::toNativeSeparators(QString::fromStdString(path)));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentProject(path); });
    }
    recentButton->setEnabled(!recentFiles.empty());
}

void MainWindow::openRecentProject(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path), error)) {
        setRecentProjects(withoutRecentProject(recentFiles, path));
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
