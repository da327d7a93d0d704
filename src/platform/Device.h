#pragma once

#include <QString>

namespace Velq {

enum class UserInteractionMode { Mouse, Touch };

/// What kind of machine this is.
namespace Device {

/// The family of phone-class devices.
inline constexpr auto MobileFamily = "Windows.Mobile";

/// MobileFamily under a phone shell, and "Linux.Desktop" anywhere else.
QString Family();

/// Touch when a touch screen is the only way to point.
UserInteractionMode InteractionMode();

} // namespace Device
} // namespace Velq
