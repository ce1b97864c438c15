// The main window's controls and their layout: on the left the mechanism's caption, the kind
// buttons, its picture, the buttons of the design's files and the inertia calculator, the count of
// suggestions and the result picture; on the right the two lists, each under its tab buttons.
// Sizes start from those of the original dialog template (dialog units drawn at two pixels
// each) and grow where a font or a longer text needs more room; only the two lists grow with the
// window, the lower one together with the motion charts that take its place. Each control is
// connected to what it does where it is made, and the windows the main window opens to what they
// ask of it.
#include "app/main/MainWindow.h"

#include "app/main/KindButton.h"
#include "app/main/LanguageButton.h"
#include "app/main/MotionChartsPanel.h"
#include "app/main/RecentProjectsButton.h"
#include "data/SettingsDatabase.h"
#include "optimiser/ApplyTrain.h"
#include "widgets/TableContentView.h"
#include "widgets/WindowSetUp.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace servosel {

namespace {

constexpr int dlu(int units) { return units * 2; }

constexpr int kLeftColumnWidth = 217;
constexpr int kUpperListHeight = 182;
constexpr int kLowerListHeight = 208;

// The room a picture may take before it is scaled down: the mechanism picture ends above
// "惯量计算", the result picture at the window's bottom.
constexpr int kPictureWidth = 213;
constexpr int kMechanismPictureHeight = 160;
constexpr int kResultPictureHeight = 190;

template <typename Widget>
Widget* named(Widget* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// A text in another language may be longer than the one the template was drawn for: the button's
// least width grows to it.
void makeRoomForText(QAbstractButton* button)
{
    int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                 button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    if (auto* tool = qobject_cast<QToolButton*>(button); tool != nullptr && tool->menu() != nullptr)
        needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
    button->setMinimumWidth(std::max(button->minimumWidth(), needed));
}

// A button at least as large as the template drew it, larger when its text needs the room.
QPushButton* pushButton(const char* objectName, int widthUnits, int heightUnits, const QString& text)
{
    QPushButton* button = plainButton(nullptr, objectName, text);
    button->setMinimumSize(dlu(widthUnits), dlu(heightUnits));
    makeRoomForText(button);
    return button;
}

QLineEdit* centredBox(const char* objectName)
{
    auto* box = named(new QLineEdit, objectName);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* pictureFrame(const char* objectName)
{
    auto* frame = named(new QLabel, objectName);
    frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int spacingUnits = 1)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(dlu(spacingUnits));
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return layout;
}

} // namespace

void MainWindow::buildControls()
{
    setWindowTitle(tr("NORDA_伺服系统选型软件V1.01"));
    makeFreeWindow(*this);
    // A button at least as large as the template drew it, doing `action` when pressed.
    const auto button = [this](const char* objectName, int widthUnits, int heightUnits, const QString& text,
                               void (MainWindow::*action)()) {
        QPushButton* made = pushButton(objectName, widthUnits, heightUnits, text);
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };

    // The left column.
    captionEdit = centredBox("captionEdit");
    captionEdit->setMinimumWidth(dlu(126));
    auto* kinds = new QHBoxLayout;
    kinds->addStretch();
    for (int i = 0; i < kKindCount; ++i) {
        const std::string name = "kindButton" + std::to_string(i + 1);
        KindButton* kindButton = named(new KindButton(QString::number(i + 1)), name.c_str());
        connect(kindButton, &KindButton::chosen, this, [this, i] { showKind(kindFromNumber(i + 1)); });
        kindButtons[static_cast<std::size_t>(i)] = kindButton;
        kinds->addWidget(kindButton);
    }
    kinds->addStretch();
    mechanismPicture = pictureFrame("mechanismPicture");
    mechanismPicture->setMinimumHeight(dlu(kMechanismPictureHeight));
    // The design's files sit beside the other button that writes into the parameter set.
    QPushButton* saveButton = button("saveButton", 36, 14, tr("保存"), &MainWindow::saveProject);
    QPushButton* openButton = button("openButton", 36, 14, tr("打开"), &MainWindow::openProject);
    // The files opened or saved lately drop down beside "打开".
    RecentProjectsButton* recentButton = &files.recentButton();
    recentButton->setText(tr("最近的项目"));
    recentButton->setMinimumHeight(dlu(14));
    connect(recentButton, &RecentProjectsButton::projectChosen, this,
            [this](const QString& path) { openRecentProject(path.toStdString()); });
    QPushButton* inertiaButton = pushButton("inertiaButton", 34, 14, tr("惯量计算"));
    connect(inertiaButton, &QPushButton::clicked, &windows, &CompanionWindows::openInertiaCalculator);
    makeRoomForText(recentButton);
    auto* fileButtons = row({saveButton, openButton, recentButton, inertiaButton});
    fileButtons->insertStretch(0);
    fileButtons->addSpacing(dlu(18));
    countEdit = centredBox("countEdit");
    resultPicture = pictureFrame("resultPicture");

    auto* left = new QVBoxLayout;
    left->setSpacing(dlu(2));
    left->setContentsMargins(dlu(2), dlu(7), dlu(1), dlu(1));
    left->addWidget(captionEdit, 0, Qt::AlignHCenter);
    left->addLayout(kinds);
    left->addWidget(mechanismPicture);
    left->addLayout(fileButtons);
    left->addSpacing(dlu(10));
    left->addWidget(countEdit);
    left->addWidget(resultPicture);
    left->addStretch();
    auto* leftColumn = new QWidget;
    leftColumn->setLayout(left);
    leftColumn->setMinimumWidth(std::max(dlu(kLeftColumnWidth), left->minimumSize().width()));
    leftColumn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    // The right column: each list under its tab buttons; "计算" and the run's export beside the
    // lower tabs.
    QPushButton* parameterTabButton =
        button("parameterTabButton", 50, 14, tr("使用者参数输入"), &MainWindow::showParameterTable);
    QPushButton* catalogueTabButton = button("catalogueTabButton", 50, 14, tr("电机规格表"), &MainWindow::showCatalogue);
    QPushButton* densityTabButton = button("densityTabButton", 50, 14, tr("密度表"), &MainWindow::showDensityTable);
    auto* upperTabs = row({parameterTabButton, catalogueTabButton, densityTabButton}, 0);
    // The user's own motors open from beside the catalogue they join.
    userMotorsButton = button("userMotorsButton", 44, 14, tr("我的电机"), &MainWindow::openUserCatalogue);
    userMotorsButton->setAccessibleName(tr("编辑我的电机"));
    userMotorsButton->setEnabled(false);
    upperTabs->addSpacing(dlu(3));
    upperTabs->addWidget(userMotorsButton);
    upperTabs->addStretch();
    // The language sits apart, top right, where a user of either language looks for it.
    auto* languageButton = new LanguageButton;
    connect(languageButton, &LanguageButton::languageChosen, this, &MainWindow::languageChosen);
    languageButton->setMinimumHeight(dlu(14));
    makeRoomForText(languageButton);
    upperTabs->addWidget(languageButton);
    upperList = named(new TableContentView, "upperList");
    upperList->viewport()->installEventFilter(this);

    QPushButton* resultsTabButton = button("resultsTabButton", 50, 14, tr("计算结果"), &MainWindow::showResultsTable);
    QPushButton* reportTabButton = button("reportTabButton", 50, 14, tr("计算过程"), &MainWindow::showReport);
    QPushButton* suggestionsTabButton =
        button("suggestionsTabButton", 50, 14, tr("建议选项"), &MainWindow::showSuggestions);
    QPushButton* motionTabButton = button("motionTabButton", 50, 14, tr("运动曲线"), &MainWindow::showMotionCurves);
    QPushButton* calculateButton = button("calculateButton", 54, 19, tr("计算"), &MainWindow::runCalculation);
    QPushButton* exportButton = button("exportButton", 40, 15, tr("导出"), &MainWindow::exportRun);
    QPushButton* cycleButton = button("cycleButton", 44, 15, tr("工作循环"), &MainWindow::openDutyCycle);
    QPushButton* policyButton = button("policyButton", 44, 15, tr("裕量设置"), &MainWindow::editMarginPolicy);
    QPushButton* optimiserButton = button("optimiserButton", 34, 15, tr("优化"), &MainWindow::openOptimiser);
    auto* lowerTabs = row({resultsTabButton, reportTabButton, suggestionsTabButton, motionTabButton});
    lowerTabs->addSpacing(dlu(3));
    lowerTabs->addWidget(calculateButton, 0, Qt::AlignTop);
    lowerTabs->addWidget(exportButton, 0, Qt::AlignTop);
    lowerTabs->addWidget(cycleButton, 0, Qt::AlignTop);
    lowerTabs->addWidget(optimiserButton, 0, Qt::AlignTop);
    lowerTabs->addWidget(policyButton, 0, Qt::AlignTop);
    lowerTabs->addStretch();
    lowerTabs->setContentsMargins(0, dlu(1), 0, 0);

    // The lower list and the motion charts share the lower area.
    lowerArea = named(new QStackedWidget, "lowerArea");
    lowerList = named(new TableContentView(lowerArea), "lowerList");
    connect(lowerList, &TableContentView::clicked, this, [this](const QModelIndex& cell) { onLowerListClick(cell.row()); });
    motionPage = named(new MotionChartsPanel(dlu(2), lowerArea), "motionPage");
    lowerArea->addWidget(lowerList);
    lowerArea->addWidget(motionPage);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, dlu(1), 0, 0);
    right->addLayout(upperTabs);
    right->addWidget(upperList, kUpperListHeight);
    right->addSpacing(dlu(2));
    right->addLayout(lowerTabs);
    right->addWidget(lowerArea, kLowerListHeight);

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, dlu(3), dlu(1));
    columns->setSpacing(0);
    columns->addWidget(leftColumn);
    columns->addLayout(right, 1);
    setCentralWidget(body);
    resize(dlu(623), dlu(435));

    // What the windows beside this one ask of it.
    connect(&windows, &CompanionWindows::optimiserRefreshRequested, this, [this] {
        commitPendingEdits(true);
        windows.followInOptimiser(judgedDesign());
    });
    connect(&windows, &CompanionWindows::reducerChosen, this, [this](const ReducerRecord& reducer) {
        applyToParameterSet([&reducer](MechanismKind kind, ParameterSet& set) { applyReducer(kind, set, reducer); });
    });
    connect(&windows, &CompanionWindows::ratioChosen, this, [this](double ratio) {
        applyToParameterSet([ratio](MechanismKind kind, ParameterSet& set) { applyRatio(kind, set, ratio); });
    });
    // The catalogue list shows the motors as they now are; a run's results stay those of the run
    // until the next calculation.
    connect(&windows, &CompanionWindows::userCatalogueChanged, this, [this] {
        if (catalogueShown && !resultsValid)
            showCatalogue();
    });
    connect(&windows, &CompanionWindows::policyChosen, this, &MainWindow::setMarginPolicy);
    connect(&windows, &CompanionWindows::jrCalculated, this, &MainWindow::replaceJr, Qt::DirectConnection);

    // F2 does what a click does, on the current cell; in an open editor it ends the edit.
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(editKey, &QShortcut::activated, this, &MainWindow::onEditKey);
    addFileShortcuts(saveButton, openButton, exportButton);

    // The order of the work: pick a kind, edit its table, calculate, read the results.
    QWidget* tabOrder[] = {kindButtons[0], kindButtons[1], kindButtons[2], kindButtons[3], parameterTabButton,
                           catalogueTabButton, densityTabButton, userMotorsButton, upperList, calculateButton,
                           resultsTabButton, reportTabButton, suggestionsTabButton, motionTabButton, exportButton,
                           cycleButton, optimiserButton, policyButton, lowerList, saveButton, openButton, recentButton,
                           inertiaButton, languageButton, captionEdit, countEdit};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void MainWindow::addFileShortcuts(QPushButton* save, QPushButton* open, QPushButton* exportButton)
{
    const struct {
        QPushButton* button;
        QKeySequence keys;
        void (MainWindow::*action)();
    } shortcuts[] = {
        {save, QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::saveProject},
        {open, QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openProject},
        {exportButton, QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::exportRun},
    };
    for (const auto& shortcut : shortcuts) {
        connect(new QShortcut(shortcut.keys, this), &QShortcut::activated, this, shortcut.action);
        shortcut.button->setToolTip(
            tr("%1（%2）").arg(shortcut.button->text(), shortcut.keys.toString(QKeySequence::NativeText)));
    }
}

void MainWindow::showPicture(const std::string& path, PictureFrame frame)
{
    QLabel* target = frame == PictureFrame::Mechanism ? mechanismPicture : resultPicture;
    const QSize room(dlu(kPictureWidth),
                     dlu(frame == PictureFrame::Mechanism ? kMechanismPictureHeight : kResultPictureHeight));
    QPixmap picture(QString::fromStdString(locateDataFile(path, executableDir)));
    if (picture.isNull()) {
        target->clear();
        return;
    }
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    target->setPixmap(picture);
}

} // namespace servosel
