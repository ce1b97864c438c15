#pragma once

#include "appcore/FileChooser.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace servosel {

class UserMotorModel;

// "我的电机": the user's own motors, edited in place, added, copied, removed, imported from and
// exported to CSV. Every change is written to the user's file at once, so the main window's next
// calculation uses it. Faults show in the window's fault list, never in a box.
class UserCatalogueDialog : public QDialog {
    Q_OBJECT
public:
    UserCatalogueDialog(std::string userPath, std::string settingsPath, FileChooser& files,
                        QWidget* parent = nullptr);
    ~UserCatalogueDialog() override;

    const UserMotorModel& motors() const { return *model; }
    // Reads the user's file again and shows it.
    void reload();

signals:
    // The user's file changed.
    void catalogueChanged();

private:
    void buildControls();
    void connectControls();

    void addMotor();
    void duplicateMotor();
    void removeMotor();
    void importCsv();
    void exportCsv();
    void showFault(const QString& text);
    void showStatus(const QString& text);
    void selectRow(int row);
    int currentRow() const;

    FileChooser& files;
    UserMotorModel* model = nullptr;
    QTableView* table = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* duplicateButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* statusLine = nullptr;
    QPlainTextEdit* faultList = nullptr;
};

} // namespace servosel
