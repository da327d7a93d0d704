/*
 * Tells a phone shell from a desktop by an environment variable, and touch from mouse use by the
 * input devices Qt knows at the moment of the call.
 */
#include "platform/Device.h"

#include <QInputDevice>

#include <algorithm>

namespace Velq::Device {

QString Family()
{
    // The variable by which phone shells tell Qt programs where they run.
    return qEnvironmentVariableIntValue("QT_QUICK_CONTROLS_MOBILE") != 0 ? MobileFamily : "Linux.Desktop";
}

UserInteractionMode InteractionMode()
{
    using Type = QInputDevice::DeviceType;
    const auto devices = QInputDevice::devices();
    const auto has = [&](Type type) {
        return std::ranges::any_of(devices, [type](const QInputDevice* device) { return device->type() == type; });
    };
    // A laptop with a touch screen and a touch pad gives Mouse, and so does a machine without
    // known devices.
    return has(Type::TouchScreen) && !has(Type::Mouse) && !has(Type::TouchPad) ? UserInteractionMode::Touch
                                                                               : UserInteractionMode::Mouse;
}

} // namespace Velq::Device
