#include "msgwindow.h"

#include "ColumnFitting.h"
#include "DatabaseFailureText.h"
#include "MotorCatalogue.h"
#include "SettingsDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace servosel {

namespace {

constexpr std::string_view kWindowTitle = "惯量计算:JS";
constexpr std::string_view kDensitySymbol = "ρ";

// The list columns in the order of the table widget's columns.
constexpr std::array<std::string ShapeListRow::*, 5> kColumnFields{
    &ShapeListRow::symbol, &ShapeListRow::value, &ShapeListRow::unit, &ShapeListRow::description,
    &ShapeListRow::extra};

QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makeResultBox(const char* objectName, QSize minimumSize, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setTextFormat(Qt::PlainText);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setMinimumSize(minimumSize);
    box->setMargin(2);
    return box;
}

QPushButton* makeButton(const char* text, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(objectName);
    // A focused button must not take Enter as a click: Enter does nothing in this window.
    button->setAutoDefault(false);
    return button;
}

} // namespace

msgwindow::msgwindow(const std::string& databasePath, const std::string& executableDir, UserMessages& messages,
                     QWidget* parent)
    : QDialog(parent), calculator_(databasePath), executableDir_(executableDir), messages_(messages)
{
    buildWindow();
    massEditor_.table = massList_;
    massEditor_.holdsMasses = true;
    inertiaEditor_.table = inertiaList_;
    inertiaEditor_.holdsMasses = false;

    // The selector shows "1" from the start, but the formula box keeps the opening text
    // until the user picks a shape.
    printDatabaseFailures(calculator_.initialise());
    shapeSelector_->setCurrentIndex(0);
    showCalculator();
    showPicture();
}

void msgwindow::buildWindow()
{
    setWindowTitle(toQt(kWindowTitle));
    setModal(true);

    shapeSelector_ = new QComboBox(this);
    shapeSelector_->setObjectName("shapeSelector");
    shapeSelector_->setEditable(false);
    for (int shape = 1; shape <= kShapeCount; ++shape)
        shapeSelector_->addItem(QString::number(shape));
    shapeSelector_->setMinimumWidth(200);

    massList_ = makeShapeList("massList");
    inertiaList_ = makeShapeList("inertiaList");

    auto* computeMassButton = makeButton("计算质量", "computeMassButton", this);
    auto* computeInertiaButton = makeButton("计算惯量", "computeInertiaButton", this);
    auto* replaceJrButton = makeButton("替换JR值", "replaceJrButton", this);
    auto* undoButton = makeButton("撤销", "undoButton", this);

    massKnownCheck_ = new QCheckBox(QString::fromUtf8("质量已知"), this);
    massKnownCheck_->setObjectName("massKnownCheck");

    massResultBox_ = makeResultBox("massResultBox", QSize(210, 86), this);
    inertiaResultBox_ = makeResultBox("inertiaResultBox", QSize(210, 86), this);
    formulaBox_ = makeResultBox("formulaBox", QSize(410, 140), this);

    shapePicture_ = new QLabel(this);
    shapePicture_->setObjectName("shapePicture");
    shapePicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture keeps its own size; a large one is cut at the window's edge instead of
    // resizing the window at every change of shape.
    shapePicture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* selectorRow = new QHBoxLayout;
    selectorRow->addSpacing(40);
    selectorRow->addWidget(shapeSelector_);
    selectorRow->addStretch();

    auto* massBlock = new QGridLayout;
    massBlock->addWidget(computeMassButton, 0, 0, Qt::AlignCenter);
    massBlock->addWidget(massKnownCheck_, 1, 0, Qt::AlignCenter);
    massBlock->addWidget(massResultBox_, 0, 1, 2, 1);
    massBlock->setColumnStretch(1, 1);

    auto* inertiaBlock = new QHBoxLayout;
    inertiaBlock->addWidget(computeInertiaButton, 0, Qt::AlignVCenter);
    inertiaBlock->addWidget(inertiaResultBox_, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(replaceJrButton);
    buttonRow->addWidget(undoButton);

    auto* left = new QVBoxLayout;
    left->addLayout(selectorRow);
    left->addWidget(massList_);
    left->addLayout(massBlock);
    left->addWidget(inertiaList_);
    left->addLayout(inertiaBlock);
    left->addLayout(buttonRow);

    auto* right = new QVBoxLayout;
    right->addWidget(formulaBox_);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addSpacing(30);
    pictureRow->addWidget(shapePicture_, 1);
    right->addLayout(pictureRow, 1);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addSpacing(12);
    whole->addLayout(right);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the window from top to bottom: the shape, the masses, the inertia, the result.
    QWidget* tabOrder[] = {shapeSelector_,     massList_,        computeMassButton, massKnownCheck_,
                           inertiaList_,       computeInertiaButton, replaceJrButton, undoButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(shapeSelector_, &QComboBox::activated, this, &msgwindow::refreshShape);
    connect(undoButton, &QPushButton::clicked, this, &msgwindow::refreshShape);
    connect(computeMassButton, &QPushButton::clicked, this, &msgwindow::computeMass);
    connect(computeInertiaButton, &QPushButton::clicked, this, &msgwindow::computeInertia);
    connect(replaceJrButton, &QPushButton::clicked, this, &msgwindow::sendJr);
    // Whatever ticks the box — a click, the space key, an accessibility action — toggles the mode.
    connect(massKnownCheck_, &QCheckBox::toggled, this, &msgwindow::toggleMassKnown);
    // F2 does what a click does on the current cell of a list; in an open editor it ends the edit.
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(editKey, &QShortcut::activated, this, &msgwindow::onEditKey);
}

QTableWidget* msgwindow::makeShapeList(const char* objectName)
{
    const auto columns = shapeListColumns();
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), this);
    table->setObjectName(objectName);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        auto* header = new QTableWidgetItem(toQt(columns[column].title));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(static_cast<int>(column), header);
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setHighlightSections(false);
    table->setShowGrid(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells change only through the calculator's own editors.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move within the list; Tab moves on to the next control of the window.
    table->setTabKeyNavigation(false);
    // Compact rows as in a report list, with room below the longest list (four rows) for the
    // click that commits an editor without opening another.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height()
                          + 5 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->viewport()->installEventFilter(this);
    return table;
}

// Escape reaches QDialog as reject(); Enter finds no default button (see makeButton). So
// neither key closes the window or ends an edit, wherever the focus is.
void msgwindow::reject()
{
}

void msgwindow::closeEvent(QCloseEvent* event)
{
    done(QDialog::Rejected);
    event->accept();
}

bool msgwindow::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks on the lists arrive through their viewports.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ListEditor* editor = nullptr;
        if (watched == massList_->viewport())
            editor = &massEditor_;
        else if (watched == inertiaList_->viewport())
            editor = &inertiaEditor_;
        if (editor) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            onListClick(*editor, editor->table->rowAt(at.y()), editor->table->columnAt(at.x()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void msgwindow::refreshShape()
{
    // What an open editor holds belongs to the lists that are about to be refilled.
    discardEditors(massEditor_);
    discardEditors(inertiaEditor_);
    printDatabaseFailures(calculator_.refreshShape(static_cast<InertiaShape>(shapeSelector_->currentIndex() + 1)));
    showCalculator();
    showPicture();
}

void msgwindow::computeMass()
{
    // The flow reads the mass list only when it computes; otherwise the editors stay open.
    const bool reads = !calculator_.massKnown() && !shapeSpec(calculator_.shape()).massRows.empty();
    if (reads)
        commitAllEditors();
    if (calculator_.computeMassFlow() == InertiaCalculator::MassOutcome::RefusedMassKnown)
        messages_.showMessage(kMassKnownRefusal);
    showCalculator();
}

void msgwindow::computeInertia()
{
    commitAllEditors();
    calculator_.computeInertiaFlow();
    showCalculator();
}

void msgwindow::sendJr()
{
    commitAllEditors();
    const double value = calculator_.replacementValue();
    showCalculator();
    emit replaceJr(value);
}

void msgwindow::toggleMassKnown()
{
    // Unticking computes the masses, which reads the mass list; ticking only writes zeros.
    if (calculator_.massKnown() && !shapeSpec(calculator_.shape()).massRows.empty())
        commitAllEditors();
    calculator_.toggleMassKnown();
    const QSignalBlocker blocker(massKnownCheck_);
    massKnownCheck_->setChecked(calculator_.massKnown());
    showCalculator();
}

void msgwindow::onEditKey()
{
    const QWidget* focus = QApplication::focusWidget();
    for (ListEditor* editor : {&massEditor_, &inertiaEditor_}) {
        const auto inside = [focus](const QWidget* widget) {
            return widget != nullptr && focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
        };
        if (inside(editor->valueEdit) || inside(editor->cellCombo)) {
            const int row = editor->row;
            onListClick(*editor, -1, -1);
            editor->table->setCurrentCell(row, kShapeListValueColumn);
            editor->table->setFocus();
            return;
        }
        if (inside(editor->table) && editor->table->currentRow() >= 0) {
            // Only the value column takes an editor, whichever cell of the row is current.
            onListClick(*editor, editor->table->currentRow(), kShapeListValueColumn);
            return;
        }
    }
}

void msgwindow::onListClick(ListEditor& editor, int row, int column)
{
    commitValueEdit(editor);
    commitCellCombo(editor);
    if (row < 0 || row >= editor.table->rowCount() || column != kShapeListValueColumn)
        return;
    const auto& list = listOf(editor);
    if (static_cast<std::size_t>(row) < list.size() && list[row].symbol == kDensitySymbol)
        openCellCombo(editor, row, column);
    else
        openValueEdit(editor, row, column);
}

const msgwindow::ListEditor* msgwindow::editorOf(const QTableWidget* list) const
{
    if (list == massList_)
        return &massEditor_;
    if (list == inertiaList_)
        return &inertiaEditor_;
    return nullptr;
}

const QLineEdit* msgwindow::trackedValueEdit(const QTableWidget* list) const
{
    const ListEditor* editor = editorOf(list);
    return editor ? editor->valueEdit : nullptr;
}

const QComboBox* msgwindow::trackedCellCombo(const QTableWidget* list) const
{
    const ListEditor* editor = editorOf(list);
    return editor ? editor->cellCombo : nullptr;
}

ShapeList& msgwindow::listOf(const ListEditor& editor)
{
    return editor.holdsMasses ? calculator_.massList() : calculator_.inertiaList();
}

QRect msgwindow::editorRect(const ListEditor& editor, int row, int column) const
{
    const QRect cell = editor.table->visualRect(editor.table->model()->index(row, column));
    return {cell.left() + 1, cell.top() + 1, editor.table->columnWidth(column) - 2, cell.height() - 2};
}

void msgwindow::openValueEdit(ListEditor& editor, int row, int column)
{
    editor.row = row;
    editor.column = column;
    auto* edit = new QLineEdit(editor.table->viewport());
    edit->setObjectName("valueEdit");
    edit->setFrame(false);
    edit->setGeometry(editorRect(editor, row, column));
    edit->setText(editor.table->item(row, column)->text());
    editor.valueEdit = edit;
    edit->show();
    edit->setFocus();
    edit->end(false);
}

void msgwindow::openCellCombo(ListEditor& editor, int row, int column)
{
    editor.row = row;
    editor.column = column;
    auto* combo = new QComboBox(editor.table->viewport());
    combo->setObjectName("cellCombo");
    combo->setEditable(true);
    // Typing into the field changes the cell only, never the list of materials.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(editorRect(editor, row, column));
    for (const std::string_view entry : materialList())
        combo->addItem(toQt(entry));
    // The list opens on the material of the cell's density, while the field shows the cell.
    const QString text = editor.table->item(row, column)->text();
    combo->setCurrentIndex(materialEntryFor(text.toStdString()));
    combo->setEditText(text);
    editor.cellCombo = combo;
    combo->show();
    // The keys go to the combo once its list is closed, as they go to an opened edit box.
    combo->setFocus();
    combo->showPopup();
}

void msgwindow::writeCell(ListEditor& editor, const QString& text)
{
    // A cell the list no longer has takes nothing.
    auto& list = listOf(editor);
    if (editor.row < 0 || static_cast<std::size_t>(editor.row) >= list.size())
        return;
    list[editor.row].*kColumnFields[editor.column] = text.toStdString();
    if (QTableWidgetItem* item = editor.table->item(editor.row, editor.column))
        item->setText(text);
}

void msgwindow::commitValueEdit(ListEditor& editor)
{
    if (!editor.valueEdit)
        return;
    writeCell(editor, editor.valueEdit->text());
    delete editor.valueEdit;
    editor.valueEdit = nullptr;
}

void msgwindow::commitCellCombo(ListEditor& editor)
{
    if (!editor.cellCombo)
        return;
    writeCell(editor, editor.cellCombo->currentText());
    delete editor.cellCombo;
    editor.cellCombo = nullptr;
}

void msgwindow::discardEditors(ListEditor& editor)
{
    delete editor.valueEdit;
    editor.valueEdit = nullptr;
    delete editor.cellCombo;
    editor.cellCombo = nullptr;
}

void msgwindow::commitAllEditors()
{
    commitValueEdit(massEditor_);
    commitCellCombo(massEditor_);
    commitValueEdit(inertiaEditor_);
    commitCellCombo(inertiaEditor_);
}

void msgwindow::showCalculator()
{
    showList(massList_, calculator_.massList());
    showList(inertiaList_, calculator_.inertiaList());
    massResultBox_->setText(toQt(calculator_.massText()));
    inertiaResultBox_->setText(toQt(calculator_.inertiaText()));
    formulaBox_->setText(toQt(calculator_.formulaText()));
}

void msgwindow::showList(QTableWidget* table, const ShapeList& list)
{
    table->setRowCount(static_cast<int>(list.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < static_cast<int>(kColumnFields.size()); ++column) {
            QTableWidgetItem* item = table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table->setItem(row, column, item);
            }
            item->setText(toQt(list[row].*kColumnFields[column]));
        }
    }
    // The columns widen for their texts, and the list widens with them: it never scrolls sideways.
    std::vector<int> widths;
    for (const auto& column : shapeListColumns())
        widths.push_back(column.width);
    fitColumnWidths(*table, widths);
    int totalWidth = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        totalWidth += table->columnWidth(column);
    table->setFixedWidth(totalWidth + 2 * table->frameWidth());
}

void msgwindow::showPicture()
{
    const auto path = locateDataFile(shapeSpec(calculator_.shape()).picture, executableDir_);
    const QPixmap picture(QString::fromStdString(path));
    if (picture.isNull())
        shapePicture_->clear();
    else
        shapePicture_->setPixmap(picture);
}

} // namespace servosel
