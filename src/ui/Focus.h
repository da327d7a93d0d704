#pragma once

#include <optional>

class QWidget;

namespace Velq {

enum class FocusNavigationDirection { Left, Right, Up, Down };

/// Key codes for the keys of remote controls and game pads, which Qt has none for.
enum GamepadKey {
    Key_NavigationLeft = 0x0200'0000,
    Key_NavigationRight,
    Key_NavigationUp,
    Key_NavigationDown,
    Key_GamepadDPadLeft,
    Key_GamepadDPadRight,
    Key_GamepadDPadUp,
    Key_GamepadDPadDown,
    Key_GamepadLeftThumbstickLeft,
    Key_GamepadLeftThumbstickRight,
    Key_GamepadLeftThumbstickUp,
    Key_GamepadLeftThumbstickDown,
};

/// Moves the keyboard focus by the layout, so that no page has to keep a tab order in step with it.
namespace Focus {

std::optional<FocusNavigationDirection> DirectionOf(int key);

/// To the next or previous control inside `scope`, in layout order and round again. False when there is none.
bool MoveInOrder(QWidget& scope, bool forward);
/// To the nearest control inside `scope` that lies in that direction. False when there is none.
bool MoveInDirection(QWidget& scope, FocusNavigationDirection direction);

} // namespace Focus
} // namespace Velq
