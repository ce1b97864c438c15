/*
 * Builds a tool button whose menu pops up at once. The menu holds one checkable action per
 * language in an exclusive group, with the current language ticked when the button is built.
 * Choosing the language already in use emits nothing.
 */
#include "app/main/LanguageButton.h"

#include "i18n/qt/UseLanguage.h"
#include "widgets/Utf8Text.h"

#include <QActionGroup>
#include <QMenu>

namespace servosel {

LanguageButton::LanguageButton(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("languageButton"));
    setText(tr("语言"));
    setAccessibleName(text());
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* choices = new QActionGroup(menu);
    const std::pair<Language, QString> languages[] = {{Language::Chinese, tr("中文")},
                                                      {Language::English, tr("English")}};
    for (const auto& [language, name] : languages) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("language-") + toQString(languageCode(language)));
        action->setCheckable(true);
        // Ticks are set only here; a later change of language does not update them.
        action->setChecked(language == currentLanguage());
        choices->addAction(action);
        // Compared with currentLanguage() when triggered, not with the tick state.
        connect(action, &QAction::triggered, this, [this, language] {
            if (language != currentLanguage())
                emit languageChosen(language);
        });
    }
    setMenu(menu);
}

} // namespace servosel
