/*
 * Turns a typed access word into a choice of server and carries out the change: the sync date is
 * set back first, then the choice is stored, and last the database reset is started without
 * waiting for its end.
 */
#include "services/ServerSwitch.h"

#include "core/Format.h"
#include "platform/BuildValues.h"
#include "services/App.h"

namespace Velq::ServerSwitch {

std::optional<bool> ServerFor(const QString& word)
{
    // A build without access words must not take an empty form for one.
    if (word.isEmpty())
        return std::nullopt;
    const QString typed = Format::Culture().toLower(word);
    if (typed == BuildValues::AltAccessWord().toLower())
        return false;
    if (typed == BuildValues::ProdAccessWord().toLower())
        return true;
    return std::nullopt;
}

void RewindLastSync()
{
    App::Settings().SetLastSync(DateTimeOffset(DateTime::Today().AddMonths(-6)));
}

void SwitchTo(bool production)
{
    RewindLastSync();
    App::Settings().SetUseProdServer(production);
    Launch(nullptr, App::ResetDatabase());
}

} // namespace Velq::ServerSwitch
