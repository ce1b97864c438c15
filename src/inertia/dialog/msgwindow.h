#pragma once

#include "InertiaCalculator.h"
#include "UserMessages.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace servosel {

// The inertia calculator: a modal window over the main window. Pictures are found with
// locateDataFile(path, executableDir). "替换JR值" emits replaceJr,
// which the main window handles synchronously (direct connection) before the calculator goes on.
class msgwindow : public QDialog {
    Q_OBJECT
public:
    msgwindow(const std::string& databasePath, const std::string& executableDir, UserMessages& messages,
              QWidget* parent = nullptr);

    // Escape must not close the calculator: only the window's close command does.
    void reject() override;

    // The in-place editors the window keeps track of over one of its two lists, null when
    // closed (or when `list` is neither).
    const QLineEdit* trackedValueEdit(const QTableWidget* list) const;
    const QComboBox* trackedCellCombo(const QTableWidget* list) const;

signals:
    void replaceJr(double value);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The in-place editors of one list: at most one edit box and one combo box, each open
    // while its pointer is set, both over the cell (row, column).
    struct ListEditor {
        QTableWidget* table = nullptr;
        bool holdsMasses = false;
        QLineEdit* valueEdit = nullptr;
        QComboBox* cellCombo = nullptr;
        int row = -1;
        int column = -1;
    };

    void buildWindow();
    QTableWidget* makeShapeList(const char* objectName);

    void refreshShape();
    void computeMass();
    void computeInertia();
    void sendJr();
    void toggleMassKnown();
    void onListClick(ListEditor& editor, int row, int column);
    void onEditKey();

    ShapeList& listOf(const ListEditor& editor);
    const ListEditor* editorOf(const QTableWidget* list) const;
    void openValueEdit(ListEditor& editor, int row, int column);
    void openCellCombo(ListEditor& editor, int row, int column);
    QRect editorRect(const ListEditor& editor, int row, int column) const;
    void commitValueEdit(ListEditor& editor);
    void commitCellCombo(ListEditor& editor);
    void writeCell(ListEditor& editor, const QString& text);
    void commitAllEditors();
    // Closes the list's editors without writing what they hold anywhere.
    void discardEditors(ListEditor& editor);

    void showCalculator();
    void showList(QTableWidget* table, const ShapeList& list);
    void showPicture();

    InertiaCalculator calculator_;
    std::string executableDir_;
    UserMessages& messages_;

    QComboBox* shapeSelector_ = nullptr;
    QTableWidget* massList_ = nullptr;
    QTableWidget* inertiaList_ = nullptr;
    QCheckBox* massKnownCheck_ = nullptr;
    QLabel* massResultBox_ = nullptr;
    QLabel* inertiaResultBox_ = nullptr;
    QLabel* formulaBox_ = nullptr;
    QLabel* shapePicture_ = nullptr;

    ListEditor massEditor_;
    ListEditor inertiaEditor_;
};

} // namespace servosel
