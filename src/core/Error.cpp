/*
 * Builds errors and turns any exception pointer back into text. MessageOf and DetailsOf both rely
 * on Examine, which rethrows the exception to learn its type; DetailsOf then follows the inner
 * exceptions.
 */
#include "core/Error.h"

#include <boost/core/demangle.hpp>

#include <atomic>
#include <typeinfo>

namespace Velq {
namespace {

std::atomic<Error::FirstChanceHandler> firstChanceHandler = nullptr;

struct Facts
{
    QString Type;
    QString Message;
    std::exception_ptr Inner;
};

Facts Examine(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        // Only an Error carries a cause, so the chain DetailsOf walks ends at the first exception
        // of another kind.
        const auto* ours = dynamic_cast<const Error*>(&exception);
        return {QString::fromStdString(boost::core::demangle(typeid(exception).name())),
                QString::fromUtf8(exception.what()), ours ? ours->InnerException() : nullptr};
    } catch (...) {
        return {"unknown", "Unknown error", nullptr};
    }
}

} // namespace

Error::Error(QString message, std::exception_ptr inner) : _message(std::move(message)), _utf8(_message.toStdString())
{
    _inner = std::move(inner);
    // Runs last so that the handler can read message and cause. The derived part isn't constructed
    // yet, so typeid sees a plain Error here.
    if (const auto handler = firstChanceHandler.load())
        handler(*this);
}

void Error::SetFirstChanceHandler(FirstChanceHandler handler)
{
    firstChanceHandler = handler;
}

QString MessageOf(const std::exception_ptr& failure)
{
    return failure ? Examine(failure).Message : QString();
}

QString DetailsOf(const std::exception_ptr& failure)
{
    QString details;
    for (std::exception_ptr next = failure; next;) {
        const Facts facts = Examine(next);
        details += (details.isEmpty() ? "" : "\n ---> ") + facts.Type + ": " + facts.Message;
        next = facts.Inner;
    }
    return details;
}

} // namespace Velq
