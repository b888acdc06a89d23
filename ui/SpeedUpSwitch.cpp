#include "ui/SpeedUpSwitch.h"

#include <QtGlobal>

#include <array>

namespace ui {

namespace {
constexpr std::array kVariables = {"LESSON_NO_TEXTBOXSTOCK", "LESSON_NO_BEVELS", "LESSON_NO_TEXTPICTURE",
                                   "LESSON_NO_WARMUP"};
} // namespace

bool switchedOff(SpeedUp speedUp)
{
    static const std::array<bool, kVariables.size()> off = [] {
        std::array<bool, kVariables.size()> read{};
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            read[i] = qEnvironmentVariableIntValue(kVariables[i]) == 1;
        return read;
    }();
    return off.at(std::size_t(speedUp));
}

} // namespace ui
