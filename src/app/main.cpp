#include "app/common/Application.h"
#include "appcore/StartupChecks.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
#if defined(__linux__)
    // Without a display Qt would abort with a long plugin message; say plainly what to do instead.
    if (!servosel::displayReachable(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                    std::getenv("WAYLAND_DISPLAY"))) {
        std::cerr << servosel::noDisplayText(argv[0]) << '\n';
        return 1;
    }
#endif
    servosel::Application app(argc, argv);
    return app.run();
}
