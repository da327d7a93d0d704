/*
 * Answers each question from the environment first and from the build's defaults when the variable
 * is not set; only the version comes from the build alone. The environment is read at every call,
 * so nothing is remembered between calls.
 */
#include "platform/BuildValues.h"

#include "BuildDefaults.h"

namespace Velq::BuildValues {
namespace {

QString WithSlash(const QString& url)
{
    // Adds a slash only where it is lacking, so a URL may be configured either way.
    return url.endsWith('/') ? url : url + '/';
}

} // namespace

QString Version()
{
    return BuildDefaults::Version;
}

QString ProdUrl()
{
    return WithSlash(qEnvironmentVariable("VELQ_PROD_URL", BuildDefaults::ProdUrl));
}

QString AltUrl()
{
    return WithSlash(qEnvironmentVariable("VELQ_ALT_URL", BuildDefaults::AltUrl));
}

QString AppId()
{
    return qEnvironmentVariable("VELQ_APP_ID", BuildDefaults::AppId);
}

QString ProdAccessWord()
{
    return qEnvironmentVariable("VELQ_PROD_ACCESS_WORD", BuildDefaults::ProdAccessWord);
}

QString AltAccessWord()
{
    return qEnvironmentVariable("VELQ_ALT_ACCESS_WORD", BuildDefaults::AltAccessWord);
}

QString TelemetryUrl()
{
    return qEnvironmentVariable("VELQ_TELEMETRY_URL", BuildDefaults::TelemetryUrl);
}

QString TelemetrySecret()
{
    return qEnvironmentVariable("VELQ_TELEMETRY_SECRET", BuildDefaults::TelemetrySecret);
}

} // namespace Velq::BuildValues
