#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace servosel {

// The error side of a Result, as std::unexpected is for std::expected: a Result is made from a
// value or from a Failure, so that a value and an error of the same type cannot be mistaken.
template <class E>
class Failure {
public:
    explicit Failure(E error) : error_(std::move(error)) {}

    E&& take() && { return std::move(error_); }

private:
    E error_;
};

// A value, or the facts of why there is none: how the core fails. The core words nothing;
// the front ends turn the facts into their messages. The members are named as std::expected
// names them, which can take its place once the build moves to C++23. Reading the side that is
// not there throws std::bad_variant_access (value) or std::bad_optional_access (void's error).
template <class T, class E>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<E> failure) : state_(std::in_place_index<1>, std::move(failure).take()) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The value, or `fallback` when there is none.
    T value_or(T fallback) const& { return has_value() ? value() : std::move(fallback); }
    T value_or(T fallback) && { return has_value() ? std::move(*this).value() : std::move(fallback); }

    const E& error() const& { return std::get<1>(state_); }
    E&& error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, E> state_;
};

// Done, or the facts of why not.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure) : error_(std::move(failure).take()) {}

    bool has_value() const { return !error_.has_value(); }
    explicit operator bool() const { return has_value(); }

    const E& error() const& { return error_.value(); }
    E&& error() && { return std::move(error_).value(); }

private:
    std::optional<E> error_;
};

} // namespace servosel
