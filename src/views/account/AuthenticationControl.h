#pragma once

#include "ui/Bindings.h"
#include "viewmodels/account/AuthenticationViewModel.h"

namespace Velq {

/// The account panel at the foot of the navigation rail.
class AuthenticationControl : public QWidget
{
    Q_OBJECT

public:
    AuthenticationControl();

    const Ref<AuthenticationViewModel>& ViewModel() const { return _viewModel; }

private:
    const Ref<AuthenticationViewModel> _viewModel = New<AuthenticationViewModel>();
    Bindings<AuthenticationViewModel> _bind{_viewModel};
};

} // namespace Velq
