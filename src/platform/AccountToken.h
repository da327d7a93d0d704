#pragma once

#include "core/Task.h"
#include "core/Text.h"

/// The signed-in user's token, which both processes read. It is kept in the desktop's secret store, one per local
/// folder, and in a text row of the settings where no secret store answers. A text row, when present, is the token.
///
/// For the main thread. Neither function waits for the secret store for longer than a few seconds.
namespace Velq::AccountToken {

/// Null when there is none; never empty. Throws Error when the secret store holds the token and does not hand it over,
/// which is not the same as nobody being signed in.
Task<Text> Read();

/// Null or empty takes the token away before the call returns, whatever the secret store then does.
Task<> Write(Text token);

} // namespace Velq::AccountToken
