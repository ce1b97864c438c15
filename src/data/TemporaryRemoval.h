#pragma once

#include <string>

namespace servosel {

// While it lives, a stop by SIGTERM, SIGINT, SIGHUP or the file-size limit (SIGXFSZ) first removes
// the named file, then ends the process as the signal would have. Only signals that would end the
// process are taken: one the program ignores or handles itself is left to it. A few files of
// several threads may be watched at once; a name too long to keep is not watched.
class TemporaryRemoval {
public:
    explicit TemporaryRemoval(const std::string& path);
    ~TemporaryRemoval();
    TemporaryRemoval(const TemporaryRemoval&) = delete;
    TemporaryRemoval& operator=(const TemporaryRemoval&) = delete;

private:
    int slot_;
};

} // namespace servosel
