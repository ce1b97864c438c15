/*
 * Switches the program's language through one shared state that owns a QTranslator. It installs a
 * translate callback that answers database texts from the given table and every other context from
 * that QTranslator.
 */
#include "i18n/qt/UseLanguage.h"

#include "i18n/Translate.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <utility>

namespace servosel {

namespace {

struct LanguageInUse {
    Language language = Language::Chinese;
    std::unique_ptr<QTranslator> translator;
};

LanguageInUse& inUse()
{
    static LanguageInUse state;
    return state;
}

void forgetTranslator(LanguageInUse& state)
{
    if (state.translator && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(state.translator.get());
    state.translator.reset();
}

} // namespace

bool useLanguage(Language language, TextTable databaseTexts)
{
    LanguageInUse& state = inUse();
    // The old callback holds a raw pointer to the old QTranslator, so it is removed before that
    // QTranslator is freed.
    installTranslator({});
    forgetTranslator(state);
    state.language = Language::Chinese;
    if (language == Language::Chinese)
        return true;

    auto translator = std::make_unique<QTranslator>();
    // On failure the new translator is dropped, and the state already says Chinese.
    if (!translator->load(QStringLiteral(":/i18n/servosel_en.qm")))
        return false;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::installTranslator(translator.get());
    QTranslator* english = translator.get();
    installTranslator([english, texts = std::move(databaseTexts)](const char* context, const char* source) {
        if (std::string_view(context) == kDatabaseTextContext) {
            const auto found = texts.find(std::string_view(source));
            // A missing text gives an empty string, which translate turns back into the source
            // text.
            return found == texts.end() ? std::string() : found->second;
        }
        return english->translate(context, source).toStdString();
    });
    state.translator = std::move(translator);
    state.language = language;
    return true;
}

Language currentLanguage()
{
    return inUse().language;
}

} // namespace servosel
