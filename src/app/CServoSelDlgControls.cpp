// The main window's controls and their places. Positions are those of the original dialog
// template in dialog units, drawn at two pixels per unit; only the two lists grow with the window,
// the lower one together with the motion charts that take its place.
#include "CServoSelDlg.h"

#include "KindButton.h"
#include "ListControl.h"
#include "RunCharts.h"
#include "SettingsDatabase.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

namespace servosel {

namespace {

// Converts dialog units to pixels by doubling, so every Place below doubles in each value. For
// example, the caption box at {38, 7, 126, 14} lands at pixel (76, 14) with a size of 252 by 28.
constexpr int dlu(int units) { return units * 2; }

// Fixed at 434 pixels, so when the window grows only the right column takes the extra width.
constexpr int kLeftPanelWidth = 217;
// This value also sets the height of the upper tab strip, so the upper list starts right below it.
constexpr int kUpperListTop = 16;
constexpr int kUpperListBottom = 198;
// The gap kLowerListTop − kUpperListBottom, 226 − 198 = 28 units, becomes the fixed height of the
// middle strip that holds the lower tabs.
constexpr int kLowerListTop = 226;
constexpr int kUpperListHeight = kUpperListBottom - kUpperListTop;
// Both list heights are used only as stretch factors, so extra height is split between the lists
// about 182 : 208.
constexpr int kLowerListHeight = 208;

// The room a picture may take from its frame's corner before it is scaled down: the mechanism
// picture ends above "惯量计算", the result picture at the window's bottom.
constexpr int kPictureWidth = 213;
// showPicture doubles these heights too, allowing 426 by 320 pixels for the mechanism picture and
// 426 by 380 for the result picture.
constexpr int kMechanismPictureHeight = 160;
constexpr int kResultPictureHeight = 190;

// All four values are in dialog units; placed converts them to pixels.
struct Place {
    int x, y, width, height;
};

// Any widget type whose constructor takes (text, parent) can be made here. The parent owns it
// through Qt's object tree, and its geometry is absolute pixels, not managed by a layout.
template <typename Widget>
Widget* placed(QWidget* parent, const char* objectName, Place place, const QString& text = {})
{
    auto* widget = new Widget(text, parent);
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setGeometry(dlu(place.x), dlu(place.y), dlu(place.width), dlu(place.height));
    return widget;
}

QPushButton* pushButton(QWidget* parent, const char* objectName, Place place, const char* text)
{
    auto* button = placed<QPushButton>(parent, objectName, place, QString::fromUtf8(text));
    // Enter must not press a button of the window.
    button->setAutoDefault(false);
    return button;
}

// Used for the caption and count boxes, which span the left panel.
QLineEdit* centredBox(QWidget* parent, const char* objectName, Place place)
{
    auto* box = placed<QLineEdit>(parent, objectName, place);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The frame starts at zero size, anchored at its top-left corner. showPicture later sizes it to
// its pixmap, so a frame with no picture takes up no room.
QLabel* pictureFrame(QWidget* parent, const char* objectName, int x, int y)
{
    auto* frame = new QLabel(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame->setGeometry(dlu(x), dlu(y), 0, 0);
    return frame;
}

// Tab buttons sit in this strip at absolute positions. The fixed height stops the right column's
// layout from stretching the strip; for example, strip(this, 16) is 32 pixels tall.
QWidget* strip(QWidget* parent, int heightUnits)
{
    auto* widget = new QWidget(parent);
    widget->setFixedHeight(dlu(heightUnits));
    return widget;
}

// A list gets no geometry here; the right column's layout sizes it.
ListControl* list(QWidget* parent, const char* objectName)
{
    auto* table = new ListControl(parent);
    table->setObjectName(QString::fromLatin1(objectName));
    return table;
}

} // namespace

// buildControls must run before connectControls, which uses every control pointer it sets. The
// left panel is placed by hand at fixed positions, while the right column stacks strips and lists
// in a layout that follows the window's size.
void CServoSelDlg::buildControls()
{
    setWindowTitle(QStringLiteral("NORDA_伺服系统选型软件V1.01"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* left = new QWidget(this);
    left->setFixedWidth(dlu(kLeftPanelWidth));
    captionEdit = centredBox(left, "captionEdit", {38, 7, 126, 14});
    // Button i is named kindButton{i+1} and labelled i+1; for example, i = 0 gives "kindButton1"
    // labelled "1".
    constexpr std::array<Place, kKindCount> kindPlaces{{{58, 25, 20, 10}, {80, 25, 20, 10}, {102, 25, 20, 10},
                                                        {125, 25, 20, 10}}};
    for (int i = 0; i < kKindCount; ++i) {
        const std::string name = "kindButton" + std::to_string(i + 1);
        kindButtons[static_cast<std::size_t>(i)] =
            placed<KindButton>(left, name.c_str(), kindPlaces[static_cast<std::size_t>(i)], QString::number(i + 1));
    }
    mechanismPicture = pictureFrame(left, "mechanismPicture", 2, 38);
    // The design's files sit beside the other button that writes into the parameter set.
    saveButton = pushButton(left, "saveButton", {87, 200, 36, 14}, "保存");
    openButton = pushButton(left, "openButton", {125, 200, 36, 14}, "打开");
    inertiaButton = pushButton(left, "inertiaButton", {163, 200, 34, 14}, "惯量计算");
    countEdit = centredBox(left, "countEdit", {2, 226, 213, 14});
    resultPicture = pictureFrame(left, "resultPicture", 2, 243);

    // Strip height 16 units, so the tab buttons at y 1, 14 units tall, fit inside it.
    auto* upperTabs = strip(this, kUpperListTop);
    parameterTabButton = pushButton(upperTabs, "parameterTabButton", {0, 1, 50, 14}, "使用者参数输入");
    catalogueTabButton = pushButton(upperTabs, "catalogueTabButton", {50, 1, 50, 14}, "电机规格表");
    densityTabButton = pushButton(upperTabs, "densityTabButton", {100, 1, 50, 14}, "密度表");
    upperList = list(this, "upperList");

    auto* middle = strip(this, kLowerListTop - kUpperListBottom);
    // These buttons sit at y 14 and are 14 units tall, filling the lower half of the 28-unit
    // middle strip, just above the lower list.
    resultsTabButton = pushButton(middle, "resultsTabButton", {0, 14, 50, 14}, "计算结果");
    reportTabButton = pushButton(middle, "reportTabButton", {51, 14, 50, 14}, "计算过程");
    suggestionsTabButton = pushButton(middle, "suggestionsTabButton", {102, 14, 50, 14}, "建议选项");
    motionTabButton = pushButton(middle, "motionTabButton", {153, 14, 50, 14}, "运动曲线");
    // "计算" moves right to make room for the fourth tab; the run's export follows it.
    calculateButton = pushButton(middle, "calculateButton", {208, 1, 54, 19}, "计算");
    exportButton = pushButton(middle, "exportButton", {266, 3, 40, 15}, "导出");
    cycleButton = pushButton(middle, "cycleButton", {308, 3, 44, 15}, "工作循环");

    // The lower list and the motion charts share the lower area.
    lowerArea = new QStackedWidget(this);
    lowerArea->setObjectName(QStringLiteral("lowerArea"));
    lowerList = list(lowerArea, "lowerList");
    motionPage = new QWidget(lowerArea);
    motionPage->setObjectName(QStringLiteral("motionPage"));
    // The layout starts empty, with no margins and 4 pixels between whatever charts are added to
    // it.
    auto* charts = new QHBoxLayout(motionPage);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(dlu(2));
    // The lower list is added first, so it is the stack's current page until another page is
    // chosen.
    lowerArea->addWidget(lowerList);
    lowerArea->addWidget(motionPage);

    // The strips keep their fixed heights; only the two list areas take part in the stretch.
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(upperTabs);
    right->addWidget(upperList, kUpperListHeight);
    right->addWidget(middle);
    right->addWidget(lowerArea, kLowerListHeight);

    auto* columns = new QHBoxLayout(this);
    // This leaves 6 pixels on the right and 2 at the bottom, and none on the left or top, where
    // the panel's own positions start at unit 2.
    columns->setContentsMargins(0, 0, dlu(3), dlu(1));
    columns->setSpacing(0);
    columns->addWidget(left);
    columns->addLayout(right, 1);
    // The starting size is 1246 by 870 pixels.
    resize(dlu(623), dlu(435));

    // The order of the work: pick a kind, edit its table, calculate, read the results.
    QWidget* tabOrder[] = {kindButtons[0], kindButtons[1], kindButtons[2], kindButtons[3], parameterTabButton,
                           catalogueTabButton, densityTabButton, upperList, calculateButton, resultsTabButton,
                           reportTabButton, suggestionsTabButton, motionTabButton, exportButton, cycleButton, lowerList,
                           saveButton, openButton, inertiaButton, captionEdit, countEdit};
    // Each call links neighbouring entries, so Tab visits the widgets in listed order: 21 widgets
    // give 20 calls.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void CServoSelDlg::connectControls()
{
    // i is captured by value, so each button reports its own number; button 0 calls
    // kindFromNumber(1).
    for (int i = 0; i < kKindCount; ++i)
        connect(kindButtons[static_cast<std::size_t>(i)], &KindButton::chosen, this,
                [this, i] { showKind(kindFromNumber(i + 1)); });
    connect(calculateButton, &QPushButton::clicked, this, &CServoSelDlg::runCalculation);
    connect(inertiaButton, &QPushButton::clicked, this, &CServoSelDlg::openInertiaCalculator);
    connect(parameterTabButton, &QPushButton::clicked, this, &CServoSelDlg::showParameterTable);
    connect(catalogueTabButton, &QPushButton::clicked, this, &CServoSelDlg::showCatalogue);
    connect(densityTabButton, &QPushButton::clicked, this, &CServoSelDlg::showDensityTable);
    connect(resultsTabButton, &QPushButton::clicked, this, &CServoSelDlg::showResultsTable);
    connect(reportTabButton, &QPushButton::clicked, this, &CServoSelDlg::showReport);
    connect(suggestionsTabButton, &QPushButton::clicked, this, &CServoSelDlg::showSuggestions);
    connect(motionTabButton, &QPushButton::clicked, this, &CServoSelDlg::showMotionCurves);
    connect(exportButton, &QPushButton::clicked, this, &CServoSelDlg::exportRun);
    connect(cycleButton, &QPushButton::clicked, this, &CServoSelDlg::openDutyCycle);
    connect(saveButton, &QPushButton::clicked, this, &CServoSelDlg::saveProject);
    connect(openButton, &QPushButton::clicked, this, &CServoSelDlg::openProject);
    // Only the row of the clicked cell is passed on; which column was clicked makes no difference.
    connect(lowerList, &ListControl::clicked, this, [this](const QModelIndex& cell) { onLowerListClick(cell.row()); });
    // The filter sits on the viewport, where cell clicks arrive, so this window's eventFilter sees
    // them before the list does.
    upperList->viewport()->installEventFilter(this);
    // F2 does what a click does, on the current cell; in an open editor it ends the edit.
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(editKey, &QShortcut::activated, this, &CServoSelDlg::onEditKey);
}

// frame 1 selects the mechanism picture, and any other value selects the result picture. If the
// file cannot be loaded, the frame is cleared and shrunk to zero size. A picture larger than its
// room in either direction is scaled down with its aspect ratio kept: 600×300 in the mechanism
// frame (426×320) becomes 426×213. Smaller pictures are never enlarged. The label takes the
// picture's size and stays anchored at its corner.
void CServoSelDlg::showPicture(const std::string& path, int frame)
{
    QLabel* target = frame == 1 ? mechanismPicture : resultPicture;
    const QSize room(dlu(kPictureWidth), dlu(frame == 1 ? kMechanismPictureHeight : kResultPictureHeight));
    QPixmap picture(QString::fromStdString(locateDataFile(path, executableDir)));
    if (picture.isNull()) {
        target->clear();
        target->resize(0, 0);
        return;
    }
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    target->setPixmap(picture);
    target->resize(picture.size());
}

} // namespace servosel
