// A long random session over both windows: the main window and the inertia calculator beside
// it. After every action the parameter set must be what the parameter table shows, read as the
// window reads it back, no in-place editor may be left without its window knowing it, and no
// message may wait for an answer. SERVOSEL_STRESS_SEED chooses another session.
#include "MainWindowDriver.h"

#include "appcore/ParameterEditing.h"
#include "CalculatorDriver.h"
#include "data/NumberText.h"
#include "SessionSteps.h"
#include "presentation/ValueRangeText.h"
#include "TestDatabase.h"
#include "presentation/ParameterTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

namespace servosel::test {
namespace {

constexpr unsigned kDefaultSeed = 20261217;

// The settings a session runs on, and how long it runs.
struct Settings {
    const char* name;
    // SQL run on a copy of the shipped database; empty: the shipped database itself.
    const char* changes;
    int actions;

    friend void PrintTo(const Settings& settings, std::ostream* out) { *out << settings.name; }
};

const Settings kSettings[] = {
    {"Shipped", "", 5000},
    // Sets shorter and longer than their kinds, and none at all; a shape table cut short.
    {"UnevenSets",
     "DELETE FROM SYS_USERSET_MODE1 WHERE rowid > 3;"
     "INSERT INTO SYS_USERSET_MODE2 SELECT * FROM SYS_USERSET_MODE2;"
     "DELETE FROM SYS_USERSET_MODE3;"
     "DELETE FROM MSGWINDOW_TABLE_A1 WHERE rowid > 1;",
     2500},
};

unsigned stressSeed()
{
    const char* text = std::getenv("SERVOSEL_STRESS_SEED");
    return text != nullptr && *text != '\0' ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

// Equal rows, where two undefined values count as equal: a NaN that the calculator sent stays
// in the set when the table's "nan" is rejected.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameSet(const ParameterSet& a, const ParameterSet& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || !sameValue(a[i].value, b[i].value) || a[i].unit != b[i].unit
            || a[i].description != b[i].description)
            return false;
    }
    return true;
}

std::string describe(const ParameterSet& set)
{
    std::ostringstream out;
    for (const ParamRow& row : set)
        out << "\n  {" << row.name << ", " << formatRoundTrip(row.value) << ", " << row.unit.substr(0, 40) << "}";
    return out.str();
}

// The texts a user types: numbers and almost-numbers, and any Unicode at all.
class TextMaker {
public:
    explicit TextMaker(std::mt19937& random) : random_(random) {}

    QString next()
    {
        static const char* const numberLike[] = {"0",   "-5",  "1e308", "1e999", "-1e999", "nan", "",      "1e",
                                                 "--",  "5-",  "e",     ".",     "2.5e-3", "+7",  "1e-999", "-0",
                                                 "0.1", "007", "1.5.5", "1e+",   "-.5e2"};
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return QString::fromLatin1(numberLike[pick(std::size(numberLike))]);
        case 4:
            return QString(pick(2) == 0 ? 400 : 40, QLatin1Char('9')) + QStringLiteral("e5");
        default:
            return unicode(pick(10) == 0 ? 500 + pick(4000) : 1 + pick(30));
        }
    }

private:
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    char32_t between(char32_t low, char32_t high)
    {
        return std::uniform_int_distribution<char32_t>(low, high)(random_);
    }

    QString unicode(std::size_t length)
    {
        static const char32_t bidiAndSpecial[] = {0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
                                                  0x2069, 0xFEFF, 0xFFFD, 0x00A0, 0x3000, 0x200B, 0x0085, 0x2028};
        std::u32string text;
        for (std::size_t i = 0; i < length; ++i) {
            switch (pick(8)) {
            case 0: text += between(0x20, 0x7E); break;            // ASCII
            case 1: text += between(0x4E00, 0x9FFF); break;        // CJK
            case 2: text += between(0x1F300, 0x1FAFF); break;      // emoji
            case 3: text += between(0x05D0, 0x05EA); break;        // Hebrew
            case 4: text += between(0x0627, 0x064A); break;        // Arabic
            case 5: text += between(0x01, 0x1F); break;            // control characters
            case 6: text += between(0x0300, 0x036F); break;        // combining marks
            default: text += bidiAndSpecial[pick(std::size(bidiAndSpecial))]; break;
            }
        }
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    }

    std::mt19937& random_;
};

class WindowStressTest : public MainWindowTest, public testing::WithParamInterface<Settings> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (*GetParam().changes != '\0') {
            changedDatabase = std::make_unique<TestDatabase>(shippedDatabaseSql() + GetParam().changes);
            openWindow(changedDatabase->path(), SERVOSEL_BINARY_DIR);
        }
        // Room below the last row of every set, for the clicks that land there.
        dialog->resize(dialog->width(), dialog->height() + 500);
        calculator = openCalculatorBeside(*dialog, databasePath, SERVOSEL_BINARY_DIR, messages);
        for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                         MechanismKind::Conveyor})
            storedSets[static_cast<std::size_t>(kindNumber(kind) - 1)] = storedSet(databasePath, kind);
    }

    // ---- what the session knows about the windows --------------------------------------------

    // The kind whose button was pressed last; the window opens on the ball screw.
    MechanismKind kind = MechanismKind::BallScrew;
    // The upper list shows the parameter table (not the catalogue or the density table).
    bool parametersShown = true;
    // How the parameter table and the set agree, as far as the last actions tell.
    enum class Agreement {
        ReadBack,   // a click read the table back: reading it again gives the set
        ShowsSet,   // the table was filled from the set (six digits each): a read-back is pending
        Stored,     // a kind button loaded both from the settings database
        Unknown,    // an editor went straight into the set and its cell: until the next fill or click
    };
    Agreement agreement = Agreement::Stored;

    const ParameterSet& stored(MechanismKind k) const { return storedSets[static_cast<std::size_t>(kindNumber(k) - 1)]; }

    // ---- the widgets --------------------------------------------------------------------------

    TableContentView& massList() const { return *calculator->findChild<TableContentView*>("massList"); }
    TableContentView& inertiaList() const { return *calculator->findChild<TableContentView*>("inertiaList"); }

    // The open editors' fields, where typing goes.
    std::vector<QLineEdit*> openFields() const
    {
        std::vector<QLineEdit*> fields;
        for (QTableView* list : std::initializer_list<QTableView*>{&upperList(), &massList(), &inertiaList()}) {
            if (QLineEdit* edit = list->viewport()->findChild<QLineEdit*>("valueEdit", Qt::FindDirectChildrenOnly))
                fields.push_back(edit);
            if (QComboBox* combo = list->viewport()->findChild<QComboBox*>("cellCombo", Qt::FindDirectChildrenOnly))
                fields.push_back(combo->lineEdit());
        }
        return fields;
    }

    std::vector<QComboBox*> openCombos() const
    {
        std::vector<QComboBox*> combos;
        for (QTableView* list : std::initializer_list<QTableView*>{&upperList(), &massList(), &inertiaList()})
            if (QComboBox* combo = list->viewport()->findChild<QComboBox*>("cellCombo", Qt::FindDirectChildrenOnly))
                combos.push_back(combo);
        return combos;
    }

    // The parameter set the table's texts give when read back over `previous`.
    TableReadBack tableReadBack(const ParameterSet& previous) const
    {
        const TableContentView& list = upperList();
        std::vector<ParameterCells> cells;
        for (int row = 0; row < list.rowCount(); ++row)
            cells.push_back({cellText(row, 0), cellText(row, 1), cellText(row, 2)});
        return readBackParameterTable(kind, cells, previous);
    }

    std::string cellText(int row, int column) const
    {
        return upperList().cellText(row, column).toStdString();
    }

    // ---- the actions ----------------------------------------------------------------------------

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    int pickIn(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A point of a list's viewport: mostly the middle of a cell, else anywhere, below the last
    // row and right of the last column included.
    QPoint somewhereIn(QTableView& list)
    {
        const int rows = list.model()->rowCount();
        const int columns = list.model()->columnCount();
        if (rows > 0 && columns > 0 && pick(4) != 0) {
            const QModelIndex index = list.model()->index(pickIn(0, rows - 1), pickIn(0, columns - 1));
            list.scrollTo(index);
            return list.visualRect(index).center();
        }
        return {pickIn(0, list.viewport()->width() - 1), pickIn(0, list.viewport()->height() - 1)};
    }

    // A click on the list's header or its cells; true for the cells.
    bool clickIn(QTableView& list, std::string& what, const char* name)
    {
        if (pick(10) == 0) {
            QHeaderView* header = list.horizontalHeader();
            const QPoint at(pickIn(0, header->width() - 1), header->height() / 2);
            what = std::string("header of ") + name + " at x " + std::to_string(at.x());
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            return false;
        }
        const QPoint at = somewhereIn(list);
        what = std::string("click ") + name + " row " + std::to_string(list.rowAt(at.y())) + " column "
               + std::to_string(list.columnAt(at.x()));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        return true;
    }

    void type(std::string& what)
    {
        const std::vector<QLineEdit*> fields = openFields();
        if (fields.empty()) {
            what = "type (no editor open)";
            return;
        }
        QLineEdit* field = fields[pick(fields.size())];
        if (pick(2) == 0)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (pick(5) == 0)
            QTest::keyClick(field, Qt::Key_Backspace);
        const QString text = texts.next();
        what = "type " + std::to_string(text.size()) + " units: " + text.left(24).toStdString();
        // Key by key (each UTF-16 unit on its own, surrogate halves too), or all at once, as an
        // input method or a paste delivers it.
        const bool keyByKey = text.size() <= 40 && pick(2) == 0;
        for (qsizetype at = 0; at < text.size(); at += keyByKey ? 1 : text.size()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(at, keyByKey ? 1 : -1));
            QApplication::sendEvent(field, &press);
        }
    }

    void pickComboEntry(std::string& what)
    {
        const std::vector<QComboBox*> combos = openCombos();
        if (combos.empty()) {
            what = "pick (no combo open)";
            return;
        }
        QComboBox* combo = combos[pick(combos.size())];
        const int entry = pickIn(0, combo->count() - 1);
        what = "pick entry " + std::to_string(entry) + ": " + combo->itemText(entry).toStdString();
        combo->setCurrentIndex(entry);
        combo->hidePopup();
    }

    void pressMainButton(std::string& what)
    {
        static const char* const buttons[] = {"kindButton1",       "kindButton2",        "kindButton3",
                                              "kindButton4",       "calculateButton",    "parameterTabButton",
                                              "catalogueTabButton", "densityTabButton",  "resultsTabButton",
                                              "reportTabButton",   "suggestionsTabButton", "motionTabButton",
                                              "exportButton",      "saveButton",         "openButton"};
        const std::string name = buttons[pick(std::size(buttons))];
        what = "press " + name;
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QString::fromStdString(name)), Qt::LeftButton);
        if (name.starts_with("kindButton")) {
            kind = kindFromNumber(name.back() - '0');
            parametersShown = true;
            agreement = Agreement::Stored;
        } else if (name == "calculateButton" || name == "parameterTabButton") {
            parametersShown = true;
            agreement = Agreement::ShowsSet;
        } else if (name == "catalogueTabButton" || name == "densityTabButton" || name == "saveButton") {
            // An open editor went straight into the set.
            parametersShown = parametersShown && name == "saveButton";
            agreement = Agreement::Unknown;
        }
    }

    void pressCalculatorButton(std::string& what)
    {
        static const char* const buttons[] = {"computeMassButton", "computeInertiaButton", "replaceJrButton",
                                              "undoButton", "massKnownCheck"};
        const std::string name = buttons[pick(std::size(buttons))];
        what = "press calculator's " + name;
        QTest::mouseClick(calculator->findChild<QAbstractButton*>(QString::fromStdString(name)), Qt::LeftButton);
        if (name == "replaceJrButton") {
            parametersShown = true;
            agreement = Agreement::ShowsSet;
        }
    }

    void pickShape(std::string& what)
    {
        const int shape = pickIn(1, kShapeCount);
        what = "shape " + std::to_string(shape);
        test::pickShape(calculator->findChild<QComboBox*>("shapeSelector"), shape);
    }

    void pressEnterOrEscape(std::string& what)
    {
        const std::vector<QLineEdit*> fields = openFields();
        QWidget* target = !fields.empty() && pick(2) == 0 ? static_cast<QWidget*>(fields[pick(fields.size())])
                                                          : (pick(2) == 0 ? static_cast<QWidget*>(dialog.get()) : calculator);
        const Qt::Key key = pick(2) == 0 ? Qt::Key_Return : Qt::Key_Escape;
        what = std::string(key == Qt::Key_Return ? "Enter" : "Escape") + " into " + target->objectName().toStdString();
        QTest::keyClick(target, key);
    }

    // One random action; returns what it was. A click on the parameter table reads it back.
    std::string act()
    {
        std::string what;
        const std::size_t choice = pick(100);
        if (choice < 30) {
            // Only a click on the parameter table's cells reads it back.
            upperClicked = clickIn(upperList(), what, "upper list") && parametersShown;
        } else if (choice < 36) {
            if (lowerList().isVisible())
                clickIn(lowerList(), what, "lower list");
            else
                what = "lower list hidden";
        } else if (choice < 48) {
            clickIn(pick(2) == 0 ? massList() : inertiaList(), what, "calculator list");
        } else if (choice < 66) {
            type(what);
        } else if (choice < 72) {
            pickComboEntry(what);
        } else if (choice < 84) {
            pressMainButton(what);
        } else if (choice < 92) {
            pressCalculatorButton(what);
        } else if (choice < 95) {
            pickShape(what);
        } else if (choice < 97) {
            const std::vector<QComboBox*> combos = openCombos();
            what = "close a drop-down list";
            if (!combos.empty())
                combos[pick(combos.size())]->hidePopup();
        } else {
            pressEnterOrEscape(what);
        }
        return what;
    }

    // ---- the checks -------------------------------------------------------------------------------

    void expectTableAndSetAgree(const ParameterSet& before, const std::vector<std::string>& shown)
    {
        ASSERT_EQ(dialog->loadedMechanism(), kind);
        const bool columnsOfParameters = upperList().columnCount() == 4 && cellTitle(1) == "Value";
        ASSERT_EQ(columnsOfParameters, parametersShown);
        if (!parametersShown)
            return;
        if (upperClicked) {
            // The click read the table back over the set it found: rejected texts keep their
            // values and bring one message each.
            const TableReadBack expected = tableReadBack(before);
            EXPECT_TRUE(sameSet(dialog->parameterSet(), expected.set))
                << "window:" << describe(dialog->parameterSet()) << "\ntable read back:" << describe(expected.set);
            std::vector<std::string> refusals(expected.rejectedRows.size(), std::string(kInvalidValueMessage));
            for (const int row : expected.outOfRangeRows)
                refusals.push_back(typedValueOutOfRangeText(kind, static_cast<std::size_t>(row)));
            EXPECT_EQ(shown, refusals);
            agreement = Agreement::ReadBack;
            return;
        }
        switch (agreement) {
        case Agreement::ReadBack: {
            const TableReadBack again = tableReadBack(dialog->parameterSet());
            EXPECT_TRUE(sameSet(dialog->parameterSet(), again.set))
                << "window:" << describe(dialog->parameterSet()) << "\ntable read back:" << describe(again.set);
            break;
        }
        case Agreement::Stored:
            EXPECT_EQ(dialog->parameterSet(), stored(kind)) << "a kind button reloads the set";
            EXPECT_EQ(contentOf(upperList()), parameterTable(kind, stored(kind))) << "and the table";
            break;
        case Agreement::ShowsSet:
            EXPECT_EQ(contentOf(upperList()), parameterTable(kind, dialog->parameterSet()));
            break;
        case Agreement::Unknown:
            break;
        }
    }

    std::string cellTitle(int column) const
    {
        return upperList().columnTitle(column).toStdString();
    }

    // Each list has at most one editor, and it is the one its window tracks; there are no others.
    void expectNoOrphanedEditor()
    {
        struct Tracked {
            QTableView* list;
            const QLineEdit* edit;
            const QComboBox* combo;
        };
        const Tracked tracked[] = {
            {&upperList(), dialog->trackedValueEdit(), dialog->trackedCellCombo()},
            {&massList(), calculator->trackedValueEdit(&massList()), calculator->trackedCellCombo(&massList())},
            {&inertiaList(), calculator->trackedValueEdit(&inertiaList()), calculator->trackedCellCombo(&inertiaList())},
        };
        int edits = 0;
        int combos = 0;
        for (const Tracked& t : tracked) {
            SCOPED_TRACE(t.list->objectName().toStdString());
            const auto listEdits = t.list->viewport()->findChildren<QLineEdit*>("valueEdit", Qt::FindDirectChildrenOnly);
            const auto listCombos = t.list->viewport()->findChildren<QComboBox*>("cellCombo", Qt::FindDirectChildrenOnly);
            EXPECT_LE(listEdits.size() + listCombos.size(), 1);
            EXPECT_EQ(listEdits.size(), t.edit ? 1 : 0);
            EXPECT_EQ(listCombos.size(), t.combo ? 1 : 0);
            if (t.edit && listEdits.size() == 1) {
                EXPECT_EQ(listEdits.front(), t.edit);
            }
            if (t.combo && listCombos.size() == 1) {
                EXPECT_EQ(listCombos.front(), t.combo);
            }
            edits += static_cast<int>(listEdits.size());
            combos += static_cast<int>(listCombos.size());
        }
        EXPECT_EQ(dialog->findChildren<QLineEdit*>("valueEdit").size(), edits) << "an editor outside the lists";
        EXPECT_EQ(dialog->findChildren<QComboBox*>("cellCombo").size(), combos) << "an editor outside the lists";
        // A list left dropped down belongs to a combo that is still open.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QWidget* owner = popup->parentWidget();
            const bool known = owner == tracked[0].combo || owner == tracked[1].combo || owner == tracked[2].combo
                               || owner == calculator->findChild<QComboBox*>("shapeSelector");
            EXPECT_TRUE(known) << "a drop-down list without its combo";
        }
    }

    void expectMessagesNeverWait(const std::vector<std::string>& shown)
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(calculator->isVisible());
        for (const std::string& text : shown)
            EXPECT_TRUE(isKnownMessage(text)) << text;
    }

    std::unique_ptr<TestDatabase> changedDatabase;
    std::array<ParameterSet, kKindCount> storedSets;
    InertiaCalculatorDialog* calculator = nullptr;
    std::mt19937 random;
    TextMaker texts{random};
    bool upperClicked = false;
    QuietPlatformNotes quiet;
};

TEST_P(WindowStressTest, RandomSessionKeepsTableSetAndEditorsInStep)
{
    const unsigned seed = stressSeed();
    random.seed(seed);
    SCOPED_TRACE("SERVOSEL_STRESS_SEED=" + std::to_string(seed));
    messages.take();
    for (int index = 0; index < GetParam().actions; ++index) {
        SCOPED_TRACE("action " + std::to_string(index));
        const ParameterSet before = dialog->parameterSet();
        upperClicked = false;
        const std::string what = act();
        SCOPED_TRACE(what);
        const std::vector<std::string> shown = messages.take();
        expectTableAndSetAgree(before, shown);
        expectNoOrphanedEditor();
        expectMessagesNeverWait(shown);
        if (index % 100 == 0) {
            QCoreApplication::processEvents();
            paintNow(*dialog);
            paintNow(*calculator);
        }
        if (HasFailure())
            break;
    }
    for (QComboBox* combo : openCombos())
        combo->hidePopup();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

INSTANTIATE_TEST_SUITE_P(Settings, WindowStressTest, testing::ValuesIn(kSettings),
                         [](const testing::TestParamInfo<Settings>& info) { return std::string(info.param.name); });

} // namespace
} // namespace servosel::test
