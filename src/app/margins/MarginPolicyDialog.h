#pragma once

#include "policy/MarginPolicy.h"

#include <QDialog>

#include <utility>
#include <vector>

class QDoubleSpinBox;

namespace servosel {

// "裕量设置": the margin policy's values, each in a spin box with its unit and within its key's
// range, so that whatever the dialog gives is a usable policy. "恢复默认" puts the defaults
// back; "确定" and "取消" close it.
class MarginPolicyDialog : public QDialog {
    Q_OBJECT
public:
    explicit MarginPolicyDialog(const MarginPolicy& policy, QWidget* parent = nullptr);

    // The values as the spin boxes hold them.
    MarginPolicy policy() const;
    // The spin box of a policy key ("rms"), for those who drive the dialog; null for another name.
    QDoubleSpinBox* valueBox(std::string_view key) const;

private:
    void showValues(const MarginPolicy& policy);

    std::vector<std::pair<const PolicyKey*, QDoubleSpinBox*>> boxes;
};

} // namespace servosel
