#include "platform/WholeNumber.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

template <typename T>
T checkedWhole(double whole)
{
    // Written so that NaN fails the test too.
    if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max()))
        raiseError(err::Overflow);
    return static_cast<T>(whole);
}

}   // namespace

double roundHalfEven(double value)
{
    const double nearest = std::round(value);   // halves away from zero
    if (std::fabs(nearest - value) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

std::int16_t toInt16(double value)
{
    return checkedWhole<std::int16_t>(roundHalfEven(value));
}

std::int32_t toInt32(double value)
{
    return checkedWhole<std::int32_t>(roundHalfEven(value));
}

std::int16_t floorToInt16(double value)
{
    return checkedWhole<std::int16_t>(std::floor(value));
}

std::int32_t floorToInt32(double value)
{
    return checkedWhole<std::int32_t>(std::floor(value));
}

}   // namespace platform
