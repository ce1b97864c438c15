#pragma once

class QDialog;
class QLabel;
class QMainWindow;
class QPushButton;
class QString;
class QTableView;
class QWidget;

namespace servosel {

// A button that Enter never presses: Enter belongs to the field or cell being edited, and must
// not press a button, least of all one that closes the window.
// `accessibleName`, when given, is what a screen reader says instead of the text.
QPushButton* plainButton(QWidget* parent, const char* objectName, const QString& text,
                         const QString& accessibleName);
QPushButton* plainButton(QWidget* parent, const char* objectName, const QString& text);

// A label naming `buddy`, which its mnemonic focuses and a screen reader reads the label for;
// `objectName`, when given, names it for the tests.
QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy, const char* objectName = nullptr);

// A window of its own beside the others, with the title bar's minimise, maximise and close
// buttons and a size grip, rather than a dialog's frame.
void makeFreeWindow(QDialog& window);
// The same for a main window; its size grip sits in the corner as a dialog's does, since a status
// bar would take a strip of the window for the grip alone.
void makeFreeWindow(QMainWindow& window);

// A list edited in place, one cell at a time: an edit starts on a double click, a click on the
// current cell, F2 or any typed key; the arrows move within it and Tab moves on to the next
// control; the columns fit their texts.
void makeEditableTable(QTableView& table);

} // namespace servosel
