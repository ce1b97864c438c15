#pragma once

#include "app/main/MainWindow.h"
#include "FakeFileChooser.h"
#include "RecordingMessages.h"
#include "RecordPrinting.h"
#include "TestRuns.h"
#include "presentation/TableContent.h"
#include "widgets/TableContentView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

class QChart;

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failures for texts, tables and sets.
void PrintTo(const QString& text, std::ostream* out);

namespace servosel {

void PrintTo(const TableContent& content, std::ostream* out);

namespace test {

// What a list control shows, in the form the views build it.
TableContent contentOf(const TableContentView& list);

// A shown main window over the shipped settings database, driven as a user drives it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the window by one over another database and picture folder.
    void openWindow(const std::string& databasePath, const std::string& executableDir);

    TableContentView& upperList() const;
    TableContentView& lowerList() const;
    QLineEdit* valueEdit() const;
    QComboBox* cellCombo() const;
    QString upperCell(int row, int column) const;
    QString lineText(const char* objectName) const;
    // The page the lower area shows: the lower list or the motion charts.
    QWidget* lowerPage() const;
    QChart& chart(const char* viewName) const;

    void clickKind(MechanismKind kind);
    void press(const char* buttonName);
    void clickCell(int row, int column);
    void clickBelowLastRow();
    void clickLowerRow(int row);
    // Opens the value cell's edit box and replaces its text by typing.
    void typeIntoValueCell(int row, const QString& text);
    // Opens the cell's combo and picks an entry, which closes the drop-down list.
    void chooseInCombo(int row, int column, const QString& entry);

    std::string databasePath;
    RecordingMessages messages;
    FakeFileChooser files;
    std::unique_ptr<MainWindow> dialog;
};

} // namespace test
} // namespace servosel
