// The window's language: the "语言" menu, and the session a window in another language takes on.
#include "app/main/MainWindow.h"

#include "app/main/KindButton.h"
#include "i18n/qt/UseLanguage.h"
#include "widgets/Utf8Text.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

namespace servosel {

// Builds the "语言" button, whose menu drops down at a click. The menu, the action group and the
// actions are children of the button, so they are deleted with it. The group is exclusive, so
// exactly one language shows checked: the one in use when the button was made.
QToolButton* MainWindow::makeLanguageButton()
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("languageButton"));
    button->setText(tr("语言"));
    button->setAccessibleName(button->text());
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* choices = new QActionGroup(menu);
    const std::pair<Language, QString> languages[] = {{Language::Chinese, tr("中文")},
                                                      {Language::English, tr("English")}};
    for (const auto& [language, name] : languages) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("language-") + toQString(languageCode(language)));
        action->setCheckable(true);
        action->setChecked(language == currentLanguage());
        choices->addAction(action);
        // Choosing the language already in use emits nothing; any other choice is only signalled,
        // and the window itself changes nothing here.
        connect(action, &QAction::triggered, this, [this, language] {
            if (language != currentLanguage())
                emit languageChosen(language);
        });
    }
    button->setMenu(menu);
    return button;
}

WindowSession MainWindow::session()
{
    // Pending edits are committed first so the session carries what an open editor holds.
    commitPendingEdits(false);
    return {selectedKind(), paramSet, cycleSession, policy, resultsValid, saveGeometry()};
}

void MainWindow::resumeSession(const WindowSession& session)
{
    // Geometry is restored even when the session has no mechanism; the rest is applied only for a
    // mechanism.
    restoreGeometry(session.geometry);
    if (!isMechanism(session.kind))
        return;
    // The kind is shown before the table is filled, and showPolicy refreshes the suggestions and
    // the companion windows; a calculation is run again only if the session had valid results.
    kindButtons[static_cast<std::size_t>(kindNumber(session.kind) - 1)]->markChecked();
    showKind(session.kind);
    paramSet = session.parameters;
    loadedKind = session.kind;
    fillParameterTable(paramSet);
    cycleSession = session.cycle;
    policy = session.policy;
    showPolicy();
    if (session.calculated)
        runCalculation();
}

} // namespace servosel
