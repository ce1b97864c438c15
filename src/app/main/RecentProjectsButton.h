#pragma once

#include <QToolButton>

#include <string>
#include <vector>

class QMenu;
class QSettings;

namespace servosel {

// "最近的项目": the project files opened or saved lately, the latest first, in a menu that drops
// down from the button; disabled while there are none.
class RecentProjectsButton : public QToolButton {
    Q_OBJECT
public:
    explicit RecentProjectsButton(QWidget* parent = nullptr);

    // Reads the list kept in `settings`, and stores it there at each change from now on.
    void rememberIn(QSettings& settings);
    // The files, the latest first.
    const std::vector<std::string>& files() const { return recentFiles; }
    // A file opened or saved goes first.
    void note(const std::string& path);
    // A file that is gone leaves the list.
    void forget(const std::string& path);

signals:
    // An entry of the menu was chosen.
    void projectChosen(const QString& path);

private:
    void setFiles(std::vector<std::string> recent);
    void fillMenu();

    QMenu* recentMenu = nullptr;
    QSettings* settings = nullptr;
    std::vector<std::string> recentFiles;
};

} // namespace servosel
