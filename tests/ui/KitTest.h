#pragma once

#include "harness/Driver.h"
#include "ui/Layout.h"
#include "ui/navigation/AppWindow.h"

namespace Velq::Testing {

/// A test of the widget kit in a window of its own.
class KitTest : public testing::Test
{
protected:
    KitTest() { Theme::Apply(ElementTheme::Light); }
    ~KitTest() override { Settle(); }

    void Show(const LayoutItem& content)
    {
        Window.SetContent(Panel(Padded(Column({content}), QMargins() + 24)));
        Window.resize(800, 640);
        Window.Activate();
    }

    AppWindow Window;
};

} // namespace Velq::Testing
