/*
 * Checks Result, which holds either a value or an error made by Failure, through half, which
 * halves even numbers and refuses odd ones. The tests read both sides, the accessors that throw, a
 * value and an error of the same type, values that can only be moved, and the void form.
 */
#include "data/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace servosel {
namespace {

struct Refusal {
    int code = 0;
    std::string why;
};

// For 14 the remainder is 0, so 7 comes back as the value. For 7 the remainder is 1, so Refusal{7,
// "odd"} comes back as the error and value_or(-1) gives -1.
Result<int, Refusal> half(int number)
{
    if (number % 2 != 0)
        return Failure(Refusal{number, "odd"});
    return number / 2;
}

TEST(Result, HoldsTheValueOrTheError)
{
    const auto even = half(14);
    ASSERT_TRUE(even);
    EXPECT_TRUE(even.has_value());
    EXPECT_EQ(*even, 7);
    EXPECT_EQ(even.value(), 7);
    EXPECT_EQ(even.value_or(-1), 7);

    const auto odd = half(7);
    ASSERT_FALSE(odd);
    EXPECT_FALSE(odd.has_value());
    EXPECT_EQ(odd.error().code, 7);
    EXPECT_EQ(odd.error().why, "odd");
    EXPECT_EQ(odd.value_or(-1), -1);
}

TEST(Result, ReadingTheMissingSideThrows)
{
    const auto even = half(2);
    const auto odd = half(3);
    // Asking for the side that is not held throws bad_variant_access, which shows the value and
    // the error are read out of a std::variant.
    EXPECT_THROW((void)odd.value(), std::bad_variant_access);
    EXPECT_THROW((void)*odd, std::bad_variant_access);
    EXPECT_THROW((void)even.error(), std::bad_variant_access);

    const Result<void, Refusal> done;
    // A void Result has no value to read, so asking a done one for its error throws
    // bad_optional_access instead.
    EXPECT_THROW((void)done.error(), std::bad_optional_access);
}

// A value and an error of one type stay apart: only Failure makes an error.
TEST(Result, ValueAndErrorOfTheSameTypeAreNotMistaken)
{
    const Result<std::string, std::string> value(std::string("text"));
    const Result<std::string, std::string> error(Failure(std::string("why")));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, "text");
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error(), "why");
}

TEST(Result, MovesOutValuesThatCannotBeCopied)
{
    Result<std::unique_ptr<int>, Refusal> held(std::make_unique<int>(5));
    ASSERT_TRUE(held);
    EXPECT_EQ(**held, 5);
    // The rvalue value() moves the unique_ptr out, because it cannot be copied.
    const std::unique_ptr<int> taken = std::move(held).value();
    EXPECT_EQ(*taken, 5);

    Result<std::unique_ptr<int>, Refusal> missing(Failure(Refusal{1, "none"}));
    const std::unique_ptr<int> fallback = std::move(missing).value_or(std::make_unique<int>(9));
    EXPECT_EQ(*fallback, 9);
}

TEST(Result, VoidResultSaysDoneOrWhyNot)
{
    const Result<void, Refusal> done;
    EXPECT_TRUE(done);
    const Result<void, Refusal> refused = Failure(Refusal{2, "full"});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().why, "full");
}

} // namespace
} // namespace servosel
