/*
 * Keeps the registrations in an INI file and as live objects, one group in the file for each name.
 * The constructor reads the stored ones back and arms their triggers; Register writes a new one
 * first and then adds it in the same way. The registry in place is reached through one pointer,
 * which an application trigger uses to find the registrations it should fire.
 */
#include "platform/background/BackgroundTaskRegistry.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/LocalFolder.h"
#include "platform/background/RunMonitor.h"

#include <QCoreApplication>
#include <QSettings>

namespace Velq {
namespace {

BackgroundTaskRegistry* current = nullptr;

QSettings OpenStore()
{
    return {LocalFolder::FilePath("background-tasks.ini"), QSettings::IniFormat};
}

BackgroundTaskBuilder Read(QSettings& store, const QString& name)
{
    store.beginGroup(name);
    BackgroundTaskBuilder builder{.Name = name,
                                  .TaskEntryPoint = store.value("EntryPoint").toString(),
                                  .RequiresInternet = store.value("RequiresInternet").toBool()};
    // The stored freshness tells the kinds of trigger apart. 900000 gives a timer of 15 minutes; a
    // missing key reads as 0 and leaves the trigger at its default.
    if (const int freshness = store.value("FreshnessMilliseconds").toInt(); freshness > 0)
        builder.Trigger = TimeTrigger{std::chrono::milliseconds(freshness), store.value("OneShot").toBool()};
    store.endGroup();
    return builder;
}

void Write(const BackgroundTaskBuilder& builder)
{
    QSettings store = OpenStore();
    store.beginGroup(builder.Name);
    store.setValue("EntryPoint", builder.TaskEntryPoint);
    store.setValue("RequiresInternet", builder.RequiresInternet);
    if (const auto* time = std::get_if<TimeTrigger>(&builder.Trigger)) {
        store.setValue("FreshnessMilliseconds", qint64(time->FreshnessTime.count()));
        store.setValue("OneShot", time->OneShot);
    }
    // Written out now, so that the status below tells whether it worked.
    store.sync();
    // It still works in this process, and the next one registers it again.
    if (store.status() != QSettings::NoError)
        Log::Warning("The registration " + builder.Name + " could not be stored");
}

} // namespace

void ApplicationTrigger::Request() const
{
    // AllTasks returns a list of its own, so a registration added while one fires does not disturb
    // this loop.
    for (auto* registration : BackgroundTaskRegistry::Current().AllTasks()) {
        if (std::holds_alternative<ApplicationTrigger>(registration->Definition().Trigger))
            registration->Fire();
    }
}

QString BackgroundTaskRegistry::DefaultHostProgram()
{
    return QCoreApplication::applicationDirPath() + "/velq-sync";
}

BackgroundTaskRegistry::BackgroundTaskRegistry(const QString& hostProgram)
{
    if (current)
        throw InvalidOperationError("There is a background-task registry already.");
    _runs = std::make_unique<RunMonitor>(hostProgram);
    QSettings store = OpenStore();
    // Add and not Register, which would write each one back to the file it came from.
    for (const QString& name : store.childGroups())
        Add(Read(store, name));
    // Set last: if anything above throws, the pointer does not name an object that was never
    // finished.
    current = this;
}

BackgroundTaskRegistry::~BackgroundTaskRegistry()
{
    // The registrations are destroyed before the monitor they refer to, being declared after it.
    current = nullptr;
}

BackgroundTaskRegistry& BackgroundTaskRegistry::Current()
{
    if (!current)
        throw InvalidOperationError("Background tasks have not been set up.");
    return *current;
}

std::vector<BackgroundTaskRegistration*> BackgroundTaskRegistry::AllTasks() const
{
    std::vector<BackgroundTaskRegistration*> all;
    all.reserve(_registrations.size());
    for (const auto& registration : _registrations)
        all.push_back(registration.get());
    return all;
}

BackgroundTaskRegistration* BackgroundTaskRegistry::Find(const QString& name) const
{
    for (const auto& registration : _registrations) {
        if (registration->Name() == name)
            return registration.get();
    }
    return nullptr;
}

BackgroundTaskRegistration* BackgroundTaskRegistry::Register(const BackgroundTaskBuilder& builder)
{
    // The name is also the group in the file, so a second registration would overwrite the first.
    if (Find(builder.Name))
        throw ArgumentError(builder.Name + " is registered already.");
    Write(builder);
    return Add(builder);
}

BackgroundTaskRegistration* BackgroundTaskRegistry::Add(const BackgroundTaskBuilder& builder)
{
    // Held by pointer, so the address handed out stays valid when the vector grows.
    return _registrations.emplace_back(std::make_unique<BackgroundTaskRegistration>(builder, *_runs)).get();
}

} // namespace Velq
