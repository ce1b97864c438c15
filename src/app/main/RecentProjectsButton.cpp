/*
 * Keeps the recent project list, mirrors it into the button's menu and, once rememberIn has
 * supplied settings, writes it back at every note or forget. The order and any duplicates are
 * handled by withRecentProject and withoutRecentProject; this class only stores and shows the
 * result. Each menu entry emits projectChosen with its stored path.
 */
#include "app/main/RecentProjectsButton.h"

#include "appcore/RecentProjects.h"

#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QStringList>

namespace servosel {

namespace {

const QString kRecentProjectsKey = QStringLiteral("recentProjects");

} // namespace

RecentProjectsButton::RecentProjectsButton(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("recentButton"));
    setPopupMode(QToolButton::InstantPopup);
    recentMenu = new QMenu(this);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    setMenu(recentMenu);
    // Disabled until a filled list is shown by fillMenu.
    setEnabled(false);
}

void RecentProjectsButton::rememberIn(QSettings& store)
{
    settings = &store;
    std::vector<std::string> recent;
    for (const QString& path : store.value(kRecentProjectsKey).toStringList())
        recent.push_back(path.toStdString());
    // A list written by hand or by another version may be longer than the menu shows.
    if (recent.size() > kRecentProjectLimit)
        recent.resize(kRecentProjectLimit);
    recentFiles = std::move(recent);
    fillMenu();
}

void RecentProjectsButton::note(const std::string& path) { setFiles(withRecentProject(recentFiles, path)); }

void RecentProjectsButton::forget(const std::string& path) { setFiles(withoutRecentProject(recentFiles, path)); }

void RecentProjectsButton::setFiles(std::vector<std::string> recent)
{
    recentFiles = std::move(recent);
    fillMenu();
    // Before rememberIn, changes reach the menu but are not stored.
    if (settings == nullptr)
        return;
    QStringList paths;
    for (const std::string& path : recentFiles)
        paths.append(QString::fromStdString(path));
    settings->setValue(kRecentProjectsKey, paths);
}

void RecentProjectsButton::fillMenu()
{
    recentMenu->clear();
    for (const std::string& path : recentFiles) {
        const QString file = QString::fromStdString(path);
        QAction* entry = recentMenu->addAction(QDir::toNativeSeparators(file));
        // The entry shows the path with native separators but emits the path as stored.
        connect(entry, &QAction::triggered, this, [this, file] { emit projectChosen(file); });
    }
    setEnabled(!recentFiles.empty());
}

} // namespace servosel
