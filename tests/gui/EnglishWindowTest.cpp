// The windows in English: no Chinese character anywhere a user can read it, no label cut short,
// and a language chosen in the window taking effect at once on the same session.
#include "app/common/Application.h"
#include "app/cycle/DutyCycleDialog.h"
#include "app/main/LanguageSettings.h"
#include "app/margins/MarginPolicyDialog.h"
#include "app/optimiser/OptimiserDialog.h"
#include "app/usermotors/UserCatalogueDialog.h"
#include "presentation/DatabaseFailureText.h"
#include "i18n/qt/UseLanguage.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "MainWindowDriver.h"
#include "TestDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace servosel::test {
namespace {

// Han characters, CJK punctuation and the full-width forms (：，（）).
bool holdsChinese(const QString& text)
{
    // Built once, on the first call; one match anywhere in the text is enough, and an empty text
    // never matches.
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return chinese.match(text).hasMatch();
}

// Builds a slash path from the topmost ancestor down to the object, using the class name where an
// object has no name. For example, an unnamed QLabel in a window named w gives /w/QLabel.
QString where(const QObject* object)
{
    QString path;
    for (; object != nullptr; object = object->parent())
        path.prepend(QLatin1Char('/') + (object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                                        : object->objectName()));
    return path;
}

// Every text of `root` and its children that a user can read or hear: titles, texts, tips,
// accessible names, entries, item views' headers and cells, charts' titles, axes and legends.
QStringList chineseTextsIn(QWidget* root)
{
    // Each hit is recorded as the owner's path, ": " and the offending text, so a failure shows
    // where to look.
    QStringList found;
    const auto check = [&found](const QObject* owner, const QString& text) {
        if (holdsChinese(text))
            found << where(owner) + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root itself is checked as well as its descendants.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        check(widget, widget->windowTitle());
        check(widget, widget->toolTip());
        check(widget, widget->accessibleName());
        check(widget, widget->accessibleDescription());
        check(widget, widget->statusTip());
        check(widget, widget->whatsThis());
        for (const QAction* action : widget->actions())
            check(widget, action->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(widget, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(widget, button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            check(widget, edit->text());
            check(widget, edit->placeholderText());
        }
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            check(widget, text->toPlainText());
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            check(widget, text->toPlainText());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            check(widget, box->title());
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                check(widget, combo->itemText(i));
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            check(widget, menu->title());
            for (const QAction* action : menu->actions())
                check(widget, action->text());
        }
        // All of the model's rows and columns are read, not only the visible ones: the headers
        // both ways and, for each cell, the display, tooltip and accessible text.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column)
                check(widget, model.headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model.rowCount(); ++row) {
                check(widget, model.headerData(row, Qt::Vertical).toString());
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex index = model.index(row, column);
                    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                        check(widget, model.data(index, role).toString());
                }
            }
        }
        // A chart is checked through its title, each axis title and each series name; legend
        // markers are not read separately.
        if (auto* chartView = qobject_cast<QChartView*>(widget); chartView != nullptr && chartView->chart() != nullptr) {
            QChart& chart = *chartView->chart();
            check(widget, chart.title());
            for (const QAbstractAxis* axis : chart.axes())
                check(widget, axis->titleText());
            for (const QAbstractSeries* series : chart.series())
                check(widget, series->name());
        }
    }
    return found;
}

// The visible labels and buttons whose text is wider than the room they have.
QStringList cutLabelsIn(QWidget* root)
{
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Hidden widgets are skipped, since their width says nothing about what the user sees.
        if (!widget->isVisible())
            continue;
        QString text;
        // The room starts as the width inside the widget's margins and is reduced below for a
        // button's own decorations.
        int room = widget->contentsRect().width();
        // Only plain labels without word wrap or a pixmap are measured; the width of wrapped or
        // rich text is not that of a single line.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap() &&
                                                          label->textFormat() != Qt::RichText && label->pixmap().isNull()) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            // Check boxes and radio buttons lose the indicator and its spacing, and other buttons
            // lose the style's button margin. For example, a 100 px check box with a 16 px
            // indicator and 4 px spacing leaves 80 px.
            const int indicator = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)
                                      ? widget->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                            widget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                                      : widget->style()->pixelMetric(QStyle::PM_ButtonMargin);
            // A tool button with a menu also loses the width of its menu arrow.
            if (qobject_cast<QToolButton*>(widget) && static_cast<QToolButton*>(widget)->menu() != nullptr)
                room -= widget->style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
            room -= indicator;
        }
        // The & that marks a mnemonic is not drawn, so it is not measured.
        text.remove(QLatin1Char('&'));
        // horizontalAdvance measures a single line, so multi-line texts are skipped, as are
        // widgets that yielded no text.
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            continue;
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where(widget), text).arg(needed).arg(room);
    }
    return cut;
}

// Switches the whole application to English before the main window is built, and back to Chinese
// only after that window is gone.
class EnglishWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Each problem line found while loading the database's English texts is reported as a test
        // failure.
        ASSERT_TRUE(useLanguage(Language::English, englishDatabaseTexts(shippedDatabasePath(), [](const std::string& line) { ADD_FAILURE() << line; })));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        useLanguage(Language::Chinese);
    }

    void expectEnglish(QWidget* root, const std::string& step)
    {
        // Pending events are run first, so layouts and deferred updates are applied before texts
        // and widths are read.
        QApplication::processEvents();
        const QStringList chinese = chineseTextsIn(root);
        EXPECT_TRUE(chinese.isEmpty()) << step << ":\n" << chinese.join(QLatin1Char('\n')).toStdString();
        const QStringList cut = cutLabelsIn(root);
        EXPECT_TRUE(cut.isEmpty()) << step << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(EnglishWindowTest, EveryPageOfEveryKindAfterACalculation)
{
    // Export before any calculation shows a message. The loop at the end checks that it, like
    // every other message, is in English.
    press("exportButton"); // nothing to export yet: a message
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        const std::string step = std::string(kindCaption(kind));
        clickKind(kind);
        expectEnglish(dialog.get(), step + ", the table");
        press("calculateButton");
        for (const char* tab : {"resultsTabButton", "reportTabButton", "suggestionsTabButton", "motionTabButton",
                                "catalogueTabButton", "densityTabButton", "parameterTabButton"}) {
            press(tab);
            expectEnglish(dialog.get(), step + ", " + tab);
        }
        press("cycleButton");
        auto* cycle = dialog->findChild<DutyCycleDialog*>();
        ASSERT_NE(cycle, nullptr);
        // Space on the add button adds a move, so the list has a row whose cells and headers get
        // checked.
        QTest::keyClick(cycle->findChild<QPushButton*>("addMoveButton"), Qt::Key_Space);
        expectEnglish(cycle, step + ", the duty cycle");
        cycle->close();
    }
    press("optimiserButton");
    auto* optimiser = dialog->findChild<OptimiserDialog*>();
    ASSERT_NE(optimiser, nullptr);
    QTest::keyClick(optimiser->findChild<QPushButton*>("scanButton"), Qt::Key_Space);
    expectEnglish(optimiser, "the optimiser");
    optimiser->close();

    press("policyButton");
    auto* policy = dialog->findChild<MarginPolicyDialog*>();
    ASSERT_NE(policy, nullptr);
    expectEnglish(policy, "the margins");
    policy->close();

    // The export message at least must have been recorded, so an empty record cannot pass the
    // check below.
    ASSERT_FALSE(messages.shown.empty());
    for (const std::string& message : messages.take())
        EXPECT_FALSE(holdsChinese(QString::fromStdString(message))) << message;
}

TEST_F(EnglishWindowTest, TheInertiaCalculatorAndTheUserMotors)
{
    bool ran = false;
    // The calculator is modal, so pressing its button blocks until it closes. The checks run from
    // a zero-delay timer inside the dialog's own event loop, and ran shows that they did.
    QTimer::singleShot(0, [&] {
        QPointer<InertiaCalculatorDialog> calculator = qobject_cast<InertiaCalculatorDialog*>(QApplication::activeModalWidget());
        ASSERT_FALSE(calculator.isNull());
        auto* shapes = calculator->findChild<QComboBox*>("shapeSelector");
        ASSERT_NE(shapes, nullptr);
        for (int shape = 0; shape < shapes->count(); ++shape) {
            shapes->setCurrentIndex(shape);
            expectEnglish(calculator, "the inertia calculator, shape " + std::to_string(shape + 1));
        }
        ran = true;
        calculator->close();
    });
    press("inertiaButton");
    EXPECT_TRUE(ran);

    const TempFolder folder;
    // The user catalogue points at a file in a fresh folder, so the window opens on an empty
    // catalogue.
    dialog->setUserCataloguePath((folder.path() / "motors.sqlite").string());
    press("userMotorsButton");
    auto* motors = dialog->findChild<UserCatalogueDialog*>();
    ASSERT_NE(motors, nullptr);
    expectEnglish(motors, "my motors");
    motors->close();
}

TEST_F(EnglishWindowTest, ChoosingALanguageReopensTheSameSessionInIt)
{
    // The test goes back to Chinese despite SetUp and opens its window again in that language, to
    // show the switch from one language to the other.
    useLanguage(Language::Chinese);
    openWindow(databasePath, SERVOSEL_BINARY_DIR);
    clickKind(MechanismKind::Roller);
    typeIntoValueCell(0, QStringLiteral("2"));
    press("calculateButton");
    const ParameterSet edited = dialog->parameterSet();
    ASSERT_TRUE(dialog->hasResults());

    // The menu asks; the window itself stays as it is.
    QSignalSpy asked(dialog.get(), &MainWindow::languageChosen);
    auto* english = dialog->findChild<QAction*>(QStringLiteral("language-en"));
    ASSERT_NE(english, nullptr);
    english->trigger();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.front().front().value<Language>(), Language::English);

    // The main window is rebuilt in English with the old one's kind, parameters and results, and
    // the old window is hidden.
    std::unique_ptr<MainWindow> reopened =
        reopenMainWindow(*dialog, Language::English, SERVOSEL_BINARY_DIR, messages);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(reopened->loadedMechanism(), MechanismKind::Roller);
    EXPECT_EQ(reopened->parameterSet(), edited);
    EXPECT_TRUE(reopened->hasResults());
    EXPECT_EQ(reopened->findChild<QLineEdit*>("captionEdit")->text(), QStringLiteral("Roller feed"));
    EXPECT_TRUE(reopened->findChild<QAction*>(QStringLiteral("language-en"))->isChecked());

    std::unique_ptr<MainWindow> back = reopenMainWindow(*reopened, Language::Chinese, SERVOSEL_BINARY_DIR, messages);
    EXPECT_EQ(back->findChild<QLineEdit*>("captionEdit")->text(), QStringLiteral("滚筒装置"));
    EXPECT_EQ(back->parameterSet(), edited);
    // The walk of the English tests does read the window's texts.
    EXPECT_FALSE(chineseTextsIn(back.get()).isEmpty());
    EXPECT_TRUE(messages.take().empty());
}

TEST(LanguageSettingTest, TheChoiceIsRememberedAndWinsOverTheEnvironment)
{
    const TempFolder folder;
    QSettings settings((folder.path() / "servosel.ini").string().c_str(), QSettings::IniFormat);
    EXPECT_EQ(storedLanguage(settings), std::nullopt);
    // With nothing stored, the start language is the environment's.
    EXPECT_EQ(startLanguage(&settings), environmentLanguage());
    storeLanguage(settings, Language::English);
    EXPECT_EQ(storedLanguage(settings), Language::English);
    EXPECT_EQ(startLanguage(&settings), Language::English);
    storeLanguage(settings, Language::Chinese);
    EXPECT_EQ(startLanguage(&settings), Language::Chinese);
    // A value that names no known language reads as nothing stored.
    settings.setValue("language", "klingon");
    EXPECT_EQ(storedLanguage(settings), std::nullopt);
}

} // namespace
} // namespace servosel::test
