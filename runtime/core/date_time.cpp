/*
 * Checks, reads, writes and counts dates and times. `is_date` and `is_time` hold the rules for
 * both ways in: the constructors throw on a bad value, while `make_date`, `make_time` and the
 * parsers built on them answer null. Day arithmetic turns a date into a running day count, where
 * month lengths and leap years need no further care.
 */
#include "runtime/core/date_time.h"

#include "runtime/core/text.h"

#include <chrono>
#include <vector>

namespace velquist {
namespace {

namespace chrono = std::chrono;

constexpr int last_year = 9999;

// Accepts impossible days such as 30 February; `ok()` tells them apart.
chrono::year_month_day calendar_day(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::sys_days day_count(Date date) {
    return calendar_day(date.year(), date.month(), date.day());
}

bool is_date(int year, int month, int day) {
    // The ranges are tested first because chrono does not preserve numbers outside its small
    // fields. What is left for `ok()` is the length of the month, such as 29 February in 2023.
    return year >= 1 && year <= last_year && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           calendar_day(year, month, day).ok();
}

bool is_time(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

/// The numbers of a text like "8:05:09"; none unless each field is one to four digits.
std::vector<int> fields_of(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const auto& field : split(text, separator)) {
        // Four digits at most also keep `stoi` from overflowing.
        if (!is_digits(field) || field.size() > 4)
            return {};
        numbers.push_back(std::stoi(field));
    }
    return numbers;
}

} // namespace

Date::Date(int year, int month, int day) : year_(year), month_(month), day_(day) {
    if (!is_date(year, month, day))
        throw RuntimeError("日期无效");
}

Nullable<Date> Date::parse(std::string_view text) {
    constexpr std::size_t year_digits = 4;
    const auto date = trim(text);
    // The first separator must follow exactly four characters, so "24-3-7" and "03/07/2024" are
    // refused.
    if (date.find_first_of("-/.") != year_digits)
        return null;
    // That separator must divide all the fields: "2024-03/07" leaves "03/07" as one field, which
    // is no number.
    const auto fields = fields_of(date, date[year_digits]);
    return fields.size() == 3 ? make_date(fields[0], fields[1], fields[2]) : null;
}

int Date::day_number() const {
    // chrono counts Sunday as 0, so 2024-03-07, a Thursday, is 4 there and 5 here.
    return static_cast<int>(chrono::weekday(day_count(*this)).c_encoding()) + 1;
}

std::string Date::to_string() const {
    return zero_padded(year_, 4) + '-' + zero_padded(month_, 2) + '-' + zero_padded(day_, 2);
}

Time::Time(int hour, int minute, int second) {
    if (!is_time(hour, minute, second))
        throw RuntimeError("时间无效");
    // 8:05:09 becomes 29109. With a single number, the default comparison orders times correctly.
    seconds_ = (hour * 60 + minute) * 60 + second;
}

Nullable<Time> Time::parse(std::string_view text) {
    const auto time = trim(text);
    const auto point = time.find('.');
    const auto fields = fields_of(time.substr(0, point), ':');
    const bool has_fraction = point != std::string::npos;
    // A fraction needs seconds before it: "8:05" is read, "8:05.5" is not.
    if (fields.size() == 2 && !has_fraction)
        return make_time(fields[0], fields[1], 0);
    if (fields.size() == 3 && (!has_fraction || is_digits(time.substr(point + 1))))
        return make_time(fields[0], fields[1], fields[2]);
    return null;
}

std::string Time::to_string() const {
    return zero_padded(hour(), 2) + ':' + zero_padded(minute(), 2) + ':' + zero_padded(second(), 2);
}

Nullable<DateTime> DateTime::parse(std::string_view text) {
    const auto moment = trim(text);
    const auto blank = moment.find(' ');
    const auto date = Date::parse(moment.substr(0, blank));
    // A date alone means midnight. The rest still starts with its blank, which `Time::parse` trims
    // along with further ones.
    const auto time = blank == std::string::npos ? Time() : Time::parse(moment.substr(blank));
    if (date.is_null() || time.is_null())
        return null;
    return DateTime{*date, *time};
}

std::string DateTime::to_string() const {
    return date.to_string() + ' ' + time.to_string();
}

Nullable<Date> make_date(int year, int month, int day) {
    if (!is_date(year, month, day))
        return null;
    return Date(year, month, day);
}

Nullable<Time> make_time(int hour, int minute, int second) {
    if (!is_time(hour, minute, second))
        return null;
    return Time(hour, minute, second);
}

Date relative_date(Date date, int days) {
    const auto count = day_count(date) + chrono::days(days);
    // Tested on the day count, before converting back to a chrono year of limited range.
    if (count < day_count({1, 1, 1}) || count > day_count({last_year, 12, 31}))
        throw RuntimeError("日期超出范围");
    const chrono::year_month_day result = count;
    return {static_cast<int>(result.year()), static_cast<int>(unsigned{result.month()}),
            static_cast<int>(unsigned{result.day()})};
}

// Negative if `last` is the earlier day; 2024-02-28 to 2024-03-01 is 2. The whole permitted range
// is under four million days, so it fits an `int`.
int days_after(Date first, Date last) {
    return static_cast<int>((day_count(last) - day_count(first)).count());
}

} // namespace velquist
