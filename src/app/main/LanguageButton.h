#pragma once

#include "i18n/Language.h"

#include <QToolButton>

namespace servosel {

// "语言": a menu of the languages the window speaks, the one in use ticked. Choosing another asks
// for it; the window stays as it is until whoever opened it puts one in that language in its place.
class LanguageButton : public QToolButton {
    Q_OBJECT
public:
    explicit LanguageButton(QWidget* parent = nullptr);

signals:
    void languageChosen(servosel::Language language);
};

} // namespace servosel
