#pragma once

#include "inertia/InertiaCalculator.h"
#include "presentation/UserMessages.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace servosel {

class CellEditors;
class TableContentView;

// The inertia calculator: a modal window over the main window. Pictures are found with
// locateDataFile(path, executableDir). "替换JR值" emits replaceJr,
// which the main window handles synchronously (direct connection) before the calculator goes on.
class InertiaCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    InertiaCalculatorDialog(const std::string& databasePath, const std::string& executableDir,
                            UserMessages& messages, QWidget* parent = nullptr);
    ~InertiaCalculatorDialog() override;

    // Escape must not close the calculator: only the window's close command does.
    void reject() override;

    // The in-place editors the window keeps track of over one of its two lists, null when
    // closed (or when `list` is neither).
    const QLineEdit* trackedValueEdit(const TableContentView* list) const;
    const QComboBox* trackedCellCombo(const TableContentView* list) const;

signals:
    void replaceJr(double value);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the two lists with its editors; `holdsMasses` tells which of the calculator's lists
    // it shows.
    struct EditedList {
        TableContentView* table = nullptr;
        std::unique_ptr<CellEditors> editors;
        bool holdsMasses = false;
    };

    void buildWindow();
    TableContentView* makeShapeList(const char* objectName);

    void refreshShape();
    void computeMass();
    void computeInertia();
    void sendJr();
    void toggleMassKnown();
    void onListClick(EditedList& list, int row, int column);
    void onEditKey();

    ShapeList& shapeListOf(const EditedList& list);
    const EditedList* editedList(const TableContentView* list) const;
    // Commits the list's open editors into its cells and into the calculator's list.
    void commitEditors(EditedList& list);
    void commitAllEditors();

    void showCalculator();
    void showList(EditedList& list);
    void showPicture();

    InertiaCalculator calculator_;
    std::string executableDir_;
    UserMessages& messages_;

    QComboBox* shapeSelector_ = nullptr;
    QCheckBox* massKnownCheck_ = nullptr;
    QLabel* massResultBox_ = nullptr;
    QLabel* inertiaResultBox_ = nullptr;
    QLabel* formulaBox_ = nullptr;
    QLabel* shapePicture_ = nullptr;

    EditedList massList_;
    EditedList inertiaList_;
};

} // namespace servosel
