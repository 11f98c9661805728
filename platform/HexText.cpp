#include "platform/HexText.h"

namespace platform {

QString hexText(std::int16_t value)
{
    return hexText(static_cast<std::uint32_t>(static_cast<std::uint16_t>(value)));
}

QString hexText(std::int32_t value)
{
    return hexText(static_cast<std::uint32_t>(value));
}

QString hexText(std::uint32_t value)
{
    return QString::number(value, 16).toUpper();
}

}   // namespace platform
