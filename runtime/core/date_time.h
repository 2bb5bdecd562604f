#pragma once

#include "runtime/core/nullable.h"

#include <compare>
#include <string>
#include <string_view>

namespace velquist {

/// A day of the Gregorian calendar in the years 1 to 9999; 1900-01-01 unless told otherwise.
class Date {
public:
    constexpr Date() = default;
    /// Throws `RuntimeError` if there is no such day; `make_date` answers null instead.
    Date(int year, int month, int day);

    /// Reads "2024-03-07", also with "/" or "." and without leading zeros; null for other texts.
    static Nullable<Date> parse(std::string_view text);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    /// 1 for Sunday to 7 for Saturday.
    int day_number() const;

    /// "2024-03-07"
    std::string to_string() const;

    auto operator<=>(const Date&) const = default;

private:
    int year_ = 1900;
    int month_ = 1;
    int day_ = 1;
};

/// A time of day, to the second; midnight unless told otherwise.
class Time {
public:
    static constexpr int seconds_per_day = 24 * 60 * 60;

    constexpr Time() = default;
    /// Throws `RuntimeError` if there is no such time; `make_time` answers null instead.
    Time(int hour, int minute, int second = 0);

    /// Reads "8:05" or "08:05:09", dropping any fraction of a second; null for other texts.
    static Nullable<Time> parse(std::string_view text);

    int hour() const { return seconds_ / 3600; }
    int minute() const { return seconds_ / 60 % 60; }
    int second() const { return seconds_ % 60; }
    int seconds_since_midnight() const { return seconds_; }

    /// "08:05:09"
    std::string to_string() const;

    auto operator<=>(const Time&) const = default;

private:
    int seconds_ = 0;
};

/// A moment in local time.
struct DateTime {
    Date date;
    Time time;

    /// Reads a date, or a date and a time with a blank between; null for other texts.
    static Nullable<DateTime> parse(std::string_view text);

    /// "2024-03-07 08:05:09", which sorts as the moments do.
    std::string to_string() const;

    auto operator<=>(const DateTime&) const = default;
};

Nullable<Date> make_date(int year, int month, int day);
Nullable<Time> make_time(int hour, int minute, int second);

/// The day `days` after `date` (before it, if negative). Throws beyond the years 1 to 9999.
Date relative_date(Date date, int days);
/// How many days `last` lies after `first`.
int days_after(Date first, Date last);

} // namespace velquist
