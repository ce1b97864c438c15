// The margin policy through the windows: its dialog driven by keys, the suggestions' margins
// toned by it, and its place in the user's settings and in project files.
#include "MainWindowDriver.h"

#include "app/margins/MarginPolicyDialog.h"
#include "app/main/PolicySettings.h"
#include "data/ProjectFile.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QKeySequence>
#include <QTest>

#include <filesystem>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

class MarginPolicyWindowTest : public MainWindowTest {
protected:
    // Each test starts from, and leaves, the defaults in the user's settings.
    void SetUp() override
    {
        storePolicy(MarginPolicy{});
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        storePolicy(MarginPolicy{});
    }

    MarginPolicyDialog& openPolicyDialog()
    {
        press("policyButton");
        auto* policyDialog = dialog->findChild<MarginPolicyDialog*>();
        EXPECT_NE(policyDialog, nullptr);
        QApplication::setActiveWindow(policyDialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(policyDialog));
        return *policyDialog;
    }

    // Alt+mnemonic to the box, all of its text replaced by typing.
    static void typeInto(MarginPolicyDialog& policyDialog, char mnemonic, const char* key, const QString& text)
    {
        QTest::keyClick(&policyDialog, static_cast<Qt::Key>(Qt::Key_A + (mnemonic - 'A')), Qt::AltModifier);
        QDoubleSpinBox* box = policyDialog.valueBox(key);
        ASSERT_EQ(QApplication::focusWidget(), box) << key;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

    TempFolder folder;
};

TEST_F(MarginPolicyWindowTest, TheDialogIsDrivenByKeysAndStoresWhatIsAccepted)
{
    MarginPolicyDialog& first = openPolicyDialog();
    EXPECT_EQ(first.policy(), MarginPolicy{});
    EXPECT_EQ(first.valueBox("ambient")->suffix(), QStringLiteral(" °C"));
    EXPECT_FALSE(first.valueBox("rms")->accessibleName().isEmpty());
    typeInto(first, 'R', "rms", "65");
    typeInto(first, 'T', "ambient", "50");
    typeInto(first, 'S', "speed", "150"); // beyond 100 %: the box keeps to its range
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(dialog->findChild<MarginPolicyDialog*>() == nullptr);

    MarginPolicy expected;
    expected.rmsPercent = 65;
    expected.ambientC = 50;
    expected.speedPercent = 15; // "150" typed into a box that ends at 100 keeps the "15"
    EXPECT_EQ(dialog->marginPolicy(), expected);
    EXPECT_EQ(storedPolicy(), expected);

    // "恢复默认" puts the defaults in the boxes; Escape leaves the policy as it was.
    MarginPolicyDialog& second = openPolicyDialog();
    EXPECT_EQ(second.policy(), expected);
    QPushButton* defaults = second.findChild<QPushButton*>("restoreDefaultsButton");
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    defaults->setFocus();
    QTest::keyClick(defaults, Qt::Key_Space);
    EXPECT_EQ(second.policy(), MarginPolicy{});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(dialog->findChild<MarginPolicyDialog*>() == nullptr);
    EXPECT_EQ(dialog->marginPolicy(), expected);
    EXPECT_EQ(storedPolicy(), expected);
}

// With RMS allowed at 1 % of the rated torque every suggestion's RMS cell is over, coloured and
// told in its tooltip; its plain columns never are. Back at the defaults the cells follow again.
TEST_F(MarginPolicyWindowTest, TheSuggestionsMarginsFollowThePolicy)
{
    press("calculateButton");
    press("suggestionsTabButton");
    ASSERT_GT(lowerList().rowCount(), 0);
    constexpr int kRmsColumn = 8;
    MarginPolicy strict;
    strict.rmsPercent = 1;
    dialog->setMarginPolicy(strict);
    for (int row = 0; row < lowerList().rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(lowerList().shownContent().tone(static_cast<std::size_t>(row), kRmsColumn), CellTone::Over);
        const QModelIndex cell = lowerList().model()->index(row, kRmsColumn);
        EXPECT_TRUE(lowerList().model()->data(cell, Qt::BackgroundRole).isValid());
        EXPECT_EQ(lowerList().model()->data(cell, Qt::ToolTipRole).toString(), QStringLiteral("超出裕量限值"));
        EXPECT_FALSE(lowerList().model()->data(lowerList().model()->index(row, 0), Qt::BackgroundRole).isValid());
    }
    dialog->setMarginPolicy(MarginPolicy{});
    EXPECT_NE(lowerList().shownContent().tone(0, kRmsColumn), CellTone::Over);
}

// A project keeps the policy it was saved with; one saved before projects kept a policy opens
// with the user's; a project's bad policy changes nothing and names its place.
TEST_F(MarginPolicyWindowTest, ProjectFilesKeepThePolicyAndOldOnesTakeTheUsers)
{
    MarginPolicy saved;
    saved.peakPercent = 70;
    saved.resistorFactor = 3;
    dialog->setMarginPolicy(saved);
    files.saveAnswer = ChosenFile{inFolder("design.json"), 0};
    press("saveButton");
    ASSERT_TRUE(messages.take().empty());
    const auto written = openProjectFile(inFolder("design.json"));
    ASSERT_TRUE(written);
    ASSERT_TRUE(written->policy);

    MarginPolicy users;
    users.inertiaRatio = 8;
    dialog->setMarginPolicy(users);
    files.openAnswer = inFolder("design.json");
    press("openButton");
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(dialog->marginPolicy(), saved);
    EXPECT_EQ(storedPolicy(), users) << "opening a project leaves the user's own policy stored";

    Project old = *written;
    old.policy.reset();
    ASSERT_TRUE(saveProjectFile(inFolder("old.json"), old));
    files.openAnswer = inFolder("old.json");
    press("openButton");
    EXPECT_EQ(dialog->marginPolicy(), users);

    Project hot = *written;
    hot.policy = R"({"ambient": 95})";
    ASSERT_TRUE(saveProjectFile(inFolder("hot.json"), hot));
    files.openAnswer = inFolder("hot.json");
    press("openButton");
    const std::vector<std::string> shown = messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("policy.ambient：必须大于或等于 -20 且不大于 80"), std::string::npos)
        << shown.front();
    EXPECT_EQ(dialog->marginPolicy(), users);
}

} // namespace
} // namespace servosel::test
