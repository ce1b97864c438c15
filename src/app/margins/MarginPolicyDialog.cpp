/*
 * Builds one labelled spin box for each margin-policy key, in the order policyKeys gives them.
 * Each key's wording, unit and decimals come from kKeyWords, and its bounds come from the key's
 * range. Each box is stored beside its key, and the key's member pointer carries values both ways:
 * showValues writes a MarginPolicy into the boxes, and policy() reads one back from them. The
 * restore-defaults button only refills the boxes from a default MarginPolicy.
 */
#include "app/margins/MarginPolicyDialog.h"

#include "widgets/Utf8Text.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace servosel {

namespace {

// How the dialog words a key: its label (with the mnemonic after &), its unit and how many
// decimals it edits. The words are shown through the translation of context "MarginPolicyDialog".
struct KeyWords {
    // Must equal a PolicyKey's name, because wordsOf matches on it.
    std::string_view key;
    const char* label;
    const char* unit;
    int decimals;
};

// Every key that policyKeys yields needs an entry here, since wordsOf looks keys up by name. Units
// marked with QT_TRANSLATE_NOOP are extracted for translation. The others still go through
// translate, which returns them as written when no translation exists.
constexpr std::array<KeyWords, 8> kKeyWords{{
    {"rms", QT_TRANSLATE_NOOP("MarginPolicyDialog", "有效扭矩上限(&R)：额定扭矩（降额后）的"), " %", 1},
    {"peak", QT_TRANSLATE_NOOP("MarginPolicyDialog", "峰值扭矩上限(&P)：最大扭矩的"), " %", 1},
    {"speed", QT_TRANSLATE_NOOP("MarginPolicyDialog", "转速上限(&S)：最高转速的"), " %", 1},
    {"inertia", QT_TRANSLATE_NOOP("MarginPolicyDialog", "惯量比上限(&I)"), QT_TRANSLATE_NOOP("MarginPolicyDialog", " 倍"), 1},
    {"ambient", QT_TRANSLATE_NOOP("MarginPolicyDialog", "环境温度(&T)：40 °C 以上每开尔文额定扭矩降 1 %"), " °C", 1},
    {"resistorFactor", QT_TRANSLATE_NOOP("MarginPolicyDialog", "制动电阻安全系数(&F)"), QT_TRANSLATE_NOOP("MarginPolicyDialog", " 倍"), 2},
    {"supply", QT_TRANSLATE_NOOP("MarginPolicyDialog", "供电电压(&V)：交流线电压有效值"), " V", 0},
    {"thermalMargin", QT_TRANSLATE_NOOP("MarginPolicyDialog", "绕组温度裕量(&W)：低于绝缘等级限值"), " K", 1},
}};

// A spin box needs a finite top; these are far beyond any sensible policy.
constexpr double kLargestValue = 1000.0;

// This is a linear search by name, and its result is dereferenced directly, so the key's name must
// be one of the eight above.
const KeyWords& wordsOf(const PolicyKey& key)
{
    return *std::find_if(kKeyWords.begin(), kKeyWords.end(), [&](const KeyWords& words) { return words.key == key.name; });
}

QDoubleSpinBox* spinBoxFor(const PolicyKey& key, const KeyWords& words)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(toQString(key.name) + "Box");
    box->setDecimals(words.decimals);
    // The step is one unit of the last edited decimal: 1 decimal gives 0.1, 2 give 0.01, and 0
    // gives 1. With an excluded low of 0 and 1 decimal, the minimum becomes 0.1.
    const double step = std::pow(10.0, -words.decimals);
    // A bound the key excludes is kept out by the smallest step the box edits.
    box->setMinimum(key.range.lowIncluded ? key.range.low : key.range.low + step);
    // An infinite high is capped at kLargestValue.
    box->setMaximum(std::isfinite(key.range.high) ? key.range.high : kLargestValue);
    box->setSuffix(QCoreApplication::translate("MarginPolicyDialog", words.unit));
    // Without keyboard tracking, the box reports a new value only once editing ends, not on every
    // keystroke.
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

MarginPolicyDialog::MarginPolicyDialog(const MarginPolicy& policy, QWidget* parent) : QDialog(parent)
{
    setObjectName("marginPolicyDialog");
    setWindowTitle(tr("裕量设置"));
    auto* form = new QFormLayout;
    for (const PolicyKey& key : policyKeys()) {
        const KeyWords& words = wordsOf(key);
        QDoubleSpinBox* box = spinBoxFor(key, words);
        const QString labelText = QCoreApplication::translate("MarginPolicyDialog", words.label);
        auto* label = new QLabel(labelText);
        label->setBuddy(box);
        // The accessible name is the label without its mnemonic marker, so "(&R)" is read as
        // "(R)".
        QString name = QString(labelText).remove(QStringLiteral("&"));
        box->setAccessibleName(name);
        // A suffix of " %" trims to "%", so the description names the unit alone.
        box->setAccessibleDescription(tr("单位：") + box->suffix().trimmed());
        form->addRow(label, box);
        // Keeping the key beside its box lets showValues, policy() and valueBox walk the same
        // pairs.
        boxes.emplace_back(&key, box);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    QPushButton* defaults = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setText(tr("恢复默认(&D)"));
    defaults->setObjectName("restoreDefaultsButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the boxes change here; OK still accepts and Cancel still rejects.
    connect(defaults, &QPushButton::clicked, this, [this] { showValues(MarginPolicy{}); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    showValues(policy);
}

void MarginPolicyDialog::showValues(const MarginPolicy& policy)
{
    for (const auto& [key, box] : boxes)
        box->setValue(policy.*key->value);
}

MarginPolicy MarginPolicyDialog::policy() const
{
    // Starting from a default policy means any member that no key points at keeps its default
    // value.
    MarginPolicy policy;
    for (const auto& [key, box] : boxes)
        policy.*key->value = box->value();
    return policy;
}

QDoubleSpinBox* MarginPolicyDialog::valueBox(std::string_view key) const
{
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const auto& entry) { return entry.first->name == key; });
    // Returns null when no key has that name.
    return found != boxes.end() ? found->second : nullptr;
}

} // namespace servosel
