#pragma once

#include "ui/Layout.h"

namespace Velq {

/// The logo over one card in the middle of the page: the look of the login and loading pages.
inline QLayout* WelcomeLayout(const LayoutItem& content)
{
    QWidget* card = Card("", Padded(Column({content}), QMargins() + 2 * Theme::Gap));
    card->setFixedWidth(56 * Theme::Gap);
    return Column(
        {Stretch(2), Align(Make<Logo>("", 56), Qt::AlignHCenter), Row({Stretch(), card, Stretch()}), Stretch(3)},
        3 * Theme::Gap);
}

} // namespace Velq
