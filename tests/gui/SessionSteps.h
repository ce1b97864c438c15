#pragma once

// Steps of a whole session over both windows, shared by the tests that use everything at once.

#include "app/main/MainWindow.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "widgets/TableContentView.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace servosel::test {

// The tab buttons of the main window: the upper list's, then the lower area's.
inline constexpr std::array<const char*, 7> kTabButtons{
    "parameterTabButton", "catalogueTabButton",   "densityTabButton",  "resultsTabButton",
    "reportTabButton",    "suggestionsTabButton", "motionTabButton",
};

// The calculator's buttons besides the shape selector and the mass-known box.
inline constexpr std::array<const char*, 4> kCalculatorButtons{
    "computeMassButton", "computeInertiaButton", "replaceJrButton", "undoButton"};

// The texts a window may show in a message box during any session.
bool isKnownMessage(std::string_view text);

// A calculator beside the main window, as the inertia button makes it but shown without its
// modal loop, its result going to the window as the window connects it.
InertiaCalculatorDialog* openCalculatorBeside(MainWindow& window, const std::string& databasePath, const std::string& executableDir,
                                UserMessages& messages);

// Every shape of the calculator in turn: each value cell of both lists edited (a material
// picked from the density combo, "2" typed elsewhere), a click below each list, both computing
// buttons, the mass-known box ticked and unticked, "替换JR值" and "撤销". On picking the shape and
// after "撤销" both lists must show what the settings database gives for the shape.
void useEveryShape(InertiaCalculatorDialog& calculator, const std::string& databasePath);

// Paints the window as the screen would, so that drawing the lists' texts and the charts runs.
void paintNow(QWidget& window);

// While it lives, the offscreen platform's notes that it cannot grab the keyboard or raise a
// window (one for each drop-down list) are dropped; every other message goes through.
class QuietPlatformNotes {
public:
    QuietPlatformNotes();
    ~QuietPlatformNotes();
    QuietPlatformNotes(const QuietPlatformNotes&) = delete;
    QuietPlatformNotes& operator=(const QuietPlatformNotes&) = delete;
};

} // namespace servosel::test
