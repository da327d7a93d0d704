#pragma once

#include <QString>

#include <optional>

/// Moving the device between the production and the development server, by typing an access word.
namespace Velq::ServerSwitch {

/// True for the production server's word and false for the development server's, in any case; nothing for other text.
std::optional<bool> ServerFor(const QString& word);

/// Makes the next run fetch the last six months again.
void RewindLastSync();

/// Selects the server, and starts emptying the database of the other one's data.
void SwitchTo(bool production);

} // namespace Velq::ServerSwitch
