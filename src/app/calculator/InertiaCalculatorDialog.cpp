#include "app/calculator/InertiaCalculatorDialog.h"

#include "data/MotorCatalogue.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "widgets/CellEditors.h"
#include "widgets/TableContentView.h"
#include "widgets/Utf8Text.h"
#include "widgets/WindowSetUp.h"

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
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace servosel {

namespace {

constexpr std::string_view kDensitySymbol = "ρ";

// The list columns in the order of the table widget's columns.
constexpr std::array<std::string ShapeListRow::*, 5> kColumnFields{
    &ShapeListRow::symbol, &ShapeListRow::value, &ShapeListRow::unit, &ShapeListRow::description,
    &ShapeListRow::extra};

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

} // namespace

InertiaCalculatorDialog::~InertiaCalculatorDialog() = default;

InertiaCalculatorDialog::InertiaCalculatorDialog(const std::string& databasePath, const std::string& executableDir,
                                                 UserMessages& messages, QWidget* parent)
    : QDialog(parent), calculator_(databasePath), executableDir_(executableDir), messages_(messages)
{
    buildWindow();

    // The selector shows "1" from the start, but the formula box keeps the opening text
    // until the user picks a shape.
    printDatabaseFailures(calculator_.initialise());
    shapeSelector_->setCurrentIndex(0);
    showCalculator();
    showPicture();
}

void InertiaCalculatorDialog::buildWindow()
{
    setWindowTitle(tr("惯量计算:JS"));
    setModal(true);

    shapeSelector_ = new QComboBox(this);
    shapeSelector_->setObjectName("shapeSelector");
    shapeSelector_->setEditable(false);
    for (int shape = 1; shape <= kShapeCount; ++shape)
        shapeSelector_->addItem(QString::number(shape));
    shapeSelector_->setMinimumWidth(200);

    for (EditedList* list : {&massList_, &inertiaList_}) {
        list->holdsMasses = list == &massList_;
        list->table = makeShapeList(list->holdsMasses ? "massList" : "inertiaList");
        list->editors = std::make_unique<CellEditors>(*list->table);
    }

    auto* computeMassButton = plainButton(this, "computeMassButton", tr("计算质量"));
    auto* computeInertiaButton = plainButton(this, "computeInertiaButton", tr("计算惯量"));
    auto* replaceJrButton = plainButton(this, "replaceJrButton", tr("替换JR值"));
    auto* undoButton = plainButton(this, "undoButton", tr("撤销"));

    massKnownCheck_ = new QCheckBox(tr("质量已知"), this);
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
    left->addWidget(massList_.table);
    left->addLayout(massBlock);
    left->addWidget(inertiaList_.table);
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
    QWidget* tabOrder[] = {shapeSelector_,      massList_.table,      computeMassButton, massKnownCheck_,
                           inertiaList_.table, computeInertiaButton, replaceJrButton, undoButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(shapeSelector_, &QComboBox::activated, this, &InertiaCalculatorDialog::refreshShape);
    connect(undoButton, &QPushButton::clicked, this, &InertiaCalculatorDialog::refreshShape);
    connect(computeMassButton, &QPushButton::clicked, this, &InertiaCalculatorDialog::computeMass);
    connect(computeInertiaButton, &QPushButton::clicked, this, &InertiaCalculatorDialog::computeInertia);
    connect(replaceJrButton, &QPushButton::clicked, this, &InertiaCalculatorDialog::sendJr);
    // Whatever ticks the box — a click, the space key, an accessibility action — toggles the mode.
    connect(massKnownCheck_, &QCheckBox::toggled, this, &InertiaCalculatorDialog::toggleMassKnown);
    // F2 does what a click does on the current cell of a list; in an open editor it ends the edit.
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(editKey, &QShortcut::activated, this, &InertiaCalculatorDialog::onEditKey);
}

TableContentView* InertiaCalculatorDialog::makeShapeList(const char* objectName)
{
    auto* table = new TableContentView(this);
    table->setObjectName(objectName);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Compact rows as in a report list.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->viewport()->installEventFilter(this);
    return table;
}

// Escape reaches QDialog as reject(); Enter finds no default button (see plainButton). So
// neither key closes the window or ends an edit, wherever the focus is.
void InertiaCalculatorDialog::reject()
{
}

void InertiaCalculatorDialog::closeEvent(QCloseEvent* event)
{
    done(QDialog::Rejected);
    event->accept();
}

bool InertiaCalculatorDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks on the lists arrive through their viewports.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (EditedList* list : {&massList_, &inertiaList_}) {
            if (watched != list->table->viewport())
                continue;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            onListClick(*list, list->table->rowAt(at.y()), list->table->columnAt(at.x()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InertiaCalculatorDialog::refreshShape()
{
    // What an open editor holds belongs to the lists that are about to be refilled.
    massList_.editors->discard();
    inertiaList_.editors->discard();
    printDatabaseFailures(calculator_.refreshShape(static_cast<InertiaShape>(shapeSelector_->currentIndex() + 1)));
    showCalculator();
    showPicture();
}

void InertiaCalculatorDialog::computeMass()
{
    // The flow reads the mass list only when it computes; otherwise the editors stay open.
    const bool reads = !calculator_.massKnown() && !shapeSpec(calculator_.shape()).massRows.empty();
    if (reads)
        commitAllEditors();
    if (calculator_.computeMassFlow() == InertiaCalculator::MassOutcome::RefusedMassKnown)
        messages_.showMessage(massKnownRefusalText());
    showCalculator();
}

void InertiaCalculatorDialog::computeInertia()
{
    commitAllEditors();
    calculator_.computeInertiaFlow();
    showCalculator();
}

void InertiaCalculatorDialog::sendJr()
{
    commitAllEditors();
    const std::optional<double> value = calculator_.replacementValue();
    showCalculator();
    // An impossible inertia is said in its box and goes nowhere.
    if (value)
        emit replaceJr(*value);
}

void InertiaCalculatorDialog::toggleMassKnown()
{
    // Unticking computes the masses, which reads the mass list; ticking only writes zeros.
    if (calculator_.massKnown() && !shapeSpec(calculator_.shape()).massRows.empty())
        commitAllEditors();
    calculator_.toggleMassKnown();
    const QSignalBlocker blocker(massKnownCheck_);
    massKnownCheck_->setChecked(calculator_.massKnown());
    showCalculator();
}

void InertiaCalculatorDialog::onEditKey()
{
    const QWidget* focus = QApplication::focusWidget();
    for (EditedList* list : {&massList_, &inertiaList_}) {
        if (list->editors->hasFocus()) {
            const int row = list->editors->row();
            onListClick(*list, -1, -1);
            list->table->setCurrentIndex(list->table->model()->index(row, kShapeListValueColumn));
            list->table->setFocus();
            return;
        }
        const QModelIndex current = list->table->currentIndex();
        if (focus != nullptr && (focus == list->table || list->table->isAncestorOf(focus)) && current.isValid()) {
            // Only the value column takes an editor, whichever cell of the row is current.
            onListClick(*list, current.row(), kShapeListValueColumn);
            return;
        }
    }
}

void InertiaCalculatorDialog::onListClick(EditedList& list, int row, int column)
{
    commitEditors(list);
    if (row < 0 || row >= list.table->rowCount() || column != kShapeListValueColumn)
        return;
    const auto& rows = shapeListOf(list);
    if (static_cast<std::size_t>(row) < rows.size() && rows[row].symbol == kDensitySymbol) {
        // The list opens on the material of the cell's density, while the field shows the cell.
        const int material = materialEntryFor(list.table->cellText(row, column).toStdString());
        list.editors->openCombo(row, column, shownMaterialList(), material);
    } else {
        list.editors->openValueEdit(row, column);
    }
}

const InertiaCalculatorDialog::EditedList* InertiaCalculatorDialog::editedList(const TableContentView* list) const
{
    if (list == massList_.table)
        return &massList_;
    if (list == inertiaList_.table)
        return &inertiaList_;
    return nullptr;
}

const QLineEdit* InertiaCalculatorDialog::trackedValueEdit(const TableContentView* list) const
{
    const EditedList* edited = editedList(list);
    return edited ? edited->editors->valueEdit() : nullptr;
}

const QComboBox* InertiaCalculatorDialog::trackedCellCombo(const TableContentView* list) const
{
    const EditedList* edited = editedList(list);
    return edited ? edited->editors->combo() : nullptr;
}

ShapeList& InertiaCalculatorDialog::shapeListOf(const EditedList& list)
{
    return list.holdsMasses ? calculator_.massList() : calculator_.inertiaList();
}

void InertiaCalculatorDialog::commitEditors(EditedList& list)
{
    const int row = list.editors->row();
    const int column = list.editors->column();
    for (const std::optional<std::string>& text : {list.editors->commitValueEdit(), list.editors->commitCombo()}) {
        // A row the calculator's list no longer has takes nothing.
        auto& rows = shapeListOf(list);
        if (!text || row < 0 || static_cast<std::size_t>(row) >= rows.size())
            continue;
        ShapeListRow& cells = rows[static_cast<std::size_t>(row)];
        if (column == kShapeListValueColumn && !shapeRowTakes(cells.symbol, *text)) {
            // The cell shows its previous value again.
            messages_.showMessage(shapeValueOutOfRangeText(cells.symbol));
            showList(list);
            continue;
        }
        cells.*kColumnFields[static_cast<std::size_t>(column)] = *text;
    }
}

void InertiaCalculatorDialog::commitAllEditors()
{
    commitEditors(massList_);
    commitEditors(inertiaList_);
}

void InertiaCalculatorDialog::showCalculator()
{
    showList(massList_);
    showList(inertiaList_);
    massResultBox_->setText(toQString(calculatorMassText(calculator_)));
    inertiaResultBox_->setText(toQString(calculatorInertiaText(calculator_)));
    formulaBox_->setText(toQString(calculatorFormulaText(calculator_)));
}

void InertiaCalculatorDialog::showList(EditedList& list)
{
    // The columns widen for their texts, and the list widens with them: it never scrolls sideways.
    // It is as high as the longest list (four rows) and one row more, for the click below the
    // last row that commits an editor without opening another.
    TableContentView& table = *list.table;
    table.showContent(shapeListContent(shapeListOf(list)));
    int totalWidth = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        totalWidth += table.columnWidth(column);
    table.setFixedSize(totalWidth + 2 * table.frameWidth(),
                       table.horizontalHeader()->sizeHint().height() + 5 * table.verticalHeader()->defaultSectionSize() +
                           2 * table.frameWidth());
}

void InertiaCalculatorDialog::showPicture()
{
    const auto path = locateDataFile(shapeSpec(calculator_.shape()).picture, executableDir_);
    const QPixmap picture(QString::fromStdString(path));
    if (picture.isNull())
        shapePicture_->clear();
    else
        shapePicture_->setPixmap(picture);
}

} // namespace servosel
